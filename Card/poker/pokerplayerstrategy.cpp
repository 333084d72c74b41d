// What every strategy family shares: the strategy id, the bet-size chances, the accessor kinds
// that adjust a stored parameter to the play mood, and the seat-model counting and estimate.
#include <algorithm>

#include "Card/poker/pokerplayer.h"
#include "kivlib/platform/kivassert.h"

namespace {

// Minimum, lowish, median, highish and maximum chances for aggressiveness 1, 2 and 3, by id.
const int16_t kPokerBetSizeChances[10][15] = {
    {2, 1, 1, 28, 19, 14, 40, 35, 30, 20, 25, 30, 10, 20, 25},
    {10, 10, 2, 30, 10, 18, 30, 35, 25, 20, 30, 35, 10, 15, 20},
    {2, 1, 1, 28, 14, 9, 30, 25, 25, 20, 30, 30, 20, 30, 35},
    {2, 5, 5, 28, 2, 1, 25, 33, 29, 20, 30, 30, 25, 30, 35},
    {5, 1, 1, 25, 19, 14, 40, 40, 30, 25, 25, 35, 5, 15, 20},
    {10, 2, 1, 40, 27, 22, 20, 26, 30, 20, 30, 26, 10, 15, 21},
    {2, 1, 1, 28, 19, 14, 40, 35, 30, 20, 25, 30, 10, 20, 25},
    {2, 1, 1, 28, 19, 14, 40, 35, 30, 20, 25, 30, 10, 20, 25},
    {2, 1, 1, 28, 19, 14, 40, 35, 30, 20, 25, 30, 10, 20, 25},
    {2, 1, 1, 18, 14, 14, 40, 30, 25, 30, 35, 30, 10, 20, 30},
};

}  // namespace

// Id 0 asks for a random pick, and the chosen id is written back through the reference, so the
// caller works with the same id that was checked. The result is the outcome of the range check:
// false means the id must not be used as a table row.
bool PokerPlayer::ResolveStrategyID(int16_t& shStrategyID) const {
    if (shStrategyID == 0) shStrategyID = int16_t(pfnRandomInt(10) + 1);
    return KIV_ASSERT((shStrategyID > 0) && (shStrategyID <= 10));
}

// Copies row id - 1 into ashParameters[1] to [15]. The row is five groups of three, so entry 1 + 3
// * group + (aggressiveness - 1) holds one chance. An id outside 1 to 10 leaves the parameters
// untouched.
void PokerPlayer::SetBettingChances(int16_t shStrategyID) {
    if (!ResolveStrategyID(shStrategyID)) return;
    std::copy_n(kPokerBetSizeChances[shStrategyID - 1], 15, &ashParameters[1]);
    const int16_t* shMinimumBetChance = &ashParameters[1];
    const int16_t* shLowishBetChance = &ashParameters[4];
    const int16_t* shMedianBetChance = &ashParameters[7];
    const int16_t* shHighishBetChance = &ashParameters[10];
    const int16_t* shMaximumBetChance = &ashParameters[13];
    // The five chances for one aggressiveness must share out 100 percent. For id 1 and
    // aggressiveness 1 that is 2 + 28 + 40 + 20 + 10, so changing one table entry means balancing
    // it in the same column of another group.
    KIV_ASSERT((shMinimumBetChance[0] + shLowishBetChance[0] + shMedianBetChance[0] + shHighishBetChance[0] +
                shMaximumBetChance[0]) == 100);
    KIV_ASSERT((shMinimumBetChance[1] + shLowishBetChance[1] + shMedianBetChance[1] + shHighishBetChance[1] +
                shMaximumBetChance[1]) == 100);
    KIV_ASSERT((shMinimumBetChance[2] + shLowishBetChance[2] + shMedianBetChance[2] + shHighishBetChance[2] +
                shMaximumBetChance[2]) == 100);
}

// Seat model

void PokerPlayer::ClearSeatModel(PokerStrategyFamily family, int16_t shSeat) {
    KIV_ASSERT(shSeat >= 0);
    KIV_ASSERT(shSeat < MAX_POKER_PLAYERS);
    // The range is tested again because the results of the assertions above are dropped. Without a
    // seat model the call does nothing.
    if (seatModel && shSeat >= 0 && shSeat < MAX_POKER_PLAYERS) seatModel->ClearSeat(family, shSeat);
}

