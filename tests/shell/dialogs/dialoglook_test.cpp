// The dialogs' one look with the real pictures: every title centred in its title band, the
// buttons of one row equally high, a disabled button's label where an enabled one's stands, a
// slider's caption clear of its ticks, the save dialog's help title clear of the list, and every
// name the New Player field takes shown whole on a plaque.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivlistbox.h"
#include "kivlib/kivslider.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/backgroundsdialog.h"
#include "shell/cardsdialog.h"
#include "shell/environmentdialog.h"
#include "shell/facecreatordialog.h"
#include "shell/facemakerresource.h"
#include "shell/gamesaver.h"
#include "shell/gameselectdialog.h"
#include "shell/helpdialogs.h"
#include "shell/helpgroupbox.h"
#include "shell/logindialog.h"
#include "shell/look/dialoglook.h"
#include "shell/look/facemakerlayout.h"
#include "shell/room.h"
#include "shell/saverestoredialog.h"
#include "shell/setupwizarddialog.h"
#include "shell/statisticsdialog.h"
#include "tests/shell/shellscene.h"

namespace dialoglook_tests {

// Builds real dialogs over the built picture archive and checks them by arithmetic on the
// positions, sizes and fonts of their controls; no rendered image is compared. The fixture skips a
// test when the archive is missing, because the sizes measured depend on its pictures. A table of
// named factories drives the checks shared by the listed dialogs, while the other tests mostly
// build one dialog and compare neighbours that could collide. The controls are gathered by type
// from the dialog's plane lists, and the pointers stay owned by the dialog.
struct NamedDialog {
    const char* name;
    std::function<kivDialogBox*()> make;
};

// Each dialog built as its room builds it; the plane list of the shell owns it.
std::vector<NamedDialog> Dialogs() {
    // The entries are factories, so a dialog is built only when the loop reaches it and its
    // failures are reported under its name. Setup differs: the save dialog takes Setup(true), the
    // game choice takes its question and two answers, the others Init.
    return {
        {"backgrounds",
         [] {
             auto* d = new BackgroundsDialog;
             d->Init();
             return d;
         }},
        {"cards",
         [] {
             auto* d = new CardsDialog;
             d->Init();
             return d;
         }},
        {"environment",
         [] {
             auto* d = new EnvironmentDialog;
             d->Init();
             return d;
         }},
        {"statistics",
         [] {
             auto* d = new StatisticsDialog;
             d->Init();
             return d;
         }},
        {"save",
         [] {
             auto* d = new SaveRestoreDialog;
             d->Setup(true);
             return d;
         }},
        {"about",
         [] {
             auto* d = new AboutDialog;
             d->Init();
             return d;
         }},
        {"game choice",
         [] {
             auto* d = new GameSelectDialog;
             d->SetupTwoChoices("Which game?", "One", "Two");
             return d;
         }},
        {"getting started",
         [] {
             auto* d = new GettingStartedDialog(true);
             d->Init();
             return d;
         }},
    };
}

// Returns a typed copy of one control list, in list order. Items of another type are dropped by
// the dynamic_cast, so a caller that needs a certain number must check the size itself. The
// pointers are borrowed and last only as long as the plane.
template <class T>
std::vector<T*> Controls(kivPlane& plane, kivPlane::ControlList which) {
    std::vector<T*> out;
    kivList& list = plane.GetControlList(which);
    for (int i = 0; i < list.Size(); ++i)
        if (auto* control = dynamic_cast<T*>(list.At(i))) out.push_back(control);
    return out;
}

class DialogLookTest : public shellscene::ShellSceneTest {
protected:
    void SetUp() override {
        ShellSceneTest::SetUp();
        // A skip in SetUp keeps the test body from running, so a tree without the archive reports
        // skipped tests instead of wrong sizes.
        if (!UseBuiltPictures()) GTEST_SKIP() << "the main archive is not built";
    }
};

TEST_F(DialogLookTest, EveryTitleIsCentredInItsBandAndEveryButtonRowIsOneHeight) {
    for (const NamedDialog& named : Dialogs()) {
        SCOPED_TRACE(named.name);
        kivDialogBox* dialog = named.make();
        // Without this a dialog of width 0 with a title at 0 would pass the centring check, as 2 *
        // 0 + 0 equals 0.
        ASSERT_GT(dialog->GetWidth(), 0);
        int titles = 0;
        for (kivText* text : Controls<kivText>(*dialog, kivPlane::kTexts)) {
            // The font number is what marks a title. The count after the loop demands exactly one,
            // so a title set in another font fails instead of passing unseen.
            if (text->GetFontNumber() != dialoglook::kTitleFont) continue;
            ++titles;
            EXPECT_TRUE(text->GetAlignment() & ALIGN_HCENTER);
            // Doubling x avoids halving an odd margin: a box 300 wide at x 50 in a dialog 400 wide
            // gives 100 + 300 = 400. Equal margins and the centring flag are both needed to put
            // the words in the middle.
            EXPECT_EQ(2 * text->GetX() + text->GetBoxWidth(), dialog->GetWidth()) << "centred on the dialog";
            EXPECT_LE(text->GetY() + text->GetBoxHeight(), dialoglook::kTitleBandHeight);
        }
        EXPECT_EQ(titles, 1);
        std::vector<kivButton*> buttons = Controls<kivButton>(*dialog, kivPlane::kButtons);
        for (kivButton* a : buttons)
            for (kivButton* b : buttons) {
                // A row is the set of labelled buttons with the same y; buttons without a label
                // are left out. A pair is met in both orders, which only repeats a failure.
                if (a == b || a->GetY() != b->GetY() || !a->GetLabel() || !b->GetLabel()) continue;
                EXPECT_EQ(a->GetHeight(), b->GetHeight()) << a->GetText() << " beside " << b->GetText();
            }
        for (kivButton* button : buttons)
            EXPECT_LE(button->GetY() + button->GetHeight(), dialog->GetHeight()) << "inside the frame";
    }
}

TEST_F(DialogLookTest, PushButtonPicturesAreAllOneHeight) {
    // Measures the pictures themselves, because the row check only compares neighbours and would
    // accept a row whose buttons are all equally wrong.
    for (int32_t picture : {pictures::kOkButton, pictures::kPushButton, pictures::kMiddleButton,
                            pictures::kMessageBoxButton, pictures::kBiographyOkButton,
                            pictures::kStandingsButton, pictures::kWideButton, pictures::kPresetButton}) {
        kivView view;
        view.InitView(picture, 0, 0, 0, -1);
        EXPECT_EQ(view.GetHeight(), dialoglook::kButtonHeight) << picture;
    }
}

TEST_F(DialogLookTest, SliderCaptionsStayClearOfTheTicks) {
    auto* dialog = new EnvironmentDialog;
    dialog->Init();
    std::vector<kivSlider*> sliders = Controls<kivSlider>(*dialog, kivPlane::kSliders);
    // With no slider found, the loop would check nothing and pass.
    ASSERT_FALSE(sliders.empty());
    for (kivSlider* slider : sliders) {
        // The ticks fill only a band within the slider's height, so a caption may share the rest
        // of the slider's box.
        const int32_t top = slider->GetY() + dialoglook::kSliderTicksTop;
        const int32_t bottom = slider->GetY() + dialoglook::kSliderTicksBottom;
        for (kivText* text : Controls<kivText>(*dialog, kivPlane::kTexts)) {
            // Two spans overlap when each starts before the other ends. The comparison is strict,
            // so a caption ending at y 100 above ticks starting at 100 only touches them and
            // passes.
            const bool acrossX = text->GetX() < slider->GetX() + slider->GetWidth() &&
                                 slider->GetX() < text->GetX() + text->GetBoxWidth();
            const bool acrossY = text->GetY() < bottom && top < text->GetY() + text->GetBoxHeight();
            EXPECT_FALSE(acrossX && acrossY) << '"' << text->GetText() << "\" lies on a slider's ticks";
        }
    }
}

TEST_F(DialogLookTest, ADisabledButtonsLabelStandsLevelWithItsNeighbours) {
    auto* wizard = new SetupWizardDialog(nullptr);
    wizard->Init();
    std::vector<kivButton*> row;
    // The row is found by its fixed y of 383. If the layout moves, the size check fails before
    // row[0] is used.
    for (kivButton* button : Controls<kivButton>(*wizard, kivPlane::kButtons))
        if (button->GetLabel() && button->GetY() == 383) row.push_back(button);
    ASSERT_EQ(row.size(), 3u);
    wizard->Show();
    // Back is the first of the row in list order. If it is enabled there is no disabled label to
    // compare, so the null pointer stops the test.
    kivButton* back = row[0]->IsEnabled() ? nullptr : row[0];
    ASSERT_NE(back, nullptr) << "Back starts disabled";
    for (kivButton* other : row) {
        // The same top alone would not do: another box height or line height could still put the
        // words at another level.
        EXPECT_EQ(back->GetLabel()->GetY(), other->GetLabel()->GetY()) << other->GetText();
        EXPECT_EQ(back->GetLabel()->GetBoxHeight(), other->GetLabel()->GetBoxHeight()) << other->GetText();
        EXPECT_EQ(back->GetLabel()->GetLineHeight(), other->GetLabel()->GetLineHeight()) << other->GetText();
    }
}

TEST_F(DialogLookTest, TheSaveDialogsHelpTitleStaysClearOfTheList) {
    auto* dialog = new SaveRestoreDialog;
    dialog->Setup(true);
    std::vector<kivListBox*> lists = Controls<kivListBox>(*dialog, kivPlane::kListBoxes);
    // Exactly one list, so lists[0] is surely the one above the help title.
    ASSERT_EQ(lists.size(), 1u);
    // The frame is a prop with its own y and height, so the title is measured against its lower
    // edge and not the list's.
    kivProp* frame = lists[0]->GetBackground();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(dialog->GetHelpBox(), nullptr);
    kivText* title = dialog->GetHelpBox()->GetTitleText();
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->GetY(), frame->GetY() + frame->GetHeight()) << "the title lies on the list's frame";
}

