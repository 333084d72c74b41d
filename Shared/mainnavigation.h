// The main menu, room 1000: the registered games as a wheel of large picture buttons with the
// selected one in the middle, its neighbours beside it, two arrows that turn it and a strip of
// small pictures of the games before and after. An entry with a submenu becomes a drop-down
// button, or opens a second wheel (a sub-screen) when the submenu nests further.
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivscript.h"
#include "shell/room.h"

class kivPane;
class kivPlane;
class kivText;
class kivView;
struct MenuItemDefinition;

// Buttons of the screen.
enum : int32_t {
    NAV_BUTTON_NONE = 100,
    NAV_BUTTON_BACK = 101,
    NAV_BUTTON_LEFT = 103,
    NAV_BUTTON_RIGHT = 104,
    NAV_PANE_GROUP = 105,
    NAV_BUTTON_PLACEHOLDER = 106,
};

// Places buttons down the rows of a table {x, first y, right edge, last y} ended by a row of -1.
class MainScreenLayoutManager {
public:
    explicit MainScreenLayoutManager(const int32_t (*table)[4]);
    virtual ~MainScreenLayoutManager() = default;
    // The item size from a sample: the width and height of that view, loop and cel.
    void SetItemSize(int32_t width, int32_t height);
    void SetItemSizeFromView(int32_t view, int32_t loop, int32_t cel);
    virtual void GetPosition(int32_t& x, int32_t& y);
    // Down the row; past the row's last y to the next row's start (never into the end row).
    void Advance();
    int32_t GetRow() const { return m_nRow; }

protected:
    const int32_t (*m_pTable)[4];
    int32_t m_nRow = 0;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nItemWidth = 1;
    int32_t m_nItemHeight = 1;
};

// The sub-screen bends its columns: x moves right by 0.0003 x (300 - y) squared.
class SubScreenLayoutManager : public MainScreenLayoutManager {
public:
    using MainScreenLayoutManager::MainScreenLayoutManager;
    void GetPosition(int32_t& x, int32_t& y) override;
};

// An entry without a submenu: its click is the entry's menu command.
class NavButton : public kivRolloverButton {
public:
    void Click() override;
};

// A drop-down entry button with a sound on rollover and one on press.
class kivRolloverDropListButton : public kivDropListButton {
public:
    using kivDropListButton::kivDropListButton;
    void SetSounds(int32_t first, int32_t second, int32_t third);
    void SetState(int32_t state) override;
    // Opens the submenu at the button's centre, or closes it when it is open.
    void Click() override;
    // A choice in the submenu is that menu's command.
    void NotifyItemChosen(int32_t itemId) override;

private:
    int32_t m_nFirstSound = 0;
    int32_t m_nSecondSound = 0;
};

// Link buttons to the maker's web pages, shown only when "EnableCrossSell" is on.
class CrossSellButton : public kivButton {
public:
    void Click() override;
};
class DravoGamingButton : public kivButton {
public:
    void Click() override;
};

// Closes the top level of the menu panes when its long timer runs out.
class NavHideSubscreenScript : public kivScript {
public:
    void HandleState() override;
};

class MainNavigation : public Room {
public:
    MainNavigation();
    ~MainNavigation() override;

    void Init() override;
    void HandleEvent(kivEvent& event) override;
    void OnButtonClicked(int32_t id) override;
    bool HasGameMenu() override { return false; }
    bool IsGameOver() override { return true; }
    bool Hook159() { return false; }

    // With `picture`, a button with a wheel picture of its own is made without it and the
    // picture's number goes to *picture: the wheel loads it only while it is in view.
    kivButton* CreateMenuButton(int32_t id, const MenuItemDefinition* entry, MainScreenLayoutManager& layout,
                                int32_t level, kivPane* pane, bool hideLabel, bool advance,
                                int32_t* picture = nullptr);
    void UpdateWheel();
    // The previous / next occupied position of the active wheel, wrapping; the start position
    // when no other is occupied.
    int32_t PreviousIndex(int32_t i);
    int32_t NextIndex(int32_t i);
    void RemoveSubScreen();
    void HideMainButtons();
    // Null means "Main Menu".
    void SetCaption(const char* text);
    static int32_t GetLevelIndent(int32_t level) { return level > 0 ? 30 * level - 30 : 0; }
    void CloseLevel();

