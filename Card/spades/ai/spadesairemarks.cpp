// The Spades characters' remarks: every bid announced, a surprising ruff, a trick that sets a
// nil, reaches ten bags, makes or sets a contract, and a scored hand that ends the game or made
// a nil.
#include "Card/spades/ai/spadesai.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define SPADES_AI_ASSERT(text) CheckFailed(text, __LINE__)

namespace spades_ai_remarks {

constexpr int kBadResultForMe = 1046;
constexpr int kBothTeamsSet = 1050;
constexpr int kGoodResultForMe = 1063;
constexpr int kGoodResultForOpponentHuman = 1064;
constexpr int kITrumpSurprisingly = 1087;
constexpr int kYouTrumpSurprisingly = 1163;
constexpr int kOpponentsMadeBid = 1135;
constexpr int kOpponentsSetYou = 1136;
constexpr int kOpponentsSetYouBig = 1137;
constexpr int kOpponentsWinBarely = 1138;
constexpr int kOpponentsWinBig = 1139;
constexpr int kOpponentsWinGame = 1140;
constexpr int kPartnersMadeBid = 1141;
constexpr int kPartnersSetThem = 1142;
constexpr int kPartnersSetThemBig = 1143;
constexpr int kIBidDoubleNil = 4132;
constexpr int kIBidNil = 4133;
constexpr int kWeExceedBagLimit = 4134;
constexpr int kWeLostNil = 4135;
constexpr int kWeMadeDoubleNil = 4136;
constexpr int kWeMadeNil = 4137;
constexpr int kYouLostNil = 4138;
constexpr int kYouMadeDoubleNil = 4139;
constexpr int kYouMadeNil = 4140;

int BidSituation(int bid) {
    static constexpr int kHigh[] = {1123, 1057, 1127, 1124};  // 10 to 13
    if (bid >= 1 && bid <= 9) return 1107 + bid;
    return bid >= 10 && bid <= 13 ? kHigh[bid - 10] : -1;
}

}  // namespace spades_ai_remarks

bool SpadesAICore::Fill(LineRequest& line, int speaker, int situation, int general, double chance,
                        double importance) {
    if (speaker < 0 || speaker >= SPADES_NUM_PLAYERS) {
        SPADES_AI_ASSERT("false");
        return false;
    }
    line = LineRequest();
    line.m_nSpeaker = speaker;
    line.m_nSituation = situation;
    line.m_nGeneralSituation = general;
    line.m_dGeneralChance = chance;
    line.m_dImportance = importance;
    return true;
}

bool SpadesAICore::ChooseLine(int event, LineRequest& line, int seat, bool firstDown, bool secondDown) {
    bool anyAI = false;
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) anyAI = anyAI || IsAI(s);
    if (!anyAI) return false;
    switch (event) {
        case SPADES_EVENT_BID:
            return RemarkOnBid(line, seat);
        case SPADES_EVENT_CARDPLAYED:
            return RemarkOnCard(line, seat);
        case SPADES_EVENT_TRICKDONE:
            return RemarkOnTrick(line);
        case SPADES_EVENT_HANDSCORED:
            return RemarkOnHand(line, firstDown, secondDown);
        default:
            return false;
    }
}

bool SpadesAICore::RemarkOnBid(LineRequest& line, int seat) {
    using namespace spades_ai_remarks;
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS || (!IsAI(seat) && !m_state.Host().CanCharacterTalk(seat)))
        return false;
    const int bid = m_state.GetBid(seat);
    const int situation =
        bid == 0 ? (m_state.IsDoubleNil(seat) ? kIBidDoubleNil : kIBidNil) : BidSituation(bid);
    if (situation < 0) return false;
    return Fill(line, seat, situation, -1, 0.0, 1.0);
}

