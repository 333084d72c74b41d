/*
 * Turns each card's four cover pointers into deck indexes for a save record and back, and sets
 * them for a fresh deal. AreCoverLinksSound must accept the tables before RestoreCoverLinks, which
 * uses each link as an index without a range test.
 */
#include "Card/solitaire/solcoverlinks.h"

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solhand.h"

void FillCoverLinks(const Solitaire_Deck& deck, SolCoverRecord& links) {
    auto id = [&deck](const SolCard* card) {
        return card ? static_cast<uint8_t>(deck.IndexOf(card)) : kSolNoLink;
    };
    // Bounded by the tables' 52 entries as well as the deck; entries past a shorter deck keep
    // their values.
    for (int i = 0; i < 52 && i < deck.Size(); ++i) {
        const SolCard* card = deck.GetCard(i);
        links.anLeft[i] = id(card->m_pLeftCover);
        links.anRight[i] = id(card->m_pRightCover);
        links.anDealtLeft[i] = id(card->m_pDealtLeftCover);
        links.anDealtRight[i] = id(card->m_pDealtRightCover);
    }
}

bool AreCoverLinksSound(const Solitaire_Deck& deck, const SolCoverRecord& links) {
    for (const SolLinkTable* table : {&links.anLeft, &links.anRight, &links.anDealtLeft, &links.anDealtRight})
        for (uint8_t link : *table)
            if (link != kSolNoLink && link >= deck.Size()) return false;
    return true;
}

void RestoreCoverLinks(const Solitaire_Deck& deck, const SolCoverRecord& links) {
    auto card = [&deck](uint8_t link) { return link == kSolNoLink ? nullptr : deck.GetCard(link); };
    for (int i = 0; i < 52 && i < deck.Size(); ++i) {
        SolCard* owner = deck.GetCard(i);
        owner->m_pLeftCover = card(links.anLeft[i]);
        owner->m_pRightCover = card(links.anRight[i]);
        owner->m_pDealtLeftCover = card(links.anDealtLeft[i]);
        owner->m_pDealtRightCover = card(links.anDealtRight[i]);
    }
}

void LinkDealtCovers(SolHand& pile, void (*getCovers)(int index, int& left, int& right)) {
    for (int i = 0; i < pile.Size(); ++i) {
        SolCard* card = pile.GetCard(i);
        int left = -1, right = -1;
        getCovers(i, left, right);
        // Live and dealt links start out equal. Index 0 is a real card, so only negative values
        // mean no cover.
        card->m_pLeftCover = card->m_pDealtLeftCover = left >= 0 ? pile.GetCard(left) : nullptr;
        card->m_pRightCover = card->m_pDealtRightCover = right >= 0 ? pile.GetCard(right) : nullptr;
    }
}
