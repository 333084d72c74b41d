// The computer characters' remarks: who speaks, about which situation, and when nobody does.
#include <gtest/gtest.h>

#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsgame.h"
#include "Card/hearts/heartsroomhooks.h"
#include "tests/Card/hearts/heartstesttable.h"
#include "tests/Card/support/fakecardhost.h"

namespace heartsairemarks_tests {

using namespace hearts_test;

// Checks which remark the computer player picks after a card, after a full trick and at the end of
// a game, and what the flow does with that choice. A test lays out a position on RemarkTable, and
// Ask then hands an event number straight to HeartsAI::ChooseLine. The last two tests go through
// HeartsGame::Remark instead, where the hooks record lines, waits and cues. Those records tell a
// flow that waits for a speaker from one that carries on at once. The state, hooks and computer
// player must be wired together before either route is used.
class RemarkHooks : public HeartsRoomHooks, public card_test::FakeCardHost<HEARTS_GAME_DATA_SIZE> {
public:
    // Options and statistics are kept in the host as a block of bytes, so the block is filled with
    // written defaults before a state reads it.
    RemarkHooks() {
        HeartsGameData defaults;
        defaults.Write(m_block, sizeof m_block);
    }
    void CueRoomScript(int ticks) override { m_cues.push_back(ticks); }
    void WaitForCue() override { m_nWaits++; }
    void StartDealAnimation() override {}
    void StartPassAnimation() override {}
    void StartPlayCardAnimation(int, CardCode) override {}
    void StartSweepAnimation(int) override {}
    void ShowStandings(bool) override {}

    std::vector<int> m_cues;
    int m_nWaits = 0;
};

struct RemarkTable : Table {
    // Table brings a host of its own, so the state is switched to the recording hooks here. The
    // position starts in trick 2 with no points taken and hearts unbroken, and each test changes
    // just what it needs.
    RemarkTable() {
        state.SetHost(&hooks);
        hooks.SetAI(&ai);
        SetTrickNumber(2);
        SetTrick(1, 0, "AC 2C 3C 4C");  // South took a clean first trick
    }
    // The request, or speaker -2 when no remark was chosen.
    LineRequest Ask(int event) {
        LineRequest request;
        // ChooseLine leaves the request untouched when it has nothing to say, so -2, which is no
        // seat, survives as the sign of silence.
        request.m_nSpeaker = -2;
        ai.ChooseLine(state, hooks, event, &request);
        return request;
    }

