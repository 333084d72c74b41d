// The Crazy Eights room driven frame by frame with injected clicks on the headless platform:
// plays by click and by drop, refusals, the suit buttons, the table's layout, the animations,
// whole games with every seat a computer, two humans at one screen, and a saved game.
#include <gtest/gtest.h>

#include <vector>

#include "Card/crazyeights/crazyeightsanimations.h"
#include "Card/crazyeights/crazyeightspictures.h"
#include "Card/crazyeights/crazyeightsroominterface.h"
#include "Card/crazyeights/crazyeightsstandingsdialog.h"
#include "Card/crazyeights/crazyeightsswitches.h"
#include "Card/demoroom.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivmessagebox.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/crazyeights/crazyroomfixture.h"
#include "tests/Card/crazyeights/crazytesttable.h"

namespace crazyroom_tests {

using crazy_test::CardOf;
using crazy_test::CrazyRoomTest;
using crazy_test::Headless;
using crazy_test::RoomOptions;

CrazyGameData Options(int type, int target, int skill, bool reshuffle = false) {
    CrazyGameData data;
    data.m_nGameType = type;
    data.m_nScoreTarget = target;
    data.m_nSkillLevel = skill;
    data.m_bReshuffle = reshuffle ? 1 : 0;
    return data;
}

TEST_F(CrazyRoomTest, CardsArePlayedByClickAndByDropAndRefusedWithTheReason) {
    StartCrazy({});
    EXPECT_TRUE(OpenCrazyRoom()->SupportsSaving());
    ASSERT_TRUE(RunToHumanTurn());
    // An illegal click: the reason in a box, nothing played.
    SetUpcard(CardOf("5H"));
    GiveSeat0({CardOf("2C"), CardOf("9H"), CardOf("6H")});
    const size_t boxes = BoxesShown();
    ClickCard(Seat(0)->FindCard(CardOf("2C")));
    ASSERT_EQ(BoxesShown(), boxes + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CRAZY_MUSTMATCH"));
    EXPECT_EQ(Headless().m_boxes.GetShown().back().caption, GetString("SID_CRAZY_CRAZYEIGHTS"));
    EXPECT_EQ(State().GetUpcard(), CardOf("5H"));

    // A legal card dropped away from the discard pile flies back.
    CrazyClickableCardDisplay* nine = Seat(0)->FindCard(CardOf("9H"));
    ASSERT_NE(nine, nullptr);
    const int x = nine->GetX(), y = nine->GetY();
    Drag(x + 5, y + 10, 200 + 5, 250 + 10);
    EXPECT_EQ(nine->GetX(), x);
    EXPECT_EQ(nine->GetY(), y);
    EXPECT_EQ(State().GetUpcard(), CardOf("5H"));
    EXPECT_EQ(BoxesShown(), boxes + 1);

    // Dropped whole on the discard pile, it is played; at pace 0 at once.
    Drag(x + 5, y + 10, 400 + 5, 250 + 10);
    Step(2);
    EXPECT_EQ(State().GetDiscard(0) == CardOf("9H") || State().IsInDiscardPile(CardOf("9H")), true);
    EXPECT_EQ(FindCard(State().GetHand(0), CRAZY_PILE_SIZE, CardOf("9H")), -1);

    // A click plays a legal card.
    ASSERT_TRUE(RunToHumanTurn());
    const CardCode legal = FirstCard(0, true);
    if (legal == EMPTY_CARD) GiveSeat0({CardOf("8C")});
    const CardCode card = legal == EMPTY_CARD ? CardOf("8C") : legal;
    ClickCard(Seat(0)->FindCard(card));
    Step(2);
    EXPECT_TRUE(State().IsInDiscardPile(card));
}

TEST_F(CrazyRoomTest, AfterAnEightTheSuitButtonsNameASuitAndTheDrawPileWaits) {
    StartCrazy({});
    ASSERT_TRUE(RunToHumanTurn());
    GiveSeat0({CardOf("8C")});
    ClickCard(Seat(0)->FindCard(CardOf("8C")));
    ASSERT_TRUE(RunUntil([&] { return SuitOwed(); }, 200));
    for (int i = 0; i < CRAZY_SUIT_BUTTONS; i++) {
        kivButton* button = OpenCrazyDisplay()->GetSuitButton(i);
        EXPECT_TRUE(button->IsVisible());
        EXPECT_EQ(button->GetX(), OpenCrazyDisplay()->GetDiscardPile()->GetTopCardX());
        EXPECT_EQ(button->GetStateCel(BUTTON_NORMAL), 4 * i);
    }
    EXPECT_FALSE(Seat(0)->GetCard(0)->IsSelectable()) << "no card is played while a suit is owed";
    // The draw pile refuses a click and the space bar.
    const int drawCount = State().GetDrawPileCount();
    ClickDrawPile();
    TypeChar(' ');
    Step(3);
    EXPECT_EQ(State().GetDrawPileCount(), drawCount);
    EXPECT_EQ(State().GetChosenSuit(), ANY_SUIT);
    // The bar asks the human who names the suit, and no one else.
    EXPECT_STREQ(OpenCrazyDisplay()->GetStatusText()->GetText(), GetString("SID_CRAZY_CHOOSESUIT_MESSAGE"));
    EXPECT_TRUE(OpenCrazyDisplay()->GetStatusPanel()->IsVisible());
    State().Live().m_nCurrentSeat = 1;
    OpenCrazyDisplay()->Refresh(false);
    EXPECT_STREQ(OpenCrazyDisplay()->GetStatusText()->GetText(), "");
    // Without a message the bar is not shown as an empty strip.
    EXPECT_FALSE(OpenCrazyDisplay()->GetStatusPanel()->IsVisible());
    State().Live().m_nCurrentSeat = 0;
    OpenCrazyDisplay()->Refresh(false);

    // Button 1003 names hearts; the sign grows in over the discard pile.
    ClickSuitButton(3);
    EXPECT_EQ(State().GetChosenSuit(), HEARTS);
    EXPECT_FALSE(OpenCrazyDisplay()->GetSuitButton(3)->IsVisible());
    EXPECT_EQ(OpenCrazyDisplay()->GetSuitSign()->GetView(), crazy_pictures::kSuitSignHearts);
    EXPECT_TRUE(OpenCrazyDisplay()->GetSuitSign()->IsVisible());
    EXPECT_NE(State().GetCurrentPlayer(), 0);
    EXPECT_STREQ(OpenCrazyDisplay()->GetStatusText()->GetText(), "") << "the suit is named: no more asking";
}

TEST_F(CrazyRoomTest, TheHumanDrawsByClickRightClickAndSpaceBar) {
    StartCrazy({});
    for (int way = 0; way < 3; way++) {
        ASSERT_TRUE(RunToHumanTurn()) << way;
        const int held = State().CountCardsInHand(0);
        if (way == 0) ClickDrawPile();
        if (way == 1) {
            CardDisplay* top = OpenCrazyDisplay()->GetDrawPile()->GetTopCardDisplay();
            Click(top->GetX() + 30, top->GetY() + 40, true);
        }
        if (way == 2) TypeChar(' ');
        Step(2);
        EXPECT_EQ(State().CountCardsInHand(0), held + 1) << way;
    }
}

TEST_F(CrazyRoomTest, CardPositionsPackLongHandsAndTheSideSeatsStartSecondColumns) {
    // Across: 20 apart, 15 for more than 12 backs; the 13th card starts a row 22 lower.
    for (int n : {12, 13}) {
        const CrazyPoint first = CrazyPlayerDisplay::GetCardPositionIn(CRAZY_TOP, n, 0, true);
        const CrazyPoint second = CrazyPlayerDisplay::GetCardPositionIn(CRAZY_TOP, n, 1, true);
        EXPECT_EQ(second.x - first.x, n > 12 ? 15 : 20) << n;
        EXPECT_EQ(CrazyPlayerDisplay::GetCardPositionIn(CRAZY_TOP, n, 1, false).x -
                      CrazyPlayerDisplay::GetCardPositionIn(CRAZY_TOP, n, 0, false).x,
                  20);
    }
    const CrazyPoint row2 = CrazyPlayerDisplay::GetCardPositionIn(CRAZY_BOTTOM, 14, 12, false);
    EXPECT_EQ(row2.x, 320 + 20 + 10);
    EXPECT_EQ(row2.y, 430 + 22);
    // Down the side: 22 apart, 17 for more than 9 backs, a tenth card 20 to the left.
    const CrazyPoint a = CrazyPlayerDisplay::GetCardPositionIn(CRAZY_RIGHT, 10, 0, true);
    const CrazyPoint b = CrazyPlayerDisplay::GetCardPositionIn(CRAZY_RIGHT, 10, 1, true);
    const CrazyPoint tenth = CrazyPlayerDisplay::GetCardPositionIn(CRAZY_RIGHT, 10, 9, true);
    EXPECT_EQ(b.y - a.y, 17);
    EXPECT_EQ(a.x, 584);
    EXPECT_EQ(tenth.x, 564);
    EXPECT_EQ(tenth.y, 165 + 10);
    // The left seat's first column moves right as its second one starts.
    EXPECT_EQ(CrazyPlayerDisplay::GetCardPositionIn(CRAZY_LEFT, 10, 0, true).x, 142);
    EXPECT_EQ(CrazyPlayerDisplay::GetCardPositionIn(CRAZY_LEFT, 10, 9, true).x, 122);
    // Short side hands are centred; the right seat's face-up hand fans upward and stays on the
    // table however long it is.
    EXPECT_EQ(CrazyPlayerDisplay::GetCardPositionIn(CRAZY_LEFT, 5, 0, true).y, 165 + 20);
    const CrazyPoint up0 = CrazyPlayerDisplay::GetCardPositionIn(CRAZY_RIGHT, 5, 0, false);
    const CrazyPoint up1 = CrazyPlayerDisplay::GetCardPositionIn(CRAZY_RIGHT, 5, 1, false);
    EXPECT_EQ(up1.y - up0.y, -22);
    for (int i = 0; i < 30; i++)
        EXPECT_LE(CrazyPlayerDisplay::GetCardPositionIn(CRAZY_RIGHT, 30, i, false).y + 71, 600) << i;
    EXPECT_EQ(CrazyPlayerDisplay::GetCardVariantAt(CRAZY_LEFT, false), 1);
    EXPECT_EQ(CrazyPlayerDisplay::GetCardVariantAt(CRAZY_LEFT, true), 3);
    EXPECT_EQ(CrazyPlayerDisplay::GetCardVariantAt(CRAZY_RIGHT, false), 3);
    EXPECT_EQ(CrazyPlayerDisplay::GetCardVariantAt(CRAZY_TOP, true), 0);
}

TEST_F(CrazyRoomTest, WithTwoPlayersTheOtherSitsAtTheTopAndHandsTurnUpAtTheEnd) {
    StartCrazy({.players = 2});
    ASSERT_TRUE(RunToHumanTurn());
    EXPECT_EQ(State().CountOccupiedSeats(), 2);
    EXPECT_EQ(OpenCrazyDisplay()->GetPosition(1), CRAZY_TOP);
    EXPECT_EQ(OpenCrazyRoom()->GetSeatY(1), 20);
    CrazyPlayerDisplay* top = Seat(1);
    const int n = State().CountCardsInHand(1);
    ASSERT_GE(n, 1);
    for (int i = 0; i < n; i++) {
        CrazyClickableCardDisplay* card = top->GetCard(i);
        EXPECT_TRUE(card->IsVisible());
        EXPECT_TRUE(card->m_bFaceDown);
        EXPECT_EQ(card->m_nVariant, 0) << "upright";
        EXPECT_EQ(card->GetY(), 15);
        EXPECT_EQ(card->GetView(), crazy_pictures::kCardBack);
    }
    // The hand is over: every hand turns face up, the computer's too.
    CrazyStateBlock& b = State().Live();
    for (CardCode& card : b.m_aSeats[0].m_aHand) {
        if (card == EMPTY_CARD) continue;
        b.m_aDrawPile[++b.m_nDrawTop] = card;
        card = EMPTY_CARD;
    }
    ASSERT_TRUE(State().IsHandOver());
    OpenCrazyDisplay()->Refresh(true);
    for (int i = 0; i < n; i++) EXPECT_FALSE(top->GetCard(i)->m_bFaceDown) << i;
}

TEST_F(CrazyRoomTest, VeryCrazyMarksSpecialCardsButNotTheFirstUpcard) {
    StartCrazy({.options = Options(CRAZY_GAMETYPE_VERYCRAZY, 0, 2)});
    ASSERT_TRUE(RunToHumanTurn());
    EXPECT_TRUE(OpenCrazyDisplay()->GetDirectionPanel()->IsVisible());
    EXPECT_TRUE(OpenCrazyDisplay()->GetDirectionArrow()->IsVisible());
    // One card on the discard pile: a two shows plainly; in the hand it carries its mark.
    CrazyStateBlock& b = State().Live();
    while (b.m_nDiscardTop > 0) {
        b.m_aDrawPile[++b.m_nDrawTop] = b.m_aDiscardPile[b.m_nDiscardTop - 1];
        b.m_aDiscardPile[b.m_nDiscardTop - 1] = b.m_aDiscardPile[b.m_nDiscardTop];
        b.m_aDiscardPile[b.m_nDiscardTop--] = EMPTY_CARD;
    }
    Swap(CardOf("2H"), &b.m_aDiscardPile[0]);
    GiveSeat0({CardOf("2C")});
    OpenCrazyDisplay()->Refresh(false);
    CardDisplay* pile = OpenCrazyDisplay()->GetDiscardPile()->GetTopCardDisplay();
    EXPECT_EQ(pile->GetCardCel(), 39 + 2 - 1);
    EXPECT_EQ(Seat(0)->FindCard(CardOf("2C"))->GetCardCel(), crazy_pictures::kMarkedTwoCel + 1);
    EXPECT_EQ(CrazyCardDisplay::GetFaceCel(CardOf("QS"), true), crazy_pictures::kMarkedQueenOfSpadesCel);
    EXPECT_EQ(CrazyCardDisplay::GetFaceCel(CardOf("KD"), true), crazy_pictures::kMarkedKingCel + 2);
    EXPECT_EQ(CrazyCardDisplay::GetFaceCel(CardOf("JS"), true), crazy_pictures::kMarkedJackCel);
    EXPECT_EQ(CrazyCardDisplay::GetFaceCel(CardOf("QH"), true), 39 + 11);
    EXPECT_EQ(CrazyCardDisplay::GetFaceCel(CardOf("AS"), false), 0);
}

TEST_F(CrazyRoomTest, TheDealSoundsForTheBottomSeatOnlyAndPaceZeroMovesNothing) {
    StartCrazy({.pace = 6});
    ASSERT_TRUE(RunUntil([&] { return !State().NeedsDeal() && Idle(); }));
    EXPECT_EQ(SoundsLogged(4001), 1);
    EXPECT_EQ(SoundsLogged(4002), State().GetDealHandSize()) << "one per card dealt to seat 0";
}

TEST_F(CrazyRoomTest, AtPaceZeroNothingMovesAndAPlayLandsInTheNextFrames) {
    StartCrazy({});
    bool moved = false;
    m_onFrame = [&] {
        for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
            for (int i = 0; i < CRAZY_PILE_SIZE; i++) moved |= Seat(seat)->GetCard(i)->GetMotion() != nullptr;
    };
    for (int turn = 0; turn < 6; turn++) {
        ASSERT_TRUE(RunToHumanTurn());
        const int held = State().CountCardsInHand(0);
        const CardCode card = FirstCard(0, true);
        if (card == EMPTY_CARD)
            ClickDrawPile();
        else
            ClickCard(Seat(0)->FindCard(card));
        Step();
        EXPECT_NE(State().CountCardsInHand(0), held) << turn;
        if (State().IsHandOver()) break;
    }
    EXPECT_FALSE(moved);
}

TEST_F(CrazyRoomTest, AReshuffleShowsThePileReducedToTheUpcardWithTheShuffleSound) {
    StartCrazy({.pace = 3, .options = Options(CRAZY_GAMETYPE_NORMAL, 0, 2, true)});
    ASSERT_TRUE(RunToHumanTurn());
    // All but one card of the draw pile go under the up-card.
    CrazyStateBlock& b = State().Live();
    const CardCode up = b.m_aDiscardPile[b.m_nDiscardTop];
    b.m_nDiscardTop--;
    while (b.m_nDrawTop > 0) {
        b.m_aDiscardPile[++b.m_nDiscardTop] = b.m_aDrawPile[b.m_nDrawTop];
        b.m_aDrawPile[b.m_nDrawTop--] = EMPTY_CARD;
    }
    b.m_aDiscardPile[++b.m_nDiscardTop] = up;
    OpenCrazyDisplay()->Refresh(false);
    const int shuffles = SoundsLogged(4001);
    const int held = State().CountCardsInHand(0);
    ClickDrawPile();
    ASSERT_TRUE(RunUntil([&] { return State().GetDiscardCount() == 1; }, 600));
    EXPECT_EQ(State().CountCardsInHand(0), held + 1);
    EXPECT_GT(State().GetDrawPileCount(), 20);
    EXPECT_EQ(State().GetUpcard(), up);
    EXPECT_EQ(OpenCrazyDisplay()->GetDiscardPile()->GetVisibleCount(), 1);
    EXPECT_EQ(SoundsLogged(4001), shuffles + 1);
    EXPECT_TRUE(OpenCrazyRoom()->HasActiveScript()) << "the flow waits for the shuffle sound";
}

// A game restored with the draw pile empty and discards to shuffle back (the reshuffles of the
// hand are not saved): the human without a legal card neither passes (the rules count the discards
// as drawable) nor waits for ever on an empty pile: the flow shuffles them back first.
TEST_F(CrazyRoomTest, ARestoredEmptyDrawPileIsRefilledBeforeTheHumanDraws) {
    StartCrazy({.pace = 3, .options = Options(CRAZY_GAMETYPE_NORMAL, 0, 2, true)});
    ASSERT_TRUE(RunToHumanTurn());
    SetUpcard(CardOf("5H"));
    GiveSeat0({CardOf("2C"), CardOf("3C"), CardOf("4C"), CardOf("6C"), CardOf("7C")});
    ASSERT_EQ(State().CountCardsInHand(0), 5);
    CrazyStateBlock& b = State().Live();
    const CardCode up = b.m_aDiscardPile[b.m_nDiscardTop];
    b.m_nDiscardTop--;
    while (b.m_nDrawTop >= 0) {
        b.m_aDiscardPile[++b.m_nDiscardTop] = b.m_aDrawPile[b.m_nDrawTop];
        b.m_aDrawPile[b.m_nDrawTop--] = EMPTY_CARD;
    }
    b.m_aDiscardPile[++b.m_nDiscardTop] = up;
    State().TakeSnapshot();
    std::vector<uint8_t> saved(CRAZY_SAVED_GAME_SIZE);
    OpenCrazyRoom()->SaveState(saved.data());
    OpenCrazyRoom()->RestoreState(saved.data());
    ASSERT_EQ(State().GetDrawPileCount(), 0);
    ASSERT_FALSE(State().MustCurrentPlayerPass());

    Step(2);
    ASSERT_TRUE(RunToHumanTurn());
    ASSERT_TRUE(State().HasNoLegalPlay());
    int held = 0;
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) held += State().CountCardsInHand(seat);
    EXPECT_EQ(State().GetDrawPileCount() + 1 + held, 52) << "the discards went back";
    EXPECT_EQ(State().GetDiscardCount(), 1);
    EXPECT_EQ(State().GetUpcard(), up);
    EXPECT_EQ(OpenCrazyDisplay()->GetDrawPile()->GetVisibleCount(), State().GetDrawPileCount());
    ClickDrawPile();
    ASSERT_TRUE(RunUntil([&] { return State().CountCardsInHand(0) == 6; }, 600));
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// With nothing left to draw, a human without a legal card passes by itself, whatever the table
// shows meanwhile.
TEST_F(CrazyRoomTest, WithNothingToDrawTheHumansTurnPassesByItself) {
    StartCrazy({.pace = 3, .options = Options(CRAZY_GAMETYPE_NORMAL, 0, 2, false)});
    ASSERT_TRUE(RunToHumanTurn());
    SetUpcard(CardOf("5H"));
    GiveSeat0({CardOf("2C"), CardOf("3C"), CardOf("4C"), CardOf("6C"), CardOf("7C")});
    CrazyStateBlock& b = State().Live();
    const CardCode up = b.m_aDiscardPile[b.m_nDiscardTop];
    b.m_nDiscardTop--;
    while (b.m_nDrawTop >= 0) {
        b.m_aDiscardPile[++b.m_nDiscardTop] = b.m_aDrawPile[b.m_nDrawTop];
        b.m_aDrawPile[b.m_nDrawTop--] = EMPTY_CARD;
    }
    b.m_aDiscardPile[++b.m_nDiscardTop] = up;
    ASSERT_TRUE(State().MustCurrentPlayerPass());
    EXPECT_FALSE(OpenCrazyDisplay()->GetDrawPile()->IsSelectable());
    OpenCrazyRoom()->CueRoomScript(0);
    ASSERT_TRUE(RunUntil([&] { return State().GetCurrentPlayer() != 0; }, 600));
    EXPECT_EQ(State().CountCardsInHand(0), 5);
    EXPECT_EQ(State().Live().m_nPasses, 1);
}

TEST_F(CrazyRoomTest, AnAnnouncementWaitsASecondButNotAfterTheHandsLastCard) {
    StartCrazy({.pace = 3, .options = Options(CRAZY_GAMETYPE_VERYCRAZY, 0, 2)});
    ASSERT_TRUE(RunToHumanTurn());
    SetUpcard(CardOf("5S"));
    GiveSeat0({CardOf("JS")});
    const int skips = SoundsLogged(4009);
    ClickCard(Seat(0)->FindCard(CardOf("JS")));
    auto announcing = [&] {
        kivScript* room = OpenCrazyRoom()->GetScript();
        kivScript* play = room ? room->GetScript() : nullptr;
        return play && dynamic_cast<CrazyVeryCrazyCardScript*>(play->GetScript()) != nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return announcing() && SoundsLogged(4009) > skips; }, 600));
    kivScript* announcement = OpenCrazyRoom()->GetScript()->GetScript()->GetScript();
    EXPECT_EQ(announcement->GetNextState(), 1);
    EXPECT_NEAR(announcement->GetTimer() - GetEngineGameTime(), 60, 2);
    EXPECT_EQ(SoundsLogged(4009), skips + 1);
    ASSERT_TRUE(RunUntil([&] { return !announcing(); }, 200));

