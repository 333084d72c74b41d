/*
 * Runs the main menu room, where games stand on a wheel with the current one in the middle, a
 * disabled neighbour on each side and a strip of small previews below. Init makes one button per
 * offered game, and a game whose menu has further menus inside opens a second wheel of its
 * choices. The two levels share the same drawing and stepping code, with m_bSubScreen selecting
 * which buttons, pictures and index are meant. After the index or the level changes, UpdateWheel
 * has to run to place the buttons, fill the strip and release pictures that left the view.
 */
#include "Shared/mainnavigation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtab.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/resource.h"
#include "kivlib/platform/webpage.h"
#include "kivlib/stringlookup.h"
#include "shell/look/soundnumbers.h"
#include "shell/player.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "shell/shell.h"

namespace {

constexpr const char* kSource = "Shared/mainnavigation";
constexpr int32_t kBackground = 3100500;
constexpr int32_t kDesigns = 3100501;
constexpr int32_t kBackButtonView = 3100505;
constexpr int32_t kUnplacedView = 3200928;
constexpr int32_t kLabelFont = 77;
constexpr int32_t kCaptionFont = 72;
constexpr int32_t kCentred = ALIGN_HCENTER | ALIGN_VCENTER;

// Rows {x, first y, right edge, last y}, ended by -1.
// clang-format off
constexpr int32_t kMainTable[][4] = {
    {290, 170, 450, 582}, {470, 80, 660, 582}, {690, 114, 870, 591}, {-1, -1, -1, -1},
};
constexpr int32_t kSubTable[][4] = {
    {270, 60, 410, 231}, {470, 75, 600, 242}, {-1, -1, -1, -1},
};

// Pairs a menu entry's id with the view that pictures it.
struct Appearance {
    int32_t nId;
    int32_t nView;
};
// The picture of each entry the menu knows that no game's row gives; loop and cel 0.
constexpr Appearance kAppearances[] = {
    {100032, 3100905}, {100043, 3100906}, {100057, 3100907}, {3102000, 3100912}, {3104000, 3100926},
    {3106000, 3100914}, {3107000, 3100913}, {3109000, 3100933}, {3110000, 3100922}, {3112000, 3100920},
    {3113000, 3100917}, {3115000, 3100910}, {3116000, 3100921}, {3117000, 3100928}, {3118000, 3100924},
    {3124000, 3100923}, {3130000, 3100929}, {3100002, 3100908}, {3122000, 3100927}, {3208027, 3100931},
    {3235000, 3100932}, {3217000, 3100930},
};
// clang-format on

// The wheel's places.
constexpr int32_t kCentreX = 226, kCentreY = 229;
constexpr int32_t kLeftX = 144, kRightX = 388, kSideY = 254;
// Previews are centred at 407 plus or minus 65 per step, so the nearest ones stand at 342 and 472.
constexpr int32_t kPreviewCentreX = 407, kPreviewStep = 65;

Shell* TheShell() {
    return GetShell();
}

// A game's own wheel picture, else the menu's table.
int32_t FindAppearance(int32_t id) {
    if (Shell* shell = TheShell()) {
        const int32_t picture = shell->GetMainMenuEntryPicture(id);
        if (picture != -1) return picture;
    }
    for (const Appearance& row : kAppearances)
        if (row.nId == id) return row.nView;
    return -1;
}

}  // namespace

// Keeps only a pointer, so the table must outlive the layout. It needs at least one real row
// before the -1 terminator.
MainScreenLayoutManager::MainScreenLayoutManager(const int32_t (*table)[4]) : m_pTable(table) {
    m_nX = table[0][0];
    m_nY = table[0][1];
}

void MainScreenLayoutManager::SetItemSize(int32_t width, int32_t height) {
    m_nItemWidth = width;
    m_nItemHeight = height;
}

// The view is a throwaway made only to measure one cel.
void MainScreenLayoutManager::SetItemSizeFromView(int32_t view, int32_t loop, int32_t cel) {
    kivView sample;
    sample.InitView(view, 0, 0, 0, -1);
    sample.SetLoop(loop);
    sample.SetCel(cel);
    SetItemSize(sample.GetWidth(), sample.GetHeight());
}

void MainScreenLayoutManager::GetPosition(int32_t& x, int32_t& y) {
    x = m_nX;
    y = m_nY;
}

// Moves down one item and changes column when the next item would pass the row's last y. In the
// first main row, with items 100 high, the places are y 170, 270, 370 and 470; 570 + 100 is over
// 582, so the next place is 470, 80. In the last row y simply keeps growing.
void MainScreenLayoutManager::Advance() {
    m_nY += m_nItemHeight;
    if (m_nY + m_nItemHeight <= m_pTable[m_nRow][3]) return;
    // The terminator row is never entered.
    if (m_pTable[m_nRow + 1][0] == -1) return;
    ++m_nRow;
    m_nX = m_pTable[m_nRow][0];
    m_nY = m_pTable[m_nRow][1];
}

