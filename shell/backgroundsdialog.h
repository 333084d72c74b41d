// The table-background chooser: the backgrounds the product offers (a reward not yet bought is
// listed disabled) and a random row, with a preview. OK and Apply store the choice in the
// signed-in player's profile; Apply with the random row draws a new background at once.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"
#include "kivlib/kivlistbox.h"
#include "shell/helpgroupbox.h"
#include "shell/look/picturenumbers.h"

class BackgroundsDialog;
class kivEvent;

enum : int32_t {
    BGD_BUTTON_OK = 0,
    BGD_BUTTON_CANCEL = 1,
    BGD_BUTTON_APPLY = 2,
    BGD_LIST = 0,
    BGD_PREVIEW = 0,
    BGD_TEXT_TITLE = 0,
    BGD_TEXT_NAME = 1,
};

// The preview of the random row.
constexpr int32_t kRandomBackgroundPreview = pictures::kRandomBackgroundPreview;

// A background row: the background's picture number, -1 for the random row.
class BackgroundsListText : public kivListBoxItem {
public:
    explicit BackgroundsListText(int32_t number) : m_nNumber(number) {}
    int32_t m_nNumber;
};

class BackgroundsDialog : public kivDialogBox {
public:
    BackgroundsDialog();
    ~BackgroundsDialog() override;

    void Init() override;
    void ShowValues();
    void FillList();
    // The first row with the player's background; none when no enabled row has it.
    void SelectCurrent();
    // Stores the selected row (nothing without a selection) and shows the table again when it
    // changed, or always for the random row when the Apply button was pressed.
    void ApplyChanges(bool applyButton);
    void OnButtonClicked(int32_t id) override;
    // The preview and the name follow the selection.
    void OnScrollBoxChanged(int32_t id) override;
    // The help key of the control under the event; null over none.
    const char* GetRolloverHelpKey(kivEvent& event);
    // The selected row's number; false without a selection.
    bool GetSelectedNumber(int32_t& number);
    HelpGroupBox* GetHelpBox() const { return m_poHelpBox; }

private:
    void Close();

    HelpGroupBox* m_poHelpBox = nullptr;
};
