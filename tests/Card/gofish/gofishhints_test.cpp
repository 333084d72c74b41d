// The Go Fish table hints in the real room, written down by a room that records its hint output:
// the hint id by stage, the pointer hints and demonstrations by id, the hover answers, the result
// queries, and the hover and hint questions asked every frame of a game without changing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Card/gofish/gofishroominterface.h"
#include "shell/character/character.h"
#include "shell/shell.h"
#include "tests/Card/gofish/gofishroomfixture.h"
#include "tests/Card/support/hintrecorder.h"

namespace gofishhints_tests {

using card_test::CallsOfKind;
using card_test::HintCall;
using card_test::Messages;

using RecordingGoFishRoom = card_test::HintRecordingRoom<GoFishRoom>;

class GoFishHintsTest : public gofish_test::GoFishRoomTest {
protected:
    // The recording room in place of the game's own, at the human's first request.
    void StartAtHumanTurn() {
        m_shell->SetRoomInterface(GOFISH_GAME_NUMBER,
                                  new card_test::HintRecordingDescriptor<GoFishRoomInterface, GoFishRoom>);
        StartGoFish(0);
        ASSERT_NE(Recorder(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return HumanMustChoose(); }, 40000));
        Recorder()->TakeCalls();
    }
    RecordingGoFishRoom* Recorder() { return dynamic_cast<RecordingGoFishRoom*>(OpenGoFishRoom()); }
    bool IsHandCard(int seat, int x, int y, int dx, int dy) {
        for (int i = 0; i < OpenGoFishState()->GetPlayerHandSize(seat); i++) {
            GoFishCardDisplay* card = OpenGoFishDisplay()->GetPlayer(seat)->GetHandCard(i);
            if (card && card->GetX() + dx == x && card->GetY() + dy == y) return true;
        }
        return false;
    }
    bool IsAskableCharacter(int x, int y) {
        for (int seat = 1; seat < GOFISH_NUM_PLAYERS; seat++) {
            Character* c = m_shell->GetPlayerCharacter(seat);
            if (c && OpenGoFishState()->GetPlayerHandSize(seat) > 0 && c->GetX() + 44 == x &&
                c->GetY() + 35 == y)
                return true;
        }
        return false;
    }
};

