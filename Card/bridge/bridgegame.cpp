/*
 * Runs a rubber through repeated calls to Advance, each of which tests the hand state in a fixed
 * order, takes one step and returns. Steps that must wait set a flag in the hand state before they
 * cue the room script or start an animation, so the next pass takes the other branch. BridgeState
 * holds the rules, BridgeAI makes the choices, and the hooks do the display, sound and saving.
 * Beside the hand state there is one shared record, the noted trial hand, which decides whether
 * the trial caches outlive a restore.
 */
#include "Card/bridge/bridgegame.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "Card/bridge/ai/bridgeaitrialcache.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/logicaldeck.h"

#define GAME_ASSERT(text) Assert(text, "bridgegame", __LINE__)

namespace {

const int kClaimPauseTicks = 300;

// A profile counter or total moved by `delta`, kept within int32 whatever the profile held.
int32_t AddToBridgeStatistic(int32_t value, int64_t delta) {
    // The sum is made in 64 bits before it is clamped: 2147483647 plus 1 gives 2147483648, which
    // is stored as 2147483647 instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(value + delta, INT32_MIN, INT32_MAX));
}

const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_BRIDGE_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_BRIDGE_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_BRIDGE_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_BRIDGE_TUTORIAL_OPTIONS", 600, -1},
};

// The hand as it stood at the computer player's last card: the trial deals it keeps are of
// that hand, up to that card.
struct TrialHand {
    bool noted = false;
    BridgeHandState position;
    uint8_t start[BRIDGE_HAND_STATE_SIZE] = {};  // the start-of-auction copy, as saved
};
// One record shared by all BridgeGame objects: PlayTurn fills it and ReleaseTrialCaches marks it
// void.
TrialHand s_trialHand;

// The card `seat` played to `trick`, or none yet.
CardCode PlayedTo(const BridgeHandState& s, int trick, int seat) {
    // Earlier tricks come from the record, where trick 1 sits at index 0. The trick in progress is
    // read from each player's cardPlayed, and a later trick gives EMPTY_CARD.
    if (trick < s.trickNumber) return s.tricks[trick - 1].cards[seat];
    return trick == s.trickNumber ? s.players[seat].cardPlayed : EMPTY_CARD;
}

// The same deal and auction, and every card played at the noted position played the same.
bool IsNotedHandOf(const BridgeState& state) {
    const TrialHand& noted = s_trialHand;
    const BridgeHandState& now = state.Live();
    const BridgeHandState& then = noted.position;
    uint8_t start[BRIDGE_HAND_STATE_SIZE];
    // The starts are compared in their saved form. If the state cannot be written there is nothing
    // to compare, and the hand counts as a different one.
    if (!noted.noted || !state.StartOfAuction().Write(start, sizeof start) ||
        std::memcmp(start, noted.start, sizeof start) != 0)
        return false;
    // The live hand may be further on than the note but not behind it. The range test on the noted
    // trick number also keeps the trick - 1 indexes below within 0 to BRIDGE_NUM_TRICKS - 1.
    if (now.callCount != then.callCount || now.declarer != then.declarer ||
        now.contractLevel != then.contractLevel || now.contractDenomination != then.contractDenomination ||
        now.contractDoubles != then.contractDoubles || now.trickNumber < then.trickNumber ||
        then.trickNumber < 1 || then.trickNumber > BRIDGE_NUM_TRICKS)
        return false;
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
        if (std::memcmp(now.auction[seat].calls, then.auction[seat].calls, sizeof then.auction[seat].calls) !=
            0)
            return false;
    for (int trick = 1; trick <= then.trickNumber; trick++) {
        // With the note taken in trick 3, leaders are compared for tricks 1 and 2 only, but cards
        // for tricks 1 to 3.
        if (trick < then.trickNumber && now.tricks[trick - 1].leader != then.tricks[trick - 1].leader)
            return false;
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
            const CardCode card = PlayedTo(then, trick, seat);
            // A seat that had not yet played at the note sets no condition. A seat that had played
            // then but not now fails the test, since EMPTY_CARD differs from its card.
            if (card != EMPTY_CARD && PlayedTo(now, trick, seat) != card) return false;
        }
    }
    return true;
}

}  // namespace

