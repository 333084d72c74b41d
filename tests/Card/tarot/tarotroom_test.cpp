// The Tarot room driven frame by frame on the headless platform, started from the main menu: the
// hands laid out with their backs and faces, the deal in packets with the chien, the chien
// panel's discard by click and by drop, the shown chien and poignee, the shading of refused
// cards, the plaque tags, the count panel, the standings, the options' restart rules, the bid
// and declarations dialogs, the review with its replay, the statistics page, a game saved and
// restored, a whole game with a stand-in South and seeded games with the computer player in
// every seat.
#include "Card/tarot/tarotroom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Card/demoroom.h"
#include "Card/tarot/tarotanimations.h"
#include "Card/tarot/tarotbiddialog.h"
#include "Card/tarot/tarotcarddisplay.h"
#include "Card/tarot/tarotchiendisplay.h"
#include "Card/tarot/tarotcountdisplay.h"
#include "Card/tarot/tarotdeclarationsdialog.h"
#include "Card/tarot/tarotdisplay.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/tarot/tarotpictures.h"
#include "Card/tarot/tarotplayerdisplay.h"
#include "Card/tarot/tarotpoigneecheckbox.h"
#include "Card/tarot/tarotpoigneedisplay.h"
#include "Card/tarot/tarotreviewtricksdialog.h"
#include "Card/tarot/tarotroominterface.h"
#include "Card/tarot/tarotsettingspage.h"
#include "Card/tarot/tarotstandingsdialog.h"
#include "Card/tarot/tarotstate.h"
#include "Card/tarot/tarottable.h"
#include "Card/trick/trickholdbutton.h"
#include "Card/trick/trickreviewcarddisplay.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/face.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/roominterface.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/Card/tarot/tarottesttable.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/textfit.h"

namespace tarotroom_tests {

using dravo_test::Headless;
using plat::WindowMessage;
using tarot_test::CardOf;

// Null until the room has opened its table. State() and Display() go through it without a check,
// so code that may run earlier has to test Table() first, as StartTarot's wait and several frame
// hooks below do.
TarotTable* Table() {
    return FindOpenTarotTable();
}
TarotState& State() {
    return Table()->GetState();
}
TarotDisplay& Display() {
    return Table()->GetDisplay();
}

class TarotRoomTest : public dravo_test::CardGameTest {
protected:
    void TearDown() override {
        // The hooks are lambdas that capture a test's locals by reference. A failed ASSERT leaves
        // the test before its own reset of the hook, so it is dropped here first, before anything
        // in the teardown can run another frame.
        m_onFrame = nullptr;
        if (m_shell) m_shell->SetDemoRunning(false);
        // The demonstration's state is reached through a global accessor and outlives the fixture,
        // so the far-off step time set by a demo test would carry over into the next test if it
        // were not put back to its defaults.
        GetDemoState() = DemoState();
        dravo_test::CardGameTest::TearDown();
    }
    // Signs a human in at seat 0 with the pace and the game's options, then starts Tarot; in the
    // demonstration every seat is a computer.
    void StartTarot(int pace, bool demo, int hands = 8) {
        // ASSERT macros return from the function they stand in, so the helpers that use them are
        // void. The game is opened through the main menu, which therefore has to be the current
        // room on entry.
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        human->GetGameSettings()->m_bSpeech = 0;
        // Read, change one field, write back: the rest of the player's block, options and
        // statistics alike, keeps its values. It is written before GoToGame so that the room opens
        // with this number of hands.
        TarotGameData data;
        data.Read(human->GetGameData(TAROT_GAME_NUMBER), TAROT_GAME_DATA_SIZE);
        data.m_nHands = hands;
        data.Write(human->GetGameData(TAROT_GAME_NUMBER), TAROT_GAME_DATA_SIZE);
        ASSERT_TRUE(m_shell->GoToGame(TAROT_GAME_NUMBER, -1, false));
        if (demo) {
            m_shell->SetDemoRunning(true);
            // Puts the demonstration's next step off to 1073741824, far ahead, so that the demo
            // schedule should not come due while a test is still watching the table.
            GetDemoState().nextStepTime = 1 << 30;
        }
        ASSERT_TRUE(RunUntil([] { return Table() != nullptr; }));
    }
    static bool Idle() { return !Table()->GetRoom().HasActiveScript(); }
    // The phase and the active seat can already be right while a room script is still running, so
    // Idle() is part of the condition. Tests that rewrite the state wait for this moment in order
    // not to have a running script work on half-changed values.
    static bool SouthMustBid() {
        return State().GetPhase() == TAROT_PHASE_BIDDING && State().Live().m_nActiveSeat == TAROT_SOUTH &&
               Idle();
    }
    // The auction settled with South taking a garde, the chien in its hand.
    void SouthTakesTheChien() {
        ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
        // Instead of bidding the auction out, whose result depends on the deal, all four bids are
        // overwritten: garde for South, pass for the rest. FinishChienIn then moves the six chien
        // cards into the hand, 18 + 6 = 24, and cueing the room script lets the game go on by
        // itself to the discard.
        TarotStateBlock& live = State().Live();
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
            live.m_aSeats[seat].m_cBid = seat == TAROT_SOUTH ? TAROT_BID_GARDE : TAROT_BID_PASS;
        State().SetTaker(TAROT_SOUTH);
        live.m_nPhase = TAROT_PHASE_CHIENTAKEN;
        Table()->GetGame().FinishChienIn();
        Table()->GetRoom().CueRoomScript(0);
        Step(3);
        ASSERT_EQ(State().GetPhase(), TAROT_PHASE_DISCARD);
    }
    // Presses at the first point, moves and releases at the second. A frame runs after the press,
    // the move and the release, so that the room handles them one after the other as it would a
    // real drag. The card keeps its offset to the pointer, so a drop position is worked out from
    // where the card was grabbed.
    void Drag(int fromX, int fromY, int toX, int toY) {
        Step(30);
        Send(WindowMessage::MouseMove, fromX, fromY, false);
        Send(WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(WindowMessage::MouseUp, toX, toY, false);
        Step();
    }
    // The result is null when South does not hold the card. It belongs to the display and stands
    // for a place in the hand, so look it up again after the hand has changed rather than keep it.
    static TarotCardDisplay* SouthCard(CardCode card) {
        return Display().GetPlayer(TAROT_SOUTH)->FindHandCard(card);
    }
    // A plain card that may go to the chien.
    static CardCode FirstDiscard() {
        // Runs over all 24 slots and skips empty ones. EMPTY_CARD means that no plain card was
        // found, which the caller has to check before it looks for the card's display.
        const CardCode* hand = State().GetHand(TAROT_SOUTH);
        for (int i = 0; i < TAROT_HAND_SLOTS; i++)
            if (hand[i] != EMPTY_CARD && TarotState::IsPlainDiscard(hand[i])) return hand[i];
        return EMPTY_CARD;
    }
    // Both the active seat and the next player must be South. A trick that already has its four
    // cards is ruled out too, because a click then would come before the trick has been cleared
    // away.
    static bool SouthMustPlay() {
        return State().GetPhase() == TAROT_PHASE_PLAY && State().Live().m_nActiveSeat == TAROT_SOUTH &&
               State().GetNextPlayer() == TAROT_SOUTH && !State().IsTrickComplete() && Idle();
    }
    // Decodes the block stored with the player in seat 0, not anything held by the room, so the
    // tests see what has really reached the profile. The result is a copy: take one before and one
    // after to compare.
    TarotGameData Statistics() const {
        TarotGameData data;
        data.Read(m_shell->GetPlayer(0)->GetGameData(TAROT_GAME_NUMBER), TAROT_GAME_DATA_SIZE);
        return data;
    }
    // Clicks 5 pixels in from the left edge because the cards in a hand overlap: with a step of 25
    // only the left strip of a covered card shows, and a click further right would land on its
    // neighbour.
    void ClickCard(CardDisplay* card) {
        Step(20);
        Click(card->GetX() + 5, card->GetY() + 40);
        Step();
    }
    // The stand-in South: one click on whatever waits for it (the standings, a dialog, a panel's
    // OK, a card to discard or to play); false when nothing does. It bids up to `bidUpTo` when
    // that is still offered and shows a single poignee when its trumps allow one.
    bool StandInClick(int bidUpTo) {
        // Makes at most one click per call and tells whether it did, so callers loop with "if
        // (!StandInClick(...)) Step();" to give the room a frame when nothing waits. The checks
        // are ordered: a window lying on top is answered before the cards beneath it.
        if (!Idle()) return false;
        TarotDisplay& display = Display();
        if (display.GetStandings()->IsShown()) {
            ClickButton(display.GetStandings()->GetOkButton());
            return true;
        }
        TarotBidDialog* bid = display.GetBidDialog();
        if (bid->IsShown()) {
            // Tries the wanted bid first and goes down to petite, stopping at the first button
            // still enabled. With TAROT_BID_PASS as the limit the loop does not run at all, and OK
            // confirms the dialog's own selection.
            for (int b = bidUpTo; b >= TAROT_BID_PETITE; b--)
                if (bid->GetRadioButton(b, 0)->IsEnabled()) {
                    ClickButton(bid->GetRadioButton(b, 0));
                    break;
                }
            ClickButton(bid->GetOkButton());
            return true;
        }
        TarotDeclarationsDialog* declarations = display.GetDeclarationsDialog();
        if (declarations->IsShown()) {
            // Only the single poignee is tried, and the Chelem and misere boxes are left alone.
            // The checked box leads on to the poignee panel, which is answered by the next step in
            // a later call.
            if (declarations->GetPoigneeBox(1)->IsEnabled()) ClickButton(declarations->GetPoigneeBox(1));
            ClickButton(declarations->GetOkButton());
            return true;
        }
        TarotPoigneeDisplay* poignee = display.GetPoigneeDisplay();
        if (!poignee->IsHidden() && poignee->GetOkButton()->IsVisible()) {
            // Other seats' poignees are also closed by this OK, so only South's are counted. The
            // total is compared with the profile's m_nPoigneesDeclared at the end of the whole
            // game.
            if (State().Live().m_nPoigneeSeat == TAROT_SOUTH) m_nPoigneesShown++;
            ClickButton(poignee->GetOkButton());
            return true;
        }
        TarotChienDisplay* chien = display.GetChienDisplay();
        // This has to come before the test for the chien's OK button: the button is already
        // visible while the chien holds fewer than six cards, and pressing it then is refused. One
        // card is clicked per call, so six calls fill the chien and the next one reaches OK.
        if (State().GetPhase() == TAROT_PHASE_DISCARD && State().GetTaker() == TAROT_SOUTH &&
            CountPackedCards(State().GetChien(), TAROT_CHIEN_SIZE) < TAROT_CHIEN_SIZE) {
            const CardCode* hand = State().GetHand(TAROT_SOUTH);
            // The first pass takes plain cards only; the second drops that limit, for a hand that
            // has too few plain cards to fill the chien. CanDiscard judges a card against what
            // already lies in the chien, so the search starts afresh for each card.
            for (bool plainOnly : {true, false})
                for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD; i++) {
                    int reason = 0;
                    if (!State().CanDiscard(hand[i], State().GetChien(), hand, &reason, plainOnly)) continue;
                    ClickCard(SouthCard(hand[i]));
                    return true;
                }
            ADD_FAILURE() << "no card to discard";
            return false;
        }
        // Reached with South's six discards complete, and also when a computer taker's discarded
        // trumps are shown and wait for OK.
        if (chien->GetOkButton()->IsVisible()) {
            ClickButton(chien->GetOkButton());
            return true;
        }
        // Plays the first legal card in the order of the hand, with no thought for winning. That
        // makes the choice depend on the state alone, so a restored position is played on in the
        // same way by South.
        if (SouthMustPlay()) {
            const CardCode* hand = State().GetHand(TAROT_SOUTH);
            for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD; i++) {
                int reason = 0;
                if (!State().IsLegalPlay(TAROT_SOUTH, hand[i], &reason)) continue;
                ClickCard(SouthCard(hand[i]));
                return true;
            }
            ADD_FAILURE() << "no legal card";
        }
        return false;
    }

