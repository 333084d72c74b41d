// A drop-down list: a menu button whose menu is the list; the chosen item's text can stand on
// the button's label, and the choice is reported to the plane.
#pragma once

#include <cstdint>

#include "kivlib/kivmenu.h"

class kivDropListButton : public kivMenuButton {
public:
    kivDropListButton(int32_t menuId, int32_t anchorMode, bool bShowSelection, int32_t menuStyle);
    // Deletes the list menu.
    ~kivDropListButton() override;

    // Opens the list, or closes it when it is open.
    void Click() override;
    // Label with a left margin of 8, left-aligned and centred vertically.
    void SetLabel(const char* text, int32_t normalFont, int32_t pressedFont, int32_t disabledFont,
                  int32_t highlightedFont, int32_t leftMargin, int32_t topMargin) override;
    void OnMenuItemChosen(int32_t itemId, int32_t bNotify) override;
    void NotifyItemChosen(int32_t itemId) override;

    // An index past the last item chooses the first.
    void SelectIndex(int32_t index, bool bNotify);
    int32_t GetSelectedIndex();
    int32_t GetItemIdAt(int32_t index);
    int32_t GetSelectedItem() const { return m_nSelectedItem; }
    bool ShowsSelection() const { return m_bShowSelection; }
    int32_t GetMenuStyle() const { return m_nMenuStyle; }
    // 0: the list opens at the button with anchor mode 7; 1: below the button's visible picture
    // with the button's own anchor mode.
    int32_t m_nPlacement = 0;

private:
    kivMenu* GetList();

    int32_t m_nSelectedItem = -1;
    bool m_bShowSelection;
    int32_t m_nMenuStyle;
};
