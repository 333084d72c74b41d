// The computer player's card choice: play types, the two selectors and leading a trick.
#include <algorithm>

#include "Card/hearts/heartsai.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

#define AI_ASSERT(text) Assert(text, "heartsai", __LINE__)

namespace {

const CardCode kQueenOfSpades = MakeCard(QUEEN, SPADES);
const CardCode kJackOfDiamonds = MakeCard(JACK, DIAMONDS);

}  // namespace

const char* HeartsAI::GetPlayTypeName(int playType) {
    static const char kNames[18][50] = {
        "HIGHESTHEART",
        "HIGHESTUNDERQUEEN",
        "LOWESTNONPOINTCARD",
        "HIGHESTOFANYPOINTCARD",
        "QUEENSPADES",
        "HIGHEST",
        "SECONDHIGHEST",
        "LOWEST",
        "SECONDLOWEST",
        "MOSTDANGEROUSSPADE",
        "JUSTOVER",
        "JUSTUNDER",
        "LOWESTGUAR",
        "LOWESTOFANYSUIT",
        "GETRIDOFLEAD",
        "NOTQUEEN",
        "HIGHESTDIAMONDORJACK",
        "JACKDIAMONDS",
    };
    if (playType < 0 || playType > HEARTS_AI_JACKDIAMONDS) {
        AI_ASSERT("playType >= 0 && playType <= HEARTS_AI_JACKDIAMONDS");
        return "";
    }
    return kNames[playType];
}

void HeartsAI::LogPlay(int seat, CardCode card, int type) const {
    char text[CARD_TEXT_SIZE] = {};
    GetCardText(text, GetRank(card), GetSuit(card), false);
    DebugLog("Player %d played %s, reason: %s\n", seat, text, GetPlayTypeName(type));
}

CardCode HeartsAI::ChooseCard(int seat, int skill) {
    m_nLastPlayType = -1;
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) UpdateMoonTracking(seat, s, skill);
    SetSeat(seat, skill);
    ComputeSuitStrengths();
    if (CountMyCards(ANY_SUIT) == 1) {
        if (m_pHand[0] == EMPTY_CARD) AI_ASSERT("hand[0] != EMPTY_CARD");
        return m_pHand[0];
    }
    AnalyseHand();
    m_nLowSpades = CountMyCards(SPADES) - m_nHasQueenSpades - m_nHasKingSpades - m_nHasAceSpades;

    CardCode card;
    if (CountCardsOnTable() > 0) {
        card = ChooseFollowOrDiscard(seat);
    } else if (State().GetTrickNumber() == 1 && State().GetTwoOfClubsLeads()) {
        if (!MyHandHasCard(TWO, CLUBS)) AI_ASSERT("MyHandHasCard(TWO, CLUBS)");
        card = MakeCard(TWO, CLUBS);
    } else {
        card = ChooseLead(seat);
        // A rule whose suit offers no card it may lead (only the jack of diamonds or the card
        // it keeps) falls to the last lead rule instead of an arbitrary card.
        if (!IsRealCard(card) || !State().IsLegalPlay(seat, card, nullptr))
            card = PlayLeadType(seat, m_nPreferredSuit, HEARTS_AI_GETRIDOFLEAD, -1, -1);
    }
    if (IsRealCard(card) && State().IsLegalPlay(seat, card, nullptr)) return card;

    char text[CARD_TEXT_SIZE] = {};
    GetCardText(text, GetRank(card), GetSuit(card), false);
    DebugLog("Player %d cannot play %s, reason: %s, %s trick %d suspect %d\n", seat, text,
             m_nLastPlayType >= 0 ? GetPlayTypeName(m_nLastPlayType) : "none",
             CountCardsOnTable() ? "follow" : "lead", State().GetTrickNumber(), GetMoonSuspect(seat));
    AI_ASSERT("false");
    m_nFallbackCount++;
    m_nLastPlayType = -1;
    for (int i = 0; i < HEARTS_HAND_SIZE && m_pHand[i] != EMPTY_CARD; i++)
        if (State().IsLegalPlay(seat, m_pHand[i], nullptr)) return m_pHand[i];
    AI_ASSERT("false");
    return EMPTY_CARD;
}

// ---- Selectors ----