BridgeGame::BridgeGame(BridgeState* state, BridgeAI* ai, BridgeRoomHooks* hooks)
    : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

void BridgeGame::InitTutorialPanel() {
    m_hooks.SetTutorialContent("SID_BRIDGE_BRIDGE", kTutorialTopics);
}

void BridgeGame::NewGame() {
    m_hooks.SetSaveBlocked(false);
    m_state.NewRubber();
    m_hooks.CloseDialogs();
    ReleaseTrialCaches();
    if (m_hooks.IsTutorialRunning())
        m_hooks.WaitForCue();
    else
        Advance();
}

void BridgeGame::ReleaseTrialCaches() {
    // The caches and the note go together; a note left standing could later match a hand whose
    // trial deals are gone.
    ForgetTrialCaches();
    s_trialHand.noted = false;
}

void BridgeGame::KeepTrialCachesIfTheirs() {
    if (!IsNotedHandOf(m_state)) ReleaseTrialCaches();
}

void BridgeGame::Advance() {
    m_hooks.RefreshDisplay();
    // No seat is active until AskForCall or PlayTurn names one, so deals, trick ends and hand ends
    // run with -1.
    Live().activeSeat = -1;
    if (m_state.GetTrickNumber() == 0) {
        // Trick number 0 marks a hand not yet dealt. Moving it to 1 before the animation starts
        // keeps the next pass from dealing again.
        Live().trickNumber = 1;
        m_hooks.StartDealAnimation();
        return;
    }
    if (m_state.IsHandOver()) {
        EndHand();
        return;
    }
    if (m_state.IsTrickComplete()) {
        EndTrick();
        return;
    }
    if (Live().callRemarkPending) {
        // AskForCall sets this after a computer's call. It is cleared before the remark, so the
        // pass that follows goes on to the next caller or to the play.
        Live().callRemarkPending = 0;
        LineRequest request;
        if (m_ai.ChooseRemark(BRIDGE_REMARK_COMMENT, &request, m_state.GetLastCaller())) {
            Say(request, Pace(3));
        } else {
            if (m_state.IsAuctionOver()) m_hooks.UpdateAuctionDisplays();
            m_hooks.CueRoomScript(Pace(3));
        }
        return;
    }
    // A negative caller means nobody is left to call, and the turn passes to card play.
    const int caller = m_state.GetCurrentCaller();
    if (caller >= 0) {
        AskForCall(caller);
        return;
    }
    const int seat = m_state.GetNextToPlay();
    if (seat < 0) {
        GAME_ASSERT("false");
        return;
    }
    PlayTurn(seat);
}

void BridgeGame::Say(const LineRequest& request, int delay) {
    m_hooks.WaitForCue();
    if (!m_hooks.SayLine(request, m_hooks.GetRoomScript(), delay)) m_hooks.CueRoomScript(delay);
}

