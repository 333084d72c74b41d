/*
 * Plays shuffled deals out for the winnable-deal search and supplies the stacks, the deck and the
 * coin flips its models use. RunTry sets the order of a try and leaves each step to the model's
 * overrides. Shuffles draw on the application's generator and flips on a stream of their own. A
 * winning deal reaches the game's deck through CopySearchDealToDeck.
 */
#include "Card/solitaire/solsearchstate.h"

#include "Card/oldcard.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "shell/card/logicaldeck.h"

const char* const kSolSearchSource = "solsearch";

// The stack.

void SolStack::Reset(int stackKind, bool faceUpFlags) {
    kind = stackKind;
    std::memset(cards, 0, sizeof(cards));
    std::memset(faceUp, faceUpFlags ? 1 : 0, sizeof(faceUp));
}

int SolStack::Size() const {
    // Counting stops at the first hole: with cards in slots 0, 1 and 3 the size is 2, although Top
    // still finds slot 3.
    int n = 0;
    while (n < kSolStackSlots && cards[n] != EMPTY_CARD) ++n;
    return n;
}

int SolStack::Find(CardCode card) const {
    for (int i = 0; i < kSolStackSlots && cards[i] != EMPTY_CARD; ++i)
        if (cards[i] == card) return i;
    return -1;
}

CardCode SolStack::Top(int* slot) const {
    // Every slot is looked at, so a card above a hole is still found; most stacks are short,
    // and whole groups of sixteen, then four, empty slots are passed over at once.
    int i = kSolStackSlots;
    // Four 64-bit words cover sixteen two-byte card codes. With five cards, i drops from 104 in
    // sixteens to 8, the group of slots 4 to 7 is not empty, and the scan below goes from slot 7
    // down to the card in slot 4.
    while (i >= 16) {
        uint64_t words[4];
        std::memcpy(words, &cards[i - 16], sizeof(words));
        if ((words[0] | words[1] | words[2] | words[3]) != 0) break;
        i -= 16;
    }
    while (i >= 4) {
        uint64_t four;
        std::memcpy(&four, &cards[i - 4], sizeof(four));
        if (four != 0) break;
        i -= 4;
    }
    for (--i; i >= 0; --i) {
        if (cards[i] != EMPTY_CARD) {
            if (slot) *slot = i;
            return cards[i];
        }
    }
    if (slot) *slot = -1;
    return EMPTY_CARD;
}

CardCode SolStack::Pop() {
    int slot = -1;
    const CardCode card = Top(&slot);
    if (slot < 0) return EMPTY_CARD;
    cards[slot] = EMPTY_CARD;
    faceUp[slot] = 0;
    return card;
}

CardCode SolStack::TakeAt(int slot) {
    if (slot < 0 || slot >= kSolStackSlots) {
        Assert("false", kSolSearchSource, __LINE__);
        return EMPTY_CARD;
    }
    // Taking from an empty slot is allowed and gives EMPTY_CARD; only a slot out of range is
    // reported.
    const CardCode card = cards[slot];
    cards[slot] = EMPTY_CARD;
    faceUp[slot] = 0;
    return card;
}

void SolStack::Push(CardCode card) {
    // After TakeAt has left a hole, the card goes into that hole and may lie below others.
    const int slot = Size();
    if (slot >= kSolStackSlots) {
        Assert("false", kSolSearchSource, __LINE__);
        return;
    }
    cards[slot] = card;
    faceUp[slot] = 1;
}

void SolStack::TakeRun(CardCode card, CardCode* run) {
    int from = -1;
    for (int i = 0; i < kSolStackSlots; ++i) {
        // The test against EMPTY_CARD keeps a request for no card from matching an empty slot; it
        // ends in the assertion instead.
        if (cards[i] == card && card != EMPTY_CARD) {
            from = i;
            break;
        }
    }
    if (from < 0) {
        Assert("false", kSolSearchSource, __LINE__);
        run[0] = EMPTY_CARD;
        return;
    }
    int n = 0;
    for (int i = from; i < kSolStackSlots && cards[i] != EMPTY_CARD; ++i) {
        run[n++] = cards[i];
        cards[i] = EMPTY_CARD;
        faceUp[i] = 0;
    }
    // A run of all 104 cards has no end mark, which is why PutRun also stops at the slot count.
    if (n < kSolStackSlots) run[n] = EMPTY_CARD;
}

