/*
 * Shows player 0's character and name on the screen and hides them again. The character comes from
 * the shell and is never deleted here, while the name text is made by the first Refresh and lives
 * until the destructor.
 */
#include "Card/solitaire/solplayerdisplay.h"

#include "kivlib/kivfeature.h"
#include "kivlib/kivtext.h"
#include "shell/character/character.h"
#include "shell/shell.h"

namespace {

constexpr int kPriority = 1010;
constexpr int kNameFont = 73;

}  // namespace

SolPlayerDisplay::~SolPlayerDisplay() {
    if (m_pFeature) {
        m_pFeature->Hide();
        delete m_pFeature;
    }
    if (m_pNameText) {
        m_pNameText->Hide();
        delete m_pNameText;
    }
}

void SolPlayerDisplay::Refresh() {
    Shell* shell = GetShell();
    if (!shell) return;
    if (Character* character = shell->GetPlayerCharacter(0)) {
        character->SetPriority(kPriority);
        character->SetPosition(695, 4);
        character->Show(false, 0);
    }
    // Made once; later calls only renew the string, so a changed name appears at the next Refresh.
    if (!m_pNameText) {
        m_pNameText = new kivText;
        m_pNameText->Setup("", kNameFont, 100, 20, 695, 88, kPriority, 48, -1);
    }
    m_pNameText->SetTextClipped(shell->GetPlayerName(0));
    m_pNameText->Show();
}

void SolPlayerDisplay::Hide() {
    if (Shell* shell = GetShell())
        if (Character* character = shell->GetPlayerCharacter(0)) character->Hide(true);
    if (m_pFeature) m_pFeature->Hide();
    if (m_pNameText) m_pNameText->Hide();
}