    // Googletest builds a new fixture object for each test, so the count starts from 0 without a
    // reset.
    int m_nPoigneesShown = 0;
};

// Checks the positions against plain numbers: South's last card is at 20 + 25 * 17 = 445, east's
// 18 backs go up 170 pixels in steps of 10, and north's go left 255 pixels in steps of 15.
TEST_F(TarotRoomTest, HandsLieAsTheLayoutSaysWithBacksTurnedForTheirSeats) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    // South's 18 faces from x 20 in steps of 25; east's backs from y 320 up to 150; north's
    // from x 555 left to 300.
    for (int n = 0; n < TAROT_HAND_SIZE; n++) {
        TarotCardDisplay* south = Display().GetPlayer(TAROT_SOUTH)->GetHandCard(n);
        EXPECT_TRUE(south->IsVisible());
        EXPECT_EQ(south->GetX(), 20 + 25 * n);
        EXPECT_EQ(south->GetY(), 420);
        EXPECT_NE(south->m_nCard, FACE_DOWN_CARD);
        EXPECT_EQ(south->GetCardView(), tarot_pictures::kFaces);
        // Nothing can be picked from the hand while the bidding runs; the cards become selectable
        // later, for instance when South has to discard.
        EXPECT_FALSE(south->IsSelectable());
    }
    TarotPlayerDisplay* east = Display().GetPlayer(TAROT_EAST);
    EXPECT_EQ(east->GetHandCard(0)->GetY(), 320);
    EXPECT_EQ(east->GetHandCard(TAROT_HAND_SIZE - 1)->GetY(), 150);
    TarotPlayerDisplay* north = Display().GetPlayer(TAROT_NORTH);
    EXPECT_EQ(north->GetHandCard(0)->GetX(), 555);
    EXPECT_EQ(north->GetHandCard(TAROT_HAND_SIZE - 1)->GetX(), 300);
    for (int seat = 1; seat < TAROT_NUM_PLAYERS; seat++) {
        TarotCardDisplay* back = Display().GetPlayer(seat)->GetHandCard(0);
        EXPECT_EQ(back->m_nCard, FACE_DOWN_CARD);
        // The variant turns the back towards its seat: seats 1, 2 and 3 give 3, 0 and 1. Once a
        // hand lies open the variant is the seat number itself, as the check on east's open card
        // shows further down.
        EXPECT_EQ(back->m_nVariant, (seat + 2) % 4);
        EXPECT_EQ(back->GetCardCel(), (seat + 2) % 4);
    }
    // South's figure stands right of the hand, clear of its last card.
    EXPECT_GT(m_shell->GetPlayerCharacter(TAROT_SOUTH)->GetX(),
              Display().GetPlayer(TAROT_SOUTH)->GetHandCard(TAROT_HAND_SIZE - 1)->GetX() + 71);
    // The chien lies face down under its title while the bidding runs; every bid is on its
    // plaque.
    TarotChienDisplay* chien = Display().GetChienDisplay();
    EXPECT_TRUE(chien->GetPanel()->IsVisible());
    EXPECT_STREQ(chien->GetTitle()->GetText(), GetString("SID_TAROT_CHIEN"));
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++) EXPECT_EQ(chien->GetCard(n)->m_nCard, FACE_DOWN_CARD);
    EXPECT_FALSE(chien->GetOkButton()->IsVisible());
    // After the last trick every hand lies open.
    State().Live().m_nTrickNumber = TAROT_NUM_TRICKS + 1;
    // Moving the trick number past the last trick is enough to make the display open the hands, as
    // it draws from the live state at each Refresh(). The number is set back afterwards because
    // the room is still in the middle of its bidding.
    Display().Refresh();
    EXPECT_NE(east->GetHandCard(0)->m_nCard, FACE_DOWN_CARD);
    EXPECT_EQ(east->GetHandCard(0)->m_nVariant, TAROT_EAST);
    State().Live().m_nTrickNumber = 1;
}

// Watches the deal from outside: after each frame the card counts are compared with those seen
// before, and each new card is noted under its holder. This yields the order of the deal without
// any hook in the dealing code.
TEST_F(TarotRoomTest, TheDealGivesPacketsFromTheDealersNextSeatWithTheChienAfterTheFirst) {
    StartTarot(0, false);
    // Who received each card, in order: a seat or 4 for the chien.
    std::vector<int> order;
    int counts[TAROT_NUM_PLAYERS + 1] = {};
    int dealer = -1;
    bool moved = false;
    m_onFrame = [&] {
        TarotTable* table = Table();
        if (!table || State().GetPhase() != TAROT_PHASE_DEAL) return;
        dealer = State().GetDealer();
        for (int holder = 0; holder <= TAROT_NUM_PLAYERS; holder++) {
            // The chien is treated as a fifth holder, number 4, with its own six slots. Counts are
            // only raised, so a holder that should briefly show fewer cards would not have the
            // same cards noted twice.
            const int now = holder == TAROT_NUM_PLAYERS
                                ? CountPackedCards(State().GetChien(), TAROT_CHIEN_SIZE)
                                : CountPackedCards(State().GetHand(holder), TAROT_HAND_SLOTS);
            for (int n = counts[holder]; n < now; n++) order.push_back(holder);
            if (now > counts[holder]) counts[holder] = now;
        }
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
            for (int n = 0; n < TAROT_HAND_SLOTS; n++)
                if (Display().GetPlayer(seat)->GetHandCard(n)->GetMotion()) moved = true;
    };
    ASSERT_TRUE(RunUntil([] { return Table() && State().GetPhase() == TAROT_PHASE_BIDDING; }));
    m_onFrame = nullptr;
    ASSERT_EQ(order.size(), 78u);
    // At pace 0 the cards appear in place. The hook looked through all 24 places of the four hands
    // in each frame of the deal, so a single moving card would have set this.
    EXPECT_FALSE(moved);
    // One round gives 3 cards to the seat after the dealer, 1 to the chien, then 3 to each of the
    // other three seats: 13 cards. Six rounds make 78, which is 18 for each seat and 6 for the
    // chien.
    std::vector<int> expected;
    for (int round = 0; round < 6; round++) {
        int seat = TarotState::GetNextSeat(dealer);
        for (int packet = 0; packet < TAROT_NUM_PLAYERS; packet++) {
            for (int n = 0; n < 3; n++) expected.push_back(seat);
            if (packet == 0) expected.push_back(TAROT_NUM_PLAYERS);
            seat = TarotState::GetNextSeat(seat);
        }
    }
    EXPECT_EQ(order, expected);
}

