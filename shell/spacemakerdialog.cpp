/*
 * Runs the dialog in which the signed-in player places, stores, sells and arranges owned
 * decorations, and holds the drawing-order and position rules it uses. List rows carry an index
 * into the player's rewards->spaceMakerData, so handlers go from the selected row to the record
 * and change it there. After an edit the button handler renumbers the priorities, refreshes the
 * controls and saves. The functions that reorder records count on RecomputePriorities having run
 * first, and run it again to turn their temporary values into regular ones. Other code reaches the
 * open dialog through a registered plane and row callback.
 */
#include "shell/spacemakerdialog.h"

#include <string>

#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/decorations.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

using namespace dialoglook;

kivPlane* g_pSpacemakerPlane = nullptr;
// Set and cleared together with the plane, so it is null whenever no plane is registered.
void (*g_pSelectRow)(int) = nullptr;

int KindOf(const SpaceMakerItem& record) {
    return GetItemPlacement(record.m_nItem).nKind;
}

int KeyOf(const SpaceMakerItem& record) {
    // Kind outweighs priority: kind 3 at priority 99 gives 30099, below kind 4 at 200 with 40200.
    // This holds as long as priorities stay far below 10000.
    return 10000 * KindOf(record) + record.m_nPriority;
}

}  // namespace

kivPlane* GetSpacemakerPlane() {
    return g_pSpacemakerPlane;
}

void SelectSpacemakerRow(int slot) {
    // Does nothing while no dialog is registered.
    if (g_pSelectRow) g_pSelectRow(slot);
}

void SetSpacemakerPlane(kivPlane* plane, void (*selectRow)(int record)) {
    g_pSpacemakerPlane = plane;
    g_pSelectRow = plane ? selectRow : nullptr;
}

DecorationPlacement GetItemPlacement(int item) {
    CatalogRecord record;
    Shell* shell = GetShell();
    // Without a shell or a catalog record the caller gets a value-initialized placement, not an
    // error.
    if (!shell || !shell->GetCatalogRecord(item, &record, 0)) return {};
    return GetDecorationPlacement(record);
}

// Renumbers placed records in two runs: kind 4 and up count upwards from 200, kinds below 4 count
// downwards from 99. Both passes repeatedly pick the next key beyond the threshold, so the
// relative order is kept while gaps close. Records that are not placed keep their number. The
// count must not exceed kMaxDecorations, the size of the done array.
void RecomputePriorities(SpaceMakerItem* records, int count) {
    bool done[kMaxDecorations] = {};
    // Front pass: ascending keys above the back layer's range.
    int threshold = 40190, value = 200;
    for (;;) {
        int best = -1;
        for (int i = 0; i < count; ++i) {
            // The done mark is needed because a renumbered key can land beyond the threshold
            // again. A record at 40195 becomes 40200 while the threshold is 40195, and would
            // otherwise be picked twice.
            if (!records[i].m_bPlaced || done[i]) continue;
            const int key = KeyOf(records[i]);
            if (key > threshold && (best < 0 || key < KeyOf(records[best]))) best = i;
        }
        if (best < 0) break;
        threshold = KeyOf(records[best]);
        records[best].m_nPriority = value++;
        done[best] = true;
    }
    // Back pass: descending keys below the front layer's range.
    threshold = 30109;
    value = 99;
    for (;;) {
        int best = -1;
        for (int i = 0; i < count; ++i) {
            if (!records[i].m_bPlaced || done[i]) continue;
            const int key = KeyOf(records[i]);
            if (key < threshold && (best < 0 || key > KeyOf(records[best]))) best = i;
        }
        if (best < 0) break;
        threshold = KeyOf(records[best]);
        // The clock leaves two numbers free in front of it. After a first record at 99 it gets 98
        // - 2 = 96, and the next record gets 95. MoveForwardBack relies on this spacing.
        if (records[best].m_nItem == kCuckooClockItem) value -= 2;
        if (value < 0) value = 0;
        records[best].m_nPriority = value;
        done[best] = true;
        if (--value < 0) value = 0;
    }
}

