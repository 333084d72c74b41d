// The shell's services for the rooms and games: options and pace, filling and emptying the
// seats, the choice of computer opponents, the idle remark of a computer character, routing a
// remark to a seat, and the environment tables with their availability rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/timer.h"
#include "shell/gameregistry.h"
#include "shell/linerequest.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "tests/support/apptestfixture.h"
#include "tests/support/shell/stubgame.h"

namespace shell_services_tests {

using dravo_test::Headless;

// Stand-ins for seat figures: the shell only compares and hands on their addresses.
char g_figures[8];
// The result is an address to compare and must never be dereferenced. The slot has to be 0 to 7,
// the size of g_figures; different slots give different addresses, and the same slot gives the
// same one each time.
Character* Figure(int slot) {
    return reinterpret_cast<Character*>(&g_figures[slot]);
}

// The test sets whose turn it is. A seat of 0 or more yields the same address that
// CreateSeatCharacter stores in that slot's player, so the shell can match the active character to
// a slot; a negative seat means that nobody is active.
class TableRoom : public Room {
public:
    Character* GetActiveCharacter() override { return m_nActiveSeat < 0 ? nullptr : Figure(m_nActiveSeat); }
    bool HasOwnMusic() override { return m_bOwnMusic; }
    int m_nActiveSeat = -1;
    bool m_bOwnMusic = false;
};

class FourSeatGame : public dravo_test::StubGame {
public:
    FourSeatGame() : StubGame("Four Seats") {
        MakeRooms<TableRoom>();
        // A table of four with one human and three computers. Tests that need another mix assign
        // m_limits again before they call SetUpGamePlayers or GetGamePlayerCounts.
        m_limits = {4, 4, 4, 1, 1, 3, 3};
    }
};

class ServicesShell : public dravo_test::StubShell<FourSeatGame> {
public:
    void CreateSoundManager() override {}
    int GetNumAICharacters() override { return m_nCharacters; }
    // The ids run from 100 to 99 + m_nCharacters, so 100 to 109 by default; a position outside the
    // range gives -1.
    int GetAICharacterId(int n) override { return n >= 0 && n < m_nCharacters ? 100 + n : -1; }
    bool HasIdleLines() override { return true; }
    bool AreRewardsEnabled() override { return m_bRewards; }
    int GetCatalogOwnership(int picture) override {
        // Looked up with find, because operator[] would insert a 0 for a missing picture and so
        // turn the answer "no entry" (-1) into "not bought" (0) for later calls.
        auto it = m_catalogue.find(picture);
        return it == m_catalogue.end() ? -1 : it->second;
    }
    int GetNumMusicTracks() override { return 3; }
    int GetMusicTrack(int position) override { return 2405000 + position; }
    int GetDefaultCardBack() override { return 3150654; }
    int GetDefaultBackground() override { return 2300107; }
    void CreateSeatCharacter(int slot, int character) override {
        if (Player* player = GetPlayer(slot)) player->m_pCharacter = Figure(slot);
    }
    // Only stores the request and reports success. The script passed along is not cued here, so a
    // state recorded by WaitingScript comes from the shell itself.
    bool CharacterSay(Character* character, const LineRequest& request, kivScript*, int, int, bool) override {
        m_said.push_back(request);
        return true;
    }
    bool CharacterCanTalk(Character* character) override { return m_bCanTalk; }
    // The stand-in figures are only addresses: nothing of them is read or deleted.
    void DeleteSeatCharacter(int slot) override {
        if (Player* player = GetPlayer(slot)) player->m_pCharacter = nullptr;
    }
    bool CharacterIsTalking(Character*) override { return false; }
    bool CharacterIsAboutToTalk(Character*) override { return false; }
    void CharacterStopSpeaking(Character*, bool) override {}