// Follows one card through both ways of moving it: by click into the chien and back, then by drop.
// Each part relies on the last one having put the card back into the hand.
TEST_F(TarotRoomTest, AHumanTakerMovesCardsToAndFromTheChienByClickAndByDrop) {
    StartTarot(0, false);
    SouthTakesTheChien();
    TarotPlayerDisplay* south = Display().GetPlayer(TAROT_SOUTH);
    // 24 cards in two rows of twelve, each index whole above the row in front.
    for (int n = 0; n < TAROT_HAND_SLOTS; n++) {
        // Card 0 and card 12 share x 95. The back row lies at y 392 and the front row at 420, so
        // 28 pixels of a back card stay in view above the card in front of it.
        EXPECT_EQ(south->GetHandCard(n)->GetX(), 95 + 25 * (n % 12)) << n;
        EXPECT_EQ(south->GetHandCard(n)->GetY(), n < 12 ? 392 : 420) << n;
    }
    TarotChienDisplay* chien = Display().GetChienDisplay();
    EXPECT_TRUE(chien->GetOkButton()->IsVisible());
    EXPECT_TRUE(chien->GetChelemBox()->IsVisible());

    // A click moves a card into the chien and back.
    const CardCode card = FirstDiscard();
    ASSERT_NE(card, EMPTY_CARD);
    TarotCardDisplay* shown = SouthCard(card);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsSelectable());
    Click(shown->GetX() + 5, shown->GetY() + 40);
    Step(2);
    EXPECT_TRUE(HasCard(State().GetChien(), TAROT_CHIEN_SIZE, card));
    // The chien holds a single card here, in its first slot. In ascending order that slot is drawn
    // at the left, position 0; in descending order the row is reversed and the same slot is drawn
    // at position 5.
    TarotCardDisplay* inChien = chien->GetCard(State().GetSortAscending() ? 0 : TAROT_CHIEN_SIZE - 1);
    ASSERT_EQ(inChien->m_nCard, card);
    EXPECT_TRUE(inChien->IsSelectable());
    Click(inChien->GetX() + 30, inChien->GetY() + 40);
    Step(2);
    EXPECT_FALSE(HasCard(State().GetChien(), TAROT_CHIEN_SIZE, card));

    // Dropped with its top at the panel's y + 100 it joins the chien; one lower it stays.
    const int line = chien->GetPanel()->GetY() + 100;
    // The order of the two drops matters: the one a pixel too low has to come first, since it
    // leaves the card in the hand, where the second drop looks for it again. The two together pin
    // the limit to the pixel.
    for (int top : {line + 1, line}) {
        SCOPED_TRACE(top);
        TarotCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr);
        const int x = display->GetX() + 5;
        const int y = display->GetY() + 40;
        // The card is grabbed 40 pixels below its top, so the pointer must end at top + 40.
        // Subtracting the distance from the card's present top to the wanted one gives just that:
        // with a card at 420 and a wanted top of 300, the pointer goes from 460 to 340.
        Drag(x, y, x + 40, y - (display->GetY() - top));
        Step(2);
        EXPECT_EQ(HasCard(State().GetChien(), TAROT_CHIEN_SIZE, card), top == line);
    }
    // A chien card dragged below the line goes back to the hand.
    TarotCardDisplay* back = nullptr;
    // Only one card lies in the chien at this point, so the one visible place is the card that was
    // just dropped there.
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++)
        if (chien->GetCard(n)->IsVisible()) back = chien->GetCard(n);
    ASSERT_NE(back, nullptr);
    Drag(back->GetX() + 30, back->GetY() + 40, back->GetX() + 30, back->GetY() + 40 + 90);
    Step(2);
    EXPECT_FALSE(HasCard(State().GetChien(), TAROT_CHIEN_SIZE, card));
    // OK with fewer than six cards in the chien is refused.
    Headless().m_boxes.Clear();
    ClickButton(chien->GetOkButton());
    EXPECT_EQ(State().GetPhase(), TAROT_PHASE_DISCARD);
    Headless().m_boxes.Clear();
}

// Sets one phase after another by hand on the same six cards and checks what the panel makes of
// it, without the room's scripts in between.
TEST_F(TarotRoomTest, TheChienShowsWhatEachPhaseAllows) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotStateBlock& live = State().Live();
    TarotChienDisplay* chien = Display().GetChienDisplay();
    // Two trumps among four plain cards, and both outer cards plain: this lets the test tell the
    // trumps shown face up from the rest and check the reversed order at the left end.
    tarot_test::SetCards(live.m_awChien, TAROT_CHIEN_SIZE, "2H 5T 3S 9T 4C 6D");
    // Everybody passed: face up under the plain title, no OK.
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) live.m_aSeats[seat].m_cBid = TAROT_BID_PASS;
    live.m_nPhase = TAROT_PHASE_CHIENSHOWN;
    Display().Refresh();
    EXPECT_STREQ(chien->GetTitle()->GetText(), GetString("SID_TAROT_CHIEN"));
    EXPECT_FALSE(chien->GetOkButton()->IsVisible());
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++) EXPECT_NE(chien->GetCard(n)->m_nCard, FACE_DOWN_CARD);
    // A computer taker's discard stays face down and takes no clicks.
    live.m_aSeats[TAROT_WEST].m_cBid = TAROT_BID_GARDE;
    State().SetTaker(TAROT_WEST);
    live.m_nPhase = TAROT_PHASE_DISCARD;
    Display().Refresh();
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++) {
        EXPECT_EQ(chien->GetCard(n)->m_nCard, FACE_DOWN_CARD);
        EXPECT_FALSE(chien->GetCard(n)->IsSelectable());
    }
    EXPECT_FALSE(chien->GetChelemBox()->IsVisible());
    // Discarded trumps: only they lie face up, with OK.
    live.m_nPhase = TAROT_PHASE_TRUMPSSHOWN;
    Display().Refresh();
    // Counting the faces keeps the loop honest: with all six cards face down the suit check would
    // never be reached and would pass without saying anything.
    int faces = 0;
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++) {
        const CardCode card = chien->GetCard(n)->m_nCard;
        if (card == FACE_DOWN_CARD) continue;
        faces++;
        EXPECT_EQ(GetSuit(card), TAROT_TRUMPS);
    }
    EXPECT_EQ(faces, 2);
    EXPECT_TRUE(chien->GetOkButton()->IsVisible());
    EXPECT_STREQ(chien->GetTitle()->GetText(), GetString("SID_TAROT_TRUMPSINCHIEN"));
    // With ascending order off the sixth slot lies leftmost.
    State().SetSortAscending(false);
    Display().Refresh();
    EXPECT_EQ(chien->GetCard(0)->GetX(), chien->GetCardPosition(0).x);
    EXPECT_EQ(chien->GetCard(0)->m_nCard, FACE_DOWN_CARD);  // 6D
    State().SetSortAscending(true);
    Display().Refresh();
    EXPECT_EQ(chien->GetCard(0)->m_nCard, FACE_DOWN_CARD);  // 2H
    EXPECT_EQ(chien->GetCard(1)->m_nCard, CardOf("5T"));
}

// Builds the panel's position directly: five cards in the hand and thirteen trumps in the
// poignee's own slots, apart from the hand. The row starts at x 225 in steps of 23, so the
// thirteenth card is at 225 + 23 * 12 = 501.
TEST_F(TarotRoomTest, ADoublePoigneeLiesAcrossThePanelWithItsCount) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotStateBlock& live = State().Live();
    live.m_nPhase = TAROT_PHASE_POIGNEE;
    live.m_nPoigneeSeat = TAROT_SOUTH;
    live.m_nPoigneeLevel = 2;
    tarot_test::SetHand(State(), TAROT_SOUTH, "2H 3H 4H 5H 6H");
    tarot_test::SetCards(State().GetPoigneeCards(TAROT_SOUTH), TAROT_POIGNEE_SLOTS,
                         "1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 13T");
    State().SetSortAscending(true);
    Display().Refresh();
    TarotPoigneeDisplay* poignee = Display().GetPoigneeDisplay();
    ASSERT_FALSE(poignee->IsHidden());
    for (int n = 0; n < 13; n++) {
        EXPECT_EQ(poignee->GetCard(n)->GetX(), 225 + 23 * n);
        EXPECT_EQ(poignee->GetCard(n)->GetY(), 211);
    }
    EXPECT_FALSE(poignee->GetCard(13)->IsVisible());
    EXPECT_EQ(std::string(poignee->GetCount()->GetText()),
              FormatText(GetString("SID_TAROT_POIGNEECOUNT_FORMAT"), {13, 13}));
    EXPECT_TRUE(poignee->GetCancelButton()->IsVisible());
    // Cancel gives the cards back and asks the declarations again.
    const int held = CountPackedCards(State().GetHand(TAROT_SOUTH), TAROT_HAND_SLOTS);
    // The chosen trumps are held outside the hand while the panel is open, so cancelling has to
    // put them back: the 5 cards in the hand become 5 + 13 = 18.
    Display().OnButton(TAROT_BUTTON_CANCEL);
    EXPECT_EQ(State().GetPhase(), TAROT_PHASE_DECLARATIONS);
    EXPECT_EQ(CountPackedCards(State().GetHand(TAROT_SOUTH), TAROT_HAND_SLOTS), held + 13);
}

TEST_F(TarotRoomTest, OnlyRefusedCardsAreShadedOnSouthsTurnWithTheOption) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotStateBlock& live = State().Live();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) live.m_aSeats[seat].m_cBid = TAROT_BID_PASS;
    live.m_aSeats[TAROT_WEST].m_cBid = TAROT_BID_GARDE;
    State().SetTaker(TAROT_WEST);
    // South holds two hearts, so when West leads 9H both are legal and the other three cards are
    // refused. West's hand is cut to the card it is about to lead.
    tarot_test::SetHand(State(), TAROT_SOUTH, "2H 5H 3S 4C 7T");
    tarot_test::SetHand(State(), TAROT_WEST, "9H");
    live.m_nPhase = TAROT_PHASE_PLAY;
    live.m_nLeader = TAROT_WEST;
    State().PlayCard(TAROT_WEST, CardOf("9H"));
    ASSERT_EQ(State().GetNextPlayer(), TAROT_SOUTH);
    TarotPlayerDisplay* south = Display().GetPlayer(TAROT_SOUTH);
    // Gives the ranks of the shaded cards from left to right with a slash after each, so one
    // comparison covers which cards are shaded, how many and in what order.
    const auto shaded = [&] {
        std::string cards;
        for (int n = 0; n < TAROT_HAND_SLOTS; n++)
            if (south->GetShading(n)->IsVisible()) {
                cards += std::to_string(GetRank(south->GetHandCard(n)->m_nCard));
                cards += "/";
            }
        return cards;
    };
    State().SetShowLegalPlays(false);
    Display().Refresh();
    EXPECT_EQ(shaded(), "");
    State().SetShowLegalPlays(true);
    State().SetSortAscending(true);
    Display().Refresh();
    // Hearts must be followed: the spade, the club and the trump are shaded, each just above
    // its card.
    EXPECT_EQ(shaded(), "3/4/7/");
    for (int n = 0; n < 5; n++) {
        if (!south->GetShading(n)->IsVisible()) continue;
        EXPECT_EQ(south->GetShading(n)->GetPriority(), south->GetHandCard(n)->GetPriority() + 1);
    }
    // The trick on the table is unchanged and only the phase differs, which shows that the shading
    // depends on South being asked to play.
    live.m_nPhase = TAROT_PHASE_DECLARATIONS;
    Display().Refresh();
    EXPECT_EQ(shaded(), "");
    State().SetShowLegalPlays(false);
}

