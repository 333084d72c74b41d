// The Spades computer player's attack on an opponent's nil (expert only): every legal card of
// the hand gets a score from the formula for the intact nils and, when following, the leader;
// the best score is played, equal scores going to the later hand slot.
#include "Card/spades/ai/spadesai.h"
#include "kivlib/platform/kivassert.h"

#define SPADES_AI_ASSERT(text) CheckFailed(text, __LINE__)

CardCode SpadesAICore::LeadToSetNil() {
    return PickBestScoredCard(true, IsNilIntact(m_nLeftOpp), IsNilIntact(m_nRightOpp));
}

CardCode SpadesAICore::FollowToSetNil() {
    return PickBestScoredCard(false, IsNilIntact(m_nLeftOpp), IsNilIntact(m_nRightOpp));
}

CardCode SpadesAICore::PickBestScoredCard(bool lead, bool leftNil, bool rightNil) {
    if (!MoreAdvanced()) SPADES_AI_ASSERT("MoreAdvanced()");
    if (!leftNil && !rightNil) {
        SPADES_AI_ASSERT("opponent1Nil || opponent2Nil");
        return EMPTY_CARD;
    }
    int best = -1;
    int64_t bestKey = 0;
    for (int slot = 0; slot < SPADES_HAND_SIZE; slot++) {
        if (m_aHand[slot] == EMPTY_CARD || !IsLegal(m_aHand[slot])) continue;
        const int32_t score =
            lead ? SetNilLeadScore(slot, leftNil, rightNil) : SetNilFollowScore(slot, leftNil, rightNil);
        const int64_t key = static_cast<int64_t>(score) * 13 + slot;
        if (best < 0 || key > bestKey) {
            best = slot;
            bestKey = key;
        }
    }
    if (best < 0) {
        SPADES_AI_ASSERT("false");
        return EMPTY_CARD;
    }
    return m_aHand[best];
}

int32_t SpadesAICore::SetNilLeadScore(int slot, bool leftNil, bool rightNil) {
    const CardCode card = m_aHand[slot];
    if (leftNil && rightNil) return LeadKeyBothNil(card);
    return LeadKeyOneNil(card, leftNil ? m_nLeftOpp : m_nRightOpp, leftNil, m_state.AreSpadesBroken(false));
}

int32_t SpadesAICore::LeadKeyOneNil(CardCode card, int n, bool leftNil, bool broken) {
    const int o = SpadesState::AcrossSeat(n);
    const int p = m_nPartner;
    const int s = GetSuit(card), r = GetRank(card);
    const bool side = s != SPADES;
    const int above = CountOutstandingAbove(s, r), below = CountOutstandingBelow(s, r);
    const bool made = HaveWeMadeBid();
    int b = IsNilSafeInSuit(n, s) ? -r - 30 : IsNilFairlySafeInSuit(n, s) ? -r - 5 : 20 - r;
    if (!side) {
        if (!broken) return b - 10000;
        const int oBid = m_state.GetBid(o);
        b += 60 - 18 * (oBid > 0 ? oBid : 0);
    }
    if (IsSuitHeldOnlyByMe(s)) return leftNil ? b + 2 * r - 1000 : b - 1000;
    const bool voidO = IsVoid(o, s), voidP = IsVoid(p, s);
    const bool applyO = side || !broken;
    int v;
    if (IsVoid(n, s) || above == 0) {
        v = b - 500;
        if (!made && GetRankAmongUnplayed(card) == 1) v += 2 * r;
        if (voidO) v -= 250;
    } else {
        const int u = CountUnplayed(s) - CountMyCards(s);
        if (leftNil) {
            if (u == 1)
                v = voidP ? b - 100 : b - 200;
            else if (u == 2)
                v = (voidP ? b + 50 : b + 10) - (voidO && applyO ? 30 : 0);
            else
                v = b + 10 * above - 20 * below + (voidP ? 30 : 0) - (voidO && applyO ? 60 : 0);
        } else {
            if (u == 1)
                v = voidP ? b - 50 : b - 100;
            else if (u == 2)
                v = voidP ? b + 50 : b + 10;
            else
                v = b + 10 * above - 20 * below + (voidP ? 15 : 0);
            if (u != 1 && voidO && applyO) v -= 30;
        }
    }
    const int q = GetPositionFromBottom(card, true);
    if (CountTimesLedBy(p, s) > 0) v += 50 - 20 * q;
    const int shortness = 25 - 7 * GetDealtLength(s);
    if (shortness > 0 && applyO) v += shortness;
    if (leftNil) {
        v += (voidO ? 10 : 30) * CountLeadsNextWentOver(n, s) - 20 * CountLeadsNextWentUnder(n, s);
        if (!voidP) v += 20 * CountLeadsThirdUnderSecond(p, s) - 20 * CountLeadsThirdOverSecond(p, s);
    } else if (!voidO) {
        v += 30 * CountLeadsNextWentUnder(o, s) - 15 * CountLeadsNextWentOver(o, s);
    }
    return v - 3 * CountTimesLed(s);
}