bool SpadesAICore::RemarkOnCard(LineRequest& line, int seat) {
    using namespace spades_ai_remarks;
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS) {
        SPADES_AI_ASSERT("false");
        return false;
    }
    const CardCode card = m_state.GetPlayerCardPlayed(seat);
    const CardCode lead = m_state.GetPlayerCardPlayed(m_state.GetLeader());
    if (card == EMPTY_CARD || lead == EMPTY_CARD) {
        SPADES_AI_ASSERT("false");
        return false;
    }
    const int led = GetSuit(lead);
    const int trick = m_state.GetTrickNumber();
    if (GetSuit(card) != SPADES || led == SPADES ||
        (trick > 1 && m_state.HadShownOutBy(trick - 1, seat, led)) ||
        m_state.CountCardsPlayedOfSuit(led) >= 8)
        return false;
    if (IsAI(seat)) return Fill(line, seat, kITrumpSurprisingly, -1, 0.5, 1.0);
    const int speaker = m_state.Host().GetRandomAIPlayer();
    if (speaker < 0 || speaker == SpadesState::AcrossSeat(seat)) return false;
    return Fill(line, speaker, kYouTrumpSurprisingly, -1, 0.5, 1.0);
}

bool SpadesAICore::RemarkOnTrick(LineRequest& line) {
    using namespace spades_ai_remarks;
    const int w = m_state.GetTrickWinner();
    if (w < 0 || w >= SPADES_NUM_PLAYERS || m_state.GetPlayerCardPlayed(w) == EMPTY_CARD) {
        SPADES_AI_ASSERT("false");
        return false;
    }
    const int p = SpadesState::AcrossSeat(w);
    const auto counted = [](int bid) { return bid > 0 ? bid : 0; };
    const int wBid = m_state.GetBid(w), pBid = m_state.GetBid(p);
    const int b = counted(wBid) + counted(pBid);
    // The tricks each seat has won, counted once for the remark.
    int won[SPADES_NUM_PLAYERS];
    m_state.CountTricksWon(won);
    const int t = won[w] + won[p] + 1;
    const int c = SPADES_HAND_SIZE - m_state.GetTrickNumber();
    int bags = 0;
    m_state.GetTeamScore(w, &bags);
    if (wBid == 0 && won[w] == 0) {
        if (IsAI(w)) return Fill(line, w, kWeLostNil, kBadResultForMe, 0.1, 1.0);
        if (IsAI(p)) return Fill(line, p, kYouLostNil, kBadResultForMe, 0.1, 1.0);
        return false;
    }
    if (t - b == 10 - bags) {
        if (IsAI(w)) return Fill(line, w, kWeExceedBagLimit, kBadResultForMe, 0.1, 1.0);
        if (IsAI(p) && pBid != 0) return Fill(line, p, kWeExceedBagLimit, -1, 0.5, 1.0);
        return false;
    }
    if (t == b && wBid != 0 && pBid != 0) {
        if (IsAI(w)) {
            int situation = kPartnersMadeBid;
            if (IsAI(p)) situation = RandomInt(2) != 0 ? kGoodResultForMe : kOpponentsMadeBid;
            return Fill(line, w, situation, -1, 0.5, 1.0);
        }
        if (IsAI(p))
            return Fill(line, p, RandomInt(2) != 0 ? kPartnersMadeBid : kGoodResultForMe, -1, 0.5, 1.0);
        return false;
    }
    const int q = SpadesState::NextSeat(w), q2 = SpadesState::AcrossSeat(q);
    const int qBid = counted(m_state.GetBid(q)) + counted(m_state.GetBid(q2));
    const int qTricks = won[q] + won[q2];
    const bool qNil = m_state.GetBid(q) == 0 || m_state.GetBid(q2) == 0;
    if (qNil || qBid != qTricks + c + 1 || (!IsAI(w) && !IsAI(p))) {
        const CardCode winning = m_state.GetPlayerCardPlayed(w);
        const int led = GetSuit(m_state.GetPlayerCardPlayed(m_state.GetLeader()));
        if (IsAI(w) && t < b && b - t <= c && GetSuit(winning) == SPADES && led != SPADES)
            return Fill(line, w, kGoodResultForMe, -1, 0.5, 0.5);
        int speaker = -1;
        for (int s = 0; s < SPADES_NUM_PLAYERS; s++) {
            const CardCode card = m_state.GetPlayerCardPlayed(s);
            if (IsAI(s) && !HasTeamMade(s, won) && s != w && s != p && GetSuit(card) == led &&
                GetRank(card) >= KING && m_state.GetBid(s) != 0)
                speaker = s;
        }
        if (speaker < 0) return false;
        return Fill(line, speaker, kBadResultForMe, -1, 0.5, 0.25);
    }
    const int speaker = IsAI(w) ? w : p;
    int situation;
    if (qBid < 8)
        situation = RandomInt(2) != 0 ? kOpponentsSetYou : kPartnersSetThem;
    else
        situation = (!IsAI(q) || !IsAI(q2)) ? kOpponentsSetYouBig : kPartnersSetThemBig;
    return Fill(line, speaker, situation, kGoodResultForMe, 0.1, 1.0);
}

