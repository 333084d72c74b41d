/*
 * Plays whole games of Skat without a screen and reports what went wrong. PlayGame or ResumeGame
 * seeds the random numbers and sets up the game, then Run drives it step by step: the hooks note
 * an animation or dialog as pending, and Run finishes or answers it at once, or advances the game
 * when nothing is pending. After each step that does not end the game Check tests the position.
 * The first failure is kept in the result and stops the loop.
 */
#include "Card/skat/skatselfplay.h"

#include <chrono>
#include <cstring>

namespace skat_selfplay {

constexpr int kStepLimit = 200000;

}  // namespace skat_selfplay

// The cast gives both branches the type SkatPlayer&, so m_player refers to one of the two members
// and not to a copy. The human's moves come from m_standIn whichever is chosen.
SkatSelfPlay::SkatSelfPlay(const SkatGameData& options, bool standIn)
    : m_player(standIn ? static_cast<SkatPlayer&>(m_standIn) : m_ai), m_bStandIn(standIn) {
    options.Write(m_hooks.block, sizeof m_hooks.block);
    // The state draws from this generator, so the seed set at the start of a game governs its
    // random numbers.
    m_state.SetRandom(&m_random);
}

void SkatSelfPlay::Fail(const std::string& what) {
    // Only the first failure is kept, with the place where it happened; later ones are often just
    // its consequences.
    if (m_result.error.empty())
        m_result.error = what + " (hand " + std::to_string(m_state.GetHandNumber()) + ", stage " +
                         std::to_string(m_state.GetGameStage()) + ", trick " +
                         std::to_string(m_state.GetTrickNumber()) + ")";
}

// Plays a new game from its first deal. A negative saveStep means no save; otherwise the game is
// saved at the first suitable moment from that step on, and play continues.
SkatSelfPlayResult SkatSelfPlay::PlayGame(int32_t seed, int saveStep) {
    // Seeded before anything is set up, so that random numbers drawn during Init or StartGame
    // already follow the seed.
    m_random.SetSeed(seed);
    m_result = SkatSelfPlayResult();
    m_bAfterSave = false;
    // Clears what an earlier game on this object may have left pending.
    m_hooks.animation = m_hooks.dialog = -1;
    m_state.Init();
    m_game.Init();
    m_game.StartGame();
    return Run(saveStep);
}

SkatSelfPlayResult SkatSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t seed) {
    m_random.SetSeed(seed);
    m_result = SkatSelfPlayResult();
    m_bAfterSave = true;
    m_hooks.animation = m_hooks.dialog = -1;
    m_game.Init();
    // As the room restores: the saved game passes its check first.
    if (!SkatSavedGame::Accepts(saved.data(), saved.size()) ||
        !m_game.RestoreState(saved.data(), saved.size())) {
        // Returns without running, so scores, hands and the final position stay as a fresh result
        // has them.
        Fail("the saved game was refused");
        return m_result;
    }
    return Run(-1);
}