int32_t SpadesAICore::LeadKeyBothNil(CardCode card) {
    const int s = GetSuit(card), r = GetRank(card);
    int d = IsNilSafeInSuit(m_nLeftOpp, s) ? 10 - 3 * r
                                           : 20 - 3 * r - (IsNilFairlySafeInSuit(m_nLeftOpp, s) ? 5 : 0);
    if (IsNilSafeInSuit(m_nRightOpp, s))
        d -= 10;
    else if (IsNilFairlySafeInSuit(m_nRightOpp, s))
        d -= 5;
    if (s == SPADES) return d - 10000;
    if (IsSuitHeldOnlyByMe(s)) return d + 2 * r - 1000;
    const int above = CountOutstandingAbove(s, r), below = CountOutstandingBelow(s, r);
    const bool voidLeft = IsVoid(m_nLeftOpp, s), voidRight = IsVoid(m_nRightOpp, s);
    int o;
    if ((voidLeft && voidRight) || above == 0)
        o = d - 500;
    else
        o = d + 10 * above - 20 * below + (IsVoid(m_nPartner, s) ? 45 : 0) - (voidLeft || voidRight ? 50 : 0);
    if (CountTimesLedBy(m_nPartner, s) > 0) o += 50 - 20 * GetPositionFromBottom(card, true);
    const int shortness = 25 - 7 * GetDealtLength(s);
    if (shortness > 0) o += shortness;
    return o - 3 * CountTimesLed(s);
}

