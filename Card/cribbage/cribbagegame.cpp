/*
 * Drives cribbage from deal to match end as a chain of small steps, one per call of Advance. A
 * step picks the next stage, changes the shared CribbageState and then either cues the room
 * script, starts an animation or dialog through the hooks, or returns to wait for a human. The
 * Finish and Enter methods close that loop: they apply what the animation or dialog decided and
 * cue the script again. Stages and "done" flags are set before a dialog opens, so that the
 * following step moves on instead of repeating itself. Statistics and rewards hang off the same
 * path.
 */
#include "Card/cribbage/cribbagegame.h"

#include <string>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/logicaldeck.h"

// The line number is that of the place where the macro is used, because __LINE__ expands there.
// The name is undefined again at the end of the file.
#define CRIBBAGE_GAME_ASSERT(text) Assert(text, "cribbagegame", __LINE__)

namespace cribbage_game {

const CardTutorialTopic kCribbageTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_CRIBBAGE_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_CRIBBAGE_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_CRIBBAGE_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_CRIBBAGE_TUTORIAL_OPTIONS", 600, -1},
};

// The deck type of a 52-card pack with aces low.
constexpr int kAceLowPack = 5;
// The wait after a count with nothing to peg.
constexpr int kNothingTicks = 30;

// Reward triggers of the descriptor.
constexpr int kRewardMatchWon = 43;
constexpr int kRewardGameWon = 44;
constexpr int kRewardSkunk = 45;
constexpr int kRewardDoubleSkunk = 46;
constexpr int kRewardPlayPairRoyal = 47;
constexpr int kRewardPlayDoublePairRoyal = 48;
constexpr int kRewardPlayRunOfFour = 49;
constexpr int kRewardPlayLongRun = 50;
constexpr int kRewardTenForFifteens = 51;
constexpr int kRewardSixForPairs = 52;
constexpr int kRewardDoublePairRoyal = 53;
constexpr int kRewardTwoRuns = 54;
constexpr int kRewardThreeRuns = 55;
constexpr int kRewardFourRuns = 56;
constexpr int kRewardFlush = 57;
constexpr int kRewardFlushWithRun = 58;
constexpr int kRewardCount18 = 59;
constexpr int kRewardCount23 = 60;
constexpr int kRewardCount29 = 61;

}  // namespace cribbage_game

// The pointers are dereferenced here and kept as references, so all three must be non-null and
// must outlive the game object.
CribbageGame::CribbageGame(CribbageState* state, CribbageAI* ai, CribbageHooks* hooks)
    : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

void CribbageGame::SetTutorialPanel() {
    m_hooks.SetTutorialContent("SID_CRIBBAGE_CRIBBAGE", cribbage_game::kCribbageTutorialTopics);
}

void CribbageGame::Start() {
    m_state.NewMatch();
    if (m_hooks.IsTutorialRunning())
        m_hooks.WaitForCue();
    else
        Advance();
}