// The hint id through the room: 0 whatever the stage while the flow is busy, the game's end
// before anything else; and what each id's message, pointer hint and demonstration show.
TEST_F(GoFishHintsTest, TheHintIdAndWhatEachIdShows) {
    StartAtHumanTurn();
    GoFishStateBlock& live = OpenGoFishState()->Live();
    const GoFishStateBlock asking = live;

    OpenGoFishGame()->SetBusy(true);
    for (int stage = GOFISH_GS_DEALING; stage <= GOFISH_GS_STANDINGS; stage++) {
        live.m_nStage = stage;
        EXPECT_EQ(OpenGoFishRoom()->GetHintId(), 0) << "stage " << stage;
        OpenGoFishRoom()->ShowHintMessage();
        OpenGoFishRoom()->ShowHint();
        OpenGoFishRoom()->ShowHintPointer();
        EXPECT_TRUE(Recorder()->TakeCalls().empty()) << "stage " << stage;
    }
    OpenGoFishGame()->SetBusy(false);
    live = asking;

    const int chooseCard = 1000259;
    struct Case {
        const char* what;
        int stage;
        int chosenPlayer;
        int hintId;
        int message;  // of the pointer hint
    };
    const Case cases[] = {
        {"choose a player", GOFISH_GS_ASKING_FOR_CARDS, -1, 1000258, 1000258},
        {"choose a card", GOFISH_GS_ASKING_FOR_CARDS, 1, chooseCard, chooseCard},
        {"fish", GOFISH_GS_GO_FISH, -1, 1000261, 1000263},
    };
    for (const Case& c : cases) {
        live = asking;
        live.m_nStage = c.stage;
        live.m_nChosenPlayer = static_cast<int8_t>(c.chosenPlayer);
        live.m_nChosenCardIndex = -1;
        ASSERT_EQ(OpenGoFishRoom()->GetHintId(), c.hintId) << c.what;
        OpenGoFishRoom()->ShowHintMessage();
        EXPECT_EQ(Recorder()->TakeCalls(), (std::vector<HintCall>{{CARD_HINT_MESSAGE, c.hintId}})) << c.what;
        OpenGoFishRoom()->ShowHint();
        std::vector<HintCall> calls = Recorder()->TakeCalls();
        ASSERT_FALSE(calls.empty()) << c.what;
        EXPECT_EQ(calls.back(), (HintCall{CARD_HINT_MESSAGE, c.message})) << c.what;
        const std::vector<HintCall> pointers = CallsOfKind(calls, CARD_HINT_POINTER);
        if (c.hintId == chooseCard) {
            ASSERT_EQ(pointers.size(), 1u);
            EXPECT_EQ(pointers[0].value, kHintCardPointer);
            EXPECT_TRUE(IsHandCard(0, pointers[0].x, pointers[0].y, -24, -19));
        } else if (c.hintId == 1000258) {
            ASSERT_EQ(pointers.size(), 1u);
            EXPECT_EQ(pointers[0].value, kHintPlacePointer);
            EXPECT_TRUE(IsAskableCharacter(pointers[0].x, pointers[0].y));
        } else {
            EXPECT_TRUE(pointers.empty()) << c.what;
        }
        OpenGoFishRoom()->ShowHintPointer();
        calls = Recorder()->TakeCalls();
        ASSERT_FALSE(calls.empty()) << c.what;
        EXPECT_EQ(calls.front(), (HintCall{CARD_HINT_MESSAGE, c.message})) << c.what;
        const std::vector<HintCall> moves = CallsOfKind(calls, CARD_HINT_MOVE);
        if (c.hintId == chooseCard) {
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_TRUE(IsHandCard(0, moves[0].x, moves[0].y, 3, 3));
        } else if (c.hintId == 1000258) {
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_TRUE(IsAskableCharacter(moves[0].x, moves[0].y));
        }
        EXPECT_EQ(CallsOfKind(calls, CARD_HINT_PRESS).size(), moves.size()) << c.what;
        EXPECT_EQ(CallsOfKind(calls, CARD_HINT_RELEASE).size(), moves.size()) << c.what;
    }

    // A computer's request the human cannot meet: the bottle the human clicks.
    live = asking;
    live.m_nCurrentPlayer = 1;
    live.m_nChosenPlayer = 0;
    live.m_nStage = GOFISH_GS_WAITING_FOR_GO_FISH;
    ASSERT_EQ(OpenGoFishRoom()->GetHintId(), 1000260);
    OpenGoFishRoom()->ShowHint();
    GoFishBottle* bottle = OpenGoFishDisplay()->GetPlayer(0)->GetBottle();
    EXPECT_EQ(Recorder()->TakeCalls(), (std::vector<HintCall>{{CARD_HINT_POINTER, kHintBottlePointer,
                                                               bottle->GetX() + 165, bottle->GetY() + 394},
                                                              {CARD_HINT_MESSAGE, 1000262}}));
    OpenGoFishRoom()->ShowHintPointer();
    EXPECT_EQ(Messages(Recorder()->TakeCalls()), std::vector<int>{1000264});

    // Any other stage of a computer's turn: only the message.
    live.m_nStage = GOFISH_GS_ASKING_FOR_CARDS;
    ASSERT_EQ(OpenGoFishRoom()->GetHintId(), kHintNotYourTurn);
    OpenGoFishRoom()->ShowHint();
    EXPECT_EQ(Recorder()->TakeCalls(), (std::vector<HintCall>{{CARD_HINT_MESSAGE, kHintNotYourTurn}}));

    // The game over, even while busy: every hand and the stock empty.
    EXPECT_FALSE(OpenGoFishRoom()->IsGameFinished());
    EXPECT_EQ(OpenGoFishRoom()->GetSoleWinner(), -1);
    for (GoFishSeatRecord& seat : live.m_aSeats)
        std::fill(std::begin(seat.m_aHand), std::end(seat.m_aHand), EMPTY_CARD);
    live.m_bFreshGame = 0;
    OpenGoFishGame()->SetBusy(true);
    EXPECT_EQ(OpenGoFishRoom()->GetHintId(), kHintGameOver);
    OpenGoFishGame()->SetBusy(false);
    EXPECT_TRUE(OpenGoFishRoom()->IsGameFinished());
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        live.m_aSeats[seat].m_nBooks = static_cast<int8_t>(seat == 2 ? 5 : 2);
    EXPECT_EQ(OpenGoFishRoom()->GetSoleWinner(), 2);
    live.m_aSeats[3].m_nBooks = 5;
    EXPECT_EQ(OpenGoFishRoom()->GetSoleWinner(), -1) << "a tie";
    live = asking;
}

