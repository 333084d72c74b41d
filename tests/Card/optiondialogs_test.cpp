// The option dialogs in the card shell: the environment dialog's options, values and buttons,
// the setup wizard's pages and navigation, and the backgrounds and cards choosers with their
// random row, disabled rows and previews. OK and Apply store; Cancel changes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Card/cardroom.h"
#include "Card/cardshell.h"
#include "app/cardgames.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivlistbox.h"
#include "kivlib/kivslider.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/tsprite.h"
#include "shell/backgroundsdialog.h"
#include "shell/card/cardpictures.h"
#include "shell/cardsdialog.h"
#include "shell/environmentdialog.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/roominterface.h"
#include "shell/setupwizarddialog.h"
#include "shell/shelldialogs.h"
#include "tests/kivlib/platform/spritefixture.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace optiondialogs_tests {

using dravo_test::Headless;

// Counts the calls by which a dialog tells the room about a change. The background is still really
// shown, because a test reads the picture afterwards; the other two notices are only counted. A
// non-zero m_nOwnBack makes this a room that brings its own card back.
class OptionsRoom : public CardRoom {
public:
    void ShowBackground() override {
        ++m_nShowBackground;
        CardRoom::ShowBackground();
    }
    void OnCardDesignChanged() override { ++m_nDesignChanged; }
    void OnEnvironmentChanged() override { ++m_nEnvironmentChanged; }
    int GetRoomCardBack() override { return m_nOwnBack; }
    int m_nShowBackground = 0;
    int m_nDesignChanged = 0;
    int m_nEnvironmentChanged = 0;
    int m_nOwnBack = 0;
};

// A minimal game for two to four players with 12 bytes of profile data, whose rooms are
// OptionsRoom objects so that the tests can read the counters.
class OptionsGame : public dravo_test::StubGame {
public:
    OptionsGame() : StubGame("Test") {
        m_nMinPlayers = 2;
        m_nMaxPlayers = 4;
        MakeRooms<OptionsRoom>();
        m_nDataSize = 12;
    }
};

// Returns whatever player the test puts in m_pSignedIn, so no sign-in has to be played through.
// m_bMovie decides whether the environment dialog has its intro movie box, and must be set before
// the dialog opens.
class OptionsShell : public CardShell {
public:
    OptionsShell() : CardShell(GetCardGames()) {}
    Player* GetCurrentPlayer() override { return m_pSignedIn; }
    bool HasIntroMovieOption() override { return m_bMovie; }
    Player* m_pSignedIn = nullptr;
    bool m_bMovie = false;
};

class OptionDialogsTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        ResetGameDataRegistry();
        m_shell = new OptionsShell;
        // The global pointer, the signed-in player and the game are all in place before Init runs.
        pCardShell = m_shell;
        m_player.Initialize(0, PLAYER_HUMAN);
        std::snprintf(m_player.m_settings.m_szName, sizeof(m_player.m_settings.m_szName), "Sam");
        // Storing the options saves this player under this name, and Saved() reads the same file
        // back.
        std::snprintf(m_player.m_szFileName, sizeof(m_player.m_szFileName), "user0.log");
        m_shell->m_pSignedIn = &m_player;
        m_shell->SetRoomInterface(0, new OptionsGame);
        m_shell->Init();
        // Start-up may have shown message boxes; clearing them lets a test count just its own.
        Headless().m_boxes.Clear();
    }
    void TearDown() override {
        // The shell is shut down and deleted while the sandbox still exists, the reverse of the
        // order in SetUp.
        m_shell->Shutdown();
        delete m_shell;
        ResetGameDataRegistry();
        Headless().m_boxes.Clear();
        AppSandboxTest::TearDown();
    }
    // Gives null if the room entered is not an OptionsRoom.
    OptionsRoom* EnterGame() { return dynamic_cast<OptionsRoom*>(Enter(0)); }
    // Changes room at once, so the main menu the shell's start queued never replaces the room
    // under test in a later frame.
    Room* Enter(int room) {
        m_shell->ChangeRoom(room);
        // A value of -1 means that no room change is waiting any more.
        EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
        return m_shell->GetCurrentRoom();
    }
    // A small picture of that many frames held by the application's resources, so a background
    // whose picture it is is offered.
    void AddPicture(int32_t number, int cels = 1) {
        std::vector<spritefix::Cel> all;
        for (int c = 0; c < cels; ++c) {
            spritefix::Cel cel{8, 0, 0, {}};
            for (int y = 0; y < 6; ++y) cel.rows.push_back(spritefix::Rec(8, 8, {30}));
            all.push_back(cel);
        }
        // All the frames go into a single loop, so a view on this picture picks one by its cel
        // number alone.
        const spritefix::Bytes data = spritefix::MakeSprite({all});
        ResourceManager* resources = m_app.m_poResourceManager;
        resources->AddResource(new TSprite(kResTEX, number, data.data(), int(data.size()), resources));
    }
    template <class D>
    D* Dialog(ShellDialog kind) {
        // Gives null when that dialog is closed or is of another type, so the tests also use it to
        // check what has opened.
        return dynamic_cast<D*>(GetShellDialog(kind));
    }
    // The saved profile of the signed-in player, read back.
    GameSettings Saved() {
        // Loads the file into a separate player, so the result is what was stored and not what
        // m_player holds in memory. It fails the test if nothing has been saved yet.
        Player saved;
        EXPECT_TRUE(saved.Load("user0.log"));
        return *saved.GetGameSettings();
    }
    // Finds a row by its exact text and gives -1 if there is none.
    static int RowOf(kivListBox* list, const char* text) {
        for (int i = 0; i < list->GetNumItems(); ++i)
            if (std::string(list->GetItemText(i)) == text) return i;
        return -1;
    }
    // Passes the click on and then runs the shell once, so that its effects can be checked on
    // return. A pointer to the dialog must not be used after a click that closes it; the tests
    // fetch a new one when they open it again.
    void Click(kivDialogBox* dialog, int id) {
        dialog->OnButtonClicked(id);
        m_shell->Doit();
    }

    OptionsShell* m_shell = nullptr;
    Player m_player;
};

TEST_F(OptionDialogsTest, EnvironmentOffersTheCardShellsOptionsWithAMusicList) {
    OptionsRoom* room = EnterGame();
    ASSERT_NE(room, nullptr);
    room->OpenEnvironmentDialog();
    auto* dialog = Dialog<EnvironmentDialog>(SHELL_DIALOG_ENVIRONMENT);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->m_bClaimAllEvents);
    for (int id : {ED_CHECKBOX_SPEECH, ED_CHECKBOX_ANIMATIONS, ED_CHECKBOX_SOUNDS, ED_CHECKBOX_MUSIC})
        EXPECT_NE(dialog->GetCheckBox(id), nullptr) << id;
    // The movie box is missing because m_bMovie is false here; the test of the intro movie option
    // turns it on.
    for (int id : {ED_CHECKBOX_NOISE, ED_CHECKBOX_MOVIE, ED_CHECKBOX_WARNINGS})
        EXPECT_EQ(dialog->GetCheckBox(id), nullptr) << id;
    EXPECT_NE(dialog->GetSlider(ED_SLIDER_ATTITUDE), nullptr);
    EXPECT_NE(dialog->GetSlider(ED_SLIDER_SPEED), nullptr);
    EXPECT_EQ(dialog->GetSlider(ED_SLIDER_VOLUME), nullptr);
    kivListBox* list = dialog->GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    ASSERT_NE(list, nullptr);
    // Six tracks and the random row, which carries music number -1 instead of a track.
    ASSERT_EQ(list->GetNumItems(), 7);
    EXPECT_STREQ(list->GetItemText(6), "SID_SHELL_RANDOM");
    EXPECT_EQ(dynamic_cast<MusicListText*>(list->GetItem(6))->m_nMusic, -1);
    // Only rows 0 to 5 are compared: the tracks are sorted by their text, while the random row
    // stays last wherever its text would sort.
    for (int i = 1; i < 6; ++i) EXPECT_LT(std::string(list->GetItemText(i - 1)), list->GetItemText(i));
    EXPECT_TRUE(list->IsScrollingEnabled()) << "the music can be chosen at a game's table";
}

