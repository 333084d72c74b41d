/*
 * Runs a game of tarot one step at a time. Advance looks at the rules state, does the first thing
 * that is due, and returns after asking for a cue or waiting for an animation, dialog or button.
 * The Answer, Confirm and Finish methods take in those results and change the state, often the
 * phase, so that the next Advance picks another branch. Progress is kept in the state's live
 * block, not in this class, which lets a restored game go on from its last step. While saving is
 * blocked, which marks a replay, no rewards or statistics are recorded.
 */
#include "Card/tarot/tarotgame.h"

#include <cstdlib>
#include <string>

#include "Card/carddebugdeal.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/direction.h"

#define TAROT_GAME_ASSERT(text) Assert(text, "tarotgame", __LINE__)

namespace tarot_game {

// Reward triggers of the descriptor.
constexpr int kRewardMisere = 306;
// The reward numbers must not overlap once a bid or level is added: game won is 296, bids made 297
// to 300, bids defended 301 to 304, chelem 305, misere 306 and poignees 307 to 309.
constexpr int kRewardPetitSec = 315;
constexpr int kRewardExcuseBack = 311;
constexpr int kRewardExcuseLast = 312;
constexpr int kRewardPetitAuBout = 314;
constexpr int kRewardPetitDefense = 313;
constexpr int kRewardDefended = 300;  // + the failed bid, 1 to 4
constexpr int kRewardMade = 296;      // + the bid, 1 to 4
constexpr int kRewardAllBouts = 310;
constexpr int kRewardChelem = 305;
constexpr int kRewardPoignee = 306;  // + the level, 1 to 3
constexpr int kRewardGameWon = 296;

// Indexed by seat, so the order has to match the seat numbers.
const char* const kPresetKeys[TAROT_NUM_PLAYERS] = {"TarotSouthHand", "TarotWestHand", "TarotNorthHand",
                                                    "TarotEastHand"};

std::string ShortText(CardCode card) {
    char text[CARD_TEXT_SIZE];
    GetCardText(text, GetRank(card), GetSuit(card), true);
    return text;
}

}  // namespace tarot_game

// The game keeps references to all three objects and registers itself with the state, so the state
// must outlive it: the destructor still calls it to remove the listener.
TarotGame::TarotGame(TarotState* state, TarotPlayer* player, TarotHooks* hooks)
    : m_state(*state), m_player(*player), m_hooks(*hooks) {
    m_state.SetRewardListener(this);
}

TarotGame::~TarotGame() {
    m_state.SetRewardListener(nullptr);
}

// The block goes first, so that a game started out of a replay counts for statistics and rewards.
void TarotGame::NewGame() {
    m_hooks.SetSaveBlocked(false);
    m_state.NewGame();
    Advance();
}

// The tests run in a fixed order and each relies on those before it having failed: deal, lone
// petit, end of hand, full trick, auction, taker, chien, poignee, declarations, play. A branch
// that acts returns, so one call takes at most one of them. Moving a test can make a later stage
// start on a hand that is not ready for it.
void TarotGame::Advance() {
    m_hooks.RefreshDisplay();
    if (Remark()) return;
    // Cleared on every step, so that a branch that waits for no seat leaves none marked active;
    // the others set it again.
    Live().m_nActiveSeat = -1;
    // Trick number 0 stands for a hand not yet dealt. It becomes 1 before the animation starts, so
    // the next step does not deal again. The cards themselves are handed out in FinishDeal.
    if (m_state.GetTrickNumber() == 0) {
        Live().m_nPhase = TAROT_PHASE_DEAL;
        Live().m_nTrickNumber = 1;
        m_hooks.WaitForCue();
        m_hooks.StartDealAnimation();
        return;
    }
    if (PetitSec()) return;
    // Tested before the full trick below, so that once the last trick counts as played the hand is
    // scored and no other sweep begins.
    if (m_state.IsTrickPlayed(TAROT_NUM_TRICKS)) {
        HandOver();
        return;
    }
    if (m_state.IsTrickComplete()) {
        SweepTrick();
        return;
    }
    // The hand-start copy, made when the first bidder is asked, holds the bidding phase too, so
    // that asking again after a restore copies the same bytes.
    if (m_state.FindNextBidder() != -1) Live().m_nPhase = TAROT_PHASE_BIDDING;
    const int bidder = m_state.GetNextBidder();
    if (bidder != -1) {
        // Set before the dialog is asked for, as TarotDisplay::Refresh keeps the bid dialog hidden
        // unless the next bidder is the active seat.
        Live().m_nActiveSeat = bidder;
        if (m_hooks.IsPlayerHuman(bidder)) {
            m_hooks.WaitForCue();
            m_hooks.ShowBidDialog(bidder);
            return;
        }
        if (TakePause()) return;
        MakeBid(bidder, m_player.ChooseBid(bidder, m_state.GetSkillLevel()));
        m_hooks.CueRoomScript(0);
        return;
    }
    if (PassedOut()) return;
    // The auction is over and somebody has bid, but no taker is set yet. A petite or garde goes on
    // to the chien; a higher bid skips it and starts with the declarations.
    if (m_state.GetTaker() == -1) {
        int seat = -1;
        const int bid = m_state.GetHighestBid(&seat);
        m_state.SetTaker(seat);
        Live().m_nPhase = bid <= TAROT_BID_GARDE ? TAROT_PHASE_CHIENSHOWN : TAROT_PHASE_DECLARATIONS;
        m_hooks.CueRoomScript(0);
        return;
    }
    if (ChienExchange()) return;
    // The poignee panel is open. The flow rests here until the cards are confirmed or the poignee
    // is cancelled, both of which change the phase.
    if (m_state.GetPhase() == TAROT_PHASE_POIGNEE) {
        m_hooks.WaitForCue();
        return;
    }
    const int declarer = m_state.GetNextDeclarer();
    if (declarer != -1) {
        Declarations(declarer);
        return;
    }
    Play();
}

