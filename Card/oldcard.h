// The older card model: cards that are scene objects carrying their own rank and suit
// (DravoCard, Card with its CardView), hands and decks as lists of them, the motion that lifts
// a card while it flies, the older suit numbering and a rectangle-overlap test.
//
// Older suit numbering: 0 spades, 1 clubs, 2 diamonds, 3 hearts. Ranks 1..14, 14 the ace high.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "kivlib/kivlib.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivview.h"
#include "shell/card/cardcode.h"

class Random;
class kivEvent;

// 0..3 in the older numbering to the card codes' suits; anything else: assertion, SPADES.
CardSuit OldSuitToCardSuit(int oldSuit);
// The card codes' suits to 0..3; anything else: assertion, 4.
int CardSuitToOldSuit(int suit);

// The blank card some solitaires show in place of an ace; a face never replaces it.
constexpr int kBlankCardView = 27760;

class DravoCard : public kivActor {
public:
    DravoCard();
    ~DravoCard() override;

    void Init() override;
    // Left drag with the card raised to priority 100, back to its priority on release; a right
    // press is only claimed.
    void HandleEvent(kivEvent& event) override;

    void ClearFlags();
    void SetFaceView(int view) { m_nFaceView = view; }
    int GetFaceView() const { return m_nFaceView; }
    void SetBackView(int view) { m_nBackView = view; }
    int GetBackView() const { return m_nBackView; }
    void SetRank(int rank) { m_nRank = rank; }
    int GetRank() const { return m_nRank; }
    void SetSuit(int suit) { m_nSuit = suit; }
    int GetSuit() const { return m_nSuit; }
    void SetOwner(int owner) { m_nOwner = owner; }
    int GetOwner() const { return m_nOwner; }
    void SetPilePriority(int priority) { m_nPilePriority = priority; }
    int GetPilePriority() const { return m_nPilePriority; }
    void SetVariant(int variant) { m_nVariant = variant; }
    int GetVariant() const { return m_nVariant; }
    void SetFlag(uint8_t flag) { m_nFlag = flag; }
    uint8_t GetFlag() const { return m_nFlag; }

    void SavePriority() { m_nSavedPriority = GetPriority(); }
    int GetSavedPriority() const { return m_nSavedPriority; }
    void SavePosition();
    int GetSavedX() const { return m_nSavedX; }
    int GetSavedY() const { return m_nSavedY; }
    bool IsDragging() const { return m_bLeftPressed; }

    // rank | suit << 4.
    uint8_t GetPackedCard() const;
    // Takes rank and suit and the face view they give; the card is not redrawn.
    void SetPackedCard(uint8_t packed);

    void ShowFace();
    // Under the "ShowAllHands" debug setting the face is shown instead.
    void ShowBack();
    bool IsFaceUp() const { return m_bFaceUp; }
    void SetFaceUp(bool faceUp) { m_bFaceUp = faceUp; }

private:
    uint8_t m_nFlag = 0;
    int32_t m_nSavedX = 0;
    int32_t m_nSavedY = 0;
    int32_t m_nSavedPriority = 0;
    int32_t m_nVariant = 0;
    int32_t m_nFaceView = 0;
    int32_t m_nBackView = 0;
    int32_t m_nGrabX = 0;
    int32_t m_nGrabY = 0;
    int32_t m_nPilePriority = 0;
    int32_t m_nRank = 0;
    int32_t m_nSuit = 0;
    int32_t m_nOwner = 0;
    bool m_bFaceUp = false;
};

// A list of cards (not owned) with a home position and a fanning direction.
class Hand : public kivList {
public:
    Hand();
    ~Hand() override;

    void SetId(int id) { m_nId = id; }
    int GetId() const { return m_nId; }
    void SetKind(int kind) { m_nKind = kind; }
    int GetKind() const { return m_nKind; }
    void SetHomeX(int x) { m_nHomeX = x; }
    int GetHomeX() const { return m_nHomeX; }
    void SetHomeY(int y) { m_nHomeY = y; }
    int GetHomeY() const { return m_nHomeY; }
    void SetNextX(int x) { m_nNextX = x; }
    int GetNextX() const { return m_nNextX; }
    void SetNextY(int y) { m_nNextY = y; }
    int GetNextY() const { return m_nNextY; }
    // 0 fans downwards, 1 to the right, any other value does not fan.
    void SetDirection(int direction) { m_nDirection = direction; }
    int GetDirection() const { return m_nDirection; }
    void SetSpread(bool spread) { m_bSpread = spread; }
    bool IsSpread() const { return m_bSpread; }
    void SetFlag(uint8_t flag) { m_nFlag = flag; }
    uint8_t GetFlag() const { return m_nFlag; }

    // The priority for the card on top: number of cards + 5.
    int GetTopPriority() const { return Size() + 5; }
    void AdvancePosition();
    void RetreatPosition();

private:
    int32_t m_nNextX = 0;
    int32_t m_nNextY = 0;
    int32_t m_nHomeX = 0;
    int32_t m_nHomeY = 0;
    int32_t m_nDirection = 0;
    int32_t m_nKind = 0;
    bool m_bSpread = false;
    int32_t m_nId = 0;
    uint8_t m_nFlag = 0;
};

