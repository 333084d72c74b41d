// Tabs switch a dialog between pages: a tab is a radio button of a tab group whose checking
// shows its page's views and hides the others'. Tabs in several rows trade rows so the chosen
// one stands next to the page. A pane is a tab whose page can be suspended instead of hidden
// and can travel with the pane.
#pragma once

#include <cstdint>

#include "kivlib/kivcheckbox.h"

class kivTabGroup;
class kivView;

class kivTab : public kivRadioButton {
public:
    kivTab();
    ~kivTab() override;

    // Acts on the press: the press is handed on as a release.
    void OnLeftDown(kivEvent& event) override;
    void Init() override;
    void SetPosition(int32_t x, int32_t y) override { kivRadioButton::SetPosition(x, y); }
    void SetView(int32_t view) override { kivButton::SetView(view); }
    void UpdateLook() override;
    void Check() override;
    void Uncheck() override;

    // The page's controls belong to the plane; the tab only lists them. Any feature may be on a
    // page (views, texts, group boxes, radio groups).
    void AddPageView(kivFeature* view);
    void RemovePageView(kivFeature* view);
    void DeletePageViews();
    kivList* GetPageViews() const { return m_pPageViews; }
    // Drawing priority = the tab's y + the offset.
    void SetPriorityOffset(int32_t offset);
    int32_t GetPriorityOffset() const { return m_nPriorityOffset; }
    using kivRadioButton::SetGroup;
    void SetGroup(kivTabGroup* group);
    kivTabGroup* GetTabGroup() const { return m_poTabGroup; }

protected:
    void ShowPage(bool show);

    kivList* m_pPageViews = nullptr;
    kivTabGroup* m_poTabGroup = nullptr;
    int32_t m_nPriorityOffset = 0;
};

class kivTabGroup : public kivRadioButtonGroup {
public:
    void AddTab(kivTab* tab);
    kivTab* GetTab(int32_t index) const;
    kivTab* FindTab(int32_t id) const;
    void DeleteTab(int32_t index);
    // Brings the checked tab's row to the front row.
    void OnTabChecked(kivTab* tab);
};

class kivPane : public kivTab {
public:
    kivPane() = default;

    void SetPosition(int32_t x, int32_t y) override;
    void Check() override;
    void Uncheck() override;

    void SetSuspendPages(bool suspend) { m_bSuspendPages = suspend; }
    void SetMovePages(bool move) { m_bMovePages = move; }
    bool GetSuspendPages() const { return m_bSuspendPages; }
    bool GetMovePages() const { return m_bMovePages; }

private:
    bool m_bSuspendPages = true;
    bool m_bMovePages = false;
};

class kivPaneGroup : public kivTabGroup {};