// The candidate search shared by both selectors; see the play types for what each type walks.
CardCode HeartsAI::SearchCandidates(int suit, int type, bool lead) {
    const bool cursor = !lead && type >= HEARTS_AI_JUSTOVER && type <= HEARTS_AI_LOWESTOFANYSUIT;
    const bool bonus = Bonus();
    int searchSuit = suit;
    if (type == HEARTS_AI_HIGHESTOFANYPOINTCARD) searchSuit = HEARTS;
    const bool underQueen = !lead && type == HEARTS_AI_HIGHESTUNDERQUEEN && suit == SPADES;

    // Rank cursor of types 10 to 13: the next held rank from r in the search direction.
    const bool down = type == HEARTS_AI_JUSTUNDER;
    int r = 0;
    auto heldAt = [&](int rank) {
        return MyHandHasCard(rank, searchSuit) &&
               (type != HEARTS_AI_LOWESTGUAR || IsWinningRank(rank, searchSuit));
    };
    auto restart = [&]() {
        switch (type) {
            case HEARTS_AI_JUSTOVER:
                r = bonus && !JackPlayed() ? 2 : GetHighestOnTable() + 1;
                break;
            case HEARTS_AI_JUSTUNDER:
                r = ACEHIGH;
                break;
            default:
                r = 2;
                break;
        }
    };
    if (cursor) {
        if (type == HEARTS_AI_LOWESTOFANYSUIT) {
            static const int kSuitOrder[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};
            int best = 0;
            for (int s : kSuitOrder) {
                const int low = GetMyLowestRank(s);
                if (low != 0 && (best == 0 || low < best)) {
                    best = low;
                    searchSuit = s;
                }
            }
            if (best == 0) return EMPTY_CARD;
            r = best;
        } else if (type == HEARTS_AI_JUSTOVER) {
            r = GetHighestOnTable() + 1;
            while (r <= ACEHIGH && !heldAt(r)) r++;
            if (r > ACEHIGH) {
                AI_ASSERT("false");
                return EMPTY_CARD;
            }
        } else if (type == HEARTS_AI_JUSTUNDER) {
            r = GetHighestOnTable() - 1;
            while (r >= 2 && !heldAt(r)) r--;
            if (r < 2) {
                AI_ASSERT("false");
                return EMPTY_CARD;
            }
        } else {
            r = 2;
            while (r <= ACEHIGH && !heldAt(r)) r++;
            if (r > ACEHIGH) return EMPTY_CARD;
        }
    }

    int held = underQueen ? CountMyCardsInRange(SPADES, 2, JACK) : CountMyCards(searchSuit);
    int i = (type == HEARTS_AI_SECONDHIGHEST || type == HEARTS_AI_SECONDLOWEST) && held >= 2 ? 2 : 1;

    auto next = [&]() -> CardCode {
        CardCode c = EMPTY_CARD;
        if (cursor) {
            const int step = down ? -1 : 1;
            while (r >= 2 && r <= ACEHIGH && !heldAt(r)) r += step;
            if (r >= 2 && r <= ACEHIGH) {
                c = MakeCard(r, searchSuit);
                r += step;
            } else {
                i = held;
                restart();
                while (r >= 2 && r <= ACEHIGH && !heldAt(r)) r += step;
                if (r >= 2 && r <= ACEHIGH) {
                    c = MakeCard(r, searchSuit);
                    r += step;
                }
            }
        } else if (type == HEARTS_AI_HIGHESTOFANYPOINTCARD) {
            c = MyHandHasCard(QUEEN, SPADES) ? kQueenOfSpades : GetMyHighest(HEARTS, i);
        } else if (underQueen) {
            int n = i;
            for (int rank = JACK; rank >= 2 && c == EMPTY_CARD; rank--)
                if (MyHandHasCard(rank, SPADES) && --n == 0) c = MakeCard(rank, SPADES);
        } else if (lead && type == HEARTS_AI_HIGHESTDIAMONDORJACK) {
            if (!MyHandHasCard(JACK, DIAMONDS) || m_nHighestDiamond == JACK) {
                c = GetMyHighest(DIAMONDS, i);
            } else {
                c = kJackOfDiamonds;
                for (int rank : {ACEHIGH, KING, QUEEN}) {
                    if (!State().IsCardPlayed(rank, DIAMONDS) && !MyHandHasCard(rank, DIAMONDS)) {
                        c = GetMyHighest(DIAMONDS, 1);
                        break;
                    }
                }
            }
        } else if (type == HEARTS_AI_LOWEST || type == HEARTS_AI_SECONDLOWEST) {
            c = GetMyLowest(searchSuit, i);
        } else {
            c = GetMyHighest(searchSuit, i);
        }
        i++;
        return c;
    };

    if (type == HEARTS_AI_HIGHESTOFANYPOINTCARD && !MyHandHasCard(QUEEN, SPADES) && CountMyCards(HEARTS) == 0)
        return EMPTY_CARD;
    CardCode candidate = next();
    bool finished = false;
    for (int pass = 0; pass < 64; pass++) {
        if (finished) return candidate;
        const bool isJack = candidate == kJackOfDiamonds && (lead || bonus);
        if (candidate != EMPTY_CARD && candidate != m_nKeepCard && !isJack) return candidate;
        if (type == HEARTS_AI_HIGHESTDIAMONDORJACK) return candidate;
        if (i > held) {
            finished = true;
            if (held == 1 ||
                ((type == HEARTS_AI_SECONDHIGHEST || type == HEARTS_AI_SECONDLOWEST) && held >= 2))
                i = 1;
        }
        if (!finished && isJack) DebugLog("Player %d avoids playing Jack of Diamonds...\n", m_nSeat);
        if (!finished && candidate != EMPTY_CARD && candidate == m_nKeepCard) {
            char text[CARD_TEXT_SIZE] = {};
            GetCardText(text, GetRank(candidate), GetSuit(candidate), false);
            DebugLog("Player %d avoids playing %s...\n", m_nSeat, text);
        }
        candidate = next();
    }
    return candidate;
}

