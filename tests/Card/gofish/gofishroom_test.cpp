// The Go Fish room driven frame by frame with injected clicks on the headless platform: the
// human's two choices in either order, "Go Fish" said with the bottle, a fish caught during the
// "Go Fish" animation, whole seeded games to the standings, saving and restoring, and the skill
// page.
#include "Card/gofish/gofishroom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Card/gofish/gofishai.h"
#include "Card/gofish/gofishroominterface.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/syswindow.h"
#include "kivlib/stringlookup.h"
#include "shell/gameregistry.h"
#include "shell/roominterface.h"
#include "tests/Card/gofish/gofishroomfixture.h"
#include "tests/Card/gofish/gofishtesttable.h"

namespace gofishroom_tests {

using dravo_test::Headless;
using gofish_test::GoFishRoomTest;

// One request is made card first, the next seat first, so both orders run in a single game. The
// second half needs South to get another turn with two seats left to ask, which the deal cannot
// promise, so it skips when that fails.
TEST_F(GoFishRoomTest, TheHumanChoosesASeatAndACardInEitherOrderAndMayChangeBoth) {
    StartGoFish(0);
    ASSERT_TRUE(RunUntil([this] { return HumanMustChoose(); }, 60000));
    // The room's IsGameOver is a different question from the state's: here it is true with a game
    // in full play, and the first card click below turns it false.
    EXPECT_TRUE(OpenGoFishRoom()->IsGameOver()) << "no card clicked yet: leaving needs no confirmation";
    const int size = OpenGoFishState()->GetPlayerHandSize(0);
    ASSERT_GE(size, 2);
    // Read before any click, since it is the resting height for both cards: the second card is
    // later expected at firstY - 10 as well, which holds because South's first two cards lie on
    // one line.
    const int firstY = SouthCard(0)->GetY();

    // A card first: it lifts 10 pixels; another card moves the lift.
    ClickCard(SouthCard(0));
    EXPECT_FALSE(OpenGoFishRoom()->IsGameOver()) << "a card was clicked";
    EXPECT_EQ(OpenGoFishState()->GetChosenCardIndex(), 0);
    EXPECT_EQ(SouthCard(0)->GetY(), firstY - 10);
    ClickCard(SouthCard(1));
    EXPECT_EQ(OpenGoFishState()->GetChosenCardIndex(), 1);
    EXPECT_EQ(SouthCard(0)->GetY(), firstY);
    EXPECT_EQ(SouthCard(1)->GetY(), firstY - 10);
    EXPECT_EQ(AskScript(), nullptr) << "no seat chosen yet";

    // Then a seat: the request starts.
    const int seat = SeatWithCards();
    ASSERT_GE(seat, 1);
    // The rank and the asked hand's size are taken before the seat is clicked, because that click
    // starts the request and the answer may move cards. Index 1 is the card clicked last, so the
    // rank must come from it and not from the first click.
    const int rank = GetRank(OpenGoFishState()->GetHandCard(0, 1));
    const int askedSize = OpenGoFishState()->GetPlayerHandSize(seat);
    ClickSeat(seat);
    ASSERT_NE(AskScript(), nullptr);
    EXPECT_EQ(AskScript()->GetAskedSeat(), seat);
    EXPECT_EQ(OpenGoFishState()->GetChosenRank(), rank);

    // Once the asked seat has answered, handing cards over or saying "Go Fish", its hand is unlit.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Either sign ends the wait: a smaller hand means cards were handed over, and a stage
            // other than asking means the seat had none to give.
            return OpenGoFishState()->GetPlayerHandSize(seat) < askedSize ||
                   OpenGoFishState()->GetGoFishGameStage() != GOFISH_GS_ASKING_FOR_CARDS;
        },
        60000));
    GoFishPlayerDisplay* asked = OpenGoFishDisplay()->GetPlayer(seat);
    for (int i = 0; i < asked->GetHandCount(); i++)
        EXPECT_FALSE(asked->GetHandCard(i)->IsHighlightShown()) << "card " << i;

    // Next time a seat first, changed before the card is chosen: its cards choose it too.
    for (int frame = 0;
         frame < 60000 && !HumanMustChoose() && !OpenGoFishDisplay()->GetStandings()->IsShown(); frame++) {
        // Another seat may ask South for a rank he lacks before his next turn. The game then waits
        // for his bottle, so without this click the loop would use up all its frames.
        if (HumanMustSayGoFish())
            ClickCenter(OpenGoFishDisplay()->GetPlayer(0)->GetBottle());
        else
            Step();
    }
    if (!HumanMustChoose()) GTEST_SKIP() << "the game ended before South moved again";
    const int first = SeatWithCards(0);
    // The argument counts the seats that hold cards from zero, so 1 asks for the second of them; a
    // negative result means there is no such seat.
    const int second = SeatWithCards(1);
    if (second < 0) GTEST_SKIP() << "only one seat to ask";
    ClickSeat(first);
    EXPECT_EQ(OpenGoFishState()->GetChosenPlayer(), first);
    EXPECT_TRUE(OpenGoFishDisplay()->GetPlayer(first)->GetHandCard(0)->IsHighlightShown());
    // A click on a computer's card counts as choosing its seat. South has no card chosen in this
    // turn yet, so the choice moves from first to second and no request starts.
    ClickCard(OpenGoFishDisplay()->GetPlayer(second)->GetHandCard(0));
    EXPECT_EQ(OpenGoFishState()->GetChosenPlayer(), second);
    EXPECT_EQ(AskScript(), nullptr);
    ClickCard(SouthCard(0));
    ASSERT_NE(AskScript(), nullptr);
    EXPECT_EQ(AskScript()->GetAskedSeat(), second);
}