TEST_F(TarotRoomTest, PlaquesCarryBidsTagsAndTheDealersMarkWhereThereIsRoom) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotStateBlock& live = State().Live();
    const int dealer = State().GetDealer();
    // The dealer's seat is given all three declarations, so the plaque's three tag places are
    // taken and the dealer's mark finds no room. With the declarations cleared, the mark moves up
    // to place 0.
    live.m_aSeats[dealer].m_nPoignee = 1;
    live.m_aSeats[dealer].m_bMisere = 1;
    live.m_aSeats[dealer].m_bChelem = 1;
    Display().Refresh();
    Plaque* plaque = m_shell->GetPlayerCharacter(dealer)->GetPlaque();
    ASSERT_NE(plaque, nullptr);
    const int expected[3] = {tarot_pictures::kPoigneeTag, tarot_pictures::kMisereTag,
                             tarot_pictures::kChelemTag};
    for (int slot = 0; slot < 3; slot++) {
        ASSERT_NE(plaque->GetTag(slot), nullptr) << slot;
        EXPECT_EQ(plaque->GetTag(slot)->GetView(), expected[slot]) << slot;
    }
    live.m_aSeats[dealer].m_nPoignee = 0;
    live.m_aSeats[dealer].m_bMisere = 0;
    live.m_aSeats[dealer].m_bChelem = 0;
    Display().Refresh();
    ASSERT_NE(plaque->GetTag(0), nullptr);
    EXPECT_EQ(plaque->GetTag(0)->GetView(), kTurnTagPicture);
    // A seat that passed shows it while the bidding runs.
    const int passer = TAROT_WEST;
    // The auction is still open at this point, so the real bid is kept and put back after the
    // check; otherwise the room would go on with a pass that West had not given.
    const int8_t bid = live.m_aSeats[passer].m_cBid;
    live.m_aSeats[passer].m_cBid = TAROT_BID_PASS;
    Display().Refresh();
    EXPECT_STREQ(m_shell->GetPlayerCharacter(passer)->GetPlaque()->GetNumberText()->GetText(),
                 GetString("SID_TAROT_PASS"));
    live.m_aSeats[passer].m_cBid = bid;
}

TEST_F(TarotRoomTest, TheCountSitsBelowTheCardValuesAndSaysBoutForOne) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotStateBlock& live = State().Live();
    live.m_aSeats[TAROT_WEST].m_cBid = TAROT_BID_GARDE;
    State().SetTaker(TAROT_WEST);
    // Of these two cards only the 21 of trumps is a bout. West's line therefore needs the singular
    // word with 1, while the defence with 0 needs the plural, and both forms are covered at once.
    tarot_test::SetWon(State(), TAROT_WEST, "21T 5H");
    TarotCountDisplay* count = Display().GetCountDisplay();
    for (bool values : {false, true}) {
        State().SetShowCardValues(values);
        Display().Refresh();
        EXPECT_EQ(count->GetPanel()->GetX(), 627);
        // The panel makes room for the card values above it: without them it sits at y -2, with
        // them 56 pixels lower at 54. The horizontal position does not change.
        EXPECT_EQ(count->GetPanel()->GetY(), values ? 54 : -2);
    }
    EXPECT_EQ(std::string(count->GetText(1)->GetText()),
              FormatText(GetString("SID_TAROT_COUNTDISPLAY_FORMAT"),
                         {State().GetTakerPoints(), 1, GetString("SID_TAROT_BOUT")}));
    EXPECT_EQ(std::string(count->GetText(3)->GetText()),
              FormatText(GetString("SID_TAROT_COUNTDISPLAY_FORMAT"),
                         {State().GetDefensePoints(), 0, GetString("SID_TAROT_BOUTS")}));
    State().SetShowPointsTaken(false);
    Display().Refresh();
    EXPECT_FALSE(count->GetPanel()->IsVisible());
    State().SetShowPointsTaken(true);
}

// The first score column is derived, since the state keeps only the score after the hand and the
// hand's own result. For South these are 125 and -75, so the score before the hand is 125 - (-75)
// = 200.
TEST_F(TarotRoomTest, StandingsShowEachScoreBeforeTheHandAndTheTieWithoutAMark) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotStateBlock& live = State().Live();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        live.m_aSeats[seat].m_nScore = 125 - 50 * seat;
        live.m_anHandScore[seat] = -75 + 25 * seat;
    }
    std::strcpy(live.m_aszSummary[0], "Taker: West");
    TarotStandingsDialog* standings = Display().GetStandings();
    Display().ShowStandings();
    EXPECT_TRUE(standings->IsShown());
    EXPECT_STREQ(standings->GetCell(1, 1)->GetText(), "200");
    EXPECT_STREQ(standings->GetCell(1, 2)->GetText(), "-75");
    EXPECT_STREQ(standings->GetCell(1, 3)->GetText(), "125");
    EXPECT_STREQ(standings->GetLine(0)->GetText(), "Taker: West");
    EXPECT_STREQ(standings->GetLine(8)->GetText(), "");
    EXPECT_FALSE(standings->GetPoigneeLabel()->IsVisible());
    EXPECT_STREQ(standings->GetTitleText()->GetText(), GetString("SID_TAROT_HANDSCORE"));
    // The last hand of the game with two seats on top.
    live.m_nHandNumber = 8;
    // Hand 8 of 8 together with a trick number past the last makes the game count as over. West is
    // then raised to South's 125 for the tie, and afterwards dropped to 0 so that South stands
    // alone at the top.
    live.m_nTrickNumber = TAROT_NUM_TRICKS + 1;
    live.m_aSeats[TAROT_WEST].m_nScore = 125;
    ASSERT_TRUE(State().IsGameOver());
    Display().ShowStandings();
    EXPECT_STREQ(standings->GetTitleText()->GetText(), GetString("SID_TAROT_GAMEOVER_TIED"));
    EXPECT_FALSE(standings->GetWinnerBadge()->IsVisible());
    live.m_aSeats[TAROT_WEST].m_nScore = 0;
    Display().ShowStandings();
    EXPECT_EQ(std::string(standings->GetTitleText()->GetText()),
              FormatText(GetString("SID_TAROT_WINS_FORMAT"), {m_shell->GetPlayerName(TAROT_SOUTH)}));
    EXPECT_TRUE(standings->GetWinnerBadge()->IsVisible());
    standings->Hide();
}

// Works on the settings dialog and the room together: a change is compared with the running state,
// applied, then compared again. Whether a restart is called for depends both on the option and on
// a game being under way.
TEST_F(TarotRoomTest, ShadingNeedsNoRestartTheNumberOfHandsDoes) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotRoom& room = Table()->GetRoom();
    // Before South's first bid no game is under way.
    EXPECT_TRUE(room.IsGameOver());
    for (int entry = 0; entry < TAROT_OPTION_HELP_COUNT; entry++)
        EXPECT_FALSE(TarotSettingsHelpText::NeedsRestartNote(entry)) << entry;
    // South's first answer is what puts a game under way, even when it is a pass. From here on the
    // restart notes can appear.
    Table()->GetGame().AnswerBid(TAROT_SOUTH, TAROT_BID_PASS, false);
    EXPECT_FALSE(room.IsGameOver());
    room.OpenSettingsDialog(SETTINGS_TAB_SETTINGS, false);
    SettingsDialog* dialog = GetSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    // The defaults: 8 hands.
    EXPECT_EQ(dialog->GetRadioSelection(3), 2);
    EXPECT_EQ(room.GetEndOfGameChoice(), 2);
    for (int entry = 0; entry < TAROT_OPTION_HELP_COUNT; entry++)
        EXPECT_EQ(TarotSettingsHelpText::NeedsRestartNote(entry),
                  (entry >= 5 && entry <= 8) || (entry >= 10 && entry <= 12))
            << entry;
    // Check boxes and help entries are numbered separately: box 11 needs no restart, although help
    // entry 11 carries the note. Do not carry a number over from one to the other.
    dialog->CheckCheckBox(11);
    EXPECT_FALSE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    room.ApplySettings(dialog, SETTINGS_ID_BASE);
    EXPECT_TRUE(State().GetShowLegalPlays());
    dialog->CheckCheckBox(6);
    EXPECT_TRUE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    room.ApplySettings(dialog, SETTINGS_ID_BASE);
    EXPECT_TRUE(State().GetTakerLeads());
    // Once applied, the dialog and the state agree again, so the same open dialog no longer asks
    // for a restart. The question is about differences, not about which boxes were touched.
    EXPECT_FALSE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    dialog->SetRadioSelection(3, 3);
    EXPECT_TRUE(room.SettingsNeedRestart(dialog, SETTINGS_ID_BASE));
    room.ApplySettings(dialog, SETTINGS_ID_BASE);
    EXPECT_EQ(State().GetNumberOfHands(), 20);
    // Radio group 3 holds both ways to end a game: selection 2 is 8 hands, 3 is 20 hands, and 0
    // ends the game at a score of 500 instead of after a number of hands.
    dialog->SetRadioSelection(3, 0);
    room.ApplySettings(dialog, SETTINGS_ID_BASE);
    EXPECT_EQ(State().GetEndOfGameType(), TAROT_END_SCORE);
    EXPECT_EQ(State().GetWinningScore(), 500);
}

TEST_F(TarotRoomTest, ASavedGameHoldsBothBlocksAndResumesWhereItStood) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotRoom& room = Table()->GetRoom();
    // A saved game is two state blocks of 3184 bytes, the live one first and the start of the hand
    // after it: 2 * 3184 = 6368. The sizes are written as plain numbers so that a change to the
    // layout, which would no longer match games already saved, fails here.
    ASSERT_EQ(room.GetSaveStateSize(), 6368);
    std::vector<uint8_t> saved(6368);
    room.SaveState(saved.data());
    std::vector<uint8_t> live(TAROT_STATE_BLOCK_SIZE), start(TAROT_STATE_BLOCK_SIZE);
    ASSERT_TRUE(State().Live().Write(live.data(), live.size()));
    ASSERT_TRUE(State().HandStart().Write(start.data(), start.size()));
    EXPECT_TRUE(std::equal(live.begin(), live.end(), saved.begin()));
    EXPECT_TRUE(std::equal(start.begin(), start.end(), saved.begin() + 3184));
    // South bids, the game goes on; the restore brings back South's turn to bid.
    Table()->GetGame().AnswerBid(TAROT_SOUTH, TAROT_BID_PASS, false);
    Step(5);
    room.RestoreState(saved.data());
    EXPECT_EQ(State().GetBid(TAROT_SOUTH), TAROT_BID_NONE);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }, 600));
    std::vector<uint8_t> again(6368);
    // Saving once more after the restore has to give the same bytes. This catches a field that is
    // written but not read back, and a restore that changes the state while it brings the table up
    // again.
    room.SaveState(again.data());
    EXPECT_EQ(again, saved);
}

