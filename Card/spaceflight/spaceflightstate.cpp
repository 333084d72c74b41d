/*
 * Keeps a game's whole position in m_record and applies the effects of deals, draws, plays and
 * scoring to it. Init and NewGame set up the seats, NewHand clears the piles and opens the first
 * turn, and NextTurn passes the play on; the play methods then move cards out of the current
 * player's hand and adjust the team's status flags. ComputeScoring turns a finished hand into
 * totals. SpaceFlightRecord moves the same data to and from a save, and IsUsable replays the
 * battle piles to test it, so a change to the play rules must be made in both places.
 */
#include "Card/spaceflight/spaceflightstate.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

// Undefined again at the end of the file. The code after each use still handles the bad value, as
// the fallback to 0 in TeamIndex does.
#define SPACE_FLIGHT_ASSERT(text) Assert(text, "spaceflightstate", __LINE__)

namespace space_flight_state_detail {

// The deck's cards indexed by kind and rank 1 to 5, and how many of each it holds.
constexpr int kCardKinds = 4 * 5;
// The rows add up to 46 + 18 + 38 + 4 = 106 cards. The last entry is 0 because there are only four
// safeties, which leaves 19 different cards.
constexpr uint8_t kDeckCounts[kCardKinds] = {
    10, 10, 10, 12, 4,   // distances
    3,  3,  3,  4,  5,   // hazards
    6,  6,  6,  6,  14,  // remedies
    1,  1,  1,  1,  0,   // safeties
};
using SpaceFlightPack = CardPackCount<kCardKinds>;

// Gives the place of a card in kDeckCounts, or -1 for a kind or rank outside the table. A remedy
// of rank 5 has index 2 * 5 + 4 = 14, where the count is 14; a safety of rank 5 has index 19,
// where the count is 0.
int CardIndex(CardCode card) {
    const int kind = GetSuit(card), rank = GetRank(card);
    if (kind < DISTANCE_CARD || kind > SAFETY_CARD || rank < 1 || rank > 5) return -1;
    return (kind - DISTANCE_CARD) * 5 + rank - 1;
}

constexpr const char* kSafetyLogNames[SPACE_FLIGHT_NUM_SAFETIES] = {
    "SAFETY_MINES", "SAFETY_CARTOGRAPHY", "SAFETY_PHASER_PISTOL", "SAFETY_NACELLES"};

// The order of the fields and the padding is the saved layout of a team, so moving, adding or
// dropping a line changes the format. m_nReserved is carried along to keep its place.
template <class IO, class Team>
void TransferTeam(IO& io, Team& t) {
    io.Field(t.m_nHandTotal);
    io.Field(t.m_nGameTotal);
    io.Field(t.m_nLightYears);
    TransferCardPile(io, t.m_aSafeties);
    TransferCardPile(io, t.m_aDistancePile);
    TransferCardPile(io, t.m_aBattlePile);
    for (auto& flag : t.m_abStatus) io.Field(flag);
    for (auto& flag : t.m_abSavedStatus) io.Field(flag);
    io.Field(t.m_nReserved);
    io.Pad(1);
    io.Field(t.m_nTwoHundreds);
    io.Field(t.m_nFireCount);
}

// Cards packed from slot 0, each taken from the deck; gives their count, -1 on a gap or a card
// that is none of the 19 or whose kind `allowed` refuses.
int TakeCards(const CardCode* cards, int count, SpaceFlightPack& pack, unsigned allowed) {
    return CheckPackedCards(cards, count, &pack, [allowed](CardCode card) {
        const int kind = GetSuit(card);
        // Bit k of `allowed` stands for kind k. The range test comes first so that the shift below
        // it never uses a wild kind from a damaged record.
        if (kind < DISTANCE_CARD || kind > SAFETY_CARD || (allowed & (1u << kind)) == 0) return -1;
        return CardIndex(card);
    });
}

// The light years a team's distance pile adds up to, and its 200 cards.
void SumDistances(const CardCode* pile, int* lightYears, int* twoHundreds) {
    *lightYears = *twoHundreds = 0;
    // For example, ranks 4, 5 and 1 give 100 + 200 + 25 = 325 light years and one 200 card.
    for (int i = 0, n = CountPackedCards(pile, SPACE_FLIGHT_DISTANCE_CARDS); i < n; i++) {
        const int value = SpaceFlightState::GetDistanceValue(pile[i]);
        *lightYears += value;
        *twoHundreds += value == 200 ? 1 : 0;
    }
}

bool AreFlags(const uint8_t* flags) {
    for (int i = 0; i < SPACE_FLIGHT_NUM_STATUS; i++)
        if (!IsStoredFlag(flags[i])) return false;
    return true;
}

// The most one hand scores: the whole trip, the finish, the nexus, the four safeties each and
// together, four Fire! calls, impulse power and the shut-out.
constexpr int kMostHandTotal = SPACE_FLIGHT_TRIP + 400 + 300 + 4 * 100 + 300 + 4 * 300 + 300 + 500;

// A team's flags packed one bit each (bit k: flag k).
int PackFlags(const uint8_t* flags) {
    // Any nonzero flag becomes a 1 bit: with flags 1 and 4 set the result is 2 + 16 = 18.
    int packed = 0;
    for (int k = 0; k < SPACE_FLIGHT_NUM_STATUS; k++) packed |= flags[k] != 0 ? 1 << k : 0;
    return packed;
}

// Masks for the bits PackFlags makes. Hazards 1 to 3 have flags at their own rank, so kHazardFlags
// is 2 + 4 + 8 = 14.
constexpr int kStoppedFlag = 1 << STATUS_STOPPED;
constexpr int kLimitFlag = 1 << STATUS_SPEED_LIMIT;
constexpr int kHazardFlags = 1 << 1 | 1 << 2 | 1 << 3;

// One way the team's hand went so far: its flags, the flags saved before its last battle card
// (shifted by 5) and its Fire! calls (shifted by 10).
constexpr int kSavedShift = SPACE_FLIGHT_NUM_STATUS;
// The Fire! count lies above both sets of flags, so adding 1 << kFireShift counts one call without
// touching them.
constexpr int kFireShift = 2 * SPACE_FLIGHT_NUM_STATUS;
constexpr int kFlagMask = (1 << SPACE_FLIGHT_NUM_STATUS) - 1;

// The flags after a safety of `rank` is played: the hazard it covers no longer asks for its
// remedy.
int AfterSafety(int way, int rank) {
    // Works as PlaySafety does: the nacelles safety lifts the speed limit flag but leaves the
    // stopped flag set, and the others lift only the flag of their own rank. The saved flags and
    // the Fire! count pass through unchanged.
    return way & ~(rank == SAFETY_NACELLES ? kLimitFlag : 1 << rank);
}

// The flags after `card` lands on the battle pile, as the play lays it; -1 where the play lays
// no such card: a hazard a safety already covers, a remedy no flag asks for.
int AfterBattleCard(int way, CardCode card, const bool* covered) {
    const int flags = way & kFlagMask, rank = GetRank(card);
    int after = flags;
    if (GetSuit(card) == HAZARD_CARD) {
        // Only the safeties the caller has marked so far count, so a hazard may still lie in the
        // pile from before its safety was played.
        if (covered[SpaceFlightState::GetSafetyRankForHazard(rank)]) return -1;
        // Warp drive down sets only the speed limit and engines down only the stop; hazards 1 to 3
        // set the stop as well as their own flag.
        after |= rank == HAZARD_WARP_DRIVE_DOWN ? kLimitFlag
                 : rank == HAZARD_ENGINES_DOWN  ? kStoppedFlag
                                                : kStoppedFlag | 1 << rank;
    } else if (rank == HAZARD_ENGINES_DOWN) {
        // The go remedy is laid only on a stopped team with none of the hazards 1 to 3 open, the
        // same test as in IsRemedyNeeded.
        if ((flags & kHazardFlags) != 0 || (flags & kStoppedFlag) == 0) return -1;
        after &= ~kStoppedFlag;
    } else {
        const int flag = rank == HAZARD_WARP_DRIVE_DOWN ? kLimitFlag : 1 << rank;
        if ((flags & flag) == 0) return -1;
        // Only the remedy's own flag goes. The team stays stopped until a go remedy follows.
        after &= ~flag;
    }
    // The flags from before the card become the saved ones, and the Fire! count is kept. A hazard
    // of rank 2 on a team that is only stopped gives stopped and flag 2 as the live flags, with
    // stopped alone as the saved ones.
    return (way & ~(kFlagMask | kFlagMask << kSavedShift)) | after | flags << kSavedShift;
}

// Different orders of play often end in the same way. Keeping each once stops the lists from
// growing with every card of the pile.
void AddWay(std::vector<int>& ways, int way) {
    if (std::find(ways.begin(), ways.end(), way) == ways.end()) ways.push_back(way);
}

// A team's flags as its battle pile and safeties leave them. The pile is played again from the
// hand's start (stopped), the safeties in their order, each on a turn between the pile's cards
// or as a Fire! call right after the hazard it covers (the flags go back to those before the
// hazard): a hazard lands only where no safety covers it, a remedy only where its flag asks for
// it. Some such play ends on the team's flags, the flags saved before the pile's last card and
// its Fire! calls.
bool IsTeamStatusConsistent(const SpaceFlightTeamRecord& team) {
    const int pile = CountPackedCards(team.m_aBattlePile, SPACE_FLIGHT_DECK_SIZE);
    const int safeties = CountPackedCards(team.m_aSafeties, SPACE_FLIGHT_NUM_SAFETIES);
    // ways[j]: the ways with the first j safeties played.
    std::vector<int> ways[SPACE_FLIGHT_NUM_SAFETIES + 1];
    // A hand starts stopped in both the live and the saved flags, as NewHand sets them.
    ways[0].push_back(kStoppedFlag | kStoppedFlag << kSavedShift);
    // The loop runs once more than the pile has cards: the extra pass lets safeties be played
    // after the last battle card, then breaks off.
    for (int i = 0;; i++) {
        // Going up in j lets one pass play several safeties in a row, since ways[j + 1] is already
        // extended when its own turn comes.
        for (int j = 0; j < safeties; j++)
            for (int way : ways[j]) AddWay(ways[j + 1], AfterSafety(way, GetRank(team.m_aSafeties[j])));
        if (i == pile) break;
        std::vector<int> next[SPACE_FLIGHT_NUM_SAFETIES + 1];
        // Indexed by safety rank 1 to 4. While ways[j] is handled it marks just the first j
        // safeties, so each hazard is judged by what had been played by then.
        bool covered[SPACE_FLIGHT_NUM_SAFETIES + 1] = {};
        for (int j = 0; j <= safeties; j++) {
            for (int way : ways[j]) {
                const int after = AfterBattleCard(way, team.m_aBattlePile[i], covered);
                if (after < 0) continue;
                AddWay(next[j], after);
                const CardCode card = team.m_aBattlePile[i];
                // A Fire! call is possible only if the next safety in order is the one that covers
                // this hazard. The plain way without the call has already been added above.
                if (j < safeties && GetSuit(card) == HAZARD_CARD &&
                    GetRank(team.m_aSafeties[j]) == SpaceFlightState::GetSafetyRankForHazard(GetRank(card))) {
                    // The call undoes the hazard's flags, as RestoreStatus does, while the saved
                    // flags stay and the count rises by one. AfterSafety then lifts the flag the
                    // safety covers.
                    const int before = (after >> kSavedShift) & kFlagMask;
                    const int fired = (after & ~kFlagMask) + (1 << kFireShift);
                    AddWay(next[j + 1], AfterSafety(fired | before, GetRank(team.m_aSafeties[j])));
                }
            }
            // Marked after ways[j] has been handled, so it holds only for the ways that have
            // played this safety.
            if (j < safeties) covered[GetRank(team.m_aSafeties[j])] = true;
        }
        // Ways on which the card could not be laid are not in `next` and so drop out here. If none
        // are left, the record is refused at the end.
        for (int j = 0; j <= safeties; j++) ways[j] = std::move(next[j]);
    }
    // The record's own flags are packed in the same layout as a way, so that one comparison covers
    // live flags, saved flags and Fire! calls.
    const int saved = PackFlags(team.m_abStatus) | PackFlags(team.m_abSavedStatus) << kSavedShift |
                      team.m_nFireCount << kFireShift;
    return std::find(ways[safeties].begin(), ways[safeties].end(), saved) != ways[safeties].end();
}

// Looks at all seats, even those not in play. The discard pile is left out because IsUsable has
// tested it before it gets here.
bool HasNoCards(const SpaceFlightRecord& b) {
    const auto empty = [](const auto& cards) {
        return AreSlotsEmpty(cards, static_cast<int>(std::size(cards)));
    };
    for (const SpaceFlightPlayerRecord& player : b.m_aPlayers)
        if (!empty(player.m_aHand)) return false;
    for (const SpaceFlightTeamRecord& team : b.m_aTeams)
        if (!empty(team.m_aSafeties) || !empty(team.m_aDistancePile) || !empty(team.m_aBattlePile))
            return false;
    return empty(b.m_aDrawPile);
}

// The rules that tie a position together once its fields are each in range (`cards` of the 106
// lie in it): before the deal no card is out; once dealt, every turn but the first lost at most
// one card (a discard), the hands hold what the draws give the stage and the seat to act, a
// finished trip ends the hand, and only the hand over has scored.
bool IsPositionConsistent(const SpaceFlightRecord& b, int players, int cards) {
    const int phase = b.m_nPhase;
    if (phase == PHASE_DEAL || phase == PHASE_RESTART) return HasNoCards(b);
    const bool over = phase == PHASE_HAND_OVER;
    // A turn can take at most one card out of the game. At turn 17 at least 106 - 16 = 90 cards
    // must remain, so 89 are refused. The sum is done in 64 bits because a large turn count could
    // overflow an int.
    if (b.m_nTurnCount < 1 || int64_t{cards} + b.m_nTurnCount - 1 < SPACE_FLIGHT_DECK_SIZE) return false;
    // NextTurn opens a hand with the seat after the dealer, so turn 1 can belong to no other seat.
    if (b.m_nTurnCount == 1 && b.m_nCurrentPlayer != (b.m_nDealer + 1) % players) return false;
    for (const SpaceFlightTeamRecord& team : b.m_aTeams) {
        // Distances and bonuses are all multiples of 25, and so is any game total made from them.
        if (!IsTeamStatusConsistent(team) || team.m_nGameTotal % 25 != 0) return false;
        // After scoring, the hand total is already part of the game total, and the difference is
        // the total before this hand, which must still lie below the target. Before scoring, the
        // hand total is 0 and no team may have reached the target or finished the trip.
        if (over ? team.m_nHandTotal > kMostHandTotal || team.m_nHandTotal > team.m_nGameTotal ||
                       team.m_nGameTotal - team.m_nHandTotal >= SPACE_FLIGHT_GAME_TARGET
                 : team.m_nHandTotal != 0 || team.m_nGameTotal >= SPACE_FLIGHT_GAME_TARGET ||
                       team.m_nLightYears == SPACE_FLIGHT_TRIP)
            return false;
    }
    const bool drawing = CountPackedCards(b.m_aDrawPile, SPACE_FLIGHT_DECK_SIZE) > 0;
    bool anyCards = false;
    for (int seat = 0; seat < players; seat++) {
        const int held = CountPackedCards(b.m_aPlayers[seat].m_aHand, SPACE_FLIGHT_HAND_SIZE);
        anyCards = anyCards || held > 0;
        // Between turns a seat holds six while the draw pile lasts; the seat to act has drawn
        // its one card (seven) or, after a Fire! call, is drawing its two (five, then six).
        int low = SPACE_FLIGHT_DEAL_SIZE, high = SPACE_FLIGHT_DEAL_SIZE;
        if (seat == b.m_nCurrentPlayer && phase == PHASE_DRAW_TWO) low = SPACE_FLIGHT_DEAL_SIZE - 1;
        if (seat == b.m_nCurrentPlayer && (phase == PHASE_CHOOSE || phase == PHASE_PLAY))
            low = high = SPACE_FLIGHT_HAND_SIZE;
        // Once the draw pile is empty the hands shrink turn by turn, so the lower limit no longer
        // applies; the upper one still does.
        if (held > high || (drawing && held < low)) return false;
    }
    // A game's end is handled only once the game is over, in its last hand's end.
    if (b.m_nGameEndHandled && (!over || (b.m_aTeams[0].m_nGameTotal < SPACE_FLIGHT_GAME_TARGET &&
                                          b.m_aTeams[1].m_nGameTotal < SPACE_FLIGHT_GAME_TARGET)))
        return false;
    // A hand ends in one of two ways: all hands are empty, or a team has finished the trip. With
    // cards still held, only the second can explain a hand that is over.
    if (over && !anyCards) return true;
    if (over)
        return b.m_aTeams[0].m_nLightYears == SPACE_FLIGHT_TRIP ||
               b.m_aTeams[1].m_nLightYears == SPACE_FLIGHT_TRIP;
    // The card chosen is one the seat to act holds; none is chosen before the draw.
    const int slot = b.m_nSelectedSlot;
    // NextTurn clears the choice, and it stays clear until the seat has drawn.
    if (phase == PHASE_DRAW_ONE || phase == PHASE_DRAW_TWO) return slot == -1;
    // IsUsable has already limited the slot to -1 or a place in the hand, so the index is in range
    // here.
    return slot == -1 || b.m_aPlayers[b.m_nCurrentPlayer].m_aHand[slot] != EMPTY_CARD;
}

}  // namespace space_flight_state_detail