// During play the standings close on Enter or Esc as OK; at game over Enter deals the next game
// and Esc puts them away, leaving the finished game until the Next Game button deals.
TEST_F(GoFishRoomTest, EnterOrEscCloseTheStandingsAsOk) {
    StartGoFish(0);
    ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 60000));
    GoFishStandingsDialog* standings = OpenGoFishDisplay()->GetStandings();
    // 13 is Enter and 27 is Esc. Each pass has to call Fill again, because the key of the pass
    // before has closed the dialog.
    for (int key : {13, 27}) {
        SCOPED_TRACE(key);
        standings->Fill();
        ASSERT_TRUE(standings->IsShown());
        TypeKey(key);
        EXPECT_FALSE(standings->IsShown());
    }
}

TEST_F(GoFishRoomTest, AtGameOverEnterDealsOnAndEscLeavesItToTheNextGameButton) {
    StartGoFish(0);
    kivButton* next = OpenGoFishDisplay()->GetNextGameButton();
    ASSERT_NE(next, nullptr);
    GoFishStandingsDialog* standings = OpenGoFishDisplay()->GetStandings();
    // The second pass plays on in the game that the first one dealt, so the Esc case also shows
    // that a game dealt after Enter can be finished normally.
    for (int key : {13, 27}) {
        SCOPED_TRACE(key);
        // South answers whatever comes first until it is his turn to ask.
        for (int frame = 0; frame < 60000 && !HumanMustChoose(); frame++)
            if (!PlayHuman(true)) Step();
        ASSERT_TRUE(HumanMustChoose());
        // Every card gone, West with the most books: the game is over without a celebration.
        GoFishState& state = *OpenGoFishState();
        // The counts add up to 10 + 1 + 1 + 1 = 13, one book for each rank, and seat 1 is the only
        // one with the highest count.
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
            for (int i = 0; i < GOFISH_MAX_HAND_SIZE; i++) state.SetHandCard(seat, i, EMPTY_CARD);
            state.SetBookCount(seat, seat == 1 ? 10 : 1);
        }
        // The hands and books were changed directly in the state, so the flow is advanced by hand
        // to make it look at the position again and find the end.
        OpenGoFishGame()->Advance();
        ASSERT_TRUE(RunUntil([&] { return standings->IsShown(); }, 60000));
        // Taken when the standings are already up, so the finished game is in the count. The same
        // number after the next deal shows that neither closing the standings nor dealing counts
        // it again.
        const int games = Statistics().m_nGamesPlayed;
        EXPECT_FALSE(next->IsVisible());
        TypeKey(key);
        EXPECT_FALSE(standings->IsShown());
        // Enter goes straight on to the wait for the deal. After Esc nothing may happen for 300
        // steps, and only the button's click leads to that same wait.
        if (key == 27) {
            Step(300);
            EXPECT_TRUE(state.IsGameOver()) << "nothing dealt on by itself";
            ASSERT_TRUE(next->IsVisible());
            ClickButton(next);
        }
        ASSERT_TRUE(RunUntil([&] { return !state.IsGameOver(); }, 60000));
        EXPECT_FALSE(next->IsVisible());
        EXPECT_EQ(Statistics().m_nGamesPlayed, games) << "the game was counted once";
    }
}

