// The solitaire options page on the settings dialog: the boxes each type shows and where, the
// draw choice stored as one bit, which changes deal at once or need a restart, and the help.
#include "Card/solitaire/solitaireoptionspage.h"

#include <gtest/gtest.h>

#include <string>

#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairesettings.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivgroupbox.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace soloptionspage_tests {

class SolOptionsPageTest : public dialogfix::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_room->m_build = [this](SettingsDialog* d) { SolBuildSettingsPage(*d, m_nType, Profile()); };
    }
    SolitaireProfile Profile() { return SolitaireProfile(m_host); }
    SettingsDialog* Open(int type) {
        m_nType = type;
        m_room->OpenSettingsDialog(3, false);
        return GetSettingsDialog();
    }
    void Close() { m_room->CloseSettingsDialog(); }
    static kivCheckBox* Box(SettingsDialog* dialog, int option) {
        return dialog->GetCheckBox(SettingsDialog::GetControlId(option, -1));
    }
    static int BoxesShown(SettingsDialog* dialog) {
        int n = 0;
        for (int option = 0; option <= 6; ++option) n += Box(dialog, option) != nullptr;
        return n;
    }

    sol_test::SolTestHost m_host;
    int m_nType = 0;
};

TEST_F(SolOptionsPageTest, TypesWithoutOptionsShowOnlyTheCommonBoxes) {
    for (int type : {4, 14, 35, 38, 44, 45, 48, 49}) {
        SettingsDialog* dialog = Open(type);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(BoxesShown(dialog), 2) << type;
        EXPECT_NE(Box(dialog, kSolOptionShowPlayable), nullptr) << type;
        EXPECT_NE(Box(dialog, kSolOptionRolloverHelp), nullptr) << type;
        Close();
    }
    // Best 21 and Fast 21: the rollover box alone, in a group 43 high.
    for (int type : {46, 47}) {
        SettingsDialog* dialog = Open(type);
        EXPECT_EQ(BoxesShown(dialog), 1) << type;
        kivCheckBox* rollover = Box(dialog, kSolOptionRolloverHelp);
        ASSERT_NE(rollover, nullptr);
        EXPECT_EQ(rollover->GetY(),
                  93 + dialog->GetGroupBox(SettingsDialog::GetControlId(-1, -1))->GetY() - 78);
        EXPECT_EQ(dialog->GetGroupBox(SettingsDialog::GetControlId(-1, -1))->GetHeight(), 43) << type;
        Close();
    }
    // Slide adds its one option 25 below the rollover box, in a group 68 high.
    SettingsDialog* dialog = Open(30);
    ASSERT_NE(Box(dialog, 0), nullptr);
    EXPECT_EQ(Box(dialog, kSolOptionShowPlayable), nullptr);
    EXPECT_EQ(Box(dialog, 0)->GetY() - Box(dialog, kSolOptionRolloverHelp)->GetY(), 25);
    EXPECT_EQ(Box(dialog, 0)->GetX(), Box(dialog, kSolOptionRolloverHelp)->GetX());
    EXPECT_EQ(dialog->GetGroupBox(SettingsDialog::GetControlId(-1, -1))->GetHeight(), 68);
    Close();
}

TEST_F(SolOptionsPageTest, StoredBitsCheckTheBoxesAndComeBack) {
    SolitaireProfile profile = Profile();
    profile.SetSolitaireOption(8, 1, true);
    profile.SetSolitaireOption(8, kSolOptionRolloverHelp, true);
    SettingsDialog* dialog = Open(8);
    EXPECT_EQ(BoxesShown(dialog), 5);
    EXPECT_TRUE(Box(dialog, 1)->IsChecked());
    EXPECT_FALSE(Box(dialog, 0)->IsChecked());
    Box(dialog, 1)->Uncheck();
    Box(dialog, 2)->Check();
    SolStoreSettings(*dialog, 8, profile);
    EXPECT_FALSE(profile.GetSolitaireOption(8, 1));
    EXPECT_TRUE(profile.GetSolitaireOption(8, 2));
    EXPECT_TRUE(profile.GetSolitaireOption(8, kSolOptionRolloverHelp));
    // Another type's byte is left alone.
    EXPECT_TRUE(profile.GetSolitaireOption(kKlondikeType, 0));
    Close();
}

TEST_F(SolOptionsPageTest, KlondikeStoresExactlyOneDrawBit) {
    SolitaireProfile profile = Profile();
    // A damaged byte with two draw bits reads as the lower choice above draw three.
    profile.SetSolitaireOption(kKlondikeType, 2, true);
    SettingsDialog* dialog = Open(kKlondikeType);
    EXPECT_EQ(dialog->GetRadioSelection(kSolKlondikeDrawOption), 2);
    EXPECT_EQ(BoxesShown(dialog), 3);
    for (int choice = 0; choice < 4; ++choice) {
        dialog->SetRadioSelection(kSolKlondikeDrawOption, choice);
        SolStoreSettings(*dialog, kKlondikeType, profile);
        for (int bit = 0; bit < 4; ++bit)
            EXPECT_EQ(profile.GetSolitaireOption(kKlondikeType, bit), bit == choice) << choice;
        EXPECT_EQ(profile.GetKlondikeChoice(), choice);
    }
    Close();
}

