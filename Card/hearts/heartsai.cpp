// The computer player's measures, its moon watch and its choice of pass cards.
#include "Card/hearts/heartsai.h"

#include <algorithm>
#include <iterator>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "shell/direction.h"

#define AI_ASSERT(text) Assert(text, "heartsai", __LINE__)

HeartsAI* pHeartsAI = nullptr;

HeartsAI::HeartsAI(HeartsState* state) : m_pState(state ? state : pHeartsState) {}

void HeartsAI::NewHand() {
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) SetMoonSuspect(seat, -1);
}

void HeartsAI::SetSeat(int seat, int skill) {
    m_nSeat = seat;
    m_pHand = State().GetHand(seat);
    m_nSkill = skill;
}

const char* HeartsAI::GetDirectionName(int seat) {
    static const char* const names[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    return seat >= 0 && seat < HEARTS_NUM_PLAYERS ? names[seat] : "NOBODY";
}

// ---- Measures ----

bool HeartsAI::MyHandHasCard(int rank, int suit) const {
    return HasCard(m_pHand, HEARTS_HAND_SIZE, rank, suit);
}

int HeartsAI::CountMyCards(int suit) const {
    return CountCardsOfSuit(m_pHand, HEARTS_HAND_SIZE, suit);
}

int HeartsAI::CountMyCardsInRange(int suit, int low, int high) const {
    int n = 0;
    for (int i = 0; i < HEARTS_HAND_SIZE && m_pHand[i] != EMPTY_CARD; i++)
        if (GetSuit(m_pHand[i]) == suit && GetRank(m_pHand[i]) >= low && GetRank(m_pHand[i]) <= high) n++;
    return n;
}

// The hand keeps each suit in ascending order, so the n-th from the front is the n-th lowest.
CardCode HeartsAI::GetMyLowest(int suit, int n) const {
    for (int i = 0; i < HEARTS_HAND_SIZE && m_pHand[i] != EMPTY_CARD; i++)
        if (GetSuit(m_pHand[i]) == suit && --n == 0) return m_pHand[i];
    return EMPTY_CARD;
}

CardCode HeartsAI::GetMyHighest(int suit, int n) const {
    for (int i = HEARTS_HAND_SIZE - 1; i >= 0; i--)
        if (m_pHand[i] != EMPTY_CARD && GetSuit(m_pHand[i]) == suit && --n == 0) return m_pHand[i];
    return EMPTY_CARD;
}

CardCode HeartsAI::GetMyLowestOutside(int s1, int s2, int s3) const {
    CardCode best = EMPTY_CARD;
    for (int i = 0; i < HEARTS_HAND_SIZE && m_pHand[i] != EMPTY_CARD; i++) {
        const int suit = GetSuit(m_pHand[i]);
        if (suit == s1 || suit == s2 || suit == s3) continue;
        if (best == EMPTY_CARD || GetRank(m_pHand[i]) < GetRank(best)) best = m_pHand[i];
    }
    return best;
}

CardCode HeartsAI::GetMyLowestCard() const {
    const CardCode card = GetMyLowestOutside(-1);
    if (card == EMPTY_CARD) AI_ASSERT("card != EMPTY_CARD");
    return card;
}

int HeartsAI::CountOnTable(int suit) const {
    int n = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        const CardCode card = State().GetPlayerCardPlayed(seat);
        if (card != EMPTY_CARD && GetSuit(card) == suit) n++;
    }
    return n;
}

bool HeartsAI::IsOnTable(int rank, int suit) const {
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (State().GetPlayerCardPlayed(seat) == MakeCard(rank, suit)) return true;
    return false;
}

int HeartsAI::CountCardsOnTable() const {
    int n = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (HasPlayed(seat)) n++;
    return n;
}

int HeartsAI::CountPlayersToPlay() const {
    return HEARTS_NUM_PLAYERS - CountCardsOnTable();
}

int HeartsAI::GetLedSuit() const {
    const CardCode led = State().GetPlayerCardPlayed(State().GetLeader());
    return led == EMPTY_CARD ? 0 : GetSuit(led);
}

int HeartsAI::GetHighestOnTable() const {
    const int led = GetLedSuit();
    int best = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        const CardCode card = State().GetPlayerCardPlayed(seat);
        if (card != EMPTY_CARD && GetSuit(card) == led) best = std::max(best, GetRank(card));
    }
    return best;
}

