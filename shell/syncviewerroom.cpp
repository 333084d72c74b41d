/*
 * A viewing room that plays a computer character's spoken lines, habit animations and blinks one
 * by one. The mode buttons decide what the left list holds; a choice there refills the right list
 * with numbered instances, and a choice on the right plays one on the figure. Data thus runs from
 * FillSituationList through FillInstanceList to PlayInstance, each reading the mode, the character
 * and the list selections afresh. Whatever changes the mode or character must call
 * FillSituationList afterwards, or the lists describe the previous one. The Prev and Next line
 * buttons walk the instances and, at either end, move on to another situation or character as the
 * lock boxes allow.
 */
#include "shell/syncviewerroom.h"

#include <cstdio>
#include <string>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "shell/character/character.h"
#include "shell/character/characterlines.h"
#include "shell/characterfigures.h"
#include "shell/linerequest.h"
#include "shell/look/picturenumbers.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace {

constexpr int kRoomPicture = pictures::kBackgroundGreenFelt;
constexpr int kListPicture = pictures::kSyncViewerList;
constexpr int kButtonPicture = pictures::kPushButton;
constexpr int kCheckBoxPicture = pictures::kCheckBox;
constexpr int kRadioPicture = pictures::kRadioButton;
constexpr int kArrowDown = pictures::kArrowDown;
constexpr int kArrowUp = pictures::kArrowUp;
constexpr int kThumb = pictures::kThumbVertical;
constexpr int kFont = 4;
// The labels inside the light grey frames, and a chosen row on its grey bar, in dark ink.
constexpr int kFrameLabelFont = 21;
constexpr int kSyncLabelGap = 20;
constexpr int kMaxHabits = 20;
// Blinks have no further division, so the left list gets this one row to select.
const char* const kBlinksItem = "<blinks>";

// These ids share the switch in OnButtonClicked with the SYNC_MODE values of the radio buttons, so
// the two sets must not overlap.
enum : int32_t {
    kExit = 0,
    kPreviousCharacter = 1,
    kNextCharacter = 2,
    kPreviousLine = 3,
    kPlay = 4,
    kNextLine = 5,
};

kivPlane* MainPlane() {
    return KIVshell ? KIVshell->GetMainPlane() : nullptr;
}

// The three lists share one layout: 12 rows of 16 pixels, 275 wide, 7 right of and 24 below
// the corner, the scroll bar on the right.
kivListBox* AddList(kivPlane* plane, kivListBox* box, int x, int y) {
    return plane->AddListBox(box, 0, kListPicture, x, y, 1, 0, kArrowDown, 287, 201, kArrowUp, 287, 24,
                             kThumb, 287, 40, 185, 287, 40, 14, 161, 7, 24, 275, 16, 12, kFont,
                             kFrameLabelFont, kFont, 200, 200, 200, 0);
}

// The character's animation entries in table order, up to the first without a picture.
std::vector<const CharacterAnimation*> Habits(int characterId) {
    std::vector<const CharacterAnimation*> list;
    for (const CharacterAnimation& entry : kCharacterAnimations) {
        if (entry.id != characterId) continue;
        // The limit of 20 ends the list as well; entries past it cannot be chosen in this room.
        if (entry.picture == 0 || static_cast<int>(list.size()) == kMaxHabits) break;
        // The order is significant: row n of the left list is entry n here, and both
        // FillInstanceList and PlayInstance index by row.
        list.push_back(&entry);
    }
    return list;
}

// An id without a figure entry gives 0, which leaves the instance list empty.
int SyncBlinkCount(int characterId) {
    for (const CharacterFigure& figure : kCharacterFigures)
        if (figure.id == characterId) return figure.blinks;
    return 0;
}

}  // namespace

void SituationListBox::NotifySelectionChanged() {
    kivScrollBox::NotifySelectionChanged();
    if (m_pRoom) m_pRoom->FillInstanceList();
}

