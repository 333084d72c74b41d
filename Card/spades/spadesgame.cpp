/*
 * Runs a game of Spades in short steps, each started by the room script. Advance picks the step
 * from the rules state, and the longer steps spread their work over several calls by setting a
 * flag in the live block before each wait. A step has to end in something that brings the next
 * call, be it a cue, an animation, a remark, the standings or a human's move, or the game stands
 * still. Cards change hands only in FinishDeal and FinishPlayCard, once the animation is over.
 */
#include "Card/spades/spadesgame.h"

#include <string>

#include "Card/carddebugdeal.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/logicaldeck.h"

#define SPADES_GAME_ASSERT(text) Assert(text, "spadesgame", __LINE__)

namespace spades_game {

const CardTutorialTopic kSpadesTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_SPADES_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_SPADES_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_SPADES_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_SPADES_TUTORIAL_OPTIONS", 600, -1},
};

// The wait before the hand claimed is scored.
constexpr int kClaimTicks = 300;

// Reward triggers of the descriptor.
constexpr int kRewardNilMade = 250;
constexpr int kRewardDoubleNilMade = 251;
constexpr int kRewardPartnerNilMade = 252;
constexpr int kRewardPartnerDoubleNilMade = 253;
// A combined bid of 10 to 13 gives 254 to 257, which fills the gap between the ids around it; 14
// would already give 258, the id of kRewardContractSet.
constexpr int kRewardBigContract = 244;  // + the combined bid, 10 to 13
constexpr int kRewardGameWon = 246;
constexpr int kRewardShutOut = 247;
constexpr int kRewardNoBags = 248;
constexpr int kRewardFewBags = 249;
constexpr int kRewardContractSet = 258;
constexpr int kRewardNilSet = 259;
constexpr int kRewardDoubleNilSet = 260;
constexpr int kRewardBagPenalty = 261;
constexpr int kRewardFirstSpade = 262;
constexpr int kRewardLongSuit = 263;

// Indexed by seat, so the order must match the seat numbers.
const char* const kPresetKeys[SPADES_NUM_PLAYERS] = {"SpadesSouthHand", "SpadesWestHand", "SpadesNorthHand",
                                                     "SpadesEastHand"};

}  // namespace spades_game

SpadesGame::SpadesGame(SpadesState* state, SpadesPlayer* player, SpadesHooks* hooks)
    : m_state(*state), m_player(*player), m_hooks(*hooks) {}

void SpadesGame::Init() {
    m_hooks.SetTutorialContent("SID_SPADES_SPADES", spades_game::kSpadesTutorialTopics);
}

// Saving is unblocked first, since statistics and rewards are skipped while it is blocked. In a
// tutorial no step runs here; the flow waits for a cue.
void SpadesGame::NewGame() {
    m_hooks.OnNewGame();
    m_hooks.SetSaveBlocked(false);
    m_state.NewGame();
    m_hooks.HideBidDisplay();
    m_hooks.HideStandings();
    if (m_hooks.IsTutorialRunning())
        m_hooks.WaitForCue();
    else
        Advance();
}

// On false no remark will cue the room script, so each caller has to cue it itself or the flow
// would stop.
bool SpadesGame::Say(const LineRequest& line) {
    m_hooks.WaitForCue();
    return m_hooks.SayLine(line, m_hooks.GetRoomScript(), GetPace());
}

// The order of the tests decides the step: a finished hand goes before a complete trick, and
// nobody plays until GetNextBidder has no seat left to name. The acting seat is set again only by
// Bid and Play, so it stays -1 during the deal, the sweep and the scoring.
void SpadesGame::Advance() {
    m_hooks.RefreshDisplay();
    Live().m_nSeatToAct = -1;
    if (m_state.GetTrickNumber() == 0) {
        // Moved on before the animation starts, so the next step does not find trick 0 again and
        // deal twice.
        Live().m_nTrickNumber = 1;
        m_hooks.StartDealAnimation();
        return;
    }
    if (m_state.IsTrickPlayed(SPADES_NUM_TRICKS)) {
        EndOfHand();
        return;
    }
    if (m_state.IsTrickComplete()) {
        EndOfTrick();
        return;
    }
    const int bidder = m_state.GetNextBidder();
    if (bidder >= 0) {
        Bid(bidder);
        return;
    }
    Play(m_state.GetNextPlayer());
}

