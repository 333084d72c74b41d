// The Rummy 500 room driven frame by frame with injected clicks on the headless platform: the
// table's spacing, picks from the discard pile by click, melds and lay-offs by drag, the
// refusals, the melds' rows, the animations' flights, the hand results, the saved game, the
// settings page and the descriptor.
#include "Card/rummy500/rummyroom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/rummy500/rummyanimations.h"
#include "Card/rummy500/rummycarddisplay.h"
#include "Card/rummy500/rummydiscardsdisplay.h"
#include "Card/rummy500/rummydisplay.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummygamedata.h"
#include "Card/rummy500/rummymeldsdisplay.h"
#include "Card/rummy500/rummyplayerdisplay.h"
#include "Card/rummy500/rummyroominterface.h"
#include "Card/rummy500/rummysettingspage.h"
#include "Card/rummy500/rummystandingsdialog.h"
#include "Card/rummy500/rummystate.h"
#include "Card/rummy500/rummystockdisplay.h"
#include "Card/rummy500/rummytable.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roominterface.h"
#include "shell/roommenus.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "tests/Card/rummy500/rummytesttable.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace rummyroom_tests {

using dravo_test::Headless;
using plat::WindowMessage;
using rummy_test::CardOf;

RummyTable* Table() {
    return FindOpenRummyTable();
}
RummyState& State() {
    return Table()->GetState();
}
RummyStateBlock& Block() {
    return State().Block();
}
RummyDisplay& Display() {
    return Table()->GetDisplay();
}

TEST(RummyTableLayout, HandsAndThePileSpreadAsWideAsTheyFit) {
    struct Case {
        int seat, index, count, x, y;
    } cases[] = {
        {0, 23, 24, 235 + 20 * 23, 418},                                 // 24 cards 20 apart
        {0, 24, 25, 235 + 15 * 24, 418},                                 // 25 cards 15 apart
        {0, 31, 40, 235 + 15 * 31, 418},                                 // past 32 cards a second row
        {0, 33, 40, 235 + 15 * 1, 458},  {1, 12, 13, 590 + 10 * 12, 5},  // the computer's 13 cards 10 apart
        {1, 3, 7, 590 + 20 * 3, 5},
    };
    for (const Case& c : cases) {
        const RummyPoint at = RummyDisplay::GetHandCardPosition(c.seat, c.index, c.count);
        EXPECT_EQ(at.x, c.x) << c.seat << " " << c.index << "/" << c.count;
        EXPECT_EQ(at.y, c.y) << c.seat << " " << c.index << "/" << c.count;
    }
    EXPECT_EQ(RummyDisplay::GetOpponentCardStep(13), 10);
    EXPECT_EQ(RummyDisplay::GetOpponentCardStep(40), 5);
    EXPECT_EQ(RummyDisplay::GetDiscardStep(17), 17);
    EXPECT_EQ(RummyDisplay::GetDiscardStep(18), 16);
    EXPECT_EQ(RummyDisplay::GetDiscardStep(52), 5);
    EXPECT_TRUE(RummyDiscardsDisplay::ContainsPoint(110, 15));
    EXPECT_TRUE(RummyDiscardsDisplay::ContainsPoint(465, 142));
    EXPECT_FALSE(RummyDiscardsDisplay::ContainsPoint(466, 100));
    EXPECT_FALSE(RummyDiscardsDisplay::ContainsPoint(300, 143));
}

TEST(RummyRewards, PricesFollowTheSkillAndTheScoring) {
    struct Case {
        int trigger, skill;
        bool winnerAdds;
        int price;
    } cases[] = {
        {165, 3, true, 450},  {165, 1, false, 150}, {170, 1, true, 18},
        {166, 3, false, 150}, {171, 2, true, 0},
    };
    for (const Case& c : cases) {
        RummyGameData options;
        options.m_nSkillLevel = c.skill;
        options.m_bWinnerAddsPoints = c.winnerAdds ? 1 : 0;
        EXPECT_EQ(PriceRummyReward(c.trigger, options), c.price) << c.trigger;
    }
}

