// Where each card is as far as one seat can know (the pick test's table), and a copy of a card
// pile that the test and the computer player may change freely.
#pragma once

#include <cstdint>

#include "Card/rummy500/rummymeld.h"
#include "shell/card/cardcode.h"

constexpr int RUMMY_PILE_SIZE = 52;

enum RummyCardLocation {
    RUMMY_CARD_LOCATION_UNKNOWN = -1,
    RUMMY_CARD_LOCATION_HUMAN = 0,
    RUMMY_CARD_LOCATION_AI = 1,
    RUMMY_CARD_LOCATION_MELD = 2,
    RUMMY_CARD_LOCATION_DISCARD = 3,
};

struct RummyCardList {
    CardCode m_aCards[RUMMY_PILE_SIZE] = {};

    void Clear();
    void CopyFrom(const CardCode* cards);
    int GetSize() const;
    CardCode GetAt(int i) const;
    CardCode GetTop() const;
    bool HasCard(CardCode card) const;
    int CountRank(int rank) const;
    int CountSuit(int suit) const;
    // The list holds the two cards of the suit that make a run with `rank`: above, around or
    // below it (each rank within 1 to 14, 1 read as the ace).
    bool HasRunAbove(int rank, int suit) const;
    bool HasRunAround(int rank, int suit) const;
    bool HasRunBelow(int rank, int suit) const;
    void Log() const;
};

// Rows are suits, columns ranks 0 to 14; column 1 mirrors the ace in column 14.
class RummyCardLocations {
public:
    RummyCardLocations();
    void Clear();
    void SetLocation(CardCode card, int code);
    int GetLocation(CardCode card) const { return GetLocationAt(GetRank(card), GetSuit(card)); }
    // -1 for a rank outside 1 to 14 or a suit outside the four.
    int GetLocationAt(int rank, int suit) const;
    // The code of the card of the same suit `steps` ranks away, stepping past the ace.
    int GetLocationStepped(CardCode card, int steps) const;
    void Save();
    void Restore();
    int CountRankAt(int code, int rank) const;
    int CountCode(int code) const;
    int CountOtherCode(int code) const;
    int CountHuman() const { return CountCode(RUMMY_CARD_LOCATION_HUMAN); }
    int CountAI() const { return CountCode(RUMMY_CARD_LOCATION_AI); }
    int CountUnknown() const { return CountCode(RUMMY_CARD_LOCATION_UNKNOWN); }
    // The melds' cards are code 2, `ownCards` 1, `otherCards` 0, the pile's 3; later writes win.
    void Build(const RummyMeldSet& melds, const RummyCardList& pile, const CardCode* ownCards,
               const CardCode* otherCards);
    // The cards in each seat's hand, which both seats see.
    void SetHandSizes(int human, int ai);
    // The chance, from the computer seat's side, that the card can still be had; and the same
    // from the human seat's side.
    double GetAvailability(CardCode card) const;
    double GetOpponentAvailability(CardCode card) const;
    int GetUnknownChance(CardCode card) const;
    int GetHumanChance(CardCode card) const;
    void Log() const;

    bool operator==(const RummyCardLocations& other) const;

private:
    int32_t m_aLive[4][15];
    int32_t m_aSaved[4][15];
    int32_t m_nHandSize[2] = {};
};