    int m_nCharacters = 10;
    bool m_bRewards = false;
    bool m_bCanTalk = true;
    std::map<int, int> m_catalogue;
    std::vector<LineRequest> m_said;
};

// Records the state a cue moves it to.
class WaitingScript : public kivScript {
public:
    void ChangeState(int32_t state) override { m_states.push_back(state); }
    std::vector<int32_t> m_states;
};

class ShellServicesTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = true;
        m_shell = new ServicesShell;
        m_shell->Init();
        StepOnce();
    }
    void TearDown() override {
        for (int slot = 0; slot < m_shell->GetPlayerSlotCount(); ++slot) m_shell->DeleteSeatCharacter(slot);
        delete m_shell;
        g_bWindowHasBeenActive = false;
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    // A frame that steps ms after the last, whether or not anything asked for the step.
    void StepOnce(uint64_t ms = 17) {
        Headless().m_clock.Advance(ms);
        stepwake::RequestStepSoon();
        m_shell->Doit();
    }
    // Slot types in order: 'h' human, 'c' computer, '-' empty.
    void Seat(const std::string& types) {
        for (size_t slot = 0; slot < types.size(); ++slot) {
            Player* player = m_shell->GetPlayer(static_cast<int>(slot));
            // The old figure goes first, so no slot keeps one from an earlier call and every slot
            // set up here starts without a figure.
            m_shell->DeleteSeatCharacter(static_cast<int>(slot));
            int type = types[slot] == 'h'   ? PLAYER_HUMAN
                       : types[slot] == 'c' ? PLAYER_COMPUTER
                                            : PLAYER_EMPTY;
            player->Initialize(static_cast<int>(slot), type);
            std::snprintf(player->GetGameSettings()->m_szName, 52, "P%zu", slot);
            // Four seats are chosen for game 0, in line with the limits of FourSeatGame.
            player->GetGameSettings()->m_anGamePlayers[0] = 4;
            // The character follows from the slot: "hc--" seats character 101 in slot 1. Tests
            // that need a certain character replace it afterwards.
            if (type == PLAYER_COMPUTER) player->SetAICharacter(100 + static_cast<int>(slot));
        }
    }
    // Writes the table as text, one entry with a trailing blank for each slot: a human's name, "c"
    // for a computer or "-" for an empty slot, then "*" if a figure sits there. A human and three
    // computers, all with figures, read "P0* c* c* c* ".
    std::string Slots() {
        std::string out;
        for (int slot = 0; slot < m_shell->GetPlayerSlotCount(); ++slot) {
            Player* player = m_shell->GetPlayer(slot);
            out += player->IsHuman() ? player->GetGameSettings()->m_szName : player->IsEmpty() ? "-" : "c";
            out += player->m_pCharacter ? "* " : " ";
        }
        return out;
    }
    // GoToRoom only asks for the room; the step builds it, and with it the free seats are filled.
    // Seat therefore has to be called before this.
    void EnterGame() {
        m_shell->GoToRoom(0, false);
        StepOnce();
    }
    // Gives null when there is no current room or it is not a TableRoom, so tests assert the
    // result before they use it.
    TableRoom* Table() { return dynamic_cast<TableRoom*>(m_shell->GetCurrentRoom()); }

    ServicesShell* m_shell = nullptr;
};

TEST_F(ShellServicesTest, PaceKindsAndOptionsOfTheSignedInPlayer) {
    Seat("h");
    // Kind 4 is the pace itself and kind 2 ten times the pace. Kind 3 is fifteen times the pace
    // but at least 45: pace 7 gives 105, while pace 2 would give 30 and is raised to 45. Kind 1 is
    // a switch that is still 0 at pace 4 and 1 at pace 5. Kind 0 gives 0.
    struct Case {
        int pace, kind, expected;
    };
    // clang-format off
    const Case cases[] = {
        {3, 1, 0}, {3, 2, 30}, {3, 3, 45}, {3, 4, 3},
        {7, 1, 1}, {7, 2, 70}, {7, 3, 105}, {7, 4, 7},
        {0, 1, 0}, {0, 2, 0},  {0, 3, 45}, {0, 0, 0},
        {5, 1, 1}, {4, 1, 0},  {2, 3, 45},
        // Outside the slider's 0 to 10 (a record changed in memory): the nearest end.
        {-1, 4, 0}, {-1, 2, 0}, {-128, 3, 45}, {11, 4, 10}, {127, 2, 100}, {127, 3, 150},
    };
    // clang-format on
    GameSettings* settings = m_shell->GetCurrentPlayer()->GetGameSettings();
    for (const Case& c : cases) {
        // The setting is a signed byte, so -128 and 127 in the table are the furthest values a
        // record can hold.
        settings->m_nPace = static_cast<int8_t>(c.pace);
        EXPECT_EQ(m_shell->GetPaceSetting(c.kind), c.expected) << "pace " << c.pace << " kind " << c.kind;
    }
    EXPECT_TRUE(m_shell->AreAnimationsOn());
    m_shell->SetLowMemory(true);
    EXPECT_FALSE(m_shell->AreAnimationsOn()) << "a machine short of memory shows no animations";
    m_shell->SetLowMemory(false);
    // Low memory has been switched off again, so the player's own option is the only thing left
    // that can stop the animations.
    settings->m_bAnimations = 0;
    EXPECT_FALSE(m_shell->AreAnimationsOn());
    EXPECT_EQ(m_shell->GetAttitudeLevel(), 5);
    EXPECT_EQ(m_shell->GetGameSpecificSettings(0), m_shell->GetCurrentPlayer()->GetGameData(0));
}

