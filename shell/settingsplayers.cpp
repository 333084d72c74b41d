// The settings dialog's Players tab: one place per seat with its figure, its character or human
// choice, Clear, Face, biography and preferred-opponent controls, on copies of the shell's
// seats that only OK writes back.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivtab.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/biographydialog.h"
#include "shell/character/character.h"
#include "shell/humansettingsdialog.h"
#include "shell/linerequest.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"

namespace {

using namespace dialoglook;

constexpr int32_t kSeatFramePicture = pictures::kFaceFrame;
constexpr int32_t kSeat0HelpFont = 65;
constexpr int kFigurePriority = 5;
constexpr int kPlayersGreeting = 1079;
constexpr int kPlayersRemark = 1074;
constexpr int32_t kPlayersMouseMoveEvent = 3;

// A null player counts as not a computer, so callers can pass GetSeatCopy's answer for a seat out
// of range without a check of their own.
bool IsComputer(const Player* player) {
    return player && player->GetGameSettings()->m_nType == PLAYER_COMPUTER;
}

// The match is exact and case-sensitive. Neither pointer is checked, so both must be real players.
bool SameName(const Player* a, const Player* b) {
    return std::strcmp(a->GetGameSettings()->m_szName, b->GetGameSettings()->m_szName) == 0;
}

// Replaces the type, stock face and face file together. With type PLAYER_HUMAN, or with a null
// faceFile, the stored file name becomes empty; a name longer than the field is cut to fit.
// Nothing is saved to disk here.
void SetFace(Player* player, int type, int stockFace, const char* faceFile) {
    GameSettings* settings = player->GetGameSettings();
    settings->m_nType = type;
    settings->m_nStockFace = stockFace;
    std::snprintf(settings->m_szFaceFile, sizeof(settings->m_szFaceFile), "%s",
                  type == PLAYER_HUMAN || !faceFile ? "" : faceFile);
}

}  // namespace

// The base call comes first because UpdatePlayersPage asks whether the tab is checked before it
// shows anything. With more than four seats that refresh is needed on each switch to the tab,
// since the page arrows are shown only by it.
void SettingsDialogTab::Check() {
    kivTab::Check();
    auto* dialog = dynamic_cast<SettingsDialog*>(m_poPlane);
    if (dialog && GetId() == SETTINGS_TAB_PLAYERS) {
        dialog->ShowFigures(true);
        if (dialog->GetCounts().m_nMaxPlayers > 4) dialog->UpdatePlayersPage();
    }
}

// The figures are characters, not page views of the tab, so they are hidden here explicitly. On a
// plane that is not a SettingsDialog only the base behaviour remains.
void SettingsDialogTab::Uncheck() {
    auto* dialog = dynamic_cast<SettingsDialog*>(m_poPlane);
    if (dialog && GetId() == SETTINGS_TAB_PLAYERS) dialog->ShowFigures(false);
    kivTab::Uncheck();
}

// Answers null for any seat out of range. That includes -1, the value m_nEditedSeat holds while no
// seat is being edited, so callers test the result instead of the index.
Player* SettingsDialog::GetSeatCopy(int seat) {
    return seat >= 0 && seat < GetSeatCount() ? m_ppPlayers[seat] : nullptr;
}

bool SettingsDialog::IsPlayersTabChecked() {
    kivTab* tab = GetPlayersTab();
    return tab && tab->IsChecked();
}

// Copies without a figure are passed over. MakeFigure runs only for occupied seats of the current
// seat page, so seats of the other page normally have none to show.
void SettingsDialog::ShowFigures(bool show) {
    for (Player* copy : m_ppPlayers) {
        if (!copy->m_pCharacter) continue;
        if (show)
            copy->m_pCharacter->Show(false, 0);
        else
            copy->m_pCharacter->Hide(true);
    }
}