void PokerPlayer::SwapSeatModels(int16_t shSeat1, int16_t shSeat2) {
    // The single & evaluates all four assertions, where && would stop at the first failure.
    const bool bOk = KIV_ASSERT(shSeat1 >= 0) & KIV_ASSERT(shSeat1 < MAX_POKER_PLAYERS) &
                     KIV_ASSERT(shSeat2 >= 0) & KIV_ASSERT(shSeat2 < MAX_POKER_PLAYERS);
    if (bOk && seatModel) seatModel->SwapSeats(shSeat1, shSeat2);
}

bool PokerPlayer::CheckSeatAndCount(int16_t shSeat, int16_t shPlayerCount) const {
    // A seat is an index and must stay below MAX_POKER_PLAYERS, while the count may equal it.
    return KIV_ASSERT(shSeat >= 0) & KIV_ASSERT(shSeat < MAX_POKER_PLAYERS) & KIV_ASSERT(shPlayerCount >= 2) &
           KIV_ASSERT(shPlayerCount <= MAX_POKER_PLAYERS);
}

void PokerPlayer::NoteEvent(PokerStrategyFamily family, PokerSeatModel::Tally tally, int16_t shSeat,
                            int16_t shPlayerCount) {
    if (CheckSeatAndCount(shSeat, shPlayerCount) && seatModel)
        seatModel->CountEvent(family, tally, shSeat, shPlayerCount);
}

void PokerPlayer::NoteShowdown(PokerStrategyFamily family, int16_t shSeat, int16_t shPlayerCount) {
    if (CheckSeatAndCount(shSeat, shPlayerCount) && seatModel)
        seatModel->CountShowdown(family, shSeat, shPlayerCount);
}

// The prior, worth w hands, blended with the seat's observed rate of uncontested wins.
double PokerPlayer::GetUncontestedWinRate(PokerStrategyFamily family, int16_t shPriorEntry,
                                          int16_t shWeightEntry, int16_t shSeat,
                                          int16_t shPlayerCount) const {
    // The stored prior is a percentage for the whole table, shared equally among the players: 30
    // with 6 players gives 0.05 per seat.
    const double prior = ashParameters[shPriorEntry] / 100.0 / shPlayerCount;
    if (!CheckSeatAndCount(shSeat, shPlayerCount) || !seatModel) return prior;
    const PokerSeatModel::Cell& cell = seatModel->GetCell(family, shSeat, shPlayerCount);
    const int n = cell.ausTally[PokerSeatModel::HANDS_DEALT];
    if (n == 0) return prior;
    const int e = cell.ausTally[PokerSeatModel::UNCONTESTED_WINS];
    int w = ashParameters[shWeightEntry];
    // Halving the prior's weight lets observed hands count sooner in a casino tournament. Integer
    // halving turns 1 into 0, so the floor of 1 below also protects the divisions by w.
    if (Table().IsCasinoTournamentInProgress()) w /= 2;
    if (w < 1) w = 1;
    // Same as (w * prior + e) / (w + n). With prior 0.05, w = 20, n = 20 and e = 3 this is (0.05 +
    // 0.15) / 2 = 0.10.
    return (prior + double(e) / w) / (double(n) / w + 1);
}

// Accessor kinds

int16_t PokerPlayer::ReadRnd(int16_t entry, int a, int b, int c) const {
    // Mood 1 lowers the value, stopping at 0, and moods 2 and 3 raise it with no upper limit here.
    // Outside mood 0 each call draws again, so two reads of one entry may differ; keep the result
    // if it is needed twice.
    const int16_t v = ashParameters[entry];
    switch (shPlayMood) {
        case 0:
            return v;
        case 1:
            return int16_t(std::max(0, v - pfnRandomInt(a)));
        case 2:
            return int16_t(v + pfnRandomInt(b));
        case 3:
            return int16_t(v + pfnRandomInt(c));
    }
    KIV_ASSERT(0);
    return 0;
}

double PokerPlayer::ReadPct(int16_t entry) const {
    return ashParameters[entry] / 100.0;
}

