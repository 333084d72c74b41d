// Damaged saved games of the trick games restored through the shell: each is refused whole with
// the one message, the restore false, and the table, the players and the profile's game block as
// they were; the undamaged save of the same position restores.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Card/bridge/bridgeselfplay.h"
#include "Card/euchre/euchreselfplay.h"
#include "Card/pinochle/pinochleselfplay.h"
#include "Card/pinochle/pinochlestate.h"
#include "Card/pitch/pitchselfplay.h"
#include "Card/skat/skatselfplay.h"
#include "Card/spades/spadesselfplay.h"
#include "Card/tarot/tarotselfplay.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/shell/damagedsaverun.h"

namespace damagedsaves_trick_tests {

struct DamagedSave {
    std::string name;
    std::vector<uint8_t> block;
};

struct TrickGame {
    const char* name;
    int game;
    size_t profileSize;
    // The good save first, then the damaged ones.
    std::function<std::vector<DamagedSave>()> saves;
};

// A position of a saved game of two blocks (live, hand start) or of records, changed in its
// live block.
template <class State, class Change>
std::vector<uint8_t> ChangedLive(const std::vector<uint8_t>& good, Change change) {
    State state;
    EXPECT_TRUE(state.ReadSavedGame(good.data(), good.size()));
    change(state.Live());
    std::vector<uint8_t> bytes(good.size());
    EXPECT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    return bytes;
}

// The same, changed in both blocks alike.
template <class State, class Change>
std::vector<uint8_t> ChangedBoth(const std::vector<uint8_t>& good, Change change) {
    State state;
    EXPECT_TRUE(state.ReadSavedGame(good.data(), good.size()));
    change(state.Live());
    change(state.HandStart());
    std::vector<uint8_t> bytes(good.size());
    EXPECT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    return bytes;
}

// The same, changed in its hand-start block.
template <class State, class Change>
std::vector<uint8_t> ChangedStart(const std::vector<uint8_t>& good, Change change) {
    State state;
    EXPECT_TRUE(state.ReadSavedGame(good.data(), good.size()));
    change(state.HandStart());
    std::vector<uint8_t> bytes(good.size());
    EXPECT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    return bytes;
}

// A new game's position before its first deal, changed in its live block.
template <class State, class Change>
std::vector<uint8_t> NewGameChanged(size_t size, Change change) {
    State state;
    state.Init();
    state.NewGame();
    change(state.Live());
    std::vector<uint8_t> bytes(size);
    EXPECT_TRUE(state.WriteSavedGame(bytes.data(), bytes.size()));
    return bytes;
}

std::vector<uint8_t> WithByte(std::vector<uint8_t> bytes, size_t at, uint8_t value) {
    bytes[at] = value;
    return bytes;
}

// The first save of seeded game 11 of the self-play `Play` (from step `from`, every `every`
// steps) whose state `wanted` takes.
template <class State, class Play, class Wanted>
std::vector<uint8_t> SaveWhere(Play play, int from, int every, Wanted wanted) {
    for (int step = from; step < from + 400 * every; step += every) {
        const std::vector<uint8_t> saved = play(step);
        State state;
        if (!saved.empty() && state.ReadSavedGame(saved.data(), saved.size()) && wanted(state)) return saved;
    }
    ADD_FAILURE() << "no save of the position asked for";
    return {};
}

std::vector<DamagedSave> SpadesSaves() {
    const std::vector<uint8_t> good = SpadesSelfPlay(SpadesGameData()).PlayGame(11, 120, 1).saved;
    const auto changed = [&](auto change) { return ChangedLive<SpadesState>(good, change); };
    // In play in a later hand, the standings of the last one shown.
    const std::vector<uint8_t> later = SaveWhere<SpadesState>(
        [](int step) { return SpadesSelfPlay(SpadesGameData()).PlayGame(11, step, 1).saved; }, 100, 25,
        [](const SpadesState& s) { return s.Live().m_nHandNumber > 1 && s.Live().m_nTrickNumber > 3; });
    return {
        {"good", good},
        {"a card twice",
         changed([](SpadesStateBlock& b) { b.m_aSeats[0].m_aHand[0] = b.m_aSeats[1].m_aHand[0]; })},
        {"a card missing", changed([](SpadesStateBlock& b) {
             CardCode* hand = b.m_aSeats[2].m_aHand;
             hand[CountPackedCards(hand, SPADES_HAND_SIZE) - 1] = EMPTY_CARD;
         })},
        {"no card at trick 1", changed([](SpadesStateBlock& b) {
             b.m_nTrickNumber = 1;
             for (SpadesSeat& seat : b.m_aSeats) {
                 seat.m_nBid = -1;
                 seat.m_nCardPlayed = EMPTY_CARD;
                 for (CardCode& card : seat.m_aHand) card = EMPTY_CARD;
             }
         })},
        {"a dealer out of range", changed([](SpadesStateBlock& b) { b.m_nDealer = 9; })},
        {"the hand count at its limit", changed([](SpadesStateBlock& b) { b.m_nHandNumber = INT32_MAX; })},
        // Swept unrecorded, the trick would be lost from the pack.
        {"a trick swept before it is recorded", changed([](SpadesStateBlock& b) {
             b.m_bTrickRemarkDone = 1;
             b.m_bTrickSweepStarted = 1;
             b.m_aTricks[b.m_nTrickNumber - 1] = SpadesTrick();
         })},
        {"a hand not yet dealt with a trick's sweep under way", changed([](SpadesStateBlock& b) {
             b.m_nTrickNumber = 0;
             for (SpadesSeat& seat : b.m_aSeats) seat = SpadesSeat();
             for (SpadesTrick& trick : b.m_aTricks) trick = SpadesTrick();
             b.m_bClaimOffered = b.m_bTrickRemarkDone = b.m_bBidPauseDone = b.m_bPlayPauseDone = 0;
             b.m_bTrickSweepStarted = 1;
         })},
        // The computer's bid reckons ten times the scores: no score play cannot reach.
        {"a team score far past the winning score",
         changed([](SpadesStateBlock& b) { b.m_anScore[1] = 1 << 30; })},
        {"a team score far below the losing score",
         changed([](SpadesStateBlock& b) { b.m_anScore[0] = -(1 << 30); })},
        // Found by fuzzing: the score moves only as the hand is scored.
        {"a team score 2000 from the hand start's in a hand not yet scored",
         changed([](SpadesStateBlock& b) { b.m_anScore[0] += b.m_anScore[0] > 0 ? -2000 : 2000; })},
        {"a standings value cleared", ChangedLive<SpadesState>(later,
                                                               [](SpadesStateBlock& b) {
                                                                   for (int32_t& value : b.m_aanValues[1])
                                                                       if (value != 0 &&
                                                                           value != SPADES_NO_VALUE) {
                                                                           value = SPADES_NO_VALUE;
                                                                           break;
                                                                       }
                                                               })},
    };
}

// The first save of seeded Pitch game 11 whose live block `wanted` takes.
template <class Wanted>
std::vector<uint8_t> PitchSaveWhere(Wanted wanted) {
    for (int step = 1; step < 400; step++) {
        const std::vector<uint8_t> saved = PitchSelfPlay(PitchGameData(), false).PlayGame(11, step, 1).saved;
        PitchState state;
        if (state.ReadSavedGame(saved.data(), saved.size()) && wanted(state.Live())) return saved;
    }
    ADD_FAILURE() << "no save of the position asked for";
    return {};
}

std::vector<DamagedSave> PitchSaves() {
    const std::vector<uint8_t> good = PitchSelfPlay(PitchGameData(), false).PlayGame(11, 60, 1).saved;
    const auto changed = [&](auto change) { return ChangedLive<PitchState>(good, change); };
    const std::vector<uint8_t> bidding = PitchSaveWhere([](const PitchStateBlock& b) {
        return b.m_cTrickNumber == 1 && b.m_aSeat[0].m_awHand[0] != EMPTY_CARD &&
               b.m_aSeat[b.m_cDealer].m_cBid == -1;
    });
    const auto tableFull = [](const PitchStateBlock& b) {
        for (const PitchSeat& seat : b.m_aSeat)
            if (seat.m_wTrickCard == EMPTY_CARD) return false;
        return true;
    };
    const std::vector<uint8_t> full =
        PitchSaveWhere([&](const PitchStateBlock& b) { return tableFull(b) && !b.m_bTrickSwept; });
    const std::vector<uint8_t> swept = PitchSaveWhere([&](const PitchStateBlock& b) {
        return tableFull(b) && b.m_bTrickSwept && b.m_cLeader == 0 && b.m_cTrickNumber < PITCH_NUM_TRICKS;
    });
    return {
        {"good", good},
        {"a card twice",
         changed([](PitchStateBlock& b) { b.m_aSeat[0].m_awHand[0] = b.m_aSeat[1].m_awHand[0]; })},
        {"a card in hand and played",
         changed([](PitchStateBlock& b) { b.m_aSeat[0].m_awHand[0] = b.m_aSeat[1].m_awPlayed[0]; })},
        {"a card missing", changed([](PitchStateBlock& b) { b.m_aSeat[3].m_awHand[0] = EMPTY_CARD; })},
        {"a leader out of range", changed([](PitchStateBlock& b) { b.m_cLeader = 9; })},
        {"the game count at its limit", changed([](PitchStateBlock& b) { b.m_nGameCount = INT32_MAX; })},
        {"a padding byte set in the hand-start block", WithByte(good, 2 * PITCH_STATE_BLOCK_SIZE - 2, 0x80)},
        {"trump named before the deal",
         NewGameChanged<PitchState>(PITCH_SAVED_GAME_SIZE, [](PitchStateBlock& b) { b.m_cTrump = CLUBS; })},
        // The game plays to 11.
        {"a score past the winning score", changed([](PitchStateBlock& b) { b.m_aSeat[1].m_cScore = 15; })},
        {"a score at the winning score in a hand not yet scored",
         changed([](PitchStateBlock& b) { b.m_aSeat[2].m_cScore = 11; })},
        {"clubs led six times before a trick is done",
         ChangedLive<PitchState>(bidding, [](PitchStateBlock& b) { b.m_acSuitLedCount[CLUBS] = 6; })},
        {"the trick swept in the bidding",
         ChangedLive<PitchState>(bidding, [](PitchStateBlock& b) { b.m_bTrickSwept = 1; })},
        // Found by fuzzing: the hand then scores from the hand-start block's score.
        {"a score moved in a hand not yet scored", changed([](PitchStateBlock& b) {
             b.m_aSeat[3].m_cScore = static_cast<int8_t>(b.m_aSeat[3].m_cScore - 1);
         })},
        {"the hand-start block of an earlier hand",
         ChangedLive<PitchState>(bidding, [](PitchStateBlock& b) { b.m_nHandNumber++; })},
        // Found by fuzzing: the sweep would gather the trick a second time.
        {"a full trick not yet swept marked swept",
         ChangedLive<PitchState>(full, [](PitchStateBlock& b) { b.m_bTrickSwept = 1; })},
        // The card blanked lies on the table too.
        {"one card of seat 0's pile blanked after its trick is swept",
         ChangedLive<PitchState>(swept,
                                 [](PitchStateBlock& b) {
                                     CardCode* pile = b.m_aSeat[0].m_awTaken;
                                     pile[CountPackedCards(pile, PITCH_TAKEN_SIZE) - 1] = EMPTY_CARD;
                                 })},
        {"seat 1's bid in the hand-start block",
         ChangedStart<PitchState>(good, [](PitchStateBlock& b) { b.m_aSeat[1].m_cBid = 2; })},
    };
}

std::vector<uint8_t> TarotSaveAt(int step) {
    return TarotSelfPlay(TarotGameData(), false).PlayGame(11, step, 1).saved;
}

std::vector<DamagedSave> TarotSaves() {
    const std::vector<uint8_t> good = TarotSelfPlay(TarotGameData(), false).PlayGame(11, 150, 1).saved;
    const auto changed = [&](auto change) { return ChangedLive<TarotState>(good, change); };
    // In play past the first tricks, a card on the table; and a trick swept.
    const std::vector<uint8_t> later = SaveWhere<TarotState>(TarotSaveAt, 100, 7, [](const TarotState& s) {
        return s.Live().m_nPhase == TAROT_PHASE_PLAY && s.Live().m_nTrickNumber > 3 &&
               s.Live().m_nTrickNumber < TAROT_NUM_TRICKS && s.Live().m_aSeats[0].m_wCardPlayed != EMPTY_CARD;
    });
    const std::vector<uint8_t> swept = SaveWhere<TarotState>(TarotSaveAt, 100, 1, [](const TarotState& s) {
        return s.Live().m_bTrickSwept && s.Live().m_nTrickNumber < TAROT_NUM_TRICKS;
    });
    return {
        {"good", good},
        {"a card twice",
         changed([](TarotStateBlock& b) { b.m_aSeats[0].m_awHand[0] = b.m_aSeats[1].m_awHand[0]; })},
        {"fewer than 78 cards", changed([](TarotStateBlock& b) {
             CardCode* hand = b.m_aSeats[2].m_awHand;
             hand[CountPackedCards(hand, TAROT_HAND_SLOTS) - 1] = EMPTY_CARD;
         })},
        {"a dealer out of range", changed([](TarotStateBlock& b) { b.m_nDealer = 9; })},
        {"the hand count at its limit", changed([](TarotStateBlock& b) { b.m_nHandNumber = INT32_MAX; })},
        {"a padding byte set after the last seat", WithByte(good, 1502, 0xFB)},
        {"a card in a hand before the deal",
         NewGameChanged<TarotState>(TAROT_SAVED_GAME_SIZE,
                                    [](TarotStateBlock& b) { b.m_aSeats[2].m_awHand[0] = b.m_awDeck[0]; })},
        // What one seat gains the others lose.
        {"scores that do not sum to zero", changed([](TarotStateBlock& b) { b.m_aSeats[0].m_nScore += 30; })},
        {"a hand's scores that do not sum to zero",
         changed([](TarotStateBlock& b) { b.m_anHandScore[3] += 10; })},
        // The game is of eight hands.
        {"a hand number past the game's hands",
         ChangedBoth<TarotState>(good, [](TarotStateBlock& b) { b.m_nHandNumber = 9; })},
        // The hand-start block is the live hand's start.
        {"scores moved in a hand not yet scored", changed([](TarotStateBlock& b) {
             b.m_aSeats[0].m_nScore += 30;
             b.m_aSeats[1].m_nScore -= 30;
         })},
        {"the hand-start block of an earlier hand", changed([](TarotStateBlock& b) { b.m_nHandNumber++; })},
        // Found by fuzzing: the table would wait for a poignee nobody shows.
        {"the poignee phase in the middle of the play",
         ChangedLive<TarotState>(later, [](TarotStateBlock& b) { b.m_nPhase = TAROT_PHASE_POIGNEE; })},
        {"the trick number set back",
         ChangedLive<TarotState>(later, [](TarotStateBlock& b) { b.m_nTrickNumber--; })},
        {"the trick number set forward",
         ChangedLive<TarotState>(later, [](TarotStateBlock& b) { b.m_nTrickNumber++; })},
        {"one card of a seat's record blanked on a swept trick",
         ChangedLive<TarotState>(swept,
                                 [](TarotStateBlock& b) { b.m_aSeats[1].m_wCardPlayed = EMPTY_CARD; })},
    };
}

std::vector<DamagedSave> SkatSaves() {
    const std::vector<uint8_t> good = SkatSelfPlay(SkatGameData()).PlayGame(11, 60).saved;
    const auto changed = [&](auto change) { return ChangedLive<SkatState>(good, change); };
    std::vector<uint8_t> trickSix;
    for (int step = 60; step < 2000 && trickSix.empty(); step += 3) {
        std::vector<uint8_t> saved = SkatSelfPlay(SkatGameData()).PlayGame(11, step).saved;
        SkatState state;
        if (state.ReadSavedGame(saved.data(), saved.size()) && state.Live().m_nTrickNumber == 6)
            trickSix = saved;
    }
    EXPECT_FALSE(trickSix.empty());
    // A card on the table, the turn passed on from it.
    const std::vector<uint8_t> cardOnTable = SaveWhere<SkatState>(
        [](int step) { return SkatSelfPlay(SkatGameData()).PlayGame(11, step).saved; }, 60, 1,
        [](const SkatState& s) {
            const SkatStateRecord& b = s.Live();
            if (b.m_nGameStage != SKAT_GS_PLAYING || b.m_nTrickNumber < 2) return false;
            int cards = 0;
            for (const SkatPlayerRecord& p : b.m_players)
                cards += p.m_playedCard[b.m_nTrickNumber - 1] != EMPTY_CARD;
            return cards > 0 && cards < SKAT_NUM_PLAYERS;
        });
    return {
        {"good", good},
        {"a card twice",
         changed([](SkatStateRecord& b) { b.m_players[0].m_hand[0] = b.m_players[1].m_hand[0]; })},
        {"a bid off the ladder", changed([](SkatStateRecord& b) { b.m_nBid = 19; })},
        {"a stage out of range", changed([](SkatStateRecord& b) { b.m_nGameStage = 99; })},
        // No card can be played at trick 0: the flow would never end.
        {"play at trick 0", changed([](SkatStateRecord& b) {
             b.m_nGameStage = SKAT_GS_PLAYING;
             b.m_nTrickNumber = 0;
         })},
        {"the hand count at its limit", changed([](SkatStateRecord& b) { b.m_nHandNumber = INT32_MAX; })},
        // At trick 6 the seat after the one whose turn it is (nor the one whose card is on its way).
        {"the seat to play another seat at trick 6",
         ChangedLive<SkatState>(trickSix,
                                [](SkatStateRecord& b) {
                                    const int leader = b.m_trickWinner[4];
                                    int onTable = 0;
                                    for (const SkatPlayerRecord& p : b.m_players)
                                        onTable += p.m_playedCard[5] != EMPTY_CARD;
                                    b.m_nCurrentPlayer =
                                        static_cast<int8_t>((leader + onTable + 1) % SKAT_NUM_PLAYERS);
                                })},
        // Back at trick 1 (its winner to lead) with the cards of tricks 2 to 5 still played.
        {"trick 1 again after five tricks",
         ChangedLive<SkatState>(trickSix,
                                [](SkatStateRecord& b) {
                                    b.m_nTrickNumber = 1;
                                    b.m_nCurrentPlayer = static_cast<int8_t>(b.m_trickWinner[0]);
                                })},
        // Found by fuzzing: the seat would play twice to the trick.
        {"the seat to play the one whose card lies on the table",
         ChangedLive<SkatState>(cardOnTable,
                                [](SkatStateRecord& b) {
                                    const int t = b.m_nTrickNumber;
                                    const int leader = b.m_trickWinner[t - 2];
                                    int cards = 0;
                                    for (const SkatPlayerRecord& p : b.m_players)
                                        cards += p.m_playedCard[t - 1] != EMPTY_CARD;
                                    b.m_nCurrentPlayer =
                                        static_cast<int8_t>((leader + cards - 1) % SKAT_NUM_PLAYERS);
                                })},
        // No hand moves a score by more than a few thousand.
        {"a score of -2^30", changed([](SkatStateRecord& b) { b.m_players[1].m_nScore = -(1 << 30); })},
        // The pack whole, but one seat holds a card of another's hand in play.
        {"a card moved to another hand in play",
         ChangedLive<SkatState>(trickSix,
                                [](SkatStateRecord& b) {
                                    CardCode* from = b.m_players[1].m_hand;
                                    CardCode* to = b.m_players[0].m_hand;
                                    const int last = CountPackedCards(from, SKAT_HAND_SLOTS) - 1;
                                    to[CountPackedCards(to, SKAT_HAND_SLOTS)] = from[last];
                                    from[last] = EMPTY_CARD;
                                })},
    };
}

// Offsets of the Euchre record.
constexpr size_t kEuchreHands = 25;
constexpr size_t kEuchreTricksWon = 45;
constexpr size_t kEuchreScores = 57;
constexpr size_t kEuchreBidRound = 108;
constexpr size_t kEuchreTricksPlayed = 111;
constexpr size_t kEuchreLedSuit = 112;
constexpr size_t kEuchreTrump = 116;
constexpr size_t kEuchreDealer = 123;
constexpr size_t kEuchreAI = 140;
constexpr size_t kEuchreHoldingValues = kEuchreAI + 224;
constexpr size_t kEuchreHoldingValuesSize = 127 * 4;
constexpr size_t kEuchreNextState = 912;

// A save of seed 11 taken at the first step where the room script's next state is `state`, with
// at least `tricks` tricks played.
std::vector<uint8_t> EuchreSaveBefore(int state, int tricks = 0) {
    for (int step = 1; step < 2000; ++step) {
        const std::vector<uint8_t> saved = EuchreSelfPlay(EuchreGameData()).PlayGame(11, step, 1).saved;
        if (saved.empty()) break;
        if (saved[kEuchreNextState] == state && saved[kEuchreTricksPlayed] >= tricks) return saved;
    }
    ADD_FAILURE() << "no save before state " << state;
    return {};
}

std::vector<DamagedSave> EuchreSaves() {
    const std::vector<uint8_t> good = EuchreSelfPlay(EuchreGameData()).PlayGame(11, 120, 1).saved;
    const std::vector<uint8_t> bidding = EuchreSaveBefore(EUCHRE_STATE_HANDLE_BID);
    const std::vector<uint8_t> scoring = EuchreSaveBefore(EUCHRE_STATE_SCORE_HAND);
    const std::vector<uint8_t> playing = EuchreSaveBefore(EUCHRE_STATE_REQUEST_PLAY);
    // A card just put on the trick.
    const std::vector<uint8_t> arrived = EuchreSaveBefore(EUCHRE_STATE_AFTER_TRICK);
    // Trump made, before the first card; the hand scored, its standings to come.
    const std::vector<uint8_t> trumpMade = EuchreSaveBefore(EUCHRE_STATE_START_PLAY);
    const std::vector<uint8_t> scored = EuchreSaveBefore(EUCHRE_STATE_STANDINGS);
    // A card asked for after two tricks.
    const std::vector<uint8_t> midPlay = EuchreSaveBefore(EUCHRE_STATE_REQUEST_PLAY, 2);
    if (good.empty() || bidding.empty() || scoring.empty() || playing.empty() || arrived.empty() ||
        trumpMade.empty() || scored.empty() || midPlay.empty())
        return {{"good", good}};
    std::vector<uint8_t> sixTricks = scoring;
    sixTricks[kEuchreTricksWon + (sixTricks[kEuchreTricksWon] < 5 ? 0 : 1)]++;
    // A save in the last hand's play: the game ends with no bid to come.
    const int steps = EuchreSelfPlay(EuchreGameData()).PlayGame(11).steps;
    std::vector<uint8_t> noHoldingValues = EuchreSelfPlay(EuchreGameData()).PlayGame(11, steps - 20, 1).saved;
    if (noHoldingValues.size() != good.size() || noHoldingValues[kEuchreTricksPlayed] == 0)
        return {{"good", good}};
    std::fill_n(noHoldingValues.begin() + kEuchreHoldingValues, kEuchreHoldingValuesSize, uint8_t{0});
    return {
        {"good", good},
        {"the trump suit 9", WithByte(good, kEuchreTrump, 9)},
        {"a card twice", WithByte(good, kEuchreHands, good[kEuchreHands + 5])},
        // Deck index 0 is never dealt in a hand's play: the card it replaces is lost.
        {"a card of the undealt rest held", WithByte(good, kEuchreHands, 0)},
        {"a dealer out of range", WithByte(good, kEuchreDealer, 9)},
        {"a score at its limit", WithByte(good, kEuchreScores, 0xFF)},
        // Round 3 is only on the way to a thrown-in hand: the table would wait for a bid for ever.
        {"bid round 3 with a bid to handle", WithByte(bidding, kEuchreBidRound, 3)},
        {"six tricks won of five played", sixTricks},
        // The computer player's area leaves bytes unused after its skill: a restore saves them 0.
        {"an unused byte of the computer player's area set", WithByte(good, kEuchreAI + 69, 6)},
        {"no dealer", WithByte(good, kEuchreDealer, 0xFF)},
        // With every holding rated nothing no computer player would bid again; the game ends
        // before the next bid, so only the check sees it.
        {"the computer players' holding values cleared", noHoldingValues},
        // A card awaited is stored as asked for; the arrival restores as the ask.
        {"a card's arrival as the next state",
         WithByte(playing, kEuchreNextState, EUCHRE_STATE_CARD_ARRIVED)},
        {"the up card picked up before any bid", WithByte(bidding, kEuchreNextState, EUCHRE_STATE_PICK_UP)},
        // The table would follow a suit other than the led card's.
        {"a led suit other than the led card's",
         WithByte(arrived, kEuchreLedSuit, static_cast<uint8_t>((arrived[kEuchreLedSuit] + 1) % 4))},
        // The next state set back: the up card would be taken again, the hand dealt on a table in
        // play, or the pack dealt after the hand's score with every card played (the flow never ends).
        {"the bidding again once trump is made",
         WithByte(trumpMade, kEuchreNextState, EUCHRE_STATE_REQUEST_BID)},
        {"a bid to handle once trump is made",
         WithByte(trumpMade, kEuchreNextState, EUCHRE_STATE_HANDLE_BID)},
        {"the start of play in the middle of the play",
         WithByte(midPlay, kEuchreNextState, EUCHRE_STATE_START_PLAY)},
        {"the deal's sound in the middle of the play",
         WithByte(midPlay, kEuchreNextState, EUCHRE_STATE_DEAL_SOUND)},
        {"the deal after the hand's score", WithByte(scored, kEuchreNextState, EUCHRE_STATE_DEAL)},
        {"the deal's sound after the hand's score",
         WithByte(scored, kEuchreNextState, EUCHRE_STATE_DEAL_SOUND)},
    };
}

// The place of the last card a player holds, from his first place.
size_t LastPinochleCard(const std::vector<uint8_t>& record, size_t hand) {
    size_t at = hand;
    while (record[at + 1] != 0) at++;
    return at;
}

std::vector<DamagedSave> PinochleSaves() {
    using namespace pinochle_state;
    const std::vector<uint8_t> good = PinochleSelfPlay(PinochleGameData()).PlayGame(11, 300).saved;
    if (good.empty()) return {{"good", good}};
    const size_t hand = static_cast<size_t>(PinochleState::PlayerAt(1) + kHand);
    // The first card of each of three players is the same card of the pack.
    std::vector<uint8_t> three = good;
    for (int player = 0; player < 3; player++)
        three[static_cast<size_t>(PinochleState::PlayerAt(player) + kHand)] = good[kDeck];
    std::vector<uint8_t> limit = good;
    limit[kHandNumber] = 0xFF;
    limit[kHandNumber + 1] = 0x7F;
    // At the first trick, in the auction: hands blanked, cut short or missing a card.
    const std::vector<uint8_t> first = PinochleSelfPlay(PinochleGameData()).PlayGame(11, 5).saved;
    EXPECT_EQ(first[kTrickNumber], 1);
    EXPECT_EQ(first[kDealIndex], 0xFF);
    std::vector<uint8_t> blanked = first;
    for (int player : {1, 2})
        for (int c = 0; c < 20; ++c)
            blanked[static_cast<size_t>(PinochleState::PlayerAt(player) + kHand + c)] = 0;
    std::vector<uint8_t> shortHand = first;
    for (int c = 3; c < 20; ++c) shortHand[hand + static_cast<size_t>(c)] = 0;
    // A card on the table out of turn: the leader's card as the next seat's.
    const std::vector<uint8_t> trick = PinochleSelfPlay(PinochleGameData()).PlayGame(11, 294).saved;
    const size_t leader = static_cast<size_t>(PinochleState::PlayerAt(trick[kLeader]));
    const size_t next = static_cast<size_t>(PinochleState::PlayerAt((trick[kLeader] + 1) % 4));
    EXPECT_NE(trick[leader + kCardPlayed], 0);
    EXPECT_EQ(trick[next + kCardPlayed], 0);
    std::vector<uint8_t> outOfTurn = trick;
    std::swap(outOfTurn[leader + kCardPlayed], outOfTurn[next + kCardPlayed]);
    // Cut short from the checkpoint of the trick under way on, two seats' counters cleared: the
    // restore cannot tell the trick's points taken, and takes them again.
    std::vector<uint8_t> cutShort = trick;
    std::fill(cutShort.begin() + (trick[kTrickNumber] + 1) * static_cast<long>(PINOCHLE_STATE_SIZE),
              cutShort.end(), 0);
    for (int player : {0, 1}) {
        const size_t at = static_cast<size_t>(PinochleState::PlayerAt(player) + kCountersTaken);
        cutShort[at] = cutShort[at + 1] = 0;
    }
    std::vector<uint8_t> pastLimit = trick;
    const size_t southScore = static_cast<size_t>(PinochleState::PlayerAt(0) + kGameScore);
    pastLimit[southScore] = 0xE8;
    pastLimit[southScore + 1] = 0x03;
    return {
        {"good", good},
        {"a card three times in a single pack", three},
        {"a card missing", WithByte(good, LastPinochleCard(good, hand), 0)},
        {"a dealer out of range", WithByte(good, kDealer, 9)},
        {"the hand count at its limit", limit},
        {"two hands blanked at the first trick", blanked},
        {"three cards of twelve at the first trick", shortHand},
        {"one card blanked at the first trick", WithByte(first, LastPinochleCard(first, hand), 0)},
        {"a card on the table out of turn", outOfTurn},
        {"a game score past the limit in a hand under way", pastLimit},
        {"a block cut short with two seats' counters cleared", cutShort},
        // The step the flow goes on with, carried in the reserved bytes after the deck.
        {"the talk after a card with no card on the table", WithByte(first, kPendingStep, kStepCardTalk)},
        {"a trick's collection with the trick not whole", WithByte(trick, kPendingStep, kStepCollect)},
        {"a dix exchange in the play with a seat out of range",
         WithByte(WithByte(trick, kPendingStep, kStepDix), kPendingSeat, 9)},
        {"a reserved byte set after the carried step", WithByte(good, kPendingSeat + 1, 1)},
        // The team auction checks no dix: a seat's dix checked is a save of another variation.
        {"a seat's dix checked in the auction's play",
         WithByte(trick, PinochleState::PlayerAt(2) + kDixChecked, 1)},
        // The auction goes on in the play: the flow asks for bids for ever.
        {"a second seat still bidding in the play",
         WithByte(trick, PinochleState::PlayerAt((trick[kHighBidder] + 1) % 4) + kIsBidding, 1)},
    };
}

std::vector<DamagedSave> BridgeSaves() {
    // In the play, a contract made.
    const std::vector<uint8_t> good = SaveWhere<BridgeState>(
        [](int step) { return BridgeSelfPlay(BridgeSelfPlayOptions()).Play(11, step).saved; }, 1, 5,
        [](const BridgeState& s) {
            return s.Live().auctionFinished && s.Live().contractLevel > 0 && s.Live().trickNumber > 2;
        });
    return {
        {"good", good},
        {"no declarer for the contract",
         ChangedLive<BridgeState>(good, [](BridgeHandState& h) { h.declarer = BRIDGE_NUM_PLAYERS; })},
        {"a bid where the closing pass belongs",
         ChangedLive<BridgeState>(good,
                                  [](BridgeHandState& h) {
                                      const int last = h.callCount - 1;
                                      h.auction[(h.dealer + last) % 4].calls[last / 4] = BRIDGE_CALL_7NT;
                                  })},
        {"the first trick led by the dummy",
         ChangedLive<BridgeState>(good,
                                  [](BridgeHandState& h) { h.tricks[0].leader = (h.declarer + 2) % 4; })},
    };
}

class RestoreTest : public dravo_test::CardGameTest {
protected:
    void SetUp() override {
        dravo_test::UseTestSignIn();
        CardGameTest::SetUp();
    }
    void TearDown() override {
        dravo_test::RemoveTestSignIn();
        CardGameTest::TearDown();
    }

