// Klondike: seven columns dealt one to seven cards with the top card face up, four foundations
// up in suit from the ace, and a stock turned one or three at a time onto the waste. Four game
// types: draw three with any number of stock turns, draw one with none, draw one with one, and
// money Klondike (draw three, two turns, 5 a card home against a stake of 52).
#pragma once

#include <cstdint>

#include "Card/solitaire/klondike/klondikerecord.h"
#include "Card/solitaire/solvariant.h"

class kivText;
class kivView;

constexpr int kKlondikeMoneyViewId = 1000011;
constexpr int kKlondikeMoneyTextId = 1000012;
constexpr int kKlondikeMoneyPlaque = 3101000;

enum KlondikeGameType {
    KLONDIKE_DRAW_THREE = 0,
    KLONDIKE_DRAW_ONE = 1,
    KLONDIKE_ONE_TURN = 2,
    KLONDIKE_MONEY = 3
};

class Klondike : public SolVariant {
public:
    explicit Klondike(SolitaireHost& host);
    // Hides the money display.
    ~Klondike() override;

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override { return GetHand(11); }
    bool IsDealDone(SolHand* pile) override;
    int NextDealPile(int index) override;
    void StartPlay() override;
    void CheckGameOver() override;
    int GetSaveRecordSize() override { return kKlondikeRecordSize; }
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool HasMovesLeft() override;
    void Undo() override;
    void ApplyOptions() override;
    bool IsWon() override { return m_nScore == 52; }
    bool StockHasPlay() override;
    bool CanAutoFinish() override;
    bool CanDragCard(SolCard* card) override;
    void OnStockEmpty() override;
    void OnStockUndo() override;
    void Redeal() override;
    bool GetRuleFlag(int index) override;
    bool WantsWinnableDeal() override { return m_bWinnableOnly != 0; }
    SolitaireSearchState* NewSearchState() override;
    void ApplySearchDeal(SolitaireSearchState* state) override;
    int GetSearchDifficulty() override;

    // The highest of the four game-type flags.
    int GetGameType() const;
    // 5 a card on the foundations, less the stake of 52.
    int GetMoney();
    // Every card home by itself: the columns' tops to the first foundation that takes them.
    void FinishByItself();
    kivView* GetMoneyView() const { return m_pMoneyView; }
    kivText* GetMoneyText() const { return m_pMoneyText; }

    uint8_t m_bFlipThree = 0;
    uint8_t m_bFlipOne = 0;
    uint8_t m_bFlipOneOne = 0;
    uint8_t m_bMoneyKlondike = 0;
    uint8_t m_bWinnableOnly = 0;

protected:
    SolHand* NewPile() override;
    void ResetDealCounters() override { m_nDealRow = 0; }

private:
    bool GoesHome(SolCard* card);
    // Whether taking the card at the index off the column gains anything.
    bool IsWorthTaking(int column, int index);
    bool CanTurnAgain() const;
    void RefreshMoney();
    void ShowMoney(bool shown);

    // The next row's first column comes from this counter (0 .. 5).
    int m_nDealRow = 0;
    kivView* m_pMoneyView = nullptr;
    kivText* m_pMoneyText = nullptr;
    // The money the text shows; it is written again only when the money changes.
    int m_nShownMoney = INT32_MIN;
};
