// The card-play engine of the computer player: play choice, marks and trial deals.
#include <algorithm>

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/ai/bridgeaiplayer.h"
#include "Card/bridge/ai/bridgeaiplayerplaysituation.h"
#include "Card/bridge/ai/bridgeaitrialcache.h"

namespace {

// The two hidden hand indexes of each cache.
constexpr int kHiddenHands[3][2] = {
    {DECLARER_LHO, DECLARER_RHO}, {DECLARER, DECLARER_RHO}, {DECLARER, DECLARER_LHO}};

// Declarer and dummy share cache 0, since the same two defenders' hands are hidden from both. The
// result also selects the row of kHiddenHands, so both must keep the same order.
int CacheIndexOf(const BridgeAIPlayerPlaySituation& bpaips) {
    if (bpaips.m_nOwnHand == DECLARER_LHO) return 1;
    if (bpaips.m_nOwnHand == DECLARER_RHO) return 2;
    return 0;
}

// The card position of a play: four per trick, counted from the first card of trick 1.
int PositionOf(const BridgeAIPlay& play) {
    // Needs its own answer, because a finished play still stands at round 13 with no cards
    // counted, which would give 48.
    if (play.IsPlayFinished()) return 52;
    // Trick 3 with two cards played is position (3 - 1) * 4 + 2 = 10.
    return (play.GetCurrentRound() - 1) * 4 + play.GetPlaysCurrentRound();
}

// Returns an index from 0, while GetUnplayedCard counts from 1, so callers add one. Without a
// CORRECT option it returns the total count, which callers must test before using it.
int FirstCorrectOption(const BridgeAIPlayerPlaySituation& bpaips) {
    int nCardIndex = 0;
    while (nCardIndex < bpaips.m_nTotalCount && bpaips.m_nPlayOptions[nCardIndex] != CORRECT) ++nCardIndex;
    BRIDGE_CHECK(nCardIndex < bpaips.m_nTotalCount, "nCardIndex < pbpaips->m_nTotalCount");
    return nCardIndex;
}

}  // namespace

// Builds the situation, rates the options with trials and returns the one marked CORRECT.
// Afterwards it saves the position so that the next decision can reuse the trial deals.
BridgeAICard BridgeAIPlayer::ChoosePlay(BridgeAIPlay& play, const BridgeAIAuction& auction,
                                        const BridgeAIScore& score, BridgeAIPlayer& opponentUnderstanding) {
    BridgeAIPlayerPlaySituation bpaips;
    bpaips.m_pbpPlay = &play;
    bpaips.m_pbaAuction = &auction;
    bpaips.m_pbsScore = &score;
    bpaips.m_pbpaiOpponentUnderstanding = &opponentUnderstanding;
    BuildPlaySituation(bpaips);
    InferSuitsShown(bpaips, *this);
    const BridgeAIHand& own = *bpaips.m_pbhHands[bpaips.m_nOwnHand];
    // A single card needs no rating, and returning here means no trial cache has been taken that
    // would have to be released.
    if (bpaips.m_nTotalCount == 1) return own.GetUnplayedCard(1);

    SetScoreSituation(bpaips);
    MarkLegalPlays(bpaips);
    RatePlayOptions(bpaips, false);
    const int nCardIndex = FirstCorrectOption(bpaips);
    // An unset card is returned when no option was marked CORRECT.
    const BridgeAICard chosen =
        nCardIndex < bpaips.m_nTotalCount ? own.GetUnplayedCard(nCardIndex + 1) : BridgeAICard();

    // The rating may have ended without trials, as for a dummy with one legal card, and then there
    // is no cache to save or release.
    if (IsTrialCacheInUse()) {
        BridgeAITrialCache& cache = GetCache();
        cache.m_bpLastDecision = play;
        // The saved play includes the card just chosen, so RerateKeptTrial later replays only what
        // came after this decision.
        if (chosen.IsSet()) cache.m_bpLastDecision.PlayCard(chosen);
        cache.m_bValid = true;
        ReleaseCurrentCache();
    }
    return chosen;
}

