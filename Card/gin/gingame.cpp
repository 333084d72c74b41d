/*
 * Drives a Gin match one step at a time: each call of Advance looks at the state, does one thing,
 * and either cues the room script for the next call or waits for the human or an animation. Moves
 * are made in two halves, where DrawFromStock, DrawFromDiscards and Discard only start an
 * animation, and FinishDraw and FinishDiscard change the state when it ends. EndOfHand is entered
 * several times for one hand and uses flags in the state block to remember which stage is done.
 * Statistics and rewards are taken from the state right after scoring, before the next hand
 * replaces it. A debugging deal can replace the shuffled cards and traces them.
 */
#include "Card/gin/gingame.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Card/carddebugdeal.h"
#include "Card/cardlogline.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/logicaldeck.h"

// Reports unconditionally; the caller tests the condition, and the text only names what was
// expected.
#define GIN_GAME_ASSERT(text) Assert(text, "gingame", __LINE__)

namespace gin_game {

const CardTutorialTopic kGinTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_GIN_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_GIN_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_GIN_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_GIN_TUTORIAL_OPTIONS", 600, -1},
};

// Reward triggers of the descriptor.
constexpr int kRewardMatchWon = 72;
constexpr int kRewardMatchWonClean = 73;
constexpr int kRewardGameWonLastHand = 74;
constexpr int kRewardGameShutout = 75;
constexpr int kRewardSixHands = 76;
constexpr int kRewardHandWon = 77;
constexpr int kRewardTwoFours = 78;
constexpr int kRewardLongRun = 79;
constexpr int kRewardFirstDiscardKnock = 80;
constexpr int kRewardOneMeldKnock = 81;
constexpr int kRewardGinThreeMelds = 82;
constexpr int kRewardFirstDiscardGin = 83;
constexpr int kRewardGinTwoMelds = 84;
constexpr int kRewardGinOneMeld = 85;
constexpr int kRewardUndercut = 86;
constexpr int kRewardUndercutLaidOff = 87;

// Characters of the debugging deal's texts.
constexpr int kPileTextSize = 512;

// The mean of `count` values whose mean of the first count - 1 was `mean`.
int32_t RunningMean(int32_t mean, int32_t value, int32_t count) {
    if (count <= 0) return 0;
    // Weights the old mean by the values behind it: a mean of 20 over three values and a fourth
    // value of 40 give (20 * 3 + 40) / 4 = 25. The product is 64 bits wide so that a large mean
    // and count do not overflow, and the division drops the fraction.
    return static_cast<int32_t>((static_cast<int64_t>(mean) * (count - 1) + value) / count);
}

// Tokens 0 to count - 1 of a card text; an ace written A (rank 14) is the ace of rank 1. False
// for a token that is not a card or a card met before.
bool ReadDebugCards(const std::string& text, CardCode* cards, int count, bool seen[GIN_PILE_SIZE]) {
    // On failure the cards read so far remain in the output and in `seen`, so the caller must
    // discard the lot.
    for (int n = 0; n < count; n++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(text.c_str(), n, &rank, &suit);
        if (rank == ACEHIGH) rank = 1;
        // Rank and suit start at 0, so a token the parser leaves unset is refused by the rank
        // test.
        if (rank < 1 || rank > KING || suit < CLUBS || suit > SPADES) return false;
        // Numbers the cards from 0 by suit and rank: the ace of clubs is 0 and the king of clubs
        // 12. `seen` is shared between the calls for both hands and the stock, which also catches
        // a card named in two of the texts.
        const int index = (suit - CLUBS) * 13 + rank - 1;
        if (seen[index]) return false;
        seen[index] = true;
        cards[n] = MakeCard(rank, suit);
    }
    return true;
}