// One call does one stage only. A stage without a case does nothing and cues nothing.
void CribbageGame::Advance() {
    switch (m_state.GetStage()) {
        case CRIBBAGE_STAGE_DEAL:
            m_hooks.StartDealAnimation();
            break;
        case CRIBBAGE_STAGE_DISCARD:
            Discard();
            break;
        case CRIBBAGE_STAGE_CUT:
            m_state.TurnStarter();
            break;
        case CRIBBAGE_STAGE_PLAY:
            Play();
            break;
        case CRIBBAGE_STAGE_SCOREPLAY: {
            const int a = m_state.GetCurrentPlayer();
            // The next stage is stored before the score is worked out, so the cue below leads to
            // PEGPLAY and the same card is not scored twice. The points argument stays 0 because
            // play rewards are worked out from the trick itself.
            m_state.SetStage(CRIBBAGE_STAGE_PEGPLAY);
            if (m_state.ScorePlay(a) > 0) AwardRewards(CRIBBAGE_REWARD_PLAY, a, 0, false);
            m_hooks.CueRoomScript(0);
            break;
        }
        case CRIBBAGE_STAGE_AFTERPLAY:
            m_state.AfterPlay();
            break;
        case CRIBBAGE_STAGE_PEGPLAY:
            m_state.AfterPlayScored();
            break;
        case CRIBBAGE_STAGE_COUNTNONDEALER:
            CountHand(false);
            break;
        case CRIBBAGE_STAGE_COUNTDEALER:
            CountHand(true);
            break;
        case CRIBBAGE_STAGE_MUGGINSHAND:
            OpenMuggins(false);
            break;
        case CRIBBAGE_STAGE_MUGGINSCRIB:
            OpenMuggins(true);
            break;
        case CRIBBAGE_STAGE_COUNTCRIB:
            CountCribStage();
            break;
        case CRIBBAGE_STAGE_QUICKSTART: {
            m_hooks.ClearShades();
            m_state.gameState.m_bCribShown = 1;
            m_hooks.RefreshCrib();
            m_hooks.HidePegPoints();
            // The mode is updated after the quick count has started and read only after that.
            // Quick counting with muggins first asks for the humans' entries, quick counting
            // without it goes straight to the totals, and otherwise the ordinary count begins with
            // the non-dealer.
            m_state.StartQuickCount();
            m_state.UpdateQuickCountMode();
            const bool quick = m_state.QuickCountMode();
            m_state.SetStage(quick && m_state.GetMuggins() ? CRIBBAGE_STAGE_QUICKHAND
                             : quick                       ? CRIBBAGE_STAGE_QUICKTOTALS
                                                           : CRIBBAGE_STAGE_COUNTNONDEALER);
            m_hooks.CueRoomScript(0);
            break;
        }
        case CRIBBAGE_STAGE_QUICKHAND:
            QuickHandEntries();
            break;
        case CRIBBAGE_STAGE_QUICKCRIB:
            QuickCribEntry();
            break;
        case CRIBBAGE_STAGE_QUICKTOTALS:
            // All three scores are added in this single step, and the stage then moves to the
            // dialog, so a later cue cannot add them again.
            m_state.AddQuickHandScore(m_state.GetDealer());
            m_state.AddQuickHandScore(m_state.GetNonDealer());
            m_state.AddQuickCribScore();
            m_state.SetStage(CRIBBAGE_STAGE_QUICKDIALOG);
            m_hooks.CueRoomScript(0);
            break;
        case CRIBBAGE_STAGE_QUICKDIALOG:
            m_hooks.OpenQuickCountsDialog();
            break;
        case CRIBBAGE_STAGE_HANDOVER:
            EndHand();
            break;
        case CRIBBAGE_STAGE_GAMEOVER:
            EndGame();
            break;
        case CRIBBAGE_STAGE_MATCHOVER:
            EndMatch();
            break;
        default:
            break;
    }
}

// Discarding.

void CribbageGame::Discard() {
    // With no computer seat the humans take turns at one table, so one is prompted by name.
    // Otherwise the computers' cards go first and a human is asked last.
    if (m_state.HasNoComputerSeat()) {
        PromptDiscard();
        m_hooks.EnableSaveMenu(true);
        return;
    }
    // Handles one computer seat per call. The crib animation ends in FinishCrib, which marks the
    // seat as picked and cues the script, so the next visit skips it and reaches the other seat.
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) {
        if (!m_state.IsComputer(seat) || m_state.GetPickedCribCards(seat)) continue;
        m_state.gameState.m_nCurrentPlayer = seat;
        int index1 = -1;
        int index2 = -1;
        m_ai.ChooseCrib(seat, &index1, &index2);
        // The indices start at -1, so a choice that was not filled in is never used to index the
        // hand.
        if (index1 < 0 || index2 < 0) return;
        DiscardToCrib(seat, m_state.GetHand(seat), index1, index2);
        return;
    }
    // Reached only when no computer seat still owes cards. From here the game waits for a person,
    // and SendCribSelection turns the save menu off again when the cards leave.
    m_hooks.EnableSaveMenu(true);
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++)
        if (m_state.IsHuman(seat) && !m_state.GetPickedCribCards(seat)) {
            // SendCribSelection refuses a seat without this flag, so setting it is what opens the
            // tray to the human. Nothing is cued: the flow rests until the cards are sent.
            m_state.Player(seat).m_bChoosingCrib = 1;
            return;
        }
    // Every seat is a computer's and both have sent their cards.
    m_state.SetStage(CRIBBAGE_STAGE_CUT);
    m_hooks.CueRoomScript(0);
}

