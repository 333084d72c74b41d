/*
 * Drives an Old Maid game one step at a time. Advance reads the rules state, then starts an
 * animation script, waits for the human, or passes the turn and cues the room script for the next
 * step. The Apply methods change the hands when a card or pair arrives, so the next step finds the
 * new position. Saves write the snapshot taken at the start of a step, not the live hands. The
 * same class keeps the statistics and reward triggers, blinks the tutorial hints on a frame
 * counter, and can replace a shuffled deal by one read from card text.
 */
#include "Card/oldmaid/oldmaidgame.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "Card/carddebugdeal.h"
#include "Card/oldmaid/oldmaidai.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

// Reports the failed condition with this file's name and the line. Where a method must not go on,
// its own return follows the assert.
#define GAME_ASSERT(text) Assert(text, "oldmaidgame", __LINE__)

namespace {

const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_OLDMAID_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_OLDMAID_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_OLDMAID_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_OLDMAID_TUTORIAL_OPTIONS", 600, -1},
};

// A single token can be as long as the whole hand text, so the token buffer takes its size from
// that text.
const int kPresetTextSize = CardDebugDeal::kHandTextSize;

// The animal of each rank 1 to 10.
const char* const kAnimalNames[10] = {"Cat",   "Cow",   "Dog", "Duck",    "Goat",
                                      "Horse", "Mouse", "Pig", "Rooster", "Sheep"};
const char* const kTrollName = "Troll";

const int kGameSoundPriority = 5;
// The seat's first ten slots are checked for four of a kind.
const int kFourOfAKindSlots = 10;

}  // namespace

// The pointers are dereferenced here and kept as references, so none may be null and all three
// objects must outlive the game, which deletes none of them.
OldMaidGame::OldMaidGame(OldMaidState* state, OldMaidAI* ai, OldMaidRoomHooks* hooks)
    : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

void OldMaidGame::InitTutorialPanel() {
    m_bStatisticsRecorded = 0;
    m_bStandingsShown = 0;
    m_bBusy = 0;
    m_nHintCounter = 0;
    m_bTurnEnded = 0;
    m_hooks.SetTutorialContent("SID_OLDMAID_OLDMAID", kTutorialTopics);
}

// Leaves m_nHintCounter and m_bTurnEnded as they are; NewGame restarts the hint counter itself,
// while a restored game goes on counting.
void OldMaidGame::ResetTable() {
    m_hooks.ResetDisplay();
    m_bBusy = 0;
    m_bStatisticsRecorded = 0;
    m_bStandingsShown = 0;
}

void OldMaidGame::NewGame() {
    // The table is stopped before the state changes, so that a script still under way cannot apply
    // its card to the new position.
    ResetTable();
    m_state.NewGame();
    m_nHintCounter = 0;
    m_hooks.CueRoomScript(0);
}

OldMaidGameData OldMaidGame::ReadGameData() const {
    OldMaidGameData data;
    data.Read(m_hooks.GetGameData(), OLDMAID_GAME_DATA_SIZE);
    return data;
}

bool OldMaidGame::IsTutorialMode() const {
    // The block is read again on each call, so a press of the tutorial switch takes effect at the
    // next step or hint frame without a cached flag to update.
    return ReadGameData().m_nTutorialMode != 0;
}

void OldMaidGame::SetTutorialMode(bool on) {
    uint8_t* block = m_hooks.GetGameData();
    OldMaidGameData data;
    // The whole block is read, one field changed and everything written back, which keeps the game
    // counters stored beside the mode. A block that cannot be read is left untouched.
    if (!block || !data.Read(block, OLDMAID_GAME_DATA_SIZE)) return;
    data.m_nTutorialMode = on ? 1 : 0;
    data.Write(block, OLDMAID_GAME_DATA_SIZE);
}

// ---- The step ----