    std::vector<int> Characters() {
        std::vector<int> characters;
        for (int slot = 0; slot < 4; slot++)
            characters.push_back(m_shell->GetPlayer(slot) ? m_shell->GetPlayer(slot)->GetCharacterId() : -1);
        return characters;
    }
};

class DamagedSaveRestoreTest : public RestoreTest, public testing::WithParamInterface<TrickGame> {};

TEST_P(DamagedSaveRestoreTest, EachDamagedSaveIsRefusedWholeWithTheMessage) {
    const TrickGame& game = GetParam();
    const std::vector<DamagedSave> saves = game.saves();
    ASSERT_FALSE(saves.front().block.empty());
    Player* human = SignIn("Sam", "user0.log");
    ASSERT_TRUE(m_shell->GoToGame(game.game, -1, false));
    ASSERT_TRUE(RunUntil([&] { return m_shell->IsGameRoom(m_shell->GetCurrentRoomNum()); }));
    Step(30);
    dravo_test::DamagedSaveRun run(*m_shell, *human, game.game, game.profileSize);
    ASSERT_NO_FATAL_FAILURE(run.Save());
    // The damaged saves first: the good one restored last shows the fixture can restore.
    for (size_t i = 1; i < saves.size(); i++) {
        SCOPED_TRACE(saves[i].name);
        const std::vector<int> characters = Characters();
        run.ExpectRefused(saves[i].block);
        EXPECT_EQ(Characters(), characters);
    }
    EXPECT_TRUE(run.Restore(saves.front().block, false));
}

const TrickGame kGames[] = {
    {"Spades", SPADES_GAME_NUMBER, SPADES_GAME_DATA_SIZE, SpadesSaves},
    {"Pitch", PITCH_GAME_NUMBER, PITCH_GAME_DATA_SIZE, PitchSaves},
    {"Tarot", TAROT_GAME_NUMBER, TAROT_GAME_DATA_SIZE, TarotSaves},
    {"Euchre", EUCHRE_GAME_NUMBER, EUCHRE_GAME_DATA_SIZE, EuchreSaves},
    {"Pinochle", PINOCHLE_GAME_NUMBER, PINOCHLE_GAME_DATA_SIZE, PinochleSaves},
    {"Skat", SKAT_GAME_NUMBER, SKAT_GAME_DATA_SIZE, SkatSaves},
    {"Bridge", BRIDGE_GAME_NUMBER, BRIDGE_GAME_DATA_SIZE, BridgeSaves},
};

std::string GameName(const testing::TestParamInfo<TrickGame>& game) {
    return game.param.name;
}

INSTANTIATE_TEST_SUITE_P(TrickGames, DamagedSaveRestoreTest, testing::ValuesIn(kGames), GameName);

}  // namespace damagedsaves_trick_tests

