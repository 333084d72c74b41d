/*
 * Drives a game from deal to standings in small steps, asking the rules state what is due and
 * reaching the room, the display and the profile through hooks. Advance is the entry for each
 * step; it normally ends either by cueing the next step or by waiting for an animation, a dialog
 * or a human move to do so. Flags in the live block tell a repeated call which stage it has
 * reached. Animations apply their results through FinishDeal and FinishPlayCard, so the state
 * changes when those run and not when the animation starts.
 */
#include "Card/pitch/pitchgame.h"

#include <string>

#include "Card/carddebugdeal.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardset.h"
#include "shell/card/logicaldeck.h"

#define PITCH_GAME_ASSERT(text) Assert(text, "pitchgame", __LINE__)

namespace pitch_game {

const CardTutorialTopic kPitchTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_PITCH_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_PITCH_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_PITCH_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_PITCH_TUTORIAL_OPTIONS", 600, -1},
};

// Reward triggers of the descriptor.
constexpr int kRewardMadeBid = 144;  // + the bid, 2 to 5
// Some bases coincide with other rewards' numbers, but the sums don't collide: a shut-out gives
// 142 to 144, a made bid 146 to 149 and another seat's failed bid 151 to 154, which leaves 141,
// 145, 150 and 155 for the plain ones.
constexpr int kRewardOvercallMade = 150;
constexpr int kRewardOtherSet = 149;    // + the highest bid, 2 to 5
constexpr int kRewardWonShutOut = 141;  // + the opponents at 0 or below, 1 to 3
constexpr int kRewardWonBidding = 141;
constexpr int kRewardWonWithoutBid = 145;
constexpr int kRewardLongSuit = 155;

const char* const kPresetKeys[PITCH_NUM_PLAYERS] = {"PitchSouthHand", "PitchWestHand", "PitchNorthHand",
                                                    "PitchEastHand"};

}  // namespace pitch_game

// The pointers are dereferenced at once, so none may be null. The objects are not owned and must
// outlive the game.
PitchGame::PitchGame(PitchState* state, PitchPlayer* player, PitchHooks* hooks)
    : m_state(*state), m_player(*player), m_hooks(*hooks) {}

void PitchGame::Init() {
    m_bShortGame = m_hooks.IsShortGameSet();
    m_hooks.SetTutorialContent("SID_PITCH_PITCH", pitch_game::kPitchTutorialTopics);
}

void PitchGame::NewGame() {
    m_hooks.SetSaveBlocked(false);
    m_state.NewGame();
    m_hooks.HideBidDialog();
    Advance();
}

// The order of the tests decides what happens: a pending remark goes first, then the deal, the end
// of the hand, the end of the trick, the bidding and last a play. The turn seat is cleared on the
// way and set again only by Bid or Play.
void PitchGame::Advance() {
    m_hooks.RefreshDisplay();
    if (RemarkOnLastEvent()) return;
    Live().m_nTurnSeat = -1;
    // Trick number 0 means that the hand is still to be dealt. It becomes 1 before the animation
    // starts, so the next step doesn't deal again.
    if (m_state.GetTrickNumber() == 0) {
        Live().m_cTrickNumber = 1;
        m_hooks.WaitForCue();
        m_hooks.StartDealAnimation();
        return;
    }
    if (m_state.IsHandOver()) {
        EndOfHand();
        return;
    }
    if (m_state.IsTrickComplete()) {
        EndOfTrick();
        return;
    }
    const int bidder = m_state.GetNextBidder();
    if (bidder != -1) {
        Bid(bidder);
        return;
    }
    Play(m_state.GetNextPlayer());
}

// True when the step ends here: a remark is being said, or the all-pass is raised to be
// remarked on in a step of its own. The player reads the event's seat from the live block.
bool PitchGame::RemarkOnLastEvent() {
    // Adapts the player's ChooseLine to the form the hook calls. The live block keeps the flag as
    // a byte, so it goes through a local bool and is written back afterwards.
    struct Remarks {
        PitchPlayer& player;
        uint8_t& smudgeRemarkMade;
        bool ChooseLine(int event, int, LineRequest& line) {
            bool made = smudgeRemarkMade != 0;
            const bool remark = player.ChooseLine(event, line, made);
            smudgeRemarkMade = made ? 1 : 0;
            return remark;
        }
    } remarks{m_player, Live().m_bSmudgeRemarkMade};
    // Read before SayPendingRemark is given the event fields, so the test below uses the event
    // this step began with. An event that already is the all-pass isn't raised a second time.
    const int event = Live().m_nLastEvent;
    const bool raiseAllPassed =
        event != PITCH_EVENT_NONE && m_state.AllPassed() && event != PITCH_EVENT_ALLPASSED;
    const bool said = m_hooks.SayPendingRemark(remarks, Live().m_nLastEvent, Live().m_nLastEventSeat, true);
    if (!raiseAllPassed) return said;
    // The all-pass belongs to no seat, hence -1. If a remark was said, the step just ends; if not,
    // the next step is cued here, and that one can remark on the all-pass.
    Live().m_nLastEvent = PITCH_EVENT_ALLPASSED;
    Live().m_nLastEventSeat = -1;
    if (!said) m_hooks.CueRoomScript(0);
    return true;
}

