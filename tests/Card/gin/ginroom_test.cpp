// The Gin room driven frame by frame with injected clicks on the headless platform: the up-card
// turns, reordering by drag, Knock and a knocking discard, the locked table during a flight, the
// stacked and the interrupted deal, the computer's knock pause, the showdown layout, the score
// panel and the sheet, and a game saved and restored in mid-hand.
#include "Card/gin/ginroom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Card/cardshell.h"
#include "Card/gin/ginanimations.h"
#include "Card/gin/gincarddisplay.h"
#include "Card/gin/gindisplay.h"
#include "Card/gin/gingame.h"
#include "Card/gin/gingamedata.h"
#include "Card/gin/ginpiledisplay.h"
#include "Card/gin/ginplayerdisplay.h"
#include "Card/gin/ginroominterface.h"
#include "Card/gin/ginscoredisplay.h"
#include "Card/gin/ginsettingspage.h"
#include "Card/gin/ginstandingsdialog.h"
#include "Card/gin/ginstate.h"
#include "Card/gin/gintable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roominterface.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/Card/gin/gintesttable.h"
#include "tests/Card/testsignin.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/testplayer.h"

namespace ginroom_tests {

using dravo_test::Headless;
using gin_test::CardOf;
using gin_test::SetHand;
using plat::WindowMessage;

// Looked up on each call and not kept, so a test never holds a table from a room that has closed.
// It is null until the room has opened, which StartGin waits for.
GinTable* Table() {
    return FindOpenGinTable();
}
// This and the two helpers below go through the table without a null check, so they may be used
// only after StartGin has succeeded.
GinState& State() {
    return Table()->GetState();
}
GinStateBlock& Block() {
    return State().Block();
}
GinDisplay& Display() {
    return Table()->GetDisplay();
}

// Deck 1 of the lessons: the non-dealer's cards at even places, the up card last.
const char* const kStackedDeck =
    "6D 10H 5S 8C 8H 8D 10D 3S 6S AS KC KH 9H JC 6C KS 4S 7C JD 2S 8S 9S 10S JS QS AH 2H 3H 4H 5H 7H QH "
    "AD 2D 3D 4D 5D 7D 9D QD AC 2C 3C 4C 5C 9C 10C QC KD 6H 7S JH";

// Tests drive the real room through clicks and frames, then compare the state block with what the
// displays show. Where a rare position is needed, they write it into the block and call Refresh,
// because the displays do not follow such a write by themselves.
class GinRoomTest : public dravo_test::SignedInCardGameTest {
protected:
    // Signs a human in at seat 0 with the pace and the options, then starts Gin.
    void StartGin(int pace, int variant = GIN_VARIANT_GIN) {
        // The shell must stand at the main menu, as signing in and choosing the game both start
        // from there.
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        human->GetGameSettings()->m_bSpeech = 0;
        // The options are read, changed and written back as a whole, so only the variant differs
        // from what the player had. This comes before GoToGame so that the room opens with it.
        GinGameData data;
        data.Read(human->GetGameData(GIN_GAME_NUMBER), GIN_GAME_DATA_SIZE);
        data.m_nVariant = static_cast<uint8_t>(variant);
        data.Write(human->GetGameData(GIN_GAME_NUMBER), GIN_GAME_DATA_SIZE);
        ASSERT_TRUE(m_shell->GoToGame(GIN_GAME_NUMBER, -1, false));
        // The room does not have to be open when GoToGame returns, so frames run until its table
        // can be found.
        ASSERT_TRUE(RunUntil([] { return Table() != nullptr; }));
    }
    // A new match with `dealer` dealing, shuffled.
    void Redeal(int dealer) {
        // Reset comes first to drop any animation still running, which could otherwise finish its
        // move in the new match. The dealer must be set before StartMatch, which starts from it.
        Display().Reset();
        Block().m_nDealer = dealer;
        Table()->GetGame().StartMatch();
    }
    bool Busy() { return Table()->GetRoom().HasActiveScript(); }
    bool HumanChoosesUpCard() {
        return Block().m_bAwaitingUpCardChoice && State().GetCurrentPlayer() == 0 && !Busy();
    }
    bool HumanDraws() {
        // Turns 1 and 2 are left out since they decide on the up card. Ten cards in hand means the
        // draw is still to come, and the table must be free of scripts for a click to count.
        return !State().IsHandOver() && State().GetTurnNumber() > 2 && State().GetCurrentPlayer() == 0 &&
               State().CountHand(0) == GIN_DEAL_SIZE && !Busy();
    }
    bool HumanDiscards() {
        return Block().m_bAwaitingDiscard && State().CountHand(0) == GIN_HAND_SIZE && !Busy();
    }
    // Passes on the up card and draws from the stock whenever the human is asked, until `done`.
    bool PlayUntil(const std::function<bool()>& done, int frames = 40000) {
        // The condition is tested before each action, so the helper stops with the human still to
        // decide and nothing clicked. Clicks and plain frames both use up the count, which ends a
        // game that gets stuck.
        for (int i = 0; i < frames; i++) {
            if (done()) return true;
            if (HumanChoosesUpCard())
                ClickButton(Display().GetPassButton());
            else if (HumanDraws())
                ClickPile(Display().GetStock());
            else if (HumanDiscards())
                RightClickCard(Display().GetPlayer(0)->FindCard(State().Player(0).m_nDrawnCard));
            else
                Step();
        }
        // Tested once more, because the last pass through the loop may have brought the condition
        // about.
        return done();
    }
    void ClickPile(GinPileDisplay* pile) {
        CardDisplay* top = pile->GetTopCardDisplay();
        Click(top->GetX() + 20, top->GetY() + 40);
    }
    // Cards in the hand overlap and lie 30 apart, so a point 8 from the left edge is on this card
    // and not on its right neighbour.
    void RightClickCard(CardDisplay* card) { Click(card->GetX() + 8, card->GetY() + 40, true); }
    // The pointer moves onto the card before the press and passes a halfway point before the
    // release, with a frame after each stage, so the display sees a movement and not a jump.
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
    GinCardDisplay* SouthCard(int slot) { return Display().GetPlayer(0)->GetCard(slot); }
    // The list keeps growing for the whole test, so callers compare it with a count taken before
    // the click.
    size_t BoxesShown() { return Headless().m_boxes.GetShown().size(); }
    std::vector<CardCode> Hand(int seat) {
        const CardCode* hand = State().Player(seat).m_aHand;
        // Copies just the cards held, in hand order. It is a snapshot, so a test can compare it
        // after the hand has changed.
        return {hand, hand + State().CountHand(seat)};
    }
};

// With seat 1 dealing the human is first to be offered the up card. The click on the stock must
// change nothing but show one message.
TEST_F(GinRoomTest, OnTheUpCardTurnsTheStockRefusesAndPassOrThePileAreTheChoices) {
    StartGin(0);
    Redeal(1);
    ASSERT_TRUE(RunUntil([&] { return HumanChoosesUpCard(); }));
    EXPECT_TRUE(Display().GetPassButton()->IsVisible());
    EXPECT_FALSE(Display().GetKnockButton()->IsVisible());
    // The computer's cards lie face down; the human's face up in hand order.
    for (int slot = 0; slot < GIN_DEAL_SIZE; slot++) {
        EXPECT_EQ(Display().GetPlayer(1)->GetCard(slot)->m_nCard, FACE_DOWN_CARD) << slot;
        EXPECT_EQ(SouthCard(slot)->m_nCard, State().Player(0).m_aHand[slot]) << slot;
        // Ten cards 30 apart: slot 0 lies at 227 and slot 9 at 497.
        EXPECT_EQ(SouthCard(slot)->GetX(), 227 + 30 * slot);
        EXPECT_EQ(SouthCard(slot)->GetY(), 389);
    }
    // Taken before the click, so the refused draw can be shown to leave the stock as it was.
    const int stock = State().CountStock();
    const size_t shown = BoxesShown();
    ClickPile(Display().GetStock());
    ASSERT_EQ(BoxesShown(), shown + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_GIN_MUSTPASS"));
    EXPECT_EQ(State().CountStock(), stock);
    EXPECT_EQ(State().CountHand(0), GIN_DEAL_SIZE);

    ClickButton(Display().GetPassButton());
    Step();
    EXPECT_EQ(State().GetTurnNumber(), 2);
    EXPECT_EQ(State().GetCurrentPlayer(), 1);
    // With the computer to act neither button shows.
    EXPECT_FALSE(Display().GetPassButton()->IsVisible());
    EXPECT_FALSE(Display().GetKnockButton()->IsVisible());

    // Next hand: the up card taken from the pile.
    Redeal(1);
    ASSERT_TRUE(RunUntil([&] { return HumanChoosesUpCard(); }));
    // Read before the click, because the card leaves the pile when the draw ends. It must then be
    // in the hand exactly once.
    const CardCode up = State().GetTopDiscard();
    ClickPile(Display().GetDiscards());
    ASSERT_TRUE(RunUntil([&] { return HumanDiscards(); }));
    const std::vector<CardCode> hand = Hand(0);
    EXPECT_EQ(std::count(hand.begin(), hand.end(), up), 1);
    // Knock is offered exactly when some discard leaves a knock.
    EXPECT_EQ(Display().GetKnockButton()->IsVisible(), State().MayKnock(0));
}

TEST_F(GinRoomTest, ADragReordersTheHandADropOnThePileGoesBackAndKnockThenADiscardKnocks) {
    StartGin(0);
    Redeal(0);
    ASSERT_TRUE(PlayUntil([&] { return HumanDraws(); }));
    const std::vector<CardCode> before = Hand(0);
    // Card 0 dropped just right of card 2 goes after it.
    GinCardDisplay* first = SouthCard(0);
    const int x = first->GetX(), y = first->GetY();
    // The pointer holds the card 5 from its left edge, so adding 5 to the target puts that edge 10
    // to the right of card 2, at 297. That is past card 2 and short of card 3 at 317.
    Drag(x + 5, y + 30, SouthCard(2)->GetX() + 10 + 5, y + 30);
    std::vector<CardCode> expected = before;
    // The order a, b, c becomes b, c, a and the other cards keep their places.
    std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + 3);
    EXPECT_EQ(Hand(0), expected);
    EXPECT_EQ(SouthCard(2)->m_nCard, before[0]);
    // The dropped card does not stay where it was let go but snaps to its slot, 227 + 60 = 287.
    EXPECT_EQ(SouthCard(2)->GetX(), 227 + 60);

    // Holding ten cards, a drop on the pile only puts the card back.
    GinPileDisplay* pile = Display().GetDiscards();
    const size_t discards = static_cast<size_t>(State().CountDiscards());
    // The vertical start is still the one read from the first card, as all cards of the hand lie
    // on one row.
    Drag(SouthCard(4)->GetX() + 5, y + 30, pile->GetX() + 5, pile->GetY() + 30);
    EXPECT_EQ(Hand(0), expected);
    EXPECT_EQ(static_cast<size_t>(State().CountDiscards()), discards);
    EXPECT_EQ(SouthCard(4)->GetX(), 227 + 120);
    EXPECT_EQ(SouthCard(4)->GetY(), 389);

    ClickPile(Display().GetStock());
    ASSERT_TRUE(RunUntil([&] { return HumanDiscards(); }));
    // A hand that knocks with the king's discard, deadwood 2.
    SetHand(State(), 0, "AS 2S 3S 4H 5H 6H 7C 7D 7H 2D KC");
    // The hand was written straight into the block, so the display must read it again before the
    // Knock button can appear and the king can be found on the table.
    Display().Refresh();
    ASSERT_TRUE(Display().GetKnockButton()->IsVisible());
    // The button only arms the knock and hides itself; the next discard carries it out. Without
    // the king, three melds and 2D remain, which is well within the limit.
    ClickButton(Display().GetKnockButton());
    EXPECT_TRUE(Block().m_bKnockArmed);
    EXPECT_FALSE(Display().GetKnockButton()->IsVisible());
    RightClickCard(Display().GetPlayer(0)->FindCard(CardOf("KC")));
    ASSERT_TRUE(RunUntil([&] { return State().GetKnocker() == 0; }, 200));
    EXPECT_TRUE(State().IsHandOver());
    // The knock discard lies face down.
    EXPECT_EQ(Display().GetDiscards()->GetTopCardDisplay()->m_nCard, FACE_DOWN_CARD);
}

TEST_F(GinRoomTest, NothingOnTheTableReactsWhileACardFlies) {
    // A slower pace makes the card spend several frames in flight, so there is time to click at
    // the table meanwhile.
    StartGin(6);
    Redeal(0);
    ASSERT_TRUE(PlayUntil([&] { return HumanDraws(); }));
    const CardCode top = State().GetTopDiscard();
    ClickPile(Display().GetDiscards());
    ASSERT_TRUE(Busy());
    // Counted while the card is already flying, so a change found later can only come from the
    // clicks below.
    const int stock = State().CountStock();
    const size_t shown = BoxesShown();
    ClickPile(Display().GetStock());
    RightClickCard(SouthCard(0));
    // Calls the handler directly, so the lock must hold there too and not just by the button being
    // hidden or not taking the mouse.
    Display().OnButtonClicked(GIN_BUTTON_KNOCK);
    EXPECT_FALSE(SouthCard(0)->IsSelectable());
    EXPECT_FALSE(Display().GetStock()->IsSelectable());
    EXPECT_EQ(BoxesShown(), shown);
    EXPECT_EQ(State().CountStock(), stock);
    EXPECT_FALSE(Block().m_bKnockArmed);
    // The position changes only when the card arrives.
    EXPECT_EQ(State().CountHand(0), GIN_DEAL_SIZE);
    // Once the script ends the draw takes effect: the hand has eleven cards and remembers the
    // pile's former top as the drawn one.
    ASSERT_TRUE(RunUntil([&] { return !Busy(); }));
    EXPECT_EQ(State().CountHand(0), GIN_HAND_SIZE);
    EXPECT_EQ(State().Player(0).m_nDrawnCard, top);
}

TEST_F(GinRoomTest, AStackedDealIsExactAResetInFlightDropsTheMoveAndAComputerKnockWaits) {
    StartGin(0);
    ASSERT_TRUE(PlayUntil([&] { return HumanDraws() || HumanChoosesUpCard(); }));
    GinRoom& room = Table()->GetRoom();
    Display().Reset();
    Block().m_nDealer = 1;
    // Opens a match without dealing, so both hands are empty and the script below is the only
    // deal. With dealer 1, South is the non-dealer and gets the even places of the deck.
    State().NewMatch();
    // Pace 0: no card flies; the human's hand grows card by card, the computer's shows at the end.
    const auto visible = [&](int seat) {
        int n = 0;
        // Adds each slot's visibility as 0 or 1, over eleven slots, so the count is what the
        // player sees and not what the state holds.
        for (int slot = 0; slot < GIN_HAND_SIZE; slot++)
            n += Display().GetPlayer(seat)->GetCard(slot)->IsVisible();
        return n;
    };
    Display().Refresh();
    int southSteps = 0, lastSouth = visible(0);
    ASSERT_EQ(lastSouth, 0);
    // The plain pointer is kept only to look at the moving card. It is used solely while the room
    // is busy, as nothing here promises that the script outlives its own end.
    auto* deal = new GinDealScript(*Table(), kStackedDeck);
    bool flew = false;
    m_onFrame = [&] {
        if (Busy()) flew |= deal->GetMovingCard()->IsVisible();
        const int south = visible(0);
        // Counts the frames on which the number of South's visible cards changed. Starting from
        // none, ten changes for ten cards mean they appeared one by one.
        southSteps += south != lastSouth;
        lastSouth = south;
    };
    room.StartAnimation(deal);
    ASSERT_TRUE(RunUntil([&] { return !Busy(); }));
    // The callback refers to local variables of this test, so it is removed as soon as the deal is
    // done.
    m_onFrame = nullptr;
    EXPECT_EQ(southSteps, GIN_DEAL_SIZE);
    EXPECT_FALSE(flew);
    const std::vector<CardCode> tokens = gin_test::CardsOf(kStackedDeck);
    std::vector<CardCode> south, north;
    // The first twenty names alternate: South gets 6D, 5S, 8H and so on, North 10H, 8C, 8D. The
    // remaining 32 are the stock of 31 with 7S on top, and JH as the up card.
    for (int i = 0; i < 20; i++) (i % 2 == 0 ? south : north).push_back(tokens[i]);
    std::vector<CardCode> hand = Hand(0);
    std::vector<CardCode> other = Hand(1);
    for (auto* list : {&south, &north, &hand, &other}) std::sort(list->begin(), list->end());
    EXPECT_EQ(hand, south);
    EXPECT_EQ(other, north);
    EXPECT_EQ(State().GetTopDiscard(), tokens[51]);
    EXPECT_EQ(State().CountStock(), 31);
    EXPECT_EQ(State().GetTopOfStock(), tokens[50]);

    // A draw cut short by a reset leaves the position as it was.
    m_shell->GetPlayer(0)->GetGameSettings()->m_nPace = 6;
    // The whole block is kept as bytes, so any field touched by the broken-off draw would show,
    // not just the hands and piles.
    const std::vector<uint8_t> saved = [&] {
        std::vector<uint8_t> bytes(GIN_STATE_BLOCK_SIZE);
        State().WriteSavedGame(bytes.data(), bytes.size());
        return bytes;
    }();
    room.StartAnimation(new GinDrawCardScript(*Table(), 0, true));
    // Five frames are too few for the flight at this pace, which the check for a busy room
    // confirms. The reset thus hits a card in the air.
    Step(5);
    ASSERT_TRUE(Busy());
    Display().Reset();
    EXPECT_FALSE(Busy());
    // Long enough for the card to have landed had the script lived on, so a late move would be
    // caught as well.
    Step(200);
    std::vector<uint8_t> after(GIN_STATE_BLOCK_SIZE);
    State().WriteSavedGame(after.data(), after.size());
    EXPECT_EQ(after, saved);

    // The computer's knock: the knock sound, then 120 ticks before its card flies.
    m_shell->GetPlayer(0)->GetGameSettings()->m_nPace = 0;
    Block().m_nTurnNumber = 5;
    Block().m_nCurrentPlayer = 1;
    SetHand(State(), 1, "AS 2S 3S 4H 5H 6H 7C 7D 7H 2D KC");
    // The same discard is made without and with a knock, so the difference in time can only be the
    // pause for the knock.
    for (bool knock : {false, true}) {
        // A finished discard leaves a knocker, a shorter hand and maybe another player on turn, so
        // all three are put back for each round.
        Block().m_nKnocker = -1;
        SetHand(State(), 1, "AS 2S 3S 4H 5H 6H 7C 7D 7H 2D KC");
        Block().m_nCurrentPlayer = 1;
        room.StartAnimation(new GinDiscardScript(*Table(), 1, CardOf("KC"), knock));
        const int start = GetEngineGameTime();
        // The hand drops below eleven cards at the moment the discard arrives, which ends the
        // measured time. The limit of 400 frames keeps a stuck script from hanging the test.
        for (int frames = 0; State().CountHand(1) == GIN_HAND_SIZE && frames < 400; frames++) Step();
        const int ticks = GetEngineGameTime() - start;
        if (knock)
            EXPECT_GE(ticks, 120);
        else
            EXPECT_LT(ticks, 60);
        EXPECT_EQ(State().GetKnocker(), knock ? 1 : -1);
        // Stops whatever the finished discard has led to before the next round sets up its own
        // position.
        Display().Reset();
    }
}

TEST_F(GinRoomTest, TheShowdownLaysOutMeldsLayOffsAndDeadwood) {
    StartGin(0);
    ASSERT_TRUE(PlayUntil([&] { return HumanDraws() || HumanChoosesUpCard(); }));
    Display().Reset();
    // Each knocker holds a set of three, a run of four and three loose cards, listed in that
    // order. The two cases differ in the seat and thus in the row: 440 for South, 30 for North.
    struct Case {
        int knocker;
        const char* knockerHand;
        int y;
    } cases[] = {
        {0, "7C 7D 7H 3S 4S 5S 6S AH 2D 3C", 440},
        {1, "9C 9D 9H 8S 9S 10S JS AD 2C 3D", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knocker);
        SetHand(State(), c.knocker, c.knockerHand);
        SetHand(State(), GinState::Opponent(c.knocker), "KC KD KH KS QC QD QH QS JC JD");
        Block().m_nKnocker = c.knocker;
        Display().Refresh();
        GinPlayerDisplay* player = Display().GetPlayer(c.knocker);
        // Cards of a group are 20 apart and a new group starts another 60 further on: the set ends
        // at 375, so the run starts at 375 + 20 + 60 = 455.
        const int xs[] = {335, 355, 375, 455, 475, 495, 515, 595, 615, 635};
        std::vector<CardCode> set, run, deadwood;
        for (int i = 0; i < 10; i++) {
            GinCardDisplay* card = player->GetCard(i);
            EXPECT_EQ(card->GetX(), xs[i]) << i;
            EXPECT_EQ(card->GetY(), c.y) << i;
            // The priority rises from left to right in steps of 2, from 10 to 28, so each
            // overlapping card has its own place in the drawing order.
            EXPECT_EQ(card->GetPriority(), 10 + 2 * i) << i;
            (i < 3 ? set : i < 7 ? run : deadwood).push_back(card->m_nCard);
        }
        const std::vector<CardCode> cards = gin_test::CardsOf(c.knockerHand);
        // Groups are compared as sorted lists: the layout promises which cards form a group, while
        // their order inside it is left open here.
        for (auto* list : {&set, &run, &deadwood}) std::sort(list->begin(), list->end());
        std::vector<CardCode> wantSet(cards.begin(), cards.begin() + 3),
            wantRun(cards.begin() + 3, cards.begin() + 7), wantDeadwood(cards.begin() + 7, cards.end());
        for (auto* list : {&wantSet, &wantRun, &wantDeadwood}) std::sort(list->begin(), list->end());
        EXPECT_EQ(set, wantSet);
        EXPECT_EQ(run, wantRun);
        EXPECT_EQ(deadwood, wantDeadwood);
    }
    // The defender lays off on a knock with deadwood; after gin its one-card groups are all
    // deadwood, with no lay-off block.
    for (bool gin : {true, false}) {
        SCOPED_TRACE(gin);
        // The two hands differ in one card. With 4C the clubs form a third meld and the hand is
        // gin; with KH in its place 2C, 3C and KH are deadwood.
        SetHand(State(), 1, gin ? "8C 8D 8H 9S 10S JS QS 2C 3C 4C" : "8C 8D 8H 9S 10S JS QS 2C 3C KH");
        // KS extends North's run of 9S to QS, so it is the one lay-off. The three sevens stay a
        // meld and the other six cards are deadwood in both cases.
        SetHand(State(), 0, "7C 7D 7H KS AH AD 2D 3H 4D 6H");
        Block().m_nKnocker = 1;
        Display().Refresh();
        GinPlayerDisplay* south = Display().GetPlayer(0);
        if (!gin) {
            EXPECT_EQ(south->GetCard(3)->m_nCard, CardOf("KS"));
        }
        // After a plain knock KS stands alone at 455 and the deadwood starts at 475 + 60 = 535.
        // After gin the seven loose cards form one block with no gap, so the second is at 475.
        for (int i = 3; i < 10; i++)
            EXPECT_EQ(south->GetCard(i)->GetX(), 455 + 20 * (i - 3) + (!gin && i > 3 ? 60 : 0)) << i;
    }
}

TEST_F(GinRoomTest, TheScorePanelShowsTheOklahomaUpCardAndTheKnockLimit) {
    StartGin(0, GIN_VARIANT_OKLAHOMA);
    ASSERT_TRUE(PlayUntil([&] { return HumanDraws() || HumanChoosesUpCard(); }));
    GinScoreDisplay* panel = Display().GetScore();
    // An ace as up card gives limit 0, which means only gin will do and has its own text. The ten
    // and the seven give their own values, and each of the three suits has its own view.
    struct Case {
        const char* up;
        int limit;
        const char* text;
        int suitView;
    } cases[] = {{"AD", 0, "A", 3100006}, {"10S", 10, "10", 3100008}, {"7C", 7, "7", 3100005}};
    for (const Case& c : cases) {
        // Up card and limit are both written by hand, because Refresh only shows what the block
        // holds and does not work out one from the other.
        Block().m_nUpCard = CardOf(c.up);
        Block().m_nKnockLimit = c.limit;
        Display().Refresh();
        EXPECT_TRUE(panel->GetOklahomaBox()->IsVisible());
        const std::string text = panel->GetUpCardText()->GetText();
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
        EXPECT_EQ(panel->GetSuitView()->GetView(), c.suitView);
        const std::string limit = panel->GetKnockLimitText()->GetText();
        if (c.limit == 0)
            EXPECT_EQ(limit, GetString("SID_GIN_GINREQUIRED"));
        else
            EXPECT_NE(limit.find(std::to_string(c.limit)), std::string::npos) << limit;
    }
    // The title names the 500 points that the default options set for a match.
    EXPECT_NE(std::string(panel->GetTitle()->GetText()).find("500"), std::string::npos);
}

TEST_F(GinRoomTest, TheSheetExplainsHandGameAndMatch) {
    StartGin(0);
    ASSERT_TRUE(PlayUntil([&] { return HumanDraws() || HumanChoosesUpCard(); }));
    Display().Reset();
    GinStandingsDialog* sheet = Display().GetStandings();
    // Column 0 holds the labels, column 1 the figures of seat 0 and column 2 those of seat 1. The
    // checks below use that to tell whose bonus it is.
    const auto shown = [&](int row, int column) { return sheet->GetCell(row, column)->IsVisible(); };
    const auto text = [&](int row, int column) {
        return std::string(sheet->GetCell(row, column)->GetText());
    };
    // A gin by seat 0 that does not end the game: rows 9 to 11 are hidden.
    SetHand(State(), 0, "7C 7D 7H 3S 4S 5S 6S 8H 9H 10H");
    SetHand(State(), 1, "KC KD KH KS AS 2S 3S 8C 8D 7S");
    Block().m_nKnocker = 0;
    // Seat 0 has three melds and no deadwood, so scoring takes it as gin and the bonus of 25 goes
    // to column 1, while the cell in column 2 stays hidden.
    State().ScoreHand();
    Display().ShowStandings();
    EXPECT_TRUE(sheet->IsShown());
    EXPECT_EQ(text(4, 0), GetString("SID_GIN_GINBONUS"));
    EXPECT_EQ(text(4, 1), "25");
    EXPECT_FALSE(shown(4, 2));
    for (int row : {9, 10, 11})
        for (int column = 0; column < 3; column++) EXPECT_FALSE(shown(row, column)) << row;
    // Compared with the score in the state, so the sheet is tested for showing the right field and
    // not for the arithmetic behind it.
    EXPECT_EQ(text(6, 1), std::to_string(State().Player(0).m_nHandScore));
    sheet->OnButtonClicked(-1);
    EXPECT_FALSE(sheet->IsShown());

    // An undercut: the defender's bonus under its label.
    Display().Reset();
    // The earlier hand has been scored, so a new one is opened first; only then are cards, stock
    // and knocker put in place. The later sections follow the same order.
    State().NewHand();
    SetHand(State(), 0, "7C 7D 7H 3S 4S 5S 6S 8H 9H 2D");
    SetHand(State(), 1, "KC KD KH AS 2S 3S 8C 8D 8S AD");
    // Three cards are left, one more than the two with which the last section gets a tied hand.
    gin_test::SetCards(Block().m_aStock, GIN_PILE_SIZE, "2C 3C 4C");
    Block().m_nKnocker = 0;
    State().ScoreHand();
    // The knocker keeps 2D, worth 2, and the defender AD, worth 1. The lower deadwood of the
    // defender makes it an undercut, and the bonus moves to column 2.
    ASSERT_TRUE(State().IsUndercut());
    Display().ShowStandings();
    EXPECT_EQ(text(4, 0), GetString("SID_GIN_UNDERCUTBONUS"));
    EXPECT_EQ(text(4, 2), "25");
    EXPECT_FALSE(shown(4, 1));
    sheet->Hide();

    // A shutout game: "x 2" in row 11.
    Display().Reset();
    State().NewHand();
    // The deadwood is 8 + 8 + 7 = 23, and with 25 for gin the hand brings 48. That lifts 90 to 138
    // and wins the game.
    State().Player(0).m_nHandsTotal = 90;
    // The loser has no points and no hand won, which makes the game a shutout and doubles the
    // winner's score.
    State().Player(1).m_nHandsTotal = 0;
    State().Player(1).m_nHandsWon = 0;
    SetHand(State(), 0, "7C 7D 7H 3S 4S 5S 6S 8H 9H 10H");
    SetHand(State(), 1, "KC KD KH KS AS 2S 3S 8C 8D 7S");
    gin_test::SetCards(Block().m_aStock, GIN_PILE_SIZE, "2C 3C 4C");
    Block().m_nKnocker = 0;
    State().ScoreHand();
    ASSERT_TRUE(State().IsGameWon());
    Display().ShowStandings();
    // These are the rows that stayed hidden in the first section, where the hand did not end the
    // game.
    for (int row : {9, 10, 11}) EXPECT_TRUE(shown(row, 1)) << row;
    EXPECT_NE(text(11, 1).find(" x 2"), std::string::npos) << text(11, 1);
    EXPECT_EQ(text(11, 2), "0");
    sheet->Hide();

    // A tied hand: the stock down to two cards.
    Display().Reset();
    State().NewHand();
    SetHand(State(), 0, "7C 7D 7H 3S 4S 5S 6S 8H 9H 10H");
    SetHand(State(), 1, "KC KD KH KS AS 2S 3S 8C 8D 7S");
    // No knocker is set after NewHand, so two cards left in the stock end the hand with nobody as
    // winner. The melds that seat 0 holds do not matter, and there is no one for the marker to
    // point at.
    gin_test::SetCards(Block().m_aStock, GIN_PILE_SIZE, "2C 3C");
    ASSERT_EQ(State().GetHandWinner(), -1);
    Display().ShowStandings();
    EXPECT_EQ(std::string(sheet->GetTitleText()->GetText()), GetString("SID_GIN_TIEDHAND"));
    EXPECT_FALSE(sheet->GetMarker()->IsVisible());
    sheet->Hide();
}

TEST_F(GinRoomTest, ASaveInMidHandRestoresTheSameBytesAndTheFlowGoesOn) {
    StartGin(0);
    Redeal(0);
    // By turn 5 a few draws and discards have been made, so the save covers more than a fresh
    // deal.
    ASSERT_TRUE(PlayUntil([&] { return HumanDraws() && State().GetTurnNumber() >= 5; }));
    GinRoom& room = Table()->GetRoom();
    ASSERT_EQ(room.GetSaveStateSize(), 696);
    // The buffer is exactly the size the room has just reported. SaveState is given no length, so
    // a change of the format must change this number too.
    std::vector<uint8_t> saved(696);
    room.SaveState(saved.data());
    EXPECT_TRUE(room.AcceptsSavedState(saved.data(), 696));
    const std::vector<CardCode> hand = Hand(0);
    // Moves the game on after the save, so the restore has a real difference to undo: an eleventh
    // card and a shorter stock.
    ClickPile(Display().GetStock());
    ASSERT_TRUE(RunUntil([&] { return HumanDiscards(); }));
    room.RestoreState(saved.data());
    std::vector<uint8_t> again(696);
    room.SaveState(again.data());
    // Saving again right after the restore must give identical bytes, or a field would be lost or
    // changed on the way in or out.
    EXPECT_EQ(again, saved);
    EXPECT_EQ(Hand(0), hand);
    // The eleventh slot showed the drawn card a moment ago and must be empty again, so the display
    // follows the restored state as well.
    for (int slot = 0; slot < GIN_HAND_SIZE; slot++)
        EXPECT_EQ(SouthCard(slot)->IsVisible(), slot < GIN_DEAL_SIZE) << slot;
    // The flow takes its next step: the human draws again.
    ASSERT_TRUE(RunUntil([&] { return HumanDraws(); }, 100));
    ClickPile(Display().GetStock());
    ASSERT_TRUE(RunUntil([&] { return HumanDiscards(); }));
}

TEST_F(GinRoomTest, AWholeMatchAtPaceZeroClosingEachSheet) {
    StartGin(0);
    Player* human = m_shell->GetPlayer(0);
    // The match is cut to a single game to keep the run short. Both fields are written to the
    // player before Redeal, so the new match begins with them.
    GinGameData data;
    data.Read(human->GetGameData(GIN_GAME_NUMBER), GIN_GAME_DATA_SIZE);
    data.m_nMatchKind = GIN_MATCH_BYGAMES;
    data.m_nMatchGames = 1;
    data.Write(human->GetGameData(GIN_GAME_NUMBER), GIN_GAME_DATA_SIZE);
    Redeal(0);
    int sheets = 0;
    const int matches = State().Block().m_nMatchNumber;
    // The loop ends when the match number changes, which happens once a new match has begun. The
    // guard bounds a flow that stops making progress.
    for (int guard = 0; guard < 400000 && State().Block().m_nMatchNumber == matches; guard++) {
        // The sheet is looked at first, since its OK button must be clicked before play can go on.
        // After that each kind of human decision has its answer, and a frame runs only if nobody
        // is asked.
        if (Display().GetStandings()->IsShown()) {
            sheets++;
            ClickButton(Display().GetStandings()->GetOkButton());
        } else if (HumanDiscards()) {
            // The drawn card goes again, or the first deadwood card.
            RightClickCard(Display().GetPlayer(0)->FindCard(State().Player(0).m_aHand[GIN_HAND_SIZE - 1]));
        } else if (HumanChoosesUpCard()) {
            ClickButton(Display().GetPassButton());
        } else if (HumanDraws()) {
            ClickPile(Display().GetStock());
        } else {
            Step();
        }
    }
    EXPECT_GT(State().Block().m_nMatchNumber, matches);
    // A match needs at least one finished hand, so at least one sheet must have been closed on the
    // way.
    EXPECT_GE(sheets, 1);
}

TEST_F(GinRoomTest, TheSettingsPageAsksForANewMatchOnlyWhenTheChangeNeedsOne) {
    StartGin(0);
    ASSERT_TRUE(PlayUntil([&] { return HumanDraws() && State().GetTurnNumber() >= 4; }));
    GinRoom& room = Table()->GetRoom();
    ASSERT_FALSE(room.IsGameOver());
    // Each case changes one option and asks the rule directly, without pressing OK, so neither the
    // options nor the running match are touched.
    struct Case {
        int option, item;
        bool gameOver, restarts;
    } cases[] = {
        {3, 2, false, false},  // skill
        {2, 2, false, true},   // 1000 points while a match is at stake
        {2, 4, false, true},   // 3 games
        {2, 2, true, false},   // nothing at stake
        {1, 1, true, true},    // Oklahoma Gin, always
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option * 10 + c.item);
        // Opened anew for every case. The three checks of the selections show that the change made
        // in the case before was dropped when the dialog closed.
        room.OpenSettingsDialog(3, false);
        SettingsDialog* dialog = GetSettingsDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetRadioSelection(1), 0);
        EXPECT_EQ(dialog->GetRadioSelection(2), 1);
        EXPECT_EQ(dialog->GetRadioSelection(3), 1);
        dialog->SetRadioSelection(c.option, c.item);
        EXPECT_EQ(GinSettingsNeedRestart(dialog, &State(), c.gameOver), c.restarts);
        room.CloseSettingsDialog();
    }
    // Option 1 restarts even after a finished game, option 5 only while one is still running. For
    // -1 and 9 no restart is announced.
    EXPECT_FALSE(GinSettingsHelpText::WillRestart(-1, false));
    EXPECT_TRUE(GinSettingsHelpText::WillRestart(1, true));
    EXPECT_TRUE(GinSettingsHelpText::WillRestart(5, false));
    EXPECT_FALSE(GinSettingsHelpText::WillRestart(5, true));
    EXPECT_FALSE(GinSettingsHelpText::WillRestart(9, false));

    // A new skill is stored without a new match.
    const int match = Block().m_nMatchNumber;
    room.OpenSettingsDialog(3, false);
    // Items count from 0 and skill levels from 1, so item 2 is stored as level 3.
    GetSettingsDialog()->SetRadioSelection(3, 2);
    GetSettingsDialog()->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    EXPECT_EQ(State().GetGinSkillLevel(), 3);
    EXPECT_EQ(Block().m_nMatchNumber, match);
    // Every item must survive the way to kind and value and back. GinMatchItem takes both games
    // and points, so the one that does not apply is filled with its default, 5 or 500.
    for (int item = 0; item < 6; item++) {
        int kind = 0, value = 0;
        GinMatchOfItem(item, &kind, &value);
        EXPECT_EQ(GinMatchItem(kind, kind == GIN_MATCH_BYGAMES ? value : 5,
                               kind == GIN_MATCH_BYPOINTS ? value : 500),
                  item);
    }
    // No item stands for 700 points, so the function falls back to item 0.
    EXPECT_EQ(GinMatchItem(GIN_MATCH_BYPOINTS, 5, 700), 0);
}