void BringToFront(SpaceMakerItem* records, int count, int r) {
    RecomputePriorities(records, count);
    // Beats the regular numbers, which start at 200 after the first renumbering, but only within
    // the record's own kind, as 40300 is still below 50200. The second call turns 300 into the
    // next number in sequence.
    records[r].m_nPriority = 300;
    RecomputePriorities(records, count);
}

void SendToBack(SpaceMakerItem* records, int count, int r) {
    RecomputePriorities(records, count);
    // One below the floor of 0 that the back pass keeps, so the record sorts behind the others of
    // its kind until the second call gives it a regular number.
    records[r].m_nPriority = -1;
    RecomputePriorities(records, count);
}

// Moves a record past one neighbour: renumber, spread the numbers, shift this one by more than one
// gap but less than two, renumber again. With back records at 99, 98 and 97, spreading gives 99,
// 89 and 79; moving the last one forward makes it 94, between the first two.
void MoveForwardBack(SpaceMakerItem* records, int count, int r, int direction) {
    RecomputePriorities(records, count);
    // Taken before the loop spreads the numbers, because the clock test compares unspread values.
    const int p = records[r].m_nPriority;
    bool clockNext = false;
    for (int i = 0; i < count; ++i) {
        if (!records[i].m_bPlaced) continue;
        int& e = records[i].m_nPriority;
        // The clock's two free numbers decide the distances. A clock directly behind is 3 lower
        // (99 and 96), while one directly in front is just 1 higher (95 and 96).
        if (records[i].m_nItem == kCuckooClockItem &&
            ((direction < 0 && e == p - 3) || (direction > 0 && e == p + 1)))
            clockNext = true;
        // Spread the values ten apart so a step can pass one neighbour.
        e = e >= 200 ? 200 + 10 * (e - 200) : 99 - 10 * (99 - e);
    }
    int& value = records[r].m_nPriority;
    // Next to the clock a step must cross 30, not 10. A record at 95 behind a clock at 96 spreads
    // to 59 and 69, and with 35 added it lands on 94. The values 99 and 200 stay put, since they
    // are the ends facing the other layer and a step would take them out of the range their pass
    // collects.
    if (direction > 0 && value != 99)
        value += records[r].m_nItem == kCuckooClockItem || clockNext ? 35 : 15;
    else if (direction < 0 && value != 200)
        value -= clockNext ? 35 : 15;
    RecomputePriorities(records, count);
}

bool HasNeighbourInDirection(const SpaceMakerItem* records, int count, int r, int direction) {
    const int kind = KindOf(records[r]);
    for (int i = 0; i < count; ++i) {
        // Only placed records of the same kind count, because the kind outweighs the priority and
        // a move cannot carry a record past another kind.
        if (i == r || !records[i].m_bPlaced || KindOf(records[i]) != kind) continue;
        if (direction > 0 ? records[i].m_nPriority > records[r].m_nPriority
                          : records[i].m_nPriority < records[r].m_nPriority)
            return true;
    }
    return false;
}

// Sets a step to zero when the record already stands at or beyond the limit in that direction. It
// tests the present position, not the target: with nMaxX at 300 and m_nX at 299, a dx of 5 would
// stay 5. The callers here therefore move by one pixel. Either output may be null.
void ClampNudge(const SpaceMakerItem& record, int dx, int dy, int* outDx, int* outDy) {
    const DecorationPlacement place = GetItemPlacement(record.m_nItem);
    if ((dx < 0 && record.m_nX <= place.nMinX) || (dx > 0 && record.m_nX >= place.nMaxX)) dx = 0;
    if ((dy < 0 && record.m_nY <= place.nMinY) || (dy > 0 && record.m_nY >= place.nMaxY)) dy = 0;
    if (outDx) *outDx = dx;
    if (outDy) *outDy = dy;
}

void NudgeItem(SpaceMakerItem& record, int dx, int dy) {
    // The steps go in by value, so writing the results back over the same variables does no harm.
    ClampNudge(record, dx, dy, &dx, &dy);
    record.m_nX += dx;
    record.m_nY += dy;
}