TEST_F(OptionDialogsTest, EnvironmentShowsTheValuesAndStoresThemOnOkOnly) {
    GameSettings& s = m_player.m_settings;
    // These are set before the dialog opens, since it takes its starting values from the profile
    // then.
    s.m_nPace = 3;
    s.m_nAttitude = 4;
    s.m_bSpeech = 1;
    s.m_bAnimations = 0;
    s.m_bSounds = 1;
    s.m_bMusic = 1;
    s.m_nMusic = 2405500;
    OptionsRoom* room = EnterGame();
    room->OpenEnvironmentDialog();
    auto* dialog = Dialog<EnvironmentDialog>(SHELL_DIALOG_ENVIRONMENT);
    ASSERT_NE(dialog, nullptr);
    // The slider runs against the stored pace: speed = 10 - pace. Pace 3 gives 7, speed 10 is
    // stored as 0 and speed 0 as 10.
    EXPECT_EQ(dialog->GetSlider(ED_SLIDER_SPEED)->GetValue(), 7) << "pace 3 shows as speed 7";
    EXPECT_EQ(dialog->GetSlider(ED_SLIDER_ATTITUDE)->GetValue(), 4);
    EXPECT_TRUE(dialog->GetCheckBox(ED_CHECKBOX_SPEECH)->IsChecked());
    EXPECT_FALSE(dialog->GetCheckBox(ED_CHECKBOX_ANIMATIONS)->IsChecked());
    EXPECT_TRUE(dialog->GetCheckBox(ED_CHECKBOX_SOUNDS)->IsChecked());
    int32_t music = 0;
    ASSERT_TRUE(dialog->GetSelectedMusic(music));
    EXPECT_EQ(music, 2405500);

    // Cancel: nothing changes.
    dialog->GetSlider(ED_SLIDER_SPEED)->SetValue(10, true);
    dialog->GetCheckBox(ED_CHECKBOX_ANIMATIONS)->Check();
    Click(dialog, ED_BUTTON_CANCEL);
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_ENVIRONMENT));
    EXPECT_EQ(s.m_nPace, 3);
    EXPECT_EQ(s.m_bAnimations, 0);
    EXPECT_EQ(room->m_nEnvironmentChanged, 0);

    // OK: the fastest speed is pace 0; the profile is saved and the room told.
    room->OpenEnvironmentDialog();
    dialog = Dialog<EnvironmentDialog>(SHELL_DIALOG_ENVIRONMENT);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetSlider(ED_SLIDER_SPEED)->GetValue(), 7) << "a fresh dialog shows the stored values";
    dialog->GetSlider(ED_SLIDER_SPEED)->SetValue(10, true);
    dialog->GetSlider(ED_SLIDER_ATTITUDE)->SetValue(9, true);
    dialog->GetCheckBox(ED_CHECKBOX_ANIMATIONS)->Check();
    dialog->GetCheckBox(ED_CHECKBOX_SPEECH)->Uncheck();
    kivListBox* list = dialog->GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    // The last row is the random one, which is why -1 is expected as the stored music.
    list->SetSelection(list->GetNumItems() - 1, true);
    Click(dialog, ED_BUTTON_OK);
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_ENVIRONMENT));
    EXPECT_EQ(s.m_nPace, 0);
    EXPECT_EQ(s.m_nAttitude, 9);
    EXPECT_EQ(s.m_bAnimations, 1);
    EXPECT_EQ(s.m_bSpeech, 0);
    EXPECT_EQ(s.m_nMusic, -1);
    // The counter covers the whole test so far: Cancel added nothing and OK added exactly one.
    EXPECT_EQ(room->m_nEnvironmentChanged, 1);
    // Memory was checked above; this reads the file, since OK has to save the profile too.
    EXPECT_EQ(Saved().m_nPace, 0);
    EXPECT_EQ(Saved().m_nMusic, -1);

    // Apply keeps the dialog open; a Cancel after it keeps what Apply stored.
    room->OpenEnvironmentDialog();
    dialog = Dialog<EnvironmentDialog>(SHELL_DIALOG_ENVIRONMENT);
    dialog->GetSlider(ED_SLIDER_SPEED)->SetValue(0, true);
    Click(dialog, ED_BUTTON_APPLY);
    EXPECT_TRUE(IsShellDialogOpen(SHELL_DIALOG_ENVIRONMENT));
    // The pointer is still good because Apply left the dialog open. Speed 0 was stored by Apply as
    // pace 10, and Cancel does not take it back.
    Click(dialog, ED_BUTTON_CANCEL);
    EXPECT_EQ(s.m_nPace, 10);
}