// A line of card texts, each after a space, for the trace.
void LogCardList(const char* title, const CardCode* cards, int capacity) {
    CardLogLine line;
    line.Add(title);
    // The list ends at the first empty slot, so cards stored beyond a gap are not written.
    for (int i = 0; i < capacity && cards[i] != EMPTY_CARD; i++) line.Add(" ").AddCard(cards[i]);
    line.Write();
}

}  // namespace gin_game

// Keeps references to all three objects and owns none of them; they must not be null and must
// outlive the game.
GinGame::GinGame(GinState* state, GinAI* ai, GinHooks* hooks) : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

void GinGame::InitTutorialPanel() {
    m_hooks.SetTutorialContent("SID_GIN_GIN", gin_game::kGinTutorialTopics);
}

// In the tutorial the lesson sets the pace, so the flow waits for a cue instead of starting to
// deal.
void GinGame::StartMatch() {
    m_state.NewMatch();
    if (m_hooks.IsTutorialRunning())
        m_hooks.WaitForCue();
    else
        Advance();
}

void GinGame::Advance() {
    GinStateBlock& b = Block();
    // A pending remark takes up the whole step; the rest runs when Advance is called again.
    if (m_hooks.SayPendingRemark(m_ai, b.m_nCommentEvent, b.m_nCommentPlayer)) return;
    m_hooks.RefreshDisplay();
    // Nobody is active during a deal or at the end of a hand; TakeTurn sets the seat again.
    b.m_nActivePlayer = -1;
    if (m_state.NeedsDeal()) {
        m_hooks.StartDealAnimation();
        return;
    }
    if (m_state.IsHandOver()) {
        EndOfHand();
        return;
    }
    TakeTurn();
}

// A won hand normally takes three calls: the first scores it and cues the script, the second shows
// the standings and waits, the third clears the flags and prepares the next hand. The end of a
// match won by a human may add a stop for the win animation before the standings.
void GinGame::EndOfHand() {
    GinStateBlock& b = Block();
    // A tied hand (the stock run down) is not scored and goes straight to the standings.
    if (m_state.GetHandWinner() != -1 && !b.m_bHandScored) {
        // Set before scoring so that the next call passes this stage and the points are not added
        // twice.
        b.m_bHandScored = 1;
        // Must precede the statistics and rewards, which read the hand score and ask whether the
        // game is now won.
        m_state.ScoreHand();
        RecordStatistics(GIN_STATS_HAND);
        AwardRewards(GIN_REWARDS_HAND);
        if (m_state.IsGameWon()) AwardRewards(GIN_REWARDS_GAME);
        b.m_nCommentEvent = m_state.IsMatchOver() ? GIN_EVENT_WONMATCH : GIN_EVENT_WONHAND;
        b.m_nCommentPlayer = m_state.GetHandWinner();
        m_hooks.CueRoomScript(0);
        return;
    }
    if (m_state.IsMatchOver() && !b.m_bMatchEndDone) {
        // Marked as done first, so after a win animation the next call goes on to the standings.
        // When no animation starts, the code falls through to them in this same call.
        b.m_bMatchEndDone = 1;
        RecordStatistics(GIN_STATS_MATCH);
        AwardRewards(GIN_REWARDS_MATCH);
        const int winner = m_state.GetMatchWinner();
        if (m_state.IsPlayerHuman(winner)) {
            m_hooks.WaitForCue();
            if (m_hooks.PlayWinAnimation(winner)) return;
        }
    }
    if (!b.m_bHandEndShown) {
        b.m_bHandEndShown = 1;
        m_hooks.WaitForCue();
        m_hooks.ShowStandings(m_state.IsMatchOver());
        return;
    }
    // The stage flags are cleared so that the next hand's end runs through all the stages again.
    b.m_bHandScored = 0;
    b.m_bMatchEndDone = 0;
    b.m_bHandEndShown = 0;
    m_state.NewHand();
    if (m_state.IsGameWon()) m_state.NewGame();
    if (m_state.IsMatchOver()) m_state.NewMatch();
    m_hooks.CueRoomScript(0);
}

