/*
 * Runs a Crazy Eights game one step at a time: Advance looks at the live position and makes a
 * remark, starts the deal, closes a finished hand or passes control to PlayTurn. A step ends by
 * cueing the room script, starting an animation or leaving the table to a human's click, so
 * progress between calls is kept in flags reached through Live(), not in local variables. Computer
 * moves reach PlayCard and ChooseSuit from PlayTurn, human ones from the display. The state object
 * answers the questions of the rules, the AI picks moves and lines, and the hooks do the screen
 * and player work. The rest applies preset deals and books statistics and rewards.
 */
#include "Card/crazyeights/crazyeightsgame.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

#include "Card/carddebugdeal.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsseatview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/direction.h"

// Reports unconditionally: the text is only the message, not a condition that gets evaluated.
// Callers therefore test first and return or break themselves afterwards.
#define GAME_ASSERT(text) Assert(text, "crazygame", __LINE__)

namespace {

const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_CRAZYEIGHTS_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_CRAZYEIGHTS_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_CRAZYEIGHTS_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_CRAZYEIGHTS_TUTORIAL_OPTIONS", 600, -1},
};

// Reward trigger ids.
enum {
    kRewardWonGame = 36,
    kRewardWonGameShutout = 37,
    kRewardWonHandFromTen = 38,
    kRewardSixInARow = 39,
    kRewardNoDraw = 40,
    kRewardThreeTwos = 41,
    kRewardFourTwos = 42,
};

std::string CardText(CardCode card) {
    char text[CARD_TEXT_SIZE] = {};
    GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}

// The game's pack has its aces low.
void ReadPresetCards(const std::string& text, CardCode* cards, int count, CardSet* named) {
    CardDebugDeal::ReadCards(text, cards, count, named);
    // Cards are found in the pack by comparing whole codes, so an ace left at the high rank would
    // match nothing in SwapInto and its slot would silently keep the dealt card.
    for (int i = 0; i < count; i++)
        if (GetRank(cards[i]) == ACEHIGH) cards[i] = MakeCard(1, GetSuit(cards[i]));
}

std::string DirectionName(int seat) {
    char name[16] = {};
    return GetDirectionName(name, seat);
}

// Stops at INT32_MAX, since signed overflow is undefined and a wrapped counter would turn
// negative.
void Increment(int32_t& counter) {
    if (counter < INT32_MAX) counter++;
}

}  // namespace

// The pointers are dereferenced here without a test, so none of them may be null.
CrazyGame::CrazyGame(CrazyState* state, CrazyAI* ai, CrazyRoomHooks* hooks)
    : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

void CrazyGame::InitTutorialPanel() {
    m_hooks.SetTutorialContent("SID_CRAZY_CRAZYEIGHTS", kTutorialTopics);
}

void CrazyGame::NewGame() {
    m_state.NewGame();
    Advance();
}

// The order matters: a pending remark comes first and may end the step, then the pile is refilled,
// the prompt shown and the table redrawn, and only then is the position acted on. A position that
// needs a deal is handled before a finished hand, and both before a turn.
void CrazyGame::Advance() {
    if (Live().m_nLastEvent != CRAZY_EVENT_NONE && Remark()) return;
    // The play animation shuffles the discards back after every move; a pile found empty here
    // (a restored game, options changed with another player) is refilled before anyone decides,
    // so a seat that the rules let draw finds a card to click.
    if (!m_state.NeedsDeal() && !m_state.IsHandOver() && m_state.GetDrawPileCount() == 0)
        m_state.ReshuffleDiscards();
    if (Live().m_bHotSeatPromptNeeded && !Live().m_bHotSeatPromptShown) ShowHotSeatPrompt();
    // Only the current human's own hand shows, once the prompt has cleared the screen.
    m_hooks.RefreshDisplay(!Live().m_bHotSeatPromptNeeded);
    // Taken after the refill and before the deal or move below, so the snapshot holds the position
    // from which this step acts.
    m_state.TakeSnapshot();
    // Stays -1 while no seat is to act, as during a deal or after a hand; PlayTurn puts the
    // current seat in.
    Live().m_nActiveSeat = -1;
    if (m_state.NeedsDeal()) {
        m_hooks.StartDealAnimation();
        return;
    }
    if (m_state.IsHandOver()) {
        EndHand();
        return;
    }
    PlayTurn();
}

