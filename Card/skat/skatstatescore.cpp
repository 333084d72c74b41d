// The bid ladder, matadors, game values, the result of the play, Ramsch, scoring, game length
// and statistics.
#include <algorithm>

#include "Card/skat/skatstate.h"
#include "kivlib/platform/kivassert.h"

// Turns a hand's bid, contract and piles into a game value, a result and score changes, and counts
// these in the scores and statistics. ScoreHand is where the parts meet: for an ordinary contract
// it asks whether the declarer won the play and whether the game value covers the bid, lets
// GetHandScore price the outcome and doubles that for the multiplier, while a Ramsch charges
// GetRamschScore to the top scorers. Stages, bid, multiplier, trick winners and scores are shared
// through m_live. Values and results need a finished hand; a failed check asserts, and the method
// then goes on or returns a fallback.
const int32_t SkatState::kBidLadder[63] = {
    18,  20,  22,  23,  24,  27,  30,  33,  35,  36,  40,  44,  45,  46,  48,  50,  54,  55,  59,  60,  63,
    66,  70,  72,  77,  80,  81,  84,  88,  90,  96,  99,  100, 108, 110, 117, 120, 121, 126, 130, 132, 135,
    140, 143, 144, 150, 153, 154, 156, 160, 162, 165, 168, 170, 176, 180, 187, 192, 198, 204, 216, 240, 264};

namespace skat_score {

// Must equal the length of kBidLadder, whose steps have to stay in ascending order because
// GetBidInfo finds a bid by binary search.
constexpr int kLadderSize = 63;
// Highest jack first. GetNumMatadors counts along this order, and its first card, the jack of
// clubs, decides between "with" and "without".
constexpr int kJacks[4] = {CLUBS, SPADES, HEARTS, DIAMONDS};
// The trump suit below the jacks from high to low, with the ten directly after the ace; another
// order would give wrong matador counts.
constexpr int kTrumpRanks[7] = {ACEHIGH, 10, KING, QUEEN, 9, 8, SEVEN};

}  // namespace skat_score

// Bidding.

void SkatState::GetBidInfo(SkatBidInfo* info, int bid) const {
    if (!info) {
        Assert("info", "skatstate", __LINE__);
        return;
    }
    // -1 stands for the bid now in force, so callers can ask for the step after it without reading
    // it first.
    if (bid == -1) bid = GetBid();
    info->bid = bid;
    info->lowest = GetLowestBid();
    info->highest = GetHighestBid();
    // Nobody has bid yet. 0 is not a step of the ladder but still counts as legal, and the step
    // after it is the lowest bid.
    if (bid == 0) {
        info->next = GetLowestBid();
        info->previous = 0;
        return;
    }
    // The first step of the ladder not below the bid.
    const int i = static_cast<int>(std::lower_bound(kBidLadder, kBidLadder + skat_score::kLadderSize, bid) -
                                   kBidLadder);
    if (i < skat_score::kLadderSize) {
        // The last step has no successor and is returned as its own next bid. A bid of 20 gives
        // next 22 and previous 18; a bid of 264 gives next 264 and previous 240.
        info->next = kBidLadder[i + 1 < skat_score::kLadderSize ? i + 1 : i];
        info->previous = i > 0 ? kBidLadder[i - 1] : 0;
        // The search also stops at the next higher step for a number between two steps: 19 lands
        // on 20. The -1 stored here is what IsLegalBid reads as illegal.
        if (bid < kBidLadder[i] || bid < 0) {
            info->bid = -1;
            Assert("false", "skatstate", __LINE__);
        }
        return;
    }
    info->bid = -1;
    Assert("false", "skatstate", __LINE__);
}

// Passing -1 checks the bid in force, since GetBidInfo replaces it before searching.
bool SkatState::IsLegalBid(int bid) const {
    SkatBidInfo info;
    GetBidInfo(&info, bid);
    return info.bid >= 0;
}

