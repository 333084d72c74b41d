// The computer player's card: routed by the seat's place in the trick, the contract and its role
// to the declarer's, the defenders' and the Null routines.
#include "Card/skat/skatai.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

namespace skat_ai_cards {

constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

int Points(CardCode card) {
    return card == EMPTY_CARD ? 0 : SkatState::GetCardPoints(GetRank(card));
}

int PointsOfRank(int rank) {
    return rank < SEVEN ? 0 : SkatState::GetCardPoints(rank);
}

// The k-th highest rank (from 0) of a list ordered from the top, staying on the last.
int NthHighestRank(const int* ranks, int n, int k) {
    return n == 0 ? 0 : ranks[k < n ? k : n - 1];
}

}  // namespace skat_ai_cards

// Routing.

CardCode SkatAICore::ChooseCard(const SkatState& s, int seat, int skill) {
    Serve(s, seat, skill);
    const CardCode card = ChooseCardToPlay();
    if (card != EMPTY_CARD && s.IsLegalPlay(seat, card, 0)) return card;
    Assert("false", "skatai", __LINE__);
    return FirstLegalCard();
}

CardCode SkatAICore::FirstLegalCard() const {
    CardCode legal[SKAT_HAND_SIZE];
    if (m_pState->GetLegalCards(m_nSeat, legal) > 0) return legal[0];
    Assert("false", "skatai", __LINE__);
    return EMPTY_CARD;
}

CardCode SkatAICore::ChooseCardToPlay() const {
    const SkatState& s = *m_pState;
    CardCode legal[SKAT_HAND_SIZE];
    if (s.GetLegalCards(m_nSeat, legal) == 1) return legal[0];
    CardCode card = EMPTY_CARD;
    if (m_nSeat == LeaderSeat() && CardsInTrick() == 0)
        card = ChooseLeadCard();
    else if (m_nSeat == MiddleSeat())
        card = ChooseMiddleHandCard();
    else if (m_nSeat == EndSeat())
        card = ChooseEndHandCard();
    if (card == EMPTY_CARD) {
        Assert("false", "skatai", __LINE__);
        return FirstLegalCard();
    }
    return card;
}

CardCode SkatAICore::ChooseLeadCard() const {
    const SkatState& s = *m_pState;
    const int contract = s.GetContract();
    if (contract == SKATCT_RAMSCH) return GetPlayerLeadInRamschGame();
    const bool soloist = m_nSeat == s.GetDeclarer();
    const bool grand = contract == SKATCT_GRAND;
    if (soloist) {
        if (IsThisASuitGame()) return GetSoloistLeadInSuitGame();
        if (grand) return IsAnnounced() ? GetSoloistLeadInAnnouncedGrandGame() : GetSoloistLeadInGrandGame();
        return GetSoloistLeadInNullGame();
    }
    if (contract == SKATCT_NULL)
        return s.IsOpenAnnounced() ? GetDefenderLeadInNullOuvertGame() : GetDefenderLeadInNullGame();
    if (grand && s.IsOpenAnnounced()) return GetDefenderLeadInGrandOuvertGame();
    if (DoesSoloistPlayEnd())
        return grand ? GetDefenderLeadWhenSoloistPlaysEndInGrandGame()
                     : GetDefenderLeadWhenSoloistPlaysEndInSuitGame();
    return grand ? GetDefenderLeadWhenSoloistPlaysSecondInGrandGame()
                 : GetDefenderLeadWhenSoloistPlaysSecondInSuitGame();
}

CardCode SkatAICore::ChooseMiddleHandCard() const {
    const SkatState& s = *m_pState;
    const int contract = s.GetContract();
    if (contract == SKATCT_RAMSCH) return GetPlayerPlaysMiddleInRamschGame();
    const bool grand = contract == SKATCT_GRAND;
    if (m_nSeat == s.GetDeclarer()) {
        if (IsThisASuitGame()) return GetSoloistPlaysMiddleInSuitGame();
        return grand ? GetSoloistPlaysMiddleInGrandGame() : GetSoloistPlaysMiddleInNullGame();
    }
    const bool soloistLed = DidSoloistLead();
    if (contract == SKATCT_NULL)
        return soloistLed ? GetDefenderPlaysMiddleAndSoloistLedInNullGame()
                          : GetDefenderPlaysMiddleAndPartnerLedInNullGame();
    if (soloistLed)
        return grand ? GetDefenderPlaysMiddleAndSoloistLedInGrandGame()
                     : GetDefenderPlaysMiddleHandAndSoloistLedInSuitGame();
    return grand ? GetDefenderPlaysMiddleAndPartnerLedInGrandGame()
                 : GetDefenderPlaysMiddleAndPartnerLedInSuitGame();
}

CardCode SkatAICore::ChooseEndHandCard() const {
    const SkatState& s = *m_pState;
    const int contract = s.GetContract();
    if (contract == SKATCT_RAMSCH) return GetPlayerPlaysEndInRamschGame();
    const bool grand = contract == SKATCT_GRAND;
    if (m_nSeat == s.GetDeclarer()) {
        if (IsThisASuitGame()) return GetSoloistPlaysEndInASuitGame();
        return grand ? GetSoloistPlaysEndInGrandGame() : GetSoloistPlaysEndInNullGame();
    }
    const bool soloistLed = DidSoloistLead();
    if (contract == SKATCT_NULL)
        return soloistLed ? GetDefenderPlaysEndAndSoloistLedInNullGame()
                          : GetDefenderPlaysEndAndPartnerLedInNullGame();
    if (soloistLed)
        return grand ? GetDefenderPlaysEndAndSoloistLedInGrandGame()
                     : GetDefenderPlaysEndAndSoloistLedInASuitGame();
    return grand ? GetDefenderPlaysEndAndPartnerLedInGrandGame()
                 : GetDefenderPlaysEndAndPartnerLedInASuitGame();
}

// The declarer in suit and grand games.

