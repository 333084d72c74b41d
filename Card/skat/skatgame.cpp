/*
 * Runs a hand of Skat as a chain of small steps over the rules state. Advance looks at the stage
 * and takes one step: it shows a dialog, starts an animation or lets a computer seat decide.
 * FinishAnimation then makes the change the animation stood for and cues the next Advance. Bids
 * are first recorded in the state, then judged by a Process method, which leaves an event for the
 * next Advance to speak. The pending flags carry work from one step to a later one, so they have
 * to be cleared when a game starts or is restored.
 */
#include "Card/skat/skatgame.h"

#include <string>

#include "Card/carddebugdeal.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardset.h"

namespace skat_game {

// The dealing order from forehand on: three each, two to the skat, four each, three each.
void DealFromDeck(SkatState& s) {
    // The three rounds and the skat use up 9 + 2 + 12 + 9 = 32 cards. Forehand gets deck entries 0
    // to 2, 11 to 14 and 23 to 25, and the skat gets 9 and 10.
    const CardCode* deck = s.Live().m_deck;
    int next = 0;
    auto dealRound = [&](int count) {
        for (int i = 0; i < SKAT_NUM_PLAYERS; i++) {
            const int seat = (s.GetForehand() + i) % SKAT_NUM_PLAYERS;
            for (int k = 0; k < count; k++) AddCard(s.GetPlayerHand(seat), SKAT_HAND_SLOTS, deck[next++]);
        }
    };
    dealRound(3);
    const CardCode first = deck[next++];
    const CardCode second = deck[next++];
    s.SetSkat(first, second);
    dealRound(4);
    dealRound(3);
}

// The card tutorial panel's topics.
const CardTutorialTopic kSkatTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_SKAT_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_SKAT_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_SKAT_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_SKAT_TUTORIAL_OPTIONS", 600, -1},
};

}  // namespace skat_game

SkatGame::SkatGame(SkatState& state, SkatHooks& hooks, SkatPlayer& player)
    : m_state(state), m_hooks(hooks), m_player(player) {}

// Reads the three force settings once. The tie setting is also handed to the state; the other two
// are looked at here when computer seats bid.
void SkatGame::Init() {
    m_bForceRamsch = m_bForceRamschTie = m_bForceRamschGrandBid = false;
    m_hooks.SetTutorialContent("SID_SKAT_SKAT", skat_game::kSkatTutorialTopics);
    m_bForceRamsch = m_hooks.GetSettingBool("SkatForceRamsch");
    m_bForceRamschTie = m_hooks.GetSettingBool("SkatForceRamschTie");
    m_bForceRamschGrandBid = m_hooks.GetSettingBool("SkatForceRamschGrandBid");
    m_state.SetForceRamschTie(m_bForceRamschTie);
}

// The flags are cleared before the new game exists, so that no score, effect or reveal left from
// the old game runs in the new one. The first Advance is only cued, not called.
void SkatGame::StartGame() {
    m_bScorePending = m_bRamschEffectPending = m_bRevealOpenHand = false;
    m_bGameOverHandled = false;
    m_hooks.SetSaveBlocked(false);
    m_state.NewGame();
    PassTurn(true);
    m_hooks.RefreshTable(false);
    m_hooks.CueAdvance(0);
}

// The pending flags are dropped even if the block can't be read. A hand restored at the scoring
// stage, with the game still open, therefore goes to the score sheet and isn't scored a second
// time.
bool SkatGame::RestoreState(const uint8_t* block, size_t size) {
    m_bScorePending = m_bRamschEffectPending = m_bRevealOpenHand = false;
    if (!m_state.ReadSavedGame(block, size)) return false;
    m_hooks.RefreshTable(false);
    m_hooks.CueAdvance(0);
    return true;
}

void SkatGame::PassTurn(bool advance) {
    if (advance) m_state.AdvanceToNextPlayer();
}

// One call does one thing. Waiting work comes before the stage, in a fixed order: first the
// recorded event, then the reveal of an open hand, then the Ramsch effect. Each branch clears its
// own marker before it returns, so the next call gets past it.
void SkatGame::Advance() {
    if (const SkatLastEvent* event = m_state.GetLastEvent()) {
        // Works on a copy, because the record is replaced two lines below. A follow-up leaves
        // SKAT_LE_CONTINUE in its place, for which SayEvent has no line.
        const SkatLastEvent e = *event;
        SayEvent(e.situation, e.player);
        m_state.SetLastEvent(e.followUp ? SKAT_LE_CONTINUE : SKAT_LE_NONE, 0, false, false);
        return;
    }
    m_hooks.RefreshTable(false);
    m_state.SetActivePlayer(m_state.GetCurrentPlayer());
    // Set by DeclareContract. The refresh above has already redrawn the table, so this step only
    // adds the sound and a pause of 15 before play goes on.
    if (m_bRevealOpenHand) {
        m_bRevealOpenHand = false;
        m_hooks.PlaySound(4021, 5);
        m_hooks.CueAdvance(15);
        return;
    }
    // FinishAnimation has no case of its own for this effect. It just cues the next Advance, which
    // then reaches the switch.
    if (m_bRamschEffectPending) {
        m_bRamschEffectPending = false;
        m_hooks.StartAnimation(SKAT_ANIM_RAMSCH_EFFECT);
        return;
    }
    switch (m_state.GetGameStage()) {
        case SKAT_GS_DEAL_CARDS:
            m_hooks.StartAnimation(SKAT_ANIM_DEAL);
            break;
        case SKAT_GS_AUCTION_FM:
        case SKAT_GS_AUCTION_MR:
        case SKAT_GS_NO_BIDS_YET:
            StepAuction();
            break;
        case SKAT_GS_RAMSCH_GRAND_BID:
            StepRamschGrandBid();
            break;
        // Only a human declarer gets this stage, from SetDeclarerAfterAuction; a computer declarer
        // goes straight to SKAT_GS_EXCHANGE_SKAT.
        case SKAT_GS_PICKUP_SKAT:
            if (!m_state.IsCurrentPlayerHuman())
                Assert("skatState->IsCurrentPlayerHuman()", "skatgame", __LINE__);
            m_hooks.ShowDialog(SKAT_DIALOG_PICKUP_SKAT);
            break;
        case SKAT_GS_EXCHANGE_SKAT:
            StepExchangeSkat();
            break;
        case SKAT_GS_CHOOSE_CONTRACT:
            StepChooseContract();
            break;
        case SKAT_GS_PLAYING:
            StepPlaying();
            break;
        case SKAT_GS_SCORING:
            StepScoring();
            break;
        case SKAT_GS_GAME_OVER:
            // The stage is entered twice. The first time books statistics and rewards and starts
            // the closing animation; when that ends, FinishAnimation cues another Advance, which
            // finds the flag set and shows the score sheet.
            if (!m_bGameOverHandled) {
                m_bGameOverHandled = true;
                m_state.RecordGameStatistics();
                AwardRewards(1);
                m_hooks.StartAnimation(SKAT_ANIM_END_GAME);
            } else {
                m_hooks.ShowDialog(SKAT_DIALOG_SCORE);
            }
            break;
        default:
            break;
    }
}