// Playing hangs on the list's change notification, which the Play button also calls directly to
// repeat the selected instance.
void SituationInstanceListBox::NotifySelectionChanged() {
    kivScrollBox::NotifySelectionChanged();
    if (m_pRoom) m_pRoom->PlayInstance();
}

SyncViewerRoom::SyncViewerRoom() {
    SetPicture(kRoomPicture);
}

SyncViewerRoom::~SyncViewerRoom() {
    // The player takes its figure with it.
    delete m_pPlayer;
    m_pPlayer = nullptr;
}

// The player comes first because the habit and line lists depend on its character id. The lists
// and the mode group must also exist before the closing FillSituationList. Without a shell or main
// plane nothing is built, and the event handlers return early on the missing lists.
void SyncViewerRoom::Init() {
    Room::Init();
    Shell* shell = GetShell();
    kivPlane* plane = MainPlane();
    if (!shell || !plane) return;
    // RoomChar is a slot among the computer characters, not a character id; GetAICharacterId turns
    // it into one. Slot 0 is used when there are no settings.
    const int n = pApp && pApp->GetSettings() ? pApp->GetSettings()->GetInt("RoomChar", 0) : 0;
    m_pPlayer = new Player;
    m_pPlayer->CreateCharacter(shell->GetAICharacterId(n), plane, true, true, true);
    if (Character* character = m_pPlayer->m_pCharacter) {
        character->SetPosition(100, 77);
        character->SetPriority(1);
        character->Show(false, 0);
    }

    // The casts hold only because AddListBox hands back the very box it was given.
    m_pSituationList = static_cast<SituationListBox*>(AddList(plane, new SituationListBox(this), 10, 240));
    m_pInstanceList =
        static_cast<SituationInstanceListBox*>(AddList(plane, new SituationInstanceListBox(this), 325, 240));
    struct ButtonRow {
        int32_t id, x, y, priority;
        const char* label;
    };
    // clang-format off
    const ButtonRow buttons[] = {
        {kExit, 5, 4, 1, "Exit"},
        {kPreviousCharacter, 18, 160, 1, "Prev"},
        {kNextCharacter, 183, 160, 1, "Next"},
        {kPreviousLine, 350, 235, 10, "Prev"},
        {kPlay, 437, 235, 10, "Play"},
        {kNextLine, 523, 235, 10, "Next"},
    };
    // clang-format on
    for (const ButtonRow& row : buttons)
        plane->AddButton(nullptr, row.id, kButtonPicture, row.x, row.y, row.priority, row.label, kFont, -1,
                         -1, -1, 0);
    plane->AddRect(nullptr, -1, 70, 70, 20, 60, 1, 200, 200, 200, 200, 200, 200);
    const char* const modes[] = {"speech", "habits", "blinks"};
    // The ids count up from SYNC_MODE_SPEECH, so the labels must stay in the order of the enum.
    // The group returned by one call goes into the next, which joins the three buttons into one
    // choice. They stand at y 64, 84 and 104.
    for (int i = 0; i < 3; ++i)
        m_pModeGroup =
            plane->AddRadioButton(nullptr, m_pModeGroup, SYNC_MODE_SPEECH + i, 100, kRadioPicture, 25,
                                  64 + 20 * i, 2, modes[i], kFrameLabelFont, -1, -1, -1, kSyncLabelGap, 0);
    plane->AddRect(nullptr, -1, 125, 84, 195, 40, 1, 200, 200, 200, 200, 200, 200);
    // The three check boxes share id -1, as nothing tells them apart by id; OnButtonClicked reads
    // their state through the pointers instead.
    m_pReverse = plane->AddCheckBox(nullptr, -1, kCheckBoxPicture, 200, 49, 2, "reverse East/West",
                                    kFrameLabelFont, -1, -1, -1, kSyncLabelGap, 0);
    m_pLockSituation = plane->AddCheckBox(nullptr, -1, kCheckBoxPicture, 200, 77, 2, "lock situation",
                                          kFrameLabelFont, -1, -1, -1, kSyncLabelGap, 0);
    m_pLockCharacter = plane->AddCheckBox(nullptr, -1, kCheckBoxPicture, 200, 105, 2, "lock character",
                                          kFrameLabelFont, -1, -1, -1, kSyncLabelGap, 0);
    // No box of the room's own classes is passed, so choosing a row here neither refills a list
    // nor plays anything.
    m_pMissingList = AddList(plane, nullptr, 325, 0);
    // Set before the first fill, which asks GetMode what to list.
    if (m_pModeGroup) m_pModeGroup->SelectId(SYNC_MODE_SPEECH);
    // Starts locked, so the line buttons go through one character's situations before anything
    // moves to another character.
    if (m_pLockCharacter) m_pLockCharacter->Check();
    FillSituationList();
}

