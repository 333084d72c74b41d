/*
 * Remembers what the table has shown about each seat and rank, and uses it to pick a computer's
 * request, a pond fish and a spoken remark. RecordAsk, NoteFishDraw and NoteBook write the one
 * memory table that ChooseRequest reads through GetMemory, so they must be called in the order of
 * play: a draw noted before the ask that emptied the rank would not be counted. All computer seats
 * share this table, and NewHand clears it. Choosing changes no memory; the caller reports the
 * outcome afterwards.
 */
#include "Card/gofish/gofishai.h"

#include <algorithm>
#include <cstring>

#include "kivlib/kivscript.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define AI_ASSERT(text) Assert(text, "gofishai", __LINE__)

namespace {

const int kPondFish = 5;
// A fish swimming in this stretch of the pond is the one the computer reaches for first.
const int kPondMiddleLeft = 200;
const int kPondMiddleRight = 350;

}  // namespace

GoFishAI::GoFishAI(GoFishRoomHooks* hooks) : m_pHooks(hooks) {}

// Zero is the "nothing known" entry, so clearing the bytes is enough to forget the last hand.
void GoFishAI::NewHand() {
    std::memset(m_aMemory, 0, sizeof m_aMemory);
}

bool GoFishAI::IsEntry(int seat, int rank) {
    return seat >= 0 && seat < GOFISH_NUM_PLAYERS && rank >= TWO && rank <= ACEHIGH;
}

// Ranks start at TWO, so the column is rank - TWO. The null for a bad seat or rank is what
// RecordAsk tests before it writes.
int8_t* GoFishAI::Entry(int seat, int rank) {
    return IsEntry(seat, rank) ? &m_aMemory[seat][rank - TWO] : nullptr;
}

int GoFishAI::GetMemory(int seat, int rank) const {
    return IsEntry(seat, rank) ? m_aMemory[seat][rank - TWO] : 0;
}

// An ask at turn n counts while n + window > turn. One made at turn 10 is used up to turn 13 with
// a window of 4, and up to turn 18 with a window of 9.
int GoFishAI::GetMemoryWindow(int skill) {
    switch (skill) {
        case GOFISH_SKILL_POOR:
            return 4;
        case 2:
            return 9;
        default:
            return 100;
    }
}

void GoFishAI::RecordAsk(int fromSeat, int askerSeat, int rank, int turn) {
    if (fromSeat >= 0) {
        // Answered or not, the asked seat now holds none of the rank: it gave its cards away or
        // had none. This overwrites any earlier ask by that seat.
        if (int8_t* entry = Entry(fromSeat, rank)) *entry = -1;
    }
    int8_t* entry = Entry(askerSeat, rank);
    if (!entry) {
        AI_ASSERT("rank >= TWO && rank <= ACEHIGH");
        return;
    }
    // The entry is 8 bits wide: a very long hand keeps the latest turn it can hold.
    *entry = static_cast<int8_t>(std::clamp(turn, 1, 127));
}

// Only entries that say "holds none" change, as each draw makes them less certain: -1 becomes -2
// after one card and -3 after two. Unknown ranks and recorded asks stay as they are.
void GoFishAI::NoteFishDraw(int seat) {
    if (seat < 0 || seat >= GOFISH_NUM_PLAYERS) {
        AI_ASSERT("p >= 0 && p < GOFISH_NUM_PLAYERS");
        return;
    }
    // Counts down, stopping where the 8 bits end so it never wraps to a positive entry.
    for (int8_t& entry : m_aMemory[seat])
        if (entry < 0 && entry > INT8_MIN) entry--;
}

void GoFishAI::NoteBook(int rank) {
    if (rank < TWO || rank > ACEHIGH) {
        AI_ASSERT("rank >= TWO && rank <= ACEHIGH");
        return;
    }
    // All four cards of the rank have left the hands, so any earlier ask for it is void at every
    // seat.
    for (auto& seat : m_aMemory) seat[rank - TWO] = -1;
}