    // The last card of the hand is a king: no announcement.
    ASSERT_TRUE(RunToHumanTurn());
    LeaveSeat0TheLastKing();
    const int kings = SoundsLogged(993406000);
    bool announced = false;
    m_onFrame = [&] { announced |= announcing(); };
    ClickCard(Seat(0)->FindCard(CardOf("KD")));
    ASSERT_TRUE(RunUntil([&] { return State().IsHandOver() && Idle(); }, 600));
    EXPECT_FALSE(announced);
    EXPECT_EQ(SoundsLogged(993406000), kings);
}

TEST_F(CrazyRoomTest, SavedMidHandTheSameBytesComeBackAndPlayGoesOn) {
    StartCrazy({.pace = 3});
    ASSERT_TRUE(RunToHumanTurn());
    // Before the first play a restart or leaving asks nothing.
    EXPECT_TRUE(OpenCrazyRoom()->IsGameOver());
    const size_t boxes = BoxesShown();
    EXPECT_TRUE(OpenCrazyRoom()->ConfirmLeaveGame());
    EXPECT_EQ(BoxesShown(), boxes);

    for (int guard = 0; guard < 20 && State().GetDiscardCount() < 3; guard++) {
        ASSERT_TRUE(RunToHumanTurn());
        const CardCode card = FirstCard(0, true);
        if (card == EMPTY_CARD)
            ClickDrawPile();
        else
            ClickCard(Seat(0)->FindCard(card));
    }
    ASSERT_TRUE(RunToHumanTurn());
    ASSERT_FALSE(OpenCrazyRoom()->IsGameOver());
    ASSERT_EQ(OpenCrazyRoom()->GetSaveStateSize(), 908);
    std::vector<uint8_t> saved(908);
    OpenCrazyRoom()->SaveState(saved.data());
    EXPECT_TRUE(OpenCrazyRoom()->AcceptsSavedState(saved.data(), 908));
    EXPECT_FALSE(OpenCrazyRoom()->AcceptsSavedState(saved.data(), 907));
    const int held = State().CountCardsInHand(0);

    ClickDrawPile();
    ASSERT_TRUE(RunUntil([&] { return State().CountCardsInHand(0) != held; }, 600));
    OpenCrazyRoom()->RestoreState(saved.data());
    std::vector<uint8_t> again(908), live(908);
    OpenCrazyRoom()->SaveState(again.data());
    EXPECT_EQ(again, saved);
    State().Live().Write(live.data(), live.size());
    EXPECT_EQ(live, saved) << "the live block equals the snapshot";
    EXPECT_EQ(State().CountCardsInHand(0), held);
    // Play goes on from the restored position.
    ASSERT_TRUE(RunToHumanTurn());
    const int discards = State().GetDiscardCount();
    ClickDrawPile();
    ASSERT_TRUE(RunUntil([&] { return State().GetDiscardCount() != discards || HumanToMove(); }, 5000));
}