// Cycles through up to five preset positions, with -1000 in a coordinate marking an unused one. A
// record standing on preset 1 goes to 2, or to 3 if 2 is unused. A position that matches no preset
// starts at preset 0, and if none is usable the record stays where it is.
void NextPosition(SpaceMakerItem& record) {
    const DecorationPlacement place = GetItemPlacement(record.m_nItem);
    int start = 0;
    for (int i = 0; i < 5; ++i)
        if (place.anPresetX[i] == record.m_nX && place.anPresetY[i] == record.m_nY) {
            start = (i + 1) % 5;
            break;
        }
    // Five tries starting after the present preset end on that preset itself, so a lone preset is
    // simply chosen again.
    for (int n = 0; n < 5; ++n) {
        const int i = (start + n) % 5;
        if (place.anPresetX[i] != -1000 && place.anPresetY[i] != -1000) {
            record.m_nX = place.anPresetX[i];
            record.m_nY = place.anPresetY[i];
            return;
        }
    }
}

// The dialog.

namespace {

constexpr int kInUseList = 3;
constexpr int kClosetList = 4;
constexpr int kNoPlaque = pictures::kPlaque;
SpacemakerDialog* g_pOpenSpacemaker = nullptr;

void SelectRowOfOpenDialog(int record) {
    // A plain function is needed because the registered callback carries no object; the global
    // supplies the dialog.
    if (g_pOpenSpacemaker) g_pOpenSpacemaker->SelectInUseRow(record);
}

Rewards* SignedInRewards() {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    // Null when nobody is signed in, which callers must handle. The rewards stay the player's
    // property.
    return player ? player->rewards : nullptr;
}

const char* ItemName(int item) {
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetShellRewardName(item) : nullptr;
    // An unknown name becomes an empty string, so callers can pass the result on without a null
    // test.
    return name ? name : "";
}

}  // namespace

SpacemakerDialog::SpacemakerDialog() : kivDialogBox(true, nullptr) {
    SetPicture(pictures::kSpaceMakerDialog, 0);
    g_pOpenSpacemaker = this;
    SetSpacemakerPlane(this, SelectRowOfOpenDialog);
}

SpacemakerDialog::~SpacemakerDialog() {
    // Clears the registration only if it is still this dialog's. A newer dialog that has
    // registered itself meanwhile stays reachable.
    if (g_pOpenSpacemaker == this) {
        g_pOpenSpacemaker = nullptr;
        SetSpacemakerPlane(nullptr, nullptr);
    }
    if (m_pPreviewPlayer) {
        // The rewards are the signed-in player's.
        m_pPreviewPlayer->rewards = nullptr;
        m_pPreviewPlayer->DeleteCharacter();
        delete m_pPreviewPlayer;
    }
}

SpaceMakerItemListBox* SpacemakerDialog::List(int id) {
    // Null if the control is not a list box of this type, so the lists must be added in Init
    // before other methods use them.
    return dynamic_cast<SpaceMakerItemListBox*>(GetListBox(id));
}