// Makes one decision for the current seat. The number of cards held tells the phase: a full hand
// has drawn and must discard, a smaller one must first draw or pass.
void GinGame::TakeTurn() {
    GinStateBlock& b = Block();
    const int seat = b.m_nCurrentPlayer;
    b.m_nActivePlayer = seat;
    const bool ai = m_state.IsPlayerAI(seat);
    // The thinking pause; a draw clears it, so the discard waits again.
    if (ai && !b.m_bThinkPauseDone) {
        b.m_bThinkPauseDone = 1;
        m_hooks.CueRoomScript(GetPace());
        return;
    }
    const int held = m_state.CountHand(seat);
    if (held == GIN_HAND_SIZE) {
        if (ai) {
            bool knock = false;
            // The AI reports through `knock` whether it wants to knock with this card.
            const CardCode card = m_ai.ChooseDiscard(seat, knock);
            Discard(seat, card, knock);
            return;
        }
        // Set before Refresh, which looks at this flag to decide whether to offer the Knock
        // button.
        b.m_bAwaitingDiscard = 1;
        m_hooks.RefreshDisplay();
        m_hooks.WaitForCue();
        return;
    }
    // During the first two turns the choice is only between the up card and a pass; the stock
    // opens from turn 3.
    if (m_state.GetTurnNumber() <= 2) {
        if (ai) {
            if (m_ai.ShouldITakeUpCard(seat))
                DrawFromDiscards(seat);
            else
                Pass(seat);
            return;
        }
        // Refresh shows the Pass button because of this flag, so it must be set first.
        b.m_bAwaitingUpCardChoice = 1;
        m_hooks.RefreshDisplay();
        m_hooks.WaitForCue();
        return;
    }
    if (ai) {
        if (m_ai.ShouldITakeUpCard(seat))
            DrawFromDiscards(seat);
        else
            DrawFromStock(seat);
        return;
    }
    // The stock and the discard pile take the human's click.
    m_hooks.WaitForCue();
}

// Nothing leaves the stock yet. The animation ends by calling FinishDraw, which makes the draw.
void GinGame::DrawFromStock(int seat) {
    Block().m_bThinkPauseDone = 0;
    if (DebugLogIsOn())
        CardLogLine()
            .Add(">>> DRAW FROM STOCK: player: ")
            .Add(seat)
            .Add(", card: ")
            .AddCard(m_state.GetTopOfStock())
            .Add("\n")
            .Write();
    m_hooks.StartDrawAnimation(seat, false);
}

void GinGame::DrawFromDiscards(int seat) {
    GinStateBlock& b = Block();
    b.m_bThinkPauseDone = 0;
    // Taking the up card in the first two turns draws no remark; from turn 3 a taken discard does.
    if (b.m_nTurnNumber > 2) {
        b.m_nCommentEvent = GIN_EVENT_TOOKDISCARD;
        b.m_nCommentPlayer = seat;
    }
    if (DebugLogIsOn())
        CardLogLine()
            .Add(">>> DRAW FROM DISCARDS: player: ")
            .Add(seat)
            .Add(", card: ")
            .AddCard(m_state.GetTopDiscard())
            .Add("\n")
            .Write();
    m_hooks.StartDrawAnimation(seat, true);
}

// Checks a knock, then hands the move to the animation. The hand is unchanged until FinishDiscard,
// so a refusal has nothing to undo.
void GinGame::Discard(int seat, CardCode card, bool knock) {
    // Cleared before the check, so after a refused knock the next discard is a plain one unless
    // Knock is pressed again.
    Block().m_bKnockArmed = 0;
    int deadwood = 0;
    // CanKnock also fills in the deadwood left after this discard, which the message sets against
    // the knock limit.
    if (knock && !m_state.CanKnock(seat, card, &deadwood)) {
        const std::string text =
            FormatText(GetString("SID_GIN_INVALIDKNOCK_FORMAT"), {deadwood, m_state.GetKnockLimit()});
        m_hooks.ShowMessageBox(text.c_str(), GetString("SID_GIN_INVALIDKNOCK"), plat::MB_OK);
        m_hooks.RefreshDisplay();
        return;
    }
    if (DebugLogIsOn())
        CardLogLine()
            .Add(">>> DISCARD: player: ")
            .Add(seat)
            .Add(", card: ")
            .AddCard(card)
            .Add(", knock: ")
            .Add(knock ? "TRUE" : "FALSE")
            .Add("\n")
            .Write();
    m_hooks.StartDiscardAnimation(seat, card, knock);
}

