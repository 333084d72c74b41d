// The Cribbage table: both seats (figure, peg tag and hand), the crib, the two pegging rows with
// their shades, the undealt pack, the count, the Go button, the crib tray, the board with its
// pegs and the points bubble, and the score, muggins and quick-count dialogs. It keeps no game
// data: Refresh lays the table out from the state.
#pragma once

#include <cstdint>
#include <memory>

#include "Card/cribbage/cribbageboard.h"
#include "Card/cribbage/cribbagecarddisplay.h"
#include "Card/cribbage/cribbagestate.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivlib.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"

class CribbageTable;
class CribbageStandingsDialog;
class CribbageHandScoreDialog;
class CribbageMugginsScoreDialog;
class CribbageQuickMugginsScoreDialog;
class CribbageQuickCountsDialog;
class kivFeature;

struct CribbageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// One seat's figure and its six hand cards.
class CribbagePlayerDisplay : public kivObject {
public:
    explicit CribbagePlayerDisplay(CribbageTable& table) : m_table(table) {}
    ~CribbagePlayerDisplay() override;

    void Init(int seat);
    void PlaceCharacter();
    void UpdatePegTag();
    void Refresh();
    void PlaceCard(int i, CardCode card, int dx);
    // The slot that shows the card after the seat's hand is copied in; null when none.
    CribbageCardDisplay* FindCard(CardCode card);
    CribbageCardDisplay* GetCard(int i) const {
        return i >= 0 && i < CRIBBAGE_DEAL_SIZE ? m_apCards[i].get() : nullptr;
    }
    void Hide();

private:
    CribbageTable& m_table;
    int m_nSeat = -1;
    std::unique_ptr<CribbageCardDisplay> m_apCards[CRIBBAGE_DEAL_SIZE];
};

class CribbageCribDisplay : public kivObject {
public:
    explicit CribbageCribDisplay(CribbageTable& table);
    ~CribbageCribDisplay() override;
    void Refresh();
    // Beside the dealer's hand: its hand card i position + (200, -15).
    CribbagePoint GetCardPosition(int i) const;
    static int GetCardPriority(int i) { return 2 * i + 110; }
    CribbageCardDisplay* GetCard(int i) const { return m_apCards[i].get(); }
    void Hide();

private:
    CribbageTable& m_table;
    std::unique_ptr<CribbageCardDisplay> m_apCards[CRIBBAGE_CRIB_SLOTS];
};

// The cards played in this hand, north's row above south's, and the shades over the cards of
// finished sequences.
class CribbageTrickDisplay : public kivObject {
public:
    explicit CribbageTrickDisplay(CribbageTable& table) : m_table(table) {}
    ~CribbageTrickDisplay() override;
    void Init();
    void Refresh();
    void ShadeAllCards();
    void ShadeCardsOf(int seat);
    void ClearShades();
    void RestoreShades();
    static CribbageRect GetPlayArea(int seat);
    // Where the seat's next card goes, as the last Refresh left it.
    CribbagePoint GetNextSlot(int seat) const;
    CribbageCardDisplay* GetCard(int i) const { return m_apCards[i].get(); }
    kivView* GetShade(int i) const { return m_apShades[i].get(); }
    void Hide();

private:
    void PlaceCard(int i, CardCode card);
    void Shade(int i);

    CribbageTable& m_table;
    std::unique_ptr<CribbageCardDisplay> m_apCards[CRIBBAGE_PLAY_CARDS];
    std::unique_ptr<kivView> m_apShades[CRIBBAGE_PLAY_CARDS];
    CribbagePoint m_next[CRIBBAGE_NUM_PLAYERS];
    int m_nPriority = 5;
};

class CribbageGoButton : public kivButton {
public:
    explicit CribbageGoButton(CribbageTable& table) : m_table(table) {}
    void Click() override;

private:
    CribbageTable& m_table;
};

class CribbageTrayOkayButton : public kivButton {
public:
    explicit CribbageTrayOkayButton(CribbageTable& table) : m_table(table) {}
    // Sends the two tray cards to the crib.
    void Click() override;

private:
    CribbageTable& m_table;
};

// Where a human chooses his two crib cards; after OK it shows the sent copies until the crib
// animation takes them.
class CribbageTrayDisplay : public kivView {
public:
    explicit CribbageTrayDisplay(CribbageTable& table);
    ~CribbageTrayDisplay() override;
    void Init() override;
    bool ShouldShow() const;
    void Show() override;
    void Hide() override;
    void MarkSent();
    void ClearSent();
    CribbageRect GetArea() const;
    CribbageCardDisplay* FindCard(CardCode card);
    CribbageCardDisplay* GetSlot(int i) const { return m_apSlots[i].get(); }
    CribbageCardDisplay* GetSent(int i) const { return m_apSent[i].get(); }
    CribbageTrayOkayButton* GetOkButton() const { return m_pOk.get(); }
    bool IsSent() const { return m_bSent; }

private:
    CribbageTable& m_table;
    std::unique_ptr<CribbageCardDisplay> m_apSlots[2];
    std::unique_ptr<CribbageCardDisplay> m_apSent[2];
    std::unique_ptr<kivText> m_pTitle;
    std::unique_ptr<CribbageTrayOkayButton> m_pOk;
    bool m_bSent = false;
};