void SubScreenLayoutManager::GetPosition(int32_t& x, int32_t& y) {
    MainScreenLayoutManager::GetPosition(x, y);
    const float bend = static_cast<float>(300 - y);
    // Curves the column: at y 60 the shift is 0.0003 * 240 * 240, or 17 pixels, and it shrinks to
    // nothing towards y 300. Only the returned x is shifted, so the bends don't add up from item
    // to item.
    x += static_cast<int32_t>(0.0003f * bend * bend);
}

// Sends its own id as a command of the main games menu to the current room; without a room the
// click does nothing.
void NavButton::Click() {
    if (KIVroom) KIVroom->DoMenuCommand(m_nId, MENU_GAMES_MAIN);
}

// The first sound is for pressing and the second for the pointer arriving. The third argument is
// not used.
void kivRolloverDropListButton::SetSounds(int32_t first, int32_t second, int32_t) {
    m_nFirstSound = first;
    m_nSecondSound = second;
}

// Compares the old state with the new one, so the base class is told only after the sounds are
// chosen. Only the steps from highlighted to pressed and from normal to highlighted make a sound,
// and a sound number of 0 keeps them silent.
void kivRolloverDropListButton::SetState(int32_t state) {
    if (KIVshell) {
        if (m_nState == BUTTON_HIGHLIGHTED && state == BUTTON_PRESSED && m_nFirstSound)
            KIVshell->PlayOggSound(m_nFirstSound, nullptr, true, 5, true, 1.0f, 0.5f, nullptr);
        if (m_nState == BUTTON_NORMAL && state == BUTTON_HIGHLIGHTED && m_nSecondSound)
            KIVshell->PlayOggSound(m_nSecondSound, nullptr, true, 5, true, 1.0f, 0.5f, nullptr);
    }
    kivDropListButton::SetState(state);
}

void kivRolloverDropListButton::Click() {
    if (m_poPlane) m_poPlane->OnButtonClicked(m_nId);
    if (!KIVroom) return;
    // A second click on the button closes its open list instead of showing it again.
    if (KIVroom->IsMenuShown(m_nMenuId)) {
        KIVroom->CloseMenu(m_nMenuId);
        return;
    }
    SetState(BUTTON_NORMAL);
    // Button coordinates are relative to the plane, so the plane's own corner is added. The list
    // is then placed from the middle of the button.
    const int32_t left = m_poPlane ? m_poPlane->GetLeft() : 0;
    const int32_t top = m_poPlane ? m_poPlane->GetTop() : 0;
    kivMenu* shown = KIVroom->ShowMenu(m_nMenuId, left + GetX() + GetWidth() / 2,
                                       top + GetY() + GetHeight() / 2, 7, nullptr, GetMenuStyle());
    // The choice goes to the button that opened the menu, as with every drop list.
    if (shown) shown->SetOwnerButton(this);
}

// The base class handles the choice first; then the room gets it as a command, together with the
// menu it came from.
void kivRolloverDropListButton::NotifyItemChosen(int32_t itemId) {
    kivDropListButton::NotifyItemChosen(itemId);
    if (KIVroom) KIVroom->DoMenuCommand(itemId, m_nMenuId);
}

void CrossSellButton::Click() {
    ShellOpenFile(GetString("SID_SHELL_DRAVO_WEBSITE_URL"));
}

void DravoGamingButton::Click() {
    if (Shell* shell = TheShell()) ShellOpenFile(shell->GetInternetGamesUrl());
}

// State 0 arms a long timer that leads to state 1. State 1 arms the same wait again before calling
// the menu, so the cycle goes on. The cast ignores a client that is not this menu.
void NavHideSubscreenScript::HandleState() {
    constexpr int32_t kLongWait = 1000000;
    if (m_nState == 0) {
        SetTimer(kLongWait);
        SetNextState(1);
    } else if (m_nState == 1) {
        DebugLog(">>> Target hit!\n");
        SetState(0);
        SetTimer(kLongWait);
        SetNextState(1);
        if (auto* menu = dynamic_cast<MainNavigation*>(m_poClient)) menu->CloseLevel();
    }
}

MainNavigation::MainNavigation() = default;

MainNavigation::~MainNavigation() {
    // The link buttons go with the room; the rest goes with the main plane's contents.
    for (kivButton*& button : m_apLinkButtons) {
        if (button && m_pPlane) m_pPlane->DeleteButton(button, -1);
        button = nullptr;
    }
}