// Takes several calls. After an ordinary hand the first call scores, the second shows the
// standings and the third starts the next hand; a game won by South's side has one more call, for
// the win animation, between the scoring and the standings.
void SpadesGame::EndOfHand() {
    if (!Live().m_bHandScored) {
        // Set before scoring, so a later call cannot score the same hand again.
        Live().m_bHandScored = 1;
        const bool southDown =
            m_state.ScoreTeamHand(SPADES_SOUTH, SPADES_NORTH, Live().m_aaLines[0], Live().m_aanValues[0]);
        const bool eastDown =
            m_state.ScoreTeamHand(SPADES_EAST, SPADES_WEST, Live().m_aaLines[1], Live().m_aanValues[1]);
        CheckRewardTriggers(SPADES_REWARDS_HAND, SPADES_SOUTH, SPADES_NORTH);
        CheckRewardTriggers(SPADES_REWARDS_HAND, SPADES_EAST, SPADES_WEST);
        m_hooks.RefreshDisplay();
        LineRequest line;
        if (!m_player.ChooseLine(SPADES_EVENT_HANDSCORED, line, m_state.GetCurrentPlayer(), southDown,
                                 eastDown) ||
            !Say(line))
            m_hooks.CueRoomScript(0);
        return;
    }
    if (m_state.IsGameOver()) {
        if (!Live().m_bGameEndHandled && !m_hooks.IsSaveBlocked()) {
            Live().m_bGameEndHandled = 1;
            UpdateStatistics(SPADES_STATS_GAMEOVER);
            CheckRewardTriggers(SPADES_REWARDS_GAME, SPADES_SOUTH, SPADES_NORTH);
            CheckRewardTriggers(SPADES_REWARDS_GAME, SPADES_EAST, SPADES_WEST);
            if (m_state.IsTeamAhead(SPADES_SOUTH)) {
                if (!m_hooks.PlayWinAnimation(SPADES_SOUTH)) m_hooks.CueRoomScript(0);
                return;
            }
        }
        if (!Live().m_bStandingsShown) {
            Live().m_bStandingsShown = 1;
            UpdateStatistics(SPADES_STATS_HAND);
            m_hooks.ShowStandings(true);
            return;
        }
        m_hooks.SetSaveBlocked(false);
        m_state.NewGame();
    } else if (!Live().m_bStandingsShown) {
        Live().m_bStandingsShown = 1;
        UpdateStatistics(SPADES_STATS_HAND);
        m_hooks.ShowStandings(false);
        return;
    }
    StartNextHand();
}

// The leader is worked out from the dealer already moved on, so it sits two seats after the old
// dealer and the order of those lines matters. Without the cleared flags EndOfHand would skip
// scoring the next hand.
void SpadesGame::StartNextHand() {
    Live().m_bGameEndHandled = 0;
    Live().m_bHandScored = 0;
    Live().m_bStandingsShown = 0;
    Live().m_nDealer = static_cast<int8_t>(SpadesState::NextSeat(Live().m_nDealer));
    Live().m_nLeader = static_cast<int8_t>(SpadesState::NextSeat(Live().m_nDealer));
    m_state.NewHand();
    Live().m_nHandNumber = StepSavedCount(Live().m_nHandNumber);
    // The table shows the empty hands until the deal.
    m_hooks.RefreshDisplay();
    m_hooks.CueRoomScript(0);
}

// Takes a trick off the table in three calls: a remark or a pause, the award with its sweep, then
// the clearing. Both flags are reset only in the last call, so the next trick begins with its
// remark again.
void SpadesGame::EndOfTrick() {
    if (!Live().m_bTrickRemarkDone) {
        Live().m_bTrickRemarkDone = 1;
        LineRequest line;
        if (!m_player.ChooseLine(SPADES_EVENT_TRICKDONE, line, m_state.GetCurrentPlayer(), false, false) ||
            !Say(line))
            m_hooks.CueRoomScript(GetPace());
        return;
    }
    if (!Live().m_bTrickSweepStarted) {
        Live().m_bTrickSweepStarted = 1;
        // Recorded before the sweep because the animation needs the winner. With a negative result
        // there is no sweep, and the same call goes on to clear the table.
        const int winner = AwardTrick();
        if (winner >= 0) {
            m_hooks.StartSweepAnimation(winner);
            return;
        }
    }
    m_state.ClearTrick();
    Live().m_nTrickNumber++;
    m_hooks.RefreshDisplay();
    Live().m_bTrickRemarkDone = 0;
    Live().m_bTrickSweepStarted = 0;
    m_hooks.CueRoomScript(0);
}