// Two things are kept in step: membership of the Players tab's page, and the control's visibility
// right now. A wanted control joins the page but stays hidden while another tab is open; an
// unwanted one leaves the page as well as being hidden. A null control is ignored, so callers can
// pass lookup results directly.
void SettingsDialog::SetSeatControl(kivFeature* control, bool wanted) {
    kivTab* tab = GetPlayersTab();
    if (!control || !tab) return;
    if (wanted) {
        tab->AddPageView(control);
        if (IsPlayersTabChecked())
            control->Show();
        else
            control->Hide();
    } else {
        tab->RemovePageView(control);
        control->Hide();
    }
}

// The order of the tests matters: a game with no computers and a single human gets the
// no-computers menu, because that test comes first. BuildPlayersPage and OfferUnseatedCharacters
// both ask here, so the menu that is refilled is the one the drop lists open.
int SettingsDialog::GetCharacterMenu() {
    if (m_counts.m_nMaxComputers == 0) return MENU_SEAT_AT_MINIMUM_NO_COMPUTERS;
    if (m_counts.m_nMaxHumans == 1) return MENU_SEAT_AT_MINIMUM_NO_HUMANS;
    return MENU_SEAT_AT_MINIMUM;
}

// The menu is emptied of characters and filled again from the current copies. It is left alone
// while it is shown, so its items do not change under the pointer. Unless duplicates are allowed,
// the character of the seat being edited is missing too, since it counts as seated.
void SettingsDialog::OfferUnseatedCharacters() {
    Shell* shell = GetShell();
    kivMenu* list = KIVroom ? KIVroom->GetMenu(GetCharacterMenu()) : nullptr;
    if (!shell || !list || list->IsShown()) return;
    // The whole id range, 100081 to 100113, is cleared instead of just the present characters. The
    // human item, 100080, lies below it and stays.
    for (int32_t item = SETTINGS_ITEM_FIRST_CHARACTER; item <= SETTINGS_ITEM_LAST_CHARACTER; ++item)
        list->RemoveItem(item, 0);
    const bool duplicates = shell->AllowsDuplicateCharacters();
    for (int i = 0; i < shell->GetNumAICharacters(); ++i) {
        const int character = shell->GetAICharacterId(i);
        if (duplicates || !IsCharacterSeated(character))
            list->AddItemById(shell->GetCharacterCommand(character), -1, -2, true);
    }
}

