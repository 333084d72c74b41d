#include "Card/canasta/canastastate.h"

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define CANASTA_STATE_ASSERT(text) Assert(text, "canastastate", __LINE__)

namespace canasta_state {

// Removes the first card of `rank` (any suit); false when there is none.
bool TakeRank(CardCode* cards, int capacity, int rank, CardCode& taken) {
    for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++) {
        if (GetRank(cards[i]) != rank) continue;
        taken = cards[i];
        RemoveCard(cards, capacity, taken);
        return true;
    }
    return false;
}

// Removes the first black three.
bool TakeBlackThree(CardCode* cards, int capacity, CardCode& taken) {
    for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++) {
        if (!CanastaState::IsBlackThree(cards[i])) continue;
        taken = cards[i];
        RemoveCard(cards, capacity, taken);
        return true;
    }
    return false;
}

void RemoveEveryRank(CardCode* cards, int capacity, int rank) {
    int kept = 0;
    for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++)
        if (GetRank(cards[i]) != rank) cards[kept++] = cards[i];
    for (int i = kept; i < capacity && cards[i] != EMPTY_CARD; i++) cards[i] = EMPTY_CARD;
}

}  // namespace canasta_state

CanastaState::CanastaState(CardGameHost* host) : m_pHost(host) {}

CardGameHost& CanastaState::Host() const {
    return HostOrDefault(m_pHost);
}

void CanastaState::UpdateSavedPosition(bool fromUndo) {
    m_savedPosition = fromUndo ? m_undoPosition : m_position;
}

bool CanastaState::ReadSavedGame(const uint8_t* data, size_t size) {
    CanastaPosition read;
    if (!read.Read(data, size)) return false;
    m_position = read;
    m_undoPosition = read;
    m_savedPosition = read;
    return true;
}

int CanastaState::GetCardPoints(CardCode card) {
    switch (GetRank(card)) {
        case JOKER:
            return 50;
        case TWO:
        case ACEHIGH:
            return 20;
        case THREE:
            return 5;
        default:
            return GetRank(card) >= EIGHT ? 10 : 5;
    }
}

int CanastaState::GetMinimumMeldForScore(int score) {
    if (score < 0) return 15;
    if (score < 1500) return 50;
    if (score < 3000) return 90;
    return 120;
}

int CanastaState::CountRank(const CardCode* cards, int capacity, int rank) {
    if (rank == ANY_RANK) CANASTA_STATE_ASSERT("rank != ANY_RANK");
    int count = 0;
    for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++)
        if (GetRank(cards[i]) == rank) count++;
    return count;
}

int CanastaState::CountRankOfSuit(const CardCode* cards, int capacity, int rank, int suit) {
    int count = 0;
    for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++)
        if (cards[i] == MakeCard(rank, suit)) count++;
    return count;
}

int CanastaState::CountWildCards(const CardCode* cards, int capacity) {
    int count = 0;
    for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++)
        if (IsWildCard(cards[i])) count++;
    return count;
}

bool CanastaState::HasRank(const CardCode* cards, int capacity, int rank) {
    return CountRank(cards, capacity, rank) > 0;
}

bool CanastaState::HasJoker(const CardCode* cards, int capacity) {
    return CountRank(cards, capacity, JOKER) > 0;
}

bool CanastaState::HasWildCard(const CardCode* cards, int capacity) {
    return CountWildCards(cards, capacity) > 0;
}

bool CanastaState::CardSortsAfter(CardCode a, CardCode b) {
    if (a == EMPTY_CARD || b == EMPTY_CARD) return a == EMPTY_CARD && b != EMPTY_CARD;
    const bool jokerA = GetRank(a) == JOKER;
    const bool jokerB = GetRank(b) == JOKER;
    if (jokerA != jokerB) return jokerB;
    if (GetRank(a) != GetRank(b)) return GetRank(a) > GetRank(b);
    return GetSuit(a) > GetSuit(b);
}

void CanastaState::SortCards(CardCode* cards, int count) {
    for (int pass = 0; pass + 1 < count; pass++) {
        bool swapped = false;
        for (int i = 0; i + 1 < count - pass; i++) {
            if (!CardSortsAfter(cards[i], cards[i + 1])) continue;
            const CardCode t = cards[i];
            cards[i] = cards[i + 1];
            cards[i + 1] = t;
            swapped = true;
        }
        if (!swapped) return;
    }
}