TEST_F(GoFishRoomTest, ALayoutOfFiveWestCardsStartsLowerAndANorthHandOfFourteenWraps) {
    StartGoFish(0);
    ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 60000));
    GoFishState& state = *OpenGoFishState();
    // Card i takes rank i % 13 and suit i / 13, so card 12 is the last club and card 13 is the two
    // of the next suit. Seats may hold the same cards, as only the layout is looked at; the
    // display follows after Refresh.
    auto setHand = [&](int seat, int count) {
        for (int i = 0; i < GOFISH_MAX_HAND_SIZE; i++)
            state.SetHandCard(seat, i, i < count ? MakeCard(TWO + i % 13, CLUBS + i / 13) : EMPTY_CARD);
    };
    setHand(1, 13);
    OpenGoFishDisplay()->Refresh();
    const int westThirteen = OpenGoFishDisplay()->GetPlayer(1)->GetHandCard(0)->GetY();
    setHand(1, 5);
    OpenGoFishDisplay()->Refresh();
    EXPECT_EQ(OpenGoFishDisplay()->GetPlayer(1)->GetHandCard(0)->GetY(), westThirteen + 32);

    setHand(2, 14);
    OpenGoFishDisplay()->Refresh();
    GoFishPlayerDisplay* north = OpenGoFishDisplay()->GetPlayer(2);
    // Both cards are expected at x = 268. Thirteen cards fill the first row, so index 13 returns
    // to the row's start and differs only in its y.
    EXPECT_EQ(north->GetHandCard(0)->GetX(), 346 - 78);
    EXPECT_EQ(north->GetHandCard(13)->GetX(), 346 - 78) << "the 14th card starts a second row";
    EXPECT_GT(north->GetHandCard(13)->GetY(), north->GetHandCard(0)->GetY());
}

TEST_F(GoFishRoomTest, ASlowDealFliesTwentyCardsAndAFastOneNone) {
    for (int pace : {6, 0}) {
        SCOPED_TRACE(pace);
        // The first pass has already started a game on this fixture, so it is torn down and set up
        // again to let the second deal begin from a new shell.
        if (pace == 0) {
            TearDown();
            SetUp();
        }
        StartGoFish(pace);
        int flights = 0;
        // The deal script exists only while the cards are dealt, so the frame hook copies its
        // flight count each time it sees it. Afterwards seen is compared with null and never
        // followed, as the script may be gone by then.
        GoFishDealScript* seen = nullptr;
        m_onFrame = [&] {
            auto* deal = dynamic_cast<GoFishDealScript*>(OpenGoFishRoom()->GetScript()->GetScript());
            if (deal) {
                seen = deal;
                flights = deal->GetFlights();
            }
        };
        ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 60000));
        // The hook captures locals of this pass by reference, so it has to be cleared before they
        // go out of scope; a later frame would otherwise write to variables that no longer exist.
        m_onFrame = nullptr;
        EXPECT_NE(seen, nullptr);
        // Twenty flights are five cards for each of four seats. A pace of 6 is above 4 and flies
        // them all; a pace of 0 flies none.
        EXPECT_EQ(flights, pace > 4 ? 20 : 0);
        // A book takes four cards out of a hand, so they are added back: one card left and one
        // book give 1 + 4 = 5. The check is at least 5, not exactly 5, because a seat may have
        // drawn more by now.
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
            EXPECT_EQ(
                OpenGoFishState()->GetPlayerHandSize(seat) + 4 * OpenGoFishState()->GetBookCount(seat) >= 5,
                true);
    }
}