void OldMaidGame::Advance() {
    // Taken before the step changes anything. SaveState writes this copy, so a save made during an
    // animation holds the position from which the step began, and a restored game can run that
    // step afresh.
    m_state.TakeSnapshot();
    m_hooks.RefreshDisplay();
    if (m_state.IsDealPending()) {
        m_hooks.StartDealAnimation();
        return;
    }
    if (m_state.IsGameOver()) {
        AdvanceGameOver();
        return;
    }
    const int seat = m_state.GetCurrentPlayer();
    const int giver = OldMaidState::PreviousSeat(seat);
    // Laying down a pair takes a hand of 10 or 11 cards to 8 or 9, so for such hands this check no
    // longer fires once the first pair is gone.
    if (m_state.IsPairMatchingPhase() && m_state.CountCards(seat) >= 10)
        CheckRewardTriggers(OLDMAID_REWARDS_DEALT, seat, -1, -1);
    if (m_state.IsPlayerHuman(seat))
        AdvanceHuman(seat, giver);
    else
        AdvanceComputer();
}

// Runs over three steps, told apart by the two flags: the first records the result and starts the
// closing animation, the second gives the rewards and shows the loser, the third begins a new
// game. The statistics flag keeps a repeated step from counting the same game twice.
void OldMaidGame::AdvanceGameOver() {
    if (!m_bStatisticsRecorded) {
        UpdateStatistics();
        m_bStatisticsRecorded = 1;
        m_hooks.StartHandDoneAnimation();
        return;
    }
    if (!m_bStandingsShown) {
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++)
            CheckRewardTriggers(OLDMAID_REWARDS_GAMEOVER, seat, -1, -1);
        // Set first: the dialog's OK runs this step again.
        m_bStandingsShown = 1;
        m_hooks.ShowStandings(true);
        return;
    }
    m_state.NewGame();
    m_bStatisticsRecorded = 0;
    m_bStandingsShown = 0;
    Cue(OLDMAID_PACE_STEP);
}

void OldMaidGame::AdvanceHuman(int seat, int giver) {
    const bool pairMatching = m_state.IsPairMatchingPhase();
    const bool tutorial = IsTutorialMode();
    const bool holdsPair = HoldsPair();
    // At most one spoken hint plays per step, the pair hint first. Each is marked as given in the
    // rules state, so it is not repeated when the step runs again after a press.
    if (tutorial) {
        if (holdsPair && !m_state.WasPairHintGiven()) {
            DebugLog("Tell human to remove pairs now.\n");
            m_hooks.PlaySound(OLDMAID_SOUND_PAIR_HINT, kGameSoundPriority);
            m_state.SetPairHintGiven();
        } else if (!pairMatching && !m_state.WasPickHintGiven()) {
            DebugLog("Tell human to choose card from opponent.\n");
            m_hooks.PlaySound(OLDMAID_SOUND_PICK_HINT, kGameSoundPriority);
            m_state.SetPickHintGiven();
        }
    }

    const int giverCards = m_state.CountCards(giver);
    // The turn stays with the human while a pair is in hand, or while a card can still be picked.
    // With no pair and either the pick made or the previous seat empty, nothing is left to do and
    // the turn passes below.
    bool waits = holdsPair;
    if (!pairMatching && !m_state.HasPickedThisTurn() && giverCards > 0) waits = true;
    if (waits) {
        // The human's clicks go on from the display; nothing is cued.
        if (giverCards < 4 && (!tutorial || m_state.WasPickHintGiven())) {
            if (giverCards == 1)
                DebugLog("Player %d has only one card to choose from\n", giver);
            else
                DebugLog("Player %d has only %d cards to choose from\n", giver, giverCards);
            LineRequest request;
            if (m_ai.ChooseLine(OldMaidSeatView(m_state, seat), OLDMAID_REMARK_FEWCARDS, &request))
                m_hooks.SayLine(request, nullptr, m_hooks.GetPaceSetting(OLDMAID_PACE_PAUSE));
        }
        return;
    }
    // Must come before NextTurn: the trigger asserts that the pair round is still on and counts
    // the hand as the human leaves it.
    if (pairMatching) CheckRewardTriggers(OLDMAID_REWARDS_PAIRSDONE, seat, -1, -1);
    m_state.NextTurn();
    m_bTurnEnded = 1;
    Cue(OLDMAID_PACE_STEP);
}