int32_t SpadesAICore::SetNilFollowScore(int slot, bool leftNil, bool rightNil) {
    const CardCode card = m_aHand[slot];
    const int led = m_nLedSuit;
    const int s = GetSuit(card), r = GetRank(card);
    const bool ruff = s == SPADES && led != SPADES;
    const bool follow = s == led;
    const int above = CountOutstandingAbove(s, r), below = CountOutstandingBelow(s, r);
    const bool made = HaveWeMadeBid();
    const int leader = m_nLeader;
    const CardCode leadCard = m_state.GetPlayerCardPlayed(leader);
    const int g = GetRank(leadCard);
    const auto disc = [&]() { return 3 * below - 2 * above; };
    const auto dealt = [&]() { return GetDealtLength(s); };
    const auto isSpadeOnSide = [&](CardCode c) {
        return c != EMPTY_CARD && GetSuit(c) == SPADES && led != SPADES;
    };
    const auto followedAbove = [&](CardCode c, int rank) {
        return c != EMPTY_CARD && GetSuit(c) == led && GetRank(c) > rank;
    };
    // Whether the right opponent, the last before me, wins the trick over the left's lead and partner.
    const auto rightWinsOverLeftLead = [&]() {
        const CardCode o = m_nPartnerCard, v = m_nRightCard;
        if (led == SPADES)
            return GetSuit(v) == SPADES && GetRank(v) > g &&
                   (GetSuit(o) != SPADES || GetRank(v) > GetRank(o));
        if (GetSuit(v) == SPADES) return GetSuit(o) != SPADES || GetRank(o) < GetRank(v);
        if (GetSuit(v) != led) return false;
        if (GetSuit(o) == SPADES || g >= GetRank(v) || (GetSuit(o) == led && GetRank(o) >= GetRank(v)))
            return false;
        return true;
    };
    if (leftNil && !rightNil) {
        const int left = m_nLeftOpp, right = m_nRightOpp;
        const bool leftIn = !IsVoid(left, led);
        const auto discard = [&](bool lowForVoid) {
            return disc() - (IsVoid(left, s) ? 7 : 0) +
                   (IsVoid(right, s) && !IsVoid(right, SPADES) ? 30 : 0) + (lowForVoid ? 13 - r : r) -
                   (IsVoid(m_nPartner, s) ? 5 : 0);
        };
        if (leader == right) {
            if (ruff) return IsVoid(left, led) && IsVoid(left, SPADES) ? 1000 - r : -1000 - r;
            if (follow) {
                if (r > g) {
                    const int a = CountOutstandingAbove(led, g);
                    if (leftIn || made) return a == above ? r + 50020 : r - 8 * (a - above) + 49970;
                    return 50050 - r;
                }
                return leftIn || made ? r + 50000 : 50013 - r;
            }
            return discard(!(leftIn || made));
        }
        if (leader == m_nPartner) {
            const CardCode o = m_nRightCard;
            const bool rightRuffed = isSpadeOnSide(o);
            const bool rightOver = followedAbove(o, g);
            if (ruff) {
                if (!rightRuffed)
                    return IsVoid(left, led) && IsVoid(left, SPADES) && rightOver ? 1000 - r : -1000 - r;
                if (IsVoid(left, SPADES) && !made) return 50 - r;
                const int a = CountOutstandingAbove(SPADES, GetRank(o));
                return a == above ? r + 20 : r - 8 * (a - above) - 30;
            }
            if (follow) {
                if (rightRuffed) return leftIn || made ? r + 50020 : 50020 - r;
                const int x = rightOver ? GetRank(o) : g;
                if (r > x) {
                    if (!leftIn) return 50050 - r;
                    const int a = CountOutstandingAbove(led, x);
                    return a == above ? r + 50020 : r - 8 * (a - above) + 49970;
                }
                return leftIn || made ? r + 50000 : 50013 - r;
            }
            return discard(IsVoid(left, s) && !made);
        }
        if (leader == left) {
            const bool beaten = followedAbove(m_nPartnerCard, g) || followedAbove(m_nRightCard, g) ||
                                isSpadeOnSide(m_nPartnerCard) || isSpadeOnSide(m_nRightCard);
            if (!beaten || (!ruff && !follow)) {
                if (ruff) return r - 10000;
                if (follow) return r > g ? r + 49800 : r + 50000;
                return r - 2 * dealt();
            }
            return ruff ? r + 10000 : r + 50000;
        }
        SPADES_AI_ASSERT("false");
        return 0;
    }
    if (rightNil && !leftNil) {
        const int left = m_nLeftOpp, right = m_nRightOpp;
        const auto discard = [&]() {
            return disc() - (IsVoid(right, s) ? 7 : 0) + (IsVoid(left, s) && !IsVoid(left, SPADES) ? 30 : 0) +
                   (IsVoid(right, s) && !made ? 13 - r : r) - (IsVoid(m_nPartner, s) ? 5 : 0);
        };
        if (leader == right) {
            if (ruff) return g > 3 ? r - 10000 : r + 10000;
            if (follow) return 3 < g && g < r ? r + 49980 : r + 50000;
            return r - 2 * dealt();
        }
        if (leader == m_nPartner) {
            const CardCode oc = m_nRightCard;
            const int o = GetRank(oc), h = g;
            const bool ruffed = isSpadeOnSide(oc);
            const bool over = followedAbove(oc, h);
            const bool discarded = !ruffed && GetSuit(oc) != led;
            if (ruff) return over || (ruffed && o < r) ? r - 1000 : r + 1000;
            if (follow) {
                if (ruffed || over) {
                    if (ruffed && !made) return 50020 - r;
                    return ruffed || o >= r ? r + 50020 : r + 49980;
                }
                if (!discarded || h >= r) return !discarded || made ? r + 50000 : 50000 - r;
                if (made) return 49950 - r;
                if (GetRankAmongUnplayed(card) == 1) return r + 50100;
                return r + 50000 + 5 * (CountOutstandingAbove(led, h) - above);
            }
            return discard();
        }
        if (leader == left) {
            const int v = GetRank(m_nRightCard);
            if (rightWinsOverLeftLead()) {
                if (ruff) return made ? r - 200 : -r - 200;
                if (follow) return r > v ? r + 49800 : made ? r + 50000 : 50000 - r;
                return -r - 2 * above + (IsVoid(left, s) && !IsVoid(left, SPADES) ? 30 : 0);
            }
            if (ruff) return r + 100;
            if (follow) return r + 50000;
            return r + discard();
        }
        SPADES_AI_ASSERT("false");
        return 0;
    }
    // Both nils intact.
    if (leader == m_nRightOpp) {
        if (ruff) return -r - 10000;
        if (follow) return r < g ? r + 50050 : 50000 - r;
        return -r - 2 * dealt();
    }
    if (leader == m_nPartner) {
        const CardCode oc = m_nRightCard;
        const int o = GetRank(oc);
        const bool ruffed = isSpadeOnSide(oc);
        const bool over = followedAbove(oc, g);
        if (ruff) return ruffed && o > r ? r + 1000 : -r - 1000;
        if (follow) {
            const int t = ruffed ? r + 50000 : !over ? 50000 : o < r ? 49980 - r : r + 50020;
            return r < g || CountOutstandingAbove(led, g) == above ? r + t + 20 : t - r - 20;
        }
        return r + disc() + (IsVoid(m_nLeftOpp, s) ? 4 : 0) + (IsVoid(m_nRightOpp, s) ? 4 : 0) -
               (IsVoid(m_nPartner, s) ? 5 : 0);
    }
    if (leader == m_nLeftOpp) {
        const bool rightWins = rightWinsOverLeftLead();
        const bool partnerWins =
            !rightWins && (isSpadeOnSide(m_nPartnerCard) || followedAbove(m_nPartnerCard, g));
        if (partnerWins) {
            if (ruff) return r + 100;
            if (follow) return r + 50000;
            return r - 2 * dealt();
        }
        const int w = rightWins ? GetRank(m_nRightCard) : g;
        if (ruff) return r - 200;
        if (follow) return r > w ? 49900 - r : r + 50000;
        return r + 2 * below;
    }
    SPADES_AI_ASSERT("false");
    return 0;
}

#undef SPADES_AI_ASSERT