bool SkatAICore::IsMyLowestTrumpLow() const {
    if (!IsThisASuitGame()) return false;
    const int r = GetLowestRankInSuitInHand(TrumpSuitOf(), false);
    return r != 0 && r != 10 && r != JACK && r != ACEHIGH;
}

int SkatAICore::CountMyTopTrumps() const {
    if (!IsThisASuitGame()) {
        Assert("IsThisASuitGame()", "skatai", __LINE__);
        return 0;
    }
    if (!IHaveHighestCardInThisSuit(TrumpSuitOf())) return 0;
    if (!OthersMayHoldTrumps()) return HowManyTrumpDoIHave();
    CardCode order[11];
    const int n = TrumpOrder(order);
    int count = 0;
    for (int i = 0; i < n; i++) {
        if (IsMine(order[i]))
            count++;
        else if (!IsPlayedCard(order[i]))
            break;
    }
    return count;
}

bool SkatAICore::ShouldDrawTrumps() const {
    const int trump = TrumpSuitOf();
    if (!IHaveHighestCardInThisSuit(trump)) return false;
    if (m_nSkill <= 1) return true;
    if (AmIShortOfTrumps()) return false;
    const bool aceGone = Has(ACEHIGH, trump) || IsPlayedCard(MakeCard(ACEHIGH, trump));
    const bool tenGone = Has(10, trump) || IsPlayedCard(MakeCard(10, trump));
    if (!IsSuitSafeToLead(trump) && aceGone && tenGone) return false;
    const int left = CountLeftInSuit(trump, false);
    if (m_nSkill != 2 && left > 6 && (left > 9 || CountMyTopTrumps() < 2)) return CountMyTopTrumps() > 2;
    return true;
}

bool SkatAICore::IsSuitSafeToCash(int suit) const {
    const SkatState& s = *m_pState;
    if (m_nSeat != s.GetDeclarer() || m_nSeat != LeaderSeat())
        Assert("me == skatState->GetDeclarer() && me == skatState->GetLeader()", "skatai", __LINE__);
    const int trump = TrumpSuitOf();
    if (!OthersMayHoldTrumps() || suit == trump) return true;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        if (seat != m_nSeat && s.IsVoid(seat, suit) && !s.IsVoid(seat, trump)) return false;
    if (m_nSkill <= 1) return true;
    return CountMySuit(suit, false) + 1 < CountLeftInSuit(suit, false);
}

CardCode SkatAICore::GetSoloistLeadInSuitGame() const {
    using namespace skat_ai_cards;
    DebugLog("GetSoloistLeadInSuitGame\n");
    const SkatState& s = *m_pState;
    const int trump = TrumpSuitOf();
    const bool ace = Has(ACEHIGH, trump), ten = Has(10, trump);
    const bool acePlayed = IsPlayedCard(MakeCard(ACEHIGH, trump)),
               tenPlayed = IsPlayedCard(MakeCard(10, trump));
    if (((ace && ten) || (acePlayed && ten) || (ace && tenPlayed)) && !IHaveHighestCardInThisSuit(trump) &&
        IsMyLowestTrumpLow() && CountLeftInSuit(trump, false) > 7 && IsSuitSafeToLead(trump)) {
        if (DoIHaveLowerJack(CLUBS)) {
            DebugLog("GetLowestJack\n");
            return GetTheLowestJackHigherThanThisSuit(0);
        }
        const CardCode low = GetLowestCountingTrump();
        if (low != EMPTY_CARD && GetRank(low) != 10) {
            DebugLog("GetLowestCountingTrump\n");
            return low;
        }
    }
    if (ShouldDrawTrumps()) {
        DebugLog("GetTheLowestTrumpThatStillWins\n");
        return GetTheLowestTrumpThatStillWins();
    }
    if (m_nSkill > 1 && !IsAnnounced()) {
        for (int suit : kSuits) {
            if (suit == trump || HowManyTrumpDoIHave() <= 4 || !Has(ACEHIGH, suit)) continue;
            const int n = CountMySuit(suit, false);
            if (n == 3) {
                DebugLog("GetParticularCardWhenThreeInASuit: %d\n", suit);
                if (Has(KING, suit) && Has(9, suit)) return MakeCard(9, suit);
                if (Has(10, suit) && Has(8, suit)) return MakeCard(8, suit);
                if (Has(8, suit) && Has(SEVEN, suit) && !IsPlayedCard(MakeCard(10, suit)) &&
                    !(!s.IsHandGame() && IsKnownSkatCard(10, suit)))
                    return MakeCard(ACEHIGH, suit);
            }
            if (n == 4 && Has(KING, suit) && Has(QUEEN, suit) && Has(9, suit)) {
                DebugLog("GetParticularCardWhenFourInASuit: %d\n", suit);
                return MakeCard(9, suit);
            }
        }
    }
    for (int suit : kSuits)
        if (suit != trump && IHaveHighestCardInThisSuit(suit) && IsSuitSafeToCash(suit)) {
            DebugLog("GetMyHighestCardInThisSuit: %d\n", suit);
            return GetMyHighestCardInThisSuit(suit, false);
        }
    const CardCode lowTrump = GetLowestCountingTrump();
    if (lowTrump != EMPTY_CARD && IsSuitSafeToLead(trump) && !IHaveHighestCardInThisSuit(trump) &&
        Points(lowTrump) < 10 && GetRank(lowTrump) != JACK) {
        DebugLog("GetLowestCountingTrump\n");
        return lowTrump;
    }
    if (HasLowSingleton() && m_nSkill > 1) {
        DebugLog("GetLowestNonTrumpSingletonBelowTen\n");
        return GetLowestNonTrumpSingletonBelowTen();
    }
    for (int pass = 0; pass < 3; pass++) {
        for (int suit : kSuits) {
            if (suit == trump || !IsSuitSafeToLead(suit)) continue;
            const int n = CountMySuit(suit, false);
            const int low = GetLowestRankInSuitInHand(suit, false);
            if (pass == 0 && !IsAnnounced() && n == 1 && low == 10) return MakeCard(10, suit);
            if (pass == 1 && n > 1 && low <= 9 && Has(10, suit) && !IsPlayedCard(MakeCard(ACEHIGH, suit)))
                return MakeCard(low, suit);
            if (pass == 2 && n > 0 && low <= 9) return MakeCard(low, suit);
        }
    }
    const CardCode fallback = GetTheLowestSingletonOrLowestCard();
    if (fallback != EMPTY_CARD && GetRank(fallback) > 9 && IHaveHighestCardInThisSuit(trump) &&
        OthersMayHoldTrumps() && !AmIShortOfTrumps()) {
        DebugLog("GetTheLowestTrumpThatStillWins\n");
        return GetTheLowestTrumpThatStillWins();
    }
    DebugLog("GetTheLowestSingleton or Lowest Card\n");
    return fallback;
}

