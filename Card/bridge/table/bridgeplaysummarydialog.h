// The small panel in the table's top-left corner while a contract is played: the contract (its
// level, suit symbol or notrump, doubling and declarer) and the tricks of the declaring side and
// of the defenders.
#pragma once

#include "kivlib/kivdialogbox.h"

class BridgeTable;
class kivText;
class kivView;

class BridgePlaySummaryDialog : public kivDialogBox {
public:
    explicit BridgePlaySummaryDialog(BridgeTable& table);

    void Init() override;
    // Fills the panel from the contract and the tricks taken, and shows it.
    void Update();

    kivText* GetContractText() const { return m_pContractText; }
    kivText* GetDeclarerText() const { return m_pDeclarerText; }
    kivView* GetSuitSymbol() const { return m_pSuitSymbol; }
    kivText* GetMadeCount() const { return m_pMadeCount; }
    kivText* GetLostCount() const { return m_pLostCount; }

private:
    BridgeTable& m_table;
    bool m_bShowSuitSymbol = true;
    kivText* m_pContractText = nullptr;
    kivText* m_pDeclarerText = nullptr;
    kivView* m_pSuitSymbol = nullptr;
    kivText* m_pMadeLabel = nullptr;
    kivText* m_pMadeCount = nullptr;
    kivText* m_pLostLabel = nullptr;
    kivText* m_pLostCount = nullptr;
};