void CribbageGame::PromptDiscard() {
    int a = m_state.GetCurrentPlayer();
    // If the current seat has already sent its cards, the prompt goes to the other one, so the
    // same player is not asked twice.
    if (m_state.GetPickedCribCards(a)) a = CribbageState::OtherSeat(a);
    const std::string text = FormatText(GetString("SID_CRIBBAGE_SELECT_FORMAT"), {m_hooks.GetPlayerName(a)});
    m_hooks.ShowMessageBox(text.c_str(), GetString("SID_CRIBBAGE_CRIBBAGE"), plat::MB_OK);
    m_state.Player(a).m_bChoosingCrib = 1;
    // Only the prompted seat's hand lies face up, since both players look at the same table.
    m_state.Player(a).m_bHandFaceUp = 1;
    m_state.Player(CribbageState::OtherSeat(a)).m_bHandFaceUp = 0;
    m_hooks.RevealHand(a);
    m_hooks.RefreshDisplay();
}

void CribbageGame::DiscardToCrib(int seat, const CardCode* cards, int index1, int index2) {
    if (m_state.GetPickedCribCards(seat))
        CRIBBAGE_GAME_ASSERT("cribbageState->GetPickedCribCards(p) == false");
    // Both codes are copied before the turn advances, so the animation gets the chosen cards
    // whatever later happens to the array. That array is a hand for a computer and the crib
    // selection for a human.
    const CardCode card1 = cards[index1];
    const CardCode card2 = cards[index2];
    m_state.AdvanceTurn();
    m_hooks.StartCribAnimation(seat, card1, card2);
}

bool CribbageGame::SendCribSelection(int seat) {
    const CardCode* selection = m_state.gameState.m_aCribSelection;
    if (m_state.GetStage() != CRIBBAGE_STAGE_DISCARD || !m_state.Player(seat).m_bChoosingCrib ||
        selection[0] == EMPTY_CARD || selection[1] == EMPTY_CARD)
        return false;
    // Between two humans the first to send leaves the stage at DISCARD, so the next step prompts
    // the other, and the second moves it to CUT. Against a computer the human's cards are the last
    // ones, because Discard sends the computer's before it sets m_bChoosingCrib.
    const bool otherWaits =
        m_state.HasNoComputerSeat() && !m_state.GetPickedCribCards(CribbageState::OtherSeat(seat));
    m_state.SetStage(otherWaits ? CRIBBAGE_STAGE_DISCARD : CRIBBAGE_STAGE_CUT);
    m_hooks.EnableSaveMenu(false);
    // DiscardToCrib advances the turn from the current player, so the sending seat must be made
    // current first.
    m_state.gameState.m_nCurrentPlayer = seat;
    DiscardToCrib(seat, selection, 0, 1);
    return true;
}

// Pegging.

void CribbageGame::Play() {
    m_state.ClearPegBreakdown();
    const int a = m_state.GetCurrentPlayer();
    CribbagePlayerState& seat = m_state.Player(a);
    if (m_state.IsHuman(a)) {
        // A human who cannot play gets an enabled Go button and the step ends; Go carries on from
        // the press. With a playable card the button is shown but disabled, so go cannot be chosen
        // instead of playing.
        if (!m_state.CanPlay(a)) {
            m_hooks.SetGoButton(true, true);
            return;
        }
        m_hooks.SetGoButton(true, false);
        seat.m_bSaidGo = 0;
        seat.m_bChoosingPlay = 1;
        if (m_state.HasNoComputerSeat()) {
            // Both hands are turned down and redrawn before the message names the next player, so
            // neither player sees the other's cards while the turn changes hands.
            for (CribbagePlayerState& p : m_state.gameState.players) p.m_bHandFaceUp = 0;
            m_hooks.RefreshDisplay();
            const std::string text =
                FormatText(GetString("SID_CRIBBAGE_TURN_FORMAT"), {m_hooks.GetPlayerName(a)});
            m_hooks.ShowMessageBox(text.c_str(), GetString("SID_CRIBBAGE_CRIBBAGE"), plat::MB_OK);
            seat.m_bHandFaceUp = 1;
        }
        return;
    }
    m_hooks.HidePegPoints();
    // Two visits: the pause before the computer plays, then its card.
    if (!m_state.gameState.m_bComputerReady) {
        m_state.gameState.m_bComputerReady = 1;
        m_hooks.CueRoomScript(GetPace());
        return;
    }
    m_state.gameState.m_bComputerReady = 0;
    const CardCode card = m_ai.ChoosePlay(a);
    // An empty card from the AI is its way of saying go, and it takes the same path as a human's
    // button.
    if (card == EMPTY_CARD) {
        Go();
        return;
    }
    seat.m_bSaidGo = 0;
    m_hooks.StartPlayCardAnimation(a, card);
}

