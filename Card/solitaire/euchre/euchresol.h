// Euchre Solitaire: hands of two-handed euchre against North with the 24-card pack. The player
// holds five cards; the turn-up card is ordered up as trump or passed for another suit, perhaps
// for double stakes; North's hand is the stock, whose cards it turns until one follows suit or
// trumps. The hand's tricks score points; the first side to 10 ends the game. No undo.
#pragma once

#include <cstdint>

#include "Card/solitaire/euchre/euchrerecord.h"
#include "Card/solitaire/solvariant.h"

class kivView;
class SolPassTakeOrAloneDialog;
class SolPickTrumpDialog;
class SolEuchreStandingsDialog;

// The dialogs ShowVariantDialog shows and the closings ShowSuitIcons makes.
enum EuchreDialogKind { EUCHRE_PASS_OR_ORDER = 1, EUCHRE_PICK_TRUMP = 2, EUCHRE_STANDINGS = 3 };

constexpr int kEuchreTrumpCaptionId = 1000020;
constexpr int kEuchreTrumpCaption = 3100004;
constexpr int kEuchrePassDialogPicture = 3100267;

// The picture of a suit: the trump icon's and its pick-trump button's.
int GetEuchreSuitPicture(int suit);

class EuchreSol : public SolVariant {
public:
    explicit EuchreSol(SolitaireHost& host);
    // Hides and deletes the dialogs and the trump icon, hides the caption.
    ~EuchreSol() override;

    // Opens a hand: a new game after one ended, no trump yet, the player to lead.
    void ReadOptions() override;
    bool IsDealDone(SolHand* pile) override;
    void StartPlay() override;
    // The trick engine.
    void CheckGameOver() override;
    int GetSaveRecordSize() override { return kEuchreRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool IsWon() override { return m_nPlayerPoints >= 10; }
    bool CanDragCard(SolCard* card) override;
    void ShowVariantDialog(int kind) override;
    void ShowSuitIcons(int kind) override;
    void PlayCardToTrick(int pile, int unused) override;
    int GetVariantValue() override { return m_nNorthPoints; }
    // The settings page confirmed: the piles laid out again; the hand stays as it is.
    void ApplyOptions() override;
    void AfterMove() override;

    // The turn-up card to the pile, cueing the script; true when North's turn is over.
    bool PlayTurnUpTo(int pile, kivScript* script);
    int GetEffectiveSuit(SolCard* card) const;
    // North turns the stock's next card onto its trick pile, cueing the script.
    void TurnStockCard(kivScript* script);
    // Whether the stock holds a card North can turn.
    bool HasStockCard() const;
    // Whether North has a card to play: the ordered-up turn-up card or a stock card.
    bool HasNorthCard();
    bool HasNorthWon() const { return m_nNorthPoints >= 10; }
    // The trump chosen in a dialog: a suit ordered up or picked, and the stakes box's value.
    void ChooseTrump(int suit, int kind, bool doubleStakes);
    // The standings' OK: the next hand is dealt.
    void DealNextHand();
    // North's turn has ended (its script's last state).
    void EndNorthTurn();

    SolPassTakeOrAloneDialog* GetPassDialog() const { return m_pPassTakeDialog; }
    SolPickTrumpDialog* GetPickTrumpDialog() const { return m_pPickTrumpDialog; }
    SolEuchreStandingsDialog* GetStandingsDialog() const { return m_pStandingsDialog; }
    kivView* GetTrumpIcon() const { return m_pTrumpIcon; }
    bool IsNorthTurn() const { return m_bNorthTurn; }
    bool IsTrickShown() const { return m_bTrickShown; }

    static constexpr int kHandPlaces = 5;
    static constexpr int kTurnUp = 5;
    static constexpr int kNorthTrick = 6;
    static constexpr int kPlayerTrick = 7;
    // Ticks a complete trick stays in view.
    static constexpr int kTrickPause = 30;

    int16_t m_nTricksWon = 0;
    int16_t m_nPlayerPoints = 0;
    int16_t m_nNorthPoints = 0;
    int16_t m_nTrumpSuit = -1;
    uint8_t m_bPlayerLeads = 1;
    uint8_t m_bDoubleStakes = 0;

protected:
    SolHand* NewPile() override;

private:
    void DecideTrick();
    void ClearPile(int pile);
    bool IsHandOver();
    void ScoreHand();
    void EndMatch();
    void ShowTrump();
    kivView* FindTrumpCaption();

    SolPassTakeOrAloneDialog* m_pPassTakeDialog = nullptr;
    SolPickTrumpDialog* m_pPickTrumpDialog = nullptr;
    SolEuchreStandingsDialog* m_pStandingsDialog = nullptr;
    kivView* m_pTrumpIcon = nullptr;
    kivView* m_pTrumpCaption = nullptr;
    // A North turn's script is running.
    bool m_bNorthTurn = false;
    // A complete trick is in view, decided, until the pause ends.
    bool m_bTrickShown = false;
};