// A position after the opening round with South to move, the hands given by card text.
void LayOut(const std::vector<std::vector<CardCode>>& hands, const std::vector<CardCode>& stock) {
    // The hands list must have an entry for every seat, as it is indexed without a check. The
    // current player, the stage and the choices stay as they were, so a caller who needs others
    // sets them afterwards.
    GoFishState& state = *OpenGoFishState();
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        for (int i = 0; i < GOFISH_MAX_HAND_SIZE; i++)
            state.SetHandCard(seat, i,
                              i < static_cast<int>(hands[seat].size()) ? hands[seat][i] : EMPTY_CARD);
    // The stock is packed against the end of its array, and the position points at its first card.
    // Three cards start at GOFISH_STOCK_SIZE - 3 and stock[0] is drawn first; an empty list puts
    // the position at GOFISH_STOCK_SIZE, which means no stock.
    const int start = GOFISH_STOCK_SIZE - static_cast<int>(stock.size());
    for (int i = 0; i < GOFISH_STOCK_SIZE; i++)
        state.SetStockCard(i, i >= start ? stock[i - start] : EMPTY_CARD);
    state.SetStockPosition(start);
    OpenGoFishDisplay()->Refresh();
}

TEST_F(GoFishRoomTest, AThreeCardAnswerIsFannedAtTheGiverAndFliesCardByCard) {
    StartGoFish(3);
    ASSERT_TRUE(RunUntil([this] { return HumanMustChoose(); }, 60000));
    const CardCode c2 = MakeCard(TWO, CLUBS), d2 = MakeCard(TWO, DIAMONDS), h2 = MakeCard(TWO, HEARTS);
    // South's two of spades asks for twos and West holds the other three, so the answer is exactly
    // three cards and leaves West with the five alone.
    LayOut({{MakeCard(TWO, SPADES), MakeCard(NINE, CLUBS)},
            {c2, d2, h2, MakeCard(FIVE, CLUBS)},
            {MakeCard(SIX, CLUBS)},
            {MakeCard(SEVEN, CLUBS)}},
           {MakeCard(KING, CLUBS), MakeCard(KING, HEARTS)});
    // The play count of this sound keeps running, so it is noted before the request and only the
    // difference is checked: one for each of the three cards.
    const int arrivals = OpenGoFishDisplay()->CountSoundsPlayed(5033);
    ClickCard(SouthCard(0));
    ClickSeat(1);
    ASSERT_TRUE(RunUntil([this] { return AskScript() && AskScript()->GetCardCount() == 3; }, 3000));
    GoFishAskForCardsScript* ask = AskScript();
    // Fanned 20 pixels apart along the west hand, face up.
    for (int j = 0; j < 3; j++) {
        GoFishCardDisplay* card = ask->GetMovingCard(j);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->IsVisible());
        EXPECT_NE(card->m_nCard, FACE_DOWN_CARD);
        EXPECT_EQ(card->GetY() - ask->GetMovingCard(0)->GetY(), 20 * j);
    }
    int flying = 0, mostAtOnce = 0;
    m_onFrame = [&] {
        // The script is looked up again on each frame, not kept from above, because it can end
        // while the hook is still set.
        GoFishAskForCardsScript* running = AskScript();
        if (!running) return;
        int now = 0;
        // Counts the cards in motion on this frame. The highest count being 1 shows that flights
        // never overlap, while flying above 0 shows that some flight was seen at all.
        for (int j = 0; j < 3; j++)
            now += running->GetMovingCard(j) && running->GetMovingCard(j)->GetMotion();
        mostAtOnce = std::max(mostAtOnce, now);
        flying += now > 0;
    };
    // South had two cards and gets three, so the wait ends while all four twos are still in his
    // hand, before they are laid down as a book.
    ASSERT_TRUE(RunUntil([this] { return OpenGoFishState()->GetPlayerHandSize(0) == 5; }, 3000));
    m_onFrame = nullptr;
    EXPECT_GT(flying, 0);
    EXPECT_EQ(mostAtOnce, 1) << "one card flies at a time";
    EXPECT_EQ(OpenGoFishDisplay()->CountSoundsPlayed(5033) - arrivals, 3);
    EXPECT_EQ(OpenGoFishState()->GetPlayerHandSize(1), 1);
}

