// The whole position of a Hearts game and every rules question about it. Runs without any
// display; the room, turn flow, computer player and dialogs all ask it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsplayedcards.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"
#include "shell/card/cardset.h"

class HeartsSeatView;
class HeartsState;

// HEARTS_NUM_PLAYERS, HEARTS_NUM_TRICKS and HeartsTrick come with the played-card knowledge.
constexpr int HEARTS_HAND_SIZE = 13;
constexpr int HEARTS_PASS_COUNT = 3;
constexpr size_t HEARTS_STATE_BLOCK_SIZE = 396;
// A saved game holds the live block and then the hand-start block.
constexpr size_t HEARTS_SAVED_GAME_SIZE = 2 * HEARTS_STATE_BLOCK_SIZE;

// Seats, in playing order.
enum HeartsSeat { HEARTS_SOUTH = 0, HEARTS_WEST = 1, HEARTS_NORTH = 2, HEARTS_EAST = 3 };

enum HeartsPassDirection {
    HEARTS_PASS_LEFT = 0,    // to seat + 1
    HEARTS_PASS_RIGHT = 1,   // to seat + 3
    HEARTS_PASS_ACROSS = 2,  // to seat + 2
    HEARTS_PASS_NONE = 3,
};

// Why IsLegalPlay refused a card; the display shows the matching text.
enum HeartsIllegalReason {
    HEARTS_LEGAL = 0,
    HEARTS_ILLEGAL_HEARTSNOTBROKEN = 1,
    HEARTS_ILLEGAL_MUSTFOLLOWSUIT = 2,
    HEARTS_ILLEGAL_NOHEARTSFIRST = 3,
    HEARTS_ILLEGAL_NOQUEENFIRST = 4,
    HEARTS_ILLEGAL_MUSTLEAD2CLUBS = 5,
    // The tutorial's refusals: not the scripted card, not a card of the scripted pass.
    HEARTS_TUTORIAL_WRONG_CARD = 6,
    HEARTS_TUTORIAL_BAD_PASS = 7,
};

