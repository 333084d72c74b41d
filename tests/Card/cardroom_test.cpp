// The card room and the card shell's game table: the room factory and the current card room,
// the table pictures, replay mode, the tutorial panel's menu mark, the fixed card backs, the
// card pictures' choices and the shared drag flag.
#include "Card/cardroom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Card/cardshell.h"
#include "Card/oldcard.h"
#include "Card/solitaire/solitairesettings.h"
#include "app/cardgames.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivmenu.h"
#include "kivlib/kivplane.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/tsprite.h"
#include "kivlib/platform/window.h"
#include "shell/card/carddisplay.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/gameregistry.h"
#include "shell/look/picturenumbers.h"
#include "shell/player.h"
#include "tests/kivlib/platform/spritefixture.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace cardroom_tests {

constexpr int kOptionsMenu = 100037;

class TestCardRoom : public CardRoom {
public:
    bool GetMenuItemIds(int32_t menuId, kivMenuDef& def) override {
        if (menuId != kOptionsMenu) return false;
        def.m_nId = menuId;
        const int32_t items[] = {100038, CMD_END_REPLAY, CMD_CARD_TUTORIAL_PANEL};
        for (size_t i = 0; i < std::size(items); ++i) def.m_aItems[i] = items[i];
        return true;
    }
    bool GetMenuItemDef(int32_t itemId, kivMenuItemDef& def) override {
        def.m_nId = itemId;
        def.m_pszLabel = "SID_GENERIC_EMPTY";
        return true;
    }
    bool HasOwnBackground() override { return m_bOwnBackground; }
    // The options menu as a game room builds it: the card shell adds the dialogs' items.
    void BuildOptionsMenu() { CreateMenu(kOptionsMenu, 0, false); }
    bool m_bOwnBackground = false;
};

class PlainRoom : public Room {};

class TestGame : public dravo_test::StubGame {
public:
    explicit TestGame(bool cardRoom = true, int width = 800) : m_bCardRoom(cardRoom), m_nWidth(width) {
        m_nMinPlayers = 2;
        m_nDataSize = 12;
    }
    Room* CreateRoom() override {
        if (m_bCardRoom) return new TestCardRoom;
        return new PlainRoom;
    }
    bool UsesCardTutorialPanel() override { return m_bPanel; }
    int* GetScreenSize(int size[2]) override {
        size[0] = m_nWidth;
        size[1] = m_nWidth * 3 / 4;
        return size;
    }
    bool m_bCardRoom;
    int m_nWidth;
    bool m_bPanel = true;
};

class TestCardShell : public CardShell {
public:
    explicit TestCardShell(CardGameList games = GetCardGames()) : CardShell(games) {}
    Player* GetCurrentPlayer() override { return m_pSignedIn; }
    Player* m_pSignedIn = nullptr;
};

class CardRoomTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        ResetGameDataRegistry();
        m_shell = new TestCardShell;
        pCardShell = m_shell;
        m_player.Initialize(0, PLAYER_HUMAN);
        m_shell->m_pSignedIn = &m_player;
    }
    void TearDown() override {
        m_shell->Shutdown();
        delete m_shell;
        ResetGameDataRegistry();
        ClearCardDragging();
        AppSandboxTest::TearDown();
    }
    // Enters game 0 with the given descriptor; the room is the current card room.
    TestCardRoom* EnterGame(TestGame* game) {
        m_shell->SetRoomInterface(0, game);
        m_shell->Init();
        return Enter(0);
    }
    // The room change as the frame loop makes it: the number first, then the room.
    TestCardRoom* Enter(int room) {
        m_shell->SetCurrentRoomNum(room);
        m_shell->NewRoom(room);
        return dynamic_cast<TestCardRoom*>(m_shell->GetCurrentRoom());
    }
    // An 800 x 600 table picture in one colour, held by the application's resources.
    void AddPicture(int32_t number) {
        spritefix::Cel cel{800, 0, 0, {}};
        for (int y = 0; y < 600; ++y) cel.rows.push_back(spritefix::Rec(8, 800, {30}));
        const spritefix::Bytes data = spritefix::MakeSprite({{cel}});
        ResourceManager* resources = m_app.m_poResourceManager;
        resources->AddResource(new TSprite(kResTEX, number, data.data(), int(data.size()), resources));
    }
    bool Checked(TestCardRoom* room, int32_t item) {
        kivMenuItem* found = room->GetMenuItem(item, 0);
        return found && found->IsChecked();
    }

    TestCardShell* m_shell = nullptr;
    Player m_player;
};