TEST_F(ShellServicesTest, FourSeatsOneHumanAreFilledAndReleasedWithTheHumansPacked) {
    Seat("h---");
    EnterGame();
    EXPECT_EQ(Slots(), "P0* c* c* c* ");
    // A set drops duplicates, so three different characters in slots 1 to 3 give a size of 3.
    std::set<int> characters;
    for (int slot = 1; slot < 4; ++slot) characters.insert(m_shell->GetPlayer(slot)->GetCharacterId());
    EXPECT_EQ(characters.size(), 3u) << "no character sits twice";
    EXPECT_EQ(m_shell->NumAIsInGame(), 3);

    // A second human at the table: humans move forward in their order, computers go.
    m_shell->GetPlayer(2)->Initialize(2, PLAYER_HUMAN);
    std::snprintf(m_shell->GetPlayer(2)->GetGameSettings()->m_szName, 52, "Q");
    m_shell->ReleaseComputerPlayers();
    EXPECT_EQ(Slots(), "P0 Q - - ");
    // Q has moved from slot 2 to slot 1, and the seat number kept in the player must move along
    // with the record.
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(m_shell->GetPlayer(slot)->GetSeat(), slot);

    // A game for one human: the second human's slot empties and three computers join.
    EXPECT_EQ(m_shell->SetUpGamePlayers(), 4);
    EXPECT_EQ(Slots(), "P0* c* c* c* ");

    // A game without computers stops after the humans.
    m_shell->ReleaseComputerPlayers();
    m_shell->m_game.m_limits = {4, 2, 4, 1, 4, 0, 0};
    // The result is the number of players actually seated, here the one human, even though the
    // limits ask for at least two.
    EXPECT_EQ(m_shell->SetUpGamePlayers(), 1);
    EXPECT_EQ(Slots(), "P0* - - - ");
}

TEST_F(ShellServicesTest, SlotQueriesOutsideTheArrayAndDuringTheDemonstration) {
    Seat("hc--");
    // Slots 7, -1 and 4 all lie outside the array of four. Each query still gives a plain answer
    // (an empty name, empty, not human) and reports an assert.
    EXPECT_EQ(std::string(m_shell->GetPlayerName(7)), "");
    EXPECT_TRUE(m_shell->IsPlayerEmpty(-1));
    EXPECT_FALSE(m_shell->IsPlayerHuman(4));
    EXPECT_GE(CountAsserts("false"), 3);
    EXPECT_EQ(m_shell->FindHumanPlayer("P0"), 0);
    EXPECT_EQ(m_shell->FindHumanPlayer(nullptr), -1);
    EXPECT_TRUE(m_shell->IsAICharacterInUse(101));
    // While the demonstration runs, a human's slot answers as a computer's, but an empty slot
    // stays empty. Code that needs the real number of humans has to use NumHumansInGame.
    m_shell->SetDemoRunning(true);
    EXPECT_FALSE(m_shell->IsPlayerHuman(0));
    EXPECT_TRUE(m_shell->IsPlayerAI(0));
    EXPECT_FALSE(m_shell->IsPlayerAI(2));
    EXPECT_EQ(m_shell->NumHumansInGame(), 1) << "the count of humans ignores the demonstration";
    m_shell->SetDemoRunning(false);
}

TEST_F(ShellServicesTest, FavouriteOpponentsAreChosenWithTheirShareOfTheSeatsToFill) {
    Seat("h---");
    Player* me = m_shell->GetCurrentPlayer();
    me->SetPreferredCharacter(103, true);
    me->SetPreferredCharacter(107, true);
    // The fixed seed makes the run repeatable. With 3000 draws the standard deviation of the share
    // is about 0.009, so the tolerance of 0.04 is more than four times the expected scatter.
    pApp->GetRandom()->SetSeed(777);
    const int trials = 3000;
    int favourites = 0;
    for (int i = 0; i < trials; ++i) {
        // The argument is the number of seats still to fill. A pick seats nobody, so each draw
        // starts from the same table.
        int id = m_shell->PickAICharacter(3);
        ASSERT_GE(id, 100);
        if (id == 103 || id == 107) ++favourites;
    }
    // Two favourites for three seats: two chances in three.
    EXPECT_NEAR(static_cast<double>(favourites) / trials, 2.0 / 3.0, 0.04);

    // A favourite already seated no longer counts: one favourite left for two seats.
    Seat("hc--");
    // Seat put character 101 here; replacing it with the favourite 103 leaves 107 as the only
    // favourite still free.
    m_shell->GetPlayer(1)->SetAICharacter(103);
    me = m_shell->GetCurrentPlayer();
    me->SetPreferredCharacter(103, true);
    me->SetPreferredCharacter(107, true);
    favourites = 0;
    for (int i = 0; i < trials; ++i) {
        int id = m_shell->PickAICharacter(2);
        ASSERT_NE(id, 103);
        if (id == 107) ++favourites;
    }
    EXPECT_NEAR(static_cast<double>(favourites) / trials, 0.5, 0.04);
    // As many favourites as seats: certain.
    EXPECT_EQ(m_shell->PickAICharacter(1), 107);
}

