// The key panel at the top of the Skat table: the card values, the order of the trumps and of
// the plain suits in the chosen contract, the contract value formula or the Null values, and in
// Ramsch the Ramsch stage with the multiplier.
#pragma once

#include "kivlib/kivlib.h"

class SkatTable;
class kivText;
class kivView;

constexpr int SKAT_KEY_ENTRIES = 20;
constexpr int SKAT_KEY_VALUES = 8;

class SkatKeyDisplay : public kivObject {
public:
    explicit SkatKeyDisplay(SkatTable& table) : m_table(table) {}

    void Init();
    void Show();
    void Hide();
    void ShowCardValues();
    void ShowTrumpKey();
    void ShowContractValues();
    // True when the Ramsch lines replace the contract values.
    bool ShowRamschStage();
    // One entry of an order line: an optional dash, the rank and the contract's icon (none for 0).
    void AddKeyEntry(int rank, int contract, int x, int y, bool dash);

    kivText* GetValueColumn(int c) const { return m_apColumns[c]; }
    kivText* GetKeyText(int n) const { return m_apKeyTexts[n]; }
    kivView* GetKeyIcon(int n) const { return m_apKeyIcons[n]; }
    int GetKeyTextCount() const { return m_nNextText; }
    int GetKeyIconCount() const { return m_nNextIcon; }
    kivText* GetValueText(int n) const { return m_apValueTexts[n]; }
    kivText* GetRamschLine() const { return m_pRamschLine; }
    kivView* GetMultiplierTag() const { return m_pMultiplier; }
    kivView* GetRamschPicture() const { return m_pRamschPicture; }
    kivText* GetContractTitle() const { return m_pContractTitle; }
    kivText* GetTrumpTitle() const { return m_pTrumpTitle; }
    kivText* GetPlainTitle() const { return m_pPlainTitle; }

private:
    // The x after the last entry drawn (its icon when it had one).
    int NextEntryX() const;
    int PlaceValue(int n, const char* text, int x, int y);

    SkatTable& m_table;
    int m_nNextIcon = 0;
    int m_nNextText = 0;
    bool m_bLastWasIcon = false;
    kivView* m_pBackground = nullptr;
    kivView* m_apFrames[3] = {};
    kivText* m_pValuesTitle = nullptr;
    kivText* m_pTrumpTitle = nullptr;
    kivText* m_pPlainTitle = nullptr;
    kivText* m_pContractTitle = nullptr;
    kivText* m_apColumns[3] = {};
    kivText* m_apKeyTexts[SKAT_KEY_ENTRIES] = {};
    kivView* m_apKeyIcons[SKAT_KEY_ENTRIES] = {};
    kivText* m_apFormula[2] = {};
    kivText* m_pRamschLine = nullptr;
    kivText* m_apValueTexts[SKAT_KEY_VALUES] = {};
    kivView* m_apValueIcons[SKAT_KEY_VALUES] = {};
    kivView* m_pRamschPicture = nullptr;
    kivView* m_pMultiplier = nullptr;
};