CardCode SkatAICore::GetSoloistLeadInGrandGame() const {
    using namespace skat_ai_cards;
    if (IHaveHighestCardInThisSuit(TRUMPS) && OthersMayHoldTrumps()) return GetTheLowestTrumpThatStillWins();
    const int longest = GetMyLongestSuit();
    if (longest != 100 && IHaveHighestCardInThisSuit(longest))
        return GetMyHighestCardInThisSuit(longest, false);
    for (int suit : kSuits)
        if (IHaveHighestCardInThisSuit(suit) && IsSuitSafeToCash(suit))
            return GetMyHighestCardInThisSuit(suit, false);
    for (int suit : kSuits) {
        const int low = GetLowestRankInSuitInHand(suit, false);
        if (IsSuitSafeToLead(suit) && CountMySuit(suit, false) > 1 && low <= 9 && Has(10, suit) &&
            !IsPlayedCard(MakeCard(ACEHIGH, suit)))
            return MakeCard(low, suit);
    }
    if (!IsAnnounced() && m_pState->GetTrickNumber() < 5)
        for (int suit : kSuits)
            if (CountMySuit(suit, false) == 1 && Has(10, suit) && IsSuitSafeToLead(suit))
                return MakeCard(10, suit);
    DebugLog("GetTheLowestSingleton or Lowest Card\n");
    return GetTheLowestSingletonOrLowestCard();
}

CardCode SkatAICore::GetSoloistLeadInAnnouncedGrandGame() const {
    using namespace skat_ai_cards;
    const bool top = IHaveHighestCardInThisSuit(TRUMPS);
    if (top && IsSuitSafeToLead(TRUMPS)) return GetTheLowestTrumpThatStillWins();
    for (int suit : kSuits)
        if (IHaveHighestCardInThisSuit(suit) && IsSuitSafeToCash(suit))
            return GetMyHighestCardInThisSuit(suit, false);
    return top ? GetTheLowestTrumpThatStillWins() : GetTheHighestCountingCard(false);
}

CardCode SkatAICore::GetSoloistPlaysMiddleInSuitGame() const {
    using namespace skat_ai_cards;
    const int trump = TrumpSuitOf();
    const int s = GetSuitOfLeadCard(true), r = GetRankOfLeadCard();
    const CardCode lead = LeadCard();
    if (s == trump) {
        if (HowManyTrumpDoIHave() == 0) return GetTheLowestCard(false);
        if (!IsEndHandOutOfSuit(trump)) {
            if (GetPointsOfLeadCard() > 9 && IHaveHighestCardInThisSuit(trump))
                return GetTheLowestTrumpThatStillWins();
            if (GetPointsOfLeadCard() > 2 && DoIHaveLowerJack(CLUBS)) {
                DebugLog("GetLowestJack\n");
                return GetTheLowestJackHigherThanThisSuit(0);
            }
        } else if (r == JACK) {
            if (DoIHaveHigherJack(GetSuit(lead))) return GetTheLowestJackHigherThanThisSuit(GetSuit(lead));
        } else if (CanIBeatRankInSuit(trump, r)) {
            const CardCode beat = GetMyHighestCountingCardInThisSuitHigherThanThisRank(trump, r);
            if (beat != EMPTY_CARD) return beat;
        }
        return GetLowestCountingTrump();
    }
    if (!IAmVoidInSuit(s, false)) {
        if (IHaveHighestCardInThisSuit(s) && !CanEndHandRuff(s)) return GetMyHighestCardInThisSuit(s, false);
        if (m_nSkill <= 1 || !CanIBeatRankInSuit(s, r)) return GetLowestCardInThisSuit(s, false);
        return GetCardJustAbove(s, r, 100);
    }
    if (HowManyTrumpDoIHave() == 0) return GetTheLowestCard(false);
    if (!IsEndHandOutOfSuit(s) && !IHaveHighestCardInThisSuit(trump))
        for (int rank : {static_cast<int>(ACEHIGH), 10, static_cast<int>(KING)})
            if (Has(rank, trump)) return MakeCard(rank, trump);
    if (GetPointsOfLeadCard() > 9 && CanEndHandRuff(s)) return GetMyHighestCardInThisSuit(trump, false);
    const CardCode low = GetTheLowestSingletonOrLowestCard();
    if (GetPointsOfLeadCard() < 10 && PointsOfRank(GetHighestUnplayedRank(s)) < 10 && Points(low) < 10) {
        DebugLog("GetTheLowestSingleton or Lowest Card\n");
        return low;
    }
    return GetLowestCardInThisSuit(trump, false);
}