CardCode HeartsAI::SelectLeadCard(int seat, int suit, int type) {
    switch (type) {
        case HEARTS_AI_HIGHEST:
        case HEARTS_AI_SECONDHIGHEST:
        case HEARTS_AI_LOWEST:
        case HEARTS_AI_SECONDLOWEST:
            return SearchCandidates(suit, type, true);
        case HEARTS_AI_HIGHESTDIAMONDORJACK:
            return SearchCandidates(DIAMONDS, type, true);
        case HEARTS_AI_GETRIDOFLEAD:
            return GetRidOfLead(seat);
        case HEARTS_AI_JACKDIAMONDS:
            return MyHandHasCard(JACK, DIAMONDS) ? kJackOfDiamonds : EMPTY_CARD;
        default:
            return EMPTY_CARD;
    }
}

CardCode HeartsAI::SelectFollowCard(int suit, int type) {
    switch (type) {
        case HEARTS_AI_HIGHESTHEART:
            return GetMyHighest(HEARTS, 1);
        case HEARTS_AI_HIGHESTUNDERQUEEN:
            return SearchCandidates(suit, suit == SPADES ? type : HEARTS_AI_HIGHEST, false);
        case HEARTS_AI_LOWESTNONPOINTCARD: {
            const bool bonus = Bonus();
            for (int rank = 2; rank <= ACEHIGH; rank++)
                for (int s : {CLUBS, DIAMONDS, SPADES}) {
                    if (!MyHandHasCard(rank, s)) continue;
                    const CardCode card = MakeCard(rank, s);
                    if (card == kQueenOfSpades || (bonus && card == kJackOfDiamonds)) continue;
                    return card;
                }
            return EMPTY_CARD;
        }
        case HEARTS_AI_QUEENSPADES:
            if (!MyHandHasCard(QUEEN, SPADES)) {
                AI_ASSERT("MyHandHasCard(QUEEN, SPADES)");
                return EMPTY_CARD;
            }
            return kQueenOfSpades;
        case HEARTS_AI_MOSTDANGEROUSSPADE:
            return MyHandHasCard(QUEEN, SPADES) ? kQueenOfSpades : GetMyHighest(SPADES, 1);
        case HEARTS_AI_JACKDIAMONDS:
            if (!Bonus() || !MyHandHasCard(JACK, DIAMONDS)) {
                AI_ASSERT("heartsState->GetJackDiamondsIsBonus() && MyHandHasCard(JACK, DIAMONDS)");
                return EMPTY_CARD;
            }
            return kJackOfDiamonds;
        case HEARTS_AI_GETRIDOFLEAD:
        case HEARTS_AI_NOTQUEEN:
            return EMPTY_CARD;
        default:
            return SearchCandidates(suit, type, false);
    }
}

