// The SpaceFlight rules state: the 1228-byte record pinned byte by byte, the deck, the status
// flags with their hazards, remedies and safeties, Fire!, and the scoring to the game's end.
#include <gtest/gtest.h>

#include <vector>

#include "Card/spaceflight/spaceflightdeck.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/stringlookup.h"
#include "tests/Card/spaceflight/spaceflighttesthost.h"

namespace spaceflightstate_tests {

using namespace space_flight_test;

// A record with distinct values in chosen fields is written out and read back at fixed offsets, so
// a moved, resized or reordered field shows up as a wrong value at a known byte. The second half
// checks that Read and Write are inverse on a dealt position.
TEST(SpaceFlightRecord, TheBytesLieWhereTheLayoutPutsThem) {
    SpaceFlightRecord r;
    r.m_nGamesStarted = 3;
    r.m_nRoundNumber = 2;
    r.m_nTurnCount = 17;
    r.m_nNumPlayers = 4;
    r.m_nCurrentPlayer = 1;
    r.m_nDealer = 3;
    r.m_nPhase = PHASE_CHOOSE;
    r.m_aPlayers[1].m_aHand[0] = Distance(5);
    r.m_aPlayers[1].m_aHand[1] = Safety(4);
    // Partners sit on alternate seats, so seats 1 and 3 both carry team 1.
    r.m_aPlayers[1].m_nTeam = 1;
    r.m_aPlayers[3].m_nTeam = 1;
    r.m_aTeams[1].m_nHandTotal = 1400;
    r.m_aTeams[1].m_nGameTotal = 4321;
    r.m_aTeams[1].m_nLightYears = 975;
    r.m_aTeams[1].m_aSafeties[0] = Safety(2);
    // 975 light years: the pile's cards add up to them, two of them 200s.
    const int pile[] = {1, 5, 5, 4, 4, 4, 4, 4, 2};
    // By rank the pile is 25 + 2 x 200 + 5 x 100 + 50 = 975, which matches m_nLightYears and the
    // two counted 200s.
    for (int i = 0; i < 9; i++) r.m_aTeams[1].m_aDistancePile[i] = Distance(pile[i]);
    r.m_aTeams[1].m_aBattlePile[0] = Hazard(3);
    r.m_aTeams[1].m_abStatus[STATUS_SPEED_LIMIT] = 1;
    r.m_aTeams[1].m_abSavedStatus[STATUS_STOPPED] = 1;
    r.m_aTeams[1].m_nTwoHundreds = 2;
    r.m_aTeams[1].m_nFireCount = 1;
    r.m_nSelectedSlot = -1;
    r.m_aDrawPile[0] = Remedy(5);
    // Index 105 is the last of the 106 slots. Together with slot 0 it pins both ends of the draw
    // pile, at bytes 802 and 802 + 2 x 105 = 1012.
    r.m_aDrawPile[105] = Remedy(1);
    // The buffer starts as 0xAA rather than zero, so a padding byte that Write leaves untouched
    // fails the checks below that expect 0 there.
    std::vector<uint8_t> bytes(SPACE_FLIGHT_RECORD_SIZE, 0xAA);
    ASSERT_TRUE(r.Write(bytes.data(), bytes.size()));
    const uint8_t* b = bytes.data();
    // Eight 4-byte fields fill bytes 0 to 31 and four seats of 20 bytes follow, so the teams begin
    // at 32 + 80 = 112. A team takes 344 bytes, which puts team 1 at 456 and the selected slot,
    // after both teams, at 112 + 688 = 800.
    const size_t team1 = 112 + 344;
    struct At {
        size_t offset;
        int32_t value;
        int size;
    };
    // A seat is seven 2-byte cards, two bytes of padding and its team at offset 16. Within a team
    // the five status flags start at 324 and the five saved ones at 329, so two bytes of padding
    // at 334 bring the two counters back to a multiple of four.
    const At expected[] = {
        {0, 3, 4},
        {4, 2, 4},
        {8, 17, 4},
        {12, 4, 4},
        {16, 1, 4},
        {20, 3, 4},
        {24, PHASE_CHOOSE, 4},
        {28, 0, 4},
        {32 + 20 + 0, Distance(5), 2},
        {32 + 20 + 2, Safety(4), 2},
        {32 + 20 + 14, 0, 2},  // padding
        {32 + 20 + 16, 1, 4},
        {32 + 60 + 16, 1, 4},
        {team1 + 0, 1400, 4},
        {team1 + 4, 4321, 4},
        {team1 + 8, 975, 4},
        {team1 + 12, Safety(2), 2},
        {team1 + 20, Distance(1), 2},
        {team1 + 112, Hazard(3), 2},
        {team1 + 324 + STATUS_SPEED_LIMIT, 1, 1},
        {team1 + 329 + STATUS_STOPPED, 1, 1},
        {team1 + 334, 0, 1},
        {team1 + 336, 2, 4},
        {team1 + 340, 1, 4},
        {800, 0xFF, 1},  // slot -1
        {801, 0, 1},
        {802, Remedy(5), 2},
        {802 + 210, Remedy(1), 2},
        {1226, 0, 2},
    };
    for (const At& at : expected) {
        SCOPED_TRACE(at.offset);
        // Values of one and two bytes are loaded unsigned, which is why the slot of -1 is expected
        // as 0xFF and not as a negative number.
        const int32_t value = at.size == 4   ? LoadLE<int32_t>(b + at.offset)
                              : at.size == 2 ? LoadLE<uint16_t>(b + at.offset)
                                             : b[at.offset];
        EXPECT_EQ(value, at.value);
    }
    // Write, read, write gives the same bytes (the position a deal makes: the record above is no
    // position play reaches).
    SpaceFlightTestTable table(4);
    // The deal gives a consistent position, which Read needs: it returns false for a record it
    // refuses, and the hand-filled one above would not do.
    table.game.DealAtOnce();
    SpaceFlightRecord read;
    std::vector<uint8_t> packed(SPACE_FLIGHT_RECORD_SIZE);
    ASSERT_TRUE(table.state.Record().Write(packed.data(), packed.size()));
    ASSERT_TRUE(read.Read(packed.data(), packed.size()));
    std::vector<uint8_t> again(SPACE_FLIGHT_RECORD_SIZE);
    ASSERT_TRUE(read.Write(again.data(), again.size()));
    EXPECT_EQ(again, packed);
}

// Accepts is first shown to take a dealt four-seat record, so that each refusal afterwards can
// only come from the one thing changed in a fresh copy of it.
TEST(SpaceFlightRecord, ARecordTheRulesCannotGoOnFromIsRefused) {
    SpaceFlightTestTable table(4);
    table.game.DealAtOnce();
    std::vector<uint8_t> good(SPACE_FLIGHT_RECORD_SIZE);
    ASSERT_TRUE(table.state.WriteSavedGame(good.data(), good.size()));
    EXPECT_TRUE(SpaceFlightRecord::Accepts(good.data(), good.size()));
    // The size has to match too: a buffer one byte short is refused although the bytes it does
    // hold are unchanged.
    EXPECT_FALSE(SpaceFlightRecord::Accepts(good.data(), good.size() - 1));
    struct Bad {
        const char* what;
        size_t offset;
        uint8_t value;
    };
    // Each case overwrites a single byte. For the 4-byte fields that is the low byte, so the field
    // takes exactly the value given. Slot 7 is the first one past a seven-card hand, seat 4 the
    // first past four players, and byte 33 is the high half of seat 0's first card, where the kind
    // lies.
    const Bad cases[] = {
        {"three players", 12, 3},
        {"phase 6", 24, 6},
        {"a seat beyond the players", 16, 4},
        {"slot 7", 800, 7},
        {"an unknown kind", 32 + 1, 9},
        {"a status flag of 2", 112 + 324, 2},
    };
    for (const Bad& bad : cases) {
        std::vector<uint8_t> bytes = good;
        bytes[bad.offset] = bad.value;
        EXPECT_FALSE(SpaceFlightRecord::Accepts(bytes.data(), bytes.size())) << bad.what;
    }
    // A fifth safety: seat 0's first card becomes one of a rank the deck already holds.
    std::vector<uint8_t> bytes = good;
    const CardCode first = LoadLE<uint16_t>(&bytes[32]);
    // The deck has one safety of each rank, so writing one over another card makes a duplicate. If
    // the slot already holds Safety(1), writing it again would change nothing and the record would
    // stay valid, hence the switch to Safety(2).
    StoreLE<uint16_t>(&bytes[32], first == Safety(1) ? Safety(2) : Safety(1));
    EXPECT_FALSE(SpaceFlightRecord::Accepts(bytes.data(), bytes.size()));
}

// A two-player position just dealt, its hands (record bytes 32 to 65) and the fields tied to them
// changed: each is a position no play makes, and some would stall or break a few turns later.
TEST(SpaceFlightRecord, ADealtPositionWhoseFieldsDisagreeIsRefused) {
    SpaceFlightTestTable table(2);
    table.game.DealAtOnce();
    const SpaceFlightRecord good = table.state.Record();
    std::vector<uint8_t> bytes(SPACE_FLIGHT_RECORD_SIZE);
    ASSERT_TRUE(good.Write(bytes.data(), bytes.size()));
    ASSERT_TRUE(SpaceFlightRecord::Accepts(bytes.data(), bytes.size()));
    // With two seats dealt this is 106 - 12 = 94. It serves the cases both as the number of cards
    // and as the index of the first empty slot, the top card lying at drawn - 1.
    const int drawn = table.state.CountDrawPile();
    struct Bad {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; whatever they
        // need from the deal comes in through the count.
        void (*apply)(SpaceFlightRecord&, int drawn);
    };
    // The swaps keep all 106 cards in the record, so counting cards alone would not catch them.
    // Swapping hand slot 5 with the empty slot 94 leaves five cards in hand and 95 on the pile;
    // swapping the empty hand slot 6 with slot 93 gives a hand of seven and a pile of 93.
    const Bad cases[] = {
        {"a hand's card moved to the draw pile",
         [](SpaceFlightRecord& r, int n) { std::swap(r.m_aPlayers[0].m_aHand[5], r.m_aDrawPile[n]); }},
        {"a draw pile card added to a hand between turns",
         [](SpaceFlightRecord& r, int n) { std::swap(r.m_aPlayers[1].m_aHand[6], r.m_aDrawPile[n - 1]); }},
        {"a card of a hand lost", [](SpaceFlightRecord& r, int) { r.m_aPlayers[1].m_aHand[5] = EMPTY_CARD; }},
        {"both hands emptied onto nothing",
         [](SpaceFlightRecord& r, int) {
             // Twelve cards vanish without reaching any pile, so the record accounts for only 94
             // of the 106.
             for (int seat = 0; seat < 2; seat++)
                 ClearCards(r.m_aPlayers[seat].m_aHand, SPACE_FLIGHT_HAND_SIZE);
         }},
        {"a card chosen before the draw", [](SpaceFlightRecord& r, int) { r.m_nSelectedSlot = 2; }},
        {"the dealer to act first", [](SpaceFlightRecord& r, int) { r.m_nCurrentPlayer = r.m_nDealer; }},
        {"a hand scored while it is played",
         [](SpaceFlightRecord& r, int) { r.m_aTeams[1].m_nHandTotal = 300; }},
        {"a game total past the end in play",
         [](SpaceFlightRecord& r, int) { r.m_aTeams[0].m_nGameTotal = 5000; }},
        {"a game total no hand scores", [](SpaceFlightRecord& r, int) { r.m_aTeams[0].m_nGameTotal = 110; }},
        {"a speed limit with no hazard",
         [](SpaceFlightRecord& r, int) { r.m_aTeams[0].m_abStatus[STATUS_SPEED_LIMIT] = 1; }},
        {"moving with no go",
         [](SpaceFlightRecord& r, int) { r.m_aTeams[0].m_abStatus[STATUS_STOPPED] = 0; }},
        {"stopped under a go",
         [](SpaceFlightRecord& r, int n) {
             // A remedy has the rank of the hazard it cures, so the go card is built from the
             // hazard's rank and the remedy kind.
             const CardCode go = MakeCard(HAZARD_ENGINES_DOWN, REMEDY_CARD);
             for (int i = 0; i < n; i++)
                 if (r.m_aDrawPile[i] == go) {
                     // The go is first brought to the top of the pile and only then exchanged with
                     // the empty battle pile slot. Taken straight from the middle it would leave a
                     // gap, and the record could be refused for that instead of for the stopped
                     // flag.
                     std::swap(r.m_aDrawPile[i], r.m_aDrawPile[n - 1]);
                     std::swap(r.m_aTeams[0].m_aBattlePile[0], r.m_aDrawPile[n - 1]);
                     return;
                 }
             // A proper deal does not get here: the deck has 14 go cards and the two hands hold 12
             // cards, so at least two remain in the pile.
             ADD_FAILURE() << "no go in the draw pile";
         }},
        {"the deal's stage with the cards out", [](SpaceFlightRecord& r, int) { r.m_nPhase = PHASE_DEAL; }},
        {"a hand over with no trip and cards held",
         [](SpaceFlightRecord& r, int) { r.m_nPhase = PHASE_HAND_OVER; }},
        {"the choice with six cards", [](SpaceFlightRecord& r, int) { r.m_nPhase = PHASE_CHOOSE; }},
    };
    for (const Bad& bad : cases) {
        SpaceFlightRecord r = good;
        bad.apply(r, drawn);
        // Write has to succeed on the broken record, since the refusal under test belongs to
        // Accepts. The shared buffer can be reused because the whole record is written again.
        ASSERT_TRUE(r.Write(bytes.data(), bytes.size())) << bad.what;
        EXPECT_FALSE(SpaceFlightRecord::Accepts(bytes.data(), bytes.size())) << bad.what;
    }
}

TEST(SpaceFlightDeck, HoldsTheCardsByKindAndRank) {
    SpaceFlightDeck deck;
    deck.Build();
    EXPECT_EQ(deck.numCards, SPACE_FLIGHT_DECK_SIZE);
    EXPECT_EQ(deck.top, SPACE_FLIGHT_DECK_SIZE - 1);
    EXPECT_EQ(deck.deckType, 19);
    // Rows are kinds and columns are ranks 1 to 5. The rows add up to 46, 18, 38 and 4, which
    // makes 106; safeties have no fifth rank, hence the 0.
    const int expected[4][5] = {{10, 10, 10, 12, 4}, {3, 3, 3, 4, 5}, {6, 6, 6, 6, 14}, {1, 1, 1, 1, 0}};
    for (int kind = DISTANCE_CARD; kind <= SAFETY_CARD; kind++)
        for (int rank = 1; rank <= 5; rank++) {
            int n = 0;
            for (int i = 0; i < deck.numCards; i++) n += deck.cards[i] == MakeCard(rank, kind) ? 1 : 0;
            EXPECT_EQ(n, expected[kind - 1][rank - 1]) << kind << " " << rank;
        }
    // Build leaves the cards sorted by kind and then rank, so the two ends are known without a
    // shuffle in the way.
    EXPECT_EQ(deck.cards[0], Distance(1));
    EXPECT_EQ(deck.cards[105], Safety(4));
}

TEST(SpaceFlightDeck, TheDealLeavesTheRestOnTheDrawPile) {
    for (int players : {2, 4}) {
        SpaceFlightTestTable table(players);
        // The last seat dealt first, so the seat after it starts.
        EXPECT_EQ(table.state.GetDealer(), players - 1);
        EXPECT_EQ(table.state.GetCurrentPlayer(), 0);
        table.game.DealAtOnce();
        // Six cards go to each seat: 106 - 12 = 94 with two players, 106 - 24 = 82 with four. The
        // loop below also covers the seats nobody takes, which must stay empty.
        EXPECT_EQ(table.state.CountDrawPile(), players == 2 ? 94 : 82);
        for (int seat = 0; seat < SPACE_FLIGHT_NUM_SEATS; seat++)
            EXPECT_EQ(table.state.CountCardsInHand(seat), seat < players ? 6 : 0) << players;
        EXPECT_EQ(table.state.GetPhase(), PHASE_DRAW_ONE);
        EXPECT_EQ(table.state.CountCardsInPlay(), SPACE_FLIGHT_DECK_SIZE);
    }
}

TEST(SpaceFlightStatus, HazardsRemediesAndSafetiesSetAndClearTheFlags) {
    SpaceFlightTestTable table;
    SpaceFlightState& s = table.state;
    table.state.SetCurrentPlayer(0);
    // A new hand: stopped; only the go remedy (or the nacelles) moves.
    EXPECT_FALSE(s.AreEnginesOnline(0));
    EXPECT_TRUE(s.IsRemedyNeeded(0, Remedy(5)));
    // The hazards below are played onto team 0 as well, so this one hand supplies every card of
    // the test. It holds two go cards because the team has to be set moving twice.
    table.GiveHand(0, {Remedy(5), Hazard(1), Hazard(4), Remedy(1), Remedy(5), Safety(1)});
    s.PlayBattleCard(0, Remedy(5));
    EXPECT_TRUE(s.AreEnginesOnline(0));
    // Out of crystals, then a speed limit: both stay (hazards stack).
    s.PlayBattleCard(0, Hazard(1));
    s.PlayBattleCard(0, Hazard(4));
    EXPECT_TRUE(s.IsBlocked(0, 1));
    EXPECT_TRUE(s.IsBlocked(0, 4));
    EXPECT_FALSE(s.AreEnginesOnline(0));
    EXPECT_FALSE(s.IsWarpDriveOnline(0));
    // Go is refused while the crystals are out.
    EXPECT_FALSE(s.IsRemedyNeeded(0, Remedy(5)));
    EXPECT_TRUE(s.IsRemedyNeeded(0, Remedy(1)));
    // The speed limit's remedy is not held back by the missing crystals as the go is: the limit is
    // cured independently of what stops the team.
    EXPECT_TRUE(s.IsRemedyNeeded(0, Remedy(4)));
    s.PlayBattleCard(0, Remedy(1));
    // Curing the hazard does not set the team moving again. The stop it caused stays, so a second
    // go is needed.
    EXPECT_TRUE(s.IsBlocked(0, 5));
    EXPECT_TRUE(s.IsRemedyNeeded(0, Remedy(5)));
    // The limit alone does not stop the team.
    s.PlayBattleCard(0, Remedy(5));
    EXPECT_TRUE(s.AreEnginesOnline(0));
    EXPECT_TRUE(s.IsBlocked(0, 4));
    // A safety cures its hazard: the mines after running out of crystals leave only the stop.
    s.Record().m_aTeams[0].m_abStatus[1] = s.Record().m_aTeams[0].m_abStatus[STATUS_STOPPED] = 1;
    s.PlaySafety(0, Safety(1));
    EXPECT_FALSE(s.IsBlocked(0, 1));
    EXPECT_FALSE(s.IsRemedyNeeded(0, Remedy(1)));
    EXPECT_TRUE(s.IsRemedyNeeded(0, Remedy(5)));
    EXPECT_TRUE(s.AreHazardsCovered(0));
    EXPECT_TRUE(s.IsProtected(0, 1));
    EXPECT_FALSE(s.IsProtected(0, 2));
    EXPECT_TRUE(s.IsProtected(0, 0));
}

TEST(SpaceFlightStatus, TheNacellesCureTheLimitAndMoveAStoppedTeam) {
    SpaceFlightTestTable table;
    SpaceFlightState& s = table.state;
    table.GiveHand(0, {Safety(4)});
    s.Record().m_aTeams[0].m_abStatus[STATUS_SPEED_LIMIT] = 1;
    s.PlaySafety(0, Safety(4));
    EXPECT_FALSE(s.GetStatus(0, STATUS_SPEED_LIMIT));
    EXPECT_FALSE(s.IsRemedyNeeded(0, Remedy(4)));
    // The table starts with every team stopped and no go is played here, so the safety alone makes
    // the team able to move.
    EXPECT_TRUE(s.AreEnginesOnline(0)) << "stopped, but the nacelles move it";
    EXPECT_TRUE(s.IsWarpDriveOnline(0));
    // Four safeties serve five hazard ranks: the fourth protects against both the speed limit,
    // rank 4, and the stop, rank 5.
    EXPECT_TRUE(s.IsProtected(0, 4));
    EXPECT_TRUE(s.IsProtected(0, 5));
}

TEST(SpaceFlightStatus, FireRestoresTheStatusBeforeTheHazard) {
    SpaceFlightTestTable table;
    SpaceFlightState& s = table.state;
    table.SetMoving(1);
    table.GiveHand(0, {Hazard(4)});
    table.GiveHand(1, {Safety(4)});
    s.SetCurrentPlayer(0);
    s.PlayBattleCard(1, Hazard(4));
    EXPECT_FALSE(s.IsWarpDriveOnline(1));
    // The status is put back before the safety is played, and the turn passes to seat 1 in
    // between, since the Fire! card comes from that seat's hand.
    s.RestoreStatus(1);
    s.SetCurrentPlayer(1);
    s.PlayFire(1, Safety(4));
    EXPECT_TRUE(s.IsWarpDriveOnline(1)) << "the limit card lies on top, the nacelles are held";
    EXPECT_TRUE(s.AreEnginesOnline(1));
    EXPECT_EQ(s.GetFireCount(1), 1);
    EXPECT_EQ(s.CountCardsInHand(1), 0);
    // Only the status is undone; the hazard card stays on the pile. It lies at index 0 because
    // SetMoving cleared the stop without playing a go.
    EXPECT_EQ(s.GetBattlePile(1)[0], Hazard(4));
}

TEST(SpaceFlightDistance, LightYearsCapAt1000AndCountTheTwoHundreds) {
    SpaceFlightTestTable table;
    SpaceFlightState& s = table.state;
    table.GiveHand(0, {Distance(5), Distance(2)});
    s.PlayDistance(0, Distance(5));
    EXPECT_EQ(s.GetLightYears(0), 200);
    EXPECT_EQ(s.GetTwoHundreds(0), 1);
    // This raises the total to 975 without a card. The 50 that follows would make 1025 and is cut
    // to 1000, and the distance pile ends with two cards, not three.
    s.AddLightYears(0, 775);
    s.PlayDistance(0, Distance(2));
    EXPECT_EQ(s.GetLightYears(0), 1000);
    EXPECT_TRUE(s.IsTripComplete());
    EXPECT_EQ(s.CountDistancePile(0), 2);
}

TEST(SpaceFlightScoring, EveryBonusOfAPerfectTrip) {
    SpaceFlightTestTable table;
    table.host.m_bRewards = true;
    SpaceFlightState& s = table.state;
    SpaceFlightTeamRecord& team = s.Record().m_aTeams[0];
    // The untouched fields matter as much as those set here: no 200 played, the other team at 0
    // and an empty draw pile each earn a bonus. The sum comes to 3800.
    team.m_nLightYears = 1000;
    for (int rank = 1; rank <= 4; rank++) team.m_aSafeties[rank - 1] = Safety(rank);
    team.m_nFireCount = 2;
    s.ComputeScoring();
    // 1000 + 400 finish + 300 nexus + 300 impulse + 500 KM, 4 x 100 safeties + 300 all four,
    // 2 x 300 Fire!.
    EXPECT_EQ(s.GetHandTotal(0), 1000 + 400 + 300 + 300 + 500 + 400 + 300 + 600);
    EXPECT_EQ(s.GetGameTotal(0), s.GetHandTotal(0));
    EXPECT_EQ(s.GetHandTotal(1), 0);
    // The comparison covers the order as well as the ids, so the rewards must reach the host in
    // this sequence.
    EXPECT_EQ(table.host.RewardIds(), (std::vector<int>{293, 291, 294, 295}));
    // A 200 played, the other team moving and cards left: only the finish line is added.
    s.NewHand();
    team.m_nLightYears = 1000;
    team.m_nTwoHundreds = 1;
    s.Record().m_aTeams[1].m_nLightYears = 25;
    s.Record().m_aDrawPile[0] = Remedy(5);
    s.ComputeScoring();
    EXPECT_EQ(s.GetHandTotal(0), 1400);
    EXPECT_EQ(s.GetHandTotal(1), 25);
}

TEST(SpaceFlightScoring, ATieAt5000HasNoWinner) {
    SpaceFlightTestTable table;
    SpaceFlightState& s = table.state;
    s.Record().m_aTeams[0].m_nGameTotal = 5000;
    s.Record().m_aTeams[1].m_nGameTotal = 5000;
    EXPECT_TRUE(s.IsGameOver());
    EXPECT_EQ(s.GetWinningTeam(), -1);
    EXPECT_TRUE(s.IsTie());
    EXPECT_FALSE(s.HasHumanWon());
    EXPECT_STREQ(s.GetStatusText(), GetString("SID_SPACE_FLIGHT_TIE"));
    s.Record().m_aTeams[1].m_nGameTotal = 4999;
    EXPECT_EQ(s.GetWinningTeam(), 0);
    EXPECT_TRUE(s.HasHumanWon());
    // Before the end the hand totals decide.
    s.Record().m_aTeams[0].m_nGameTotal = 4999;
    // Both game totals now stand at 4999, team 1's left from the step above, so only the hand
    // totals of 0 and 10 tell the teams apart.
    s.Record().m_aTeams[1].m_nHandTotal = 10;
    EXPECT_FALSE(s.IsGameOver());
    EXPECT_EQ(s.GetWinningTeam(), 1);
    EXPECT_FALSE(s.HasHumanWon());
}

TEST(SpaceFlightState, NoSeatCountedPlaysTwo) {
    SpaceFlightState state;
    state.Init(0);
    EXPECT_EQ(state.GetNumPlayers(), 2);
    EXPECT_EQ(state.GetDealer(), 0);
    // Seat 3 does not exist with two players, and it is not wrapped round either: 3 modulo 2 would
    // give seat 1, while seat 0 is expected.
    state.SetCurrentPlayer(3);
    EXPECT_EQ(state.GetCurrentPlayer(), 0);
    // A slot past the hand does wrap round the seven slots: 9 - 7 = 2.
    state.SetSelectedSlot(9);
    EXPECT_EQ(state.GetSelectedSlot(), 2);
}

}  // namespace spaceflightstate_tests