CardCode SkatAICore::GetSoloistPlaysMiddleInGrandGame() const {
    using namespace skat_ai_cards;
    const int s = GetSuitOfLeadCard(true), r = GetRankOfLeadCard();
    const int jacks = CountJacks();
    if (s == TRUMPS) {
        if (jacks == 0) return GetTheLowestCard(false);
        return IHaveHighestCardInThisSuit(TRUMPS) ? GetTheLowestTrumpThatStillWins()
                                                  : GetLowestCountingTrump();
    }
    if (IAmVoidInSuit(s, false)) {
        if (jacks == 0) return GetTheLowestCard(false);
        const CardCode low = GetTheLowestSingletonOrLowestCard();
        if (GetPointsOfLeadCard() < 10 && PointsOfRank(GetHighestUnplayedRank(s)) < 10) {
            DebugLog("GetTheLowestSingleton or Lowest Card\n");
            return low;
        }
        if (CanEndHandRuff(s)) {
            if (IHaveHighestCardInThisSuit(TRUMPS)) return GetTheLowestTrumpThatStillWins();
            if (Points(low) < 10) {
                DebugLog("GetTheLowestSingleton or Lowest Card\n");
                return low;
            }
        }
        return MyLowestJack();
    }
    if (IsAnnounced() || (IHaveHighestCardInThisSuit(s) && !CanEndHandRuff(s)))
        return GetMyHighestCardInThisSuit(s, false);
    if (HasCardJustAbove(s, r, 100)) return GetCardJustAbove(s, r, 100);
    return GetLowestCardInThisSuit(s, false);
}

CardCode SkatAICore::GetSoloistPlaysEndInASuitGame() const {
    DebugLog("GetSoloistPlaysEndInASuitGame\n");
    const int trump = TrumpSuitOf();
    const int s = GetSuitOfLeadCard(true);
    const int w = GetHighestRankPlayed();
    const CardCode middle = MiddleCard();
    if (s == trump) {
        if (HowManyTrumpDoIHave() == 0) return GetTheLowestCard(false);
        if (w == JACK) {
            const int j = GetSuit(IsLeadCardWinning() ? LeadCard() : middle);
            if (DoIHaveHigherJack(j)) return GetTheLowestJackHigherThanThisSuit(j);
        } else if (CanIBeatRankInSuit(trump, w)) {
            const CardCode beat = GetMyHighestCountingCardInThisSuitHigherThanThisRank(trump, w);
            if (beat != EMPTY_CARD) return beat;
        }
        return GetLowestCountingTrump();
    }
    if (!IAmVoidInSuit(s, false)) {
        if (MiddlemanTrumpedLead() || !CanIBeatRankInSuit(s, w)) return GetLowestCardInThisSuit(s, false);
        if (m_nSkill >= 3 && Has(ACEHIGH, s) && !Has(10, s) && !IsPlayedCard(MakeCard(10, s)) &&
            GetTablePoints() < 10) {
            DebugLog("Trying to get the Ten with my Ace later, GetLowestCardInThisSuit(leadSuit)\n");
            return GetLowestCardInThisSuit(s, false);
        }
        return GetMyHighestCardInThisSuit(s, false);
    }
    if (HowManyTrumpDoIHave() == 0) return GetTheLowestCard(false);
    const bool trumped = MiddlemanTrumpedLead();
    if (GetTablePoints() < 4 && !trumped) {
        const CardCode low = GetTheLowestCard(false);
        return GetRank(low) > 9 ? GetHighestCountingUnsafeTrump() : low;
    }
    if (trumped && GetRank(middle) != JACK) {
        if (CanIBeatRankInSuit(trump, GetRank(middle))) {
            const CardCode beat =
                GetMyHighestCountingCardInThisSuitHigherThanThisRank(trump, GetRank(middle));
            if (beat != EMPTY_CARD) return beat;
        }
        return GetTheLowestSingletonOrLowestCard();
    }
    if (trumped && DoIHaveHigherJack(GetSuit(middle)))
        return GetTheLowestJackHigherThanThisSuit(GetSuit(middle));
    if (!trumped) {
        if (IHaveHighestCardInThisSuit(trump) && HowManyJacksLeft() < CountJacks() + 1)
            return GetLowestCountingTrump();
        if (Has(ACEHIGH, trump) || Has(10, trump)) return GetTheHighestCountingCardInThisSuit(trump, false);
    }
    return GetLowestCountingTrump();
}

CardCode SkatAICore::GetSoloistPlaysEndInGrandGame() const {
    if (TrumpSuitOf() != TRUMPS) Assert("trumpSuit == TRUMPS", "skatai", __LINE__);
    const int s = GetSuitOfLeadCard(true);
    const int w = GetHighestRankPlayed();
    const CardCode middle = MiddleCard();
    const int jacks = CountJacks();
    if (s != TRUMPS && !IAmVoidInSuit(s, false)) {
        if (MiddlemanTrumpedLead() || !CanIBeatRankInSuit(s, w)) return GetLowestCardInThisSuit(s, false);
        if (m_nSkill >= 3 && IsPlayedCard(MakeCard(ACEHIGH, s)) && !Has(10, s) &&
            !IsPlayedCard(MakeCard(10, s)) && GetTablePoints() < 10 && !IsAnnounced())
            return GetLowestCardInThisSuit(s, false);
        return GetMyHighestCardInThisSuit(s, false);
    }
    if (jacks == 0) return GetTheLowestCard(false);
    if (s == TRUMPS) {
        const int j = GetSuit(IsLeadCardWinning() ? LeadCard() : middle);
        return DoIHaveHigherJack(j) ? GetTheLowestJackHigherThanThisSuit(j) : GetLowestCountingTrump();
    }
    if (GetTablePoints() > 4 || IsAnnounced()) {
        if (!MiddlemanTrumpedLead()) return GetLowestCountingTrump();
        if (DoIHaveHigherJack(GetSuit(middle))) {
            DebugLog("GetHighestCountingUnsafeTrump\n");
            return GetTheLowestJackHigherThanThisSuit(GetSuit(middle));
        }
    }
    DebugLog("GetTheLowestSingleton or Lowest Card\n");
    return GetTheLowestSingletonOrLowestCard();
}

// The defenders' leads.