int HeartsAI::GetSeatWinningTable() const {
    const int led = GetLedSuit();
    const int high = GetHighestOnTable();
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (high != 0 && State().GetPlayerCardPlayed(seat) == MakeCard(high, led)) return seat;
    return -1;
}

bool HeartsAI::IsWinningRank(int rank, int suit) const {
    return suit == GetLedSuit() && rank >= GetHighestOnTable() && CountOutAbove(suit, rank) == 0;
}

int HeartsAI::GetPointsOnTable(bool withJack) const {
    int points = CountOnTable(HEARTS);
    if (IsOnTable(QUEEN, SPADES)) points += 13;
    if (withJack && Bonus() && IsOnTable(JACK, DIAMONDS)) points -= 10;
    return points;
}

int HeartsAI::GetPointsPlayed() const {
    return State().CountSuitPlayed(HEARTS) + (QueenPlayed() ? 13 : 0);
}

bool HeartsAI::OthersHoldNone(int suit) const {
    return CountMyCards(suit) + State().CountSuitPlayed(suit) == 13;
}

int HeartsAI::CountVoidToPlay(int suit) const {
    int n = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (!HasPlayed(seat) && VoidIn(seat, suit)) n++;
    return n;
}

bool HeartsAI::IsOut(int rank, int suit) const {
    return !MyHandHasCard(rank, suit) && !State().IsCardPlayed(rank, suit) && !IsOnTable(rank, suit);
}

int HeartsAI::CountOutAbove(int suit, int rank) const {
    int n = 0;
    for (int r = std::max(rank + 1, 2); r <= ACEHIGH; r++)
        if (IsOut(r, suit)) n++;
    return n;
}

int HeartsAI::CountOutBelow(int suit, int rank) const {
    int n = 0;
    for (int r = 2; r < rank && r <= ACEHIGH; r++)
        if (IsOut(r, suit)) n++;
    return n;
}

bool HeartsAI::CanDumpPoints(int seat) const {
    if (!CannotHold(seat, HEARTS) && !OthersHoldNone(HEARTS)) return true;
    return !MyHandHasCard(QUEEN, SPADES) && !QueenPlayed() && !CannotHold(seat, SPADES) &&
           !OthersHoldNone(SPADES);
}

int HeartsAI::CountSafeOpponents(int me) const {
    int n = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (seat != me && !HasPlayed(seat) && !CanDumpPoints(seat)) n++;
    return n;
}

int HeartsAI::CountSafeVoidOpponents(int me, int suit) const {
    int n = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (seat != me && !HasPlayed(seat) && !CanDumpPoints(seat) && VoidIn(seat, suit)) n++;
    return n;
}

bool HeartsAI::NoDumpRisk(int me, int suit) const {
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (seat != me && !HasPlayed(seat) && VoidIn(seat, suit) && CanDumpPoints(seat)) return false;
    return true;
}

int HeartsAI::GetFirstSeatAlone() const {
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (State().NoOtherPlayerHasPoints(seat)) return seat;
    return -1;
}

bool HeartsAI::IsMoonThreat() const {
    const int alone = GetFirstSeatAlone();
    if (alone < 0) return false;
    if (GetPointsOnTable(true) != 0 && HasPlayed(alone) && alone != GetSeatWinningTable()) return false;
    return true;
}

bool HeartsAI::IsSuspected(int me) const {
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (seat != me && GetMoonSuspect(seat) == me) return true;
    return false;
}

int HeartsAI::GetSuitStrength(int suit) const {
    const int a = CountMyCards(suit);
    const int e = 13 - State().CountSuitPlayed(suit) - CountOnTable(suit) - a;
    const int d = CountPlayersToPlay();
    if (suit != HEARTS && a > 0 && e / a >= d) return 9;
    if (a == 0) return 11;
    if (e == 0) return 10;
    const int f = std::min(d - CountVoidToPlay(suit) - 1, e);
    const int per = f != 0 ? e / f : 3;
    const int limit = std::min(a, per);
    int top = 0, under = 0, seen = 0;
    bool othersMet = false;
    for (int rank = ACEHIGH; rank >= 2 && seen < limit; rank--) {
        if (IsOnTable(rank, suit)) continue;
        if (MyHandHasCard(rank, suit) || State().IsCardPlayed(rank, suit)) {
            if (!othersMet) top++;
            seen++;
        } else {
            under++;
            othersMet = true;
        }
    }
    return top - under;
}

