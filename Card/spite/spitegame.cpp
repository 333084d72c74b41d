/*
 * Drives a match as a chain of steps over one shared rules state. Advance looks at that state,
 * starts at most one thing (a remark, a deal, a computer move, an end-of-hand stage) through the
 * hooks and returns; the next call carries on from whatever the state then says. PlayMove changes
 * the piles, and FinishMove or FinishRefill then fills the hand and passes the turn. The flags in
 * the live state block remember which end-of-hand stages are done, so a repeated call does not
 * score twice.
 */
#include "Card/spite/spitegame.h"

#include <cstdint>

#include "Card/spite/spiteai.h"
#include "kivlib/platform/random.h"

namespace spite_game_detail {

constexpr CardTutorialTopic kSpiteTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_SPITE_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_SPITE_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_SPITE_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_SPITE_TUTORIAL_OPTIONS", 600, -1},
};

}  // namespace spite_game_detail

void SpiteGame::InitTutorialPanel() {
    m_hooks.SetTutorialContent("SID_SPITE_SPITE", spite_game_detail::kSpiteTopics);
}

void SpiteGame::NewGame() {
    m_state.NewGame();
    // During the tutorial the first step is left to a later cue; otherwise it runs at once.
    if (m_hooks.IsTutorialRunning())
        m_hooks.WaitForCue();
    else
        Advance();
}

void SpiteGame::Advance() {
    SpiteStateBlock& live = m_state.Live();
    // A spoken remark uses up the whole step: the piles, the display and the snapshot stay
    // untouched until Advance is called again.
    if (m_hooks.SayPendingRemark(m_ai, live.m_nEvent, live.m_nEventSeat)) return;
    m_state.AfterMove();
    m_hooks.RefreshDisplay();
    // Taken after AfterMove, so that the snapshot holds the piles already tidied, and before any
    // seat is made active.
    m_state.TakeSnapshot();
    live.m_nActiveSeat = -1;

    if (m_state.NeedsDeal()) {
        m_hooks.StartDeal();
        return;
    }
    if (!m_state.IsHandOver()) {
        const int seat = live.m_nSeatToMove;
        live.m_nActiveSeat = seat;
        if (!m_state.HasLegalMove(seat)) {
            // Full hold piles and nothing to play: the turn passes.
            m_state.SetSeatToMove(1 - seat);
            m_hooks.CueRoomScript(0);
            return;
        }
        // For a human seat nothing is started: the step just returns, with the seat marked active.
        if (m_state.IsSeatComputer(seat)) {
            int from = 0, to = 0;
            if (m_ai.ChooseMove(seat, &from, &to)) {
                live.m_bReserved25 = 0;
                m_hooks.StartMove(seat, from, to);
            } else {
                // The seat to move is unchanged, so the cued step asks for the same seat again.
                m_nFailedChoices++;
                m_hooks.CueRoomScript(0);
            }
        }
        return;
    }
    // The end of a hand runs in stages, one flag each: score, match statistics, results, then the
    // next hand. Each flag is set before its work, so the next call goes on to the following
    // stage.
    if (!live.m_bHandScored) {
        live.m_bHandScored = 1;
        m_state.ScoreHand();
        CheckRewardTriggers(SPITE_REWARD_HAND_SCORED, EMPTY_CARD);
        if (m_state.IsMatchOver())
            m_state.RaiseEvent(SPITE_EVENT_GAME_OVER, m_state.GetMatchWinner());
        else
            m_state.RaiseEvent(SPITE_EVENT_HAND_OVER, m_state.GetHandWinner());
        m_hooks.CueRoomScript(0);
        return;
    }
    if (m_state.IsMatchOver() && !live.m_bGameScored) {
        live.m_bGameScored = 1;
        UpdateStatistics();
        CheckRewardTriggers(SPITE_REWARD_GAME_SCORED, EMPTY_CARD);
        const int winner = m_state.GetMatchWinner();
        if (m_hooks.IsPlayerHuman(winner)) {
            m_hooks.WaitForCue();
            // When the animation starts, the step ends, and the next call finds m_bGameScored set
            // and goes on to the results. When it does not, the results follow in this same step.
            if (m_hooks.PlayWinAnimation(winner)) return;
        }
    }
    if (!live.m_bStandingsShown) {
        live.m_bStandingsShown = 1;
        m_hooks.WaitForCue();
        m_hooks.ShowStandings(m_state.IsMatchOver());
        return;
    }
    live.m_bHandScored = live.m_bGameScored = live.m_bStandingsShown = 0;
    // Read before PassDeal and NewHand change the state, so that the test below still speaks of
    // the match just finished.
    const bool matchOver = m_state.IsMatchOver();
    if (m_state.IsHandOver()) {
        m_state.PassDeal();
        m_state.NewHand();
    }
    if (matchOver) m_state.NewGame();
    m_hooks.CueRoomScript(0);
}