void GinGame::Pass(int seat) {
    GinStateBlock& b = Block();
    b.m_nCommentEvent = GIN_EVENT_PASSED;
    b.m_nCommentPlayer = seat;
    // A pass has no animation, so the state changes at once and the script is cued without delay.
    m_state.Pass(seat);
    m_hooks.CueRoomScript(0);
    DebugLog(">>> PASS: player: %d\n", seat);
}

// Deals straight into the state, with the same closing steps as GinDealScript::FinishDeal but
// without moving a card.
void GinGame::FinishDeal() {
    LogicalDeck deck;
    deck.Build(5);
    deck.Shuffle(true);
    // The non-dealer gets the first card and the seats alternate: with seat 1 dealing, seat 0
    // receives the first, third, fifth card and so on, up to ten each.
    int seat = GinState::Opponent(m_state.GetDealer());
    for (int n = 0; n < GIN_NUM_PLAYERS * GIN_DEAL_SIZE; n++) {
        AddCard(m_state.Player(seat).m_aHand, GIN_DEAL_SIZE, deck.DealCard());
        seat = GinState::Opponent(seat);
    }
    while (!deck.IsEmpty()) AddCard(Block().m_aStock, GIN_PILE_SIZE, deck.DealCard());
    // Must come before the up card is turned, which has to be taken from the stock that the
    // debugging deal may have put in place.
    LoadDebugDeal();
    m_state.TurnUpCard();
    for (int s = 0; s < GIN_NUM_PLAYERS; s++) SortCardsByRank(m_state.Player(s).m_aHand, GIN_DEAL_SIZE);
}

void GinGame::FinishDraw(int seat, bool fromDiscards) {
    if (fromDiscards)
        m_state.DrawFromDiscards(seat);
    else
        m_state.DrawFromStock(seat);
}

void GinGame::FinishDiscard(int seat, CardCode card, bool knock) {
    // The discard goes first, so that the drawn card is sorted into the hand that remains.
    m_state.Discard(seat, card, knock);
    m_state.SortDrawnCard(seat);
}

// Reads the stored record, updates it for seat 0 and writes it back. It has to run while the
// finished hand, game or match is still in the state, before EndOfHand starts the next one.
void GinGame::RecordStatistics(int event) {
    using namespace gin_game;
    GinGameData data = m_state.ReadGameData();
    const GinPlayerRecord& south = m_state.Player(0);
    if (event == GIN_STATS_HAND) {
        // Counted before the mean is taken, because RunningMean expects a count that includes the
        // new value.
        data.m_nHandsPlayed = AddStoredCount(data.m_nHandsPlayed);
        data.m_nBestHandScore = std::max(data.m_nBestHandScore, south.m_nHandScore);
        data.m_nAverageHandScore =
            RunningMean(data.m_nAverageHandScore, south.m_nHandScore, data.m_nHandsPlayed);
        // A hand that also wins the game updates the game figures in the same call; there is no
        // separate game event.
        if (m_state.IsGameWon()) {
            data.m_nGamesPlayed = AddStoredCount(data.m_nGamesPlayed);
            data.m_nBestGameScore = std::max(data.m_nBestGameScore, south.m_nGameTotal);
            data.m_nAverageGameScore =
                RunningMean(data.m_nAverageGameScore, south.m_nGameTotal, data.m_nGamesPlayed);
        }
    } else if (m_state.IsMatchOver()) {
        data.m_nMatchesPlayed = AddStoredCount(data.m_nMatchesPlayed);
        if (m_state.GetMatchWinner() == 0) data.m_nMatchesWon = AddStoredCount(data.m_nMatchesWon);
    }
    m_state.WriteGameData(data);
    m_hooks.SaveCurrentPlayer();
}

