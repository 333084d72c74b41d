// A damaged save of War, Spite and Malice, Crook, SpaceFlight, Memory Match or Go Fish, restored
// through
// the shell's restore in the real room: a card twice, a card missing, a seat or stage out of
// range and a counter at its type's limit are each refused whole with the one message, the
// restore false, and the table and the player's block as they were (the file's options, which
// differ, never reach the profile).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "Card/crook/crookgamedata.h"
#include "Card/crook/crookstate.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishstate.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memorystate.h"
#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spaceflight/spaceflightselfplay.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "Card/spite/spitegamedata.h"
#include "Card/spite/spitestate.h"
#include "Card/war/wargamedata.h"
#include "Card/war/warstate.h"
#include "shell/player.h"
#include "shell/room.h"
#include "tests/Card/tutorial/cardgametest.h"
#include "tests/support/program/crookrecords.h"
#include "tests/support/shell/damagedsaverun.h"

namespace damagedsaves_family_tests {

using Bytes = std::vector<uint8_t>;

// One damage of a game's saved state, made on its record.
struct Damage {
    // The name SCOPED_TRACE prints with a failure, which is how a refusal that did not happen is
    // traced to its row.
    const char* what;
    // Changes the block in place. It has to leave the bytes different from the good save, because
    // the test stops on a block that comes out equal.
    std::function<void(Bytes&)> apply;
};

// Reads the state block into Record, lets `change` damage it, and writes it back.
template <class Record>
std::function<void(Bytes&)> OnRecord(std::function<void(Record&)> change) {
    // The change is captured by value, since the returned function is kept in a row and run long
    // after this call has ended. An ASSERT inside it leaves only the lambda, so the caller carries
    // on and has to notice the failure itself.
    return [change](Bytes& block) {
        Record record;
        ASSERT_TRUE(record.Read(block.data(), block.size())) << "the good save is taken";
        change(record);
        // The write must succeed even with the damaged values, so that the damage reaches the
        // restore and is refused there and not here. It also runs when an ASSERT inside the change
        // has returned early.
        ASSERT_TRUE(record.Write(block.data(), block.size()));
    };
}

// One game's part of the table: the name for the trace, the number the shell opens its room by,
// the size of its state block, and the damages. The test plays the game to a single good save and
// applies each damage to its own copy of that save.
struct GameRows {
    const char* name;
    int game;
    // Handed to the save run as the length of the state block, so it must be the size constant of
    // the same game as the number above.
    int dataSize;
    std::vector<Damage> damages;
};

// The last real card of a packed pile; -1 when the pile is empty.
int LastCard(const CardCode* pile, int size) {
    // The scan stops at the first EMPTY_CARD, so cards after a gap are not seen. A pile of 5C, 2C,
    // empty gives 1, and the result plus one is both the number of cards and the first free slot.
    // A full pile gives size - 1, where plus one is already past the end, and callers that index
    // with the result need a pile that is not empty.
    int last = -1;
    for (int i = 0; i < size && pile[i] != EMPTY_CARD; i++) last = i;
    return last;
}

// A two-seat SpaceFlight game's first save, step by step, with a speed limit laid on a team and
// lifted again: the team's record has a speed-limit hazard under its remedy.
// A save in which a team's battle pile has `card` on top (after at least one card under it).
Bytes SpaceFlightWithTop(CardCode card, int* team) {
    // Runs a fresh self-play for each step count from 0 up, with the other arguments fixed, and
    // returns the first save that fits. The save comes back undamaged, with the team whose pile
    // matched in *team; the caller does the damage.
    SpaceFlightSelfPlayOptions options;
    for (int step = 0; step < 2000; step++) {
        const SpaceFlightSelfPlayResult part = SpaceFlightSelfPlay(options).PlayGame(3, step, 4);
        // A run may hand back no save, or one the record does not accept; both are passed over and
        // the search goes on with the next step.
        if (part.saved.empty()) continue;
        SpaceFlightRecord r;
        if (!r.Read(part.saved.data(), part.saved.size())) continue;
        for (int t = 0; t < SPACE_FLIGHT_NUM_TEAMS; t++) {
            const CardCode* pile = r.m_aTeams[t].m_aBattlePile;
            const int top = LastCard(pile, SPACE_FLIGHT_DECK_SIZE);
            // Asking for more than 0 does two things: it leaves at least one card under the top,
            // and it keeps the -1 of an empty pile from being used as an index.
            if (top > 0 && pile[top] == card) {
                *team = t;
                return part.saved;
            }
        }
    }
    // ADD_FAILURE does not return, so an empty block goes back to the caller. The callers compare
    // its size with the block they were given and stop there, before the team number is used.
    ADD_FAILURE() << "no save with that card on a battle pile";
    return {};
}

// A save in which a team's battle pile holds, under its top, a hazard of rank 1 to 3 a safety of
// the team covers with no remedy of it on the pile; `rank` another such hazard the team has
// neither a safety nor a remedy for, of which a copy is left to lay.
Bytes SpaceFlightWithCoveredHazard(int* team, int* slot, int* rank) {
    // Searches the whole array, not just up to the first empty slot, which is harmless because the
    // cards asked for are real ones.
    const auto onPile = [](const CardCode* cards, int size, CardCode card) {
        return std::find(cards, cards + size, card) != cards + size;
    };
    // Tries seeds 3 to 39 at steps 100 to 1400, at most 37 * 14 = 518 games, and stops at the
    // first position that fits.
    for (int seed = 3; seed < 40; seed++)
        for (int step = 100; step < 1500; step += 100) {
            SpaceFlightSelfPlayOptions options;
            const SpaceFlightSelfPlayResult part = SpaceFlightSelfPlay(options).PlayGame(seed, step, 4);
            SpaceFlightRecord r;
            if (part.saved.empty() || !r.Read(part.saved.data(), part.saved.size())) continue;
            for (int t = 0; t < SPACE_FLIGHT_NUM_TEAMS; t++) {
                const SpaceFlightTeamRecord& pile = r.m_aTeams[t];
                const CardCode* battle = pile.m_aBattlePile;
                const int top = LastCard(battle, SPACE_FLIGHT_DECK_SIZE);
                // The suit of a card is its kind and the rank ties a hazard to its remedy and its
                // safety. Safeties are looked up in the team's own safety row, everything else on
                // its battle pile.
                const auto has = [&](int kind, int q) {
                    const CardCode card = MakeCard(q, kind);
                    return kind == SAFETY_CARD ? onPile(pile.m_aSafeties, SPACE_FLIGHT_NUM_SAFETIES, card)
                                               : onPile(battle, SPACE_FLIGHT_DECK_SIZE, card);
                };
                // Stops short of the top card, so the hazard found is buried and changing it
                // leaves the top as it was. With no card or one card on the pile the loop does not
                // run.
                for (int i = 0; i < top; i++) {
                    const int r0 = GetRank(battle[i]);
                    // What is left after this test is a hazard that only the safety can account
                    // for: the team holds the safety of that rank and the pile has no remedy of
                    // it.
                    if (GetSuit(battle[i]) != HAZARD_CARD || r0 > HAZARD_CREW_MUTINY ||
                        !has(SAFETY_CARD, r0) || has(REMEDY_CARD, r0))
                        continue;
                    // The replacement must be one the team could not have answered, so a rank with
                    // a safety or a remedy on this team is passed over, as is the rank already in
                    // the slot.
                    for (int q = HAZARD_OUT_OF_CRYSTALS; q <= HAZARD_CREW_MUTINY; q++) {
                        if (q == r0 || has(SAFETY_CARD, q) || has(REMEDY_CARD, q)) continue;
                        // The deck holds three of each; one must be left outside the piles.
                        int out = 0;
                        // Every team's pile is counted, not only this one, because the three
                        // copies are shared by the whole table.
                        for (const SpaceFlightTeamRecord& other : r.m_aTeams)
                            out += static_cast<int>(std::count(other.m_aBattlePile,
                                                               other.m_aBattlePile + SPACE_FLIGHT_DECK_SIZE,
                                                               MakeCard(q, HAZARD_CARD)));
                        for (const SpaceFlightPlayerRecord& player : r.m_aPlayers)
                            out += static_cast<int>(std::count(player.m_aHand,
                                                               player.m_aHand + SPACE_FLIGHT_HAND_SIZE,
                                                               MakeCard(q, HAZARD_CARD)));
                        out += static_cast<int>(std::count(
                            r.m_aDrawPile, r.m_aDrawPile + SPACE_FLIGHT_DECK_SIZE, MakeCard(q, HAZARD_CARD)));
                        // With three copies already in the battle piles, the hands and the draw
                        // pile, the damage would make a fourth, and the save could be refused for
                        // its card count alone. One on a pile and one in the draw pile make 2, so
                        // the changed card is only the third.
                        if (out >= 3) continue;
                        *team = t;
                        *slot = i;
                        *rank = q;
                        return part.saved;
                    }
                }
            }
        }
    ADD_FAILURE() << "no save with a covered hazard under a battle pile's top";
    return {};
}

using crook_records::AtTheDeal;
using crook_records::WithoutTable;

// Builds the table the test walks, in the order the games are visited. Where a plain edit would
// break several rules at once, the row also mends the others, so that the refusal rests on the
// rule the row names.
std::vector<GameRows> Rows() {
    return {
        {"War",
         WAR_GAME_NUMBER,
         WAR_GAME_DATA_SIZE,
         {{"a card twice",
           OnRecord<WarRecord>([](WarRecord& r) { r.m_aSeats[0].m_aHand[0] = r.m_aSeats[1].m_aHand[0]; })},
          {"a card missing", OnRecord<WarRecord>([](WarRecord& r) {
               CardCode* hand = r.m_aSeats[0].m_aHand;
               // Taking the last card keeps the pile packed, so the missing card is the only thing
               // wrong. The hand must hold a card, or the index would be -1.
               hand[LastCard(hand, WAR_PILE_SIZE)] = EMPTY_CARD;
           })},
          {"a result out of range", OnRecord<WarRecord>([](WarRecord& r) { r.m_nResult = 4; })},
          {"a game over stage in a game in progress",
           OnRecord<WarRecord>([](WarRecord& r) { r.m_bGameOverTalked = 1; })},
          {"the turn at its limit", OnRecord<WarRecord>([](WarRecord& r) { r.m_nTurn = INT32_MAX; })},
          {"wars won past the saved limit",
           OnRecord<WarRecord>([](WarRecord& r) { r.m_aSeats[1].m_nWarsWon = kSavedCountLimit + 1; })},
          {"more wars declared than battles",
           OnRecord<WarRecord>([](WarRecord& r) { r.m_nTies = r.m_nTurn; })},
          {"the computer's pause kept into a game over", OnRecord<WarRecord>([](WarRecord& r) {
               r.m_nResult = WAR_RESULT_NORTH;
               r.m_bComputerWaited = 1;
           })}}},
        {"Spite and Malice",
         SPITE_GAME_NUMBER,
         SPITE_GAME_DATA_SIZE,
         {{"a card three times", OnRecord<SpiteStateBlock>([](SpiteStateBlock& r) {
               // The stock's first card is written over the first slot of both payoff piles and
               // stays in the stock as well. Cards are replaced and not added, so filled slots
               // stay filled and the piles keep their lengths.
               r.m_aPlayers[0].m_aPayoff[0] = r.m_aStock[0];
               r.m_aPlayers[1].m_aPayoff[0] = r.m_aStock[0];
           })},
          {"a card missing", OnRecord<SpiteStateBlock>([](SpiteStateBlock& r) {
               r.m_aStock[LastCard(r.m_aStock, SPITE_DECK_SIZE)] = EMPTY_CARD;
           })},
          {"a seat to move out of range",
           OnRecord<SpiteStateBlock>([](SpiteStateBlock& r) { r.m_nSeatToMove = 2; })},
          {"a score at its limit",
           OnRecord<SpiteStateBlock>([](SpiteStateBlock& r) { r.m_aPlayers[0].m_nMatchScore = INT32_MAX; })},
          {"the hand number past the saved limit",
           OnRecord<SpiteStateBlock>([](SpiteStateBlock& r) { r.m_nHandNumber = kSavedCountLimit + 1; })},
          {"a dealt hand numbered 0",
           OnRecord<SpiteStateBlock>([](SpiteStateBlock& r) { r.m_nHandNumber = 0; })},
          // One turn later the check refuses the position.
          {"hand number 0 with an event on a record with no cards dealt",
           OnRecord<SpiteStateBlock>([](SpiteStateBlock& r) {
               // Starts from a default record and carries over only the number of games started.
               // That number is read from r before the last line replaces r whole.
               SpiteStateBlock empty;
               empty.m_nGamesStarted = r.m_nGamesStarted;
               empty.m_nHandNumber = 0;
               empty.m_nEvent = SPITE_EVENT_STUCK;
               empty.m_nEventSeat = 0;
               r = empty;
           })},
          {"more hands won than dealt", OnRecord<SpiteStateBlock>([](SpiteStateBlock& r) {
               r.m_aPlayers[1].m_nHandsWon = r.m_nHandNumber + 1;
           })},
          {"a score the hands won cannot give", OnRecord<SpiteStateBlock>([](SpiteStateBlock& r) {
               // The odd point is what makes the score impossible: 2 hands won give 2 * 25 + 1 =
               // 51, and no hands won give 1.
               r.m_aPlayers[0].m_nMatchScore = r.m_aPlayers[0].m_nHandsWon * 25 + 1;
           })},
          // The hand's score would win one hand more than dealt.
          {"the hand in play already won", OnRecord<SpiteStateBlock>([](SpiteStateBlock& r) {
               ASSERT_EQ(r.m_bHandScored, 0) << "the save is taken with a hand in play";
               // Brings the two seats' wins up to the hand number. In hand 3 with one win for seat
               // 1, seat 0 gets 2, so all three hands count as won while the third is still being
               // played.
               r.m_aPlayers[0].m_nHandsWon = r.m_nHandNumber - r.m_aPlayers[1].m_nHandsWon;
           })}}},
        {"Crook",
         CROOK_GAME_NUMBER,
         CROOK_GAME_DATA_SIZE,
         {{"a card twice", OnRecord<CrookRecord>(
                               [](CrookRecord& r) { r.m_aSeats[0].m_aHand[1] = r.m_aSeats[0].m_aHand[0]; })},
          {"a card outside the deck",
           OnRecord<CrookRecord>([](CrookRecord& r) { r.m_aStock[0] = MakeCard(JACK, CLUBS); })},
          {"a seat out of range", OnRecord<CrookRecord>([](CrookRecord& r) { r.m_nCurrentPlayer = 4; })},
          {"a game state out of range", OnRecord<CrookRecord>([](CrookRecord& r) { r.m_nGameState = 4; })},
          {"a pending take the table cannot make", OnRecord<CrookRecord>([](CrookRecord& r) {
               r.m_nSelectedHand = 0;
               r.m_bTakePending = 1;
               r = WithoutTable(r);
           })},
          {"a score past what play reaches",
           OnRecord<CrookRecord>([](CrookRecord& r) { r.m_aSeats[0].m_nScore = kCrookScoreLimit + 1; })},
          {"a hand in play before the first game",
           OnRecord<CrookRecord>([](CrookRecord& r) { r.m_nPlayers = 0; })},
          {"a hand in play numbered 0", OnRecord<CrookRecord>([](CrookRecord& r) { r.m_nHandNumber = 0; })},
          {"a hand over with cards still held",
           OnRecord<CrookRecord>([](CrookRecord& r) { r.m_nGameState = CROOK_GS_HAND_OVER; })},
          {"the turn at its limit", OnRecord<CrookRecord>([](CrookRecord& r) { r.m_nTurn = INT32_MAX; })},
          // The next take this turn would carry it past the saved-count limit.
          {"the turn's taken points at the saved-count limit",
           OnRecord<CrookRecord>([](CrookRecord& r) { r.m_nTurnTakenTotal = kSavedCountLimit; })},
          // With the cards still in play, more than the pack.
          {"the turn's taken points the whole pack with cards still in play",
           OnRecord<CrookRecord>([](CrookRecord& r) { r.m_nTurnTakenTotal = CROOK_DECK_SIZE; })},
          {"the last stock card missing", OnRecord<CrookRecord>([](CrookRecord& r) {
               // Removing the last card leaves the stock packed and one short. The check that
               // follows keeps an empty stock from being indexed at -1.
               const int last = LastCard(r.m_aStock, CROOK_DECK_SIZE);
               ASSERT_GE(last, 0) << "the save has a stock";
               r.m_aStock[last] = EMPTY_CARD;
           })},
          {"no seats at the deal of a game under way", OnRecord<CrookRecord>([](CrookRecord& r) {
               // The record is replaced whole here, so the seat count has to be cleared
               // afterwards.
               r = AtTheDeal(r);
               r.m_nPlayers = 0;
           })},
          {"the results stage, which no step is saved at", OnRecord<CrookRecord>([](CrookRecord& r) {
               // The hand played out: the hands and the stock go to south's taken pile.
               CardCode* taken = r.m_aSeats[0].m_aTaken;
               // The first free slot of the taken pile; the cards are appended from there, which
               // keeps the pile packed.
               int n = LastCard(taken, CROOK_DECK_SIZE) + 1;
               // Empty slots are skipped, so seats with short or empty hands add no gaps. Each
               // card is moved and none is made up, which leaves the pack complete and the stage
               // as the fault.
               for (CrookSeatRecord& seat : r.m_aSeats)
                   for (CardCode card : seat.m_aHand)
                       if (card != EMPTY_CARD) taken[n++] = card;
               for (CardCode card : r.m_aStock)
                   if (card != EMPTY_CARD) taken[n++] = card;
               // The hands and the stock are cleared only after both have been copied; the other
               // order would lose the cards.
               for (CrookSeatRecord& seat : r.m_aSeats)
                   std::fill(std::begin(seat.m_aHand), std::end(seat.m_aHand), EMPTY_CARD);
               std::fill(std::begin(r.m_aStock), std::end(r.m_aStock), EMPTY_CARD);
               // With the hands gone, a selected card or a pending take would be a second fault,
               // so the selections and the flag are cleared too.
               std::fill(std::begin(r.m_abTableSelected), std::end(r.m_abTableSelected), 0);
               r.m_nSelectedHand = -1;
               r.m_bTakePending = 0;
               r.m_nGameState = CROOK_GS_RESULTS;
               r.m_nPrevGameState = CROOK_GS_HAND_OVER;
           })}}},
        {"SpaceFlight",
         SPACE_FLIGHT_GAME_NUMBER,
         SPACE_FLIGHT_GAME_DATA_SIZE,
         {{"a safety twice", OnRecord<SpaceFlightRecord>([](SpaceFlightRecord& r) {
               // Both slots get the same card, so the save has it at least twice wherever the good
               // save kept it.
               r.m_aDrawPile[0] = r.m_aDrawPile[1] = MakeCard(SAFETY_MINES, SAFETY_CARD);
           })},
          {"light years without their cards",
           OnRecord<SpaceFlightRecord>([](SpaceFlightRecord& r) { r.m_aTeams[0].m_nLightYears += 25; })},
          {"a seat out of range",
           OnRecord<SpaceFlightRecord>([](SpaceFlightRecord& r) { r.m_nCurrentPlayer = 5; })},
          {"the turn count at its limit",
           OnRecord<SpaceFlightRecord>([](SpaceFlightRecord& r) { r.m_nTurnCount = INT32_MAX; })},
          {"a dealt hand short of its cards", OnRecord<SpaceFlightRecord>([](SpaceFlightRecord& r) {
               // A short hand is a fault only while there are cards to draw, so the row needs a
               // draw pile that still has some.
               ASSERT_NE(r.m_aDrawPile[0], EMPTY_CARD) << "the save is taken while the draw pile lasts";
               CardCode* hand = r.m_aPlayers[1].m_aHand;
               hand[LastCard(hand, SPACE_FLIGHT_HAND_SIZE)] = EMPTY_CARD;
           })},
          {"a hand's card moved to the draw pile", OnRecord<SpaceFlightRecord>([](SpaceFlightRecord& r) {
               CardCode* hand = r.m_aPlayers[0].m_aHand;
               const int last = LastCard(hand, SPACE_FLIGHT_HAND_SIZE);
               // The card is copied to the end of the draw pile before its slot is emptied. The
               // pack still has each card as often as before, so a count of the cards finds
               // nothing and only the length of the hand is wrong.
               r.m_aDrawPile[LastCard(r.m_aDrawPile, SPACE_FLIGHT_DECK_SIZE) + 1] = hand[last];
               hand[last] = EMPTY_CARD;
           })},
          {"a game total past the end in a hand in play",
           OnRecord<SpaceFlightRecord>([](SpaceFlightRecord& r) { r.m_aTeams[1].m_nGameTotal = 5000; })},
          {"a hand scored while it is played",
           OnRecord<SpaceFlightRecord>([](SpaceFlightRecord& r) { r.m_aTeams[0].m_nHandTotal = 100; })},
          // The team would be held to the limit with nothing to lift it.
          {"a speed limit with no hazard standing under it",
           [](Bytes& block) {
               int team = 0;
               // The shell's own save need not hold such a pile, so the block is swapped for a
               // self-play save of the same game and the damage is made on that.
               const Bytes saved = SpaceFlightWithTop(MakeCard(HAZARD_WARP_DRIVE_DOWN, REMEDY_CARD), &team);
               ASSERT_EQ(saved.size(), block.size());
               block = saved;
               // OnRecord returns a function, which is called at once on the swapped block. The
               // team number is captured by value.
               OnRecord<SpaceFlightRecord>([team](SpaceFlightRecord& r) {
                   r.m_aTeams[team].m_abStatus[STATUS_SPEED_LIMIT] = 1;
               })(block);
           }},
          // The team stays stopped under its go, and the next flag the play sets is refused.
          {"a team stopped under its go",
           [](Bytes& block) {
               int team = 0;
               // The same swap, this time for a save whose pile is topped by the engines remedy.
               // Only the stopped flag is then changed, so the cards and the flag contradict each
               // other.
               const Bytes saved = SpaceFlightWithTop(MakeCard(HAZARD_ENGINES_DOWN, REMEDY_CARD), &team);
               ASSERT_EQ(saved.size(), block.size());
               block = saved;
               OnRecord<SpaceFlightRecord>(
                   [team](SpaceFlightRecord& r) { r.m_aTeams[team].m_abStatus[STATUS_STOPPED] = 1; })(block);
           }},
          // The pile no longer holds the hazard the safety answered, and the new one stops nobody.
          {"a buried battle-pile hazard changed to another",
           [](Bytes& block) {
               int team = 0, slot = 0, rank = 0;
               const Bytes saved = SpaceFlightWithCoveredHazard(&team, &slot, &rank);
               ASSERT_EQ(saved.size(), block.size());
               block = saved;
               OnRecord<SpaceFlightRecord>([=](SpaceFlightRecord& r) {
                   // The slot lies below the top and the new rank has a copy to spare, so neither
                   // the top card nor the count of three gives the change away; only the history
                   // of the pile does.
                   r.m_aTeams[team].m_aBattlePile[slot] = MakeCard(rank, HAZARD_CARD);
               })(block);
           }},
          {"a remedy with no hazard before it", OnRecord<SpaceFlightRecord>([](SpaceFlightRecord& r) {
               // A crystals remedy moved from the draw pile onto a battle pile without a hazard.
               CardCode* pile = r.m_aTeams[0].m_aBattlePile;
               // The row is about a remedy with nothing to answer, so a hazard already on the pile
               // ends it with a failure instead of testing something else.
               for (int i = 0; pile[i] != EMPTY_CARD; i++) ASSERT_NE(GetSuit(pile[i]), HAZARD_CARD);
               CardCode* draw = r.m_aDrawPile;
               const int last = LastCard(draw, SPACE_FLIGHT_DECK_SIZE);
               for (int i = 0; i <= last; i++)
                   if (draw[i] == MakeCard(HAZARD_OUT_OF_CRYSTALS, REMEDY_CARD)) {
                       // The first crystals remedy found goes to the pile's first free slot, so no
                       // card is added to or lost from the pack.
                       pile[LastCard(pile, SPACE_FLIGHT_DECK_SIZE) + 1] = draw[i];
                       // Closes the gap in the draw pile. From A, R, B, C with R at 1 the copy
                       // gives A, B, C, C, and clearing the last slot leaves A, B, C. When the
                       // remedy is the last card the copy moves nothing and the clearing alone
                       // removes it.
                       std::copy(draw + i + 1, draw + last + 1, draw + i);
                       draw[last] = EMPTY_CARD;
                       return;
                   }
               // Reached only when the loop has found no remedy, since a successful move returns
               // from inside it.
               ADD_FAILURE() << "the draw pile holds no crystals remedy";
           })}}},
        {"Go Fish",
         GOFISH_GAME_NUMBER,
         GOFISH_GAME_DATA_SIZE,
         {// The restored deal would deal that card again.
          {"the deal stage with a card in a hand and an empty stock",
           OnRecord<GoFishStateBlock>([](GoFishStateBlock& r) {
               ASSERT_NE(r.m_aSeats[0].m_aHand[0], EMPTY_CARD);
               r.m_nStage = GOFISH_GS_DEALING;
               for (CardCode& card : r.m_aStock) card = EMPTY_CARD;
               // This loop empties every slot but the first and the one after it empties the first
               // slot of the other seats, so seat 0's first card is the only card left in the
               // record.
               for (auto& seat : r.m_aSeats) {
                   for (int i = 1; i < GOFISH_MAX_HAND_SIZE; i++) seat.m_aHand[i] = EMPTY_CARD;
                   seat.m_nBooks = 0;
               }
               for (int seat = 1; seat < GOFISH_NUM_PLAYERS; seat++) r.m_aSeats[seat].m_aHand[0] = EMPTY_CARD;
           })},
          // After the deal the hands, the stock still to draw and the books make the pack.
          {"a card missing from a hand in play", OnRecord<GoFishStateBlock>([](GoFishStateBlock& r) {
               ASSERT_NE(r.m_nStage, GOFISH_GS_DEALING);
               CardCode* hand = r.m_aSeats[0].m_aHand;
               // Guards the index below: an empty hand would give -1.
               ASSERT_GE(LastCard(hand, GOFISH_MAX_HAND_SIZE), 0);
               hand[LastCard(hand, GOFISH_MAX_HAND_SIZE)] = EMPTY_CARD;
           })},
          {"a book laid with no rank gone",
           OnRecord<GoFishStateBlock>([](GoFishStateBlock& r) { r.m_aSeats[1].m_nBooks++; })}}},
        {"Memory Match",
         MEMORY_GAME_NUMBER,
         MEMORY_GAME_DATA_SIZE,
         {{"a picture three times", OnRecord<MemorySaveRecord>([](MemorySaveRecord& r) {
               // Looks for the first place whose picture differs from the one at 0. With 4, 4, 7,
               // 7 that is place 2, and the copy gives 7, 4, 7, 7: one picture three times and the
               // other left single. The loop has no end of its own, so the board must hold at
               // least two different pictures.
               int other = 1;
               while (r.m_anRanks[other] == r.m_anRanks[0]) other++;
               r.m_anRanks[0] = r.m_anRanks[other];
           })},
          {"a pair half matched",
           OnRecord<MemorySaveRecord>([](MemorySaveRecord& r) { r.m_anHidden[0] = 1; })},
          {"a seat out of range",
           OnRecord<MemorySaveRecord>([](MemorySaveRecord& r) { r.m_nCurrentPlayer = 2; })},
          // A solo round restored from it would save another seat.
          {"a solo round started by a second seat", OnRecord<MemorySaveRecord>([](MemorySaveRecord& r) {
               // The starting seat is wrong only because the game has one player, so the row first
               // makes sure of that.
               ASSERT_EQ(r.m_nPlayers, 1) << "the save is of a solo game";
               r.m_nStartingPlayer = 2;
           })},
          {"matches no game reaches", OnRecord<MemorySaveRecord>([](MemorySaveRecord& r) {
               r.m_bWaitingForFirstCard = 0;
               r.m_anMatches[0] = 9830400;
           })},
          {"rounds no game reaches",
           OnRecord<MemorySaveRecord>([](MemorySaveRecord& r) { r.m_nRound = kSavedCountLimit; })},
          {"misses at their limit",
           OnRecord<MemorySaveRecord>([](MemorySaveRecord& r) { r.m_nMisses = INT32_MAX; })},
          {"misses that would overflow the score", OnRecord<MemorySaveRecord>([](MemorySaveRecord& r) {
               r.m_bWaitingForFirstCard = 0;
               // One below the saved-count limit, so the row turns on the score the misses lead to
               // and not on the limit itself.
               r.m_nMisses = kSavedCountLimit - 1;
           })},
          {"a picture at the bottom of its type",
           OnRecord<MemorySaveRecord>([](MemorySaveRecord& r) { r.m_anRanks[0] = INT32_MIN; })}}},
    };
}

// Adds nothing to its base; it gives the test its suite name and takes the shell, the sign-in and
// the stepping from there.
class DamagedFamilySaveTest : public dravo_test::CardGameTest {};

// For each game, one good save is made in the real room, then each damage is put on a copy of its
// state block and given to the restore, which must refuse it and leave the table alone. The games
// share one shell and one signed-in player and run one after another.
TEST_F(DamagedFamilySaveTest, EachDamageIsRefusedWholeThroughTheShell) {
    Player* human = SignIn("Sam", "user0.log");
    for (const GameRows& rows : Rows()) {
        SCOPED_TRACE(rows.name);
        ASSERT_TRUE(m_shell->GoToGame(rows.game, -1, false));
        // The room does not have to be there when GoToGame returns, so the shell is run until
        // there is a current room and its number is not 0.
        ASSERT_TRUE(RunUntil([&] { return m_shell->GetCurrentRoom() && m_shell->GetCurrentRoomNum() != 0; }));
        // Lets the game get under way before it is saved. Several rows assert a hand in play, a
        // stock or a draw pile and depend on where this leaves the game.
        Step(600);
        // The player's profile on disk, and the game saved in a file.
        ASSERT_TRUE(human->Save());
        dravo_test::DamagedSaveRun run(*m_shell, *human, rows.game, static_cast<size_t>(rows.dataSize));
        // A fatal failure inside Save would return only from Save; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(run.Save());
        const Bytes good = run.Table();
        // The file must be longer than the block, with something in front of it. This also keeps
        // the subtraction in the next check inside the file.
        ASSERT_GT(run.File().size(), good.size());
        // The state block is the tail of the file: in a file of 500 bytes with a block of 300, the
        // last 300 must equal the table.
        ASSERT_EQ(Bytes(run.File().end() - static_cast<std::ptrdiff_t>(good.size()), run.File().end()), good);

        for (const Damage& damage : rows.damages) {
            SCOPED_TRACE(damage.what);
            // Each damage starts from a new copy of the good block, so damages never add up.
            Bytes block = good;
            damage.apply(block);
            // Catches a damage that changed nothing, for instance one whose record could not be
            // read; the restore would rightly take such a block.
            ASSERT_NE(block, good);
            run.ExpectRefused(block);
            // An EXPECT, so that one failing row does not keep the rest of the game's rows from
            // running.
            EXPECT_EQ(run.Table(), good);
        }
        // The good save still restores.
        EXPECT_TRUE(run.Restore(good, false));
        // Shows that the refusals came from the damage: after all of them the same restore still
        // takes the good block and gives the same table.
        EXPECT_EQ(run.Table(), good);
        // Runs the restored game a little before the shell is sent to the next one.
        Step(5);
    }
}

}  // namespace damagedsaves_family_tests