// In a picking turn the first step takes a card and later steps lay down pairs, until FindPair
// finds none and the turn passes. The removal animation changes the hand, so the next step
// searches again from the start.
void OldMaidGame::AdvanceComputer() {
    // A computer seat lays down its pairs one at a time, one step per pair.
    if (m_state.IsPairMatchingPhase() || m_state.HasPickedThisTurn()) {
        int first = -1, second = -1;
        if (m_state.FindPair(&first, &second)) {
            m_hooks.StartRemovePairAnimation(first, second);
        } else {
            m_state.NextTurn();
            Cue(OLDMAID_PACE_STEP);
        }
        return;
    }
    // When no pick is started there is no script to carry the game on, so the turn is passed and
    // the next step cued here.
    if (!m_ai.StartTakeCard(OldMaidSeatView(m_state, m_state.GetCurrentPlayer()))) {
        m_state.NextTurn();
        Cue(OLDMAID_PACE_STEP);
    }
}

// ---- Statistics, saved games, rewards ----

void OldMaidGame::UpdateStatistics() {
    if (!m_state.IsGameOver()) GAME_ASSERT("oldMaidState->IsGameOver()");
    uint8_t* block = m_hooks.GetGameData();
    OldMaidGameData data;
    if (!data.Read(block, OLDMAID_GAME_DATA_SIZE)) return;
    // The counters stop at their largest value.
    if (data.m_nGamesPlayed < INT32_MAX) data.m_nGamesPlayed++;
    // Seat 0 is the signed-in player's; other human profiles at the table keep their blocks.
    if (m_state.GetLoser() == OLDMAID_SOUTH && data.m_nGamesLost < INT32_MAX) data.m_nGamesLost++;
    data.Write(block, OLDMAID_GAME_DATA_SIZE);
    m_hooks.SaveCurrentPlayer();
}

bool OldMaidGame::SaveState(uint8_t* buffer, size_t size) const {
    return m_state.Snapshot().Write(buffer, size);
}

// The block is read into a local copy first, so the table is reset and the live position replaced
// only after the whole block has proved readable.
bool OldMaidGame::RestoreState(const uint8_t* buffer, size_t size) {
    OldMaidStateBlock block;
    if (!block.Read(buffer, size)) {
        DebugLog("The saved Old Maid position is damaged; the game goes on as it was\n");
        return false;
    }
    ResetTable();
    m_state.Live() = block;
    m_hooks.RefreshDisplay();
    m_hooks.CueRoomScript(0);
    return true;
}

// Nothing is awarded while rewards are off, a tutorial runs or saving is blocked. The seat
// arguments are checked before they index a hand; fromSeat and slot matter only to the last pick,
// and other callers pass -1.
void OldMaidGame::CheckRewardTriggers(int event, int seat, int fromSeat, int slot) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    if (seat < 0 || seat >= OLDMAID_NUM_PLAYERS) {
        GAME_ASSERT("false");
        return;
    }
    switch (event) {
        case OLDMAID_REWARDS_DEALT: {
            if (m_state.IsPlayerComputer(seat)) return;
            int counts[OLDMAID_TROLL_RANK + 1] = {};
            for (int i = 0; i < kFourOfAKindSlots; i++) {
                // Empty slots and the troll are left out of the count. Each rank with four cards
                // gives its own award, so a hand with four Cats and four Pigs is awarded twice.
                const int rank = GetRank(m_state.GetCard(seat, i));
                if (rank > 0 && rank < OLDMAID_TROLL_RANK) counts[rank]++;
            }
            for (int count : counts)
                if (count == 4) m_hooks.AwardReward(seat, 125);
            break;
        }
        case OLDMAID_REWARDS_PAIRSDONE: {
            if (!m_state.IsPairMatchingPhase()) GAME_ASSERT("oldMaidState->IsPairMatchingPhase()");
            if (m_state.IsPlayerComputer(seat)) return;
            // Gives the number of pairs laid down from a hand of 10 or 11 cards. Halving drops the
            // odd card: 10 cards down to 4 and 11 down to 5 both give 5 - 2 = 3, and a hand of 0
            // or 1 gives 5.
            const int k = 5 - m_state.CountCards(seat) / 2;
            if (k == 5) m_hooks.AwardReward(seat, 124);
            if (k == 4) m_hooks.AwardReward(seat, 123);
            if (k == 3) m_hooks.AwardReward(seat, 122);
            break;
        }
        case OLDMAID_REWARDS_LASTPICK: {
            if (fromSeat < 0 || fromSeat >= OLDMAID_NUM_PLAYERS || slot < 0 || slot >= OLDMAID_HAND_SLOTS) {
                GAME_ASSERT("false");
                return;
            }
            // Read while the card still lies in the giver's hand, so ApplyPick calls this before
            // it moves anything. From a hand of two, a human picker is rewarded for avoiding the
            // troll and a human giver for passing it on.
            const bool troll = GetRank(m_state.GetCard(fromSeat, slot)) == OLDMAID_TROLL_RANK;
            const bool fromPair = m_state.CountCards(fromSeat) == 2;
            if (fromPair && !troll && m_state.IsPlayerHuman(seat)) m_hooks.AwardReward(seat, 126);
            if (fromPair && troll && m_state.IsPlayerHuman(fromSeat)) m_hooks.AwardReward(fromSeat, 127);
            break;
        }
        case OLDMAID_REWARDS_GAMEOVER:
            if (!m_state.IsPlayerComputer(seat) && !m_state.HasHeldTroll(seat))
                m_hooks.AwardReward(seat, 121);
            break;
        default:
            GAME_ASSERT("false");
            break;
    }
}