// With rewards on, the restore dialog's note that a restored game earns nothing wraps inside its
// box, and the box stays clear of the thumbnail above and the "Saved on:" caption below.
TEST_F(DialogLookTest, TheRestoreDialogsRewardNoteStaysClearOfSavedOn) {
    // Switched on before Setup builds the texts, so that the note looked up below is among them.
    m_shell->m_bRewards = true;
    auto* dialog = new SaveRestoreDialog;
    dialog->Setup(false);
    kivText* note = dialog->GetText(SAVEDLG_TEXT_REWARDS);
    kivText* savedOn = dialog->GetText(SAVEDLG_TEXT_DATE_LABEL);
    ASSERT_NE(note, nullptr);
    ASSERT_NE(savedOn, nullptr);
    // Checked first, because the box positions below speak for the words only if the wrapped words
    // fit the box.
    EXPECT_LE(note->GetWrappedHeight(), note->GetBoxHeight()) << "the note runs out of its box";
    EXPECT_LE(note->GetY() + note->GetBoxHeight(), savedOn->GetY()) << "the note lies on \"Saved on:\"";
    // The thumbnail starts at y 62, so 62 + kThumbnailHeight is the first row below it.
    EXPECT_GE(note->GetY(), 62 + kThumbnailHeight) << "the note lies on the thumbnail";
}

