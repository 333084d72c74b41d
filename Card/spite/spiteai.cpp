/*
 * Finds a computer seat's move on a scratch copy of the table. BeginAnalysis records facts about
 * both seats and points the rules state at the copy. LookAhead then plays and takes back center
 * plays there, and ChooseByEvaluation scores single plays and discards when no line pays off.
 * EndAnalysis puts the live position back, so the two calls must stay paired. The search keeps a
 * move list for each ply, apart from the flat list m_aMoves.
 */
#include "Card/spite/spiteai.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "kivlib/platform/kivassert.h"

// A new choice number makes the positions remembered by earlier calls stale without clearing the
// table. When the count wraps to 0 the table is wiped, since 0 marks an entry never stored. The
// outputs are written only on success.
bool SpiteAI::ChooseMove(int seat, int* from, int* to) {
    m_nNodes = 0;
    if (++m_nChoice == 0) {
        for (KnownPosition& known : m_aKnown) known = KnownPosition();
        m_nChoice = 1;
    }
    BeginAnalysis(seat);
    SpiteMove chosen;
    const bool found = ChooseMoveDeep(seat, &chosen);
    EndAnalysis();
    if (found) {
        *from = chosen.m_nFrom;
        *to = chosen.m_nTo;
    }
    return found;
}

void SpiteAI::BeginAnalysis(int seat) {
    Analysis& a = m_analysis;
    // Set before the shares are taken, because GetBandShare counts hand cards only for
    // m_analysis.seat.
    a.seat = seat;
    a.oppSeat = (seat + 1) % 2;
    a.payoffCount = m_state.Pile(SpitePayoffPile(seat)).Count();
    a.payoffValue = ValueOf(SpitePayoffPile(seat));
    a.oppPayoffCount = m_state.Pile(SpitePayoffPile(a.oppSeat)).Count();
    a.oppPayoffValue = ValueOf(SpitePayoffPile(a.oppSeat));
    const int seats[2] = {seat, a.oppSeat};
    for (int i = 0; i < 2; i++) {
        a.lowShare[i] = GetLowBandShare(seats[i]) >= 50.0;
        a.midShare[i] = GetMidBandShare(seats[i]) >= 50.0;
        a.highShare[i] = GetHighBandShare(seats[i]) >= 50.0;
    }
    m_state.TakeSnapshot();
    m_copy = m_state.Live();
    m_state.BindPiles(m_copy);
}

void SpiteAI::EndAnalysis() {
    m_state.BindPiles(m_state.Live());
    m_state.Live() = m_state.Snapshot();
}

// The payoff card is counted from the start, so the divisor is at least 1. With payoff 3, holds 2
// and 9 and hand cards 4 and 11, the band 1 to 4 has three of five, or 60.
double SpiteAI::GetBandShare(int seat, int low, int high) const {
    int items = 1, inBand = 0;
    const int payoff = ValueOf(SpitePayoffPile(seat));
    if (payoff >= low && payoff <= high) inBand++;
    for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++) {
        const SpitePile& pile = m_state.Pile(SpiteHoldPile(seat, hold));
        if (pile.IsEmpty()) continue;
        items++;
        const int value = pile.GetValue();
        if (value >= low && value <= high) inBand++;
    }
    if (seat == m_analysis.seat)
        for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) {
            const SpitePile& pile = m_state.Pile(SpiteHandPile(seat, slot));
            if (pile.IsEmpty()) continue;
            items++;
            const int value = pile.GetValue();
            if (value >= low && value <= high) inBand++;
        }
    return inBand * 100.0 / items;
}

// A score above 0 means a line reaches the payoff card, and m_aBestLine[0] is its first play. Only
// that play is returned; deeper entries may come from a line tried later, so the next choice
// searches afresh.
bool SpiteAI::ChooseMoveDeep(int seat, SpiteMove* chosen) {
    m_aBestLine[0] = SpiteMove();
    const int score = LookAhead(SpiteMove(), 0);
    if (score > 0 && m_state.IsLegalMove(seat, m_aBestLine[0].m_nFrom, m_aBestLine[0].m_nTo)) {
        *chosen = m_aBestLine[0];
        return true;
    }
    if (ChooseByEvaluation(seat, chosen)) return true;
    Assert("success", "spiteai", __LINE__);
    return false;
}

