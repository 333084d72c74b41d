/*
 * Drives a GoFishGame one step at a time, answering its animation requests with the game moves
 * behind them and then a cue, which is what lets the next step run. PlayGame and ResumeGame both
 * go through Build, which makes the state, the computer player and the game, and a game that was
 * not refused ends in Run. CheckPosition runs after each step and holds the live state against
 * m_nBookedRanks, the record kept here of the books laid down. An error ends the stepping, so the
 * counts in a result mean a whole game only when finished is set.
 */
#include "Card/gofish/gofishselfplay.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "kivlib/platform/random.h"
#include "shell/card/cardset.h"
#include "shell/card/logicaldeck.h"

namespace {

// Far more flow steps than a game of Go Fish needs; reaching it means the flow loops.
const int kMaxSteps = 50000;
const int kRefillSize = GOFISH_DEAL_SIZE;

// A card of the pack as one bit, suit by suit and rank by rank within; 0 for anything else.
uint64_t GoFishPackBit(CardCode card) {
    // The third suit's card of rank TWO + 4 gets bit 2 * 13 + 4 = 30, and the highest bit is 51,
    // so a pack fits in 64 bits. The range test must come before the shift, as a stray rank or
    // suit would give a shift outside the word.
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    if (rank < TWO || rank > ACEHIGH || suit < CLUBS || suit > SPADES) return 0;
    return uint64_t{1} << ((suit - CLUBS) * GOFISH_NUM_RANKS + rank - TWO);
}

}  // namespace

// The skill goes into the profile block because GoFishState::GetSkill reads it from there through
// GetGameData. Build does not rewrite the block, so what one game stores in it carries over to the
// next game played by the same object.
GoFishSelfPlay::GoFishSelfPlay(const GoFishSelfPlayOptions& options) : m_options(options) {
    GoFishGameData data;
    data.m_nSkill = options.skill;
    data.Write(m_block, sizeof m_block);
}

// The registered pointer is dropped while the computer player still exists; m_pAI is destroyed
// only after this body has run.
GoFishSelfPlay::~GoFishSelfPlay() {
    SetAI(nullptr);
}

// An error may be recorded before Build has made a state, so the turn falls back to 0.
std::string GoFishSelfPlay::FailContext() const {
    return " (step " + std::to_string(m_nSteps) + ", turn " +
           std::to_string(m_pState ? m_pState->GetTurnCount() : 0) + ")";
}

void GoFishSelfPlay::CueRoom(int ticks) {
    m_roomScript.SetNextStateTicks(1, ticks);
}

// Step with a saveStep returns false once the save is taken, or at once for a negative saveStep,
// and Run then plays the rest. With saveStep 3 the loop runs steps 0, 1 and 2, saves before step 3
// and leaves.
GoFishSelfPlayResult GoFishSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    Begin(seed);
    while (Step(saveStep, restSeed)) {
    }
    Run();
    return m_result;
}

GoFishSelfPlayResult GoFishSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
    // The position comes from the block, so Build only supplies the objects and the seed, and
    // NewGame is not called.
    Build(restSeed);
    GoFishStateBlock block;
    if (!block.Read(saved.data(), saved.size()) || !m_pGame->RestoreState(saved.data(), saved.size())) {
        Fail("the saved game was refused");
        return m_result;
    }
    // The ranks booked are those with no card left in play; the pack check finds a block whose
    // counts do not agree.
    const GoFishState& state = *m_pState;
    // One bit for each rank seen in a hand or in the undrawn stock. If only the two lowest ranks
    // are missing, the complement cut to 13 bits is binary 11, two books.
    uint32_t inPlay = 0;
    auto see = [&](CardCode card) {
        if (card != EMPTY_CARD) inPlay |= 1u << (GetRank(card) - TWO);
    };
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        for (int i = 0; i < GOFISH_MAX_HAND_SIZE; i++) see(state.GetHandCard(seat, i));
    // Starts at the stock position, since DrawFromStock leaves the drawn card's code in its slot
    // and counting it again would hide a booked rank.
    for (int pos = state.GetStockPosition(); pos < GOFISH_STOCK_SIZE; pos++) see(state.GetStockCard(pos));
    // Before the deal no card is out, and the complement would wrongly mark all thirteen ranks as
    // booked.
    if (state.GetGoFishGameStage() != GOFISH_GS_DEALING)
        m_nBookedRanks = ~inPlay & ((1u << GOFISH_NUM_RANKS) - 1);
    // Set before CheckPosition, which reports a turn count lower than this one.
    m_nLastTurn = state.GetTurnCount();
    CheckPosition();
    Run();
    return m_result;
}