    // What the wheel shows, for the screen's tests.
    int32_t GetMainIndex() const { return m_nMainIndex; }
    int32_t GetSubIndex() const { return m_nSubIndex; }
    bool IsSubScreenOpen() const { return m_bSubScreen != 0; }
    int32_t GetSubCount() const { return m_nSubCount; }
    kivButton* GetMainButton(int32_t k) const {
        return k >= 0 && k < kMainPositions ? m_apMainButtons[k] : nullptr;
    }
    kivButton* GetSubButton(int32_t i) const {
        return i >= 0 && i < kSubPositions ? m_apSubButtons[i] : nullptr;
    }
    // The picture main position k shows while in view (0: its button's own).
    int32_t GetMainPicture(int32_t k) const { return k >= 0 && k < kMainPositions ? m_anMainPictures[k] : 0; }
    kivView* GetCentrePreview() const { return m_poCentrePreview; }
    kivView* GetSidePreview(int32_t i) const { return i >= 0 && i < 10 ? m_apSidePreviews[i] : nullptr; }
    kivText* GetCaption() const { return m_poCaption; }
    kivButton* GetLinkButton(int32_t i) const { return i >= 0 && i < 2 ? m_apLinkButtons[i] : nullptr; }
    int32_t GetHoveredId() const { return m_nHoveredId; }
    // A plain click on a picture of the strip turns the wheel to that entry and clicks it.
    void ClickPreview(kivView* preview);

    // The main wheel has a position per game of the shipped table and per game registered since.
    static constexpr int32_t kMainPositions = 40;
    static constexpr int32_t kSubPositions = 100;

private:
    int32_t PositionCount() const { return m_bSubScreen ? m_nSubCount : m_nMainCount; }
    kivButton* ButtonAt(int32_t i) const;
    // The picture position i shows on the wheel and in the strip.
    int32_t PictureAt(int32_t i) const;
    // Takes the wheel pictures from the buttons out of view; those nothing shows leave memory.
    void DropPicturesOutOfView(const bool* inView, int32_t count);
    int32_t& ActiveIndex() { return m_bSubScreen ? m_nSubIndex : m_nMainIndex; }
    void OpenSubScreen(int32_t id);
    kivView* PreviewAt(kivEvent& event) const;
    // The wheel position each picture of the strip shows (-1 none).
    int32_t PreviewPosition(const kivView* preview) const;

    int32_t m_nButtonCounter = 0;
    kivPlane* m_pPlane = nullptr;
    int32_t m_nHoveredId = 0;
    int32_t m_nDesignCount = 1;
    int32_t m_nMainIndex = -1;
    int32_t m_nSubIndex = 0;
    int32_t m_nMainCount = 0;
    kivButton* m_apMainButtons[kMainPositions] = {};
    kivButton* m_apSubButtons[kSubPositions] = {};
    // Each position's picture, shown by its button only while it is in view (0: the button's own).
    int32_t m_anMainPictures[kMainPositions] = {};
    int32_t m_anSubPictures[kSubPositions] = {};
    kivButton* m_poPlaceholder = nullptr;
    int32_t m_nSubCount = 0;
    uint8_t m_bSubScreen = 0;
    kivView* m_poCentrePreview = nullptr;
    kivView* m_apSidePreviews[10] = {};
    int32_t m_anSidePositions[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    kivView* m_pPressedPreview = nullptr;
    kivText* m_poCaption = nullptr;
    kivView* m_apCaptionOrnaments[2] = {};
    kivButton* m_apLinkButtons[2] = {};
    kivPane* m_poPane = nullptr;
};