TEST_F(CardRoomTest, GameTableLooksUpByGameNumberNotRow) {
    TestGame* games[4] = {new TestGame, new TestGame, new TestGame, new TestGame};
    for (int key = 0; key < 4; ++key) m_shell->SetRoomInterface(key, games[key]);
    // Hearts (game 0) is the table's third row; look-ups still find it by its number.
    for (int key = 0; key < 4; ++key) EXPECT_EQ(m_shell->GetRoomInterface(key), games[key]) << key;
    EXPECT_EQ(m_shell->GetGameRoomId(0), 3103000);
    EXPECT_EQ(m_shell->GetGameRoomId(1), 3108000);
    m_shell->SetCurrentRoomNum(3);
    EXPECT_EQ(m_shell->GetGameRoomId(-1), 3105000);
    EXPECT_EQ(m_shell->GetRoomInterface(m_shell->GetNumRoomInterfaces()), nullptr);
    EXPECT_EQ(CountAsserts("false"), 1);
}

TEST_F(CardRoomTest, FactoryKeepsTheCurrentCardRoomAndResizesForEveryRoom) {
    TestCardRoom* room = EnterGame(new TestGame(true, 1024));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(GetCurrentCardRoom(), room);
    EXPECT_EQ(m_shell->GetMainPlane()->GetWidth(), 1024);

    // The solitaire chooser is no current card room and keeps the window.
    Enter(30);
    EXPECT_NE(m_shell->GetCurrentRoom(), nullptr);
    EXPECT_EQ(GetCurrentCardRoom(), nullptr);
    EXPECT_EQ(m_shell->GetMainPlane()->GetWidth(), 1024);

    // The shell's own rooms get 800 by 600.
    Enter(SHELL_ROOM_MAIN_MENU);
    EXPECT_EQ(GetCurrentCardRoom(), nullptr);
    EXPECT_EQ(m_shell->GetMainPlane()->GetWidth(), 800);
    EXPECT_EQ(m_shell->GetMainPlane()->GetWindow()->GetClientHeight(), 600);

    // A game room that is not a card room is used but is no card room.
    m_shell->SetRoomInterface(0, new TestGame(false));
    Enter(0);
    EXPECT_NE(dynamic_cast<PlainRoom*>(m_shell->GetCurrentRoom()), nullptr);
    EXPECT_EQ(GetCurrentCardRoom(), nullptr);
}

TEST_F(CardRoomTest, TableIsThePlayersBackgroundInAGameElseTheDefault) {
    AddPicture(2300111);
    m_player.GetGameSettings()->m_nBackground = 2300111;
    TestCardRoom* room = EnterGame(new TestGame);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetPicture(), 2300111);
    EXPECT_EQ(room->GetNormalPicture(), 2300111);

    // Built while the current number is no game: the default table stands.
    m_player.GetGameSettings()->m_nBackground = 2300111;
    m_shell->SetCurrentRoomNum(SHELL_ROOM_MAIN_MENU);
    m_shell->NewRoom(0);
    auto* outside = dynamic_cast<TestCardRoom*>(m_shell->GetCurrentRoom());
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->GetPicture(), kDefaultTablePicture);
    EXPECT_FALSE(outside->HasNoGame());
    EXPECT_EQ(outside->GetPlaqueView(false), 2300620);
    EXPECT_EQ(outside->GetPlaqueView(true), 2300621);
}