// Falls back to speech while the radio group does not exist, so every caller gets a mode it can
// handle.
int SyncViewerRoom::GetMode() const {
    return m_pModeGroup ? m_pModeGroup->GetSelectedId() : SYNC_MODE_SPEECH;
}

int SyncViewerRoom::GetCharacterId() const {
    return m_pPlayer ? m_pPlayer->GetCharacterId() : -1;
}

void SyncViewerRoom::FillSituationList() {
    if (!m_pSituationList) return;
    m_pSituationList->RemoveAllItems();
    switch (GetMode()) {
        case SYNC_MODE_SPEECH:
            for (int i = 0; i < CharacterLines::GetSituationCount(); ++i)
                if (Situation* situation = CharacterLines::GetSituationAt(i))
                    m_pSituationList->AddItem(nullptr, situation->m_szName, -1, situation->m_nId);
            // Sorting breaks the link between row number and situation index, so speech rows are
            // later looked up by their name.
            m_pSituationList->SortItems();
            break;
        // Left unsorted on purpose: the row number is used as the index into Habits.
        case SYNC_MODE_HABITS:
            for (const CharacterAnimation* entry : Habits(GetCharacterId()))
                m_pSituationList->AddItem(nullptr, entry->name, -1, 0);
            break;
        default:
            m_pSituationList->AddItem(nullptr, kBlinksItem, -1, 0);
            break;
    }
    // The old instances belong to the previous mode or character, so the right list is always
    // renewed too.
    FillInstanceList();
}

void SyncViewerRoom::FillInstanceList() {
    if (!m_pInstanceList) return;
    // Emptied before the selection is tested, so that with no situation selected the list ends up
    // empty instead of stale.
    m_pInstanceList->RemoveAllItems();
    const int selected = m_pSituationList ? m_pSituationList->GetSelection() : -1;
    if (selected < 0) return;
    Shell* shell = GetShell();
    const int character = GetCharacterId();
    int count = 0;
    int situation = -1;
    switch (GetMode()) {
        case SYNC_MODE_SPEECH: {
            Situation* row = CharacterLines::FindSituationByName(m_pSituationList->GetItemText(selected));
            situation = row ? row->m_nId : -1;
            // A missing shell or an unknown name gives 0, so the loop below does not run and may
            // use the shell without testing it.
            count = shell && row ? shell->GetCharacterLines().GetLineCount(character, situation) : 0;
            break;
        }
        case SYNC_MODE_HABITS: {
            const auto habits = Habits(character);
            // Guards against a row beyond the character's habits; the count then stays 0.
            if (selected < static_cast<int>(habits.size()))
                count = habits[static_cast<size_t>(selected)]->variants;
            break;
        }
        default:
            count = SyncBlinkCount(character);
            break;
    }
    for (int i = 0; i < count; ++i) {
        std::string item = std::to_string(i);
        // Lines that are counted but do not exist are still listed, for example as "3 [missing
        // line]". Leaving them out would shift the later rows, and PlayInstance takes the row
        // number as the instance number.
        if (GetMode() == SYNC_MODE_SPEECH &&
            !shell->GetCharacterLines().LineExists(CharacterLines::GetLineResource(character, situation, i)))
            item += " [missing line]";
        m_pInstanceList->AddItem(nullptr, item.c_str(), -1, i);
    }
}