// Returns true when the step ends here because the room script will be cued, by the spoken line or
// by the pause. False lets Advance carry on at once.
bool CrazyGame::Remark() {
    CrazyRemarkFacts facts;
    facts.event = Live().m_nLastEvent;
    facts.seat = Live().m_nEventSeat;
    if (facts.seat == -1) facts.fallbackSpeaker = m_hooks.GetRandomAIPlayer();
    // What the table is about to show: whether the next player must draw, the cards left.
    facts.victimHasNoLegalPlay = m_state.HasNoLegalPlay();
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) facts.handPoints += m_state.GetHandPoints(seat);
    const CrazySeatView table(m_state, facts.seat);
    LineRequest request;
    const bool speak = m_ai.ChooseLine(table, facts, &request);
    // Cleared whether or not a line is chosen. Otherwise the next Advance would find the same
    // event again and could remark on it endlessly without reaching the turn.
    Live().m_nLastEvent = CRAZY_EVENT_NONE;
    if (!speak) return false;
    m_hooks.WaitForCue();
    // Without a line the flow goes on after the pause.
    if (!m_hooks.SayLine(request, m_hooks.GetRoomScript(), GetPace())) m_hooks.CueRoomScript(GetPace());
    return true;
}

void CrazyGame::ShowHotSeatPrompt() {
    // Hides the hands and repaints before the message box opens, so the previous player's cards
    // are not left on screen while the seats change.
    m_hooks.RefreshDisplay(true);
    m_hooks.UpdateWindow();
    const std::string text = FormatText(GetString("SID_CRAZY_LOOKAWAY_FORMAT"),
                                        {m_hooks.GetPlayerName(m_state.GetCurrentPlayer())});
    m_hooks.ShowMessageBox(text.c_str(), GetString("SID_CRAZY_LOOKAWAY"), plat::MB_OK);
    // Keeps a later Advance in the same turn, for instance after a remark, from asking again.
    Live().m_bHotSeatPromptShown = 1;
}

// Works in stages over several calls. When a human wins the game, the first call records
// statistics and celebrates, the second gives rewards and shows the standings, and the third
// clears both flags and prepares the next hand. Otherwise the first call goes straight to the
// standings.
void CrazyGame::EndHand() {
    if (m_state.HasGameWinner() && !Live().m_bStatisticsRecorded) {
        Live().m_bStatisticsRecorded = 1;
        UpdateStatistics();
        if (m_state.IsGameWinnerHuman()) {
            m_hooks.WaitForCue();
            // The celebration cues the room script; without one the flow goes straight on.
            if (!m_hooks.PlayWinAnimation(m_state.GetGameWinner())) m_hooks.CueRoomScript(0);
            return;
        }
    }
    if (!Live().m_bResultsShown) {
        const bool gameOver = m_state.HasGameWinner();
        for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
            CheckRewardTriggers(CRAZY_REWARDS_HAND, seat);
            if (gameOver) CheckRewardTriggers(CRAZY_REWARDS_GAME, seat);
        }
        // Set before the standings appear, so that the next call moves on instead of granting the
        // rewards a second time.
        Live().m_bResultsShown = 1;
        m_hooks.ShowStandings(gameOver);
        return;
    }
    Live().m_bStatisticsRecorded = 0;
    Live().m_bResultsShown = 0;
    m_state.NewHand();
    Increment(Live().m_nHandNumber);
    // Tested after NewHand, so NewHand has to leave intact whatever decides the game winner;
    // otherwise a finished game would just continue with another hand.
    if (m_state.HasGameWinner()) m_state.NewGame();
    m_hooks.CueRoomScript(0);
}