namespace damagedsaves_trick_tests {

// A passed-out hand is dealt again under its own number, its hand-start block under the next:
// saved there in the game's last hand, the game restores.
TEST_F(RestoreTest, ATarotSaveAtTheLastHandDealtAgainRestores) {
    const std::vector<uint8_t> redeal = SaveWhere<TarotState>(TarotSaveAt, 1, 1, [](const TarotState& s) {
        return s.HandStart().m_nHandNumber == s.Live().m_nHandNumber + 1;
    });
    ASSERT_FALSE(redeal.empty());
    TarotState state;
    ASSERT_TRUE(state.ReadSavedGame(redeal.data(), redeal.size()));
    state.Live().m_nHandNumber = TarotGameData().m_nHands;
    state.HandStart().m_nHandNumber = TarotGameData().m_nHands + 1;
    std::vector<uint8_t> last(redeal.size());
    ASSERT_TRUE(state.WriteSavedGame(last.data(), last.size()));
    Player* human = SignIn("Sam", "user0.log");
    ASSERT_TRUE(m_shell->GoToGame(TAROT_GAME_NUMBER, -1, false));
    ASSERT_TRUE(RunUntil([&] { return m_shell->IsGameRoom(m_shell->GetCurrentRoomNum()); }));
    Step(30);
    dravo_test::DamagedSaveRun run(*m_shell, *human, TAROT_GAME_NUMBER, TAROT_GAME_DATA_SIZE);
    ASSERT_NO_FATAL_FAILURE(run.Save());
    EXPECT_TRUE(run.Restore(last, false));
    EXPECT_EQ(run.Table(), last);
}

}  // namespace damagedsaves_trick_tests