class RummyRoomTest : public dravo_test::SignedInCardGameTest {
protected:
    // Signs a human in at seat 0 at the pace, then starts Rummy 500 and waits for the human's
    // first draw.
    void StartRummy(int pace) {
        ASSERT_EQ(m_shell->GetCurrentRoomNum(), SHELL_ROOM_MAIN_MENU);
        Player* human = SignIn("Sam", "user0.log");
        human->GetGameSettings()->m_nPace = static_cast<int8_t>(pace);
        human->GetGameSettings()->m_bSpeech = 0;
        ASSERT_TRUE(m_shell->GoToGame(RUMMY_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return Table() != nullptr; }));
        ASSERT_TRUE(RunUntil([&] { return HumanDraws(); }));
    }
    void SetPace(int pace) { m_shell->GetPlayer(0)->GetGameSettings()->m_nPace = static_cast<int8_t>(pace); }
    bool Busy() { return Table()->GetRoom().HasActiveScript(); }
    bool HumanDraws() {
        return !Busy() && !Block().m_bDealing && !State().IsHandOver() && State().GetCurrentPlayer() == 0 &&
               !State().Player(0).m_bHasDrawn && Display().IsStandingsHidden();
    }
    // A position of the human's turn with nothing drawn, shown.
    void Position(const char* south, const char* north, const char* discards,
                  const std::vector<const char*>& melds = {}) {
        rummy_test::SetPosition(State(), 1, south, north, discards, melds, 0);
        for (int m = 0; m < RUMMY_MAX_MELDS; m++) RummyState::SortMeld(Block().m_aMelds[m]);
        Display().Refresh();
    }
    void SetOptions(bool winnerAdds, bool topMustMeld = true) {
        uint8_t* block = m_shell->GetPlayer(0)->GetGameData(RUMMY_GAME_NUMBER);
        RummyGameData data;
        data.Read(block, RUMMY_GAME_DATA_SIZE);
        data.m_bWinnerAddsPoints = winnerAdds ? 1 : 0;
        data.m_bTopDiscardMustMeld = topMustMeld ? 1 : 0;
        data.Write(block, RUMMY_GAME_DATA_SIZE);
    }
    RummyCardDisplay* HandCard(CardCode card) { return Display().GetPlayer(0)->FindCardDisplay(card); }
    RummyCardDisplay* PileCard(int index) { return Display().GetDiscards().GetCard(index); }
    void ClickPileCard(int index) { Click(PileCard(index)->GetX() + 4, PileCard(index)->GetY() + 40); }
    void RightClickCard(CardCode card) {
        RummyCardDisplay* display = HandCard(card);
        ASSERT_NE(display, nullptr);
        Click(display->GetX() + 4, display->GetY() + 40, true);
    }
    // Holds the card at its left edge and lets it go at (toX, toY); `during` runs with the card
    // held halfway.
    void Drag(int fromX, int fromY, int toX, int toY, const std::function<void()>& during = {}) {
        Send(WindowMessage::MouseMove, fromX, fromY, false);
        Send(WindowMessage::MouseDown, fromX, fromY, false);
        Step();
        Send(WindowMessage::MouseMove, (fromX + toX) / 2, (fromY + toY) / 2, false);
        Step();
        if (during) during();
        Send(WindowMessage::MouseMove, toX, toY, false);
        Step();
        Send(WindowMessage::MouseUp, toX, toY, false);
        Step();
    }
    // Grabbed near its left edge, a little apart from the last grab: two presses on one spot
    // would make a double click.
    void DragCard(CardCode card, int toX, int toY) {
        RummyCardDisplay* display = HandCard(card);
        ASSERT_NE(display, nullptr);
        m_nGrab = m_nGrab == 4 ? 12 : 4;
        Drag(display->GetX() + m_nGrab, display->GetY() + 40, toX, toY);
    }
    int m_nGrab = 4;
    void DragToZone(CardCode card) {
        kivView* zone = Display().GetMelds().GetNewMeldZone();
        DragCard(card, zone->GetX() + 30, zone->GetY() + 40);
    }
    void DragToMeld(CardCode card, int meld) {
        RummyMeldsDisplay& melds = Display().GetMelds();
        DragCard(card, melds.GetMeldX(meld) + 10, melds.GetMeldY(meld) + 40);
    }
    // Enter as typed: the character the buttons' hot keys take.
    void TypeEnter() {
        WindowMessage message;
        message.kind = WindowMessage::Char;
        message.key = 13;
        Headless().m_display.QueueMessage(message);
        Headless().m_display.PumpEvents(nullptr);
        Step();
    }
    size_t BoxesShown() { return Headless().m_boxes.GetShown().size(); }
    std::string LastBox() { return Headless().m_boxes.GetShown().back().text; }
    static int MeldOf(CardCode card) {
        for (int m = 0; m < RUMMY_MAX_MELDS; m++)
            for (int k = 0; k < RUMMY_MELD_SIZE; k++)
                if (State().GetMeld(m)[k] == card) return m;
        return -1;
    }
};