// The order of the fields and the padding is the layout of the whole saved block. It must keep
// adding up to SPACE_FLIGHT_RECORD_SIZE, and a change to it makes older saves read wrongly.
template <class IO, class Block>
void SpaceFlightRecord::Transfer(IO& io, Block& b) {
    using namespace space_flight_state_detail;
    io.Field(b.m_nGamesStarted);
    io.Field(b.m_nRoundNumber);
    io.Field(b.m_nTurnCount);
    io.Field(b.m_nNumPlayers);
    io.Field(b.m_nCurrentPlayer);
    io.Field(b.m_nDealer);
    io.Field(b.m_nPhase);
    io.Field(b.m_nGameEndHandled);
    for (auto& player : b.m_aPlayers) {
        TransferCardPile(io, player.m_aHand);
        io.Pad(2);
        io.Field(player.m_nTeam);
    }
    for (auto& team : b.m_aTeams) TransferTeam(io, team);
    io.Field(b.m_nSelectedSlot);
    io.Pad(1);
    TransferCardPile(io, b.m_aDrawPile);
    TransferCardPile(io, b.m_aDiscardPile);
    io.Pad(2);
}

// Tests each field by itself first, then the cards, then the position as a whole. The order
// matters: the later tests use seats, slots and piles as indexes or loop limits and rely on the
// earlier ones having refused bad values.
bool SpaceFlightRecord::IsUsable(const SpaceFlightRecord& b) {
    using namespace space_flight_state_detail;
    // A player count of 0 is taken as a table of two.
    const int players = b.m_nNumPlayers == 0 ? 2 : b.m_nNumPlayers;
    if (!IsSavedCount(b.m_nGamesStarted) || !IsSavedCount(b.m_nRoundNumber) ||
        !IsSavedCount(b.m_nTurnCount) || (players != 2 && players != 4) ||
        !InRange(b.m_nCurrentPlayer, 0, players - 1) || !InRange(b.m_nDealer, 0, players - 1) ||
        !InRange(b.m_nPhase, PHASE_DEAL, PHASE_RESTART) || b.m_nPhase == 6 ||
        (b.m_nGameEndHandled != 0 && b.m_nGameEndHandled != 1) ||
        !InRange(b.m_nSelectedSlot, -1, SPACE_FLIGHT_HAND_SIZE - 1))
        return false;
    // One pack serves every pile, so a card is counted across the whole table: a fifth 200 is
    // refused even if the five lie in different hands and piles.
    SpaceFlightPack pack(kDeckCounts);
    // Bits 1 to 4, one for each of the four kinds of card.
    constexpr unsigned kAll = 0x1E;
    // Complete only after the draw pile has been taken, which is why the last return takes that
    // pile before it passes the total to IsPositionConsistent.
    int cards = 0;
    // Each pile's count, -1 for a bad pile; false once one is bad.
    const auto take = [&](const CardCode* pile, int slots, unsigned allowed) {
        // A bad pile adds -1 to the total, which does no harm because each caller gives up as soon
        // as this returns false.
        const int n = TakeCards(pile, slots, pack, allowed);
        cards += n;
        return n >= 0;
    };
    for (int seat = 0; seat < SPACE_FLIGHT_NUM_SEATS; seat++) {
        const SpaceFlightPlayerRecord& player = b.m_aPlayers[seat];
        // Seats alternate between the teams, and the searches for a card holder work out the team
        // from the seat number, so a stored team that differs is refused.
        if (player.m_nTeam != seat % SPACE_FLIGHT_NUM_TEAMS ||
            !take(player.m_aHand, SPACE_FLIGHT_HAND_SIZE, kAll))
            return false;
        // The hand is known to be packed from slot 0, so an empty first slot means an empty hand.
        if (seat >= players && player.m_aHand[0] != EMPTY_CARD) return false;
    }
    for (const SpaceFlightTeamRecord& team : b.m_aTeams) {
        if (!IsSavedCount(team.m_nHandTotal) || !IsSavedCount(team.m_nGameTotal) ||
            !InRange(team.m_nLightYears, 0, SPACE_FLIGHT_TRIP) || !AreFlags(team.m_abStatus) ||
            !AreFlags(team.m_abSavedStatus) ||
            !take(team.m_aSafeties, SPACE_FLIGHT_NUM_SAFETIES, 1u << SAFETY_CARD) ||
            !take(team.m_aDistancePile, SPACE_FLIGHT_DISTANCE_CARDS, 1u << DISTANCE_CARD) ||
            !take(team.m_aBattlePile, SPACE_FLIGHT_DECK_SIZE, 1u << HAZARD_CARD | 1u << REMEDY_CARD))
            return false;
        // The distance is the sum of the distance cards played (none may pass the trip), and a
        // Fire! call plays a safety.
        int lightYears = 0, twoHundreds = 0;
        SumDistances(team.m_aDistancePile, &lightYears, &twoHundreds);
        // The light years and the count of 200 cards repeat what the distance pile already says,
        // so they must agree with it. Each Fire! call lays one safety, which limits the calls to
        // the safeties played.
        if (team.m_nLightYears != lightYears || team.m_nTwoHundreds != twoHundreds ||
            !InRange(team.m_nFireCount, 0, CountPackedCards(team.m_aSafeties, SPACE_FLIGHT_NUM_SAFETIES)))
            return false;
    }
    // Discarded cards leave the game: the discard pile stays empty.
    return take(b.m_aDrawPile, SPACE_FLIGHT_DECK_SIZE, kAll) &&
           AreSlotsEmpty(b.m_aDiscardPile, SPACE_FLIGHT_DECK_SIZE) && IsPositionConsistent(b, players, cards);
}

