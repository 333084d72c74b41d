// The Canasta computer player's choices pinned on seeded positions: for each seed a crafted
// position (hands of 4 to 25 cards, rows open on both sides, small, large and frozen piles) is
// planned at every skill, and the discard, the plan's rows and hand, its score and the generator's
// next number are hashed against the table recorded from the search as it was first written; and
// whole seeded games at every skill against their recorded transcripts. A faster search must
// choose the same plans from the same draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Card/canasta/canastaai.h"
#include "Card/canasta/canastaselfplay.h"
#include "Card/cardselfplay.h"
#include "kivlib/platform/random.h"
#include "tests/Card/canasta/canastatesttable.h"
#include "tests/support/apptestfixture.h"

namespace canastaai_choices_tests {

using namespace canasta_test;

// A small generator of the test's own, so that the positions do not depend on the library's.
class Picks {
public:
    // Seed 0 would give a zero state without the added one, and the shifts and xors in Below can
    // never leave zero. The multiplier is odd, so exactly one 32-bit seed still ends at zero. Its
    // low byte has to be 175, so seeds 1 to 150 do not reach it.
    explicit Picks(uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    // Returns 0 to limit - 1 and advances the state once. The limit must be positive, as zero
    // would divide by zero.
    int Below(int limit) {
        // A xorshift step: the three shifts work on an unsigned value, so bits pushed out are
        // dropped the same way on each platform.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The remainder is taken unsigned. A signed one could come out negative and index in front
        // of an array in From.
        return static_cast<int>(m_state % static_cast<uint32_t>(limit));
    }
    // Takes the array by reference so that its length is deduced. One draw is used whatever the
    // length, and a value listed several times is that much more likely.
    template <size_t N>
    int From(const int (&choices)[N]) {
        return choices[Below(static_cast<int>(N))];
    }

private:
    // The whole state of the generator. The order of the calls therefore decides the position: one
    // draw added, dropped or moved in MakePosition changes what follows it, and with it the
    // recorded hashes.
    uint32_t m_state;
};

// South to plan after drawing. Each rank's eight cards are shared out between South's hand,
// both teams' rows and the pile.
void MakePosition(CanastaState& state, int seed) {
    Picks pick(static_cast<uint32_t>(seed));
    // The second argument runs from 12 to 51. The code below writes only the places it deals cards
    // to, so the others keep what StartTable left in them. That matters because the same state is
    // used again for each seed and skill.
    StartTable(state, 12 + pick.Below(40));
    CanastaPosition& p = state.Live();
    // True for three values in four. Team 0 is the side of South and North, team 1 the opponents.
    const bool ours = pick.Below(4) != 0;
    const bool theirs = pick.Below(2) != 0;
    // The flag follows the draw and not the rows: with ours true it is set even if each rank then
    // picks an empty row.
    p.m_abHasMelded[0] = ours ? 1 : 0;
    p.m_abHasMelded[1] = theirs ? 1 : 0;
    // Marks the draw as done, so that PlanTurn is asked for the rest of the turn.
    state.Seat(CANASTA_SOUTH).m_bHasDrawn = 1;
    // One position in three deals South from the fuller table, kLarge.
    const bool large = pick.Below(3) == 0;
    std::vector<CardCode> hand;
    // The next free place in North's laid cards. It runs on across the ranks, since each chosen
    // row adds two cards to the same list.
    int partner = 0;
    // Cards of each rank not yet dealt, indexed by the rank itself. It is lowered by each row, by
    // South's cards and by the pile, so that these together do not take more of a rank than there
    // is.
    int left[16] = {};
    for (int rank = FOUR; rank <= ACEHIGH; rank++) {
        left[rank] = 8;
        if (ours) {
            // Three entries in eight leave the row empty and the others start at three cards. The
            // longest, six, still leaves two of the rank.
            static const int kRows[] = {0, 0, 0, 3, 3, 4, 5, 6};
            const int row = pick.From(kRows);
            // Suits run 1, 2, 3, 4 and begin again, so a row of five holds suit 1 twice, as two
            // packs allow.
            for (int i = 0; i < row; i++) p.m_aMelds[0][rank][i] = MakeCard(rank, 1 + i % 4);
            left[rank] -= row;
            // The partner laid two of some rows.
            if (row >= 3 && pick.Below(3) == 0)
                for (int i = 0; i < 2; i++)
                    state.Seat(CANASTA_NORTH).m_aMeldedCards[partner++] = p.m_aMelds[0][rank][i];
        }
        if (theirs) {
            static const int kRows[] = {0, 0, 3, 4, 5};
            // Holds back two cards of the rank for South's hand and the pile. If our row took six,
            // left is 2 and the limit is 0, so the opponents get no row here whatever was picked.
            const int row = std::min(pick.From(kRows), left[rank] - 2);
            for (int i = 0; i < row; i++) p.m_aMelds[1][rank][i] = MakeCard(rank, 1 + i % 4);
            left[rank] -= std::max(row, 0);
        }
        // Averages 9/8 of a card per rank before the limit below, against 10/6 for kLarge. Over
        // the eleven ranks that is about 12 cards against 18.
        static const int kSmall[] = {0, 0, 0, 1, 1, 2, 2, 3};
        static const int kLarge[] = {0, 1, 2, 2, 2, 3};
        // Just one of the two tables is drawn from, so both kinds of hand use one draw per rank.
        // The limit matters after long rows: with two cards left, a pick of 3 deals 2.
        const int held = std::min(large ? pick.From(kLarge) : pick.From(kSmall), left[rank]);
        for (int i = 0; i < held; i++) hand.push_back(MakeCard(rank, 1 + i % 4));
        left[rank] -= held;
    }
    // The count is drawn in the initializer, so once only; counting down to zero avoids drawing
    // again at each pass. Two cards come out in suits 3 and 2.
    for (int i = pick.Below(3); i > 0; i--) hand.push_back(MakeCard(TWO, 1 + i));
    for (int i = pick.Below(2); i > 0; i--) hand.push_back(MakeCard(JOKER, CLUBS));
    // Both threes are black: a count of 2 gives spades and then clubs, a count of 1 only clubs.
    // Pushed last, they are also the first cards to go when a hand above 25 is cut from the back.
    for (int i = pick.Below(3); i > 0; i--) hand.push_back(MakeCard(THREE, i == 1 ? CLUBS : SPADES));
    // Tops up a very small hand with hearts of rising rank: a hand of two gets a four and a five.
    // No draw is used.
    if (hand.size() < 4)
        for (int rank = FOUR; hand.size() < 4; rank++) hand.push_back(MakeCard(rank, HEARTS));
    while (hand.size() > 25) hand.pop_back();
    // Shuffled, so that the hand's order differs from the ranks'.
    for (size_t i = hand.size(); i > 1; i--)
        std::swap(hand[i - 1], hand[static_cast<size_t>(pick.Below(static_cast<int>(i)))]);
    // Copied only after the shuffle, so the planner meets the cards in shuffled order.
    for (size_t i = 0; i < hand.size(); i++) state.Seat(CANASTA_SOUTH).m_aHand[i] = hand[i];
    // Seats 1 to 3 get 3 to 12 cards each. Only the number is drawn, once per seat; ranks and
    // suits follow a fixed pattern. Seat 1 starts at FIVE + 1 in suit 2, and its tenth card has
    // the rank of its first again.
    for (int seat = 1; seat < 4; seat++)
        for (int i = 0, count = 3 + pick.Below(10); i < count; i++)
            state.Seat(seat).m_aHand[i] = MakeCard(FIVE + (i + seat) % 9, 1 + seat);
    // The number of cards aimed at, the freezing wild card included. One pile in eight is empty,
    // and for that one the freezing draw below is skipped.
    static const int kPiles[] = {0, 2, 5, 8, 9, 10, 12, 16};
    const int pile = pick.From(kPiles);
    // The next free place, counted from the bottom. After a freezing wild card it starts at 1, so
    // a pile of 2 is that card and one other.
    int at = 0;
    // A wild card at the bottom freezes the pile.
    if (pile > 0 && pick.Below(4) == 0) p.m_aDiscardPile[at++] = MakeCard(TWO, HEARTS);
    // Goes round the ranks, taking one card of each that has any left. The bound on tries ends the
    // loop if the ranks run out before the pile is full. It cuts nothing short: eight rounds of
    // eleven ranks, 88 tries, already use up all eight cards of each rank.
    for (int tries = 0, rank = FOUR; at < pile && tries < 200;
         tries++, rank = rank == ACEHIGH ? FOUR : rank + 1) {
        // The loop's step still runs after this, so an exhausted rank costs one try and the search
        // moves on to the next.
        if (left[rank] == 0) continue;
        p.m_aDiscardPile[at] = MakeCard(rank, 1 + at % 4);
        at++;
        left[rank]--;
    }
    // The same thirty cards for each seed, with no draw used. Only what South can see and the
    // sizes of the other hands vary.
    for (int i = 0; i < 30; i++) p.m_aDrawPile[i] = MakeCard(FOUR + i % 10, 1 + i % 4);
}

// The order of the values counts, since each one is multiplied in before the next arrives. Xor and
// multiplying by an odd number can both be undone, so two hashes that differ still differ after
// the same value is mixed into both.
uint64_t Mix(uint64_t hash, int64_t value) {
    // A negative value, such as a score below zero, is sign-extended to 64 bits first and so
    // hashes the same on each platform.
    hash ^= static_cast<uint64_t>(value);
    return hash * 1099511628211ull;
}

// The plan and what it left behind.
uint64_t PlanHash(CardCode discard, const CanastaMeldPlan& plan, int score, int32_t next) {
    uint64_t hash = 14695981039346656037ull;
    hash = Mix(hash, discard);
    // Goes through the elements as stored, so the same cards left in another order give another
    // hash.
    for (const CardCode card : plan.m_aHand) hash = Mix(hash, card);
    // The counts go in row by row without separators, which is enough while the array's dimensions
    // stay the same. Changing them changes the recorded hashes.
    for (const auto& row : plan.m_aRows)
        for (const int8_t count : row) hash = Mix(hash, count);
    hash = Mix(hash, score);
    // The next number shows how far the generator was moved on. A search that reaches the same
    // plan with one draw more or fewer is caught here, though the rest of the hash agrees.
    return Mix(hash, next);
}

// Adds nothing to the sandbox fixture and only gives the two tests a suite of their own.
class CanastaAIChoicesTest : public dravo_test::AppSandboxTest {};

// Recorded from the search as first written: seed, then the beginner's, the intermediate's and
// the expert's hash.
struct Recorded {
    int seed;
    // Indexed by skill minus CANASTA_SKILL_BEGINNER.
    uint64_t hash[3];
};
// The rows have the very form the test prints. The hashes depend on Picks, MakePosition, Mix and
// PlanHash as much as on the planner, so a change to one of those makes the table differ without
// the search having changed.
const Recorded kRecorded[] = {
    {1, {0x2e0448506eaf76aaull, 0xbf8a0b64efe23241ull, 0x4aa07ac354818879ull}},
    {2, {0x9543f4df3b04c201ull, 0xd890c87ed2604e3dull, 0x396d8786d558f8acull}},
    {3, {0xb30d899ce01166a1ull, 0x8009ab19b261d467ull, 0x3cfa7a86083748a6ull}},
    {4, {0x15c796237b0878bbull, 0xc85cce96f207ed1bull, 0x278d083c92b0334bull}},
    {5, {0x8e7fa7da3e6e4933ull, 0x48a8164e88129d70ull, 0x5cf294c84cb4840full}},
    {6, {0x1e875a5b7aabaf51ull, 0x820960e92b28141cull, 0x246869fa7e5be660ull}},
    {7, {0x43030b1a640da316ull, 0x001cd5ef77607707ull, 0xad0ffa701b78a612ull}},
    {8, {0x817147d732608897ull, 0x91290f70f6796696ull, 0x8067bdce4b481566ull}},
    {9, {0xb269e4b16dc426c9ull, 0xfe56398d9eeb2917ull, 0x4153d48cc1b31d5dull}},
    {10, {0x7e13adaec30fe7a8ull, 0x48a72abdb348850full, 0x0f60a8b31ff5b629ull}},
    {11, {0xdb388840135dc1c2ull, 0x385e1d3fd69f668full, 0xcca7205fc7ea47baull}},
    {12, {0x21f40fb7363c1e0full, 0x1bc441e7d67bd3c6ull, 0xd087c41b0d8d40b7ull}},
    {13, {0x5c17f20a654553fbull, 0x6d0182a12802355eull, 0x09e16d5b9a7738daull}},
    {14, {0xa6935c3aa327d359ull, 0x8cbad08708f26982ull, 0xdddf0c9ba84a7918ull}},
    {15, {0xc7925854165067feull, 0xb50b7f02faf40d12ull, 0x8563458319f28715ull}},
    {16, {0x2cdab5c8f7ae5b6eull, 0x8903882f50484632ull, 0x0775da319ded1263ull}},
    {17, {0x62ffac5a754927b5ull, 0xbae43dab2eb40fafull, 0xe5a6a490c1780dfaull}},
    {18, {0xd8091a09d5345ef7ull, 0x282539924d5427a4ull, 0x7ae82331fbbb9374ull}},
    {19, {0xb191f4fcd8947b91ull, 0xc94d465d0cd423e8ull, 0x8dea3a29b43316b9ull}},
    {20, {0xd804c26dbbe77beaull, 0x66afefde22964e29ull, 0x63b3758abb12c62cull}},
    {21, {0x66e9d70cc16a835aull, 0x2046924ea638a338ull, 0x1ccce4c19702eceeull}},
    {22, {0xe234178efcaca69dull, 0x96f092a12dc8eb9eull, 0x509d0c9d5048feecull}},
    {23, {0x923ea1b4ae7c7580ull, 0x23457664c5f8c15dull, 0x4155099627f46224ull}},
    {24, {0x325e054d9863d7beull, 0x0b0fe7e0e4822c61ull, 0x945c4731ada97153ull}},
    {25, {0x70e485200130b361ull, 0x2a20ee1709f259ccull, 0xe26d701ba91c5ab2ull}},
    {26, {0xee4e4ecad6d93df5ull, 0x2872d1b888a5488eull, 0x63b753a63c5ab174ull}},
    {27, {0x9572800e99b61754ull, 0x1491fc3db60bbd27ull, 0x237ad1500a6bfe1eull}},
    {28, {0x27f43b96ec00ba73ull, 0xa825c2d9aa553d3cull, 0xb548aee5a50e8cc3ull}},
    {29, {0x3b46a16c6387103dull, 0x73740c40da211af0ull, 0xa54cdc3c13b8956dull}},
    {30, {0x4206718d012c3842ull, 0x6ba196e6432aebbdull, 0x69bfe85e4ff87113ull}},
    {31, {0x458701732890d653ull, 0x7e52820f4812a286ull, 0xc8100c278f5fb404ull}},
    {32, {0xce36888eb8be8f1cull, 0x0e5ab3a41fdde610ull, 0xc826d5a7db7a46b2ull}},
    {33, {0x34d2859f95f0afb8ull, 0xe917f2977f438683ull, 0xfffc546b7b919367ull}},
    {34, {0xf1ccaf1c67d12d59ull, 0xd934ce6757008ebfull, 0x6cbc16c57450f35dull}},
    {35, {0x1eec2f9936c3af2bull, 0x496bfec8ff962cfbull, 0x448087d68b4a62e1ull}},
    {36, {0xc24f19a8eaf9b9b8ull, 0xf8859e4f6b9d6657ull, 0x7b81db15b182bb33ull}},
    {37, {0xdf8a5d7a1423c06eull, 0x6445bfc2d440cf9bull, 0x298a4dc18d8c8fd3ull}},
    {38, {0xaa55fa9d652f8a32ull, 0xeaa66dc947e8a8dfull, 0x2f233296c2854dfbull}},
    {39, {0xa7f55d3392a9e587ull, 0x60b0de45ca9081baull, 0x166c401fea5de940ull}},
    {40, {0xaeb17a6dfd98b54eull, 0x5459e5186e15e31full, 0x4cb41cfe0b35550bull}},
    {41, {0xb66608a53f286b9full, 0xc1faf99b6cbab0f9ull, 0x5ad42b57a80e82a6ull}},
    {42, {0x891c30e460471852ull, 0x352f488fb432742aull, 0xc9691b258a190fb1ull}},
    {43, {0x006338d407bba1a6ull, 0xc7a6b7d8c0535273ull, 0x7eee3d6eeac1db25ull}},
    {44, {0xc50afbb8feef9d07ull, 0x9e0d710d50cad31full, 0x62a915c5979eebf1ull}},
    {45, {0x710cc77f67f22352ull, 0x74aed61d59ab1ec6ull, 0xf5366e39da78bea1ull}},
    {46, {0x03c8b01a4a3aa90eull, 0x35c595fa5804ea24ull, 0xc405665cdff5324full}},
    {47, {0x3d03786d8b9fd7d3ull, 0x6820fc04573bad6cull, 0xb428dd252542c333ull}},
    {48, {0x7d39a321638755dbull, 0xf7765aee6ddaeec7ull, 0x22f464da57867943ull}},
    {49, {0x4c44e38e1a4b6ba3ull, 0xd048d0a35e9e175aull, 0x6f22c31e30069726ull}},
    {50, {0x8e557f0e870d4f51ull, 0x708dc753ff72f1a9ull, 0xa58dbc172f9dcdebull}},
    {51, {0x08a321dfadd67139ull, 0xcf72d7ff71baffd9ull, 0xc4129be05ac1ce8full}},
    {52, {0x3faf3c9ffabee32eull, 0xe157b44cea165abaull, 0x3cd31ead9db4ed89ull}},
    {53, {0x346181c83f65d993ull, 0x1d72aac8186e023eull, 0xb7c2d853dd5d020eull}},
    {54, {0xee8fdb66f316e156ull, 0x217ecbb691a2e4d9ull, 0x79c84b5bfd628468ull}},
    {55, {0x8b481be0b4f345b1ull, 0xa9632cbdd711c20cull, 0xdeae2bc34e677400ull}},
    {56, {0x5d2aa182070f0b30ull, 0x79db37c5d4a16599ull, 0x70c353b15e850e35ull}},
    {57, {0x8f105b4ef9a6804cull, 0x899640f43f1673baull, 0x1f30396700205f7aull}},
    {58, {0xfa69c3d1eba78ef8ull, 0x637ae2fddd7726a0ull, 0xbdf909bd3e844b1eull}},
    {59, {0x092b882cddccf513ull, 0xe8f080fbc8d78beeull, 0xf8d964eac4cda582ull}},
    {60, {0xf82da8987455798eull, 0x0640e6a7d84aa7d7ull, 0x9b1b1c7def45b8a9ull}},
    {61, {0xd3646bf043471c9bull, 0x3ab616fe8ad6e22cull, 0xe32dec9d0ebe409full}},
    {62, {0x5d2f6a84e9c777a6ull, 0x73def19ab9538069ull, 0x4d5515647e4610c0ull}},
    {63, {0x7fd07e149aa05e18ull, 0x826521e54cdc1d50ull, 0xfdac330c4254974aull}},
    {64, {0xf408124ef251ff0bull, 0x7071ee4bc0409879ull, 0x565051e5aa6fd762ull}},
    {65, {0x9b16cc11f93eb4e0ull, 0x7dc03bdd24ee5976ull, 0xf19a6637fa04c749ull}},
    {66, {0x5b853ca652428131ull, 0x02b57a4de0f17fabull, 0x960603d7d5e467a5ull}},
    {67, {0x5563a9a56130ba5bull, 0xb38a4163bc2c4ea3ull, 0x0ff5fded239e1e52ull}},
    {68, {0xbd912ee98cadb905ull, 0x57952cdae0e41853ull, 0xa9ebd118094a4d1full}},
    {69, {0x812d76ca1f20f4b7ull, 0x66ddaa52b0e9bf4full, 0xa2a0aa7de0e37ff4ull}},
    {70, {0x590ad55641ead958ull, 0xd866b521d97fe3e8ull, 0x471d9b53d9b1f716ull}},
    {71, {0xae0db6ab8a263e9full, 0x40c0fb936261543bull, 0x16ca2eb95de9ea10ull}},
    {72, {0x6c7fdf8b5fa8603bull, 0x8adf3234ef125c7eull, 0x4dd8a2583600ed85ull}},
    {73, {0xb5eae4bd6317ad65ull, 0x9d50f2a5d6cb0917ull, 0x76f263bf13b634f5ull}},
    {74, {0x3bf1eb3ce5978b7cull, 0xf3356fff3dff467bull, 0xaa8cf5fd0f88ff2dull}},
    {75, {0x04ae9e2359b561faull, 0x56ee514af8841c6eull, 0x1d6ddb1a9c1a8c12ull}},
    {76, {0x008365f33392868bull, 0x07fd5831adc63a26ull, 0x83d18f3e634da3dcull}},
    {77, {0xffe7e0f76cba75deull, 0x27d1f728f862e31aull, 0x77eb88eaa1390a58ull}},
    {78, {0x15020c9b20a6dc4full, 0xda02b3e41e47efe6ull, 0x3c419e65e938d784ull}},
    {79, {0x9a58c9d5de2ed6acull, 0xa4bc61a820ac3cf8ull, 0xd51d3963fe1cf724ull}},
    {80, {0x8790ac18c2117698ull, 0x3a3caaae3968d308ull, 0x02f6a951a6a000bcull}},
    {81, {0xac0cac4cd3ea4071ull, 0xd101393e60d24dd1ull, 0x839ad97b1990e5a3ull}},
    {82, {0x13d388cc382e8169ull, 0x5da2ce6935ffbfdeull, 0x1e98d1f35f3953c5ull}},
    {83, {0x766ecfe677fcaa69ull, 0x7f0a6439c640992bull, 0xab849b1d2ed444a0ull}},
    {84, {0x4d39c33191a2bef0ull, 0xfe9d04d50e91d357ull, 0x38f4767d19817306ull}},
    {85, {0x0075832c37659147ull, 0x3b88a1a0d057384full, 0x637d1023aa7310c4ull}},
    {86, {0xf0850b79dc040af7ull, 0xc81737bb77572d38ull, 0xf67adcc0d4be969bull}},
    {87, {0x4906623e6236e94bull, 0xc6ecb81a7d3cfe3full, 0x6f050a2f59d9e63bull}},
    {88, {0x7581678232c03c58ull, 0x269ee8b866c2f870ull, 0x5e6c752c56945547ull}},
    {89, {0x17e3c50983c9fc7eull, 0xb91e25474d3450b2ull, 0xeb44f3373f60cedcull}},
    {90, {0x017a036ad6b05ee0ull, 0x76a9ad301d13d1b5ull, 0xfd36dc389a2122b3ull}},
    {91, {0x6378afdddd8c6a12ull, 0x195e46bf86cfacc5ull, 0x38175c59c6a7c807ull}},
    {92, {0x80de7eafb7009febull, 0x77a19b5094c0d80bull, 0x76168b38c7f07622ull}},
    {93, {0xe208e0d28a780668ull, 0x8a12506967507823ull, 0xa7ab9f015f7f53b5ull}},
    {94, {0x7e619b2a639a94afull, 0x64f71803236a9816ull, 0x879df8dc494c2869ull}},
    {95, {0xfda65c2c3300117cull, 0x94da1a99f3ecfd56ull, 0x8c04a0e8fcf9b4cbull}},
    {96, {0xba336f4a44f45bf5ull, 0x950dfa0890188524ull, 0x5b04f1d25d370636ull}},
    {97, {0x28cf9d7fe7361be8ull, 0x298aad28a1ad5d19ull, 0xe33fc1f96770e30full}},
    {98, {0x69b8eeabe2360e71ull, 0x226c79cbb20f23a2ull, 0xd72ff3c100374bf0ull}},
    {99, {0xc6a4b3979d29c51full, 0x7c5e82f2e6458415ull, 0xf13443e614509325ull}},
    {100, {0x99624d4640542795ull, 0x58c4dffe070de1d4ull, 0xfb61a27f231a4eedull}},
    {101, {0x3e3d4e74459e5fd8ull, 0x115532fd8425c928ull, 0xbbab3221972712a5ull}},
    {102, {0xaee56d4ecd1a99e2ull, 0x26926711d6e45c74ull, 0xd53198f2f26c2fdfull}},
    {103, {0x4bb2e83a1e48455cull, 0x7c7f62646728ff24ull, 0xa8e73a7a3bd67115ull}},
    {104, {0xcf16c65ef88c9209ull, 0xe8d73bbe92029937ull, 0x68f4ac89885408c2ull}},
    {105, {0x2678ab6aad4503c3ull, 0x880edc8b90eb8e24ull, 0x2a200e18e5216328ull}},
    {106, {0x876c8646a3882d3full, 0x6a6046e74a2c5e32ull, 0x8902e4bb4e7383bbull}},
    {107, {0x7d86fa1d3c03c27bull, 0xb4b8d729769a7f55ull, 0x1f9a640f1e9109e9ull}},
    {108, {0x9a59bcdb52aec59aull, 0x6a0aaef8c943a243ull, 0xc859cf5ca38a0d5full}},
    {109, {0x19fbaf7375921ae8ull, 0x56f58369ab2e9e24ull, 0x541ee442b2f55412ull}},
    {110, {0x2c16cc429079166bull, 0x3e7d1b9ebd83aebfull, 0x83d997b398329c24ull}},
    {111, {0x125a41e0866115a8ull, 0x55a0f386d339ca17ull, 0xe250fd2ffa4229cfull}},
    {112, {0xfb75548e06e82021ull, 0x9e48dfe9e98e4b19ull, 0xbde6fa288cc7fabdull}},
    {113, {0x408b46a36b8992a6ull, 0x4511d901155733ccull, 0xfa042f864f5fb92cull}},
    {114, {0x5d99f733e89a1c57ull, 0xa4e511a4dc0ed7c2ull, 0x7b0b92821e5b8be1ull}},
    {115, {0x39f8913d88e15d1eull, 0x9727a26d11929eb2ull, 0xfba26c3b579378bbull}},
    {116, {0xe9bf9f00425b2d6bull, 0xab0f89fdaa933a6aull, 0x0788620392ebdac3ull}},
    {117, {0xe2717cff753cd540ull, 0xb509b41a99a79b6aull, 0x515e7d2a7dab629dull}},
    {118, {0x06e6e40f8f25aec5ull, 0xd0a95f06b3fb25c6ull, 0x916de8fdc9891c44ull}},
    {119, {0x8d2c65866f751760ull, 0xfb70508d53b57340ull, 0x18a1e1334ec2ed1aull}},
    {120, {0x7a7ac18a26cecec4ull, 0xe2904cb4c9712319ull, 0xe483b75133255203ull}},
    {121, {0x1f4c9ecc58cc7193ull, 0xb2183be1b63c6d5aull, 0xea83b9dcfd1b1474ull}},
    {122, {0xb8e2a692fd991585ull, 0x3cd420c6ddf4e545ull, 0xac1eef814149cdfeull}},
    {123, {0x58269b280866da15ull, 0xb3de2e75b62f4547ull, 0x05fe7d316e800725ull}},
    {124, {0x73597dfa199b3726ull, 0x5460b4348ff6f890ull, 0xa4f80338829276daull}},
    {125, {0x9802ee2a2bf84cc5ull, 0xdf4667c1e00ff360ull, 0x248be9afa4c50f46ull}},
    {126, {0xcf0351d21377988dull, 0xf23dcce86653f78eull, 0x399236e2138867acull}},
    {127, {0xe75ed0246d44105full, 0x41f8c4067137a9fbull, 0x19222568d3ab13a1ull}},
    {128, {0x77f3db4d78a5f067ull, 0x6f40f202e098d89dull, 0x6af1f518ed3b0b78ull}},
    {129, {0xe0a062f96da22412ull, 0x24bf08fe16c065a1ull, 0xa718f6a77ebb14f9ull}},
    {130, {0x3e87b8fb91658a64ull, 0xc85ea43fbf79bd5bull, 0x00f9fc4287da3822ull}},
    {131, {0x20339754a90bf1d4ull, 0x01288334c34a6f12ull, 0x08bb440bf2172aa6ull}},
    {132, {0x637609dacb88c118ull, 0xb7c1999ac8c526c8ull, 0x0137ad4b42bc7bd7ull}},
    {133, {0xf0d06d3d1308901eull, 0x3a0cf0225f7a62b7ull, 0x5e59722b1c28639dull}},
    {134, {0x234685df6a12bb7bull, 0xde057acae29395d5ull, 0xc5da66b95dc11e8cull}},
    {135, {0x0822ffbf09bd0e8dull, 0xd0a60748501c23fdull, 0x100b61bf10a7a30dull}},
    {136, {0x8455d834a4f2aafdull, 0xb3dd4f56b05f9365ull, 0x353f9044dc859343ull}},
    {137, {0x332f08414d54db78ull, 0x24f8418d172dc906ull, 0x536276307f92e974ull}},
    {138, {0x7bc97ecaa5ce20d8ull, 0x783040672c8a5eb2ull, 0xd4a866441fe72798ull}},
    {139, {0x4a19c7e7a3b18cd3ull, 0x5be4baa3d01bb02aull, 0x6cf8eaf3c6bbe685ull}},
    {140, {0x266b0fdfd4eb7dc8ull, 0x59ef6ef4b4514e84ull, 0x6f33f418883ed9b9ull}},
    {141, {0x0ed4477cfbd44dcbull, 0x408a0b91e4f90187ull, 0x86437b7f91b0445eull}},
    {142, {0x81639dbdb79bf4a1ull, 0xad41cc9753021e39ull, 0x516461b6fdf55eb3ull}},
    {143, {0xbb99e90d95c36456ull, 0x4f82f8104bd08f6dull, 0x48b01d0974891dc8ull}},
    {144, {0x10819b8e50fb54e7ull, 0x53201d0d28d205bcull, 0x6694940478dbac59ull}},
    {145, {0x49389ffb7078f89bull, 0x9d3d60cfd1d8f734ull, 0xdfa7084eef4feffeull}},
    {146, {0xefb4c6241e46f5e8ull, 0xf78b1971d3cf1e32ull, 0xa2642294f268faa7ull}},
    {147, {0xbefd28faa24294b8ull, 0x4ad5f9357eb1b8dfull, 0x6cb0ce0470d38233ull}},
    {148, {0x02c16d37936c8d6dull, 0xedf109cf6fee5b66ull, 0x3719c63c266ae5c1ull}},
    {149, {0xb43134d6d83b37f0ull, 0xe2b6e7a793486719ull, 0xa8182db5e25f4823ull}},
    {150, {0xdb963dd8019e68f2ull, 0xd9231b4acb597c05ull, 0xef014df7aaf5827cull}},
};

TEST_F(CanastaAIChoicesTest, SeededPositionsArePlannedAsRecorded) {
    // Each object is built on the one before it, so this order also destroys them safely in
    // reverse. One state and one planner serve all 450 plans, so anything a plan left behind that
    // swayed the next would show as a difference.
    TestHost host;
    CanastaState state{&host};
    CanastaAI ai{state};
    // Collects a row for each seed, matching or not, so that a failure shows the complete table.
    std::string table;
    int differences = 0;
    for (int seed = 1; seed <= 150; seed++) {
        uint64_t hash[3] = {};
        // Relies on the three skills being consecutive values, because the difference from the
        // beginner's is the index into hash.
        for (int skill = CANASTA_SKILL_BEGINNER; skill <= CANASTA_SKILL_EXPERT; skill++) {
            // Made afresh for each skill, so that all three plan from the same cards whatever the
            // planner before did to the state.
            MakePosition(state, seed);
            // Seeded after the position is made, so that no draw during the setup can shift the
            // planner's. Each pair of seed and skill has its own value: seed 7 uses 70 plus the
            // skill.
            SeedSelfPlayRandom(seed * 10 + skill);
            CanastaMeldPlan plan;
            // A statement of its own, because the score and the next random number below must be
            // read after planning has ended. Arguments of one call have no fixed order.
            const CardCode discard = ai.PlanTurn(CANASTA_SOUTH, plan, skill);
            hash[skill - CANASTA_SKILL_BEGINNER] =
                PlanHash(discard, plan, ai.GetBestScore(), kivrandom::random());
        }
        // Room to spare: a row with a three-digit seed is 82 characters, its newline included.
        char line[120];
        // Padded to sixteen digits so that the columns line up. The casts are needed because
        // uint64_t is not unsigned long long on each platform, while the format expects exactly
        // that.
        std::snprintf(line, sizeof line, "    {%d, {0x%016llxull, 0x%016llxull, 0x%016llxull}},\n", seed,
                      static_cast<unsigned long long>(hash[0]), static_cast<unsigned long long>(hash[1]),
                      static_cast<unsigned long long>(hash[2]));
        table += line;
        // Looked up by seed and not by position, so the table's order does not matter. A seed
        // without a row leaves this null.
        const Recorded* recorded = nullptr;
        for (const Recorded& r : kRecorded)
            if (r.seed == seed) recorded = &r;
        // The null test comes first and guards the reads after it. A missing row counts as a
        // difference, and a seed counts once even if all three skills differ.
        if (!recorded || recorded->hash[0] != hash[0] || recorded->hash[1] != hash[1] ||
            recorded->hash[2] != hash[2])
            differences++;
    }
    // EXPECT and not ASSERT, so the log is checked as well when plans differ.
    EXPECT_EQ(differences, 0) << table;
    // Fails the test if planning logged an assertion, even with each hash as recorded.
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// Whole games, four computer seats: every decision of the game feeds the transcript.
TEST_F(CanastaAIChoicesTest, SeededGamesPlayAsRecorded) {
    // Five games for the beginner and two for each of the other skills, each with a seed of its
    // own.
    const struct {
        int skill;
        int32_t seed;
        // The failure message prints this in hex without leading zeros, so a value copied from it
        // can be shorter than sixteen digits, as the one for seed 6 is.
        uint64_t transcript;
    } games[] = {
        {CANASTA_SKILL_BEGINNER, 1, 0xfb10a27ddf2b418bull},
        {CANASTA_SKILL_BEGINNER, 2, 0xaba922c08b93238cull},
        {CANASTA_SKILL_BEGINNER, 3, 0xd1a4b258b23ba663ull},
        {CANASTA_SKILL_BEGINNER, 4, 0xe7297693250d896ull},
        {CANASTA_SKILL_BEGINNER, 5, 0x6201213e33ac8c3eull},
        {CANASTA_SKILL_INTERMEDIATE, 6, 0xf1579be5d54ab86ull},
        {CANASTA_SKILL_INTERMEDIATE, 7, 0xaac444735f67f946ull},
        {CANASTA_SKILL_EXPERT, 8, 0x372c65b1bd1c742dull},
        {CANASTA_SKILL_EXPERT, 9, 0x7326fbf90643c395ull},
    };
    for (const auto& g : games) {
        // New settings for each game: the skill is set and the rest stays at its defaults, so a
        // changed default can alter the transcripts too.
        CanastaSettings options;
        options.m_nSkillLevel = g.skill;
        // A new player object for each game, so a game's result does not hang on the one played
        // before it.
        const CanastaSelfPlayResult r = CanastaSelfPlay(options).PlayGame(g.seed);
        // An unfinished game has no full transcript to compare, so the test stops here with the
        // error and skips the remaining games.
        ASSERT_TRUE(r.finished) << r.error;
        // A differing transcript lets the loop go on, so one run reports each game that changed,
        // with its new value.
        EXPECT_EQ(r.transcript, g.transcript)
            << "skill " << g.skill << " seed " << g.seed << std::hex << " 0x" << r.transcript;
    }
}

}  // namespace canastaai_choices_tests