// Creates the controls of each seat once, at the places in m_pSeatPositions, which must be filled
// in before. What a seat really shows is decided afterwards by UpdatePlayersPage, which can be
// called again at any time without building anything new.
void SettingsDialog::BuildPlayersPage() {
    Shell* shell = GetShell();
    if (m_counts.m_nMaxPlayers > SETTINGS_MAX_SEATS)
        Assert("counts.max <= (SETTINGS_DIALOG_SETTINGS_PLAYER_DL_COUNT)", "shell/settingsdialog", __LINE__);
    // Each group of seat ids has room for eight seats: character controls are 5 to 12 and Clear
    // starts at 13. A ninth seat's character control would take id 13, the Clear button of seat 0,
    // so the count is cut to eight even after the assertion.
    const int seats = std::min<int>(m_counts.m_nMaxPlayers, SETTINGS_MAX_SEATS);
    const bool characters = shell && shell->GetNumAICharacters() > 0;
    for (int i = 0; i < seats && i < GetSeatCount(); ++i) {
        const int32_t x = m_pSeatPositions[i].x;
        const int32_t y = m_pSeatPositions[i].y;
        kivButton* control = nullptr;
        // The character control is a drop list when there are computer characters to choose from,
        // otherwise a plain button. Both use the same id, so later lookups try GetButton first and
        // then GetDropListButton.
        if (characters)
            control = AddDropListButton(nullptr, SETTINGS_SEAT_CHARACTER + i, pictures::kDropListButton,
                                        x + 105, y, 2, GetCharacterMenu(), false, "", kRowFont, -1, -1, -1);
        else
            control = AddButton(nullptr, SETTINGS_SEAT_CHARACTER + i, pictures::kPushButton,
                                i == 0 ? x + 105 : x + 158, y, 2, "", kButtonFont, kButtonPressedFont,
                                kButtonDisabledFont, -1, 0);
        // Seat 0 is the signed-in player and cannot be replaced from this page; its Clear button
        // is never offered either.
        if (i == 0 && control) control->Disable();
        SetSeatControl(control, true);
        SetSeatControl(
            AddText(nullptr, i, "", kRowFont, 105, 15, x + 2, y + 87, 3, ALIGN_LEFT | ALIGN_VCENTER, -1),
            true);
        kivView* frame = AddView(nullptr, i, kSeatFramePicture, x - 1, y - 1, 1, 0, 255, false);
        kivButton* clear = AddButton(nullptr, SETTINGS_SEAT_CLEAR + i, pictures::kMessageBoxButton, x + 105,
                                     y + 30, 2, GetString("SID_SHELL_CLEAR"), kButtonFont, kButtonPressedFont,
                                     kButtonDisabledFont, -1, 0);
        // Seat 0 never shows Clear, so its Face button moves left into that place, at x + 103
        // instead of x + 176.
        kivButton* face = AddButton(nullptr, SETTINGS_SEAT_FACE + i, pictures::kMessageBoxButton,
                                    i == 0 ? x + 103 : x + 176, y + 30, 2, GetString("SID_SHELL_FACE"),
                                    kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1, 0);
        // For seats other than 0 this is the same spot as the Face button. They do not collide,
        // because Face is wanted only for a human and the biography only for a computer.
        kivButton* biography = AddButton(nullptr, SETTINGS_SEAT_BIOGRAPHY + i, pictures::kMessageBoxButton,
                                         x + 176, y + 30, 2, GetString("SID_SHELL_BIO_ELLIPSIS"), kButtonFont,
                                         kButtonPressedFont, kButtonDisabledFont, -1, 0);
        kivCheckBox* preferred = AddCheckBox(nullptr, SETTINGS_SEAT_PREFERRED + i, pictures::kCheckBox, x,
                                             y + 110, 2, GetString("SID_SHELL_PREFERREDPLAYER"), kRowFont,
                                             kRowSelectedFont, kRowDisabledFont, -1, 20, 0);
        // These controls depend on who sits in the seat, so they start off the page and
        // UpdatePlayersPage puts back the ones that apply.
        for (kivFeature* control2 : {static_cast<kivFeature*>(frame), static_cast<kivFeature*>(clear),
                                     static_cast<kivFeature*>(face), static_cast<kivFeature*>(biography),
                                     static_cast<kivFeature*>(preferred)})
            SetSeatControl(control2, false);
    }
    if (m_counts.m_nMaxPlayers > 4) {
        kivButton* previous = AddButton(nullptr, SETTINGS_PAGE_PREVIOUS, pictures::kPagePrevious, 40, 376, 2,
                                        nullptr, -1, -1, -1, -1, 0);
        AddButton(nullptr, SETTINGS_PAGE_NEXT, pictures::kPageNext, 5, 376, 2, nullptr, -1, -1, -1, -1, 0);
        // The dialog opens on the first four seats, so there is no earlier page to go to yet.
        if (previous) previous->Disable();
    }
    // The separators of the seat places.
    kivTab* tab = GetPlayersTab();
    // The lines do not depend on the seats, so they join the page for good and are hidden here
    // only if the Players tab is not the open one while the page is built.
    auto rule = [&](int32_t w, int32_t h, int32_t x, int32_t y) {
        kivRect* line = AddRect(nullptr, -1, w, h, x, y, 1, kRuleRed, kRuleGreen, kRuleBlue, 0, 0, 0);
        if (tab) tab->AddPageView(line);
        if (line && !IsPlayersTabChecked()) line->Hide();
    };
    rule(1, 305, 260, 64);
    rule(1, 305, 261, 65);
    // Up to two seats need only the vertical line between them; the horizontal one divides off the
    // seats from the third on.
    if (m_counts.m_nMaxPlayers > 2) {
        rule(500, 1, 9, 209);
        rule(500, 1, 10, 210);
    }
    UpdatePlayersPage();
}