template struct CardStateBlock<SpaceFlightRecord, SPACE_FLIGHT_RECORD_SIZE>;

// A bad team number is reported and then treated as team 0, so that the caller still gets an index
// inside the array.
int SpaceFlightState::TeamIndex(int team) {
    if (team >= 0 && team < SPACE_FLIGHT_NUM_TEAMS) return team;
    SPACE_FLIGHT_ASSERT("t >= 0 && t < SPACE_FLIGHT_NUM_TEAMS");
    return 0;
}

void SpaceFlightState::Init(int numPlayers) {
    m_record.m_nGameEndHandled = 0;
    m_record.m_nPhase = PHASE_DEAL;
    m_record.m_nNumPlayers = numPlayers;
    // The player count must be set before this, since SetDealer checks the seat against it.
    // NewHand moves the dealer on before it deals: with four seats the dealer goes from 2 to 3,
    // and with two from 0 to 1, so seat 0 opens the first hand either way.
    SetDealer(GetNumPlayers() - 2);
    m_record.m_nTurnCount = 0;
    m_record.m_nGamesStarted = 0;
    SetCurrentPlayer(0);
    m_record.m_nRoundNumber = 0;
}

void SpaceFlightState::NewGame(int numPlayers) {
    // Only a new game clears the game totals; NewHand clears just the hand's.
    for (SpaceFlightTeamRecord& team : m_record.m_aTeams) team.m_nGameTotal = team.m_nHandTotal = 0;
    m_record.m_nNumPlayers = numPlayers;
    // A dealer or turn left over from a larger table stays among the seats.
    SetDealer(GetDealer());
    SetCurrentPlayer(GetCurrentPlayer());
    m_record.m_nGamesStarted = StepSavedCount(m_record.m_nGamesStarted);
    m_record.m_nRoundNumber = 0;
    NewHand();
    m_record.m_nPhase = PHASE_DEAL;
}

