#include "Card/gin/ginstate.h"

#include <algorithm>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

#define GIN_ASSERT(text) Assert(text, "ginstate", __LINE__)

namespace gin_block {

template <class IO, class Record>
void TransferPlayer(IO& io, Record& p) {
    io.Field(p.m_nMatchTotal);
    io.Field(p.m_nGamesWon);
    io.Field(p.m_nGameTotal);
    io.Field(p.m_nHandsWon);
    io.Field(p.m_nHandsTotal);
    io.Field(p.m_nHandScore);
    io.Field(p.m_nBoxBonus);
    io.Field(p.m_nGameBonus);
    io.Field(p.m_nShutoutBonus);
    io.Field(p.m_nLaidOff);
    io.Field(p.m_nDeadwood);
    io.Field(p.m_nHandPoints);
    io.Field(p.m_nGinBonus);
    io.Field(p.m_nUndercutBonus);
    io.Field(p.m_nSpadeBonus);
    for (auto& card : p.m_aHand) io.Field(card);
    for (auto& card : p.m_aKnownCards) io.Field(card);
    for (auto& card : p.m_aDiscardHistory) io.Field(card);
    io.Field(p.m_nDrawnCard);
    io.Pad(2);
    io.Field(p.m_nKnockTarget);
}

bool IsGinCard(CardCode card) {
    return StandardCardIndex(card) >= 0;
}

using GinPack = CardPackCount<GIN_PILE_SIZE>;

// Cards packed from the front, each of the pack; with `pack`, each taken from it.
int CheckGinCards(const CardCode* cards, int capacity, GinPack* pack) {
    return CheckPackedCards(cards, capacity, pack, [](CardCode card) { return StandardCardIndex(card); });
}

// The most a hand's results reach: ten cards of deadwood at ten each, the gin bonus, and the
// whole doubled by an Oklahoma spade.
constexpr int kMostDeadwood = 10 * GIN_DEAL_SIZE;
constexpr int kMostHandScore = 2 * (kMostDeadwood + GIN_GIN_BONUS);
// A game is won in the hand that takes a seat's total past the target; every hand won scores at
// least one point, so no seat wins more hands in a game than the target and one.
constexpr int kMostHandsTotal = GIN_GAME_TARGET + kMostHandScore;
constexpr int kMostHandsWon = GIN_GAME_TARGET + 1;
constexpr int kMostGameTotal = kMostHandsTotal + GIN_BOX_BONUS * kMostHandsWon + GIN_GAME_BONUS;

// This hand's results and this game's totals within what play reaches.
bool IsUsableScore(const GinPlayerRecord& p) {
    return InRange(p.m_nMatchTotal, -kGinMatchTotalLimit, kGinMatchTotalLimit) &&
           IsSavedCount(p.m_nGamesWon) && InRange(p.m_nHandsTotal, 0, kMostHandsTotal) &&
           InRange(p.m_nHandsWon, 0, std::min(p.m_nHandsTotal, kMostHandsWon)) &&
           InRange(p.m_nGameTotal, 0, kMostGameTotal) && InRange(p.m_nShutoutBonus, 0, kMostGameTotal) &&
           (p.m_nBoxBonus == 0 || p.m_nBoxBonus == GIN_BOX_BONUS * p.m_nHandsWon) &&
           (p.m_nGameBonus == 0 || p.m_nGameBonus == GIN_GAME_BONUS) &&
           InRange(p.m_nHandScore, 0, kMostHandScore) && InRange(p.m_nLaidOff, 0, kMostDeadwood) &&
           InRange(p.m_nDeadwood, 0, kMostDeadwood) && InRange(p.m_nHandPoints, 0, kMostDeadwood) &&
           (p.m_nGinBonus == 0 || p.m_nGinBonus == GIN_GIN_BONUS) &&
           (p.m_nUndercutBonus == 0 || p.m_nUndercutBonus == GIN_UNDERCUT_BONUS) &&
           InRange(p.m_nSpadeBonus, 0, kMostHandScore / 2);
}

bool IsUsablePlayer(const GinPlayerRecord& p, GinPack& pack, int& held) {
    if (!IsUsableScore(p) || !InRange(p.m_nKnockTarget, 0, 10)) return false;
    held = CheckGinCards(p.m_aHand, GIN_HAND_SIZE, &pack);
    if (held < 0) return false;
    const int known = CheckGinCards(p.m_aKnownCards, GIN_HAND_SIZE, nullptr);
    if (known < 0) return false;
    for (int i = 0; i < known; i++)
        if (!HasCard(p.m_aHand, GIN_HAND_SIZE, p.m_aKnownCards[i])) return false;
    if (CheckGinCards(p.m_aDiscardHistory, GIN_PILE_SIZE, nullptr) < 0) return false;
    return p.m_nDrawnCard == EMPTY_CARD || IsGinCard(p.m_nDrawnCard);
}

// The knock limit the up card gives in Oklahoma: the ace 0, the court cards 10, others their rank.
int OklahomaLimit(CardCode up) {
    const int rank = GetRank(up);
    return rank == 1 ? 0 : rank >= 10 ? 10 : rank;
}

}  // namespace gin_block

