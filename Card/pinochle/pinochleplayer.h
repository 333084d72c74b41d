// One seat at the Pinochle table: his hand, bid, meld list and points, his card in the trick,
// his counters and scores, and what his plays have shown of his hand.
#pragma once

#include <cstdint>

#include "Card/pinochle/pinochlecard.h"
#include "Card/pinochle/pinochlemeld.h"

class PinochleGame;

// Not an engine object: a plain class without virtual members.
class PinochlePlayer {
public:
    explicit PinochlePlayer(PinochleGame* game);
    ~PinochlePlayer();
    PinochlePlayer(const PinochlePlayer&) = delete;
    PinochlePlayer& operator=(const PinochlePlayer&) = delete;

    // Meld list.
    void AddMeld(int type, int suit, bool merge);
    void AddRunOverRoyalMarriage(int suit);
    // The count of the first entry of that type and suit (its index in `index`, -1 when none).
    int FindMeld(int type, int suit, int* index) const;
    int GetLastMeldType() const;
    void ClearMeldList();
    int GetMeldPictureColumn(int row) const;
    // Adds one copy of the meld and marks its cards in their class with a new meld group;
    // false, nothing changed, when CanMeld... refuses it. meldPoints is the caller's to update. A run over a
    // marriage takes the ace, ten and jack of trump beside a melded royal marriage.
    // merge: a copy joins an entry of its type; group: the meld group its cards take, 0 a new one.
    bool TakeMeld(int type, int suit, bool merge = true, int group = 0);
    bool CanMeldRunOverRoyalMarriage() const;

    // Meld tests: the human's picked cards, then whether the meld can be made.
    bool HasRunSelected() const;
    bool CanMeldRun() const;
    bool HasRoyalMarriageSelected() const;
    bool CanMeldRoyalMarriage() const;
    bool HasAcesAroundSelected() const;
    bool CanMeldAcesAround() const;
    bool HasKingsAroundSelected() const;
    bool CanMeldKingsAround() const;
    bool HasQueensAroundSelected() const;
    bool CanMeldQueensAround() const;
    bool HasJacksAroundSelected() const;
    bool CanMeldJacksAround() const;
    bool HasPinochleSelected() const;
    bool CanMeldPinochle() const;
    bool HasMarriageSelected(int suit) const;
    bool CanMeldMarriage(int suit) const;
    bool HasDixSelected() const;
    bool CanMeldDix() const;
    // The test of a meld type (the suit for a marriage).
    bool CanMeld(int type, int suit) const;

    // Picking.
    void SelectAllCards(bool on);
    int CountSelected() const;
    int CountSelectedOfSuit(int suit) const;
    int CountSelectedWithRank(int rank) const;
    void ClearCardSelection();
    int CountCards(int rank, int suit) const;

    // Neighbours by display position.
    PinochlePlayer* GetPartner() const;
    PinochlePlayer* GetNextPlayer() const;
    PinochlePlayer* GetLeftOpponent() const { return GetNextPlayer(); }
    PinochlePlayer* GetPreviousPlayer() const;

    // Play and points.
    void PlayCard(PinochleCard* card);
    void EndTrick();
    void TakeCounters();
    void TakePartnerCounters();
    void TakeCardPoints();
    void ResetForHand();
    void ResetScore() { gameScore = 0; }
    void SetSeat(int newSeat, int newPosition);
    // The seat at the table: the hand emptied unless keepCards, the character at its place, the
    // plaque's bid, the hand laid out.
    void PrepareSeat(bool keepCards);
    void PlaceCharacter(bool keepCards);
    // The auction games' plaque: his bid or his pass while the auction runs.
    void ShowBid();
    bool IsHuman() const;
    PinochlePlayer* GetTrickWinnerBefore() const;
    PinochleGame& GetGame() const { return *m_pGame; }
    bool IsPartnerWinningTrick() const;

    uint8_t iMeldsInList = 0;
    MeldEntry meldList[MELD_TILES];
    int16_t seat = -1;
    int16_t position = -1;
    PinochleHand* hand = nullptr;
    PinochleCard* cardPlayed = nullptr;
    uint8_t lastTrickCard = 0;
    bool hasDix = false;
    bool didMeld = false;
    bool hasPassed = false;
    bool isBidding = false;
    int16_t bid = 90;
    bool dixChecked = false;
    int16_t meldPoints = 0;
    int16_t handScore = 0;
    int16_t countersTaken = 0;
    bool saidPlayLine = false;
    bool saidTrickLine = false;
    bool saidMeldLine = false;
    int16_t gameScore = 0;
    int16_t reserved = 0;
    int16_t trumpChoice = 0;
    bool signalledSuit[5] = {};
    bool voidInSuit[5] = {};
    int16_t highestHeld[5] = {6, 6, 6, 6, 6};

private:
    bool HasAround(int rank) const;
    // oneNew: two-hand wants one of the cards in no meld yet.
    bool CanMeldAround(int rank, bool oneNew) const;
    // The human's pick: a positive multiple of size cards, each passing `fits`.
    template <class Fits>
    bool PickIsWhole(int size, Fits fits) const;
    bool PickHasEach(const int* ranks, const int* suits, int n) const;
    // Points a trick's cards give under `points` (by rank).
    int TrickPoints(const int* points) const;

    PinochleGame* m_pGame;
};