SkatSelfPlayResult SkatSelfPlay::Run(int saveStep) {
    for (int step = 0; step < skat_selfplay::kStepLimit && m_result.error.empty(); step++) {
        m_result.steps++;
        // An empty saved buffer means no save has been made yet, so this happens at most once in a
        // run. If the step asked for is unsuitable, a later one serves.
        if (saveStep >= 0 && step >= saveStep && m_result.saved.empty() && m_hooks.animation < 0 &&
            m_hooks.dialog < 0 && !m_game.IsScorePending() && m_game.IsSaveOffered() &&
            m_state.GetGameStage() != SKAT_GS_GAME_OVER) {
            // Saved between steps, where a room saves: nothing under way (a finished game has no
            // rest to play).
            m_result.saved.assign(SKAT_SAVED_GAME_SIZE, 0);
            if (!m_game.SaveState(m_result.saved.data(), m_result.saved.size()))
                Fail("the game could not be saved");
            // Reseeds with a value the caller can work out: ResumeGame called with saveStep + 1
            // starts from the same seed as the rest of this run.
            m_random.SetSeed(saveStep + 1);
            m_bAfterSave = true;
        }
        if (m_hooks.animation >= 0) {
            const int animation = m_hooks.animation;
            // Cleared before the call, because finishing one animation may start the next;
            // clearing it afterwards would lose that one.
            m_hooks.animation = -1;
            Mix(100 + animation);
            m_game.FinishAnimation(animation);
        } else if (m_hooks.dialog == SKAT_DIALOG_SCORE) {
            m_hooks.dialog = -1;
            // The score sheet of a finished game is the one regular way out of the loop; a failure
            // or the step limit leaves finished false.
            if (m_state.GetGameStage() == SKAT_GS_GAME_OVER) {
                m_result.finished = true;
                break;
            }
            m_game.NextHand();
        } else if (m_hooks.dialog >= 0) {
            const int dialog = m_hooks.dialog;
            m_hooks.dialog = -1;
            if (!m_state.IsCurrentPlayerHuman())
                Fail("a dialog for a computer seat");
            else
                AnswerDialog(dialog);
        } else if (m_hooks.humanSouth && m_state.GetGameStage() == SKAT_GS_PLAYING &&
                   m_state.IsCurrentPlayerHuman() && !m_state.IsTrickOver() && !m_state.GetLastEvent() &&
                   !m_game.IsScorePending() && m_bHumanWaits) {
            // Set again only after an Advance that left nothing pending, so the game gets its turn
            // between two cards of the human.
            m_bHumanWaits = false;
            HumanPlays();
        } else {
            // Kept to notice a bid made inside Advance, which is then passed to Mix.
            const int bid = m_state.GetBid();
            if (m_bTimeSteps) {
                const auto start = std::chrono::steady_clock::now();
                m_game.Advance();
                const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       std::chrono::steady_clock::now() - start)
                                       .count();
                if (ns > m_result.slowestStepNs) m_result.slowestStepNs = ns;
            } else {
                m_game.Advance();
            }
            if (m_state.GetBid() != bid) Mix(static_cast<uint64_t>(m_state.GetBid()) << 8);
            // Nothing under way after a step: the human's card is awaited.
            m_bHumanWaits = m_hooks.animation < 0 && m_hooks.dialog < 0;
        }
        // The stand-in may offer a jack to a Ramsch skat; the computer player never.
        if (!m_bStandIn && m_game.GetDiscardRetries() > 0) Fail("a discard was refused");
        if (m_game.GetRefusedCards() > 0) Fail("a card was refused");
        Check();
    }
    if (!m_result.finished && m_result.error.empty()) Fail("no end within the step limit");
    // Filled in after a failure too, so the result shows where the game stopped.
    for (int seat = 0; seat < SKAT_NUM_PLAYERS; seat++) m_result.scores[seat] = m_state.GetPlayerScore(seat);
    m_result.hands = m_state.GetHandNumber();
    m_result.final.assign(SKAT_SAVED_GAME_SIZE, 0);
    m_game.SaveState(m_result.final.data(), m_result.final.size());
    return m_result;
}

void SkatSelfPlay::Check() {
    const SkatStateRecord& r = m_state.Live();
    // A bid the check passed before is on the ladder.
    if (r.m_nBid != 0 && r.m_nBid != m_nPassedBid) {
        // A legal bid is remembered, so the ladder is searched when the bid changes and not at
        // each step.
        if (m_state.IsLegalBid(r.m_nBid))
            m_nPassedBid = r.m_nBid;
        else
            Fail("a bid off the ladder");
    }
    // Every position a table may save at is one a saved game may hold: it passes the check the
    // room's restore runs (SkatState::IsSavedPosition). A table saves only with no animation
    // under way (while a card is on its way to the table the turn has not passed yet).
    if (m_hooks.animation < 0 && !m_state.HoldsSavedPosition())
        Fail(SkatStateRecord::HoldsWholePack(r) ? "a position a saved game refuses"
                                                : "the cards are not whole");
    // The trick number passes the last trick only when the hand was played out, so a hand that
    // ended early is not tested. The pack holds 4 * (11 + 10 + 4 + 3 + 2) = 120 points, and the
    // skat has to be counted with the tricks to reach it.
    if (m_state.GetGameStage() >= SKAT_GS_SCORING && m_state.GetTrickNumber() == SKAT_NUM_TRICKS + 1) {
        int points = m_state.GetSkatPoints();
        for (int t = 1; t <= SKAT_NUM_TRICKS; t++) points += m_state.GetTrickPoints(t);
        if (points != 120) Fail("a played hand without 120 card points");
    }
    // The score can stay pending over several steps, so m_bCounted lets a hand count once; it is
    // cleared as soon as the stage is no longer scoring. Ramsch and conceded hands are left out of
    // both counts.
    if (m_game.IsScorePending() && m_state.GetGameStage() == SKAT_GS_SCORING && !m_bCounted &&
        m_state.GetContract() != SKATCT_RAMSCH && m_state.GetConcedingPlayer() < 0) {
        m_bCounted = true;
        m_result.declaredHands++;
        if (m_state.DidDeclarerWin(nullptr, nullptr) && m_state.DidDeclarerMakeBid()) m_result.declarerWins++;
    }
    if (m_state.GetGameStage() != SKAT_GS_SCORING) m_bCounted = false;
}