// Resets all that belongs to one hand and opens its first turn. All seats are cleared, not only
// those in play, so the searches and counts that run over every seat find nothing at an unused
// one.
void SpaceFlightState::NewHand() {
    ClearCards(m_record.m_aDrawPile, SPACE_FLIGHT_DECK_SIZE);
    ClearCards(m_record.m_aDiscardPile, SPACE_FLIGHT_DECK_SIZE);
    for (int seat = 0; seat < SPACE_FLIGHT_NUM_SEATS; seat++) {
        ClearCards(m_record.m_aPlayers[seat].m_aHand, SPACE_FLIGHT_HAND_SIZE);
        m_record.m_aPlayers[seat].m_nTeam = seat % SPACE_FLIGHT_NUM_TEAMS;
    }
    for (int t = 0; t < SPACE_FLIGHT_NUM_TEAMS; t++) {
        SpaceFlightTeamRecord& team = m_record.m_aTeams[t];
        team.m_nHandTotal = 0;
        ClearCards(team.m_aSafeties, SPACE_FLIGHT_NUM_SAFETIES);
        ClearCards(team.m_aDistancePile, SPACE_FLIGHT_DISTANCE_CARDS);
        ClearCards(team.m_aBattlePile, SPACE_FLIGHT_DECK_SIZE);
        ClearStatus(t);
        // Set after ClearStatus so that the clearing cannot undo it. Each team starts a hand
        // stopped and needs a go remedy or the nacelles safety to move.
        team.m_abStatus[STATUS_STOPPED] = team.m_abSavedStatus[STATUS_STOPPED] = 1;
        team.m_nLightYears = 0;
        team.m_nReserved = 0;
        team.m_nTwoHundreds = 0;
        team.m_nFireCount = 0;
    }
    m_record.m_nRoundNumber = StepSavedCount(m_record.m_nRoundNumber);
    // The count must be 0 and the dealer moved on before NextTurn, which then picks the seat after
    // the new dealer instead of the one after the last player.
    m_record.m_nTurnCount = 0;
    SetDealer(GetNextPlayer(GetDealer()));
    NextTurn();
}

