// The Euchre room on the headless platform with the built archives: four computer players, as in
// the demonstration, play whole games through the room script at pace 0 and at pace 6, with the
// standings after each hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "Card/cardgamedescriptor.h"
#include "Card/cardtutorial.h"
#include "Card/demoroom.h"
#include "Card/euchre/euchremodule.h"
#include "Card/euchre/euchrereviewtricksdialog.h"
#include "Card/euchre/euchreroom.h"
#include "Card/euchre/euchrescoreboard.h"
#include "Card/euchre/euchrestandingsdialog.h"
#include "Card/euchre/euchretabledisplay.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "app/cardgames.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace euchreroom_tests {

// The row as it will be once the room's dialogs land: the room is offered.
class EuchreTestDescriptor : public CardGameDescriptor {
public:
    using CardGameDescriptor::CardGameDescriptor;
    Room* CreateRoom() override { return new RoomEuchre; }
};

RoomInterface* CreateTestDescriptor();

const CardGameModule kLandedEuchre = [] {
    CardGameModule row = kEuchreModule;
    row.bRoomLanded = true;
    row.pfnCreateDescriptor = &CreateTestDescriptor;
    return row;
}();

RoomInterface* CreateTestDescriptor() {
    return new EuchreTestDescriptor(kLandedEuchre);
}

class EuchreRoomTest : public dravo_test::CardGameTest {
protected:
    CardGameList Games() override {
        m_games.assign(GetCardGames().begin(), GetCardGames().end());
        for (const CardGameModule*& row : m_games)
            if (row == &kEuchreModule) row = &kLandedEuchre;
        return m_games;
    }

    CardShell* CreateShell(CardGameList games) override {
        if (!m_preset.empty()) WriteSettings(m_preset);
        return new CardShell(games);
    }

    // Every seat a computer; games at the pace and skill.
    void StartEuchre(int pace, int skill = 2) {
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        SetEuchreSkillLevel(human->GetGameData(EUCHRE_GAME_NUMBER), skill);
        ASSERT_TRUE(m_shell->GoToGame(EUCHRE_GAME_NUMBER, -1, false));
        m_shell->SetDemoRunning(true);
        GetDemoState().nextStepTime = 1 << 30;
        ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() != nullptr; }));
    }
    static Euchre_Game& Game() { return *FindOpenEuchreGame(); }
    static RoomEuchre& Room() { return static_cast<RoomEuchre&>(*GetShell()->GetCurrentRoom()); }

    std::vector<const CardGameModule*> m_games;
    std::string m_preset;
};

TEST_F(EuchreRoomTest, FourComputersPlayAGameAtPaceZeroWithStandingsAfterEachHand) {
    StartEuchre(0);
    int hands = 0;
    bool sawBoard = false;
    int panelChecks = 0;
    Euchre_Game* last = nullptr;
    int lastDealer = -1;
    m_onFrame = [&] {
        Euchre_Game* game = FindOpenEuchreGame();
        if (!game) return;
        if (game->declarer && Room().GetScoreBoard() && Room().GetScoreBoard()->IsShown()) {
            sawBoard = true;
            // The collapsed tutorial panel stays clear of the board wherever the declarer sits.
            ScoreBoard* board = Room().GetScoreBoard();
            const CardTutorialDialog* panel = GetCardTutorialDialog();
            if (panelChecks == 0 && panel && !panel->IsExpanded()) {
                EuchrePlayer* declarer = game->declarer;
                for (int position = 0; position < 4; ++position) {
                    game->declarer = game->GetPlayerAtPosition(position);
                    board->Update();
                    ++panelChecks;
                    EXPECT_TRUE(panel->GetLeft() >= board->GetLeft() + board->GetWidth() ||
                                board->GetLeft() >= panel->GetLeft() + panel->GetWidth() ||
                                panel->GetTop() >= board->GetTop() + board->GetHeight() ||
                                board->GetTop() >= panel->GetTop() + panel->GetHeight())
                        << "board at " << board->GetLeft() << "," << board->GetTop() << " "
                        << board->GetWidth() << "x" << board->GetHeight() << ", panel at " << panel->GetTop();
                }
                game->declarer = declarer;
                board->Update();
            }
        }
        // Each new deal follows the standings of the hand before.
        if (game == last && game->dealer && game->dealer->GetIndex() != lastDealer) {
            if (lastDealer >= 0) ++hands;
            lastDealer = game->dealer->GetIndex();
            EXPECT_EQ(Room().GetStandingsShown(), hands);
        }
        last = game;
    };
    ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() && Game().gameOver; }, 200000));
    ASSERT_TRUE(RunUntil([] { return Room().GetStandingsShown() > 0 && Game().newGamePending; }, 2000));
    m_onFrame = nullptr;
    EXPECT_TRUE(sawBoard);
    EXPECT_EQ(panelChecks, 4);
    EXPECT_GT(hands, 0);
    // The game's last standings named the winners and marked their total.
    EXPECT_TRUE(Room().GetStandingsDialog()->GetWinnerBadge()->IsVisible());
    // The next game starts afresh.
    ASSERT_TRUE(RunUntil([] { return !Game().newGamePending && Game().upCard && !Game().gameOver; }));
    EXPECT_EQ(Game().GetPlayer(EUCHRE_SOUTH)->GetScore() + Game().GetPlayer(EUCHRE_WEST)->GetScore(), 0);
}

