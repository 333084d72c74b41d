// The card shell's pages of the setup wizard.

#include "Card/cardshell.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivslider.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"

namespace {

constexpr int32_t kCheckBoxPicture = 3300201;
constexpr int32_t kRulerPicture = 3300211;
constexpr int32_t kThumbPicture = 3300212;
constexpr int32_t kHeadingFont = 72;
constexpr int32_t kTextFont = 31;
constexpr int32_t kPressedFont = 69;
constexpr int32_t kDisabledFont = 66;
// Pages count from 0 in this code, while GetSetupWizardPicture counts from 1. This number has to
// agree with GetNumSetupWizardPages, which also answers 3.
constexpr int32_t kNumPages = 3;
// A fixed id, not an offset from the first control id as the check boxes have. Background view 0
// has the same number; the two stay apart because each is looked up by its own kind, with
// GetSlider and GetView.
constexpr int32_t kSlider = 0;

// One line of wizard text. The row both creates the text and later tells ShowProductSettings which
// page it belongs to, so a new text needs only a new row.
struct PageText {
    int32_t page;
    // Has to be unique across all pages, not just within one, because the texts of every page live
    // in the dialog together and are found again by this id.
    int32_t id;
    // Keys 7, 15 and 16 have no row: they are the check boxes' labels.
    const char* key;
    int32_t font;
    int32_t width, height, x, y;
    int32_t priority;
    int32_t alignment;
};

// clang-format off
const PageText kTexts[] = {
    {0, 1,  "SID_CARD_WIZARD1",  kHeadingFont, 340, 25, 138, 37,  1, ALIGN_LEFT | ALIGN_TOP},
    {0, 2,  "SID_CARD_WIZARD2",  kTextFont,    340, 45, 138, 60,  1, ALIGN_LEFT | ALIGN_TOP},
    {0, 3,  "SID_CARD_WIZARD3",  kHeadingFont, 340, 25, 138, 107, 1, ALIGN_LEFT | ALIGN_TOP},
    {0, 4,  "SID_CARD_WIZARD4",  kTextFont,    340, 60, 138, 132, 1, ALIGN_LEFT | ALIGN_TOP},
    {0, 5,  "SID_CARD_WIZARD5",  kTextFont,    340, 35, 138, 180, 1, ALIGN_LEFT | ALIGN_TOP},
    {0, 6,  "SID_CARD_WIZARD6",  kTextFont,    340, 60, 138, 214, 1, ALIGN_LEFT | ALIGN_TOP},
    {0, 7,  "SID_CARD_WIZARD8",  kHeadingFont, 231, 20, 200, 303, 2, ALIGN_HCENTER | ALIGN_VCENTER},
    {0, 8,  "SID_CARD_WIZARD9",  kTextFont,    61,  15, 208, 342, 2, ALIGN_LEFT | ALIGN_VCENTER},
    {0, 9,  "SID_CARD_WIZARD10", kTextFont,    100, 15, 312, 342, 2, ALIGN_RIGHT | ALIGN_VCENTER},
    {1, 10, "SID_CARD_WIZARD11", kHeadingFont, 340, 25, 138, 37,  1, ALIGN_LEFT | ALIGN_TOP},
    {1, 11, "SID_CARD_WIZARD12", kTextFont,    340, 75, 138, 60,  1, ALIGN_LEFT | ALIGN_TOP},
    {1, 12, "SID_CARD_WIZARD13", kHeadingFont, 340, 25, 138, 187, 1, ALIGN_LEFT | ALIGN_TOP},
    {1, 13, "SID_CARD_WIZARD14", kTextFont,    340, 75, 138, 210, 1, ALIGN_LEFT | ALIGN_TOP},
    {2, 14, "SID_CARD_WIZARD17", kHeadingFont, 340, 25, 138, 37,  1, ALIGN_LEFT | ALIGN_TOP},
    {2, 15, "SID_CARD_WIZARD18", kTextFont,    340, 75, 138, 60,  1, ALIGN_LEFT | ALIGN_TOP},
    {2, 16, "SID_CARD_WIZARD19", kTextFont,    340, 35, 138, 135, 1, ALIGN_LEFT | ALIGN_TOP},
};
// clang-format on

// The page's check boxes, by offset from the first control id: speech, animations, music.
enum { kSpeechBox = 0, kAnimationsBox = 1, kMusicBox = 2, kNumBoxes = 3 };

// Null is accepted, so a GetCheckBox result can be passed straight in.
void SetChecked(kivCheckBox* box, bool on) {
    if (!box) return;
    if (on)
        box->Check();
    else
        box->Uncheck();
}

// A box the dialog does not have reads as unchecked, and ApplyProductSettings then stores 0 for
// it.
bool IsChecked(kivDialogBox* dialog, int32_t id) {
    kivCheckBox* box = dialog->GetCheckBox(id);
    return box && box->IsChecked();
}

void ShowFeature(kivFeature* feature, bool show) {
    if (!feature) return;
    if (show)
        feature->Show();
    else
        feature->Hide();
}

}  // namespace