template <class IO, class Block>
void GinStateBlock::Transfer(IO& io, Block& b) {
    io.Field(b.m_nMatchNumber);
    io.Field(b.m_nGameNumber);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_nTurnNumber);
    io.Field(b.m_nDealer);
    io.Field(b.m_nCurrentPlayer);
    io.Field(b.m_nActivePlayer);
    io.Field(b.m_nKnockLimit);
    io.Field(b.m_nKnocker);
    io.Field(b.m_bKnockArmed);
    io.Field(b.m_bAwaitingDiscard);
    io.Field(b.m_bAwaitingUpCardChoice);
    io.Pad(1);
    io.Field(b.m_nCommentEvent);
    io.Field(b.m_nCommentPlayer);
    for (auto& card : b.m_aStock) io.Field(card);
    for (auto& card : b.m_aDiscards) io.Field(card);
    io.Field(b.m_nUpCard);
    io.Field(b.m_bHandEndShown);
    io.Field(b.m_bMatchEndDone);
    io.Field(b.m_bHandScored);
    io.Field(b.m_bThinkPauseDone);
    io.Pad(2);
    for (auto& player : b.m_aPlayers) gin_block::TransferPlayer(io, player);
}

template struct CardStateBlock<GinStateBlock, GIN_STATE_BLOCK_SIZE>;