// Takes several passes, told apart by three flags. The first scores the hand and sets handEndDone,
// the next shows the standings and sets rubberScoreShown, and the last clears the flags and moves
// to a new hand or rubber. A win celebration adds one pass before the standings.
void BridgeGame::EndHand() {
    if (!Live().handEndDone) {
        if (Live().passedOut) {
            m_hooks.CloseAuctionDisplays();
        } else {
            m_hooks.ShowPlaySummary();
            m_state.ScoreHand();
            // Comes after ScoreHand because the reward check reads the honours score.
            CheckRewardTriggers(BRIDGE_REWARDS_HAND);
        }
        Live().handEndDone = 1;
        m_hooks.RefreshDisplay();
        LineRequest request;
        if (m_ai.ChooseRemark(BRIDGE_REMARK_HANDEND, &request, -1))
            Say(request, Pace(2));
        else
            m_hooks.CueRoomScript(0);
        return;
    }
    if (m_state.IsRubberOver()) {
        if (!Live().rubberEndDone && !m_hooks.IsSaveBlocked()) {
            // Set before anything is counted: the pass after the celebration enters this branch
            // again and would otherwise add the same rubber twice.
            Live().rubberEndDone = 1;
            UpdateStatistics(BRIDGE_STAT_RUBBERSPLAYED);
            UpdateStatistics(BRIDGE_STAT_NETPOINTS);
            CheckRewardTriggers(BRIDGE_REWARDS_RUBBER);
            // WEST stands for the opposing side. Equal totals do not count as a win.
            if (m_state.GetTotalScore(SOUTH) > m_state.GetTotalScore(WEST)) {
                UpdateStatistics(BRIDGE_STAT_RUBBERSWON);
                // The celebration cues the room script; without one the flow goes straight on.
                if ((m_state.IsFourDealScoring() || m_state.IsRubberWonBy(SOUTH)) &&
                    m_hooks.PlayWinAnimation(SOUTH))
                    return;
            }
        }
        if (!Live().rubberScoreShown) {
            Live().rubberScoreShown = 1;
            m_hooks.ShowStandings(true);
            return;
        }
        m_hooks.HidePlaySummary();
        m_hooks.SetSaveBlocked(false);
        m_state.NewRubber();
        Live().rubberEndDone = 0;
        Live().handEndDone = 0;
        Live().rubberScoreShown = 0;
        m_hooks.CueRoomScript(0);
        return;
    }
    if (!Live().rubberScoreShown) {
        Live().rubberScoreShown = 1;
        m_hooks.ShowStandings(false);
        return;
    }
    m_hooks.HidePlaySummary();
    Live().rubberEndDone = 0;
    Live().handEndDone = 0;
    Live().rubberScoreShown = 0;
    m_state.NewHand(false);
    m_hooks.CueRoomScript(0);
}

// Needs two passes: the first settles the winner and starts the sweep, the second clears the table
// and moves to the next trick. trickSweepStarted tells them apart, so CompleteTrick runs once per
// trick.
void BridgeGame::EndTrick() {
    if (!Live().trickSweepStarted) {
        Live().trickSweepStarted = 1;
        const int winner = CompleteTrick();
        if (winner >= 0)
            m_hooks.StartSweepAnimation(winner);
        else
            GAME_ASSERT("false");
        return;
    }
    m_state.ClearTrickCards();
    Live().trickNumber++;
    m_hooks.ShowPlaySummary();
    m_hooks.RefreshDisplay();
    Live().trickSweepStarted = 0;
    m_hooks.CueRoomScript(0);
}

int BridgeGame::CompleteTrick() {
    return m_state.CompleteTrick();
}

void BridgeGame::AskForCall(int seat) {
    m_hooks.UpdateAuctionDisplays();
    Live().activeSeat = seat;
    // No cue is given for a human seat; the flow rests until the bidding box makes the call.
    if (m_state.IsPlayedByHuman(seat)) {
        m_hooks.OpenBiddingBox();
        return;
    }
    m_hooks.ShowTableAuction();
    // The first pass only asks for a pause, and the second makes the call. Clearing the flag on
    // the second pass gives the next computer caller a pause of its own.
    if (!Live().callDelayDone) {
        Live().callDelayDone = 1;
        m_hooks.CueRoomScript(Pace(2));
        return;
    }
    Live().callDelayDone = 0;
    const int call = m_ai.ChooseCall(seat, m_state.GetPlayerStrength(), m_state.GetOpponentStrength());
    MakeCall(seat, call, false);
    LineRequest request;
    const bool announced = m_ai.ChooseRemark(BRIDGE_REMARK_ANNOUNCE, &request, seat);
    // Has the next Advance look for a comment on this call before it asks another seat.
    Live().callRemarkPending = 1;
    if (!announced) {
        GAME_ASSERT("false");
        m_hooks.CueRoomScript(1);
        return;
    }
    Say(request, 1);
}

