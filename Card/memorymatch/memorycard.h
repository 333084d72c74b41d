// A Memory Match card: a picture on one side, the deck colour's back on the other. It is the
// older card model's card with the picture's cels, a selectable flag and a click that turns it.
#pragma once

#include <cstdint>

#include "Card/oldcard.h"
#include "kivlib/kivscript.h"

class MemoryGame;
class kivEvent;

class MemoryCard : public DravoCard {
public:
    MemoryCard(MemoryGame& game, int index) : m_game(game), m_nIndex(index) {}

    // A click turns the card (it cannot be dragged).
    void HandleEvent(kivEvent& event) override;

    void TurnFaceUp();
    void TurnFaceDown();
    // The back's picture and cel; the face-up flag and the visibility stay.
    void ShowBackView();
    void MakeSelectable() { m_bSelectable = true; }
    void SetSelectable(bool selectable) { m_bSelectable = selectable; }
    bool IsSelectable() const { return m_bSelectable; }
    bool IsWild() const;
    void SetFaceCel(int cel) { m_nFaceCel = cel; }
    int GetFaceCel() const { return m_nFaceCel; }
    int GetBackCel() const { return m_nBackCel; }
    // The card's place in the deck, which is its index in the rules state.
    int GetIndex() const { return m_nIndex; }
    MemoryGame& GetGame() const { return m_game; }

private:
    MemoryGame& m_game;
    int32_t m_nIndex;
    int32_t m_nFaceCel = 0;
    int32_t m_nBackCel = 0;
    bool m_bSelectable = true;
};

// A card's flip: the back's other cel for a moment, then the face (or the back).
class MemoryFlipScript : public kivScript {
public:
    // toFace: back to front; else front to back.
    MemoryFlipScript(MemoryCard& card, bool toFace, int pace)
        : m_card(card), m_bToFace(toFace), m_nPace(pace) {}
    void ChangeState(int32_t state) override;

private:
    MemoryCard& m_card;
    bool m_bToFace;
    int32_t m_nPace;
};

// The names the game's turns use.
class BackToFrontScript : public MemoryFlipScript {
public:
    BackToFrontScript(MemoryCard& card, int pace) : MemoryFlipScript(card, true, pace) {}
};
class WildCardBackToFrontScript : public MemoryFlipScript {
public:
    WildCardBackToFrontScript(MemoryCard& card, int pace) : MemoryFlipScript(card, true, pace) {}
};
class FrontToBackScript : public MemoryFlipScript {
public:
    FrontToBackScript(MemoryCard& card, int pace) : MemoryFlipScript(card, false, pace) {}
};