// Each of these would draw forever if the draws had no bound.
TEST_F(ShellServicesTest, EveryChoiceGivesItsNoneAnswerWhenNothingIsAvailable) {
    // With three characters the ids end at 102. Seat has given slots 1 to 3 the ids 101 to 103, so
    // they are set by hand to 100 to 102 to use up the whole cast.
    m_shell->m_nCharacters = 3;
    Seat("hccc");
    m_shell->GetPlayer(1)->SetAICharacter(100);
    m_shell->GetPlayer(2)->SetAICharacter(101);
    m_shell->GetPlayer(3)->SetAICharacter(102);
    EXPECT_EQ(m_shell->PickAICharacter(1), -1) << "every character is seated";
    EXPECT_EQ(m_shell->PickAICharacter(0), -1);

    Seat("hh--");
    EXPECT_EQ(m_shell->GetRandomAIPlayer(), -1);

    // Rewards on and nothing bought: no track, no background, no card back.
    m_shell->m_bRewards = true;
    // Each track gets an explicit 0, because a picture without an entry would answer -1 instead of
    // "not bought".
    for (int position = 0; position < m_shell->GetNumMusicTracks(); ++position)
        m_shell->m_catalogue[m_shell->GetMusicTrack(position)] = 0;
    for (int position = 0; position < m_shell->GetNumBackgrounds(); ++position)
        m_shell->m_catalogue[m_shell->GetBackgroundNumber(position)] = 0;
    // With -1 stored, the shell chooses among the available entries itself; a fixed number here
    // would not exercise the draw.
    m_shell->GetCurrentPlayer()->GetGameSettings()->m_nMusic = -1;
    m_shell->GetCurrentPlayer()->GetGameSettings()->m_nBackground = -1;
    // The two choices end differently: music has no substitute and gives -1, while the background
    // falls back to the default even though that one is marked as not bought too.
    EXPECT_EQ(m_shell->GetMusic(), -1);
    EXPECT_EQ(m_shell->GetBackground(), 2300107) << "the default background stands in";

    // One bought track is the only one heard.
    m_shell->m_catalogue[2405001] = 1;
    // Repeated because a single draw could hit the bought track by luck; among three tracks,
    // twenty such hits in a row are practically impossible.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(m_shell->GetMusic(), 2405001);
    // With rewards off every choice is available.
    m_shell->m_bRewards = false;
    std::set<int> heard;
    // The catalogue still marks two of the tracks as not bought, so hearing all three shows that
    // ownership is ignored. The chance that 100 even draws miss a given track is (2/3)^100, far
    // below one in a billion.
    for (int i = 0; i < 100; ++i) heard.insert(m_shell->GetMusic());
    EXPECT_EQ(heard, (std::set<int>{2405000, 2405001, 2405002}));
    EXPECT_TRUE(m_shell->IsCardBackAvailable(0));
    EXPECT_TRUE(m_shell->IsCardFrontAvailable(3));
}

TEST_F(ShellServicesTest, ARemarkWithoutASpeakerCuesTheWaitingScriptAtOnce) {
    Seat("hc--");
    WaitingScript script;
    // The script waits for the end of the line. If nobody can speak it, SayLine has to move the
    // script on to its next state, 7, at once, or it would wait forever.
    script.SetNextState(7);
    LineRequest request = Shell::MakeLineRequest(1, 1012, -1, 0.0, 0.5);
    EXPECT_FALSE(m_shell->SayLine(request, &script, 0, false)) << "the computer seat has no figure";
    EXPECT_EQ(script.m_states, std::vector<int32_t>{7});
    // Slot 9 does not exist. The remark is refused like the one before and the script is cued a
    // second time.
    request.m_nSpeaker = 9;
    EXPECT_FALSE(m_shell->SayLine(request, &script, 0, false));
    EXPECT_EQ(script.m_states.size(), 2u);
    EXPECT_TRUE(m_shell->m_said.empty());

    // A seated figure gets the request.
    m_shell->GetPlayer(1)->m_pCharacter = Figure(1);
    request.m_nSpeaker = 1;
    EXPECT_TRUE(m_shell->SayLine(request, &script, 0, false));
    ASSERT_EQ(m_shell->m_said.size(), 1u);
    EXPECT_EQ(m_shell->m_said[0].m_nSituation, 1012);
    m_shell->GetPlayer(1)->m_pCharacter = nullptr;
}

