// Two-state buttons. A check box has four state cels for each state and its label beside the
// box; a click toggles it. A radio button belongs to a group in which checking one unchecks the
// others; the group is an invisible feature that owns its buttons.
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"

class kivRadioButtonGroup;

class kivCheckBox : public kivButton {
public:
    kivCheckBox();

    void OnLeftUp(kivEvent& event) override;
    void OnRightUp(kivEvent& event) override;
    // The label counts as part of the box.
    bool IsHit(kivEvent& event) override;
    // The label is not moved.
    void SetView(int32_t view) override;
    void SetLabel(const char* text, int32_t normalFont, int32_t pressedFont, int32_t disabledFont,
                  int32_t highlightedFont, int32_t labelOffsetX, int32_t labelOffsetY) override;
    void SetLabelText(const char* text) override;
    // Centred vertically on the box, shifted by the label offset.
    void PlaceLabel() override;
    void UpdateLook() override;

    virtual void Toggle();
    virtual void Check();
    virtual void Uncheck();
    virtual void NotifyChanged();

    bool IsChecked() const { return m_bChecked; }
    void SetCheckCels(int32_t uncheckedNormal, int32_t uncheckedPressed, int32_t uncheckedDisabled,
                      int32_t uncheckedHighlighted, int32_t checkedNormal, int32_t checkedPressed,
                      int32_t checkedDisabled, int32_t checkedHighlighted);
    void ResetCheckCels() { SetCheckCels(0, 1, 2, 3, 4, 5, 6, 7); }
    // Takes effect at the next placing.
    void SetLabelOffset(int32_t x, int32_t y) {
        m_nLabelOffsetX = x;
        m_nLabelOffsetY = y;
    }
    int32_t GetWidthWithLabel();

protected:
    void SizeLabelToText();

    bool m_bChecked = false;
    int32_t m_uncheckedCels[4] = {0, 1, 2, 3};
    int32_t m_checkedCels[4] = {4, 5, 6, 7};
    int32_t m_nLabelOffsetX = 0;
    int32_t m_nLabelOffsetY = 0;
};

class kivRadioButton : public kivCheckBox {
public:
    kivRadioButton() = default;

    // A button kept hidden hides itself instead.
    void Show() override;
    // Only an unchecked button asks its group to select it.
    void Toggle() override;
    void Check() override;

    void SetGroup(kivRadioButtonGroup* group) { m_poGroup = group; }
    kivRadioButtonGroup* GetGroup() const { return m_poGroup; }
    // The owning dialog sets it for a choice it wants out of sight.
    bool m_bKeptHidden = false;

protected:
    kivRadioButtonGroup* m_poGroup = nullptr;
};

class kivRadioButtonGroup : public kivFeature {
public:
    kivRadioButtonGroup() = default;
    ~kivRadioButtonGroup() override;

    void Hide() override;
    void Show() override;

    // Gives the button this group and its plane; a button already in the group stays once.
    void AddButton(kivRadioButton* button);
    int32_t Size() const { return m_buttons.Size(); }
    kivRadioButton* GetButton(int32_t index) const;
    kivRadioButton* FindById(int32_t id) const;
    kivRadioButton* GetChecked() const;
    int32_t GetSelectedIndex() const;
    int32_t GetSelectedId() const;
    void SelectIndex(int32_t index);
    void SelectId(int32_t id);
    void UncheckAll();
    void UncheckAllBut(int32_t id);
    void EnableAll();
    void DisableAll();
    void EnableId(int32_t id);
    void DisableId(int32_t id);
    // Forgets the buttons without deleting them.
    void RemoveAll() { m_buttons.RemoveAll(); }
    void DeleteAll();

protected:
    void Select(kivRadioButton* button);

    kivList m_buttons;
};