// The move is not tested against the rules here, so callers must pass a legal one from a pile that
// holds a card. The turn is not passed here either; the Finish methods do that.
void SpiteGame::PlayMove(int from, int to, bool* discarded, bool startRefill) {
    const int mover = m_state.GetSeatToMove();
    SpitePile& source = m_state.Pile(from);
    SpitePile& dest = m_state.Pile(to);
    const CardCode card = source.PopTop();
    dest.Push(card);
    if (dest.m_nKind == PILE_CENTER) {
        if (GetRank(card) == KING) m_hooks.PlaySound(SPITE_SOUND_KING, 5);
        // The match sound tells that the card has the value of the top of the opponent's payoff
        // pile.
        if (GetRank(card) == m_state.Pile(SpitePayoffPile(1 - mover)).GetValue())
            m_hooks.PlaySound(SPITE_SOUND_MATCH, 5);
    }
    *discarded = dest.m_nKind == PILE_HOLD;
    if (startRefill) {
        if (m_state.CountHandCards(mover) == 0) m_state.RaiseEvent(SPITE_EVENT_HAND_EMPTIED, mover);
        m_hooks.StartRefill(mover, *discarded);
    }
    // The source has already lost its card, so its top is the payoff card just uncovered. If an 8
    // was played and a 5 appears, the event is PAYOFF_PLAYED when the mover still has a center
    // play and STUCK when not. If a Jack or a King appears, there is an event only when a play is
    // left.
    if (source.m_nKind == PILE_SIDE && dest.m_nKind == PILE_CENTER && !source.IsEmpty()) {
        const int rank = GetRank(source.GetTopCard());
        const bool more = m_ai.CountCenterPlays(mover) > 0;
        if (rank != KING && rank <= GetRank(card))
            m_state.RaiseEvent(more ? SPITE_EVENT_PAYOFF_PLAYED : SPITE_EVENT_STUCK, mover);
        else if (more)
            m_state.RaiseEvent(SPITE_EVENT_PAYOFF_PLAYED, mover);
    }
    if (m_state.IsSeatComputer(mover)) return;
    if (source.m_nKind == PILE_SIDE) CheckRewardTriggers(SPITE_REWARD_PAYOFF, card);
    if (source.m_nKind == PILE_HAND) {
        if (m_state.CountHandCards(mover) == 0) CheckRewardTriggers(SPITE_REWARD_HAND_EMPTIED, card);
        if (*discarded) CheckRewardTriggers(SPITE_REWARD_DISCARD, card);
    }
    // Cleared after the discard trigger above, which still needs the count of payoff plays made in
    // this turn.
    if (*discarded) m_state.Player(mover).m_nPayoffPlays = 0;
}

void SpiteGame::CheckRewardTriggers(int event, CardCode card) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    // Rewards need a human in seat 0 and a computer in seat 1, which is why the cases below deal
    // with seat 0 alone.
    if (!m_hooks.IsPlayerHuman(0) || m_hooks.IsPlayerHuman(1)) return;
    const int rank = GetRank(card);
    SpitePlayerRecord& south = m_state.Player(0);
    switch (event) {
        case SPITE_REWARD_PAYOFF: {
            south.m_nPayoffPlays++;
            const CardCode top = m_state.Pile(SpitePayoffPile(0)).GetTopCard();
            // The last payoff card is gone, so there is no uncovered card to compare; the play has
            // still been counted.
            if (top == EMPTY_CARD) break;
            // Playing a 6 that uncovers a 7 gives 271; uncovering a 5 gives 272.
            if (GetRank(top) == rank + 1) m_hooks.AwardReward(0, 271);
            if (GetRank(top) == rank - 1) m_hooks.AwardReward(0, 272);
            break;
        }
        case SPITE_REWARD_HAND_EMPTIED:
            m_hooks.AwardReward(0, 270);
            break;
        case SPITE_REWARD_DISCARD: {
            const int plays = south.m_nPayoffPlays;
            // Five payoff plays before the discard give 265, seven give 265 + 7 - 5 = 267, and
            // nine or more give 269.
            if (plays >= 5) m_hooks.AwardReward(0, plays >= 9 ? 269 : 265 + plays - 5);
            break;
        }
        case SPITE_REWARD_HAND_SCORED:
            if (m_state.GetHandWinner() == 0) m_hooks.AwardReward(0, 264);
            break;
        default:
            break;
    }
}