// ---- Tutorial hints ----

void OldMaidGame::ShowPairHint() {
    // Counts each call, even those that show no hint, so the blink keeps its rhythm. Hints act on
    // multiples of 15: the pick light moves at 15, 30, 45 and 60, while the switch changes cel
    // only at 30 (cel 3) and 60 (cel 0).
    m_nHintCounter++;
    const int seat = m_state.GetCurrentPlayer();
    if (!IsTutorialMode() || !m_state.IsPlayerHuman(seat) || m_nHintCounter % 15 != 0 || m_bBusy) return;
    const int giver = OldMaidState::PreviousSeat(seat);
    if (HoldsPair()) {
        ShowPairHighlights(seat);
    } else if (!m_state.HasPickedThisTurn() && !m_state.IsPairMatchingPhase() && m_state.WasPickHintGiven()) {
        // With nothing to pick from, the switch does not blink either.
        if (!StepPickLight(giver)) return;
    }
    if (m_nHintCounter % 30 == 0) m_hooks.ShowTutorialSwitchCel(m_nHintCounter % 60 == 0 ? 0 : 3);
}

void OldMaidGame::ShowPairHighlights(int seat) {
    int first = -1, second = -1;
    m_state.FindPair(&first, &second);
    // In the pair round a card already chosen by the human decides the hint, so the blink points
    // at its partner instead of at some other pair.
    if (m_state.IsPairMatchingPhase() && m_state.GetFirstSelected() >= 0) {
        first = m_state.GetFirstSelected();
        second = m_state.FindMatch(first);
    }
    if (first < 0 || second < 0) {
        GAME_ASSERT("firstCard && secondCard");
        return;
    }
    if (m_nHintCounter % 30 != 0) return;
    // Both on every 60 frames, else back to the selection: a blink with a period of 60.
    const bool on = m_nHintCounter % 60 == 0;
    m_hooks.SetCardHighlight(seat, first, on || m_state.IsSelected(first));
    m_hooks.SetCardHighlight(seat, second, on || m_state.IsSelected(second));
}

bool OldMaidGame::StepPickLight(int giver) {
    const int count = m_state.CountCards(giver);
    if (count == 0) return false;
    // A lone card is toggled, because the stepping below would switch it off and at once on again,
    // (0 + 1) % 1 being 0, and it would never blink.
    if (count == 1) {
        m_hooks.SetCardHighlight(giver, 0, !m_hooks.IsCardHighlighted(giver, 0));
        return true;
    }
    // The highlight itself marks where the light stands, so no position is stored. With three
    // cards it goes 0, 1, 2 and back to 0; with none lit it starts at slot 0.
    for (int i = 0; i < count; i++) {
        if (!m_hooks.IsCardHighlighted(giver, i)) continue;
        m_hooks.SetCardHighlight(giver, i, false);
        m_hooks.SetCardHighlight(giver, (i + 1) % count, true);
        return true;
    }
    m_hooks.SetCardHighlight(giver, 0, true);
    return true;
}

// ---- Moves the animation scripts apply ----

void OldMaidGame::BuildDeck(LogicalDeck& deck) {
    deck.Build(OLDMAID_DECK_TYPE);
    deck.Shuffle(true);
}

void OldMaidGame::ApplyDealtCard(int seat, CardCode card) {
    m_state.AddCard(seat, card);
}