// Builds the whole screen once: strip, caption, arrows, then the game buttons, and last the first
// wheel update, which needs all of them. Without a main plane it stops early and m_pPlane stays
// null.
void MainNavigation::Init() {
    Room::Init();
    m_nMainIndex = -1;
    Shell* shell = TheShell();
    m_pPlane = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!m_pPlane) return;
    m_pPlane->SetPicture(kBackground, 0);
    if (pApp && pApp->m_poResourceManager) {
        pApp->m_poResourceManager->PreloadResource(kResTEX, 3100503, 0);
        pApp->m_poResourceManager->PreloadResource(kResTEX, kBackButtonView, 0);
    }
    {
        // The block ends the temporary view's life early, so it no longer holds the designs when
        // they are offered for release further down.
        kivView designs;
        designs.InitView(kDesigns, 0, 0, 0, -1);
        m_nDesignCount = designs.GetLastLoop() + 1;
        // At least one design is assumed because the button counter wraps at this number.
        if (m_nDesignCount < 1) m_nDesignCount = 1;
    }
    m_bSubScreen = 0;
    m_nMainIndex = -1;
    m_nSubIndex = 0;
    m_poPlaceholder = nullptr;

    MainScreenLayoutManager layout(kMainTable);
    layout.SetItemSizeFromView(kDesigns, 0, 0);

    kivPaneGroup* group =
        m_pPlane->AddPane(nullptr, nullptr, 1, NAV_PANE_GROUP, 0, 0, 0, 2, nullptr, -1, -1, -1, -1);
    m_poPane = group ? dynamic_cast<kivPane*>(group->FindTab(1)) : nullptr;
    if (m_poPane) m_poPane->SetSuspendPages(true);

    // The strip of previews below the wheel.
    m_pPlane->AddView(nullptr, -1, 3200512, 29, 510, 100, 0, 255, false);
    m_poCentrePreview = m_pPlane->AddView(nullptr, -1, 0, kPreviewCentreX, 470, 100, 0, 255, false);
    m_pPlane->AddView(nullptr, -1, 3200514, 391, 504, 100, 0, 255, false);
    // Slots 0 to 4 lie to the left and 5 to 9 to the right, nearest first, with heights
    // alternating between 505 and 470. The previews begin with view 0 in the middle, and
    // UpdateWheel gives them pictures and their real x.
    for (int32_t j = 0; j < 5; ++j) {
        const bool even = j % 2 == 0;
        const int32_t ornament = even ? 3200513 : 3200514;
        const int32_t ornamentY = even ? 514 : 504;
        m_pPlane->AddView(nullptr, -1, ornament, 391 - kPreviewStep * (j + 1), ornamentY, 100, 0, 255, false);
        m_pPlane->AddView(nullptr, -1, ornament, 391 + kPreviewStep * (j + 1), ornamentY, 100, 0, 255, false);
        const int32_t y = even ? 505 : 470;
        m_apSidePreviews[j] = m_pPlane->AddView(nullptr, -1, 0, kPreviewCentreX, y, 100, 0, 255, false);
        m_apSidePreviews[5 + j] = m_pPlane->AddView(nullptr, -1, 0, kPreviewCentreX, y, 100, 0, 255, false);
    }

    // These positions are provisional: SetCaption moves the ornaments to fit the text, so they
    // must exist before it is called.
    m_apCaptionOrnaments[0] = m_pPlane->AddView(nullptr, -1, 3200515, 400 - 165 - 60, 167, 3, 0, 255, false);
    m_apCaptionOrnaments[1] = m_pPlane->AddView(nullptr, -1, 3200516, 400 + 60, 167, 3, 0, 255, false);
    SetCaption(nullptr);

    m_pPlane->AddButton(nullptr, NAV_BUTTON_LEFT, 3200510, 146, 288, 3, nullptr, -1, -1, -1, -1, 0);
    m_pPlane->AddButton(nullptr, NAV_BUTTON_RIGHT, 3200511, 572, 288, 3, nullptr, -1, -1, -1, -1, 0);

    // One wheel position per registered game.
    m_nMainCount = shell ? shell->GetNumberOfGames() : 0;
    // Games beyond the fixed number of places are left out, which keeps the indices inside the
    // button and picture arrays.
    if (m_nMainCount > kMainPositions) m_nMainCount = kMainPositions;
    for (int32_t k = 0; k < m_nMainCount; ++k) {
        // A slot stays null when its game has nothing to offer. Slots are not closed up, so
        // stepping through the wheel has to skip the gaps.
        m_apMainButtons[k] = nullptr;
        RoomInterface* game = shell->GetRoomInterface(k);
        MenuItemDefinition* entries = game ? game->GetGameMenuEntries() : nullptr;
        // A game not offered yet has no entry and no place.
        if (!entries || entries->m_nId == -1) continue;
        // The first game with an entry is the one the wheel opens on.
        if (m_nMainIndex == -1) m_nMainIndex = k;
        // An id of -1 ends the list, and -2 marks an entry that gets no button.
        for (const MenuItemDefinition* entry = entries; entry->m_nId != -1; ++entry) {
            if (entry->m_nId == -2) continue;
            m_apMainButtons[k] =
                CreateMenuButton(entry->m_nId, entry, layout, 0, m_poPane, true, false, &m_anMainPictures[k]);
        }
    }
    if (m_nMainIndex == -1) {
        Assert("!\"Could not find the first game on the menu.\"", kSource, __LINE__);
        // Keeps the index in range even with no games; ButtonAt then gives null and the wheel
        // stays empty.
        m_nMainIndex = 0;
    }

    VIniFile* settings = pApp ? pApp->GetSettings() : nullptr;
    if (settings && settings->GetInt("EnableCrossSell", 0) != 0) {
        // Both link buttons have the id -1, so the destructor relies on these kept pointers to
        // remove them.
        m_apLinkButtons[0] =
            m_pPlane->AddButton(new CrossSellButton, -1, 3100990, 620, 175, 1, nullptr, -1, -1, -1, -1, 0);
        m_apLinkButtons[1] =
            m_pPlane->AddButton(new DravoGamingButton, -1, 3100991, 20, 175, 1, nullptr, -1, -1, -1, -1, 0);
        for (kivButton* button : m_apLinkButtons) {
            button->Show();
            button->Enable();
        }
    }

    UpdateWheel();
    // The designs gave the wheel its sizes; only a game's page of choices draws them.
    if (pApp && pApp->m_poResourceManager) pApp->m_poResourceManager->DropIfUnused(kResTEX, kDesigns);
    SetScript(new NavHideSubscreenScript);
    if (group) group->SelectIndex(0);
    if (m_poPane) m_poPane->SetMovePages(true);
    if (shell && shell->HasNoHumans()) OpenLoginDialog(1, 0, -1, -1, false);
    if (shell) shell->SetCustomerExperience(false);
}