// The bid is credited to the current player, so the turn must already stand on the bidder. The bid
// is fixed once the skat is picked up. A failed check asserts, but the value is stored all the
// same.
void SkatState::SetBid(int bid) {
    if (!IsLegalBid(bid)) Assert("IsLegalBid(bid)", "skatstate", __LINE__);
    if (GetGameStage() >= SKAT_GS_PICKUP_SKAT)
        Assert("GetGameStage() < SKAT_GS_PICKUP_SKAT", "skatstate", __LINE__);
    m_live.m_nBid = bid;
    // A bid of 0 clears the bidding value and must not mark the player as having bid.
    if (bid > 0) SetCurrentPlayerHasBid(true);
}

int SkatState::GetNextBid(int bid) const {
    SkatBidInfo info;
    GetBidInfo(&info, bid);
    return info.next;
}

int SkatState::GetPreviousBid(int bid) const {
    SkatBidInfo info;
    GetBidInfo(&info, bid);
    return info.previous;
}

void SkatState::RaiseBid() {
    if (GetGameStage() >= SKAT_GS_PICKUP_SKAT)
        Assert("GetGameStage() < SKAT_GS_PICKUP_SKAT", "skatstate", __LINE__);
    // From no bid this goes to the lowest step. At the top of the ladder the bid stays where it
    // is.
    SetBid(GetNextBid(-1));
}

// Values.

int SkatState::GetNumMatadors(int seat, int contract, bool includeSkat) const {
    const int stage = GetGameStage();
    if (stage <= SKAT_GS_DEAL_CARDS || stage > SKAT_GS_GAME_OVER)
        Assert("gameStage > SKAT_GS_DEAL_CARDS && gameStage <= SKAT_GS_GAME_OVER", "skatstate", __LINE__);
    // From the start of play the contract in force replaces the argument, so asking about another
    // contract works only before that.
    if (stage >= SKAT_GS_PLAYING) contract = GetContract();
    // A negative seat means the declarer once play has begun, and before that the player whose
    // turn it is.
    if (seat < 0) seat = stage >= SKAT_GS_PLAYING ? GetDeclarer() : GetCurrentPlayer();
    if (contract == SKATCT_NONE || contract == SKATCT_NULL) return 0;
    CardCode sequence[11];
    int length = 0;
    for (int suit : skat_score::kJacks) sequence[length++] = MakeCard(JACK, suit);
    // Grand and Ramsch have just the four jacks as trumps; a suit contract continues the row with
    // its seven suit cards, eleven in all.
    if (contract != SKATCT_GRAND && contract != SKATCT_RAMSCH)
        for (int rank : skat_score::kTrumpRanks) sequence[length++] = MakeCard(rank, GetTrumpSuit(contract));
    // The top card sets the direction, and the loop counts how far the row goes on the same way.
    // Jacks of clubs and spades without the jack of hearts give 2 ("with 2"); the jack of diamonds
    // as the highest trump gives 3 ("without 3").
    const bool with = HadCardOriginally(seat, sequence[0], includeSkat);
    int count = 0;
    while (count < length && HadCardOriginally(seat, sequence[count], includeSkat) == with) count++;
    if (count >= 12) Assert("numMatadors < 12", "skatstate", __LINE__);
    return count;
}

bool SkatState::IsPlayingWithout(int seat, bool includeSkat) const {
    return !HadCardOriginally(seat, MakeCard(JACK, CLUBS), includeSkat);
}

// Tells whether the skat shortened a "without" run. A hand whose only jack is diamonds counts 3;
// with the jack of spades in the skat it counts 1, so the answer is true. If the skat holds clubs
// and spades above a held jack of hearts, the run grows from 2 to at least 3 and the answer is
// false. The stage must be before play, or GetNumMatadors would replace the Grand passed to it.
bool SkatState::DidSkatSpoilMatadors() const {
    if (GetGameStage() >= SKAT_GS_CHOOSE_CONTRACT || GetRamschStage() != RAMSCH_GS_NONE)
        Assert("GetGameStage() < SKAT_GS_CHOOSE_CONTRACT && GetRamschStage() == RAMSCH_GS_NONE", "skatstate",
               __LINE__);
    const int declarer = GetDeclarer();
    if (HadCardOriginally(declarer, MakeCard(JACK, CLUBS), false)) return false;
    return GetNumMatadors(declarer, SKATCT_GRAND, true) < GetNumMatadors(declarer, SKATCT_GRAND, false);
}

