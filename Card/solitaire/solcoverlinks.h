// The four cover-link tables a save record keeps for games whose cards lie under others: per
// deck card, the deck index of the card each link names, or kSolNoLink.
#pragma once

#include <array>
#include <cstdint>

class Solitaire_Deck;

constexpr uint8_t kSolNoLink = 0xFF;

using SolLinkTable = std::array<uint8_t, 52>;

// A record's four tables, by reference.
struct SolCoverLinks {
    SolLinkTable& anLeft;
    SolLinkTable& anRight;
    SolLinkTable& anDealtLeft;
    SolLinkTable& anDealtRight;
};

template <class Record>
SolCoverLinks CoverLinksOf(Record& record) {
    return {record.anLeft, record.anRight, record.anDealtLeft, record.anDealtRight};
}

// Each deck card's four links into the tables.
void FillCoverLinks(const Solitaire_Deck& deck, SolCoverLinks links);
// Whether every link is kSolNoLink or names a card of the deck.
bool AreCoverLinksSound(const Solitaire_Deck& deck, SolCoverLinks links);
// Each deck card's four links from the tables.
void RestoreCoverLinks(const Solitaire_Deck& deck, SolCoverLinks links);