TEST_F(ShellServicesTest, ARemarkIsAddressedToTheOneHumanWhoseFaceCanTalk) {
    // A listener has to be human, have a figure and be able to talk. The expectations below take
    // away one of these at a time, and each time the answer is -1.
    Seat("ch--");
    EXPECT_EQ(m_shell->GetLineTargetPlayer(), -1) << "a human without a figure does not listen";
    m_shell->GetPlayer(1)->m_pCharacter = Figure(1);
    EXPECT_EQ(m_shell->GetLineTargetPlayer(), 1);
    m_shell->m_bCanTalk = false;
    EXPECT_EQ(m_shell->GetLineTargetPlayer(), -1);
    Seat("cc--");
    EXPECT_EQ(m_shell->GetLineTargetPlayer(), -1);
    m_shell->GetPlayer(1)->m_pCharacter = nullptr;
}

TEST_F(ShellServicesTest, TheIdleRemarkComesAfterTwoMinutesOfAHumansTurn) {
    Seat("h---");
    EnterGame();
    ASSERT_NE(Table(), nullptr);
    // Seat 0 is the human's. Its active character equals the figure in slot 0, which is how the
    // shell sees that a human is to move.
    Table()->m_nActiveSeat = 0;
    StepOnce();
    // 119 seconds fall just short of the two minutes; the further 1000 ms below complete the
    // 120000.
    StepOnce(119000);
    EXPECT_TRUE(m_shell->m_said.empty());
    // A mouse move is no activity; a press is.
    kivEvent move;
    move.m_nType = 3;
    Table()->HandleEvent(move);
    StepOnce(1000);
    ASSERT_EQ(m_shell->m_said.size(), 1u);
    const LineRequest& said = m_shell->m_said[0];
    EXPECT_TRUE(m_shell->IsPlayerAI(said.m_nSpeaker));
    EXPECT_EQ(said.m_nGeneralSituation, -1);
    EXPECT_EQ(said.m_dImportance, 0.5);
    // The hour and weekday are not fixed here, so only the lower end is checked: 1001 is the
    // smallest number among the time of day remarks.
    EXPECT_GE(said.m_nSituation, 1001);
    EXPECT_EQ(CountInLog("to say time of day line"), 1);
    // The two minutes start again.
    StepOnce(60000);
    kivEvent press;
    press.m_nType = 1;
    Table()->HandleEvent(press);
    StepOnce(119000);
    EXPECT_EQ(m_shell->m_said.size(), 1u);
    StepOnce(1000);
    EXPECT_EQ(m_shell->m_said.size(), 2u);

    // Never on a computer's turn, nor while a tutorial runs.
    Table()->m_nActiveSeat = 2;
    StepOnce(300000);
    // The turn goes back to the human, which leaves the tutorial as the only reason for silence.
    Table()->m_nActiveSeat = 0;
    Table()->SetTutorialRunning(true);
    StepOnce(300000);
    EXPECT_EQ(m_shell->m_said.size(), 2u);
    Table()->SetTutorialRunning(false);
}