void GoFishSelfPlay::Begin(int32_t seed) {
    Build(seed);
    m_pGame->NewGame();
}

// Clears the tracking that belongs to one game and replaces its objects. The game holds plain
// pointers to the state and the computer player, so those two are made first and must live as long
// as it does.
void GoFishSelfPlay::Build(int32_t seed) {
    StartRun(seed);
    m_nBookedRanks = 0;
    m_nLastTurn = 0;
    // Treats the two-dimensional array as one run of cards. An empty hand then counts as already
    // sorted in RefreshDisplay.
    std::fill(&m_aSortedHands[0][0], &m_aSortedHands[0][0] + sizeof m_aSortedHands / sizeof(CardCode),
              EMPTY_CARD);
    // Must come before m_pAI is assigned, which destroys the previous game's computer player.
    SetAI(nullptr);
    m_pState = std::make_unique<GoFishState>(this);
    m_pAI = std::make_unique<GoFishAI>(this);
    m_pGame = std::make_unique<GoFishGame>(m_pState.get(), m_pAI.get(), this);
    SetAI(m_pAI.get());
    m_pState->Init();
    m_pAI->Init();
    m_pGame->InitTutorialPanel();
}

// Returning false means that PlayGame should go on with Run, not that something failed: it also
// happens when no save was asked for, when the save point has passed and when the save has just
// been made.
bool GoFishSelfPlay::Step(int saveStep, int32_t restSeed) {
    if (saveStep < 0 || m_nSteps > saveStep || m_bDone || !m_result.error.empty()) return false;
    if (m_nSteps == saveStep) {
        // The room saves the position the flow's next step starts from.
        m_pState->TakeSnapshot();
        m_result.saved.assign(GOFISH_STATE_BLOCK_SIZE, 0);
        if (!m_pGame->SaveState(m_result.saved.data(), m_result.saved.size()))
            Fail("the game could not be saved");
        // The game played on and a game restored by ResumeGame then draw their random numbers from
        // the same seed.
        SeedSelfPlayRandom(restSeed);
        return false;
    }
    return Step();
}

bool GoFishSelfPlay::Step() {
    GoFishState& state = *m_pState;
    // Runs one cue. If the seat to move holds as many cards as all hands together, nobody else has
    // any; this is counted before Advance, which may change the hands.
    const auto advance = [&] {
        const int cur = state.GetCurrentPlayer();
        if (state.GetGoFishGameStage() == GOFISH_GS_ASKING_FOR_CARDS && state.GetPlayerHandSize(cur) > 0 &&
            state.GetPlayerHandSize(cur) == state.GetCardsInHands())
            m_result.nobodyToAsk++;
        m_pGame->Advance();
        CheckPosition();
    };
    // Runs when no cue is pending. False tells StepFlow that no human decision is open either.
    const auto idle = [&] {
        if (!PlayHumanTurn()) return false;
        CheckPosition();
        return true;
    };
    const bool more = StepFlow(kMaxSteps, advance, idle);
    m_result.steps = m_nSteps;
    return more;
}

// The figures are gathered after an error too, so a failed game still shows how far it got; only
// finished tells the two apart.
bool GoFishSelfPlay::Run() {
    while (Step()) {
    }
    m_result.finished = m_bDone && m_result.error.empty();
    m_result.turns = m_pState->GetTurnCount();
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) m_result.books[seat] = m_pState->GetBookCount(seat);
    m_result.statistics.Read(m_block, sizeof m_block);
    return m_result.finished;
}