// Depth counts the plays made so far, m being the last. A payoff play normally scores its depth
// plus 1, and a node takes the best of its children. Played first it scores 2, played third 4, so
// lines that lay more cards before the payoff win.
int SpiteAI::LookAhead(const SpiteMove& m, int depth) {
    m_nNodes++;
    m_anBest[depth] = 0;
    if (m.m_nKind == SPITE_MOVE_PAYOFF) {
        const Analysis& a = m_analysis;
        if (a.payoffCount > 1 && a.oppPayoffCount == 1 && a.oppPayoffValue == m.m_nTargetValue + 1) return 0;
        return depth + 1;
    }
    // No move list is filled at depth 8. The next test cuts sooner: at depth 6 with two plays
    // still needed, the payoff card would be the ninth play.
    if (depth >= SPITE_SEARCH_DEPTH) return 0;
    // A line too short to reach the payoff card scores 0 whatever it plays.
    if (depth + PlaysToPayoff() >= SPITE_SEARCH_DEPTH) return 0;
    // The value depends on the position alone; the root keeps its line, so it is always searched.
    KnownPosition* known = nullptr;
    uint64_t key = 0;
    if (depth > 0) {
        key = PositionKey(depth);
        // The multiplication mixes the key into the high bits and the shift keeps 13 of them, an
        // index from 0 to 8191. Different keys can share a slot, so the full key is compared too.
        known = &m_aKnown[(key * 0x9E3779B97F4A7C15ull) >> (64 - SPITE_KNOWN_BITS)];
        if (known->choice == m_nChoice && known->key == key) return known->value;
    }
    int n = GenerateTreeMoves(depth);
    // Payoff plays are listed first and hold plays last, so the cut to six drops hold plays before
    // hand plays.
    if (n > SPITE_SEARCH_BRANCHES) n = SPITE_SEARCH_BRANCHES;
    for (int i = 0; i < n; i++) {
        SpiteMove& move = m_aPly[depth][i];
        CardCode card = 0;
        // The child searches the changed piles, so each play must be taken back, with the card and
        // flag returned here, before the next is tried. The child fills the next ply's list,
        // leaving this one intact.
        const bool completed = m_state.SimulateMove(move.m_nFrom, move.m_nTo, &card);
        move.m_wCard = card;
        const int child = LookAhead(move, depth + 1);
        move.m_nScore = child;
        m_state.UndoSimulatedMove(move.m_nFrom, move.m_nTo, completed, card);
        if (child > m_anBest[depth]) {
            m_anBest[depth] = child;
            m_aBestLine[depth] = move;
        }
        // No line scores more than a payoff play at the last ply; ties keep the earlier move.
        if (m_anBest[depth] > SPITE_SEARCH_DEPTH) break;
    }
    if (known) *known = {key, m_nChoice, m_anBest[depth]};
    return m_anBest[depth];
}

// Depth is in the key because scores count it. A center packs its height and top rank together:
// seven cards topped by a 7 give 7 * 16 + 7 = 119.
uint64_t SpiteAI::PositionKey(int depth) const {
    const int seat = m_analysis.seat;
    uint64_t key = static_cast<uint64_t>(depth);
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++)
        key = key << 1 | (m_state.Pile(SpiteHandPile(seat, slot)).IsEmpty() ? 1 : 0);
    for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++)
        key = key << 4 | static_cast<uint64_t>(m_state.Pile(SpiteHoldPile(seat, hold)).Count());
    for (int c = 1; c <= SPITE_CENTER_PILES; c++) {
        const SpitePile& center = m_state.Pile(SpiteCenterPile(c));
        const CardCode top = center.GetTopCard();
        key = key << 8 | static_cast<uint64_t>(center.Count()) << 4 |
              static_cast<uint64_t>(top == EMPTY_CARD ? 0 : GetRank(top));
    }
    return key;
}

// Counts the plays that bring a center to one below the payoff rank, whatever cards are held. For
// payoff 7, a center at 4 needs two, the 5 and 6. For payoff 3, a center at 9 needs (12 - 9) + (3
// - 1) = 5. An empty payoff pile returns the full depth, which makes LookAhead give up.
int SpiteAI::PlaysToPayoff() const {
    const SpitePile& payoff = m_state.Pile(SpitePayoffPile(m_analysis.seat));
    if (payoff.IsEmpty()) return SPITE_SEARCH_DEPTH;
    const int rank = GetRank(payoff.GetTopCard());
    if (rank == KING) return 0;
    int fewest = SPITE_SEARCH_DEPTH;
    const int centers = m_state.GetCenterPileCount();
    for (int c = 1; c <= centers; c++) {
        // Each play raises a center by one; a pile past the rank is finished and started again.
        const int value = m_state.Pile(SpiteCenterPile(c)).GetValue();
        const int plays = value < rank ? rank - 1 - value : (12 - value) + (rank - 1);
        if (plays < fewest) fewest = plays;
    }
    return fewest;
}