CardCode HeartsAI::PlayLeadType(int seat, int suit, int type, int fallbackType, int avoidQueen) {
    if (seat != m_nSeat || !m_pHand) SetSeat(seat, m_nSkill);
    CardCode c = SelectLeadCard(seat, suit, type);
    if (c != EMPTY_CARD && (avoidQueen == -1 || c != kQueenOfSpades)) {
        LogPlay(seat, c, type);
        m_nLastPlayType = type;
        return c;
    }
    if (fallbackType < 0) {
        if (c != EMPTY_CARD) LogPlay(seat, c, type);
        m_nLastPlayType = type;
        return c;
    }
    c = SelectLeadCard(seat, suit, fallbackType);
    if (c != EMPTY_CARD) LogPlay(seat, c, fallbackType);
    m_nLastPlayType = fallbackType;
    return c;
}

CardCode HeartsAI::PlayFollowType(int suit, int type, int fallbackType) {
    CardCode c = SelectFollowCard(suit, type);
    int used = type;
    if (c == EMPTY_CARD || (fallbackType >= 0 && c == kQueenOfSpades)) {
        if (fallbackType < 0) {
            AI_ASSERT("false");
            m_nLastPlayType = type;
            return c;
        }
        c = SelectFollowCard(suit, fallbackType);
        used = fallbackType;
    }
    if (c != EMPTY_CARD) LogPlay(m_nSeat, c, used);
    m_nLastPlayType = used;
    return c;
}

// ---- Leading ----

CardCode HeartsAI::GetRidOfLead(int seat) const {
    (void)seat;
    const bool mayHearts = m_bMayLeadHearts;
    CardCode c = mayHearts ? GetMyLowestCard() : GetMyLowestOutside(HEARTS);
    for (int slot = 1; c != EMPTY_CARD && CountOutAbove(GetSuit(c), GetRank(c)) == 0; slot++) {
        if (slot >= HEARTS_HAND_SIZE || m_pHand[slot] == EMPTY_CARD) {
            c = EMPTY_CARD;
            break;
        }
        if (GetSuit(m_pHand[slot]) == HEARTS && !mayHearts) continue;
        c = m_pHand[slot];
    }
    if (c == EMPTY_CARD) c = GetMyLowestCard();
    if (c == kQueenOfSpades && CountOutAbove(SPADES, QUEEN) == 0) c = GetMyLowestOutside(SPADES);
    if (c == kJackOfDiamonds && Bonus() && QueenPlayed()) {
        if (CountOutAbove(DIAMONDS, JACK) == 0) return c;
        if (CountMyCards(DIAMONDS) > 1) {
            const CardCode other = GetMyLowestOutside(DIAMONDS);
            const CardCode second = GetMyLowest(DIAMONDS, 2);
            if (other != EMPTY_CARD && GetRank(other) < GetRank(second)) return other;
            return second;
        }
        c = GetMyLowestOutside(DIAMONDS);
    }
    if (c == EMPTY_CARD) c = GetMyLowestCard();
    if (c != EMPTY_CARD && GetSuit(c) == HEARTS && !mayHearts) c = GetMyLowestOutside(HEARTS);
    if (c == EMPTY_CARD) return EMPTY_CARD;
    return GetMyLowest(GetSuit(c), 1);
}

bool HeartsAI::ComputeMayLeadHearts() const {
    // Holding only hearts and the queen of spades does not free a heart lead: the rules refuse
    // it until the queen has fallen, so she leads first.
    return State().AreHeartsBroken(false) || AllHearts();
}