void HeartsAI::ComputeSuitStrengths() {
    for (int suit = CLUBS; suit <= SPADES; suit++) m_aSuitStrength[suit] = GetSuitStrength(suit);
}

void HeartsAI::AnalyseHand() {
    m_nHasQueenSpades = MyHandHasCard(QUEEN, SPADES);
    m_nHasKingSpades = MyHandHasCard(KING, SPADES);
    m_nHasAceSpades = MyHandHasCard(ACEHIGH, SPADES);
    const bool bonus = Bonus();
    m_nHasJackDiamonds = bonus && MyHandHasCard(JACK, DIAMONDS);
    m_nHasQueenDiamonds = bonus && MyHandHasCard(QUEEN, DIAMONDS);
    m_nHasKingDiamonds = bonus && MyHandHasCard(KING, DIAMONDS);
    m_nHasAceDiamonds = bonus && MyHandHasCard(ACEHIGH, DIAMONDS);
    const int clubs = CountMyCards(CLUBS), diamonds = CountMyCards(DIAMONDS);
    m_nClubAverage = clubs ? SumRanksOfSuit(m_pHand, HEARTS_HAND_SIZE, CLUBS) / clubs : 0;
    m_nDiamondAverage = diamonds ? SumRanksOfSuit(m_pHand, HEARTS_HAND_SIZE, DIAMONDS) / diamonds : 0;
}

// ---- Moon watch ----

void HeartsAI::UpdateMoonTracking(int watcher, int seat, int skill) {
    if (watcher < 0 || watcher >= HEARTS_NUM_PLAYERS || seat < 0 || seat >= HEARTS_NUM_PLAYERS) return;
    SetSeat(watcher, skill);
    ComputeSuitStrengths();
    if (skill == HEARTS_SKILL_BEGINNER) return;

    if (watcher == seat) {
        if (ShouldShootMoon(seat) && skill == HEARTS_SKILL_EXPERT) {
            if (GetMoonSuspect(seat) != seat)
                DebugLog("HEARTS: %s is going to try to shoot the moon\n", GetDirectionName(seat));
            SetMoonSuspect(seat, seat);
        } else if (GetMoonSuspect(seat) == seat) {
            SetMoonSuspect(seat, -1);
            DebugLog("HEARTS: %s is NO LONGER going to try to shoot the moon\n", GetDirectionName(seat));
        }
        return;
    }
    if (GetMoonSuspect(watcher) == watcher) return;
    if (!State().NoOtherPlayerHasPoints(seat)) {
        if (GetMoonSuspect(watcher) == seat) {
            SetMoonSuspect(watcher, -1);
            DebugLog("HEARTS: %s NO LONGER thinks %s will try to shoot the moon\n", GetDirectionName(watcher),
                     GetDirectionName(seat));
        }
        return;
    }
    int score = State().CountSuitPlayed(HEARTS);
    if (QueenPlayed()) score += skill == HEARTS_SKILL_EXPERT ? 6 : 1;
    if (Bonus() && JackPlayed()) score += 1;
    if (score >= 6) SetMoonSuspect(watcher, seat);

    const CardCode card = State().GetPlayerCardPlayed(seat);
    if (CountCardsOnTable() == 1 && card != EMPTY_CARD) {
        const int rank = GetRank(card), suit = GetSuit(card);
        bool suspicious = false;
        if (suit == HEARTS && CountOutBelow(HEARTS, rank) + CountMyCardsInRange(HEARTS, 2, rank) > 5)
            suspicious = true;
        if (suit == SPADES && rank >= QUEEN && !QueenPlayed()) suspicious = true;
        bool othersVoid = true;
        for (int other = 0; other < HEARTS_NUM_PLAYERS; other++)
            if (other != seat && !CannotHold(other, suit)) othersVoid = false;
        if (othersVoid || OthersHoldNone(suit)) suspicious = true;
        if (suspicious) SetMoonSuspect(watcher, seat);
    }
    if (GetMoonSuspect(watcher) >= 0)
        DebugLog("HEARTS: %s thinks %s will try to shoot the moon\n", GetDirectionName(watcher),
                 GetDirectionName(GetMoonSuspect(watcher)));
}