TEST_F(CrazyRoomTest, TwoHumansLookAwayBeforeEachTurnAndSeeOnlyTheirOwnHand) {
    StartCrazy({.players = 2, .humans = 2});
    int turns = 0, changes = 0, lastSeat = -1;
    size_t boxes = BoxesShown();
    for (int guard = 0; guard < 40000 && changes < 6; guard++) {
        const int seat = State().GetCurrentPlayer();
        if (!HumanToMove(seat)) {
            Step();
            continue;
        }
        // At each change of player the look-away box came first, with this player's name; the
        // other hand shows its back.
        if (seat != lastSeat) {
            ASSERT_GT(BoxesShown(), boxes) << turns;
            const auto& box = Headless().m_boxes.GetShown().back();
            EXPECT_EQ(box.caption, GetString("SID_CRAZY_LOOKAWAY"));
            EXPECT_NE(box.text.find(seat == 0 ? "Sam" : "Tess"), std::string::npos) << box.text;
            changes++;
        }
        lastSeat = seat;
        EXPECT_FALSE(Seat(seat)->GetCard(0)->m_bFaceDown);
        EXPECT_TRUE(Seat(1 - seat)->GetCard(0)->m_bFaceDown);
        const CardCode card = FirstCard(seat, true);
        boxes = BoxesShown();
        if (card == EMPTY_CARD) {
            ClickDrawPile();
        } else {
            ClickCard(Seat(seat)->FindCard(card));
            if (GetRank(card) == EIGHT) {
                ASSERT_TRUE(RunUntil([&] { return SuitOwed(); }, 200));
                ClickSuitButton(0);
            }
        }
        Step();
        turns++;
        if (State().IsHandOver()) break;
    }
    EXPECT_GE(changes, 2);
}

