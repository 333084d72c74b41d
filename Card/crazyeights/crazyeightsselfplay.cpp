/*
 * Plays whole games without a screen by standing in for the room. The flow asks for a deal, a
 * move, a named suit or a remark; each answer checks the request, changes the state where needed,
 * adds to the result and cues the flow at once. Run repeats the flow's steps and lets ActForHuman
 * move whenever a human seat is due. Build must come first, since the state, the computer player
 * and the flow are made anew for each game. The scores noted at the deal are what the end of the
 * hand is checked against.
 */
#include "Card/crazyeights/crazyeightsselfplay.h"

#include "Card/crazyeights/crazyeightsdeal.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"

namespace {

// Far more flow steps than a game to 400 points needs; reaching it means the flow loops.
const int kMaxSteps = 2000000;

// Counts a card's points apart from CrazyState::GetCardPoints, so ShowStandings has a second
// figure to hold the state's scoring against. By the normal rules an eight, a queen and a five
// make 50 + 10 + 5 = 65; under Mau-Mau the same cards make 25 + 1 + 1 = 27.
int PointsOf(CardCode card) {
    const int rank = GetRank(card);
    if (CrazyState::IsMauMauRules()) {
        if (rank == SEVEN || rank == EIGHT) return 25;
        return rank == JACK ? 50 : 1;
    }
    if (rank == EIGHT) return 50;
    if (rank >= JACK && rank <= KING) return 10;
    return rank;
}

}  // namespace

CrazySelfPlay::CrazySelfPlay(const CrazySelfPlaySetup& setup) : m_setup(setup) {
    // A seat count outside 2 to 4 becomes a full table.
    if (m_setup.seats < 2 || m_setup.seats > CRAZY_NUM_PLAYERS) m_setup.seats = CRAZY_NUM_PLAYERS;
    // Each seat gets a block of its own, so one seat's statistics cannot run into another's.
    for (auto& block : m_blocks) m_setup.options.Write(block, sizeof block);
}

const char* CrazySelfPlay::GetPlayerName(int seat) {
    static const char* const names[CRAZY_NUM_PLAYERS] = {"Ann", "Ben", "Cal", "Dee"};
    return seat >= 0 && seat < CRAZY_NUM_PLAYERS ? names[seat] : "";
}

void CrazySelfPlay::Build(int32_t seed) {
    StartRun(seed);
    // The old flow holds plain pointers to the old state and computer player, so it has to go
    // before they are replaced.
    m_pGame.reset();
    m_pState = std::make_unique<CrazyState>(this);
    m_pAI = std::make_unique<CrazyAI>();
    m_pGame = std::make_unique<CrazyGame>(m_pState.get(), m_pAI.get(), this);
    m_pState->Init();
    m_pGame->InitTutorialPanel();
}

CrazySelfPlayResult CrazySelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    Run(saveStep, restSeed);
    return m_result;
}

CrazySelfPlayResult CrazySelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
    Build(restSeed);
    // The first function restores what the checks need and the save does not hold; the second
    // plays the game on. No saveStep is passed on, so a resumed game is not saved again.
    return ResumeSaved(
        *m_pState, saved, restSeed,
        [&] {
            // The scores the hand under way started from: before its scoring, the scores.
            const bool scored = m_pState->IsHandOver();
            // If the saved hand was already scored, the previous score is the starting point: with
            // 40 before and 65 now, ShowStandings must find a gain of 25 and not 0.
            for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
                const CrazySeatRecord& record = m_pState->Live().m_aSeats[seat];
                m_nScoresBefore[seat] = scored ? record.m_nPreviousScore : record.m_nScore;
            }
            // CheckPack expects every card in a pile or a hand, which does not hold while a deal
            // is still due.
            if (!m_pState->NeedsDeal()) CheckPack();
        },
        [&] { Run(-1, restSeed); });
}