// Null has four fixed values, with no matadors or levels: 23, 35 for hand, 46 for open and 59 for
// both.
int SkatState::GetNullValue(bool hand, bool open) {
    if (hand) return open ? 59 : 35;
    return open ? 46 : 23;
}

int SkatState::GetBaseValue(int contract) const {
    // 0 asks for the contract in force.
    if (contract == 0) contract = GetContract();
    if (contract <= SKATCT_NULL) {
        if (contract < SKATCT_NULL) Assert("type > SKATCT_NULL", "skatstate", __LINE__);
        return GetNullValue(IsHandGame(), IsOpenAnnounced());
    }
    // Indexed by contract number, so its order must follow the contract constants: the suits from
    // clubs 12 down to diamonds 9, then Grand 24. A Ramsch has no base value and yields 0.
    constexpr int kBase[] = {0, 0, 12, 11, 10, 9, 24, 0};
    return InRange(contract, SKATCT_CLUBS, SKATCT_GRAND) ? kBase[contract] : 0;
}

// Levels times base value. Clubs played from the hand with 2 matadors gives 2, plus 1 for game and
// 1 for hand, so 4 x 12 = 48. The overload that writes text counts the same levels again for its
// breakdown, so a change here must be made there too.
int SkatState::GetGameValue() const {
    if (!IsHandOver()) {
        Assert("false", "skatstate", __LINE__);
        return 1000;
    }
    if (GetContract() == SKATCT_NULL) return GetNullValue(IsHandGame(), IsOpenAnnounced());
    int levels = GetNumMatadors(GetDeclarer(), GetContract(), true);
    levels++;  // game
    if (IsHandGame()) levels++;
    // Either side reaching 90 counts, so a declarer who is beaten that badly has a more expensive
    // game. The skat is included in the declarer's pile but not in the opponents'.
    const bool schneider =
        GetPilePoints(SKAT_DECLARER_PILE, true) >= 90 || GetPilePoints(SKAT_OPPONENT_PILE, false) >= 90;
    if (IsSchneiderAnnounced())
        levels += 2;
    else if (schneider)
        levels++;
    const bool schwarz =
        GetPileCardCount(SKAT_DECLARER_PILE) == 0 || GetPileCardCount(SKAT_OPPONENT_PILE) == 0;
    if (IsSchwarzAnnounced())
        levels += 2;
    else if (schwarz)
        levels++;
    if (IsOpenAnnounced()) levels++;
    return levels * GetBaseValue(GetContract());
}

// Judges the play alone; whether the value covers the bid is left to DidDeclarerMakeBid. Both
// output pointers may be null.
bool SkatState::DidDeclarerWin(bool* outClose, bool* outDecisive) const {
    bool close = false;
    bool decisive = false;
    bool won = false;
    // A concession wins at once, before the check for a finished hand, and is reported as neither
    // close nor decisive.
    if (DidDefendersConcede()) {
        won = true;
    } else {
        if (!IsHandOver()) Assert("IsHandOver()", "skatstate", __LINE__);
        const int contract = GetContract();
        const int announcements = GetAnnouncements();
        if (contract == SKATCT_NULL || (InRange(contract, SKATCT_CLUBS, SKATCT_GRAND) &&
                                        (announcements == SKATA_SCHWARZ || announcements == SKATA_OPEN))) {
            // These contracts are decided by tricks, not points: Null needs an empty declarer
            // pile, an announced Schwarz or open game an empty opponent pile.
            won = contract == SKATCT_NULL ? GetPileCardCount(SKAT_DECLARER_PILE) == 0
                                          : GetPileCardCount(SKAT_OPPONENT_PILE) == 0;
            // A trick contract is lost by a single trick, so the trick number measures the margin:
            // late is close, within the first two is decisive. A win sets neither flag.
            close = !won && GetTrickNumber() > 8;
            decisive = !won && GetTrickNumber() <= 2;
        } else if (InRange(contract, SKATCT_CLUBS, SKATCT_GRAND) &&
                   (announcements == SKATA_NONE || announcements == SKATA_SCHNEIDER)) {
            const int total = GetPilePoints(SKAT_DECLARER_PILE, true);
            const int needed = announcements == SKATA_SCHNEIDER ? 90 : 61;
            const int distance = total >= needed ? total - needed : needed - total;
            won = total >= needed;
            close = distance <= 5;
            // Of 120 points a win at 90 can be at most 30 above the mark, so the limit of 35 would
            // rule out a decisive win there. With 61 needed, 58 is a close loss and 96 a decisive
            // win.
            decisive = distance >= (announcements == SKATA_SCHNEIDER ? 20 : 35);
        } else {
            Assert("false", "skatstate", __LINE__);
        }
    }
    if (outClose) *outClose = close;
    if (outDecisive) *outDecisive = decisive;
    return won;
}