void BridgeGame::MakeCall(int seat, int call, bool cue) {
    if (!m_state.ValidCall(seat, call)) GAME_ASSERT("bridgeState->ValidCall(p, call)");
    m_state.MakeCall(seat, call);
    // The call that ends the auction is followed by a longer pause, while other cued calls go on
    // with no delay.
    if (cue) m_hooks.CueRoomScript(m_state.IsAuctionOver() ? Pace(3) : 0);
}

// Both branches lead on to the room script, so the flow continues even when the AI has nothing to
// say.
void BridgeGame::SayCallRemark(int seat, int kind) {
    LineRequest request;
    if (m_ai.ChooseRemark(kind, &request, seat))
        Say(request, Pace(2));
    else
        m_hooks.CueRoomScript(0);
}

bool BridgeGame::OfferClaim(int seat) {
    const char* caption = GetString("SID_BRIDGE_BRIDGE");
    if (m_state.IsPlayedByHuman(seat)) {
        std::string text;
        // The human may also play a seat that is not their own; the question then names that
        // seat's character.
        if (m_hooks.IsPlayerHuman(seat)) {
            text = GetString("SID_GENERIC_CLAIMTRICKS");
        } else {
            const char* name = m_hooks.GetPlayerName(seat);
            text = FormatText(GetString("SID_BRIDGE_CLAIMTRICKS_SPECIAL"), {name ? name : ""});
        }
        // Any answer but Yes is a refusal, and PlayTurn carries on with the normal turn.
        if (m_hooks.ShowMessageBox(text.c_str(), caption, plat::MB_YESNO) != plat::IDYES) return false;
    } else {
        const char* name = m_hooks.GetPlayerName(seat);
        const std::string text = FormatText(GetString("SID_CARD_AICLAIMTRICKS_FORMAT"), {name ? name : ""});
        m_hooks.ShowMessageBox(text.c_str(), caption, plat::MB_OK);
    }
    m_state.ClaimRemainingTricks(seat);
    m_hooks.ShowPlaySummary();
    m_hooks.RefreshDisplay();
    m_hooks.CueRoomScript(kClaimPauseTicks);
    return true;
}

void BridgeGame::PlayTurn(int seat) {
    m_hooks.CloseAuctionDisplays();
    m_hooks.ShowPlaySummary();
    Live().activeSeat = seat;
    // Offered once a hand: a declined claim is not asked again.
    if (!Live().claimOffered && m_state.CanClaim(seat)) {
        Live().claimOffered = 1;
        if (OfferClaim(seat)) return;
    }
    // Nothing is cued here, so the flow waits for the human to choose a card.
    if (m_state.IsPlayedByHuman(seat)) return;
    if (!Live().playDelayDone) {
        Live().playDelayDone = 1;
        m_hooks.CueRoomScript(Pace(2));
        return;
    }
    Live().playDelayDone = 0;
    // The note is taken before ChooseCard runs, so it holds the cards played so far and not the
    // one being chosen. If the start cannot be written, noted becomes false and a later restore
    // drops the caches.
    TrialHand& noted = s_trialHand;
    noted.position = Live();
    noted.noted = m_state.StartOfAuction().Write(noted.start, sizeof noted.start);
    PlayCard(seat, m_ai.ChooseCard(seat, m_state.GetPlayerStrength(), m_state.GetOpponentStrength()));
}

void BridgeGame::PlayCard(int seat, CardCode card) {
    m_hooks.StartPlayCardAnimation(seat, card);
}