bool HeartsAI::AreSpadesEndangered() const {
    if (QueenPlayed() || (!m_nHasQueenSpades && !m_nHasKingSpades && !m_nHasAceSpades)) return false;
    int n = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (!CannotHold(seat, SPADES)) n++;
    const int o = CountOutAbove(SPADES, 1);
    if (o < n - 1) n = o + 1;
    if (n == 0) return false;
    const int p = m_nHasQueenSpades ? m_nHasKingSpades + m_nHasAceSpades : 0;
    return o / n >= p + m_nLowSpades;
}

void HeartsAI::ComputeLongestSuit() {
    m_nLongestSuit = -1;
    m_nPrevLongestSuit = -1;
    int best = -1;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        if (suit == HEARTS && !m_bMayLeadHearts) continue;
        const int n = CountMyCards(suit);
        if (n > best) {
            if (m_nLongestSuit != -1) m_nPrevLongestSuit = m_nLongestSuit;
            m_nLongestSuit = suit;
            best = n;
        }
    }
}

void HeartsAI::OrderSuits() {
    for (int p = 0; p < 4; p++) {
        const int suit = CLUBS + p;
        int v = m_aSuitStrength[suit];
        if (CountMyCards(suit) == 0) v = 11;
        if (suit == HEARTS && !m_bMayLeadHearts) v = -99;
        m_aSuitOrder[p] = suit;
        m_aSuitOrderValue[p] = v;
    }
    for (int p = 0; p < 3; p++)
        for (int q = p + 1; q < 4; q++)
            if (m_aSuitOrderValue[q] < m_aSuitOrderValue[p]) {
                std::swap(m_aSuitOrderValue[p], m_aSuitOrderValue[q]);
                std::swap(m_aSuitOrder[p], m_aSuitOrder[q]);
            }
    for (int p = 0; p < 4; p++) {
        if (m_aSuitOrderValue[p] != -99) continue;
        for (int q = p + 1; q < 4; q++)
            if (m_aSuitOrderValue[q] != -99) {
                m_aSuitOrder[p] = m_aSuitOrder[q];
                break;
            }
    }
    m_nSafestSuit = -1;
    m_nNextSafestSuit = -1;
    for (int p = 0; p < 4; p++) {
        if (m_aSuitOrderValue[p] == -99) continue;
        m_nSafestSuit = m_aSuitOrder[p];
        m_nNextSafestSuit = p < 3 ? m_aSuitOrder[p + 1] : -1;
        break;
    }
}

int HeartsAI::ChoosePreferredSuit(int excluded, bool allowHearts) const {
    int best = -1, bestCount = 0;
    for (int suit : {CLUBS, DIAMONDS, SPADES}) {
        if (suit == excluded) continue;
        const int n = CountMyCards(suit);
        if (n == 0) continue;
        if (suit == SPADES && !(QueenPlayed() || m_nHighestSpade < QUEEN)) continue;
        if (n > bestCount) {
            best = suit;
            bestCount = n;
        }
    }
    if (best != -1) return best;
    if ((m_bMayLeadHearts || allowHearts) && CountMyCards(HEARTS) > 0 && excluded != HEARTS) return HEARTS;
    return m_nLongestSuit;
}

bool HeartsAI::HoldsMaster(int suit) const {
    const int high = GetMyHighestRank(suit);
    return high != 0 && CountOutAbove(suit, high) == 0;
}

int HeartsAI::GetExitValue(int suit, int seat) const {
    const int b = CountMyCards(suit);
    if (b == 0) return -1;
    const int o = CountOutAbove(suit, 1);
    const int p = CountPlayersToPlay();
    const int s = CountSafeVoidOpponents(seat, suit);
    return o - b * std::min(o, p - s);
}

int HeartsAI::GetExitSuit(int seat) const {
    int best = -1, bestValue = 0;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        bool allowed = true;
        if (suit == DIAMONDS)
            allowed =
                !Bonus() || JackPlayed() || !MyHandHasCard(JACK, DIAMONDS) || CountMyCards(DIAMONDS) > 2;
        else if (suit == HEARTS)
            allowed = GetMyHighestRank(HEARTS) < 7 && m_bMayLeadHearts;
        else if (suit == SPADES)
            allowed = QueenPlayed() || m_nHighestSpade < QUEEN;
        if (!allowed) continue;
        const int value = GetExitValue(suit, seat);
        if (value > bestValue) {
            best = suit;
            bestValue = value;
        }
    }
    return best;
}