// A computer seat needs two calls, the first only for the pause; the flag is cleared before the
// bid so that the next computer bidder pauses as well.
void SpadesGame::Bid(int seat) {
    Live().m_nSeatToAct = seat;
    if (m_state.IsPlayerHuman(seat)) {
        m_hooks.ShowBidDisplay(seat);
        return;
    }
    if (!Live().m_bBidPauseDone) {
        Live().m_bBidPauseDone = 1;
        m_hooks.CueRoomScript(GetPace());
        return;
    }
    Live().m_bBidPauseDone = 0;
    MakeBid(seat, m_player.ChooseBid(seat, m_state.GetCurrentSkillLevel()), false);
    LineRequest line;
    if (m_player.ChooseLine(SPADES_EVENT_BID, line, seat, false, false) && Say(line)) return;
    // Every computer bid is announced; without it the flow goes on rather than stop for good.
    SPADES_GAME_ASSERT("false");
    m_hooks.CueRoomScript(0);
}

// A claim is settled before any card is chosen. A human may refuse it, and m_bClaimOffered then
// keeps the question from being repeated on the next step; a computer only announces its claim, so
// claim stays true.
void SpadesGame::Play(int seat) {
    if (seat < 0) {
        SPADES_GAME_ASSERT("false");
        return;
    }
    Live().m_nSeatToAct = seat;
    if (!Live().m_bClaimOffered && m_state.CanClaimTricks(seat)) {
        Live().m_bClaimOffered = 1;
        bool claim = true;
        if (m_state.IsPlayerHuman(seat)) {
            claim = m_hooks.ShowMessageBox(GetString("SID_GENERIC_CLAIMTRICKS"),
                                           GetString("SID_SPADES_SPADES"), plat::MB_YESNO) == plat::IDYES;
        } else {
            const std::string text =
                FormatText(GetString("SID_CARD_AICLAIMTRICKS_FORMAT"), {m_hooks.GetPlayerName(seat)});
            m_hooks.ShowMessageBox(text.c_str(), GetString("SID_SPADES_SPADES"), plat::MB_OK);
        }
        if (claim) {
            m_state.ClaimTricks(seat);
            m_hooks.RefreshDisplay();
            m_hooks.CueRoomScript(spades_game::kClaimTicks);
            return;
        }
    }
    // No wait is started for a human: the played card has to bring the next step, through its
    // animation.
    if (m_state.IsPlayerHuman(seat)) return;
    if (!Live().m_bPlayPauseDone) {
        Live().m_bPlayPauseDone = 1;
        m_hooks.CueRoomScript(GetPace());
        return;
    }
    Live().m_bPlayPauseDone = 0;
    PlayCard(seat, m_player.ChooseCard(seat, m_state.GetCurrentSkillLevel()));
}

// Double nil is kept as bid 0 plus the flag, so a test for a bid of 0 covers both kinds of nil; a
// bid of 5 stores 5 and clears the flag. A seat out of range changes nothing and sends no cue,
// whatever advance says.
void SpadesGame::MakeBid(int seat, int bid, bool advance) {
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS) {
        SPADES_GAME_ASSERT("false");
        return;
    }
    SpadesSeat& record = Live().m_aSeats[seat];
    record.m_nBid = static_cast<int8_t>(bid == SPADES_BID_DOUBLENIL ? 0 : bid);
    record.m_bDoubleNil = bid == SPADES_BID_DOUBLENIL ? 1 : 0;
    if (advance) m_hooks.CueRoomScript(0);
}

void SpadesGame::PlayCard(int seat, CardCode card) {
    m_hooks.StartPlayCardAnimation(seat, card);
}

void SpadesGame::SayRemark(int seat, int event) {
    LineRequest line;
    if (!m_player.ChooseLine(event, line, seat, false, false) || !Say(line)) m_hooks.CueRoomScript(0);
}

int SpadesGame::AwardTrick() {
    return m_state.RecordTrick();
}