bool GinStateBlock::IsUsable(const GinStateBlock& b) {
    using namespace gin_block;
    for (int32_t count : {b.m_nMatchNumber, b.m_nGameNumber, b.m_nHandNumber, b.m_nTurnNumber})
        if (!IsSavedCount(count)) return false;
    if (!InRange(b.m_nDealer, 0, 1) || !InRange(b.m_nCurrentPlayer, 0, 1) ||
        !InRange(b.m_nActivePlayer, -1, 1))
        return false;
    if (!InRange(b.m_nKnocker, -1, 1)) return false;
    const int32_t event = b.m_nCommentEvent;
    if (event != GIN_EVENT_NONE && event != GIN_EVENT_PASSED && event != GIN_EVENT_TOOKDISCARD &&
        event != GIN_EVENT_WONHAND && event != GIN_EVENT_WONMATCH)
        return false;
    if (!InRange(b.m_nCommentPlayer, -1, 1)) return false;
    for (uint8_t flag : {b.m_bKnockArmed, b.m_bAwaitingDiscard, b.m_bAwaitingUpCardChoice, b.m_bHandEndShown,
                         b.m_bMatchEndDone, b.m_bHandScored, b.m_bThinkPauseDone})
        if (!IsStoredFlag(flag)) return false;
    if (b.m_nUpCard != EMPTY_CARD && !IsGinCard(b.m_nUpCard)) return false;
    const GinPlayerRecord* players = b.m_aPlayers;
    // Games won within the match never pass the games begun (the count of games stops at its
    // limit).
    if (b.m_nGameNumber<kSavedCountLimit&& static_cast<int64_t>(players[0].m_nGamesWon) +
                        players[1].m_nGamesWon>
            b.m_nGameNumber)
        return false;
    // A match begins with its first game and that game's first hand; before the first match
    // nothing is counted or dealt. The hands before this one were won at most once each, and this
    // one counts once scored; the games likewise, this one once a seat is past the target.
    if (b.m_nMatchNumber == 0 ? b.m_nGameNumber != 0 || b.m_nHandNumber != 0 || b.m_nUpCard != EMPTY_CARD ||
                                    players[0].m_nGamesWon != 0 || players[1].m_nGamesWon != 0
                              : b.m_nGameNumber < 1 || b.m_nHandNumber < 1)
        return false;
    if (b.m_nMatchNumber > 0 &&
        b.m_nHandNumber<kSavedCountLimit&& static_cast<int64_t>(players[0].m_nHandsWon) +
                        players[1].m_nHandsWon>
                b.m_nHandNumber -
            1 + b.m_bHandScored)
        return false;
    GinPack pack(1);
    const int stock = CheckGinCards(b.m_aStock, GIN_PILE_SIZE, &pack);
    const int discards = CheckGinCards(b.m_aDiscards, GIN_PILE_SIZE, &pack);
    if (stock < 0 || discards < 0) return false;
    int held[GIN_NUM_PLAYERS] = {};
    for (int seat = 0; seat < GIN_NUM_PLAYERS; seat++)
        if (!IsUsablePlayer(players[seat], pack, held[seat])) return false;
    // A seat past the target has just won the game: its hand is scored and the other seat is not.
    const bool won[GIN_NUM_PLAYERS] = {players[0].m_nHandsTotal > GIN_GAME_TARGET,
                                       players[1].m_nHandsTotal > GIN_GAME_TARGET};
    if (won[0] && won[1]) return false;
    // A game's totals and bonuses are made when a seat wins it, and cleared with the next game.
    if (!won[0] && !won[1])
        for (const GinPlayerRecord& p : b.m_aPlayers)
            if (p.m_nGameTotal != 0 || p.m_nBoxBonus != 0 || p.m_nGameBonus != 0 || p.m_nShutoutBonus != 0)
                return false;
    if (b.m_nMatchNumber > 0 &&
        b.m_nGameNumber<kSavedCountLimit&& static_cast<int64_t>(players[0].m_nGamesWon) +
                        players[1].m_nGamesWon>
                b.m_nGameNumber -
            1 + (won[0] || won[1] ? 1 : 0))
        return false;
    // Before the deal the table is empty and the hand's first turn (none before the first match)
    // waits; the deal turns the up card.
    if (b.m_nUpCard == EMPTY_CARD)
        return stock + discards + held[0] + held[1] == 0 && b.m_nKnockLimit == -1 && b.m_nKnocker == -1 &&
               !b.m_bHandScored && !won[0] && !won[1] && b.m_nTurnNumber <= 1 &&
               CountPackedCards(players[0].m_aDiscardHistory, GIN_PILE_SIZE) == 0 &&
               CountPackedCards(players[1].m_aDiscardHistory, GIN_PILE_SIZE) == 0;
    if (!pack.IsWhole() || b.m_nTurnNumber < 1 || stock < 2) return false;
    if (b.m_nKnockLimit != 10 && b.m_nKnockLimit != OklahomaLimit(b.m_nUpCard)) return false;
    for (const GinPlayerRecord& p : b.m_aPlayers)
        if (p.m_nKnockTarget > b.m_nKnockLimit) return false;
    // Ten cards each between turns; the seat to play holds eleven after its draw. A knock ends
    // the hand with ten each.
    const int current = b.m_nCurrentPlayer;
    if (held[1 - current] != GIN_DEAL_SIZE || !InRange(held[current], GIN_DEAL_SIZE, GIN_HAND_SIZE))
        return false;
    // Between turns the discard pile holds the up card or a discard; the up card's two turns
    // are the non-dealer's, then the dealer's.
    if (held[current] == GIN_DEAL_SIZE && discards == 0) return false;
    if (b.m_nTurnNumber <= 2 && current != (b.m_nTurnNumber == 1 ? 1 - b.m_nDealer : b.m_nDealer))
        return false;
    // Every turn ends with a discard or, on the up card's two turns, a pass; the non-dealer's
    // take of the up card skips the dealer's choice. The seat that discarded first is the one
    // that took the up card, or the non-dealer after two passes: the seat to play and the
    // discards made give the turn, but for the first choice before anything is made. A scored
    // hand has made its winner the next dealer.
    int discarded = 0;
    for (const GinPlayerRecord& p : b.m_aPlayers)
        discarded += CountPackedCards(p.m_aDiscardHistory, GIN_PILE_SIZE);
    const bool dealerFirst = (current == b.m_nDealer) == (discarded % 2 == 0);
    const int turn = 1 + discarded + (dealerFirst ? 1 : 2);
    if (b.m_nTurnNumber != turn && (!b.m_bHandScored || b.m_nTurnNumber != turn + (dealerFirst ? 1 : -1)) &&
        (b.m_nTurnNumber != 1 || discarded != 0))
        return false;
    // A knock is the knocker's discard, face down on the pile, from a hand it may knock with;
    // the other seat is then to play.
    if (b.m_nKnocker != -1) {
        const GinPlayerRecord& k = players[b.m_nKnocker];
        const int n = CountPackedCards(k.m_aDiscardHistory, GIN_PILE_SIZE);
        if (current == b.m_nKnocker || n == 0 || discards == 0 ||
            k.m_aDiscardHistory[n - 1] != b.m_aDiscards[discards - 1] ||
            !GinState::CanKnockWith(k.m_aHand, EMPTY_CARD, b.m_nKnockLimit, nullptr))
            return false;
    }
    const bool handOver = b.m_nKnocker != -1 || (stock <= 2 && held[current] == GIN_DEAL_SIZE);
    if (handOver && held[current] != GIN_DEAL_SIZE) return false;
    if (b.m_bHandScored && (b.m_nKnocker == -1 || stock <= 2)) return false;
    return (!won[0] && !won[1]) || b.m_bHandScored;
}