// Runs once for each stage of the hand's end: scoring, the end of the game, the standings, then
// the next hand. Each stage sets its flag before it waits, so the following call moves on to the
// next one.
void PitchGame::EndOfHand() {
    if (!Live().m_bHandScored) {
        // A hand that everyone passed has no score and no rewards, but it still counts as scored
        // so that the sequence goes on.
        if (!m_state.AllPassed()) {
            m_state.ScoreHand();
            CheckRewardTriggers(PITCH_REWARDS_HAND);
        }
        Live().m_bHandScored = 1;
        m_hooks.RefreshDisplay();
        m_hooks.CueRoomScript(0);
        return;
    }
    // The result is worked out afresh on each call, so it must still hold after the standings
    // close, where it chooses between a new game and a new hand. While saving is blocked, the
    // statistics and the win animation are skipped.
    const bool gameOver = m_state.IsGameOver() || m_bShortGame;
    if (gameOver && !Live().m_bGameOverHandled && !m_hooks.IsSaveBlocked()) {
        Live().m_bGameOverHandled = 1;
        UpdateStatistics(PITCH_STATS_GAMEOVER);
        // If another seat won, nothing is animated and this same step carries on to the standings.
        if (m_state.GetMatchWinner() == PITCH_SOUTH || m_bShortGame) {
            m_hooks.WaitForCue();
            // When no animation starts, nothing would end the wait, so the next step is cued
            // directly.
            if (!m_hooks.PlayWinAnimation(PITCH_SOUTH)) m_hooks.CueRoomScript(0);
            CheckRewardTriggers(PITCH_REWARDS_GAME);
            return;
        }
    }
    if (!Live().m_bStandingsShown) {
        if (!m_state.AllPassed()) UpdateStatistics(PITCH_STATS_HAND);
        Live().m_bStandingsShown = 1;
        m_hooks.WaitForCue();
        m_hooks.ShowStandings(gameOver);
        return;
    }
    // Cleared together so that the next hand begins again with its scoring stage.
    Live().m_bStandingsShown = 0;
    Live().m_bGameOverHandled = 0;
    Live().m_bHandScored = 0;
    if (gameOver)
        m_state.NewGame();
    else
        m_state.NewHand();
    m_hooks.CueRoomScript(0);
}

// Takes two steps. The first awards and collects the trick and starts the sweep; the second, after
// the sweep, clears the table and advances the trick number.
void PitchGame::EndOfTrick() {
    if (!Live().m_bTrickSwept) {
        Live().m_bTrickSwept = 1;
        const int winner = AwardTrick();
        // Without a winner there is no pile to sweep to, so the next step clears the trick
        // directly.
        if (winner == -1) {
            m_hooks.CueRoomScript(0);
            return;
        }
        m_state.CollectTrick(winner);
        m_hooks.WaitForCue();
        m_hooks.StartSweepAnimation(winner);
        return;
    }
    m_state.ClearTrick();
    Live().m_cTrickNumber++;
    m_hooks.RefreshDisplay();
    m_hooks.CueRoomScript(0);
}

// A human's bid arrives later through the dialog and MakeBid. A computer seat takes two steps: the
// first only sets the flag and waits for the pace setting, the second clears it and bids.
void PitchGame::Bid(int seat) {
    Live().m_nTurnSeat = seat;
    if (m_hooks.IsPlayerHuman(seat)) {
        m_hooks.WaitForCue();
        m_hooks.ShowBidDialog(seat);
        return;
    }
    if (!Live().m_bBidPaused) {
        Live().m_bBidPaused = 1;
        m_hooks.CueRoomScript(GetPace());
        return;
    }
    Live().m_bBidPaused = 0;
    MakeBid(seat, m_player.ChooseBid(seat, m_state.GetSkillLevel()));
}

