// The Crazy Eights table: every seat's hand and figure, the draw and discard piles, the suit
// buttons and the sign of the suit in force, the direction sign of Very Crazy, the status line
// and the results after a hand. It keeps no game data: Refresh rebuilds the table from the live
// position.
#pragma once

#include <cstdint>

#include "Card/carddealonbutton.h"
#include "Card/crazyeights/crazyeightschoosesuitdisplay.h"
#include "Card/crazyeights/crazyeightsplayerdisplay.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "kivlib/kivlib.h"

class CrazyStandingsDialog;
class CrazyStockDisplay;
class CrazyTable;
class kivActor;
class kivButton;
class kivFeature;
class kivText;
class kivView;

// Where a seat sits: its figure, its hand's origin and whether the hand runs across.
struct CrazySeatLayout {
    int32_t characterX = 0;
    int32_t characterY = 0;
    int32_t handX = 0;
    int32_t handY = 0;
    int32_t horizontal = 0;
};

// Table positions: 0 bottom, 1 left, 2 top, 3 right.
enum CrazyTablePosition { CRAZY_BOTTOM = 0, CRAZY_LEFT = 1, CRAZY_TOP = 2, CRAZY_RIGHT = 3 };

// The suit buttons' ids: spades, clubs, diamonds, hearts.
constexpr int CRAZY_SUIT_BUTTON_FIRST = 1000;
constexpr int CRAZY_SUIT_BUTTONS = 4;
// Mau-Mau: the buttons beside a playable drawn card.
constexpr int CRAZY_PLAY_DRAWN_BUTTON = 1100;
constexpr int CRAZY_PASS_DRAWN_BUTTON = 1101;
// The button that deals on after the results were put away with Esc.
constexpr int CRAZY_NEXT_HAND_BUTTON = 1102;
constexpr int CRAZY_DRAW_PILE_X = 325;
constexpr int CRAZY_DISCARD_PILE_X = 411;
constexpr int CRAZY_PILES_Y = 243;

class CrazyDisplay : public kivObject {
public:
    explicit CrazyDisplay(CrazyTable& table) : m_table(table) {}
    ~CrazyDisplay() override;

    void Init();
    // With hideHumanHands every human hand shows its back when several humans play.
    void Refresh(bool hideHumanHands);
    void RefreshPlaques();
    // Stops everything that moves before a new or restored game.
    void Reset();
    // The end of a hand: the standings with scoring, else a message box; the room script goes on
    // once the player has seen them. Esc puts them away without dealing on: the Next Hand button
    // then deals.
    void ShowResults();
    void ShowNextHandButton();
    void OnButtonClicked(int id);
    void HideAll();
    void HideStandings();
    void HideStatusText();
    // The table is drawn in the game's own pictures, unless a test flips the switch to the
    // player's own card design.
    static bool UsesOwnArtwork();
    // The window title: Very Crazy's, or the game's.
    static const char* GetTitleKey(const CrazyState& state);
    // Mau-Mau: the two buttons beside the drawn card of a human seat, else hidden.
    void RefreshMauMauButtons();
    // The hint id for the feature under the pointer while a human is to act; 0 for none. Only
    // reads the table.
    int GetHoverHint(kivFeature* feature) const;
    // The hints for a human whose turn it is, written through the room's hint output: what to do
    // now; the same for an ordinary turn, with a message of its own; pointers at what may be
    // clicked; and the expert's move shown with the demonstration pointer.
    void ShowHintMessage();
    void ShowTurnHint();
    void ShowHint();
    void ShowHintPointer();
    // The current human seat's visible display of the card; null (with an assertion) when none.
    CrazyClickableCardDisplay* FindHandCardDisplay(CardCode card) const;

    // A seat's table position: seat 1 sits at the top when exactly two seats are occupied.
    int GetPosition(int seat) const;
    static CrazySeatLayout GetLayoutOfPosition(int position);
    bool GetSeatLayout(int seat, CrazySeatLayout* layout) const;
    // The announcement of the special card just played; 0 (with an assertion) when none fits.
    static int GetSpecialCardSound(const CrazyState& state);
    // The sign of a named suit; 0 for anything else.
    static int GetSuitSignPicture(int suit);
    // The same in the player's own card design.
    static int GetPlainSuitSignPicture(int suit);
    // The suit of a suit button.
    static int GetButtonSuit(int id);

    // While a special card is announced the suit sign stays hidden.
    void SetAnnouncing(bool on) { m_bAnnouncing = on; }

    CrazyPlayerDisplay* GetPlayer(int seat) const;
    CrazyStockDisplay* GetDrawPile() const { return m_pDrawPile; }
    CrazyStockDisplay* GetDiscardPile() const { return m_pDiscardPile; }
    kivButton* GetSuitButton(int i) const { return m_apSuitButtons[i]; }
    kivButton* GetDrawnCardButton(int i) const { return m_apMauMauButtons[i]; }
    kivButton* GetNextHandButton() const { return m_nextHand.GetButton(); }
    kivView* GetChooseSuitPanel() const { return m_pChooseSuitPanel; }
    kivActor* GetSuitSign() const { return m_pSuitSign; }
    kivView* GetDirectionPanel() const { return m_pDirectionPanel; }
    kivActor* GetDirectionArrow() const { return m_pDirectionArrow; }
    kivText* GetStatusText() const { return m_pStatusText; }
    kivView* GetStatusPanel() const { return m_pStatusPanel; }
    CrazyStandingsDialog* GetStandings() const { return m_pStandings; }

private:
    // The current seat when it is a human's; -1 otherwise.
    int GetHintSeat() const;
    // The demonstrated draw: a click on the draw pile.
    void DemonstrateDraw();
    void RefreshPiles();
    void RefreshSuitControls();
    void OnDrawnCardButton(int id);
    const char* StatusText(const CrazyState& state);

    CrazyTable& m_table;
    CrazyPlayerDisplay* m_apPlayers[CRAZY_NUM_PLAYERS] = {};
    kivView* m_pStatusPanel = nullptr;
    kivButton* m_apMauMauButtons[2] = {};
    CardDealOnButton m_nextHand;
    kivButton* m_apSuitButtons[CRAZY_SUIT_BUTTONS] = {};
    kivActor* m_pSuitSign = nullptr;
    kivView* m_pDirectionPanel = nullptr;
    kivActor* m_pDirectionArrow = nullptr;
    CrazyStockDisplay* m_pDrawPile = nullptr;
    CrazyStockDisplay* m_pDiscardPile = nullptr;
    kivText* m_pStatusText = nullptr;
    CrazyChooseSuitDisplay* m_pChooseSuitPanel = nullptr;
    CrazyStandingsDialog* m_pStandings = nullptr;
    bool m_bAnnouncing = false;
    // The status line's formatted text.
    char m_szStatus[256] = {};
};