// Moves occupied copies to the front, keeping their order, and renumbers them all. For example A,
// empty, B, empty becomes A, B, empty, empty, and B's m_nSeat goes from 2 to 1. Only pointers
// move, but an index held across this call may then mean another player, so callers reset
// m_nEditedSeat before they refresh.
void SettingsDialog::CompactCopies() {
    std::vector<Player*> occupied, open;
    for (Player* copy : m_ppPlayers) (copy->IsEmpty() ? open : occupied).push_back(copy);
    m_ppPlayers = occupied;
    m_ppPlayers.insert(m_ppPlayers.end(), open.begin(), open.end());
    for (size_t i = 0; i < m_ppPlayers.size(); ++i) m_ppPlayers[i]->m_nSeat = static_cast<int32_t>(i);
}

// Makes the figure for an occupied seat and puts it at the seat's place, so it must run after any
// compacting. A human passes -1 instead of a character id. The seat must be below
// SETTINGS_MAX_SEATS, since it also indexes m_pSeatPositions; UpdatePlayersPage sees to that.
void SettingsDialog::MakeFigure(int seat) {
    Player* copy = GetSeatCopy(seat);
    if (!copy || copy->IsEmpty()) return;
    copy->CreateCharacter(IsComputer(copy) ? copy->GetCharacterId() : -1, this, false, false, false);
    if (Character* figure = copy->m_pCharacter) {
        figure->SetPosition(m_pSeatPositions[seat].x, m_pSeatPositions[seat].y);
        figure->SetPriority(kFigurePriority);
        if (IsPlayersTabChecked())
            figure->Show(true, 0);
        else
            figure->Hide(true);
    }
}

// Brings the whole page in line with the copies; call it after any change to them. Figures are
// removed before the copies are compacted, because a copy may change seats and its figure would
// stand in the old place. Without a room the copies are compacted as well.
void SettingsDialog::UpdatePlayersPage() {
    for (Player* copy : m_ppPlayers) copy->DeleteCharacter();
    Room* room = CurrentRoom();
    if (!room || room->CompactsPlayers()) CompactCopies();
    const int seats =
        std::min<int>(m_counts.m_nMaxPlayers, std::min(GetSeatCount(), int(SETTINGS_MAX_SEATS)));
    const int occupied = CountOccupiedSeats();
    Player* signedIn = GetSeatCopy(0);
    const bool paged = m_counts.m_nMaxPlayers > 4;
    // The seats close up behind the occupied ones: a player added in a later open seat would
    // sit in the first, so only the first offers its Add list.
    int firstOpen = -1;
    for (int i = 0; i < seats && firstOpen < 0; ++i)
        if (m_ppPlayers[i]->IsEmpty()) firstOpen = i;
    for (int i = 0; i < seats; ++i) {
        Player* copy = m_ppPlayers[i];
        // Four seats make a page: with m_nSeatPage 1, seats 4 to 7 are shown. Games of up to four
        // seats show them all at once.
        const bool onPage = !paged || (i >= m_nSeatPage * 4 && i < m_nSeatPage * 4 + 4);
        const bool human = copy->IsHuman();
        const bool computer = IsComputer(copy);
        const bool empty = copy->IsEmpty();
        kivButton* control = GetButton(SETTINGS_SEAT_CHARACTER + i);
        if (!control) control = GetDropListButton(SETTINGS_SEAT_CHARACTER + i);
        SetSeatControl(GetButton(SETTINGS_SEAT_FACE + i), onPage && human);
        SetSeatControl(GetButton(SETTINGS_SEAT_BIOGRAPHY + i), onPage && computer);
        SetSeatControl(GetCheckBox(SETTINGS_SEAT_PREFERRED + i), onPage && computer);
        SetSeatControl(GetView(i), onPage && !empty);
        // Clear disappears once the table is at its minimum. With a minimum of 2, three occupied
        // seats offer it on seats 1 and 2, but two occupied seats offer it nowhere.
        SetSeatControl(GetButton(SETTINGS_SEAT_CLEAR + i),
                       onPage && !empty && i != 0 && occupied > m_counts.m_nMinPlayers);
        SetSeatControl(GetText(i), onPage);
        // In a room that does not compact its players, a player stays in the seat where he was
        // added, so there each open seat gets its own Add control.
        SetSeatControl(control, onPage && (!empty || i == firstOpen || (room && !room->CompactsPlayers())));
        if (empty) {
            SetTextString(i, "");
            // GetPlayersHelpCode compares the label with this same string to tell Add from
            // Replace, so a change of the string here must be made there too.
            if (control) control->SetLabelText(GetString("SID_SHELL_ADD"));
            continue;
        }
        SetTextString(i, copy->GetGameSettings()->m_szName);
        if (control) control->SetLabelText(GetString("SID_SHELL_REPLACE"));
        if (kivCheckBox* box = GetCheckBox(SETTINGS_SEAT_PREFERRED + i)) {
            // The preference belongs to the player in seat 0, not to the computer character: the
            // box shows whether that player has marked this character.
            if (computer && signedIn && signedIn->IsPreferredCharacter(copy->GetCharacterId()))
                box->Check();
            else
                box->Uncheck();
        }
        if (onPage) MakeFigure(i);
    }
    if (paged) {
        // From four occupied seats on, the first page is full and the next open seat, if there is
        // one, lies on the second. With fewer, the first page already shows everyone and the first
        // open seat.
        const bool pages = occupied >= 4;
        for (int32_t id : {int32_t(SETTINGS_PAGE_PREVIOUS), int32_t(SETTINGS_PAGE_NEXT)})
            if (kivButton* button = GetButton(id)) {
                if (pages && IsPlayersTabChecked())
                    button->Show();
                else
                    button->Hide();
            }
    }
    // The room comes last, so it can adjust a page that is already complete.
    if (room) room->UpdatePlayersPage(GetPlayersTab(), this, SETTINGS_ID_BASE);
}

