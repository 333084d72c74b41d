// What the Spades computer player decides depends only on what its seat may see: with the cards
// it cannot see dealt afresh among the other hands (the same counts, no card of a suit a seat
// has shown out of), every bid, card and remark and the generator's next draw stay the same.
#include <gtest/gtest.h>

#include <cstdint>

#include "Card/spades/ai/spadesai.h"
#include "Card/spades/spadesstate.h"
#include "tests/support/apptestfixture.h"

namespace spadesai_seatview_tests {

// The test's own generator, so that dealing leaves the application's draws alone.
struct Lcg {
    uint64_t state;
    int Next(int limit) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of a generator with a power-of-two modulus repeat after a short cycle, so
        // the number is taken from the high ones. The shift by 33 leaves 31 bits, which fit a
        // non-negative int. The limit must be above zero.
        return static_cast<int>((state >> 33) % static_cast<uint64_t>(limit));
    }
};

// No seat is human, so no computer is raised to expert play for a human partner and the game's
// skill option holds at all four seats.
struct ComputerHost : CardGameHost {
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int) override { return true; }
};

class SpadesAISeatViewTest : public dravo_test::AppSandboxTest {
protected:
    void Deal(SpadesState& state, int dealer, Lcg& lcg) {
        state.SetHost(&m_host);
        state.Init();
        state.NewGame();
        state.NewHand();
        CardCode pack[52];
        // Ranks run from 2 to 14 and suits from 1 to 4: i = 0 gives the 2 of suit 1, i = 51 the 14
        // of suit 4.
        for (int i = 0; i < 52; i++) pack[i] = MakeCard(2 + i % 13, 1 + i / 13);
        for (int i = 51; i > 0; i--) {
            const int j = lcg.Next(i + 1);
            const CardCode card = pack[i];
            pack[i] = pack[j];
            pack[j] = card;
        }
        for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
            CopyCards(state.GetHand(seat), pack + 13 * seat, SPADES_HAND_SIZE);
            SortCardsBySuit(state.GetHand(seat), SPADES_HAND_SIZE);
        }
        state.Live().m_nDealer = static_cast<int8_t>(dealer);
        state.Live().m_nLeader = static_cast<int8_t>(SpadesState::NextSeat(dealer));
        state.Live().m_nTrickNumber = 1;
    }

    // The other seats' cards dealt afresh into `other`; false when no deal kept the voids.
    bool Redeal(const SpadesState& from, SpadesState& other, int seat, Lcg& lcg) {
        other.SetHost(&m_host);
        // The whole live block is copied, with the deciding seat's hand and the table; the loop
        // below then replaces the three hidden hands.
        other.Live() = from.Live();
        CardCode unseen[52];
        int count = 0;
        for (int s = 0; s < SPADES_NUM_PLAYERS; s++)
            if (s != seat)
                for (CardCode card : from.Live().m_aSeats[s].m_aHand)
                    if (card != EMPTY_CARD) unseen[count++] = card;
        // A deal that breaks a void is dropped and the cards are shuffled again. With nothing left
        // unseen, as after the last card of trick 13, the first attempt succeeds. After a failure
        // `other` holds a deal that must not be used.
        for (int attempt = 0; attempt < 500; attempt++) {
            for (int i = count - 1; i > 0; i--) {
                const int j = lcg.Next(i + 1);
                const CardCode card = unseen[i];
                unseen[i] = unseen[j];
                unseen[j] = card;
            }
            int next = 0;
            bool kept = true;
            for (int s = 0; s < SPADES_NUM_PLAYERS && kept; s++) {
                if (s == seat) continue;
                CardCode* hand = other.GetHand(s);
                // Seats that have already played to the current trick hold one card fewer, so the
                // count is taken seat by seat: for the second player of trick 1 the shares are 12,
                // 13 and 13.
                const int n = CountPackedCards(from.Live().m_aSeats[s].m_aHand, SPADES_HAND_SIZE);
                ClearCards(hand, SPADES_HAND_SIZE);
                for (int k = 0; k < n; k++) {
                    const CardCode card = unseen[next++];
                    if (from.HasShownOut(s, GetSuit(card))) kept = false;
                    hand[k] = card;
                }
            }
            if (kept) return true;
        }
        return false;
    }

    // The decision `decide` makes with the seat's view of `a` and of a fresh deal of it.
    template <class Decide>
    void ExpectSameOnFreshDeal(const SpadesState& a, int seat, Lcg& lcg, Decide decide) {
        SpadesState b;
        // A position without a valid fresh deal is passed over uncounted; the total checked at the
        // end of the test limits how many may drop out this way.
        if (!Redeal(a, b, seat, lcg)) return;
        m_checked++;
        const int32_t seed = 1000 + m_checked;
        // Both decisions start from the same seed, so that a difference between them points to the
        // hidden cards and not to chance.
        m_app.GetRandom()->SetSeed(seed);
        SpadesAI first(a);
        first.Restore();
        const int64_t answerA = decide(first);
        // If one decision drew more random numbers than the other, this draw would differ even
        // where the answers agree. The range of about a million makes a chance match unlikely.
        const int drawA = RandomInt(1 << 20);
        m_app.GetRandom()->SetSeed(seed);
        SpadesAI second(b);
        second.Restore();
        const int64_t answerB = decide(second);
        const int drawB = RandomInt(1 << 20);
        EXPECT_EQ(answerA, answerB) << "seat " << seat << " trick " << a.GetTrickNumber();
        EXPECT_EQ(drawA, drawB) << "seat " << seat << " trick " << a.GetTrickNumber();
        EXPECT_EQ(first.GetAssertCount(), 0);
    }

    // Packs a remark into one number to compare: situation 1110 by speaker 1 with general
    // situation 0 gives 1110100. Silence gives -1.
    static int64_t LineKey(SpadesAI& ai, int event, int seat) {
        LineRequest line;
        if (!ai.ChooseLine(event, line, seat, false, false)) return -1;
        return static_cast<int64_t>(line.m_nSituation) * 1000 + line.m_nSpeaker * 100 +
               line.m_nGeneralSituation % 100;
    }

    ComputerHost m_host;
    int m_checked = 0;
};