CardCode SkatAICore::GetDefenderLeadWhenSoloistPlaysSecondInSuitGame() const {
    using namespace skat_ai_cards;
    DebugLog("GetDefenderLeadWhenSoloistPlaysSecondInSuitGame\n");
    const int trump = TrumpSuitOf();
    if (HaveIMoreThanHalfTheTrumpsLeft() && IHaveHighestCardInThisSuit(trump))
        return GetTheLowestTrumpThatStillWins();
    const int trumps = HowManyTrumpDoIHave();
    if (m_nSkill >= 3 && (trumps == 3 || trumps == 5))
        for (int suit : kSuits)
            if (suit != trump && CountMySuit(suit, false) == 1 &&
                GetLowestRankInSuitInHand(suit, false) != 10)
                return GetLowestCardInThisSuit(suit, false);
    int b = GetMyLongestSuit();
    const bool side = b != 100 && b != trump;
    if (side && trumps == 4 && !(Has(SEVEN, b) && Has(8, b) && Has(9, b)))
        return GetMyHighestCardInThisSuit(b, false);
    const bool firstTrick = m_pState->GetTrickNumber() == 1;
    for (int suit : kSuits)
        if (suit != trump && IHaveHighestCardInThisSuit(suit) && IsSuitSafeFromRuff(suit) &&
            !(firstTrick && CountMySuit(suit, false) == 2)) {
            DebugLog("GetMyHighestCardInThisSuit: %d\n", suit);
            return GetMyHighestCardInThisSuit(suit, false);
        }
    if (!side || (Has(SEVEN, b) && Has(8, b) && Has(9, b))) {
        DebugLog("GetTheLowestSingleton or Lowest Card\n");
        return GetTheLowestSingletonOrLowestCard();
    }
    if (IHaveHighestCardInThisSuit(b)) return GetMyHighestCardInThisSuit(b, false);
    if (GetHighestRankInSuitInHand(b, false) == 10 && CountMySuit(b, false) > 1) {
        const CardCode under = GetMyCardJustBelow(b, 10, false);
        if (under != EMPTY_CARD) return under;
    }
    return GetLowestCardInThisSuit(b, false);
}

CardCode SkatAICore::GetDefenderLeadWhenSoloistPlaysEndInSuitGame() const {
    using namespace skat_ai_cards;
    const int trump = TrumpSuitOf();
    if (HaveIMoreThanHalfTheTrumpsLeft() && IHaveHighestCardInThisSuit(trump))
        return GetTheLowestTrumpThatStillWins();
    for (int pass = 0; pass < 2; pass++)
        for (int suit : kSuits)
            if (suit != trump && IHaveHighestCardInThisSuit(suit) && IsSuitSafeFromRuff(suit) &&
                (pass == 1 || CountMySuit(suit, false) < CountLeftInSuit(suit, false) / 2)) {
                DebugLog(
                    pass == 0 ? "GetMyHighestCardInThisShortSuit: %d\n" : "GetMyHighestCardInThisSuit: %d\n",
                    suit);
                return GetMyHighestCardInThisSuit(suit, false);
            }
    const bool firstTrick = m_pState->GetTrickNumber() == 1;
    auto unfit = [&](int b) {
        return b == 0 || b == 100 || b == trump || (firstTrick && CountMySuit(b, false) == 2) ||
               GetLowestRankInSuitInHand(b, false) == 10;
    };
    int b = GetMyShortestSuitWithManyLeft();
    if (unfit(b)) b = GetMyShortestSuit();
    if (unfit(b)) {
        DebugLog("GetTheLowestSingleton or Lowest Card\n");
        return GetTheLowestSingletonOrLowestCard();
    }
    return GetLowestCardInThisSuit(b, false);
}

CardCode SkatAICore::GetDefenderLeadWhenSoloistPlaysSecondInGrandGame() const {
    using namespace skat_ai_cards;
    const int j = CountJacks(), l = HowManyJacksLeft();
    if (IHaveHighestCardInThisSuit(TRUMPS) && ((1 < j && j < l) || (l == 2 && j == 1)))
        return GetTheLowestTrumpThatStillWins();
    int b = GetMyLongestSuit();
    if (b != 100) {
        if (IHaveHighestCardInThisSuit(b)) return GetMyHighestCardInThisSuit(b, false);
        if (GetHighestRankInSuitInHand(b, false) == 10 && CountMySuit(b, false) > 1) {
            const CardCode under = GetMyCardJustBelow(b, 10, false);
            if (under != EMPTY_CARD) return under;
        }
        return GetLowestCardInThisSuit(b, false);
    }
    for (int suit : kSuits) {
        if (CountMySuit(suit, false) == 0 || !IsDeclarerOutOfSuit(suit, false)) continue;
        if (IsDeclarerOutOfSuit(TRUMPS, false)) return GetMyHighestCardInThisSuit(suit, false);
        if (HaveICardBelow(suit, 10, false)) return GetMyCardJustBelow(suit, 10, false);
    }
    b = GetMyShortestSuit();
    if (b != 100 && CountMySuit(b, false) > 1) return GetLowestCardInThisSuit(b, false);
    DebugLog("GetTheLowestSingleton or Lowest Card\n");
    return GetTheLowestSingletonOrLowestCard();
}

CardCode SkatAICore::GetDefenderLeadWhenSoloistPlaysEndInGrandGame() const {
    using namespace skat_ai_cards;
    const int j = CountJacks(), l = HowManyJacksLeft();
    const bool top = IHaveHighestCardInThisSuit(TRUMPS);
    if (1 < j && j < l && top) return MyHighestJack();
    if (l == 2 && j == 1 && top) return GetTheLowestTrumpThatStillWins();
    for (int suit : kSuits)
        if (IHaveHighestCardInThisSuit(suit) && IsSuitSafeFromRuff(suit) &&
            CountMySuit(suit, false) < CountLeftInSuit(suit, false) / 2) {
            DebugLog("GetMyHighestCardInThisSuit: %d\n", suit);
            return GetMyHighestCardInThisSuit(suit, false);
        }
    for (int suit : kSuits) {
        if (CountMySuit(suit, false) == 0 || !IsDeclarerOutOfSuit(suit, false)) continue;
        if (IsDeclarerOutOfSuit(TRUMPS, false)) return GetMyHighestCardInThisSuit(suit, false);
        const CardCode under = GetMyCardJustBelow(suit, 10, false);
        if (under != EMPTY_CARD) return under;
    }
    const int b = GetMyShortestSuit();
    if (b != 100 && CountMySuit(b, false) > 1) return GetLowestCardInThisSuit(b, false);
    DebugLog("GetTheLowestSingleton or Lowest Card\n");
    return GetTheLowestSingletonOrLowestCard();
}