// Only the copy is emptied; the shell's seat keeps its player until ApplyChanges. The page is not
// refreshed here, so the caller has to follow with UpdatePlayersPage.
void SettingsDialog::ClearSeat(int seat) {
    Player* copy = GetSeatCopy(seat);
    if (!copy) return;
    copy->DeleteCharacter();
    copy->Initialize(seat, PLAYER_EMPTY);
}

int SettingsDialog::CountOccupiedSeats() {
    int count = 0;
    for (Player* copy : m_ppPlayers)
        if (!copy->IsEmpty()) ++count;
    return count;
}

bool SettingsDialog::IsCharacterSeated(int characterId) {
    for (Player* copy : m_ppPlayers)
        if (IsComputer(copy) && copy->GetCharacterId() == characterId) return true;
    return false;
}

// Choosing the character the edited seat already has is refused silently, as there is nothing to
// change. The message appears only when a different seat holds the character and the shell does
// not allow duplicates.
bool SettingsDialog::CanSeatCharacter(int characterId) {
    Player* edited = GetSeatCopy(m_nEditedSeat);
    if (IsComputer(edited) && edited->GetCharacterId() == characterId) return false;
    Shell* shell = GetShell();
    if ((shell && shell->AllowsDuplicateCharacters()) || !IsCharacterSeated(characterId)) return true;
    char name[64] = "";
    if (shell) shell->CopyCharacterName(characterId, name, sizeof(name));
    const std::string text = FormatText(GetString("SID_SHELL_ALREADYINGAME_FORMAT"), {name});
    ShowMessageBox(text.c_str(), GetString("SID_SHELL_ALREADYINGAME_TITLE"), plat::MB_OK);
    return false;
}

// All seats count, the edited one included, and names must match exactly. A null name is in use
// nowhere.
bool SettingsDialog::IsHumanNameInUse(const char* name) {
    if (!name) return false;
    for (Player* copy : m_ppPlayers)
        if (copy->IsHuman() && std::strcmp(copy->GetGameSettings()->m_szName, name) == 0) return true;
    return false;
}