void CanastaState::PushCard(CardCode* cards, CardCode card) {
    const int count = CountCards(cards, CANASTA_MAX_CARDS);
    if (count < CANASTA_MAX_CARDS) {
        cards[count] = card;
        return;
    }
    for (int i = 1; i < CANASTA_MAX_CARDS; i++) cards[i - 1] = cards[i];
    cards[CANASTA_MAX_CARDS - 1] = card;
}

void CanastaState::Init() {
    m_position.m_nGameNumber = -1;
    NewGame();
}

void CanastaState::NewGame() {
    CanastaPosition& p = m_position;
    p.m_nGameNumber = StepSavedCount(p.m_nGameNumber);
    p.m_nHandNumber = 0;
    p.m_bGameRecorded = 0;
    p.m_nEvent = CANASTA_EVENT_NONE;
    p.m_nEventSeat = -1;
    p.m_nDealer = static_cast<int8_t>(RandomInt(CANASTA_NUM_SEATS));
    p.m_anScore[0] = 0;
    p.m_anScore[1] = 0;
    NewHand();
    Host().ClearRestartFlag();
}

void CanastaState::NewHand() {
    CanastaPosition& p = m_position;
    p.m_nDealer = static_cast<int8_t>(Host().IsTutorialRunning() ? CANASTA_NORTH : NextSeat(p.m_nDealer));
    p.m_nCurrentPlayer = static_cast<int8_t>(NextSeat(p.m_nDealer));
    p.m_bUpCardSettled = 0;
    p.m_bCanUndo = 0;
    p.m_bStockExhausted = 0;
    p.m_bAIPauseDone = 0;
    p.m_bHandScored = 0;
    p.m_bStandingsShown = 0;
    p.m_bHumanHasDrawn = 0;
    p.m_bAllWildsRewarded = 0;
    p.m_bBigHandRewarded = 0;
    p.m_nActiveSeat = -1;
    p.m_nFrozenTakeRank = -1;
    p.m_nDrawCount = 0;
    p.m_nGoOutQuestion = 0;
    p.m_nHandNumber = StepSavedCount(p.m_nHandNumber);
    for (CanastaSeatRecord& seat : p.m_aSeats) seat = CanastaSeatRecord();
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++) {
        p.m_abHasMelded[team] = 0;
        for (auto& row : p.m_aMelds[team]) ClearCards(row, CANASTA_ROW_SIZE);
    }
    ClearCards(p.m_aDrawPile, CANASTA_MAX_CARDS);
    ClearCards(p.m_aDiscardPile, CANASTA_MAX_CARDS);
    for (int team = 0; team < CANASTA_NUM_TEAMS; team++) p.m_anMinimumMeld[team] = GetMinimumMeld(team);
}

void CanastaState::AddUpCard(CardCode card) {
    AddCard(m_position.m_aDiscardPile, CANASTA_MAX_CARDS, card);
    if (!IsWildCard(card) && !IsRedThree(card)) m_position.m_bUpCardSettled = 1;
}

CardCode CanastaState::RemoveDrawPileTopCard() {
    CardCode* stock = m_position.m_aDrawPile;
    const CardCode card = stock[0];
    if (card != EMPTY_CARD) RemoveCard(stock, CANASTA_MAX_CARDS, card);
    return card;
}

CardCode CanastaState::GetDiscardPileTopCard() const {
    const int count = GetDiscardPileCount();
    return count > 0 ? m_position.m_aDiscardPile[count - 1] : EMPTY_CARD;
}

void CanastaState::RemoveDiscardPileTopCard() {
    const int count = GetDiscardPileCount();
    if (count > 0) m_position.m_aDiscardPile[count - 1] = EMPTY_CARD;
}

bool CanastaState::IsPileFrozen() const {
    const CardCode* pile = m_position.m_aDiscardPile;
    for (int i = 0; i < CANASTA_MAX_CARDS && pile[i] != EMPTY_CARD; i++)
        if (IsWildCard(pile[i]) || IsRedThree(pile[i])) return true;
    return false;
}

int CanastaState::FindRedThreeHolder() const {
    for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++) {
        const CardCode* hand = GetPlayerHand(seat);
        for (int i = 0; i < CANASTA_MAX_CARDS && hand[i] != EMPTY_CARD; i++)
            if (IsRedThree(hand[i])) return seat;
    }
    return -1;
}

int CanastaState::FindReplacementDrawer() const {
    for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++)
        if (Seat(seat).m_bOwesReplacement) return seat;
    return -1;
}

int CanastaState::CountRowWilds(int team, int row) const {
    return CountWildCards(GetMeldRow(team, row), CANASTA_ROW_SIZE);
}