int SpiteAI::GenerateTreeMoves(int ply) {
    const int seat = m_analysis.seat;
    const int centers = m_state.GetCenterPileCount();
    int& n = m_anPly[ply];
    n = 0;
    // Each center pile's facts, read once for every pile tried on it.
    std::array<std::optional<SpitePileFacts>, 5> targets;
    // A center's number is its index, so slot 0 stays empty. The clamp keeps the reads inside the
    // array; add reads later centers itself.
    const int read = std::clamp(centers, 0, 4);
    for (int c = 1; c <= read; c++) targets[c].emplace(m_state.Pile(SpiteCenterPile(c)));
    auto add = [&](int from, const SpitePileFacts& source, int c, int kind) {
        const int to = SpiteCenterPile(c);
        if (c > read) {
            // Past the piles read: asked as any move is.
            if (!m_state.IsLegalMove(seat, from, to)) return;
        } else if (!m_state.IsLegalMove(seat, source, *targets[c], to)) {
            return;
        }
        if (n >= SPITE_MAX_MOVES - 1) {
            Assert("nMoves[ply]<SPITE_MAX_MOVES", "spiteai", __LINE__);
            return;
        }
        const SpitePileFacts target = c > read ? SpitePileFacts(m_state.Pile(to)) : *targets[c];
        SpiteMove& m = m_aPly[ply][n++];
        m = SpiteMove();
        m.m_nFrom = from;
        m.m_nTo = to;
        m.m_nKind = kind;
        m.m_wCard = source.wTop;
        m.m_wTargetCard = target.wTop;
        m.m_nTargetValue = target.nValue;
        m.m_nValue = m.m_nTargetValue + 1;
    };
    // No move is legal for a seat outside the table.
    if (seat < 0 || seat > 1) return n;
    auto addAll = [&](int from, int kind) {
        const SpitePileFacts source(m_state.Pile(from));
        for (int c = 1; c <= centers; c++) add(from, source, c, kind);
    };
    addAll(SpitePayoffPile(seat), SPITE_MOVE_PAYOFF);
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) addAll(SpiteHandPile(seat, slot), SPITE_MOVE_HAND);
    for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++) addAll(SpiteHoldPile(seat, hold), SPITE_MOVE_HOLD);
    return n;
}

// For a discard m_nValue is the card's own value; for a center play it is the value the center
// reaches, so a King laid on 4 counts as 5.
void SpiteAI::AddMove(SpiteMove* list, int* count, int from, int to, int kind) {
    if (*count >= SPITE_MAX_MOVES - 1) {
        Assert("numMoves < SPITE_MAX_MOVES", "spiteai", __LINE__);
        return;
    }
    SpiteMove& m = list[(*count)++];
    m = SpiteMove();
    m.m_nFrom = from;
    m.m_nTo = to;
    m.m_nKind = kind;
    m.m_nScore = 0;
    if (kind == SPITE_MOVE_DISCARD) {
        m.m_nValue = ValueOf(from);
        m.m_nTargetValue = ValueOf(to);
    } else {
        m.m_nTargetValue = ValueOf(to);
        m.m_nValue = m.m_nTargetValue + 1;
    }
}

// Starts the flat list over, while GenerateDiscardMoves appends to it, so this must run first.
void SpiteAI::GenerateCenterMoves(int seat) {
    const int centers = m_state.GetCenterPileCount();
    m_nMoves = 0;
    auto add = [&](int from, int kind) {
        for (int c = 1; c <= centers; c++)
            if (m_state.IsLegalMove(seat, from, SpiteCenterPile(c)))
                AddMove(m_aMoves, &m_nMoves, from, SpiteCenterPile(c), kind);
    };
    add(SpitePayoffPile(seat), SPITE_MOVE_PAYOFF);
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) add(SpiteHandPile(seat, slot), SPITE_MOVE_HAND);
    for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++) add(SpiteHoldPile(seat, hold), SPITE_MOVE_HOLD);
}