// Turn count 0 means that no one has played in this hand yet. The choice is cleared because the
// slot belonged to the previous seat's hand.
void SpaceFlightState::NextTurn() {
    SetCurrentPlayer(m_record.m_nTurnCount == 0 ? GetNextPlayer(GetDealer())
                                                : GetNextPlayer(GetCurrentPlayer()));
    m_record.m_nTurnCount = StepSavedCount(m_record.m_nTurnCount);
    m_record.m_nSelectedSlot = -1;
}

// A seat outside the table becomes seat 0, as in SetDealer. NewGame uses this to bring seats back
// into range when the table gets smaller.
void SpaceFlightState::SetCurrentPlayer(int seat) {
    m_record.m_nCurrentPlayer = seat >= 0 && seat < GetNumPlayers() ? seat : 0;
}

void SpaceFlightState::SetDealer(int seat) {
    m_record.m_nDealer = seat >= 0 && seat < GetNumPlayers() ? seat : 0;
}

// Any negative slot means no choice. A slot past the hand wraps around: with seven places, 8
// becomes 1.
void SpaceFlightState::SetSelectedSlot(int slot) {
    m_record.m_nSelectedSlot = static_cast<int8_t>(slot < 0 ? -1 : slot % SPACE_FLIGHT_HAND_SIZE);
}

// A slot outside the hand gives EMPTY_CARD, so callers need not check it first.
CardCode SpaceFlightState::GetHandCard(int seat, int slot) const {
    return slot >= 0 && slot < SPACE_FLIGHT_HAND_SIZE ? GetHand(seat)[slot] : EMPTY_CARD;
}

int SpaceFlightState::CountCardsInHand(int seat) const {
    return CountPackedCards(GetHand(seat), SPACE_FLIGHT_HAND_SIZE);
}

CardCode SpaceFlightState::GetSelectedCard() const {
    return GetSelectedSlot() < 0 ? EMPTY_CARD : GetHandCard(GetCurrentPlayer(), GetSelectedSlot());
}

int SpaceFlightState::CountSafeties(int team) const {
    return CountPackedCards(GetSafeties(team), SPACE_FLIGHT_NUM_SAFETIES);
}

int SpaceFlightState::CountDistancePile(int team) const {
    return CountPackedCards(GetDistancePile(team), SPACE_FLIGHT_DISTANCE_CARDS);
}

int SpaceFlightState::CountBattlePile(int team) const {
    return CountPackedCards(GetBattlePile(team), SPACE_FLIGHT_DECK_SIZE);
}

int SpaceFlightState::GetHandTotal(int team) const {
    return Team(team).m_nHandTotal;
}

int SpaceFlightState::GetGameTotal(int team) const {
    return Team(team).m_nGameTotal;
}

int SpaceFlightState::GetLightYears(int team) const {
    return Team(team).m_nLightYears;
}

// Cards that are not distances are worth 0, as are unknown ranks.
int SpaceFlightState::GetDistanceValue(CardCode card) {
    if (GetSuit(card) != DISTANCE_CARD) return 0;
    switch (GetRank(card)) {
        case 1:
            return 25;
        case 2:
            return 50;
        case 3:
            return 75;
        case 4:
            return 100;
        case 5:
            return 200;
        default:
            return 0;
    }
}

// Hazards 1 to 3 have a safety of the same rank, while warp drive down and engines down share the
// nacelles safety. 0 means that no safety covers the rank.
int SpaceFlightState::GetSafetyRankForHazard(int hazardRank) {
    if (hazardRank >= HAZARD_OUT_OF_CRYSTALS && hazardRank <= HAZARD_CREW_MUTINY) return hazardRank;
    if (hazardRank == HAZARD_WARP_DRIVE_DOWN || hazardRank == HAZARD_ENGINES_DOWN) return SAFETY_NACELLES;
    return 0;
}

// Looks at the safeties laid on the table, not at those still in a hand. A card of another kind in
// the pile is reported and skipped.
bool SpaceFlightState::HasSafety(int team, int rank) const {
    const SpaceFlightTeamRecord& t = Team(team);
    for (int i = CountSafeties(team) - 1; i >= 0; i--) {
        const CardCode safety = t.m_aSafeties[i];
        if (GetSuit(safety) != SAFETY_CARD) {
            SPACE_FLIGHT_ASSERT("SAFETY_CARD == GetSuit(safetyCard)");
            continue;
        }
        if (GetRank(safety) == rank) return true;
    }
    return false;
}