void BridgeGame::DealCards(LogicalDeck& deck) {
    if (Live().rubberNotStarted) m_state.ApplyRubberSettings();
    // The deal begins to the dealer's left, so in each round of four the dealer gets the last
    // card, and so also the 52nd.
    int seat = BridgeState::GetNextSeat(m_state.GetDealer());
    for (int n = 0; n < BRIDGE_NUM_PLAYERS * BRIDGE_NUM_TRICKS; n++) {
        AddCard(Live().players[seat].hand, BRIDGE_NUM_TRICKS, deck.DealCard());
        seat = BridgeState::GetNextSeat(seat);
    }
    for (auto& player : Live().players) SortCardsBySuit(player.hand, BRIDGE_NUM_TRICKS);
}

bool BridgeGame::RecordPlay(int seat, CardCode card) {
    m_state.PlayCard(seat, card);
    // Read after the card is recorded, so this depends on playStarted staying unset through the
    // opening lead; otherwise the dummy's exposure would not be signalled.
    return !Live().playStarted;
}

void BridgeGame::ExposeDummy() {
    m_state.SetDeclarerControl();
}

void BridgeGame::UpdateStatistics(int kind) {
    // Double-dummy hands leave the statistics alone, except in the tutorial.
    if (m_hooks.IsSaveBlocked() || (Live().doubleDummy && !m_hooks.IsTutorialRunning())) return;
    switch (kind) {
        case BRIDGE_STAT_RUBBERSPLAYED:
            m_state.SetRubbersPlayed(AddToBridgeStatistic(m_state.GetRubbersPlayed(), 1));
            break;
        case BRIDGE_STAT_RUBBERSWON:
            m_state.SetRubbersWon(AddToBridgeStatistic(m_state.GetRubbersWon(), 1));
            break;
        case BRIDGE_STAT_NETPOINTS:
            // South's total less West's: 700 against 200 adds 500, and a lost rubber takes points
            // away. The subtraction is done in 64 bits so that it cannot overflow.
            m_state.SetNetPoints(AddToBridgeStatistic(
                m_state.GetNetPoints(), int64_t{m_state.GetTotalScore(SOUTH)} - m_state.GetTotalScore(WEST)));
            break;
        // An unknown kind returns before the save below.
        default:
            return;
    }
    m_hooks.SaveCurrentPlayer();
}

void BridgeGame::CheckRewardTriggers(int event) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked() ||
        Live().doubleDummy)
        return;
    if (!m_state.IsAuctionOver()) {
        GAME_ASSERT("bridgeState->IsAuctionOver()");
        return;
    }
    if (Live().passedOut) return;
    const auto award = [&](int id) { m_hooks.AwardReward(SOUTH, id); };
    if (event == BRIDGE_REWARDS_HAND) {
        const int declarer = m_state.GetDeclarer();
        const int level = m_state.GetContractLevel();
        // A contract promises six tricks plus its level, so level 4 needs 10.
        const bool made = m_state.GetSideTricks(declarer) >= level + 6;
        const bool ours = BridgeState::GetSide(declarer) == BridgeState::GetSide(SOUTH);
        if (ours && made) {
            // Levels 1 to 7 give reward ids 5 to 11; a made level 3 contract gives 7.
            if (level >= 1 && level <= 7) award(4 + level);
            if (m_state.GetContractDoubles() == 2) award(12);
            if (Live().shutoutGame) award(4);
        } else if (!ours && !made) {
            award(13);
            if (m_state.GetContractDoubles() > 0) award(14);
        } else {
            // South's side failed, or the opponents made their contract: neither earns anything,
            // and the honours check below is skipped too.
            return;
        }
        // The four aces in one hand of South's side.
        if (m_state.GetContractDenomination() == BRIDGE_DENOMINATION_NOTRUMP &&
            m_state.GetScore(BRIDGE_ROW_HONOURS, BridgeState::GetSide(SOUTH)) == 150)
            award(15);
        return;
    }
    // Reached for the rubber event. Rewards 1 and 2 exclude each other, while 3 is added when the
    // opponents have no points at all.
    if (m_state.IsRubberWonBy(SOUTH)) {
        award(Live().humanOvertricks ? 1 : 2);
        if (m_state.GetTotalScore(EAST) == 0) award(3);
    }
}

#undef GAME_ASSERT