// Picks the cards worth testing, scores them and turns the scores into marks. An inner rating
// stops at the heuristics.
void BridgeAIPlayer::RatePlayOptions(BridgeAIPlayerPlaySituation& bpaips, bool bInner) {
    ChooseTestPlays(bpaips, bInner);
    // With one legal card in dummy there is nothing to compare, so the marks made so far stand and
    // no trials are run.
    if (bpaips.m_nOwnHand == DUMMY && bpaips.m_nLegalCount == 1) {
        BRIDGE_CHECK(bpaips.m_nTestPlaySize == 1, "bpaips.m_nTestPlaySize == 1");
        return;
    }
    ApplyPlayHeuristics(bpaips);
    // Trial play-outs rate their own cards through this method, so they must pass bInner;
    // otherwise each trial would start further trials without end.
    if (!bInner) ScorePlayOptionsByTrials(bpaips);
    MarkPlayOptions(bpaips, bInner);
    BRIDGE_CHECK(AssertCorrectPlayCount(bpaips) == 1, "AssertCorrectPlayCount(bpaips) == 1");
}

void BridgeAIPlayer::MarkPlayOptions(BridgeAIPlayerPlaySituation& bpaips, bool bInner) {
    if (bpaips.m_nTestPlaySize <= 0) return;
    int best = 0;
    for (int i = 1; i < bpaips.m_nTestPlaySize; ++i) {
        // On equal scores the later test play wins because of <=.
        if (bpaips.m_dTestPlayScores[best] <= bpaips.m_dTestPlayScores[i]) best = i;
    }
    for (int i = 0; i < bpaips.m_nTestPlaySize; ++i) {
        if (i == best) continue;
        const double d = bpaips.m_dTestPlayScores[best] - bpaips.m_dTestPlayScores[i];
        // The mark depends on the distance from the best score. With a best of 1.0, a score of
        // 0.95 is PLAUSIBLE, 0.8 is UNLIKELY and 0.5 is INCORRECT.
        bpaips.m_nPlayOptions[bpaips.m_nTestPlays[i]] = d < 0.1 ? PLAUSIBLE : d < 0.3 ? UNLIKELY : INCORRECT;
    }
    bpaips.m_nPlayOptions[bpaips.m_nTestPlays[best]] = CORRECT;
    // Inner ratings run while the outer decision is using the cache, so they must not overwrite
    // its kept play-outs.
    if (bInner || !IsTrialCacheInUse()) return;
    BridgeAITrialCache& cache = GetCache();
    for (int u = 0; u < cache.m_nTrialsToUse; ++u) {
        const int trial = cache.m_nTrialsInUse[u];
        // Only the play-outs of the winning card can match the real play from here on, so they
        // move to the kept row for the next decision to reuse.
        cache.m_bpCompletedTrialPlay[BRIDGEAI_KEPT_ROW][trial] = cache.m_bpCompletedTrialPlay[best][trial];
        cache.m_nCompletedTrialTricksWon[BRIDGEAI_KEPT_ROW][trial] =
            cache.m_nCompletedTrialTricksWon[best][trial];
        // The real play does not yet contain the chosen card, so this is the position at which
        // that card is played, where the later comparison begins.
        cache.m_nCompletedTrialRound[trial] = bpaips.m_pbpPlay->GetCurrentRound();
        cache.m_nCompletedTrialPlays[trial] = bpaips.m_pbpPlay->GetPlaysCurrentRound();
    }
}

// Used for all seats in a play-out. It updates the given situation instead of building a new one,
// and chooses without further trials.
BridgeAICard BridgeAIPlayer::ChooseTrialPlay(BridgeAIPlayerPlaySituation& bpaips) {
    // A last card needs no situation.
    const BridgeAIPlay& trialPlay = *bpaips.m_pbpPlay;
    const BridgeAIHand& hand = *trialPlay.GetHandPointer(trialPlay.GetCurrentPlaySeat());
    if (hand.CountUnplayedCards() == 1) return hand.GetUnplayedCard(1);
    AdvancePlaySituation(bpaips);
    const BridgeAIHand& own = *bpaips.m_pbhHands[bpaips.m_nOwnHand];
    if (bpaips.m_nTotalCount == 1) return own.GetUnplayedCard(1);
    MarkLegalPlays(bpaips);
    // The score situation is not computed again, because PlayOutTrial starts from a copy of the
    // real decision's situation.
    RatePlayOptions(bpaips, true);
    const int nCardIndex = FirstCorrectOption(bpaips);
    return nCardIndex < bpaips.m_nTotalCount ? own.GetUnplayedCard(nCardIndex + 1) : BridgeAICard();
}