bool HeartsAI::ShouldShootMoon(int seat) const {
    if (!State().NoOtherPlayerHasPoints(seat)) return false;
    if (State().GetPointsTaken(seat, false) > 19) return true;
    const int h = CountOutAbove(HEARTS, GetMyLowestRank(HEARTS));
    bool control = true;
    if (h != 0) {
        int c = 0;
        for (int rank = ACEHIGH; rank >= 2; rank--) {
            if (!MyHandHasCard(rank, HEARTS) && !State().IsCardPlayed(rank, HEARTS)) break;
            c++;
        }
        control = h / 2 < c;
    }
    return m_aSuitStrength[HEARTS] >= 0 && control && IsMoonHand();
}

bool HeartsAI::IsMoonHand() const {
    int h = m_aSuitStrength[HEARTS];
    if (h < 0 || h > 8) h = 0;
    const int threshold = -2 * h - 2;
    return m_aSuitStrength[CLUBS] >= threshold && m_aSuitStrength[DIAMONDS] >= threshold &&
           m_aSuitStrength[SPADES] >= threshold;
}

// ---- Passing ----

void HeartsAI::ChoosePassCards(int seat, int skill, CardCode cards[HEARTS_PASS_COUNT]) {
    UpdateMoonTracking(seat, seat, skill);
    SetSeat(seat, skill);
    std::fill(std::begin(m_aPassIndex), std::end(m_aPassIndex), -1);
    m_nHighestDiamond = GetMyHighestRank(DIAMONDS);
    AnalyseHand();
    AssignPassPriorities();
    SelectPassCards();

    const int a = m_aPassIndex[0], b = m_aPassIndex[1], c = m_aPassIndex[2];
    if (a == -1 || b == -1 || c == -1) AI_ASSERT("card1 != -1 && card2 != -1 && card3 != -1");
    if (a == b || a == c || b == c) AI_ASSERT("card1 != card2 && card1 != card3 && card2 != card3");
    char text[HEARTS_PASS_COUNT][CARD_TEXT_SIZE] = {};
    for (int i = 0; i < HEARTS_PASS_COUNT; i++) {
        cards[i] = m_aPassIndex[i] >= 0 ? m_pHand[m_aPassIndex[i]] : EMPTY_CARD;
        GetCardText(text[i], GetRank(cards[i]), GetSuit(cards[i]), false);
    }
    DebugLog("Player %d passed %s, %s and %s\n", seat, text[0], text[1], text[2]);
}