TEST_F(RummyRoomTest, PilePicksAreClicksWithTheStarterRaisedAndRefusedMovesSayWhy) {
    StartRummy(0);
    Position("5H 6H KC KD 2S 9C", "2C 3C 4C 9D 10D", "7H 3D 8S JC");
    // Before drawing: a right click does nothing, a drag is refused with its reason.
    size_t boxes = BoxesShown();
    RightClickCard(CardOf("KC"));
    EXPECT_EQ(State().CountHand(0), 6);
    EXPECT_EQ(BoxesShown(), boxes);
    DragCard(CardOf("KC"), 400, 80);
    ASSERT_EQ(BoxesShown(), boxes + 1);
    EXPECT_EQ(LastBox(), GetString("SID_RUMMY_MESSAGE1"));
    EXPECT_EQ(State().CountHand(0), 6);

    // A pile card held and moved stays where it lies; let go, it is a pick the rules refuse.
    RummyCardDisplay* three = PileCard(1);
    const int x = three->GetX(), y = three->GetY();
    Drag(x + 4, y + 40, x + 200, y + 200, [&] {
        EXPECT_EQ(three->GetX(), x);
        EXPECT_EQ(three->GetY(), y);
    });
    ASSERT_EQ(BoxesShown(), boxes + 2);
    EXPECT_EQ(LastBox(), GetString("SID_RUMMY_MESSAGE4"));
    EXPECT_EQ(State().CountDiscards(), 4);

    // Clicking the seven takes it and everything above it; it stands raised until melded.
    ClickPileCard(0);
    ASSERT_TRUE(RunUntil([&] { return !Busy() && State().Player(0).m_bHasDrawn; }, 200));
    EXPECT_EQ(State().CountHand(0), 10);
    EXPECT_EQ(State().CountDiscards(), 0);
    EXPECT_EQ(State().Player(0).m_nDiscardStarter, CardOf("7H"));
    EXPECT_EQ(HandCard(CardOf("7H"))->GetY(), 413);
    EXPECT_EQ(HandCard(CardOf("KC"))->GetY(), 418);
    // The starter cannot be discarded, by a right click or a drop on the pile.
    RightClickCard(CardOf("7H"));
    ASSERT_EQ(BoxesShown(), boxes + 3);
    EXPECT_EQ(LastBox(), GetString("SID_RUMMY_MESSAGE6"));
    DragCard(CardOf("7H"), 400, 80);
    ASSERT_EQ(BoxesShown(), boxes + 4);
    EXPECT_EQ(LastBox(), GetString("SID_RUMMY_MESSAGE6"));
    EXPECT_EQ(State().CountHand(0), 10);
    // After the top card alone it stands raised only while the option asks for it to be melded.
    for (bool obligation : {true, false}) {
        SetOptions(true, obligation);
        Position("5H 6H KC KD 2S 9C", "2C 3C 4C 9D 10D", "3D 7H");
        ClickPileCard(1);
        ASSERT_TRUE(RunUntil([&] { return !Busy() && State().Player(0).m_bHasDrawn; }, 200));
        EXPECT_EQ(HandCard(CardOf("7H"))->GetY(), obligation ? 413 : 418) << obligation;
    }
}

TEST_F(RummyRoomTest, PassShowsOnlyAfterTheFirstTurnOnAnEmptyStockBeforeTheDraw) {
    StartRummy(0);
    kivButton* pass = Display().GetButton(RUMMY_BUTTON_PASS);
    struct Case {
        int turn;
        bool emptyStock, drawn, shown;
    } cases[] = {
        {1, true, false, false},  // never on a hand's first turn
        {3, false, false, false},
        {3, true, true, false},
        {3, true, false, true},
    };
    for (const Case& c : cases) {
        Position("5H 6H KC", "2C 3C 4C", "7H 8D");
        Block().m_nTurnNumber = c.turn;
        if (c.emptyStock) ClearCards(Block().m_aStock, RUMMY_PILE_SIZE);
        State().Player(0).m_bHasDrawn = c.drawn ? 1 : 0;
        Display().Refresh();
        EXPECT_EQ(pass->IsVisible(), c.shown) << c.turn << c.emptyStock << c.drawn;
    }
    // Pressed, the human passes and the computer is to play.
    ClickButton(pass);
    EXPECT_TRUE(State().Player(0).m_bHasPassed);
}