// Rates all the seat's options as if it had to choose now, then returns the mark of the given
// card. Call it before that card is played, since the card must still be unplayed in the hand.
int BridgeAIPlayer::GetPlayPlausibility(const BridgeAICard& card, BridgeAIPlay& play,
                                        const BridgeAIAuction& auction, const BridgeAIScore& score,
                                        BridgeAIPlayer& opponentUnderstanding,
                                        const BridgeAIPlayerPlaySituation* enclosing) {
    BridgeAIPlayerPlaySituation bpaips;
    bpaips.m_pbpPlay = &play;
    bpaips.m_pbaAuction = &auction;
    bpaips.m_pbsScore = &score;
    bpaips.m_pbpaiOpponentUnderstanding = &opponentUnderstanding;
    BuildPlaySituation(bpaips);
    InferSuitsShown(bpaips, *this);
    const BridgeAIHand& own = *bpaips.m_pbhHands[bpaips.m_nOwnHand];
    // A forced last card is CORRECT, and a different card can't have come from this hand.
    if (bpaips.m_nTotalCount == 1) return own.GetUnplayedCard(1) == card ? CORRECT : ILLEGAL;
    if (!own.ContainsUnplayedCard(card)) return ILLEGAL;
    if (enclosing != nullptr) {
        // While trials are being rated, the score situation is the same as in the real decision,
        // so it is copied instead of worked out again.
        CopyScoreSituation(*enclosing, bpaips);
    } else {
        SetScoreSituation(bpaips);
    }
    MarkLegalPlays(bpaips);
    RatePlayOptions(bpaips, true);
    for (int i = bpaips.m_nTotalCount; i >= 1; --i) {
        // Unplayed cards count from 1 and the options from 0, hence i - 1.
        if (own.GetUnplayedCard(i) == card) return bpaips.m_nPlayOptions[i - 1];
    }
    return ILLEGAL;
}