// Hands out the rewards of one kind. The match and game kinds return early, so the analysis of the
// cards below runs for the hand kind alone.
void GinGame::AwardRewards(int kind) {
    using namespace gin_game;
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    // Rewards are for a human in seat 0 playing against a seat 1 that is not human.
    if (!m_state.IsPlayerHuman(0) || m_state.IsPlayerHuman(1)) return;
    const auto award = [&](int id) { m_hooks.AwardReward(0, id); };
    const GinPlayerRecord& south = m_state.Player(0);
    const GinPlayerRecord& north = m_state.Player(1);
    if (kind == GIN_REWARDS_MATCH) {
        if (m_state.GetMatchWinner() != 0) return;
        award(kRewardMatchWon);
        const bool oneGame =
            m_state.GetGinMatchKind() == GIN_MATCH_BYGAMES && m_state.GetGinMatchGames() == 1;
        // In a match of a single game this second reward is withheld, even if north won no hand.
        if (!oneGame && north.m_nHandsWon == 0) award(kRewardMatchWonClean);
        return;
    }
    const int winner = m_state.GetHandWinner();
    if (kind == GIN_REWARDS_GAME) {
        if (north.m_nGameTotal != 0 && winner == 0) award(kRewardGameWonLastHand);
        // Needs no test of the winner: a game that is won while north has no points was won by
        // south.
        if (north.m_nGameTotal == 0) award(kRewardGameShutout);
        if (south.m_nHandsWon >= 6) award(kRewardSixHands);
        return;
    }
    const int knocker = m_state.GetKnocker();
    const bool gin = m_state.IsGin();
    const bool undercut = m_state.IsUndercut();
    CardCode grouping[GIN_GROUPING_SIZE];
    int deadwood = 0;
    m_state.FindBestGrouping(0, south.m_aHand, &deadwood, grouping);
    int melds = 0;
    int fours = 0;
    int longestRun = 0;
    // A grouping holds its groups one after another with an empty slot after each, and unmatched
    // cards are groups of one. A set of three, a run of four and three single cards start at 0, 4,
    // 9, 11 and 13, which gives two melds.
    for (int at = 0; at < GIN_GROUPING_SIZE && grouping[at] != EMPTY_CARD;) {
        const int size = GinState::GroupSize(grouping, at);
        if (size >= 3) melds++;
        // Four cards may also be a run, so the size alone does not make a four of a kind.
        if (size == 4 && GinState::IsSetGroup(grouping + at, size)) fours++;
        if (GinState::IsRunGroup(grouping + at, size)) longestRun = std::max(longestRun, size);
        at += size + 1;
    }
    int laidOff = 0;
    // South's cards can be laid off only on a north knock that is not gin; otherwise the count
    // stays 0.
    if (knocker == 1 && !gin) {
        CardCode knockerGrouping[GIN_GROUPING_SIZE];
        GinState::GroupCards(north.m_aHand, nullptr, nullptr, knockerGrouping);
        for (int at = 0; at < GIN_GROUPING_SIZE && grouping[at] != EMPTY_CARD;) {
            const int size = GinState::GroupSize(grouping, at);
            // Counts south's single cards that fit the knocker's melds; cards inside south's own
            // melds are passed over.
            if (size == 1 && GinState::CanLayOff(grouping[at], grouping, knockerGrouping)) laidOff++;
            at += size + 1;
        }
    }
    const bool southKnocked = knocker == 0;
    const bool southUndercut = undercut && winner == 0;
    // South has won the hand either by knocking without being undercut or by undercutting north's
    // knock.
    if ((southKnocked && !undercut) || southUndercut) award(kRewardHandWon);
    if (southKnocked && gin) {
        if (deadwood != 0) GIN_GAME_ASSERT("deadwood == 0");
        if (melds >= 3) award(kRewardGinThreeMelds);
        if (melds == 2) award(kRewardGinTwoMelds);
        if (melds == 1) award(kRewardGinOneMeld);
    } else if (southKnocked && melds == 1) {
        award(kRewardOneMeldKnock);
    }
    const int held = m_state.CountHand(0);
    int discarded = 0;
    while (discarded < GIN_PILE_SIZE && south.m_aDiscardHistory[discarded] != EMPTY_CARD) discarded++;
    // After south's first discard ten cards are held and one is in the history, 11 in all; after
    // the second the sum is 12 and the reward is out of reach.
    if (southKnocked && held + discarded < 12) award(gin ? kRewardFirstDiscardGin : kRewardFirstDiscardKnock);
    if (southUndercut) {
        if (knocker != 1) GIN_GAME_ASSERT("ginState->GetKnocker() == notHumanIndex");
        // One or the other is given: up to three cards laid off earn the first, four or more the
        // second.
        award(laidOff < 4 ? kRewardUndercut : kRewardUndercutLaidOff);
    }
    // These two depend on south's grouping alone and are given whoever won the hand.
    if (fours >= 2) award(kRewardTwoFours);
    if (longestRun >= 7) award(kRewardLongRun);
}