// Against an open grand: the top jack in play draws; else my highest of a suit where one of my
// top three cards, or a card unseen, outranks the declarer's card of the same place.
CardCode SkatAICore::GetDefenderLeadInGrandOuvertGame() const {
    using namespace skat_ai_cards;
    const SkatState& s = *m_pState;
    if (IHaveHighestCardInThisSuit(TRUMPS)) return GetTheLowestTrumpThatStillWins();
    const int declarer = s.GetDeclarer();
    constexpr int kDown[7] = {ACEHIGH, 10, KING, QUEEN, 9, 8, SEVEN};
    for (int suit : kSuits) {
        int mine[7], theirs[7], unseen[7];
        int m = 0, t = 0, u = 0;
        CardCode top = EMPTY_CARD;
        for (int rank : kDown) {
            const CardCode card = MakeCard(rank, suit);
            if (IsMine(card)) {
                if (top == EMPTY_CARD) top = card;
                mine[m++] = rank;
            } else if (s.HasCardCode(declarer, card, false)) {
                theirs[t++] = rank;
            } else if (!IsPlayedCard(card)) {
                unseen[u++] = rank;
            }
        }
        if (m == 0 || t == 0) continue;
        for (int k = 0; k < 3; k++) {
            const int d = NthHighestRank(theirs, t, k);
            if (d < NthHighestRank(mine, m, k) || (u > k && d < NthHighestRank(unseen, u, k))) return top;
        }
    }
    if (DoesSoloistPlayEnd()) return GetDefenderLeadWhenSoloistPlaysEndInGrandGame();
    if (DoesSoloistPlaySecond()) return GetDefenderLeadWhenSoloistPlaysSecondInGrandGame();
    return GetTheLowestCard(false);
}

// The defenders following.

bool SkatAICore::AceWaits(int suit, int bound) const {
    return m_nSkill >= 3 && !IAmVoidInSuit(suit, false) &&
           GetHighestRankInSuitInHand(suit, false) == ACEHIGH && CountMySuit(suit, false) == 2 &&
           !Has(10, suit) && !IsPlayedCard(MakeCard(10, suit)) && IsSuitSafeFromRuff(suit) &&
           CountLeftInSuit(suit, true) > bound && GetTablePoints() < 10;
}

CardCode SkatAICore::GetDefenderPlaysMiddleAndPartnerLedInSuitGame() const {
    using namespace skat_ai_cards;
    DebugLog("GetDefenderPlaysMiddleAndPartnerLedInSuitGame\n");
    const int trump = TrumpSuitOf();
    const int s = GetSuitOfLeadCard(true);
    const bool highest = IsLeadCardHighest();
    if (s == trump && HowManyTrumpDoIHave() > 0) {
        if (highest) return GetTheHighestCountingCardInThisSuit(trump, false);
        if (IHaveHighestCardInThisSuit(trump)) return GetTheLowestTrumpThatStillWins();
        return GetLowestCountingTrump();
    }
    const bool safe = IsSuitSafeFromRuff(s);
    if (s == trump) {
        if (!(highest && safe)) return GetTheLowestCard(false);
    } else if (!IAmVoidInSuit(s, false)) {
        if ((highest || IHaveHighestCardInThisSuit(s)) && safe) return GetMyHighestCardInThisSuit(s, false);
        return GetLowestCardInThisSuit(s, false);
    } else if (!(highest && safe)) {
        const CardCode low = GetTheLowestSingletonOrLowestCard();
        if (HowManyTrumpDoIHave() == 0) return low;
        const int leadPoints = GetPointsOfLeadCard();
        if (HowManyTrumpDoIHave() == 4 && leadPoints < 10 && Points(low) < 10) return low;
        if (safe && leadPoints == 10 && !IsDeclarerOutOfSuit(s, false)) {
            const CardCode rich = GetTheHighestCountingCardInThisSuit(trump, false);
            if (rich != EMPTY_CARD && GetRank(rich) != JACK) return rich;
            const CardCode cheap = GetLowestCountingTrump();
            if (cheap != EMPTY_CARD && GetRank(cheap) != JACK) return cheap;
        }
        if (leadPoints > 9 && IHaveHighestCardInThisSuit(trump) && !safe)
            return GetMyHighestCardInThisSuit(trump, false);
        const CardCode cheap = GetLowestCountingTrump();
        if (Points(low) > 9 && cheap != EMPTY_CARD && Points(cheap) < 10) return cheap;
        DebugLog("GetTheLowestSingleton or Lowest Card\n");
        return low;
    }
    DebugLog("GetTheHighestCountingCard\n");
    return GetTheHighestCountingCard(false);
}