TEST_F(EuchreRoomTest, AtPaceSixTheCardsFlyAndTheHandStillEnds) {
    StartEuchre(6);
    bool flew = false;
    m_onFrame = [&] {
        if (Euchre_Game* game = FindOpenEuchreGame();
            game && game->cardInMotion && game->GetPlayedCard() && game->GetPlayedCard()->GetMotion())
            flew = true;
    };
    ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() && Room().GetStandingsShown() > 0; }, 200000));
    m_onFrame = nullptr;
    EXPECT_TRUE(flew || Game().IsHandThrownIn());
    const int south = Game().GetPlayer(EUCHRE_SOUTH)->handPoints;
    const int west = Game().GetPlayer(EUCHRE_WEST)->handPoints;
    EXPECT_TRUE(Game().IsHandThrownIn() || south + west > 0);
}

// At a hand's end the review steps through its five tricks, jumps to the trick a clicked card
// went to and, while Show discard is held, shows the dealer's discard.
TEST_F(EuchreRoomTest, TheReviewStepsThroughTheHandAndShowsTheDiscard) {
    StartEuchre(0);
    ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() && Room().GetStandingsShown() > 0; }, 200000));
    // The hand is still the one just ended: no frame has run since its standings.
    EuchreReviewTricksDialog* review = Room().GetTableDisplay()->GetReviewDialog();
    review->Open(false, false);
    if (Game().IsHandThrownIn()) {
        kivButton* replay = review->GetButton(TRICK_REVIEW_REPLAY);
        EXPECT_EQ(replay->GetX(), 631);
        EXPECT_EQ(replay->GetY(), 226);
        EXPECT_TRUE(review->GetUpCardDisplay()->IsVisible());
        for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
            EXPECT_TRUE(review->GetReviewPlayer(seat)->GetHandCard(0)->IsVisible()) << seat;
        return;
    }
    EXPECT_EQ(review->GetHandTrick(), 1);
    EXPECT_FALSE(review->GetButton(TRICK_REVIEW_PREVIOUS)->IsEnabled());
    for (int n = 0; n < 5; ++n) review->OnButtonClicked(TRICK_REVIEW_NEXT);
    EXPECT_EQ(review->GetHandTrick(), 5);
    EXPECT_FALSE(review->GetButton(TRICK_REVIEW_NEXT)->IsEnabled());
    // A card of a hand jumps to the trick it was played in.
    review->GoToTrick(1);
    const CardCode third = Game().GetCardPlayedInTrick(3, EUCHRE_WEST);
    TrickReviewPlayer* west = review->GetReviewPlayer(EUCHRE_WEST);
    if (third != EUCHRE_NO_CARD) {
        for (int i = 0; i < EUCHRE_NUM_TRICKS; ++i)
            if (west->GetHandCard(i)->m_nCard == third) west->GetHandCard(i)->OnClick();
        EXPECT_EQ(review->GetHandTrick(), 3);
    }
    // Held down, the button shows the discard beside the raised card, or the turned-down card.
    const int dealer = Game().dealer->GetIndex();
    const CardCode up = Euchre_Game::CodeOf(Game().upCard->GetPackedCard());
    int raised = -1, before = 0;
    for (int i = 0; i < EUCHRE_NUM_TRICKS; ++i) {
        TrickReviewCardDisplay* card = review->GetReviewPlayer(dealer)->GetHandCard(i);
        if (card->IsVisible() && card->m_nCard == up) {
            raised = i;
            before = card->GetX() + card->GetY();
        }
    }
    review->ShowTrick(true, false);
    if (Game().dealer->discarded) {
        EXPECT_TRUE(review->GetDiscardCard(dealer)->IsVisible());
        EXPECT_EQ(review->GetDiscardCard(dealer)->m_nCard,
                  Euchre_Game::CodeOf(Game().discard->GetPackedCard()));
        EXPECT_TRUE(review->GetDiscardCaption()->IsVisible());
        ASSERT_GE(raised, 0);
        TrickReviewCardDisplay* card = review->GetReviewPlayer(dealer)->GetHandCard(raised);
        EXPECT_EQ(std::abs(card->GetX() + card->GetY() - before), 15);
    } else {
        EXPECT_TRUE(review->GetUpCardDisplay()->IsVisible());
    }
    review->ShowTrick(false, false);
    EXPECT_FALSE(review->GetDiscardCard(dealer)->IsVisible());
    EXPECT_FALSE(review->GetDiscardCaption()->IsVisible());
    review->Hide();
}