// Works on the seat in m_nEditedSeat and does nothing if there is none or the path is null. The
// seat is emptied before loading, so nothing of the former player is left under the new profile.
void SettingsDialog::SetSeatProfile(const char* path, char type, char stockFace, const char* faceFile) {
    Player* copy = GetSeatCopy(m_nEditedSeat);
    if (!copy || !path) return;
    copy->DeleteCharacter();
    if (!copy->IsEmpty()) ClearSeat(m_nEditedSeat);
    if (copy->Load(path)) {
        copy->m_nSeat = m_nEditedSeat;
        // The char goes through unsigned char so that a face number above 127 does not turn
        // negative where char is signed: 200 arrives as -56 and becomes 200 again.
        SetFace(copy, type, static_cast<unsigned char>(stockFace), faceFile);
        copy->Save();
        // The same human can sit in several seats. ApplyChanges saves human copies one by one, so
        // a copy left with the old face could write it back over the new one.
        for (Player* other : m_ppPlayers)
            if (other != copy && other->IsHuman() && SameName(other, copy))
                SetFace(other, type, static_cast<unsigned char>(stockFace), faceFile);
    } else {
        // A profile that does not load leaves the seat open.
        copy->Initialize(m_nEditedSeat, PLAYER_EMPTY);
    }
    m_nEditedSeat = -1;
    UpdatePlayersPage();
}

// The seat is remembered in m_nEditedSeat because the answer, OnHumanSettingsDone, brings only the
// face and finds its copy through that index.
void SettingsDialog::OpenHumanSettings(int seat) {
    Player* copy = GetSeatCopy(seat);
    if (!copy || !copy->IsHuman()) return;
    m_nEditedSeat = seat;
    if (!m_pHumanSettingsDialog) {
        const GameSettings* settings = copy->GetGameSettings();
        m_pHumanSettingsDialog =
            new HumanSettingsDialog(seat, static_cast<char>(settings->m_nType),
                                    static_cast<char>(copy->GetStockFace()), copy->GetFaceFile(), this);
        m_pHumanSettingsDialog->Init();
        m_pHumanSettingsDialog->Center(0, 0);
    }
    m_pHumanSettingsDialog->Open();
}

// Cancelling skips only the change of the copies; in both cases the dialog is closed and the page
// refreshed. Copies with the same name get the same face, as in SetSeatProfile.
void SettingsDialog::OnHumanSettingsDone(char type, char stockFace, const char* faceFile) {
    Player* copy = GetSeatCopy(m_nEditedSeat);
    if (type != -1 && copy) {
        SetFace(copy, type, static_cast<unsigned char>(stockFace), faceFile);
        for (Player* other : m_ppPlayers)
            if (other != copy && other->IsHuman() && SameName(other, copy))
                SetFace(other, type, static_cast<unsigned char>(stockFace), faceFile);
    }
    // Reset before the refresh, since compacting may give this index to another player.
    m_nEditedSeat = -1;
    CloseHumanSettings();
    UpdatePlayersPage();
}

// The dialog is detached from this one before it is disposed of. Clearing the pointer makes the
// next OpenHumanSettings create a new dialog with the face the copy has then.
void SettingsDialog::CloseHumanSettings() {
    if (!m_pHumanSettingsDialog) return;
    m_pHumanSettingsDialog->ForgetOwner();
    m_pHumanSettingsDialog->Dispose();
    m_pHumanSettingsDialog = nullptr;
}

// Does nothing for humans and open seats. The character id is handed over only on creation; while
// a biography dialog exists, another call just shows that one again, so CloseBiography comes
// before a different character's.
void SettingsDialog::OpenBiography(int seat) {
    Player* copy = GetSeatCopy(seat);
    if (!copy || !IsComputer(copy)) return;
    if (!m_pBiographyDialog) {
        m_pBiographyDialog = new AIBiographyDialog(copy->GetCharacterId(), this);
        m_pBiographyDialog->Init();
        m_pBiographyDialog->Center(0, 0);
    }
    m_pBiographyDialog->Show();
}

void SettingsDialog::CloseBiography() {
    if (!m_pBiographyDialog) return;
    m_pBiographyDialog->ForgetOwner();
    m_pBiographyDialog->Dispose();
    m_pBiographyDialog = nullptr;
}