// The flow gets two functions: one takes a step, the other moves for a human and returns false
// when the current seat is not human.
void CrazySelfPlay::Run(int saveStep, int32_t restSeed) {
    RunFlow(
        kMaxSteps,
        [&] {
            if (m_nSteps == saveStep) {
                // The step takes the snapshot the room saves.
                m_pState->TakeSnapshot();
                SaveGame(*m_pState, CRAZY_SAVED_GAME_SIZE, restSeed);
            }
            m_pGame->Advance();
        },
        [&] {
            if (!m_pState->IsCurrentSeatHuman()) return false;
            ActForHuman();
            return true;
        });
    m_result.winner = m_pState->GetGameWinner();
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
        m_result.scores[seat] = m_pState->GetScore(seat);
        // GetSeatGameData hands out these same blocks, so what the flow wrote during the game is
        // read back here.
        m_result.statistics[seat].Read(m_blocks[seat], sizeof m_blocks[seat]);
    }
}

// The state decides what is asked of the human: naming a suit comes first, then a waiting penalty,
// then an ordinary turn. Exactly one move is made per call.
void CrazySelfPlay::ActForHuman() {
    CrazyState& state = *m_pState;
    const int seat = state.GetCurrentPlayer();
    if (state.CountHumanSeats() > 1 && !state.Live().m_bHotSeatPromptShown)
        Fail("a human acts without the hot-seat prompt");
    // ANY_SUIT as the chosen suit means that an eight or its like still waits for its suit to be
    // named.
    if (state.GetChosenSuit() == ANY_SUIT) {
        m_pGame->ChooseSuit(seat, RandomInt(4) + 1);
    } else if (state.GetPenalty() > 0) {
        m_pGame->PlayCard(seat, EMPTY_CARD);
    } else {
        // Uniform among the legal cards and, while the draw pile has cards and the rules allow it,
        // drawing; under Mau-Mau after a playable draw, passing on it.
        CardCode moves[CRAZY_PILE_SIZE + 1] = {};
        // The array has one slot more than the pack, for the EMPTY_CARD entry that may follow the
        // legal cards.
        int n = 0;
        const CardCode* hand = state.GetHand(seat);
        for (int i = 0; i < CRAZY_PILE_SIZE && hand[i] != EMPTY_CARD; i++)
            if (state.IsLegalPlay(hand[i])) moves[n++] = hand[i];
        // With a drawn card in hand EMPTY_CARD means passing on it, otherwise drawing. Three legal
        // cards and a permitted draw give n = 4, so each move has one chance in four.
        if (state.GetDrawnCard() != EMPTY_CARD || (state.GetDrawPileCount() > 0 && state.MayDraw()))
            moves[n++] = EMPTY_CARD;
        if (n == 0) {
            Fail("a human is left without a move");
            return;
        }
        m_pGame->PlayCard(seat, moves[RandomInt(n)]);
    }
    // A move the flow accepts leads to a cue, so a missing cue shows that it was refused.
    if (!m_bCued) Fail("a human's move was not taken");
}

// The delay is ignored, so the flow's pauses take no time.
void CrazySelfPlay::CueRoomScript(int) {
    // The flow cues right after a Mau-Mau pass, and clears the event before anything else cues.
    if (m_pState && m_pState->Live().m_nLastEvent == CRAZY_EVENT_MAUMAUPASS) m_result.drawnCardPasses++;
    Cue();
}