// Kind 0 asks whether anything stops the team, and so leaves out 4, the speed limit. A safety
// outweighs a flag that is still set: with the nacelles safety down kind 5 is false, yet an open
// hazard 2 still blocks until its own remedy or safety comes.
bool SpaceFlightState::IsBlocked(int team, int kind) const {
    const uint8_t* status = Team(team).m_abStatus;
    switch (kind) {
        case 0:
            return IsBlocked(team, 1) || IsBlocked(team, 2) || IsBlocked(team, 3) || IsBlocked(team, 5);
        case 1:
        case 2:
        case 3:
            return status[kind] != 0 && !HasSafety(team, kind);
        case 4:
            return status[STATUS_SPEED_LIMIT] != 0 && !HasSafety(team, SAFETY_NACELLES);
        case 5:
            return status[STATUS_STOPPED] != 0 && !HasSafety(team, SAFETY_NACELLES);
        default:
            return false;
    }
}

// The newest card of this rank in the battle pile decides, and other cards are passed over. After
// a Fire! call the hazard may still lie in the pile, but the safety is then on the table and has
// answered already. With no such card the drive is online.
bool SpaceFlightState::IsWarpDriveOnline(int team) const {
    if (HasSafety(team, SAFETY_NACELLES)) return true;
    const CardCode* pile = GetBattlePile(team);
    for (int i = CountBattlePile(team) - 1; i >= 0; i--) {
        if (GetRank(pile[i]) != HAZARD_WARP_DRIVE_DOWN) continue;
        if (GetSuit(pile[i]) == REMEDY_CARD) return true;
        if (GetSuit(pile[i]) == HAZARD_CARD) return false;
    }
    return true;
}

// Reads the flags alone and does not ask about safeties, unlike IsBlocked. With the nacelles
// safety down and the stopped flag still set, the go remedy therefore counts as needed here.
bool SpaceFlightState::IsRemedyNeeded(int team, CardCode card) const {
    if (GetSuit(card) != REMEDY_CARD) return false;
    const uint8_t* status = Team(team).m_abStatus;
    const int rank = GetRank(card);
    if (rank >= 1 && rank <= 3) return status[rank] != 0;
    if (rank == 4) return status[STATUS_SPEED_LIMIT] != 0;
    if (rank == 5) return !status[1] && !status[2] && !status[3] && status[STATUS_STOPPED];
    return false;
}

// Rank 0 asks whether the team has laid any safety at all.
bool SpaceFlightState::IsProtected(int team, int hazardRank) const {
    if (hazardRank >= 1 && hazardRank <= 3) return HasSafety(team, hazardRank);
    if (hazardRank == 4 || hazardRank == 5) return HasSafety(team, SAFETY_NACELLES);
    if (hazardRank == 0) return CountSafeties(team) > 0;
    return false;
}

// Looks only at hazards 1 to 3; being stopped or under a speed limit makes no difference here.
bool SpaceFlightState::AreHazardsCovered(int team) const {
    for (int rank = 1; rank <= 3; rank++)
        if (Team(team).m_abStatus[rank] && !HasSafety(team, rank)) return false;
    return true;
}

int SpaceFlightState::FindSafetyInHand(int seat, int rank) const {
    return FindCard(GetHand(seat), SPACE_FLIGHT_HAND_SIZE, rank, SAFETY_CARD);
}

int SpaceFlightState::FindRemedyInHand(int seat, int rank) const {
    return FindCard(GetHand(seat), SPACE_FLIGHT_HAND_SIZE, rank, REMEDY_CARD);
}

// Gives the lowest seat of the team that holds the card, or -1. Unused seats can be searched too,
// since NewHand leaves their hands empty.
int SpaceFlightState::FindSafetyHolder(int team, int rank) const {
    for (int seat = 0; seat < SPACE_FLIGHT_NUM_SEATS; seat++)
        if (seat % SPACE_FLIGHT_NUM_TEAMS == team && FindSafetyInHand(seat, rank) >= 0) return seat;
    return -1;
}

int SpaceFlightState::FindRemedyHolder(int team, int rank) const {
    for (int seat = 0; seat < SPACE_FLIGHT_NUM_SEATS; seat++)
        if (seat % SPACE_FLIGHT_NUM_TEAMS == team && FindRemedyInHand(seat, rank) >= 0) return seat;
    return -1;
}

// Rank 0 must not reach the search, because it stands for no safety at all.
int SpaceFlightState::FindSafetyHolderForHazard(int team, CardCode hazard) const {
    const int rank = GetSafetyRankForHazard(GetRank(hazard));
    return rank == 0 ? -1 : FindSafetyHolder(team, rank);
}

// Testing for equality is enough, as AddLightYears never lets the distance pass the trip.
bool SpaceFlightState::IsTripComplete() const {
    for (const SpaceFlightTeamRecord& team : m_record.m_aTeams)
        if (team.m_nLightYears == SPACE_FLIGHT_TRIP) return true;
    return false;
}

bool SpaceFlightState::AreHandsEmpty() const {
    for (int seat = 0; seat < GetNumPlayers(); seat++)
        if (CountCardsInHand(seat) > 0) return false;
    return true;
}

// While a demo runs, no seat counts as human, even one with a person in it.
bool SpaceFlightState::IsCurrentPlayerHuman() const {
    return !Host().IsDemoRunning() && Host().IsPlayerHuman(GetCurrentPlayer());
}

int SpaceFlightState::FindFirstHuman() const {
    for (int seat = 0; seat < GetNumPlayers(); seat++)
        if (Host().IsPlayerHuman(seat)) return seat;
    return -1;
}

// The seats of a team lie two apart, beginning with the team's number: team 1 has seats 1 and 3 at
// a table of four.
bool SpaceFlightState::TeamHasHuman(int team) const {
    for (int seat = team; seat < GetNumPlayers(); seat += SPACE_FLIGHT_NUM_TEAMS)
        if (Host().IsPlayerHuman(seat)) return true;
    return false;
}