void SpiteGame::UpdateStatistics() {
    // The block is read, changed and written back whole, so the options in it survive. One call
    // can count both a game and a match, and wins are those of seat 0. It must run while the state
    // still shows the finished hand.
    SpiteGameData data = m_state.ReadGameData();
    // A profile's counter stops at the most it holds.
    const auto count = [](int32_t& counter) {
        if (counter < INT32_MAX) counter++;
    };
    if (m_state.IsHandOver()) {
        count(data.m_nGamesPlayed);
        if (m_state.GetHandWinner() == 0) count(data.m_nGamesWon);
    }
    if (m_state.IsMatchOver()) {
        count(data.m_nMatchesPlayed);
        if (m_state.GetMatchWinner() == 0) count(data.m_nMatchesWon);
    }
    m_state.WriteGameData(data);
    m_hooks.SaveCurrentPlayer();
}

void SpiteGame::ShuffleDeck(CardCode (&deck)[SPITE_DECK_SIZE]) {
    int n = 0;
    // Two packs of 4 suits and 13 ranks fill the deck with 104 cards before it is shuffled.
    for (int pack = 0; pack < 2; pack++)
        for (int suit = CLUBS; suit <= SPADES; suit++)
            for (int rank = 1; rank <= KING; rank++) deck[n++] = MakeCard(rank, suit);
    ShuffleCardsAdjacent(deck, n);
}

void SpiteGame::DealHand() {
    CardCode deck[SPITE_DECK_SIZE];
    ShuffleDeck(deck);
    const int n = SPITE_DECK_SIZE;
    // With dealer 1 the first card goes to seat 0, with dealer 0 to seat 1; even values of i below
    // go to that seat. The cards are added to what the piles hold, so these must be empty
    // beforehand.
    const int first = (m_state.Live().m_nDealer + 1) % 2;
    int next = 0;
    for (int i = 0; i < 2 * SpiteState::GetPayoffPileSize(); i++)
        m_state.Pile(SpitePayoffPile((first + i) % 2)).Push(deck[next++]);
    for (int i = 0; i < 2 * SPITE_HAND_SLOTS; i++) m_state.AddToHand((first + i) % 2, deck[next++]);
    while (next < n) m_state.Pile(SPITE_STOCK).Push(deck[next++]);
    m_state.DumpAllPiles();
}

void SpiteGame::RefillHand(int seat) {
    for (;;) {
        const int free = m_state.CountFreeHandSlots(seat);
        // Runs on every pass, even when the hand is already full, and before the stock is tested,
        // because it may put cards back into the stock. With two free slots the loop draws twice
        // and ends on the third pass.
        m_state.AfterMove();
        if (free < 1 || m_state.Pile(SPITE_STOCK).IsEmpty()) return;
        const CardCode card = m_state.DrawFromStock();
        if (card == EMPTY_CARD) return;
        m_state.AddToHand(seat, card);
    }
}

void SpiteGame::FinishMove(int seat, int from, int to) {
    bool discarded = false;
    // The refill animation is switched off, since the hand is filled directly below.
    PlayMove(from, to, &discarded, false);
    m_hooks.RefreshDisplay();
    // A hand emptied without a discard is filled and the same seat plays on; only a discard passes
    // the turn.
    if (discarded || m_state.CountHandCards(seat) == 0) {
        if (!discarded) m_state.RaiseEvent(SPITE_EVENT_STUCK, seat);
        RefillHand(seat);
    }
    if (discarded) m_state.SetSeatToMove(1 - seat);
}

// Completes a move that PlayMove has already applied with startRefill set, so it touches only the
// hand and the turn.
void SpiteGame::FinishRefill(int seat, bool discarded) {
    if (discarded || m_state.CountHandCards(seat) == 0) RefillHand(seat);
    if (discarded) m_state.SetSeatToMove(1 - seat);
}
