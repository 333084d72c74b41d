/*
 * Drives a Hearts game from deal to final standings as a chain of short steps. Advance runs one
 * Step, which reads the live state, does the one thing due and returns; the next step comes when
 * the room script is cued by a hook, an animation, a remark or the human's move. Stages that need
 * several visits, such as a computer's turn or the end of a trick or hand, remember their progress
 * in flags of the live state. Each path must therefore cue the script or leave something running
 * that will. A step that finds an impossible position returns false, and the hand is dealt again.
 */
#include "Card/hearts/heartsgame.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "Card/carddebugdeal.h"
#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsseatview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/direction.h"

#define GAME_ASSERT(text) Assert(text, "heartsgame", __LINE__)

namespace {

// The time the table stays in view after a claim before the flow goes on.
const int kClaimPauseTicks = 300;

// A step of the turn flow, from its start to its end whichever way it returns.
class HeartsStepScope {
public:
    // Begin and end are tied to the object's life because Step returns from many places. Copying
    // is forbidden, as a copy would end the step a second time.
    explicit HeartsStepScope(HeartsState& state) : m_state(state) { m_state.BeginStep(); }
    ~HeartsStepScope() { m_state.EndStep(); }
    HeartsStepScope(const HeartsStepScope&) = delete;
    HeartsStepScope& operator=(const HeartsStepScope&) = delete;

private:
    HeartsState& m_state;
};

const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_HEARTS_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_HEARTS_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_HEARTS_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_HEARTS_TUTORIAL_OPTIONS", 600, -1},
};

}  // namespace

// The pointers are dereferenced at once, so none of them may be null.
HeartsGame::HeartsGame(HeartsState* state, HeartsAI* ai, HeartsRoomHooks* hooks)
    : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

void HeartsGame::InitTutorialPanel() {
    m_hooks.SetTutorialContent("SID_HEARTS_HEARTS", kTutorialTopics);
}

// In the tutorial the lesson decides what happens next, so the script only waits; otherwise the
// first step runs at once.
void HeartsGame::NewGame() {
    m_hooks.SetSaveBlocked(false);
    m_state.NewGame();
    if (m_hooks.IsTutorialRunning())
        m_hooks.WaitForCue();
    else
        Advance();
}

// Reached when Step returns false, after its step scope has ended. Unlike EndHand it moves on
// neither the hand number nor the dealer. The end-of-hand flags are cleared, or the fresh hand
// would finish without being scored or showing its standings.
void HeartsGame::AbandonHand() {
    DebugLog("HEARTS: impossible position in hand %d, trick %d: the hand is dealt again\n",
             m_state.GetHandNumber(), m_state.GetTrickNumber());
    m_hooks.ShowMessageBox(GetString("SID_HEARTS_HANDABANDONED"), GetString("SID_HEARTS_HEARTS"),
                           plat::MB_OK);
    // The scores stand; the same dealer deals a fresh hand.
    m_state.NewHand();
    Live().m_bHandScored = 0;
    Live().m_bGameOverRecorded = 0;
    Live().m_bStandingsShown = 0;
    m_hooks.CueRoomScript(0);
}

// Called only from Advance, into which it is folded.
inline bool HeartsGame::Step() {
    m_hooks.RefreshDisplay();
    m_state.TakeSnapshot();
    // Within a step the options and the finished tricks are read once.
    const HeartsStepScope scope(m_state);
    if (m_state.GetTrickNumber() == 0) {
        StartDeal();
        return true;
    }
    // Tested before the seats are asked for, since after the last trick there is no seat to move.
    if (m_state.IsTrickFinished(13)) {
        EndHand();
        return true;
    }
    // In play every seat has passed when none is left to pass.
    int toPass, toPlay;
    // -1 stands for no seat left. While seats are still passing, toPlay has to be something other
    // than -1, because the trick's end is tested before the pass turn.
    m_state.GetSeatsToMove(&toPass, &toPlay);
    if (toPass == -1 && !Live().m_bPassStarted) {
        StartPass();
        return true;
    }
    // The trick is complete when no seat is left to play.
    if (toPlay == -1) return EndTrick();
    if (toPass >= 0) {
        PlayPassTurn(toPass);
        return true;
    }
    if (toPlay >= 0) return PlayTurn(toPlay);
    GAME_ASSERT("false");
    return false;
}

// On false the new deal has already been cued, so the caller has nothing to repair.
bool HeartsGame::Advance() {
    if (Step()) return true;
    AbandonHand();
    return false;
}

void HeartsGame::StartDeal() {
    m_hooks.StartDealAnimation();
}