GinState::GinState(CardGameHost* host) : m_pHost(host) {}

CardGameHost& GinState::Host() const {
    return HostOrDefault(m_pHost);
}

int GinState::GetCardValue(CardCode card) {
    const int rank = GetRank(card);
    return rank >= 10 ? 10 : rank;
}

int GinState::CountCardsIn(const CardCode* cards, int capacity) {
    return CountPackedCards(cards, capacity);
}

CardCode GinState::GetTopDiscard() const {
    const int n = CountDiscards();
    return n > 0 ? m_block.m_aDiscards[n - 1] : EMPTY_CARD;
}

CardCode GinState::GetTopOfStock() const {
    const int n = CountStock();
    return n > 0 ? m_block.m_aStock[n - 1] : EMPTY_CARD;
}

void GinState::Init() {
    m_block = GinStateBlock();
    m_block.m_nDealer = RandomInt(GIN_NUM_PLAYERS);
}

void GinState::ChooseFirstDealer() {
    m_block.m_nDealer = RandomInt(GIN_NUM_PLAYERS);
}

void GinState::NewMatch() {
    m_block.m_nMatchNumber = StepSavedCount(m_block.m_nMatchNumber);
    m_block.m_nGameNumber = 0;
    for (GinPlayerRecord& p : m_block.m_aPlayers) {
        p.m_nMatchTotal = 0;
        p.m_nGamesWon = 0;
    }
    m_block.m_bMatchEndDone = 0;
    NewGame();
    Host().ClearRestartFlag();
}

void GinState::NewGame() {
    m_block.m_nGameNumber = StepSavedCount(m_block.m_nGameNumber);
    m_block.m_nHandNumber = 0;
    for (GinPlayerRecord& p : m_block.m_aPlayers) {
        p.m_nGameTotal = 0;
        p.m_nHandsWon = 0;
        p.m_nHandsTotal = 0;
        p.m_nBoxBonus = 0;
        p.m_nGameBonus = 0;
        p.m_nShutoutBonus = 0;
    }
    m_block.m_bHandEndShown = 0;
    NewHand();
}