void CrazySelfPlay::CheckPack() {
    const CrazyStateBlock& b = m_pState->Live();
    // One bit a card, clubs ace first.
    uint64_t seen = 0;
    bool doubled = false;
    int total = 0;
    auto take = [&](CardCode card) {
        const int suit = GetSuit(card);
        const int rank = GetRank(card);
        // A code outside the pack must not reach the shift below, which relies on both suit and
        // rank being in range.
        if (suit < CLUBS || suit > SPADES || rank < 1 || rank > KING) {
            Fail("a card outside the pack");
            return;
        }
        // Thirteen bits a suit: the ace of clubs is bit 0, and the three of the next suit is 13 +
        // 3 - 1 = bit 15.
        const uint64_t bit = uint64_t{1} << ((suit - CLUBS) * 13 + rank - 1);
        if (seen & bit) doubled = true;
        seen |= bit;
        total++;
    };
    // The tops are the index of the last card, so a pile with top -1 is empty and the loop does
    // not run.
    for (int i = 0; i <= b.m_nDrawTop; i++) take(b.m_aDrawPile[i]);
    for (int i = 0; i <= b.m_nDiscardTop; i++) take(b.m_aDiscardPile[i]);
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
        const CardCode* hand = b.m_aSeats[seat].m_aHand;
        const int packed = CountPackedCards(hand, CRAZY_PILE_SIZE);
        // Cards past a gap are counted too, so a hand that is not packed still adds up.
        CardCode past = EMPTY_CARD;
        for (int i = packed; i < CRAZY_PILE_SIZE; i++) past |= hand[i];
        if ((packed > 0 || past != EMPTY_CARD) && IsPlayerEmpty(seat)) Fail("an empty seat holds cards");
        for (int i = 0; i < packed; i++) take(hand[i]);
        if (past != EMPTY_CARD)
            for (int i = packed; i < CRAZY_PILE_SIZE; i++)
                if (hand[i] != EMPTY_CARD) take(hand[i]);
    }
    // The total alone is not enough: with one card doubled and another missing it still comes out
    // right, but the missing card's bit stays clear.
    if (total != CRAZY_PILE_SIZE) Fail("the pack is not whole");
    if (doubled || seen != (uint64_t{1} << CRAZY_PILE_SIZE) - 1) Fail("a card is missing or doubled");
}

void CrazySelfPlay::StartDealAnimation() {
    CrazyState& state = *m_pState;
    if (!state.NeedsDeal()) Fail("a deal over a dealt table");
    // Noted before the deal, as the base from which ShowStandings measures each seat's gain.
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) m_nScoresBefore[seat] = state.GetScore(seat);
    CrazyDeal deal(&state);
    deal.DealAll();
    for (int seat = 0; seat < m_setup.seats; seat++)
        if (!IsPlayerEmpty(seat) && state.CountCardsInHand(seat) != state.GetDealHandSize())
            Fail("a hand was dealt short");
    if (state.GetDiscardCount() != 1) Fail("the deal turned no up-card");
    CheckPack();
    Mix(0xDEA1);
    CueRoomScript(0);
}

// Checks the move against the state as it was before the move, then applies it. The checks must
// come before ApplyMove, which changes the hand and the piles they look at.
void CrazySelfPlay::StartPlayCardAnimation(int seat, CardCode card) {
    CrazyState& state = *m_pState;
    if (seat != state.GetCurrentPlayer()) Fail("a seat moved out of turn");
    if (card == EMPTY_CARD) {
        if (state.GetDrawPileCount() == 0) Fail("a draw from an empty pile");
        if (!state.MayDraw()) Fail("a draw the rules refuse");
        if (state.GetDrawnCard() != EMPTY_CARD) Fail("a second draw in a Mau-Mau turn");
        m_result.draws++;
        // The card is read off the pile before ApplyMove takes it. The extra high bit keeps a draw
        // apart from a play of the same card: seat 2 gives 0x1020000 for a draw and 0x20000 for a
        // play, each combined with the card.
        Mix(static_cast<uint64_t>(seat) << 16 | state.PeekDrawPile() | 0x1000000);
    } else {
        if (FindCard(state.GetHand(seat), CRAZY_PILE_SIZE, card) < 0) Fail("a card not held was played");
        if (!state.IsLegalPlay(card)) Fail("an illegal card was played");
        m_result.plays++;
        Mix(static_cast<uint64_t>(seat) << 16 | card);
    }
    state.ApplyMove(card);
    // Follows ApplyMove, so that a card just played is already the up-card that stays behind.
    if (state.ReshuffleDiscards()) {
        m_result.reshuffles++;
        if (state.GetDiscardCount() != 1) Fail("a reshuffle left more than the up-card");
    }
    CheckPack();
    CueRoomScript(0);
}