void SpacemakerDialog::Init() {
    AddTitle(*this, 0, GetString("SID_SHELL_SPACEMAKER"), 1);
    AddHorizontalRule(2, 385, 595);
    AddButton(nullptr, 1, pictures::kOkButton, 505, 395, 1, GetString("SID_SHELL_DONE"), 72, 75, 74, -1, 13);
    // Builds both lists in one pass, in use on top at y 38 and the closet below at 178. The list
    // constants double as control ids and must stay consecutive for the loops over them.
    for (int list = kInUseList; list <= kClosetList; ++list) {
        const int y = list == kInUseList ? 38 : 178;
        AddText(nullptr, -1,
                GetString(list == kInUseList ? "SID_SHELL_ITEMSINUSE" : "SID_SHELL_ITEMSINCLOSET"), 72, 200,
                20, 16, y + 2, 1, 5, -1);
        AddListBox(new SpaceMakerItemListBox, list, pictures::kListOfSix, 10, y, 1, 0, pictures::kArrowDown,
                   211, 108, pictures::kArrowUp, 211, 22, pictures::kThumbVertical, 211, 38, 92, 211, 38, 16,
                   70, 7, 24, 200, 16, 6, 31, 69, 66, 0, 0, 0, pictures::kListSelection);
    }
    AddGroupBox(nullptr, -1, GetString("SID_SHELL_SELECTED_ITEM"), 72, 163, 274, 252, 39, 0, 35, 60, 71, 35,
                60, 71, false);
    AddView(nullptr, -1, 2600213, 15, 28, 0, 0, 255, false);
    AddView(nullptr, 13, 0, 272, 53, 1, 0, 255, false)->Hide();
    AddText(nullptr, 15, "", 31, 155, 20, 255, 159, 1, 48, -1);
    AddButton(nullptr, 7, pictures::kPushButton, 291, 185, 1, GetString("SID_SHELL_PLACE"), 72, 75, 74, -1,
              0);
    AddButton(nullptr, 8, pictures::kPushButton, 291, 220, 1, GetString("SID_SHELL_SELL"), 72, 75, 74, -1, 0);
    AddText(nullptr, 9, GetString("SID_SHELL_SELLVALUE"), 31, 142, 20, 268, 259, 1, 17, -1);
    AddText(nullptr, 10, "", 175, 118, 20, 292, 279, 1, 17, -1);
    AddGroupBox(nullptr, -1, GetString("SID_SHELL_TOTALS"), 72, 403, 48, 12, 324, 0, 35, 60, 71, 35, 60, 71,
                false);
    AddText(nullptr, 5, "", 31, 155, 20, 33, 331, 1, 17, -1);
    AddText(nullptr, 6, "", 31, 155, 20, 33, 348, 1, 17, -1);
    AddText(nullptr, 11, GetString("SID_SHELL_ACCOUNTBALANCE"), 31, 155, 20, 243, 331, 1, 17, -1);
    AddText(nullptr, 12, "", 175, 135, 20, 264, 351, 1, 17, -1);
    AddGroupBox(nullptr, -1, GetString("SID_SHELL_ADJUST_ITEM"), 72, 162, 333, 425, 39, 0, 35, 60, 71, 35, 60,
                71, false);

    Shell* shell = GetShell();
    Player* signedIn = shell ? shell->GetCurrentPlayer() : nullptr;
    if (shell && signedIn) {
        // The preview is a second Player loaded from the signed-in player's file, so the figure in
        // the dialog is separate from the one at the table.
        m_pPreviewPlayer = shell->CreatePlayer();
        m_pPreviewPlayer->Initialize(0, PLAYER_EMPTY);
        m_pPreviewPlayer->Load(signedIn->m_szFileName);
        // The preview's own rewards are freed and replaced by the signed-in player's. The
        // destructor must detach this shared pointer before deleting the preview.
        delete m_pPreviewPlayer->rewards;
        m_pPreviewPlayer->rewards = signedIn->rewards;
        m_pPreviewPlayer->CreateCharacter(-1, this, true, false, false);
        if (Character* character = m_pPreviewPlayer->m_pCharacter) {
            character->SetPriority(111);
            character->SetPosition(456, 58);
        }
    }
    Rewards* rewards = SignedInRewards();
    // The view is remembered here because UpdateControls hands it to the preview character at each
    // refresh.
    m_nPlaqueView = rewards && rewards->HasRewardPlaque() ? rewards->GetRewardPlaqueView(false) : kNoPlaque;

    struct Arrow {
        int id, picture, x, y;
        char key;
    };
    const Arrow arrows[4] = {{16, pictures::kArrowLeft, 480, 220, KEY_ARROW_LEFT},
                             {17, pictures::kArrowRight, 520, 220, KEY_ARROW_RIGHT},
                             {18, pictures::kArrowUp, 500, 200, KEY_ARROW_UP},
                             {19, pictures::kArrowDown, 500, 240, KEY_ARROW_DOWN}};
    for (const Arrow& arrow : arrows)
        AddButton(nullptr, arrow.id, arrow.picture, arrow.x, arrow.y, 1, "", -1, -1, -1, -1, arrow.key)
            ->SetAutoRepeat(20, 5);
    AddButton(nullptr, 20, pictures::kPresetButton, 437, 262, 1, GetString("SID_SHELL_NEXT_POSITION"), 72, 75,
              74, -1, 0);
    AddButton(nullptr, 22, pictures::kPresetButton, 437, 297, 2000, GetString("SID_SHELL_MOVEFORWARD"), 72,
              75, 74, -1, 0);
    AddButton(nullptr, 23, pictures::kPresetButton, 437, 332, 2000, GetString("SID_SHELL_MOVEBACK"), 72, 75,
              74, -1, 0);

    // The first record with item 0 ends the list, so records must be packed without gaps. The
    // index i, not the list position, is what a row keeps, which is why sorting afterwards is
    // harmless.
    for (int i = 0; rewards && i < kMaxDecorations && rewards->spaceMakerData[i].m_nItem != 0; ++i)
        AddRow(rewards->spaceMakerData[i].m_bPlaced ? kInUseList : kClosetList, i);
    List(kInUseList)->SortItems();
    List(kClosetList)->SortItems();
    UpdateControls();
}