// The face maker's voice row lies below the features and preview groups and left of the
// command group, its speaker button and list side by side.
TEST_F(DialogLookTest, TheFaceMakersVoiceRowStaysOutOfItsNeighbouringGroups) {
    m_shell->m_bTalkingFaces = true;
    // The dialog is handed the address of this local, so it is closed at the end of the test,
    // before the catalogue goes out of scope.
    FMResourceManager catalogue;
    FaceCreatorDialog* dialog = MakeFaceCreatorDialog(&catalogue, nullptr);
    ASSERT_NE(dialog, nullptr);
    kivButton* hear = dialog->GetButton(FACECREAT_HEAR_VOICE);
    kivDropListButton* list = dialog->GetDropListButton(FACECREAT_VOICE_LIST);
    ASSERT_NE(hear, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetWidth(), 0);
    // The casts give both elements one type; a button pointer and a drop list pointer would leave
    // the list's type undeducible.
    for (kivFeature* part : {static_cast<kivFeature*>(hear), static_cast<kivFeature*>(list)}) {
        EXPECT_GE(part->GetY(), facemakerlayout::kGroupsBottom) << "on the features or preview group";
        EXPECT_LE(part->GetX() + part->GetWidth(), facemakerlayout::kCommandsLeft) << "on the command group";
        EXPECT_LE(part->GetY() + part->GetHeight(), dialog->GetHeight()) << "out of the frame";
    }
    EXPECT_LE(hear->GetX() + hear->GetWidth(), list->GetX()) << "the speaker lies on the list";
    CloseFaceCreatorDialog();
}

