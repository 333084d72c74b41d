/*
 * Plays Old Maid to its end without a room or display, standing in for the room's hooks. Each
 * animation request applies its move at once, checks the result and cues the next step. Build sets
 * up state, computer player and game; Run then alternates between steps of the flow and moves made
 * for a human. After each step CheckPosition compares the hands with the pairs counted so far, so
 * moves have to keep m_result.pairs right. Broken rules are reported through Fail, and the deal
 * and moves are fed to Mix.
 */
#include "Card/oldmaid/oldmaidselfplay.h"

#include "kivlib/platform/random.h"
#include "shell/card/logicaldeck.h"

namespace {

// Far more flow steps than a game needs; reaching it means the flow loops.
const int kMaxSteps = 100000;
// Room frames shown while the human thinks, so the tutorial hints run through a whole blink.
const int kHintFramesPerWait = 60;
// With 3, GetPaceSetting answers 0 for animation, 3 x 10 = 30 ticks for a pause and 45 for a step,
// where 3 x 15 just meets the minimum.
const int kPace = 3;

}  // namespace

// The tutorial option goes into a data block in the stored layout; Run reads the final statistics
// back from the same block.
OldMaidSelfPlay::OldMaidSelfPlay(const OldMaidSelfPlayOptions& options) : m_options(options) {
    OldMaidGameData data;
    data.m_nTutorialMode = options.tutorial ? 1 : 0;
    data.Write(m_block, sizeof m_block);
}

void OldMaidSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    // The old game holds raw pointers to the state and the computer player, so it goes before they
    // are replaced.
    m_pGame.reset();
    m_pState = std::make_unique<OldMaidState>(this);
    m_pAI = std::make_unique<OldMaidAI>(this);
    m_pGame = std::make_unique<OldMaidGame>(m_pState.get(), m_pAI.get(), this);
    m_nLastTurn = 0;
    m_pState->Init();
    m_pGame->InitTutorialPanel();
}

// Saves the game just before the step numbered saveStep, counted from 0, and reseeds with restSeed
// there. ResumeGame with those bytes and the same restSeed can then play the same rest. A negative
// saveStep never matches, so nothing is saved.
OldMaidSelfPlayResult OldMaidSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Build(seed);
    m_pGame->NewGame();
    Run(saveStep, restSeed);
    return m_result;
}

OldMaidSelfPlayResult OldMaidSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
    Build(restSeed);
    m_bAfterSave = true;
    // A refusal by either check ends the run before any step is taken.
    if (!OldMaidStateBlock::Accepts(saved.data(), saved.size()) ||
        !m_pGame->RestoreState(saved.data(), saved.size())) {
        Fail("the saved game was refused");
        return m_result;
    }
    // Seeded again because Build and the restore may have drawn numbers; Run likewise reseeds
    // right after saving.
    SeedSelfPlayRandom(restSeed);
    // The pairs laid down before the save are the cards gone from the deck.
    if (!m_pState->IsDealPending()) m_result.pairs = (OLDMAID_DECK_SIZE - m_pState->CountAllCards()) / 2;
    // Without this, a game saved at turn 12 would look to CheckPosition like a jump from 0.
    m_nLastTurn = m_pState->GetTurnCount();
    CheckPosition();
    Run(-1, restSeed);
    return m_result;
}

void OldMaidSelfPlay::Run(int saveStep, int32_t restSeed) {
    const auto advance = [&] {
        if (m_result.steps == saveStep) {
            // The step takes the snapshot the room saves.
            m_pState->TakeSnapshot();
            m_result.saved.assign(OLDMAID_STATE_BLOCK_SIZE, 0);
            if (!m_pGame->SaveState(m_result.saved.data(), m_result.saved.size()))
                Fail("the game could not be saved");
            // Comes after the save, so that the rest of this run starts from the same random state
            // as a resumed one.
            SeedSelfPlayRandom(restSeed);
            m_bAfterSave = true;
        }
        m_result.steps++;
        m_pGame->Advance();
        m_pGame->ClearTurnEnded();
        CheckPosition();
    };
    RunFlow(kMaxSteps, advance, [&] {
        // False means no human move was due: a computer's turn, a deal still to come or a finished
        // game.
        if (!IsPlayerHuman(m_pState->GetCurrentPlayer()) || m_pState->IsDealPending() ||
            m_pState->IsGameOver())
            return false;
        PlayHuman();
        return true;
    });
    m_result.turns = m_pState->GetTurnCount();
    m_result.loser = m_pState->GetLoser();
    m_result.cardsLeft = m_pState->CountAllCards();
    m_result.statistics.Read(m_block, sizeof m_block);
}

// The number passed is ignored, as nothing here waits for time to pass. Each step may cue only
// once; a second cue would mean two scripts believe they continue the flow.
void OldMaidSelfPlay::CueRoomScript(int) {
    if (m_bCued) Fail("the room script was cued twice in one step");
    Cue();
}