bool CribbageGame::PlayCard(int seat, CardCode card) {
    // The play needs the right stage, the current human seat, a card in that hand and a count that
    // allows it. The card stays in the hand here; FinishPlayCard lays it down.
    if (m_state.GetStage() != CRIBBAGE_STAGE_PLAY || seat != m_state.GetCurrentPlayer() ||
        !m_state.IsHuman(seat) || !HasCard(m_state.GetHand(seat), CRIBBAGE_DEAL_SIZE, card) ||
        !m_state.CanPlayCard(card))
        return false;
    m_state.Player(seat).m_bChoosingPlay = 0;
    m_hooks.StartPlayCardAnimation(seat, card);
    return true;
}

void CribbageGame::Go() {
    // The seat is read before the state handles the go, so the remark and the pace belong to the
    // player who said it.
    const int a = m_state.GetCurrentPlayer();
    m_hooks.SetGoButton(true, false);
    if (m_state.Go()) return;
    if (!m_state.IsHuman(a) || m_state.CanSeatTalk(a)) {
        SayRemark(CRIBBAGE_EVENT_GO, a);
        return;
    }
    m_hooks.CueRoomScript(m_state.IsComputer(a) ? GetPace() : 0);
}

bool CribbageGame::SayRemark(int event, int speaker) {
    LineRequest line;
    if (m_ai.GetRemark(event, speaker, line)) {
        // The wait is set up before the line starts, because the line itself carries the room
        // script on when it ends. If there is no remark or the line does not start, the cue below
        // keeps the game moving.
        m_hooks.WaitForCue();
        if (m_hooks.SayLine(line, m_hooks.GetRoomScript(), GetPace())) return true;
    }
    m_hooks.CueRoomScript(0);
    return false;
}

// Counting.

void CribbageGame::CountHand(bool dealerHand) {
    const int a = dealerHand ? m_state.GetDealer() : m_state.GetNonDealer();
    m_state.gameState.m_nCurrentPlayer = a;
    if (dealerHand) {
        m_state.gameState.m_bCribShown = 1;
        m_hooks.RefreshCrib();
    }
    // A human under muggins enters a count first. This sends the flow to OpenMuggins, which sets
    // the done flag and returns the stage here, so the second visit passes this test and scores
    // the hand.
    if (m_state.GetMuggins() && m_state.IsHuman(a) && !m_state.Player(a).m_bHandMugginsDone) {
        m_state.SetStage(CRIBBAGE_STAGE_MUGGINSHAND);
        m_hooks.CueRoomScript(0);
        return;
    }
    // The following stage is chosen before scoring, so the cue that ends the dialog or the pegging
    // leads on: non-dealer, then dealer, then crib.
    m_state.SetStage(dealerHand ? CRIBBAGE_STAGE_COUNTCRIB : CRIBBAGE_STAGE_COUNTDEALER);
    m_state.ScoreHand();
    if (m_state.QuickCountMode())
        FinishHandScore();
    else
        m_hooks.OpenHandScoreDialog(false);
}

void CribbageGame::CountCribStage() {
    // CountHand has made the dealer the current seat, so the crib is judged and scored for the
    // dealer. The muggins detour works as it does for a hand, with one flag for the crib.
    if (m_state.GetMuggins() && m_state.IsHuman(m_state.GetCurrentPlayer()) &&
        !m_state.gameState.m_bCribMugginsDone) {
        m_state.SetStage(CRIBBAGE_STAGE_MUGGINSCRIB);
        m_hooks.CueRoomScript(0);
        return;
    }
    m_state.SetStage(CRIBBAGE_STAGE_HANDOVER);
    m_state.ScoreCrib();
    if (m_state.QuickCountMode())
        FinishHandScore();
    else
        m_hooks.OpenHandScoreDialog(true);
}