// True when the step ends here with a remark being said. The player reads the event's seat from
// the live block, where it stays.
bool TarotGame::Remark() {
    // Adapts the player's ChooseLine to the three arguments the hook passes; the middle one is
    // dropped.
    struct Remarks {
        TarotPlayer& player;
        bool ChooseLine(int event, int, LineRequest& line) { return player.ChooseLine(event, line); }
    } remarks{m_player};
    return m_hooks.SayPendingRemark(remarks, Live().m_nEvent, Live().m_nEventSeat, true);
}

// Spreads a computer seat's move over two steps. The first call sets the flag, cues the next step
// after the pace and returns true, so the caller leaves; the second clears the flag and returns
// false, so the caller goes on to act. The flag is shared by bids, discards and plays, and is
// clear again after each.
bool TarotGame::TakePause() {
    if (!Live().m_bPauseDone) {
        Live().m_bPauseDone = 1;
        m_hooks.CueRoomScript(GetPace());
        return true;
    }
    Live().m_bPauseDone = 0;
    return false;
}

// A seat holding the petit as its only trump: the hand is dealt again and not counted.
bool TarotGame::PetitSec() {
    const int seat = m_state.GetPetitSecSeat();
    // A demo shows no message box and plays the hand as dealt.
    if (seat == -1 || m_hooks.IsDemoRunning()) return false;
    const std::string text =
        FormatText(GetString("SID_TAROT_SOLO1TRUMP_MESSAGE_FORMAT"), {m_hooks.GetPlayerName(seat)});
    m_hooks.ShowMessageBox(text.c_str(), GetString("SID_TAROT_SOLO1TRUMP"), plat::MB_OK);
    if (seat == TAROT_SOUTH) CheckRewardTriggers(TAROT_REWARD_PETITSEC);
    m_state.NewHand();
    // Takes back the hand NewHand counted, so the new deal keeps the old one's number.
    Live().m_nHandNumber--;
    m_hooks.CueRoomScript(0);
    return true;
}

// Takes several steps. The first scores the hand and sets m_bHandScored. A later one handles the
// end of the game if there is one, and the last shows the standings. If South has won, the win
// animation takes a step of its own, and the next finds m_bGameOverHandled set and goes straight
// to the standings.
void TarotGame::HandOver() {
    Live().m_nPhase = TAROT_PHASE_HANDOVER;
    if (!Live().m_bHandScored) {
        Live().m_bHandScored = 1;
        m_state.ScoreHand(true);
        CheckRewardTriggers(TAROT_REWARD_HANDSCORED);
        // Counted with the scoring, which runs once a hand, so a restore cannot count it twice.
        UpdateHandStatistics();
        m_hooks.CueRoomScript(0);
        return;
    }
    const bool gameOver = m_state.IsGameOver();
    // A replay that reaches the final score skips this, so it neither counts a game nor marks the
    // real one as handled.
    if (gameOver && !Live().m_bGameOverHandled && !m_hooks.IsSaveBlocked()) {
        // Stays set until the next game, so that the end is handled once.
        Live().m_bGameOverHandled = 1;
        UpdateStatistics();
        CheckRewardTriggers(TAROT_REWARD_GAMEWON);
        if (m_state.GetHighestScoringSeat() == TAROT_SOUTH) {
            m_hooks.WaitForCue();
            // If no animation starts, nothing else would bring the next step, so it is cued here.
            if (!m_hooks.PlayWinAnimation(TAROT_SOUTH)) m_hooks.CueRoomScript(0);
            return;
        }
    }
    m_state.ScoreHand(false);
    m_hooks.WaitForCue();
    m_hooks.ShowStandings(gameOver);
}

// The full trick is recorded and swept on one step; the next clears it from the table.
void TarotGame::SweepTrick() {
    if (Live().m_bTrickSwept) {
        FinishSweep();
        m_hooks.CueRoomScript(0);
        return;
    }
    // Set before the animation, because FinishSweep does nothing without it.
    Live().m_bTrickSwept = 1;
    const int winner = EndTrick();
    if (winner == -1) return;
    m_hooks.WaitForCue();
    m_hooks.StartSweepAnimation(winner);
}

// Harmless to call twice: the first call clears both the trick and the flag, and the second
// returns at the guard. Without that the trick number could go up by two for one trick.
void TarotGame::FinishSweep() {
    if (!Live().m_bTrickSwept || !m_state.IsTrickComplete()) return;
    m_state.ClearTrick();
    Live().m_nTrickNumber++;
    Live().m_bTrickSwept = 0;
}