// Values each rank of the hand against each opponent that holds cards, from 6 (it asked for the
// rank lately) down to 0 (nothing speaks for it), and keeps the best pair. The returned index
// points into the hand as the view shows it now.
GoFishRequest GoFishAI::ChooseRequest(const GoFishSeatView& view) {
    const int cur = view.GetSeat();
    const int skill = view.GetSkill();
    const int size = view.GetHandSize(cur);
    if (cur != view.GetCurrentSeat() || view.IsPlayerHuman(cur) || size <= 0) {
        AI_ASSERT("cur == view.GetCurrentSeat() && !view.IsPlayerHuman(cur) && size > 0");
        // Only an empty hand stops the choice; after the other reported conditions it goes on with
        // the seat the view gives.
        if (size <= 0) return {};
    }
    const int window = GetMemoryWindow(skill);
    const int turn = view.GetTurnCount();

    int opponents[GOFISH_NUM_PLAYERS] = {};
    int n = 0;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        if (seat != cur && view.GetHandSize(seat) > 0) opponents[n++] = seat;
    if (n == 0) {
        AI_ASSERT("numOpponents > 0");
        return {};
    }
    int order[GOFISH_NUM_PLAYERS] = {};
    // The opponents keep their circular order from a random start: seats 0, 2, 3 with start 1 are
    // tried as 2, 3, 0. This varies who wins a tie.
    const int start = RandomInt(n);
    for (int k = 0; k < n; k++) order[k] = opponents[(start + k) % n];

    const CardCode* hand = view.GetHand();
    const int cardStart = RandomInt(size);
    int bestValue = 0;
    int bestIndex = -1;
    int bestSeat = -1;
    // The widest gap accepted so far, kept across all ranks and seats. Any real gap beats -1.
    int threshold = -1;
    int lastRank = 0;
    int lastIndex = -1;
    for (int j = 0; j < size; j++) {
        const int index = (j + cardStart) % size;
        const int rank = GetRank(hand[index]);
        // The hand is sorted by rank: the neighbour of the same rank was just valued.
        if (rank == lastRank) continue;
        lastRank = rank;
        lastIndex = index;
        for (int k = 0; k < n; k++) {
            const int o = order[k];
            const int m = GetMemory(o, rank);
            int value = 0;
            if (m > 0 && m + window > turn) {
                value = 6;  // o asked for it recently
            } else if (skill != GOFISH_SKILL_POOR && bestValue < 6 && GetMemory(cur, rank) > 0 &&
                       (m == 0 || m < -1)) {
                // The table knows cur holds the rank; prefer the seat with the most unknown cards.
                const int gap = m == 0 ? view.GetHandSize(o) : -m - 1;
                // The gap is the number of cards that could be the rank: the whole hand if nothing
                // is known, otherwise the draws since it had none. An entry of -3 gives 2, which
                // loses to an unknown hand of 5 cards.
                if (gap >= threshold) {
                    threshold = gap;
                    value = 5;
                }
            } else if (bestValue < 5 && m == 0) {
                // Nothing is known of this seat. The bestValue test keeps this from competing once
                // a 5 or 6 has been found.
                value = 4;
            } else if (bestValue < 4 && m < -1) {
                value = 3;
            }
            // Equal values replace the earlier pair, so the last one tried wins a tie. An entry of
            // -1 or an ask that is too old leaves value at 0, which cannot displace a scored pair.
            if (value >= bestValue) {
                bestValue = value;
                bestIndex = index;
                bestSeat = o;
            }
        }
    }
    // No pair scored, so the last rank looked at is asked of a random opponent. This also replaces
    // the index and seat that zero values stored in the loop.
    if (bestValue == 0) {
        bestIndex = lastIndex;
        bestSeat = order[RandomInt(n)];
    }
    const int rank = GetRank(hand[bestIndex]);
    DebugLog("*** MoveValue = %d: Pick Rank %d (index %d) from player %d.  publicCards = %d\n", bestValue,
             rank, bestIndex, bestSeat, GetMemory(bestSeat, rank));
    return {bestIndex, bestSeat};
}

// Tries fish 0 to 3 from a random start. The first catchable one in the middle stretch ends the
// search; failing that, the last catchable one seen is kept.
int GoFishAI::ChooseFish() {
    const int a = RandomInt(4);
    int fish = -1;
    for (int k = 1; k <= 4; k++) {
        const int f = (a + k) % 4;
        if (!m_pHooks->IsFishCatchable(f)) continue;
        fish = f;
        const int x = m_pHooks->GetFishX(f);
        if (x > kPondMiddleLeft && x < kPondMiddleRight) break;
    }
    // Fish 4 is taken only when none of the other four can be caught.
    if (fish < 0 && m_pHooks->IsFishCatchable(4)) fish = 4;
    // With nothing catchable, any fish that is not hidden will do, so that the turn can go on.
    for (int k = 0; fish < 0 && k < kPondFish; k++)
        if (!m_pHooks->IsFishHidden((a + k) % kPondFish)) fish = (a + k) % kPondFish;
    if (fish < 0) AI_ASSERT("fish");
    return fish;
}

