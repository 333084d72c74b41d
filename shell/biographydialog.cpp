/*
 * Shows a character's texts and a speaking figure in a small dialog. The character id picks a
 * layout row, whose name builds the string keys, and the same id creates the figure inside a
 * private Player object. Init starts the first greeting, and later clicks on the figure reach
 * Speak through HandleEvent. The dialog and its owner point at each other, so whichever goes first
 * has to clear the other's pointer.
 */
#include "shell/biographydialog.h"

#include <string>

#include "kivlib/kivevent.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/linerequest.h"
#include "shell/look/dialoglook.h"
#include "shell/settingsdialog.h"

namespace {

using namespace dialoglook;

constexpr int32_t kFramePicture = 3300232;
constexpr int32_t kTextFont = 31;
constexpr int32_t kLineHeight = 13;
// Situation numbers for LineRequest: the opening line uses kGreeting, and Speak picks between the
// two.
constexpr int kGreeting = 1079;
constexpr int kRemark = 1074;

// clang-format off
constexpr BiographyLayout kLayouts[kBiographyCount] = {
    {"BRODY",    188, 100, 131, 118, 188, 90},
    {"ELOISE",   188, 100, 131, 107, 188, 90},
    {"ZIBBO",    188, 100, 131, 118, 188, 60},
    {"HOLLIS",   188, 85,  131, 140, 188, 60},
    {"JONAH",    188, 100, 131, 140, 188, 80},
    {"MORTIMER", 188, 100, 131, 116, 188, 90},
    {"EDNA",     188, 100, 131, 146, 188, 60},
    {"OSWALD",   188, 100, 131, 134, 188, 60},
    {"WREN",     188, 100, 131, 134, 188, 60},
    {"ZENITH",   188, 100, 131, 146, 188, 60},
    {"TIBBS",    188, 100, 131, 146, 188, 60},
    {"BARNACLE", 188, 100, 131, 146, 188, 45},
    {"DUNCAN",   188, 85,  131, 126, 188, 60},
    {"NAOMI",    188, 100, 131, 132, 188, 90},
    {"GRETA",    188, 100, 131, 148, 188, 60},
    {"MILO",     188, 100, 131, 148, 188, 60},
    {"BEAU",     188, 100, 131, 148, 188, 60},
    {"PRIYA",    188, 100, 131, 116, 188, 90},
    {"VINCE",    188, 100, 131, 148, 188, 60},
    {"CLAIRE",   192, 150, 132, 140, 188, 60},
    {"FREDDIE",  188, 100, 131, 148, 188, 60},
    {"SERENA",   192, 150, 0,   0,   0,   0},
    {"HANK",     192, 150, 132, 170, 188, 60},
    {"DANA",     192, 120, 131, 147, 200, 60},
    {"DESMOND",  188, 100, 0,   0,   0,   0},
    {"FIONA",    192, 150, 132, 140, 188, 76},
    {"RUPERT",   188, 100, 131, 144, 188, 80},
    {"LENNY",    192, 150, 132, 158, 188, 60},
    {"COLETTE",  192, 150, 132, 170, 188, 60},
};
// clang-format on

}  // namespace

// The id is the table index, so the rows must stay in the order of the character ids: 0 gives
// BRODY and 28 gives COLETTE. Both -1 and 29 give null.
const BiographyLayout* GetBiographyLayout(int characterId) {
    return characterId >= 0 && characterId < kBiographyCount ? &kLayouts[characterId] : nullptr;
}

AIBiographyDialog::AIBiographyDialog(int characterId, SettingsDialog* owner)
    : kivDialogBox(true, nullptr), m_nCharacterId(characterId), m_pOwner(owner) {
    m_bClaimAllEvents = true;
}

// The owner's pointer is cleared only while it still refers to this dialog, so a newer biography
// is not forgotten by mistake. The figure was created with this dialog as an argument and is
// deleted while the dialog still exists.
AIBiographyDialog::~AIBiographyDialog() {
    if (m_pOwner && m_pOwner->GetBiographyDialog() == this) m_pOwner->ForgetBiography();
    m_biographyPlayer.DeleteCharacter();
}