void SpacemakerDialog::AddRow(int list, int record) {
    Rewards* rewards = SignedInRewards();
    if (!rewards) return;
    // The record index is the row's hidden tag too, which keeps rows of equal names apart.
    List(list)->AddItem(nullptr, ItemName(rewards->spaceMakerData[record].m_nItem), record, record);
}

int SpacemakerDialog::FindRow(int list, int record) {
    SpaceMakerItemListBox* box = List(list);
    // Searches by the stored record index, since sorting makes a row's position unrelated to it.
    for (int i = 0; box && i < box->GetNumItems(); ++i)
        if (box->GetItem(i)->GetUserData() == record) return i;
    return -1;
}

int SpacemakerDialog::GetSelectedRecord(int list) {
    SpaceMakerItemListBox* box = List(list);
    // Covers both no selection and one left pointing past the end after rows were removed.
    if (!box || box->GetSelection() < 0 || box->GetSelection() >= box->GetNumItems()) return -1;
    return box->GetItem(box->GetSelection())->GetUserData();
}

// Rebuilds the state of the controls from the selection and the rewards, so it can be called after
// any change. The details are first cleared and the buttons disabled, then switched back on only
// where the selected record allows it.
void SpacemakerDialog::UpdateControls() {
    Shell* shell = GetShell();
    Rewards* rewards = SignedInRewards();
    if (!shell || !rewards) return;
    const int inUse = GetSelectedRecord(kInUseList), closet = GetSelectedRecord(kClosetList);
    // The in-use list takes precedence. OnScrollBoxChanged keeps the two lists from both holding a
    // selection, so normally only one of them answers.
    const int r = inUse >= 0 ? inUse : closet;
    kivButton* place = GetButton(7);
    place->SetLabelText(GetString(inUse >= 0 ? "SID_SHELL_REMOVE" : "SID_SHELL_PLACE"));
    place->SetEnabled(r >= 0);
    char text[64];
    SetTextString(15, "");
    GetView(13)->Hide();
    shell->FormatCurrency(text, sizeof text, 0, true);
    SetTextString(10, text);
    GetButton(8)->SetEnabled(false);
    if (r >= 0 && r < kMaxDecorations) {
        const SpaceMakerItem& record = rewards->spaceMakerData[r];
        CatalogRecord item;
        if (shell->GetCatalogRecord(record.m_nItem, &item, 0)) {
            kivView* picture = GetView(13);
            picture->SetView(item.nPicture);
            picture->SetCel(0);
            int x = 272, y = 53;
            // Plaque pictures need their own position in the frame, and one of them differs from
            // the rest.
            if (IsPlaqueItem(record.m_nItem)) {
                x = item.nPicture == 2600716 ? 246 : 277;
                y = item.nPicture == 2600716 ? 63 : 103;
            }
            picture->SetPosition(x, y);
            const int id = record.m_nItem;
            // These items have a picture for each state, so the cel follows the stored state; the
            // others stay on cel 0.
            if ((id >= 10036 && id <= 10038) || (id >= 10080 && id <= 10082) || id == 10214)
                picture->SetCel(record.state);
            picture->Show();
            SetTextString(15, ItemName(id));
            shell->FormatCurrency(text, sizeof text, shell->GetRewardValue(id, false), true);
            SetTextString(10, text);
            GetButton(8)->SetEnabled(true);
        }
    }
    shell->FormatCurrency(text, sizeof text, rewards->GetBalance(), true);
    SetTextString(12, text);
    SetTextString(
        5, FormatText(GetString("SID_SHELL_ITEMSOWNED_FORMAT"), {rewards->GetDecorationCount()}).c_str());
    SetTextString(6, FormatText(GetString("SID_SHELL_MAXITEMS_FORMAT"), {kMaxDecorations}).c_str());
    if (m_pPreviewPlayer && m_pPreviewPlayer->m_pCharacter)
        m_pPreviewPlayer->m_pCharacter->Show(false, m_nPlaqueView);

    const int count = rewards->GetDecorationCount();
    // Only a placed record that is not a plaque can be moved or reordered. A closet selection
    // leaves inUse at -1 and so ends at the return below.
    const bool adjustable = inUse >= 0 && inUse < count && rewards->spaceMakerData[inUse].m_bPlaced &&
                            !IsPlaqueItem(rewards->spaceMakerData[inUse].m_nItem);
    for (int id : {16, 17, 18, 19, 20, 22, 23}) GetButton(id)->SetEnabled(false);
    if (!adjustable) return;
    const SpaceMakerItem& record = rewards->spaceMakerData[inUse];
    GetButton(23)->SetEnabled(HasNeighbourInDirection(rewards->spaceMakerData, count, inUse, -1));
    GetButton(22)->SetEnabled(HasNeighbourInDirection(rewards->spaceMakerData, count, inUse, +1));
    const DecorationPlacement place2 = GetItemPlacement(record.m_nItem);
    bool preset = false, horizontal = false, vertical = false;
    for (int i = 0; i < 5; ++i) {
        const int x = place2.anPresetX[i], y = place2.anPresetY[i];
        preset = preset || (x != -1000 && y != -1000);
        // The presets also tell whether an item can move along an axis: a coordinate other than 0
        // and -1000 in at least one preset is required. An item whose presets all have y 0 gets no
        // up and down arrows.
        horizontal = horizontal || (x != 0 && x != -1000);
        vertical = vertical || (y != 0 && y != -1000);
    }
    GetButton(20)->SetEnabled(preset);
    int dx = 0, dy = 0;
    // A trial step of one pixel: if it comes back unchanged there is room that way, if it comes
    // back 0 the record is at its limit and the arrow is disabled.
    ClampNudge(record, -1, 0, &dx, nullptr);
    GetButton(16)->SetEnabled(horizontal && dx == -1);
    ClampNudge(record, 1, 0, &dx, nullptr);
    GetButton(17)->SetEnabled(horizontal && dx == 1);
    ClampNudge(record, 0, -1, nullptr, &dy);
    GetButton(18)->SetEnabled(vertical && dy == -1);
    ClampNudge(record, 0, 1, nullptr, &dy);
    GetButton(19)->SetEnabled(vertical && dy == 1);
}