TEST_F(ShellServicesTest, TheTimeOfDayRemarkIsTheHoursInTwoCasesOfThreeElseTheWeekdays) {
    pApp->GetRandom()->SetSeed(4242);
    // Indexed by the day passed to TimeOfDaySituation: day 0 gives 1004 and day 6 gives 1003. The
    // numbers do not rise with the days, so they have to be looked up and cannot be computed from
    // the day.
    const int weekday[7] = {1004, 1002, 1006, 1007, 1005, 1001, 1003};
    struct Case {
        int hour;
        int situation;  // -1: the weekday only
    };
    // clang-format off
    const Case cases[] = {
        {22, 1094}, {23, 1094}, {0, 1094}, {3, 1094}, {4, -1},
        {5, 1093},  {9, 1093},  {10, -1},  {11, -1},  {12, 1095}, {13, -1}, {21, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each pair of hour and day is drawn 300 times. Where the hour has a remark of its own,
        // about 200 draws should give it, and the tolerance of 0.1 accepts roughly 170 to 230.
        for (int day = 0; day < 7; ++day) {
            int hourly = 0;
            const int draws = 300;
            for (int i = 0; i < draws; ++i) {
                int situation = TimeOfDaySituation(c.hour, day);
                // For an hour marked -1 this never matches, so every draw has to be the weekday's
                // remark and the count stays 0.
                if (situation == c.situation)
                    ++hourly;
                else
                    ASSERT_EQ(situation, weekday[day]) << "hour " << c.hour << " day " << day;
            }
            if (c.situation == -1)
                EXPECT_EQ(hourly, 0);
            else
                EXPECT_NEAR(hourly / static_cast<double>(draws), 2.0 / 3.0, 0.1) << "hour " << c.hour;
        }
    }
}

TEST_F(ShellServicesTest, EnvironmentTables) {
    EXPECT_EQ(m_shell->GetNumCardBacks(), 35);
    EXPECT_EQ(m_shell->GetCardBackNumber(11), 3150673);
    EXPECT_EQ(m_shell->GetCardBackNumber(34), 3150670);
    // The tables differ in what they answer past the end: a card back gives 0, a background gives
    // -1. Callers have to test for the right one.
    EXPECT_EQ(m_shell->GetCardBackNumber(35), 0);
    EXPECT_EQ(m_shell->FindCardBack(3150654), 15);
    EXPECT_EQ(m_shell->FindCardBack(1234), 15) << "an unknown back finds the default";
    EXPECT_EQ(std::string(m_shell->GetCardBackName(3150740)), std::string(m_shell->GetCardBackName(3150640)));
    EXPECT_EQ(std::string(m_shell->GetCardBackName(3150654)), "SID_CARD_CARDBACK_DRAVOBLUE");
    EXPECT_EQ(m_shell->GetCardBackName(3150675), nullptr);
    EXPECT_EQ(m_shell->GetNumBackgrounds(), 48);
    EXPECT_EQ(m_shell->GetBackgroundNumber(9), 2300164);
    EXPECT_EQ(m_shell->GetBackgroundNumber(47), 2300157);
    EXPECT_EQ(m_shell->GetBackgroundNumber(48), -1);
    // The thumbnail's number is the picture's plus 400, as in 2300164 and 2300564. A picture
    // without a thumbnail gives 0.
    EXPECT_EQ(m_shell->GetBackgroundThumbnail(2300164), 2300564);
    EXPECT_EQ(m_shell->GetBackgroundThumbnail(2300122), 2300522) << "named though not offered";
    EXPECT_EQ(m_shell->GetBackgroundThumbnail(2300140), 0);
    EXPECT_EQ(std::string(m_shell->GetBackgroundName(2300107)), "SID_SHELL_BACKGROUNDNAME_GREENFELT");
    EXPECT_EQ(std::string(m_shell->GetMusicName(2405595)), "SID_SHELL_BACKGROUNDMUSIC_SECRETAGENT");
    EXPECT_EQ(std::string(m_shell->GetMusicName(2405010)), "SID_SHELL_BACKGROUNDMUSIC_CARDTHEME");
    EXPECT_EQ(m_shell->GetMusicName(2405009), nullptr);
    EXPECT_EQ(std::string(m_shell->GetCardFrontName(1)), std::string(m_shell->GetCardFrontName(7)));
    EXPECT_EQ(m_shell->GetCardFrontOffset(7), 24);
    EXPECT_EQ(m_shell->GetCardBack(), 3150654) << "nobody signed in: the default";
}

TEST_F(ShellServicesTest, ProfilesAreFoundByTheirExactName) {
    // A profile carries the block of every registered game.
    GameDataEntry entry;
    entry.nGame = 0;
    entry.nDataSize = 4;
    RegisterGameData(entry);
    const char* names[] = {"Ann", "Bob"};
    // The profile number is the one in the file name: Ann's user3.log is found as 3.
    const char* files[] = {"user3.log", "user41.log"};
    for (int i = 0; i < 2; ++i) {
        Player profile;
        profile.Initialize(0, PLAYER_HUMAN);
        std::snprintf(profile.m_szFileName, sizeof(profile.m_szFileName), "%s", files[i]);
        std::snprintf(profile.GetGameSettings()->m_szName, 52, "%s", names[i]);
        ASSERT_TRUE(profile.Save());
    }
    // A damaged profile is skipped.
    m_root.Write("user/user0.log", "xy");
    char file[32] = "stale";
    EXPECT_TRUE(m_shell->FindProfileFile("Bob", file, sizeof(file)));
    EXPECT_STREQ(file, "user41.log");
    EXPECT_EQ(m_shell->FindProfileNumber("Ann"), 3);
    // Upper and lower case count, so "ann" does not find Ann.
    EXPECT_EQ(m_shell->FindProfileNumber("ann"), -1);
    // The buffer still holds "user41.log" from the search for Bob. A failed search empties it, so
    // a caller cannot mistake the last result for a new one.
    EXPECT_FALSE(m_shell->FindProfileFile("Cid", file, sizeof(file)));
    EXPECT_STREQ(file, "");
    EXPECT_FALSE(m_shell->FindProfileFile(nullptr, file, sizeof(file)));
    // The registry is shared by the whole process, so the entry is taken out again before other
    // tests create players.
    ResetGameDataRegistry();
}

TEST_F(ShellServicesTest, WithTwoHumansTheRemarkGoesToTheHumanWhoseTurnItIs) {
    Seat("hh--");
    EnterGame();
    ASSERT_NE(Table(), nullptr);
    // One human may play: the second slot was emptied. Two may:
    m_shell->ReleaseComputerPlayers();
    // Now two humans and two computers. The room already stands, so after the new Seat the test
    // calls SetUpGamePlayers itself to fill slots 2 and 3.
    m_shell->m_game.m_limits = {4, 4, 4, 1, 2, 2, 2};
    Seat("hh--");
    EXPECT_EQ(m_shell->SetUpGamePlayers(), 4);
    Table()->m_nActiveSeat = 1;
    EXPECT_EQ(m_shell->GetLineTargetPlayer(), 1);
    Table()->m_nActiveSeat = 2;
    EXPECT_EQ(m_shell->GetLineTargetPlayer(), 0) << "a computer's turn: the first human listens";
}

TEST_F(ShellServicesTest, TheChosenSeatCountIsKeptWithinTheGamesLimits) {
    Seat("h");
    // The count chosen in the player's settings has to lie between 2 and 4. A 3 is taken as it is;
    // 1 is raised to 2 and 6 lowered to 4, each with one assert.
    m_shell->m_game.m_limits = {0, 2, 4, 1, 1, 1, 3};
    struct Case {
        int chosen, expected, asserts;
    };
    const Case cases[] = {{3, 3, 0}, {1, 2, 1}, {6, 4, 1}};
    for (const Case& c : cases) {
        // Asserts add up over the loop, so each case compares the count before and after its own
        // call.
        const int before = CountAsserts("false");
        m_shell->GetCurrentPlayer()->GetGameSettings()->m_anGamePlayers[0] = static_cast<int8_t>(c.chosen);
        PlayerCountLimits limits;
        m_shell->GetGamePlayerCounts(0, &limits, -1);
        EXPECT_EQ(limits.m_nPlayers, c.expected) << c.chosen;
        EXPECT_EQ(limits.m_nMaxComputers, 3);
        EXPECT_EQ(CountAsserts("false") - before, c.asserts) << c.chosen;
    }
    PlayerCountLimits none;
    m_shell->GetGamePlayerCounts(5, &none, -1);
    EXPECT_EQ(none.m_nPlayers, 4) << "a number that is no game";
}

TEST_F(ShellServicesTest, AGameSoundCountsAsActivityEvenWhenNothingIsHeard) {
    GameDataEntry entry;
    entry.nGame = 0;
    entry.nDataSize = 4;
    // Registered before Seat, so that the player set up there gets a data block for game 0.
    // Without a block, the comparison of the two pointers below could hold with null on both
    // sides.
    RegisterGameData(entry);
    Seat("h---");
    EnterGame();
    ResetGameDataRegistry();
    ASSERT_NE(Table(), nullptr);
    ASSERT_NE(m_shell->GetCurrentPlayer()->GetGameData(0), nullptr);
    // With -1 the shell takes the game it is in, here game 0.
    EXPECT_EQ(m_shell->GetGameSpecificSettings(-1), m_shell->GetCurrentPlayer()->GetGameData(0));
    m_shell->GetCurrentPlayer()->GetGameSettings()->m_bSounds = 0;
    // Activity is set to 0 and the clock moved on by five seconds, so the two can only be equal
    // again if PlayGameSound stored the current time. The last check rules out that both are
    // simply 0.
    Table()->SetLastActivity(0);
    StepOnce(5000);
    m_shell->PlayGameSound(100, nullptr, false, 5, false, 1.0f, 0.5f, nullptr);
    EXPECT_EQ(Table()->GetLastActivity(), RoomClockMs());
    EXPECT_GT(RoomClockMs(), 5000u);
}

// Slot 0's ledger takes 500 earned rewards of triggers 1 to 287, and a box says so (each one
// written through to the disk, so a run of its own).
TEST_F(ShellServicesTest, SlowATestLedgerGivesSlotZero500EarnedRewards) {
    m_shell->m_bRewards = true;
    Seat("h");
    Player* player = m_shell->GetPlayer(0);
    std::snprintf(player->m_szFileName, sizeof player->m_szFileName, "user3.log");
    ASSERT_NE(player->rewards, nullptr);
    // The files have to exist before Load, and the ledger has to be loaded before the test entries
    // are added.
    ASSERT_TRUE(player->rewards->CreateFiles());
    ASSERT_TRUE(player->rewards->Load(player));
    Headless().m_boxes.Clear();
    m_shell->GenerateTestLedger();
    EXPECT_EQ(player->rewards->CountLedgerEntries(), 500);
    std::set<int> items;
    for (const RewardsLedgerEntry& entry : player->rewards->ReadLedger(25)) items.insert(entry.m_nItem);
    // The set is sorted, so its first and last items are the smallest and largest trigger. It must
    // not be empty, since both are dereferenced.
    ASSERT_FALSE(items.empty());
    EXPECT_GE(*items.begin(), 1);
    EXPECT_LE(*items.rbegin(), 287);
    // 500 even draws from 287 triggers would give about 237 different ones, so more than 100 is a
    // loose test that still fails if a few triggers keep repeating.
    EXPECT_GT(items.size(), 100u) << "random triggers";
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].text, "Ledger file generated!");
    EXPECT_EQ(Headless().m_boxes.GetShown()[0].caption, "Message");
    Headless().m_boxes.Clear();
}