// A background the archives have no picture for would leave the whole table black, cards and
// all: the main plane has nothing opaque to draw on.
TEST_F(CardRoomTest, ATableWithoutItsPictureGivesWayToOneThatIsThere) {
    AddPicture(kDefaultTablePicture);
    AddPicture(2300108);
    m_player.GetGameSettings()->m_nBackground = 2300111;
    TestCardRoom* room = EnterGame(new TestGame);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetPicture(), kDefaultTablePicture) << "the chosen picture is missing";
    EXPECT_GT(m_shell->GetMainPlane()->GetOpaqueRect().right, 0) << "the table has something to draw on";

    // A random table is drawn among the pictures that are there.
    m_player.GetGameSettings()->m_nBackground = -1;
    std::set<int32_t> seen;
    for (int i = 0; i < 12; ++i) {
        room = Enter(0);
        ASSERT_NE(room, nullptr);
        seen.insert(room->GetPicture());
        EXPECT_GT(m_shell->GetMainPlane()->GetOpaqueRect().bottom, 0);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{kDefaultTablePicture, 2300108}));
    EXPECT_FALSE(m_shell->IsBackgroundAvailable(m_shell->FindBackground(2300111)));
    EXPECT_TRUE(m_shell->IsBackgroundAvailable(m_shell->FindBackground(2300108)));

    // The table of lying face-up cards comes only when chosen, never by chance.
    AddPicture(pictures::kBackgroundDeck);
    seen.clear();
    for (int i = 0; i < 40; ++i) {
        room = Enter(0);
        ASSERT_NE(room, nullptr);
        seen.insert(room->GetPicture());
    }
    EXPECT_EQ(seen, (std::set<int32_t>{kDefaultTablePicture, 2300108}));
    m_player.GetGameSettings()->m_nBackground = pictures::kBackgroundDeck;
    room = Enter(0);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetPicture(), pictures::kBackgroundDeck);
}

TEST_F(CardRoomTest, ReplayModeSwitchesTheTableAndMenuItems) {
    TestCardRoom* room = EnterGame(new TestGame);
    ASSERT_NE(room, nullptr);
    room->BuildOptionsMenu();
    ASSERT_NE(room->GetMenuItem(CMD_BACKGROUNDS_DIALOG, 0), nullptr);
    const int32_t table = room->GetPicture();

    // Leaving a replay that never began keeps the table but still sets the items.
    room->DisableMenuItem(CMD_BACKGROUNDS_DIALOG);
    room->SetSaveBlocked(false);
    EXPECT_EQ(room->GetPicture(), table);
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_BACKGROUNDS_DIALOG));
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_END_REPLAY));

    room->SetSaveBlocked(true);
    EXPECT_TRUE(room->IsSaveBlocked());
    EXPECT_EQ(room->GetPicture(), kReplayTablePicture);
    EXPECT_EQ(m_shell->GetMainPlane()->GetPicture(), kReplayTablePicture);
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_END_REPLAY));
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_BACKGROUNDS_DIALOG));

    room->SetSaveBlocked(false);
    EXPECT_FALSE(room->IsSaveBlocked());
    EXPECT_EQ(room->GetPicture(), table);
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_BACKGROUNDS_DIALOG));
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_END_REPLAY));

    // A room that draws its own table keeps the replay picture until it redraws.
    room->m_bOwnBackground = true;
    room->SetSaveBlocked(true);
    room->SetSaveBlocked(false);
    EXPECT_EQ(room->GetPicture(), kReplayTablePicture);
}

TEST_F(CardRoomTest, OptionsMenuGetsTheDialogsUnlessTheRoomDrawsThem) {
    TestCardRoom* room = EnterGame(new TestGame);
    ASSERT_NE(room, nullptr);
    room->BuildOptionsMenu();
    EXPECT_NE(room->GetMenuItem(100043, 0), nullptr);
    EXPECT_NE(room->GetMenuItem(CMD_BACKGROUNDS_DIALOG, 0), nullptr);
    room->DeleteMenu(kOptionsMenu);
    room->m_bOwnBackground = true;
    room->BuildOptionsMenu();
    EXPECT_NE(room->GetMenuItem(100043, 0), nullptr);
    EXPECT_EQ(room->GetMenuItem(CMD_BACKGROUNDS_DIALOG, 0), nullptr);
}