// Replayed from the review's second trick, the hand is played again with End replay on the
// table; its standings end the replay and the hand comes back as first played.
TEST_F(EuchreRoomTest, AReplayFromTheReviewPlaysOnAndItsEndBringsTheHandBack) {
    StartEuchre(0);
    ASSERT_TRUE(RunUntil(
        [] {
            return FindOpenEuchreGame() && Game().declarer &&
                   Room().GetScript()->GetState() == EUCHRE_STATE_STANDINGS;
        },
        400000));
    const EuchreCheckpoint end = Game().GetHistory(6);
    const int southTricks = Game().GetPlayer(EUCHRE_SOUTH)->GetTeamTricks();
    const int32_t table = Room().GetPicture();
    EuchreReviewTricksDialog* review = Room().GetTableDisplay()->GetReviewDialog();
    review->Open(false, false);
    review->GoToTrick(2);
    review->OnButtonClicked(TRICK_REVIEW_REPLAY);
    EXPECT_TRUE(Room().IsSaveBlocked());
    EXPECT_FALSE(review->IsShown());
    EXPECT_EQ(Game().GetTrickNumber(), 2);
    EXPECT_TRUE(Room().GetTableDisplay()->GetEndReplayButton()->IsVisible());
    ASSERT_TRUE(RunUntil([] { return !Room().IsSaveBlocked(); }, 200000));
    EXPECT_EQ(std::memcmp(Game().GetHistory(6).bytes, end.bytes, EUCHRE_CHECKPOINT_SIZE), 0);
    EXPECT_EQ(Game().GetPlayer(EUCHRE_SOUTH)->GetTeamTricks(), southTricks);
    EXPECT_FALSE(Room().GetTableDisplay()->GetEndReplayButton()->IsVisible());
    // The table's own picture is back.
    EXPECT_EQ(Room().GetPicture(), table);
    review->Hide();
}

// The card tutorial panel, on by default, carries Euchre's title and its four topics.
TEST_F(EuchreRoomTest, TheTutorialPanelShowsTheFourEuchreTopics) {
    dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
    ASSERT_TRUE(m_shell->GoToGame(EUCHRE_GAME_NUMBER, -1, false));
    ASSERT_TRUE(RunUntil([] {
        return FindOpenEuchreGame() && GetCardTutorialDialog() &&
               GetCardTutorialDialog()->GetTopicCount() > 0;
    }));
    CardTutorialDialog* panel = GetCardTutorialDialog();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_STREQ(panel->GetTitleKey(), "SID_EUCHRE_EUCHRE");
    ASSERT_EQ(panel->GetTopicCount(), 4);
    const char* const topics[4][2] = {{"SID_TUTORIAL_SUMMARY", "SID_EUCHRE_TUTORIAL_SUMMARY"},
                                      {"SID_TUTORIAL_HOWTOPLAY", "SID_EUCHRE_TUTORIAL_HOWTOPLAY"},
                                      {"SID_TUTORIAL_RULES", "SID_EUCHRE_TUTORIAL_RULES"},
                                      {"SID_TUTORIAL_OPTIONS", "SID_EUCHRE_TUTORIAL_OPTIONS"}};
    for (int i = 0; i < 4; i++) {
        const CardTutorialTopic* topic = panel->GetTopic(i);
        ASSERT_NE(topic, nullptr);
        EXPECT_STREQ(topic->szCaption, topics[i][0]);
        EXPECT_STREQ(topic->szText, topics[i][1]);
        EXPECT_EQ(topic->nWidth, 600);
        EXPECT_EQ(topic->nHeight, -1);
        EXPECT_EQ(topic->nView1, 0);
        EXPECT_FALSE(panel->GetTopicText(i).empty()) << topics[i][1];
    }
}