// Makes the rule change that belongs to the finished animation. Every path ends in the cue at the
// bottom, so the methods called from here needn't cue the next step themselves.
void SkatGame::FinishAnimation(int animation) {
    switch (animation) {
        case SKAT_ANIM_DEAL:
            DealCards();
            break;
        case SKAT_ANIM_EXCHANGE_SKAT:
            if (m_state.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT)
                FinishSchieberamschExchange();
            else
                m_state.SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
            break;
        case SKAT_ANIM_DECLARE_CONTRACT:
            DeclareContract();
            break;
        case SKAT_ANIM_PLAY_CARD:
            // Without a play-card script nobody spoke the Kontra yet.
            if (TakeKontraWithCard()) SayEvent(SKAT_LE_KONTRA, m_state.GetCurrentPlayer());
            // Comes after the Kontra line above, which is spoken for the current player: this call
            // can pass the turn on.
            AfterCardPlayed();
            break;
        case SKAT_ANIM_TAKE_TRICK:
            // The number goes up first. SayTrickReaction looks at the trick before the current
            // number, and the test for the end of the hand should count this trick as done.
            m_state.AdvanceTrickNumber();
            if (m_state.IsHandOver()) {
                m_state.SetGameStage(SKAT_GS_SCORING);
                m_bScorePending = true;
            }
            SayTrickReaction();
            break;
        case SKAT_ANIM_END_GAME:
            SayEvent(SKAT_LE_GAME_OVER, -1);
            break;
        case SKAT_ANIM_FINISH_EARLY:
            // The cards have flown to the claimer's pile: the hands are empty.
            m_state.PlayOutHand();
            // The hands are emptied only after PlayOutHand has run on the state. The score flag
            // isn't set here because StepPlaying set it when the claim was made.
            for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
                ClearCards(m_state.GetPlayerHand(seat), SKAT_HAND_SLOTS);
            m_state.SetGameStage(SKAT_GS_SCORING);
            break;
        default:
            break;
    }
    m_hooks.CueAdvance(0);
}

// The order matters: a preset deal may swap cards and change the dealer, so it comes before the
// original hands are recorded and before forehand is read. The seat after forehand opens the
// bidding: with forehand 2 that is (2 + 1) % 3 = seat 0.
void SkatGame::DealCards() {
    skat_game::DealFromDeck(m_state);
    ApplyPresetDeal();
    m_state.RecordOriginalHands();
    m_state.SetGameStage(SKAT_GS_AUCTION_FM);
    m_state.SetCurrentPlayer((m_state.GetForehand() + 1) % SKAT_NUM_PLAYERS);
}

// A human answers in the dialog. A computer seat turns its limit into a bid, where -1 means pass,
// records it in the state and has ProcessBid judge it.
void SkatGame::StepAuction() {
    const int seat = m_state.GetCurrentPlayer();
    if (m_state.IsCurrentPlayerHuman()) {
        m_hooks.ShowDialog(SKAT_DIALOG_BID);
        return;
    }
    // A limit of 0 lies below any bid, so with the setting on each computer seat passes, which
    // steers the auction toward a Ramsch.
    const int limit = m_bForceRamsch ? 0 : m_player.GetBid(m_state, seat, m_state.GetSkillLevel());
    int bid = -1;
    if (m_state.GetGameStage() == SKAT_GS_NO_BIDS_YET)
        bid = limit >= SkatState::GetLowestBid() ? SkatState::GetLowestBid() : -1;
    else if (m_state.IsCurrentPlayerBidder())
        bid = m_state.GetBid() < SkatState::GetHighestBid() && limit >= m_state.GetNextBid(-1)
                  ? m_state.GetNextBid(-1)
                  : -1;
    else
        bid = m_state.GetBid() > 0 && limit >= m_state.GetBid() ? m_state.GetBid() : -1;
    if (bid < 0)
        m_state.SetPassed(true, -1);
    else
        m_state.SetBid(bid);
    ProcessBid();
}