// A made nil or double nil: the bidder's own remark, or a computer's about a human's.
bool SpadesAICore::NilMadeRemark(LineRequest& line, bool doubleNil) {
    using namespace spades_ai_remarks;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++) {
        if (m_state.GetBid(seat) != 0 || m_state.GetTricksWon(seat) != 0 ||
            m_state.IsDoubleNil(seat) != doubleNil)
            continue;
        if (IsAI(seat))
            return Fill(line, seat, doubleNil ? kWeMadeDoubleNil : kWeMadeNil, kGoodResultForMe, 0.5, 1.0);
        const int left = SpadesState::NextSeat(seat);
        const int across = SpadesState::AcrossSeat(left);
        const int partner = SpadesState::AcrossSeat(seat);
        if (IsAI(left) && RandomInt(4) == 0)
            return Fill(line, left, kGoodResultForOpponentHuman, -1, 0.5, 1.0);
        if (IsAI(across) && RandomInt(4) == 0)
            return Fill(line, across, kGoodResultForOpponentHuman, -1, 0.5, 1.0);
        if (IsAI(partner))
            return Fill(line, partner, doubleNil ? kYouMadeDoubleNil : kYouMadeNil, kGoodResultForMe, 0.1,
                        1.0);
    }
    return false;
}

bool SpadesAICore::RemarkOnHand(LineRequest& line, bool firstDown, bool secondDown) {
    using namespace spades_ai_remarks;
    const int ns = m_state.GetTeamScore(SPADES_SOUTH, nullptr);
    const int ew = m_state.GetTeamScore(SPADES_WEST, nullptr);
    if (m_state.IsGameOver() && ns != ew) {
        const bool nsLead = ns > ew;
        const int first = nsLead ? SPADES_NORTH : SPADES_WEST;
        const int second = SpadesState::AcrossSeat(first);
        if (IsAI(first) || IsAI(second)) {
            const int speaker = IsAI(first) ? first : second;
            const int d = nsLead ? ns - ew : ew - ns;
            int situation = d <= 50 ? kOpponentsWinBarely : d < 300 ? kOpponentsWinGame : kOpponentsWinBig;
            if (!IsAI(SpadesState::AcrossSeat(speaker))) situation += 6;
            return Fill(line, speaker, situation, -1, 0.5, 1.0);
        }
    }
    if (NilMadeRemark(line, true)) return true;
    if (firstDown && secondDown) {
        const int speaker = m_state.Host().GetRandomAIPlayer();
        if (speaker >= 0) return Fill(line, speaker, kBothTeamsSet, kBadResultForMe, 0.1, 1.0);
    }
    return NilMadeRemark(line, false);
}

#undef SPADES_AI_ASSERT