void SpacemakerDialog::OnScrollBoxChanged(int32_t id) {
    // Clears the other list only if this one really has a selection, so an emptied selection here
    // does not wipe the one over there.
    if (id == kInUseList && GetSelectedRecord(kInUseList) >= 0) List(kClosetList)->ClearSelection();
    if (id == kClosetList && GetSelectedRecord(kClosetList) >= 0) List(kInUseList)->ClearSelection();
    UpdateControls();
}

void SpacemakerDialog::OnButtonClicked(int32_t id) {
    Shell* shell = GetShell();
    Rewards* rewards = SignedInRewards();
    if (!shell || !rewards) return;
    const int inUse = GetSelectedRecord(kInUseList);
    // Both ids close the dialog. Order and save are settled first, and the return keeps the code
    // below from running after the close request.
    if (id == 1 || id == 2) {
        RecomputePriorities(rewards->spaceMakerData, rewards->GetDecorationCount());
        rewards->SaveDecorations();
        if (Room* room = shell->GetCurrentRoom()) room->CloseSpacemakerDialog();
        return;
    }
    if (id == 7 || id == 8) {
        // The move works on whichever list holds the selection. A target of -1 stands for selling,
        // otherwise the record goes to the opposite list.
        const int from = inUse >= 0 ? kInUseList : GetSelectedRecord(kClosetList) >= 0 ? kClosetList : -1;
        if (from < 0)
            Assert("false", "shell/spacemakerdialog", __LINE__);
        else
            MoveItem(from, id == 8 ? -1 : from == kInUseList ? kClosetList : kInUseList);
    } else if (id >= 16 && id <= 23) {
        if (inUse < 0) {
            Assert("false", "shell/spacemakerdialog", __LINE__);
        } else {
            SpaceMakerItem& record = rewards->spaceMakerData[inUse];
            const int count = rewards->GetDecorationCount();
            if (id == 16) NudgeItem(record, -1, 0);
            if (id == 17) NudgeItem(record, 1, 0);
            if (id == 18) NudgeItem(record, 0, -1);
            if (id == 19) NudgeItem(record, 0, 1);
            if (id == 20) NextPosition(record);
            if (id == 22) MoveForwardBack(rewards->spaceMakerData, count, inUse, +1);
            if (id == 23) MoveForwardBack(rewards->spaceMakerData, count, inUse, -1);
        }
    }
    // Also reached after a declined sale, where it changes nothing the player chose. Renumbering
    // comes before UpdateControls because the forward and back buttons are enabled by comparing
    // priorities.
    RecomputePriorities(rewards->spaceMakerData, rewards->GetDecorationCount());
    UpdateControls();
    rewards->SaveDecorations();
}