CardCode SkatAICore::GetDefenderPlaysMiddleHandAndSoloistLedInSuitGame() const {
    using namespace skat_ai_cards;
    DebugLog("GetDefenderPlaysMiddleHandAndSoloistLedInSuitGame\n");
    const int trump = TrumpSuitOf();
    const int s = GetSuitOfLeadCard(true), r = GetRankOfLeadCard();
    const CardCode lead = LeadCard();
    if (s == trump) {
        if (HowManyTrumpDoIHave() == 0) {
            const int h = GetHighestUnplayedRank(trump);
            if (r == JACK || PointsOfRank(r) > 9 || IsPartnerOutOfSuit(trump, false) || (h != JACK && r >= h))
                return GetTheLowestCard(false);
            return GetTheHighestCountingUnsafeCard();
        }
        if (r == JACK) {
            if (DoIHaveHigherJack(GetSuit(lead)) && GetRank(GetLowestCountingTrump()) > 9)
                return GetTheLowestJackHigherThanThisSuit(GetSuit(lead));
        } else if (CanIBeatRankInSuit(trump, r)) {
            const CardCode beat = r > 9 ? GetMyHighestCountingCardInThisSuitHigherThanThisRank(trump, r)
                                        : GetHighestCountingUnsafeTrump();
            if (beat != EMPTY_CARD) return beat;
        }
        return GetLowestCountingTrump();
    }
    if (IAmVoidInSuit(s, false)) {
        const int h = GetHighestUnplayedRank(s);
        if (PointsOfRank(r) <= 9 && !IsPartnerOutOfSuit(s, false) && (r < h || h == 10))
            return GetTheHighestCountingUnsafeCard();
        if (CanPartnerRuff(s)) return GetTheHighestCountingUnsafeCard();
        if (HowManyTrumpDoIHave() == 0 || PointsOfRank(r) < 10) return GetTheLowestSingletonOrLowestCard();
        const CardCode rich = GetTheHighestCountingCardInThisSuit(trump, false);
        if (rich != EMPTY_CARD && GetRank(rich) == JACK) return GetLowestCardInThisSuit(trump, false);
        return rich;
    }
    const int n = CountMySuit(s, false);
    if (!CanIBeatRankInSuit(s, r) ||
        (n == 3 && CountLeftInSuit(s, false) > 5 && HowManyTrumpDoIHave() > 3 && r <= 9))
        return GetLowestCardInThisSuit(s, false);
    return GetMyHighestCardInThisSuit(s, false);
}

CardCode SkatAICore::GetDefenderPlaysMiddleAndSoloistLedInGrandGame() const {
    using namespace skat_ai_cards;
    const int s = GetSuitOfLeadCard(true), r = GetRankOfLeadCard();
    const CardCode lead = LeadCard();
    const bool announced = IsAnnounced();
    if (s == TRUMPS) {
        if (CountJacks() > 0)
            return DoIHaveHigherJack(GetSuit(lead)) ? GetTheLowestJackHigherThanThisSuit(GetSuit(lead))
                                                    : GetLowestCountingTrump();
        const int top = GetHighestUnplayedJackSuit();
        if ((GetSuit(lead) == DIAMONDS || GetSuit(lead) == HEARTS) && (top == CLUBS || top == SPADES) &&
            !IsPartnerOutOfSuit(TRUMPS, false) && !announced)
            return GetTheHighestCountingUnsafeCard();
        return GetTheLowestCard(false);
    }
    if (!IAmVoidInSuit(s, false))
        return CanIBeatRankInSuit(s, r) ? GetMyHighestCardInThisSuit(s, false)
                                        : GetLowestCardInThisSuit(s, false);
    if (PointsOfRank(r) > 9 || IsPartnerOutOfSuit(s, false) || r == GetHighestUnplayedRank(s) || announced) {
        if (CanPartnerRuff(s) && !announced) {
            DebugLog("GetTheHighestCountingCard\n");
            return GetTheHighestCountingUnsafeCard();
        }
        if (CountJacks() > 0 &&
            (GetPointsOfLeadCard() > 9 || GetRank(GetTheLowestCard(false)) > 9 || announced))
            return MyLowestJack();
        DebugLog("GetTheLowestSingleton or Lowest Card\n");
        return GetTheLowestSingletonOrLowestCard();
    }
    return GetTheHighestCountingUnsafeCard();
}

CardCode SkatAICore::GetDefenderPlaysMiddleAndPartnerLedInGrandGame() const {
    const int s = GetSuitOfLeadCard(true);
    const bool highest = IsLeadCardHighest();
    if (s == TRUMPS) {
        if (CountJacks() == 0) return highest ? GetTheHighestCountingCard(false) : GetTheLowestCard(false);
        return IHaveHighestCardInThisSuit(TRUMPS) ? GetTheLowestTrumpThatStillWins() : MyLowestJack();
    }
    const bool safe = IsSuitSafeFromRuff(s);
    if (IAmVoidInSuit(s, false)) {
        if (highest && safe) return GetTheHighestCountingCard(false);
        if (CountJacks() == 0 || !safe || (GetPointsOfLeadCard() < 10 && !IsAnnounced())) {
            DebugLog("GetTheLowestSingleton or Lowest Card\n");
            return GetTheLowestSingletonOrLowestCard();
        }
        return MyLowestJack();
    }
    if (highest && safe) return GetTheHighestCountingCardInThisSuit(s, false);
    if (IHaveHighestCardInThisSuit(s) && safe) return GetMyHighestCardInThisSuit(s, false);
    return GetLowestCardInThisSuit(s, false);
}

CardCode SkatAICore::GetDefenderPlaysEndAndSoloistLedInASuitGame() const {
    DebugLog("GetDefenderPlaysEndAndSoloistLedInASuitGame\n");
    const int trump = TrumpSuitOf();
    const int s = GetSuitOfLeadCard(true), r = GetRankOfLeadCard();
    const int w = GetHighestRankPlayed();
    const bool leadWins = IsLeadCardWinning();
    if (s == trump && HowManyTrumpDoIHave() > 0) {
        if (!leadWins) return GetHighestCountingUnsafeTrump();
        if (w == JACK) {
            if (DoIHaveHigherJack(GetSuit(LeadCard())))
                return GetTheLowestJackHigherThanThisSuit(GetSuit(LeadCard()));
        } else if (CanIBeatRankInSuit(trump, w)) {
            const CardCode beat = GetMyHighestCountingCardInThisSuitHigherThanThisRank(trump, w);
            if (beat != EMPTY_CARD) return beat;
        }
        return GetLowestCountingTrump();
    }
    if (s == trump) return leadWins ? GetTheLowestCard(false) : GetTheHighestCountingUnsafeCard();
    if (!IAmVoidInSuit(s, false)) {
        if (leadWins && (!CanIBeatRankInSuit(s, r) || AceWaits(s, 5)))
            return GetLowestCardInThisSuit(s, false);
        return GetTheHighestCountingCardInThisSuit(s, false);
    }
    if (!leadWins) return GetTheHighestCountingUnsafeCard();
    if (HowManyTrumpDoIHave() > 0 && (GetTablePoints() > 4 || GetRank(GetTheLowestCard(false)) > 9))
        return GetHighestCountingUnsafeTrump();
    DebugLog("GetTheLowestSingleton or Lowest Card\n");
    return GetTheLowestSingletonOrLowestCard();
}