TEST_F(CardRoomTest, TutorialPanelItemFollowsTheSetting) {
    TestCardRoom* room = EnterGame(new TestGame);
    ASSERT_NE(room, nullptr);
    room->BuildOptionsMenu();
    room->ShowCardTutorialPanel();
    EXPECT_TRUE(Checked(room, CMD_CARD_TUTORIAL_PANEL));

    EXPECT_TRUE(m_shell->DoMenuCommand(CMD_CARD_TUTORIAL_PANEL, -1));
    EXPECT_FALSE(m_shell->IsCardTutorialPanelOn());
    EXPECT_FALSE(Checked(room, CMD_CARD_TUTORIAL_PANEL));
    EXPECT_TRUE(m_shell->DoMenuCommand(CMD_CARD_TUTORIAL_PANEL, -1));
    EXPECT_TRUE(Checked(room, CMD_CARD_TUTORIAL_PANEL));
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_CARD_TUTORIAL_PANEL));

    // Entered for a tutorial, or in a game without the panel: the item is disabled.
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        m_shell->SetTutorialStart(tutorial);
        auto* game = new TestGame;
        game->m_bPanel = tutorial;
        m_shell->SetRoomInterface(0, game);
        TestCardRoom* entered = Enter(0);
        ASSERT_NE(entered, nullptr);
        entered->BuildOptionsMenu();
        entered->ShowCardTutorialPanel();
        EXPECT_FALSE(entered->IsMenuItemEnabled(CMD_CARD_TUTORIAL_PANEL));
        EXPECT_FALSE(Checked(entered, CMD_CARD_TUTORIAL_PANEL));
    }
}

TEST_F(CardRoomTest, SetupWizardPicturesArePagesOneToThree) {
    const int pictures[][2] = {{0, 0}, {1, 3100250}, {2, 3100251}, {3, 3100252}, {4, 0}, {-1, 0}};
    for (const auto& [page, picture] : pictures)
        EXPECT_EQ(m_shell->GetSetupWizardPicture(page), picture) << page;
    EXPECT_EQ(m_shell->GetNumSetupWizardPages(), 3);
}

TEST_F(CardRoomTest, FindCardDisplayStopsAtAMissingOrHiddenDisplay) {
    CardDisplay a(0, nullptr), hidden(0, nullptr), b(0, nullptr);
    a.m_nCard = MakeCard(QUEEN, HEARTS);
    b.m_nCard = MakeCard(TWO, SPADES);
    a.Show();
    b.Show();
    hidden.m_nCard = MakeCard(TWO, SPADES);
    hidden.Hide();
    CardDisplay* displays[] = {&a, &hidden, &b};
    EXPECT_EQ(CardRoom::FindCardDisplay(displays, 3, MakeCard(QUEEN, HEARTS)), &a);
    EXPECT_EQ(CardRoom::FindCardDisplay(displays, 3, MakeCard(TWO, SPADES)), nullptr);
    CardDisplay* withGap[] = {&b, nullptr, &a};
    EXPECT_EQ(CardRoom::FindCardDisplay(withGap, 3, MakeCard(TWO, SPADES)), &b);
    EXPECT_EQ(CardRoom::FindCardDisplay(withGap, 3, MakeCard(QUEEN, HEARTS)), nullptr);
    EXPECT_EQ(CardRoom::FindCardDisplay(displays, 0, MakeCard(QUEEN, HEARTS)), nullptr);

    a.SetPosition(100, 200);
    CardRoomPoint pointer = CardRoom::GetCardPointerPosition(&a);
    EXPECT_EQ(pointer.x, 110);
    EXPECT_EQ(pointer.y, 212);
}

