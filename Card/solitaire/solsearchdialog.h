// The modal dialog of the winnable-deal search: a title, the count of hands checked, the
// difficulty of the game and Cancel, which stops the search.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class Solitaire_Game;
class kivButton;
class kivText;

constexpr int32_t kSolSearchDialogFrame = 3100224;
constexpr int32_t kSolSearchCancelButton = 1;

class SolSearchDialog : public kivDialogBox {
public:
    explicit SolSearchDialog(Solitaire_Game& game);
    ~SolSearchDialog() override;

    void Init() override;
    // Any button stops the search; Cancel is the only one.
    void OnButtonClicked(int32_t id) override;
    void SetHandsChecked(int count);
    // The difficulty line: 0 easy .. 4 almost impossible; another level shows the label alone.
    void SetDifficulty(int level);
    // The count text replaced by the found message.
    void ShowFound();

    kivText* GetCountText() const { return m_pCount; }
    kivText* GetDifficultyText() const { return m_pDifficulty; }
    kivButton* GetCancelButton() const { return m_pCancel; }

    // The dialog of the search under way; null when none.
    static SolSearchDialog* GetCurrent() { return s_pCurrent; }

private:
    Solitaire_Game& m_game;
    kivText* m_pCount = nullptr;
    kivText* m_pDifficulty = nullptr;
    kivButton* m_pCancel = nullptr;
    static SolSearchDialog* s_pCurrent;
};