// Replaces the dealer and the cards of a fresh deal with those from the debugging settings;
// without settings the deal is left as it is.
void GinGame::LoadDebugDeal() {
    const CardDebugDeal deal("Gin");
    if (!deal.HasSettings()) return;
    GinStateBlock& b = Block();
    b.m_nDealer = deal.ReadDealer(b.m_nDealer, GIN_NUM_PLAYERS);
    // The non-dealer plays first, so a changed dealer must move the turn as well. This holds even
    // when no cards are given.
    b.m_nCurrentPlayer = GinState::Opponent(b.m_nDealer);
    const std::string south = deal.ReadHand(0);
    const std::string north = deal.ReadText(deal.GetKey("NorthHand"));
    const std::string pile = deal.ReadText(deal.GetKey("DrawPile"), gin_game::kPileTextSize);
    // One text is enough to start the reading, but then all three must be right: ten cards for
    // each hand and the rest for the stock.
    if (!south.empty() || !north.empty() || !pile.empty()) {
        CardCode hands[GIN_NUM_PLAYERS][GIN_DEAL_SIZE];
        CardCode stock[GIN_STOCK_SIZE];
        bool seen[GIN_PILE_SIZE] = {};
        // The cards are read into local arrays first, so a bad text leaves the shuffled hands and
        // stock untouched.
        if (gin_game::ReadDebugCards(south, hands[0], GIN_DEAL_SIZE, seen) &&
            gin_game::ReadDebugCards(north, hands[1], GIN_DEAL_SIZE, seen) &&
            gin_game::ReadDebugCards(pile, stock, GIN_STOCK_SIZE, seen)) {
            for (int seat = 0; seat < GIN_NUM_PLAYERS; seat++) {
                // The whole hand is cleared, not just the ten places copied, so the slot for a
                // drawn card ends up empty.
                ClearCards(m_state.Player(seat).m_aHand, GIN_HAND_SIZE);
                CopyCards(m_state.Player(seat).m_aHand, hands[seat], GIN_DEAL_SIZE);
            }
            ClearCards(b.m_aStock, GIN_PILE_SIZE);
            CopyCards(b.m_aStock, stock, GIN_STOCK_SIZE);
        } else {
            DebugLog("%s, %s and %s do not name 52 different cards: the shuffled deal is kept\n",
                     deal.GetHandKey(0).c_str(), deal.GetKey("NorthHand").c_str(),
                     deal.GetKey("DrawPile").c_str());
        }
    }
    TraceDeal();
}