// With West as taker the defenders are South, North and East. Each gets the first defender that is
// not itself: South gets North, and both North and East get South. The taker plays alone and gets
// -1.
TEST_F(TarotRoomTest, TheTakerHasNoPartnerADefenderTheFirstOtherDefender) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    State().Live().m_aSeats[TAROT_WEST].m_cBid = TAROT_BID_GARDE;
    State().SetTaker(TAROT_WEST);
    TarotRoom& room = Table()->GetRoom();
    EXPECT_EQ(room.GetPartnerSeat(TAROT_WEST), -1);
    EXPECT_EQ(room.GetPartnerSeat(TAROT_SOUTH), TAROT_NORTH);
    EXPECT_EQ(room.GetPartnerSeat(TAROT_NORTH), TAROT_SOUTH);
    EXPECT_EQ(room.GetPartnerSeat(TAROT_EAST), TAROT_SOUTH);
    EXPECT_TRUE(room.IsNorthCharacter(m_shell->GetPlayerCharacter(TAROT_NORTH)));
    EXPECT_FALSE(room.IsNorthCharacter(m_shell->GetPlayerCharacter(TAROT_SOUTH)));
}

// Needs no open table: the descriptor finds the signed-in player's block by itself. Options are
// taken over from the given block while the counts stay those of the profile.
TEST_F(TarotRoomTest, ASettingsBlockChangesTheOptionsAndLeavesTheStatistics) {
    Player* human = SignIn("Sam", "user0.log");
    uint8_t* block = human->GetGameData(TAROT_GAME_NUMBER);
    TarotGameData mine;
    ASSERT_TRUE(mine.Read(block, TAROT_GAME_DATA_SIZE));
    // A new profile's defaults.
    EXPECT_EQ(mine.m_bSortAscending, 0);
    EXPECT_EQ(mine.m_bShowPointsTaken, 1);
    EXPECT_EQ(mine.m_bShowCardValues, 1);
    EXPECT_EQ(mine.m_bShowLegalPlays, 0);
    EXPECT_EQ(mine.m_nEndOfGame, TAROT_END_HANDS);
    EXPECT_EQ(mine.m_nHands, 8);
    EXPECT_EQ(mine.m_nSkillLevel, 2);
    EXPECT_EQ(mine.m_nCardBack, TAROT_CARD_BACK);
    EXPECT_EQ(mine.m_nGamesPlayed, 0);
    mine.m_nGamesPlayed = 5;
    mine.m_nPoigneesDeclared = 2;
    ASSERT_TRUE(mine.Write(block, TAROT_GAME_DATA_SIZE));
    TarotGameData page;
    page.m_bShowLegalPlays = 1;
    page.m_nHands = 20;
    page.m_nSkillLevel = 3;
    // A count that differs from the profile's 5, so that the check after the update can tell
    // whether the statistics were wrongly copied along with the options.
    page.m_nGamesPlayed = 99;
    uint8_t bytes[TAROT_GAME_DATA_SIZE] = {};
    ASSERT_TRUE(page.Write(bytes, sizeof bytes));
    TarotRoomInterface descriptor;
    ASSERT_TRUE(descriptor.UpdateGameData(bytes));
    TarotGameData after;
    ASSERT_TRUE(after.Read(block, TAROT_GAME_DATA_SIZE));
    EXPECT_EQ(after.m_bShowLegalPlays, 1);
    EXPECT_EQ(after.m_nHands, 20);
    EXPECT_EQ(after.m_nSkillLevel, 3);
    EXPECT_EQ(after.m_nGamesPlayed, 5);
    EXPECT_EQ(after.m_nPoigneesDeclared, 2);
    EXPECT_FALSE(descriptor.UpdateGameData(nullptr));
}

// The loops change one argument and hold the rest, to show what the value does not depend on: 187
// stays the same for both lengths and both scores, and 350 for all three skill levels.
TEST_F(TarotRoomTest, RewardValuesFollowSkillAndGameLength) {
    EXPECT_EQ(PriceTarotReward(296, 3, TAROT_END_HANDS, 20, 1000), 937);
    for (int hands : {8, 20}) EXPECT_EQ(PriceTarotReward(297, 1, TAROT_END_HANDS, hands, 1000), 187);
    for (int score : {500, 1000}) EXPECT_EQ(PriceTarotReward(297, 1, TAROT_END_SCORE, 8, score), 187);
    for (int skill = 1; skill <= 3; skill++)
        EXPECT_EQ(PriceTarotReward(306, skill, TAROT_END_HANDS, 8, 1000), 350);
    EXPECT_EQ(PriceTarotReward(307 + 100, 2, TAROT_END_HANDS, 8, 1000), 0);
}

// While South bids, the bid box opens between the chien's panel and South's hand, both whole.
TEST_F(TarotRoomTest, TheBidBoxLeavesTheChienPanelAndSouthsHandInSight) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotBidDialog* dialog = Display().GetBidDialog();
    ASSERT_TRUE(dialog->IsShown());
    kivView* panel = Display().GetChienDisplay()->GetPanel();
    ASSERT_TRUE(panel->IsVisible());
    EXPECT_LT(panel->GetY() + panel->GetHeight(), dialog->GetTop());
    // The cards are checked to end within the panel, so the single check that the panel ends above
    // the box also covers the cards.
    for (int i = 0; i < TAROT_CHIEN_SIZE; i++) {
        const TrickPoint at = Display().GetChienDisplay()->GetCardPosition(i);
        EXPECT_LE(at.y + kCardHeight, panel->GetY() + panel->GetHeight()) << i;
    }
    for (int size : {18, 24}) {
        // Looks for the highest card, meaning the smallest y, starting from a value below the
        // hand. The 24-card hand is the tighter case, as its back row stands higher than the
        // single row of 18.
        int top = 600;
        for (int i = 0; i < size; i++)
            top = std::min(top, TarotDisplay::GetHandCardPosition(TAROT_SOUTH, i, size, true, false).y);
        EXPECT_LE(dialog->GetTop() + dialog->GetHeight(), top) << size << " cards";
    }
}

TEST_F(TarotRoomTest, TheBidDialogOffersOnlyHigherBidsAndTheChelemWithTheTopTwo) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotBidDialog* dialog = Display().GetBidDialog();
    ASSERT_TRUE(dialog->IsShown());
    // A garde stands: petite and garde are out, Pass is selected.
    TarotStateBlock& live = State().Live();
    // Depending on the dealer, some seats have already bid before South. A seat with no bid, or
    // none above garde, is chosen to hold the garde, and higher bids are lowered to a pass so that
    // garde is really the highest bid standing.
    int other = -1;
    for (int seat = 1; seat < TAROT_NUM_PLAYERS && other < 0; seat++)
        if (live.m_aSeats[seat].m_cBid == TAROT_BID_NONE || live.m_aSeats[seat].m_cBid <= TAROT_BID_GARDE)
            other = seat;
    ASSERT_GE(other, 0);
    const int8_t kept[TAROT_NUM_PLAYERS] = {live.m_aSeats[0].m_cBid, live.m_aSeats[1].m_cBid,
                                            live.m_aSeats[2].m_cBid, live.m_aSeats[3].m_cBid};
    for (int seat = 1; seat < TAROT_NUM_PLAYERS; seat++)
        if (live.m_aSeats[seat].m_cBid > TAROT_BID_GARDE) live.m_aSeats[seat].m_cBid = TAROT_BID_PASS;
    live.m_aSeats[other].m_cBid = TAROT_BID_GARDE;
    dialog->ShowOffers();
    // Indexed by bid, from pass to garde contre. A new bid has to be higher than the standing
    // garde, so only the two top bids remain beside the pass.
    const bool enabled[5] = {true, false, false, true, true};
    for (int bid = 0; bid <= TAROT_BID_GARDECONTRE; bid++)
        EXPECT_EQ(dialog->GetRadioButton(bid, 0)->IsEnabled(), enabled[bid]) << bid;
    EXPECT_EQ(dialog->GetBids()->GetSelectedId(), TAROT_BID_PASS);
    EXPECT_FALSE(dialog->GetChelemBox()->IsEnabled());
    // Garde sans opens the Chelem box; a lower bid shuts it again, unchecked.
    ClickButton(dialog->GetRadioButton(TAROT_BID_GARDESANS, 0));
    EXPECT_EQ(dialog->GetBids()->GetSelectedId(), TAROT_BID_GARDESANS);
    ASSERT_TRUE(dialog->GetChelemBox()->IsEnabled());
    ClickButton(dialog->GetChelemBox());
    EXPECT_TRUE(dialog->GetChelemBox()->IsChecked());
    ClickButton(dialog->GetRadioButton(TAROT_BID_PASS, 0));
    EXPECT_FALSE(dialog->GetChelemBox()->IsChecked());
    EXPECT_FALSE(dialog->GetChelemBox()->IsEnabled());
    // Garde contre with a chelem: OK records both.
    ClickButton(dialog->GetRadioButton(TAROT_BID_GARDECONTRE, 0));
    ClickButton(dialog->GetChelemBox());
    ClickButton(dialog->GetOkButton());
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(State().GetBid(TAROT_SOUTH), TAROT_BID_GARDECONTRE);
    EXPECT_TRUE(State().GetChelem(TAROT_SOUTH));
    // The other seats get their own bids back. The chosen seat keeps its garde, which does no harm
    // to the auction since South's garde contre is above it.
    for (int seat = 1; seat < TAROT_NUM_PLAYERS; seat++)
        if (seat != other) live.m_aSeats[seat].m_cBid = kept[seat];
}