// The top earners' file opens rewound; read, it must start with its tag.
TEST_F(ShellServicesTest, TheTopEarnersFileOpensOnlyWithItsTag) {
    EXPECT_EQ(m_shell->OpenTopEarnersFile("rb"), nullptr) << "no file yet";
    FILE* file = m_shell->OpenTopEarnersFile("w");
    ASSERT_NE(file, nullptr);
    // Nine bytes: the four letters of the tag, its zero byte and "rest". The length is given by
    // hand because a string function would stop at the zero.
    std::fwrite("RTOP\0rest", 1, 9, file);
    std::fclose(file);
    file = m_shell->OpenTopEarnersFile("rb");
    ASSERT_NE(file, nullptr);
    // Checking the tag moves the read position, so the file has to be rewound before it is handed
    // out.
    EXPECT_EQ(std::ftell(file), 0);
    std::fclose(file);

    // Opening with "w" empties the file, so the wrong tag written next is all it holds.
    file = m_shell->OpenTopEarnersFile("w");
    ASSERT_NE(file, nullptr);
    std::fwrite("RTOX\0", 1, 5, file);
    std::fclose(file);
    const int before = CountAsserts("false");
    EXPECT_EQ(m_shell->OpenTopEarnersFile("rb"), nullptr);
    EXPECT_EQ(CountAsserts("false"), before + 1);
}