void HeartsAI::AssignPassPriorities() {
    m_nLowSpades = CountMyCards(SPADES) - m_nHasQueenSpades - m_nHasKingSpades - m_nHasAceSpades;
    const int highWithoutQueen = m_nHasKingSpades + m_nHasAceSpades;
    if (m_nHasQueenSpades)
        m_nHighSpades = 1 + highWithoutQueen;
    else
        m_nHighSpades = highWithoutQueen > 0 ? 1 : 0;
    const bool bonus = Bonus();
    int j = 0;
    if (bonus) {
        const int high =
            MyHandHasCard(QUEEN, DIAMONDS) + MyHandHasCard(KING, DIAMONDS) + MyHandHasCard(ACEHIGH, DIAMONDS);
        j = high != 0 ? high - 1 : 0;
    }
    const int clubs = CountMyCards(CLUBS), diamonds = CountMyCards(DIAMONDS);
    const int clubValue = clubs > 4 && m_nClubAverage > 8 ? 1 : 0;
    const int diamondValue = diamonds > 4 && m_nDiamondAverage > 8 ? 1 : 0;
    const int spadeThreshold = 8 - m_nHighSpades - CountPlayersToPlay();
    int heartPosition = 0;

    for (int i = 0; i < HEARTS_HAND_SIZE; i++) {
        const CardCode card = m_pHand[i];
        if (card == EMPTY_CARD) continue;
        const int rank = GetRank(card);
        int& priority = m_aPassPriority[i];
        switch (GetSuit(card)) {
            case CLUBS:
                priority = clubValue;
                break;
            case DIAMONDS:
                if (!bonus) {
                    priority = diamondValue;
                } else if (rank == JACK && m_nHighestDiamond > JACK) {
                    priority = 2;
                } else if (rank >= QUEEN) {
                    // A high diamond that fits neither case keeps the value its slot already held.
                    if (rank == m_nHighestDiamond && diamonds - j >= 3)
                        priority = diamondValue;
                    else if (rank != m_nHighestDiamond && diamonds - j > 3)
                        priority = diamondValue + 1;
                } else {
                    priority = diamondValue;
                }
                break;
            case HEARTS: {
                static const int kLimits[4][4] = {
                    // lowest rank of priority 2, 3, 4 (or 1 for the fourth heart); 99 for none
                    {5, 7, 10, 99},
                    {7, 10, 13, 99},
                    {10, 13, 99, 99},
                    {99, 99, 99, 13},
                };
                priority = 0;
                if (heartPosition < 3) {
                    const int* limit = kLimits[heartPosition];
                    if (rank >= limit[2])
                        priority = 4;
                    else if (rank >= limit[1])
                        priority = 3;
                    else if (rank >= limit[0])
                        priority = 2;
                } else if (heartPosition == 3 && rank >= KING) {
                    priority = 1;
                }
                heartPosition++;
                break;
            }
            case SPADES:
                if (rank < QUEEN) {
                    priority = 0;
                } else if (m_nLowSpades < spadeThreshold) {
                    priority = 4;
                } else if (m_nLowSpades == spadeThreshold) {
                    priority = 3;
                    if (clubs == 0 && priority > 0) priority--;
                    if (diamonds == 0 && priority > 0) priority--;
                } else {
                    priority = 0;
                }
                break;
            default:
                break;
        }
    }
}

bool HeartsAI::IsPassSlotChosen(int slot) const {
    for (int i = 0; i < m_nPassCount; i++)
        if (m_aPassIndex[i] == slot) return true;
    return false;
}

void HeartsAI::ChoosePassSlot(int slot) {
    if (m_nPassCount >= HEARTS_PASS_COUNT || IsPassSlotChosen(slot)) return;
    m_aPassIndex[m_nPassCount++] = slot;
}

int HeartsAI::CountPriority(int priority) const {
    int n = 0;
    for (int i = 0; i < HEARTS_HAND_SIZE; i++)
        if (m_pHand[i] != EMPTY_CARD && m_aPassPriority[i] == priority && !IsPassSlotChosen(i)) n++;
    return n;
}