// Works like Bid, except that a human needs no dialog: the card's click or drop calls PlayCard.
void PitchGame::Play(int seat) {
    if (seat == -1) {
        PITCH_GAME_ASSERT("false");
        return;
    }
    Live().m_nTurnSeat = seat;
    if (m_hooks.IsPlayerHuman(seat)) {
        m_hooks.WaitForCue();
        return;
    }
    if (!Live().m_bPlayPaused) {
        Live().m_bPlayPaused = 1;
        m_hooks.CueRoomScript(GetPace());
        return;
    }
    Live().m_bPlayPaused = 0;
    PlayCard(seat, m_player.ChooseCard(seat, m_state.GetSkillLevel()));
}

// Human and computer bids both end here, and the cue brings the step that looks for the next
// bidder.
void PitchGame::MakeBid(int seat, int bid) {
    m_state.SetBid(seat, bid, true);
    m_hooks.CueRoomScript(0);
}

// Only starts the movement. The caller must already have checked that the card is legal, since
// nothing here does.
void PitchGame::PlayCard(int seat, CardCode card) {
    m_hooks.WaitForCue();
    m_hooks.StartPlayCardAnimation(seat, card);
}

int PitchGame::AwardTrick() {
    const int winner = m_state.GetTrickWinner();
    if (winner == -1) {
        PITCH_GAME_ASSERT("false");
        return -1;
    }
    // The winner leads the next trick.
    Live().m_cLeader = static_cast<int8_t>(winner);
    return winner;
}

// Nothing is counted while saving is blocked. The data block is read, changed and written back as
// a whole, then the player is saved.
void PitchGame::UpdateStatistics(int kind) {
    if (m_hooks.IsSaveBlocked()) return;
    PitchGameData data = m_state.ReadGameData();
    if (kind == PITCH_STATS_GAMEOVER) {
        data.m_nGamesPlayed = AddStoredCount(data.m_nGamesPlayed);
        // A short game can end without a match winner; it then counts as played but not as won.
        if (m_state.GetMatchWinner() == PITCH_SOUTH) data.m_nGamesWon = AddStoredCount(data.m_nGamesWon);
    } else if (kind == PITCH_STATS_HAND && m_state.GetBid(PITCH_SOUTH) == PITCH_BID_SMUDGE) {
        data.m_nSmudgesBid = AddStoredCount(data.m_nSmudgesBid);
        // Taking every trick isn't enough: with all tricks but only 4 hand points, the smudge
        // counts as bid and not as made.
        if (m_state.GetTricksWon(PITCH_SOUTH) == PITCH_NUM_TRICKS && m_state.GetHandPoints(PITCH_SOUTH) == 5)
            data.m_nSmudgesMade = AddStoredCount(data.m_nSmudgesMade);
    }
    m_state.WriteGameData(data);
    m_hooks.SaveCurrentPlayer();
}

void PitchGame::CheckRewardTriggers(int kind) {
    using namespace pitch_game;
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    if (m_state.AllPassed() || !m_hooks.IsPlayerHuman(PITCH_SOUTH)) return;
    const auto grant = [&](int id) { m_hooks.AwardReward(PITCH_SOUTH, id); };
    // Five cards out of a hand of six can be of one suit only, so a deal grants this at most once.
    if (kind == PITCH_REWARDS_DEAL) {
        for (int suit = CLUBS; suit <= SPADES; suit++)
            if (CountCardsOfSuit(m_state.GetHand(PITCH_SOUTH), PITCH_HAND_SIZE, suit) >= 5)
                grant(kRewardLongSuit);
        return;
    }
    if (kind == PITCH_REWARDS_HAND) {
        const int bidder = m_state.GetHighBidder();
        const bool set = m_state.IsBidderSet();
        // South making a bid of 3 earns 144 + 3 = 147. Another seat failing at 4 earns South 149 +
        // 4 = 153. South's own failure, or another seat's success, earns nothing.
        if (bidder == PITCH_SOUTH && !set) {
            grant(kRewardMadeBid + m_state.GetBid(PITCH_SOUTH));
            if (Live().m_bSouthOvercalled) grant(kRewardOvercallMade);
        } else if (bidder != PITCH_SOUTH && set) {
            grant(kRewardOtherSet + m_state.GetHighestBid());
        }
        return;
    }
    if (kind != PITCH_REWARDS_GAME || m_state.GetMatchWinner() != PITCH_SOUTH) return;
    int beaten = 0;
    for (int seat = PITCH_WEST; seat <= PITCH_EAST; seat++)
        if (m_state.GetScore(seat) <= 0) beaten++;
    // With two opponents at 0 or below this grants 141 + 2 = 143. The reward for winning without a
    // bid can come on top, while the plain one for winning with a bid is given only when no
    // opponent is that low.
    if (beaten > 0) grant(kRewardWonShutOut + beaten);
    if (!Live().m_bSouthBid)
        grant(kRewardWonWithoutBid);
    else if (beaten == 0)
        grant(kRewardWonBidding);
}

