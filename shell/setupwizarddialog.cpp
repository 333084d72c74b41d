/*
 * Keeps a page number between zero and the shell's page count minus one, and after each move asks
 * the shell to show that page's controls. Init creates the buttons and has the shell build the
 * product's controls, which Open and the later page changes then show, so Init has to come first.
 * Clicks on Back, Next and Done are handled here, and other ids go to the shell. Finish applies
 * the pages to the player, saves, brings the music in line and closes.
 */
#include "shell/setupwizarddialog.h"

#include "kivlib/kivbutton.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"

namespace {

using namespace dialoglook;

// The engine's key codes of the arrow keys and Enter.
constexpr char kKeyLeft = 3;
constexpr char kKeyRight = 4;

}  // namespace

SetupWizardDialog::SetupWizardDialog(Player* player) : kivDialogBox(true, nullptr), m_pPlayer(player) {
    SetPicture(pictures::kWizardDialogFrame, 0);
    if (!m_pPlayer && GetShell()) m_pPlayer = GetShell()->GetCurrentPlayer();
}

void SetupWizardDialog::Init() {
    AddTitle(*this, 0, GetString("SID_SHELL_SETUPWIZARD"));
    kivButton* back = AddButton(nullptr, WIZARD_BUTTON_BACK, pictures::kPushButton, 214, 383, 2,
                                GetString("SID_SHELL_BACK"), kButtonFont, kButtonPressedFont,
                                kButtonDisabledFont, -1, kKeyLeft);
    AddButton(nullptr, WIZARD_BUTTON_NEXT, pictures::kPushButton, 304, 383, 2, GetString("SID_SHELL_NEXT"),
              kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1, kKeyRight);
    AddButton(nullptr, WIZARD_BUTTON_DONE, pictures::kOkButton, 394, 383, 2, GetString("SID_SHELL_DONE"),
              kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1, kKeyEnter);
    // The wizard starts on page 0, where there is nothing to go back to; a move to page 1 enables
    // the button.
    if (back) back->Disable();
    if (Shell* shell = GetShell()) shell->BuildProductSettings(this, WIZARD_FIRST_PRODUCT_ID, m_pPlayer);
}

void SetupWizardDialog::Open() {
    Show();
    if (Shell* shell = GetShell()) shell->ShowProductSettings(this, m_nPage, WIZARD_FIRST_PRODUCT_ID);
}

void SetupWizardDialog::OnButtonClicked(int32_t id) {
    Shell* shell = GetShell();
    kivButton* back = GetButton(WIZARD_BUTTON_BACK);
    kivButton* next = GetButton(WIZARD_BUTTON_NEXT);
    switch (id) {
        case WIZARD_BUTTON_BACK:
            if (m_nPage <= 0) return;
            --m_nPage;
            if (m_nPage == 0 && back) back->Disable();
            if (next && !next->IsEnabled()) next->Enable();
            break;
        case WIZARD_BUTTON_NEXT:
            // With three pages the last index is 2, so Next stops there and was disabled on
            // arrival.
            if (!shell || m_nPage >= shell->GetNumSetupWizardPages() - 1) return;
            ++m_nPage;
            if (m_nPage >= shell->GetNumSetupWizardPages() - 1 && next) next->Disable();
            if (back && !back->IsEnabled()) back->Enable();
            break;
        case WIZARD_BUTTON_DONE:
            Finish();
            return;
        default:
            if (shell) shell->OnProductSettingsButton(this, id);
            return;
    }
    if (shell) shell->ShowProductSettings(this, m_nPage, WIZARD_FIRST_PRODUCT_ID);
}

void SetupWizardDialog::Finish() {
    Shell* shell = GetShell();
    // Read before the settings are applied, because applying them can change the switch that this
    // value is compared with.
    const bool musicWasOn = shell && shell->IsMusicOn();
    if (shell && m_pPlayer && !m_pPlayer->IsEmpty()) {
        shell->ApplyProductSettings(this, WIZARD_FIRST_PRODUCT_ID, m_pPlayer);
        m_pPlayer->Save();
    }
    // A new player's wizard, opened from the sign-in dialog, leaves the music alone.
    if (shell && m_pPlayer && !IsShellDialogOpen(SHELL_DIALOG_LOGIN)) {
        const bool musicOn = m_pPlayer->m_settings.m_bMusic != 0;
        if (musicOn != musicWasOn) {
            if (musicOn)
                shell->StartBackgroundMusic();
            else
                shell->StopMusic();
        }
    }
    Room* room = shell ? shell->GetCurrentRoom() : nullptr;
    // Closing comes last, as ApplyProductSettings still reads the values from this dialog. The
    // room closes a wizard when there is one; otherwise the dialog disposes of itself.
    if (room)
        room->CloseSetupWizard();
    else
        Dispose();
}
