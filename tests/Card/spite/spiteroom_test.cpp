// The Spite and Malice room headless, started from the shell: the deal, the human's clicks,
// drops and expand buttons on a table set up for each case, the King's stand-in, three center
// piles, the results dialog, saving and restoring mid-hand and at the results, and the
// descriptor's answers.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Card/spite/spitecarddisplay.h"
#include "Card/spite/spitedisplay.h"
#include "Card/spite/spiteexpandbutton.h"
#include "Card/spite/spitegame.h"
#include "Card/spite/spitegamedata.h"
#include "Card/spite/spitepiledisplay.h"
#include "Card/spite/spiteroom.h"
#include "Card/spite/spiteroominterface.h"
#include "Card/spite/spitescripts.h"
#include "Card/spite/spitestandingsdialog.h"
#include "Card/spite/spitestate.h"
#include "Card/spite/spitetable.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/player.h"
#include "tests/Card/spite/spitetesthost.h"
#include "tests/Card/tutorial/cardgametest.h"

namespace spiteroom_tests {

using namespace spite_test;

class SpiteRoomTest : public dravo_test::CardGameTest {
protected:
    // Signs a human in at pace 0 with the options and starts the game from the shell, then waits
    // for the human's turn.
    void StartSpite(int centers = 4, int mode = SPITE_SINGLE_GAMES, int target = 25, int skill = 2) {
        m_app.GetRandom()->SetSeed(4242);
        // Clicks and drags at one place in quick succession are meant as two.
        m_shell->SetDoubleClickDetection(false);
        Player* human = dravo_test::SignInTestHuman(*m_shell, "Sam", "user0.log");
        human->GetGameSettings()->m_nPace = 0;
        SpiteGameData data;
        data.m_nCenterPiles = centers;
        data.m_nScoringMode = mode;
        data.m_nMatchTarget = target;
        data.m_nSkillLevel = skill;
        ASSERT_TRUE(data.Write(human->GetGameData(SPITE_GAME_NUMBER), SPITE_GAME_DATA_SIZE));
        ASSERT_TRUE(m_shell->GoToGame(SPITE_GAME_NUMBER, -1, false));
        ASSERT_TRUE(RunUntil([] { return FindOpenSpiteTable() != nullptr; }));
        m_room = &Table().GetRoom();
        ASSERT_TRUE(RunUntil([this] { return SouthWaits(); }));
    }

    static SpiteTable& Table() { return *FindOpenSpiteTable(); }
    SpiteState& State() { return Table().GetState(); }
    SpiteDisplay& Display() { return Table().GetDisplay(); }