void OldMaidGame::FinishDeal() {
    // Comes before the search for the troll, since a preset deal may put it in another hand, and
    // the first holder must be recorded from the final hands.
    LoadPresetDeal();
    m_state.SetDealPending(false);
    const int holder = m_state.GetTrollHolder();
    if (holder >= 0) m_state.SetHeldTroll(holder, 1);
}

void OldMaidGame::ApplyPick(int cardSlot) {
    const int picker = m_state.GetCurrentPlayer();
    const int giver = OldMaidState::PreviousSeat(picker);
    const int giverCards = m_state.CountCards(giver);
    // One card a picking turn.
    if (m_state.IsPairMatchingPhase() || m_state.HasPickedThisTurn()) {
        GAME_ASSERT("false");
        return;
    }
    if (cardSlot < 0 || cardSlot >= giverCards) {
        GAME_ASSERT("cardValue != EMPTY_CARD");
        return;
    }
    const CardCode card = m_state.GetCard(giver, cardSlot);
    // Both tests together mean that the other two seats are empty and these two hold the last
    // three cards.
    if (giverCards + m_state.CountCards(picker) == 3 && m_state.CountAllCards() == 3)
        CheckRewardTriggers(OLDMAID_REWARDS_LASTPICK, picker, giver, cardSlot);
    // The card is added before it is removed from the giver, so if the picker's hand refuses it,
    // the giver still has it and no card is lost.
    if (!m_state.AddCard(picker, card)) return;
    m_state.RemoveCards(giver, cardSlot, -1);
    m_state.SetPickedThisTurn();
    if (GetRank(card) == OLDMAID_TROLL_RANK) m_state.SetHeldTroll(picker, 1);
}

void OldMaidGame::ApplyPairRemoval(int first, int second) {
    const int seat = m_state.GetCurrentPlayer();
    // Requiring first < second also keeps a card from being paired with itself. Bad slots read as
    // EMPTY_CARD, so the one test below rejects them along with unequal ranks.
    const bool slots = first >= 0 && first < second && second < OLDMAID_HAND_SLOTS;
    const CardCode a = slots ? m_state.GetCard(seat, first) : EMPTY_CARD;
    const CardCode b = slots ? m_state.GetCard(seat, second) : EMPTY_CARD;
    // Only a pair of the current hand may leave it, and in a picking turn only after the pick
    // (or when there was nothing to pick).
    const bool mayLayDown = m_state.IsPairMatchingPhase() || m_state.HasPickedThisTurn() ||
                            m_state.CountCards(OldMaidState::PreviousSeat(seat)) == 0;
    if (a == EMPTY_CARD || b == EMPTY_CARD || GetRank(a) != GetRank(b) || !mayLayDown) {
        GAME_ASSERT("false");
        return;
    }
    m_state.RemoveCards(seat, first, second);
    // The compacted hand no longer matches slots selected before.
    m_state.ToggleSelection(-1);
}

// ---- Debugging deal ----

void OldMaidGame::LoadPresetDeal() {
    const CardDebugDeal deal("OldMaid");
    CardCode hands[OLDMAID_NUM_PLAYERS][OLDMAID_HAND_SLOTS];
    bool preset = false;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) {
        // The copy starts from the shuffled hand, and an empty text leaves it so. Filling in just
        // one seat therefore works only with the very cards dealt to it, as others would turn up
        // twice.
        CopyCards(hands[seat], m_state.GetHand(seat), OLDMAID_HAND_SLOTS);
        if (LoadPresetHand(deal.ReadHand(seat), hands[seat])) preset = true;
    }
    if (preset) {
        // The hands must hold the whole deck once each, or the game could never end.
        OldMaidCardSet cards;
        bool whole = true;
        for (const auto& hand : hands)
            for (CardCode card : hand)
                if (card != EMPTY_CARD && !cards.Add(card)) whole = false;
        // The copies are checked as a whole before any slot is written, so a refused preset leaves
        // the dealt hands untouched. CompactHand then closes the gaps left by tokens that gave no
        // card.
        if (whole && cards.IsWholeDeck()) {
            for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) {
                for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++)
                    m_state.SetCard(seat, slot, hands[seat][slot]);
                m_state.CompactHand(seat);
            }
        } else {
            DebugLog(
                "The debugging deal does not hold the %d cards once each with the troll; the shuffled deal "
                "is kept\n",
                OLDMAID_DECK_SIZE);
        }
    }
    // The dealer is set even when the preset hands were refused or absent, and the seat after the
    // dealer becomes the current player.
    const int dealer = deal.ReadDealer(m_state.GetDealer(), OLDMAID_NUM_PLAYERS);
    m_state.SetDealer(dealer);
    m_state.SetCurrentPlayer(OldMaidState::NextSeat(dealer));

    DebugLog("\n");
    CardDebugDeal::LogTitle();
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++)
        deal.LogHand(seat, m_state.GetHand(seat), OLDMAID_HAND_SLOTS, &FormatCardText);
    deal.LogDealer(m_state.GetDealer());
}