// Hover answers while the human is to act: a card of the human's hand, a computer's card (the
// room's seat hint), the human's own bottle, the pond.
TEST_F(GoFishHintsTest, HoverAnswersByTableElement) {
    StartAtHumanTurn();
    GoFishPlayerDisplay* south = OpenGoFishDisplay()->GetPlayer(0);
    GoFishPlayerDisplay* west = OpenGoFishDisplay()->GetPlayer(1);
    ASSERT_GT(OpenGoFishState()->GetPlayerHandSize(1), 0);
    struct Case {
        const char* what;
        kivFeature* feature;
        int id;
    };
    const Case cases[] = {
        {"the human's card", south->GetHandCard(0), kHintHumanCard},
        {"a computer's card", west->GetHandCard(0), 0},
        {"the human's bottle", south->GetBottle(), 1000265},
        {"a computer's bottle", west->GetBottle(), 0},
        {"a fish", OpenGoFishDisplay()->GetFish(0), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(OpenGoFishRoom()->GetHoverHint(c.feature, 0, 0), c.id) << c.what;
    OpenGoFishState()->Live().m_nCurrentPlayer = 1;
    EXPECT_EQ(OpenGoFishRoom()->GetHoverHint(south->GetHandCard(0), 0, 0), 0) << "a computer's turn";
    OpenGoFishState()->Live().m_nCurrentPlayer = 0;
}

// The hover hint of the hands, bottles and a fish and the hint message asked every frame of a
// game, played to its end: they never change the saved game, the position or the generator.
TEST_F(GoFishHintsTest, HoverAndHintQuestionsEveryFrameLeaveTheGameAsItWas) {
    StartAtHumanTurn();
    card_test::WatchedGenerator generator(777);
    const auto live = [&] {
        std::vector<uint8_t> bytes(GOFISH_STATE_BLOCK_SIZE);
        OpenGoFishState()->Live().Write(bytes.data(), bytes.size());
        return bytes;
    };
    const auto ask = [&] {
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
            GoFishPlayerDisplay* player = OpenGoFishDisplay()->GetPlayer(seat);
            OpenGoFishRoom()->GetHoverHint(player->GetBottle(), 0, 0);
            for (int i = 0; i < player->GetHandCount(); i++)
                OpenGoFishRoom()->GetHoverHint(player->GetHandCard(i), 0, 0);
        }
        OpenGoFishRoom()->GetHoverHint(OpenGoFishDisplay()->GetFish(0), 0, 0);
        OpenGoFishRoom()->ShowHintMessage();
    };
    int frames = 0, changed = 0;
    for (; frames < 60000 && !OpenGoFishState()->IsGameOver(); frames++) {
        if (!card_test::AsksOnly(*OpenGoFishRoom(), generator, live, ask)) changed++;
        if (PlayHuman(true)) continue;
        Step();
    }
    EXPECT_TRUE(OpenGoFishState()->IsGameOver());
    EXPECT_EQ(changed, 0) << "of " << frames << " frames";
}
}  // namespace gofishhints_tests