bool HeartsAI::PlanJackLead(int seat) {
    (void)seat;
    if (!Bonus() || JackPlayed() || m_nSkill == HEARTS_SKILL_BEGINNER) return false;
    if (m_nHighestDiamond > 10 && !MyHandHasCard(JACK, DIAMONDS)) m_nKeepCard = GetMyHighest(DIAMONDS, 1);
    if (!MyHandHasCard(QUEEN, DIAMONDS) && !QueenPlayed()) return false;
    if (m_nKeepCard != EMPTY_CARD && CountOutAbove(DIAMONDS, m_nHighestDiamond) == 0 &&
        5 - CountVoidToPlay(DIAMONDS) >= 13 - State().CountSuitPlayed(DIAMONDS) - CountMyCards(DIAMONDS))
        return true;
    if (State().GetTrickNumber() <= 11) return false;
    if (!MyHandHasCard(JACK, DIAMONDS)) {
        for (int suit : {CLUBS, HEARTS, SPADES}) {
            const int r = GetMyHighestRank(suit);
            if (CountOutAbove(suit, r) == 0) {
                m_nKeepCard = MakeCard(r, suit);
                return true;
            }
        }
    }
    return false;
}

void HeartsAI::AnalyseLead(int seat) {
    m_bMayLeadHearts = ComputeMayLeadHearts();
    m_bSpadesEndangered = AreSpadesEndangered();
    ComputeLongestSuit();
    m_nSafeOpponents = CountSafeOpponents(seat);
    OrderSuits();
    m_bSuspected = IsSuspected(seat);
    m_nHighestSpade = GetMyHighestRank(SPADES);
    m_nHighestDiamond = GetMyHighestRank(DIAMONDS);
    m_nPreferredSuit = ChoosePreferredSuit(-1, false);
    if ((m_nHighestSpade < QUEEN || QueenPlayed()) && HoldsMaster(SPADES))
        m_nMasterSuit = SPADES;
    else if (HoldsMaster(CLUBS))
        m_nMasterSuit = CLUBS;
    else if (HoldsMaster(DIAMONDS))
        m_nMasterSuit = DIAMONDS;
    else
        m_nMasterSuit = -1;
    m_nExitSuit = GetExitSuit(seat);
    m_nKeepCard = EMPTY_CARD;
    m_bJackPlan = PlanJackLead(seat);
}

bool HeartsAI::CanLoseLead(int seat, int suit) const {
    if (suit < CLUBS || suit > SPADES || CountMyCards(suit) == 0) return false;
    if (suit == HEARTS && !m_bMayLeadHearts) return false;
    return CountOutAbove(suit, 1) >= CountPlayersToPlay() - m_nSafeOpponents - CountCardsOnTable() + 1 &&
           NoDumpRisk(seat, suit);
}

bool HeartsAI::CanRunSuit(int seat, int suit) const {
    if (suit < CLUBS || suit > SPADES) return false;
    const int b = CountMyCards(suit);
    if (b == 0 || (suit == HEARTS && !m_bMayLeadHearts)) return false;
    int e = QueenPlayed() ? 1 : 3;
    if (Expert() && !m_nHasQueenSpades && b > 2)
        e += State().HandStart().m_nPassDirection == HEARTS_PASS_NONE ? b - 3 : 2 * b - 5;
    return CountOutAbove(suit, 1) >= CountPlayersToPlay() + e - m_nSafeOpponents - CountCardsOnTable() &&
           NoDumpRisk(seat, suit);
}

bool HeartsAI::CanRunHearts() const {
    if (CountMyCards(HEARTS) == 0 || !m_bMayLeadHearts) return false;
    if (!QueenPlayed() && CountMyCards(SPADES) > 0 && CountOutAbove(SPADES, GetMyLowestRank(SPADES)) != 0)
        return false;
    const int o = CountOutAbove(HEARTS, 1);
    const int k = CountPlayersToPlay() - CountVoidToPlay(HEARTS);
    int c = k != 1 ? o / (k - 1) + 1 : 0;
    if (c == 0) return true;
    c = std::min(c, CountMyCards(HEARTS));
    return CountOutAbove(HEARTS, GetMyHighestRank(HEARTS, c)) == 0;
}