// Carries the selected record from one list to the other, or sells it when the target is negative.
// A sale ends early, since the index then no longer names the same record; a move goes on to set
// order, position and plaque.
void SpacemakerDialog::MoveItem(int from, int to) {
    Shell* shell = GetShell();
    Rewards* rewards = SignedInRewards();
    const int r = GetSelectedRecord(from);
    if (!shell || !rewards || r < 0 || r >= kMaxDecorations) {
        Assert("false", "shell/spacemakerdialog", __LINE__);
        return;
    }
    const int item = rewards->spaceMakerData[r].m_nItem;
    if (to < 0) {
        // The question comes before anything is changed, so a refusal leaves both the record and
        // its row as they were.
        const std::string question = FormatText(GetString("SID_SHELL_CONFIRMSELL_FORMAT"), {ItemName(item)});
        if (ShowMessageBox(question.c_str(), GetString("SID_SHELL_SELL"), plat::MB_YESNO) != plat::IDYES)
            return;
    } else {
        rewards->spaceMakerData[r].m_bPlaced = to == kInUseList ? 1 : 0;
    }
    SpaceMakerItemListBox* source = List(from);
    // The row goes before the sale, while its index still belongs to the record being sold.
    source->RemoveItem(source->GetSelection(), nullptr);
    source->ClearSelection();
    if (to < 0) {
        if (!rewards->SellDecoration(r)) return;
        // Rows after the sold record point one place lower now.
        for (int list = kInUseList; list <= kClosetList; ++list) {
            SpaceMakerItemListBox* box = List(list);
            for (int i = 0; i < box->GetNumItems(); ++i) {
                kivListBoxItem* row = box->GetItem(i);
                // After selling record 3, the row for record 4 must say 3 and the one for 5 must
                // say 4. SetText repeats the new index so that the hidden tag agrees with the user
                // data.
                if (row->GetUserData() > r) {
                    row->SetUserData(row->GetUserData() - 1);
                    row->SetText(row->GetText(), row->GetUserData());
                }
            }
        }
        // Selling the plaque on show also takes it off the preview character.
        if (IsPlaqueItem(item) && from == kInUseList) m_nPlaqueView = kNoPlaque;
        return;
    }
    AddRow(to, r);
    List(to)->SortItems();
    // Sorting may have moved the new row, so it is looked up again by record index before being
    // selected.
    const int row = FindRow(to, r);
    if (row >= 0) List(to)->SetSelection(row, true);
    // Called directly so that the other list's selection is cleared and the controls match the new
    // one.
    OnScrollBoxChanged(to);
    SpaceMakerItem& record = rewards->spaceMakerData[r];
    const int count = rewards->GetDecorationCount();
    if (to == kInUseList) {
        // Kinds below 4 belong to the back layer and start behind the others of their kind; the
        // rest start in front of theirs. This matches the split between the two passes of
        // RecomputePriorities.
        if (GetItemPlacement(item).nKind < 4)
            SendToBack(rewards->spaceMakerData, count, r);
        else
            BringToFront(rewards->spaceMakerData, count, r);
        RecomputePriorities(rewards->spaceMakerData, count);
        // Moves on from the stored position, so an item put back while still on preset 0 appears
        // at the next usable preset.
        NextPosition(record);
    }
    if (IsPlaqueItem(item)) {
        if (to == kInUseList) {
            // Must follow the adding of the new row above, because it looks that row up in order
            // to select it.
            PlaceOnlyOnePlaque(item);
            CatalogRecord catalog;
            m_nPlaqueView = shell->GetCatalogRecord(item, &catalog, 0) ? catalog.nPicture : kNoPlaque;
        } else {
            m_nPlaqueView = kNoPlaque;
        }
    }
    // A move in either direction starts the item afresh, so a state from an earlier placement does
    // not return.
    record.state = 0;
    record.m_nFrame = 0;
}