// Counts only for South and South's side. A double nil with no tricks taken raises the double nils
// bid and made and leaves the plain nil counters alone; a hand where South bid more than 0 changes
// no counter.
void SpadesGame::UpdateStatistics(int event) {
    if (m_hooks.IsSaveBlocked()) return;
    SpadesGameData data = m_state.ReadGameData();
    if (event == SPADES_STATS_GAMEOVER) {
        data.m_nGamesPlayed = AddStoredCount(data.m_nGamesPlayed);
        if (m_state.IsTeamAhead(SPADES_SOUTH)) data.m_nGamesWon = AddStoredCount(data.m_nGamesWon);
    } else if (m_state.GetBid(SPADES_SOUTH) == 0) {
        const bool made = m_state.GetTricksWon(SPADES_SOUTH) == 0;
        if (m_state.IsDoubleNil(SPADES_SOUTH)) {
            data.m_nDoubleNilBids = AddStoredCount(data.m_nDoubleNilBids);
            if (made) data.m_nDoubleNilBidsMade = AddStoredCount(data.m_nDoubleNilBidsMade);
        } else {
            data.m_nNilBids = AddStoredCount(data.m_nNilBids);
            if (made) data.m_nNilBidsMade = AddStoredCount(data.m_nNilBidsMade);
        }
    }
    m_state.WriteGameData(data);
    m_hooks.SaveCurrentPlayer();
}

// Judges the table from the side of seat and partner. A partner of -1 means none, and the range
// test before each IsPlayerAI call keeps that value out of it.
void SpadesGame::CheckRewardTriggers(int event, int seat, int partner) {
    using namespace spades_game;
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    const bool seatHuman = seat >= 0 && !m_state.IsPlayerAI(seat);
    const bool partnerHuman = partner >= 0 && !m_state.IsPlayerAI(partner);
    if (!seatHuman && !partnerHuman) return;
    const auto grant = [&](int to, int id) {
        if (to >= 0 && !m_state.IsPlayerAI(to)) m_hooks.AwardReward(to, id);
    };
    const auto both = [&](int id) {
        grant(seat, id);
        grant(partner, id);
    };
    if (event == SPADES_REWARDS_FIRSTSPADE) {
        grant(seat, kRewardFirstSpade);
        return;
    }
    const int team = SpadesState::GetTeam(seat);
    const int opponent = SpadesState::NextSeat(seat);
    if (event == SPADES_REWARDS_GAME) {
        const int ours = m_state.GetTeamScore(seat, nullptr);
        const int theirs = m_state.GetTeamScore(opponent, nullptr);
        // With a winning score of 500, 520 against -40 is a shut-out, 520 against 480 a game won,
        // and 505 against 520 earns neither.
        if (ours >= m_state.GetWinningScore()) {
            if (theirs < 0)
                both(kRewardShutOut);
            else if (theirs < ours)
                both(kRewardGameWon);
        }
        if (m_state.GetTotalBags(team) == 0) both(kRewardNoBags);
        if (m_state.GetTotalBags(team) < 10) both(kRewardFewBags);
        return;
    }
    if (event != SPADES_REWARDS_HAND) return;
    const auto nilMade = [&](int who) {
        return who >= 0 && m_state.GetBid(who) == 0 && m_state.GetTricksWon(who) == 0;
    };
    if (nilMade(seat)) {
        const bool doubled = m_state.IsDoubleNil(seat);
        grant(seat, doubled ? kRewardDoubleNilMade : kRewardNilMade);
        grant(partner, doubled ? kRewardPartnerDoubleNilMade : kRewardPartnerNilMade);
    }
    if (nilMade(partner)) {
        const bool doubled = m_state.IsDoubleNil(partner);
        grant(partner, doubled ? kRewardDoubleNilMade : kRewardNilMade);
        grant(seat, doubled ? kRewardPartnerDoubleNilMade : kRewardPartnerNilMade);
    }
    const int teamBid = m_state.GetTeamBid(seat);
    // Only 10 to 13 have a trigger of their own; a higher combined bid earns none.
    if (teamBid >= 10 && teamBid <= 13 && m_state.GetTeamTricks(seat) >= 10)
        both(kRewardBigContract + teamBid);
    const int left = opponent;
    const int right = SpadesState::PreviousSeat(seat);
    // Lower seat number first, so the order of the rewards is fixed: South's side looks at West,
    // then East.
    for (int other : {left < right ? left : right, left < right ? right : left})
        if (m_state.GetBid(other) == 0 && m_state.GetTricksWon(other) > 0)
            both(m_state.IsDoubleNil(other) ? kRewardDoubleNilSet : kRewardNilSet);
    // A bid of 0 has no contract to break. A bid of 7 is set by 6 tricks, not by 7 or more.
    const int theirBid = m_state.GetTeamBid(opponent);
    if (theirBid > 0 && m_state.GetTeamTricks(opponent) < theirBid) both(kRewardContractSet);
    if (Live().m_abBagPenalty[SpadesState::GetTeam(opponent)]) both(kRewardBagPenalty);
    if (seat >= 0 && Live().m_aSeats[seat].m_bLongSuit) grant(seat, kRewardLongSuit);
    if (partner >= 0 && Live().m_aSeats[partner].m_bLongSuit) grant(partner, kRewardLongSuit);
}