TEST_F(SpadesAISeatViewTest, DecisionsDependOnlyOnWhatTheSeatMaySee) {
    // The skill cycles through 1 to 3 and the dealer through the four seats: game 5 has skill 3
    // and dealer 1.
    for (int game = 0; game < 9; game++) {
        Lcg lcg{static_cast<uint64_t>(77 + game)};
        const int skill = 1 + game % 3;
        SpadesState state;
        Deal(state, game % 4, lcg);
        SpadesAI ai(state);
        ai.Init();
        for (int k = 0; k < SPADES_NUM_PLAYERS; k++) {
            // The bidding starts with the dealer, while the seat after it leads trick 1.
            const int seat = (state.GetDealer() + k) % SPADES_NUM_PLAYERS;
            ExpectSameOnFreshDeal(state, seat, lcg, [&](SpadesAI& p) { return p.ChooseBid(seat, skill); });
            const int bid = ai.ChooseBid(seat, skill);
            // A double nil is kept as a bid of 0 with the flag beside it, since the bid constant
            // itself is not a number of tricks.
            state.Live().m_aSeats[seat].m_nBid = static_cast<int8_t>(bid == SPADES_BID_DOUBLENIL ? 0 : bid);
            state.Live().m_aSeats[seat].m_bDoubleNil = bid == SPADES_BID_DOUBLENIL ? 1 : 0;
            ExpectSameOnFreshDeal(state, seat, lcg,
                                  [&](SpadesAI& p) { return LineKey(p, SPADES_EVENT_BID, seat); });
        }
        for (int trick = 1; trick <= SPADES_NUM_TRICKS; trick++) {
            for (int k = 0; k < SPADES_NUM_PLAYERS; k++) {
                const int seat = state.GetNextPlayer();
                ASSERT_GE(seat, 0);
                ExpectSameOnFreshDeal(state, seat, lcg,
                                      [&](SpadesAI& p) { return p.ChooseCard(seat, skill); });
                const CardCode card = ai.ChooseCard(seat, skill);
                int reason = 0;
                ASSERT_TRUE(state.IsLegalPlay(seat, card, &reason, false));
                state.PlayCard(seat, card);
                if (k > 0)
                    ExpectSameOnFreshDeal(state, seat, lcg, [&](SpadesAI& p) {
                        return LineKey(p, SPADES_EVENT_CARDPLAYED, seat);
                    });
            }
            // The remark is asked for before the trick is recorded and cleared, while its four
            // cards still lie on the table.
            ExpectSameOnFreshDeal(state, state.GetTrickWinner(), lcg,
                                  [&](SpadesAI& p) { return LineKey(p, SPADES_EVENT_TRICKDONE, -1); });
            state.RecordTrick();
            state.ClearTrick();
            state.Live().m_nTrickNumber++;
        }
    }
    // A game has at most 8 comparisons in the bidding and 8 in each of 13 tricks, 112 in all, so
    // nine games give up to 1008. More than 540 must have found a valid fresh deal.
    EXPECT_GT(m_checked, 9 * 60);
}

}  // namespace spadesai_seatview_tests