// Makes the button for one menu entry and picks its kind by what lies behind it. An entry without
// a submenu becomes a plain command button, one with a flat submenu a drop list, and one whose
// submenu holds further submenus a rollover button that leads to a screen of its own. The row
// comes from the caller when given, otherwise it is looked up by id.
kivButton* MainNavigation::CreateMenuButton(int32_t id, const MenuItemDefinition* entry,
                                            MainScreenLayoutManager& layout, int32_t level, kivPane* pane,
                                            bool hideLabel, bool advance, int32_t* picture) {
    const int32_t indent = GetLevelIndent(level);
    int32_t x = 0, y = 0;
    layout.GetPosition(x, y);

    kivMenuItemDef def;
    if (entry) {
        def.m_nId = entry->m_nId;
        def.m_pszLabel = entry->m_pszLabel;
        def.m_nSubmenu = entry->m_nSubmenu;
    } else {
        GetMenuItemDef(id, def);
    }
    // Looks just one level down: a single item that has its own submenu is enough. Items with
    // negative ids are passed over.
    bool nested = false;
    kivMenuDef submenu;
    if (def.m_nSubmenu >= 0) {
        if (!GetMenuItemIds(def.m_nSubmenu, submenu)) {
            Assert("0 && \"Goto submenu requested without proper menu definition (see GetGameMenus)\"",
                   kSource, __LINE__);
            // Without a definition the entry is treated as having no submenu, so it becomes a
            // plain button.
            def.m_nSubmenu = -1;
        } else {
            for (int i = 0; i < kMaxMenuItems && submenu.m_aItems[i] != MENU_ITEM_END; ++i) {
                kivMenuItemDef item;
                if (submenu.m_aItems[i] >= 0 && GetMenuItemDef(submenu.m_aItems[i], item) &&
                    item.m_nSubmenu >= 0)
                    nested = true;
            }
        }
    }

    int32_t view = FindAppearance(id);
    int32_t loop = 0;
    if (picture) *picture = 0;
    if (view == -1) {
        // Placed by a layout: the next plain design.
        view = kDesigns;
        // The designs are used in turn through the shared counter, and the next place is measured
        // from the design actually chosen.
        loop = m_nButtonCounter;
        layout.SetItemSizeFromView(view, loop, 0);
    } else if (picture) {
        *picture = view;
        // The button starts without its picture, which is handed back to the caller instead.
        // UpdateWheel sets it once the entry comes into view, so pictures out of view need not be
        // loaded.
        view = 0;
    } else {
        layout.SetItemSizeFromView(view, loop, 0);
    }
    (void)kUnplacedView;

    const char* label = def.m_pszLabel ? GetString(def.m_pszLabel) : "";
    const int32_t priority = level * 4 + 3;
    // Picks the sounds along with the design: counter 0 uses the first number of each sound
    // series, counter 2 the number four higher.
    const int32_t n = m_nButtonCounter;
    kivButton* button = nullptr;
    if (nested) {
        auto* rollover = new kivRolloverButton;
        m_pPlane->AddButton(rollover, id, view, x, y, priority, label, kLabelFont, -1, -1, -1, 0);
        rollover->SetSounds(sounds::kMenuRollover + 2 * n, sounds::kMenuPress + 2 * n, 0);
        button = rollover;
    } else if (def.m_nSubmenu >= 0) {
        auto* drop = new kivRolloverDropListButton(def.m_nSubmenu, 2, false, 2);
        // The id is negated for drop lists. OnButtonClicked ignores negative ids, so such a click
        // can't open a sub screen, and the hover search takes the absolute value.
        m_pPlane->AddDropListButton(drop, -id, view, x, y, priority, def.m_nSubmenu, false, label, kLabelFont,
                                    -1, -1, -1);
        NoOpHook4(id, label, 0, 43);
        // The press sound goes first here because this class's SetSounds takes the press sound
        // before the rollover one.
        drop->SetSounds(sounds::kMenuPress + 2 * n, sounds::kMenuRollover + 2 * n, 0);
        button = drop;
    } else {
        auto* nav = new NavButton;
        m_pPlane->AddButton(nav, id, view, x, y, priority, label, kLabelFont, -1, -1, -1, 0);
        nav->SetSounds(sounds::kMenuRollover + 2 * n, sounds::kMenuPress + 2 * n, 0);
        button = nav;
    }
    if (pane) pane->AddPageView(button);
    if (hideLabel) {
        button->SetLabelAlignment(kCentred);
        // The label is made transparent rather than removed, because OpenSubScreen still reads the
        // button's text for the caption.
        if (button->GetLabel()) button->GetLabel()->SetAlpha(0);
    } else {
        button->SetLabelAlignment(ALIGN_LEFT | ALIGN_VCENTER);
    }
    button->SetLabelMargins(28, -1);
    button->SetLoop(loop);
    button->SetPosition(button->GetX() + indent, button->GetY());

    // Wraps to the first design after the last one, which keeps the loop number valid for the
    // designs view.
    if (++m_nButtonCounter >= m_nDesignCount) m_nButtonCounter = 0;
    if (advance) layout.Advance();
    return button;
}