TEST_F(RummyRoomTest, CardsDraggedOntoTheZoneAndMeldsLayAndTheLastCardEndsTheTurn) {
    StartRummy(0);
    Position("5H 6H 9C JD", "2C 3C 4C 10D", "7H", {"9S 9H 9D"});
    ClickPileCard(0);
    ASSERT_TRUE(RunUntil([&] { return !Busy() && State().Player(0).m_bHasDrawn; }, 200));
    // A card that cannot open a meld is put back.
    DragToZone(CardOf("JD"));
    EXPECT_EQ(MeldOf(CardOf("JD")), -1);
    DragToZone(CardOf("5H"));
    const int run = MeldOf(CardOf("5H"));
    ASSERT_GE(run, 0);
    EXPECT_NE(run, 0);
    DragToMeld(CardOf("6H"), run);
    DragToMeld(CardOf("7H"), run);
    EXPECT_EQ(State().GetMeldSize(run), 3);
    EXPECT_EQ(State().Player(0).m_nTotal, 18);
    EXPECT_EQ(HandCard(CardOf("9C"))->GetY(), 418);
    // A lay-off on the nines, and a right click discards.
    DragToMeld(CardOf("9C"), 0);
    EXPECT_EQ(State().GetMeldSize(0), 4);
    EXPECT_EQ(State().Player(0).m_nTotal, 27);
    // The take-backs: the last card, then the whole turn.
    ClickButton(Display().GetButton(RUMMY_BUTTON_UNDO_CARD));
    EXPECT_EQ(State().GetMeldSize(0), 3);
    ClickButton(Display().GetButton(RUMMY_BUTTON_UNDO_TURN));
    EXPECT_EQ(State().CountHand(0), 4);
    EXPECT_FALSE(State().Player(0).m_bHasDrawn);
    EXPECT_EQ(State().CountDiscards(), 1);

    // Laying the last card with every meld valid ends the turn without a discard.
    Position("5H 6H 9C", "2C 3C 4C 10D", "7H", {"9S 9H 9D"});
    ClickPileCard(0);
    ASSERT_TRUE(RunUntil([&] { return !Busy() && State().Player(0).m_bHasDrawn; }, 200));
    DragToZone(CardOf("5H"));
    const int meld = MeldOf(CardOf("5H"));
    DragToMeld(CardOf("6H"), meld);
    DragToMeld(CardOf("7H"), meld);
    DragToMeld(CardOf("9C"), 0);
    EXPECT_EQ(State().CountHand(0), 0);
    EXPECT_TRUE(State().IsHandOver());
    ASSERT_TRUE(RunUntil([&] { return !Display().IsStandingsHidden(); }));
    EXPECT_EQ(State().CountDiscards(), 0);
}