TEST_F(OptionDialogsTest, EnvironmentMusicListOutsideAGameAndAnUnknownChoice) {
    // With no row for the stored number the list opens without a selection, and OK must not turn
    // that into a new choice.
    m_player.m_settings.m_nMusic = 1234;  // no such track
    Room* room = Enter(SHELL_ROOM_MAIN_MENU);
    ASSERT_NE(room, nullptr);
    room->OpenEnvironmentDialog();
    auto* dialog = Dialog<EnvironmentDialog>(SHELL_DIALOG_ENVIRONMENT);
    ASSERT_NE(dialog, nullptr);
    kivListBox* list = dialog->GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->IsScrollingEnabled()) << "shown but not changeable outside a game";
    EXPECT_EQ(list->GetSelection(), -1);
    Click(dialog, ED_BUTTON_OK);
    EXPECT_EQ(m_player.m_settings.m_nMusic, 1234) << "no selection keeps the stored choice";
}

TEST_F(OptionDialogsTest, EnvironmentIntroMovieOptionWritesSkipMovie) {
    m_shell->m_bMovie = true;
    EnterGame()->OpenEnvironmentDialog();
    auto* dialog = Dialog<EnvironmentDialog>(SHELL_DIALOG_ENVIRONMENT);
    ASSERT_NE(dialog, nullptr);
    kivCheckBox* movie = dialog->GetCheckBox(ED_CHECKBOX_MOVIE);
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->IsChecked());
    // The box means "show the movie" while the setting means "skip it", so clearing the box writes
    // 1. The value goes to the application's settings and not to the player's profile.
    movie->Uncheck();
    Click(dialog, ED_BUTTON_OK);
    EXPECT_EQ(m_app.GetSettings()->GetInt("SkipMovie", 0), 1);
    EXPECT_TRUE(m_shell->IsSkipMovie());
}

TEST_F(OptionDialogsTest, WizardNavigatesItsThreePages) {
    // With no player given, the wizard works on the signed-in one.
    EnterGame()->OpenSetupWizard(nullptr);
    auto* wizard = Dialog<SetupWizardDialog>(SHELL_DIALOG_SETUP_WIZARD);
    ASSERT_NE(wizard, nullptr);
    kivButton* back = wizard->GetButton(WIZARD_BUTTON_BACK);
    kivButton* next = wizard->GetButton(WIZARD_BUTTON_NEXT);
    // True only if exactly the view of that page is visible, together with one sample control per
    // page: the speech box on page 0, the music box on page 1 and text 14 on page 2.
    auto shows = [&](int page) {
        for (int view = 0; view < 3; ++view)
            if (wizard->GetView(view)->IsVisible() != (view == page)) return false;
        const bool speech = wizard->GetCheckBox(WIZARD_FIRST_PRODUCT_ID)->IsVisible();
        const bool music = wizard->GetCheckBox(WIZARD_FIRST_PRODUCT_ID + 2)->IsVisible();
        return speech == (page == 0) && music == (page == 1) &&
               wizard->GetText(14)->IsVisible() == (page == 2);
    };
    struct Step {
        int button;
        int page;
        bool backOn, nextOn;
    };
    // The first row, with button -1, checks the state on opening. Next on page 2 and Back on page
    // 0 are pressed although disabled, and the page must stay where it is.
    const Step steps[] = {
        {-1, 0, false, true},
        {WIZARD_BUTTON_NEXT, 1, true, true},
        {WIZARD_BUTTON_NEXT, 2, true, false},
        {WIZARD_BUTTON_NEXT, 2, true, false},
        {WIZARD_BUTTON_BACK, 1, true, true},
        {WIZARD_BUTTON_BACK, 0, false, true},
        {WIZARD_BUTTON_BACK, 0, false, true},
    };
    for (const Step& step : steps) {
        if (step.button >= 0) wizard->OnButtonClicked(step.button);
        EXPECT_EQ(wizard->GetPage(), step.page) << step.button;
        EXPECT_EQ(back->IsEnabled(), step.backOn) << step.page;
        EXPECT_EQ(next->IsEnabled(), step.nextOn) << step.page;
        EXPECT_TRUE(shows(step.page)) << step.page;
    }
}