// The flag is set before either branch, so a second visit cannot exchange the cards twice. In a
// hand without passing, the leader, the hand start and the cue are seen to here, since no
// animation runs to do it.
void HeartsGame::StartPass() {
    if (Live().m_bPassStarted) return;
    Live().m_bPassStarted = 1;
    if (m_state.GetPassDirection() == HEARTS_PASS_NONE) {
        m_state.SetLeader(m_state.GetFirstLeader());
        m_state.SaveHandStart();
        m_hooks.CueRoomScript(0);
        return;
    }
    // The animation exchanges the cards, sets the first leader and cues the room script.
    m_hooks.StartPassAnimation();
}

// A human's turn ends here with the panel open and no cue: the panel's OK button marks the seat as
// passed and cues the script. A computer's turn takes two visits, the first for the pause and the
// second for the choice.
void HeartsGame::PlayPassTurn(int seat) {
    // A replayed hand keeps the hand start it was replayed from: ending the replay gives back
    // the game exactly as it was.
    if (seat == m_state.GetLeader() && !m_hooks.IsSaveBlocked()) m_state.SaveHandStart();
    if (m_hooks.IsPlayerHuman(seat)) {
        m_hooks.ShowPassPanel();
        return;
    }
    // The first visit sets the flag and comes back after the pace; the second clears it, so that
    // the next computer seat gets a pause of its own.
    if (!Live().m_bPassDelayDone) {
        Live().m_bPassDelayDone = 1;
        m_hooks.CueRoomScript(GetPace());
        return;
    }
    Live().m_bPassDelayDone = 0;
    // The AI gets a view made for this seat, not the state itself. Its suspicion of a moon shot is
    // kept in the state.
    const HeartsAIPass pass = m_ai.ChoosePassCards(HeartsSeatView(m_state, seat), m_state.GetSkillLevel());
    m_state.SetMoonSuspect(seat, pass.moonSuspect);
    for (CardCode card : pass.cards)
        if (IsRealCard(card)) m_state.SelectPassCard(seat, card);
    // Marking the seat as passed is what makes the next step move on to another seat.
    m_state.SetPassed(seat);
    m_hooks.CueRoomScript(0);
}

// The table is redrawn with the claimed tricks first, then the next step waits 300 ticks.
void HeartsGame::Claim(int seat) {
    m_state.ClaimRemainingTricks(seat);
    m_hooks.RefreshDisplay();
    m_hooks.CueRoomScript(kClaimPauseTicks);
}

// Three things can happen: a claim settles the rest of the hand, a human is left to click a card,
// or a computer pauses once and plays on the second visit.
bool HeartsGame::PlayTurn(int seat) {
    // Offered once a hand; a refused claim is not asked again.
    if (!Live().m_bClaimOffered && m_state.CanClaimRemainingTricks(seat)) {
        // Set before the question is put, so the later visits of this hand skip the offer whatever
        // the answer was.
        Live().m_bClaimOffered = 1;
        if (OfferClaim(seat)) return true;
    }
    // The human's click on a card goes on from the display.
    if (m_hooks.IsPlayerHuman(seat)) return true;
    if (!Live().m_bPlayDelayDone) {
        Live().m_bPlayDelayDone = 1;
        m_hooks.CueRoomScript(GetPace());
        return true;
    }
    Live().m_bPlayDelayDone = 0;
    return PlayComputerCard(seat);
}

// A computer's claim needs no consent: the human is merely told, and in a demo not even that. A
// human is asked, and false sends PlayTurn on to a normal turn.
bool HeartsGame::OfferClaim(int seat) {
    if (!m_hooks.IsPlayerHuman(seat)) {
        if (!m_hooks.IsDemoRunning()) {
            const char* name = m_hooks.GetPlayerName(seat);
            const std::string text =
                FormatText(GetString("SID_CARD_AICLAIMTRICKS_FORMAT"), {name ? name : ""});
            m_hooks.ShowMessageBox(text.c_str(), GetString("SID_HEARTS_HEARTS"), plat::MB_OK);
        }
        Claim(seat);
        return true;
    }
    if (m_hooks.ShowMessageBox(GetString("SID_GENERIC_CLAIMTRICKS"), GetString("SID_HEARTS_HEARTS"),
                               plat::MB_YESNO) == plat::IDYES) {
        Claim(seat);
        return true;
    }
    return false;
}