    // Nothing moves and nothing is scheduled: the flow waits for the human.
    bool SouthWaits() {
        if (!FindOpenSpiteTable()) return false;
        const SpiteState& state = State();
        return state.GetSeatToMove() == 0 && !state.NeedsDeal() && !state.IsHandOver() &&
               !m_room->HasActiveScript() && m_room->GetScript() && m_room->GetScript()->GetTimer() == 0;
    }
    // A table of the test's own on the human's turn: every pile emptied, then `setUp` lays the
    // cards; a few cards in the stock, one on each payoff pile and a hand for the computer unless
    // `setUp` lays others.
    void SetTable(const std::function<void(SpiteState&)>& setUp) {
        SpiteState& state = State();
        ClearTable(state);
        SetPile(state, SPITE_STOCK, {9, 9, 10, 10, 11, 11, 12, 12});
        // Of suits the cases do not use, so that the table stays one that can be saved.
        state.Pile(SpitePayoffPile(0)).Push(MakeCard(12, 3));
        state.Pile(SpitePayoffPile(1)).Push(MakeCard(12, 4));
        for (int rank = 8; rank <= 12; rank++) state.AddToHand(1, MakeCard(rank, 4));
        setUp(state);
        state.SetSeatToMove(0);
        Display().Refresh();
        ASSERT_TRUE(SouthWaits());
    }
    SpiteCardDisplay* HandCard(int slot) {
        return Display().GetPile(SpiteHandPile(0, slot))->GetCardDisplay(0);
    }
    SpiteCardDisplay* Top(int pile) { return Display().GetPile(pile)->GetTopCardDisplay(); }
    void ClickCard(CardDisplay* card) { Click(card->GetX() + 8, card->GetY() + 40); }
    // Held by its left edge, the card is moved in two steps so that its corner lands at (x, y).
    void DragCard(CardDisplay* card, int x, int y) {
        const int grabX = card->GetX() + 8, grabY = card->GetY() + 40;
        Send(plat::WindowMessage::MouseMove, grabX, grabY, false);
        Send(plat::WindowMessage::MouseDown, grabX, grabY, false);
        Step();
        Send(plat::WindowMessage::MouseMove, (grabX + x + 8) / 2, (grabY + y + 40) / 2, false);
        Step();
        Send(plat::WindowMessage::MouseMove, x + 8, y + 40, false);
        Step();
        Send(plat::WindowMessage::MouseUp, x + 8, y + 40, false);
        Step();
    }
    // Runs until the human's turn comes back, noting every character event raised on the way.
    bool PlayOut(std::vector<int>* events = nullptr) {
        m_onFrame = [&] {
            const int event = State().Live().m_nEvent;
            if (events && event != -1 && (events->empty() || events->back() != event))
                events->push_back(event);
        };
        const bool done = RunUntil([this] { return SouthWaits() || State().IsHandOver(); });
        m_onFrame = nullptr;
        return done;
    }
    std::vector<uint8_t> LiveBytes() {
        std::vector<uint8_t> bytes(SPITE_BLOCK_SIZE);
        EXPECT_TRUE(State().Live().Write(bytes.data(), bytes.size()));
        return bytes;
    }
    int CountTableCards() {
        int cards = 0;
        for (int pile = 0; pile < SPITE_NUM_PILES; pile++) cards += State().Pile(pile).Count();
        return cards;
    }

    void CheckResults(int mode);

    SpiteRoom* m_room = nullptr;
};

TEST_F(SpiteRoomTest, TheDealLaysOutTheTableAndTheHumanWaits) {
    StartSpite();
    EXPECT_EQ(CountTableCards(), SPITE_DECK_SIZE);
    EXPECT_TRUE(m_room->SupportsSaving());
    EXPECT_EQ(m_room->GetSaveStateSize(), static_cast<int>(SPITE_BLOCK_SIZE));
    // Payoff tops face up, the computer's hand face down, the human's face up.
    for (int seat = 0; seat < SPITE_NUM_PLAYERS; seat++) {
        SpiteCardDisplay* top = Top(SpitePayoffPile(seat));
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top->IsVisible());
        EXPECT_FALSE(top->m_bFaceDown);
        EXPECT_EQ(top->m_nCard, State().Pile(SpitePayoffPile(seat)).GetTopCard());
    }
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) {
        SpiteCardDisplay* north = Display().GetPile(SpiteHandPile(1, slot))->GetCardDisplay(0);
        if (!State().Pile(SpiteHandPile(1, slot)).IsEmpty()) {
            EXPECT_TRUE(north->m_bFaceDown);
        }
    }
    EXPECT_EQ(State().Pile(SpitePayoffPile(0)).Count(), 20);
    EXPECT_EQ(Display().GetPile(SPITE_STOCK)->GetCountText()->GetText(),
              std::to_string(State().Pile(SPITE_STOCK).Count()));
}