// Only a human with a talking face-maker face has one; a seat without a figure, a computer or
// a slot past the table has none.
TEST_F(ShellServicesTest, ATalkingFaceNeedsAHumansFaceMakerFace) {
    Seat("hc-");
    for (int slot : {0, 1, 2, 9, -1}) EXPECT_FALSE(m_shell->HasTalkingFace(slot)) << slot;
}

class MainMenuTableShell : public ServicesShell {
public:
    int GetNumMainMenuEntries() override { return static_cast<int>(m_games.size()); }
    // The index is not checked, so a search has to stay below GetNumMainMenuEntries; with an empty
    // list no entry may be asked for at all.
    int GetMainMenuEntryGame(int n) override { return m_games[static_cast<size_t>(n)]; }
    std::vector<int> m_games;
};

// Entry 0 is also the answer when game 2001 is not in the list or the list is empty, so the result
// alone does not tell whether it was found. With two such entries, at 2 and 4, the first one wins.
TEST(ShellMainMenuEntries, TheSpecialEntryIsTheFirstOfGame2001) {
    MainMenuTableShell shell;
    EXPECT_EQ(shell.FindSpecialMainMenuEntry(), 0) << "no entries";
    shell.m_games = {3, 7, 2001, 9, 2001};
    EXPECT_EQ(shell.FindSpecialMainMenuEntry(), 2);
    shell.m_games = {3, 7, 9};
    EXPECT_EQ(shell.FindSpecialMainMenuEntry(), 0);
}

}  // namespace shell_services_tests
