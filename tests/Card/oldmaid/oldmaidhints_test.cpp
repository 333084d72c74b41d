// The Old Maid table hints in the real room, written down by a room that records its hint
// output: the hint id of a pair and of a pick by the giver's character, the pointer hints, the
// demonstration, the hover answers with the troll, the result queries, and the hover and hint
// questions asked every frame of a game without changing it.
#include <gtest/gtest.h>

#include <vector>

#include "Card/oldmaid/oldmaidroominterface.h"
#include "shell/character/characterlines.h"
#include "tests/Card/oldmaid/oldmaidroomfixture.h"
#include "tests/Card/support/hintrecorder.h"

namespace oldmaidhints_tests {

using card_test::CallsOfKind;
using card_test::HintCall;
using card_test::Messages;
using oldmaid_test::Animal;

using RecordingOldMaidRoom = card_test::HintRecordingRoom<OldMaidRoom>;

class OldMaidHintsTest : public oldmaid_test::OldMaidRoomTest {
protected:
    // The recording room in place of the game's own, at South's first pick.
    void StartAtPick() {
        m_shell->SetRoomInterface(OLDMAID_GAME_NUMBER,
                                  new card_test::HintRecordingDescriptor<OldMaidRoomInterface, OldMaidRoom>);
        StartOldMaid(0, false);
        ASSERT_NE(Recorder(), nullptr);
        ASSERT_TRUE(PlayUntil([&] { return SouthPicks(); }, 40000));
        Recorder()->TakeCalls();
    }
    RecordingOldMaidRoom* Recorder() { return dynamic_cast<RecordingOldMaidRoom*>(m_room); }
    Player* Giver() { return m_shell->GetPlayer(OldMaidState::PreviousSeat(OLDMAID_SOUTH)); }
};

// A pick from a character of the pick table gives its hint and a pointer at the giver's last
// card; from any other character the id is 0 and the pointer hint shows nothing.
TEST_F(OldMaidHintsTest, APickHintByTheGiversCharacter) {
    StartAtPick();
    const int giver = OldMaidState::PreviousSeat(OLDMAID_SOUTH);
    const int cards = State().CountCards(giver);
    ASSERT_GT(cards, 0);
    OldMaidCardDisplay* last = Card(giver, cards - 1);
    struct Case {
        const char* what;
        int character;
        int hint;
    };
    const Case cases[] = {
        {"Hollis", HOLLIS, 1000311},     {"Jonah", JONAH, 1000317},     {"Edna", EDNA, 1000316},
        {"Oswald", OSWALD, 1000318},     {"Zenith", ZENITH, 1000315},   {"Tibbs", TIBBS, 1000709},
        {"Barnacle", BARNACLE, 1000704}, {"Truffle", TRUFFLE, 1000312}, {"Biscuit", BISCUIT, 1000313},
        {"Hazel", HAZEL, 1000314},       {"Brody", BRODY, 0},           {"Genie", GENIE, 0},
    };
    const int own = Giver()->m_nCharacterId;
    for (const Case& c : cases) {
        Giver()->m_nCharacterId = c.character;
        ASSERT_EQ(m_room->GetHintId(), c.hint) << c.what;
        m_room->ShowHint();
        const std::vector<HintCall> calls = Recorder()->TakeCalls();
        if (c.hint == 0) {
            EXPECT_TRUE(calls.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(calls, (std::vector<HintCall>{
                             {CARD_HINT_POINTER, kHintPlacePointer, last->GetX() + 24, last->GetY() + 35},
                             {CARD_HINT_MESSAGE, c.hint}}))
            << c.what;
        m_room->ShowHintMessage();
        EXPECT_EQ(Messages(Recorder()->TakeCalls()), std::vector<int>{c.hint}) << c.what;
    }
    Giver()->m_nCharacterId = own;

    // The demonstration takes a card of the giver's, pressed near its top.
    m_room->ShowHintPointer();
    const std::vector<HintCall> calls = Recorder()->TakeCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], (HintCall{CARD_HINT_MESSAGE, 1000322}));
    bool onACard = false;
    for (int slot = 0; slot < cards; slot++)
        onACard |= calls[1] == HintCall{CARD_HINT_MOVE, 0,
                                        Card(giver, slot)->GetX() + Card(giver, slot)->GetWidth() / 2,
                                        Card(giver, slot)->GetY() + 3};
    EXPECT_TRUE(onACard);
    EXPECT_EQ(calls[2].kind, CARD_HINT_PRESS);
    EXPECT_EQ(calls[3].kind, CARD_HINT_RELEASE);

    // Once picked: nothing to say.
    State().SetPickedThisTurn();
    EXPECT_EQ(m_room->GetHintId(), 0);
    m_room->ShowHintPointer();
    EXPECT_TRUE(Recorder()->TakeCalls().empty());
}

// A pair in South's hand: its id, pointers at both cards, both laid down in the demonstration;
// the troll in South's hand hovers as the troll; a computer's turn and the game's end.
TEST_F(OldMaidHintsTest, APairTheTrollAndTheGamesEnd) {
    StartAtPick();
    SetHand(OLDMAID_SOUTH, {Animal(3, 1), OldMaidTroll(), Animal(3, 2)});
    ASSERT_EQ(m_room->GetHintId(), 1000310);
    m_room->ShowHint();
    OldMaidCardDisplay* first = Card(OLDMAID_SOUTH, 0);
    OldMaidCardDisplay* second = Card(OLDMAID_SOUTH, 2);
    EXPECT_EQ(Recorder()->TakeCalls(),
              (std::vector<HintCall>{
                  {CARD_HINT_POINTER, kHintCardPointer, first->GetX() - 24, first->GetY() - 19},
                  {CARD_HINT_POINTER, kHintCardPointer, second->GetX() - 24, second->GetY() - 19},
                  {CARD_HINT_MESSAGE, 1000319}}));
    m_room->ShowHintPointer();
    const std::vector<HintCall> calls = Recorder()->TakeCalls();
    EXPECT_EQ(Messages(calls), (std::vector<int>{1000320, 1000321}));
    const std::vector<HintCall> moves = CallsOfKind(calls, CARD_HINT_MOVE);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0],
              (HintCall{CARD_HINT_MOVE, 0, first->GetX() + 5, first->GetY() + first->GetHeight() / 4}));
    EXPECT_EQ(moves[1],
              (HintCall{CARD_HINT_MOVE, 0, second->GetX() + 5, second->GetY() + second->GetHeight() / 4}));

    struct Hover {
        const char* what;
        kivFeature* feature;
        int id;
    };
    const int giver = OldMaidState::PreviousSeat(OLDMAID_SOUTH);
    const Hover hovers[] = {
        {"the troll in South's hand", Card(OLDMAID_SOUTH, 1), 1000323},
        {"an animal in South's hand", Card(OLDMAID_SOUTH, 0), kHintHumanCard},
        {"a slot past South's cards", Card(OLDMAID_SOUTH, 3), 0},
        {"a computer's card", Card(giver, 0), 0},
    };
    for (const Hover& h : hovers) EXPECT_EQ(m_room->GetHoverHint(h.feature, 0, 0), h.id) << h.what;

    State().Live().m_nCurrentPlayer = 1;
    EXPECT_EQ(m_room->GetHintId(), kHintNotYourTurn);
    EXPECT_EQ(m_room->GetHoverHint(Card(OLDMAID_SOUTH, 1), 0, 0), 0);
    m_room->ShowHintPointer();
    EXPECT_EQ(Messages(Recorder()->TakeCalls()), std::vector<int>{kHintNotYourTurn});
    State().Live().m_nCurrentPlayer = OLDMAID_SOUTH;

    // The troll alone left, with a computer: the game is over and the computer has lost.
    EXPECT_FALSE(m_room->IsGameFinished());
    EXPECT_FALSE(State().HasComputerLost());
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) SetHand(seat, {});
    SetHand(giver, {OldMaidTroll()});
    EXPECT_TRUE(m_room->IsGameFinished());
    EXPECT_TRUE(State().HasComputerLost());
    EXPECT_EQ(m_room->GetHintId(), kHintGameOver);
    SetHand(giver, {});
    SetHand(OLDMAID_SOUTH, {OldMaidTroll()});
    EXPECT_FALSE(State().HasComputerLost());
}