// The card is only handed to the animation here; the state still has it in the hand when this
// returns. Returning false makes Advance abandon the hand.
bool HeartsGame::PlayComputerCard(int seat) {
    const HeartsAIPlay play = m_ai.ChooseCard(HeartsSeatView(m_state, seat), m_state.GetSkillLevel());
    m_state.SetMoonSuspect(seat, play.moonSuspect);
    const CardCode card = play.card;
    if (!IsRealCard(card)) {
        // No legal card: report and stop instead of waiting for a play that never comes.
        GAME_ASSERT("card != EMPTY_CARD");
        return false;
    }
    m_hooks.StartPlayCardAnimation(seat, card);
    return true;
}

// Commits a play to the state. False means that the seat has no hand or the state refused the
// card; no reward is checked then.
bool HeartsGame::PlayCard(int seat, CardCode card) {
    // Read only: taking the hand to write would have the commit check the card afresh.
    const CardCode* hand = std::as_const(m_state).GetHand(seat);
    if (!hand) return false;
    // One branch, seldom taken, on the leader leading a heart.
    const bool heartLead = (seat == m_state.GetLeader()) & (GetSuit(card) == HEARTS);
    // Worked out before the commit, which changes the hand and may break hearts. The two counts
    // agree when the hand holds nothing but hearts: 4 hearts among 4 cards qualify, 4 hearts among
    // 5 do not.
    const bool heartFromHearts = heartLead && !m_state.AreHeartsBroken(false) &&
                                 CountCardsOfSuit(hand, HEARTS_HAND_SIZE, HEARTS) ==
                                     CountCardsOfSuit(hand, HEARTS_HAND_SIZE, ANY_SUIT);
    // The state's commit asks the one legality check.
    if (!m_state.PlayCard(seat, card)) return false;
    if (heartFromHearts) CheckRewardTriggers(HEARTS_REWARDS_PLAY);
    return true;
}

// Lets a computer seat comment, and keeps the flow going whether or not it does. The delay counts
// only when nothing is said.
void HeartsGame::Remark(int event, int delay) {
    LineRequest request;
    if (m_hooks.ChooseLine(m_state, event, &request)) {
        const int speaker = request.m_nSpeaker;
        // Only a computer seat speaks; a remark without one (a tie among humans) is dropped.
        const bool valid = speaker >= 0 && speaker < HEARTS_NUM_PLAYERS && !m_hooks.IsPlayerHuman(speaker);
        if (valid) {
            // The wait is set before the line starts, and the room script goes along to be cued by
            // it. If SayLine returns false, the cue below takes the script out of the wait.
            m_hooks.WaitForCue();
            if (m_hooks.SayLine(request, m_hooks.GetRoomScript(), GetPace())) return;
        }
    }
    m_hooks.CueRoomScript(delay);
}

// Takes three visits: the remark, the sweep to the winner, and the finishing of the trick. Two
// flags tell the visits apart and are cleared at the end for the next trick.
bool HeartsGame::EndTrick() {
    if (!Live().m_bTrickRemarkDone) {
        Live().m_bTrickRemarkDone = 1;
        Remark(HEARTS_REMARK_TRICK, GetPace());
        return true;
    }
    const int winner = m_state.GetCurrentTrickWinner();
    if (!Live().m_bSweepStarted) {
        Live().m_bSweepStarted = 1;
        if (winner < 0) {
            GAME_ASSERT("false");
            return false;
        }
        // Counted under the sweep flag, so once per trick, and before FinishTrick, while the trick
        // is still the current one.
        if (m_state.TakesQueenOfSpadesNow(winner)) m_state.AddQueenTaken(winner);
        m_hooks.StartSweepAnimation(winner);
        return true;
    }
    if (winner < 0 || !m_state.FinishTrick()) {
        GAME_ASSERT("false");
        return false;
    }
    Live().m_bTrickRemarkDone = 0;
    Live().m_bSweepStarted = 0;
    m_hooks.CueRoomScript(0);
    return true;
}

void HeartsGame::RecordTrick() {
    m_state.RecordTrick();
}