// Makes one move for the human: lays down a pair in the pair round or after the pick, otherwise
// picks from the seat before. The flow should wait for a human only when such a move exists, so
// finding none is a failure.
void OldMaidSelfPlay::PlayHuman() {
    OldMaidState& state = *m_pState;
    if (m_options.tutorial)
        for (int frame = 0; frame < kHintFramesPerWait; frame++) m_pGame->ShowPairHint();
    state.SetFreshGame(0);
    const int seat = state.GetCurrentPlayer();
    if (state.IsPairMatchingPhase() || state.HasPickedThisTurn()) {
        int first = -1, second = -1;
        if (!state.FindPair(&first, &second)) {
            Fail("the flow waits for a human who has nothing to do");
            return;
        }
        // Two clicks: the first selects, the second finds the selected match and lays both down.
        state.ToggleSelection(second);
        if (state.FindMatch(second) != first) Fail("the selected card's match is not the pair found");
        // Takes the selection back before the cards leave the hand.
        state.ToggleSelection(second);
        StartRemovePairAnimation(first, second);
        return;
    }
    const int giver = OldMaidState::PreviousSeat(seat);
    const int count = state.CountCards(giver);
    // An empty hand would give display slot -1 and no card to draw.
    if (count == 0) {
        Fail("the flow waits for a human pick from an empty hand");
        return;
    }
    // The clicked card flies; the card taken is a random one.
    StartPickCardAnimation(count - 1, RandomInt(count));
}

// Deals the whole deck at once, one card per seat in turn, starting after the dealer. The 41 cards
// go round four seats ten times with one left over, so the first seat ends with 11 and the others
// with 10.
void OldMaidSelfPlay::StartDealAnimation() {
    OldMaidState& state = *m_pState;
    if (state.CountAllCards() != 0) Fail("a deal started with cards in the hands");
    LogicalDeck deck;
    OldMaidGame::BuildDeck(deck);
    const int first = OldMaidState::NextSeat(state.GetDealer());
    int seat = first;
    for (int n = 0; n < OLDMAID_DECK_SIZE; n++) {
        const CardCode card = deck.DealCard();
        Mix(card);
        m_pGame->ApplyDealtCard(seat, card);
        seat = OldMaidState::NextSeat(seat);
    }
    for (int s = 0; s < OLDMAID_NUM_PLAYERS; s++)
        if (state.CountCards(s) != (s == first ? 11 : 10))
            Fail("the seat after the dealer did not get 11 cards");
    m_pGame->FinishDeal();
    if (state.IsDealPending()) Fail("the deal is still pending after the last card");
    // The deal itself must mark whoever receives the troll, or that seat would still count as
    // never having held it.
    const int holder = state.GetTrollHolder();
    if (holder < 0 || !state.HasHeldTroll(holder)) Fail("the troll's first holder is not marked");
    CueRoomScript(0);
}

void OldMaidSelfPlay::StartPickCardAnimation(int displaySlot, int cardSlot) {
    OldMaidState& state = *m_pState;
    const int picker = state.GetCurrentPlayer();
    const int giver = OldMaidState::PreviousSeat(picker);
    const int giverCards = state.CountCards(giver);
    if (state.IsPairMatchingPhase() || state.HasPickedThisTurn())
        Fail("a card was picked outside a picking turn or twice");
    if (displaySlot < 0 || displaySlot >= giverCards || cardSlot < 0 || cardSlot >= giverCards)
        Fail("a pick names a slot outside the giver's hand");
    // Stops before a bad slot is used. No cue is given, so the flow does not go on from here.
    if (!m_result.error.empty()) return;
    const CardCode card = state.GetCard(giver, cardSlot);
    const int total = state.CountAllCards();
    // Packs the move into one number: the picker from bit 32, the slot from bit 16, the card
    // below. Picker 2 taking slot 5 gives 0x200050000 plus the card.
    Mix(static_cast<uint64_t>(picker) << 32 | static_cast<uint64_t>(cardSlot) << 16 | card);
    // Busy surrounds the move, as it would be while a card is in flight.
    m_pGame->SetBusy(true);
    m_pGame->ApplyPick(cardSlot);
    m_pGame->SetBusy(false);
    // A pick only moves a card: the giver has one less, the total stays the same and the card
    // becomes the picker's last.
    if (state.CountCards(giver) != giverCards - 1 || state.CountAllCards() != total ||
        state.GetCard(picker, state.CountCards(picker) - 1) != card || !state.HasPickedThisTurn())
        Fail("a pick did not move the card from the giver's hand to the end of the picker's");
    if (card == OldMaidTroll() && !state.HasHeldTroll(picker)) Fail("the troll's new holder is not marked");
    m_result.picks++;
    CueRoomScript(30);
}

