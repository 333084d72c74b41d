// The score of a tarot hand: card points in tenths with the excuse's half point, the bouts and
// the points needed, the bid's multiplier, petit au bout, poignees, chelem and misere, the
// thirteen lines of the standings, and the game's end.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Card/tarot/tarotstate.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

// Each use passes the text "false" and is followed by a fallback (a default value, or an early
// return), so scoring still ends in a defined way if Assert returns.
#define TAROT_SCORE_ASSERT(text) Assert(text, "tarotstate", __LINE__)

namespace tarot_score {

// Indexed by bid - 1, so the order must follow the bid values from petite to garde contre;
// ScoreHand forces the bid into that range before it reads the table.
const char* const kBidNames[] = {"SID_TAROT_PETITE", "SID_TAROT_GARDE", "SID_TAROT_GARDESANS",
                                 "SID_TAROT_GARDECONTRE"};
const char* const kPoigneeLines[] = {"SID_TAROT_SINGLEPOIGNEE_FORMAT", "SID_TAROT_DOUBLEPOIGNEE_FORMAT",
                                     "SID_TAROT_TRIPLEPOIGNEE_FORMAT"};
constexpr int kPoigneeBonus[] = {20, 30, 40};

// Text longer than TAROT_LINE_SIZE - 1 characters is cut and still terminated. Passing it through
// "%s" keeps a percent sign in a player's name from being read as a format.
void SetLine(TarotStateBlock& b, int line, const std::string& text) {
    std::snprintf(b.m_aszSummary[line], TAROT_LINE_SIZE, "%s", text.c_str());
}

}  // namespace tarot_score

// Whole points, unlike GetPointsWon: the tenths are summed first and divided once, so halves add
// up before the remainder is dropped (45 tenths give 4). The first empty slot ends the chien.
int TarotState::GetChienPoints() const {
    int tenths = 0;
    for (int i = 0; i < TAROT_CHIEN_SIZE && m_live.m_awChien[i] != EMPTY_CARD; i++)
        tenths += GetCardValue(m_live.m_awChien[i]);
    return tenths / 10;
}

// The result stays in tenths so that SidePoints can add several piles without losing halves. An
// invalid seat counts as 0.
int TarotState::GetPointsWon(int seat) const {
    if (!IsSeat(seat)) return 0;
    int tenths = 0;
    const CardCode* pile = GetWon(seat);
    for (int i = 0; i < TAROT_DECK_SIZE && pile[i] != EMPTY_CARD; i++) tenths += GetCardValue(pile[i]);
    return tenths;
}

// The card points of a side, with the excuse's half point settled.
int TarotState::SidePoints(int role) const {
    if (m_live.m_nTaker == -1) {
        TAROT_SCORE_ASSERT("false");
        return 0;
    }
    int tenths = 0;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        if (GetRole(seat) == role) tenths += GetPointsWon(seat);
    // An owed excuse moves half a point from the side that has the card to the other side. With
    // piles of 405 and 505 tenths, the excuse's side drops to 400 and the other rises to 510,
    // giving 40 and 51 points.
    if (m_live.m_bExcuseOwed) tenths += GetCardRole(TAROT_EXCUSE_CARD) == role ? -5 : 5;
    return tenths / 10;
}

int TarotState::GetTakerPoints() const {
    return SidePoints(TAROT_ROLE_TAKER);
}

int TarotState::GetDefensePoints() const {
    return SidePoints(TAROT_ROLE_DEFENSE);
}

// A bout counts for the side whose pile holds it, not for the side that was dealt it. A bout found
// in no pile (-1) counts for neither side.
int TarotState::CountBouts(int role) const {
    int bouts = 0;
    for (CardCode bout : {TAROT_PETIT, TAROT_TWENTYONE, TAROT_EXCUSE_CARD}) {
        const int seat = FindWonCardSeat(bout);
        if (seat != -1 && GetRole(seat) == role) bouts++;
    }
    return bouts;
}