// Applies when the highest bid is a pass and no taker is set. In a real game the cards are dealt
// again under the same hand number.
bool TarotGame::PassedOut() {
    if (m_state.GetTaker() != -1 || m_state.GetHighestBid() != TAROT_BID_PASS) return false;
    if (m_hooks.IsSaveBlocked()) {
        // A replay whose new auction is passed out ends the replay.
        m_hooks.SetSaveBlocked(false);
        m_state.EndReplay();
        m_hooks.RefreshDisplay();
        m_hooks.WaitForCue();
        m_hooks.ShowStandings(m_state.IsGameOver());
        m_hooks.ShowTrickReview(true, true);
        return true;
    }
    Live().m_nPhase = TAROT_PHASE_CHIENSHOWN;
    // The table is drawn while the passed-out hand still exists; NewHand on the next line replaces
    // it. The cue then leaves that picture up for a while.
    m_hooks.RefreshDisplay();
    m_state.NewHand();
    Live().m_nHandNumber--;
    m_hooks.CueRoomScript(TAROT_PASSED_OUT_TICKS);
    return true;
}

// The chien of a petite or a garde: shown, taken into the taker's hand, the discard made and
// any trumps in it shown. True when the step ends here.
bool TarotGame::ChienExchange() {
    // Above a garde the chien stays untouched, and false lets Advance go on to the declarations.
    // The phases after the exchange fall out of the switch with the same result.
    if (m_state.GetTakerBid() > TAROT_BID_GARDE) return false;
    const int taker = m_state.GetTaker();
    switch (m_state.GetPhase()) {
        case TAROT_PHASE_CHIENSHOWN:
            Live().m_nActiveSeat = TAROT_SOUTH;
            m_hooks.RefreshDisplay();
            m_hooks.WaitForCue();
            return true;
        case TAROT_PHASE_CHIENTAKEN:
            // Nothing moves in the state here; FinishChienIn transfers the cards and sets the
            // discard phase.
            Live().m_nActiveSeat = taker;
            m_hooks.WaitForCue();
            m_hooks.StartChienInAnimation(taker);
            return true;
        case TAROT_PHASE_DISCARD: {
            Live().m_nActiveSeat = taker;
            if (m_hooks.IsPlayerHuman(taker)) {
                m_hooks.WaitForCue();
                return true;
            }
            // A discard made before a restore is not made again.
            if (CountTarotCardsOfSuit(m_state.GetChien(), TAROT_CHIEN_SIZE, ANY_SUIT) < TAROT_CHIEN_SIZE) {
                if (TakePause()) return true;
                // Slots the player leaves empty are skipped. Each discard goes through
                // TransferChienCard, which checks it against the cards already laid away, so the
                // choice is bound by the same rule as a human's.
                CardCode discards[TAROT_CHIEN_SIZE] = {};
                m_player.ChooseDiscards(taker, m_state.GetSkillLevel(), discards);
                for (CardCode card : discards)
                    if (card != EMPTY_CARD) TransferChienCard(card, false);
            }
            m_hooks.WaitForCue();
            m_hooks.StartChienOutAnimation(taker);
            return true;
        }
        case TAROT_PHASE_TRUMPSSHOWN:
            m_hooks.WaitForCue();
            return true;
    }
    return false;
}

// A human seat gets the dialog and answers through AnswerDeclarations. A computer seat is settled
// at once: a misere it may not declare is dropped, and a poignee level outside 0 to its maximum
// becomes 0.
void TarotGame::Declarations(int seat) {
    Live().m_nPhase = TAROT_PHASE_DECLARATIONS;
    Live().m_nActiveSeat = seat;
    if (m_hooks.IsPlayerHuman(seat)) {
        m_hooks.RefreshDisplay();
        m_hooks.WaitForCue();
        m_hooks.ShowDeclarationsDialog(seat);
        return;
    }
    const TarotDeclaration declared = m_player.Declare(seat, m_state.GetSkillLevel());
    if (declared.misere) {
        if (m_state.CanDeclareMisere(seat))
            m_state.SetMisere(seat, true);
        else
            TAROT_GAME_ASSERT("false");
    }
    int level = declared.poignee;
    if (level < 0 || level > m_state.GetPoigneeLevel(seat)) {
        TAROT_GAME_ASSERT("false");
        level = 0;
    }
    // Level 0 is recorded too, as the seat's answer that it has no poignee.
    m_state.SetPoignee(seat, level);
    if (level > 0) {
        m_state.DeclarePoignee(seat, level);
        // Stops the flow at the poignee panel on the next step. The seat and level must be set
        // with the phase, as FinishPoignee and CancelPoignee read them from the live block.
        Live().m_nPhase = TAROT_PHASE_POIGNEE;
        Live().m_nPoigneeSeat = seat;
        Live().m_nPoigneeLevel = level;
        CountPoigneeDeclared(seat);
    }
    m_hooks.CueRoomScript(GetPace());
}