void SkatSelfPlay::AnswerDialog(int dialog) {
    SkatState& s = m_state;
    const int seat = s.GetCurrentPlayer();
    const int skill = s.GetSkillLevel();
    m_result.humanDialogs++;
    switch (dialog) {
        case SKAT_DIALOG_BID: {
            const int limit = m_standIn.GetBid(s, seat, skill);
            int bid = -1;
            if (s.GetGameStage() == SKAT_GS_NO_BIDS_YET)
                bid = limit >= SkatState::GetLowestBid() ? SkatState::GetLowestBid() : -1;
            else if (s.IsCurrentPlayerBidder())
                bid = s.GetBid() < SkatState::GetHighestBid() && limit >= s.GetNextBid(-1) ? s.GetNextBid(-1)
                                                                                           : -1;
            else
                bid = s.GetBid() > 0 && limit >= s.GetBid() ? s.GetBid() : -1;
            if (bid < 0)
                s.SetPassed(true, -1);
            else
                s.SetBid(bid);
            m_game.ProcessBid();
            break;
        }
        case SKAT_DIALOG_RAMSCH_GRAND:
            if (m_standIn.WantsRamschGrandBid(s, seat))
                s.SetBid(18);
            else
                s.SetPassed(true, -1);
            m_game.ProcessRamschGrandBid();
            break;
        case SKAT_DIALOG_PICKUP_SKAT: {
            const bool hand = m_standIn.WantsHandGame(s, seat);
            if (s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT) {
                if (!hand) {
                    CardCode first = EMPTY_CARD, second = EMPTY_CARD;
                    // The two cards are noted as passed on before they are picked up, while the
                    // skat still holds them.
                    s.GetSkat(&first, &second);
                    s.SetPassedSkat(first, second);
                    s.PickUpSkat(seat);
                    HumanDiscards(seat);
                }
                s.SetLookedAtSkat(seat, !hand);
                // Left pending for the next step of Run, which finishes it and so lets the game
                // move on.
                m_hooks.animation = SKAT_ANIM_EXCHANGE_SKAT;
                break;
            }
            s.SetHandGame(hand);
            if (!hand) {
                // The skat has to be in the hand before the discard, which may choose from all the
                // cards.
                s.DeclarerPicksUpSkat();
                HumanDiscards(seat);
            }
            s.SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
            break;
        }
        case SKAT_DIALOG_CONTRACT: {
            const int contract = m_standIn.ChooseContract(s, seat);
            s.SetContract(contract);
            if (s.IsHandGame() || s.GetAlwaysAnnouncements() || contract == SKATCT_NULL)
                s.SetAnnouncements(m_standIn.ChooseAnnouncement(s, seat));
            m_hooks.animation = SKAT_ANIM_DECLARE_CONTRACT;
            break;
        }
        default:
            Fail("an unknown dialog");
            break;
    }
}

// The human's two cards for the skat: the stand-in's pair, or the first two it may put away.
void SkatSelfPlay::HumanDiscards(int seat) {
    CardCode first = EMPTY_CARD, second = EMPTY_CARD;
    m_standIn.ChooseSkatDiscards(m_state, seat, &first, &second);
    // Equal cards mean no usable pair, as when both are still EMPTY_CARD; that case and a refused
    // pair both fall through to the search below.
    if (first != second && m_state.Discard(seat, first, second)) return;
    CardCode pair[2] = {EMPTY_CARD, EMPTY_CARD};
    int found = 0;
    for (int slot = 0; slot < SKAT_HAND_SLOTS && found < 2; slot++) {
        const CardCode card = m_state.GetHandCard(seat, slot);
        // Jacks are passed over because a Ramsch skat may refuse them.
        if (card != EMPTY_CARD && GetRank(card) != JACK) pair[found++] = card;
    }
    if (found < 2 || !m_state.Discard(seat, pair[0], pair[1])) Fail("the human's discard was refused");
}

void SkatSelfPlay::HumanPlays() {
    const int seat = m_state.GetCurrentPlayer();
    // The random number is drawn only when Kontra is possible, so changing the order of the two
    // tests would shift the numbers that follow.
    if (m_state.CanKontraNow(false) && m_random.GetRandom(4) == 0) m_game.SayKontra();
    const CardCode card = m_standIn.ChooseCard(m_state, seat, m_state.GetSkillLevel());
    if (!m_state.PlayCard(seat, card)) {
        Fail("the human's card was refused");
        return;
    }
    Mix(card);
    m_result.humanCards++;
    // The card counts as on its way until Run finishes this animation in its next step.
    m_hooks.animation = SKAT_ANIM_PLAY_CARD;
}