TEST_F(CardRoomTest, FixedBacksFacesAndWheelPicturesComeFromTheRows) {
    // A War-like row fixes its back only, a Tarot-like row its faces and back; game 5 has no row.
    const CardGameModule plain{.nGame = 0, .nRoomId = 3103000, .nWheelPicture = 3100916};
    const CardGameModule war{.nGame = 16, .nRoomId = 3116000, .nFixedCardBack = kFirstCardBack + 3};
    const CardGameModule tarot{.nGame = 24,
                               .nRoomId = 3124000,
                               .nWheelPicture = 3100923,
                               .nFixedCardBack = 3117072,
                               .bFixedFaces = true};
    const CardGameModule* rows[] = {&plain, &war, &tarot};
    m_shell->Shutdown();
    delete m_shell;
    m_shell = new TestCardShell(rows);
    pCardShell = m_shell;
    m_shell->m_pSignedIn = &m_player;

    m_player.GetGameSettings()->m_nCardBack = 3150650;
    // clang-format off
    struct Case { int room; int back; bool choices; } cases[] = {
        {0, 3150650, true}, {16, kFirstCardBack + 3, true}, {24, 3117072, false}, {5, 3150650, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        m_shell->SetCurrentRoomNum(c.room);
        EXPECT_EQ(m_shell->GetCardBack(), c.back);
        EXPECT_EQ(m_shell->HasCardChoices(), c.choices);
        // The card pictures draw the same back.
        EXPECT_EQ(GetCardViewNumber(FACE_DOWN_CARD, false, 0), c.back);
    }
    // Fixed faces ignore a chosen back; a fixed back alone takes it.
    m_shell->SetCurrentRoomNum(24);
    m_shell->SetCardBack(3150641);
    EXPECT_EQ(m_player.GetCardBack(), 3150650);
    m_shell->SetCurrentRoomNum(16);
    m_shell->SetCardBack(3150641);
    EXPECT_EQ(m_player.GetCardBack(), 3150641);
    EXPECT_EQ(m_shell->GetCardBack(), kFirstCardBack + 3);

    // The main menu's picture of a game's entry is its row's; a row without one and an entry
    // without a row leave it to the menu's table.
    EXPECT_EQ(m_shell->GetMainMenuEntryPicture(3103000), 3100916);
    EXPECT_EQ(m_shell->GetMainMenuEntryPicture(3124000), 3100923);
    EXPECT_EQ(m_shell->GetMainMenuEntryPicture(3116000), -1);
    EXPECT_EQ(m_shell->GetMainMenuEntryPicture(3108000), -1);

    // Nobody signed in: the product's default back.
    m_shell->SetCurrentRoomNum(0);
    m_shell->m_pSignedIn = nullptr;
    EXPECT_EQ(GetCardViewNumber(FACE_DOWN_CARD, false, 0), 3150654);
}

TEST_F(CardRoomTest, EveryLandedGameOfTheCollectionHasItsWheelPicture) {
    for (const CardGameModule* game : GetCardGames()) {
        SCOPED_TRACE(game->nGame);
        if (!game->bRoomLanded) continue;
        // The plain design has no picture for the strip below the wheel: its place there would
        // show a whole button over the other games' pictures.
        EXPECT_NE(game->nWheelPicture, -1);
        EXPECT_EQ(m_shell->GetMainMenuEntryPicture(game->nRoomId), game->nWheelPicture);
    }
}

TEST_F(CardRoomTest, CardFacesFollowTheSignedInDesign) {
    m_shell->SetCurrentRoomNum(0);
    const CardCode queen = MakeCard(QUEEN, HEARTS);
    // The signed-in design (the default one here) over the room's base, as the Cards dialog shows it.
    EXPECT_EQ(GetCardViewNumber(queen, false, 0),
              kStandardCardFrontPicture + GetCardFrontDesignOffset(kDefaultCardFrontDesign));
    EXPECT_EQ(GetCardCelNumber(queen, 0, false), 36);
    EXPECT_EQ(GetCardPictureChoices().cardPictureBase, 27300);
}

TEST_F(CardRoomTest, SiblingCommandLineIsBuiltByAppending) {
    GameSettings* settings = m_player.GetGameSettings();
    settings->m_bBackgroundNoise = 1;
    settings->m_bMusic = 0;
    settings->m_nMusicVolume = 5;
    EXPECT_EQ(BuildSiblingCommandLine(*settings), "-useBGNoise=1 -useBGMusic=0 -BGMusicVolume=5 ");
    settings->m_bBackgroundNoise = 0;
    settings->m_bMusic = 7;
    settings->m_nMusicVolume = -40;
    EXPECT_EQ(BuildSiblingCommandLine(*settings), "-useBGNoise=0 -useBGMusic=1 -BGMusicVolume=-40 ");
    // The programs do not exist here: the commands start nothing and report not handled.
    EXPECT_FALSE(m_shell->DoMenuCommand(3100002, -1));
    EXPECT_FALSE(m_shell->DoMenuCommand(3100003, -1));
}

TEST_F(CardRoomTest, DragFlagGoesWithALostCaptureAndARoomChange) {
    class Held : public CardDisplay {
    public:
        Held() : CardDisplay(0, nullptr) {}
        bool IsSelectable() override { return true; }
    };
    EnterGame(new TestGame);
    // The main plane owns its cards: a room change deletes them.
    Held* card = nullptr;
    auto press = [&card] {
        card = new Held;
        card->Show();
        card->SetPosition(0, 0);
        card->SetSize(kCardWidth, kCardHeight);
        kivEvent e;
        e.m_nType = EVENT_MOUSE_DOWN;
        e.m_nX = e.m_nY = 5;
        e.m_nModifiers = MOD_LEFT_BUTTON;
        card->HandleEvent(e);
        return IsCardBeingDragged();
    };

    ASSERT_TRUE(press());
    Enter(0);
    EXPECT_FALSE(IsCardBeingDragged());

    // The window goes inactive with the button held: no release will come.
    Window window;
    plat::WindowMessage down;
    down.kind = plat::WindowMessage::MouseDown;
    window.OnWindowMessage(down);
    ASSERT_TRUE(window.IsMouseCaptured());
    ASSERT_TRUE(press());
    plat::WindowMessage inactive;
    inactive.kind = plat::WindowMessage::Deactivate;
    window.OnWindowMessage(inactive);
    EXPECT_FALSE(window.IsMouseCaptured());
    EXPECT_FALSE(IsCardBeingDragged());
}

// The debug switch that shows computer hands fans a hand wider, but not in the room of the game
// played alone: the card shell takes it from that game's row.
TEST_F(CardRoomTest, HandsFanWiderForTheDebugSwitchButNotInTheSoloGamesRoom) {
    WriteSettings("ShowAllHands=1");
    auto fan = [] {
        Hand hand;
        hand.SetNextY(40);
        hand.AdvancePosition();
        return hand.GetNextY() - 40;
    };
    m_shell->SetCurrentRoomNum(SOLITAIRE_GAME_NUMBER);
    EXPECT_EQ(fan(), 17);
    m_shell->SetCurrentRoomNum(0);
    EXPECT_EQ(fan(), 20);
}

}  // namespace cardroom_tests