TEST_F(GoFishRoomTest, StageSixWaitsForTheBottleAndAFishClickedDuringGoFishIsCaught) {
    StartGoFish(2);
    ASSERT_TRUE(RunUntil([this] { return Dealt() && !OpenGoFishState()->IsOpeningRound(); }, 60000));
    // West asks South for nines, which South lacks.
    GoFishState& state = *OpenGoFishState();
    ASSERT_TRUE(RunUntil([&] { return HumanMustChoose(); }, 60000));
    LayOut({{MakeCard(FOUR, CLUBS)},
            {MakeCard(NINE, CLUBS), MakeCard(THREE, DIAMONDS)},
            {MakeCard(SIX, CLUBS)},
            {MakeCard(SEVEN, CLUBS)}},
           {MakeCard(KING, CLUBS), MakeCard(KING, HEARTS), MakeCard(ACEHIGH, HEARTS)});
    // These three values stand for the choice a computer would make: West asks with its first
    // card, the nine of clubs, and seat 0 is the one asked. The ask script reads them, so they are
    // set before it starts.
    state.SetCurrentPlayer(1);
    state.SetChosenCardIndex(0);
    state.SetChosenPlayer(0);
    OpenGoFishRoom()->StartScript(new GoFishAskForCardsScript(*FindOpenGoFishTable()));
    ASSERT_TRUE(RunUntil([this] { return HumanMustSayGoFish(); }, 3000));
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_WAITING_FOR_GO_FISH);
    Step(120);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_WAITING_FOR_GO_FISH) << "the game waits for the bottle";
    ClickCenter(OpenGoFishDisplay()->GetPlayer(0)->GetBottle());
    // West fishes once the human has said "Go Fish".
    ASSERT_TRUE(RunUntil([&] { return state.GetPlayerHandSize(1) == 3; }, 6000)) << Where();

    // South asks West for fours; West has none and its bottle bobs; a fish clicked cuts it short.
    // On the way round South says "Go Fish" whenever a seat asks it for a rank it lacks.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (HumanMustSayGoFish()) ClickCenter(OpenGoFishDisplay()->GetPlayer(0)->GetBottle());
            return HumanMustChoose();
        },
        60000));
    LayOut(
        {{MakeCard(FOUR, CLUBS)}, {MakeCard(NINE, CLUBS)}, {MakeCard(SIX, CLUBS)}, {MakeCard(SEVEN, CLUBS)}},
        {MakeCard(KING, CLUBS), MakeCard(KING, HEARTS), MakeCard(ACEHIGH, HEARTS)});
    ClickCard(SouthCard(0));
    ClickSeat(1);
    // The busy flow is part of the condition because the stage alone would also match after the
    // animation has ended, and then the click would have nothing to cut short.
    ASSERT_TRUE(RunUntil(
        [&] { return state.GetGoFishGameStage() == GOFISH_GS_GO_FISH && OpenGoFishGame()->IsBusy(); }, 3000));
    ASSERT_TRUE(RunUntil([&] { return CatchableFish() >= 0; }, 3000));
    // The index is kept because the fish swim on and another one could be catchable a frame later;
    // the fishing script must hold the very fish that was clicked.
    const int f = CatchableFish();
    ClickCenter(OpenGoFishDisplay()->GetFish(f));
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_FISHING);
    auto* fishing = dynamic_cast<GoFishFishForCardsScript*>(OpenGoFishRoom()->GetScript()->GetScript());
    ASSERT_NE(fishing, nullptr);
    EXPECT_EQ(fishing->GetFish(), OpenGoFishDisplay()->GetFish(f));
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        EXPECT_EQ(OpenGoFishDisplay()->GetPlayer(seat)->GetBottle()->GetCycle(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return state.GetPlayerHandSize(0) == 2; }, 3000));
}