// Seven or more cards of one suit count as long. The flag has to be taken while the hand is still
// full, because CheckRewardTriggers reads it after the hand is over.
void SpadesGame::MarkLongSuits() {
    for (SpadesSeat& seat : Live().m_aSeats)
        for (int suit = CLUBS; suit <= SPADES; suit++)
            if (CountCardsOfSuit(seat.m_aHand, SPADES_HAND_SIZE, suit) > 6) seat.m_bLongSuit = 1;
}

void SpadesGame::FinishDeal() {
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    int seat = SpadesState::NextSeat(m_state.GetDealer());
    for (int n = 0; n < SPADES_NUM_PLAYERS * SPADES_HAND_SIZE; n++) {
        AddCard(m_state.GetHand(seat), SPADES_HAND_SIZE, deck.DealCard());
        seat = SpadesState::NextSeat(seat);
    }
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) SortHand(s);
    LoadPresetDeal();
    // Comes last because the preset deal may swap cards between hands and so change the suit
    // lengths.
    MarkLongSuits();
}

// The reward is checked before the state takes the card, so this play cannot affect the test. Only
// the leader qualifies: a spade thrown on another seat's lead earns nothing.
void SpadesGame::FinishPlayCard(int seat, CardCode card) {
    if (seat == m_state.GetLeader() && GetSuit(card) == SPADES &&
        !m_state.WereSpadesPlayedBefore(m_state.GetTrickNumber()))
        CheckRewardTriggers(SPADES_REWARDS_FIRSTSPADE, seat, -1);
    m_state.PlayCard(seat, card);
}

void SpadesGame::SortHand(int seat) {
    SortCardsWithTrump(m_state.GetHand(seat), SPADES_HAND_SIZE, SPADES);
}

void SpadesGame::LoadPresetHand(const char* key, int seat) {
    CardSet placed;
    LoadPresetCards(CardDebugDeal("Spades").ReadText(key ? key : ""), seat, placed);
}

void SpadesGame::LoadPresetDeal() {
    const CardDebugDeal deal("Spades");
    if (!deal.HasSettings()) return;
    // One set serves all four hands, so the cards placed for one seat are known while the next is
    // filled; LoadPresetHand starts with a set of its own.
    CardSet placed;
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
        LoadPresetCards(deal.ReadText(spades_game::kPresetKeys[seat]), seat, placed);
    Live().m_nDealer = static_cast<int8_t>(deal.ReadDealer(m_state.GetDealer(), SPADES_NUM_PLAYERS));
    // Follows the dealer just stored; a leader left from before would not match a preset dealer.
    Live().m_nLeader = static_cast<int8_t>(SpadesState::NextSeat(m_state.GetDealer()));

    for (int team = 0; team < SPADES_NUM_TEAMS; team++) {
        int bags = 0;
        const int score = m_state.GetTeamScore(team == 0 ? SPADES_SOUTH : SPADES_WEST, &bags);
        DebugLog(team == 0 ? "SUMMARY: NS SCORE: %d, NS BAGS:%hd\n" : "SUMMARY: EW SCORE: %d, EW BAGS:%hd\n",
                 score, static_cast<short>(bags));
    }
    CardDebugDeal::LogTitle();
    for (int seat = 0; seat < SPADES_NUM_PLAYERS; seat++)
        deal.LogCards(spades_game::kPresetKeys[seat], m_state.GetHand(seat), SPADES_HAND_SIZE);
    deal.LogDealer(m_state.GetDealer());
}

void SpadesGame::LoadPresetCards(const std::string& text, int seat, CardSet& placed) {
    CardCode* hands[SPADES_NUM_PLAYERS];
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) hands[s] = m_state.GetHand(s);
    CardDebugDeal::PlaceNamedCards(text, hands, SPADES_NUM_PLAYERS, SPADES_HAND_SIZE, seat, SPADES, placed);
}

#undef SPADES_GAME_ASSERT