void PitchGame::LoadPresetHand(const char* key, int seat) {
    LoadPresetCards(key ? key : "", seat);
}

void PitchGame::LoadPresetDeal() {
    const CardDebugDeal deal("Pitch");
    if (!deal.HasSettings()) return;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) LoadPresetCards(pitch_game::kPresetKeys[seat], seat);
    Live().m_cDealer = static_cast<int8_t>(deal.ReadDealer(m_state.GetDealer(), PITCH_NUM_PLAYERS));
    // The dealer may just have changed, so the leader is derived from it again.
    Live().m_cLeader = static_cast<int8_t>(PitchState::NextSeat(m_state.GetDealer()));
    DebugLog("SUMMARY: PLAYER SCORES:\n");
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        DebugLog("%s score = %d\n", pitch_game::kPresetKeys[seat], m_state.GetScore(seat));
    CardDebugDeal::LogTitle();
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        deal.LogCards(pitch_game::kPresetKeys[seat], m_state.GetHand(seat), PITCH_HAND_SIZE);
    deal.LogDealer(m_state.GetDealer());
}

void PitchGame::LoadPresetCards(const char* key, int seat) {
    if (!PitchState::IsSeat(seat)) return;
    const CardDebugDeal deal("Pitch");
    const std::string text = deal.ReadText(key);
    if (text.empty()) return;
    CardCode named[PITCH_HAND_SIZE] = {};
    CardSet seen;
    CardDebugDeal::ReadCards(text, named, PITCH_HAND_SIZE, &seen);
    // The slots are filled in place. If South names a card that West holds in slot 2 for its own
    // slot 0, West's slot 2 receives South's old first card. A card already elsewhere in the same
    // hand changes places in the same way, and one already in its slot stays there.
    CardCode* hand = m_state.GetHand(seat);
    for (int i = 0; i < PITCH_HAND_SIZE; i++) {
        const CardCode card = named[i];
        // A card another seat holds goes there in exchange for the slot's card, so no card is
        // dealt twice; a card from the undealt rest of the pack simply takes the slot.
        for (int other = 0; other < PITCH_NUM_PLAYERS && card != EMPTY_CARD; other++) {
            CardCode* holder = m_state.GetHand(other);
            const int at = FindCard(holder, PITCH_HAND_SIZE, card);
            if (at < 0 || (other == seat && at == i)) continue;
            holder[at] = hand[i];
            break;
        }
        hand[i] = card;
    }
    // The hand stays packed from the front.
    CardCode packed[PITCH_HAND_SIZE] = {};
    for (CardCode card : named)
        if (card != EMPTY_CARD) AddCard(packed, PITCH_HAND_SIZE, card);
    CopyCards(hand, packed, PITCH_HAND_SIZE);
}

void PitchGame::ConfirmRestart() {
    if (m_hooks.ShowMessageBox(GetString("SID_GENERIC_CONFIRMRESTART"), GetString("SID_PITCH_PITCH"),
                               plat::MB_YESNO) != plat::IDYES)
        return;
    // The display is reset first, because NewGame runs a step at once and that step may start the
    // deal animation.
    m_hooks.ResetDisplay();
    NewGame();
}

void PitchGame::FinishDeal() {
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    // Cards go round one at a time from the seat after the dealer, so the dealer receives the last
    // one.
    int seat = PitchState::NextSeat(m_state.GetDealer());
    for (int n = 0; n < PITCH_NUM_PLAYERS * PITCH_HAND_SIZE; n++) {
        AddCard(m_state.GetHand(seat), PITCH_HAND_SIZE, deck.DealCard());
        seat = PitchState::NextSeat(seat);
    }
    // The preset comes before the reward check and the sorting, so both work on the cards the
    // seats will really hold.
    LoadPresetDeal();
    CheckRewardTriggers(PITCH_REWARDS_DEAL);
    for (int s = 0; s < PITCH_NUM_PLAYERS; s++) m_state.SortHand(m_state.GetHand(s), PITCH_HAND_SIZE, s);
}

void PitchGame::FinishPlayCard(int seat, CardCode card) {
    m_state.PlayCard(seat, card, true);
}

#undef PITCH_GAME_ASSERT