TEST_F(TarotRoomTest, TheDeclarationsOfferThePoigneesTheTrumpsAllowOneAtATime) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotStateBlock& live = State().Live();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) live.m_aSeats[seat].m_cBid = TAROT_BID_PASS;
    live.m_aSeats[TAROT_WEST].m_cBid = TAROT_BID_GARDESANS;
    State().SetTaker(TAROT_WEST);
    State().SetDeclareBeforePlaying(true);
    live.m_nPhase = TAROT_PHASE_DECLARATIONS;
    // In m_nPoignee -1 means not asked yet and 0 means asked with nothing declared. With the other
    // seats at 0, South is the only one left to ask, and setting it back to -1 in the loop makes
    // it be asked again for each hand.
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        live.m_aSeats[seat].m_nPoignee = seat == TAROT_SOUTH ? -1 : 0;
    TarotDeclarationsDialog* dialog = Display().GetDeclarationsDialog();
    struct Case {
        const char* hand;
        bool single, dbl, triple;
    };
    // The excuse, 1E, counts among the trumps. The hands hold 10, 13, 15 and 9 of them, so the
    // first three sit exactly at the least number for a single, double and triple poignee, and the
    // last is one short of a single.
    const Case cases[] = {
        {"1E 1T 2T 3T 4T 5T 6T 7T 8T 9T 2H 3H 4H 5H 6H 7H 8H 9H", true, false, false},
        {"1E 1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 5H 6H 7H 8H 9H", true, true, false},
        {"1E 1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 13T 14T 7H 8H 9H", true, true, true},
        {"1T 2T 3T 4T 5T 6T 7T 8T 9T 2H 3H 4H 5H 6H 7H 8H 9H 10H", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        tarot_test::SetHand(State(), TAROT_SOUTH, c.hand);
        live.m_aSeats[TAROT_SOUTH].m_nPoignee = -1;
        // Too few trumps, and no misere offered: South is not asked.
        if (!c.single) {
            EXPECT_NE(State().GetNextDeclarer(), TAROT_SOUTH);
            continue;
        }
        ASSERT_EQ(State().GetNextDeclarer(), TAROT_SOUTH);
        dialog->ShowOffers();
        EXPECT_EQ(dialog->GetPoigneeBox(1)->IsEnabled(), c.single);
        EXPECT_EQ(dialog->GetPoigneeBox(2)->IsEnabled(), c.dbl);
        EXPECT_EQ(dialog->GetPoigneeBox(3)->IsEnabled(), c.triple);
    }
    // With misere allowed the box appears, but this hand, which holds RH, does not qualify, so the
    // box stays disabled. Being shown follows the option, being enabled follows the hand.
    tarot_test::SetHand(State(), TAROT_SOUTH, "1E 1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 5H 6H 7H 8H RH");
    live.m_aSeats[TAROT_SOUTH].m_nPoignee = -1;
    ASSERT_EQ(State().GetNextDeclarer(), TAROT_SOUTH);
    State().SetAllowMisere(false);
    dialog->ShowOffers();
    EXPECT_FALSE(dialog->GetMisereBox()->IsVisible());
    State().SetAllowMisere(true);
    dialog->ShowOffers();
    EXPECT_TRUE(dialog->GetMisereBox()->IsVisible());
    EXPECT_FALSE(dialog->GetMisereBox()->IsEnabled());
    // Double unchecks single; a checked box clicked again leaves none.
    ClickButton(dialog->GetPoigneeBox(1));
    ClickButton(dialog->GetPoigneeBox(2));
    EXPECT_FALSE(dialog->GetPoigneeBox(1)->IsChecked());
    EXPECT_TRUE(dialog->GetPoigneeBox(2)->IsChecked());
    ClickButton(dialog->GetPoigneeBox(2));
    EXPECT_FALSE(dialog->GetPoigneeBox(2)->IsChecked());
    // A double poignee goes to the panel with thirteen trumps chosen, not yet recorded.
    ClickButton(dialog->GetPoigneeBox(2));
    ClickButton(dialog->GetOkButton());
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(State().GetPhase(), TAROT_PHASE_POIGNEE);
    // Still -1, not 2: the poignee is only being laid out on the panel and may yet be cancelled,
    // so nothing is recorded for South at this stage.
    EXPECT_EQ(State().GetPoignee(TAROT_SOUTH), -1);
    EXPECT_EQ(CountPackedCards(State().GetPoigneeCards(TAROT_SOUTH), TAROT_POIGNEE_SLOTS), 13);
    Step(3);
    EXPECT_FALSE(Display().GetPoigneeDisplay()->IsHidden());
    // Cancel brings the dialog back.
    ClickButton(Display().GetPoigneeDisplay()->GetCancelButton());
    Step(3);
    EXPECT_EQ(State().GetPhase(), TAROT_PHASE_DECLARATIONS);
    EXPECT_TRUE(dialog->IsShown());
    State().SetAllowMisere(false);
    State().SetDeclareBeforePlaying(false);
}

// South's garde sans with a chelem, outbid by a garde contre: the taker is the other seat and
// the first lead stays where it was.
TEST_F(TarotRoomTest, AChelemWithABidThatIsOutbidLeavesTheLead) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    TarotStateBlock& live = State().Live();
    const int leader = State().GetLeader();
    // Other seats may have bid before South. Anything above garde is turned into a pass, since
    // South's garde sans would otherwise not be offered.
    for (int seat = 1; seat < TAROT_NUM_PLAYERS; seat++)
        if (live.m_aSeats[seat].m_cBid > TAROT_BID_GARDE) live.m_aSeats[seat].m_cBid = TAROT_BID_PASS;
    TarotBidDialog* dialog = Display().GetBidDialog();
    dialog->ShowOffers();
    ClickButton(dialog->GetRadioButton(TAROT_BID_GARDESANS, 0));
    ClickButton(dialog->GetChelemBox());
    ClickButton(dialog->GetOkButton());
    ASSERT_EQ(State().GetBid(TAROT_SOUTH), TAROT_BID_GARDESANS);
    ASSERT_TRUE(State().GetChelem(TAROT_SOUTH));
    EXPECT_EQ(State().GetLeader(), leader);
    // West outbids; the seats still to speak pass.
    for (int seat = 1; seat < TAROT_NUM_PLAYERS; seat++)
        if (live.m_aSeats[seat].m_cBid == TAROT_BID_NONE) live.m_aSeats[seat].m_cBid = TAROT_BID_PASS;
    // Written after the loop, so it stands whatever West had bid before. With all four bids in
    // place there is no seat left to ask, and the room settles the taker from them.
    live.m_aSeats[TAROT_WEST].m_cBid = TAROT_BID_GARDECONTRE;
    ASSERT_TRUE(RunUntil([] { return State().GetTaker() != -1; }, 600));
    EXPECT_EQ(State().GetTaker(), TAROT_WEST);
    // South's announcement falls with its bid. A chelem gives its bidder the first lead only when
    // that bidder becomes the taker, so the leader noted before the bid must still be in place.
    EXPECT_FALSE(State().GetChelem(TAROT_SOUTH));
    EXPECT_EQ(State().GetLeader(), leader);
}

// In the demonstration both dialogs press their own OK: a pass, and nothing declared.
TEST_F(TarotRoomTest, InTheDemonstrationBothDialogsAnswerByThemselves) {
    StartTarot(0, false);
    ASSERT_TRUE(RunUntil([] { return SouthMustBid(); }));
    // The game is started without the demonstration so that it halts at South's bid. Switching it
    // on only now lets ShowOffers() be watched on its own: the dialog has to be closed again by
    // the time the call returns.
    m_shell->SetDemoRunning(true);
    GetDemoState().nextStepTime = 1 << 30;
    TarotBidDialog* bid = Display().GetBidDialog();
    bid->ShowOffers();
    EXPECT_FALSE(bid->IsShown());
    EXPECT_EQ(State().GetBid(TAROT_SOUTH), TAROT_BID_PASS);

    TarotStateBlock& live = State().Live();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        live.m_aSeats[seat].m_cBid = seat == TAROT_WEST ? TAROT_BID_GARDESANS : TAROT_BID_PASS;
        live.m_aSeats[seat].m_nPoignee = seat == TAROT_SOUTH ? -1 : 0;
    }
    State().SetTaker(TAROT_WEST);
    State().SetDeclareBeforePlaying(true);
    State().SetAllowMisere(true);
    live.m_nPhase = TAROT_PHASE_DECLARATIONS;
    // A single poignee and misere are both open to this hand.
    tarot_test::SetHand(State(), TAROT_SOUTH, "1E 1T 2T 3T 4T 5T 6T 7T 8T 9T 2C 3C 4C 5C 6C 7C 8C 9C");
    ASSERT_EQ(State().GetNextDeclarer(), TAROT_SOUTH);
    TarotDeclarationsDialog* declarations = Display().GetDeclarationsDialog();
    declarations->ShowOffers();
    EXPECT_FALSE(declarations->IsShown());
    // 0 and not -1: South counts as having answered, so it will not be asked again, and no poignee
    // panel opens although the hand would have allowed one.
    EXPECT_EQ(State().GetPoignee(TAROT_SOUTH), 0);
    EXPECT_FALSE(State().GetMisere(TAROT_SOUTH));
    EXPECT_EQ(State().GetPhase(), TAROT_PHASE_DECLARATIONS);
    State().SetAllowMisere(false);
    State().SetDeclareBeforePlaying(false);
}