// Judges the answer the current player has just recorded, moves the auction on and leaves the
// event for Advance to speak. Seat, pass, stage and role are read into locals at the start,
// because the branches below change the stage and the current player.
void SkatGame::ProcessBid() {
    m_state.SetNoGameInProgress(false);
    const int seat = m_state.GetCurrentPlayer();
    const bool passed = m_state.HasPassed(seat);
    const int stage = m_state.GetGameStage();
    const bool bidder = stage != SKAT_GS_NO_BIDS_YET && m_state.IsCurrentPlayerBidder();
    m_state.SetActivePlayer(seat);
    int delay = Pace() * 4 + 6;
    int event = SKAT_LE_PASS;
    bool followUp = false;
    if (passed) {
        if (stage == SKAT_GS_AUCTION_FM) {
            // If the listener gives up against the highest bid, nobody can go over it, so the
            // bidder becomes declarer without the dealer being asked. Otherwise the dealer takes
            // up the bidding against the seat that is left.
            if (m_state.GetBid() == SkatState::GetHighestBid() && !bidder) {
                SetDeclarerAfterAuction(m_state.GetNextPlayer(seat));
                followUp = true;
            } else {
                m_state.SetGameStage(SKAT_GS_AUCTION_MR);
                m_state.SetCurrentPlayer(m_state.GetDealer());
            }
        } else if (stage == SKAT_GS_AUCTION_MR) {
            // This is the second pass of the auction. If a bid stands, the one seat that hasn't
            // passed has won it. If there is no bid, forehand is asked whether to play at the
            // lowest bid.
            if (m_state.GetBid() > 0) {
                int i = 0;
                while (i < SKAT_NUM_PLAYERS && m_state.HasPassed(i)) i++;
                if (i == SKAT_NUM_PLAYERS) Assert("i != SKAT_NUM_PLAYERS", "skatgame", __LINE__);
                SetDeclarerAfterAuction(i < SKAT_NUM_PLAYERS ? i : 0);
                followUp = true;
            } else {
                m_state.SetGameStage(SKAT_GS_NO_BIDS_YET);
                m_state.SetCurrentPlayer(m_state.GetForehand());
            }
        } else {
            // Forehand has passed too, so nobody wants to play: the settings lead to a Ramsch,
            // otherwise the hand is thrown in and a new one begins.
            followUp = true;
            const int version = m_state.GetRamschVersion();
            if (version != SKATR_NONE) {
                m_state.SetContract(SKATCT_RAMSCH);
                m_bRamschEffectPending = true;
                m_state.SetCurrentPlayer(m_state.GetForehand());
                if (version == SKATR_RAMSCH) {
                    m_state.SetRamschStage(RAMSCH_GS_PLAYING);
                } else {
                    // The Grand round uses the same pass flags as the auction. Left set, they
                    // would make ProcessRamschGrandBid take the round as complete after the first
                    // pass.
                    for (int i = 0; i < SKAT_NUM_PLAYERS; i++) m_state.SetPassed(false, i);
                    m_state.SetRamschStage(RAMSCH_GS_GRAND_BID);
                }
            } else if (m_hooks.IsSaveBlocked()) {
                // Leaves before the cue and the event below, so this last pass isn't spoken and no
                // further step is cued; the replay is ended instead.
                m_hooks.RefreshTable(false);
                m_hooks.EndReplayAfter(200);
                return;
            } else {
                m_state.NewHand();
                // NewHand can find that the game has no hands left. The stage then goes to game
                // over, and the flag is cleared so that the closing steps run.
                if (m_state.IsGameOver()) {
                    m_state.SetGameStage(SKAT_GS_GAME_OVER);
                    m_bGameOverHandled = false;
                }
            }
        }
    } else if (stage == SKAT_GS_NO_BIDS_YET) {
        // Both other seats have passed already, so forehand's bid settles the auction at once.
        SetDeclarerAfterAuction(seat);
        event = SKAT_LE_BID;
        followUp = true;
    } else {
        const int next = m_state.GetNextPlayer(seat);
        // Two computer seats bidding against each other go faster: with a Pace of 2 the delay is 3
        // instead of 14.
        if (!m_hooks.IsPlayerHuman(seat) && !m_hooks.IsPlayerHuman(next)) delay = Pace() + 1;
        // A listener who holds the highest bid can't be raised any more and becomes declarer.
        if (m_state.GetBid() == SkatState::GetHighestBid() && !bidder) {
            SetDeclarerAfterAuction(seat);
            followUp = true;
        } else {
            m_state.SetCurrentPlayer(next);
        }
        event = bidder ? SKAT_LE_BID : SKAT_LE_ACCEPT;
    }
    m_hooks.CueAdvance(delay);
    m_state.SetLastEvent(event, seat, true, followUp);
}

// The declarer is set before the matadors are looked at, as that question is asked without naming
// a seat. A human is then offered the skat in a dialog, while a computer decides in
// StepExchangeSkat.
void SkatGame::SetDeclarerAfterAuction(int seat) {
    m_state.SetDeclarer(seat);
    m_state.SetSkatSpoiledMatadors(m_state.DidSkatSpoilMatadors());
    m_state.SetGameStage(m_hooks.IsPlayerHuman(seat) ? SKAT_GS_PICKUP_SKAT : SKAT_GS_EXCHANGE_SKAT);
    m_state.SetCurrentPlayer(seat);
}

void SkatGame::StepRamschGrandBid() {
    if (m_state.IsCurrentPlayerHuman()) {
        m_hooks.ShowDialog(SKAT_DIALOG_RAMSCH_GRAND);
        return;
    }
    const int seat = m_state.GetCurrentPlayer();
    // The forced Grand wins over the forced Ramsch, and the computer player is only asked when
    // neither setting is on.
    const bool grand =
        m_bForceRamschGrandBid || (!m_bForceRamsch && m_player.WantsRamschGrandBid(m_state, seat));
    if (grand)
        m_state.SetBid(18);
    else
        m_state.SetPassed(true, -1);
    ProcessRamschGrandBid();
}