void CribbageGame::OpenMuggins(bool crib) {
    if (m_state.QuickCountMode()) CRIBBAGE_GAME_ASSERT("!cribbageState->QuickCountMode()");
    // Only a human enters a count, with muggins on; a restored table whose seat or option has
    // none counts as it would have without the entry.
    if (!m_state.GetMuggins() || !m_state.IsHuman(m_state.GetCurrentPlayer())) {
        if (crib)
            CountCribStage();
        else
            CountHand(m_state.GetCurrentPlayer() == m_state.GetDealer());
        return;
    }
    if (crib) {
        // Stage and flag are both set before the dialog opens, so the next cue returns to
        // CountCribStage, which then finds the entry done and scores the crib.
        m_state.SetStage(CRIBBAGE_STAGE_COUNTCRIB);
        m_state.gameState.m_bCribMugginsDone = 1;
        m_hooks.OpenMugginsDialog(m_state.CountCrib(), true);
        return;
    }
    const int a = m_state.GetCurrentPlayer();
    m_state.Player(a).m_bHandMugginsDone = 1;
    m_state.gameState.m_bHandMugginsDone = 1;
    // Back to the stage that asked for the entry: it shows the count without pegging it again.
    m_state.SetStage(a == m_state.GetDealer() ? CRIBBAGE_STAGE_COUNTDEALER : CRIBBAGE_STAGE_COUNTNONDEALER);
    m_hooks.HidePegPoints();
    m_hooks.ShadeCardsOf(CribbageState::OtherSeat(a));
    m_hooks.OpenMugginsDialog(m_state.CountHandOf(a), false);
}

int CribbageGame::NextQuickHandSeat() const {
    for (int seat : {m_state.GetNonDealer(), m_state.GetDealer()})
        if (m_state.IsHuman(seat) && !m_state.Player(seat).m_bHandMugginsDone) return seat;
    return -1;
}

// Each human enters the count of its own hand only.
void CribbageGame::QuickHandEntries() {
    const int seat = NextQuickHandSeat();
    if (seat < 0) {
        m_state.SetStage(CRIBBAGE_STAGE_QUICKCRIB);
        m_hooks.CueRoomScript(0);
        return;
    }
    // The flag must be set before NextQuickHandSeat is asked again below, or the same seat would
    // be found. With two humans the first visit takes the non-dealer and stays at QUICKHAND, and
    // the second takes the dealer and moves to QUICKCRIB.
    m_state.Player(seat).m_bHandMugginsDone = 1;
    m_state.gameState.m_bHandMugginsDone = 1;
    m_state.SetStage(NextQuickHandSeat() >= 0 ? CRIBBAGE_STAGE_QUICKHAND : CRIBBAGE_STAGE_QUICKCRIB);
    m_hooks.HidePegPoints();
    m_hooks.ShadeCardsOf(CribbageState::OtherSeat(seat));
    m_hooks.OpenQuickMugginsDialog(seat, m_state.CountHandOf(seat), false);
}

// The crib is entered only by a human dealer.
void CribbageGame::QuickCribEntry() {
    // The totals come next whether or not an entry is asked for, so the stage is set ahead of the
    // test.
    m_state.SetStage(CRIBBAGE_STAGE_QUICKTOTALS);
    const int dealer = m_state.GetDealer();
    if (!m_state.IsHuman(dealer) || m_state.gameState.m_bCribMugginsDone) {
        m_hooks.CueRoomScript(0);
        return;
    }
    m_state.gameState.m_bCribMugginsDone = 1;
    m_hooks.OpenQuickMugginsDialog(dealer, m_state.CountCrib(), true);
}

// End of a hand, a game and a match.

void CribbageGame::EndHand() {
    // Without a winner the deal passes on before the new hand is set up, and the match continues
    // with no statistics or rewards.
    if (!m_state.IsGameWon()) {
        m_state.AdvanceDealer();
        m_state.NewHand();
        m_hooks.CueRoomScript(0);
        return;
    }
    const int winner = m_state.GetGameWinner();
    if (!m_hooks.IsSaveBlocked()) {
        CribbageGameData data = m_state.ReadGameData();
        data.m_nGamesPlayed = AddStoredCount(data.m_nGamesPlayed);
        if (m_state.IsHuman(winner)) data.m_nGamesWonStat = AddStoredCount(data.m_nGamesWonStat);
        // The two levels are counted apart: a double skunk raises m_nDoubleSkunks and leaves
        // m_nSkunks as it was.
        const int skunk = m_state.GetSkunkLevel();
        if (skunk == 1) data.m_nSkunks = AddStoredCount(data.m_nSkunks);
        if (skunk == 2) data.m_nDoubleSkunks = AddStoredCount(data.m_nDoubleSkunks);
        // The game counters must be written before RecordMatchStatistics, which reads the data
        // afresh and writes it back. Writing this copy afterwards would wipe out the match
        // counters.
        m_state.WriteGameData(data);
        RecordMatchStatistics();
    }
    // Rewards come before EndGame can start a new game, because they read the winner and the skunk
    // level from the finished one.
    AwardRewards(CRIBBAGE_REWARD_GAME, winner, 0, false);
    m_state.SetStage(CRIBBAGE_STAGE_GAMEOVER);
    m_hooks.ShowStandings(true);
}