bool CanastaState::HasCanasta(int team) const {
    return CountNaturalCanastas(team) + CountMixedCanastas(team) > 0;
}

int CanastaState::CountNaturalCanastas(int team) const {
    int count = 0;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
        if (CountRow(team, row) >= 7 && CountRowWilds(team, row) == 0) count++;
    return count;
}

int CanastaState::CountMixedCanastas(int team) const {
    int count = 0;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
        if (CountRow(team, row) >= 7 && CountRowWilds(team, row) > 0) count++;
    return count;
}

bool CanastaState::HasMeldForCard(CardCode card) const {
    const int rank = GetRank(card);
    if (card == EMPTY_CARD || rank < CANASTA_FIRST_RANK_ROW || rank > CANASTA_LAST_RANK_ROW) return false;
    return CountRow(GetTeam(GetCurrentPlayer()), rank) >= 3;
}

bool CanastaState::AreMeldsValid(int team) const {
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) {
        const int total = CountRow(team, row);
        if (total == 0) continue;
        const int wilds = CountRowWilds(team, row);
        if (total < 3 || total - wilds < 2 || wilds > 3) return false;
    }
    return true;
}

bool CanastaState::IsUntouched() const {
    return m_position.m_anScore[0] == 0 && m_position.m_anScore[1] == 0 && !m_position.m_bHumanHasDrawn;
}

bool CanastaState::NeedsDeal() const {
    for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++)
        if (CountHand(seat) > 0) return false;
    return GetDrawPileCount() == 0 && GetDiscardPileCount() == 0;
}

bool CanastaState::IsHandOver() const {
    // No hand ends before its first draw. (Waiting for the human's first draw instead would
    // never end a hand of four computer seats.)
    if (IsUntouched() && m_position.m_nDrawCount == 0) return false;
    if (m_position.m_bStockExhausted) return true;
    for (int seat = 0; seat < CANASTA_NUM_SEATS; seat++)
        if (CountHand(seat) == 0 && HasCanasta(GetTeam(seat)) && !IsPileTakeComplete(seat)) return true;
    return false;
}

void CanastaState::SetEvent(int event, int seat) {
    m_position.m_nEvent = event;
    m_position.m_nEventSeat = seat;
}

void CanastaState::CheckBigHandReward(int seat) {
    if (seat != CANASTA_SOUTH || m_position.m_bBigHandRewarded || CountHand(seat) < 54) return;
    m_position.m_bBigHandRewarded = 1;
    AwardReward(CANASTA_REWARD_BIG_HAND);
}

void CanastaState::CheckAllWildsReward(CardCode card) {
    if (!IsWildCard(card) || m_position.m_bAllWildsRewarded) return;
    int wilds = 0;
    for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++)
        wilds += CountRowWilds(0, row);
    if (wilds < 12) return;
    m_position.m_bAllWildsRewarded = 1;
    AwardReward(CANASTA_REWARD_ALL_WILDS);
}

void CanastaState::DrawCard(int seat, CardCode card) {
    CanastaSeatRecord& s = Seat(seat);
    if (!s.m_bOwesReplacement) {
        if (seat != GetCurrentPlayer()) CANASTA_STATE_ASSERT("p == GetCurrentPlayer()");
        s.m_bHasDrawn = 1;
        if (IsHuman(seat)) m_position.m_bHumanHasDrawn = 1;
    }
    AddCard(s.m_aHand, CANASTA_MAX_CARDS, card);
    m_position.m_nDrawCount = StepSavedCount(m_position.m_nDrawCount);
    CheckBigHandReward(seat);
    const CardCode top = GetDiscardPileTopCard();
    if (top != EMPTY_CARD && GetRank(top) >= FOUR && !s.m_bOwesReplacement && GetHasMelded(GetTeam(seat)))
        PushCard(s.m_aPassedCards, top);
    s.m_bOwesReplacement = 0;
    SaveUndoPoint();
}