// More bouts lower the target: two bouts need 41 points. A count outside 0 to 3 falls back to 56,
// the hardest target.
int TarotState::GetPointsNeeded(int bouts) {
    static constexpr int kNeeded[] = {56, 51, 41, 36};
    if (bouts < 0 || bouts > 3) {
        TAROT_SCORE_ASSERT("false");
        return 56;
    }
    return kNeeded[bouts];
}

int TarotState::GetBidMultiplier(int bid) {
    switch (bid) {
        case TAROT_BID_PETITE:
            return 1;
        case TAROT_BID_GARDE:
            return 2;
        case TAROT_BID_GARDESANS:
            return 4;
        case TAROT_BID_GARDECONTRE:
            return 6;
    }
    TAROT_SCORE_ASSERT("false");
    return 1;
}

// Fills the summary lines and the hand scores from the finished hand. Without `apply` it changes
// nothing else, so it can be repeated for display; with `apply` it also gives the chien away,
// hands out rewards, adds to the running totals and sets the closing event. It must therefore be
// applied once a hand, or the totals would grow twice.
void TarotState::ScoreHand(bool apply) {
    using namespace tarot_score;
    TarotStateBlock& b = m_live;
    // Cleared before the checks below, so a hand that cannot be scored leaves blank lines and zero
    // scores rather than those of the hand before.
    for (auto& line : b.m_aszSummary) line[0] = 0;
    for (int32_t& score : b.m_anHandScore) score = 0;
    const int taker = b.m_nTaker;
    // The trick number has to be past the last trick: scoring needs a taker and every trick
    // played.
    if (taker == -1 || b.m_nTrickNumber <= TAROT_NUM_TRICKS) {
        TAROT_SCORE_ASSERT("false");
        return;
    }
    int bid = b.m_aSeats[taker].m_cBid;
    if (bid < TAROT_BID_PETITE || bid > TAROT_BID_GARDECONTRE) {
        TAROT_SCORE_ASSERT("false");
        bid = TAROT_BID_PETITE;
    }
    if (apply) {
        // The chien goes to the taker's pile, except under garde contre, when the seat after the
        // taker gets it. This has to come before the bouts and points are counted, since both are
        // read from the won piles.
        const int receiver = bid == TAROT_BID_GARDECONTRE ? GetNextSeat(taker) : taker;
        for (int i = 0; i < TAROT_CHIEN_SIZE && b.m_awChien[i] != EMPTY_CARD; i++)
            AddCard(b.m_aSeats[receiver].m_awWon, TAROT_DECK_SIZE, b.m_awChien[i]);
    }
    const int bouts = CountBouts(TAROT_ROLE_TAKER);
    const int needed = GetPointsNeeded(bouts);
    const int points = GetTakerPoints();
    // Reaching the target exactly makes the bid, with a margin of 0.
    const bool made = points >= needed;
    const int margin = std::abs(points - needed);
    SetLine(b, 6,
            made ? FormatText(GetString("SID_TAROT_WONBY_FORMAT"), {points - needed})
                 : FormatText(GetString("SID_TAROT_LOSTBY_FORMAT"), {needed - points}));
    const int multiplier = GetBidMultiplier(bid);
    SetLine(b, 0, FormatText(GetString("SID_TAROT_TAKER_FORMAT"), {Host().GetPlayerName(taker)}));
    SetLine(b, 1, GetString(made ? "SID_TAROT_BIDMADE" : "SID_TAROT_BIDNOTMADE"));
    SetLine(b, 2, FormatText(GetString("SID_TAROT_HANDNUMBER_FORMAT"), {b.m_nHandNumber}));
    SetLine(b, 3,
            FormatText(GetString("SID_TAROT_BIDTOOK_FORMAT"),
                       {GetString(kBidNames[bid - 1]), bouts,
                        GetString(bouts == 1 ? "SID_TAROT_BOUT" : "SID_TAROT_BOUTS")}));
    SetLine(b, 4, FormatText(GetString("SID_TAROT_POINTSNEEDED_FORMAT"), {needed}));
    SetLine(b, 5,
            bid == TAROT_BID_GARDECONTRE
                ? FormatText(GetString("SID_TAROT_POINTSTAKEN_NOCHIEN_FORMAT"), {points})
                : FormatText(GetString("SID_TAROT_POINTSTAKEN_FORMAT"), {points, GetChienPoints()}));

    const int takerTricks = CountTricksWonByRole(TAROT_ROLE_TAKER);
    // An amount for each defender, like the rest of the score, so the taker wins or loses three
    // times as much. Only the taker's side can earn it: a defence that wins every trick adds
    // nothing here.
    int chelem = 0;
    if (b.m_aSeats[taker].m_bChelem) {
        if (takerTricks == TAROT_NUM_TRICKS) {
            chelem = 400;
            SetLine(b, 7, GetString("SID_TAROT_CHELEMDECLAREDMADE"));
        } else {
            // Added to the winning side's amount: a failed announcement always costs the taker.
            chelem = made ? -200 : 200;
            SetLine(b, 7, FormatText(GetString("SID_TAROT_CHELEMDECLAREDNOTEMADE_FORMAT"), {chelem}));
        }
    } else if (takerTricks == TAROT_NUM_TRICKS) {
        chelem = 200;
        SetLine(b, 7, GetString("SID_TAROT_CHELEMMADENOTDECLARED_FORMAT"));
    }

    // The bonuses carry no sign of their own, so they go to whichever side wins the hand, whoever
    // showed the poignee.
    int poignees = 0;
    int poigneeLine = 8;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        const int level = b.m_aSeats[seat].m_nPoignee;
        if (level < 1 || level > 3) continue;
        poignees += kPoigneeBonus[level - 1];
        if (poigneeLine <= 9)
            SetLine(b, poigneeLine++,
                    FormatText(GetString(kPoigneeLines[level - 1]), {Host().GetPlayerName(seat)}));
    }

    const int petitTrick = GetPetitTrick();
    const bool petitWithTaker = GetCardRole(TAROT_PETIT) == TAROT_ROLE_TAKER;
    int petitAuBout = 0;
    // The petit counts in the last trick, and also in the one before it if the taker's side won
    // every trick and no excuse point is owed.
    if (petitTrick == TAROT_NUM_TRICKS ||
        (takerTricks == TAROT_NUM_TRICKS && petitTrick == TAROT_NUM_TRICKS - 1 && !b.m_bExcuseOwed)) {
        // The sign is relative to the side that wins the hand: +10 if that side has the petit, -10
        // if the other has it. When the bid fails and the defence has the petit, both flags are
        // false, so the result is +10 and the taker loses more.
        petitAuBout = made == petitWithTaker ? 10 : -10;
        if (apply && FindWonCardSeat(TAROT_PETIT) == TAROT_SOUTH) Reward(TAROT_REWARD_PETITAUBOUT);
        SetLine(b, 10,
                FormatText(GetString("SID_TAROT_PETIEAUBOUT_FORMAT"),
                           {petitWithTaker ? Host().GetPlayerName(taker) : GetString("SID_TAROT_DEFENSE"),
                            petitAuBout}));
    }
    // Independent of the trick the petit fell in, so South can earn this reward and the one above
    // in the same hand.
    if (apply && !petitWithTaker && FindWonCardSeat(TAROT_PETIT) == TAROT_SOUTH)
        Reward(TAROT_REWARD_PETITDEFENSE);

    // The petit au bout is multiplied with the margin, while poignees and chelem are added
    // afterwards. A garde made by 8 points with nothing else gives (8 + 25) * 2 = 66.
    const int score = (margin + petitAuBout + 25) * multiplier + poignees + chelem;
    std::string sum = FormatText(GetString("SID_TAROT_BASESCORE_FORMAT"), {margin});
    // The sign is written as text and the number as its absolute value, so a negative bonus reads
    // " - 10" and not " + -10".
    if (petitAuBout != 0) sum += FormatText(petitAuBout > 0 ? " + %d" : " - %d", {std::abs(petitAuBout)});
    sum += FormatText(") * %d]", {multiplier});
    if (poignees > 0) sum += FormatText(" + %d", {poignees});
    if (chelem != 0) sum += FormatText(chelem > 0 ? " + %d" : " - %d", {std::abs(chelem)});
    sum += FormatText(" = %d", {score});
    SetLine(b, 11, sum);

    // The three defenders each pay or receive the score and the taker gets the opposite three
    // times, so the hand sums to zero. A score of 66 gives the taker 198 and each defender -66; a
    // failed bid turns all the signs round.
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        b.m_anHandScore[seat] = (seat == taker ? 3 * score : -score) * (made ? 1 : -1);
    bool misere = false;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) {
        if (!b.m_aSeats[seat].m_bMisere) continue;
        misere = true;
        // Each misere takes 10 from the three other seats, whatever the bid's result, and still
        // sums to zero. With two declared, both declarers gain 20 and the other two lose 20.
        for (int other = 0; other < TAROT_NUM_PLAYERS; other++)
            b.m_anHandScore[other] += other == seat ? 30 : -10;
    }
    if (misere) SetLine(b, 12, GetString("SID_TAROT_MISEREDECLARED"));
    if (!apply) return;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) b.m_aSeats[seat].m_nScore += b.m_anHandScore[seat];

    const bool big = multiplier > 2 || (multiplier == 2 && poignees > 0) || margin > 21;
    int event = made ? (big ? TAROT_EVENT_MADEBIG : TAROT_EVENT_MADE)
                     : (big ? TAROT_EVENT_LOSTBIG : TAROT_EVENT_LOST);
    // A narrow result overrides the big one, so a garde sans made by 1 point is still "barely". A
    // lost bid has a margin of at least 1, so here that means 1 or 2.
    if (made && margin <= 1) event = TAROT_EVENT_MADEBARELY;
    if (!made && margin <= 2) event = TAROT_EVENT_LOSTBARELY;
    // Asked only after the totals are updated, because a game played to a score ends on them.
    if (IsGameOver())
        SetEvent(TAROT_EVENT_GAMEOVER, GetHighestScoringSeat());
    else
        SetEvent(event, taker);
}