// The hand's result, in its box or (with a score target) in the standings: OK deals on; Esc puts
// it away and leaves the finished hand on the table until the Next Hand button deals.
struct ResultsCase {
    int target;
    bool esc;
};

class CrazyResultsTest : public CrazyRoomTest, public ::testing::WithParamInterface<ResultsCase> {
protected:
    // The human plays his last card: the hand is over.
    void PlayTheLastCard() {
        ASSERT_TRUE(RunToHumanTurn());
        LeaveSeat0TheLastKing();
        ClickCard(Seat(0)->FindCard(CardOf("KD")));
    }
};

TEST_P(CrazyResultsTest, EscPutsTheResultsAwayAndNextHandDeals) {
    const ResultsCase c = GetParam();
    StartCrazy({.options = Options(CRAZY_GAMETYPE_NORMAL, c.target, 2)});
    kivButton* next = OpenCrazyDisplay()->GetNextHandButton();
    ASSERT_NE(next, nullptr);
    const size_t boxes = BoxesShown();
    if (c.target == 0 && c.esc) Headless().m_boxes.QueueAnswer(plat::IDCANCEL);
    PlayTheLastCard();
    // A new hand: dealt and under way.
    auto dealt = [&] { return !State().IsHandOver() && State().CountCardsInHand(0) > 0; };
    if (c.target == 0) {
        ASSERT_TRUE(RunUntil([&] { return BoxesShown() > boxes; }, 2000));
        const auto& box = Headless().m_boxes.GetShown().back();
        EXPECT_NE(box.text.find("wins the hand"), std::string::npos) << box.text;
        EXPECT_TRUE(box.style & MB_OWN_ESCAPECLOSES);
    } else {
        CrazyStandingsDialog* standings = OpenCrazyDisplay()->GetStandings();
        ASSERT_TRUE(RunUntil([&] { return standings->IsShown(); }, 2000));
        TypeKey(27);
        EXPECT_FALSE(standings->IsShown());
    }
    if (!c.esc) {
        ASSERT_TRUE(RunUntil(dealt, 2000));
        EXPECT_FALSE(next->IsVisible());
        return;
    }
    Step(300);
    EXPECT_TRUE(State().IsHandOver()) << "nothing dealt on by itself";
    EXPECT_EQ(State().CountCardsInHand(0), 0);
    ASSERT_TRUE(next->IsVisible());
    ClickButton(next);
    ASSERT_TRUE(RunUntil(dealt, 2000));
    EXPECT_FALSE(next->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Results, CrazyResultsTest,
                         ::testing::Values(ResultsCase{0, true}, ResultsCase{0, false},
                                           ResultsCase{100, true}));

// The Mau-Mau rule set switched on: a playable drawn card brings its two buttons and nothing
// else may be clicked; the draw pile refuses a player holding a legal card.
TEST_F(CrazyRoomTest, UnderMauMauADrawnCardIsPlayedOrPassedWithItsButtons) {
    const CrazySwitchesForTest mauMau({.mauMauRules = true, .ownArtwork = true});
    StartCrazy({});
    auto clickButton = [&](kivButton* button) {
        Click(button->GetX() + button->GetCelOffsetX() + button->GetWidth() / 2,
              button->GetY() + button->GetCelOffsetY() + button->GetHeight() / 2);
    };
    auto drawPlayable = [&] {
        ASSERT_TRUE(RunToHumanTurn());
        SetUpcard(CardOf("5H"));
        GiveSeat0({CardOf("2C"), CardOf("3C"), CardOf("4C"), CardOf("6C"), CardOf("7C")});
        CrazyStateBlock& b = State().Live();
        Swap(CardOf("9H"), &b.m_aDrawPile[b.m_nDrawTop]);
        ClickDrawPile();
        ASSERT_TRUE(RunUntil([&] { return State().GetDrawnCard() == CardOf("9H") && Idle(); }, 600));
        Step(2);
    };

    drawPlayable();
    EXPECT_EQ(State().GetCurrentPlayer(), 0);
    CrazyClickableCardDisplay* drawn = Seat(0)->FindCard(CardOf("9H"));
    ASSERT_NE(drawn, nullptr);
    for (int i = 0; i < 2; i++) {
        kivButton* button = OpenCrazyDisplay()->GetDrawnCardButton(i);
        EXPECT_TRUE(button->IsVisible()) << i;
        EXPECT_EQ(button->GetX(), drawn->GetX() + 30) << i;
        EXPECT_EQ(button->GetY(), drawn->GetY() + 30) << i;
    }
    for (int i = 0; i < State().CountCardsInHand(0); i++)
        EXPECT_FALSE(Seat(0)->GetCard(i)->IsSelectable()) << i;
    EXPECT_FALSE(OpenCrazyDisplay()->GetDrawPile()->IsSelectable());
    clickButton(OpenCrazyDisplay()->GetDrawnCardButton(0));
    ASSERT_TRUE(RunUntil([&] { return State().GetUpcard() == CardOf("9H"); }, 600));
    EXPECT_FALSE(OpenCrazyDisplay()->GetDrawnCardButton(0)->IsVisible());

    // Passed on with the other button: the next seat plays, the card stays in the hand.
    drawPlayable();
    const int held = State().CountCardsInHand(0);
    clickButton(OpenCrazyDisplay()->GetDrawnCardButton(1));
    EXPECT_NE(State().GetCurrentPlayer(), 0);
    EXPECT_EQ(State().CountCardsInHand(0), held);
    EXPECT_EQ(State().GetDrawnCard(), EMPTY_CARD);

    // Holding a legal card, the draw pile says so and draws nothing.
    ASSERT_TRUE(RunToHumanTurn());
    SetUpcard(CardOf("5H"));
    GiveSeat0({CardOf("9D"), CardOf("5S")});
    const int before = State().CountCardsInHand(0);
    const size_t boxes = BoxesShown();
    ClickDrawPile();
    Step(2);
    ASSERT_EQ(BoxesShown(), boxes + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CRAZY_MUSTPLAYPLAYABLE"));
    EXPECT_EQ(State().CountCardsInHand(0), before);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// The game's own artwork switched off: the cards take the player's deck, the suit owed is named
// on the choose-suit panel, and the named suit's plain sign fades in over the discard pile.
TEST_F(CrazyRoomTest, InThePlayersOwnDesignThePanelNamesTheSuitAndItsSignFadesIn) {
    const CrazySwitchesForTest design({.mauMauRules = false, .ownArtwork = false});
    StartCrazy({.pace = 3});
    EXPECT_FALSE(OpenCrazyRoom()->HasOwnBackground());
    ASSERT_TRUE(RunToHumanTurn());
    CrazyClickableCardDisplay* card = Seat(0)->GetCard(0);
    EXPECT_EQ(card->GetCardView(), card->CardDisplay::GetCardView());
    EXPECT_EQ(card->GetCardCel(), card->CardDisplay::GetCardCel());
    EXPECT_NE(card->GetCardView(), crazy_pictures::kFacesUpright);

    GiveSeat0({CardOf("8C")});
    ClickCard(Seat(0)->FindCard(CardOf("8C")));
    kivView* panel = OpenCrazyDisplay()->GetChooseSuitPanel();
    ASSERT_TRUE(RunUntil([&] { return Idle() && panel->IsVisible(); }, 600));
    for (int i = 0; i < CRAZY_SUIT_BUTTONS; i++)
        EXPECT_FALSE(OpenCrazyDisplay()->GetSuitButton(i)->IsVisible()) << i;
    // The fourth well names hearts.
    Click(panel->GetX() + 25 + 3 * 42, panel->GetY() + 25);
    EXPECT_EQ(State().GetChosenSuit(), HEARTS);
    EXPECT_FALSE(panel->IsVisible());
    kivActor* sign = OpenCrazyDisplay()->GetSuitSign();
    EXPECT_EQ(sign->GetView(), crazy_pictures::kPlainSuitSignBase + HEARTS);
    EXPECT_TRUE(sign->IsVisible());
    EXPECT_LT(sign->GetAlpha(), 60);
    ASSERT_TRUE(RunUntil([&] { return sign->GetAlpha() >= 240; }, 120));
    EXPECT_EQ(sign->GetX(), OpenCrazyDisplay()->GetDiscardPile()->GetTopCardX());
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// The hover hint ids of the table while the human is to act, and none on a computer's turn.
TEST_F(CrazyRoomTest, HoverHintsNameTheTableElementUnderThePointer) {
    StartCrazy({.options = Options(CRAZY_GAMETYPE_VERYCRAZY, 0, 2)});
    ASSERT_TRUE(RunToHumanTurn());
    CrazyStockDisplay* discards = OpenCrazyDisplay()->GetDiscardPile();
    struct Case {
        const char* what;
        kivFeature* feature;
        int id;
    };
    const Case cases[] = {
        {"the discard pile", discards->GetTopCardDisplay(), 1000245},
        {"the draw pile", OpenCrazyDisplay()->GetDrawPile()->GetTopCardDisplay(), 1000244},
        {"the direction panel", OpenCrazyDisplay()->GetDirectionPanel(), 1000247},
        {"the human's card", Seat(0)->GetCard(0), 1000508},
        {"a computer's card", Seat(1)->GetCard(0), 0},
        {"the status line", OpenCrazyDisplay()->GetStatusText(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(OpenCrazyRoom()->GetHoverHint(c.feature, 0, 0), c.id) << c.what;

    // While a suit is owed the discard pile names it.
    GiveSeat0({CardOf("8C")});
    ClickCard(Seat(0)->FindCard(CardOf("8C")));
    ASSERT_TRUE(RunUntil([&] { return SuitOwed(); }, 200));
    EXPECT_EQ(OpenCrazyRoom()->GetHoverHint(discards->GetTopCardDisplay(), 0, 0), 1000246);
    ClickSuitButton(0);
    ASSERT_NE(State().GetCurrentPlayer(), 0);
    EXPECT_EQ(OpenCrazyRoom()->GetHoverHint(discards->GetTopCardDisplay(), 0, 0), 0) << "a computer's turn";
    EXPECT_EQ(OpenCrazyRoom()->GetGameWinner(), -1);
}

TEST_F(CrazyRoomTest, RewardPricesFollowSkillTargetAndPlayers) {
    EXPECT_EQ(PriceCrazyReward(36, {.skillLevel = 3, .scoreTarget = 400, .players = 3}), 701);
    EXPECT_EQ(PriceCrazyReward(36, {.skillLevel = 2, .scoreTarget = 100, .players = 4}), 150);
    EXPECT_EQ(PriceCrazyReward(36, {.skillLevel = 2, .scoreTarget = 0, .players = 4}), 75);
    EXPECT_EQ(PriceCrazyReward(37, {.skillLevel = 1, .scoreTarget = 200, .players = 2}),
              300 * 75 / 100 * 3 * 150 / 100);
    EXPECT_EQ(PriceCrazyReward(99, {}), 0);
    StartCrazy({.players = 3, .options = Options(CRAZY_GAMETYPE_NORMAL, 400, 3)});
    RoomInterface* descriptor = m_shell->GetRoomInterface(CRAZY_GAME_NUMBER);
    ASSERT_NE(dynamic_cast<CrazyEightsRoomInterface*>(descriptor), nullptr);
    EXPECT_EQ(descriptor->GetRewardValue(36), 701);
    EXPECT_EQ(descriptor->GetRewardTriggerCount(), 7);
    RewardTrigger trigger;
    ASSERT_TRUE(descriptor->GetRewardTrigger(42, &trigger));
    EXPECT_EQ(trigger.m_nBaseValue, 700);
    EXPECT_STREQ(trigger.m_szNameKey, "SID_CRAZY_REWARDS_TRIGGERNAME7");
    // The rest of the descriptor: seats, names, menus.
    PlayerCountLimits limits;
    ASSERT_TRUE(descriptor->GetPlayerCountLimits(&limits, -1));
    EXPECT_EQ(limits.m_nMinPlayers, 2);
    EXPECT_EQ(limits.m_nMaxHumans, 4);
    EXPECT_EQ(limits.m_nMaxComputers, 3);
    EXPECT_FALSE(descriptor->GetPlayerCountLimits(nullptr, -1));
    EXPECT_STREQ(descriptor->GetShortName(), "crazy");
    EXPECT_EQ(descriptor->GetGameRoomId(), 3108000);
    EXPECT_EQ(descriptor->GetGameDataSize(), 24);
    EXPECT_EQ(descriptor->GetGameMenuEntries()[0].m_nId, 3108000);
    EXPECT_EQ(descriptor->GetGameMenuEntries()[1].m_nId, -1);
    EXPECT_FALSE(descriptor->HandleMenuCommand(3108000, 100031));
    EXPECT_FALSE(descriptor->HasBeenPlayed());
}

// Every seat a computer, as in the demonstration: whole games to a winner, the table showing
// the state whenever the flow rests, no assertion.
class CrazyDemoTest : public CrazyRoomTest, public testing::WithParamInterface<int> {};

TEST_P(CrazyDemoTest, ComputersPlayWholeGamesOfEveryKindToAWinner) {
    const int pace = GetParam();
    struct Kind {
        int type, target, skill;
    };
    std::vector<Kind> kinds;
    // Each skill with each game type; without flights the scored games go through every target.
    for (int skill = 1; skill <= 3; skill++)
        for (int type = 0; type <= 1; type++)
            kinds.push_back({type, pace == 0 ? ((skill - 1) * 2 + type) % 5 * 100 : 0, skill});
    StartCrazy({.pace = pace, .options = Options(kinds[0].type, kinds[0].target, kinds[0].skill, true)});
    // Every seat plays itself as in the demonstration, whose driver stays on this game.
    m_shell->SetDemoRunning(true);
    GetDemoState().nextStepTime = 1 << 30;
    bool shown = true;
    m_onFrame = [&] {
        if (!OpenCrazyState() || OpenCrazyRoom()->HasActiveScript() || State().NeedsDeal()) return;
        shown &= OpenCrazyDisplay()->GetDrawPile()->GetVisibleCount() == State().GetDrawPileCount();
        shown &= OpenCrazyDisplay()->GetDiscardPile()->GetVisibleCount() == State().GetDiscardCount();
        // The switched-off Mau-Mau pieces never show.
        shown &= !OpenCrazyDisplay()->GetDrawnCardButton(0)->IsVisible() &&
                 !OpenCrazyDisplay()->GetDrawnCardButton(1)->IsVisible() &&
                 !OpenCrazyDisplay()->GetChooseSuitPanel()->IsVisible();
        shown &= State().Live().m_nLastEvent != CRAZY_EVENT_MAUMAUPASS;
        for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
            const int n = State().CountCardsInHand(seat);
            shown &= n == 0 || Seat(seat)->GetCard(n - 1)->IsVisible();
            shown &= !Seat(seat)->GetCard(n)->IsVisible();
        }
    };
    for (size_t k = 0; k < kinds.size(); k++) {
        SCOPED_TRACE(testing::Message() << "type " << kinds[k].type << " target " << kinds[k].target
                                        << " skill " << kinds[k].skill);
        State().SetGameType(kinds[k].type);
        State().SetScoreTarget(kinds[k].target);
        State().SetSkillLevel(kinds[k].skill);
        if (k > 0) OpenCrazyRoom()->NewGame(false);
        ASSERT_TRUE(RunUntil([&] { return State().HasGameWinner(); }, 400000));
        EXPECT_TRUE(shown);
    }
    m_shell->SetDemoRunning(false);
    GetDemoState().nextStepTime = 0;
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

INSTANTIATE_TEST_SUITE_P(Paces, CrazyDemoTest, testing::Values(0, 6));

}  // namespace crazyroom_tests