TEST_F(OptionDialogsTest, WizardDoneOnTheFirstPageStoresEveryPage) {
    GameSettings& s = m_player.m_settings;
    // Each control is later set to a value unlike these (speech 1 to 0, attitude 5 to 2,
    // animations 1 to 0, music 0 to 1), so a page that was not stored would show.
    s.m_bSpeech = 1;
    s.m_nAttitude = 5;
    s.m_bAnimations = 1;
    s.m_bMusic = 0;
    EnterGame()->OpenSetupWizard(nullptr);
    auto* wizard = Dialog<SetupWizardDialog>(SHELL_DIALOG_SETUP_WIZARD);
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->GetCheckBox(WIZARD_FIRST_PRODUCT_ID)->IsChecked());
    EXPECT_EQ(wizard->GetSlider(0)->GetValue(), 5);
    EXPECT_FALSE(wizard->GetCheckBox(WIZARD_FIRST_PRODUCT_ID + 2)->IsChecked());
    wizard->GetCheckBox(WIZARD_FIRST_PRODUCT_ID)->Uncheck();
    wizard->GetSlider(0)->SetValue(2, true);
    // Page 1's boxes are hidden on page 0 but still read.
    wizard->GetCheckBox(WIZARD_FIRST_PRODUCT_ID + 1)->Uncheck();
    wizard->GetCheckBox(WIZARD_FIRST_PRODUCT_ID + 2)->Check();
    Click(wizard, WIZARD_BUTTON_DONE);
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_SETUP_WIZARD));
    const GameSettings saved = Saved();
    EXPECT_EQ(saved.m_bSpeech, 0);
    EXPECT_EQ(saved.m_nAttitude, 2);
    EXPECT_EQ(saved.m_bAnimations, 0);
    EXPECT_EQ(saved.m_bMusic, 1);
}

TEST_F(OptionDialogsTest, WizardForANewPlayerChangesOnlyThatProfile) {
    Player newcomer;
    // The wizard works on this very object, as GetPlayer shows below, so it has to outlive the
    // dialog; Done closes the dialog before the test ends.
    newcomer.Initialize(-1, PLAYER_HUMAN);
    std::snprintf(newcomer.m_settings.m_szName, sizeof(newcomer.m_settings.m_szName), "Kit");
    std::snprintf(newcomer.m_szFileName, sizeof(newcomer.m_szFileName), "user1.log");
    newcomer.m_settings.m_bMusic = 1;
    m_player.m_settings.m_bMusic = 1;
    // The wizard saves only the newcomer. Without this save there would be no user0.log for the
    // last check to load.
    ASSERT_TRUE(m_player.Save());
    Room* room = Enter(SHELL_ROOM_MAIN_MENU);
    ASSERT_NE(room, nullptr);
    room->OpenSetupWizard(&newcomer);
    auto* wizard = Dialog<SetupWizardDialog>(SHELL_DIALOG_SETUP_WIZARD);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->GetPlayer(), &newcomer);
    wizard->GetCheckBox(WIZARD_FIRST_PRODUCT_ID + 2)->Uncheck();
    Click(wizard, WIZARD_BUTTON_DONE);
    // Read back from the newcomer's own file; the name shows that the rest of the profile was
    // stored along with the changed option.
    Player reloaded;
    ASSERT_TRUE(reloaded.Load("user1.log"));
    EXPECT_EQ(reloaded.m_settings.m_bMusic, 0);
    EXPECT_STREQ(reloaded.m_settings.m_szName, "Kit");
    EXPECT_EQ(Saved().m_bMusic, 1) << "the signed-in player keeps the music";
}