CardCode SkatAICore::GetDefenderPlaysEndAndPartnerLedInASuitGame() const {
    using namespace skat_ai_cards;
    DebugLog("GetDefenderPlaysEndAndPartnerLedInASuitGame\n");
    const int trump = TrumpSuitOf();
    const int s = GetSuitOfLeadCard(true);
    const int w = GetHighestRankPlayed();
    const bool leadWins = IsLeadCardWinning();
    const CardCode middle = MiddleCard();
    if (s == trump) {
        if (HowManyTrumpDoIHave() == 0)
            return leadWins ? GetTheHighestCountingUnsafeCard() : GetTheLowestCard(false);
        if (leadWins) {
            const CardCode rich = GetHighestCountingUnsafeTrump();
            return Points(rich) < 3 ? GetLowestCardInThisSuit(trump, false) : rich;
        }
        if (GetRank(middle) != JACK && CanIBeatRankInSuit(trump, w)) {
            const CardCode beat = GetMyHighestCountingCardInThisSuitHigherThanThisRank(trump, w);
            if (beat != EMPTY_CARD) return beat;
        }
        if (GetRank(middle) == JACK && DoIHaveHigherJack(GetSuit(middle)))
            return GetTheLowestJackHigherThanThisSuit(GetSuit(middle));
        return GetLowestCountingTrump();
    }
    const bool trumped = MiddlemanTrumpedLead();
    if (!IAmVoidInSuit(s, false)) {
        if (!leadWins && (trumped || !CanIBeatRankInSuit(s, GetRankOfMiddleCard()) || AceWaits(s, 5)))
            return GetLowestCardInThisSuit(s, false);
        return GetTheHighestCountingCardInThisSuit(s, false);
    }
    if (leadWins) return GetTheHighestCountingUnsafeCard();
    if (HowManyTrumpDoIHave() == 0) return GetTheLowestSingletonOrLowestCard();
    if (!trumped) {
        const CardCode rich = GetHighestCountingUnsafeTrump();
        if (Points(rich) > 2) return rich;
        if (GetTablePoints() < 3) return GetTheLowestSingletonOrLowestCard();
        return GetLowestCardInThisSuit(trump, false);
    }
    if (GetRank(middle) != JACK) {
        if (CanIBeatRankInSuit(trump, GetRank(middle))) {
            const CardCode beat =
                GetMyHighestCountingCardInThisSuitHigherThanThisRank(trump, GetRank(middle));
            if (beat != EMPTY_CARD) return beat;
        }
        return GetTheLowestSingletonOrLowestCard();
    }
    if (DoIHaveHigherJack(GetSuit(middle))) return GetTheLowestJackHigherThanThisSuit(GetSuit(middle));
    return GetTheLowestSingletonOrLowestCard();
}

CardCode SkatAICore::GetDefenderPlaysEndAndSoloistLedInGrandGame() const {
    using namespace skat_ai_cards;
    const int s = GetSuitOfLeadCard(true), r = GetRankOfLeadCard();
    const bool leadWins = IsLeadCardWinning();
    if (s == TRUMPS) {
        if (CountJacks() > 0)
            return leadWins && DoIHaveHigherJack(GetSuit(LeadCard()))
                       ? GetTheLowestJackHigherThanThisSuit(GetSuit(LeadCard()))
                       : GetLowestCountingTrump();
        return leadWins ? GetTheLowestSingletonOrLowestCard() : GetTheHighestCountingUnsafeCard();
    }
    if (!IAmVoidInSuit(s, false)) {
        if (leadWins && (!CanIBeatRankInSuit(s, r) || (!IsAnnounced() && AceWaits(s, 5))))
            return GetLowestCardInThisSuit(s, false);
        return GetTheHighestCountingCardInThisSuit(s, false);
    }
    if (!leadWins) return GetTheHighestCountingUnsafeCard();
    const CardCode low = GetTheLowestSingletonOrLowestCard();
    if (CountJacks() > 0 && (GetTablePoints() > 4 || Points(low) > 9)) return GetLowestCountingTrump();
    DebugLog("GetTheLowestSingleton or Lowest Card\n");
    return low;
}

CardCode SkatAICore::GetDefenderPlaysEndAndPartnerLedInGrandGame() const {
    using namespace skat_ai_cards;
    const int s = GetSuitOfLeadCard(true);
    const bool middleWins = !IsLeadCardWinning();
    const CardCode middle = MiddleCard();
    if (s == TRUMPS) {
        if (CountJacks() > 0)
            return middleWins && DoIHaveHigherJack(GetSuit(middle))
                       ? GetTheLowestJackHigherThanThisSuit(GetSuit(middle))
                       : GetLowestCountingTrump();
        return middleWins ? GetTheLowestCard(false) : GetTheHighestCountingUnsafeCard();
    }
    const bool trumped = MiddlemanTrumpedLead();
    if (!IAmVoidInSuit(s, false)) {
        if (middleWins && (trumped || !CanIBeatRankInSuit(s, GetRankOfMiddleCard()) ||
                           (GetRank(middle) != 10 && !IsAnnounced() && AceWaits(s, 6))))
            return GetLowestCardInThisSuit(s, false);
        return GetTheHighestCountingCardInThisSuit(s, false);
    }
    if (!middleWins) return GetTheHighestCountingUnsafeCard();
    const CardCode low = GetTheLowestSingletonOrLowestCard();
    if (CountJacks() > 0) {
        if (!trumped && (GetTablePoints() > 4 || Points(low) > 9)) return MyLowestJack();
        if (trumped && DoIHaveHigherJack(GetSuit(middle)))
            return GetTheLowestJackHigherThanThisSuit(GetSuit(middle));
    }
    DebugLog("GetTheLowestSingleton or Lowest Card\n");
    return low;
}
