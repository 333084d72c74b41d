/*
 * Lets a human seat's face be chosen and hands the result to the settings dialog. The base chooser
 * reports through OnFaceChosen and OnFaceSelectionChanged, which keep type, stock number and face
 * file in the members. OK passes those members to the owner and Cancel passes -1 values instead,
 * so the seat's working copy is not changed from here.
 */
#include "shell/humansettingsdialog.h"

#include <cstdio>
#include <string>

#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/face.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"

namespace {

using namespace dialoglook;

enum : int32_t { HUMAN_OK = 0, HUMAN_CANCEL = 1, HUMAN_TITLE = 0 };

// The seat's name: the settings dialog's working copy when it has a human there (a profile
// chosen in the open dialog is not seated yet), else the shell's player in that slot.
std::string SeatName(int seat) {
    if (SettingsDialog* settings = GetSettingsDialog())
        if (Player* copy = settings->GetSeatCopy(seat); copy && copy->IsHuman())
            return copy->GetGameSettings()->m_szName;
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetPlayerName(seat) : nullptr;
    // A std::string must not be built from null, so a missing name becomes empty.
    return name ? name : "";
}

}  // namespace

// Any type but the face-maker one is treated as a stock face.
HumanSettingsDialog::HumanSettingsDialog(int seat, char type, char stockFace, const char* faceFile,
                                         SettingsDialog* owner)
    : m_nSettingsSeat(seat),
      m_cFaceType(type == PLAYER_HUMAN_CUSTOM_FACE ? PLAYER_HUMAN_CUSTOM_FACE : PLAYER_HUMAN),
      m_cStockFace(stockFace),
      m_pOwner(owner) {
    m_bClaimAllEvents = true;
    SetChosenFaceFile(faceFile);
}

HumanSettingsDialog::~HumanSettingsDialog() {
    if (m_pOwner) m_pOwner->ForgetHumanSettings(this);
}

// Names longer than 27 characters are cut; null becomes an empty name.
void HumanSettingsDialog::SetChosenFaceFile(const char* faceFile) {
    std::snprintf(m_szChosenFaceFile, sizeof(m_szChosenFaceFile), "%s", faceFile ? faceFile : "");
}

void HumanSettingsDialog::Init() {
    SetPicture(pictures::kFaceDialogFrame, 0);
    // The chooser reports through the overrides as it builds: what the seat wears is kept aside.
    const char type = m_cFaceType, stockFace = m_cStockFace;
    const std::string faceFile = m_szChosenFaceFile;
    FaceChoiceDialog::Init();
    const std::string name = SeatName(m_nSettingsSeat);
    const std::string title = FormatText(GetString("SID_SHELL_YOUR_FACE_FORMAT"), {name.c_str()});
    AddTitle(*this, HUMAN_TITLE, title.c_str(), 1);
    AddHorizontalRule(3, 218, 329);
    AddButton(nullptr, HUMAN_OK, pictures::kOkButton, 80, 225, 1, GetString("SID_GENERIC_OK"), kButtonFont,
              kButtonPressedFont, kButtonDisabledFont, -1, kKeyEnter);
    AddButton(nullptr, HUMAN_CANCEL, pictures::kPushButton, 170, 225, 1, GetString("SID_GENERIC_CANCEL"),
              kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1, kKeyEscape);
    // Puts the seat's face back after the base Init, whose reports may have overwritten the
    // members; faceFile is a string copy because m_szChosenFaceFile itself can change meanwhile.
    SelectFace(type, stockFace, faceFile.c_str(), true);
    SetSelectedFaceVoice(GetFaceVoice(faceFile.c_str()));
}

void HumanSettingsDialog::OnButtonClicked(int32_t id) {
    FaceChoiceDialog::OnButtonClicked(id);
    if (id != HUMAN_OK && id != HUMAN_CANCEL) return;
    SettingsDialog* owner = m_pOwner;
    if (!owner) return;
    // The settings dialog disposes of this dialog: what it reports is copied first.
    const char type = m_cFaceType, stockFace = m_cStockFace;
    // A stock face reports no file, even if one is still held from an earlier face-maker choice.
    const std::string faceFile = type == PLAYER_HUMAN ? "" : m_szChosenFaceFile;
    // No member may be used after either call, as this dialog may be gone.
    if (id == HUMAN_OK)
        owner->OnHumanSettingsDone(type, stockFace, faceFile.c_str());
    else
        owner->OnHumanSettingsDone(-1, -1, "");
}

// The current face type decides which argument counts; a negative index or a null file keeps the
// earlier choice.
void HumanSettingsDialog::OnFaceSelectionChanged(int index, const char* faceFile) {
    if (m_cFaceType == PLAYER_HUMAN) {
        if (index >= 0) m_cStockFace = static_cast<char>(index);
    } else if (faceFile) {
        SetChosenFaceFile(faceFile);
    }
}

// The stock number outlives a switch to a face-maker face, whose file arrives through
// OnFaceSelectionChanged.
void HumanSettingsDialog::OnFaceChosen(char kind, char stockIndex, const char* faceFile) {
    m_cFaceType = kind;
    if (kind == PLAYER_HUMAN) m_cStockFace = stockIndex;
}