// The stand-in human: a seat with cards and a card of the hand, in either order and sometimes
// with a change of mind; "Go Fish" is said as soon as the bottle blinks.
bool GoFishSelfPlay::PlayHumanTurn() {
    GoFishState& state = *m_pState;
    const int cur = state.GetCurrentPlayer();
    const int stage = state.GetGoFishGameStage();
    // The human was asked and holds none of the rank. StartAskForCardsAnimation left the answer to
    // this step.
    if (stage == GOFISH_GS_WAITING_FOR_GO_FISH && state.IsPlayerHuman(state.GetChosenPlayer())) {
        RunGoFish();
        return true;
    }
    if (stage != GOFISH_GS_ASKING_FOR_CARDS || !state.IsCurrentPlayerHuman()) return false;
    // Only other seats with cards can be asked, which is also what StartAskForCardsAnimation
    // insists on.
    int seats[GOFISH_NUM_PLAYERS] = {};
    int n = 0;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        if (seat != cur && state.GetPlayerHandSize(seat) > 0) seats[n++] = seat;
    const int size = state.GetPlayerHandSize(cur);
    if (n == 0 || size == 0) {
        Fail("the human is left to choose with nothing to choose");
        return false;
    }
    // Any click on a card means the game is under way.
    state.SetFreshGame(false);
    const int card = RandomInt(size);
    // Half the time the card comes first and half the time the seat. The extra choice one time in
    // four is the change of mind. The stage is read again after the first choices because they may
    // have completed the request, and a further click would then fall outside the asking stage.
    if (RandomInt(2) == 0) {
        if (n > 1 && RandomInt(4) == 0) m_pGame->ChoosePlayerToAsk(seats[RandomInt(n)]);
        m_pGame->ChooseCardToAsk(card);
        if (state.GetGoFishGameStage() == GOFISH_GS_ASKING_FOR_CARDS)
            m_pGame->ChoosePlayerToAsk(seats[RandomInt(n)]);
    } else {
        if (RandomInt(4) == 0) m_pGame->ChooseCardToAsk(RandomInt(size));
        m_pGame->ChoosePlayerToAsk(seats[RandomInt(n)]);
        if (state.GetGoFishGameStage() == GOFISH_GS_ASKING_FOR_CARDS) m_pGame->ChooseCardToAsk(card);
    }
    return true;
}

void GoFishSelfPlay::RefreshDisplay() {
    if (!m_pState) return;
    // A hand as it was after its last sort is still in order: the sort would leave it so.
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
        // This points into the live state, so after SortHand it shows the sorted cards, and those
        // are what the copy below keeps.
        const CardCode* hand = m_pState->GetHand(seat);
        if (std::memcmp(hand, m_aSortedHands[seat], sizeof m_aSortedHands[seat]) == 0) continue;
        m_pState->SortHand(seat);
        std::memcpy(m_aSortedHands[seat], hand, sizeof m_aSortedHands[seat]);
    }
}

// Deals 20 cards, n running from 0 to 19, and then hashes the hands seat by seat, so two games
// with different deals part in the transcript from the start.
void GoFishSelfPlay::StartDealAnimation() {
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    for (int n = 0; n < GOFISH_NUM_PLAYERS * GOFISH_DEAL_SIZE; n++) m_pGame->DealCard(deck, n);
    m_pGame->FinishDeal(deck);
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        for (int i = 0; i < GOFISH_DEAL_SIZE; i++) Mix(m_pState->GetHandCard(seat, i));
    CueRoom(0);
}