// Lets the seats answer in turn from forehand on. The first to bid becomes declarer of a Grand
// from the hand; if all pass, the skat goes round for exchange.
void SkatGame::ProcessRamschGrandBid() {
    const int seat = m_state.GetCurrentPlayer();
    m_state.SetActivePlayer(seat);
    int event = SKAT_LE_PASS;
    bool followUp = false;
    const bool passed = m_state.HasPassed(seat);
    if (passed) {
        PassTurn(true);
        // A next seat that has already passed means the round is complete. With forehand 0, the
        // passes of seats 0 and 1 find an open seat after them, and the pass of seat 2 finds seat
        // 0 done.
        if (m_state.HasPassed(m_state.GetCurrentPlayer())) {
            m_state.SetCurrentPlayer(m_state.GetForehand());
            // Keeps the skat as it was dealt, before the first seat can exchange cards with it.
            CardCode first = EMPTY_CARD, second = EMPTY_CARD;
            m_state.GetSkat(&first, &second);
            m_state.SetOriginalSkat(first, second);
            m_state.SetRamschStage(RAMSCH_GS_EXCHANGE_SKAT);
            m_bRamschEffectPending = true;
            followUp = true;
        }
    } else {
        // This stage tells StepChooseContract to keep the Grand without asking the computer
        // player, and DeclareContract to move the Ramsch stage on to playing.
        m_state.SetRamschStage(RAMSCH_GS_DECLARE_GRAND);
        m_state.SetContract(SKATCT_GRAND);
        m_state.SetDeclarer(seat);
        m_state.SetHandGame(true);
        event = SKAT_LE_DECLARE;
    }
    m_hooks.CueAdvance(Pace() * 5 + 10);
    m_state.SetLastEvent(event, seat, passed, followUp);
}

// Serves both the declarer's exchange and the skat passed round in a Ramsch. A Ramsch has no
// declarer, so there the current seat takes the cards.
void SkatGame::StepExchangeSkat() {
    const int seat = m_state.GetCurrentPlayer();
    const bool ramsch = m_state.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT;
    if (m_state.IsCurrentPlayerHuman()) {
        // A human who holds the skat lays two cards into the tray; the tray answers.
        if (m_state.GetTookSkat(seat)) return;
        m_state.PickUpSkat(ramsch ? seat : m_state.GetDeclarer());
        m_hooks.StartAnimation(SKAT_ANIM_EXCHANGE_SKAT);
        return;
    }
    // In a Ramsch the same question decides whether the seat passes the skat on unseen. The answer
    // then goes into SetLookedAtSkat below and not into the hand game flag.
    const bool hand = m_player.WantsHandGame(m_state, seat);
    if (!ramsch) {
        m_state.SetHandGame(hand);
        if (hand) SayEvent(SKAT_LE_HAND, seat);
    }
    if (!hand) {
        const int taker = ramsch ? seat : m_state.GetDeclarer();
        if (ramsch) {
            // Noted before the pickup, since the two cards then join the hand and the next skat is
            // whatever the seat puts away.
            CardCode first = EMPTY_CARD, second = EMPTY_CARD;
            m_state.GetSkat(&first, &second);
            m_state.SetPassedSkat(first, second);
        }
        m_state.PickUpSkat(taker);
        bool put = false;
        // A choice counts only if the two cards differ, both are in the hand and the state accepts
        // them. Discard stands last in the chain, so it isn't tried with cards that fail the first
        // checks.
        for (int attempt = 0; attempt < SKAT_DISCARD_ATTEMPTS && !put; attempt++) {
            CardCode first = EMPTY_CARD, second = EMPTY_CARD;
            m_player.ChooseSkatDiscards(m_state, taker, &first, &second);
            put = first != second && m_state.HasCardCode(taker, first, false) &&
                  m_state.HasCardCode(taker, second, false) && m_state.Discard(taker, first, second);
            if (!put) m_nDiscardRetries++;
        }
        // With every attempt refused, two cards are put away by rule, so that the seat doesn't go
        // on with twelve cards.
        if (!put) {
            Assert("skatState->Discard(p, card1, card2)", "skatgame", __LINE__);
            PutAwayLowestCards(taker);
        }
    }
    if (ramsch) m_state.SetLookedAtSkat(seat, !hand);
    m_hooks.StartAnimation(SKAT_ANIM_EXCHANGE_SKAT);
}

// The two lowest cards of the hand (in the contract's order) that the state accepts.
void SkatGame::PutAwayLowestCards(int seat) {
    // Sorts a copy, so the hand itself keeps its order. In a Ramsch jacks are passed over; twelve
    // cards hold at most four of them, so there are still enough others. With fewer than two cards
    // found, nothing is put away.
    CardCode sorted[SKAT_HAND_SLOTS];
    CopyCards(sorted, m_state.GetPlayerHand(seat), SKAT_HAND_SLOTS);
    SkatState::SortCards(sorted, SKAT_HAND_SLOTS, m_state.GetContract());
    const bool ramsch = m_state.GetRamschStage() != RAMSCH_GS_NONE;
    CardCode pair[2] = {EMPTY_CARD, EMPTY_CARD};
    int found = 0;
    for (int i = 0; i < SKAT_HAND_SLOTS && found < 2; i++)
        if (sorted[i] != EMPTY_CARD && !(ramsch && GetRank(sorted[i]) == JACK)) pair[found++] = sorted[i];
    if (found == 2) m_state.Discard(seat, pair[0], pair[1]);
}

void SkatGame::StepChooseContract() {
    const int seat = m_state.GetCurrentPlayer();
    if (m_state.IsCurrentPlayerHuman()) {
        m_hooks.ShowDialog(SKAT_DIALOG_CONTRACT);
        return;
    }
    int contract = SKATCT_GRAND;
    if (m_state.GetRamschStage() != RAMSCH_GS_DECLARE_GRAND) {
        contract = m_player.ChooseContract(m_state, seat);
        if (contract == SKATCT_NONE) Assert("contract != SKATCT_NONE", "skatgame", __LINE__);
    }
    // Set before the questions below, because the computer player is given only the state and has
    // to find the contract there.
    m_state.SetContract(contract);
    // Outside a hand game, announcements need the setting that allows them in general, or a Null.
    if (m_state.IsHandGame() || m_state.GetAlwaysAnnouncements() || contract == SKATCT_NULL)
        m_state.SetAnnouncements(m_player.ChooseAnnouncement(m_state, seat));
    // Concede stands last because it changes the stage and cues the scoring. For a computer seat
    // it asks nothing. Once it has succeeded, no declaration may be animated, so the method
    // returns.
    if (m_player.WantsToResign(m_state, seat) && m_state.CanResignNow() && Concede(false)) {
        m_state.ChooseCheapestContract();
        return;
    }
    m_hooks.StartAnimation(SKAT_ANIM_DECLARE_CONTRACT);
}