// The finished hand replayed from the review: from trick 1 the rebid is asked, from a later
// trick nothing; the end-replay button, once confirmed, and the replay's own standings bring
// back the hand as it was played, its standings and the whole-hand review.
TEST_F(TarotRoomTest, TheReviewReplaysTheHandAndTheEndOfTheReplayBringsItBack) {
    // Plays one hand to its standings, then replays it twice, leaving once by the button and once
    // by playing to the end. Both times the live block must come back byte for byte as it was,
    // which is why it is written out before the first replay.
    StartTarot(0, false);
    TarotReviewTricksDialog* review = Display().GetReviewDialog();
    TarotStandingsDialog* standings = Display().GetStandings();
    bool firstTrickSeen = false;
    for (int guard = 0; guard < 100000 && !(standings->IsShown() && Idle()); guard++) {
        if (!firstTrickSeen && State().GetPhase() == TAROT_PHASE_PLAY && State().GetTrickNumber() == 1 &&
            Idle()) {
            // Before the second trick the last trick is trick 1.
            review->Open(true, false);
            EXPECT_EQ(review->GetShownTrick(), 1);
            review->Hide();
            firstTrickSeen = true;
        }
        if (!StandInClick(TAROT_BID_PASS)) Step();
    }
    ASSERT_TRUE(standings->IsShown());
    ASSERT_TRUE(firstTrickSeen);
    TarotRoom& room = Table()->GetRoom();
    std::vector<uint8_t> before(TAROT_STATE_BLOCK_SIZE), now(TAROT_STATE_BLOCK_SIZE);
    ASSERT_TRUE(State().Live().Write(before.data(), before.size()));
    const TarotGameData counted = Statistics();
    const int taker = State().GetTaker();

    ClickButton(standings->GetReviewButton());
    ASSERT_TRUE(review->IsShown());
    EXPECT_FALSE(review->IsLastTrickOnly());
    ASSERT_EQ(review->GetHandTrick(), 1);
    // East's column overlaps upward, South's row to the right.
    TrickReviewPlayer* east = review->GetReviewPlayer(TAROT_EAST);
    TrickReviewPlayer* south = review->GetReviewPlayer(TAROT_SOUTH);
    // In both hands the cards overlap, but in opposite senses. East's cards go down the column
    // with falling priority, so each lies over the next one below; South's priority rises, so each
    // lies over the one before.
    for (int i = 0; i + 1 < TAROT_HAND_SIZE; i++) {
        EXPECT_LT(east->GetHandCard(i)->GetY(), east->GetHandCard(i + 1)->GetY()) << i;
        EXPECT_GT(east->GetHandCard(i)->GetPriority(), east->GetHandCard(i + 1)->GetPriority()) << i;
        EXPECT_LT(south->GetHandCard(i)->GetPriority(), south->GetHandCard(i + 1)->GetPriority()) << i;
    }
    kivButton* replay = review->GetButton(TRICK_REVIEW_REPLAY);
    MoveTo(review->GetLeft() + replay->GetX() + 5, review->GetTop() + replay->GetY() + 5);
    ASSERT_TRUE(review->GetReplayHelp()->IsVisible());
    const std::string first = FormatText(GetString("SID_CARD_REPLAYTRICKBIDDING_FORMAT"), {1});
    EXPECT_EQ(std::string(review->GetReplayHelp()->GetText()),
              FormatText(GetString("SID_CARD_REPLAYINSTRUCTIONS"), {first.c_str()}));

    // From trick 1 the rebid is asked; No keeps the auction.
    const size_t boxes = Headless().m_boxes.GetShown().size();
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    ClickButton(replay);
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CARD_ASKREPLAYREBID"));
    // Saving is blocked for the length of a replay, as the live state then holds the replayed hand
    // and not the game's real position.
    EXPECT_TRUE(room.IsSaveBlocked());
    EXPECT_FALSE(standings->IsShown());
    EXPECT_EQ(State().GetTrickNumber(), 1);
    EXPECT_EQ(State().GetTaker(), taker);
    // From here the scripts run until the button is there and no script is active, so that the
    // click does not fall into a running move.
    ASSERT_TRUE(RunUntil([] { return Display().GetEndReplayButton()->IsVisible() && Idle(); }, 2000));

    // The end of the replay, confirmed: the hand as played, its standings and its review.
    Headless().m_boxes.QueueAnswer(plat::IDOK);
    ClickButton(Display().GetEndReplayButton());
    EXPECT_EQ(Headless().m_boxes.GetShown().back().text, GetString("SID_CARD_CONFIRMENDREPLAY"));
    EXPECT_FALSE(room.IsSaveBlocked());
    EXPECT_TRUE(standings->IsShown());
    ASSERT_TRUE(review->IsShown());
    EXPECT_FALSE(review->IsLastTrickOnly());
    ASSERT_TRUE(State().Live().Write(now.data(), now.size()));
    EXPECT_EQ(now, before);

    // From trick 5 nothing is asked; the replay is played to its own standings, whose OK ends it.
    review->GoToTrick(5);
    // Compared after the click to show that no message box came up: a replay from a later trick
    // cannot change the auction, so there is no rebid to ask about.
    const size_t asked = Headless().m_boxes.GetShown().size();
    ClickButton(replay);
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), asked);
    EXPECT_TRUE(room.IsSaveBlocked());
    EXPECT_EQ(State().GetTrickNumber(), 5);
    TarotStandingsDialog* replayed = Display().GetReplayStandings();
    for (int guard = 0; guard < 100000 && !(replayed->IsShown() && Idle()); guard++)
        if (!StandInClick(TAROT_BID_PASS)) Step();
    ASSERT_TRUE(replayed->IsShown());
    EXPECT_STREQ(replayed->GetTitleText()->GetText(), GetString("SID_CARD_REPLAYHANDRESULTS"));
    ClickButton(replayed->GetOkButton());
    EXPECT_FALSE(room.IsSaveBlocked());
    EXPECT_TRUE(standings->IsShown());
    EXPECT_TRUE(review->IsShown());
    ASSERT_TRUE(State().Live().Write(now.data(), now.size()));
    EXPECT_EQ(now, before);
    const TarotGameData after = Statistics();
    // The same hand has now been played three times in whole or in part, but only the real one may
    // count in the profile.
    EXPECT_EQ(after.m_nPoigneesDeclared, counted.m_nPoigneesDeclared);
    EXPECT_EQ(after.m_nSlamsBid, counted.m_nSlamsBid);
    review->Hide();
}

// The statistics page: five rows from the block, games won without a percentage, and "0" in
// every value once emptied; the tarot deck's own back.
TEST_F(TarotRoomTest, TheStatisticsPageShowsNoughtsForANewPlayer) {
    StartTarot(0, false);
    RoomInterface* game = m_shell->GetRoomInterface(TAROT_GAME_NUMBER);
    ASSERT_NE(game, nullptr);
    Table()->GetRoom().OpenStatisticsDialog();
    StatisticsDialog* statistics = GetStatisticsDialog();
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(game->SelectStatisticsPage(TAROT_ROOM_ID));
    const char* const labels[5] = {"SID_GENERIC_GAMESPLAYED_COLON", "SID_GENERIC_GAMESWON_COLON",
                                   "SID_TAROT_SLAMSBID_COLON", "SID_TAROT_SLAMSMADE_COLON",
                                   "SID_TAROT_POIGNEESDECLARED_COLON"};
    // Labels and values share one numbering, odd for the label and even for the value: row 0 uses
    // texts 1 and 2, row 4 uses 9 and 10. That is also why the emptied page is checked at 2, 4, 6,
    // 8 and 10.
    for (int row = 0; row < 5; row++) {
        ASSERT_NE(statistics->GetText(2 * row + 2), nullptr) << row;
        EXPECT_STREQ(statistics->GetText(2 * row + 1)->GetText(), GetString(labels[row])) << row;
        EXPECT_STREQ(statistics->GetText(2 * row + 2)->GetText(), "0") << row;
    }
    ASSERT_TRUE(game->ShowZeroStatistics(statistics));
    for (int id : {2, 4, 6, 8, 10}) EXPECT_STREQ(statistics->GetText(id)->GetText(), "0") << id;
    Table()->GetRoom().CloseStatisticsDialog();
    // While Tarot is played its deck keeps its own back and offers no other cards.
    EXPECT_TRUE(Table()->GetRoom().HasOwnCards());
    EXPECT_EQ(m_shell->GetCardBack(), TAROT_CARD_BACK);
}

// The Getting Started column: each paragraph shows whole in the lines it is given.
TEST_F(TarotRoomTest, TheGettingStartedParagraphsFitTheirLines) {
    StartTarot(0, false);
    GettingStartedDialog dialog(false);
    Table()->GetRoom().BuildGettingStarted(&dialog);
    for (int n = 0; n < 3; n++) {
        kivText* text = dialog.GetText(n);
        ASSERT_NE(text, nullptr) << n;
        EXPECT_TRUE(dravo_test::ShowsWhole(text)) << n;
    }
}