double PokerPlayer::ReadDiv(double v, double base) const {
    // The mood scales the divisor, so mood 1 enlarges the result and moods 2 and 3 shrink it. For
    // v = 30 and base = 10 the results for moods 0 to 3 are 3, 3.75, 2.5 and about 2.14.
    switch (shPlayMood) {
        case 0:
            return v / base;
        case 1:
            return v / (0.8 * base);
        case 2:
            return v / (1.2 * base);
        case 3:
            return v / (1.4 * base);
    }
    KIV_ASSERT(0);
    return 0.0;
}

// Magnitude 3 reads the first of the three entries, 1 the last.
int16_t PokerPlayer::MagnitudeEntry(int16_t firstEntry, int16_t shMagnitude) const {
    KIV_ASSERT(shMagnitude >= 1);
    KIV_ASSERT(shMagnitude <= 3);
    // With firstEntry 40, magnitudes 3, 2 and 1 give 40, 41 and 42. The clamp keeps a bad
    // magnitude inside the three entries: 0 reads the last and 7 the first.
    return int16_t(firstEntry + 3 - std::clamp<int16_t>(shMagnitude, 1, 3));
}

int16_t PokerPlayer::ReadNoise3(int16_t firstEntry, int16_t shMagnitude, int p, int q, int r) const {
    // The mood works the opposite way from ReadRnd: mood 1 adds two draws, moods 2 and 3 subtract
    // two. The subtraction stops at 1, so 10 with draws of 6 and 7 gives 1, not -3.
    const int16_t v = ashParameters[MagnitudeEntry(firstEntry, shMagnitude)];
    int first = 0;
    switch (shPlayMood) {
        case 0:
            return v;
        case 1:
            first = pfnRandomInt(p);
            return int16_t(v + first + pfnRandomInt(p));
        case 2:
            first = pfnRandomInt(q);
            return int16_t(std::max(1, v - first - pfnRandomInt(q)));
        case 3:
            first = pfnRandomInt(r);
            return int16_t(std::max(1, v - first - pfnRandomInt(r)));
    }
    KIV_ASSERT(0);
    return 100;
}

int16_t PokerPlayer::ReadMag96(int16_t firstEntry, int16_t shMagnitude) const {
    // The cap of 96 applies only in moods 2 and 3: a stored 98 comes back as 98 in mood 0 but as
    // 96 in mood 2. A mood outside 1 to 3 returns the stored value without an assertion.
    const int16_t v = ashParameters[MagnitudeEntry(firstEntry, shMagnitude)];
    switch (shPlayMood) {
        case 1:
            return int16_t(v / 2);
        case 2:
            return int16_t(std::min(96, v + pfnRandomInt(20)));
        case 3:
            return int16_t(std::min(96, v + pfnRandomInt(40)));
    }
    return v;
}

int16_t PokerPlayer::ReadHalfRnd(int16_t entry) const {
    const int16_t v = ashParameters[entry];
    switch (shPlayMood) {
        case 0:
            return v;
        case 1:
            // Integer halving, so a stored 1 becomes 0 in this mood.
            return int16_t(v / 2);
        case 2:
            return int16_t(v + pfnRandomInt(2));
        case 3:
            return int16_t(v + pfnRandomInt(3));
    }
    KIV_ASSERT(0);
    return 0;
}

int16_t PokerPlayer::ReadX2M1(int16_t entry) const {
    const int16_t v = ashParameters[entry];
    return shPlayMood == 1 ? int16_t(2 * v) : v;
}

int16_t PokerPlayer::ReadHalfM1(int16_t entry) const {
    const int16_t v = ashParameters[entry];
    return shPlayMood == 1 ? int16_t(v / 2) : v;
}

int16_t PokerPlayer::ReadScale(int16_t entry, int16_t otherMood) const {
    // A stored 40 reads as 40, 80, 20 and 10 in moods 0 to 3. The divisions truncate, so anything
    // below 4 becomes 0 in mood 3. The otherMood argument matters only for a mood outside that
    // range.
    const int16_t v = ashParameters[entry];
    switch (shPlayMood) {
        case 0:
            return v;
        case 1:
            return int16_t(2 * v);
        case 2:
            return int16_t(v / 2);
        case 3:
            return int16_t(v / 4);
    }
    KIV_ASSERT(0);
    return otherMood;
}
