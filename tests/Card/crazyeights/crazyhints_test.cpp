// The Crazy Eights table hints in the real room, written down by a room that records its hint
// output: the situation messages, the pointer hint, the demonstration of the expert's move, and
// the hover and hint questions asked every frame of a game without changing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsroominterface.h"
#include "tests/Card/crazyeights/crazyroomfixture.h"
#include "tests/Card/crazyeights/crazytesttable.h"
#include "tests/Card/support/hintrecorder.h"

namespace crazyhints_tests {

using card_test::CallsOfKind;
using card_test::HintCall;
using card_test::Messages;
using crazy_test::CardOf;

using RecordingCrazyRoom = card_test::HintRecordingRoom<CrazyRoom>;

class CrazyHintsTest : public crazy_test::CrazyRoomTest {
protected:
    // The recording room in place of the game's own, at a first human turn of plain Crazy Eights.
    void StartAtHumanTurn() {
        m_shell->SetRoomInterface(
            CRAZY_GAME_NUMBER, new card_test::HintRecordingDescriptor<CrazyEightsRoomInterface, CrazyRoom>);
        CrazyGameData options;
        options.m_nGameType = CRAZY_GAMETYPE_NORMAL;
        options.m_nSkillLevel = CRAZY_SKILL_INTERMEDIATE;
        StartCrazy({.options = options});
        ASSERT_NE(Recorder(), nullptr);
        ASSERT_TRUE(RunToHumanTurn());
        Recorder()->TakeCalls();
    }
    RecordingCrazyRoom* Recorder() { return dynamic_cast<RecordingCrazyRoom*>(OpenCrazyRoom()); }
    // Seat 0's whole hand becomes these cards first, then cards of no use on the up-card 5H.
    void DealSeat0(std::initializer_list<CardCode> cards) {
        SetUpcard(CardOf("5H"));
        std::vector<CardCode> hand(cards);
        for (const char* filler : {"2C", "3S", "4D", "JC", "QS", "TD", "KC"}) hand.push_back(CardOf(filler));
        const int n = State().CountCardsInHand(0);
        ASSERT_LE(static_cast<size_t>(n), hand.size());
        for (int i = 0; i < n; i++) Swap(hand[static_cast<size_t>(i)], &State().GetHand(0)[i]);
        OpenCrazyDisplay()->Refresh(false);
    }
};

// What to do now, by the situation; nothing on a computer's turn.
TEST_F(CrazyHintsTest, TheSituationMessageSaysWhatToDoNow) {
    StartAtHumanTurn();
    DealSeat0({CardOf("9H")});
    CrazyStateBlock& live = State().Live();
    const CrazyStateBlock dealt = live;
    struct Case {
        const char* what;
        int penalty;
        int chosenSuit;
        bool noLegalPlay;
        bool emptyDrawPile;
        int message;
        int turnMessage;
    };
    const Case cases[] = {
        {"an ordinary turn", 0, -1, false, false, 1000234, 1000248},
        {"a penalty to draw", 4, -1, false, false, 1000237, 1000237},
        {"a suit to name", 0, ANY_SUIT, false, false, 1000236, 1000236},
        {"no card to play", 0, -1, true, false, 1000235, 1000235},
        {"the draw pile empty", 0, -1, false, true, 1000241, 1000248},
    };
    for (const Case& c : cases) {
        live = dealt;
        live.m_nPenalty = c.penalty;
        live.m_nChosenSuit = c.chosenSuit;
        if (c.noLegalPlay) Swap(CardOf("6S"), &State().GetHand(0)[0]);
        if (c.emptyDrawPile) {
            // The draw pile's cards go under the discard pile, so the pack stays whole.
            while (live.m_nDrawTop >= 0) {
                for (int i = ++live.m_nDiscardTop; i > 0; i--)
                    live.m_aDiscardPile[i] = live.m_aDiscardPile[i - 1];
                live.m_aDiscardPile[0] = live.m_aDrawPile[live.m_nDrawTop--];
            }
        }
        OpenCrazyRoom()->ShowHintMessage();
        EXPECT_EQ(Messages(Recorder()->TakeCalls()), std::vector<int>{c.message}) << c.what;
        OpenCrazyDisplay()->ShowTurnHint();
        EXPECT_EQ(Messages(Recorder()->TakeCalls()), std::vector<int>{c.turnMessage}) << c.what;
    }
    // A draw-two to answer with a two in hand: the turn hint says nothing.
    live = dealt;
    live.m_nPenalty = -2;
    live.m_nChosenSuit = -1;
    SetUpcard(CardOf("2H"));
    live.m_nPenalty = -2;
    Swap(CardOf("2S"), &State().GetHand(0)[0]);
    OpenCrazyDisplay()->ShowTurnHint();
    EXPECT_TRUE(Recorder()->TakeCalls().empty());

    live = dealt;
    live.m_nCurrentSeat = 1;
    OpenCrazyRoom()->ShowHintMessage();
    OpenCrazyRoom()->ShowHint();
    OpenCrazyRoom()->ShowHintPointer();
    EXPECT_TRUE(Recorder()->TakeCalls().empty()) << "a computer's turn";
    live = dealt;
}

// Three legal cards: a pointer at each and one at the draw pile, since a draw is allowed; the
// demonstration plays the card the expert would, dragged onto the discard pile.
TEST_F(CrazyHintsTest, PointersAtTheLegalCardsAndTheExpertsCardDemonstrated) {
    StartAtHumanTurn();
    DealSeat0({CardOf("9H"), CardOf("5C"), CardOf("KH")});
    OpenCrazyRoom()->ShowHint();
    std::vector<HintCall> calls = Recorder()->TakeCalls();
    const std::vector<HintCall> cardPointers = [&] {
        std::vector<HintCall> of;
        for (const HintCall& call : CallsOfKind(calls, CARD_HINT_POINTER))
            if (call.value == kHintCardPointer) of.push_back(call);
        return of;
    }();
    ASSERT_EQ(cardPointers.size(), 3u);
    for (const char* name : {"9H", "5C", "KH"}) {
        CrazyClickableCardDisplay* card = Seat(0)->FindCard(CardOf(name));
        const HintCall at{CARD_HINT_POINTER, kHintCardPointer, card->GetX() - 24, card->GetY() - 19};
        EXPECT_NE(std::find(cardPointers.begin(), cardPointers.end(), at), cardPointers.end()) << name;
    }
    CardDisplay* drawTop = OpenCrazyDisplay()->GetDrawPile()->GetTopCardDisplay();
    ASSERT_NE(drawTop, nullptr);
    const HintCall drawPointer{CARD_HINT_POINTER, kHintPlacePointer, drawTop->GetX() + 24,
                               drawTop->GetY() + 35};
    EXPECT_EQ(CallsOfKind(calls, CARD_HINT_POINTER).size(), 4u);
    EXPECT_NE(std::find(calls.begin(), calls.end(), drawPointer), calls.end());
    EXPECT_EQ(Messages(calls), std::vector<int>{1000238});

    // The expert's choice, asked through seat 0's own view.
    const CardCode expert = OpenCrazyAI()->ChooseCard(CrazySeatView(State(), 0), CRAZY_SKILL_EXPERT);
    ASSERT_NE(expert, EMPTY_CARD);
    CrazyClickableCardDisplay* shown = Seat(0)->FindCard(expert);
    ASSERT_NE(shown, nullptr);
    OpenCrazyRoom()->ShowHintPointer();
    calls = Recorder()->TakeCalls();
    CardDisplay* discardTop = OpenCrazyDisplay()->GetDiscardPile()->GetTopCardDisplay();
    const std::vector<HintCall> expected = {
        {CARD_HINT_MESSAGE, 1000241},
        {CARD_HINT_MOVE, 0, shown->GetX() + 8, shown->GetY() + 5},
        {CARD_HINT_PRESS},
        {CARD_HINT_MOVE, 0, discardTop->GetX() + 30, discardTop->GetY() + 20, shown},
        {CARD_HINT_RELEASE},
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(State().GetUpcard(), CardOf("5H")) << "a demonstration plays nothing";

    // A suit owed: the pointer where the suit buttons stand, and the expert's suit pressed.
    State().Live().m_nChosenSuit = ANY_SUIT;
    OpenCrazyRoom()->ShowHint();
    calls = Recorder()->TakeCalls();
    CardDisplay* discards = OpenCrazyDisplay()->GetDiscardPile()->GetTopCardDisplay();
    EXPECT_EQ(calls, (std::vector<HintCall>{
                         {CARD_HINT_POINTER, kHintPlacePointer, discards->GetX() + 24, discards->GetY() + 35},
                         {CARD_HINT_MESSAGE, 1000240}}));
    OpenCrazyRoom()->ShowHintPointer();
    calls = Recorder()->TakeCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], (HintCall{CARD_HINT_MESSAGE, 1000243}));
    EXPECT_EQ(calls[1].kind, CARD_HINT_MOVE);
    const int suit = OpenCrazyAI()->ChooseSuit(CrazySeatView(State(), 0), CRAZY_SKILL_EXPERT);
    int button = -1;
    for (int i = 0; i < CRAZY_SUIT_BUTTONS; i++)
        if (CrazyDisplay::GetButtonSuit(CRAZY_SUIT_BUTTON_FIRST + i) == suit) button = i;
    ASSERT_GE(button, 0);
    kivButton* b = OpenCrazyDisplay()->GetSuitButton(button);
    EXPECT_EQ(calls[1].x, b->GetX() + b->GetCelOffsetX() + b->GetWidth() / 2);
    EXPECT_EQ(calls[2].kind, CARD_HINT_PRESS);
    EXPECT_EQ(calls[3].kind, CARD_HINT_RELEASE);
}