TEST_F(RummyRoomTest, MeldRowsShowAcesLowOrHighAndTheZoneGoesToTheLighterRow) {
    StartRummy(0);
    // Runs show the ace first in A-2-3, last in Q-K-A; four aces show the last first.
    RummyMeldsDisplay& melds = Display().GetMelds();
    Position("5C", "6C", "7C", {"2H 3H AH", "QS KS AS"});
    EXPECT_EQ(melds.GetCard(0, 0)->m_nCard, CardOf("AH"));
    EXPECT_EQ(melds.GetCard(1, 2)->m_nCard, CardOf("AS"));
    Position("5C", "6C", "7C", {"AC AD AH AS"});
    EXPECT_EQ(melds.GetCard(0, 0)->m_nCard, State().GetMeld(0)[3]);

    // Row 0 holds 7 cards, row 1 6: the zone goes to row 1; with 7 in both, to row 0.
    Position("5S", "6S", "7S", {"2C 3C 4C 5C", "6D 7D 8D", "9S 10S JS", "QH KH AH"});
    EXPECT_EQ(State().CountRowCards(0), 7);
    EXPECT_EQ(State().CountRowCards(1), 6);
    EXPECT_EQ(melds.GetNewMeldZone()->GetY(), 280);
    AddCard(Block().m_aMelds[1], RUMMY_MELD_SIZE, CardOf("9D"));
    Display().Refresh();
    EXPECT_EQ(melds.GetNewMeldZone()->GetY(), 150);

    // Four runs of three in one row fit with the widest spacing, the zone after them.
    for (int m = 0; m < 4; m++) {
        Block().m_aMeldSlots[m][0] = 0;
        Block().m_aMeldSlots[m][1] = m;
    }
    Block().m_aMelds[1][3] = EMPTY_CARD;
    Block().m_aMelds[0][3] = EMPTY_CARD;
    Display().Refresh();
    const int row[4] = {0, 1, 2, 3};
    EXPECT_TRUE(melds.RowFits(row, 4, RummyMeldsDisplay::kLayouts[0], true));
    for (int m = 0; m < 4; m++) {
        EXPECT_EQ(melds.GetMeldX(m), 20 + 157 * m) << m;
        EXPECT_EQ(melds.GetMeldWidth(m), 137) << m;
    }
    // The empty row is the lighter one: the zone stands at its start.
    EXPECT_EQ(melds.GetNewMeldZone()->GetX(), 15);
    EXPECT_EQ(melds.GetNewMeldZone()->GetY(), 285);
    // The meld under the pointer takes a drop; a gap between melds none.
    MoveTo(melds.GetMeldX(1) + 100, 200);
    int found = -1;
    EXPECT_TRUE(melds.FindMeldUnderPointer(HandCard(CardOf("5S")), &found));
    EXPECT_EQ(found, 1);
    MoveTo(melds.GetMeldX(2) - 5, 200);
    EXPECT_FALSE(melds.FindMeldUnderPointer(HandCard(CardOf("5S")), &found));
}

TEST_F(RummyRoomTest, FlightsFollowThePaceAndFourPickedCardsFlyTogether) {
    StartRummy(4);
    // At pace 4 the deal lays the cards without flights, the non-dealer's first and the dealer's
    // thirteenth last, then turns up the first discard.
    Display().Reset();
    Block().m_nDealer = 0;
    Table()->GetGame().NewGame();
    ASSERT_EQ(State().GetDealer(), 1);
    std::vector<int> order;
    int counts[2] = {0, 0};
    bool flew = false;
    ASSERT_TRUE(RunUntil([&] {
        if (auto* deal = dynamic_cast<RummyDealScript*>(Table()->GetRoom().GetScript()->GetScript()))
            flew = flew || deal->GetMovingCard()->IsVisible();
        for (int seat = 0; seat < 2; seat++)
            if (State().CountHand(seat) != counts[seat]) {
                counts[seat] = State().CountHand(seat);
                order.push_back(seat);
            }
        return !Block().m_bDealing && counts[1] == 13;
    }));
    EXPECT_FALSE(flew);
    ASSERT_EQ(order.size(), 26u);
    EXPECT_EQ(order.front(), 0);
    EXPECT_EQ(order.back(), 1);
    EXPECT_EQ(State().CountDiscards(), 1);
    EXPECT_EQ(State().CountStock(), 25);

    // At pace 6 the four cards of a pick fly at once and are taken when they have landed.
    SetPace(6);
    ASSERT_TRUE(RunUntil([&] { return HumanDraws(); }));
    Position("5H 6H KC KD", "2C 3C 4C 10D", "7H 3D 8S JC");
    ClickPileCard(0);
    auto* pick = dynamic_cast<RummyDrawDiscardsScript*>(Table()->GetRoom().GetScript()->GetScript());
    ASSERT_NE(pick, nullptr);
    Step();
    EXPECT_EQ(pick->GetCount(), 4);
    for (int k = 0; k < 4; k++) {
        EXPECT_TRUE(pick->GetMovingCard(k)->IsVisible()) << k;
        EXPECT_NE(pick->GetMovingCard(k)->GetMotion(), nullptr) << k;
    }
    EXPECT_EQ(State().CountHand(0), 4);
    ASSERT_TRUE(RunUntil([&] { return !Busy(); }));
    EXPECT_EQ(State().CountHand(0), 8);
    DragToZone(CardOf("5H"));
    DragToMeld(CardOf("6H"), MeldOf(CardOf("5H")));
    DragToMeld(CardOf("7H"), MeldOf(CardOf("5H")));
    // A card dropped on the pile lands where it was let go, without a flight.
    DragCard(CardOf("3D"), 400, 80);
    ASSERT_TRUE(RunUntil([&] { return State().GetTopDiscard() == CardOf("3D"); }, 5));

    // An empty meld script only shows the table again and marks the seat done.
    ASSERT_TRUE(RunUntil([&] { return HumanDraws(); }));
    Table()->GetHooks().StartMeldAnimation(0, RummyMoveList());
    ASSERT_TRUE(RunUntil([&] { return !Busy(); }, 100));
    EXPECT_TRUE(State().Player(0).m_bDoneMelding);
    EXPECT_EQ(State().CountHand(0), 4);

    // A right-clicked discard flies from the hand to the pile.
    Position("5H 6H KC KD", "2C 3C 4C 10D", "8S");
    Click(Display().GetStock()->GetTopCardDisplay()->GetX() + 20, 80);
    ASSERT_TRUE(RunUntil([&] { return !Busy() && State().Player(0).m_bHasDrawn; }));
    RightClickCard(CardOf("KC"));
    auto* flight = dynamic_cast<RummyDiscardScript*>(Table()->GetRoom().GetScript()->GetScript());
    ASSERT_NE(flight, nullptr);
    Step();
    EXPECT_NE(flight->GetMovingCard()->GetMotion(), nullptr);
    EXPECT_NE(State().GetTopDiscard(), CardOf("KC"));
    ASSERT_TRUE(RunUntil([&] { return State().GetTopDiscard() == CardOf("KC"); }));

    // Above pace 4 the deal flies its cards.
    ASSERT_TRUE(RunUntil([&] { return HumanDraws(); }));
    Display().Reset();
    Table()->GetGame().NewGame();
    flew = false;
    ASSERT_TRUE(RunUntil([&] {
        if (auto* deal = dynamic_cast<RummyDealScript*>(Table()->GetRoom().GetScript()->GetScript()))
            flew = flew || deal->GetMovingCard()->GetMotion() != nullptr;
        return !Block().m_bDealing && State().CountHand(1) == 13;
    }));
    EXPECT_TRUE(flew);
}