bool HeartsAI::IsQueenSafe(int seat, int suit) const {
    if (QueenPlayed() || MyHandHasCard(QUEEN, SPADES)) return true;
    if (IsOnTable(QUEEN, SPADES)) return false;
    const int toPlay = CountPlayersToPlay();
    if (toPlay == 1) return true;
    const int voidToPlay = CountVoidToPlay(SPADES);
    if (suit == SPADES) {
        if (CountMyCards(SPADES) == 0) return true;
        int n = 0;
        for (int other = 0; other < HEARTS_NUM_PLAYERS; other++)
            if (other != seat && CannotHold(other, SPADES)) n++;
        if (voidToPlay == toPlay) return true;
        const int x = (3 - n) - (toPlay - voidToPlay);
        if (x == 0) return false;
        return x == toPlay - voidToPlay;
    }
    if (voidToPlay == toPlay || CountVoidToPlay(suit) == 0 || m_bCanTakeCheaply) return true;
    int i = 0, n = 0;
    for (int other = 0; other < HEARTS_NUM_PLAYERS; other++) {
        if (other == seat || CannotHold(other, SPADES)) continue;
        n++;
        if (HasPlayed(other) && VoidIn(other, suit)) i++;
    }
    if (i == 0) return true;
    return n != i;
}

CardCode HeartsAI::ChooseLead(int seat) {
    AnalyseLead(seat);
    if (Bonus() && MyHandHasCard(JACK, DIAMONDS) && IsQueenSafe(seat, DIAMONDS) &&
        CountOutAbove(DIAMONDS, JACK) == 0)
        return PlayLeadType(seat, DIAMONDS, HEARTS_AI_JACKDIAMONDS, -1, -1);
    const int suspect = GetMoonSuspect(seat);
    if (suspect == seat) return ChooseMoonLead(seat);

    const int preferred = m_nPreferredSuit;
    if (suspect == -1) {
        if (m_bJackPlan && m_nKeepCard != EMPTY_CARD)
            return PlayLeadType(seat, GetSuit(m_nKeepCard), HEARTS_AI_HIGHESTDIAMONDORJACK, HEARTS_AI_HIGHEST,
                                -1);
        if (m_nExitSuit != -1) {
            const int exit = m_nExitSuit;
            if (CanLoseLead(seat, exit))
                return PlayLeadType(seat, exit, exit == HEARTS ? HEARTS_AI_LOWEST : HEARTS_AI_HIGHEST, -1,
                                    -1);
            const int low = GetMyLowestRank(exit);
            if ((QueenPlayed() || m_nHasQueenSpades || CountOutBelow(exit, low) == 0) &&
                (exit != HEARTS || GetMyLowestRank(HEARTS) < 6) &&
                (CountOutAbove(exit, low) > 0 || CountOutAbove(exit, 1) >= 8))
                return PlayLeadType(seat, exit, HEARTS_AI_LOWEST, HEARTS_AI_LOWEST, HEARTS_AI_NOTQUEEN);
        }
        if (preferred == HEARTS)
            return AllHearts() ? PlayLeadType(seat, HEARTS, HEARTS_AI_LOWEST, -1, -1)
                               : PlayLeadType(seat, HEARTS, HEARTS_AI_GETRIDOFLEAD, -1, -1);
        if (preferred == SPADES && m_nHighestSpade >= QUEEN && GetMyLowestRank(SPADES) < QUEEN &&
            CountOutAbove(SPADES, GetMyLowestRank(SPADES)) > 0)
            return PlayLeadType(seat, SPADES, HEARTS_AI_LOWEST, HEARTS_AI_LOWEST, HEARTS_AI_NOTQUEEN);
        if (CanRunSuit(seat, preferred) && (QueenPlayed() || preferred != SPADES || m_nHighestSpade < QUEEN))
            return PlayLeadType(seat, preferred, HEARTS_AI_HIGHEST, -1, -1);
        if (Expert() && !QueenPlayed() && CountMyCards(SPADES) > 0 && !m_nHasQueenSpades) {
            int mayHold = 0;
            for (int s = 0; s < HEARTS_NUM_PLAYERS; s++)
                if (!CannotHold(s, SPADES)) mayHold++;
            if (CountMyCardsInRange(SPADES, 1, QUEEN) >= CountOutAbove(SPADES, 1) ||
                (m_nHighestSpade < QUEEN && mayHold > 2))
                return PlayFollowType(SPADES, HEARTS_AI_HIGHESTUNDERQUEEN, -1);
        }
    } else {
        if (m_nMasterSuit != -1)
            return QueenPlayed()
                       ? PlayLeadType(seat, m_nMasterSuit, HEARTS_AI_HIGHEST, -1, -1)
                       : PlayLeadType(seat, m_nMasterSuit, HEARTS_AI_SECONDHIGHEST, HEARTS_AI_HIGHEST, -1);
        if (m_bJackPlan && m_nKeepCard != EMPTY_CARD)
            return PlayLeadType(seat, GetSuit(m_nKeepCard), HEARTS_AI_HIGHESTDIAMONDORJACK, HEARTS_AI_HIGHEST,
                                -1);
        if (m_nExitSuit != -1)
            return PlayLeadType(seat, m_nExitSuit,
                                CanLoseLead(seat, m_nExitSuit) ? HEARTS_AI_HIGHEST : HEARTS_AI_LOWEST, -1,
                                -1);
        if (preferred == HEARTS)
            return AllHearts() ? PlayLeadType(seat, HEARTS, HEARTS_AI_LOWEST, -1, -1)
                               : PlayLeadType(seat, HEARTS, HEARTS_AI_GETRIDOFLEAD, -1, -1);
        if (preferred == SPADES && m_nHighestSpade == QUEEN)
            return PlayLeadType(seat, SPADES, HEARTS_AI_LOWEST, HEARTS_AI_LOWEST, HEARTS_AI_NOTQUEEN);
        if (CanLoseLead(seat, preferred)) return PlayLeadType(seat, preferred, HEARTS_AI_HIGHEST, -1, -1);
        return PlayLeadType(seat, preferred, HEARTS_AI_GETRIDOFLEAD, -1, -1);
    }
    return PlayLeadType(seat, preferred, HEARTS_AI_GETRIDOFLEAD, -1, -1);
}

