// The Tarot computer player decides from its seat's view alone: at every decision of seeded
// hands, the cards the seat cannot see are dealt afresh (the other hands and a hidden chien,
// each holder keeping its number of cards, its shown voids and the poignee it showed) and every bid, discard,
// declaration and card, and the generator's next draw, stay the same.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/tarot/tarotai.h"
#include "Card/tarot/tarotseatview.h"
#include "kivlib/platform/random.h"
#include "tests/Card/tarot/tarottesttable.h"
#include "tests/support/apptestfixture.h"

namespace tarotai_seatview_tests {

using namespace tarot_test;

class ViewHost : public CardGameHost {
public:
    explicit ViewHost(int skill) {
        TarotGameData data;
        data.m_nSkillLevel = skill;
        data.m_bAllowMisere = 1;
        data.m_bDeclareBeforePlaying = 1;
        data.Write(block, sizeof block);
    }
    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < 4; }
    uint8_t block[TAROT_GAME_DATA_SIZE] = {};
};

// Whether the holder (a seat, or -1 the chien) may hold the card as far as the seat deciding
// can tell: no card of a suit the holder showed out of, no trump above what its play allows,
// and in a chien whose trumps were shown only plain cards that may be discarded.
bool MayHold(const TarotSeatView& view, const TarotState& state, int holder, CardCode card) {
    const int suit = GetSuit(card);
    if (holder == -1) return !view.WasChienShown() || TarotState::IsPlainDiscard(card);
    if (suit != TAROT_EXCUSE && view.IsKnownVoid(holder, suit)) return false;
    return suit != TAROT_TRUMPS || GetRank(card) <= state.GetHighestPossibleTrump(holder);
}

// The hidden cards of the position dealt afresh among their holders, each keeping its number
// of cards and what the play has shown of it.
void Redeal(TarotState& state, int seat, std::mt19937& shuffle) {
    const TarotSeatView view(state, seat);
    std::vector<CardCode*> slots;
    std::vector<int> holders;
    for (int other = 0; other < TAROT_NUM_PLAYERS; other++) {
        if (other == seat) continue;
        CardCode* hand = state.GetHand(other);
        const CardCode* shown = view.GetShownPoignee(other);
        for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD; i++)
            if (!HasCard(shown, TAROT_POIGNEE_SLOTS, hand[i])) {
                slots.push_back(&hand[i]);
                holders.push_back(other);
            }
    }
    CardCode* chien = state.GetChien();
    for (int i = 0; i < TAROT_CHIEN_SIZE; i++)
        if (chien[i] != EMPTY_CARD && view.GetKnownChienCard(i) == EMPTY_CARD) {
            slots.push_back(&chien[i]);
            holders.push_back(-1);
        }
    std::vector<CardCode> cards;
    for (CardCode* slot : slots) cards.push_back(*slot);
    for (int attempt = 0; attempt < 200; attempt++) {
        std::vector<CardCode> pool = cards;
        std::shuffle(pool.begin(), pool.end(), shuffle);
        std::vector<CardCode> dealt(slots.size(), EMPTY_CARD);
        bool whole = true;
        for (size_t i = 0; i < slots.size() && whole; i++) {
            whole = false;
            for (size_t j = 0; j < pool.size(); j++)
                if (MayHold(view, state, holders[i], pool[j])) {
                    dealt[i] = pool[j];
                    pool.erase(pool.begin() + static_cast<long>(j));
                    whole = true;
                    break;
                }
        }
        if (!whole) continue;
        for (size_t i = 0; i < slots.size(); i++) *slots[i] = dealt[i];
        for (int other = 0; other < TAROT_NUM_PLAYERS; other++)
            if (other != seat) TarotState::SortTarotCards(state.GetHand(other), TAROT_HAND_SLOTS);
        return;
    }
}

class TarotSeatViewTest : public dravo_test::AppSandboxTest {
protected:
    // The decision on the position and on a copy with the hidden cards dealt afresh, each from
    // the same generator state: equal answers and equal next draws.
    template <class Decide>
    void Check(const TarotState& state, int seat, Decide decide, const std::string& what) {
        TarotState copy(&m_host);
        copy.Live() = state.Live();
        Redeal(copy, seat, m_shuffle);
        TarotAI other(copy);
        const int32_t seed = static_cast<int32_t>(m_shuffle() & 0x7FFFFFFF);
        SeedSelfPlayRandom(seed);
        const std::string a = decide(m_ai);
        const int drawA = RandomInt(1 << 30);
        SeedSelfPlayRandom(seed);
        const std::string b = decide(other);
        const int drawB = RandomInt(1 << 30);
        EXPECT_EQ(a, b) << what << " seat " << seat;
        EXPECT_EQ(drawA, drawB) << what << " seat " << seat;
        m_checks++;
    }