void CribbageGame::RecordMatchStatistics() {
    if (m_state.IsSevenGameMatch() && m_state.IsMatchOver()) {
        CribbageGameData data = m_state.ReadGameData();
        data.m_nMatchesPlayed = AddStoredCount(data.m_nMatchesPlayed);
        if (m_state.GetMatchWinner() == 0) data.m_nMatchesWon = AddStoredCount(data.m_nMatchesWon);
        m_state.WriteGameData(data);
    }
    m_hooks.SaveCurrentPlayer();
}

// The next game is dealt by the dealer of the game just won.
void CribbageGame::EndGame() {
    if (m_state.IsSevenGameMatch() && m_state.IsMatchOver()) {
        m_state.SetStage(CRIBBAGE_STAGE_MATCHOVER);
    } else {
        m_state.NewGame();
    }
    m_hooks.CueRoomScript(0);
}

void CribbageGame::EndMatch() {
    // Takes two visits when a human's win animation plays: the first sets the flag and leaves, and
    // the second finds it set and starts the new match. Without an animation both halves run in
    // one call.
    if (!m_state.gameState.m_bMatchEndShown) {
        m_state.gameState.m_bMatchEndShown = 1;
        const int winner = m_state.GetMatchWinner();
        if (m_state.IsHuman(winner) && m_hooks.PlayWinAnimation(winner)) return;
    }
    m_state.NewMatch();
    m_hooks.CueRoomScript(0);
}

// Rewards.

void CribbageGame::AwardRewards(int kind, int seat, int points, bool isCrib) {
    using namespace cribbage_game;
    // Computer seats earn nothing, nor does anyone during the tutorial or while saving is blocked.
    // Callers may therefore call this without checking first.
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked() ||
        !m_state.IsHuman(seat))
        return;
    const auto award = [&](int id) { m_hooks.AwardReward(seat, id); };
    if (kind == CRIBBAGE_REWARD_PLAY) {
        CribbageTrickInfo ti;
        m_state.GetTrickInfo(ti);
        const int run = CribbageCounter::ScoreTrickRun(ti);
        if (run >= 5) award(kRewardPlayLongRun);
        if (run == 4) award(kRewardPlayRunOfFour);
        // Each pair pegs 2, so four of a kind holds six pairs for 12 and three of a kind holds
        // three pairs for 6. A single pair, at 2, brings no reward.
        const int pairs = CribbageCounter::ScoreTrickPairs(ti);
        if (pairs == 12) award(kRewardPlayDoublePairRoyal);
        if (pairs == 6) award(kRewardPlayPairRoyal);
        return;
    }
    if (kind == CRIBBAGE_REWARD_COUNT) {
        // Only the highest tier reached is given: 24 points earn kRewardCount23 alone, and 17 earn
        // none.
        if (points >= 29)
            award(kRewardCount29);
        else if (points >= 23)
            award(kRewardCount23);
        else if (points >= 18)
            award(kRewardCount18);
        CardCode cards[CRIBBAGE_COUNT_CARDS];
        if (isCrib) {
            // The crib's four cards and the starter make up the five that are counted. A hand is
            // gathered by CollectHand instead.
            for (int i = 0; i < 4; i++) cards[i] = m_state.gameState.m_aCrib[i];
            cards[4] = m_state.gameState.m_nStarter;
        } else {
            m_state.CollectHand(seat, cards);
        }
        // Counts separate runs, not their points. For example 3-3-4-5-6 holds two, 3-3-3-4-5 three
        // and 3-3-4-4-5 four.
        int runs = 0;
        CribbageCounter::CountRuns(cards, &runs);
        if (runs == 4) award(kRewardFourRuns);
        if (runs == 3) award(kRewardThreeRuns);
        if (runs == 2) award(kRewardTwoRuns);
        const CribbageCountParts& parts = m_state.gameState.m_count;
        // A flush earns one of two rewards, depending on whether the same cards also hold a run.
        if (parts.m_nFlushPoints) award(runs > 0 ? kRewardFlushWithRun : kRewardFlush);
        if (parts.m_nFifteenPoints >= 10) award(kRewardTenForFifteens);
        // Four of a kind gives 12. The second branch takes three of a kind with 6, or with another
        // pair 8; two plain pairs give 4 and earn nothing.
        if (parts.m_nPairPoints == 12)
            award(kRewardDoublePairRoyal);
        else if (parts.m_nPairPoints >= 6)
            award(kRewardSixForPairs);
        return;
    }
    if (kind != CRIBBAGE_REWARD_GAME) return;
    if (!m_state.WonGame(seat)) {
        CRIBBAGE_GAME_ASSERT("cribbageState->WonGame(p)");
        return;
    }
    // The match reward comes on top of the game's own, of which exactly one is given. Winning the
    // match by a double skunk awards kRewardMatchWon and then kRewardDoubleSkunk.
    if (m_state.IsSevenGameMatch() && m_state.IsMatchOver() && m_state.GetMatchWinner() == seat)
        award(kRewardMatchWon);
    const int skunk = m_state.GetSkunkLevel();
    award(skunk == 2 ? kRewardDoubleSkunk : skunk == 1 ? kRewardSkunk : kRewardGameWon);
}