TEST_F(SpiteRoomTest, AClickPlaysToTheFirstCenterThatTakesTheCardAKingOrAnUnplayableCardDoesNothing) {
    StartSpite();
    SetTable([](SpiteState& s) {
        SetPile(s, SpiteCenterPile(1), {1});
        SetPile(s, SpiteCenterPile(2), {1, 2});
        SetPile(s, SpiteCenterPile(3), {1, 2});
        SetPile(s, SpiteCenterPile(4), {1});
        SetHand(s, 0, {3, 13, 9, 2, 4});
    });
    ClickCard(HandCard(3));  // the 9: no center shows an 8
    ClickCard(HandCard(2));  // a King goes only to an empty center, and none is empty
    Step(3);
    EXPECT_FALSE(m_room->HasActiveScript());
    EXPECT_EQ(State().CountHandCards(0), 5);

    ClickCard(HandCard(1));  // the 3 goes to center 2, the first showing a 2
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(State().Pile(SpiteCenterPile(2)).Count(), 3);
    EXPECT_EQ(State().Pile(SpiteCenterPile(3)).Count(), 2);
    EXPECT_EQ(State().GetSeatToMove(), 0) << "a play to a center keeps the turn";
}

// A King in the hand goes by one click to the first empty center, as Getting Started says a
// King stands for any card: at once when the turn comes back from the computer.
TEST_F(SpiteRoomTest, AKingInTheHandPlaysByOneClickOnAnEmptyCenter) {
    StartSpite();
    SetTable([](SpiteState& s) {
        SetPile(s, SpiteCenterPile(1), {1, 2});
        SetPile(s, SpiteCenterPile(3), {1});
        SetHand(s, 0, {9, 13, 9, 10, 11});
    });
    ClickCard(HandCard(2));
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(State().Pile(SpiteCenterPile(2)).Count(), 1) << "the King starts center 2";
    EXPECT_TRUE(State().Pile(SpiteCenterPile(2)).IsTopKing());
    EXPECT_EQ(State().CountHandCards(0), 4);
    EXPECT_EQ(State().GetSeatToMove(), 0);

    // The computer's turn, then a King clicked in the first frame the human may move again.
    SetTable([](SpiteState& s) {
        SetPile(s, SpiteCenterPile(1), {1, 2});
        SetHand(s, 0, {9, 9, 10, 11, 12});
    });
    DragCard(HandCard(1), Display().GetPile(SpiteHoldPile(0, 1))->GetX(),
             Display().GetPile(SpiteHoldPile(0, 1))->GetY());
    ASSERT_TRUE(RunUntil([this] { return State().GetSeatToMove() == 1 || SouthWaits(); }));
    ASSERT_EQ(State().GetSeatToMove(), 1) << "a discard passes the turn";
    ASSERT_TRUE(RunUntil([this] { return State().GetSeatToMove() == 0 && SouthWaits(); }));
    int empty = -1;
    for (int center = State().GetCenterPileCount(); center >= 1; center--)
        if (State().Pile(SpiteCenterPile(center)).IsEmpty()) empty = center;
    ASSERT_NE(empty, -1) << "the computer left a center empty";
    int slot = 1;
    while (slot <= SPITE_HAND_SLOTS && !State().Pile(SpiteHandPile(0, slot)).IsEmpty()) slot++;
    if (slot > SPITE_HAND_SLOTS) slot = 1;
    State().Pile(SpiteHandPile(0, slot)).Clear();
    State().Pile(SpiteHandPile(0, slot)).Push(MakeCard(13, 4));
    Display().Refresh();
    const int before = State().Pile(SpiteCenterPile(empty)).Count();
    ClickCard(Display().GetPile(SpiteHandPile(0, slot))->GetCardDisplay(0));
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(State().Pile(SpiteCenterPile(empty)).Count(), before + 1);
    EXPECT_TRUE(State().Pile(SpiteCenterPile(empty)).IsTopKing());
}