// A mouse press on a computer player's figure makes it speak. The event goes on to the base class
// in any case, so buttons and tabs keep working.
void SettingsDialog::HandleEvent(kivEvent& event) {
    if (event.m_nType == EVENT_MOUSE_DOWN && IsPlayersTabChecked()) {
        for (Player* copy : m_ppPlayers) {
            if (!IsComputer(copy) || !copy->m_pCharacter || !copy->m_pCharacter->IsHit(&event)) continue;
            LineRequest request;
            // Zero picks the remark and any other result the greeting, so the greeting is the more
            // frequent of the two.
            request.m_nGeneralSituation = RandomInt(3) != 0 ? kPlayersGreeting : kPlayersRemark;
            request.m_dGeneralChance = 1.0;
            request.m_dImportance = 1.0;
            copy->m_pCharacter->DoLipSyncComplete(&request, nullptr, 0, -1, true);
            // One press makes one figure speak, even where figures overlap.
            break;
        }
    }
    kivDialogBox::HandleEvent(event);
}

// Carries the copies over to the shell's seats. The dialog's own figures go first, so no copy is
// handed to the room with a figure that belongs to this dialog.
void SettingsDialog::ApplyChanges() {
    Shell* shell = GetShell();
    Room* room = CurrentRoom();
    if (!shell || !room) return;
    for (Player* copy : m_ppPlayers) copy->DeleteCharacter();
    const int game = shell->GetCurrentRoomNum();
    const int seats = std::min(shell->GetMaxPlayers(game), GetSeatCount());
    for (int j = 0; j < seats; ++j) {
        Player* copy = m_ppPlayers[j];
        Player* seated = shell->GetPlayer(j);
        if (copy->IsHuman() && !copy->m_szFileName[0] && seated && seated->IsHuman() &&
            SameName(seated, copy)) {
            // A human without a profile keeps its game blocks in the seat: only its record comes back.
            *seated->GetGameSettings() = *copy->GetGameSettings();
            continue;
        }
        // Humans are written to their profiles before the room takes over the copy. An open seat
        // is passed as null.
        if (copy->IsHuman()) copy->Save();
        room->SetSeatPlayer(j, copy->IsEmpty() ? nullptr : copy);
    }
    // Seats this game does not use are emptied, so nobody stays behind from a larger game: with a
    // limit of 4 here and 8 in another game, seats 4 to 7 are cleared.
    for (int j = seats; j < shell->GetMaxPlayersInAnyGame(); ++j)
        if (Player* player = shell->GetPlayer(j)) {
            shell->DeleteSeatCharacter(j);
            player->Initialize(j, PLAYER_EMPTY);
        }
    // Counted only now, because the number comes from the shell's seats, which the loops above
    // have just brought up to date. It is kept per game in the signed-in player's record.
    Player* signedIn = shell->GetCurrentPlayer();
    if (signedIn && game >= 0 && game < MAX_POSSIBLE_GAMES)
        signedIn->GetGameSettings()->m_anGamePlayers[game] =
            static_cast<int8_t>(shell->CountOccupiedPlayers());
    // The room applies its options once the seats are final, and the signed-in player is saved
    // last, so the new player count is included.
    room->ApplySettings(this, SETTINGS_ID_BASE);
    room->ShowHighScoresTag(true);
    shell->SaveCurrentPlayer();
}