// Looks in the level now shown. Null means either an index out of range or an empty slot, and the
// stepping and drawing code relies on both being answered that way.
kivButton* MainNavigation::ButtonAt(int32_t i) const {
    if (m_bSubScreen) return i >= 0 && i < m_nSubCount ? m_apSubButtons[i] : nullptr;
    return i >= 0 && i < m_nMainCount ? m_apMainButtons[i] : nullptr;
}

// A stored 0 means the entry had no picture of its own, so the view the button already carries is
// used.
int32_t MainNavigation::PictureAt(int32_t i) const {
    kivButton* button = ButtonAt(i);
    if (!button) return 0;
    const int32_t picture = m_bSubScreen ? m_anSubPictures[i] : m_anMainPictures[i];
    return picture ? picture : button->GetView();
}

// Both passes skip entries without a stored picture, since their buttons keep their design. Views
// are cleared in a first pass and resources released in a second, so no hidden button still holds
// a picture when its release is tried.
void MainNavigation::DropPicturesOutOfView(const bool* inView, int32_t count) {
    const int32_t* pictures = m_bSubScreen ? m_anSubPictures : m_anMainPictures;
    for (int32_t i = 0; i < count; ++i)
        if (ButtonAt(i) && pictures[i] != 0 && !inView[i]) ButtonAt(i)->SetView(0);
    // The strip has moved on too by now: a picture nothing shows leaves memory.
    ResourceManager* resources = pApp ? pApp->m_poResourceManager : nullptr;
    if (!resources) return;
    for (int32_t i = 0; i < count; ++i)
        if (ButtonAt(i) && pictures[i] != 0 && !inView[i]) resources->DropIfUnused(kResTEX, pictures[i]);
}

// Steps back with wraparound to the nearest filled slot. With five slots of which 1 and 2 are
// empty, going back from 3 gives 0. When no other slot is filled, the index comes back unchanged.
int32_t MainNavigation::PreviousIndex(int32_t i) {
    const int32_t count = PositionCount();
    if (count <= 0) return i;
    int32_t at = i;
    for (int32_t step = 0; step < count; ++step) {
        at = at <= 0 ? count - 1 : at - 1;
        if (at == i) return i;
        if (ButtonAt(at)) return at;
    }
    return i;
}