// Runs once per visit through scoring, the game's result, the standings and the next deal. The
// flags let each stage happen once, however often the script is cued in between.
void HeartsGame::EndHand() {
    if (!Live().m_bHandScored) {
        Live().m_bHandScored = 1;
        m_state.ScoreHand();
        m_hooks.RefreshDisplay();
        Remark(HEARTS_REMARK_HAND, 0);
        CheckRewardTriggers(HEARTS_REWARDS_HAND);
        return;
    }
    const bool gameEnd = m_state.IsGameEndReached();
    // A replayed hand has saving blocked and so adds no second game to the statistics or rewards.
    if (gameEnd && !Live().m_bGameOverRecorded && !m_hooks.IsSaveBlocked()) {
        Live().m_bGameOverRecorded = 1;
        UpdateStatistics(0);
        CheckRewardTriggers(HEARTS_REWARDS_GAMEOVER);
        // The animation cues the room script; without one the flow goes straight on.
        if (m_state.IsWinner(HEARTS_SOUTH) && m_hooks.PlayWinAnimation(HEARTS_SOUTH)) return;
    }
    if (!Live().m_bStandingsShown) {
        // Kind 1 books a hand that leaves the game running; a hand that ends the game was booked
        // as kind 0 above.
        if (!gameEnd) UpdateStatistics(1);
        Live().m_bStandingsShown = 1;
        m_hooks.ShowStandings(m_state.IsGameOver());
        return;
    }
    if (gameEnd) {
        m_state.NewGame();
        m_hooks.SetSaveBlocked(false);
    } else {
        m_state.NewHand();
        Live().m_nHandNumber++;
        // The dealer moves on first, because the leader is then taken as the seat after the new
        // dealer.
        Live().m_nDealer = static_cast<int8_t>(HeartsState::GetNextPlayer(Live().m_nDealer));
        m_state.SetLeader(HeartsState::GetNextPlayer(m_state.GetDealer()));
    }
    // Cleared for a new game and a new hand alike; a flag left set would skip its stage next time.
    Live().m_bPassStarted = 0;
    Live().m_bGameOverRecorded = 0;
    Live().m_bHandScored = 0;
    Live().m_bStandingsShown = 0;
    m_hooks.CueRoomScript(0);
}

// Reads the player's record, changes it and writes it back. Kind 0 counts a finished game, the
// other kind a moon shot in the hand. If the block is missing or cannot be read, nothing is
// written.
void HeartsGame::UpdateStatistics(int kind) {
    if (m_hooks.IsSaveBlocked()) return;
    uint8_t* block = m_hooks.GetGameData();
    if (!block) return;
    HeartsGameData data;
    if (!data.Read(block, HEARTS_GAME_DATA_SIZE)) return;
    const int seat = HeartsState::GetSeatOfPlayer(0);
    if (kind == 0) {
        data.m_nGamesPlayed = AddClamped(data.m_nGamesPlayed, 1);
        if (m_state.IsWinner(seat)) {
            data.m_nGamesWon = AddClamped(data.m_nGamesWon, 1);
            // Only a lower score replaces the record: with 20 stored, a win at 14 stores 14 and a
            // win at 25 leaves 20.
            if (m_state.GetScore(seat) < data.m_nLowestWinningScore)
                data.m_nLowestWinningScore = m_state.GetScore(seat);
        }
    } else if (m_state.HasShotTheMoon(seat)) {
        data.m_nMoonsShot = AddClamped(data.m_nMoonsShot, 1);
    }
    data.Write(block, HEARTS_GAME_DATA_SIZE);
    m_hooks.SaveCurrentPlayer();
}

// Counts the spades the seat played over the hand. The queen alone gives true; the queen and the
// five make two spades and give false.
bool HeartsGame::OnlyQueenOfSpadesPlayed(int seat) const {
    int spades = 0;
    bool queen = false;
    for (int t = 1; t <= HEARTS_NUM_TRICKS; t++) {
        const CardCode card = m_state.GetTrick(t) ? m_state.GetTrick(t)->m_aCards[seat] : EMPTY_CARD;
        if (card == EMPTY_CARD || GetSuit(card) != SPADES) continue;
        spades++;
        if (GetRank(card) == QUEEN) queen = true;
    }
    return spades == 1 && queen;
}

// Tricks finish in order, so the first unfinished one ends the search. The limit is included: with
// minPoints 13, a trick worth 13 counts and one worth 12 does not.
bool HeartsGame::AnyTrickWonWithPoints(int seat, int minPoints) const {
    for (int t = 1; t <= HEARTS_NUM_TRICKS; t++) {
        if (!m_state.IsTrickFinished(t)) break;
        int points = 0;
        if (m_state.GetTrickResult(t, nullptr, 0, &points, false) == seat && points >= minPoints) return true;
    }
    return false;
}

bool HeartsGame::OtherSeatShotTheMoon(int seat) const {
    for (int other = 0; other < HEARTS_NUM_PLAYERS; other++)
        if (other != seat && m_state.HasShotTheMoon(other)) return true;
    return false;
}