class CardView;

// The small card value of the older decks, with a view made on demand.
class Card : public kivObject {
public:
    Card();
    ~Card() override;
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    // Clears the bookkeeping fields; rank, suit, face view and value stay.
    void Reset();
    // Makes the view when there is none: hidden, showing the face view's first frame.
    void CreateView();
    CardView* GetView() const { return m_pView; }
    // cel -1 means 0.
    void ShowFace(int cel);
    // The player's card back at priority 100 when raised, else 9.
    void ShowBack(bool raised);

    void SetData1(int value) { m_nData1 = value; }
    int GetData1() const { return m_nData1; }
    void SetData2(int value) { m_nData2 = value; }
    int GetData2() const { return m_nData2; }
    void SetRank(int rank) { m_nRank = rank; }
    int GetRank() const { return m_nRank; }
    void SetSuit(int suit) { m_nSuit = suit; }
    int GetSuit() const { return m_nSuit; }
    void SetFaceView(int view) { m_nFaceView = view; }
    int GetFaceView() const { return m_nFaceView; }
    // rank - 1; 13 for an ace made high.
    void SetValue(int value) { m_nValue = value; }
    int GetValue() const { return m_nValue; }
    void SetOwner(int owner) { m_nOwner = owner; }
    int GetOwner() const { return m_nOwner; }
    void SetMarked(bool marked) { m_bMarked = marked; }
    bool IsMarked() const { return m_bMarked; }

private:
    CardView* m_pView = nullptr;
    int32_t m_nData1 = 0;
    int32_t m_nData2 = 0;
    int32_t m_nRank = 0;
    int32_t m_nSuit = 0;
    int32_t m_nFaceView = 0;
    int32_t m_nValue = 0;
    int32_t m_nOwner = -1;
    bool m_bMarked = false;
};

// A draggable card picture; a right press throws it to a random place on the table.
class CardView : public kivActor {
public:
    CardView();
    void HandleEvent(kivEvent& event) override;
    int GetSavedPriority() const { return m_nSavedPriority; }

private:
    int32_t m_nSavedX = 0;
    int32_t m_nSavedY = 0;
    int32_t m_nGrabX = 0;
    int32_t m_nGrabY = 0;
    int32_t m_nSavedPriority = 0;
    int32_t m_nSpare = 0;
};

// A list with a deal index that owns its cards and deletes them: what both decks share.
class DealingDeck : public kivList {
public:
    ~DealingDeck() override;

    // Five passes of swaps with the shell's random draws.
    virtual void Shuffle();
    // Five passes over the first count cards with the deck's own generator.
    void ShuffleWithGenerator(int count);
    void SetGenerator(Random* generator) { m_pGenerator = generator; }

    void SetDealIndex(int index) { m_nDealIndex = index; }
    int GetDealIndex() const { return m_nDealIndex; }

protected:
    // The object at the deal index (null outside the list); the index goes down by one either way.
    kivObject* DealNext();
    // Each card where a pack added suit by suit, ace last, holds its aces (12, 25, 38 and 51).
    template <class CardType>
    void SetAceRankOf(int rank) {
        for (int at : {12, 25, 38, 51})
            if (at < Size()) static_cast<CardType*>(At(at))->SetRank(rank);
    }

private:
    Random* m_pGenerator = nullptr;
    int32_t m_nDealIndex = 0;
};

// A deck of Card objects.
class Deck : public DealingDeck {
public:
    Card* DealCard() { return static_cast<Card*>(DealNext()); }
    void SetAceRank(int rank) { SetAceRankOf<Card>(rank); }
    // Puts the card at the front of the list.
    void AddCard(Card* card, int rank, int suit, bool aceHigh);
    // Replaces the jokers at the front of the list by n new ones (rank 15).
    void SetJokerCount(int n);
    int GetJokerCount() const { return m_nJokers; }
    // Takes the jokers off the front of the list and deletes them.
    void RemoveJokers();

private:
    int32_t m_nJokers = 0;
};

// A deck of DravoCards.
class DravoDeck : public DealingDeck {
public:
    DravoCard* DealCard() { return static_cast<DravoCard*>(DealNext()); }
    void SetAceRank(int rank) { SetAceRankOf<DravoCard>(rank); }
    // Puts the card at the front of the list with its face and back views, and initialises it.
    void AddCard(DravoCard* card, int rank, int suit, bool aceHigh);
};

class CardMotion : public kivMotion {
public:
    explicit CardMotion(kivScript* caller);
    void Init(kivActor* actor) override;
    void MoveDone() override;
    void SetCueCaller(bool cue) { m_bCueCaller = cue; }

private:
    bool m_bCueCaller = true;
    int32_t m_nSavedPriority = 0;
};

// Inclusive edges: a corner of one inside the other, one lying across the other, or the
// second's centre inside the first.
bool RectanglesOverlap(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                       int bottom2);