// The mirror of PreviousIndex. Starting from -1 it tries slot 0 first and so finds the first
// filled slot.
int32_t MainNavigation::NextIndex(int32_t i) {
    const int32_t count = PositionCount();
    if (count <= 0) return i;
    int32_t at = i;
    for (int32_t step = 0; step < count; ++step) {
        at = at + 1 >= count ? 0 : at + 1;
        if (at == i) return i;
        if (ButtonAt(at)) return at;
    }
    return i;
}

// Redraws the wheel and the strip for the current index. Pictures in view are set first, then the
// buttons are placed, then the previews, and unused pictures are dropped at the end.
void MainNavigation::UpdateWheel() {
    const int32_t current = m_bSubScreen ? m_nSubIndex : m_nMainIndex;
    // Each step continues from the last, so index 0 is the nearest neighbour and 4 the farthest.
    // With three entries and 0 current, prev is 2, 1, 0, 2, 1 and next is 1, 2, 0, 1, 2.
    int32_t prev[5], next[5];
    int32_t p = current, q = current;
    for (int32_t i = 0; i < 5; ++i) {
        prev[i] = p = PreviousIndex(p);
        next[i] = q = NextIndex(q);
    }
    const int32_t count = PositionCount();
    // Serves both levels, so kSubPositions must not be smaller than kMainPositions.
    bool inView[kSubPositions] = {};
    if (current >= 0 && current < count) inView[current] = true;
    for (int32_t i = 0; i < 5; ++i) {
        if (prev[i] >= 0 && prev[i] < count) inView[prev[i]] = true;
        if (next[i] >= 0 && next[i] < count) inView[next[i]] = true;
    }
    for (int32_t i = 0; i < count; ++i)
        if (inView[i] && ButtonAt(i)) ButtonAt(i)->SetView(PictureAt(i));
    for (int32_t i = 0; i < count; ++i) {
        kivButton* button = ButtonAt(i);
        if (!button) continue;
        if (i == current) {
            button->Show();
            // Only the middle button is enabled; its neighbours are shown disabled, which is why
            // ClickPreview turns the wheel before it clicks.
            button->Enable();
            button->SetState(BUTTON_NORMAL);
            button->SetPriority(1);
            button->SetPosition(kCentreX, kCentreY);
            if (m_poCentrePreview) {
                m_poCentrePreview->SetView(PictureAt(i));
                m_poCentrePreview->SetLoop(1);
                m_poCentrePreview->SetCel(0);
                // Centred after the view is set, because the width depends on the picture. The y
                // given in Init is kept.
                m_poCentrePreview->SetPosition(kPreviewCentreX - m_poCentrePreview->GetWidth() / 2,
                                               m_poCentrePreview->GetY());
                m_poCentrePreview->Show();
            }
        } else if (i == prev[0] || i == next[0]) {
            button->Show();
            button->Disable();
            button->SetPriority(0);
            button->SetPosition(i == prev[0] ? kLeftX : kRightX, kSideY);
        } else {
            button->Hide();
        }
    }
    // With two entries the one neighbour stands on both sides.
    if (prev[0] == next[0] && m_poPlaceholder && ButtonAt(next[0])) {
        m_poPlaceholder->SetView(PictureAt(next[0]));
        m_poPlaceholder->Show();
        m_poPlaceholder->Disable();
        m_poPlaceholder->SetPriority(0);
        m_poPlaceholder->SetPosition(kRightX, kSideY);
        ButtonAt(prev[0])->SetPosition(kLeftX, kSideY);
    }
    // Each entry shows once in the strip, nearest the middle: with fewer entries than places the
    // wheel's turning would otherwise repeat them.
    bool shown[kSubPositions] = {};
    // The current entry already has the centre preview, so it is marked before the sides are
    // filled.
    if (current >= 0 && current < kSubPositions) shown[current] = true;
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t sides[2] = {prev[i], next[i]};
        // Both sides are served at each distance before moving outward, left first. With three
        // entries and 0 current, entry 2 goes left and 1 goes right, and the remaining places are
        // hidden as repeats.
        for (int32_t side = 0; side < 2; ++side) {
            kivView* preview = m_apSidePreviews[side * 5 + i];
            kivButton* button = ButtonAt(sides[side]);
            // Cleared first so that a hidden place can't lead a click to an entry it showed
            // before.
            m_anSidePositions[side * 5 + i] = -1;
            if (!preview) continue;
            const bool repeated = sides[side] < 0 || sides[side] >= kSubPositions || shown[sides[side]];
            if (!button || repeated) {
                preview->Hide();
                continue;
            }
            shown[sides[side]] = true;
            m_anSidePositions[side * 5 + i] = sides[side];
            preview->SetView(PictureAt(sides[side]));
            preview->SetLoop(2);
            preview->SetCel(0);
            const int32_t centre = kPreviewCentreX + (side == 0 ? -1 : 1) * kPreviewStep * (i + 1);
            preview->SetPosition(centre - preview->GetWidth() / 2, preview->GetY());
            preview->Show();
        }
    }
    // Has to come last: until the buttons and previews have changed over, the old pictures are
    // still in use.
    DropPicturesOutOfView(inView, count);
}