void SkatGame::DeclareContract() {
    // Forehand leads the first trick. The turn has therefore left the declarer by the time the
    // lines below are spoken, and they have to name the declarer themselves.
    m_state.SetCurrentPlayer(m_state.GetForehand());
    if (m_state.GetRamschStage() == RAMSCH_GS_DECLARE_GRAND)
        m_state.SetRamschStage(RAMSCH_GS_PLAYING);
    else
        m_state.SetGameStage(SKAT_GS_PLAYING);
    SayEvent(SKAT_LE_DECLARE, m_state.GetDeclarer());
    if (m_state.GetAnnouncements() != SKATA_NONE) {
        m_hooks.PlaySound(993118000, 5);
        // Only marks the reveal; the next Advance refreshes the table and carries it out.
        if (m_state.IsOpenAnnounced()) m_bRevealOpenHand = true;
        SayEvent(SKAT_LE_ANNOUNCE, m_state.GetDeclarer());
    }
}

// Computer defenders play as experts against a computer declarer, whatever level is set, so a
// human defender gets a strong partner. A Ramsch is tested first because it has no declarer to ask
// about.
int SkatGame::CardPlaySkill(int seat) const {
    if (m_state.GetContract() == SKATCT_RAMSCH || seat == m_state.GetDeclarer() ||
        m_hooks.IsPlayerHuman(m_state.GetDeclarer()))
        return m_state.GetSkillLevel();
    return SKAT_SKILL_EXPERT;
}

void SkatGame::StepPlaying() {
    // A full trick is settled before anything else: EndTrick names the winner, and the animation's
    // end advances the trick number.
    if (m_state.IsTrickOver()) {
        EndTrick();
        m_hooks.StartAnimation(SKAT_ANIM_TAKE_TRICK);
        return;
    }
    const int seat = m_state.GetCurrentPlayer();
    if (!m_state.GetRequestedFinishHandEarly() && m_state.CanClaimRemainingTricks(seat)) {
        // Set before the question, so a human who declines isn't asked again on the next step and
        // simply plays on.
        m_state.SetRequestedFinishHandEarly(true);
        if (m_state.IsCurrentPlayerHuman()) {
            if (!m_hooks.AskYesNo("SID_SKAT_WINRESTOFTRICKS")) return;
        } else {
            const std::string text =
                FormatText(GetString("SID_CARD_AICLAIMTRICKS_FORMAT"), {m_hooks.GetPlayerName(seat)});
            m_hooks.ShowMessageBox(text.c_str(), GetString("SID_SKAT_SKAT"), plat::MB_OK);
        }
        // Turns every hand face up before the cards fly to the claimer. The score flag has to be
        // set here, as the end of this animation only changes the stage.
        m_hooks.RefreshTable(true);
        m_bScorePending = true;
        m_hooks.StartAnimation(SKAT_ANIM_FINISH_EARLY);
        return;
    }
    if (m_state.IsCurrentPlayerHuman()) return;
    // Kontra or Re is decided before the card.
    const int skill = CardPlaySkill(seat);
    // Re is decided at the set skill level, Kontra at the level of card play, which may be higher.
    // The doubling counts at once, but the words wait until the card is played.
    if (m_state.CanKontraNow(true)) {
        const bool says = seat == m_state.GetDeclarer()
                              ? m_player.WantsRe(m_state, seat, m_state.GetSkillLevel())
                              : m_player.WantsKontra(m_state, seat, skill);
        if (says) {
            m_state.ApplyMultiplier(2);
            m_state.SetKontraTrick(seat, -1);
            m_bKontraWithCard = true;
        }
    }
    const CardCode card = m_player.ChooseCard(m_state, seat, skill);
    if (!m_state.PlayCard(seat, card)) {
        m_nRefusedCards++;
        Assert("skatState->PlayCard(p, card)", "skatgame", __LINE__);
        return;
    }
    m_hooks.StartAnimation(SKAT_ANIM_PLAY_CARD);
}

// The void is noted while the turn is still with the seat that played. After the third card the
// turn stays put, as EndTrick gives it to the winner.
void SkatGame::AfterCardPlayed() {
    m_state.NoteVoidAfterPlay();
    if (!m_state.IsTrickOver()) PassTurn(true);
}

void SkatGame::EndTrick() {
    if (!m_state.IsTrickOver()) Assert("skatState->IsTrickOver()", "skatgame", __LINE__);
    const int winner = m_state.FindTrickWinner();
    m_state.SetTrickWinner(winner, -1);
    // The last of three seats is two after the leader: with leader 2 that is (2 + 2) % 3 = seat 1.
    const int last = (m_state.GetLeader(0) + 2) % SKAT_NUM_PLAYERS;
    const int contract = m_state.GetContract();
    if (InRange(contract, SKATCT_CLUBS, SKATCT_GRAND) && winner != last) {
        int others = 0;
        for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
            if (seat != last) others += SkatState::GetCardPoints(GetRank(m_state.GetPlayedCard(seat, 0)));
        const CardCode card = m_state.GetPlayedCard(last, 0);
        const int led = m_state.GetLedSuit(false, 0);
        const bool followed = led != TRUMPS && !m_state.IsTrump(card) && GetSuit(card) == led;
        const int declarer = m_state.GetDeclarer();
        // Marks a last seat that let a rich trick go to the other side without following suit or
        // trumping, for example a ten and a seven worth 10 points. If the declarer is neither last
        // nor the winner, the trick went to the seat's own partner, and the discard tells nothing.
        if (others >= 10 && !m_state.IsTrump(card) && !followed && (declarer == last || declarer == winner))
            m_state.SetPassedUpRichTrick(last, true);
    }
    m_state.SetCurrentPlayer(winner);
}