// Adds the controls of all three pages at once, then fills them from the player's settings.
// Nothing is hidden here: until ShowProductSettings picks a page, the pages are not separated.
void CardShell::BuildProductSettings(kivDialogBox* dialog, int firstId, Player* player) {
    if (!dialog) return;
    // Views are numbered 0 to 2 but take pictures 1 to 3: page 0 asks for picture 1, which is
    // 3100249 + 1 = 3100250.
    for (int32_t page = 0; page < kNumPages; ++page)
        dialog->AddView(nullptr, page, GetSetupWizardPicture(page + 1), 0, 0, 1, 0, 255, false);
    for (const PageText& text : kTexts)
        dialog->AddText(nullptr, text.id, GetString(text.key), text.font, text.width, text.height, text.x,
                        text.y, text.priority, text.alignment, -1);
    dialog->AddCheckBox(nullptr, firstId + kSpeechBox, kCheckBoxPicture, 201, 269, 2,
                        GetString("SID_CARD_WIZARD7"), kTextFont, kPressedFont, kDisabledFont, -1, 20, 0);
    dialog->AddSlider(nullptr, kSlider, kRulerPicture, 201, 299, 1, kThumbPicture, 20, -2, 198, 1, 0, 10);
    dialog->AddCheckBox(nullptr, firstId + kAnimationsBox, kCheckBoxPicture, 182, 140, 1,
                        GetString("SID_CARD_WIZARD15"), kTextFont, kPressedFont, kDisabledFont, -1, 20, 0);
    dialog->AddCheckBox(nullptr, firstId + kMusicBox, kCheckBoxPicture, 182, 289, 1,
                        GetString("SID_CARD_WIZARD16"), kTextFont, kPressedFont, kDisabledFont, -1, 20, 0);

    // Without a player to read from, the controls keep the state they were created with.
    if (!player || player->IsEmpty()) return;
    const GameSettings& settings = *player->GetGameSettings();
    SetChecked(dialog->GetCheckBox(firstId + kSpeechBox), settings.m_bSpeech != 0);
    SetChecked(dialog->GetCheckBox(firstId + kAnimationsBox), settings.m_bAnimations != 0);
    SetChecked(dialog->GetCheckBox(firstId + kMusicBox), settings.m_bMusic != 0);
    if (kivSlider* slider = dialog->GetSlider(kSlider)) slider->SetValue(settings.m_nAttitude, true);
}

// Every control is either shown or hidden on each call, so pages can be visited in any order with
// nothing left over from the last one. Page 1, for example, shows view 1, texts 10 to 13 and the
// animations and music boxes.
void CardShell::ShowProductSettings(kivDialogBox* dialog, int page, int firstId) {
    if (!dialog) return;
    for (int32_t view = 0; view < kNumPages; ++view) ShowFeature(dialog->GetView(view), view == page);
    for (const PageText& text : kTexts) ShowFeature(dialog->GetText(text.id), text.page == page);
    ShowFeature(dialog->GetSlider(kSlider), page == 0);
    // The speech box goes with the slider on page 0 and the other two boxes are on page 1; page 2
    // has texts only.
    for (int32_t box = 0; box < kNumBoxes; ++box)
        ShowFeature(dialog->GetCheckBox(firstId + box), box == kSpeechBox ? page == 0 : page == 1);
}

// Reads the controls of all pages whichever one is showing, since hidden controls stay in the
// dialog. The ids must be built from the same firstId as in BuildProductSettings.
void CardShell::ApplyProductSettings(kivDialogBox* dialog, int firstId, Player* player) {
    if (!dialog || !player || player->IsEmpty()) return;
    GameSettings& settings = *player->GetGameSettings();
    settings.m_bSpeech = IsChecked(dialog, firstId + kSpeechBox) ? 1 : 0;
    // Without a slider the stored attitude is kept, unlike the boxes' settings. The setting is a
    // signed byte, so the slider's values have to stay within -128 to 127.
    if (kivSlider* slider = dialog->GetSlider(kSlider))
        settings.m_nAttitude = static_cast<int8_t>(slider->GetValue());
    settings.m_bAnimations = IsChecked(dialog, firstId + kAnimationsBox) ? 1 : 0;
    settings.m_bMusic = IsChecked(dialog, firstId + kMusicBox) ? 1 : 0;
}