// The checks run from forced to free: a compulsory pass, then penalty cards, then the player's own
// decision. For a human with a choice to make, nothing is started here and the step simply ends.
void CrazyGame::PlayTurn() {
    const int seat = m_state.GetCurrentPlayer();
    Live().m_nActiveSeat = seat;
    if (m_state.MustCurrentPlayerPass()) {
        Pass();
        return;
    }
    if (m_state.GetPenalty() > 0) {
        // Penalty cards: a human without automatic draw clicks the draw pile for each.
        if (m_hooks.IsPlayerAI(seat) || m_state.IsAutoDraw()) PlayCard(seat, EMPTY_CARD);
        return;
    }
    if (m_hooks.IsPlayerAI(seat)) {
        // The computer's turn takes two calls. The first sets the flag and cues the script after
        // half the usual pace; the second clears the flag and moves, so the next computer turn
        // pauses again.
        if (!Live().m_bThinkingPauseTaken) {
            Live().m_bThinkingPauseTaken = 1;
            m_hooks.CueRoomScript(GetPace() / 2);
            return;
        }
        Live().m_bThinkingPauseTaken = 0;
        const CrazySeatView view(m_state, seat);
        const int skill = m_state.GetSkillLevel();
        // ANY_SUIT means the current seat still owes the choice of a suit, which must be settled
        // before another card can be considered.
        if (m_state.GetChosenSuit() == ANY_SUIT)
            ChooseSuit(seat, m_ai.ChooseSuit(view, skill));
        else
            PlayCard(seat, m_ai.ChooseCard(view, skill));
        return;
    }
    // The human's click arrives from the display, unless the draw is automatic.
    if (m_state.IsAutoDraw() && m_state.HasNoLegalPlay() && !m_state.MustCurrentPlayerPass())
        PlayCard(seat, EMPTY_CARD);
}

// Entry point for both playing and drawing; EMPTY_CARD stands for a draw. The counters and rewards
// are updated first, while the state still shows the position before the move.
void CrazyGame::PlayCard(int seat, CardCode card) {
    // The animation applies the move to the current seat, so only that seat may move.
    if (seat != m_state.GetCurrentPlayer()) {
        GAME_ASSERT("seat == GetCurrentPlayer()");
        return;
    }
    CrazySeatRecord& record = Live().m_aSeats[seat];
    if (card == EMPTY_CARD) {
        const CardCode top = m_state.GetDrawPileCount() > 0 ? m_state.PeekDrawPile() : EMPTY_CARD;
        if (DebugLogIsOn()) DebugLog("DRAW: %s: %s\n", DirectionName(seat).c_str(), CardText(top).c_str());
        record.m_nPlayedInARow = 0;
        // This run belongs to the whole table, not to one seat: a draw by any player breaks it, as
        // does any other rank played in Very Crazy.
        Live().m_nTwosInARow = 0;
        record.m_bHasDrawn = 1;
        // The drawn card is not in the hand yet, hence the extra one: drawing with 9 cards held
        // records 10, which is enough for the reward that asks for a largest hand of at least 10.
        const int size = m_state.CountCardsInHand(seat) + 1;
        if (size > record.m_nLargestHand) record.m_nLargestHand = size;
    } else {
        if (DebugLogIsOn()) DebugLog("PLAY: %s: %s\n", DirectionName(seat).c_str(), CardText(card).c_str());
        Increment(record.m_nPlayedInARow);
        if (m_state.GetGameType() == CRAZY_GAMETYPE_VERYCRAZY) {
            if (GetRank(card) == CrazyState::GetSpecialValue(CRAZY_RANK_DRAWTWO))
                Increment(Live().m_nTwosInARow);
            else
                Live().m_nTwosInARow = 0;
        }
        CheckRewardTriggers(CRAZY_REWARDS_PLAY, seat);
    }
    // Judged before the current move is applied. After three draws nothing happens; after four,
    // with a legal play now in hand, the event is stored for Remark to pick up in a later Advance.
    // Resetting the count keeps it from being reported twice.
    if (!m_state.HasNoLegalPlay() && Live().m_nDrawnThisTurn >= 4) {
        Live().m_nDrawnThisTurn = 0;
        Live().m_nLastEvent = CRAZY_EVENT_PLAYABLEAFTERDRAWS;
        Live().m_nEventSeat = seat;
    }
    // Mau-Mau: asked to draw again after a playable draw, the seat passes on that card.
    if (card == EMPTY_CARD && m_state.GetDrawnCard() != EMPTY_CARD) {
        m_state.PassMauMau();
        m_hooks.CueRoomScript(0);
        return;
    }
    m_hooks.StartPlayCardAnimation(seat, card);
}