// The deal paths reach this before turning the up card, so the stock listed here still contains
// it.
void GinGame::TraceDeal() {
    if (!DebugLogIsOn()) return;
    const GinStateBlock& b = Block();
    CardCode groupings[GIN_NUM_PLAYERS][GIN_GROUPING_SIZE];
    int deadwood[GIN_NUM_PLAYERS] = {};
    // Both groupings are needed before the output starts, as each seat's loose cards are tested
    // against the other seat's melds.
    for (int seat = 0; seat < GIN_NUM_PLAYERS; seat++)
        GinState::GroupCards(m_state.Player(seat).m_aHand, nullptr, &deadwood[seat], groupings[seat]);
    for (int seat = 0; seat < GIN_NUM_PLAYERS; seat++) {
        const GinPlayerRecord& p = m_state.Player(seat);
        const int other = GinState::Opponent(seat);
        CardLogLine()
            .Add("\nSUMMARY player ")
            .Add(seat)
            .Add(": handsTotal = ")
            .Add(p.m_nHandsTotal)
            .Add(", gameTotal = ")
            .Add(p.m_nGameTotal)
            .Add(", matchTotal = ")
            .Add(p.m_nMatchTotal)
            .Add(":\n")
            .Write();
        CardLogLine title;
        title.Add("SUMMARY player ").Add(seat).Add(" hand:");
        gin_game::LogCardList(title.GetText(), p.m_aHand, GIN_HAND_SIZE);
        DebugLogString("\n");
        LogGrouping("GROUPED HAND FOR PLAYER", seat, groupings[seat], deadwood[seat]);
        LogGrouping("GROUPED HAND FOR OPPONENT", other, groupings[other], deadwood[other]);
        CardCode fits[GIN_HAND_SIZE] = {};
        int reduction = 0;
        for (int at = 0; at < GIN_GROUPING_SIZE && groupings[seat][at] != EMPTY_CARD;) {
            const CardCode* group = groupings[seat] + at;
            const int size = GinState::GroupSize(groupings[seat], at);
            // Only a group of one is a candidate. Its value is added to the reduction, so two
            // fitting cards worth 4 and 7 are reported as 11 points.
            if (size == 1 && GinState::CanLayOff(group[0], groupings[seat], groupings[other])) {
                AddCard(fits, GIN_HAND_SIZE, group[0]);
                reduction += GinState::GetCardValue(group[0]);
            }
            at += size + 1;
        }
        gin_game::LogCardList("THE FOLLOWING CARDS CAN BE PLAYED OFF:", fits, GIN_HAND_SIZE);
        CardLogLine().Add(" (total playoff reduction = ").Add(reduction).Add(" points)\n").Write();
    }
    gin_game::LogCardList("\nSUMMARY stock =", b.m_aStock, GIN_PILE_SIZE);
    DebugLogString("\n");
    gin_game::LogCardList("\nSUMMARY discards =", b.m_aDiscards, GIN_PILE_SIZE);
    DebugLogString("\n");
    CardLogLine().Add("SUMMARY dealer = ").Add(b.m_nDealer).Add("\n").Write();
}

void GinGame::LogGrouping(const char* title, int, const CardCode* grouping, int deadwood) {
    CardLogLine line;
    line.Add(title);
    int group = 0;
    for (int i = 0; i < GIN_GROUPING_SIZE && grouping[i] != EMPTY_CARD; i++) {
        line.Add("\n     Group ").Add(group++).Add(": ");
        // Shares `i` with the outer loop: it stops on the empty slot after a group, and the outer
        // step moves past it. A second empty slot in a row ends the listing.
        for (; i < GIN_GROUPING_SIZE && grouping[i] != EMPTY_CARD; i++) line.Add(" ").AddCard(grouping[i]);
    }
    line.Add("\n     best deadwood: ").Add(deadwood).Add("\n").Write();
}

#undef GIN_GAME_ASSERT
