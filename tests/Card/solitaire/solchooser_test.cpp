// Solitaire in the program: the descriptor's road to the chooser, its favourites menu, seats and
// restored options; the statistics page; the chooser room with its panel, sounds and favourites.
#include "Card/solitaire/solchooserroom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solitairestatisticspage.h"
#include "Card/solitaire/solroom.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/roommenus.h"
#include "shell/statisticsdialog.h"
#include "tests/Card/solitaire/soltesttable.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/textfit.h"

namespace solchooser_tests {

using sol_test::TestVariant;

// Drives Solitaire through a running shell: commands go to the game's descriptor, clicks and keys
// to the chooser room, and results are read from the panel, the dialogs and the signed-in player's
// raw game block. Room changes take effect over later steps, so the tests pump the program with
// RunUntil or Step before they look. The table of variant factories is shared by the whole
// program, so the fixture copies it before each test and puts it back after. Klondike is played by
// a test variant that draws three cards at a time.
Solitaire_Game* NewKlondike(SolitaireHost& host) {
    return new TestVariant(host, 3);
}

// The signed-in player's profile, counting its saves.
class CountingHost : public SolitaireShellHost {
public:
    // Counts first and then passes the save on, so a test can tell one save from several while the
    // base class still does its own work.
    void SaveCurrentPlayer() override {
        ++m_nSaves;
        SolitaireShellHost::SaveCurrentPlayer();
    }
    int m_nSaves = 0;
};

class SolitaireShellTest : public dravo_test::CardGameTest {
protected:
    // The order matters: the factories are copied before the Klondike one is replaced, so the copy
    // holds what was there before the test, and the shell is started only once the test sign-in
    // and the test variant are in place.
    void SetUp() override {
        dravo_test::UseTestSignIn();
        // The room and the chooser give every type its class: each goes back as it was.
        for (int type = 0; type < kSolitaireTypes; ++type) m_factories[type] = GetSolitaireVariant(type);
        SetSolitaireVariant(kKlondikeType, &NewKlondike);
        CardGameTest::SetUp();
        // A profile file the statistics dialog lists.
        m_human = SignIn("Sam", "user0.log");
    }
    // Undoes SetUp in reverse: the shell goes down first, while the test factories and the sign-in
    // are still in place, then each type gets its former factory back, including null for a type
    // that had none.
    void TearDown() override {
        CardGameTest::TearDown();
        for (int type = 0; type < kSolitaireTypes; ++type) SetSolitaireVariant(type, m_factories[type]);
        dravo_test::RemoveTestSignIn();
    }
    SolVariantFactory m_factories[kSolitaireTypes] = {};
    SolitaireRoomInterface& Descriptor() {
        return *dynamic_cast<SolitaireRoomInterface*>(m_shell->GetRoomInterface(SOLITAIRE_GAME_NUMBER));
    }
    // The player's live bytes, not a copy: tests write flags and counts straight into them at the
    // kSol offsets and see what the program stores there.
    uint8_t* Block() { return m_human->GetGameData(SOLITAIRE_GAME_NUMBER); }
    // Clears every flag before setting the listed ones, so favourites the profile already had
    // cannot leak into a test. The flags are indexed by type, not by chooser position.
    void SetFavorites(std::initializer_list<int> types) {
        for (int type = 0; type < kSolitaireTypes; ++type) Block()[kSolFavoritesOffset + type] = 0;
        for (int type : types) Block()[kSolFavoritesOffset + type] = 1;
    }
    // A room change is only asked for at first, so this runs the program until the number matches
    // and gives false when the limit of 600 runs out.
    bool InRoom(int room) {
        return RunUntil([&] { return m_shell->GetCurrentRoomNum() == room; }, 600);
    }
    // Waits until the chooser exists, because asking for the room does not open it at once.
    Room0Sol& Chooser() {
        EXPECT_TRUE(RunUntil([] { return GetSolitaireChooser() != nullptr; }, 600));
        return *GetSolitaireChooser();
    }
    void OpenChooser() {
        m_shell->GoToRoom(SOLITAIRE_CHOOSER_ROOM, false);
        Chooser();
        Step(2);
    }
    // Aims at the middle of the picture: the cel offset is added to the button's position before
    // half the width and height, since the position alone is not the picture's corner.
    void HoverButton(int position) {
        kivButton* button = Chooser().GetGameButton(position);
        MoveTo(button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
               button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2);
    }