void OldMaidSelfPlay::StartRemovePairAnimation(int first, int second) {
    OldMaidState& state = *m_pState;
    const int seat = state.GetCurrentPlayer();
    const CardCode a = state.GetCard(seat, first);
    const CardCode b = state.GetCard(seat, second);
    // The lower slot must come first; equal slots would pair a card with itself.
    if (first >= second || a == EMPTY_CARD || GetRank(a) != GetRank(b)) {
        Fail("a pair script was started for cards that are not a pair");
        return;
    }
    if (!state.IsPairMatchingPhase() && !state.HasPickedThisTurn())
        Fail("a pair was laid down in a picking turn before the pick");
    const int before = state.CountCards(seat);
    Mix(static_cast<uint64_t>(seat) << 32 | static_cast<uint64_t>(a) << 16 | b);
    m_pGame->SetBusy(true);
    m_pGame->ApplyPairRemoval(first, second);
    m_pGame->SetBusy(false);
    if (state.CountCards(seat) != before - 2) Fail("a pair did not leave the hand");
    m_result.pairs++;
    CueRoomScript(30);
}

// Of 41 cards, 20 pairs can leave, so exactly one card remains. It has to be the troll, and its
// holder the loser.
void OldMaidSelfPlay::StartHandDoneAnimation() {
    OldMaidState& state = *m_pState;
    const int loser = state.GetLoser();
    if (state.CountAllCards() != 1 || loser < 0) Fail("the game ended with more than one card left");
    if (loser >= 0 && state.GetCard(loser, 0) != OldMaidTroll()) Fail("the last card is not the troll");
    if (state.GetTrollHolder() != loser) Fail("the troll holder is not the loser");
    CueRoomScript(0);
}

// The statistics must be recorded before the standings appear. Setting m_bDone marks the game as
// finished.
void OldMaidSelfPlay::ShowStandings(bool atGameOver) {
    if (!atGameOver || !m_pGame->IsStatisticsRecorded()) Fail("the standings came before the statistics");
    m_bDone = true;
}

void OldMaidSelfPlay::SetCardHighlight(int seat, int slot, bool on) {
    if (seat < 0 || seat >= OLDMAID_NUM_PLAYERS || slot < 0 || slot >= m_pState->CountCards(seat)) {
        Fail("a highlight names a card that is not there");
        return;
    }
    m_highlights[seat][slot] = on;
}

// Accepts any slot a hand can have, even past its last card, while SetCardHighlight insists on a
// card being there.
bool OldMaidSelfPlay::IsCardHighlighted(int seat, int slot) {
    if (seat < 0 || seat >= OLDMAID_NUM_PLAYERS || slot < 0 || slot >= OLDMAID_HAND_SLOTS) return false;
    return m_highlights[seat][slot];
}

void OldMaidSelfPlay::PlaySound(int sound, int) {
    if (sound == OLDMAID_SOUND_PAIR_HINT || sound == OLDMAID_SOUND_PICK_HINT) m_result.hintSounds++;
}

bool OldMaidSelfPlay::SayLine(const LineRequest& request, kivScript*, int) {
    if (!IsPlayerAI(request.m_nSpeaker)) Fail("a remark was given to a seat that is not a computer's");
    m_result.lines++;
    return true;
}

int OldMaidSelfPlay::GetPaceSetting(int kind) {
    switch (kind) {
        case OLDMAID_PACE_ANIMATE:
            return kPace > 4 ? 1 : 0;
        case OLDMAID_PACE_PAUSE:
            return kPace * 10;
        case OLDMAID_PACE_STEP:
            return kPace * 15 > 45 ? kPace * 15 : 45;
        default:
            return kPace;
    }
}

// Checks that the hands together hold what the deck has lost only in pairs. It is skipped while
// the deal is pending, when the hands are not yet filled.
void OldMaidSelfPlay::CheckPosition() {
    OldMaidState& state = *m_pState;
    if (state.IsDealPending()) return;
    OldMaidCardSet cards;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) {
        bool ended = false;
        for (int slot = 0; slot < OLDMAID_HAND_SLOTS; slot++) {
            const CardCode card = state.GetCard(seat, slot);
            if (card == EMPTY_CARD) {
                ended = true;
            } else if (ended) {
                // Other code finds a hand's last card at its count minus one, which holds only
                // while no empty slot lies between cards.
                Fail("a hand has a gap");
            } else if (!cards.Add(card)) {
                Fail("a card outside the deck or held twice");
            }
        }
    }
    // After 5 pairs, for example, 41 - 10 = 31 cards must be left.
    if (cards.m_nCount != OLDMAID_DECK_SIZE - 2 * m_result.pairs) Fail("cards were lost or made up");
    if (!(cards.m_nBits >> GetOldMaidDeckIndex(OldMaidTroll()) & 1)) Fail("the troll left the game");
    // Turns go round the table one seat at a time.
    const int turn = state.GetTurnCount();
    // One step may leave the turn as it is or move it on by one; going back or skipping a seat is
    // an error.
    if (turn < m_nLastTurn || turn > m_nLastTurn + 1) Fail("the turn counter jumped");
    m_nLastTurn = turn;
}