void GoFishSelfPlay::StartRemoveFourOfAKindAnimation(int i1, int i2, int i3, int i4) {
    GoFishState& state = *m_pState;
    const int cur = state.GetCurrentPlayer();
    // Read before LayDownBook takes the cards out of the hand. A bit already set in m_nBookedRanks
    // means a second book of the same rank.
    const int rank = GetRank(state.GetHandCard(cur, i1));
    if (rank < TWO || rank > ACEHIGH || (m_nBookedRanks >> (rank - TWO) & 1) != 0) {
        Fail("a book of a rank that is not in play");
        return;
    }
    // Set before the step ends, as CheckPosition compares the number of these bits with the seats'
    // book counts.
    m_nBookedRanks |= 1u << (rank - TWO);
    Mix(0x10000u | static_cast<unsigned>(cur) << 8 | static_cast<unsigned>(rank));
    const int followUp = m_pGame->LayDownBook(i1, i2, i3, i4);
    // RunRefill cues the room itself, so this branch must not cue it a second time.
    if (followUp == GOFISH_BOOK_REFILL) {
        RunRefill();
        return;
    }
    if (followUp == GOFISH_BOOK_HAND_HOLDS_CARDS)
        m_pGame->SpeakLine(GOFISH_LINE_BOOK, 0, nullptr, m_pGame->GetPause(3));
    CueRoom(30);
}

void GoFishSelfPlay::RunRefill() {
    const int seat = m_pState->GetCurrentPlayer();
    m_result.refills++;
    // Stops early when the stock runs out: with two cards left the seat gets two, not five.
    for (int n = 0; n < kRefillSize && m_pState->IsStockAvailable(); n++) Mix(m_pGame->RefillCard(seat));
    m_pGame->FinishRefill(seat);
    CueRoom(0);
}

void GoFishSelfPlay::StartAskForCardsAnimation() {
    GoFishState& state = *m_pState;
    const int cur = state.GetCurrentPlayer();
    const int asked = state.GetChosenPlayer();
    const int index = state.GetChosenCardIndex();
    // A seat without cards has no request to make, so this comes before the checks on the seat and
    // card chosen.
    if (state.GetPlayerHandSize(cur) == 0) {
        RunRefill();
        return;
    }
    if (asked < 0 || asked >= GOFISH_NUM_PLAYERS || asked == cur || state.GetPlayerHandSize(asked) == 0)
        Fail("a request to a seat that cannot be asked");
    if (index < 0 || index >= state.GetPlayerHandSize(cur))
        Fail("a request for a card the asker does not hold");
    if (!m_result.error.empty()) return;
    m_result.asks++;
    if (state.CanPlayerSpeak(cur)) {
        m_pGame->SpeakLine(GOFISH_LINE_ASKING, 0, nullptr, 0);
        if (!state.IsCurrentPlayerHuman() || m_options.speechOn)
            m_pGame->SpeakLine(GOFISH_LINE_REQUEST, 0, nullptr, 0);
    }
    // The rank is looked up through the chosen index in the asker's hand, so it is kept before any
    // card moves.
    const int rank = state.GetChosenRank();
    CardCode cards[3] = {};
    const int count = m_pGame->TakeAskedCards(cards);
    // Each part has its own bits: seat 1 taking 3 cards from seat 2 gives 0x21203 plus the rank
    // shifted left by four.
    Mix(0x20000u | static_cast<unsigned>(cur) << 12 | static_cast<unsigned>(asked) << 8 |
        static_cast<unsigned>(rank) << 4 | static_cast<unsigned>(count));
    // The cards must fill the slots from the front: a count of 2 means slots 0 and 1 hold the
    // asked rank and slot 2 is empty.
    for (int i = 0; i < 3; i++)
        if ((i < count) != (cards[i] != EMPTY_CARD) || (i < count && GetRank(cards[i]) != rank))
            Fail("the cards handed over are not the asked rank");
    if (count > 0) {
        m_result.cardsHandedOver += count;
        m_pGame->SpeakLine(GOFISH_LINE_HAND_OVER, count, nullptr, 0);
        m_pGame->ReceiveAskedCards(cards);
        CueRoom(30);
    } else if (state.IsPlayerHuman(asked)) {
        // The human says "Go Fish" in a later step, when PlayHumanTurn finds the waiting stage; a
        // computer seat says it at once below.
        m_pGame->WaitForGoFish();
        CueRoom(30);
    } else {
        RunGoFish();
    }
}