void SpiteAI::GenerateDiscardMoves(int seat) {
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++)
        for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++)
            if (m_state.IsLegalMove(seat, SpiteHandPile(seat, slot), SpiteHoldPile(seat, hold)))
                AddMove(m_aMoves, &m_nMoves, SpiteHandPile(seat, slot), SpiteHoldPile(seat, hold),
                        SPITE_MOVE_DISCARD);
}

int SpiteAI::GenerateAllMoves(int seat) {
    GenerateCenterMoves(seat);
    GenerateDiscardMoves(seat);
    return m_nMoves;
}

// Counts pairs of pile and center: a hold card that fits two centers counts twice. Hand cards are
// left out.
int SpiteAI::CountCenterPlays(int seat) const {
    const int centers = m_state.GetCenterPileCount();
    int n = 0;
    for (int c = 1; c <= centers; c++) {
        if (m_state.IsLegalMove(seat, SpitePayoffPile(seat), SpiteCenterPile(c))) n++;
        for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++)
            if (m_state.IsLegalMove(seat, SpiteHoldPile(seat, hold), SpiteCenterPile(c))) n++;
    }
    return n;
}

// Discards are looked at only when no center play reaches 5. Comparisons are strict, so ties keep
// the earlier move: a hold play worth 3 yields to a discard worth 4, not to one worth 3.
bool SpiteAI::ChooseByEvaluation(int seat, SpiteMove* chosen) {
    GenerateCenterMoves(seat);
    const int centerCount = m_nMoves;
    int best = -1, choice = -1;
    bool anyScored = false;
    for (int i = 0; i < centerCount; i++) {
        SpiteMove& m = m_aMoves[i];
        CardCode card = 0;
        const bool completed = m_state.SimulateMove(m.m_nFrom, m.m_nTo, &card);
        m.m_wCard = card;
        m.m_nScore = EvaluateCenterPlay(m);
        m_state.UndoSimulatedMove(m.m_nFrom, m.m_nTo, completed, card);
        if (m.m_nScore >= 0) anyScored = true;
        if (choice < 0) choice = i;
        if (m.m_nScore > best) {
            best = m.m_nScore;
            choice = i;
        }
    }
    if (best < 5) {
        GenerateDiscardMoves(seat);
        for (int i = centerCount; i < m_nMoves; i++) {
            SpiteMove& m = m_aMoves[i];
            CardCode card = 0;
            const bool completed = m_state.SimulateMove(m.m_nFrom, m.m_nTo, &card);
            m.m_wCard = card;
            m.m_nScore = EvaluateDiscard(m);
            m_state.UndoSimulatedMove(m.m_nFrom, m.m_nTo, completed, card);
            if (m.m_nScore >= 0) anyScored = true;
            if (m.m_nScore > best) {
                best = m.m_nScore;
                choice = i;
            }
        }
        // With every score negative, the first discard is taken, else the first center play, else
        // none.
        if (!anyScored) choice = m_nMoves > centerCount ? centerCount : (centerCount > 0 ? 0 : -1);
    }
    if (choice < 0) return false;
    *chosen = m_aMoves[choice];
    return m_state.IsLegalMove(seat, chosen->m_nFrom, chosen->m_nTo);
}

// A play to 6 sets up 7, and a play to 12 finishes the pile and so sets up 1. Any center play sets
// up 13.
bool SpiteAI::SetsUpValue(const SpiteMove& m, int value) {
    if (!IsCenterMove(m)) return false;
    return value == 13 || (value == 1 && m.m_nValue == 12) || value == m.m_nValue + 1;
}

// Using up the value the opponent's payoff card needs scores a flat 100 and skips the other terms.
// Otherwise a hand play that readies only the seat's own payoff card starts at 12 + 5 = 17, and
// one that readies only the opponent's at 12 - 8 = 4.
int SpiteAI::EvaluateCenterPlay(const SpiteMove& m) const {
    const Analysis& a = m_analysis;
    if (a.oppPayoffValue == m.m_nValue) return 100;
    int score = 0;
    if (a.payoffValue != a.oppPayoffValue && SetsUpValue(m, a.oppPayoffValue)) score -= 8;
    if (m.m_nKind == SPITE_MOVE_PAYOFF)
        score += 150;
    else if (m.m_nKind == SPITE_MOVE_HAND)
        score += 12 + (SetsUpValue(m, a.payoffValue) ? 5 : 0);
    else if (m.m_nKind == SPITE_MOVE_HOLD)
        score += 6 + (SetsUpValue(m, a.payoffValue) ? 5 : 0);
    // The band checked is the one the center enters next: after a 3 it is 5 to 8, after a 10 it is
    // 1 to 4 on a new pile. The seat's own share is tested first, so its bonus rules out the
    // opponent's penalty.
    const bool* flags = nullptr;
    if (m.m_nValue >= 1 && m.m_nValue <= 4)
        flags = a.midShare;
    else if (m.m_nValue >= 5 && m.m_nValue <= 8)
        flags = a.highShare;
    else if (m.m_nValue >= 9 && m.m_nValue <= 12)
        flags = a.lowShare;
    if (flags) {
        if (flags[0])
            score += 1;
        else if (flags[1])
            score -= 3;
    }
    return score;
}