void CrazyGame::ChooseSuit(int seat, int suit) {
    if (seat != m_state.GetCurrentPlayer()) {
        GAME_ASSERT("seat == GetCurrentPlayer()");
        return;
    }
    if (DebugLogIsOn())
        DebugLog("CHOOSE: %s: %s\n", DirectionName(seat).c_str(),
                 CardText(MakeCard(CrazyState::GetSpecialValue(CRAZY_RANK_WILD), suit)).c_str());
    // The suit is set here, before the animation starts, unlike a played card, which the animation
    // itself applies.
    m_state.SetChosenSuit(suit);
    m_hooks.StartChooseSuitAnimation(suit);
}

// The seat declines the card it has drawn. The usual pause follows, whereas the same pass made
// from within PlayCard cues the script without delay.
void CrazyGame::PassMauMau() {
    if (DebugLogIsOn()) DebugLog("PASSMAUMAU: %s\n", DirectionName(m_state.GetCurrentPlayer()).c_str());
    m_state.PassMauMau();
    m_hooks.CueRoomScript(GetPace());
}

void CrazyGame::Pass() {
    if (DebugLogIsOn()) DebugLog("PASS: %s\n", DirectionName(m_state.GetCurrentPlayer()).c_str());
    m_state.Pass();
    m_hooks.CueRoomScript(GetPace());
}

// Rearranges cards that have already been dealt, so it has to run after the deal. Hands come
// first, then the draw pile, with one set of named cards passed through all the reads. Without
// settings the deal stays as it is, but the first player is still set and the position logged.
void CrazyGame::LoadPresetDeal() {
    const int seats = m_state.CountOccupiedSeats();
    const CardDebugDeal deal("Crazy");
    if (deal.HasSettings()) {
        CardSet named;
        for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
            if (!m_state.IsSeatEmpty(seat))
                LoadPresetHand(deal.GetHandKey(m_state.GetSeatPosition(seat)), seat, &named);
        LoadPresetDrawPile(&named);
        Live().m_nDealer = deal.ReadDealer(m_state.GetDealer(), seats);
    }
    // Has to follow the dealer's preset, because the first player is derived from the dealer.
    m_state.SetCurrentPlayer(m_state.GetNextSeatInDirection(m_state.GetDealer()));

    DebugLog("SUMMARY: PLAYER SCORES:\n");
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
        if (!m_state.IsSeatEmpty(seat))
            DebugLog("%s score = %d\n", deal.GetHandKey(m_state.GetSeatPosition(seat)).c_str(),
                     m_state.GetScore(seat));
    CardDebugDeal::LogTitle();
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
        if (!m_state.IsSeatEmpty(seat))
            deal.LogHand(m_state.GetSeatPosition(seat), m_state.GetHand(seat), CRAZY_PILE_SIZE);
    deal.LogCards(deal.GetKey("DrawPile"), Live().m_aDrawPile, CRAZY_PILE_SIZE);
    deal.LogDealer(m_state.GetDealer());
}

void CrazyGame::LoadPresetHand(const std::string& key, int seat, CardSet* named) {
    const std::string text = CardDebugDeal("Crazy").ReadText(key);
    // No text for this seat leaves its dealt hand alone.
    if (text.empty()) return;
    const int size = m_state.GetDealHandSize();
    CardCode cards[CRAZY_PILE_SIZE] = {};
    ReadPresetCards(text, cards, size, named);
    CardCode* hand = m_state.GetHand(seat);
    for (int i = 0; i < size; i++) SwapInto(cards[i], &hand[i]);
}

void CrazyGame::LoadPresetDrawPile(CardSet* named) {
    const std::string text = CardDebugDeal("Crazy").ReadText("CrazyDrawPile", 512);
    if (text.empty()) return;
    // The slots the deal leaves to the draw pile, as far as it reaches now.
    const int slots = std::min(CRAZY_PILE_SIZE - m_state.CountOccupiedSeats() * m_state.GetDealHandSize(),
                               m_state.GetDrawPileCount());
    CardCode cards[CRAZY_PILE_SIZE] = {};
    ReadPresetCards(text, cards, slots, named);
    for (int i = 0; i < slots; i++) SwapInto(cards[i], &Live().m_aDrawPile[i]);
}