    // A typed control character, as the window sends Escape.
    void TypeChar(int key) {
        // The character takes the same way as real input: it is queued on the headless display,
        // pumped into the program, and handled in the step that follows.
        plat::WindowMessage message;
        message.kind = plat::WindowMessage::Char;
        message.key = key;
        dravo_test::Headless().m_display.QueueMessage(message);
        dravo_test::Headless().m_display.PumpEvents(nullptr);
        Step();
    }

    // The game buttons stand where their pictures place them.
    void ClickGameButton(int position) {
        kivButton* button = Chooser().GetGameButton(position);
        Click(button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
              button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2);
    }

    Player* m_human = nullptr;
};

TEST_F(SolitaireShellTest, EveryWayToTheGameOpensTheChooser) {
    ASSERT_NE(&Descriptor(), nullptr);
    const std::vector<std::pair<int, int>> commands = {{SOLITAIRE_ROOM_ID, MENU_GAMES_MAIN},
                                                       {SOLITAIRE_ROOM_ID, MENU_GAMES_GAME},
                                                       {SOL_CMD_ALL_VARIATIONS, SOL_MENU_ROOM}};
    // Each round returns to the main menu and checks that it got there. Otherwise the chooser left
    // open by one command would satisfy the check for the next.
    for (auto [command, menu] : commands) {
        ASSERT_TRUE(Descriptor().HandleMenuCommand(command, menu));
        EXPECT_TRUE(InRoom(SOLITAIRE_CHOOSER_ROOM)) << command;
        m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
        ASSERT_TRUE(InRoom(SHELL_ROOM_MAIN_MENU));
    }
    EXPECT_TRUE(Descriptor().ChooseVariation());
    EXPECT_TRUE(InRoom(SOLITAIRE_CHOOSER_ROOM));
    // Other games' commands are not the descriptor's.
    EXPECT_FALSE(Descriptor().HandleMenuCommand(3103000, MENU_GAMES_MAIN));
    // The program's wheel offers Solitaire.
    EXPECT_TRUE(m_shell->HasPlayableGame(SOLITAIRE_GAME_NUMBER));
}

TEST_F(SolitaireShellTest, FavouritesMenuListsInChooserOrderAndStartsItsType) {
    struct Case {
        std::vector<int> favorites;
        std::vector<int32_t> items;
    } cases[] = {
        {{kKlondikeType, 34, 49}, {3101029, 3101042, -2, 3101057, -1}},
        {{45, 49}, {3101053, 3101057, -1}},
        {{49, 35}, {3101043, -2, 3101057, -1}},
    };
    // An item is 3101008 plus the type, so type 34 gives 3101042. A -2 parts card games from
    // arcade games and appears only when both are present, hence none for 45 and 49; -1 ends the
    // list. Flags carry no order, so listing 49 before 35 changes nothing.
    for (const Case& c : cases) {
        uint8_t flags[kSolitaireTypes] = {};
        for (int type : c.favorites) flags[type] = 1;
        int32_t items[22];
        BuildFavoritesMenu(flags, items, 21);
        EXPECT_EQ(std::vector<int32_t>(items, items + c.items.size()), c.items);
    }
    // Twenty card games and an arcade game fill the 21 places with the separator.
    uint8_t flags[kSolitaireTypes] = {};
    // The twenty card games take places 0 to 19 and the separator place 20, so type 49 finds no
    // place left. The end mark comes after the 21 places, which is why the array has 22 entries.
    for (int type = 0; type < 20; ++type) flags[type] = 1;
    flags[49] = 1;
    int32_t items[22];
    BuildFavoritesMenu(flags, items, 21);
    EXPECT_EQ(items[20], -2);
    EXPECT_EQ(items[21], -1);

    // The menu follows the player's flags and starts the type chosen.
    SetFavorites({kKlondikeType, 34, 49});
    MenuDefinition* menus = Descriptor().GetMenuDefinitions();
    const MenuDefinition* favorites = nullptr;
    // The definitions are an array ended by an entry with id -1. They are fetched after
    // SetFavorites, because the favourites items are built from the player's flags.
    for (MenuDefinition* m = menus; m->m_nId != -1; ++m)
        if (m->m_nId == SOL_MENU_FAVORITES) favorites = m;
    ASSERT_NE(favorites, nullptr);
    EXPECT_EQ(favorites->m_aItems[2], -2);
    ASSERT_TRUE(Descriptor().HandleMenuCommand(3101008 + kKlondikeType, SOL_MENU_FAVORITES));
    // The room opens before its game is created, so both are waited for.
    ASSERT_TRUE(RunUntil([] { return FindOpenSolitaireRoom() && FindOpenSolitaireRoom()->GetGame(); }, 600));
    EXPECT_EQ(LoadLE<int32_t>(Block() + kSolCurrentTypeOffset), kKlondikeType);
    // While Klondike is played the shell names its help room.
    EXPECT_EQ(m_shell->GetGameRoomId(-1), GetSolitaireRoomId(kKlondikeType));
    EXPECT_EQ(m_shell->GetGameRoomId(0), 3103000);
}

TEST_F(SolitaireShellTest, BowlingSeatsFourAndUpdatesCopyOnlyOptionsAndType) {
    // Type 5 seats four people and the others one, with no computer players. StartVariation must
    // carry the seat count into the player's settings and the type into the block.
    for (auto [type, seats] : {std::pair{5, 4}, std::pair{kKlondikeType, 1}, std::pair{47, 1}}) {
        PlayerCountLimits limits;
        ASSERT_TRUE(Descriptor().GetPlayerCountLimits(&limits, type));
        EXPECT_EQ(limits.m_nMaxPlayers, seats);
        EXPECT_EQ(limits.m_nMaxHumans, seats);
        EXPECT_EQ(limits.m_nMinHumans, 1);
        EXPECT_EQ(limits.m_nMaxComputers, 0);
        Descriptor().StartVariation(SOLITAIRE_GAME_NUMBER, type);
        EXPECT_EQ(m_human->GetGameSettings()->m_anGamePlayers[SOLITAIRE_GAME_NUMBER], seats) << type;
        EXPECT_EQ(LoadLE<int32_t>(Block() + kSolCurrentTypeOffset), type);
    }
    EXPECT_FALSE(Descriptor().GetPlayerCountLimits(nullptr, 5));

    // A saved game's block: its options and type come over, statistics and favourites stay.
    SolitaireSettings saved;
    // The saved block differs from the profile in every part checked: option 8, the current type,
    // the statistics of type 8 and favourite 3. A part that is wrongly copied therefore shows, for
    // instance as something other than the 4 games played set below.
    saved.InitOptions();
    saved.m_anOptions[8] = 0x45;
    saved.m_nCurrentType = 8;
    saved.m_anStatistics[8] = 99 << 16;
    saved.m_abFavorites[3] = 1;
    uint8_t block[SOLITAIRE_GAME_DATA_SIZE] = {};
    ASSERT_TRUE(saved.Write(block, sizeof block));
    SetBlockGamesPlayed(Block(), 8, 4);
    ASSERT_TRUE(Descriptor().UpdateGameData(block));
    EXPECT_EQ(Block()[kSolOptionsOffset + 8], 0x45);
    EXPECT_EQ(LoadLE<int32_t>(Block() + kSolCurrentTypeOffset), 8);
    EXPECT_EQ(GetBlockGamesPlayed(Block(), 8), 4);
    EXPECT_EQ(Block()[kSolFavoritesOffset + 3], 0);
    EXPECT_FALSE(Descriptor().UpdateGameData(nullptr));
}

TEST_F(SolitaireShellTest, RewardsNameTheirType) {
    // Rewards are numbered 196 plus the type, so the fifty types take 196 to 245. The number just
    // below is worth 0, and 300, past the end, has no description.
    EXPECT_EQ(Descriptor().GetRewardTriggerCount(), 50);
    EXPECT_EQ(Descriptor().GetRewardValue(196 + 15), 50);
    EXPECT_EQ(Descriptor().GetRewardValue(195), 0);
    EXPECT_EQ(std::string(Descriptor().GetRewardDescription(196 + kKlondikeType)), "Win a game of Klondike.");
    EXPECT_EQ(std::string(Descriptor().GetRewardsTitleFor(196 + 49)), "Solitaire (Sum 11)");
    EXPECT_EQ(Descriptor().GetRewardDescription(300), nullptr);
}

TEST_F(SolitaireShellTest, StatisticsListTheGroupsTypesAlphabetically) {
    // For type 5 the won counter holds an average score, not a number of wins, so 117 beside 2
    // games played is valid and is shown without a percentage.
    SetBlockGamesPlayed(Block(), 0, 3);
    SetBlockGamesWon(Block(), 0, 1);
    SetBlockGamesPlayed(Block(), 5, 2);
    SetBlockGamesWon(Block(), 5, 117);
    // The dialog lists profile files, so the counts must be on disk before it opens.
    ASSERT_TRUE(m_human->Save());
    m_shell->GetCurrentRoom()->OpenStatisticsDialog();
    StatisticsDialog* dialog = GetStatisticsDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->ShowGame(SOLITAIRE_GAME_NUMBER);
    kivListBox* list = dialog->GetListBox(kSolStatisticsTypeList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetNumItems(), 35);
    EXPECT_EQ(list->GetSelection(), 0);
    // Strictly less, so a name listed twice fails as well as a wrong order.
    for (int i = 1; i < list->GetNumItems(); ++i)
        EXPECT_LT(strcasecmp(list->GetItemText(i - 1), list->GetItemText(i)), 0) << i;
    // Aces Up comes first: 3 games, 1 won.
    EXPECT_STREQ(list->GetItemText(0), "Aces Up");
    EXPECT_STREQ(dialog->GetText(4)->GetText(), "1 (33.33%)");
    // Bowling keeps its average score.
    list->SelectItemByText("Bowling", true);
    EXPECT_STREQ(dialog->GetText(4)->GetText(), "117");
    EXPECT_STREQ(dialog->GetText(3)->GetText(), GetString("SID_SOLITAIRE_AVGSCORE_COLON"));
    // Never played.
    list->SelectItemByText("Yukon", true);
    EXPECT_STREQ(dialog->GetText(4)->GetText(), "0");
    // The arcade types add their best score.
    Descriptor().SelectStatisticsPage(SOL_CMD_GROUP_ARCADE);
    ASSERT_EQ(list->GetNumItems(), 5);
    EXPECT_NE(dialog->GetText(6), nullptr);
    dialog->Close();
}

TEST_F(SolitaireShellTest, StatisticsInATwoDeckGameListTheTwoDeckTypesWithItSelected) {
    // Type 38 is a two-deck game. Opened from its room, the dialog must choose the group by the
    // game in play and select that game's row, not the first one.
    Descriptor().StartVariation(SOLITAIRE_GAME_NUMBER, 38);
    ASSERT_TRUE(RunUntil([] { return FindOpenSolitaireRoom() != nullptr; }, 600));
    Step(5);
    FindOpenSolitaireRoom()->OpenStatisticsDialog();
    StatisticsDialog* dialog = GetStatisticsDialog();
    ASSERT_NE(dialog, nullptr);
    kivListBox* list = dialog->GetListBox(kSolStatisticsTypeList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetNumItems(), 10);
    EXPECT_STREQ(list->GetItemText(list->GetSelection()), "Colorado");
    dialog->Close();
}

TEST_F(SolitaireShellTest, ChooserOpensOnAcesAndKingsAndSoundsOncePerButton) {
    SetFavorites({35});
    OpenChooser();
    Room0Sol& chooser = Chooser();
    SolGameInfo* info = chooser.GetInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetShownPosition(), 1);
    EXPECT_STREQ(info->GetNameText()->GetText(), "Aces and Kings");
    EXPECT_TRUE(info->GetFavoriteText()->IsVisible());
    EXPECT_STREQ(info->GetWinText()->GetText(), "Win/Attempts: 0/0");
    EXPECT_EQ(info->GetPicture()->GetView(), kSolPanelPictures[35]);