void GinState::NewHand() {
    GinStateBlock& b = m_block;
    b.m_nHandNumber = StepSavedCount(b.m_nHandNumber);
    b.m_nTurnNumber = 0;
    b.m_nCurrentPlayer = Opponent(b.m_nDealer);
    b.m_nActivePlayer = b.m_nCurrentPlayer;
    b.m_nKnockLimit = -1;
    b.m_nKnocker = -1;
    b.m_nCommentEvent = GIN_EVENT_NONE;
    b.m_nCommentPlayer = -1;
    ClearCards(b.m_aStock, GIN_PILE_SIZE);
    ClearCards(b.m_aDiscards, GIN_PILE_SIZE);
    b.m_nUpCard = EMPTY_CARD;
    for (GinPlayerRecord& p : b.m_aPlayers) {
        p.m_nHandScore = 0;
        p.m_nLaidOff = 0;
        p.m_nDeadwood = 0;
        p.m_nHandPoints = 0;
        p.m_nGinBonus = 0;
        p.m_nUndercutBonus = 0;
        p.m_nSpadeBonus = 0;
        ClearCards(p.m_aHand, GIN_HAND_SIZE);
        ClearCards(p.m_aKnownCards, GIN_HAND_SIZE);
        ClearCards(p.m_aDiscardHistory, GIN_PILE_SIZE);
        p.m_nDrawnCard = EMPTY_CARD;
        p.m_nKnockTarget = 10;
    }
    b.m_bHandScored = 0;
    NextTurn();
}

void GinState::TurnUpCard() {
    GinStateBlock& b = m_block;
    if (CountDiscards() != 0 || CountStock() == 0) {
        GIN_ASSERT("false");
        return;
    }
    const CardCode up = PopLastCard(b.m_aStock, GIN_PILE_SIZE);
    b.m_nUpCard = up;
    AddCard(b.m_aDiscards, GIN_PILE_SIZE, up);
    int limit = 10;
    if (GetGinVariant() == GIN_VARIANT_OKLAHOMA) {
        const int rank = GetRank(up);
        limit = rank == 1 ? 0 : rank >= 10 ? 10 : rank;
    }
    b.m_nKnockLimit = limit;
    for (GinPlayerRecord& p : b.m_aPlayers) p.m_nKnockTarget = limit;
}

void GinState::NextTurn() {
    GinStateBlock& b = m_block;
    b.m_nTurnNumber = StepSavedCount(b.m_nTurnNumber);
    if (b.m_nTurnNumber > 1) b.m_nCurrentPlayer = Opponent(b.m_nCurrentPlayer);
    b.m_bThinkPauseDone = 0;
    b.m_bKnockArmed = 0;
    b.m_bAwaitingDiscard = 0;
    b.m_bAwaitingUpCardChoice = 0;
}

bool GinState::CanMove(int seat, int cards) const {
    return !IsHandOver() && seat == m_block.m_nCurrentPlayer && CountHand(seat) == cards;
}

void GinState::DrawFromStock(int seat) {
    if (!CanMove(seat, GIN_DEAL_SIZE) || m_block.m_nTurnNumber <= 2 || CountStock() == 0) {
        GIN_ASSERT("false");
        return;
    }
    GinPlayerRecord& p = Player(seat);
    const CardCode card = PopLastCard(m_block.m_aStock, GIN_PILE_SIZE);
    AddCard(p.m_aHand, GIN_HAND_SIZE, card);
    p.m_nDrawnCard = card;
    m_block.m_bAwaitingUpCardChoice = 0;
}