TEST_F(OptionDialogsTest, BackgroundsRandomRowAppliesAFreshDrawOnlyWithApply) {
    // Gives the random choice three tables whose pictures are present to draw from. The stored -1
    // stands for that choice.
    for (int number : {2300106, 2300108, 2300123}) AddPicture(number);
    m_player.m_settings.m_nBackground = -1;
    OptionsRoom* room = EnterGame();
    room->OpenBackgroundsDialog();
    auto* dialog = Dialog<BackgroundsDialog>(SHELL_DIALOG_BACKGROUNDS);
    ASSERT_NE(dialog, nullptr);
    kivListBox* list = dialog->GetListBox(BGD_LIST);
    // Backgrounds without a picture keep their rows, so the list has one row for each background
    // plus the random one.
    ASSERT_EQ(list->GetNumItems(), m_shell->GetNumBackgrounds() + 1);
    EXPECT_EQ(list->GetSelection(), list->GetNumItems() - 1) << "the random row is last and chosen";
    EXPECT_EQ(dialog->GetView(BGD_PREVIEW)->GetView(), kRandomBackgroundPreview);
    EXPECT_STREQ(dialog->GetText(BGD_TEXT_NAME)->GetText(), "SID_SHELL_RANDOM");

    Click(dialog, BGD_BUTTON_APPLY);
    // The choice itself has not changed, yet Apply still shows a background. The count of 1 also
    // proves that neither entering the room nor opening the dialog had done so.
    EXPECT_EQ(room->m_nShowBackground, 1) << "Apply draws a new random table";
    Click(dialog, BGD_BUTTON_OK);
    EXPECT_EQ(room->m_nShowBackground, 1) << "OK with the same choice leaves the table";
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_BACKGROUNDS));
}

TEST_F(OptionDialogsTest, BackgroundsChoosesAnOfferedTableAndRefusesAMissingOne) {
    // Of all the tables only this one has its picture, so the stored 2300107 and the beach are
    // both disabled.
    AddPicture(2300108);
    m_player.m_settings.m_nBackground = 2300107;
    OptionsRoom* room = EnterGame();
    room->OpenBackgroundsDialog();
    auto* dialog = Dialog<BackgroundsDialog>(SHELL_DIALOG_BACKGROUNDS);
    ASSERT_NE(dialog, nullptr);
    kivListBox* list = dialog->GetListBox(BGD_LIST);
    const int red = RowOf(list, "SID_SHELL_BACKGROUNDNAME_REDFELT");
    const int beach = RowOf(list, "SID_SHELL_BACKGROUNDNAME_BEACH");
    // RowOf gives -1 for a missing name, so the rows are checked before they are used as indexes.
    ASSERT_GE(red, 0);
    ASSERT_GE(beach, 0);
    EXPECT_FALSE(list->IsItemEnabled(beach));
    EXPECT_EQ(list->GetSelection(), -1) << "the stored table's picture is missing, so its row is disabled";

    list->SetSelection(red, true);
    // The preview has its own picture number, here 400 above the table's 2300108.
    EXPECT_EQ(dialog->GetView(BGD_PREVIEW)->GetView(), 2300508);
    // Choosing a disabled row brings up one message box and leaves the red felt selected, so the
    // preview's table remains the choice.
    list->SetSelection(beach, true);
    EXPECT_EQ(list->GetSelection(), red) << "a disabled row keeps the previous selection";
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].text, "SID_SHELL_REWARDS_BACKGROUNDS_UNAVAILABLE");

    Click(dialog, BGD_BUTTON_CANCEL);
    EXPECT_EQ(m_player.m_settings.m_nBackground, 2300107) << "Cancel keeps the table";
    EXPECT_EQ(room->m_nShowBackground, 0);

    // Cancel closed the first dialog, so the dialog and its list are fetched anew and the row is
    // looked up again.
    room->OpenBackgroundsDialog();
    dialog = Dialog<BackgroundsDialog>(SHELL_DIALOG_BACKGROUNDS);
    list = dialog->GetListBox(BGD_LIST);
    list->SetSelection(RowOf(list, "SID_SHELL_BACKGROUNDNAME_REDFELT"), true);
    Click(dialog, BGD_BUTTON_OK);
    EXPECT_EQ(m_player.m_settings.m_nBackground, 2300108);
    EXPECT_EQ(Saved().m_nBackground, 2300108);
    // Unlike OK with an unchanged choice, OK with a new table shows it at once, and the room then
    // reports its number.
    EXPECT_EQ(room->m_nShowBackground, 1);
    EXPECT_EQ(room->GetPicture(), 2300108);
}