// Exchanges two cards instead of overwriting one, so the pack keeps exactly the same cards. If the
// slot holds A and the wanted B lies in the draw pile, B moves to the slot and A takes its place
// in the pile. An empty card or slot, or a card that is found nowhere, changes nothing.
void CrazyGame::SwapInto(CardCode card, CardCode* slot) {
    if (card == EMPTY_CARD || *slot == EMPTY_CARD || *slot == card) return;
    CrazyStateBlock& b = Live();
    auto swapFrom = [&](CardCode* at) {
        if (*at != card) return false;
        *at = *slot;
        *slot = card;
        return true;
    };
    // The top fields are indexes of the last card in use, hence the inclusive bound; a pile whose
    // top is -1 is skipped.
    for (int i = 0; i <= b.m_nDrawTop; i++)
        if (swapFrom(&b.m_aDrawPile[i])) return;
    for (int i = 0; i <= b.m_nDiscardTop; i++)
        if (swapFrom(&b.m_aDiscardPile[i])) return;
    for (CrazySeatRecord& seat : b.m_aSeats)
        for (CardCode& at : seat.m_aHand)
            if (swapFrom(&at)) return;
}

// Counts the finished game for each human seat, also when a computer player won. EndHand guards
// the call with a flag, as a second call would count the game twice.
void CrazyGame::UpdateStatistics() {
    const int winner = m_state.GetGameWinner();
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
        if (m_state.IsSeatEmpty(seat) || !m_hooks.IsPlayerHuman(seat)) continue;
        uint8_t* block = m_hooks.GetSeatGameData(seat);
        CrazyGameData data;
        // A block that can't be read is left untouched and not saved.
        if (!data.Read(block, CRAZY_GAME_DATA_SIZE)) continue;
        Increment(data.m_nGamesPlayed);
        if (seat == winner) Increment(data.m_nGamesWon);
        data.Write(block, CRAZY_GAME_DATA_SIZE);
        m_hooks.SaveSeatPlayer(seat);
    }
}

// Each kind relies on its caller's timing: play rewards need the counters to include the card
// being played, and hand and game rewards need the final position before NewHand.
void CrazyGame::CheckRewardTriggers(int kind, int seat) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    if (m_state.IsSeatEmpty(seat) || m_hooks.IsPlayerAI(seat)) return;
    CrazySeatRecord& record = Live().m_aSeats[seat];
    auto award = [&](int id) { m_hooks.AwardReward(seat, id); };
    switch (kind) {
        case CRAZY_REWARDS_PLAY:
            if (record.m_nPlayedInARow >= 6) {
                award(kRewardSixInARow);
                // Starting over at zero means that twelve cards in a row earn the reward twice,
                // not once for every card after the fifth.
                record.m_nPlayedInARow = 0;
            }
            if (m_state.GetGameType() == CRAZY_GAMETYPE_VERYCRAZY) {
                // Exact comparisons, so a run of four gives one reward at the third two and
                // another at the fourth, each to the seat playing that card.
                if (Live().m_nTwosInARow == 3)
                    award(kRewardThreeTwos);
                else if (Live().m_nTwosInARow == 4)
                    award(kRewardFourTwos);
            }
            break;
        case CRAZY_REWARDS_HAND:
            if (m_state.IsHandOver() && m_state.GetHandWinner() == seat && record.m_nLargestHand >= 10)
                award(kRewardWonHandFromTen);
            if (!record.m_bHasDrawn) award(kRewardNoDraw);
            break;
        case CRAZY_REWARDS_GAME:
            if (m_state.GetGameWinner() != seat) break;
            award(kRewardWonGame);
            // One occupied opposing seat with a score of zero is enough, and the break limits the
            // award to one however many there are. Without a score target the scores are not
            // looked at.
            if (m_state.GetScoreTarget() > 0)
                for (int other = 0; other < CRAZY_NUM_PLAYERS; other++)
                    if (other != seat && !m_state.IsSeatEmpty(other) && m_state.GetScore(other) == 0) {
                        award(kRewardWonGameShutout);
                        break;
                    }
            break;
        default:
            GAME_ASSERT("false");
            break;
    }
}

#undef GAME_ASSERT