// Goes through the human seats and gives the rewards that belong to the stage. Tutorial and
// replayed hands earn none, and a stage out of range is reported and treated as the end of the
// game.
void HeartsGame::CheckRewardTriggers(int stage) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    if (stage < HEARTS_REWARDS_PLAY || stage > HEARTS_REWARDS_GAMEOVER) {
        GAME_ASSERT("heartsStage == HEARTS_REWARDS_GAMEOVER");
        stage = HEARTS_REWARDS_GAMEOVER;
    }
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        if (m_hooks.IsPlayerAI(seat)) continue;
        auto award = [&](int id) { m_hooks.AwardReward(seat, id); };
        if (stage == HEARTS_REWARDS_PLAY) {
            // The heart was led, so the leader is the seat that played it.
            if (seat == m_state.GetLeader()) award(109);
        } else if (stage == HEARTS_REWARDS_HAND) {
            if (m_state.HasShotTheMoon(seat)) award(106);
            if (m_state.GetPointsTaken(seat, true) == -10) award(103);
            if (OnlyQueenOfSpadesPlayed(seat) && !AnyTrickWonWithPoints(seat, 13)) award(105);
            if (m_state.SpoiledMoonShot(seat, false)) award(107);
            if (m_state.SpoiledMoonShot(seat, true)) award(108);
            const bool otherMoon = OtherSeatShotTheMoon(seat);
            // Another seat's moon shot rules out both 104 and 102. Without one they exclude each
            // other: a seat with only clean tricks gets 104, and one with 0 points that does not
            // count as clean gets 102.
            const bool clean = !otherMoon && m_state.TookOnlyCleanTricks(seat);
            if (clean) award(104);
            if (!otherMoon && !clean && m_state.GetPointsTaken(seat, true) == 0) award(102);
        } else if (m_state.IsWinner(seat)) {
            award(99);
            if (m_state.GetScore(seat) < 1) award(101);
            if (m_state.GetQueensTaken(seat) == 0) award(100);
        }
    }
}

// Puts the cards on the table back into their owners' hands, sorted again. Seats that have not
// played yet are skipped. The cued step redraws the table with the cards returned.
void HeartsGame::TakeBackTrick() {
    m_hooks.RefreshDisplay();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        HeartsPlayerRecord& player = m_state.Live().m_aPlayers[seat];
        if (player.m_nCardPlayed == EMPTY_CARD) continue;
        AddCard(player.m_aHand, HEARTS_HAND_SIZE, player.m_nCardPlayed);
        SortCardsWithTrump(player.m_aHand, HEARTS_HAND_SIZE, HEARTS);
        player.m_nCardPlayed = EMPTY_CARD;
    }
    m_hooks.CueRoomScript(0);
}

// Replaces the dealt hands and the dealer with those of the preset, then logs the result. One set
// of placed cards goes through the four calls, so a later seat's call knows what the earlier ones
// placed.
void HeartsGame::LoadPresetDeal() {
    const CardDebugDeal deal("Hearts");
    CardSet placed;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) LoadPresetCards(deal.ReadHand(seat), seat, placed);
    Live().m_nDealer = static_cast<int8_t>(deal.ReadDealer(m_state.GetDealer(), HEARTS_NUM_PLAYERS));
    // Follows the dealer's change, as the leader is the seat after the new dealer. When the two of
    // clubs leads, the leader is left alone.
    if (!m_state.GetTwoOfClubsLeads()) m_state.SetLeader(HeartsState::GetNextPlayer(m_state.GetDealer()));

    char name[16];
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        DebugLog("SUMMARY: %s SCORE: %d\n", GetDirectionName(name, seat), m_state.GetScore(seat));
    CardDebugDeal::LogTitle();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        deal.LogHand(seat, m_state.GetHand(seat), HEARTS_HAND_SIZE);
    deal.LogDealer(m_state.GetDealer());
}

// Loads one seat's cards from the named text, with a set of its own, so nothing placed by other
// calls is taken into account. A null key is read as an empty one.
void HeartsGame::LoadPresetHand(const char* key, int seat) {
    CardSet placed;
    LoadPresetCards(CardDebugDeal("Hearts").ReadText(key ? key : ""), seat, placed);
}

// Passes on the hands of the four seats and not just the one to fill, so the placing can change
// the other hands too.
void HeartsGame::LoadPresetCards(const std::string& text, int seat, CardSet& placed) {
    CardCode* hands[HEARTS_NUM_PLAYERS];
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) hands[s] = m_state.GetHand(s);
    CardDebugDeal::PlaceNamedCards(text, hands, HEARTS_NUM_PLAYERS, HEARTS_HAND_SIZE, seat, HEARTS, placed);
}

#undef GAME_ASSERT