void CrazySelfPlay::StartChooseSuitAnimation(int suit) {
    // The state must already hold the named suit when this is called; nothing is set here.
    if (suit < CLUBS || suit > SPADES || m_pState->GetChosenSuit() != suit) Fail("no suit was named");
    m_result.suitsNamed++;
    Mix(0x5000 | static_cast<uint64_t>(suit));
    CueRoomScript(0);
}

void CrazySelfPlay::ShowStandings(bool) {
    CrazyState& state = *m_pState;
    if (!state.IsHandOver()) Fail("results of a hand under way");
    CheckPack();
    m_result.hands++;
    const bool blocked = state.Live().m_nPasses >= CRAZY_PASSES_TO_BLOCK;
    // Adds up the cards left in all hands. The winner's hand is empty and adds nothing, so the sum
    // is what the winner should gain.
    int points = 0;
    for (int seat = 0; seat < m_setup.seats; seat++) {
        const CardCode* hand = state.GetHand(seat);
        for (int i = 0; i < CRAZY_PILE_SIZE; i++)
            if (hand[i] != EMPTY_CARD) points += PointsOf(hand[i]);
    }
    int winner = -1;
    if (blocked) {
        m_result.blockedHands++;
    } else {
        // A blocked hand skips this search and keeps winner at -1.
        for (int seat = m_setup.seats - 1; seat >= 0; seat--)
            if (!IsPlayerEmpty(seat) && state.CountCardsInHand(seat) == 0) winner = seat;
        if (winner < 0) Fail("a hand ended without a winner or a block");
    }
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
        const int gained = state.GetScore(seat) - m_nScoresBefore[seat];
        // If the losers hold an eight and a queen, the winner must gain 60 and the others 0. After
        // a block nobody may gain.
        if (gained != (seat == winner ? points : 0)) Fail("a hand was scored wrong");
    }
    // Adding 1 turns the -1 of a blocked hand into 0 and the seats into 1 to 4.
    Mix(0xE4D0 | static_cast<uint64_t>(winner + 1));
    if (state.HasGameWinner()) {
        // The statistics are written before the last hand's results.
        if (!state.Live().m_bStatisticsRecorded) Fail("results before the statistics");
        for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++)
            if (m_result.statisticsSaves[seat] != (IsPlayerHuman(seat) ? 1 : 0))
                Fail("statistics not saved once per human seat");
        // The last hand sets the end mark and gives no cue, while earlier hands cue the flow to go
        // on.
        m_bDone = true;
        return;
    }
    CueRoomScript(0);
}

bool CrazySelfPlay::SayLine(const LineRequest& request, kivScript*, int ticks) {
    if (IsPlayerEmpty(request.m_nSpeaker)) Fail("a remark from an empty seat");
    m_result.remarks++;
    // The passed script is not used; the cue goes straight to the flow, as if the remark had been
    // spoken.
    CueRoomScript(ticks);
    return true;
}

bool CrazySelfPlay::PlayWinAnimation(int winner) {
    if (!IsPlayerHuman(winner)) Fail("a celebration for a computer");
    m_result.winAnimations++;
    CueRoomScript(0);
    return true;
}

uint8_t* CrazySelfPlay::GetSeatGameData(int seat) {
    return seat >= 0 && seat < CRAZY_NUM_PLAYERS ? m_blocks[seat] : nullptr;
}

void CrazySelfPlay::SaveSeatPlayer(int seat) {
    // Nothing is written out: the block is already in memory, and the count lets ShowStandings
    // check for one save per human seat.
    if (seat >= 0 && seat < CRAZY_NUM_PLAYERS) m_result.statisticsSaves[seat]++;
}

int CrazySelfPlay::ShowMessageBox(const char*, const char*, unsigned) {
    // Answered with OK at once, so a hot-seat prompt does not hold up the run.
    m_result.prompts++;
    return plat::IDOK;
}