void SolStack::PutRun(const CardCode* run) {
    int slot = Size();
    if (slot >= kSolStackSlots) {
        Assert("false", kSolSearchSource, __LINE__);
        return;
    }
    for (int i = 0; i < kSolStackSlots && run[i] != EMPTY_CARD && slot < kSolStackSlots; ++i, ++slot) {
        cards[slot] = run[i];
        faceUp[slot] = 1;
    }
}

// The coins.

int32_t SolSearchCoins::Next() {
    // splitmix64, the top 31 bits of each output.
    uint64_t z = (m_nState += 0x9E3779B97F4A7C15ull);
    // The mixing works on a copy; only m_nState carries over, so setting the seed is enough to
    // restart the sequence.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int32_t>(z >> 33);
}

SolSearchCoins& SolSearchCoins::Shared() {
    // Made on the first call and kept for the whole run, so the flips one model takes move the
    // stream on for the next.
    static SolSearchCoins coins;
    return coins;
}

// The try.

bool SolitaireSearchState::RunTry() {
    ReadOptionsAndDeal();
    // The deal is recorded before the first move, because play shifts the cards it is read from.
    RecordDeal();
    const int cap = GetStepCap();
    m_nSteps = 0;
    // A cap of 0 or less means no limit, and then only a finished or hopeless position ends the
    // try. Under the default cap the loop stops after 200 moves.
    while (!IsOver() && (cap <= 0 || m_nSteps < cap)) {
        if (CannotBeWon()) {
            DebugLog("Game lost after %d moves.\n", m_nSteps);
            return false;
        }
        SolSearchMove move{};
        ChooseMove(move);
        ApplyMove(move);
        ++m_nSteps;
    }
    // The result is tested again because the loop may also have ended at the cap. A win made by
    // the 200th move still counts.
    if (IsOver() && IsWon()) {
        DebugLog("Found a winning hand after %d moves\n", m_nSteps);
        return true;
    }
    if (IsLost())
        DebugLog("Game lost after %d moves.\n", m_nSteps);
    else
        DebugLog("Gave up search after %d moves.\n", m_nSteps);
    return false;
}

bool SolitaireSearchState::GetRuleFlag(int index) const {
    return m_pGame && m_pGame->GetRuleFlag(index);
}

void SolitaireSearchState::Fail(const char* expression, int line) {
    Assert(expression, kSolSearchSource, line);
}

// The deck.

// The pack as a single deck of 52 is built, clubs to spades, each ace to king, then shuffled
// by one Fisher-Yates pass on the application's generator.
SolSearchDeck::SolSearchDeck() {
    int n = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = 1; rank <= KING; rank++) m_aCards[n++] = MakeCard(rank, suit);
    for (int i = kSolSearchDealSize - 1; i >= 1; i--) {
        const int j = RandomInt(i + 1);
        const CardCode t = m_aCards[j];
        m_aCards[j] = m_aCards[i];
        m_aCards[i] = t;
    }
}

CardCode SolSearchDeck::Deal() {
    if (m_nTop < 0) {
        Assert("FALSE", kSolSearchSource, __LINE__);
        return EMPTY_CARD;
    }
    // m_nTop runs from 51 down to -1, so 52 cards can be dealt, and the next call is reported and
    // gives EMPTY_CARD.
    return m_aCards[m_nTop--];
}

void SolSearchDeck::CheckEmpty() const {
    if (m_nTop >= 0) Assert("deck->IsEmpty()", kSolSearchSource, __LINE__);
}

void CopySearchDealToDeck(const CardCode* deal, Solitaire_Deck& deck) {
    for (int i = 0; i < kSolSearchDealSize; ++i) {
        SolCard* card = deck.GetCard(kSolSearchDealSize - 1 - i);
        // Without a deal the deck keeps the cards it has.
        if (!card || !deal) continue;
        const int suit = CardSuitToOldSuit(GetSuit(deal[i]));
        // The rank takes the low four bits and the suit the bits above: rank 13 in suit 2 packs to
        // 13 + 32 = 45.
        card->SetPackedCard(static_cast<uint8_t>(GetRank(deal[i]) | suit << 4));
    }
}

bool GoesOnWrappingFoundation(CardCode card, CardCode top, int baseRank) {
    if (card == EMPTY_CARD) return false;
    if (top == EMPTY_CARD) return GetRank(card) == baseRank;
    if (GetSuit(card) != GetSuit(top)) return false;
    // The king needs its own case, as no card has rank 14. From base rank 5 a foundation runs 5 up
    // to the king, then the ace up to 4.
    return GetRank(card) == GetRank(top) + 1 || (GetRank(card) == 1 && GetRank(top) == KING);
}