void GinState::DrawFromDiscards(int seat) {
    if (!CanMove(seat, GIN_DEAL_SIZE) || CountDiscards() == 0) {
        GIN_ASSERT("false");
        return;
    }
    GinPlayerRecord& p = Player(seat);
    const CardCode card = PopLastCard(m_block.m_aDiscards, GIN_PILE_SIZE);
    AddCard(p.m_aHand, GIN_HAND_SIZE, card);
    AddCard(p.m_aKnownCards, GIN_HAND_SIZE, card);
    p.m_nDrawnCard = card;
    // The non-dealer took the up card: the dealer's next turn is a regular one.
    if (m_block.m_nTurnNumber == 1) m_block.m_nTurnNumber = 3;
    m_block.m_bAwaitingUpCardChoice = 0;
}

void GinState::Discard(int seat, CardCode card, bool knock) {
    if (!CanMove(seat, GIN_HAND_SIZE)) {
        GIN_ASSERT("false");
        return;
    }
    if (knock) {
        if (!CanKnock(seat, card)) {
            GIN_ASSERT("false");
            return;
        }
        m_block.m_nKnocker = seat;
    }
    if (card != EMPTY_CARD) {
        GinPlayerRecord& p = Player(seat);
        RemoveCard(p.m_aHand, GIN_HAND_SIZE, card);
        RemoveCard(p.m_aKnownCards, GIN_HAND_SIZE, card);
        AddCard(m_block.m_aDiscards, GIN_PILE_SIZE, card);
        AddCard(p.m_aDiscardHistory, GIN_PILE_SIZE, card);
    }
    NextTurn();
}

void GinState::Pass(int seat) {
    if (m_block.m_nTurnNumber != 1 && m_block.m_nTurnNumber != 2) {
        GIN_ASSERT("false");
        return;
    }
    NextTurn();
}

void GinState::SortDrawnCard(int seat) {
    GinPlayerRecord& p = Player(seat);
    const CardCode drawn = p.m_nDrawnCard;
    const int n = CountHand(seat);
    if (drawn == EMPTY_CARD || n == 0 || p.m_aHand[n - 1] != drawn) return;
    p.m_aHand[n - 1] = EMPTY_CARD;
    InsertCardAscending(p.m_aHand, GIN_HAND_SIZE, drawn);
}

bool GinState::IsGameOver() const {
    const GinStateBlock& b = m_block;
    if (b.m_nMatchNumber == 0) return true;
    if (b.m_nGameNumber != 1 || b.m_nHandNumber != 1) return false;
    if (b.m_nTurnNumber == 1) return true;
    return b.m_nTurnNumber == 2 && !IsPlayerHuman(Opponent(b.m_nCurrentPlayer));
}

bool GinState::IsHandOver() const {
    if (m_block.m_nKnocker != -1) return true;
    const int stock = CountStock();
    return (stock == 1 || stock == 2) && CountHand(0) == GIN_DEAL_SIZE && CountHand(1) == GIN_DEAL_SIZE;
}

bool GinState::IsGameWon() const {
    return m_block.m_aPlayers[0].m_nHandsTotal > GIN_GAME_TARGET ||
           m_block.m_aPlayers[1].m_nHandsTotal > GIN_GAME_TARGET;
}

bool GinState::IsMatchOver() const {
    const GinPlayerRecord* p = m_block.m_aPlayers;
    if (GetGinMatchKind() == GIN_MATCH_BYGAMES)
        return p[0].m_nGamesWon + p[1].m_nGamesWon >= GetGinMatchGames();
    const int points = GetGinMatchPoints();
    return p[0].m_nMatchTotal >= points || p[1].m_nMatchTotal >= points;
}

int GinState::GetHandWinner() const {
    if (!IsHandOver()) {
        GIN_ASSERT("false");
        return 0;
    }
    // The stock has run down: a tied hand, even when the last discard knocked.
    if (CountStock() <= 2) return -1;
    const int knocker = m_block.m_nKnocker;
    if (!IsSeat(knocker)) {
        GIN_ASSERT("false");
        return -1;
    }
    return Player(Opponent(knocker)).m_nUndercutBonus != 0 ? Opponent(knocker) : knocker;
}

bool GinState::IsGin() const {
    if (!IsHandOver()) {
        GIN_ASSERT("false");
        return false;
    }
    return IsSeat(m_block.m_nKnocker) && Player(m_block.m_nKnocker).m_nDeadwood == 0;
}