TEST_F(RummyRoomTest, TheResultsShowTheBonusOrPenaltyRowAndTheMarkerOnlyAtTheGamesEnd) {
    StartRummy(0);
    struct Case {
        bool winnerAdds, passed;
        int previous, cell0, cell1;  // row 3: 1 the value, 0 empty
        const char* label;
        bool marker;
    } cases[] = {
        {true, false, 100, 15, 0, "SID_RUMMY_UNMELDED_CARD_BONUS", false},
        {false, false, 100, 0, -15, "SID_RUMMY_UNMELDED_CARD_PENALTY", false},
        {true, true, 100, -5, -15, "SID_RUMMY_UNMELDED_CARD_PENALTY", false},
        {true, false, 480, 15, 0, "SID_RUMMY_UNMELDED_CARD_BONUS", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + std::to_string(c.previous) + (c.passed ? " pass" : ""));
        SetOptions(c.winnerAdds);
        ASSERT_TRUE(RunUntil([&] { return HumanDraws(); }));
        Position(c.passed ? "5C" : "", "KC 5D", "2S", {"2H 3H 4H"});
        RummyPlayerRecord& south = State().Player(0);
        south.m_nPreviousTotal = c.previous;
        south.m_nMeldPoints = 20;
        south.m_nTotal = c.previous + 20;
        State().Player(1).m_nPreviousTotal = State().Player(1).m_nTotal = 40;
        if (c.passed) {
            ClearCards(Block().m_aStock, RUMMY_PILE_SIZE);
            south.m_bHasPassed = 1;
        }
        Table()->GetRoom().CueRoomScript(0);
        ASSERT_TRUE(RunUntil([&] { return !Display().IsStandingsHidden() && !Busy(); }));
        RummyStandingsDialog& sheet = *Display().GetStandings();
        EXPECT_STREQ(sheet.GetCell(RUMMY_ROW_PREVIOUS, 1)->GetText(), std::to_string(c.previous).c_str());
        EXPECT_STREQ(sheet.GetCell(RUMMY_ROW_SUBTOTAL, 1)->GetText(),
                     std::to_string(c.previous + 20).c_str());
        EXPECT_STREQ(sheet.GetCell(RUMMY_ROW_CARDS_LEFT, 0)->GetText(), GetString(c.label));
        const auto text = [](int value) { return value == 0 ? std::string() : std::to_string(value); };
        EXPECT_EQ(sheet.GetCell(RUMMY_ROW_CARDS_LEFT, 1)->GetText(), text(c.cell0));
        EXPECT_EQ(sheet.GetCell(RUMMY_ROW_CARDS_LEFT, 2)->GetText(), text(c.cell1));
        EXPECT_EQ(sheet.GetMarker()->IsVisible(), c.marker);
        // Enter closes the results like OK.
        const int hand = Block().m_nHandNumber;
        TypeEnter();
        EXPECT_TRUE(RunUntil([&] { return Display().IsStandingsHidden(); }, 60));
        ASSERT_TRUE(RunUntil([&] { return Block().m_nHandNumber != hand || Block().m_nGameNumber > 1; }));
    }
}