// Keeps plaques of other ids from staying in use beside the given one. Their records go back to
// the closet along with their rows, so list and m_bPlaced agree.
void SpacemakerDialog::PlaceOnlyOnePlaque(int id) {
    Rewards* rewards = SignedInRewards();
    if (!rewards) return;
    for (int i = 0; i < rewards->GetDecorationCount(); ++i) {
        SpaceMakerItem& record = rewards->spaceMakerData[i];
        if (!record.m_bPlaced || !IsPlaqueItem(record.m_nItem) || record.m_nItem == id) continue;
        record.m_bPlaced = 0;
        const int row = FindRow(kInUseList, i);
        if (row < 0) {
            Assert("index >= 0", "shell/spacemakerdialog", __LINE__);
            continue;
        }
        List(kInUseList)->RemoveItem(row, nullptr);
        AddRow(kClosetList, i);
    }
    // A second pass is needed because removing rows above shifts the positions of those that
    // remain; only now is the row number final.
    for (int i = 0; i < rewards->GetDecorationCount(); ++i) {
        if (!rewards->spaceMakerData[i].m_bPlaced || rewards->spaceMakerData[i].m_nItem != id) continue;
        const int row = FindRow(kInUseList, i);
        if (row < 0)
            Assert("index >= 0", "shell/spacemakerdialog", __LINE__);
        else
            List(kInUseList)->SetSelection(row, true);
    }
}

// Entry point for choosing a record from outside the lists, by record index. The record must have
// a row in the in-use list, otherwise it asserts and the selection stays unchanged.
void SpacemakerDialog::SelectInUseRow(int r) {
    const int row = FindRow(kInUseList, r);
    if (row < 0) {
        Assert("false", "shell/spacemakerdialog", __LINE__);
        return;
    }
    List(kInUseList)->SetSelection(row, true);
    // Drops a selection in the closet and refreshes the details, as a click on the row would.
    OnScrollBoxChanged(kInUseList);
}
