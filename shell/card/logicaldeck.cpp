/*
 * Holds a deck as an array that is dealt from its high end down to index 0. Build fills it and
 * sets the top to the last card, Shuffle mixes it, and DealCard only lowers the top, leaving dealt
 * codes in place. ArrangeFromIni puts named cards at the high end in dealing order, so it must run
 * after Shuffle, which would scatter them, and before the first card is dealt.
 */
#include "shell/card/logicaldeck.h"

#include <cstdio>

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"

namespace {

const int kMaxPresetHands = 5;

// Appends the ranks low..high of clubs, diamonds, hearts and spades, each card `copies` times.
void AddPack(LogicalDeck& deck, int low, int high, int copies = 1) {
    // The biggest deck Build makes, eight packs of 52 for type 4, takes 416 of the 1024 slots; a
    // new type must stay within that limit.
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        for (int rank = low; rank <= high; rank++) {
            for (int c = 0; c < copies; c++) deck.cards[deck.numCards++] = MakeCard(rank, suit);
        }
    }
}

void AddCardTo(LogicalDeck& deck, int rank, int suit) {
    deck.cards[deck.numCards++] = MakeCard(rank, suit);
}

}  // namespace

LogicalDeck::LogicalDeck() {
    ClearCards(cards, MAX_DECK_SIZE);
}

LogicalDeck::~LogicalDeck() = default;

void LogicalDeck::Build(int type) {
    deckType = type;
    // Slots past the new count keep the codes of an earlier, bigger build, so numCards marks the
    // end of the deck, not an empty slot.
    numCards = 0;
    switch (type) {
        case 0:
            AddPack(*this, 2, ACEHIGH);
            break;
        case 1:
            for (int p = 0; p < 2; p++) AddPack(*this, 2, ACEHIGH);
            break;
        case 2:
        case 3:
        case 4: {
            int packs = type == 2 ? 4 : type == 3 ? 6 : 8;
            for (int p = 0; p < packs; p++) AddPack(*this, 1, KING);
            break;
        }
        case 5:
            AddPack(*this, 1, KING);
            break;
        case 6:
            for (int p = 0; p < 2; p++) AddPack(*this, 1, KING);
            break;
        case 7:
            AddPack(*this, 2, ACEHIGH);
            // This joker has suit 0, which is why ArrangeFromIni accepts rank JOKER without a
            // suit.
            AddCardTo(*this, JOKER, ANY_SUIT);
            break;
        case 8:
            AddPack(*this, 2, ACEHIGH);
            AddCardTo(*this, JOKER, CLUBS);
            AddCardTo(*this, JOKER, DIAMONDS);
            break;
        case 9:
        case 10:
        case 11:
            // These types get no cards, so the top is set to -1.
            break;
        case 12:
            AddPack(*this, 1, TEN);
            AddCardTo(*this, JOKER, CLUBS);
            break;
        case 13:
            for (int p = 0; p < 2; p++) {
                AddPack(*this, 2, ACEHIGH);
                AddCardTo(*this, JOKER, CLUBS);
                AddCardTo(*this, JOKER, DIAMONDS);
            }
            break;
        case 14:
            // Here rank 14 is a card besides rank 1, not the ace again: 56 suit cards, 21 trumps
            // and the excuse make 78.
            AddPack(*this, 1, ACEHIGH);
            for (int trump = 1; trump <= 21; trump++) AddCardTo(*this, trump, TAROT_TRUMPS);
            AddCardTo(*this, 1, TAROT_EXCUSE);
            break;
        case 15:
        case 16:
            AddPack(*this, SEVEN, ACEHIGH);
            break;
        case 17:
            AddPack(*this, NINE, ACEHIGH, 2);
            break;
        case 18:
            AddPack(*this, 1, TEN);
            break;
        default:
            KIV_ASSERT(false);
            break;
    }
    SetTop(numCards - 1);
}

CardCode LogicalDeck::DealCard() {
    if (top < 0) {
        Assert("FALSE", __FILE__, __LINE__);
        return EMPTY_CARD;
    }
    return cards[top--];
}