// The field stops a name at the shell's width in its own font; the plaque lays the name out in
// its box. The widest name of each character the field takes, and a few mixed ones, show whole;
// a short one keeps the plaque's own font.
TEST_F(DialogLookTest, EveryNameTheNewPlayerFieldTakesShowsWholeOnAPlaque) {
    auto* dialog = new NewPlayerDialog(nullptr);
    dialog->Init();
    kivEditBox* field = dialog->GetNameBox();
    ASSERT_NE(field, nullptr);
    // Types through OnKey, not SetText, so the field's own limit applies to each character. It
    // returns what the field kept, which may be shorter than what was typed.
    auto type = [&](const std::string& text) {
        field->SetText("");
        kivEvent clear;
        clear.m_nType = EVENT_KEY;
        clear.m_nKey = KEY_BACKSPACE;
        field->OnKey(clear);
        for (char c : text) {
            kivEvent key;
            key.m_nType = EVENT_KEY;
            key.m_nKey = uint8_t(c);
            field->OnKey(key);
        }
        return std::string(field->GetText());
    };
    Room room;
    kivView plaque;
    kivText shown;
    std::vector<std::string> names = {"Sam Newcomer", "Wilhelmina Mm", "MMMMMMMMMMMMMMMMMMMM"};
    // '!' to '~' are the 94 printable ASCII characters other than the space, so with the three
    // names above the loop tries 97.
    for (char c = '!'; c <= '~'; ++c) names.push_back(std::string(60, c));
    for (const std::string& typed : names) {
        const std::string name = type(typed);
        // An empty result would pass the comparison below without testing anything.
        ASSERT_FALSE(name.empty()) << typed;
        // As the plaque shows a name: laid out with it, then cut to the box.
        shown.SetText(name.c_str());
        // The layout must come between the two set calls: it works on the text it finds, and
        // SetTextClipped then cuts to the resulting box. Clipping first would use the box laid out
        // for the previous name.
        room.LayOutPlaqueText(&plaque, &shown);
        shown.SetTextClipped(name.c_str());
        EXPECT_EQ(std::string(shown.GetText()), name) << "the field took it, the plaque cuts it";
    }
    // Guards the loop, which compares the plaque only with what the field kept and would also pass
    // if the field cut names down to one letter.
    EXPECT_EQ(type("Sam Newcomer"), "Sam Newcomer") << "a name the field takes whole";
    shown.SetText("Sam");
    room.LayOutPlaqueText(&plaque, &shown);
    // The same text object has just been laid out for long names, so a short one must bring font
    // 145 back and not keep what the last name left.
    EXPECT_EQ(shown.GetFontNumber(), 145);
}

}  // namespace dialoglook_tests