namespace cardroom_tests {

TEST_F(CardRoomTest, TheTurnTagMovesToTheMarkedSeatsPlaqueUnderItsFigure) {
    TestCardRoom* room = EnterGame(new TestGame);
    ASSERT_NE(room, nullptr);
    for (int slot = 0; slot < 4; ++slot) {
        Player* player = m_shell->GetPlayer(slot);
        ASSERT_NE(player, nullptr);
        player->Initialize(slot, PLAYER_HUMAN);
        player->CreateCharacter(-1, nullptr, true, false, false);
        player->m_pCharacter->SetPosition(100 + 150 * slot, 200);
        player->m_pCharacter->Show(false, 0);
    }
    auto plaque = [&](int slot) { return m_shell->GetPlayerCharacter(slot)->GetPlaque(); };
    EXPECT_EQ(plaque(1)->GetX(), 250 - 8);
    EXPECT_EQ(plaque(1)->GetY(), 200 + 75);

    room->MarkCurrentPlayer(2);
    room->MarkCurrentPlayer(0);
    room->MarkCurrentPlayer(0);
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        PlaqueTag* tag = plaque(slot)->GetTag(0);
        EXPECT_EQ(tag != nullptr, slot == 0);
        if (tag) {
            EXPECT_EQ(tag->GetView(), kTurnTagPicture);
        }
        EXPECT_EQ(plaque(slot)->GetTag(1), nullptr) << "a plaque shows the tag once";
    }
    room->ClearCurrentPlayerMark();
    EXPECT_EQ(plaque(0)->GetTag(0), nullptr);
    for (int slot = 0; slot < 4; ++slot) m_shell->GetPlayer(slot)->DeleteCharacter();
}

}  // namespace cardroom_tests