    std::vector<int> sounds;
    chooser.m_playSound = [&](int sound) { sounds.push_back(sound); };
    // The pointer may rest on Klondike's button from an earlier test: it leaves it first, over
    // the picture.
    MoveTo(info->GetPicture()->GetX() + 5, info->GetPicture()->GetY() + 5);
    // Forgets the last hovered button, so the first hover below counts as entering a new one
    // wherever the pointer was before.
    chooser.m_nLastHovered = -1;
    HoverButton(27);  // Klondike
    HoverButton(27);
    HoverButton(39);  // Spider
    HoverButton(50);  // Sum 11
    // Four hovers but three sounds: staying on button 27 is not entering it again.
    EXPECT_EQ(sounds, (std::vector<int>{3101010, 3101011, 3101012}));
    EXPECT_STREQ(info->GetNameText()->GetText(), "Sum 11");
    EXPECT_FALSE(info->GetFavoriteText()->IsVisible());
    EXPECT_STREQ(info->GetDeckText()->GetText(), "Decks: 1");
}

TEST_F(SolitaireShellTest, TwentyFavouritesAtMostAndEscapeStoresThemOnce) {
    SetFavorites({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    OpenChooser();
    Room0Sol& chooser = Chooser();
    CountingHost host;
    // Swapped in after the chooser has opened, so only saves made from here on are counted.
    chooser.SetProfileHost(&host);
    ASSERT_EQ(chooser.CountFavorites(), 20);
    dravo_test::Headless().m_boxes.Clear();
    // Klondike is not among the twenty set above, so this would be the twenty-first. The box goes
    // back to unchecked, the count stays at 20 and a message box tells the player why.
    ClickButton(chooser.GetFavoriteBox(GetChooserPosition(kKlondikeType)));
    EXPECT_EQ(chooser.CountFavorites(), 20);
    EXPECT_FALSE(chooser.IsFavoriteChecked(kKlondikeType));
    ASSERT_FALSE(dravo_test::Headless().m_boxes.GetShown().empty());
    EXPECT_EQ(dravo_test::Headless().m_boxes.GetShown().back().text,
              GetString("SID_SOLITAIRE_MAX_FAVORITES"));

    // Clearing every box leaves Klondike the one favourite, stored with one save.
    for (int position = 1; position <= 50; ++position) chooser.GetFavoriteBox(position)->Uncheck();
    // Character 27 is Escape. Leaving writes the boxes to the block, and with none checked
    // Klondike's flag is set in their place.
    TypeChar(27);
    EXPECT_EQ(host.m_nSaves, 1);
    EXPECT_TRUE(InRoom(SHELL_ROOM_MAIN_MENU));
    for (int type = 0; type < kSolitaireTypes; ++type)
        EXPECT_EQ(Block()[kSolFavoritesOffset + type], type == kKlondikeType ? 1 : 0) << type;
}

TEST_F(SolitaireShellTest, AGameButtonStartsItsTypeOnlyWhenItsGameExists) {
    OpenChooser();
    // A type no variant is built for yet, while there is one.
    int missing = -1;
    for (int type = 0; type < kSolitaireTypes && missing < 0; ++type)
        if (!GetSolitaireVariant(type)) missing = type;
    if (missing >= 0) {
        ClickGameButton(GetChooserPosition(missing));
        // Gives a wrongly started room change time to happen; checking at once would pass either
        // way.
        Step(10);
        EXPECT_EQ(m_shell->GetCurrentRoomNum(), SOLITAIRE_CHOOSER_ROOM);
    }
    ClickGameButton(GetChooserPosition(kKlondikeType));
    ASSERT_TRUE(RunUntil([] { return FindOpenSolitaireRoom() && FindOpenSolitaireRoom()->GetGame(); }, 600));
    EXPECT_EQ(FindOpenSolitaireRoom()->GetGame()->GetType(), kKlondikeType);
}

TEST(SolitairePictures, ThePanelMiniaturesAreTheCataloguesPictures) {
    // Position and type must map back to each other for every type. Positions run from 1 to 50, so
    // 0 and 51 answer -1.
    for (int type = 0; type < kSolitaireTypes; ++type) {
        EXPECT_EQ(GetSolitaireTypeRow(type)->nPicture, kSolPanelPictures[type]) << type;
        EXPECT_EQ(GetChooserType(GetChooserPosition(type)), type);
    }
    EXPECT_EQ(GetChooserType(0), -1);
    EXPECT_EQ(GetChooserType(51), -1);
}

// Every game's panel shows its name, decks, difficulty and description whole.
TEST_F(SolitaireShellTest, EveryGamesPanelTextsFitTheirBoxes) {
    OpenChooser();
    SolGameInfo* info = Chooser().GetInfo();
    ASSERT_NE(info, nullptr);
    // ShowGame takes a chooser position, which starts at 1, and fills the panel without moving the
    // pointer.
    for (int position = 1; position <= 50; ++position) {
        info->ShowGame(position);
        for (kivText* text : {info->GetNameText(), info->GetDeckText(), info->GetDifficultyText(),
                              info->GetDescriptionText()})
            EXPECT_TRUE(dravo_test::ShowsWhole(text)) << "position " << position;
    }
}

}  // namespace solchooser_tests