// Runs twice for a hand that doesn't end the game. The first pass scores, speaks, books statistics
// and rewards, and cues itself; the second finds the flag down and shows the score sheet.
void SkatGame::StepScoring() {
    if (!m_state.IsHandOver()) Assert("skatState->IsHandOver()", "skatgame", __LINE__);
    // Scored before the test for the end of the game, since this score can decide it.
    if (m_bScorePending) m_state.ScoreHand(true, nullptr);
    if (m_state.IsGameOver()) {
        m_state.RecordHandStatistics();
        AwardRewards(0);
        m_state.SetGameStage(SKAT_GS_GAME_OVER);
        m_bScorePending = false;
        m_bGameOverHandled = false;
        m_hooks.CueAdvance(0);
        return;
    }
    if (m_bScorePending) {
        SayEvent(SKAT_LE_HAND_OVER, -1);
        m_bScorePending = false;
        m_state.RecordHandStatistics();
        AwardRewards(0);
        m_hooks.CueAdvance(0);
        return;
    }
    m_hooks.ShowDialog(SKAT_DIALOG_SCORE);
}

// Only for a game that goes on, which the assertion checks after NewHand.
void SkatGame::NextHand() {
    m_state.NewHand();
    if (m_state.IsGameOver()) Assert("!skatState->IsGameOver()", "skatgame", __LINE__);
    m_state.SetGameStage(SKAT_GS_DEAL_CARDS);
    m_hooks.CueAdvance(0);
}

// Only a human is asked to confirm, and a no leaves the state untouched. The conceding seat is
// kept because SayHandOver stays silent for a conceded hand.
bool SkatGame::Concede(bool schenken) {
    if (m_state.IsCurrentPlayerHuman() && !m_hooks.AskYesNo("SID_SKAT_VERIFYCONCEDE")) return false;
    m_state.SetConcedingPlayer(m_state.GetCurrentPlayer());
    m_state.SetGameStage(SKAT_GS_SCORING);
    m_bScorePending = true;
    m_hooks.PlaySound(993118001, 5);
    m_hooks.CueAdvance(0);
    return true;
}

// Speaks at once, unlike the computer's Kontra in StepPlaying. The multiplier goes first because
// SayEvent picks the line by it: 2 gives the Kontra, 4 the Re.
void SkatGame::SayKontra() {
    m_state.ApplyMultiplier(2);
    m_hooks.PlaySound(3118003, 5);
    m_state.SetKontraTrick(m_state.GetCurrentPlayer(), -1);
    SayEvent(SKAT_LE_KONTRA, m_state.GetCurrentPlayer());
}

int SkatGame::GetBidLine(int bid) {
    if (bid % 100 == 0) return bid == 100 ? 4113 : 0;
    if (bid % 10 == 0 && bid < 190) {
        constexpr int kTens[10] = {0, 0, 4121, 4118, 4111, 4110, 4117, 4115, 4109, 4112};
        return kTens[(bid % 100) / 10];
    }
    int g = bid % 100;
    if (g > 20) g %= 10;
    if (g == 16) return 4116;
    if (g == 17) return 4114;
    if (g == 18) return 4108;
    if (g >= 1 && g <= 9) return 1108 + g - 1;
    return 0;
}

// Picks at most one line for the seat; a negative seat stands for the current player. A specific
// line is meant exactly, a general one comes with a chance. The trick, hand and game endings
// choose their own speaker and return early.
void SkatGame::SayEvent(int situation, int seat) {
    if (seat < 0) seat = m_state.GetCurrentPlayer();
    int specific = -1;
    int general = -1;
    float chance = 0;
    const bool speaks = SkatState::IsSeat(seat) && m_state.IsSpeakingSeat(seat);
    switch (situation) {
        case SKAT_LE_BID:
            if (speaks) {
                if (m_state.GetBid() < 18) Assert("bid >= 18", "skatgame", __LINE__);
                const int line = GetBidLine(m_state.GetBid());
                if (line) specific = line;
            }
            break;
        case SKAT_LE_ACCEPT:
            if (speaks) specific = 4123;
            break;
        case SKAT_LE_PASS:
            if (speaks) general = 1084, chance = 1;
            break;
        case SKAT_LE_HAND:
            if (speaks && m_state.IsHandGame()) specific = 4129;
            break;
        case SKAT_LE_DECLARE:
            if (!speaks) break;
            if (m_state.GetContract() == SKATCT_NULL) {
                specific = 4128;
            } else if (m_state.GetContract() == SKATCT_GRAND) {
                specific = 4127;
            } else if (InRange(m_state.GetContract(), SKATCT_CLUBS, SKATCT_DIAMONDS)) {
                constexpr int kSuitLines[] = {1052, 1121, 1067, 1055};
                general = kSuitLines[m_state.GetContract() - SKATCT_CLUBS], chance = 1;
            }
            break;
        case SKAT_LE_ANNOUNCE:
            if (!speaks) break;
            // Only the highest announcement is spoken: open before Schwarz, and Schwarz before
            // Schneider.
            specific = m_state.IsOpenAnnounced() ? 4124 : m_state.IsSchwarzAnnounced() ? 4126 : 4125;
            break;
        case SKAT_LE_KONTRA:
            if (!speaks) break;
            // With neither speech nor sound on, a message box takes over, so that the doubling
            // can't go unnoticed.
            if (m_hooks.IsSpeechOrSoundOn()) {
                const int multiplier = m_state.GetMultiplier();
                if (multiplier == 2)
                    specific = 4130;
                else if (multiplier == 4)
                    specific = 4131;
                else
                    Assert("false", "skatgame", __LINE__);
            } else {
                const std::string text =
                    FormatText(GetString("SID_SKAT_PLAYERSAYSKONTRA_FORMAT"),
                               {m_hooks.GetPlayerName(seat),
                                GetString(m_state.GetMultiplier() > 2 ? "SID_SKAT_RE" : "SID_SKAT_KONTRA")});
                m_hooks.ShowMessageBox(text.c_str(), GetString("SID_SKAT_ANNOUNCEMENTS"), plat::MB_OK);
            }
            break;
        case SKAT_LE_TRICK:
            SayTrickReaction();
            return;
        case SKAT_LE_HAND_OVER:
            SayHandOver();
            return;
        case SKAT_LE_GAME_OVER:
            if (m_state.IsGameOver()) {
                const int winner = m_state.GetGameWinner();
                // A human winner gets a remark from a random computer player, a computer winner
                // speaks for itself.
                if (winner >= 0 && m_hooks.IsPlayerHuman(winner)) {
                    const int other = m_hooks.GetRandomAIPlayer();
                    if (other >= 0) m_hooks.SaySituation(other, -1, 1025, 1, 1);
                } else if (winner >= 0) {
                    m_hooks.SaySituation(winner, -1, 1027, 1, 1);
                }
            }
            return;
        default:
            break;
    }
    if (specific >= 0 || general >= 0) m_hooks.SaySituation(seat, specific, general, chance, 1);
}