bool SkatState::DidDeclarerMakeBid() const {
    const int value = GetGameValue();
    return value >= GetBid() || DidDefendersConcede();
}

// With the bid made, the value is won, or lost twice over. With the bid missed, the won flag no
// longer matters, because an overbid game is lost even if the play was won.
int SkatState::GetHandScore(bool won, bool madeBid) const {
    if (!IsHandOver()) Assert("IsHandOver()", "skatstate", __LINE__);
    const int value = GetGameValue();
    if (madeBid) return won ? value : -2 * value;
    const int base = GetBaseValue(GetContract());
    // Without a positive base value the loop below would not end, so twice the bid is charged.
    if (base <= 0) return -2 * GetBid();
    // Overbidding costs the smallest multiple of the base value that reaches the bid. Hearts at a
    // bid of 33 goes 10, 20, 30, 40 and costs 80.
    int owed = base;
    while (owed < GetBid()) owed += base;
    return -2 * owed;
}

// Tries each contract from Null to Grand as a missed bid and leaves the one that loses least in
// force. It works by really setting the contract, since GetHandScore reads it from the state.
void SkatState::ChooseCheapestContract() {
    if (GetGameStage() != SKAT_GS_SCORING) Assert("GetGameStage() == SKAT_GS_SCORING", "skatstate", __LINE__);
    if (GetRamschStage() != RAMSCH_GS_NONE)
        Assert("GetRamschStage() == RAMSCH_GS_NONE", "skatstate", __LINE__);
    // Announcements must go first, because an open announcement would raise the Null value being
    // compared.
    SetAnnouncements(SKATA_NONE);
    const int target = -2 * GetBid();
    int best = -1;
    int bestScore = 0;
    for (int contract = SKATCT_NULL; contract <= SKATCT_GRAND; contract++) {
        SetContract(contract);
        const int score = GetHandScore(false, false);
        // No contract can cost less than twice the bid, so an exact hit ends the search with that
        // contract already set. At a bid of 18 this happens with diamonds, 2 x 9.
        if (score == target) return;
        // Scores are negative, so the greater one is the smaller loss. A tie keeps the earlier
        // contract: a hand game at 23 costs 48 in clubs and in Grand, and clubs stays.
        if (best < 0 || score > bestScore) {
            best = contract;
            bestScore = score;
        }
    }
    if (best < 0) {
        Assert("false", "skatstate", __LINE__);
        return;
    }
    // The loop ends with Grand set, so the best contract has to be put back.
    SetContract(best);
}

int SkatState::GetMultiplier() const {
    return GetAllowKontra() || GetContract() == SKATCT_RAMSCH ? m_live.m_nMultiplier : 1;
}

// Factors above 1 build up, so two calls with 2 give 4. A factor of 1 or less resets the
// multiplier to 1.
void SkatState::ApplyMultiplier(int factor) {
    if (factor > 1)
        m_live.m_nMultiplier *= factor;
    else
        m_live.m_nMultiplier = 1;
}

// Ramsch.

int SkatState::GetRamschStage() const {
    return GetRamschVersion() != SKATR_NONE ? m_live.m_nRamschStage : RAMSCH_GS_NONE;
}

