// The Skat table as the player sees it on the 800 by 600 main plane: the three seats (bottom,
// left and right) with their figures, plaques, hands and trick cards, handed a pool of 32 card
// displays afresh on every refresh; the skat, the tray, the score and key panels, the Schenken,
// Kontra, last-trick and end-replay buttons, and the dialogs of the auction, the contract, the
// score sheet and the trick review. It keeps no game data: Refresh rebuilds the table from the
// rules state.
#pragma once

#include <cstdint>

#include "Card/skat/skatdialoghost.h"
#include "Card/skat/skatplayerdisplay.h"
#include "Card/skat/skatstate.h"
#include "Card/trick/trickpoint.h"
#include "Card/trick/trickseatdisplays.h"
#include "Card/trick/tricktabledisplay.h"

class kivPlane;

class SkatBidDialog;
class SkatCardDisplay;
class SkatContractDialog;
class SkatKeyDisplay;
class SkatPickupSkatDialog;
class SkatRamschBidGrandDialog;
class SkatReviewTricksDialog;
class SkatScoreDialog;
class SkatScoreDisplay;
class SkatTable;
class SkatTray;
class kivButton;

// The main plane's buttons (the tray's OK is button 100 too).
enum SkatButton : int {
    SKAT_BUTTON_SCHENKEN = 100,
    SKAT_BUTTON_KONTRA = 101,
    SKAT_BUTTON_LAST_TRICK = 102,
    SKAT_BUTTON_END_REPLAY = 103,
};

// Menu item of the review of the last trick.
constexpr int SKAT_CMD_REVIEW_LAST_TRICK = 100055;
constexpr int SKAT_CARD_POOL_SIZE = 32;

class SkatDisplay : public TrickTableDisplay, public SkatDialogHost {
public:
    explicit SkatDisplay(SkatTable& table) : m_table(table) {}
    ~SkatDisplay() override;

    void Init();
    // reveal: every hand face up (before a claimed finish).
    void Refresh(bool reveal = false);
    void UpdatePlayers(bool nameOnly, bool reveal);
    void ShowSkat();
    void ShowKontraButton();
    void HideKontraButton();
    // Stops what runs on the table: animations, dialogs, the flow's pending steps.
    void Reset();
    void OnButton(int id);

    void ShowBidDialog();
    void HideBidDialog();
    void ShowPickupSkatDialog();
    void ClosePickupSkatDialog();
    void ShowContractDialog();
    void CloseContractDialog();
    void ShowRamschBidGrandDialog();
    void CloseRamschBidGrandDialog();
    void ShowReview(bool lastTrickOnly, bool keepTrick);

    // What the dialogs ask of the table.
    SkatState& GetSkatState() override;
    SkatGame& GetSkatGame() override;
    SkatHooks& GetSkatHooks() override;
    void ShowScoreDialog() override;
    void HideScoreDialogs() override;
    void OpenTrickReview(bool lastTrickOnly, bool keepTrick) override {
        ShowReview(lastTrickOnly, keepTrick);
    }
    void StartNewGame() override;

    // The next free card display of the pool; null when all 32 are handed out.
    SkatCardDisplay* TakeCard();
    int GetNextFreeCard() const { return m_nNextFree; }
    SkatCardDisplay* GetPoolCard(int index) const { return m_apPool[index]; }
    SkatCardDisplay* GetSkatCard(int index) const { return m_apSkat[index]; }
    void SetSkatCard(int index, SkatCardDisplay* card) { m_apSkat[index] = card; }
    SkatPlayerDisplay* GetPlayer(int seat) const { return m_players[seat]; }
    SkatTray* GetTray() const { return m_pTray; }
    SkatScoreDisplay* GetScoreDisplay() const { return m_pScore; }
    SkatKeyDisplay* GetKeyDisplay() const { return m_pKey; }
    kivButton* GetSchenkenButton() const { return m_pSchenken; }
    kivButton* GetKontraButton() const { return m_pKontra; }
    SkatBidDialog* GetBidDialog() const { return m_pBid; }
    SkatPickupSkatDialog* GetPickupSkatDialog() const { return m_pPickup; }
    SkatContractDialog* GetContractDialog() const { return m_pContract; }
    SkatRamschBidGrandDialog* GetRamschBidGrandDialog() const { return m_pRamschGrand; }
    SkatScoreDialog* GetScoreDialog() const { return m_pScoreSheet; }
    SkatScoreDialog* GetReplayScoreDialog() const { return m_pReplayScoreSheet; }
    SkatReviewTricksDialog* GetReviewDialog() const { return m_pReview; }
    bool IsReviewShown() const;

    // Positions by table side (0 bottom, 1 left, 3 right); side 2 and others assert.
    static TrickPoint GetCharacterPosition(int side);
    static TrickPoint GetTrickCardPosition(int side);
    static TrickPoint GetSkatCardPosition(int index);
    // Opens the auction's and the contract's boxes clear of the skat and of every hand.
    static void PlaceBesideTheSkat(kivPlane& dialog);
    static TrickPoint GetHandCardPosition(int side, int n, int handSize, bool faceUp, bool notFaceUp);
    static int GetHandCardPriority(int side, int n, int handSize, bool faceUp);

private:
    void RefreshButtons();
    void RefreshDialogs();

    SkatTable& m_table;
    int m_nNextFree = 0;
    TrickSeatDisplays<SkatPlayerDisplay, SKAT_NUM_PLAYERS> m_players;
    SkatCardDisplay* m_apPool[SKAT_CARD_POOL_SIZE] = {};
    SkatCardDisplay* m_apSkat[SKAT_SKAT_SIZE] = {};
    SkatBidDialog* m_pBid = nullptr;
    SkatPickupSkatDialog* m_pPickup = nullptr;
    SkatContractDialog* m_pContract = nullptr;
    SkatScoreDialog* m_pScoreSheet = nullptr;
    SkatScoreDialog* m_pReplayScoreSheet = nullptr;
    SkatRamschBidGrandDialog* m_pRamschGrand = nullptr;
    SkatTray* m_pTray = nullptr;
    SkatScoreDisplay* m_pScore = nullptr;
    SkatKeyDisplay* m_pKey = nullptr;
    kivButton* m_pSchenken = nullptr;
    kivButton* m_pKontra = nullptr;
    SkatReviewTricksDialog* m_pReview = nullptr;
};