// Negative ids belong to drop lists and links and are ignored. Back and the two arrows are handled
// here, and other ids are taken as a menu to open.
void MainNavigation::OnButtonClicked(int32_t id) {
    if (id == NAV_BUTTON_NONE || id < 0) return;
    if (id == NAV_BUTTON_BACK) {
        RemoveSubScreen();
        UpdateWheel();
        return;
    }
    if (id == NAV_BUTTON_LEFT || id == NAV_BUTTON_RIGHT) {
        // A reference, so the assignment below moves the index of the wheel itself on either
        // level.
        int32_t& index = ActiveIndex();
        index = id == NAV_BUTTON_LEFT ? PreviousIndex(index) : NextIndex(index);
        UpdateWheel();
        return;
    }
    OpenSubScreen(id);
}

// Replaces the current wheel with the items of menu id. A sub screen that is already open is taken
// down first. If the id has no menu, the method returns before the main buttons are hidden.
void MainNavigation::OpenSubScreen(int32_t id) {
    DebugLog("Click on %d\n", id);
    std::string label;
    if (m_bSubScreen) {
        // The text is copied into a string because RemoveSubScreen deletes the button that holds
        // it.
        if (kivButton* button = ButtonAt(m_nSubIndex)) label = button->GetText();
        RemoveSubScreen();
    } else if (kivButton* button = ButtonAt(m_nMainIndex)) {
        label = button->GetText();
    }
    kivMenuDef def;
    m_bSubScreen = GetMenuItemIds(id, def) ? 1 : 0;
    SubScreenLayoutManager layout(kSubTable);
    layout.SetItemSizeFromView(kDesigns, 0, 0);
    int32_t slot = 0;
    for (int i = 0; i < kMaxMenuItems && def.m_aItems[i] != MENU_ITEM_END && slot < kSubPositions; ++i) {
        if (def.m_aItems[i] == -2) continue;
        m_apSubButtons[slot] = CreateMenuButton(def.m_aItems[i], nullptr, layout, 0, m_poPane, true, false,
                                                &m_anSubPictures[slot]);
        // The count rises with each button, so the slots are filled without gaps, unlike those of
        // the main wheel.
        m_nSubCount = ++slot;
    }
    if (m_nSubCount <= 2)
        m_poPlaceholder =
            m_pPlane->AddButton(nullptr, NAV_BUTTON_PLACEHOLDER, 0, 0, 0, 0, nullptr, -1, -1, -1, -1, 0);
    if (!m_bSubScreen) return;
    // Works only now that m_bSubScreen and m_nSubCount are set, because ButtonAt depends on both.
    m_nSubIndex = NextIndex(-1);
    // With the sub screen active UpdateWheel touches only the sub buttons, so the main ones would
    // stay visible without this.
    HideMainButtons();
    UpdateWheel();
    SetCaption(label.c_str());
    m_pPlane->AddButton(nullptr, NAV_BUTTON_BACK, kBackButtonView, 336, 200, 1, nullptr, -1, -1, -1, -1, 0);
}

// Deletes the sub buttons and the placeholder, then resets the level and restores the main
// caption. It doesn't redraw, so a caller returning to the main wheel must call UpdateWheel next.
void MainNavigation::RemoveSubScreen() {
    for (kivButton*& button : m_apSubButtons) {
        if (!button) continue;
        // The pane has to let go of the button before the plane deletes it.
        if (m_poPane) m_poPane->RemovePageView(button);
        m_pPlane->DeleteButton(button, -1);
        button = nullptr;
    }
    if (m_poPlaceholder) {
        m_pPlane->DeleteButton(m_poPlaceholder, -1);
        m_poPlaceholder = nullptr;
    }
    if (!m_bSubScreen) return;
    m_nSubCount = 0;
    m_bSubScreen = 0;
    m_pPlane->DeleteButton(nullptr, NAV_BUTTON_BACK);
    SetCaption(nullptr);
}

// The buttons are kept, only hidden and disabled, so that UpdateWheel can bring them back when the
// sub screen closes.
void MainNavigation::HideMainButtons() {
    for (int32_t k = 0; k < m_nMainCount; ++k) {
        if (!m_apMainButtons[k]) continue;
        m_apMainButtons[k]->Disable();
        m_apMainButtons[k]->Hide();
    }
}