TEST_F(SolOptionsPageTest, WhichChangesDealAtOnceAndWhichNeedARestart) {
    struct Case {
        int type;
        std::vector<int> stored, checked;  // type-specific bits before, boxes after
        bool gameOver;
        bool newDeal, restart;
    } cases[] = {
        // Canfield's full builds with winnable deals on: a new deal at once, even untouched.
        {8, {2}, {1, 2}, true, true, true},
        // Without winnable deals only a game in progress restarts.
        {8, {}, {1}, true, false, false},
        {8, {}, {1}, false, false, true},
        // Gaps' two redeals always deal again.
        {19, {}, {1}, true, true, true},
        // Cribbage Square's summary never restarts; its waste pile does in a game.
        {10, {}, {1}, false, false, false},
        {10, {}, {0}, false, false, true},
        // Nothing changed.
        {6, {0, 2}, {0, 2}, false, false, false},
        // Bristol: with winnable deals every option deals anew.
        {6, {2}, {0, 2}, true, true, true},
    };
    for (const Case& c : cases) {
        SolitaireProfile profile = Profile();
        for (int bit = 0; bit < 5; ++bit) profile.SetSolitaireOption(c.type, bit, false);
        for (int bit : c.stored) profile.SetSolitaireOption(c.type, bit, true);
        SettingsDialog* dialog = Open(c.type);
        for (int bit = 0; bit < GetSolitaireOptionCount(c.type); ++bit) {
            Box(dialog, bit)->Uncheck();
            for (int on : c.checked)
                if (on == bit) Box(dialog, bit)->Check();
        }
        EXPECT_EQ(SolChangeNeedsNewDeal(*dialog, c.type, profile), c.newDeal) << c.type;
        EXPECT_EQ(SolSettingsNeedRestart(*dialog, c.type, profile, SOL_STATE_PLAY, c.gameOver), c.restart)
            << c.type << " over " << c.gameOver;
        // While the first deal is being laid out nothing restarts.
        EXPECT_FALSE(SolSettingsNeedRestart(*dialog, c.type, profile, SOL_STATE_SAME_DEAL, c.gameOver));
        Close();
    }
}

TEST_F(SolOptionsPageTest, KlondikeDrawChangesRestartOnlyWithWinnableDealsOrAGame) {
    SolitaireProfile profile = Profile();
    SettingsDialog* dialog = Open(kKlondikeType);
    dialog->SetRadioSelection(kSolKlondikeDrawOption, 1);
    EXPECT_FALSE(SolChangeNeedsNewDeal(*dialog, kKlondikeType, profile));
    EXPECT_FALSE(SolSettingsNeedRestart(*dialog, kKlondikeType, profile, SOL_STATE_PLAY, true));
    EXPECT_TRUE(SolSettingsNeedRestart(*dialog, kKlondikeType, profile, SOL_STATE_PLAY, false));
    Box(dialog, 4)->Check();
    EXPECT_TRUE(SolChangeNeedsNewDeal(*dialog, kKlondikeType, profile));
    Close();
}

TEST_F(SolOptionsPageTest, HelpNamesEachOptionAndNotesRestarts) {
    // Eagle Wing's winnable-deal box.
    SettingsDialog* dialog = Open(11);
    RolloverHelpEntry table[kSolOptionHelpCount];
    BuildSolRolloverHelp(11, table);
    kivText help;
    kivCheckBox* box = Box(dialog, 1);
    kivEvent move;
    move.m_nType = EVENT_MOUSE_MOVE;
    move.m_nX = box->GetLabel()->GetX() + 4;
    move.m_nY = box->GetLabel()->GetY() + 3;
    EXPECT_EQ(SettingsDialog::ShowRolloverHelp(&help, move, nullptr, kSolOptionHelpCount, table), 1);
    EXPECT_STREQ(help.GetText(), GetShell()->GetString("SID_SOLITAIRE_ROLLOVER29"));

    struct Case {
        int type, entry, state;
        bool overOrUntouched, note;
    } cases[] = {
        {11, -1, SOL_STATE_PLAY, false, false},
        {11, 1, SOL_STATE_SAME_DEAL, false, false},
        {11, 1, SOL_STATE_PLAY, true, true},   // always restarts
        {19, 1, SOL_STATE_PLAY, true, false},  // Gaps' redeals: no note while untouched
        {19, 1, SOL_STATE_PLAY, false, true},
        {10, 1, SOL_STATE_PLAY, false, false},  // Cribbage Square's summary
        {10, 5, SOL_STATE_PLAY, false, false},  // the common boxes never
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolNeedsRestartNote(c.type, c.entry, *dialog, c.state, c.overOrUntouched), c.note)
            << c.type << " " << c.entry;
    Close();

    // Klondike's help rows are its four radio items.
    BuildSolRolloverHelp(kKlondikeType, table);
    EXPECT_EQ(table[2].m_cType, 'R');
    EXPECT_EQ(table[2].m_nItem, 2);
    EXPECT_STREQ(table[2].m_pszText, "SID_SOLITAIRE_ROLLOVER2_1");
    EXPECT_STREQ(table[4].m_pszText, "SID_SOLITAIRE_ROLLOVER29");
    EXPECT_STREQ(table[6].m_pszText, "SID_SOLITAIRE_ROLLOVER4_1");
}

}  // namespace soloptionspage_tests