TEST_F(SpiteRoomTest, ADropGoesToThePileItOverlapsMostAnIllegalDropReturnsTheCard) {
    StartSpite();
    SetTable([](SpiteState& s) {
        SetPile(s, SpiteCenterPile(1), {1});
        SetPile(s, SpiteCenterPile(2), {1});
        SetHand(s, 0, {2, 5, 6, 7, 8});
    });
    // Onto empty felt, then onto a center that does not take it: back to the hand.
    SpiteCardDisplay* five = HandCard(2);
    const int x = five->GetX(), y = five->GetY();
    DragCard(five, 600, 520);
    EXPECT_EQ(five->GetX(), x);
    EXPECT_EQ(five->GetY(), y);
    DragCard(HandCard(2), 330, 220);
    EXPECT_EQ(State().CountHandCards(0), 5);
    EXPECT_EQ(HandCard(2)->GetX(), x);
    // The 2 dropped a little right of the gap between centers 1 and 2 lands on center 2.
    DragCard(HandCard(1), 330 + 99 / 2 + 20, 222);
    EXPECT_EQ(State().Pile(SpiteCenterPile(2)).Count(), 2);
    EXPECT_EQ(State().Pile(SpiteCenterPile(1)).Count(), 1);
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(State().GetSeatToMove(), 0);
}

TEST_F(SpiteRoomTest, ADiscardByDropRefillsTheHandAndPassesTheTurn) {
    StartSpite();
    SetTable([](SpiteState& s) { SetHand(s, 0, {6, 7, 8, 9, 10}); });
    DragCard(HandCard(1), 405, 400);
    EXPECT_EQ(State().Pile(SpiteHoldPile(0, 1)).Count(), 1);
    ASSERT_TRUE(RunUntil([this] { return State().GetSeatToMove() == 1 || SouthWaits(); }));
    EXPECT_EQ(State().CountHandCards(0), 5) << "the discard drew one card";
    EXPECT_EQ(State().GetSeatToMove(), 1);
}

TEST_F(SpiteRoomTest, EmptyingTheHandRefillsFiveByDragWithEvent4AndByClickWithEvent2) {
    for (const bool drag : {true, false}) {
        if (!FindOpenSpiteTable()) StartSpite();
        SetTable([](SpiteState& s) {
            SetPile(s, SpiteCenterPile(1), {1, 2, 3});
            SetHand(s, 0, {4});
        });
        std::vector<int> events;
        if (drag)
            DragCard(HandCard(1), 330, 220);
        else
            ClickCard(HandCard(1));
        ASSERT_TRUE(PlayOut(&events)) << drag;
        EXPECT_EQ(State().Pile(SpiteCenterPile(1)).Count(), 4) << drag;
        EXPECT_EQ(State().CountHandCards(0), 5) << drag;
        EXPECT_EQ(State().GetSeatToMove(), 0) << drag;
        ASSERT_FALSE(events.empty()) << drag;
        EXPECT_EQ(events.front(), drag ? SPITE_EVENT_HAND_EMPTIED : SPITE_EVENT_STUCK);
    }
}

TEST_F(SpiteRoomTest, AnExpandButtonFansItsPileOnlyWhileHeld) {
    StartSpite();
    SetTable([](SpiteState& s) {
        SetPile(s, SpiteHoldPile(0, 1), {2});
        SetPile(s, SpiteHoldPile(0, 4), {3, 4, 5, 6, 7, 8, 9});
        SetHand(s, 0, {10, 10, 11, 11, 12});
    });
    EXPECT_FALSE(Display().GetExpandButton(1)->IsVisible()) << "one card: nothing to fan";
    SpiteExpandButton* button = Display().GetExpandButton(4);
    ASSERT_TRUE(button->IsVisible());
    SpitePileDisplay* pile = Display().GetPile(SpiteHoldPile(0, 4));
    const int bx = button->GetX() + button->GetWidth() / 2, by = button->GetY() + button->GetHeight() / 2;
    Send(plat::WindowMessage::MouseMove, bx, by, false);
    Send(plat::WindowMessage::MouseDown, bx, by, false);
    Step();
    EXPECT_TRUE(State().Pile(SpiteHoldPile(0, 4)).m_bExpanded);
    // Rows of five, 20 apart, the right-hand pile shifted left by 80; the sixth card starts a row.
    EXPECT_EQ(pile->GetCardDisplay(1)->GetX() - pile->GetCardDisplay(0)->GetX(), 20);
    EXPECT_EQ(pile->GetCardDisplay(0)->GetX(), pile->GetX() - 80);
    EXPECT_EQ(pile->GetCardDisplay(5)->GetY() - pile->GetCardDisplay(0)->GetY(), 22);
    EXPECT_FALSE(pile->GetCardDisplay(0)->m_bFaceDown);
    Send(plat::WindowMessage::MouseUp, bx, by, false);
    Step();
    EXPECT_FALSE(State().Pile(SpiteHoldPile(0, 4)).m_bExpanded);
    EXPECT_LE(std::abs(pile->GetCardDisplay(1)->GetX() - pile->GetX()), 2);
}