void SyncViewerRoom::PlayInstance() {
    const int selected = m_pSituationList ? m_pSituationList->GetSelection() : -1;
    const int instance = m_pInstanceList ? m_pInstanceList->GetSelection() : -1;
    Character* figure = m_pPlayer ? m_pPlayer->m_pCharacter : nullptr;
    // Needs a row in both lists and a figure; otherwise the call does nothing.
    if (selected < 0 || instance < 0 || !figure) return;
    const int character = GetCharacterId();
    switch (GetMode()) {
        case SYNC_MODE_SPEECH: {
            // Looked up by name in the same way as in FillInstanceList, so both arrive at the same
            // situation for a row.
            Situation* row = CharacterLines::FindSituationByName(m_pSituationList->GetItemText(selected));
            if (!row) return;
            figure->PlayLine(CharacterLines::GetLineResource(character, row->m_nId, instance), -1, nullptr, 0,
                             true);
            break;
        }
        case SYNC_MODE_HABITS: {
            const auto habits = Habits(character);
            if (selected < static_cast<int>(habits.size()))
                figure->PlayAnimation(habits[static_cast<size_t>(selected)]->picture, instance, nullptr, -1,
                                      0);
            break;
        }
        default:
            figure->Blink(instance, nullptr);
            break;
    }
}

// Changes the character alone and leaves the lists as they are; callers refill them.
void SyncViewerRoom::StepCharacter(int direction) {
    Shell* shell = GetShell();
    if (!shell || !m_pPlayer || shell->GetNumAICharacters() <= 0) return;
    int slot = shell->FindAICharacterSlot(GetCharacterId()) + direction;
    // The slots form a ring. With 5 characters, going back from slot 0 gives -1 and lands on 4,
    // and going on from 4 gives 5 and lands on 0.
    if (slot < 0) slot = shell->GetNumAICharacters() - 1;
    if (slot >= shell->GetNumAICharacters()) slot = 0;
    m_pPlayer->SetAICharacter(shell->GetAICharacterId(slot));
    if (m_pPlayer->m_pCharacter) m_pPlayer->m_pCharacter->Show(false, 0);
}

// The caller must have checked that the situation list exists.
void SyncViewerRoom::StepCharacterKeepingSituation(int direction) {
    const int selected = m_pSituationList->GetSelection();
    // Copied into a string of its own because the refill removes the row the text came from.
    const std::string text = selected >= 0 ? m_pSituationList->GetItemText(selected) : "";
    StepCharacter(direction);
    FillSituationList();
    // Selected by name since the row can differ: in habits mode the new character has its own
    // list, in which the old name may also be absent.
    m_pSituationList->SelectItemByText(text.c_str(), true);
}

