// The four cover-link tables a save record keeps for games whose cards lie under others: per
// deck card, the deck index of the card each link names, or kSolNoLink.
#pragma once

#include <array>
#include <cstdint>

#include "Card/solitaire/solcardrecord.h"

class SolHand;
class Solitaire_Deck;

constexpr uint8_t kSolNoLink = 0xFF;

using SolLinkTable = std::array<uint8_t, 52>;

// The fields every cover-link arcade record holds: the four tables, both piles' next-card
// positions, the round's clock, round and total, and the common part. Each record lists its
// bytes in its own order.
struct SolCoverRecord {
    SolLinkTable anLeft{};
    SolLinkTable anRight{};
    SolLinkTable anDealtLeft{};
    SolLinkTable anDealtRight{};
    std::array<int32_t, 2> anNextX{};
    std::array<int32_t, 2> anNextY{};
    int32_t nSecondsLeft = 0;
    int32_t nRound = 0;
    int32_t nTotalScore = 0;
    uint8_t nClockStarted = 0;
    std::array<uint8_t, kSolCardRecordSize> anCommon{};
};

// A record's leading bytes: the four tables, then the next-card positions.
template <class IO, class Record>
void TransferCoverLinkTables(IO& io, Record& r) {
    for (auto* table : {&r.anLeft, &r.anRight, &r.anDealtLeft, &r.anDealtRight})
        io.Bytes(table->data(), table->size());
    for (auto& x : r.anNextX) io.Field(x);
    for (auto& y : r.anNextY) io.Field(y);
}

// Each deck card's four links into the tables.
void FillCoverLinks(const Solitaire_Deck& deck, SolCoverRecord& links);
// Whether every link is kSolNoLink or names a card of the deck.
bool AreCoverLinksSound(const Solitaire_Deck& deck, const SolCoverRecord& links);
// Each deck card's four links from the tables.
void RestoreCoverLinks(const Solitaire_Deck& deck, const SolCoverRecord& links);
// The dealt pile's cards linked (live and dealt) to the cards of the pile at the indexes
// getCovers gives for each card's index (-1 for none).
void LinkDealtCovers(SolHand& pile, void (*getCovers)(int index, int& left, int& right));