TEST_F(SpiteRoomTest, AKingOnACenterShowsTheCardItStandsForAndThreeCentersLeaveTheFourthEmpty) {
    StartSpite(3);
    SetTable([](SpiteState& s) {
        SetPile(s, SpiteCenterPile(1), {1, 2, 3, 4, 5, 6, 13});
        SetHand(s, 0, {8, 9, 10, 11, 12});
    });
    CardDisplay* stand = Display().GetKingCard(1);
    ASSERT_TRUE(stand->IsVisible());
    EXPECT_EQ(GetRank(stand->m_nCard), 7);
    EXPECT_EQ(GetSuit(stand->m_nCard), GetSuit(State().Pile(SpiteCenterPile(1)).GetTopCard()));
    EXPECT_TRUE(Display().GetKingOverlay(1)->IsVisible());
    EXPECT_FALSE(Display().GetKingOverlay(2)->IsVisible());
    // The eighth card goes on; the King's stand-in stays hidden under the real top.
    ClickCard(HandCard(1));
    ASSERT_TRUE(PlayOut());
    EXPECT_FALSE(stand->IsVisible());
    SpitePileDisplay* fourth = Display().GetPile(SpiteCenterPile(4));
    EXPECT_FALSE(fourth->GetBase()->IsVisible());
    EXPECT_TRUE(Display().GetPile(SpiteCenterPile(3))->GetBase()->IsVisible());
}

// The human plays off the last payoff card: 5 for the emptied pile and 4 for the difference.
void SpiteRoomTest::CheckResults(int mode) {
    StartSpite(4, mode, 50);
    SetTable([](SpiteState& s) {
        SetPile(s, SpitePayoffPile(0), {1});
        SetPile(s, SpitePayoffPile(1), {5, 6, 7, 8});
        SetHand(s, 0, {9, 9, 10, 10, 11});
        FillStockWithTheRest(s);
    });
    const int dealer = State().Live().m_nDealer;
    ClickCard(Top(SpitePayoffPile(0)));
    SpiteStandingsDialog* results = Display().GetStandingsDialog();
    ASSERT_TRUE(RunUntil([&] { return results->IsShown(); }));
    EXPECT_STREQ(results->GetValue(0, 0)->GetText(), "5");
    EXPECT_STREQ(results->GetValue(1, 0)->GetText(), "4");
    EXPECT_STREQ(results->GetValue(2, 0)->GetText(), "9");
    EXPECT_STREQ(results->GetValue(2, 1)->GetText(), "0");
    EXPECT_STREQ(results->GetValue(0, 1)->GetText(), "");
    EXPECT_EQ(results->GetLabel(4)->IsVisible(), mode == SPITE_MATCH_PLAY);
    EXPECT_EQ(results->GetValue(4, 0)->IsVisible(), mode == SPITE_MATCH_PLAY);
    // Single games: the hand is the game, marked at its total; a match to 50 goes on unmarked.
    EXPECT_EQ(results->GetWinnerMark()->IsVisible(), mode == SPITE_SINGLE_GAMES);

    // Saved at the results and restored: the same bytes, and the results come back.
    std::vector<uint8_t> saved(SPITE_BLOCK_SIZE);
    m_room->SaveState(saved.data());
    m_room->RestoreState(saved.data());
    EXPECT_EQ(LiveBytes(), saved);
    EXPECT_FALSE(results->IsShown()) << "put away by the restore";
    ASSERT_TRUE(RunUntil([&] { return results->IsShown(); })) << "shown again";
    EXPECT_STREQ(results->GetValue(2, 0)->GetText(), "9");
    ClickButton(results->GetButton(SpiteStandingsDialog::kOkButton));
    ASSERT_TRUE(RunUntil([this] { return CountTableCards() == SPITE_DECK_SIZE; })) << "a new hand was dealt";
    // The deal passed: the last hand's dealer opens the next.
    EXPECT_EQ(State().Live().m_nDealer, 1 - dealer);
    EXPECT_EQ(State().GetSeatToMove(), dealer);
    EXPECT_GE(State().Pile(SpitePayoffPile(0)).Count(), 19);
    EXPECT_EQ(State().Player(0).m_nMatchScore, mode == SPITE_MATCH_PLAY ? 9 : 0);
    SpiteGameData stats;
    ASSERT_TRUE(stats.Read(m_shell->GetGameSpecificSettings(SPITE_GAME_NUMBER), SPITE_GAME_DATA_SIZE));
    EXPECT_EQ(stats.m_nMatchesPlayed, mode == SPITE_SINGLE_GAMES ? 1 : 0) << "counted once";
}