TEST_F(RummyRoomTest, TheGameSavesAfterTheDealAndItsSettingsPageKnowsWhatNeedsANewGame) {
    StartRummy(0);
    RummyRoom& room = Table()->GetRoom();
    // Right after the deal a game is under way: leaving asks, as at any later moment.
    EXPECT_FALSE(room.IsGameOver());
    EXPECT_TRUE(room.SupportsSaving());
    ASSERT_EQ(room.GetSaveStateSize(), 1972);
    std::vector<uint8_t> saved(RUMMY_STATE_BLOCK_SIZE);
    room.SaveState(saved.data());
    const std::vector<CardCode> hand(State().Player(0).m_aHand, State().Player(0).m_aHand + 13);
    Position("5H 6H", "2C 3C", "7H");
    room.RestoreState(saved.data());
    ASSERT_TRUE(RunUntil([&] { return HumanDraws(); }));
    EXPECT_EQ(std::vector<CardCode>(State().Player(0).m_aHand, State().Player(0).m_aHand + 13), hand);
    EXPECT_EQ(HandCard(hand[0])->m_nCard, hand[0]);
    std::vector<uint8_t> again(RUMMY_STATE_BLOCK_SIZE);
    room.SaveState(again.data());
    EXPECT_EQ(again, saved);

    // A game under way: the skill alone needs no new game, the card values and the rest do.
    Click(Display().GetStock()->GetTopCardDisplay()->GetX() + 20, 80);
    ASSERT_TRUE(RunUntil([&] { return !Busy() && State().Player(0).m_bHasDrawn; }, 200));
    ASSERT_FALSE(room.IsGameOver());
    struct Case {
        int option, item;
        bool restarts;
    } cases[] = {
        {RUMMY_OPTION_SKILL, 2, false}, {RUMMY_OPTION_CARD_VALUES, 1, true}, {RUMMY_OPTION_SCORING, 0, true}};
    for (const Case& c : cases) {
        room.OpenSettingsDialog(3, false);
        SettingsDialog* dialog = GetSettingsDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetRadioSelection(RUMMY_OPTION_SKILL), 1);
        EXPECT_TRUE(dialog->IsCheckBoxChecked(RUMMY_OPTION_TOP_DISCARD));
        EXPECT_EQ(dialog->GetRadioSelection(RUMMY_OPTION_SCORING), 1);
        dialog->SetRadioSelection(c.option, c.item);
        EXPECT_EQ(room.SettingsNeedRestart(dialog, 0), c.restarts) << c.option;
        room.CloseSettingsDialog();
    }
    // The restart note: over the game options during a game only, never over the skill.
    EXPECT_TRUE(RummySettingsHelpText::NeedsRestartNote(0, false));
    EXPECT_TRUE(RummySettingsHelpText::NeedsRestartNote(4, false));
    EXPECT_FALSE(RummySettingsHelpText::NeedsRestartNote(4, true));
    EXPECT_FALSE(RummySettingsHelpText::NeedsRestartNote(5, false));
    EXPECT_FALSE(RummySettingsHelpText::NeedsRestartNote(-1, false));

    // A new skill is stored at once.
    const int game = Block().m_nGameNumber;
    room.OpenSettingsDialog(3, false);
    GetSettingsDialog()->SetRadioSelection(RUMMY_OPTION_SKILL, 2);
    GetSettingsDialog()->OnButtonClicked(SETTINGS_BUTTON_OK);
    EXPECT_EQ(State().ReadGameData().m_nSkillLevel, 3);
    EXPECT_EQ(Block().m_nGameNumber, game);
}