void CanastaState::MeldCard(int seat, CardCode card, int row) {
    CanastaSeatRecord& s = Seat(seat);
    const int team = GetTeam(seat);
    RemoveCard(s.m_aHand, CANASTA_MAX_CARDS, card);
    PushCard(s.m_aMeldedCards, card);
    AddCard(m_position.m_aMelds[team][row], CANASTA_ROW_SIZE, card);
    if (HasCard(s.m_aPickedUpCards, CANASTA_MAX_CARDS, card))
        RemoveCard(s.m_aPickedUpCards, CANASTA_MAX_CARDS, card);
    const bool redThree = IsRedThree(card);
    if (redThree) s.m_bOwesReplacement = 1;
    if (IsHuman(seat) && !redThree) m_position.m_bCanUndo = 1;
    if (s.m_bTookPile && (IsPileFrozen() || !GetHasMelded(team)) &&
        GetRank(card) == m_position.m_nFrozenTakeRank)
        s.m_nFrozenTakeMelded++;
    UpdateHasMelded(seat);
    if (redThree && m_position.m_nEvent == CANASTA_EVENT_NONE && m_position.m_bHumanHasDrawn)
        SetEvent(CANASTA_EVENT_RED_THREE, seat);
    if (CountRow(team, row) == 7) SetEvent(CANASTA_EVENT_CANASTA, seat);
    CheckAllWildsReward(card);
}

void CanastaState::MeldDiscardTopCard(int seat, CardCode card, int row) {
    if (seat != GetCurrentPlayer()) CANASTA_STATE_ASSERT("p == GetCurrentPlayer()");
    CanastaSeatRecord& s = Seat(seat);
    // The undo point is the position before the take, the top card on the pile.
    AddCard(m_position.m_aDiscardPile, CANASTA_MAX_CARDS, card);
    SaveUndoPoint();
    RemoveDiscardPileTopCard();
    PushCard(s.m_aMeldedCards, card);
    AddCard(m_position.m_aMelds[GetTeam(seat)][row], CANASTA_ROW_SIZE, card);
    const bool frozen = IsPileFrozen();
    if (IsHuman(seat)) {
        if (frozen || CountRow(GetTeam(seat), row) <= 3) m_position.m_bCanUndo = 1;
        m_position.m_bHumanHasDrawn = 1;
    }
    if (frozen) m_position.m_nFrozenTakeRank = GetRank(card);
    s.m_bTookPile = 1;
    s.m_bHasDrawn = 1;
    m_position.m_nDrawCount = StepSavedCount(m_position.m_nDrawCount);
    CheckAllWildsReward(card);
}

void CanastaState::PickUpDiscardPile(int seat) {
    if (seat != GetCurrentPlayer()) CANASTA_STATE_ASSERT("p == GetCurrentPlayer()");
    CanastaSeatRecord& s = Seat(seat);
    const int taken = GetDiscardPileCount();
    for (int i = taken - 1; i >= 0; i--) {
        const CardCode card = m_position.m_aDiscardPile[i];
        m_position.m_aDiscardPile[i] = EMPTY_CARD;
        AddCard(s.m_aHand, CANASTA_MAX_CARDS, card);
        PushCard(s.m_aPickedUpCards, card);
    }
    CheckBigHandReward(seat);
    // What the seat picked up, its own discards and passes of those ranks no longer tell.
    for (int rank = TWO; rank <= JOKER; rank++) {
        if (!HasRank(s.m_aPickedUpCards, CANASTA_MAX_CARDS, rank)) continue;
        canasta_state::RemoveEveryRank(s.m_aDiscardedCards, CANASTA_MAX_CARDS, rank);
        canasta_state::RemoveEveryRank(s.m_aPassedCards, CANASTA_MAX_CARDS, rank);
    }
    s.m_bTookPile = 0;
    if (IsHuman(seat)) m_position.m_bCanUndo = 0;
    s.m_nFrozenTakeMelded = 0;
    m_position.m_nFrozenTakeRank = -1;
    SaveUndoPoint();
    if (taken >= 6)
        SetEvent(CANASTA_EVENT_BIG_PILE, seat);
    else if (taken >= 3)
        SetEvent(CANASTA_EVENT_MEDIUM_PILE, seat);
    else if (taken >= 1)
        SetEvent(CANASTA_EVENT_SMALL_PILE, seat);
}

void CanastaState::Discard(int seat, CardCode card) {
    if (seat != GetCurrentPlayer()) CANASTA_STATE_ASSERT("p == GetCurrentPlayer()");
    CanastaSeatRecord& s = Seat(seat);
    RemoveCard(s.m_aHand, CANASTA_MAX_CARDS, card);
    AddCard(m_position.m_aDiscardPile, CANASTA_MAX_CARDS, card);
    PushCard(s.m_aDiscardedCards, card);
    if (HasCard(s.m_aPickedUpCards, CANASTA_MAX_CARDS, card))
        RemoveCard(s.m_aPickedUpCards, CANASTA_MAX_CARDS, card);
    s.m_bHasDrawn = 0;
    if (CountHand(seat) > 0 && s.m_aMeldedCards[0] != EMPTY_CARD) s.m_bMeldedEarlier = 1;
    const int next = NextSeat(seat);
    m_position.m_nCurrentPlayer = static_cast<int8_t>(next);
    Seat(next).m_nPartnerAnswer = -1;
    Seat(next).m_bAskedPartner = 0;
    if (IsHuman(seat)) m_position.m_bCanUndo = 0;
}