// Gets the cache ready in three steps: bring kept trials up to date, deal new ones where needed,
// then list the most plausible for playing out. It has to run before the other trial methods,
// which use the current cache it takes.
void BridgeAIPlayer::PrepareTrials(BridgeAIPlayerPlaySituation& bpaips) {
    const int nCache = CacheIndexOf(bpaips);
    BridgeAITrialCache& cache = GetCache(nCache, GetTrialCount(), GetTrialsToUse());
    const bool bValid = cache.m_bValid;
    const int nCount = cache.m_nTrialCount;
    const int nToUse = cache.m_nTrialsToUse;

    if (bValid) {
        for (int i = 0; i < nCount; ++i) {
            if (cache.m_nTrialPlausibilities[i] == ILLEGAL) continue;
            // The trick count is tested first, because -1 means there is no kept play-out whose
            // position could be read.
            const bool bKeptCurrent = cache.m_nCompletedTrialTricksWon[BRIDGEAI_KEPT_ROW][i] >= 0 &&
                                      IsCompletedTrialPlayCurrent(bpaips, i);
            // When the real play followed the kept play-out card for card, the hidden seats did
            // what the engine expected, so the trial's mark needs no new rating. Its hands must be
            // updated in either case.
            RerateKeptTrial(bpaips, i, !bKeptCurrent);
            // The kept result belongs to a line that was not followed, so -1 makes the scoring
            // play this trial out again.
            if (!bKeptCurrent) cache.m_nCompletedTrialTricksWon[BRIDGEAI_KEPT_ROW][i] = -1;
        }
    }
    int nUsable = 0;
    for (int i = 0; bValid && i < nCount; ++i) nUsable += cache.m_nTrialPlausibilities[i] != ILLEGAL ? 1 : 0;
    // At least four usable trials are wanted for each one played out. With 20 to use, fewer than
    // 80 usable ones lead to a redeal.
    const bool bRedeal = !bValid || nUsable < 4 * nToUse;
    if (bValid) {
        ++TrialStats().m_nKeptDecisions;
        if (bRedeal) ++TrialStats().m_nRedeals;
    }

    const int* hidden = kHiddenHands[nCache];
    for (int i = 0; i < nCount; ++i) {
        // A fresh cache is dealt completely; in a kept one only the impossible trials are
        // replaced, so the ratings of the others are not lost.
        const bool bDeal = !bValid || (bRedeal && cache.m_nTrialPlausibilities[i] == ILLEGAL);
        if (!bDeal) continue;
        cache.m_nCompletedTrialTricksWon[BRIDGEAI_KEPT_ROW][i] = -1;
        for (int h = 0; h < 2; ++h) {
            // Starting from the real hands puts the hidden seats' played cards in the trial; the
            // redeal below then spreads only their unplayed cards.
            cache.m_bthHiddenHands[h][i] = BridgeAITrialHand(*bpaips.m_pbhHands[hidden[h]]);
        }
        // The voids must be known before the redeal, or a hand could get cards of a suit it has
        // shown out of, which AssertCorrectVoidTrials would report.
        SetTrialVoids(bpaips, i);
        cache.m_bthHiddenHands[0][i].RedealUnplayedCards(cache.m_bthHiddenHands[1][i]);
        RateNewTrial(bpaips, i);
        BRIDGE_CHECK(cache.m_nTrialPlausibilities[i] != ILLEGAL,
                     "GetCache().m_nTrialPlausibilities[nTemp] != ILLEGAL");
    }
    BRIDGE_CHECK(AssertCorrectVoidTrials(bpaips), "AssertCorrectVoidTrials(bpaips)");

    int nFilled = 0;
    // Goes down from CORRECT one mark at a time, so the best layouts are used first and weaker
    // ones only fill the gaps. Below INCORRECT only impossible trials remain, so the search stops
    // there.
    for (int level = CORRECT; nFilled < nToUse; --level) {
        if (!BRIDGE_CHECK(level >= INCORRECT, "nCurrentPlausibility >= INCORRECT")) break;
        for (int i = 0; i < nCount && nFilled < nToUse; ++i) {
            if (cache.m_nTrialPlausibilities[i] == level) cache.m_nTrialsInUse[nFilled++] = i;
        }
    }
    // Should the usable trials run short, the rest repeat the first.
    for (; nFilled < nToUse; ++nFilled) cache.m_nTrialsInUse[nFilled] = cache.m_nTrialsInUse[0];
}