// Null or empty text gives the main title. The text is made as wide as the plane, measured, then
// narrowed and centred on x 400. A width of 200 puts it at 300 and the ornaments at 135 and 506.
void MainNavigation::SetCaption(const char* text) {
    if (!m_pPlane) return;
    if (m_poCaption) m_pPlane->DeleteText(m_poCaption, -1);
    const char* caption = text && *text ? text : "Main Menu";
    m_poCaption = m_pPlane->AddText(nullptr, -1, caption, kCaptionFont, m_pPlane->GetWidth(), 21, 0, 177, 3,
                                    kCentred, -1);
    const int32_t w = m_poCaption->GetTextWidth();
    m_poCaption->SetPosition(400 - w / 2, 177);
    m_poCaption->SetWidth(w);
    if (m_apCaptionOrnaments[0]) m_apCaptionOrnaments[0]->SetPosition(400 - 165 - w / 2, 167);
    if (m_apCaptionOrnaments[1]) m_apCaptionOrnaments[1]->SetPosition(400 + w / 2 + 6, 167);
}

void MainNavigation::CloseLevel() {
    // The menu keeps a single level of panes: nothing above it to close.
}

// Gives the visible preview under the pointer, or null. The shift is made on a copy, so the
// caller's event keeps its own coordinates: x 10 on a plane starting at 100 is tested as 110 when
// the main plane starts at 0.
kivView* MainNavigation::PreviewAt(kivEvent& event) const {
    if (!m_pPlane || !event.m_pPlane) return nullptr;
    // In the main plane's coordinates, whichever plane the event last went to.
    kivEvent at = event;
    at.m_nX += event.m_pPlane->GetLeft() - m_pPlane->GetLeft();
    at.m_nY += event.m_pPlane->GetTop() - m_pPlane->GetTop();
    if (m_poCentrePreview && m_poCentrePreview->IsVisible() && m_poCentrePreview->IsHit(at))
        return m_poCentrePreview;
    for (kivView* preview : m_apSidePreviews)
        if (preview && preview->IsVisible() && preview->IsHit(at)) return preview;
    return nullptr;
}

// Translates a preview into a wheel position. An unknown view or a place with nothing in it gives
// -1.
int32_t MainNavigation::PreviewPosition(const kivView* preview) const {
    if (!preview) return -1;
    if (preview == m_poCentrePreview) return m_bSubScreen ? m_nSubIndex : m_nMainIndex;
    for (int32_t i = 0; i < 10; ++i)
        if (m_apSidePreviews[i] == preview) return m_anSidePositions[i];
    return -1;
}

// A side preview first turns the wheel to its entry, which enables that button, and the same click
// then activates it.
void MainNavigation::ClickPreview(kivView* preview) {
    const int32_t position = PreviewPosition(preview);
    if (position < 0 || !ButtonAt(position)) return;
    if (ActiveIndex() != position) {
        ActiveIndex() = position;
        UpdateWheel();
    }
    // The middle button's own click: its game starts, its list drops down or its screen opens.
    if (kivButton* button = ButtonAt(position); button && button->IsEnabled()) button->Click();
}

void MainNavigation::HandleEvent(kivEvent& event) {
    Room::HandleEvent(event);
    // A plain left click on a picture of the strip: pressed on the main plane where no button
    // took it, and released over the same picture.
    const bool plain = !event.m_bClaimed && (event.m_nModifiers & MOD_RIGHT_BUTTON) == 0 && !IsModalPlaneUp();
    if (event.m_nType == EVENT_MOUSE_DOWN) {
        // Any other press stores null, so an earlier press can't be completed by a later release.
        m_pPressedPreview = plain && event.m_pPlane == m_pPlane ? PreviewAt(event) : nullptr;
        return;
    }
    if (event.m_nType == EVENT_MOUSE_UP) {
        kivView* pressed = m_pPressedPreview;
        // Cleared before the click is carried out, so one press leads to one click at most.
        m_pPressedPreview = nullptr;
        if (pressed && plain && PreviewAt(event) == pressed) ClickPreview(pressed);
        return;
    }
    if (event.m_nType != EVENT_MOUSE_MOVE || IsModalPlaneUp() || !m_pPlane) return;
    kivButton* hovered = m_nHoveredId ? m_pPlane->GetButton(m_nHoveredId) : nullptr;
    // While the pointer stays on the same button the search below is not needed.
    if (hovered && hovered->IsVisible() && hovered->IsHit(event)) return;
    m_nHoveredId = 0;
    kivList& cast = m_pPlane->GetCast();
    // Runs from the end of the cast, so among overlapping features the later one is chosen.
    for (int i = cast.Size() - 1; i >= 0; --i) {
        auto* feature = static_cast<kivFeature*>(cast.At(i));
        const int32_t id = feature->GetId() < 0 ? -feature->GetId() : feature->GetId();
        if (id <= 102 || !feature->IsVisible() || feature->IsSuspended() || !feature->IsHit(event)) continue;
        // Stored with its sign, because GetButton above looks the button up by its real id.
        m_nHoveredId = feature->GetId();
        break;
    }
}