// A debugging deal that names only South's hand and the dealer: the other hands are dealt from
// the cards not named, so no card lies in two places.
class EuchrePresetTest : public EuchreRoomTest {
protected:
    EuchrePresetTest() { m_preset = "EuchreSouthHand=JH JD AH KH QH\nEuchreDealer=3\n"; }
};

TEST_F(EuchrePresetTest, NamedCardsComeToTheirSeatAndTheOthersStayWhole) {
    StartEuchre(0);
    ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() && Game().upCard; }));
    EXPECT_EQ(Game().dealer->GetIndex(), EUCHRE_EAST);
    // The first bidder sits at the dealer's left.
    ASSERT_TRUE(RunUntil([] { return Game().currentPlayer != Game().dealer; }));
    EXPECT_EQ(Game().currentPlayer->GetIndex(), EUCHRE_SOUTH);
    const EuchreHand& south = Game().GetPlayer(EUCHRE_SOUTH)->hand;
    ASSERT_EQ(south.Size(), 5);
    for (const uint8_t card :
         {EuchrePack(11, 3), EuchrePack(11, 2), EuchrePack(14, 3), EuchrePack(13, 3), EuchrePack(12, 3)})
        EXPECT_NE(south.FindPackedCard(card), nullptr);
    // Every card of the deck is a different card.
    Euchre_Deck& deck = Game().GetDeck();
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
        for (int j = i + 1; j < EUCHRE_DECK_SIZE; ++j)
            EXPECT_NE(deck.GetCard(i)->GetPackedCard(), deck.GetCard(j)->GetPackedCard());
    for (int seat = 1; seat < EUCHRE_NUM_PLAYERS; ++seat) EXPECT_EQ(Game().GetPlayer(seat)->hand.Size(), 5);
    // The deal is logged so that it can be pasted back.
    EXPECT_EQ(CountInLog("EuchreDealer=3"), 1);
    EXPECT_EQ(CountInLog("SUMMARY: HANDS:"), 1);
}

// Whole games in the room at each skill, at pace 0 and at pace 6: each ends with a winner.
TEST_F(EuchreRoomTest, SlowGamesInTheRoomAtEverySkillAndPace) {
    Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
    for (const int pace : {0, 6})
        for (int skill = 1; skill <= 3; ++skill) {
            SCOPED_TRACE(testing::Message() << "pace " << pace << " skill " << skill);
            human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
            SetEuchreSkillLevel(human->GetGameData(EUCHRE_GAME_NUMBER), skill);
            ASSERT_TRUE(m_shell->GoToGame(EUCHRE_GAME_NUMBER, -1, false));
            m_shell->SetDemoRunning(true);
            GetDemoState().nextStepTime = 1 << 30;
            ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() != nullptr; }));
            for (int game = 0; game < 3; ++game) {
                ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() && Game().gameOver; }, 400000));
                const int needed = Game().GetPointsNeededToWin();
                EXPECT_TRUE(Game().GetPlayer(EUCHRE_SOUTH)->GetScore() == needed ||
                            Game().GetPlayer(EUCHRE_WEST)->GetScore() == needed);
                ASSERT_TRUE(RunUntil([] { return !Game().gameOver; }, 400000));
            }
            m_shell->SetDemoRunning(false);
            m_shell->GoToRoom(SHELL_ROOM_MAIN_MENU, false);
            ASSERT_TRUE(RunUntil([] { return FindOpenEuchreGame() == nullptr; }));
        }
}

}  // namespace euchreroom_tests