// After a trick of 16 points or more.
void SkatGame::SayTrickReaction() {
    // The trick number has already moved on when this runs, so the trick just taken is one lower.
    const int trick = m_state.GetTrickNumber() - 1;
    if (trick < 1 || trick > SKAT_NUM_TRICKS) return;
    const int points = m_state.GetTrickPoints(trick);
    if (points < 16) return;
    const int winner = m_state.GetTrickWinner(trick);
    if (!SkatState::IsSeat(winner)) return;
    const int contract = m_state.GetContract();
    const bool badToWin = contract == SKATCT_NULL || contract == SKATCT_RAMSCH;
    if (!m_hooks.IsPlayerHuman(winner)) {
        const int line = badToWin ? (points >= 25 ? 1025 : 1026) : (points >= 25 ? 1027 : 1028);
        m_hooks.SaySituation(winner, -1, line, 1, 0.75f);
        return;
    }
    const int other = m_hooks.GetRandomAIPlayer();
    if (other < 0) return;
    const int declarer = m_state.GetDeclarer();
    // The speaker plays against the winner if either of them is the declarer, or in a Ramsch,
    // where each seat plays alone. Otherwise both are defenders and the line is a partner's.
    if (winner == declarer || other == declarer || contract == SKATCT_RAMSCH) {
        if (!badToWin) m_hooks.SaySituation(other, -1, 1064, 1, 0.75f);
    } else {
        m_hooks.SaySituation(other, -1, 1063, 1, 0.75f);
    }
}

// Finds the seat the hand was about and how it went. A computer seat then speaks for itself, while
// for a human another seat comments. Conceded hands get no remark.
void SkatGame::SayHandOver() {
    if (m_state.GetConcedingPlayer() >= 0 || !m_state.IsHandOver()) return;
    int subject = -1;
    bool win = false, close = false, decisive = false;
    if (m_state.GetContract() == SKATCT_RAMSCH) {
        if (m_state.IsDurchmarsch()) {
            subject = m_state.GetDurchmarschPlayer();
            win = decisive = true;
        } else {
            int seats[SKAT_NUM_PLAYERS];
            bool low = false, high = false;
            // Without a Durchmarsch the subject is the single top scorer, who has lost. If several
            // seats share the top, there is nobody to single out and nothing is said.
            if (m_state.GetRamschTopScorers(seats, &low, &high) != 1) return;
            subject = seats[0];
            close = low;
            decisive = high;
        }
    } else {
        subject = m_state.GetDeclarer();
        // Enough points alone aren't a win: the game also has to be worth what was bid.
        win = m_state.DidDeclarerWin(&close, &decisive) && m_state.DidDeclarerMakeBid();
    }
    if (!SkatState::IsSeat(subject)) return;
    if (!m_hooks.IsPlayerHuman(subject)) {
        const int line = win ? (close      ? 1119
                                : decisive ? 1027
                                           : 1028)
                             : (close      ? 1118
                                : decisive ? 1025
                                           : 1026);
        m_hooks.SaySituation(subject, -1, line, 1, 0.75f);
        return;
    }
    int other = m_hooks.GetRandomAIPlayer();
    if (other < 0) return;
    if (m_state.GetContract() == SKATCT_RAMSCH) {
        // The first computer seat from there on that did not take the last trick.
        const int last = m_state.GetTrickWinner(SKAT_NUM_TRICKS);
        int found = -1;
        // Starts at the random seat and goes round. If seat 1 was drawn but took the last trick,
        // seat 2 is tried next; with no seat left, nothing is said.
        for (int i = 0; i < SKAT_NUM_PLAYERS && found < 0; i++) {
            const int seat = (other + i) % SKAT_NUM_PLAYERS;
            if (!m_hooks.IsPlayerHuman(seat) && seat != last) found = seat;
        }
        if (found < 0) return;
        other = found;
    }
    m_hooks.SaySituation(other, -1, win ? 1064 : decisive ? 1027 : 1028, 1, 0.75f);
}

// Moves cards named in the debug settings to their places by working on the dealt cards, so the
// deal still holds 32 different ones. Without such settings nothing changes.
void SkatGame::ApplyPresetDeal() {
    const CardDebugDeal deal("Skat");
    if (!deal.HasSettings()) return;
    // The three hands and the skat, ten slots each, so a named card can come out of the skat.
    CardCode skat[SKAT_HAND_SIZE] = {};
    m_state.GetSkat(&skat[0], &skat[1]);
    CardCode* hands[SKAT_NUM_PLAYERS + 1];
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) hands[seat] = m_state.GetPlayerHand(seat);
    hands[SKAT_NUM_PLAYERS] = skat;
    // Passed through all the calls, so that a card placed for one hand is known when the next is
    // filled.
    CardSet placed;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        CardDebugDeal::PlaceNamedCards(deal.ReadHand(SkatState::MapIndex2(seat)), hands, SKAT_NUM_PLAYERS + 1,
                                       SKAT_HAND_SIZE, seat, 0, placed);
    CardDebugDeal::PlaceNamedCards(deal.ReadText(deal.GetKey("Skat")), hands, SKAT_NUM_PLAYERS + 1,
                                   SKAT_HAND_SIZE, SKAT_NUM_PLAYERS, 0, placed);
    // The hands are pointers into the state, but the skat is a local copy and has to be written
    // back. The dealer falls back to the present one when none is set.
    m_state.SetSkat(skat[0], skat[1]);
    m_state.SetDealer(deal.ReadDealer(m_state.GetDealer(), SKAT_NUM_PLAYERS));

    CardDebugDeal::LogTitle();
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        deal.LogHand(SkatState::MapIndex2(seat), m_state.GetPlayerHand(seat), SKAT_HAND_SIZE);
    deal.LogCards(deal.GetKey("Skat"), skat, SKAT_SKAT_SIZE);
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++)
        DebugLog("   Player %d score: %d\n", seat, m_state.GetPlayerScore(seat));
    deal.LogDealer(m_state.GetDealer());
    DebugLog("\n");
}