class CribbageCountDisplay : public kivView {
public:
    explicit CribbageCountDisplay(CribbageTable& table) : m_table(table) {}
    void Init() override;
    void Show() override;
    void Hide() override;
    void SetCount(int n);
    kivText* GetText() const { return m_pText.get(); }

private:
    CribbageTable& m_table;
    std::unique_ptr<kivText> m_pText;
};

class CribbageDisplay : public kivObject {
public:
    explicit CribbageDisplay(CribbageTable& table);
    ~CribbageDisplay() override;

    void Init();
    void Refresh();
    void OnButtonClicked(int32_t /*id*/) {}
    // A new hand: no Go button, pack, count, bubble or shades.
    void ClearTable();
    void SetGoButton(bool show, bool enable);
    void ConcealHands();
    void RefreshSeats();
    void PlaceCharacters();
    static CribbagePoint GetSeatPosition(int seat);
    static CribbagePoint GetHandCardPosition(int seat, int i);
    static int GetHandCardPriority(int seat, int i);
    // Drops the running animation and the room script's timer; characters stop.
    void Reset();
    // A restored game: shades from the state, each seat's rear peg moves next.
    void OnRestored();
    void ShowPegPoints(bool heels, bool go, int goSeat);
    void HidePegPoints();

    void ShowStandings();
    void HideStandings();
    void OpenHandScoreDialog(bool isCrib);
    // Quick-count mode: the count is pegged without the dialog.
    void PegHandCount();
    void OpenMugginsDialog(int points, bool isCrib);
    void OpenQuickCountsDialog();
    void OpenQuickMugginsDialog(int seat, int points, bool isCrib);
    // The dialogs close through these; each is disposed at the next frame.
    void CloseHandScoreDialog();
    void CloseMugginsDialog();
    void CloseQuickCountsDialog();
    void CloseQuickMugginsDialog();

    // Hints for the human whose turn it is: the message for the table element under the pointer,
    // the message for the moment, pointers at what to act on, and a demonstrated move (the expert
    // computer player's). Nothing while no human acts.
    int GetHoverHint(kivFeature* feature) const;
    int GetHintId() const;
    void ShowHint();
    void ShowHintPointer();
    // The human seat that must act now, -1 when none.
    int GetHintSeat() const;

    CribbageTable& GetTable() const { return m_table; }
    CribbagePlayerDisplay* GetPlayer(int seat) const { return m_apPlayers[seat == 1 ? 1 : 0].get(); }
    CribbageCribDisplay* GetCrib() const { return m_pCrib.get(); }
    CribbageTrickDisplay* GetTrick() const { return m_pTrick.get(); }
    CribbageStockDisplay* GetStock() const { return m_pStock.get(); }
    CribbageBoardDisplay* GetBoard() const { return m_pBoard.get(); }
    CribbagePegPointsDisplay* GetPegPoints() const { return m_pPegPoints.get(); }
    CribbageGoButton* GetGoButton() const { return m_pGo.get(); }
    CribbageTrayDisplay* GetTray() const { return m_pTray.get(); }
    CribbageCountDisplay* GetCount() const { return m_pCount.get(); }
    CribbageStandingsDialog* GetStandings() const { return m_pStandings; }
    CribbageHandScoreDialog* GetHandScoreDialog() const { return m_pHandScore; }
    CribbageMugginsScoreDialog* GetMugginsDialog() const { return m_pMuggins; }
    CribbageQuickMugginsScoreDialog* GetQuickMugginsDialog() const { return m_pQuickMuggins; }
    CribbageQuickCountsDialog* GetQuickCountsDialog() const { return m_pQuickCounts; }

private:
    CribbageTable& m_table;
    std::unique_ptr<CribbagePlayerDisplay> m_apPlayers[CRIBBAGE_NUM_PLAYERS];
    std::unique_ptr<CribbageCribDisplay> m_pCrib;
    std::unique_ptr<CribbageTrickDisplay> m_pTrick;
    std::unique_ptr<CribbageStockDisplay> m_pStock;
    std::unique_ptr<CribbageBoardDisplay> m_pBoard;
    std::unique_ptr<CribbagePegPointsDisplay> m_pPegPoints;
    std::unique_ptr<CribbageGoButton> m_pGo;
    std::unique_ptr<CribbageTrayDisplay> m_pTray;
    std::unique_ptr<CribbageCountDisplay> m_pCount;
    // Planes: the shell disposes of them with the room; the display hides and releases them.
    CribbageStandingsDialog* m_pStandings = nullptr;
    CribbageHandScoreDialog* m_pHandScore = nullptr;
    CribbageMugginsScoreDialog* m_pMuggins = nullptr;
    CribbageQuickMugginsScoreDialog* m_pQuickMuggins = nullptr;
    CribbageQuickCountsDialog* m_pQuickCounts = nullptr;
};