// Expects a hand with someone left to play. A human seat ends the step with a wait; a computer
// seat pauses for one step, then chooses a card and starts its animation.
void TarotGame::Play() {
    const int player = m_state.GetNextPlayer();
    if (player == -1) {
        TAROT_GAME_ASSERT("false");
        return;
    }
    Live().m_nPhase = TAROT_PHASE_PLAY;
    m_hooks.RefreshDisplay();
    Live().m_nActiveSeat = player;
    if (OfferClaim(player)) return;
    if (m_hooks.IsPlayerHuman(player)) {
        m_hooks.WaitForCue();
        return;
    }
    if (TakePause()) return;
    CardCode card = m_player.ChooseCard(player, m_state.GetSkillLevel());
    int reason = 0;
    // The card must be real, be in the hand and be legal, tested in that order, so the rules are
    // asked only about a card the seat holds.
    if (!IsRealCard(card) || !HasCard(m_state.GetHand(player), TAROT_HAND_SLOTS, card) ||
        !m_state.IsLegalPlay(player, card, &reason)) {
        // The legality guard: the first legal card of the hand instead.
        char direction[8];
        DebugLog("PLAY FALLBACK: %s\n", GetDirectionName(direction, player));
        TAROT_GAME_ASSERT("false");
        const CardCode* hand = m_state.GetHand(player);
        card = EMPTY_CARD;
        for (int i = 0; i < TAROT_HAND_SLOTS && hand[i] != EMPTY_CARD && card == EMPTY_CARD; i++)
            if (m_state.IsLegalPlay(player, hand[i], &reason)) card = hand[i];
    }
    PlayCard(player, card);
}

// The claim of the remaining tricks, offered once a hand. True when it was made.
bool TarotGame::OfferClaim(int seat) {
    if (Live().m_bClaimOffered || !m_state.CanClaimTricks(seat)) return false;
    // Set before the question, so that a refusal also uses up the hand's one offer.
    Live().m_bClaimOffered = 1;
    const char* caption = GetString("SID_TAROT_TAROT");
    if (m_hooks.IsPlayerHuman(seat)) {
        if (m_hooks.ShowMessageBox(GetString("SID_GENERIC_CLAIMTRICKS"), caption, plat::MB_YESNO) !=
            plat::IDYES)
            return false;
    } else {
        const std::string text =
            FormatText(GetString("SID_CARD_AICLAIMTRICKS_FORMAT"), {m_hooks.GetPlayerName(seat)});
        m_hooks.ShowMessageBox(text.c_str(), caption, plat::MB_OK);
    }
    m_state.ClaimTricks(seat);
    m_hooks.RefreshDisplay();
    m_hooks.CueRoomScript(TAROT_CLAIM_TICKS);
    return true;
}

// Records the bid and leaves it as an event, which Remark picks up on the next step. It cues
// nothing; ChooseBid's caller and AnswerBid do that themselves.
void TarotGame::MakeBid(int seat, int bid) {
    if (!TarotState::IsSeat(seat)) {
        TAROT_GAME_ASSERT("false");
        return;
    }
    m_state.SetBid(seat, bid);
    Live().m_nEvent = TAROT_EVENT_BID;
    Live().m_nEventSeat = seat;
    char direction[8];
    DebugLog("BID: %s: %d\n", GetDirectionName(direction, seat), bid);
}

// Checks the card and starts its animation only. The state changes in FinishPlayCard, so until
// then the card is still in the hand.
void TarotGame::PlayCard(int seat, CardCode card) {
    int reason = 0;
    if (!TarotState::IsSeat(seat) || !IsRealCard(card) || !m_state.IsLegalPlay(seat, card, &reason)) {
        TAROT_GAME_ASSERT("false");
        return;
    }
    // The card's text is made only for a log that is on.
    char direction[8];
    if (DebugLogIsOn())
        DebugLog("PLAY: %s: %s\n", GetDirectionName(direction, seat), tarot_game::ShortText(card).c_str());
    m_hooks.WaitForCue();
    m_hooks.StartPlayCardAnimation(seat, card);
}

// Works as a toggle: a card in the chien goes back to the taker's hand, and any other must be a
// legal discard from it. Passing the same card twice therefore undoes the move. A refused card
// leaves both sides as they were.
void TarotGame::TransferChienCard(CardCode card, bool sound) {
    const int taker = m_state.GetTaker();
    if (taker == -1 || !IsRealCard(card)) {
        TAROT_GAME_ASSERT("false");
        return;
    }
    CardCode* hand = m_state.GetHand(taker);
    CardCode* chien = m_state.GetChien();
    if (HasCard(chien, TAROT_CHIEN_SIZE, card)) {
        RemoveCard(chien, TAROT_CHIEN_SIZE, card);
        AddCard(hand, TAROT_HAND_SLOTS, card);
        TarotState::SortTarotCards(hand, TAROT_HAND_SLOTS);
    } else {
        // If the card is not in the hand at all, the reason stays 0, for which
        // TarotDisplay::ShowInvalidPlay has no message.
        int reason = 0;
        if (!HasCard(hand, TAROT_HAND_SLOTS, card) ||
            !m_state.CanDiscard(card, chien, hand, &reason, false)) {
            if (m_hooks.IsPlayerHuman(taker))
                m_hooks.ShowInvalidPlay(reason);
            else
                TAROT_GAME_ASSERT("false");
            return;
        }
        RemoveCard(hand, TAROT_HAND_SLOTS, card);
        AddCard(chien, TAROT_CHIEN_SIZE, card);
        TarotState::SortTarotCards(chien, TAROT_CHIEN_SIZE);
    }
    if (sound) m_hooks.PlaySound(TAROT_TRANSFER_SOUND, 5);
    char direction[8];
    if (DebugLogIsOn())
        DebugLog("TRANSFER CHIEN CARD: %s: %s\n", GetDirectionName(direction, taker),
                 tarot_game::ShortText(card).c_str());
}