    // One hand from the seed decided by the computer player, every decision checked.
    void PlayHand(int32_t seed) {
        SeedSelfPlayRandom(seed);
        m_state.Init();
        m_state.NewGame();
        TarotStateBlock& live = m_state.Live();
        int seat = TarotState::GetNextSeat(m_state.GetDealer());
        for (int next = 0, packet = 0; packet < 24; packet++, seat = TarotState::GetNextSeat(seat))
            for (int n = 0; n < 3; n++)
                AddCard(m_state.GetHand(seat), TAROT_HAND_SLOTS, live.m_awDeck[next++]);
        for (int n = 0; n < TAROT_CHIEN_SIZE; n++) m_state.GetChien()[n] = live.m_awDeck[72 + n];
        for (int s = 0; s < TAROT_NUM_PLAYERS; s++)
            TarotState::SortTarotCards(m_state.GetHand(s), TAROT_HAND_SLOTS);
        live.m_nTrickNumber = 1;
        live.m_nPhase = TAROT_PHASE_BIDDING;
        const int skill = m_state.GetSkillLevel();
        for (int bidder = m_state.GetNextBidder(); bidder != -1; bidder = m_state.GetNextBidder()) {
            Check(
                m_state, bidder, [&](TarotAI& ai) { return std::to_string(ai.ChooseBid(bidder, skill)); },
                "bid");
            m_state.SetBid(bidder, m_ai.ChooseBid(bidder, skill));
        }
        int taker = -1;
        const int bid = m_state.GetHighestBid(&taker);
        if (bid <= TAROT_BID_PASS) return;
        m_state.SetTaker(taker);
        if (bid <= TAROT_BID_GARDE) {
            for (int i = 0; i < TAROT_CHIEN_SIZE; i++)
                AddCard(m_state.GetHand(taker), TAROT_HAND_SLOTS, m_state.GetChien()[i]);
            ClearCards(m_state.GetChien(), TAROT_CHIEN_SIZE);
            TarotState::SortTarotCards(m_state.GetHand(taker), TAROT_HAND_SLOTS);
            live.m_nPhase = TAROT_PHASE_DISCARD;
            const auto discard = [&](TarotAI& ai) {
                CardCode out[TAROT_CHIEN_SIZE];
                ai.ChooseDiscards(taker, skill, out);
                std::string text;
                for (CardCode card : out) text += std::to_string(card) + " ";
                return text;
            };
            Check(m_state, taker, discard, "discard");
            CardCode out[TAROT_CHIEN_SIZE];
            m_ai.ChooseDiscards(taker, skill, out);
            for (CardCode card : out) {
                RemoveCard(m_state.GetHand(taker), TAROT_HAND_SLOTS, card);
                AddCard(m_state.GetChien(), TAROT_CHIEN_SIZE, card);
            }
        }
        live.m_nPhase = TAROT_PHASE_DECLARATIONS;
        for (int declarer = m_state.GetNextDeclarer(); declarer != -1; declarer = m_state.GetNextDeclarer()) {
            const auto declare = [&](TarotAI& ai) {
                const TarotDeclaration d = ai.Declare(declarer, skill);
                return std::to_string(d.poignee) + (d.misere ? " misere" : "");
            };
            Check(m_state, declarer, declare, "declaration");
            const TarotDeclaration d = m_ai.Declare(declarer, skill);
            if (d.misere) m_state.SetMisere(declarer, true);
            m_state.SetPoignee(declarer, d.poignee);
            if (d.poignee > 0) {
                m_state.DeclarePoignee(declarer, d.poignee);
                m_state.ReturnPoigneeCards(declarer, true);
            }
        }
        live.m_nPhase = TAROT_PHASE_PLAY;
        while (m_state.GetTrickNumber() <= TAROT_NUM_TRICKS) {
            const int player = m_state.GetNextPlayer();
            ASSERT_NE(player, -1);
            const auto card = [&](TarotAI& ai) { return std::to_string(ai.ChooseCard(player, skill)); };
            Check(m_state, player, card, "card in trick " + std::to_string(m_state.GetTrickNumber()));
            const CardCode chosen = m_ai.ChooseCard(player, skill);
            ASSERT_NE(chosen, EMPTY_CARD);
            char text[CARD_TEXT_SIZE];
            GetCardText(text, GetRank(chosen), GetSuit(chosen), true);
            Play(m_state, text);
        }
    }

    void PlaySkill(int skill) {
        ViewHost host(skill);
        std::copy(host.block, host.block + TAROT_GAME_DATA_SIZE, m_host.block);
        for (int32_t seed = 1; seed <= 12; seed++) PlayHand(seed * 7919 + skill);
    }

    ViewHost m_host{2};
    TarotState m_state{&m_host};
    TarotAI m_ai{m_state};
    std::mt19937 m_shuffle{12345};
    int m_checks = 0;
};

TEST_F(TarotSeatViewTest, HiddenCardsDealtAfreshChangeNoDecisionAtAnySkill) {
    for (int skill = 1; skill <= 3; skill++) PlaySkill(skill);
    EXPECT_GT(m_checks, 500);
    EXPECT_EQ(CountInLog("Assert: "), 0) << LogText();
}

}  // namespace tarotai_seatview_tests