TEST_F(SpiteRoomTest, SingleGameResultsMarkTheWinnersTotalAndResumeAfterARestore) {
    CheckResults(SPITE_SINGLE_GAMES);
}

TEST_F(SpiteRoomTest, MatchResultsShowTheTotalsAndResumeAfterARestore) {
    CheckResults(SPITE_MATCH_PLAY);
}

TEST_F(SpiteRoomTest, SavedMidHandRestoresTheSameBytesAndTheSameSeat) {
    StartSpite();
    std::vector<uint8_t> saved(SPITE_BLOCK_SIZE);
    m_room->SaveState(saved.data());
    std::vector<uint8_t> snapshot(SPITE_BLOCK_SIZE);
    ASSERT_TRUE(State().Snapshot().Write(snapshot.data(), snapshot.size()));
    EXPECT_EQ(saved, snapshot);
    // A discard passes the turn; the restore brings the table back with the human to move.
    DragCard(HandCard(1), 405, 400);
    ASSERT_TRUE(RunUntil([this] { return State().GetSeatToMove() == 1; }));
    m_room->RestoreState(saved.data());
    EXPECT_EQ(LiveBytes(), saved);
    ASSERT_TRUE(RunUntil([this] { return SouthWaits(); }));
    SpiteState expected;
    ASSERT_TRUE(expected.ReadSavedGame(saved.data(), saved.size()));
    for (int pile = 0; pile < SPITE_NUM_PILES; pile++) {
        EXPECT_EQ(State().Pile(pile).Count(), expected.Pile(pile).Count()) << pile;
        EXPECT_EQ(State().Pile(pile).GetTopCard(), expected.Pile(pile).GetTopCard()) << pile;
    }
    EXPECT_EQ(State().GetSeatToMove(), expected.GetSeatToMove());
}

TEST_F(SpiteRoomTest, TheDescriptorPricesRewardsBySkillAndTarget) {
    StartSpite(4, SPITE_MATCH_PLAY, 100, 3);
    SpiteRoomInterface descriptor;
    EXPECT_EQ(descriptor.GetRewardValue(264), 3200);
    EXPECT_EQ(descriptor.GetRewardTriggerCount(), 9);
    SpiteGameData data;
    data.m_nSkillLevel = 2;
    data.m_nScoringMode = SPITE_SINGLE_GAMES;
    ASSERT_TRUE(data.Write(m_shell->GetGameSpecificSettings(SPITE_GAME_NUMBER), SPITE_GAME_DATA_SIZE));
    EXPECT_EQ(descriptor.GetRewardValue(264), 200);
    EXPECT_EQ(descriptor.GetRewardValue(263), 0);
    PlayerCountLimits limits;
    ASSERT_TRUE(descriptor.GetPlayerCountLimits(&limits, 0));
    EXPECT_EQ(limits.m_nMaxHumans, 1);
    EXPECT_EQ(limits.m_nMinComputers, 1);
}

}  // namespace spiteroom_tests
