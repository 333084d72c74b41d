// The Canasta room driven frame by frame with injected clicks on the headless platform: the
// table's layout (pile bases, the fans, South's columns, the hands turned up at the end), the
// buttons during an animation, the meld views and their digits, clicks and drops of hand cards,
// the flights of a turn's melds and of a pile take, the standings, the score panel, the seat
// places, a restore in mid-flight, and the descriptor's prices and statistics.
#include "Card/canasta/canastaroom.h"

#include <gtest/gtest.h>

#include <vector>

#include "Card/canasta/canastaanimations.h"
#include "Card/canasta/canastacarddisplay.h"
#include "Card/canasta/canastadisplay.h"
#include "Card/canasta/canastagame.h"
#include "Card/canasta/canastamelddisplay.h"
#include "Card/canasta/canastapictures.h"
#include "Card/canasta/canastapiledisplay.h"
#include "Card/canasta/canastaplayerdisplay.h"
#include "Card/canasta/canastaroominterface.h"
#include "Card/canasta/canastascoredisplay.h"
#include "Card/canasta/canastastandingsdialog.h"
#include "Card/canasta/canastastate.h"
#include "Card/canasta/canastatable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roominterface.h"
#include "tests/Card/canasta/canastatesttable.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/testplayer.h"

namespace canastaroom_tests {

using namespace canasta_test;
using dravo_test::Headless;
using plat::WindowMessage;

CanastaTable* Table() {
    return FindOpenCanastaTable();
}
CanastaState& State() {
    return Table()->GetState();
}
CanastaDisplay& Display() {
    return Table()->GetDisplay();
}

class CanastaRoomTest : public dravo_test::SignedInCardGameTest {
protected:
    // Signs a human in at the pace and starts Canasta; returns when the human is to draw.
    void StartCanasta(int pace) {
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        human->GetGameSettings()->m_bSpeech = 0;
        ASSERT_TRUE(m_shell->GoToGame(CANASTA_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return Table() != nullptr; }));
        ASSERT_TRUE(RunUntil([&] { return HumanDraws(); }, 40000));
    }
    bool Busy() { return Table()->GetRoom().HasActiveScript(); }
    bool HumanDraws() {
        return !Busy() && !State().IsHandOver() && State().GetCurrentPlayer() == 0 &&
               State().Live().m_bUpCardSettled && !State().Seat(0).m_bHasDrawn &&
               State().FindRedThreeHolder() < 0 && !State().Seat(0).m_bOwesReplacement;
    }
    // A crafted table with South to act after its draw: the flow is stopped first.
    void Craft(const char* south, int draws = 8) {
        Display().Reset();
        StartTable(State(), draws);
        SetHand(State(), 0, south);
        SetHand(State(), 1, "4C 4D 5C");
        SetHand(State(), 2, "6C 6D 6H");
        SetHand(State(), 3, "8C 8D 8H");
        SetPile(State(), "9C");
        State().Seat(0).m_bHasDrawn = 1;
        State().Live().m_bHumanHasDrawn = 1;
        FillStock(State());
        Display().Refresh();
    }
    void Drag(int fromX, int fromY, int toX, int toY) {
        Send(WindowMessage::MouseMove, fromX, fromY, false);
        Send(WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(WindowMessage::MouseMove, (fromX + toX) / 2, (fromY + toY) / 2, false);
        Step();
        Send(WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(WindowMessage::MouseUp, toX, toY, false);
        Step();
    }
    CanastaCardDisplay* SouthCard(const char* text) { return Display().GetPlayer(0)->FindCard(CardOf(text)); }
    void DragCard(CanastaCardDisplay* card, int toX, int toY) {
        Drag(card->GetX() + 5, card->GetY() + 10, toX, toY);
    }
    size_t BoxesShown() { return Headless().m_boxes.GetShown().size(); }
};

TEST_F(CanastaRoomTest, PileBasesFansColumnsAndTheHandsTurnedUpAtTheEnd) {
    StartCanasta(0);
    Craft("5C 5D 5H 5S 5C 5D 5H 5S 9H");
    // Both piles empty: no bases; one card on either shows both.
    ClearCards(State().Live().m_aDrawPile, CANASTA_MAX_CARDS);
    ClearCards(State().Live().m_aDiscardPile, CANASTA_MAX_CARDS);
    Display().Refresh();
    EXPECT_FALSE(Display().GetPileBase(0)->IsVisible());
    EXPECT_FALSE(Display().GetPileBase(1)->IsVisible());
    SetPile(State(), "9C");
    Display().Refresh();
    EXPECT_TRUE(Display().GetPileBase(0)->IsVisible());
    EXPECT_TRUE(Display().GetPileBase(1)->IsVisible());

    // Eight fives in two columns of four, the nine in a third.
    CanastaPlayerDisplay* south = Display().GetPlayer(0);
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(south->GetCard(k)->GetX(), 280 + 20 * (k / 4)) << k;
        EXPECT_EQ(south->GetCard(k)->GetY(), 415 + 24 * (k % 4)) << k;
    }
    EXPECT_EQ(south->GetCard(8)->GetX(), 320);

    // West's 20 backs step 7 pixels to fit above the figure and are centred: the first at y 120.
    SetHand(State(), 1, "4C 4D 4H 4S 5C 5D 5H 5S 6C 6D 6H 6S 7C 7D 7H 7S 8C 8D 8H 8S");
    // North's 19 cards face up at the hand's end: the step shrinks to 19 pixels.
    SetHand(State(), 2, "9C 9D 9H 9S 10C 10D 10H 10S JC JD JH JS QC QD QH QS KC KD KH");
    Display().Refresh();
    CanastaPlayerDisplay* west = Display().GetPlayer(1);
    EXPECT_EQ(west->GetCard(0)->GetY(), 120);
    EXPECT_EQ(west->GetCard(1)->GetY(), 127);
    EXPECT_EQ(west->GetCard(0)->m_nCard, FACE_DOWN_CARD);
    State().Live().m_bStockExhausted = 1;
    ASSERT_TRUE(State().IsHandOver());
    Display().Refresh();
    CanastaPlayerDisplay* north = Display().GetPlayer(2);
    EXPECT_EQ(north->GetCard(1)->GetX() - north->GetCard(0)->GetX(), 19);
    EXPECT_EQ(north->GetCard(0)->m_nCard, CardOf("9C"));
    // East face up in reverse order, the first card on top.
    CanastaPlayerDisplay* east = Display().GetPlayer(3);
    EXPECT_EQ(east->GetCard(0)->m_nCard, CardOf("8H"));
    EXPECT_EQ(east->GetCard(2)->m_nCard, CardOf("8C"));
    EXPECT_GT(east->GetCard(0)->GetPriority(), east->GetCard(2)->GetPriority());
}

TEST_F(CanastaRoomTest, SouthsColumnStepShrinksUntilTheGroupsFit) {
    EXPECT_EQ(CanastaPlayerDisplay::GetColumnStep(16), 20);
    EXPECT_EQ(CanastaPlayerDisplay::GetColumnStep(17), 19);
    EXPECT_EQ(CanastaPlayerDisplay::GetColumnStep(23), 14);
    CardCode hand[CANASTA_MAX_CARDS] = {};
    SetCards(hand, CANASTA_MAX_CARDS, "JoC 2C 5C 5C 5D 5D 5H 9S");
    // Jokers, twos, the fives over two columns, the nine.
    EXPECT_EQ(CanastaPlayerDisplay::CountColumnGroups(hand), 5);
}

TEST_F(CanastaRoomTest, MeldViewsShowTheirCountsWildsAndTens) {
    StartCanasta(0);
    Craft("9H 9S 2C");
    SetRow(State(), 0, 7, "7C 7D 7H 7S 7C 7D 7H");
    SetRow(State(), 0, 8, "8C 8D 8H 8S 8C 8D 8H 8S 2D 2H 8C");
    Display().Refresh();
    CanastaMeldDisplay* sevens = Display().GetMeld(0, 7);
    EXPECT_EQ(sevens->GetView(), canasta_pictures::kMeldLong);
    EXPECT_EQ(sevens->GetCountDigit()->GetCel(), 7);
    EXPECT_TRUE(sevens->GetCountDigit()->IsVisible());
    EXPECT_FALSE(sevens->GetWildDigit()->IsVisible());
    EXPECT_EQ(sevens->GetCountDigit()->GetX(), sevens->GetX() + 18);
    // A two added: the next view, count 8 moved left, wild digit 1.
    AddCard(State().Live().m_aMelds[0][7], CANASTA_ROW_SIZE, CardOf("2S"));
    Display().Refresh();
    EXPECT_EQ(sevens->GetView(), canasta_pictures::kMeldLong + 1);
    EXPECT_EQ(sevens->GetCountDigit()->GetCel(), 8);
    EXPECT_EQ(sevens->GetCountDigit()->GetX(), sevens->GetX() + 8);
    EXPECT_TRUE(sevens->GetWildDigit()->IsVisible());
    EXPECT_EQ(sevens->GetWildDigit()->GetCel(), 1);
    // Eleven cards: the tens digit and count 1.
    CanastaMeldDisplay* eights = Display().GetMeld(0, 8);
    EXPECT_TRUE(eights->GetTensDigit()->IsVisible());
    EXPECT_EQ(eights->GetTensDigit()->GetCel(), 1);
    EXPECT_EQ(eights->GetCountDigit()->GetCel(), 1);
    EXPECT_EQ(eights->GetCountDigit()->GetX(), eights->GetX() + 11);
    // Pressed, a meld of eight fans out 70 pixels higher than a short one would.
    sevens->SetState(BUTTON_PRESSED);
    EXPECT_EQ(sevens->GetCard(0)->GetY(), sevens->GetY() - 70 + 10 - 15 * 8);
    EXPECT_TRUE(sevens->GetCard(7)->IsVisible());
    sevens->SetState(BUTTON_NORMAL);
    EXPECT_FALSE(sevens->GetCard(0)->IsVisible());
    // The empty black-three view only while going out with them is possible; red threes always.
    EXPECT_FALSE(Display().GetMeld(0, CANASTA_ROW_BLACK_THREES)->IsVisible());
    EXPECT_TRUE(Display().GetMeld(0, CANASTA_ROW_RED_THREES)->IsVisible());
}

TEST_F(CanastaRoomTest, ClicksAndDropsOfHandCards) {
    StartCanasta(0);
    Craft("2C 5H 5S 9H 9S KD KH");
    SetRow(State(), 0, 5, "5C 5D 5C");
    State().Live().m_abHasMelded[0] = 1;
    Display().Refresh();
    // A click on a two does nothing.
    CanastaCardDisplay* two = SouthCard("2C");
    Click(two->GetX() + 5, two->GetY() + 10);
    // Past the double-click time before the next press.
    Step(60);
    EXPECT_EQ(State().CountHand(0), 7);
    // Dragged onto the fives it melds at once.
    CanastaMeldDisplay* fives = Display().GetMeld(0, 5);
    DragCard(SouthCard("2C"), fives->GetX() + 20, fives->GetY() + 20);
    EXPECT_EQ(State().CountRow(0, 5), 4);
    EXPECT_EQ(State().CountHand(0), 6);
    // A nine dropped on the fives goes back without a word.
    const size_t boxes = BoxesShown();
    CanastaCardDisplay* nine = SouthCard("9H");
    const int x = nine->GetX(), y = nine->GetY();
    DragCard(nine, fives->GetX() + 20, fives->GetY() + 20);
    EXPECT_EQ(BoxesShown(), boxes);
    EXPECT_EQ(State().CountHand(0), 6);
    EXPECT_EQ(nine->GetX(), x);
    EXPECT_EQ(nine->GetY(), y);
    // A discard dropped in the table's centre that breaks a rule is refused with the rule's
    // message: the partner's yes holds the human to going out.
    State().Seat(0).m_bAskedPartner = 1;
    State().Seat(0).m_nPartnerAnswer = 1;
    Display().Refresh();
    DragCard(SouthCard("KD"), 450, 230);
    ASSERT_EQ(BoxesShown(), boxes + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CANASTA_MUSTGOOUT"));
    EXPECT_EQ(State().CountHand(0), 6);
    EXPECT_TRUE(CanastaDisplay::IsInDiscardArea(280, 120));
    EXPECT_TRUE(CanastaDisplay::IsInDiscardArea(630, 320));
    EXPECT_FALSE(CanastaDisplay::IsInDiscardArea(631, 200));
}

TEST_F(CanastaRoomTest, UndoHidesWhileAScriptRunsAndARightClickDraws) {
    StartCanasta(0);
    Craft("5H 5S 5D 9H");
    State().Seat(0).m_bHasDrawn = 0;
    Display().Refresh();
    const int held = State().CountHand(0);
    CanastaPileDisplay* stock = Display().GetStock();
    CardDisplay* top = stock->GetTopCardDisplay();
    Click(top->GetX() + 20, top->GetY() + 40, true);
    ASSERT_TRUE(RunUntil([&] { return State().CountHand(0) == held + 1 && !Busy(); }));
    // A meld makes Undo show; it hides while an animation runs.
    State().MeldCard(0, CardOf("5H"), 5);
    State().Live().m_bCanUndo = 1;
    Display().Refresh();
    EXPECT_TRUE(Display().GetUndoButton()->IsVisible());
    Table()->GetRoom().StartAnimation(new CanastaMoveScript(*Table(), CanastaMove{}));
    Display().Refresh();
    EXPECT_FALSE(Display().GetUndoButton()->IsVisible());
}

TEST_F(CanastaRoomTest, TheDealFliesOnlyAbovePaceFour) {
    StartCanasta(4);
    {
        CanastaDealScript deal(*Table());
        EXPECT_EQ(deal.GetMovingCard()->GetStepInterval(), 0);
    }
    m_shell->GetCurrentPlayer()->GetGameSettings()->m_nPace = 9;
    CanastaDealScript deal(*Table());
    EXPECT_GT(deal.GetMovingCard()->GetStepInterval(), 0);
}

TEST_F(CanastaRoomTest, EastsLongSequenceSpeedsUp) {
    std::vector<int> speeds;
    for (int i = 0; i < 12; i++) speeds.push_back(CanastaMoveScript::GetSequenceSpeed(CANASTA_EAST, i, 9));
    EXPECT_EQ(speeds, (std::vector<int>{9, 9, 9, 9, 4, 4, 4, 4, 4, 4, 3, 3}));
    EXPECT_EQ(CanastaMoveScript::GetSequenceSpeed(CANASTA_NORTH, 6, 9), 4);
    EXPECT_EQ(CanastaMoveScript::GetSequenceSpeed(CANASTA_WEST, 11, 9), 9);
    EXPECT_EQ(CanastaMoveScript::GetSequenceSpeed(CANASTA_EAST, 11, 1), 1);
}

TEST_F(CanastaRoomTest, APileTakeFliesTheTopThenThePlanAndTheNextStepPicksUpTheRest) {
    StartCanasta(4);
    Craft("9H 9S 4C", 8);
    SetHand(State(), 3, "9C 9D 4D 4H 6S");
    SetPile(State(), "7C 8D 9C");
    State().Live().m_nCurrentPlayer = CANASTA_EAST;
    State().Live().m_abHasMelded[1] = 1;
    FillStock(State());
    CanastaMove move;
    move.m_nKind = CANASTA_MOVE_TAKE_AND_MELD;
    move.m_nSeat = CANASTA_EAST;
    move.m_nCard = CardOf("9C");
    move.m_nRow = 9;
    move.m_plan.m_aRows[9][CANASTA_PLAN_TOTAL] = 3;
    Table()->GetRoom().StartAnimation(new CanastaMoveScript(*Table(), move));
    // The top card first; then the two nines one at a time.
    ASSERT_TRUE(RunUntil([] { return State().CountRow(1, 9) == 1; }));
    EXPECT_EQ(State().GetDiscardPileCount(), 2);
    ASSERT_TRUE(RunUntil([] { return State().CountRow(1, 9) == 2; }));
    ASSERT_TRUE(RunUntil([] { return State().CountRow(1, 9) == 3; }));
    EXPECT_EQ(State().GetDiscardPileCount(), 2);
    // The next step of the flow picks up the rest.
    ASSERT_TRUE(RunUntil([] { return State().GetDiscardPileCount() == 0; }));
    EXPECT_TRUE(HasCard(State().GetPlayerHand(3), CANASTA_MAX_CARDS, CardOf("8D")));
}

TEST_F(CanastaRoomTest, StandingsFiguresTitlesAndTheScorePanel) {
    StartCanasta(0);
    Craft("9H");
    int figures[CANASTA_STANDINGS_ROWS][2];
    // Team 1 went out concealed: 200; with the tutorial only 100.
    SetHand(State(), 1, "");
    GetCanastaStandingsFigures(State(), false, figures);
    EXPECT_EQ(figures[6][0], 0);
    EXPECT_EQ(figures[6][1], 200);
    GetCanastaStandingsFigures(State(), true, figures);
    EXPECT_EQ(figures[6][1], 100);
    // Four red threes without a meld; one mixed and two natural canastas.
    SetRow(State(), 0, 3, "3D 3H 3D 3H");
    SetRow(State(), 1, 7, "7C 7D 7H 7S 7C 7D 2C");
    SetRow(State(), 1, 8, "8C 8D 8H 8S 8C 8D 8H");
    SetRow(State(), 1, 9, "9C 9D 9H 9S 9C 9D 9S");
    GetCanastaStandingsFigures(State(), false, figures);
    EXPECT_EQ(figures[5][0], -800);
    EXPECT_EQ(figures[3][1], 300);
    EXPECT_EQ(figures[4][1], 1000);

    // A tie at the game's end: its title and no marker.
    State().Live().m_anScore[0] = 5200;
    State().Live().m_anScore[1] = 5200;
    ClearCards(State().Live().m_aMelds[0][3], CANASTA_ROW_SIZE);
    ClearCards(State().Live().m_aMelds[1][7], CANASTA_ROW_SIZE);
    ClearCards(State().Live().m_aMelds[1][8], CANASTA_ROW_SIZE);
    ClearCards(State().Live().m_aMelds[1][9], CANASTA_ROW_SIZE);
    SetHand(State(), 1, "4C");
    State().Live().m_bStockExhausted = 1;
    ASSERT_TRUE(State().IsGameOver());
    ASSERT_EQ(State().GetWinningTeam(), -1);
    Display().ShowStandings(true);
    CanastaStandingsDialog* modal = Display().GetStandings(true);
    EXPECT_STREQ(modal->GetTitleText()->GetText(), GetString("SID_CANASTA_TIE"));
    EXPECT_FALSE(modal->GetMarker()->IsVisible());
    EXPECT_TRUE(modal->GetOkButton()->IsVisible());
    // The tutorial's form has no OK.
    Display().ShowStandings(false);
    EXPECT_FALSE(Display().GetStandings(false)->GetOkButton()->IsVisible());
    Display().HideStandings();

    // The score panel: the score over the shown meld value and the minimum.
    State().Live().m_anScore[0] = 3000;
    State().Live().m_anMinimumMeld[0] = 120;
    SetRow(State(), 0, 12, "QC QD QH");
    Display().Refresh();
    EXPECT_STREQ(Display().GetScore()->GetFigures(0)->GetText(),
                 ("3000\n" + std::to_string(State().GetShownMeldValue(0)) + "/120").c_str());
}

TEST_F(CanastaRoomTest, SeatsGameOverSkillAndARestoreInFlight) {
    StartCanasta(4);
    CanastaRoom& room = Table()->GetRoom();
    const CardSeatPlace none = room.GetSeatPlace(4);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(room.GetSeatBalloonX(4), 76);
    EXPECT_EQ(room.GetSeatBalloonX(3), 666);
    EXPECT_EQ(room.GetSeatBalloonY(1), 421);
    EXPECT_FALSE(room.SettingsNeedRestart(nullptr, 0));
    // Nothing is lost before any score and any human draw.
    EXPECT_TRUE(room.IsGameOver());

    std::vector<uint8_t> saved(CANASTA_POSITION_SIZE);
    room.SaveState(saved.data());
    const int held = State().CountHand(0);
    CardDisplay* top = Display().GetStock()->GetTopCardDisplay();
    Click(top->GetX() + 20, top->GetY() + 40);
    ASSERT_TRUE(Busy());
    room.RestoreState(saved.data());
    EXPECT_FALSE(Busy());
    EXPECT_EQ(State().CountHand(0), held);
    std::vector<uint8_t> again(CANASTA_POSITION_SIZE);
    room.SaveState(again.data());
    EXPECT_EQ(again, saved);
    // The game goes on from the restored position: the human draws again.
    ASSERT_TRUE(RunUntil([&] { return HumanDraws(); }));
}

TEST_F(CanastaRoomTest, DescriptorPricesStatisticsAndMenus) {
    EXPECT_EQ(PriceCanastaReward(23, 1), 525);
    EXPECT_EQ(PriceCanastaReward(23, 2), 700);
    EXPECT_EQ(PriceCanastaReward(23, 3), 875);
    EXPECT_EQ(PriceCanastaReward(19, 1), 112);
    EXPECT_EQ(PriceCanastaReward(99, 2), 0);
    CanastaRoomInterface descriptor;
    EXPECT_FALSE(descriptor.HandleMenuCommand(3115001, 100029));
    EXPECT_EQ(descriptor.GetRewardTriggerCount(), 20);
    RewardTrigger record{};
    EXPECT_FALSE(descriptor.GetRewardTrigger(99, &record));
    EXPECT_STREQ(descriptor.GetShortName(), "cana");
}

}  // namespace canastaroom_tests