void HeartsAI::SelectPassCards() {
    m_nPassCount = 0;
    auto chooseLevel = [this](int priority) {
        for (int i = 0; i < HEARTS_HAND_SIZE && m_nPassCount < HEARTS_PASS_COUNT; i++)
            if (m_pHand[i] != EMPTY_CARD && m_aPassPriority[i] == priority) ChoosePassSlot(i);
    };
    // Lowers cards of one suit and priority to `to`, from the back of the hand, until the level fits.
    auto lower = [this](int priority, int suit, int to) {
        for (int i = HEARTS_HAND_SIZE - 1; i >= 0; i--) {
            if (CountPriority(priority) + m_nPassCount <= HEARTS_PASS_COUNT) return;
            if (m_pHand[i] != EMPTY_CARD && GetSuit(m_pHand[i]) == suit && m_aPassPriority[i] == priority &&
                !IsPassSlotChosen(i))
                m_aPassPriority[i] = to;
        }
    };

    lower(4, HEARTS, 14);
    chooseLevel(4);
    if (m_nPassCount < HEARTS_PASS_COUNT) {
        lower(3, SPADES, 13);
        lower(3, HEARTS, 13);
        chooseLevel(3);
    }
    if (m_nPassCount < HEARTS_PASS_COUNT) {
        if (RandomInt(2) == 0) {
            TryVoidSuit(CLUBS);
            TryVoidSuit(DIAMONDS);
        } else {
            TryVoidSuit(DIAMONDS);
            TryVoidSuit(CLUBS);
        }
    }
    if (m_nPassCount < HEARTS_PASS_COUNT) {
        lower(2, HEARTS, 12);
        lower(2, SPADES, 12);
        chooseLevel(2);
    }
    if (m_nPassCount < HEARTS_PASS_COUNT) {
        while (CountPriority(1) + m_nPassCount > HEARTS_PASS_COUNT) {
            const int slot = RandomInt(HEARTS_HAND_SIZE);
            if (m_pHand[slot] != EMPTY_CARD && m_aPassPriority[slot] == 1 && !IsPassSlotChosen(slot))
                m_aPassPriority[slot] = 11;
        }
        chooseLevel(1);
    }
    if (m_nPassCount >= HEARTS_PASS_COUNT) return;

    // The random fill.
    auto hasZero = [this](int suit) {
        for (int i = 0; i < HEARTS_HAND_SIZE; i++)
            if (m_pHand[i] != EMPTY_CARD && m_aPassPriority[i] == 0 && !IsPassSlotChosen(i) &&
                (suit == ANY_SUIT || GetSuit(m_pHand[i]) == suit))
                return true;
        return false;
    };
    if (hasZero(CLUBS))
        m_nPreferredPassSuit = CLUBS;
    else if (hasZero(DIAMONDS) && !(Bonus() && m_nHighestDiamond >= JACK))
        m_nPreferredPassSuit = DIAMONDS;
    else
        m_nPreferredPassSuit = -1;

    // The draws end with probability 1; the cap only keeps a broken hand from hanging the game.
    for (int draws = 0; m_nPassCount < HEARTS_PASS_COUNT && draws < 100000; draws++) {
        const int slot = RandomInt(HEARTS_HAND_SIZE);
        const CardCode card = m_pHand[slot];
        if (card == EMPTY_CARD) {
            AI_ASSERT("false");
            continue;
        }
        const int suit = GetSuit(card);
        if (m_aPassPriority[slot] == 0 && !IsPassSlotChosen(slot) && suit != SPADES && suit != HEARTS &&
            !KeepDiamond(card)) {
            if (m_nPreferredPassSuit == -1 || suit == m_nPreferredPassSuit) {
                m_aPassPriority[slot] = 10;
                ChoosePassSlot(slot);
            }
            continue;
        }
        if (m_nPreferredPassSuit != -1 && !hasZero(m_nPreferredPassSuit)) m_nPreferredPassSuit = -1;
        if (m_aPassPriority[slot] < 10) m_aPassPriority[slot] += 10;
        if (!hasZero(ANY_SUIT)) {
            while (m_nPassCount < HEARTS_PASS_COUNT) {
                const int any = RandomInt(HEARTS_HAND_SIZE);
                if (m_pHand[any] != EMPTY_CARD) ChoosePassSlot(any);
            }
        }
    }
    for (int i = 0; i < HEARTS_HAND_SIZE && m_nPassCount < HEARTS_PASS_COUNT; i++)
        if (m_pHand[i] != EMPTY_CARD) ChoosePassSlot(i);
}

void HeartsAI::TryVoidSuit(int suit) {
    if (suit == DIAMONDS && !MayVoidDiamonds()) return;
    if (m_nPassCount >= HEARTS_PASS_COUNT) return;
    int held = 0;
    for (int i = 0; i < HEARTS_HAND_SIZE; i++)
        if (m_pHand[i] != EMPTY_CARD && GetSuit(m_pHand[i]) == suit && !IsPassSlotChosen(i)) held++;
    if (held == 0 || held > HEARTS_PASS_COUNT - m_nPassCount) return;
    for (int i = 0; i < HEARTS_HAND_SIZE; i++) {
        if (m_pHand[i] == EMPTY_CARD || GetSuit(m_pHand[i]) != suit || IsPassSlotChosen(i)) continue;
        ChoosePassSlot(i);
        m_aPassPriority[i] += 10;
    }
}

bool HeartsAI::MayVoidDiamonds() {
    if (!Bonus()) return true;
    m_nHighestDiamond = GetMyHighestRank(DIAMONDS);
    if (m_nHighestDiamond > 10) return CountMyCards(DIAMONDS) != 3;
    return true;
}

bool HeartsAI::KeepDiamond(CardCode card) const {
    if (!Bonus() || m_nSkill == HEARTS_SKILL_BEGINNER || GetSuit(card) != DIAMONDS) return false;
    const int rank = GetRank(card);
    return rank > 10 && rank == m_nHighestDiamond && (rank == JACK || CountMyCards(DIAMONDS) >= 3);
}