// Turns the pointer's place into a code for GetPlayersHelpKey. Hidden controls are left out, which
// matters because Face and biography buttons share a spot and only the visible one may answer.
int SettingsDialog::GetPlayersHelpCode(kivEvent& event) {
    auto hit = [&](kivFeature* control) { return control && control->IsVisible() && control->IsHit(event); };
    if (hit(GetButton(SETTINGS_BUTTON_OK))) return 0;
    if (hit(GetButton(SETTINGS_BUTTON_CANCEL))) return 1;
    const int seats =
        std::min<int>(m_counts.m_nMaxPlayers, std::min(GetSeatCount(), int(SETTINGS_MAX_SEATS)));
    for (int i = 0; i < seats; ++i) {
        kivButton* control = GetButton(SETTINGS_SEAT_CHARACTER + i);
        if (!control) control = GetDropListButton(SETTINGS_SEAT_CHARACTER + i);
        if (!hit(control)) continue;
        // The control of seat 0 has its own help, whatever its label says.
        if (i == 0) return 8;
        const kivText* label = control->GetLabel();
        return label && std::strcmp(label->GetText(), GetString("SID_SHELL_ADD")) == 0 ? 2 : 3;
    }
    for (int i = 0; i < seats; ++i) {
        if (hit(GetButton(SETTINGS_SEAT_FACE + i))) return 4;
        if (hit(GetButton(SETTINGS_SEAT_CLEAR + i))) return 5;
        if (hit(GetButton(SETTINGS_SEAT_BIOGRAPHY + i))) return 6;
        if (hit(GetCheckBox(SETTINGS_SEAT_PREFERRED + i))) return 7;
    }
    // A disabled arrow gives no help, so over it the answer is -1, as over empty space.
    kivButton* previous = GetButton(SETTINGS_PAGE_PREVIOUS);
    if (previous && previous->IsEnabled() && hit(previous)) return 9;
    kivButton* next = GetButton(SETTINGS_PAGE_NEXT);
    if (next && next->IsEnabled() && hit(next)) return 10;
    return -1;
}

const char* SettingsDialog::GetPlayersHelpKey(int code) {
    Shell* shell = GetShell();
    switch (code) {
        case 0:
            return "SID_SHELL_SETTINGS_ROLLOVER1";
        case 1:
            return "SID_SHELL_SETTINGS_ROLLOVER2";
        case 2:
            return "SID_SHELL_SETTINGS_ROLLOVER3";
        case 3:
            // The help for Replace depends on who may sit down. A limit of one human gives text 4.
            // No humans, or any computers allowed, gives 6. What remains is two or more humans
            // without computers, for instance limits of 4 and 0: text 5 if the shell has computer
            // characters, otherwise 16.
            if (m_counts.m_nMaxHumans == 1) return "SID_SHELL_SETTINGS_ROLLOVER4";
            if (m_counts.m_nMaxHumans < 2 || m_counts.m_nMaxComputers > 0)
                return "SID_SHELL_SETTINGS_ROLLOVER6";
            return shell && shell->GetNumAICharacters() > 0 ? "SID_SHELL_SETTINGS_ROLLOVER5"
                                                            : "SID_SHELL_SETTINGS_ROLLOVER16";
        case 4:
            return "SID_SHELL_SETTINGS_ROLLOVER7";
        case 5:
            return "SID_SHELL_SETTINGS_ROLLOVER8";
        case 6:
            return "SID_SHELL_SETTINGS_ROLLOVER9";
        case 7:
            return "SID_SHELL_SETTINGS_ROLLOVER10";
        case 8:
            return "SID_SHELL_SETTINGS_ROLLOVER11";
        case 9:
        case 10:
            return "SID_SHELL_SETTINGS_ROLLOVER12";
        default:
            // Codes without a help text, -1 among them, give null, so the caller has to sort out
            // -1 before looking up the string.
            return nullptr;
    }
}

void SettingsHelpText::HandleEvent(kivEvent& event) {
    SettingsDialog* dialog = GetSettingsDialog();
    if (!dialog) return;
    const int code = dialog->GetPlayersHelpCode(event);
    // Over no control, only a mouse move clears the line; other events leave the present text
    // standing. The line is emptied before the room is asked, so the room's text, if it sets one,
    // is what remains.
    if (code == -1) {
        if (event.m_nType != kPlayersMouseMoveEvent) return;
        SetText("");
        if (Room* room = CurrentRoom()) room->ShowPlayersPageHelp(event, this);
        return;
    }
    // The font is chosen again each time, because the help for seat 0 uses a different one and
    // would otherwise leave it behind for the next text.
    SetFont(code == 8 ? kSeat0HelpFont : kHelpFont, -1, kDefaultFontColor);
    SetText(GetString(dialog->GetPlayersHelpKey(code)));
}
