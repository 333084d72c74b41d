/*
 * Stands in for the Cribbage room so that tests can drive the game flow without a screen. The flow
 * calls a hook, which records the request where a test needs it and calls the matching Finish or
 * Enter method before returning, so no animation or dialog is ever pending. Cues only set a flag,
 * which RunWhileCued turns into Advance calls.
 */
#include "tests/Card/cribbage/cribbagetesttable.h"

#include "kivlib/platform/platform.h"

namespace cribbage_test {

CardCode CardOf(const char* text) {
    int rank = 0;
    int suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    // The parser's ace of 14 becomes rank 1, so an ace counts low.
    return rank == 14 ? MakeCard(1, suit) : MakeCard(rank, suit);
}

void CardsOf(const char* text, CardCode* cards, int n) {
    for (int i = 0; i < n; i++) {
        int rank = 0;
        int suit = 0;
        ParseCardText(text, i, &rank, &suit);
        cards[i] = rank == 0 ? EMPTY_CARD : MakeCard(rank == 14 ? 1 : rank, suit);
    }
}

TestHooks::TestHooks() {
    // Default options fill the block here, so a test that wants others must overwrite it before
    // the flow reads them.
    CribbageGameData().Write(block, sizeof block);
}

bool TestHooks::SayLine(const LineRequest& request, kivScript*, int) {
    lines.push_back(request.m_nSituation);
    // A spoken line has no sound to wait for, so the flow is cued on at once.
    CueRoomScript(0);
    return true;
}

int TestHooks::ShowMessageBox(const char*, const char*, unsigned) {
    return plat::IDOK;
}

void TestHooks::CueRoomScript(int ticks) {
    cues++;
    lastCue = ticks;
    m_bCued = true;
}

void TestHooks::StartDealAnimation() {
    deals++;
    game->FinishDeal();
}

void TestHooks::StartCribAnimation(int seat, CardCode card1, CardCode card2) {
    game->FinishCrib(seat, card1, card2);
}

void TestHooks::StartPlayCardAnimation(int seat, CardCode card) {
    game->FinishPlayCard(seat, card);
}

void TestHooks::StartPegAnimation(bool switchPlayer, bool otherPlayer, bool muggins) {
    // Switching player with muggins, for example, records 4 + 1 = 5.
    pegs.push_back((switchPlayer ? 4 : 0) + (otherPlayer ? 2 : 0) + (muggins ? 1 : 0));
    game->FinishMovePeg(switchPlayer, otherPlayer);
}

void TestHooks::OpenHandScoreDialog(bool isCrib) {
    handScores.push_back(isCrib ? 1 : 0);
    game->FinishHandScore();
}

int TestHooks::NextEntry(int points) {
    // Both muggins dialogs draw on this one list: with entries {6}, the first ask gets 6 and later
    // ones the true points.
    return m_nEntry < entries.size() ? entries[m_nEntry++] : points;
}

void TestHooks::OpenMugginsDialog(int points, bool isCrib) {
    mugginsAsks.push_back(state->GetCurrentPlayer() * 100 + points + (isCrib ? 1000 : 0));
    game->EnterMuggins(NextEntry(points), points, isCrib);
}

void TestHooks::OpenQuickMugginsDialog(int seat, int points, bool isCrib) {
    quickAsks.push_back(seat * 100 + points + (isCrib ? 1000 : 0));
    game->EnterQuickCount(seat, isCrib, NextEntry(points));
}

void TestHooks::OpenQuickCountsDialog() {
    quickDialogs++;
    game->FinishQuickCounts();
}

int TestHooks::RunWhileCued(int limit) {
    int steps = 0;
    while (m_bCued && steps < limit) {
        // Cleared before Advance, so that a cue raised during the step keeps the loop going.
        m_bCued = false;
        game->Advance();
        steps++;
    }
    return steps;
}

Table::Table() {
    hooks.game = &game;
    hooks.state = &state;
}

void Table::SetUpCount(int dealer, const char* nonDealer, const char* dealerCards, const char* crib,
                       const char* starter) {
    CribbageGameState& g = state.gameState;
    g.m_nGameNumber = 1;
    g.m_nDealer = dealer;
    // The dealer is set first, since GetNonDealer below depends on it.
    state.NewHand();
    CardCode own[4];
    CardCode theirs[4];
    CardsOf(nonDealer, own, 4);
    CardsOf(dealerCards, theirs, 4);
    for (int i = 0; i < 4; i++) {
        state.AddDealtCard(state.GetNonDealer(), own[i]);
        state.AddDealtCard(dealer, theirs[i]);
        // Non-dealer cards take slots 0, 2, 4 and 6, the dealer's 1, 3, 5 and 7.
        g.m_aPlayed[2 * i] = own[i];
        g.m_aPlayed[2 * i + 1] = theirs[i];
        g.m_aPlayedRanks[2 * i] = GetRank(own[i]);
        g.m_aPlayedRanks[2 * i + 1] = GetRank(theirs[i]);
    }
    CardCode cribCards[4];
    CardsOf(crib, cribCards, 4);
    for (CardCode card : cribCards) state.AddCardToCrib(card);
    g.m_nStarter = CardOf(starter);
    g.m_aDeck[0] = g.m_nStarter;
}

}  // namespace cribbage_test