// What the animations and dialogs change.

void CribbageGame::FinishDeal() {
    CribbageGameState& g = m_state.gameState;
    if (m_state.HasNoComputerSeat()) {
        for (CribbagePlayerState& p : g.players) p.m_bHandFaceUp = 0;
    } else {
        // Against a computer only the human's hand is shown. With two humans both stay down until
        // PromptDiscard turns one up.
        m_state.Player(m_state.GetComputerSeat()).m_bHandFaceUp = 0;
        m_state.Player(m_state.GetFirstHumanSeat()).m_bHandFaceUp = 1;
    }
    LogicalDeck deck;
    deck.Build(cribbage_game::kAceLowPack);
    deck.Shuffle(true);
    // The receiver alternates, so the non-dealer gets the first, third and later odd cards and
    // each seat ends with six. The 40 cards left of the 52 go to the state's deck.
    int receiver = m_state.GetNonDealer();
    for (int n = 0; n < CRIBBAGE_NUM_PLAYERS * CRIBBAGE_DEAL_SIZE; n++) {
        const CardCode card = deck.DealCard();
        m_state.AddCardToHand(receiver, card);
        m_state.AddDealtCard(receiver, card);
        receiver = CribbageState::OtherSeat(receiver);
    }
    while (!deck.IsEmpty()) AddCard(g.m_aDeck, CRIBBAGE_DECK_SIZE, deck.DealCard());
    for (int seat = 0; seat < CRIBBAGE_NUM_PLAYERS; seat++) m_state.SortHand(m_state.GetHand(seat));
    g.m_bDealDone = 1;
    m_hooks.RefreshDisplay();
    m_state.SetStage(CRIBBAGE_STAGE_DISCARD);
    m_hooks.CueRoomScript(0);
}

void CribbageGame::FinishCrib(int seat, CardCode card1, CardCode card2) {
    // A computer's card is still in its hand, while a human's has already moved to the crib
    // selection, so each is removed from where it lies. A card found in neither place is skipped,
    // which keeps the crib from gaining a card that was not taken from somewhere.
    for (CardCode card : {card1, card2}) {
        if (m_state.IsComputer(seat)) {
            if (!HasCard(m_state.GetHand(seat), CRIBBAGE_DEAL_SIZE, card)) {
                CRIBBAGE_GAME_ASSERT("0");
                continue;
            }
            m_state.RemoveCardFromHand(seat, card);
        } else if (HasCard(m_state.gameState.m_aCribSelection, 2, card)) {
            m_state.RemoveFromCribSelection(card);
        } else {
            CRIBBAGE_GAME_ASSERT("0");
            continue;
        }
        m_state.AddCardToCrib(card);
    }
    // This flag keeps Discard from choosing for the seat a second time.
    m_state.Player(seat).m_bPickedCribCards = 1;
    m_state.Player(seat).m_bChoosingCrib = 0;
    // The crib is full: the discard is over (two computers lay theirs within the discard).
    if (m_state.GetStage() == CRIBBAGE_STAGE_DISCARD && m_state.GetPickedCribCards(0) &&
        m_state.GetPickedCribCards(1)) {
        m_hooks.EnableSaveMenu(true);
        m_state.SetStage(CRIBBAGE_STAGE_CUT);
    }
    m_hooks.RefreshDisplay();
    m_hooks.CueRoomScript(0);
}