int GoFishAI::RandomOtherSeat() const {
    // Seat 0 is the human's.
    return RandomInt(GOFISH_NUM_PLAYERS - 1) + 1;
}

// Fills in a request by event, then either has it spoken or sets the script's timer. A case that
// leaves both situations at -1 therefore stays silent but still moves the script on.
void GoFishAI::SpeakLine(const GoFishSeatView& table, int event, int count, kivScript* script, int delay) {
    const int cur = table.GetCurrentSeat();
    const int asked = table.GetChosenPlayer();
    const bool askedIsSeat = asked >= 0 && asked < GOFISH_NUM_PLAYERS;
    LineRequest request;
    request.m_nSpeaker = cur;
    request.m_dImportance = 1.0;
    switch (event) {
        case GOFISH_LINE_ASKING:
            if (table.CanPlayerSpeak(cur) && askedIsSeat)
                request.m_nSituation = table.IsPlayerHuman(asked) ? 1068 : m_pHooks->GetAskedSituation(asked);
            break;
        case GOFISH_LINE_REQUEST: {
            const int rank = table.GetChosenRank();
            if (table.CanPlayerSpeak(cur) && rank >= TWO && rank <= ACEHIGH)
                request.m_nSituation = 4058 + rank;
            break;
        }
        case GOFISH_LINE_GO_FISH:
            request.m_nSpeaker = asked;
            if (askedIsSeat && table.CanPlayerSpeak(asked))
                request.m_nSituation = table.IsStockAvailable() ? 4077 : 4078;
            break;
        case GOFISH_LINE_HAND_OVER:
            if (askedIsSeat && !table.IsPlayerHuman(asked)) {
                request.m_nSpeaker = asked;
                // The count selects the line: two cards handed over give 4075.
                request.m_nSituation = 4073 + count;
            }
            break;
        case GOFISH_LINE_FISHED_RANK:
            if (table.IsPlayerHuman(cur)) {
                // The human's own seat does not comment on its luck; one of the other seats does.
                request.m_nSpeaker = RandomOtherSeat();
                request.m_nGeneralSituation = 1064;
                request.m_dGeneralChance = 1.0f;
            } else {
                request.m_nSituation = 4073;
            }
            break;
        case GOFISH_LINE_BOOK: {
            if (table.IsGameOver()) break;
            request.m_dGeneralChance = 0.5f;
            request.m_dImportance = 0.5f;
            const bool human = table.IsPlayerHuman(cur);
            // A seat that is neither sole leader nor sole last gets no remark about its book.
            if (table.IsSoleLeader(cur)) {
                if (human) request.m_nSpeaker = RandomOtherSeat();
                request.m_nGeneralSituation = human ? 1150 : 1069;
            } else if (table.IsSoleLast(cur)) {
                if (human) request.m_nSpeaker = RandomOtherSeat();
                request.m_nGeneralSituation = human ? 1151 : 1070;
            }
            break;
        }
        case GOFISH_LINE_HAND_END:
            request.m_dGeneralChance = 1.0f;
            request.m_nGeneralSituation = table.DidHumanWin(false) ? 1167 : 1091;
            request.m_nSpeaker =
                request.m_nGeneralSituation == 1167 ? RandomOtherSeat() : table.GetLeadingSeat(false);
            break;
        case GOFISH_LINE_GAME_OVER:
            request.m_dGeneralChance = 1.0f;
            if (table.DidHumanWinGame(false)) {
                request.m_nSpeaker = RandomOtherSeat();
                request.m_nGeneralSituation = 1167;
            } else {
                request.m_nSpeaker = table.GetLeadingSeat(false);
                // A human leads: nobody remarks.
                if (request.m_nSpeaker >= 0) request.m_nGeneralSituation = table.IsTie() ? 1126 : 1091;
            }
            break;
        default:
            AI_ASSERT("false");
            break;
    }
    const bool hasLine = (request.m_nSituation != -1 || request.m_nGeneralSituation != -1) &&
                         request.m_nSpeaker >= 0 && request.m_nSpeaker < GOFISH_NUM_PLAYERS;
    if (hasLine && m_pHooks->IsSpeechOn() && m_pHooks->SayLine(request, script, delay)) return;
    // Reached when there is no line, speech is off or SayLine declined. Without this timer a
    // script waiting for its cue would stall.
    if (script) script->SetTimer(delay);
}

#undef AI_ASSERT