void GoFishSelfPlay::RunGoFish() {
    m_pGame->SayGoFish();
    m_pGame->SpeakLine(GOFISH_LINE_GO_FISH, 0, nullptr, 0);
    CueRoom(30);
}

void GoFishSelfPlay::StartFishForCardsAnimation(int fish) {
    if (fish < 0 || fish >= 5) Fail("no fish to catch");
    const CardCode card = m_pGame->DrawFishCard();
    if (card == EMPTY_CARD) Fail("fished from an empty stock");
    m_result.fishes++;
    Mix(0x30000u | card);
    if (m_pGame->CheckFishedCard(card)) {
        m_result.fishedAskedRank++;
        m_pGame->SpeakLine(GOFISH_LINE_FISHED_RANK, 0, nullptr, 120);
    }
    m_pGame->ReceiveFishedCard(card);
    CueRoom(30);
}

void GoFishSelfPlay::StartRefillEmptyHandAnimation() {
    RunRefill();
}

int GoFishSelfPlay::GetFishX(int fish) {
    static const int x[5] = {90, 260, 420, 560, 300};
    return fish >= 0 && fish < 5 ? x[fish] : 0;
}

// Nothing is spoken, but the timer is still set: a script waiting for the end of the line would
// otherwise never go on.
bool GoFishSelfPlay::SayLine(const LineRequest& request, kivScript* script, int delay) {
    if (request.m_nSpeaker < 0 || request.m_nSpeaker >= GOFISH_NUM_PLAYERS) Fail("a line without a speaker");
    if (script) script->SetTimer(delay);
    return true;
}

int GoFishSelfPlay::GetPaceSetting(int kind) {
    switch (kind) {
        case 2:
            return 50;
        case 3:
            return 75;
        case 4:
            return 5;
        default:
            return 1;
    }
}

void GoFishSelfPlay::AwardReward(int seat, int id) {
    if (m_pState->IsPlayerAI(seat)) Fail("a reward for a computer seat");
    if (id < 88 || id > 98) Fail("a reward that Go Fish does not give");
    m_result.rewards++;
}

// The whole pack is somewhere: in a hand, in the stock still to be drawn, or in a book, and
// after the opening round only the seat to move ever holds four of a rank. A pass over bit sets
// finds whether anything is wrong; only then does the card-by-card pass name the first fault.
void GoFishSelfPlay::CheckPosition() {
    GoFishState& state = *m_pState;
    // During the deal the pack is not yet laid out, so the count would not come to 52.
    if (state.GetGoFishGameStage() == GOFISH_GS_DEALING) return;
    const bool openingRound = state.IsOpeningRound();
    const int current = state.GetCurrentPlayer();
    uint64_t booked = 0;  // the cards of the booked ranks, one bit a card as GoFishPackBit
    // Repeats the 13 rank bits once for each suit, 13 places apart.
    for (int suit = 0; suit < 4; suit++) booked |= uint64_t{m_nBookedRanks} << (suit * GOFISH_NUM_RANKS);
    uint64_t seen = 0;
    bool fault = false;
    int books = 0;
    auto see = [&](CardCode card) {
        const uint64_t bit = GoFishPackBit(card);
        fault |= bit == 0 || (seen & bit) != 0;
        seen |= bit;
    };
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS && !fault; seat++) {
        const CardCode* hand = state.GetHand(seat);
        const uint64_t before = seen;
        int size = 0;
        // Stops at the first empty slot. The slots behind it are joined below, and a card among
        // them makes the result differ from EMPTY_CARD, which means a gap in the hand.
        for (; size < GOFISH_MAX_HAND_SIZE && hand[size] != EMPTY_CARD; size++) see(hand[size]);
        CardCode after = EMPTY_CARD;
        for (int i = size; i < GOFISH_MAX_HAND_SIZE; i++) after |= hand[i];
        const uint64_t held = seen & ~before;
        // Shifting by 13, 26 and 39 lays the suits over one another. Four cards of rank TWO + 3
        // sit at bits 3, 16, 29 and 42, and all of them meet at bit 3.
        const uint64_t fours = held & held >> GOFISH_NUM_RANKS & held >> (2 * GOFISH_NUM_RANKS) &
                               held >> (3 * GOFISH_NUM_RANKS) & ((uint64_t{1} << GOFISH_NUM_RANKS) - 1);
        fault |= after != EMPTY_CARD || (fours != 0 && seat != current && !openingRound);
        books += state.GetBookCount(seat);
    }
    for (int pos = state.GetStockPosition(); pos < GOFISH_STOCK_SIZE && !fault; pos++)
        see(state.GetStockCard(pos));
    if (fault || (seen & booked) != 0) {
        NameFault();
        return;
    }
    // Reached only when no loop was cut short, so books holds the sum over all seats.
    if (books != std::popcount(m_nBookedRanks)) Fail("the book counts do not match the books laid down");
    // With 3 books down, 40 cards must be in hands and stock, since 40 + 12 is 52.
    if (std::popcount(seen) + 4 * books != GOFISH_DECK_SIZE) Fail("cards are missing from the pack");
    if (state.GetTurnCount() < m_nLastTurn) Fail("the turn count went back");
    m_nLastTurn = state.GetTurnCount();
}