// Moves the game stage along with the Ramsch stage; RAMSCH_GS_NONE leaves the game stage as it is.
void SkatState::SetRamschStage(int stage) {
    m_live.m_nRamschStage = stage;
    switch (stage) {
        case RAMSCH_GS_NONE:
            break;
        case RAMSCH_GS_GRAND_BID:
            m_live.m_nGameStage = SKAT_GS_RAMSCH_GRAND_BID;
            break;
        case RAMSCH_GS_EXCHANGE_SKAT:
            // Depends on whose turn it is, so the current player must be set before this stage is
            // entered. A human first gets the step of picking up the skat; other players go
            // straight to the exchange.
            m_live.m_nGameStage = IsCurrentPlayerHuman() ? SKAT_GS_PICKUP_SKAT : SKAT_GS_EXCHANGE_SKAT;
            break;
        case RAMSCH_GS_DECLARE_GRAND:
            m_live.m_nGameStage = SKAT_GS_CHOOSE_CONTRACT;
            break;
        case RAMSCH_GS_PLAYING:
            SetGameStage(SKAT_GS_PLAYING);
            break;
        case RAMSCH_GS_SCORING:
            m_live.m_nGameStage = SKAT_GS_SCORING;
            break;
        default:
            Assert("false", "skatstate", __LINE__);
            break;
    }
}

// Finds the seats with the most card points, fills them in ascending order and returns how many
// tie, or -1 if this is not a finished Ramsch. The seats array may be null when just the count is
// wanted.
int SkatState::GetRamschTopScorers(int* seats, bool* outLow, bool* outHigh) const {
    if (GetContract() != SKATCT_RAMSCH || !IsHandOver()) {
        Assert("false", "skatstate", __LINE__);
        return -1;
    }
    const bool toLastTrick = GetSkatToLastTrick();
    int values[SKAT_NUM_PLAYERS];
    int top = -1;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        values[seat] = m_bForceRamschTie ? 40 : GetPointsTakenBy(seat, false);
        // Under this rule the skat belongs to the winner of the last trick and can decide who is
        // on top. Otherwise it is left out of the comparison and added later by
        // GetRamschLoserPoints.
        if (!m_bForceRamschTie && toLastTrick && m_live.m_trickWinner[SKAT_NUM_TRICKS - 1] == seat)
            values[seat] += GetSkatPoints();
        if (values[seat] > top) top = values[seat];
    }
    int count = 0;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        if (values[seat] == top && seats)
            seats[count++] = seat;
        else if (values[seat] == top)
            count++;
    if (outLow) *outLow = top <= 45;
    if (outHigh) *outHigh = top >= 105;
    return count;
}

bool SkatState::IsVirgin(int seat) const {
    // Looks only at tricks before the current one, so until the first trick is finished every seat
    // counts as a virgin.
    for (int t = 1; t < GetTrickNumber() && t <= SKAT_NUM_TRICKS; t++)
        if (m_live.m_trickWinner[t - 1] == seat) return false;
    return true;
}

int SkatState::GetNumVirgins() const {
    int count = 0;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) count += IsVirgin(seat) ? 1 : 0;
    return count;
}

bool SkatState::IsDurchmarsch() const {
    // Two seats without a trick mean that the third took them all. This also holds right after the
    // first trick, so the answer is final only once the hand is over.
    return GetShootTheMoon() && GetNumVirgins() == 2;
}

int SkatState::GetDurchmarschPlayer() const {
    if (!IsDurchmarsch()) return -1;
    int seats[SKAT_NUM_PLAYERS];
    return GetRamschTopScorers(seats, nullptr, nullptr) >= 1 ? seats[0] : -1;
}

int SkatState::GetRamschLoser() const {
    if (IsDurchmarsch()) return -1;
    int seats[SKAT_NUM_PLAYERS];
    const int count = GetRamschTopScorers(seats, nullptr, nullptr);
    // 3 is not a seat; it stands for a tie, while -1 means that a Durchmarsch leaves no loser.
    return count == 1 ? seats[0] : 3;
}