void SyncViewerRoom::OnButtonClicked(int32_t id) {
    Shell* shell = GetShell();
    if (!shell || !m_pSituationList || !m_pInstanceList) return;
    // The selections are taken before the switch, so each case decides from the state at the time
    // of the click even after it has refilled the lists.
    const int s = m_pSituationList->GetSelection();
    const int k = m_pInstanceList->GetSelection();
    const int last = m_pInstanceList->GetNumItems() - 1;
    const bool lockSituation = m_pLockSituation && m_pLockSituation->IsChecked();
    const bool lockCharacter = m_pLockCharacter && m_pLockCharacter->IsChecked();
    switch (id) {
        case kExit:
            // Returns at once, so the redraw below the switch is skipped.
            shell->GoToRoom(shell->GetFirstRoom(), false);
            return;
        case kPreviousCharacter:
        case kNextCharacter:
            StepCharacter(id == kPreviousCharacter ? -1 : 1);
            FillSituationList();
            break;
        case kPreviousLine:
            if (k == 0) {
                // Past the first instance, each unlocked dimension moves one step back; with both
                // unlocked, situation and character change together. The first situation does not
                // wrap to the last.
                if (!lockSituation && s > 0) m_pSituationList->Select(s - 1);
                if (!lockCharacter) StepCharacterKeepingSituation(-1);
                // The count is read again because the list may have been refilled, which makes the
                // earlier value of last out of date. With both locks on, this simply wraps from
                // the first instance to the last.
                m_pInstanceList->Select(m_pInstanceList->GetNumItems() - 1);
            } else if (k > 0) {
                m_pInstanceList->Select(k - 1);
            }
            break;
        case kPlay:
            // Sends the notification by hand, since the selection itself does not change and the
            // instance should play again.
            if (k != -1) m_pInstanceList->NotifySelectionChanged();
            break;
        case kNextLine:
            // An empty list with no selection also counts as being at its last line.
            if (k == last) {
                // The last situation stays selected instead of wrapping; of 10 situations, row 9
                // is as far as this goes.
                if (!lockSituation && s < m_pSituationList->GetNumItems() - 1)
                    m_pSituationList->Select(s + 1);
                if (!lockCharacter) StepCharacterKeepingSituation(1);
                // Starts the new list from its top. With both locks on, it repeats the same list
                // from the first instance.
                m_pInstanceList->Select(0);
            } else if (k >= 0 && k < last) {
                m_pInstanceList->Select(k + 1);
            }
            break;
        case SYNC_MODE_SPEECH:
        case SYNC_MODE_HABITS:
        case SYNC_MODE_BLINKS:
            // The radio group already holds the new mode, so refilling is all that a change of
            // mode needs.
            FillSituationList();
            break;
        default:
            break;
    }
    // The room may be going; the figure is redrawn only while it stays.
    if (Character* figure = m_pPlayer ? m_pPlayer->m_pCharacter : nullptr) {
        // Applied after the switch so that a character just stepped to takes on the mirroring as
        // well. Show follows, to redraw the figure with the new setting.
        figure->m_bMirrored = m_pReverse && m_pReverse->IsChecked() ? 1 : 0;
        figure->Show(false, 0);
    }
}

// Checks every situation against the current character and lists those without a line. Each can
// take up to three rows: "Missing:" with its name, "  Remap:" with the substitute, and "  Miss:"
// if the substitute has no lines either.
void SyncViewerRoom::ListMissingSituations() {
    Shell* shell = GetShell();
    if (!m_pMissingList || !shell) return;
    m_pMissingList->RemoveAllItems();
    const int character = GetCharacterId();
    CharacterLines& lines = shell->GetCharacterLines();
    for (int i = 0; i < CharacterLines::GetSituationCount(); ++i) {
        Situation* situation = CharacterLines::GetSituationAt(i);
        if (!situation || situation->m_nId == NO_SITUATION ||
            lines.GetLineCount(character, situation->m_nId) != 0)
            continue;
        m_pMissingList->AddItem(nullptr, ("Missing:" + std::string(situation->m_szName)).c_str(), -1, 0);
        // Made anew for each situation because RemapSituation writes its answer into the request.
        LineRequest request;
        request.m_nSpeaker = 0;
        request.m_nSituation = situation->m_nId;
        // With no substitute, or one equal to the situation itself, the "Missing:" row stands
        // alone.
        if (!shell->RemapSituation(&request) || request.m_nSituation == situation->m_nId) continue;
        m_pMissingList->AddItem(
            nullptr,
            ("  Remap:" + std::string(CharacterLines::GetSituationName(request.m_nSituation))).c_str(), -1,
            0);
        // A substitute of -1 gets its "  Remap:" row but no line count, as it names no situation
        // whose lines could be counted.
        if (request.m_nSituation != -1 && lines.GetLineCount(character, request.m_nSituation) == 0)
            m_pMissingList->AddItem(
                nullptr,
                ("  Miss:" + std::string(CharacterLines::GetSituationName(request.m_nSituation))).c_str(), -1,
                0);
    }
}