// Must run between the simulated discard and its undo, as it reads the hand and hold piles with
// the card moved. The move's two values were taken before, so they compare the card with the old
// top.
int SpiteAI::EvaluateDiscard(const SpiteMove& m) const {
    const Analysis& a = m_analysis;
    const int seat = a.seat;
    const int value = m.m_nValue;
    int score = 0;
    // Adds up with the payoff test further down. With payoff 7, an 8 loses 2 in both places, a 7
    // loses 2 and regains it, a 5 loses 2 only there and a 4 loses nothing.
    if (value >= a.payoffValue) score -= 2;
    if (value >= 8 && m.m_nTargetValue == 0) score += 8;
    if (value == m.m_nTargetValue) {
        score += 4;
        if (value >= 7) {
            const SpitePile& dest = m_state.Pile(m.m_nTo);
            const int n = dest.Count();
            for (int i = 0; i < n; i++) {
                const int rank = GetRank(dest.m_pCards[i]);
                if (rank == value || rank == KING) score++;
            }
        }
    }
    int same = 0;
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) {
        const SpitePile& pile = m_state.Pile(SpiteHandPile(seat, slot));
        if (!pile.IsEmpty() && pile.GetValue() == value) same++;
    }
    if (same >= 2) score += 2;
    if (value == m.m_nTargetValue - 1) score += 4;
    if (value == 1) score -= 1;
    if (value == a.payoffValue)
        score += 2;
    else if (std::abs(a.payoffValue - value) <= 2)
        score -= 2;
    int holds[SPITE_HOLD_PILES];
    for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++) holds[hold - 1] = ValueOf(SpiteHoldPile(seat, hold));
    // Only neighbours are compared, so tops of 3, 9, 3 and 9 still earn the bonus.
    if (holds[0] != holds[1] && holds[1] != holds[2] && holds[2] != holds[3]) score += 3;
    return score;
}

// An event without a case returns false and leaves out untouched. With seat -1 the host is not
// asked about a human and both payoff counts stay 0.
bool SpiteAI::ChooseLine(int event, int seat, LineRequest& out) const {
    const bool human = seat != -1 && m_state.Host().IsPlayerHuman(seat);
    LineRequest request;
    request.m_nSpeaker = 1;
    request.m_dGeneralChance = 0.5;
    request.m_dImportance = event == SPITE_EVENT_GAME_OVER ? 1.0 : 0.5;
    const int other = seat == 0 ? 1 : 0;
    const int mine = seat >= 0 ? m_state.Pile(SpitePayoffPile(seat)).Count() : 0;
    const int theirs = seat >= 0 ? m_state.Pile(SpitePayoffPile(other)).Count() : 0;
    switch (event) {
        case 1:
            request.m_nSituation = human ? 1167 : 1091;
            break;
        case 2:
            request.m_nGeneralSituation = human ? 1047 : 1046;
            break;
        case 3:
            request.m_nGeneralSituation = human ? 1064 : 1063;
            break;
        case 4:
            request.m_nGeneralSituation = human ? 1061 : 1060;
            break;
        case 5:
            request.m_nSituation = 1178;
            break;
        case 6:
            request.m_nSituation = 1063;
            break;
        case 7:
            request.m_nSituation = 1046;
            break;
        case 8:
            // The numbers swap with both the comparison and human: a computer seat with 12 payoff
            // cards against 9 gets 1069, and so does a human with 9 against 12. Equal counts take
            // the second pair, here and in the next case.
            request.m_nSituation = mine > theirs ? (human ? 1150 : 1069) : (human ? 1069 : 1150);
            break;
        case 9:
            request.m_nSituation = mine < theirs ? (human ? 1151 : 1070) : (human ? 1070 : 1151);
            break;
        default:
            return false;
    }
    out = request;
    return true;
}