TEST_F(GoFishRoomTest, WithTheStockEmptyAComputerSaysSorryAndNoBottlePlays) {
    StartGoFish(1);
    ASSERT_TRUE(RunUntil([this] { return HumanMustChoose(); }, 60000));
    LayOut(
        {{MakeCard(FOUR, CLUBS)}, {MakeCard(NINE, CLUBS)}, {MakeCard(SIX, CLUBS)}, {MakeCard(SEVEN, CLUBS)}},
        {});
    ClickCard(SouthCard(0));
    ClickSeat(1);
    GoFishPlayerChatBalloon* balloon = OpenGoFishDisplay()->GetPlayer(1)->GetBalloon();
    // The balloon and the bottle may show for a few frames only, so both flags collect over every
    // frame until the turn leaves South.
    bool sorry = false, bottle = false;
    m_onFrame = [&] {
        sorry |= balloon->IsVisible() && std::string(balloon->GetText()) == GetString("SID_GOFISH_IMSORRY");
        bottle |= OpenGoFishDisplay()->GetPlayer(1)->GetBottle()->GetCycle() != nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return OpenGoFishState()->GetCurrentPlayer() != 0; }, 3000))
        << "stage " << OpenGoFishState()->GetGoFishGameStage() << " child "
        << (OpenGoFishRoom()->GetScript()->GetScript() != nullptr) << " state "
        << (OpenGoFishRoom()->GetScript()->GetScript()
                ? OpenGoFishRoom()->GetScript()->GetScript()->GetState()
                : -9)
        << " next "
        << (OpenGoFishRoom()->GetScript()->GetScript()
                ? OpenGoFishRoom()->GetScript()->GetScript()->GetNextState()
                : -9)
        << " room next " << OpenGoFishRoom()->GetScript()->GetNextState() << " timer "
        << OpenGoFishRoom()->GetScript()->GetTimer();
    m_onFrame = nullptr;
    EXPECT_TRUE(sorry);
    EXPECT_FALSE(bottle);
}

TEST_F(GoFishRoomTest, AFishedAskedRankShowsFaceUpEvenForAComputer) {
    StartGoFish(1);
    ASSERT_TRUE(RunUntil([this] { return HumanMustChoose(); }, 60000));
    GoFishState& state = *OpenGoFishState();
    // The first card of the stock is the nine of hearts. West asks seat 2 for nines, seat 2 has
    // only a six, and so West's draw is sure to be the rank it asked for.
    LayOut(
        {{MakeCard(FOUR, CLUBS)}, {MakeCard(NINE, CLUBS)}, {MakeCard(SIX, CLUBS)}, {MakeCard(SEVEN, CLUBS)}},
        {MakeCard(NINE, HEARTS), MakeCard(KING, HEARTS)});
    state.SetCurrentPlayer(1);
    state.SetChosenCardIndex(0);
    state.SetChosenPlayer(2);
    state.SetGoFishGameStage(GOFISH_GS_ASKING_FOR_CARDS, true);
    OpenGoFishRoom()->StartScript(new GoFishAskForCardsScript(*FindOpenGoFishTable()));
    bool shownFaceUp = false;
    m_onFrame = [&] {
        auto* fishing = dynamic_cast<GoFishFishForCardsScript*>(OpenGoFishRoom()->GetScript()->GetScript());
        if (!fishing) return;
        // Face up means that the display carries the card's own code and not FACE_DOWN_CARD. A
        // negative owner seat keeps out the cards that lie in a seat's hand.
        for (int i = 0; i < GOFISH_CARD_POOL; i++) {
            GoFishCardDisplay* card = OpenGoFishDisplay()->GetPoolCard(i);
            shownFaceUp |=
                card->IsVisible() && card->m_nCard == MakeCard(NINE, HEARTS) && card->m_nOwnerSeat < 0;
        }
    };
    ASSERT_TRUE(RunUntil([&] { return state.GetPlayerHandSize(1) == 2; }, 6000));
    m_onFrame = nullptr;
    EXPECT_TRUE(shownFaceUp);
    EXPECT_TRUE(state.DrewAskedRank());
}