void LogicalDeck::PutCard(int rank, int suit) {
    if (top < 0 || top >= numCards) {
        KIV_ASSERT(false);
        return;
    }
    cards[top++] = MakeCard(rank, suit);
}

void LogicalDeck::Shuffle(bool resetTop, Random* generator) {
    for (int i = numCards - 1; i >= 1; i--) {
        // The bound i + 1 lets j be i itself, so a card may stay in its place; without that some
        // orders could not come up.
        int j = generator ? static_cast<int>(generator->GetRandom(i + 1)) : RandomInt(i + 1);
        CardCode t = cards[j];
        cards[j] = cards[i];
        cards[i] = t;
    }
    // Dealt cards were mixed in as well. Without the reset, dealing goes on from the same index in
    // the new order.
    if (resetTop) SetTop(numCards - 1);
}

bool LogicalDeck::MoveCardTo(CardCode card, int pos) {
    return MoveCardFrom(card, pos, nullptr);
}

bool LogicalDeck::MoveCardFrom(CardCode card, int pos, const bool* heldSlots) {
    if (pos < 0 || pos >= numCards) {
        Assert("(0<=pos) && (pos<numCards)", __FILE__, __LINE__);
        return false;
    }
    for (int i = 0; i < numCards; i++) {
        if (heldSlots && heldSlots[i]) continue;
        if (cards[i] == card) {
            // A swap keeps the deck complete: the card that lay at pos takes the place of the one
            // moved there.
            cards[i] = cards[pos];
            cards[pos] = card;
            return true;
        }
    }
    DebugLog("problem arranging deck");
    return false;
}

void LogicalDeck::ArrangeFromIni(int nHands, int cardsPerHand, const char* keyPrefix, bool roundRobin) {
    if (nHands > kMaxPresetHands) {
        Assert("nHands <= 5", __FILE__, __LINE__);
        nHands = kMaxPresetHands;
    }
    char texts[kMaxPresetHands][256] = {};
    int counters[kMaxPresetHands] = {};
    VIniFile* settings = pApp ? pApp->GetSettings() : nullptr;
    for (int h = 0; h < nHands; h++) {
        char key[128];
        snprintf(key, sizeof(key), "%sHand%d", keyPrefix ? keyPrefix : "", h);
        if (settings) settings->GetString(key, "", texts[h], sizeof(texts[h]));
    }

    // A slot that has received its named card keeps it: a card named twice finds no free copy
    // and leaves its second slot to the shuffle.
    bool held[MAX_DECK_SIZE] = {};
    // Starts where a full deck's top is and steps down as DealCard does, so each slot visited is
    // the next card to be dealt.
    int pos = numCards - 1;
    auto visit = [&](int h) {
        int rank = 0;
        int suit = 0;
        ParseCardText(texts[h], counters[h], &rank, &suit);
        if ((rank != 0 && suit != 0) || rank == JOKER) {
            bool success = MoveCardFrom(MakeCard(rank, suit), pos, held);
            // Decks hold aces as rank 1 or as rank 14 depending on their type, so a round-robin
            // deal tries the other number before giving up.
            if (!success && roundRobin && (rank == ACEHIGH || rank == 1)) {
                success = MoveCardFrom(MakeCard(rank == ACEHIGH ? 1 : ACEHIGH, suit), pos, held);
                if (!success) Assert("success", __FILE__, __LINE__);
            }
            // Success also means that pos was in range, so this write stays inside the array even
            // when the hands ask for more cards than the deck has.
            if (success) held[pos] = true;
        }
        // Both advance even when no card was placed, so a missing or unreadable name costs only
        // its own slot.
        counters[h]++;
        pos--;
    };
    // With 52 cards, 4 hands and 13 cards each, the third card of hand 1 goes to slot 51 - (2 * 4
    // + 1) = 42 in round-robin order, and to 51 - (13 + 2) = 36 when whole hands are dealt in
    // turn.
    if (roundRobin) {
        for (int i = 0; i < cardsPerHand; i++) {
            for (int h = 0; h < nHands; h++) visit(h);
        }
    } else {
        for (int h = 0; h < nHands; h++) {
            for (int i = 0; i < cardsPerHand; i++) visit(h);
        }
    }
}