// Leaves the discard phase only with all six cards laid away. With four, a human gets the message
// and the phase stays, which is how ConfirmDiscard knows not to cue.
void TarotGame::FinishChien() {
    const int taker = m_state.GetTaker();
    if (taker == -1) {
        TAROT_GAME_ASSERT("false");
        return;
    }
    if (CountTarotCardsOfSuit(m_state.GetChien(), TAROT_CHIEN_SIZE, ANY_SUIT) == TAROT_CHIEN_SIZE) {
        // Trumps among the discards are shown first; otherwise the declarations start straight
        // away.
        Live().m_nPhase = m_state.ChienHasTrump() ? TAROT_PHASE_TRUMPSSHOWN : TAROT_PHASE_DECLARATIONS;
        DebugLog("CHIEN EXCHANGE COMPLETED\n");
    } else if (m_hooks.IsPlayerHuman(taker)) {
        m_hooks.ShowInvalidPlay(TAROT_REASON_MUSTDISCARDSIX);
    } else {
        TAROT_GAME_ASSERT("false");
    }
}

// The same toggle as for the chien, between the hand and the poignee being put together. The cards
// really leave the hand, so both ways out of the panel have to call ReturnPoigneeCards.
void TarotGame::TransferPoigneeCard(CardCode card) {
    const int seat = Live().m_nPoigneeSeat;
    if (!TarotState::IsSeat(seat) || !IsRealCard(card)) {
        TAROT_GAME_ASSERT("false");
        return;
    }
    CardCode* hand = m_state.GetHand(seat);
    CardCode* shown = m_state.GetPoigneeCards(seat);
    if (HasCard(shown, TAROT_POIGNEE_SLOTS, card)) {
        RemoveCard(shown, TAROT_POIGNEE_SLOTS, card);
        AddCard(hand, TAROT_HAND_SLOTS, card);
        TarotState::SortTarotCards(hand, TAROT_HAND_SLOTS);
    } else {
        int reason = 0;
        if (!m_state.CanShowInPoignee(seat, Live().m_nPoigneeLevel, card, &reason)) {
            if (m_hooks.IsPlayerHuman(seat))
                m_hooks.ShowInvalidPlay(reason);
            else
                TAROT_GAME_ASSERT("false");
            return;
        }
        RemoveCard(hand, TAROT_HAND_SLOTS, card);
        AddCard(shown, TAROT_POIGNEE_SLOTS, card);
        TarotState::SortTarotCards(shown, TAROT_POIGNEE_SLOTS);
    }
    m_hooks.PlaySound(TAROT_TRANSFER_SOUND, 5);
    char direction[8];
    if (DebugLogIsOn())
        DebugLog("TRANSFER POIGNEE CARD: %s: %s\n", GetDirectionName(direction, seat),
                 tarot_game::ShortText(card).c_str());
}

// Ends the poignee panel once enough cards are shown for the level; with fewer nothing changes and
// the panel stays.
void TarotGame::FinishPoignee() {
    const int seat = Live().m_nPoigneeSeat;
    if (!TarotState::IsSeat(seat)) {
        TAROT_GAME_ASSERT("false");
        return;
    }
    const int level = Live().m_nPoigneeLevel;
    if (CountTarotCardsOfSuit(m_state.GetPoigneeCards(seat), TAROT_POIGNEE_SLOTS, ANY_SUIT) <
        TarotState::GetPoigneeSize(level)) {
        if (m_hooks.IsPlayerHuman(seat))
            m_hooks.ShowInvalidPlay(TAROT_REASON_INCOMPLETEPOIGNEE);
        else
            TAROT_GAME_ASSERT("false");
        return;
    }
    m_state.ReturnPoigneeCards(seat, true);
    // A computer seat recorded its poignee when it declared.
    if (m_hooks.IsPlayerHuman(seat)) {
        // Recorded before the reward check, which reads the level back from the state to choose
        // the reward.
        m_state.SetPoignee(seat, level);
        if (m_state.GetMisere(seat)) CheckRewardTriggers(TAROT_REWARD_MISERE);
        CheckRewardTriggers(TAROT_REWARD_POIGNEE);
        CountPoigneeDeclared(seat);
    }
    // Back to the declarations, not to play, since other seats may still have to declare.
    Live().m_nPoigneeLevel = 0;
    Live().m_nPoigneeSeat = -1;
    Live().m_nPhase = TAROT_PHASE_DECLARATIONS;
    DebugLog("POIGNEE VIEW COMPLETED\n");
    m_hooks.CueRoomScript(0);
}

// Used for a bid that comes from outside; the chelem flag is stored with every answer, also when
// false.
void TarotGame::AnswerBid(int seat, int bid, bool chelem) {
    MakeBid(seat, bid);
    m_state.SetChelem(seat, chelem);
    m_hooks.CueRoomScript(0);
}