// With a tie for the most points 3 is returned, and FormatRamschPlayerLine then gives the skat to
// each tied seat.
int SkatState::GetRamschSkatReceiver() const {
    if (GetSkatToLastTrick()) return m_live.m_trickWinner[SKAT_NUM_TRICKS - 1];
    int seats[SKAT_NUM_PLAYERS];
    const int count = GetRamschTopScorers(seats, nullptr, nullptr);
    return count == 1 ? seats[0] : 3;
}

int SkatState::GetRamschLoserPoints() const {
    int seats[SKAT_NUM_PLAYERS];
    if (GetRamschTopScorers(seats, nullptr, nullptr) < 1) return 0;
    if (m_bForceRamschTie) return 40;
    const int seat = seats[0];
    int points = GetPointsTakenBy(seat, false);
    // GetPointsTakenBy was asked without the skat, so it is added here: 50 points and 11 in the
    // skat make 61. Under the last-trick rule it counts only if this seat took that trick.
    if (!GetSkatToLastTrick() || m_live.m_trickWinner[SKAT_NUM_TRICKS - 1] == seat) points += GetSkatPoints();
    return points;
}

int SkatState::GetRamschNumSkatPasses() const {
    // Passing the skat on exists only in Schieberamsch.
    if (GetRamschVersion() != SKATR_SCHIEBERAMSCH) return 0;
    int count = 0;
    for (const SkatPlayerRecord& p : m_live.m_players) count += p.m_bLookedAtSkat ? 0 : 1;
    return count;
}

int SkatState::GetRamschScore() const {
    int points = GetRamschLoserPoints();
    const bool durchmarsch = IsDurchmarsch();
    // Applied once, however many virgins there are, and dropped for a Durchmarsch, whose two
    // virgins are what makes it a win. With a multiplier of 2, 55 points become -110.
    if (GetNumVirgins() > 0 && !durchmarsch) points *= GetVirginMultiplier();
    if (GetRamschNumSkatPasses() > 0) points *= GetSkatPassMultiplier();
    return durchmarsch ? points : -points;
}

// Scoring and game length.

void SkatState::ScoreHand(bool apply, int values[SKAT_NUM_PLAYERS]) {
    ScoreHand(apply, nullptr, values, nullptr);
}

void SkatState::ScoreHand(bool apply, SkatResultLines* lines, int values[SKAT_NUM_PLAYERS],
                          const char* humanName) {
    if (lines) {
        for (char* line : *lines) line[0] = 0;
        if (!humanName) Assert("humanName", "skatstate", __LINE__);
    }
    int changes[SKAT_NUM_PLAYERS] = {};
    // Cleared before the check below, so a caller who asks too early still gets zeros.
    if (values)
        for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) values[seat] = 0;
    if (!IsHandOver()) {
        Assert("false", "skatstate", __LINE__);
        return;
    }
    if (GetContract() == SKATCT_RAMSCH) {
        const int score = GetRamschScore();
        int seats[SKAT_NUM_PLAYERS];
        const int count = GetRamschTopScorers(seats, nullptr, nullptr);
        // Each tied seat is charged the full score; it is not divided.
        for (int i = 0; i < count; i++) changes[seats[i]] = score;
    } else {
        const bool resigned = DidDeclarerResign();
        // A declarer who resigned has neither won nor made the bid, so GetHandScore charges the
        // overbid price.
        const bool won = !resigned && DidDeclarerWin(nullptr, nullptr);
        const bool made = !resigned && DidDeclarerMakeBid();
        int amount = GetHandScore(won, made);
        const int multiplier = GetMultiplier();
        // A multiplier of 2 doubles once and a higher one doubles again, so the factor never
        // exceeds 4: a loss of 96 becomes 192 or 384.
        if (multiplier > 1) amount *= 2;
        if (multiplier > 2) amount *= 2;
        changes[GetDeclarer()] = amount;
    }
    if (lines) FormatScoreLines(*lines, humanName ? humanName : "");
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        if (values) values[seat] = changes[seat];
        // Without apply the result is only reported, which lets a caller preview it. Applying
        // twice would add the hand twice.
        if (apply) m_live.m_players[seat].m_nScore += changes[seat];
    }
}