TEST_F(RummyRoomTest, TheDescriptorHasNoTutorialAndCountsGamesPlayedAndWon) {
    // The Tutorials menu's command starts the game itself.
    SignIn("Sam", "user0.log")->GetGameSettings()->m_bSpeech = 0;
    RoomInterface* rummy = m_shell->GetRoomInterface(RUMMY_GAME_NUMBER);
    ASSERT_NE(rummy, nullptr);
    EXPECT_EQ(rummy->GetTutorialMenuEntries(), nullptr);
    ASSERT_TRUE(rummy->HandleMenuCommand(3124001, MENU_TUTORIALS));
    ASSERT_TRUE(RunUntil([&] { return Table() && HumanDraws(); }));
    EXPECT_FALSE(Table()->GetRoom().IsTutorialRunning());

    RoomInterface* game = m_shell->GetRoomInterface(RUMMY_GAME_NUMBER);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetGameRoomId(), RUMMY_ROOM_ID);
    EXPECT_EQ(game->GetRewardTriggerCount(), 6);
    RewardTrigger trigger;
    ASSERT_TRUE(game->GetRewardTrigger(166, &trigger));
    EXPECT_STREQ(trigger.m_szNameKey, "SID_RUMMY_REWARDS_TRIGGERNAME3");
    EXPECT_FALSE(game->GetRewardTrigger(0, &trigger));
    EXPECT_EQ(game->GetRewardValue(0), 0);
    PlayerCountLimits limits;
    ASSERT_TRUE(game->GetPlayerCountLimits(&limits, -1));
    EXPECT_EQ(limits.m_nMaxPlayers, 2);
    EXPECT_EQ(limits.m_nMaxHumans, 1);
    EXPECT_FALSE(Table()->GetRoom().IsMenuItemEnabled(RUMMY_ROOM_ID));

    RummyGameData data;
    data.Read(m_shell->GetPlayer(0)->GetGameData(RUMMY_GAME_NUMBER), RUMMY_GAME_DATA_SIZE);
    data.m_nGamesPlayed = 4;
    data.m_nGamesWon = 1;
    data.Write(m_shell->GetPlayer(0)->GetGameData(RUMMY_GAME_NUMBER), RUMMY_GAME_DATA_SIZE);
    ASSERT_TRUE(m_shell->GetPlayer(0)->Save());
    RummyRoom& room = Table()->GetRoom();
    room.OpenStatisticsDialog();
    StatisticsDialog* statistics = GetStatisticsDialog();
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(game->SelectStatisticsPage(RUMMY_ROOM_ID));
    EXPECT_STREQ(statistics->GetText(3)->GetText(), GetString("SID_RUMMY_GAMESPLAYED_COLON"));
    EXPECT_STREQ(statistics->GetText(4)->GetText(), "4");
    EXPECT_STREQ(statistics->GetText(6)->GetText(), "1");
    room.CloseStatisticsDialog();
}

// With the debugging switch "ShowAllHands" on.
class RummyShowAllHandsTest : public RummyRoomTest {
protected:
    CardShell* CreateShell(CardGameList games) override {
        WriteSettings("ShowAllHands=1");
        return RummyRoomTest::CreateShell(games);
    }
};

TEST_F(RummyShowAllHandsTest, TheStocksTopAndTheComputersHandShowFaceUp) {
    StartRummy(0);
    Position("5H 6H", "KC QD", "7H");
    const CardCode top = GetLastCard(Block().m_aStock, RUMMY_PILE_SIZE);
    EXPECT_EQ(Display().GetStock()->GetTopCardDisplay()->m_nCard, top);
    EXPECT_EQ(Display().GetPlayer(1)->GetCard(0)->m_nCard, State().Player(1).m_aHand[0]);
    EXPECT_EQ(Display().GetPlayer(1)->GetCard(1)->m_nCard, State().Player(1).m_aHand[1]);
}

}  // namespace rummyroom_tests