// Five tricks played by the computers: the review's last trick, its whole hand with the tricks
// played shaded, the chien as dealt while its button is held, and a card's trick by a click.
TEST_F(TarotRoomTest, TheReviewShowsTheLastTrickTheHandAndTheChienAsDealt) {
    StartTarot(0, true, 8);
    // A taker who took the chien in, five tricks done.
    ASSERT_TRUE(RunUntil(
        [] {
            // Trick 6 not yet begun means that five are done. A petite or a garde is required
            // because only then does the taker pick up the chien and discard, which makes the
            // chien as dealt differ from the discards. Hands with another bid are played past
            // until one fits.
            return State().GetTrickNumber() == 6 && !State().IsTrickStarted() && Idle() &&
                   State().GetTakerBid() <= TAROT_BID_GARDE && State().GetTakerBid() > TAROT_BID_PASS;
        },
        200000));
    // South is played by the computer only during the demonstration, and dialogs answer themselves
    // there. It is switched off so that the review can be worked by clicks.
    m_shell->SetDemoRunning(false);
    TarotReviewTricksDialog* review = Display().GetReviewDialog();
    EXPECT_TRUE(Display().GetReviewTrickButton()->IsVisible());
    ClickButton(Display().GetReviewTrickButton());
    ASSERT_TRUE(review->IsShown());
    EXPECT_TRUE(review->IsLastTrickOnly());
    EXPECT_EQ(review->GetShownTrick(), 5);
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        TrickReviewCardDisplay* card = review->GetReviewPlayer(seat)->GetTrickCard();
        // Tricks are stored from index 0, so the fifth is m_aTricks[4]. Each trick keeps its cards
        // by seat, not in the order played, and the picture set is offset by the same seat number
        // to turn the face.
        EXPECT_EQ(card->m_nCard, State().Live().m_aTricks[4].m_awCards[seat]) << seat;
        EXPECT_EQ(card->GetCardView(), tarot_pictures::kFaces + seat) << seat;
    }
    ClickButton(review->GetButton(TRICK_REVIEW_DONE));
    EXPECT_FALSE(review->IsShown());

    review->Open(false, false);
    EXPECT_EQ(review->GetHandTrick(), 1);
    EXPECT_FALSE(review->GetButton(TRICK_REVIEW_PREVIOUS)->IsEnabled());
    review->GoToTrick(6);
    // Every card played before trick 6 is shaded; South's hand holds the five played.
    TrickReviewPlayer* south = review->GetReviewPlayer(TAROT_SOUTH);
    int shaded = 0;
    for (int i = 0; i < TAROT_HAND_SIZE; i++) {
        TrickReviewCardDisplay* card = south->GetHandCard(i);
        if (!card->IsVisible()) continue;
        const bool marked = south->GetMarker(i)->IsVisible();
        // The marker is checked both ways, on cards that were played and on those that were not.
        // The sum of 5 afterwards makes sure that the loop met all of South's played cards and did
        // not pass on an empty row.
        EXPECT_EQ(marked, State().GetTrickOfCard(card->m_nCard) < 6) << i;
        shaded += marked;
    }
    EXPECT_EQ(shaded, 5);
    // A click on one of South's cards shows its trick.
    TrickReviewCardDisplay* first = nullptr;
    // Runs backwards and keeps overwriting, so it ends with the visible card of the lowest index,
    // past any empty places at the front of the row.
    for (int i = TAROT_HAND_SIZE - 1; i >= 0; i--)
        if (south->GetHandCard(i)->IsVisible()) first = south->GetHandCard(i);
    ASSERT_NE(first, nullptr);
    const int trick = State().GetTrickOfCard(first->m_nCard);
    ASSERT_GE(trick, 1);
    Step(30);
    // Inside the review, card positions are relative to the dialog, so its corner is added. Cards
    // on the table, as in ClickCard, are clicked at their own coordinates.
    Click(review->GetLeft() + first->GetX() + 5, review->GetTop() + first->GetY() + 40);
    EXPECT_EQ(review->GetHandTrick(), trick);
    review->GoToTrick(TAROT_NUM_TRICKS);
    EXPECT_FALSE(review->GetButton(TRICK_REVIEW_NEXT)->IsEnabled());

    // Held: the chien as dealt and the taker's dealt hand; released: the discards again.
    const int taker = State().GetTaker();
    kivButton* original = review->GetOriginalChienButton();
    ASSERT_TRUE(original->IsVisible());
    const int x = review->GetLeft() + original->GetX() + 10, y = review->GetTop() + original->GetY() + 10;
    // Press and release are sent apart because the view lasts only while the button is down; an
    // ordinary click would have ended it before it could be checked.
    Send(WindowMessage::MouseMove, x, y, false);
    Send(WindowMessage::MouseDown, x, y, false);
    Step();
    EXPECT_TRUE(review->IsShowingOriginal());
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++)
        EXPECT_EQ(review->GetChienCard(n)->m_nCard, State().Live().m_awOriginalChien[n]) << n;
    // Adds one for each shown card that is among the 18 dealt to the taker. Reaching 18 shows that
    // no card from the chien is mixed in while the button is held.
    int dealt = 0;
    for (int i = 0; i < TAROT_HAND_SIZE; i++)
        dealt += HasCard(State().Live().m_awTakerHand, TAROT_HAND_SIZE,
                         review->GetReviewPlayer(taker)->GetHandCard(i)->m_nCard);
    EXPECT_EQ(dealt, TAROT_HAND_SIZE);
    Send(WindowMessage::MouseUp, x, y, false);
    Step();
    EXPECT_FALSE(review->IsShowingOriginal());
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++)
        EXPECT_EQ(review->GetChienCard(n)->m_nCard, State().GetChien()[n]) << n;
    review->Hide();
}

// A whole game of eight hands from the main menu with a stand-in South answering every dialog
// and panel by clicks (a petite when it may, the chien's discard, a poignee when its trumps
// allow one), saved and restored in the third hand and at the game's standings; the game is
// counted once.
TEST_F(TarotRoomTest, AWholeGameWithAStandInSouthSavedMidHandAndCountedOnce) {
    // One loop drives the whole game and looks for two moments on the way: a turn of South's in
    // the third hand and the standings that end the game. At both it saves, restores and saves
    // again, and the two saves must be equal.
    StartTarot(0, false, 8);
    TarotRoom& room = Table()->GetRoom();
    TarotStandingsDialog* standings = Display().GetStandings();
    std::vector<uint8_t> saved(TAROT_SAVED_GAME_SIZE), again(TAROT_SAVED_GAME_SIZE);
    bool restoredMidHand = false, gameOver = false, southTook = false;
    int hands = 0, won = 0;
    for (int guard = 0; guard < 400000 && !gameOver; guard++) {
        if (standings->IsShown() && Idle()) {
            hands++;
            if (State().IsGameOver()) {
                EXPECT_EQ(Statistics().m_nGamesPlayed, 1);
                // A shared top score is not a win, so the expected count is 1 only when South is
                // highest and alone there. It is kept for the check after the next game has begun.
                won = State().GetHighestScoringSeat() == TAROT_SOUTH && !State().IsTopScoreTied();
                EXPECT_EQ(Statistics().m_nGamesWon, won);
                // Restored at the game's standings: they come back and nothing is counted again.
                room.SaveState(saved.data());
                room.RestoreState(saved.data());
                ASSERT_TRUE(RunUntil([&] { return standings->IsShown() && Idle(); }, 600));
                room.SaveState(again.data());
                EXPECT_EQ(again, saved);
                EXPECT_EQ(Statistics().m_nGamesPlayed, 1);
                gameOver = true;
            }
            ClickButton(standings->GetOkButton());
            continue;
        }
        // Collected over the whole game, because the taker changes from hand to hand. It makes
        // sure that the run really took the path through South's own discard and play.
        southTook |= State().GetTaker() == TAROT_SOUTH && State().GetPhase() == TAROT_PHASE_PLAY;
        if (!restoredMidHand && State().GetHandNumber() == 3 && State().GetTrickNumber() >= 5 &&
            SouthMustPlay()) {
            // Saved in South's turn, played on past the trick, restored: the same bytes, South
            // to play again.
            room.SaveState(saved.data());
            const int trick = State().GetTrickNumber();
            // Playing on until the trick number changes makes the live state differ from the saved
            // one, so that the restore has something to undo. The inner limit keeps a stuck trick
            // from running on for ever.
            for (int n = 0; n < 20000 && State().GetTrickNumber() == trick; n++)
                if (!StandInClick(TAROT_BID_PETITE)) Step();
            ASSERT_NE(State().GetTrickNumber(), trick);
            room.RestoreState(saved.data());
            ASSERT_TRUE(RunUntil([] { return SouthMustPlay(); }, 600));
            EXPECT_EQ(State().GetTrickNumber(), trick);
            room.SaveState(again.data());
            EXPECT_EQ(again, saved);
            restoredMidHand = true;
            continue;
        }
        if (!StandInClick(TAROT_BID_PETITE)) Step();
    }
    ASSERT_TRUE(gameOver);
    EXPECT_TRUE(restoredMidHand);
    EXPECT_TRUE(southTook);
    EXPECT_EQ(hands, 8);
    // The standings' OK starts the next game.
    ASSERT_TRUE(
        RunUntil([] { return State().GetHandNumber() == 1 && State().GetPhase() == TAROT_PHASE_BIDDING; }));
    const TarotGameData data = Statistics();
    EXPECT_EQ(data.m_nGamesPlayed, 1);
    EXPECT_EQ(data.m_nGamesWon, won);
    EXPECT_EQ(data.m_nPoigneesDeclared, m_nPoigneesShown);
    EXPECT_EQ(data.m_nSlamsBid, 0);
}

// Every seat a computer: hands and games run through the real room and scripts.
TEST_F(TarotRoomTest, FourComputersPlayAHandAtPaceZeroWithTheCountShown) {
    StartTarot(0, true, 8);
    bool sawCount = false;
    // The count panel comes and goes during a hand, so its state at the end would prove nothing.
    // The hook remembers having seen it in any frame.
    m_onFrame = [&] {
        if (Table() && Display().GetCountDisplay()->GetPanel()->IsVisible()) sawCount = true;
    };
    ASSERT_TRUE(RunUntil(
        [&] { return State().GetHandNumber() >= 2 && State().GetPhase() == TAROT_PHASE_BIDDING; }, 100000));
    m_onFrame = nullptr;
    EXPECT_TRUE(sawCount);
}

// The counterpart to the deal at pace 0, where nothing may move: here a played card has to be seen
// in motion at least once.
TEST_F(TarotRoomTest, AtPaceSixTheCardsFlyAndTheHandReachesItsStandings) {
    StartTarot(6, true, 8);
    bool flew = false;
    bool standings = false;
    m_onFrame = [&] {
        if (!Table()) return;
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
            if (Display().GetPlayer(seat)->GetPlayedCard()->GetMotion()) flew = true;
        if (State().GetPhase() == TAROT_PHASE_HANDOVER) standings = true;
    };
    // The hook first has to see the end of a hand; after that, a phase no later than the bidding
    // means that the next hand has begun, so the standings were left without a click.
    ASSERT_TRUE(RunUntil([&] { return standings && State().GetPhase() <= TAROT_PHASE_BIDDING; }, 400000));
    m_onFrame = nullptr;
    EXPECT_TRUE(flew);
}

TEST_F(TarotRoomTest, SlowManyComputerGamesEndWithoutAHang) {
    StartTarot(0, true, 8);
    int games = 0;
    bool handled = false;
    m_onFrame = [&] {
        if (!Table()) return;
        // The flag stays set for many frames, so only its change from clear to set counts as a
        // game. Remembering the last value lets it count again once the next game has cleared the
        // flag. Four games of 8 hands make 32 hands, and the frame limit turns a hang into a
        // failure.
        if (State().Live().m_bGameOverHandled && !handled) games++;
        handled = State().Live().m_bGameOverHandled != 0;
    };
    ASSERT_TRUE(RunUntil([&] { return games >= 4; }, 2000000));
    m_onFrame = nullptr;
}

}  // namespace tarotroom_tests