bool SkatState::IsGameOver() const {
    const SkatGameData& data = GameData();
    if (data.m_nGameType == SKAT_GAMETYPE_HANDS) {
        // The last hand ends the game as soon as it reaches scoring, before the hand number moves
        // on.
        return GetHandNumber() > data.m_nNumberOfHands ||
               (GetHandNumber() == data.m_nNumberOfHands && GetGameStage() >= SKAT_GS_SCORING);
    }
    // Ramsch hands only take points away: a seat falling as far below zero as the target ends
    // the game too, so every points game reaches an end.
    for (const SkatPlayerRecord& p : m_live.m_players)
        if (p.m_nScore >= data.m_nPointsToWin || p.m_nScore <= -data.m_nPointsToWin) return true;
    return false;
}

// Returns -1 when the best score is shared, so callers must test for that before using the seat.
int SkatState::GetGameWinner() const {
    if (!IsGameOver()) Assert("IsGameOver()", "skatstate", __LINE__);
    int best = 0;
    for (int seat = 1; seat < SKAT_NUM_PLAYERS; seat++)
        if (m_live.m_players[seat].m_nScore > m_live.m_players[best].m_nScore) best = seat;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        if (seat != best && m_live.m_players[seat].m_nScore == m_live.m_players[best].m_nScore) return -1;
    return best;
}

void SkatState::RecordHandStatistics() {
    if (IsReplaying()) return;
    if (!IsHandOver()) Assert("IsHandOver()", "skatstate", __LINE__);
    // This is a copy; nothing counts until WriteGameData stores it below.
    SkatGameData data = ReadGameData();
    if (GetContract() == SKATCT_RAMSCH) {
        if (IsDurchmarsch() && Host().IsPlayerHuman(GetDurchmarschPlayer()))
            AddStatistic(data, SKATSTAT_DURCHMARSCH);
    } else {
        // Only hands declared by a human and played without a concession are counted.
        if (!Host().IsPlayerHuman(GetDeclarer()) || GetConcedingPlayer() >= 0) return;
        const bool won = DidDeclarerWin(nullptr, nullptr) && DidDeclarerMakeBid();
        auto count = [&](int declared, bool counts) {
            AddStatistic(data, declared);
            // Relies on the order of the statistic constants: the success counter must directly
            // follow its "declared" or "played" counter.
            if (counts) AddStatistic(data, declared + 1);
        };
        if (GetContract() == SKATCT_NULL)
            count(SKATSTAT_NULL_DECLARED, won);
        else if (GetContract() == SKATCT_GRAND)
            count(SKATSTAT_GRAND_DECLARED, won);
        else
            count(SKATSTAT_SUIT_DECLARED, won);
        if (IsHandGame()) count(SKATSTAT_HAND_PLAYED, won);
        if (GetContract() != SKATCT_NULL) {
            if (IsSchneiderAnnounced()) count(SKATSTAT_SCHNEIDER_ANNOUNCED, won);
            // The "reached" counters ignore both the announcement and the result of the bid.
            if (GetPilePoints(SKAT_DECLARER_PILE, true) >= 90) AddStatistic(data, SKATSTAT_SCHNEIDER_REACHED);
            if (IsSchwarzAnnounced()) count(SKATSTAT_SCHWARZ_ANNOUNCED, won);
            if (GetPileCardCount(SKAT_OPPONENT_PILE) == 0) AddStatistic(data, SKATSTAT_SCHWARZ_REACHED);
        }
        if (IsOpenAnnounced()) count(SKATSTAT_OPEN_PLAYED, won);
    }
    WriteGameData(data);
    Host().SaveCurrentPlayer();
}

void SkatState::RecordGameStatistics() {
    if (IsReplaying()) return;
    if (!IsGameOver()) Assert("IsGameOver()", "skatstate", __LINE__);
    SkatGameData data = ReadGameData();
    AddStatistic(data, SKATSTAT_GAMES_PLAYED);
    const int winner = GetGameWinner();
    // A tied game has winner -1; it counts as played, and the test keeps -1 from reaching the
    // host.
    if (winner >= 0 && Host().IsPlayerHuman(winner)) AddStatistic(data, SKATSTAT_GAMES_WON);
    WriteGameData(data);
    Host().SaveCurrentPlayer();
}