// Kind 1 is for the end of the game, any other kind for the end of a hand. Computer seats get
// nothing, and neither tutorials nor games with saving blocked count.
void SkatGame::AwardRewards(int kind) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) {
        if (m_hooks.IsPlayerAI(seat)) continue;
        if (kind == 1) {
            if (m_state.IsGameOver() && m_state.GetGameWinner() == seat) m_hooks.AwardReward(seat, 171);
        } else if (m_state.IsHandOver()) {
            AwardHandRewards(seat);
        }
    }
}

// Hands out a seat's rewards for one hand. Several can come together: they depend on the contract,
// the announcements, the margin, the bid and the doubling.
void SkatGame::AwardHandRewards(int seat) {
    auto award = [&](int id) { m_hooks.AwardReward(seat, id); };
    const SkatState& s = m_state;
    if (s.GetContract() == SKATCT_RAMSCH) {
        // A Durchmarsch earns its player one reward only. Otherwise each seat but the loser gets
        // one, and a seat that counts as virgin gets a second.
        if (s.IsDurchmarsch() && s.GetDurchmarschPlayer() == seat) {
            award(185);
        } else if (s.GetRamschLoser() != seat) {
            award(184);
            if (s.IsVirgin(seat)) award(186);
        }
        return;
    }
    const bool resigned = s.DidDeclarerResign();
    const bool won = !resigned && s.DidDeclarerWin(nullptr, nullptr) && s.DidDeclarerMakeBid();
    const bool kontraAllowed = s.GetAllowKontra();
    // Shared by a winning declarer and by defenders who beat one. A multiplier of 4 gives 189 and
    // 2 gives 190, not both.
    auto kontraRewards = [&]() {
        if (!kontraAllowed) return;
        if (s.GetMultiplier() > 2)
            award(189);
        else if (s.GetMultiplier() > 1)
            award(190);
    };
    const int declarerPoints = s.GetPilePoints(SKAT_DECLARER_PILE, true);
    if (seat == s.GetDeclarer()) {
        if (won) {
            const int contract = s.GetContract();
            if (s.IsHandGame()) award(172);
            if (contract != SKATCT_NULL && s.GetNumMatadors(seat, contract, true) > 3 &&
                s.IsPlayingWithout(seat, true))
                award(173);
            if (contract == SKATCT_NULL) {
                award(s.IsHandGame() ? (s.IsOpenAnnounced() ? 182 : 180) : (s.IsOpenAnnounced() ? 181 : 179));
            } else {
                const bool schwarzTaken = s.GetPileCardCount(SKAT_OPPONENT_PILE) == 0;
                // The chain rewards the highest announcement only. An announced Schneider is the
                // exception: if the opponents' pile is empty as well, 175 is added. With nothing
                // announced, 90 points are needed for 177.
                if (s.IsOpenAnnounced()) {
                    award(178);
                } else if (s.IsSchwarzAnnounced()) {
                    award(174);
                } else if (s.IsSchneiderAnnounced()) {
                    award(176);
                    if (schwarzTaken) award(175);
                } else if (schwarzTaken) {
                    award(175);
                } else if (declarerPoints > 89) {
                    award(177);
                }
                if (contract == SKATCT_GRAND) award(183);
                // Rewards a win with nothing to spare: exactly 90 points when Schneider was
                // announced, otherwise exactly 61.
                if (!s.IsOpenAnnounced() && !s.IsSchwarzAnnounced()) {
                    if (s.IsSchneiderAnnounced() && declarerPoints == 90)
                        award(192);
                    else if (declarerPoints == 61)
                        award(191);
                }
            }
            // Only the higher step counts: a bid of 120 gives 188 and not 187 as well.
            if (s.GetBid() > 99)
                award(188);
            else if (s.GetBid() > 49)
                award(187);
            kontraRewards();
        }
        // Stands outside the test for a win, so a declarer who lost gets it too. It looks at the
        // skat as dealt, not at what was put away.
        CardCode first = EMPTY_CARD, second = EMPTY_CARD;
        s.GetOriginalSkat(&first, &second);
        if (first != EMPTY_CARD && GetRank(first) == JACK && GetRank(second) == JACK) award(195);
    } else if (!won) {
        // Exactly 60 points is one short of the 61 a declarer needs, so this narrowest defeat has
        // its own reward.
        award(declarerPoints == 60 ? 194 : 193);
        kontraRewards();
    }
}

// Ends one seat's turn with the passed skat. The sound marks a skat that went on unseen.
void SkatGame::FinishSchieberamschExchange() {
    if (!m_state.GetLookedAtSkat(m_state.GetCurrentPlayer())) m_hooks.PlaySound(3118003, 5);
    // Cleared before the turn moves on, because the flag belongs to the seat that has just put its
    // cards away.
    m_state.SetTookSkat(m_state.GetCurrentPlayer(), false);
    PassTurn(true);
    // The exchange starts at forehand, so it is over when the turn comes back there: with forehand
    // 1 the order is 1, 2, 0. Play then begins after the effect, which Advance shows.
    if (m_state.GetCurrentPlayer() != m_state.GetForehand()) {
        m_state.SetRamschStage(RAMSCH_GS_EXCHANGE_SKAT);
    } else {
        m_state.SetRamschStage(RAMSCH_GS_PLAYING);
        m_bRamschEffectPending = true;
    }
}