bool GinState::IsUndercut() const {
    if (!IsHandOver()) {
        GIN_ASSERT("false");
        return false;
    }
    return IsSeat(m_block.m_nKnocker) && Player(Opponent(m_block.m_nKnocker)).m_nUndercutBonus != 0;
}

int GinState::GetMatchWinner() const {
    if (!IsMatchOver()) {
        GIN_ASSERT("false");
        return 0;
    }
    // Equal totals give seat 1: seat 0 did not win.
    return m_block.m_aPlayers[1].m_nMatchTotal >= m_block.m_aPlayers[0].m_nMatchTotal ? 1 : 0;
}

GinGameData GinState::ReadGameData() const {
    GinGameData data;
    if (const uint8_t* block = Host().GetGameData()) data.Read(block, GIN_GAME_DATA_SIZE);
    return data;
}

void GinState::WriteGameData(const GinGameData& data) {
    if (uint8_t* block = Host().GetGameData()) data.Write(block, GIN_GAME_DATA_SIZE);
}

template <class Change>
void GinState::ChangeGameData(Change change) {
    GinGameData data = ReadGameData();
    change(data);
    WriteGameData(data);
}

int GinState::GetGinVariant() const {
    return Host().IsTutorialRunning() ? static_cast<int>(GIN_VARIANT_GIN) : ReadGameData().m_nVariant;
}

int GinState::GetGinMatchKind() const {
    return Host().IsTutorialRunning() ? static_cast<int>(GIN_MATCH_BYPOINTS) : ReadGameData().m_nMatchKind;
}

int GinState::GetGinMatchPoints() const {
    return Host().IsTutorialRunning() ? 500 : ReadGameData().m_nMatchPoints;
}

void GinState::SetGinSkillLevel(int level) {
    ChangeGameData([&](GinGameData& d) { d.m_nSkillLevel = level; });
}
void GinState::SetGinReservedFlag(int flag) {
    ChangeGameData([&](GinGameData& d) { d.m_bReservedFlag = static_cast<uint8_t>(flag); });
}
void GinState::SetGinVariant(int variant) {
    ChangeGameData([&](GinGameData& d) { d.m_nVariant = static_cast<uint8_t>(variant); });
}
void GinState::SetGinMatchKind(int kind) {
    ChangeGameData([&](GinGameData& d) { d.m_nMatchKind = static_cast<uint8_t>(kind); });
}
void GinState::SetGinMatchGames(int games) {
    ChangeGameData([&](GinGameData& d) { d.m_nMatchGames = static_cast<uint8_t>(games); });
}
void GinState::SetGinMatchPoints(int points) {
    ChangeGameData([&](GinGameData& d) { d.m_nMatchPoints = points; });
}
void GinState::SetGinMatchesPlayed(int n) {
    ChangeGameData([&](GinGameData& d) { d.m_nMatchesPlayed = n; });
}
void GinState::SetGinMatchesWon(int n) {
    ChangeGameData([&](GinGameData& d) { d.m_nMatchesWon = n; });
}
void GinState::SetGinGamesPlayed(int n) {
    ChangeGameData([&](GinGameData& d) { d.m_nGamesPlayed = n; });
}
void GinState::SetGinBestGameScore(int n) {
    ChangeGameData([&](GinGameData& d) { d.m_nBestGameScore = n; });
}
void GinState::SetGinAverageGameScore(int n) {
    ChangeGameData([&](GinGameData& d) { d.m_nAverageGameScore = n; });
}
void GinState::SetGinHandsPlayed(int n) {
    ChangeGameData([&](GinGameData& d) { d.m_nHandsPlayed = n; });
}
void GinState::SetGinBestHandScore(int n) {
    ChangeGameData([&](GinGameData& d) { d.m_nBestHandScore = n; });
}
void GinState::SetGinAverageHandScore(int n) {
    ChangeGameData([&](GinGameData& d) { d.m_nAverageHandScore = n; });
}

#undef GIN_ASSERT