// Depending on the end type, the game stops after a set number of hands or once any seat reaches
// the winning score, not only the taker.
bool TarotState::IsGameOver() const {
    if (GetEndOfGameType() == TAROT_END_HANDS) return m_live.m_nHandNumber >= GetNumberOfHands();
    const int target = GetWinningScore();
    for (const TarotSeat& seat : m_live.m_aSeats)
        if (seat.m_nScore >= target) return true;
    return false;
}

// On a tie the lowest seat wins, because only a strictly higher score replaces it; IsTopScoreTied
// tells whether that happened.
int TarotState::GetHighestScoringSeat() const {
    int best = 0;
    for (int seat = 1; seat < TAROT_NUM_PLAYERS; seat++)
        if (m_live.m_aSeats[seat].m_nScore > m_live.m_aSeats[best].m_nScore) best = seat;
    return best;
}

int TarotState::GetSecondScoringSeat() const {
    const int top = GetHighestScoringSeat();
    // Starting from -1 lets the first seat other than the top be taken whatever its score, even a
    // negative one. If the top is tied, the result is another seat with that same score.
    int best = -1;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        if (seat != top && (best == -1 || m_live.m_aSeats[seat].m_nScore > m_live.m_aSeats[best].m_nScore))
            best = seat;
    return best;
}

bool TarotState::IsTopScoreTied() const {
    const int top = GetHighestScoringSeat();
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        if (seat != top && m_live.m_aSeats[seat].m_nScore == m_live.m_aSeats[top].m_nScore) return true;
    return false;
}

#undef TAROT_SCORE_ASSERT