// Takes the dialog's result. With poignee 0 the seat is finished at once. A human's level 2, say,
// is not recorded yet: the phase moves to the poignee panel, and FinishPoignee records it when the
// cards are confirmed. After an impossible level the state is unchanged, and the cue brings the
// same question again.
void TarotGame::AnswerDeclarations(int seat, int poignee, bool misere) {
    if (!TarotState::IsSeat(seat) || poignee < 0 || poignee > m_state.GetPoigneeLevel(seat)) {
        TAROT_GAME_ASSERT("false");
        m_hooks.CueRoomScript(0);
        return;
    }
    const bool settled = poignee == 0 || !m_hooks.IsPlayerHuman(seat);
    if (settled) m_state.SetPoignee(seat, poignee);
    // Stored even before a poignee is settled; if that is cancelled, the next answer overwrites
    // it.
    m_state.SetMisere(seat, misere);
    // A human's poignee may still be cancelled and the dialog asked again: its misere is
    // rewarded once the poignee is shown, so that a hand grants it once.
    if (settled && misere) CheckRewardTriggers(TAROT_REWARD_MISERE);
    if (poignee > 0) {
        Live().m_nPhase = TAROT_PHASE_POIGNEE;
        Live().m_nPoigneeSeat = seat;
        Live().m_nPoigneeLevel = poignee;
        m_state.DeclarePoignee(seat, poignee);
    } else {
        Live().m_nPhase = TAROT_PHASE_DECLARATIONS;
    }
    m_hooks.CueRoomScript(0);
}

// Puts the shown cards back and records no poignee, so the seat is still the one to declare and
// gets the dialog again.
void TarotGame::CancelPoignee() {
    const int seat = Live().m_nPoigneeSeat;
    if (!TarotState::IsSeat(seat)) {
        TAROT_GAME_ASSERT("false");
        return;
    }
    m_state.ReturnPoigneeCards(seat, false);
    Live().m_nPoigneeLevel = 0;
    Live().m_nPoigneeSeat = -1;
    Live().m_nPhase = TAROT_PHASE_DECLARATIONS;
    m_hooks.CueRoomScript(0);
}

void TarotGame::ConfirmChienShown() {
    // The phase test makes a second or late press of OK do nothing; the other Confirm methods here
    // have the same guard.
    if (m_state.GetPhase() != TAROT_PHASE_CHIENSHOWN) return;
    Live().m_nPhase = TAROT_PHASE_CHIENTAKEN;
    m_hooks.CueRoomScript(0);
}

void TarotGame::ConfirmDiscard(bool chelem) {
    const int taker = m_state.GetTaker();
    if (m_state.GetPhase() != TAROT_PHASE_DISCARD || taker == -1) return;
    // Stored before the discard is checked. If cards are missing the phase stays, and the next
    // press stores the box's new value.
    m_state.SetChelem(taker, chelem);
    FinishChien();
    if (m_state.GetPhase() != TAROT_PHASE_DISCARD) m_hooks.CueRoomScript(0);
}

void TarotGame::ConfirmTrumpsShown() {
    if (m_state.GetPhase() != TAROT_PHASE_TRUMPSSHOWN) return;
    Live().m_nPhase = TAROT_PHASE_DECLARATIONS;
    m_hooks.CueRoomScript(0);
}

// Closing a replay's standings does not start a new hand: the real state returns and its own
// standings open. Closing those, now with the block off, comes through here again and deals the
// next hand or starts a new game.
void TarotGame::CloseStandings() {
    if (m_hooks.IsSaveBlocked()) {
        m_hooks.SetSaveBlocked(false);
        m_state.EndReplay();
        m_hooks.RefreshDisplay();
        m_hooks.WaitForCue();
        m_hooks.ShowStandings(m_state.IsGameOver());
        m_hooks.ShowTrickReview(true, true);
        return;
    }
    if (m_state.IsGameOver()) {
        m_hooks.SetSaveBlocked(false);
        m_state.NewGame();
    } else {
        m_state.NewHand();
    }
    m_hooks.CueRoomScript(0);
}

// The display is reset first, so that no running animation ends in the replayed position, and the
// block is set before the state is rewound.
void TarotGame::StartReplay(int trick, bool rebid) {
    m_hooks.ResetDisplay();
    m_hooks.SetSaveBlocked(true);
    m_state.ReplayToTrick(trick, rebid);
    m_hooks.CueRoomScript(0);
}

// Records the finished trick and rates it for a remark. The last trick returns before the rating
// and so raises no event.
int TarotGame::EndTrick() {
    bool bout = false, trumps = false, winnerTrumped = false;
    int points = 0;
    const int winner = m_state.RecordTrick(&bout, &trumps, &winnerTrumped, &points);
    if (winner == -1) {
        TAROT_GAME_ASSERT("false");
        return -1;
    }
    if (m_state.GetTrickNumber() == TAROT_NUM_TRICKS) return winner;
    Live().m_nEventSeat = winner;
    // Whole division drops the remainder, so 45 gives 4: a good trick if the trumps flag is set,
    // nothing otherwise. With that flag, 65 gives 6, a big trick unless winnerTrumped is set, when
    // it is only a good one. A bout makes any trick big.
    const int p = points / 10;
    int event = TAROT_EVENT_NONE;
    if (trumps) {
        if (p >= 4) event = TAROT_EVENT_GOODTRICK;
        if (p >= 7 || (p >= 6 && !winnerTrumped)) event = TAROT_EVENT_BIGTRICK;
    } else {
        if (p >= 5) event = TAROT_EVENT_GOODTRICK;
        if (p >= 8) event = TAROT_EVENT_BIGTRICK;
    }
    if (bout) event = TAROT_EVENT_BIGTRICK;
    // Written only when there is something to say, so an unremarkable trick does not erase an
    // event.
    if (event != TAROT_EVENT_NONE) Live().m_nEvent = event;
    return winner;
}