TEST_F(OptionDialogsTest, CardsDialogStoresBackAndDesignAndRedrawsTheCards) {
    m_player.m_settings.m_nCardBack = 3150654;
    m_player.m_settings.m_nCardFront = 1;
    // The picture of the generic design gets 54 frames instead of one because the front preview
    // shows one particular cel of it.
    AddPicture(3150144 + 24, 54);
    OptionsRoom* room = EnterGame();
    room->OpenCardsDialog();
    auto* dialog = Dialog<CardsDialog>(SHELL_DIALOG_CARDS);
    ASSERT_NE(dialog, nullptr);
    kivListBox* backs = dialog->GetListBox(CD_LIST_BACKS);
    kivListBox* fronts = dialog->GetListBox(CD_LIST_FRONTS);
    ASSERT_NE(backs, nullptr);
    ASSERT_NE(fronts, nullptr);
    EXPECT_EQ(backs->GetNumItems(), m_shell->GetNumCardBacks());
    EXPECT_EQ(fronts->GetNumItems(), 4);
    // The stored numbers lead to the selected rows: back 3150654 is the blue one and front 1 the
    // jumbo index.
    EXPECT_STREQ(backs->GetItemText(backs->GetSelection()), "SID_CARD_CARDBACK_DRAVOBLUE");
    EXPECT_STREQ(fronts->GetItemText(fronts->GetSelection()), "SID_CARD_JUMBO_INDEX");
    EXPECT_EQ(dialog->GetView(CD_PREVIEW_BACK)->GetView(), 3150654);

    backs->SetSelection(RowOf(backs, "SID_CARD_CARDBACK_ROSE"), true);
    fronts->SetSelection(RowOf(fronts, "SID_CARD_GENERIC"), true);
    // Selecting a row changes only the previews; the profile is not touched until OK or Apply.
    EXPECT_EQ(dialog->GetView(CD_PREVIEW_BACK)->GetView(), 3150665);
    EXPECT_EQ(dialog->GetView(CD_PREVIEW_FRONT)->GetView(), 3150144 + 24);
    EXPECT_EQ(dialog->GetView(CD_PREVIEW_FRONT)->GetCel(), kCardFrontPreviewCel) << "the ace of spades";

    Click(dialog, CD_BUTTON_CANCEL);
    EXPECT_EQ(m_player.m_settings.m_nCardBack, 3150654);
    EXPECT_EQ(m_player.m_settings.m_nCardFront, 1);
    EXPECT_EQ(room->m_nDesignChanged, 0);

    room->OpenCardsDialog();
    dialog = Dialog<CardsDialog>(SHELL_DIALOG_CARDS);
    backs = dialog->GetListBox(CD_LIST_BACKS);
    fronts = dialog->GetListBox(CD_LIST_FRONTS);
    backs->SetSelection(RowOf(backs, "SID_CARD_CARDBACK_ROSE"), true);
    fronts->SetSelection(RowOf(fronts, "SID_CARD_GENERIC"), true);
    Click(dialog, CD_BUTTON_APPLY);
    EXPECT_TRUE(IsShellDialogOpen(SHELL_DIALOG_CARDS));
    // The back is stored as its picture number but the front as a design number: the generic
    // design is 3, while its picture is 3150168.
    EXPECT_EQ(m_player.m_settings.m_nCardBack, 3150665);
    EXPECT_EQ(m_player.m_settings.m_nCardFront, 3);
    EXPECT_EQ(Saved().m_nCardBack, 3150665);
    // Back and design were both changed, yet the room hears of it once.
    EXPECT_EQ(room->m_nDesignChanged, 1);
    EXPECT_EQ(GetCardPictureChoices().cardBack, 3150665) << "the table's cards draw the new back";
    EXPECT_EQ(GetCardPictureChoices().cardFrontPicture, 3150144 + 24) << "and the design the preview showed";
}