// The first seat of a team has the same number as the team, because seats alternate between them.
int SpaceFlightState::FindFirstPlayerOfTeam(int team) const {
    return team >= 0 && team < SPACE_FLIGHT_NUM_TEAMS && team < GetNumPlayers() ? team : -1;
}

void SpaceFlightState::AddLightYears(int team, int value) {
    SpaceFlightTeamRecord& t = Team(team);
    t.m_nLightYears += value;
    // From 900, a 200 stops at 1000. IsUsable compares this total with the sum of the distance
    // pile, here 1100, so a position in which the limit took effect is not accepted as a save.
    if (t.m_nLightYears > SPACE_FLIGHT_TRIP) t.m_nLightYears = SPACE_FLIGHT_TRIP;
    if (value == 200) t.m_nTwoHundreds = StepSavedCount(t.m_nTwoHundreds);
}

void SpaceFlightState::PlayDistance(int team, CardCode card) {
    AddLightYears(team, GetDistanceValue(card));
    RemoveCard(CurrentHand(), SPACE_FLIGHT_HAND_SIZE, card);
    AddCard(Team(team).m_aDistancePile, SPACE_FLIGHT_DISTANCE_CARDS, card);
}

// The card comes out of the current player's hand whatever `team` is. AfterSafety has to match the
// flag changes made here.
void SpaceFlightState::PlaySafety(int team, CardCode card) {
    RemoveCard(CurrentHand(), SPACE_FLIGHT_HAND_SIZE, card);
    SpaceFlightTeamRecord& t = Team(team);
    AddCard(t.m_aSafeties, SPACE_FLIGHT_NUM_SAFETIES, card);
    // The hazard the safety covers is over: its remedy is no longer asked for.
    const int rank = GetRank(card);
    if (rank >= SAFETY_MINES && rank <= SAFETY_PHASER_PISTOL) t.m_abStatus[rank] = 0;
    // The stopped flag stays set, but IsBlocked ignores it once this safety is on the table.
    if (rank == SAFETY_NACELLES) t.m_abStatus[STATUS_SPEED_LIMIT] = 0;
}

// A Fire! call is a safety with one more count, worth 300 in ComputeScoring. PlaySafety takes the
// card from the current hand, so the seat that holds it must be the current player by now.
void SpaceFlightState::PlayFire(int team, CardCode card) {
    Team(team).m_nFireCount = StepSavedCount(Team(team).m_nFireCount);
    PlaySafety(team, card);
}

// The card leaves the current player's hand and lands on the pile of `team`, which for a hazard
// can be the other side. Whether the play is allowed is not tested here, and AfterBattleCard must
// follow any change to the flags.
void SpaceFlightState::PlayBattleCard(int team, CardCode card) {
    RemoveCard(CurrentHand(), SPACE_FLIGHT_HAND_SIZE, card);
    SpaceFlightTeamRecord& t = Team(team);
    AddCard(t.m_aBattlePile, SPACE_FLIGHT_DECK_SIZE, card);
    // Copied before the flags change, so that RestoreStatus can take back this one card. The next
    // battle card overwrites the copy.
    for (int i = 0; i < SPACE_FLIGHT_NUM_STATUS; i++) t.m_abSavedStatus[i] = t.m_abStatus[i];
    const int rank = GetRank(card);
    if (GetSuit(card) == HAZARD_CARD) {
        // A hazard adds its own flags to those already set.
        if (rank >= 1 && rank <= 3) {
            t.m_abStatus[STATUS_STOPPED] = 1;
            t.m_abStatus[rank] = 1;
        } else if (rank == HAZARD_WARP_DRIVE_DOWN) {
            t.m_abStatus[STATUS_SPEED_LIMIT] = 1;
        } else if (rank == HAZARD_ENGINES_DOWN) {
            t.m_abStatus[STATUS_STOPPED] = 1;
        } else {
            SPACE_FLIGHT_ASSERT("0");
        }
    } else if (GetSuit(card) == REMEDY_CARD) {
        if (rank >= 1 && rank <= 3) {
            // The team remains stopped: after curing hazard 1, 2 or 3 it still needs a go remedy.
            t.m_abStatus[rank] = 0;
        } else if (rank == 4) {
            t.m_abStatus[STATUS_SPEED_LIMIT] = 0;
        } else if (rank == 5) {
            // With a hazard from 1 to 3 still open, the go remedy changes nothing.
            if (!t.m_abStatus[1] && !t.m_abStatus[2] && !t.m_abStatus[3]) t.m_abStatus[STATUS_STOPPED] = 0;
        } else {
            SPACE_FLIGHT_ASSERT("0");
        }
    }
}

// Takes back the flags of the last battle card only. The card itself stays in the pile, and the
// saved copy is left as it was.
void SpaceFlightState::RestoreStatus(int team) {
    SpaceFlightTeamRecord& t = Team(team);
    for (int i = 0; i < SPACE_FLIGHT_NUM_STATUS; i++) t.m_abStatus[i] = t.m_abSavedStatus[i];
}

// Starts at 1 and leaves index 0 alone, in both the live and the saved flags.
void SpaceFlightState::ClearStatus(int team) {
    SpaceFlightTeamRecord& t = Team(team);
    for (int i = 1; i < SPACE_FLIGHT_NUM_STATUS; i++) t.m_abStatus[i] = t.m_abSavedStatus[i] = 0;
}

// The card leaves the record altogether and is not put on the discard pile, which IsUsable
// requires to be empty. CountCardsInPlay therefore falls by one with each discard.
void SpaceFlightState::DiscardCard(CardCode card) {
    RemoveCard(CurrentHand(), SPACE_FLIGHT_HAND_SIZE, card);
}

void SpaceFlightState::DealToHand(int seat, CardCode card) {
    AddCard(Player(seat).m_aHand, SPACE_FLIGHT_HAND_SIZE, card);
}

void SpaceFlightState::DealToDrawPile(CardCode card) {
    AddCard(m_record.m_aDrawPile, SPACE_FLIGHT_DECK_SIZE, card);
}

// Gives EMPTY_CARD and moves nothing when the pile is empty or the hand is full. Testing the hand
// first matters, since a card taken from the pile with no free place to go to would be lost.
CardCode SpaceFlightState::DrawCard() {
    if (CountDrawPile() == 0 || CountCardsInHand(GetCurrentPlayer()) >= SPACE_FLIGHT_HAND_SIZE)
        return EMPTY_CARD;
    const CardCode card = PopLastCard(m_record.m_aDrawPile, SPACE_FLIGHT_DECK_SIZE);
    AddCard(CurrentHand(), SPACE_FLIGHT_HAND_SIZE, card);
    return card;
}