// Plays each test card out on the selected trials and adds a weighted average to the score it
// already has. A trick counts a tenth and reaching the side's goal counts a half, so making or
// beating the contract outweighs a few extra tricks.
void BridgeAIPlayer::ScorePlayOptionsByTrials(BridgeAIPlayerPlaySituation& bpaips) {
    PrepareTrials(bpaips);
    BridgeAITrialCache& cache = GetCache();
    const int nCache = CacheIndexOf(bpaips);
    const int nToUse = cache.m_nTrialsToUse;
    // The scale comes from the first trial in the list, which PrepareTrials made one of the most
    // plausible.
    const double scale = GetTrialWeightScale(cache.m_nTrialPlausibilities[cache.m_nTrialsInUse[0]]);
    const bool bDefender = bpaips.m_nOwnHand == DECLARER_LHO || bpaips.m_nOwnHand == DECLARER_RHO;
    const BridgeAISeat seat0 = bpaips.SeatOfHand(kHiddenHands[nCache][0]);
    const BridgeAISeat seat1 = bpaips.SeatOfHand(kHiddenHands[nCache][1]);
    for (int t = 0; t < bpaips.m_nTestPlaySize; ++t) {
        double sum = 0;
        for (int u = 0; u < nToUse; ++u) {
            const int trial = cache.m_nTrialsInUse[u];
            const double w = GetTrialWeight(cache.m_nTrialPlausibilities[trial]) * scale;
            const int kept = cache.m_nCompletedTrialTricksWon[BRIDGEAI_KEPT_ROW][trial];
            BRIDGE_CHECK(kept >= -1, "GetCache().m_nCompletedTrialTricksWon[13][nTrialIndexToUse] >= -1");
            BRIDGE_CHECK(kept <= 13, "GetCache().m_nCompletedTrialTricksWon[13][nTrialIndexToUse] <= 13");
            int tricks = kept;
            if (kept < 0) {
                BridgeAIPlay& trialPlay = cache.m_bpCompletedTrialPlay[t][trial];
                // Each play-out starts from the real position with only the two hidden hands
                // exchanged, so tricks already won are kept.
                trialPlay = *bpaips.m_pbpPlay;
                trialPlay.ReplaceHands(seat0, cache.m_bthHiddenHands[0][trial], seat1,
                                       cache.m_bthHiddenHands[1][trial]);
                tricks = PlayOutTrial(bpaips, trialPlay, bpaips.TestPlayCard(t));
                BRIDGE_CHECK(trialPlay.IsPlayFinished(), "bpTrialPlay.IsPlayFinished()");
                cache.m_nCompletedTrialTricksWon[t][trial] = tricks;
            } else {
                // A kept result serves for each test card alike, without being played out again.
                // It is copied to this card's row because MarkPlayOptions later keeps the row of
                // the winning card.
                cache.m_bpCompletedTrialPlay[t][trial] =
                    cache.m_bpCompletedTrialPlay[BRIDGEAI_KEPT_ROW][trial];
                cache.m_nCompletedTrialTricksWon[t][trial] = kept;
            }
            if (bDefender) {
                // The tricks are declarer's, so a defender gains when they fall short. With 10
                // needed, 9 won, 20 trials and weight 1, a trial adds 0.5 / 20 + 4 / 10 / 20 =
                // 0.045.
                if (tricks < bpaips.m_nContractTricks) sum += 0.5 / nToUse * w;
                sum += (13 - tricks) / 10.0 / nToUse * w;
            } else {
                // For declarer's side, 10 tricks with 10 needed, 20 trials and weight 1 add 0.5 /
                // 20 + 10 / 10 / 20 = 0.075.
                if (tricks >= bpaips.m_nContractTricks) sum += 0.5 / nToUse * w;
                sum += tricks / 10.0 / nToUse * w;
            }
        }
        // Adds to the score instead of replacing it, so the heuristics still count when trials
        // come out close.
        bpaips.m_dTestPlayScores[t] += sum;
    }
}

// Writes every suit, clearing as well as setting, so both hidden hands match what the real play
// has shown so far.
void BridgeAIPlayer::SetTrialVoids(const BridgeAIPlayerPlaySituation& bpaips, int nIndex) {
    BridgeAITrialCache& cache = GetCache();
    const int* hidden = kHiddenHands[CacheIndexOf(bpaips)];
    for (int h = 0; h < 2; ++h) {
        for (int s = 0; s < 4; ++s) {
            cache.m_bthHiddenHands[h][nIndex].SetVoid(GetSuitFromIndex(s),
                                                      bpaips.m_bShownOut[hidden[h]][s] != 0);
        }
    }
}