    RemarkHooks hooks;
    HeartsAI ai;
};

struct PlayCase {
    const char* name;
    int leader;
    const char* table[4];  // by seat
    int situation;         // -1: no remark
    int speaker;           // -1: any computer seat
};

// The remark is about the last card played, counting from the leader. In the third case West leads
// 5D and North's 3H breaks hearts, so East's 4H is the second heart and draws nothing.
TEST(HeartsRemarkTest, AfterACardIsPlayed) {
    // clang-format off
    const PlayCase cases[] = {
        {"human breaks hearts", 3, {"2H", "", "", "5D"}, 4082, -1},
        {"computer breaks hearts by leading one", 1, {"", "3H", "", ""}, 4079, 1},
        {"computer's second heart of the trick", 1, {"", "5D", "3H", "4H"}, -1, 0},
        {"the queen of spades draws no remark", 3, {"QS", "", "", "5D"}, -1, 0},
        {"a plain follow", 3, {"7D", "", "", "5D"}, -1, 0},
    };
    // clang-format on
    for (const PlayCase& c : cases) {
        RemarkTable t;
        t.SetLeader(c.leader);
        for (int seat = 0; seat < 4; seat++) t.SetPlayed(seat, c.table[seat]);
        const LineRequest request = t.Ask(1);
        if (c.situation == -1) {
            EXPECT_EQ(request.m_nSpeaker, -2) << c.name;
            continue;
        }
        EXPECT_EQ(request.m_nSituation, c.situation) << c.name;
        EXPECT_EQ(request.m_nGeneralSituation, -1) << c.name;
        EXPECT_FLOAT_EQ(request.m_dGeneralChance, 0.5f) << c.name;
        EXPECT_FLOAT_EQ(request.m_dImportance, 1.0f) << c.name;
        if (c.speaker != -1) {
            EXPECT_EQ(request.m_nSpeaker, c.speaker) << c.name;
        } else {
            // When the human breaks hearts no particular computer has to answer, so any of seats 1
            // to 3 is accepted.
            EXPECT_TRUE(request.m_nSpeaker >= 1 && request.m_nSpeaker <= 3) << c.name;
        }
    }
}

// North cannot follow the diamond lead and throws the king of spades. While the queen is still to
// come that king could be made to win her and her 13 points, so losing it is good for North, who
// speaks.
TEST(HeartsRemarkTest, AKingOfSpadesDiscardedWhileTheQueenIsOutIsGoodForItsPlayer) {
    RemarkTable t;
    t.SetLeader(1);
    t.SetPlayed(1, "5D");
    t.SetPlayed(2, "KS");
    const LineRequest request = t.Ask(1);
    EXPECT_EQ(request.m_nSpeaker, 2);
    EXPECT_EQ(request.m_nSituation, 1063);

    // Once the queen is gone the discard says nothing.
    RemarkTable gone;
    // Trick 2 now records West playing the queen, so the same discard no longer removes a danger.
    // The trick number moves on to 3 to make that trick part of the past.
    gone.SetTrickNumber(3);
    gone.SetTrick(2, 0, "2S QS 3S 4S");
    gone.SetLeader(1);
    gone.SetPlayed(1, "5D");
    gone.SetPlayed(2, "KS");
    EXPECT_EQ(gone.Ask(1).m_nSpeaker, -2);
}

// The cards stand by seat, South first, although West leads. In "2H 5D 3H 4H" West's 5D is the
// only diamond and takes three hearts, which earns a remark. With 4D from East it still wins, but
// two hearts are too few.
TEST(HeartsRemarkTest, WhenTheTrickIsComplete) {
    struct TrickCase {
        const char* name;
        const char* table;  // by seat, leader West
        int situation, general, speaker;
    };
    // West leads; the trick before went to South with a heart in it, so points are spread.
    // clang-format off
    const TrickCase cases[] = {
        {"a trick without points", "2D 5D 3D 4D", -1, -1, -2},
        {"a computer takes the queen", "2S KS QS 3S", 1046, 1046, 1},
        {"the human takes the queen", "AS KS QS 3S", 1047, 1047, -1},
        {"a computer takes three hearts", "2H 5D 3H 4H", 1046, -1, 1},
        {"a computer takes two hearts", "2H 5D 3H 4D", -1, -1, -2},
    };
    // clang-format on
    for (const TrickCase& c : cases) {
        RemarkTable t;
        // East's 5H gives South a point before the trick under test, so a computer that takes
        // points here is not the only player who has any.
        t.SetTrick(1, 0, "AC 2C 3C 5H");  // South has 1 point; hearts are broken
        t.SetLeader(1);
        const auto cards = Cards(c.table);
        for (int seat = 0; seat < 4; seat++) t.state.Live().m_aPlayers[seat].m_nCardPlayed = cards[seat];
        const LineRequest request = t.Ask(2);
        // The situation counts only if somebody speaks. Silence is turned into -1 so that one
        // comparison covers both outcomes.
        EXPECT_EQ(request.m_nSpeaker == -2 ? -1 : request.m_nSituation, c.situation) << c.name;
        if (c.situation == -1) continue;
        EXPECT_EQ(request.m_nGeneralSituation, c.general) << c.name;
        if (c.speaker >= 0) {
            EXPECT_EQ(request.m_nSpeaker, c.speaker) << c.name;
        } else {
            EXPECT_TRUE(request.m_nSpeaker >= 1 && request.m_nSpeaker <= 3) << c.name;
        }
    }
}

// The game ends once a score reaches 100, and the lowest score wins. With 20, 20, 100, 20 South,
// West and East tie, and East speaks as the last computer among them. If only humans share the
// lowest score, nobody speaks.
TEST(HeartsRemarkTest, AtTheEndOfTheGame) {
    struct EndCase {
        const char* name;
        int scores[4];
        bool human[4];
        int situation, speaker;  // speaker -1: any computer seat
    };
    // clang-format off
    const EndCase cases[] = {
        {"no end yet", {10, 20, 30, 40}, {true, false, false, false}, -1, -2},
        {"a computer wins", {50, 20, 100, 40}, {true, false, false, false}, 1091, 1},
        {"the human wins", {10, 20, 100, 40}, {true, false, false, false}, 1167, -1},
        {"a tie: the last computer winner", {20, 20, 100, 20}, {true, false, false, false}, 1126, 3},
        {"a tie among humans only", {20, 60, 100, 20}, {true, false, false, true}, -1, -2},
    };
    // clang-format on
    for (const EndCase& c : cases) {
        RemarkTable t;
        for (int seat = 0; seat < 4; seat++) {
            t.state.Live().m_aPlayers[seat].m_nScore = c.scores[seat];
            t.hooks.m_human[seat] = c.human[seat];
        }
        const LineRequest request = t.Ask(3);
        EXPECT_EQ(request.m_nSpeaker == -2 ? -1 : request.m_nSituation, c.situation) << c.name;
        if (c.situation == -1) continue;
        if (c.speaker >= 0) {
            EXPECT_EQ(request.m_nSpeaker, c.speaker) << c.name;
        } else {
            EXPECT_FALSE(c.human[request.m_nSpeaker]) << c.name;
        }
    }
}

// With no line to wait for, the flow must cue its next step itself, at 0 ticks. Waiting here would
// leave nothing to set the game going again.
TEST(HeartsRemarkTest, ATieAmongHumansOnlyEndsTheHandWithoutWaiting) {
    RemarkTable t;
    HeartsGame game(&t.state, &t.ai, &t.hooks);
    const int scores[4] = {20, 60, 100, 20};
    for (int seat = 0; seat < 4; seat++) t.state.Live().m_aPlayers[seat].m_nScore = scores[seat];
    t.hooks.m_human[3] = true;
    game.Remark(HEARTS_REMARK_HAND, 0);
    EXPECT_TRUE(t.hooks.m_lines.empty());
    EXPECT_EQ(t.hooks.m_nWaits, 0);
    EXPECT_EQ(t.hooks.m_cues, std::vector<int>{0});
}

// The opposite path to the silent tie: a line is spoken, so the flow waits once and cues nothing,
// leaving the next step to follow the speech.
TEST(HeartsRemarkTest, AHumanBreakingHeartsMakesAComputerSpeakThroughTheFlow) {
    RemarkTable t;
    HeartsGame game(&t.state, &t.ai, &t.hooks);
    t.SetLeader(3);
    t.SetPlayed(3, "5D");
    t.SetPlayed(0, "2H");
    game.Remark(HEARTS_REMARK_PLAY, 0);
    ASSERT_EQ(t.hooks.m_lines.size(), 1u);
    EXPECT_EQ(t.hooks.m_lines[0].m_nSituation, 4082);
    EXPECT_NE(t.hooks.m_lines[0].m_nSpeaker, 0);
    EXPECT_EQ(t.hooks.m_nWaits, 1);
    EXPECT_TRUE(t.hooks.m_cues.empty());
}

}  // namespace heartsairemarks_tests