TEST_F(GoFishRoomTest, SaveInStageSixAndRestoreGivesTheSameBlockAndTheBottleBlinksAgain) {
    StartGoFish(1);
    ASSERT_TRUE(RunUntil([this] { return HumanMustChoose(); }, 60000));
    GoFishState& state = *OpenGoFishState();
    LayOut({{MakeCard(FOUR, CLUBS), MakeCard(FIVE, CLUBS)},
            {MakeCard(NINE, CLUBS), MakeCard(THREE, DIAMONDS)},
            {MakeCard(SIX, CLUBS)},
            {MakeCard(SEVEN, CLUBS)}},
           {MakeCard(KING, CLUBS), MakeCard(KING, HEARTS)});
    // The layout above names only 6 + 2 = 8 cards. This call has to follow LayOut, which
    // overwrites every hand and the whole stock.
    gofish_test::MakePackWhole(state);
    state.SetFreshGame(false);
    state.SetCurrentPlayer(1);
    state.SetChosenCardIndex(0);
    state.SetChosenPlayer(0);
    OpenGoFishRoom()->StartScript(new GoFishAskForCardsScript(*FindOpenGoFishTable()));
    ASSERT_TRUE(RunUntil([this] { return HumanMustSayGoFish(); }, 3000));
    OpenGoFishGame()->Advance();  // a step of the flow takes the snapshot the save stores
    // SaveState is given no length, so the buffers below must be as large as the size reported
    // here.
    ASSERT_EQ(OpenGoFishRoom()->GetSaveStateSize(), 512);
    std::vector<uint8_t> saved(512), again(512);
    OpenGoFishRoom()->SaveState(saved.data());

    // Play on a little, then restore.
    ClickCenter(OpenGoFishDisplay()->GetPlayer(0)->GetBottle());
    // The game has to leave the saved stage first; otherwise the checks after the restore would
    // pass even if it did nothing.
    ASSERT_TRUE(RunUntil([&] { return state.GetGoFishGameStage() != GOFISH_GS_WAITING_FOR_GO_FISH; }, 600))
        << Where();
    // The restore writes into the state object already in use, so the reference taken at the start
    // of the test still shows the restored position.
    OpenGoFishRoom()->RestoreState(saved.data());
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_WAITING_FOR_GO_FISH);
    EXPECT_TRUE(OpenGoFishDisplay()->GetPlayer(0)->GetBottle()->IsBlinking());
    // A save stores the snapshot taken by a step of the flow, so the flow runs again before the
    // second save and the comparison covers a position the game has taken up itself.
    Step(2);
    OpenGoFishRoom()->SaveState(again.data());
    EXPECT_EQ(saved, again);
    ASSERT_TRUE(RunUntil([this] { return HumanMustSayGoFish(); }, 600));
    ClickCenter(OpenGoFishDisplay()->GetPlayer(0)->GetBottle());
    ASSERT_TRUE(RunUntil([&] { return state.GetPlayerHandSize(1) == 3; }, 6000)) << "play goes on";
}

