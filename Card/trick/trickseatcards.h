// A seat's cards on a trick game's table: its hand, one display a slot, and its card in the
// current trick, each made for the seat and deleted with the holder; and the seat's figure.
#pragma once

#include "Card/trick/trickpoint.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/cardcode.h"

class Character;

// The seat's figure; null without a shell or a figure.
Character* GetTrickSeatCharacter(int seat);
// Puts the seat's figure at `at` with the priority.
void PlaceTrickSeatCharacter(int seat, TrickPoint at, int priority);
// Hides the seat's figure.
void HideTrickSeatCharacter(int seat);

template <class View, int Slots>
class TrickSeatCards {
public:
    TrickSeatCards() = default;
    TrickSeatCards(const TrickSeatCards&) = delete;
    TrickSeatCards& operator=(const TrickSeatCards&) = delete;
    ~TrickSeatCards() {
        for (View*& card : m_apHand) {
            delete card;
            card = nullptr;
        }
        delete m_pPlayed;
    }

    // Makes each display as View(table, seat) in the seat's variant, hidden; `afterHandCard(n)`
    // runs after the n-th hand display is made.
    template <class Table, class AfterHandCard>
    void Make(Table& table, int seat, AfterHandCard afterHandCard) {
        for (int n = 0; n < Slots; n++) {
            m_apHand[n] = new View(table, seat);
            m_apHand[n]->m_nVariant = seat;
            afterHandCard(n);
        }
        m_pPlayed = new View(table, seat);
        m_pPlayed->m_nVariant = seat;
    }
    template <class Table>
    void Make(Table& table, int seat) {
        Make(table, seat, [](int) {});
    }

    View* Hand(int n) const { return m_apHand[n]; }
    View* Played() const { return m_pPlayed; }
    // The visible hand display that shows the card; null when none does.
    View* FindHandCard(CardCode card) const {
        for (View* display : m_apHand)
            if (display && display->IsVisible() && display->m_nCard == card) return display;
        return nullptr;
    }

    void HideHand() {
        for (View* card : m_apHand) card->Hide();
    }
    void StopMotion() {
        for (View* card : m_apHand) card->SetMotion(nullptr);
        m_pPlayed->SetMotion(nullptr);
    }
    // The card on the table at `at`, face up in the seat's variant.
    void ShowPlayed(CardCode card, int seat, TrickPoint at, int priority) {
        m_pPlayed->m_nCard = card;
        m_pPlayed->m_bFaceDown = false;
        m_pPlayed->m_nVariant = seat;
        m_pPlayed->SetPosition(at.x, at.y);
        m_pPlayed->SetPriority(priority);
        m_pPlayed->Show();
    }
    // The n-th hand display at `at`: the card in the seat's variant, or face down a back in
    // `backVariant`.
    View* ShowHandCard(int n, CardCode card, bool faceUp, int seat, int backVariant, TrickPoint at,
                       int priority) {
        View* display = m_apHand[n];
        display->m_bFaceDown = false;
        display->m_nCard = faceUp ? card : FACE_DOWN_CARD;
        display->m_nVariant = faceUp ? seat : backVariant;
        display->SetPosition(at.x, at.y);
        display->SetPriority(priority);
        display->Show();
        return display;
    }

private:
    View* m_apHand[Slots] = {};
    View* m_pPlayed = nullptr;
};

// The hand display a seat's play leaves from (Player has FindHandCard and GetHandCard): with
// `fromPlace` (the hand lies face up) the card's own; otherwise the first, turned up as the
// card as it leaves.
template <class Player>
auto* TakeTrickCardToPlay(const Player& player, CardCode card, int seat, bool fromPlace) {
    if (fromPlace) {
        if (auto* own = player.FindHandCard(card)) return own;
        Assert("false", "trickseatcards", __LINE__);
        return player.GetHandCard(0);
    }
    auto* first = player.GetHandCard(0);
    first->m_nCard = card;
    first->m_nVariant = seat;
    first->m_bFaceDown = false;
    first->Show();
    return first;
}