// Only hands South took count here. A slam made is counted whether or not it was bid, so the
// second number can exceed the first.
void TarotGame::UpdateHandStatistics() {
    if (m_hooks.IsSaveBlocked()) return;
    TarotGameData data = m_state.ReadGameData();
    if (m_state.GetTaker() == TAROT_SOUTH) {
        if (m_state.GetChelem(TAROT_SOUTH)) data.m_nSlamsBid = AddStoredCount(data.m_nSlamsBid);
        if (m_state.CountTricksWonByRole(TAROT_ROLE_TAKER) == TAROT_NUM_TRICKS)
            data.m_nSlamsMade = AddStoredCount(data.m_nSlamsMade);
    }
    m_state.WriteGameData(data);
    m_hooks.SaveCurrentPlayer();
}

// Runs once a game, as HandOver calls it under m_bGameOverHandled.
void TarotGame::UpdateStatistics() {
    if (m_hooks.IsSaveBlocked()) return;
    TarotGameData data = m_state.ReadGameData();
    data.m_nGamesPlayed = AddStoredCount(data.m_nGamesPlayed);
    if (m_state.GetHighestScoringSeat() == TAROT_SOUTH) data.m_nGamesWon = AddStoredCount(data.m_nGamesWon);
    m_state.WriteGameData(data);
    m_hooks.SaveCurrentPlayer();
}

// South's poignees recorded in a game played for real.
void TarotGame::CountPoigneeDeclared(int seat) {
    if (seat != TAROT_SOUTH || m_hooks.IsSaveBlocked()) return;
    TarotGameData data = m_state.ReadGameData();
    data.m_nPoigneesDeclared = AddStoredCount(data.m_nPoigneesDeclared);
    m_state.WriteGameData(data);
    m_hooks.SaveCurrentPlayer();
}

// Grants rewards to South alone, and to nobody in a tutorial, in a replay or when South is not
// human. Most events map to one reward and return; a scored hand goes on below the switch, where
// the result of the contract decides.
void TarotGame::CheckRewardTriggers(int event) {
    using namespace tarot_game;
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked() ||
        !m_hooks.IsPlayerHuman(TAROT_SOUTH))
        return;
    const auto grant = [&](int id) { m_hooks.AwardReward(TAROT_SOUTH, id); };
    switch (event) {
        case TAROT_REWARD_MISERE:
            grant(kRewardMisere);
            return;
        case TAROT_REWARD_PETITSEC:
            grant(kRewardPetitSec);
            return;
        case TAROT_REWARD_EXCUSEBACK:
            grant(kRewardExcuseBack);
            return;
        case TAROT_REWARD_EXCUSELAST:
            grant(kRewardExcuseLast);
            return;
        case TAROT_REWARD_PETITAUBOUT:
            grant(kRewardPetitAuBout);
            return;
        case TAROT_REWARD_PETITDEFENSE:
            grant(kRewardPetitDefense);
            return;
        case TAROT_REWARD_POIGNEE: {
            const int level = m_state.GetPoignee(TAROT_SOUTH);
            if (level < 1 || level > 3) {
                TAROT_GAME_ASSERT("false");
                return;
            }
            grant(kRewardPoignee + level);
            return;
        }
        case TAROT_REWARD_GAMEWON:
            if (m_state.GetHighestScoringSeat() == TAROT_SOUTH) grant(kRewardGameWon);
            return;
        case TAROT_REWARD_HANDSCORED:
            break;
        default:
            TAROT_GAME_ASSERT("false");
            return;
    }
    const int taker = m_state.GetTaker();
    if (taker == -1) return;
    int bid = m_state.GetTakerBid();
    if (bid < TAROT_BID_PETITE || bid > TAROT_BID_GARDECONTRE) {
        TAROT_GAME_ASSERT("false");
        bid = TAROT_BID_PETITE;
    }
    const int bouts = m_state.CountBouts(TAROT_ROLE_TAKER);
    // The points needed depend on the number of bouts the taker holds, and reaching them exactly
    // is enough.
    const bool made = m_state.GetTakerPoints() >= TarotState::GetPointsNeeded(bouts);
    if (taker != TAROT_SOUTH) {
        // South defended, so it is rewarded when the contract fails: a failed bid of 2 gives
        // reward 302.
        if (!made) grant(kRewardDefended + bid);
        return;
    }
    // Granted even if the contract fails, which is why it stands before the test of made.
    if (bouts == 3) grant(kRewardAllBouts);
    if (!made) return;
    // A made bid of 2 gives reward 298. The chelem needs both the announcement and all the tricks.
    grant(kRewardMade + bid);
    if (m_state.GetChelem(TAROT_SOUTH) && m_state.CountTricksWonByRole(TAROT_ROLE_TAKER) == TAROT_NUM_TRICKS)
        grant(kRewardChelem);
}