void CribbageGame::FinishPlayCard(int seat, CardCode card) {
    // The card joins the play before the stage changes, because the SCOREPLAY step scores what has
    // been laid.
    m_state.PlayCard(seat, card);
    m_hooks.RefreshDisplay();
    m_state.SetStage(CRIBBAGE_STAGE_SCOREPLAY);
    m_hooks.CueRoomScript(0);
}

void CribbageGame::FinishMovePeg(bool switchPlayer, bool otherPlayer) {
    const int current = m_state.GetCurrentPlayer();
    const int seat = otherPlayer ? CribbageState::OtherSeat(current) : current;
    // A win overrides whatever stage was waiting, so the hand ends at once even if a later hand or
    // the crib has not been counted.
    if (m_state.IsGameWon())
        m_state.SetStage(CRIBBAGE_STAGE_HANDOVER);
    else if (switchPlayer && !m_state.WonGame(seat))
        m_state.AdvanceTurn();
    m_hooks.CueRoomScript(0);
}

// A human's count judged under muggins is pegged only when it earned points.
void CribbageGame::FinishHandScore() {
    const int a = m_state.GetCurrentPlayer();
    const bool judged = m_state.GetMuggins() && m_state.IsHuman(a);
    // A computer's count is pegged when it has any score line. For a judged human that is not
    // enough: with m_nMugginsPegged at 0 no peg moves, even if the hand holds points.
    if (m_state.CountScoreLines() > 0 && (!judged || m_state.gameState.m_nMugginsPegged > 0)) {
        m_hooks.StartPegAnimation(false, false, false);
        return;
    }
    if (!m_state.IsHuman(a) && m_hooks.CanCharacterTalk(a)) {
        LineRequest line;
        if (m_ai.GetRemark(CRIBBAGE_EVENT_ZEROCOUNT, a, line)) {
            m_hooks.WaitForCue();
            if (m_hooks.SayLine(line, m_hooks.GetRoomScript(), GetPace())) return;
        }
    }
    m_hooks.CueRoomScript(cribbage_game::kNothingTicks);
}

void CribbageGame::EnterMuggins(int entered, int truePoints, bool isCrib) {
    const int c = m_state.GetCurrentPlayer();
    const int difference = m_state.ApplyMuggins(truePoints, entered);
    // A nonzero result moves the other seat's peg and leaves the turn alone. Either way the flow
    // then returns to the counting stage that OpenMuggins stored.
    if (difference != 0) {
        m_state.AddLineEvent(c, CRIBBAGE_EVENT_MUGGINS);
        m_hooks.StartPegAnimation(false, true, true);
    } else {
        m_hooks.CueRoomScript(0);
    }
    // Rewards follow the true worth of the cards, not the number entered.
    AwardRewards(CRIBBAGE_REWARD_COUNT, c, truePoints, isCrib);
}

void CribbageGame::EnterQuickCount(int seat, bool isCrib, int entered) {
    // Only the entry is stored. The stage was already moved on when the dialog opened, so a cue is
    // enough.
    m_state.SetQuickEntry(isCrib ? CRIBBAGE_ENTRY_CRIB : CRIBBAGE_ENTRY_HAND, seat, entered);
    m_hooks.CueRoomScript(0);
}

void CribbageGame::FinishQuickCounts() {
    m_state.EndQuickCount();
    // The scores are pegged through the ordinary counting stages, non-dealer first, so an early
    // win still ends the hand before the later counts.
    m_state.SetStage(CRIBBAGE_STAGE_COUNTNONDEALER);
    m_hooks.CueRoomScript(0);
}

#undef CRIBBAGE_GAME_ASSERT