TEST_F(OptionDialogsTest, CardsDialogInARoomWithItsOwnBackOffersOnlyTheFaces) {
    m_player.m_settings.m_nCardBack = 3150660;
    OptionsRoom* room = EnterGame();
    // This has to be set before the dialog opens, because the room's own back decides whether the
    // list of backs and its preview are created.
    room->m_nOwnBack = 3150643;
    room->OpenCardsDialog();
    auto* dialog = Dialog<CardsDialog>(SHELL_DIALOG_CARDS);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetListBox(CD_LIST_BACKS), nullptr);
    EXPECT_EQ(dialog->GetView(CD_PREVIEW_BACK), nullptr);
    EXPECT_NE(dialog->GetListBox(CD_LIST_FRONTS), nullptr);
    Click(dialog, CD_BUTTON_OK);
    // With no list of backs there is nothing to read from it, so OK leaves the stored back alone.
    // The room is still told about the design.
    EXPECT_EQ(m_player.m_settings.m_nCardBack, 3150660) << "the player's back stays";
    EXPECT_EQ(room->m_nDesignChanged, 1);
}

// Each chooser's help box names the control under the pointer and clears over an empty spot.
TEST_F(OptionDialogsTest, HelpBoxesFollowThePointer) {
    OptionsRoom* room = EnterGame();
    // An ASSERT failing in here leaves only the lambda, so the test goes on to the next dialog.
    auto check = [](kivDialogBox* dialog, HelpGroupBox* box, const char* okKey) {
        ASSERT_NE(box, nullptr);
        // Button 0 is the OK button in all three dialogs. The pointer is put at its centre.
        kivButton* ok = dialog->GetButton(0);
        ASSERT_NE(ok, nullptr);
        kivEvent move;
        move.m_nType = EVENT_MOUSE_MOVE;
        move.m_nX = ok->GetX() + ok->GetWidth() / 2;
        move.m_nY = ok->GetY() + ok->GetHeight() / 2;
        box->HandleEvent(move);
        EXPECT_STREQ(box->GetHelpText()->GetText(), okKey);
        // A press elsewhere keeps the text; a move over nothing clears it.
        kivEvent press = move;
        press.m_nType = EVENT_MOUSE_DOWN;
        // A point one pixel inside the help text itself serves as the empty spot, as no control
        // with a help text lies there.
        press.m_nX = box->GetHelpText()->GetX() + 1;
        press.m_nY = box->GetHelpText()->GetY() + 1;
        box->HandleEvent(press);
        EXPECT_STREQ(box->GetHelpText()->GetText(), okKey);
        // The same point is used again with a move, so the event type alone makes the difference
        // between keeping and clearing the text.
        move.m_nX = press.m_nX;
        move.m_nY = press.m_nY;
        box->HandleEvent(move);
        EXPECT_STREQ(box->GetHelpText()->GetText(), "");
    };
    room->OpenEnvironmentDialog();
    auto* environment = Dialog<EnvironmentDialog>(SHELL_DIALOG_ENVIRONMENT);
    ASSERT_NE(environment, nullptr);
    check(environment, environment->GetHelpBox(), "SID_SHELL_ENVIRONMENT_ROLLOVER_OK");
    // Each dialog is closed before the next one is opened from the same room.
    Click(environment, ED_BUTTON_CANCEL);
    room->OpenBackgroundsDialog();
    auto* backgrounds = Dialog<BackgroundsDialog>(SHELL_DIALOG_BACKGROUNDS);
    ASSERT_NE(backgrounds, nullptr);
    check(backgrounds, backgrounds->GetHelpBox(), "SID_SHELL_BACKGROUNDS_ROLLOVER1");
    Click(backgrounds, BGD_BUTTON_CANCEL);
    room->OpenCardsDialog();
    auto* cards = Dialog<CardsDialog>(SHELL_DIALOG_CARDS);
    ASSERT_NE(cards, nullptr);
    check(cards, cards->GetHelpBox(), "SID_SHELL_CARDBACKS_ROLLOVER1");
    Click(cards, CD_BUTTON_CANCEL);
}

}  // namespace optiondialogs_tests