void TarotGame::FinishDeal() {
    // Six packets of three to each seat in turn, from the seat after the dealer; the chien's
    // six cards come from the end of the deck.
    int seat = TarotState::GetNextSeat(m_state.GetDealer());
    int next = 0;
    // 18 / 3 * 4 = 24 packets of three use up 72 cards, and next then points at the six left for
    // the chien.
    for (int packet = 0; packet < TAROT_HAND_SIZE / 3 * TAROT_NUM_PLAYERS; packet++) {
        for (int n = 0; n < 3; n++) AddCard(m_state.GetHand(seat), TAROT_HAND_SLOTS, Live().m_awDeck[next++]);
        seat = TarotState::GetNextSeat(seat);
    }
    for (int n = 0; n < TAROT_CHIEN_SIZE; n++)
        AddCard(m_state.GetChien(), TAROT_CHIEN_SIZE, Live().m_awDeck[next++]);
    LoadPresetDeal();
    // Sorting comes last because presets address cards by slot; sorting earlier would be undone by
    // their exchanges.
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++)
        TarotState::SortTarotCards(m_state.GetHand(s), TAROT_HAND_SLOTS);
}

void TarotGame::FinishPlayCard(int seat, CardCode card) {
    m_state.PlayCard(seat, card);
}

// Brings the taker's hand from 18 to 24 cards, the most it has slots for. The chien is emptied so
// that no card exists twice, and so that ChienExchange sees that the discards are still to be
// made.
void TarotGame::FinishChienIn() {
    const int taker = m_state.GetTaker();
    if (taker == -1) {
        TAROT_GAME_ASSERT("false");
        return;
    }
    CardCode* chien = m_state.GetChien();
    CardCode* hand = m_state.GetHand(taker);
    for (int i = 0; i < TAROT_CHIEN_SIZE && chien[i] != EMPTY_CARD; i++)
        AddCard(hand, TAROT_HAND_SLOTS, chien[i]);
    ClearCards(chien, TAROT_CHIEN_SIZE);
    TarotState::SortTarotCards(hand, TAROT_HAND_SLOTS);
    Live().m_nPhase = TAROT_PHASE_DISCARD;
}

// The chien is loaded again after each hand, so a card that a hand has just taken from it is put
// back, and a card listed for both ends in the chien.
void TarotGame::LoadPresetHand(const char* key, int seat) {
    if (TarotState::IsSeat(seat)) LoadPresetCards(key ? key : "", m_state.GetHand(seat), TAROT_HAND_SIZE);
    LoadPresetCards("TarotChien", m_state.GetChien(), TAROT_CHIEN_SIZE);
}

// Without settings the dealt cards stay as they are. A leader outside the seats is ignored.
void TarotGame::LoadPresetDeal() {
    const CardDebugDeal deal("Tarot");
    if (!deal.HasSettings()) return;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++) LoadPresetHand(tarot_game::kPresetKeys[seat], seat);
    Live().m_nDealer = deal.ReadDealer(m_state.GetDealer(), TAROT_NUM_PLAYERS);
    const std::string leader = deal.ReadText(deal.GetKey("Leader"));
    if (!leader.empty()) {
        const int seat = std::atoi(leader.c_str());
        if (TarotState::IsSeat(seat)) Live().m_nLeader = seat;
    }
    DebugLog("SUMMARY: HANDS:\n");
    char direction[8];
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        DebugLog("%s (score: %d)\n", GetDirectionName(direction, seat), m_state.GetScore(seat));
    const auto text = [](CardCode card) { return tarot_game::ShortText(card); };
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; seat++)
        deal.LogCards(tarot_game::kPresetKeys[seat], m_state.GetHand(seat), TAROT_HAND_SLOTS, text);
    deal.LogCards("TarotChien", m_state.GetChien(), TAROT_CHIEN_SIZE, text);
    DebugLog("TarotDealer=%d\n", m_state.GetDealer());
    DebugLog("TarotLeader=%d\n", m_state.GetLeader());
}

// Puts the listed cards into the slots by exchange, so that the deck stays complete. If slot 0
// holds A and B is wanted, and B lies in another seat's slot 5, that slot gets A and slot 0 gets
// B. An entry that is no tarot card leaves its slot as dealt.
void TarotGame::LoadPresetCards(const char* key, CardCode* slots, int count) {
    const CardDebugDeal deal("Tarot");
    const std::string text = deal.ReadText(key);
    if (text.empty()) return;
    for (int i = 0; i < count; i++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(text.c_str(), i, &rank, &suit);
        const CardCode card = MakeCard(rank, suit);
        if (!TarotState::IsTarotCard(card) || slots[i] == card) continue;
        // The card's holder (a hand or the chien) takes the slot's card in exchange.
        CardCode* holders[TAROT_NUM_PLAYERS + 1] = {m_state.GetHand(0), m_state.GetHand(1),
                                                    m_state.GetHand(2), m_state.GetHand(3),
                                                    m_state.GetChien()};
        for (int h = 0; h <= TAROT_NUM_PLAYERS; h++) {
            // Index 4 is the chien, which is shorter than a hand, so the search must use its own
            // size.
            const int size = h == TAROT_NUM_PLAYERS ? TAROT_CHIEN_SIZE : TAROT_HAND_SLOTS;
            const int at = FindCard(holders[h], size, card);
            if (at < 0 || (holders[h] == slots && at < i)) continue;
            holders[h][at] = slots[i];
            break;
        }
        // Written after the search, which still needs the slot's old card to hand to the other
        // holder.
        slots[i] = card;
    }
}

#undef TAROT_GAME_ASSERT