// a + b held at the int32 limits: stored counters and scores never overflow.
inline int32_t AddClamped(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

// The string key of a refusal reason; null for HEARTS_LEGAL or an unknown value.
const char* GetIllegalReasonKey(int reason);

struct HeartsPlayerRecord {
    int32_t m_nScore = 0;
    CardCode m_aPassCards[HEARTS_PASS_COUNT] = {};  // out of the hand while chosen
    int8_t m_bPassed = 0;
    CardCode m_nCardPlayed = EMPTY_CARD;      // on the table in the current trick
    CardCode m_aHand[HEARTS_HAND_SIZE] = {};  // packed from the front
    int32_t m_nMoonSuspect = -1;              // written only by the computer player
    int32_t m_nQueensTaken = 0;
};

// The position. Its 396-byte little-endian layout is what saved games hold.
struct HeartsStateBlock : CardStateBlock<HeartsStateBlock, HEARTS_STATE_BLOCK_SIZE> {
    int32_t m_nGamesStarted = 0;
    int32_t m_nHandNumber = 0;
    int8_t m_nTrickNumber = 0;  // 0 before the deal, 1..13 in play, 14 when the hand is over
    int8_t m_nDealer = 0;
    int8_t m_nLeader = 0;  // during passing: the seat that passes first
    int8_t m_nPassDirection = HEARTS_PASS_NONE;
    // Step flags of the turn flow.
    int8_t m_bClaimOffered = 0;
    int8_t m_bHandScored = 0;
    int8_t m_bGameOverRecorded = 0;
    int8_t m_bStandingsShown = 0;
    int8_t m_bPassStarted = 0;
    int8_t m_bTrickRemarkDone = 0;
    int8_t m_bSweepStarted = 0;
    int8_t m_bPassDelayDone = 0;
    int8_t m_bPlayDelayDone = 0;
    int8_t m_bNewGame = 0;
    CardCode m_aGivenCards[HEARTS_NUM_PLAYERS][HEARTS_PASS_COUNT] = {};  // by passing seat
    HeartsTrick m_aTricks[HEARTS_NUM_TRICKS];                            // trick t at index t - 1
    HeartsPlayerRecord m_aPlayers[HEARTS_NUM_PLAYERS];

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a record that holds anything a real game cannot
    // reach: a seat, trick number, pass direction, flag or card out of range, a card twice, a
    // score, hand number, game count or queens-taken count out of bounds, or cards the rules
    // cannot play on from (a hand of the wrong size for the trick, a trick not whole, cards
    // dealt before the deal).
    static bool IsUsable(const HeartsStateBlock& b);
};
extern template struct CardStateBlock<HeartsStateBlock, HEARTS_STATE_BLOCK_SIZE>;

// A seat's hand as sets and counts, for the questions asked many times a play.
struct HeartsHandCards {
    CardSet set;           // the cards of the pack held
    int8_t count[5] = {};  // by suit 1 to 4
    int8_t slots = 0;      // cards before the first free slot, whatever they are
};

// The rule options in force: the player's, or while the tutorial runs its fixed ones, which are
// the values below.
struct HeartsRules {
    bool queenBreaksHearts = true;
    bool pointsOnFirstTrick = false;
    bool twoOfClubsLeads = true;
    int passing = HEARTS_PASSING_ALTERNATE;
    bool jackDiamondsIsBonus = false;
    bool allowFinishEarly = false;
};

// What the rules state asks of the room beyond every card game's host (whose game block is
// the HEARTS_GAME_DATA_SIZE bytes of game 0). The room installs its own.
class HeartsStateHost : public virtual CardGameHost {
public:
    // The computer player's moon watch after `seat` played a card, seen from the watcher's seat;
    // returns the watcher's suspect, which the state keeps.
    virtual int UpdateMoonTracking(const HeartsSeatView& watcher, int seat, int skill);
    // The moon watch of every watching seat (bit w of `watchers`) after `seat` played a card:
    // suspects[w] holds each seat's suspect and takes each watcher's suspect afterwards. By
    // default each watcher in turn is asked through UpdateMoonTracking, with one view of the
    // position taken over by each further watcher.
    virtual void WatchPlay(const HeartsState& state, int seat, unsigned watchers, int skill,
                           int suspects[HEARTS_NUM_PLAYERS]);
    // The computer seats, a bit a seat; by default each seat is asked through IsPlayerAI.
    virtual unsigned GetComputerSeats();
};

class HeartsState : public kivObject {
public:
    explicit HeartsState(HeartsStateHost* host = nullptr);

    // A null host goes back to the defaults of HeartsStateHost.
    void SetHost(HeartsStateHost* host);
    HeartsStateHost* GetHost() const { return m_pHost; }

    // The four copies of the position.
    // Whoever takes the live block or a hand to write may change any position a question was
    // answered for.
    HeartsStateBlock& Live() {
        ForgetLegalPlay();
        ForgetTable();
        m_bHistoryKept = false;
        m_bSnapshotHistoryDue = true;
        return m_live;
    }
    // The live block for the turn flow's own fields: its step flags, the dealer and the hand
    // number, never the hands, the table, the leader, the pass flags, the tricks or the trick
    // number, so that what the state learnt of them stands. The leader and the pass flags go
    // through SetLeader and SetPassed.
    HeartsStateBlock& FlowBlock() {
        ForgetLegalPlay();
        return m_live;
    }
    const HeartsStateBlock& Live() const { return m_live; }
    HeartsStateBlock& Snapshot() {
        m_bSnapshotHistoryDue = true;
        return m_snapshot;
    }
    const HeartsStateBlock& Snapshot() const { return m_snapshot; }
    HeartsStateBlock& HandStart() { return m_handStart; }
    HeartsStateBlock& ReviewSave() { return m_reviewSave; }
    // Copies the live block, the passes and tricks in it only when they were written since the
    // last copy.
    void TakeSnapshot() {
        CopyBlock(m_snapshot, m_live, m_bSnapshotHistoryDue);
        m_bSnapshotHistoryDue = false;
    }
    void SaveHandStart() { m_handStart = m_live; }

    // The saved-game bytes: live block, then hand-start block.
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // Restores both blocks and copies the live one into the snapshot; false, and nothing
    // changed, for a short or damaged blob.
    bool ReadSavedGame(const uint8_t* data, size_t size);
    // Whether ReadSavedGame takes the data.
    static bool Accepts(const uint8_t* data, size_t size) {
        HeartsState probe;
        return probe.ReadSavedGame(data, size);
    }

    // Life cycle and hands.
    void Init();
    void NewGame();
    void NewHand();
    void SetPassDirection();
    void StartFirstDeal();
    // The cards are dealt: the hand's first trick (and the pass before it) is next.
    void EndDeal();
    int GetNextPassDirection() const;
    int GetPassTarget(int seat) const;
    static int GetNextPlayer(int seat) { return (seat + 1) % HEARTS_NUM_PLAYERS; }
    int GetFirstLeader() const;
    // The seat to lead the trick (during passing, to pass first).
    void SetLeader(int seat);
    // The seat's pass is made (its cards chosen, or none to choose).
    void SetPassed(int seat);
    // Sorts a hand as it is shown and as the computer player expects it: clubs, diamonds,
    // spades, then hearts, each suit ascending, the free slots last.
    static void SortHand(CardCode* hand);
    static int GetSeatOfPlayer(int n);
    static int GetPositionOfSeat(int n);

    // Plain reads of the live block.
    int GetTrickNumber() const { return m_live.m_nTrickNumber; }
    int GetDealer() const { return m_live.m_nDealer; }
    int GetLeader() const { return m_live.m_nLeader; }
    int GetPassDirection() const { return m_live.m_nPassDirection; }
    int GetHandNumber() const { return m_live.m_nHandNumber; }
    int GetGamesStarted() const { return m_live.m_nGamesStarted; }
    int GetScore(int seat) const;
    const CardCode* GetHand(int seat) const;
    CardCode* GetHand(int seat);
    // Replaces the seat's hand with `count` cards (at most HEARTS_HAND_SIZE), sorted as SortHand
    // sorts them.
    void SetHand(int seat, const CardCode* cards, int count);
    // The seat's hand (a seat 0 to 3) as sets and counts, worked out again only when the hand
    // changed since the last question.
    const HeartsHandCards& GetHandCards(int seat) const {
        if (!SameHand(m_live.m_aPlayers[seat].m_aHand, m_aHandSeen[seat])) LearnHand(seat);
        return m_aHandCards[seat];
    }
    CardCode GetPlayerCardPlayed(int p) const;
    const HeartsTrick* GetTrick(int trick) const;

    // Passing.
    bool IsPassCardSelected(int seat, CardCode card) const;
    void SelectPassCard(int seat, CardCode card);
    void UnselectPassCard(int seat, CardCode card);
    // How many cards the seat has chosen to pass so far.
    int CountPassCardsChosen(int seat) const;
    void ExchangePassedCards();
    int GetPlayerToPass() const;
    bool IsPassingComplete() const { return GetPlayerToPass() == -1; }

    // Turn and trick.
    int GetPlayerToPlay() const;
    // The seat to pass, or when every seat has passed the seat to play; -1 for none.
    int GetCurrentPlayer() const;
    // GetPlayerToPass and GetPlayerToPlay at once.
    void GetSeatsToMove(int* toPass, int* toPlay) const;
    bool IsCurrentPlayerHuman() const;
    bool IsTrickComplete() const { return GetPlayerToPlay() == -1; }
    bool IsTrickFinished(int n) const { return n < m_live.m_nTrickNumber; }
    int GetLastPlayerToPlay() const;
    // Within a step a card found legal is legal until the position changes: asked again (as the
    // commit asks after the computer player), the answer is not worked out afresh.
    bool IsLegalPlay(int seat, CardCode card, int* reason) const;
    // Commits a card to the table; an illegal card (IsLegalPlay) is refused and changes nothing.
    bool PlayCard(int seat, CardCode card);
    // The tutorial's scripted card, put on the table without the rules' check (its first lesson
    // shows one trick outside them); false, and nothing changed, when it is not the seat's turn
    // or the hand does not hold the card.
    bool PlayScriptedCard(int seat, CardCode card);
    void RecordTrick();
    void ClearCardsPlayed();
    // The end of a complete trick: recorded in the history, its winner leads, the table is
    // cleared and the trick number moves on. False, and nothing changed, without a winner.
    bool FinishTrick();
    int GetTrickWinner(int leader, const CardCode cards[HEARTS_NUM_PLAYERS]) const;
    int GetCurrentTrickWinner() const;
    // Winner of a finished trick, its points through `points`, and when `text` is given the
    // history line (leader's name, winner's name, points) cut to textSize characters.
    int GetTrickResult(int trick, char* text, size_t textSize, int* points, bool withBonus) const;
    int GetTrickOfCard(CardCode card) const;
    void ClaimRemainingTricks(int seat);
    bool CanClaimRemainingTricks(int seat) const;
    bool HoldsAllWinners(int p) const;

    // Points and scores.
    int GetCardPoints(CardCode card, bool withBonus) const;
    int GetPointsTaken(int seat, bool withBonus) const;
    bool HasTakenPoints(int seat) const;
    bool HasTakenJackOfDiamonds(int seat) const;
    bool TakesJackOfDiamondsNow(int seat) const;
    bool TakesQueenOfSpadesNow(int seat) const;
    bool NoOtherPlayerHasPoints(int seat) const;
    bool IsOnePlayerRunning(int* seat) const;
    bool HasShotTheMoon(int seat) const;
    void ScoreHand();
    bool IsGameEndReached() const;
    bool IsWinner(int seat) const;
    bool IsTie() const;
    bool IsGameOver() const;
    int GetQueensTaken(int seat) const;
    void SetQueensTaken(int seat, int n);
    // One more queen of spades for the seat (the count stops at its largest value).
    void AddQueenTaken(int seat);
    bool SpoiledMoonShot(int seat, bool jackVariant) const;
    bool TookOnlyCleanTricks(int seat) const;

    // Played-card knowledge.
    bool IsCardPlayed(int rank, int suit) const;
    int CountCardsPlayed(int suit, int lowRank, int highRank) const;
    int CountSuitPlayed(int suit) const { return CountCardsPlayed(suit, 2, 14); }
    bool AreHeartsBrokenBefore(int trick) const;
    bool AreHeartsBrokenInTrick() const;
    bool AreHeartsBroken(bool withCurrentTrick) const;
    bool ShowedOutInTrick(int trick, int seat, int suit, int leader,
                          const CardCode cards[HEARTS_NUM_PLAYERS]) const;
    bool IsKnownVoid(int seat, int suit) const;
    bool WasKnownVoidBy(int trick, int seat, int suit) const;
    bool CannotHoldSuit(int seat, int suit) const;
    // The finished tricks' knowledge, rebuilt first when the history was written directly.
    const HeartsPlayedCards& GetPlayedCards() const;

    // The computer player's moon watch of a seat: the seat it suspects, -1 for none.
    void SetMoonSuspect(int seat, int suspect);

    // Options, in the signed-in player's block of game 0. While the tutorial runs the rule
    // options read as the tutorial's fixed values.
    const HeartsRules& GetRules() const { return m_pHeldRules ? *m_pHeldRules : ReadRules(); }
    // From BeginStep to EndStep (a step of the turn flow) the options and what the finished
    // tricks show are read at the first question and kept: within a step nothing but the state's
    // own calls changes them, and those have them read again at the next question. A step begun
    // within one starts afresh; ending ends whichever is under way.
    void BeginStep() {
        EndStep();
        m_bStep = true;
    }
    // What the state's own end of a trick or claim learnt is kept beyond the step.
    void EndStep() {
        m_bStep = false;
        ForgetHeldOptions();
        ForgetLegalPlay();
        m_bHistoryHeld = false;
    }
    bool GetQueenBreaksHearts() const;
    bool GetPointsOnFirstTrick() const;
    bool GetTwoOfClubsLeads() const;
    int GetPassingOption() const;
    bool GetJackDiamondsIsBonus() const;
    bool GetAllowFinishEarly() const;
    bool GetSortAscending() const;
    int GetSkillLevel() const { return (m_pHeldOptions ? *m_pHeldOptions : ReadOptions()).m_nSkillLevel; }
    void SetQueenBreaksHearts(bool on);
    void SetPointsOnFirstTrick(bool on);
    void SetTwoOfClubsLeads(bool on);
    void SetPassingOption(int option);
    void SetJackDiamondsIsBonus(bool on);
    void SetAllowFinishEarly(bool on);
    void SetSortAscending(bool on);
    void SetSkillLevel(int level);

    // Hand replay.
    void ShowTrickPosition(int trick, bool showBeforePass);
    void EndTrickReview();

private:
    HeartsStateHost& Host() const;
    // The options decoded, again only when the block's bytes changed, and their rules.
    const HeartsGameData& ReadOptions() const;
    const HeartsRules& ReadRules() const;
    template <class Change>
    void WriteOptions(Change change);
    bool IsValidSeat(int seat) const { return seat >= 0 && seat < HEARTS_NUM_PLAYERS; }
    bool BreaksHearts(CardCode card) const;
    int GetFinishedTrickCount() const;
    int GetFinishedTrickWinner(int trick) const;
    int GetFinishedTrickPoints(int trick, bool withBonus) const;
    // The 26 bytes of two hands compared as words, each loaded on its own (a copy of the whole
    // into an array goes through the stack).
    static bool SameHand(const CardCode* a, const CardCode* b) {
        static_assert(sizeof(CardCode) * HEARTS_HAND_SIZE == 26);
        const auto word = [](const CardCode* hand, int at) {
            uint64_t w;
            std::memcpy(&w, hand + at, 8);
            return w;
        };
        uint16_t u, v;
        std::memcpy(&u, a + 12, 2);
        std::memcpy(&v, b + 12, 2);
        return ((word(a, 0) ^ word(b, 0)) | (word(a, 4) ^ word(b, 4)) | (word(a, 8) ^ word(b, 8)) |
                static_cast<uint64_t>(u ^ v)) == 0;
    }
    void LearnHand(int seat) const;
    bool CheckLegalPlay(int seat, CardCode card, int* reason) const;
    void ForgetLegalPlay() const { m_nLegalSeat = -1; }
    // The legal card and the history held within a step or kept across steps, for a change to
    // the hands or tricks.
    void ForgetLearntPosition() const {
        ForgetLegalPlay();
        ForgetTable();
        m_bSnapshotHistoryDue = true;
        m_bHistoryHeld = false;
        m_bHistoryKept = false;
    }
    // A block copied sixteen bytes at a time with every move written out: the turn flow copies
    // one at every step, and both the string instruction the compiler picks for a plain copy of
    // this size and a loop over the chunks cost more. The chunks that hold nothing but the passes
    // and the tricks are copied only with `history`.
    static constexpr size_t kHistoryChunkFirst = (offsetof(HeartsStateBlock, m_aGivenCards) + 15) / 16;
    static constexpr size_t kHistoryChunkEnd = offsetof(HeartsStateBlock, m_aPlayers) / 16;
    static void CopyBlock(HeartsStateBlock& to, const HeartsStateBlock& from, bool history) {
        static_assert(std::is_trivially_copyable_v<HeartsStateBlock>);
        static_assert(offsetof(HeartsStateBlock, m_aTricks) + sizeof from.m_aTricks ==
                      offsetof(HeartsStateBlock, m_aPlayers));
        constexpr size_t kChunks = sizeof(HeartsStateBlock) / 16, kTail = sizeof(HeartsStateBlock) % 16;
        auto* d = reinterpret_cast<unsigned char*>(&to);
        const auto* s = reinterpret_cast<const unsigned char*>(&from);
        CopyChunks<0>(d, s, std::make_index_sequence<kHistoryChunkFirst>());
        if (history)
            CopyChunks<kHistoryChunkFirst>(d, s,
                                           std::make_index_sequence<kHistoryChunkEnd - kHistoryChunkFirst>());
        CopyChunks<kHistoryChunkEnd>(d, s, std::make_index_sequence<kChunks - kHistoryChunkEnd>());
        std::memcpy(d + kChunks * 16, s + kChunks * 16, kTail);
    }
    template <size_t First, size_t... I>
    static void CopyChunks(unsigned char* d, const unsigned char* s, std::index_sequence<I...>) {
        const auto one = [&](size_t at) {
            unsigned char chunk[16];
            std::memcpy(chunk, s + at, 16);
            std::memcpy(d + at, chunk, 16);
        };
        (one((First + I) * 16), ...);
    }
    // The first seat of `seats` (a bit a seat) in playing order from the leader; -1 for none.
    int FirstFromLeader(unsigned seats) const;
    // The seats to pass and to play, and the winner of the cards on the table, as last worked
    // out: each is worked out again at the first question after the state writes the pass flags,
    // the table, the leader or the trick number, or someone takes the live block to write.
    void ForgetTable() const { m_nTableKnown = 0; }
    void WorkOutSeats() const;
    // The seats to move from the seats still to pass and to play, the leader and the trick number.
    void SeatsFromWaiting() const {
        const bool inPlay = m_live.m_nTrickNumber != 0 && m_live.m_nTrickNumber <= HEARTS_NUM_TRICKS;
        m_nSeatToPass = static_cast<int8_t>(inPlay ? FirstFromLeader(m_nWaitingToPass) : -1);
        m_nSeatToPlay = static_cast<int8_t>(inPlay ? FirstFromLeader(m_nWaitingToPlay) : -1);
    }
    // GetCurrentTrickWinner worked out afresh, and kept when the leader has played.
    int WorkOutTrickWinner() const;
    // The hand written from a set of cards of the pack, sorted, and learnt as written.
    void WriteHand(int seat, CardSet cards);
    // Takes a card of the learnt hand out of it, the cards after it moving up one slot.
    void TakeFromHand(int seat, CardCode card);
    // The slots of a hand that hold `card`, one bit a slot.
    static unsigned SlotsHolding(const CardCode* hand, CardCode card);
    // Writes the cards of the set in SortHand's order from the front, each suit's count into
    // `counts` (by suit); returns how many.
    static int WriteSorted(CardCode* hand, CardSet cards, int counts[5]);

    HeartsStateHost* m_pHost = nullptr;
    HeartsStateBlock m_live;
    HeartsStateBlock m_snapshot;
    HeartsStateBlock m_handStart;
    HeartsStateBlock m_reviewSave;
    // The passes or the tricks of the live block written since the last snapshot (or the
    // snapshot handed out to write).
    mutable bool m_bSnapshotHistoryDue = true;
    // Learnt from the live block's finished tricks as they end; the live block is public, so
    // unless it is held or kept (below) a question first checks it still matches the history and
    // rebuilds it when not.
    mutable HeartsPlayedCards m_played;
    // Within a step: m_played was found to match the history, which only the state changes.
    mutable bool m_bHistoryHeld = false;
    // Across steps: the state's own end of a deal, a trick or a claim learnt what it wrote, and
    // nobody has taken the live block to write since.
    mutable bool m_bHistoryKept = false;
    // Within a step: the seat and card last found legal, -1 for none.
    mutable int m_nLegalSeat = -1;
    mutable CardCode m_nLegalCard = EMPTY_CARD;
    static constexpr uint8_t kSeatsKnown = 1, kWinnerKnown = 2;
    mutable uint8_t m_nTableKnown = 0;
    mutable int8_t m_nSeatToPass = -1;
    mutable int8_t m_nSeatToPlay = -1;
    // A bit a seat: not passed yet, no card on the table yet.
    mutable uint8_t m_nWaitingToPass = 0;
    mutable uint8_t m_nWaitingToPlay = 0;
    mutable int8_t m_nTableWinner = -1;
    // Each seat's hand as last learnt, and the hand it was learnt from: the hands are public
    // too, so a question first checks the hand is unchanged.
    mutable HeartsHandCards m_aHandCards[HEARTS_NUM_PLAYERS];
    mutable CardCode m_aHandSeen[HEARTS_NUM_PLAYERS][HEARTS_HAND_SIZE] = {};
    // The options as last read, their rules, and the bytes they were read from.
    mutable HeartsGameData m_options;
    mutable HeartsRules m_rules;
    mutable uint8_t m_aOptionBytes[HEARTS_GAME_DATA_SIZE] = {};
    mutable bool m_bOptionsRead = false;
    // While the options are held: the rules and options as read at the first question.
    void ForgetHeldOptions() {
        m_pHeldRules = nullptr;
        m_pHeldOptions = nullptr;
    }
    bool m_bStep = false;
    mutable const HeartsRules* m_pHeldRules = nullptr;
    mutable const HeartsGameData* m_pHeldOptions = nullptr;
};

static_assert(HEARTS_NUM_PLAYERS == 4);

// Asked at every step of the turn flow, inline: read from what was last worked out.
inline int HeartsState::GetPlayerToPass() const {
    if (!(m_nTableKnown & kSeatsKnown)) WorkOutSeats();
    return m_nSeatToPass;
}

inline int HeartsState::GetPlayerToPlay() const {
    if (!(m_nTableKnown & kSeatsKnown)) WorkOutSeats();
    return m_nSeatToPlay;
}

inline int HeartsState::GetCurrentPlayer() const {
    if (!(m_nTableKnown & kSeatsKnown)) WorkOutSeats();
    return m_nSeatToPass != -1 ? m_nSeatToPass : m_nSeatToPlay;
}

inline void HeartsState::GetSeatsToMove(int* toPass, int* toPlay) const {
    if (!(m_nTableKnown & kSeatsKnown)) WorkOutSeats();
    *toPass = m_nSeatToPass;
    *toPlay = m_nSeatToPlay;
}

inline int HeartsState::GetCurrentTrickWinner() const {
    return m_nTableKnown & kWinnerKnown ? m_nTableWinner : WorkOutTrickWinner();
}

inline int HeartsState::FirstFromLeader(unsigned seats) const {
    if (seats == 0) return -1;
    const int leader = m_live.m_nLeader & 3;
    const unsigned rotated = ((seats | seats << HEARTS_NUM_PLAYERS) >> leader) & 15u;
    return (leader + std::countr_zero(rotated)) & 3;
}