bool OldMaidGame::LoadPresetHand(const std::string& text, CardCode hand[OLDMAID_HAND_SLOTS]) {
    // An empty text leaves the hand alone. Any other text overwrites all its slots, and a token
    // that cannot be read becomes an empty slot without making the method fail.
    if (text.empty() || !hand) return false;
    for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++) {
        int rank = 0, suit = 0;
        GetCardToken(text.c_str(), slot, &rank, &suit);
        hand[slot] = rank ? MakeCard(rank, suit) : EMPTY_CARD;
    }
    return true;
}

void OldMaidGame::GetCardToken(const char* text, int n, int* rank, int* suit) {
    if (rank) *rank = 0;
    if (suit) *suit = 0;
    if (!text || n < 0) return;
    const char* at = text;
    // Skips n single spaces: in "Cat1 Cow2" token 1 starts after the first space and is "Cow2".
    // Two spaces in a row enclose an empty token, which leaves rank and suit at 0.
    for (int spaces = 0; spaces < n; spaces++) {
        at = std::strchr(at, ' ');
        if (!at) return;
        at++;
    }
    const size_t length = std::strcspn(at, " ");
    if (length == 0) return;
    // The zeroed buffer has one character more than is ever copied, so the token stays terminated
    // even when it is cut short.
    char token[kPresetTextSize + 1] = {};
    std::memcpy(token, at, length < sizeof token - 1 ? length : sizeof token - 1);
    ConvertCardText(rank, suit, token, sizeof token, 1);
}

bool OldMaidGame::ConvertCardText(int* rank, int* suit, char* text, size_t textSize, int direction) {
    if (!text) {
        GAME_ASSERT("s");
        return false;
    }
    if (direction == 1) {
        if (!rank || !suit) {
            GAME_ASSERT("suit && rank");
            return false;
        }
        *rank = 0;
        *suit = 0;
        // The name ends at the first digit from 1 to 4, and that digit is the suit: "Duck3" gives
        // rank 4 and suit 3. Anything after the digit is ignored, and names must match in upper
        // and lower case. On failure rank and suit stay 0.
        const size_t digit = std::strcspn(text, "1234");
        if (text[digit] == 0) {
            GAME_ASSERT("false");
            return false;
        }
        const std::string name(text, digit);
        int found = name == kTrollName ? OLDMAID_TROLL_RANK : 0;
        for (int r = 1; r <= 10 && !found; r++)
            if (name == kAnimalNames[r - 1]) found = r;
        if (!found) {
            GAME_ASSERT("false");
            return false;
        }
        *rank = found;
        *suit = text[digit] - '0';
        return true;
    }
    if (direction == 0) {
        if (!rank || !suit) {
            GAME_ASSERT("suit && rank");
            return false;
        }
        const char* name = *rank == OLDMAID_TROLL_RANK ? kTrollName
                           : *rank >= 1 && *rank <= 10 ? kAnimalNames[*rank - 1]
                                                       : nullptr;
        if (!name) {
            GAME_ASSERT("false");
            return false;
        }
        // Writes the form that direction 1 reads, rank 4 and suit 3 giving "Duck3". The text is
        // cut to textSize, and the suit is written without a range check.
        std::snprintf(text, textSize, "%s%d", name, *suit);
        return true;
    }
    GAME_ASSERT("false");
    return false;
}

std::string OldMaidGame::FormatCardText(CardCode card) {
    int rank = GetRank(card), suit = GetSuit(card);
    char text[32] = {};
    // A rank without a name asserts in ConvertCardText and comes back as "?", so a log line still
    // gets a text for that card.
    if (!ConvertCardText(&rank, &suit, text, sizeof text, 0)) return "?";
    return text;
}

#undef GAME_ASSERT