TEST_F(GinRoomTest, TheDescriptorPricesRewardsAnswersItsMenusAndZeroesItsStatistics) {
    // Trigger 73 ranges from 26 to 1311 depending on the options alone. Trigger 99 is not one of
    // Gin's and costs 0 instead of failing.
    struct Case {
        int trigger, skill, variant, kind, games, points, price;
    } cases[] = {
        {73, 3, GIN_VARIANT_GIN, GIN_MATCH_BYPOINTS, 5, 1000, 1311},
        {73, 1, GIN_VARIANT_GIN, GIN_MATCH_BYGAMES, 1, 500, 26},
        {83, 2, GIN_VARIANT_OKLAHOMA, GIN_MATCH_BYGAMES, 5, 500, 700},
        {80, 2, GIN_VARIANT_OKLAHOMA, GIN_MATCH_BYGAMES, 3, 500, 437},
        {99, 2, GIN_VARIANT_GIN, GIN_MATCH_BYPOINTS, 5, 500, 0},
    };
    for (const Case& c : cases) {
        GinGameData options;
        options.m_nSkillLevel = c.skill;
        options.m_nVariant = static_cast<uint8_t>(c.variant);
        options.m_nMatchKind = static_cast<uint8_t>(c.kind);
        options.m_nMatchGames = static_cast<uint8_t>(c.games);
        options.m_nMatchPoints = c.points;
        EXPECT_EQ(PriceGinReward(c.trigger, options), c.price) << c.trigger;
    }

    StartGin(0);
    RoomInterface* game = m_shell->GetRoomInterface(GIN_GAME_NUMBER);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetGameRoomId(), GIN_ROOM_ID);
    EXPECT_EQ(game->GetRewardTriggerCount(), 16);
    RewardTrigger trigger;
    ASSERT_TRUE(game->GetRewardTrigger(73, &trigger));
    EXPECT_STREQ(trigger.m_szNameKey, "SID_GIN_REWARDS_TRIGGERNAME2");
    EXPECT_EQ(trigger.m_nBaseValue, 350);
    // An id outside the table is answered with false, so a caller must check the result before
    // using the trigger.
    EXPECT_FALSE(game->GetRewardTrigger(71, &trigger));
    // With the options the player starts with, the price equals the base value of 350; other
    // options move it away from that.
    EXPECT_EQ(game->GetRewardValue(73), 350);
    // False means the game leaves the command to others: it has nothing for this entry of its own
    // room, nor for a room that is not its own.
    EXPECT_FALSE(game->HandleMenuCommand(GIN_ROOM_ID, MENU_TUTORIALS));
    EXPECT_FALSE(game->HandleMenuCommand(3106001, MENU_GAMES_MAIN));
    PlayerCountLimits limits;
    ASSERT_TRUE(game->GetPlayerCountLimits(&limits, -1));
    EXPECT_EQ(limits.m_nMaxPlayers, 2);
    EXPECT_EQ(limits.m_nMaxHumans, 1);

    GinGameData data;
    // Read before anything is changed, so the two checks below see the options as StartGin left
    // them.
    data.Read(m_shell->GetPlayer(0)->GetGameData(GIN_GAME_NUMBER), GIN_GAME_DATA_SIZE);
    EXPECT_EQ(data.m_nVariant, GIN_VARIANT_GIN);
    EXPECT_EQ(data.m_nMatchPoints, 500);
    // One match won out of four is what the page must later show as 1 (25.00%).
    data.m_nMatchesPlayed = 4;
    data.m_nMatchesWon = 1;
    data.m_nBestHandScore = 61;
    data.Write(m_shell->GetPlayer(0)->GetGameData(GIN_GAME_NUMBER), GIN_GAME_DATA_SIZE);
    ASSERT_TRUE(m_shell->GetPlayer(0)->Save());
    GinRoom& room = Table()->GetRoom();
    EXPECT_FALSE(room.IsMenuItemEnabled(GIN_ROOM_ID)) << "Gin's own entry in the Games menu";
    room.OpenStatisticsDialog();
    StatisticsDialog* statistics = GetStatisticsDialog();
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(game->SelectStatisticsPage(GIN_ROOM_ID));
    // Checked first because the lines below use the page's texts without testing for null.
    ASSERT_NE(statistics->GetText(14), nullptr);
    EXPECT_STREQ(statistics->GetText(2)->GetText(), "4");
    EXPECT_STREQ(statistics->GetText(4)->GetText(), "1 (25.00%)");
    // Text 11 is the label that belongs to the figure in text 12; the even ids from 2 to 14 hold
    // the values.
    EXPECT_STREQ(statistics->GetText(11)->GetText(), GetString("SID_GIN_BESTHANDSCORE_COLON"));
    EXPECT_STREQ(statistics->GetText(12)->GetText(), "61");
    ASSERT_TRUE(game->ShowZeroStatistics(statistics));
    // Each value becomes a plain 0, including text 4, which loses its percentage along with the
    // count.
    for (int id : {2, 4, 6, 8, 10, 12, 14}) EXPECT_STREQ(statistics->GetText(id)->GetText(), "0") << id;
    room.CloseStatisticsDialog();
}

}  // namespace ginroom_tests