CardCode HeartsAI::ChooseMoonLead(int seat) {
    if (CanRunHearts() && (State().GetPointsOnFirstTrick() || State().GetTrickNumber() > 1))
        return PlayLeadType(seat, HEARTS, HEARTS_AI_HIGHEST, -1, -1);
    if (m_bSuspected) {
        for (int p = 0; p < 4; p++) {
            const int suit = m_aSuitOrder[p];
            if (!CanLoseLead(seat, suit)) continue;
            if (suit != HEARTS) return PlayLeadType(seat, suit, HEARTS_AI_LOWEST, -1, -1);
            if (p < 3 && CanLoseLead(seat, m_aSuitOrder[p + 1]))
                return PlayLeadType(seat, m_aSuitOrder[p + 1], HEARTS_AI_LOWEST, -1, -1);
            return PlayLeadType(seat, HEARTS, HEARTS_AI_HIGHEST, -1, -1);
        }
        // The strongest suit held: suits not held sort last.
        int last = 3;
        while (last > 0 && CountMyCards(m_aSuitOrder[last]) == 0) last--;
        return PlayLeadType(seat, m_aSuitOrder[last], HEARTS_AI_HIGHEST, -1, -1);
    }
    if (m_nSafestSuit != HEARTS) {
        if (CanLoseLead(seat, m_nSafestSuit))
            return PlayLeadType(seat, m_nSafestSuit, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST,
                                HEARTS_AI_NOTQUEEN);
        return PlayLeadType(seat, m_nSafestSuit, HEARTS_AI_HIGHEST, HEARTS_AI_SECONDHIGHEST,
                            HEARTS_AI_NOTQUEEN);
    }
    if (m_nNextSafestSuit != -1 && CanLoseLead(seat, m_nNextSafestSuit))
        return PlayLeadType(seat, m_nNextSafestSuit, HEARTS_AI_LOWEST, HEARTS_AI_SECONDLOWEST,
                            HEARTS_AI_NOTQUEEN);
    return PlayLeadType(seat, HEARTS, HEARTS_AI_SECONDHIGHEST, -1, -1);
}