// The hover hint of every table element and the situation asked every frame of a hand, played
// to its end: they never change the saved game, the position or the generator.
TEST_F(CrazyHintsTest, HoverAndHintQuestionsEveryFrameLeaveTheGameAsItWas) {
    StartAtHumanTurn();
    card_test::WatchedGenerator generator(4242);
    const auto live = [&] {
        std::vector<uint8_t> bytes(CRAZY_STATE_BLOCK_SIZE);
        State().Live().Write(bytes.data(), bytes.size());
        return bytes;
    };
    const auto ask = [&] {
        std::vector<kivFeature*> features = {OpenCrazyDisplay()->GetDirectionPanel(),
                                             OpenCrazyDisplay()->GetDiscardPile()->GetCardDisplay(0),
                                             OpenCrazyDisplay()->GetDrawPile()->GetCardDisplay(0)};
        for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
            for (int i = 0; i < 8; i++) features.push_back(Seat(seat)->GetCard(i));
        for (kivFeature* feature : features) OpenCrazyRoom()->GetHoverHint(feature, 0, 0);
        OpenCrazyRoom()->ShowHintMessage();
        OpenCrazyDisplay()->ShowTurnHint();
        OpenCrazyRoom()->ShowHint();
    };
    int frames = 0, changed = 0, humanTurns = 0;
    for (; frames < 20000 && !State().IsHandOver(); frames++) {
        if (!card_test::AsksOnly(*OpenCrazyRoom(), generator, live, ask)) changed++;
        if (HumanToMove() && Idle()) {
            humanTurns++;
            const CardCode card = FirstCard(0, true);
            if (card != EMPTY_CARD)
                ClickCard(Seat(0)->FindCard(card));
            else
                ClickDrawPile();
            continue;
        }
        if (SuitOwed()) {
            ClickSuitButton(0);
            continue;
        }
        Step();
    }
    EXPECT_TRUE(State().IsHandOver());
    EXPECT_GT(humanTurns, 1);
    EXPECT_EQ(changed, 0) << "of " << frames << " frames";
    EXPECT_FALSE(Recorder()->TakeCalls().empty()) << "the questions were answered";
    EXPECT_EQ(CountInLog("Assert: "), 0);
}
}  // namespace crazyhints_tests