void AIBiographyDialog::Init() {
    SetPicture(pictures::kFaceDialogFrame, 0);
    AddTitle(*this, -1, GetString("SID_SHELL_BIOGRAPHY"));
    AddButton(nullptr, 0, pictures::kBiographyOkButton, 125, 225, 2, GetString("SID_GENERIC_OK"), 72, 75, 74,
              -1, 13);
    AddHorizontalRule(3, 218, 329);
    if (const BiographyLayout* layout = GetBiographyLayout(m_nCharacterId)) {
        // Id 0 gives the keys SID_SHELL_BIO_BRODY1 and SID_SHELL_BIO_BRODY2.
        const std::string key = std::string("SID_SHELL_BIO_") + layout->m_pszName;
        AddText(nullptr, 0, GetString((key + "1").c_str()), kTextFont, layout->m_nWidth0, layout->m_nHeight0,
                131, 43, 1, ALIGN_LEFT | ALIGN_TOP, kLineHeight);
        // SERENA and DESMOND have width 0, so their second key is not looked up at all.
        if (layout->m_nWidth1 > 0)
            AddText(nullptr, 1, GetString((key + "2").c_str()), kTextFont, layout->m_nWidth1,
                    layout->m_nHeight1, layout->m_nX1, layout->m_nY1, 1, ALIGN_LEFT | ALIGN_TOP, kLineHeight);
    } else {
        // An id outside the table gets no texts; if Assert returns, the figure is still tried
        // below.
        Assert("false", "shell/biographydialog", __LINE__);
    }
    // The player serves only to hold the figure and is set up as empty before the character is
    // created in it.
    m_biographyPlayer.Initialize(-1, PLAYER_EMPTY);
    m_biographyPlayer.CreateCharacter(m_nCharacterId, this, false, false, false);
    // Without a figure the dialog still opens, with its texts and button alone.
    if (Character* figure = m_biographyPlayer.m_pCharacter) {
        // One pixel right of and below the corner of the frame view added at 12, 54.
        figure->SetPosition(13, 55);
        figure->SetPriority(5);
        figure->Show(true, 0);
        LineRequest request;
        // Opening the dialog gives the greeting for certain; the random choice is left to Speak.
        request.m_nGeneralSituation = kGreeting;
        request.m_dGeneralChance = 1.0;
        request.m_dImportance = 1.0;
        figure->DoLipSyncComplete(&request, nullptr, 0, -1, true);
    }
    AddView(nullptr, 0, kFramePicture, 12, 54, 1, 0, 255, false);
}

void AIBiographyDialog::Speak() {
    Character* figure = m_biographyPlayer.m_pCharacter;
    if (!figure) return;
    LineRequest request;
    // A draw of 0 gives the remark; 1 and 2 give the greeting.
    request.m_nGeneralSituation = RandomInt(3) != 0 ? kGreeting : kRemark;
    request.m_dGeneralChance = 1.0;
    request.m_dImportance = 1.0;
    figure->DoLipSyncComplete(&request, nullptr, 0, -1, true);
}

void AIBiographyDialog::HandleEvent(kivEvent& event) {
    Character* figure = m_biographyPlayer.m_pCharacter;
    // The figure is tested before IsHit because creating it may have failed. The base class gets
    // the event in either case, so a click on the figure does not cut off the normal handling.
    if (event.m_nType == EVENT_MOUSE_DOWN && figure && figure->IsHit(&event)) Speak();
    kivDialogBox::HandleEvent(event);
}

// The id is ignored because Init adds just one button. An owner closes the dialog itself, so that
// its own pointer is dealt with; without one the dialog disposes of itself.
void AIBiographyDialog::OnButtonClicked(int32_t) {
    if (m_pOwner)
        m_pOwner->CloseBiography();
    else
        Dispose();
}