// Fails as soon as a usable trial gives a hidden hand an unplayed card in a suit it has shown out
// of. Impossible trials are skipped, because their hands may be out of date.
bool BridgeAIPlayer::AssertCorrectVoidTrials(const BridgeAIPlayerPlaySituation& bpaips) {
    const BridgeAITrialCache& cache = GetCache();
    const int* hidden = kHiddenHands[CacheIndexOf(bpaips)];
    for (int i = 0; i < cache.m_nTrialCount; ++i) {
        if (cache.m_nTrialPlausibilities[i] == ILLEGAL) continue;
        for (int h = 0; h < 2; ++h) {
            for (int s = 0; s < 4; ++s) {
                if (bpaips.m_bShownOut[hidden[h]][s] &&
                    cache.m_bthHiddenHands[h][i].CountUnplayedCardsInSuit(GetSuitFromIndex(s)) > 0) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Asks how well a dealt layout explains what the hidden seats did: first their calls, then the
// opening lead, then their cards. The mark starts at CORRECT and can only fall, so the worst
// action decides.
void BridgeAIPlayer::RateNewTrial(const BridgeAIPlayerPlaySituation& bpaips, int nIndex) {
    BridgeAITrialCache& cache = GetCache();
    int& plausibility = cache.m_nTrialPlausibilities[nIndex];
    plausibility = CORRECT;
    const int nCache = CacheIndexOf(bpaips);
    const int* hidden = kHiddenHands[nCache];
    const BridgeAIAuction& real = *bpaips.m_pbaAuction;
    const BridgeAISeat decider = bpaips.SeatOfHand(bpaips.m_nOwnHand);
    BridgeAIPlayer* understanding = bpaips.m_pbpaiOpponentUnderstanding;
    auto understandingOf = [&](const BridgeAISeat& seat) -> BridgeAIPlayer& {
        // The decider's partner is rated through the supplied player when there is one, and the
        // other hidden seats through this player.
        return seat == decider.GetPartner() && understanding != nullptr ? *understanding : *this;
    };

    BridgeAIHand full[2];
    BridgeAISeat seats[2];
    for (int h = 0; h < 2; ++h) {
        full[h] = cache.m_bthHiddenHands[h][nIndex];
        // Calls and the lead were chosen with all 13 cards in hand, so played cards are put back
        // before they are judged.
        full[h].UnplayAllCards();
        seats[h] = bpaips.SeatOfHand(hidden[h]);
    }

    // The auction is rebuilt call by call, so that each call is judged on what had been said
    // before it.
    BridgeAIAuction auction;
    auction.Start(real.GetDealer());
    for (int n = 1; n <= real.GetCallCount(); ++n) {
        const BridgeAISeat caller = auction.GetCurrentCallSeat();
        const BridgeAICall call = real.GetCall(n);
        for (int h = 0; h < 2; ++h) {
            if (!(caller == seats[h])) continue;
            const int mark =
                IsCallPlausible(call, full[h], auction, *bpaips.m_pbsScore, understandingOf(caller));
            BRIDGE_CHECK(mark != ILLEGAL, "GetCache().m_nTrialPlausibilities[nIndex] != ILLEGAL");
            // The mark is held at INCORRECT or better here, so a call can make a layout poor but
            // not impossible.
            plausibility = std::min(plausibility, std::max(mark, static_cast<int>(INCORRECT)));
        }
        // The calls can't lower the mark any further, so the costlier ratings of the play are
        // skipped.
        if (plausibility == INCORRECT) return;
        auction.MakeCall(call);
    }

    const BridgeAIPlay& realPlay = *bpaips.m_pbpPlay;
    BridgeAIPlay trialPlay;
    BridgeAIHand own = *bpaips.m_pbhHands[bpaips.m_nOwnHand];
    own.UnplayAllCards();
    // Besides the decider's own hand, dummy is visible; when dummy itself is to play, the visible
    // hand is declarer's.
    const int nVisible = bpaips.m_nOwnHand == DUMMY ? DECLARER : DUMMY;
    BridgeAIHand visible = *bpaips.m_pbhHands[nVisible];
    // Initialize expects 13 unplayed cards in each hand, so the two known hands are restored as
    // well.
    visible.UnplayAllCards();
    trialPlay.SetHand(decider, own);
    trialPlay.SetHand(bpaips.SeatOfHand(nVisible), visible);
    trialPlay.SetHand(seats[0], full[0]);
    trialPlay.SetHand(seats[1], full[1]);
    const BridgeAISeat leader = bpaips.SeatOfHand(DECLARER_LHO);
    trialPlay.Initialize(leader, realPlay.GetTrump());

    const BridgeAICard lead = realPlay.GetPlayedCard(1, leader);
    // When the decider made the opening lead, it says nothing about the hidden hands and is not
    // rated.
    if (bpaips.m_nOwnHand != DECLARER_LHO) {
        const BridgeAIHand& leaderHand = *trialPlay.GetHandPointer(leader);
        const int mark = IsLeadPlausible(lead, leaderHand, real, *bpaips.m_pbsScore, understandingOf(leader));
        if (mark < plausibility) plausibility = mark;
        // From here on UNLIKELY is enough to stop, since rating the remaining cards costs more
        // than a finer mark is worth.
        if (plausibility <= UNLIKELY) return;
    }
    trialPlay.PlayCard(lead);

    const int nTarget = PositionOf(realPlay);
    // Replays the real cards on the trial layout up to the same position. Only hidden seats are
    // rated, and before the card is played, as GetPlayPlausibility needs it unplayed.
    while (PositionOf(trialPlay) < nTarget) {
        const BridgeAISeat at = trialPlay.GetCurrentPlaySeat();
        const BridgeAICard card = realPlay.GetPlayedCard(trialPlay.GetCurrentRound(), at);
        if (at == seats[0] || at == seats[1]) {
            const int mark =
                GetPlayPlausibility(card, trialPlay, real, *bpaips.m_pbsScore, understandingOf(at), &bpaips);
            if (mark < plausibility) plausibility = mark;
            if (plausibility <= UNLIKELY) return;
        }
        trialPlay.PlayCard(card);
    }
}

void BridgeAIPlayer::RerateKeptTrial(const BridgeAIPlayerPlaySituation& bpaips, int nIndex, bool bRate) {
    BridgeAITrialCache& cache = GetCache();
    int& plausibility = cache.m_nTrialPlausibilities[nIndex];
    BRIDGE_CHECK(plausibility != ILLEGAL, "GetCache().m_nTrialPlausibilities[nIndex] != ILLEGAL");
    const int nCache = CacheIndexOf(bpaips);
    const int* hidden = kHiddenHands[nCache];
    const BridgeAISeat decider = bpaips.SeatOfHand(bpaips.m_nOwnHand);
    BridgeAIPlayer* understanding = bpaips.m_pbpaiOpponentUnderstanding;
    const BridgeAISeat seat0 = bpaips.SeatOfHand(hidden[0]);
    const BridgeAISeat seat1 = bpaips.SeatOfHand(hidden[1]);

    BridgeAIPlay copy = cache.m_bpLastDecision;
    // The saved decision supplies the position and the known hands, and the trial its own hidden
    // hands, so only the cards since then have to be replayed.
    copy.ReplaceHands(seat0, cache.m_bthHiddenHands[0][nIndex], seat1, cache.m_bthHiddenHands[1][nIndex]);
    const BridgeAIPlay& realPlay = *bpaips.m_pbpPlay;
    const int nTarget = PositionOf(realPlay);
    while (PositionOf(copy) < nTarget && !copy.IsPlayFinished()) {
        const BridgeAISeat at = copy.GetCurrentPlaySeat();
        const BridgeAICard card = realPlay.GetPlayedCard(copy.GetCurrentRound(), at);
        const BridgeAIHand& hand = *copy.GetHandPointer(at);
        const bool bHidden = at == seat0 || at == seat1;
        // Holding the card is tested first, because IsCardPlayLegal reports a card that is not in
        // the hand. Either failure means the real play could not have come from this layout.
        if (bHidden && (!hand.ContainsUnplayedCard(card) || !copy.IsCardPlayLegal(card))) {
            plausibility = ILLEGAL;
            return;
        }
        // Without bRate the cards are still checked and played, so the hands stay current, but the
        // mark keeps its value.
        if (bHidden && bRate) {
            BridgeAIPlayer& reader =
                at == decider.GetPartner() && understanding != nullptr ? *understanding : *this;
            const int mark =
                GetPlayPlausibility(card, copy, *bpaips.m_pbaAuction, *bpaips.m_pbsScore, reader, &bpaips);
            if (mark < plausibility) plausibility = mark;
            if (plausibility == ILLEGAL) return;
        }
        copy.PlayCard(card);
    }
    // The trial's hands now hold the hidden seats' plays since; a layout that breaks a suit
    // they showed out of is no longer possible.
    for (int h = 0; h < 2; ++h) {
        BridgeAITrialHand& trial = cache.m_bthHiddenHands[h][nIndex];
        const BridgeAIHand& played = *copy.GetHandPointer(h == 0 ? seat0 : seat1);
        // Only the base part is assigned, because the replayed hand is a plain hand; SetTrialVoids
        // then brings the trial's voids up to date.
        static_cast<BridgeAIHand&>(trial) = played;
        for (int s = 0; s < 4; ++s) {
            if (bpaips.m_bShownOut[hidden[h]][s] && trial.CountUnplayedCardsInSuit(GetSuitFromIndex(s)) > 0) {
                plausibility = ILLEGAL;
                return;
            }
        }
    }
    SetTrialVoids(bpaips, nIndex);
}

// Tells whether the real play has followed the kept play-out from the stored decision up to now,
// so that its result still holds.
bool BridgeAIPlayer::IsCompletedTrialPlayCurrent(const BridgeAIPlayerPlaySituation& bpaips, int nIndex) {
    const BridgeAITrialCache& cache = GetCache();
    const int nTestRound = cache.m_nCompletedTrialRound[nIndex];
    const int nTestPlays = cache.m_nCompletedTrialPlays[nIndex];
    BRIDGE_CHECK(nTestRound >= 1, "nTestRound >= 1");
    // Trick 13 can't occur here, since a seat with one card left returns from ChoosePlay before
    // any trials.
    BRIDGE_CHECK(nTestRound <= 12, "nTestRound <= 12");
    BRIDGE_CHECK(nTestPlays >= 0, "nTestPlays >= 0");
    BRIDGE_CHECK(nTestPlays <= 3, "nTestPlays <= 3");
    const BridgeAIPlay& realPlay = *bpaips.m_pbpPlay;
    const BridgeAIPlay& kept = cache.m_bpCompletedTrialPlay[BRIDGEAI_KEPT_ROW][nIndex];
    const int nTarget = PositionOf(realPlay);
    // The comparison starts with the card chosen at the stored position: a play-out kept
    // through that decision for every test play alike may show another card there.
    for (int p = (nTestRound - 1) * 4 + nTestPlays;; ++p) {
        // Reaching the current position without a difference means the play-out still holds.
        // Starting beyond it gives false, because the stored decision then lies ahead of the real
        // play.
        if (p >= nTarget) return p == nTarget;
        // Position 10 is trick 10 / 4 + 1 = 3, and the remainder 2 selects the third seat from the
        // leader.
        const int nRound = p / 4 + 1;
        const BridgeAISeat lead = realPlay.GetTrickLead(nRound);
        BRIDGE_CHECK(lead == kept.GetTrickLead(nRound),
                     "bpaips.m_pbpPlay->GetTrickLead(nTestRound) == "
                     "GetCache().m_bpCompletedTrialPlay[13][nIndex].GetTrickLead(nTestRound)");
        const BridgeAISeat seat = BridgeAISeat::FromIndex(lead.GetIndex() + p % 4);
        if (!(kept.GetPlayedCard(nRound, seat) == realPlay.GetPlayedCard(nRound, seat))) return false;
    }
}

int BridgeAIPlayer::PlayOutTrial(const BridgeAIPlayerPlaySituation& bpaips, BridgeAIPlay& trialPlay,
                                 const BridgeAICard& card) {
    trialPlay.PlayCard(card);
    // One situation follows the play-out, so each card only reads the tricks since the last.
    BridgeAIPlayerPlaySituation trial = bpaips;
    // The copy follows the trial while the real decision's situation stays unchanged for the next
    // trial.
    trial.m_pbpPlay = &trialPlay;
    while (!trialPlay.IsPlayFinished()) {
        const BridgeAICard next = ChooseTrialPlay(trial);
        // An unset card would leave the play where it is, so stopping here prevents an endless
        // loop; the caller then reports the unfinished play.
        if (!next.IsSet()) break;
        trialPlay.PlayCard(next);
    }
    const BridgeAISeat declarer = bpaips.SeatOfHand(DECLARER);
    // Counts declarer's side whoever is deciding, including tricks won before the trial began; the
    // scoring turns the count round for defenders.
    return trialPlay.CountTricksWon(declarer) + trialPlay.CountTricksWon(declarer.GetPartner());
}