// The hover hint of every card and the hint message asked every frame of a game, played to its
// end: they never change the saved game, the position or the generator.
TEST_F(OldMaidHintsTest, HoverAndHintQuestionsEveryFrameLeaveTheGameAsItWas) {
    StartAtPick();
    card_test::WatchedGenerator generator(99);
    const auto live = [&] {
        std::vector<uint8_t> bytes(OLDMAID_STATE_BLOCK_SIZE);
        State().Live().Write(bytes.data(), bytes.size());
        return bytes;
    };
    const auto ask = [&] {
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++)
            for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++)
                m_room->GetHoverHint(Card(seat, slot), 0, 0);
        m_room->ShowHintMessage();
    };
    int frames = 0, changed = 0;
    m_onFrame = [&] {
        frames++;
        if (!card_test::AsksOnly(*m_room, generator, live, ask)) changed++;
    };
    int picks = 0;
    PlayUntil(
        [&] {
            if (!SouthPicks()) return State().IsGameOver();
            const int giver = OldMaidState::PreviousSeat(OLDMAID_SOUTH);
            ClickCard(Card(giver, picks++ % State().CountCards(giver)));
            return false;
        },
        60000);
    m_onFrame = nullptr;
    EXPECT_TRUE(State().IsGameOver());
    EXPECT_GT(picks, 1);
    EXPECT_EQ(changed, 0) << "of " << frames << " frames";
}
}  // namespace oldmaidhints_tests