TEST_F(GoFishRoomTest, ASkillChangeMidGameReachesTheNextRequestAndPricesFollowTheSkill) {
    StartGoFish(0, 3);
    RoomInterface* game = m_shell->GetRoomInterface(GOFISH_GAME_NUMBER);
    ASSERT_NE(game, nullptr);
    // The same reward id is worth 600 at skill 3 and 400 at skill 1, and the room interface
    // follows a change made only in the state. An id it does not know is worth 0.
    EXPECT_EQ(game->GetRewardValue(89), 600);
    OpenGoFishState()->SetSkill(1);
    EXPECT_EQ(game->GetRewardValue(89), 400);
    EXPECT_EQ(game->GetRewardValue(12345), 0);
    EXPECT_EQ(GoFishAI::GetMemoryWindow(OpenGoFishState()->GetSkill()), 4)
        << "the computer reads the skill each time";
    EXPECT_EQ(Statistics().m_nSkill, 1) << "stored in the player's block";
}

TEST_F(GoFishRoomTest, SlowSeededGamesAtEachSkillAndPaceReachTheStandings) {
    for (int skill = 1; skill <= 3; skill++) {
        for (int pace : {0, 6}) {
            SCOPED_TRACE("skill " + std::to_string(skill) + " pace " + std::to_string(pace));
            TearDown();
            SetUp();
            // Each of the six games gets its own fixed seed, for example 2006 for skill 2 at pace
            // 6, so a failing one can be played again exactly.
            m_app.GetRandom()->SetSeed(1000 * skill + pace);
            StartGoFish(pace, skill);
            const int asserts = CountInLog("Assert: ");
            bool done = false;
            int books = -1;
            // The limit turns a game that hangs into a failure. It counts passes and not frames,
            // as a pass in which PlayHuman acts does not call Step.
            for (int frame = 0; frame < 400000 && !done; frame++) {
                if (OpenGoFishDisplay()->GetStandings()->IsShown()) {
                    books = 0;
                    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
                        books += OpenGoFishState()->GetBookCount(seat);
                    done = true;
                    break;
                }
                if (!PlayHuman(frame % 3 == 0)) Step();
            }
            ASSERT_TRUE(done) << "no hang";
            EXPECT_EQ(books, 13);
            EXPECT_EQ(Statistics().m_nGamesPlayed, 1);
            // The log text is cut out only when the check fails. By then the log holds an assert,
            // so the search finds one and shows 200 characters from the first.
            EXPECT_EQ(CountInLog("Assert: "), asserts) << LogText().substr(LogText().find("Assert: "), 200);
            // The standings mark a sole winner and nobody on a tie.
            EXPECT_EQ(OpenGoFishDisplay()->GetStandings()->GetWinnerMarker()->IsVisible(),
                      !OpenGoFishState()->IsTie());
            ClickButton(OpenGoFishDisplay()->GetStandings()->GetOkButton());
            ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 60000)) << "the next game deals";
        }
    }
}

TEST_F(GoFishRoomTest, LeavingAsksOnlyAfterTheFirstCardClick) {
    StartGoFish(0);
    ASSERT_TRUE(RunUntil([this] { return HumanMustChoose(); }, 60000));
    // Boxes shown earlier stay in the list, so its size is noted and the checks look for no growth
    // before the card click and for exactly one more box after it.
    const size_t boxes = Headless().m_boxes.GetShown().size();
    EXPECT_TRUE(OpenGoFishRoom()->ConfirmLeaveGame());
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes) << "nothing asked before the first card click";
    ClickCard(SouthCard(0));
    // The answer is queued before the question, because no user is there to close the box. With No
    // the room must refuse to leave, so ConfirmLeaveGame returns false.
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    EXPECT_FALSE(OpenGoFishRoom()->ConfirmLeaveGame());
    EXPECT_EQ(Headless().m_boxes.GetShown().size(), boxes + 1);
}

}  // namespace gofishroom_tests