void GoFishSelfPlay::NameFault() {
    GoFishState& state = *m_pState;
    CardSet seen;
    int books = 0, cards = 0;  // cards: the cards in seen
    auto see = [&](CardCode card) {
        // Returns before the rank is used as a shift below, which needs a card of the pack.
        if (!CardSet::IsPackCard(card)) {
            Fail("a card that is not of the pack");
            return;
        }
        if (seen.Has(card)) {
            Fail("a card in two places");
            return;
        }
        if ((m_nBookedRanks >> (GetRank(card) - TWO) & 1) != 0) Fail("a card of a rank whose book is down");
        seen.Add(card);
        cards++;
    };
    const bool openingRound = state.IsOpeningRound();
    const int current = state.GetCurrentPlayer();
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
        const CardCode* hand = state.GetHand(seat);
        int size = 0;
        for (int i = 0; i < GOFISH_MAX_HAND_SIZE; i++) size += hand[i] != EMPTY_CARD;
        // Cards of each rank in the hand, counted in the same pass.
        int ranks[ACEHIGH + 1] = {};
        bool book = false;
        // With size cards in the hand, the first size slots all full means the rest are empty.
        for (int i = 0; i < size; i++) {
            const CardCode card = hand[i];
            if (card == EMPTY_CARD) {
                Fail("a hand that is not compact");
                continue;
            }
            see(card);
            const int rank = GetRank(card);
            if (rank >= TWO && rank <= ACEHIGH && ++ranks[rank] >= 4) book = true;
        }
        books += state.GetBookCount(seat);
        // Dealt books wait for their seat's opening turn.
        if (book && seat != current && !openingRound) Fail("a seat not to move holds a book");
    }
    for (int pos = state.GetStockPosition(); pos < GOFISH_STOCK_SIZE; pos++) see(state.GetStockCard(pos));
    const int booked = std::popcount(m_nBookedRanks);
    if (books != booked) Fail("the book counts do not match the books laid down");
    if (cards + 4 * books != GOFISH_DECK_SIZE) Fail("cards are missing from the pack");
    if (state.GetTurnCount() < m_nLastTurn) Fail("the turn count went back");
    m_nLastTurn = state.GetTurnCount();
}

// Thirteen books use up the whole pack, so hands and stock must both be empty when the standings
// come.
void GoFishSelfPlay::CheckEnd() {
    GoFishState& state = *m_pState;
    int books = 0;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) books += state.GetBookCount(seat);
    if (books != GOFISH_NUM_RANKS) Fail("the game ended without thirteen books");
    if (state.GetCardsInHands() != 0 || state.IsStockAvailable()) Fail("the game ended with cards in play");
    if (!state.IsGameOver()) Fail("the standings came before the game was over");
}

void GoFishSelfPlay::ShowStandings(bool gameOver) {
    CheckEnd();
    m_bDone = true;
}