void CanastaState::SetAskedPartner(int seat, bool asked) {
    Seat(seat).m_bAskedPartner = asked ? 1 : 0;
    m_position.m_nGoOutQuestion = 1;
}

void CanastaState::SetPartnerAnswer(int answeringSeat, bool answer) {
    Seat(GetPartnerSeat(answeringSeat)).m_nPartnerAnswer = answer ? 1 : 0;
    SetEvent(answer ? CANASTA_EVENT_SAYS_YES : CANASTA_EVENT_SAYS_NO, answeringSeat);
}

void CanastaState::UndoMelds() {
    if (!m_position.m_bCanUndo) return;
    const uint8_t allWilds = m_position.m_bAllWildsRewarded;
    const uint8_t bigHand = m_position.m_bBigHandRewarded;
    m_position = m_undoPosition;
    m_position.m_bAllWildsRewarded = allWilds;
    m_position.m_bBigHandRewarded = bigHand;
    for (CanastaSeatRecord& seat : m_position.m_aSeats)
        SortCards(seat.m_aHand, CountCards(seat.m_aHand, CANASTA_MAX_CARDS));
}

int CanastaState::BuildMeldSequence(int seat, const CanastaMeldPlan& plan, CardCode* cards,
                                    int32_t* rows) const {
    ClearCards(cards, CANASTA_MAX_CARDS);
    for (int i = 0; i < CANASTA_MAX_CARDS; i++) rows[i] = 0;
    CardCode hand[CANASTA_MAX_CARDS];
    CopyCards(hand, GetPlayerHand(seat), CANASTA_MAX_CARDS);
    const int team = GetTeam(seat);
    int count = 0;
    const auto play = [&](CardCode card, int row) {
        if (count >= CANASTA_MAX_CARDS) return;
        cards[count] = card;
        rows[count] = row;
        count++;
    };
    for (int row = CANASTA_LAST_RANK_ROW; row >= CANASTA_ROW_BLACK_THREES; row--) {
        if (row == CANASTA_ROW_RED_THREES) continue;
        const CardCode* real = GetMeldRow(team, row);
        const int naturalRank = row == CANASTA_ROW_BLACK_THREES ? THREE : row;
        const int naturals = plan.Total(row) - plan.Twos(row) - plan.Jokers(row) -
                             CountRank(real, CANASTA_ROW_SIZE, naturalRank);
        const int twos = plan.Twos(row) - CountRank(real, CANASTA_ROW_SIZE, TWO);
        const int jokers = plan.Jokers(row) - CountRank(real, CANASTA_ROW_SIZE, JOKER);
        const auto take = [&](int missing, int rank) {
            for (int i = 0; i < missing; i++) {
                CardCode card = EMPTY_CARD;
                const bool found = rank == THREE
                                       ? canasta_state::TakeBlackThree(hand, CANASTA_MAX_CARDS, card)
                                       : canasta_state::TakeRank(hand, CANASTA_MAX_CARDS, rank, card);
                if (!found) {
                    CANASTA_STATE_ASSERT("false");
                    continue;
                }
                play(card, row);
            }
        };
        take(naturals, naturalRank);
        take(twos, TWO);
        take(jokers, JOKER);
    }
    return count;
}

CanastaSettings CanastaState::ReadSettings() const {
    CanastaSettings settings;
    if (const uint8_t* block = Host().GetGameData()) settings.Read(block, CANASTA_GAME_DATA_SIZE);
    return settings;
}

void CanastaState::WriteSettings(const CanastaSettings& settings) {
    if (uint8_t* block = Host().GetGameData()) settings.Write(block, CANASTA_GAME_DATA_SIZE);
}

void CanastaState::SetSkillSetting(int level) {
    CanastaSettings settings = ReadSettings();
    settings.m_nSkillLevel = level;
    WriteSettings(settings);
}

int CanastaState::GetSkillLevel(int seat) const {
    if (IsHumanTeam(seat)) return CANASTA_SKILL_EXPERT;
    return GetSkillSetting();
}

#undef CANASTA_STATE_ASSERT
