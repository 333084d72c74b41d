/*
 * Keeps the known voids of a hidden hand and deals the unplayed cards of two such hands again. The
 * redeal pools both hands' unplayed cards, places those that a void forces, then draws the rest at
 * random until one hand is full. Played cards keep their places throughout.
 */
#include "Card/bridge/ai/bridgeaitrialhand.h"

#include <initializer_list>

#include "Card/bridge/ai/bridgeaicheck.h"
#include "kivlib/platform/random.h"

namespace {

int Draw(Random* random, int limit) {
    return random ? static_cast<int>(random->GetRandom(static_cast<uint32_t>(limit))) : RandomInt(limit);
}

// Appends a card to the unplayed cards; the caller keeps the hand at 13 cards or fewer.
void Append(BridgeAIHand& hand, const BridgeAICard& card) {
    // Unplayed cards follow the played ones in one array: with 5 played and 3 unplayed, the new
    // card goes to index 8.
    if (hand.CountCards() < 13) hand.m_bcCards[hand.m_nPlayed + hand.m_nUnplayed++] = card;
}

}  // namespace

bool BridgeAITrialHand::operator==(const BridgeAITrialHand& rhs) const {
    for (int i = 0; i < 4; i++)
        if (m_bVoid[i] != rhs.m_bVoid[i]) return false;
    return BridgeAIHand::operator==(rhs);
}

int BridgeAITrialHand::VoidIndex(const BridgeAISuit& suit, bool set) {
    // The flags run from clubs 0 to spades 3, opposite to the suit values, so the value cannot
    // serve as an offset directly.
    switch (suit.m_nValue) {
        case BRIDGEAI_CLUBS:
            return 0;
        case BRIDGEAI_DIAMONDS:
            return 1;
        case BRIDGEAI_HEARTS:
            return 2;
        case BRIDGEAI_SPADES:
            return 3;
        default:
            BRIDGE_CHECK(false,
                         set ? "bcsSet == BridgeAICard::SpadesSuit" : "bcsGet == BridgeAICard::SpadesSuit");
            return 3;
    }
}

void BridgeAITrialHand::SetVoid(const BridgeAISuit& bcsSet, bool flag) {
    m_bVoid[VoidIndex(bcsSet, true)] = flag;
}

bool BridgeAITrialHand::IsVoid(const BridgeAISuit& bcsGet) const {
    return m_bVoid[VoidIndex(bcsGet, false)];
}

void BridgeAITrialHand::RedealUnplayedCards(BridgeAITrialHand& other, Random* random) {
    BridgeAICard pool[26];
    int n = 0;
    for (BridgeAIHand* hand : {static_cast<BridgeAIHand*>(this), static_cast<BridgeAIHand*>(&other)}) {
        for (int i = 0; i < hand->m_nUnplayed && n < 26; i++)
            pool[n++] = hand->m_bcCards[hand->m_nPlayed + i];
        // Cleared only after the copy, so that Append starts again right behind the played cards.
        hand->m_nUnplayed = 0;
    }
    // Forced cards first: a suit one hand is void in belongs to the other.
    for (int i = n - 1; i >= 0; i--) {
        const BridgeAISuit suit(pool[i].m_nSuit);
        if (suit.IsSuit() && IsVoid(suit)) {
            Append(other, pool[i]);
        } else if (suit.IsSuit() && other.IsVoid(suit)) {
            Append(*this, pool[i]);
        } else {
            continue;
        }
        // The loop runs downwards, so the last pool card moved into this slot was already looked
        // at and left as free, or is this very card.
        pool[i] = pool[n - 1];
        n--;
    }
    while (n > 0) {
        n--;
        // Once one hand has 13 cards the other takes all that remain, without drawing.
        if (CountCards() >= 13) {
            Append(other, pool[n]);
        } else if (other.CountCards() >= 13) {
            Append(*this, pool[n]);
        } else {
            // After the decrement, indices 0 to n are still undealt. With four cards left n is 3;
            // if 1 is drawn, that card is dealt and the card at 3 moves into slot 1.
            const int k = Draw(random, n + 1);
            Append(Draw(random, 2) == 0 ? static_cast<BridgeAIHand&>(*this) : other, pool[k]);
            pool[k] = pool[n];
        }
    }
}