// Adds up every place a card can lie in the record. Discards are missing from it, so after the
// deal the sum is 106 less the cards discarded in this hand.
int SpaceFlightState::CountCardsInPlay() const {
    int n = CountDrawPile() + CountPackedCards(m_record.m_aDiscardPile, SPACE_FLIGHT_DECK_SIZE);
    for (int seat = 0; seat < SPACE_FLIGHT_NUM_SEATS; seat++) n += CountCardsInHand(seat);
    for (int team = 0; team < SPACE_FLIGHT_NUM_TEAMS; team++)
        n += CountSafeties(team) + CountDistancePile(team) + CountBattlePile(team);
    return n;
}

// A team without a human earns no reward. The seat passed on is the first human at the table.
void SpaceFlightState::Reward(int team, int id) const {
    if (TeamHasHuman(team)) Host().AwardReward(FindFirstHuman(), id);
}

// Must run once for each hand, because it adds the hand total to the game total. A finished trip
// with two safeties, one Fire! call and no 200 card scores 1000 + 400 + 200 + 300 + 300 = 2200, if
// cards are left to draw and the other team has moved.
void SpaceFlightState::ComputeScoring() {
    using namespace space_flight_state_detail;
    DebugLog("ComputeScoring()\n");
    for (int t = 0; t < SPACE_FLIGHT_NUM_TEAMS; t++) {
        SpaceFlightTeamRecord& team = m_record.m_aTeams[t];
        const bool finished = team.m_nLightYears == SPACE_FLIGHT_TRIP;
        DebugLog("  Computing scores for team %d\n", t);
        team.m_nHandTotal = team.m_nLightYears;
        DebugLog("    light years = %d\n", team.m_nLightYears);
        if (finished) {
            team.m_nHandTotal += 400;
            DebugLog("    finish line bonus = %d\n", 400);
        }
        // This bonus needs both the finished trip and an empty draw pile.
        if (finished && CountDrawPile() == 0) {
            team.m_nHandTotal += 300;
            DebugLog("    nexus bonus = %d\n", 300);
            Reward(t, SPACE_FLIGHT_REWARD_NEXUS);
        }
        for (int rank = SAFETY_MINES; rank <= SAFETY_NACELLES; rank++)
            if (HasSafety(t, rank)) {
                team.m_nHandTotal += 100;
                DebugLog("    safety bonus (%s) = %d\n", kSafetyLogNames[rank - 1], 100);
            }
        if (CountSafeties(t) == SPACE_FLIGHT_NUM_SAFETIES) {
            team.m_nHandTotal += 300;
            DebugLog("    all four safety bonus = %d\n", 300);
            Reward(t, SPACE_FLIGHT_REWARD_ALL_SAFETIES);
        }
        // Comes on top of the 100 for the safety itself, so a safety played as a Fire! call brings
        // 400.
        team.m_nHandTotal += 300 * team.m_nFireCount;
        DebugLog("    Fire! bonus = %d\n", 300 * team.m_nFireCount);
        if (finished && team.m_nTwoHundreds == 0) {
            team.m_nHandTotal += 300;
            DebugLog("    impulse power bonus = %d\n", 300);
            Reward(t, SPACE_FLIGHT_REWARD_IMPULSE);
        }
        // With two teams, 1 - t is the other one. The bonus applies only if that team never left
        // the start.
        if (finished && m_record.m_aTeams[1 - t].m_nLightYears == 0) {
            team.m_nHandTotal += 500;
            DebugLog("    KM bonus = %d\n", 500);
            Reward(t, SPACE_FLIGHT_REWARD_KM);
        }
        DebugLog("    -------------------\n");
        DebugLog("    Hand Total = %d\n", team.m_nHandTotal);
        DebugLog("    Prev Game Total = %d\n", team.m_nGameTotal);
        team.m_nGameTotal += team.m_nHandTotal;
        DebugLog("    -------------------\n");
        DebugLog("    GAME TOTAL = %d\n", team.m_nGameTotal);
    }
}

bool SpaceFlightState::IsGameOver() const {
    for (const SpaceFlightTeamRecord& team : m_record.m_aTeams)
        if (team.m_nGameTotal >= SPACE_FLIGHT_GAME_TARGET) return true;
    return false;
}

// Compares hand totals until a team reaches the target and game totals after that, so the same
// call names the leader of a hand and the winner of the game. If both teams pass the target, the
// higher total wins; equal totals give -1.
int SpaceFlightState::GetWinningTeam() const {
    const bool over = IsGameOver();
    const int a = over ? GetGameTotal(0) : GetHandTotal(0);
    const int b = over ? GetGameTotal(1) : GetHandTotal(1);
    return a == b ? -1 : a > b ? 0 : 1;
}

bool SpaceFlightState::IsTie() const {
    return GetWinningTeam() == -1;
}

// The winner has to be checked as well, since a game can be over with the totals tied.
bool SpaceFlightState::HasHumanWon() const {
    const int winner = GetWinningTeam();
    return IsGameOver() && winner >= 0 && TeamHasHuman(winner);
}

// The text lives in a static string, so the pointer holds only until the next call, and a caller
// that needs it longer must copy it.
const char* SpaceFlightState::GetStatusText() const {
    static std::string text;
    const int winner = GetWinningTeam();
    if (!IsGameOver()) {
        text = FormatText(GetString("SID_SPACE_FLIGHT_ROUND_NUMBER_FORMAT"), {m_record.m_nRoundNumber});
    } else if (winner < 0) {
        text = GetString("SID_SPACE_FLIGHT_TIE");
    } else if (GetNumPlayers() > 2 || FindFirstPlayerOfTeam(winner) < 0) {
        text = FormatText(GetString("SID_SPACE_FLIGHT_TEAM_WINS_FORMAT"), {winner + 1});
    } else {
        text = FormatText(GetString("SID_SPACE_FLIGHT_PLAYER_WINS_FORMAT"),
                          {Host().GetPlayerName(FindFirstPlayerOfTeam(winner))});
    }
    return text.c_str();
}

#undef SPACE_FLIGHT_ASSERT
