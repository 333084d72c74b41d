#include "Card/euchre/euchreselfplay.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace euchre_selfplay {

// Far more steps than a game to ten needs; reaching it means the flow loops.
constexpr int kMaxSteps = 200000;

}  // namespace euchre_selfplay

EuchreSelfPlay::EuchreSelfPlay(const EuchreGameData& options) {
    options.Write(m_block, sizeof m_block);
}

std::string EuchreSelfPlay::FailContext() const {
    return " (step " + std::to_string(m_nSteps) + ", state " + std::to_string(m_nCurrent) + ")";
}

void EuchreSelfPlay::SetScriptState(int state, int ticks) {
    m_nNext = state;
    if (ticks >= 0) Cue();
}

bool EuchreSelfPlay::SayLine(const LineRequest& request, kivScript*, int) {
    m_result.lines++;
    Record(0x5A1D0000u ^ static_cast<uint64_t>(request.m_nSituation) << 4 ^
           static_cast<uint64_t>(request.m_nSpeaker));
    Cue();
    return true;
}

bool EuchreSelfPlay::PlayWinAnimation(int) {
    Cue();
    return true;
}

EuchreSelfPlayResult EuchreSelfPlay::PlayGame(int32_t seed, int saveStep, int32_t restSeed) {
    StartRun(seed);
    m_pGame = std::make_unique<Euchre_Game>(*this);
    m_bFirstCheck = true;
    m_nHistoryChanges = 0;
    m_nNext = EUCHRE_STATE_START_HAND;
    m_nCurrent = -1;
    Cue();
    Run(saveStep, restSeed);
    return m_result;
}

EuchreSelfPlayResult EuchreSelfPlay::ResumeGame(const std::vector<uint8_t>& saved, int32_t restSeed) {
    StartRun(restSeed);
    m_pGame = std::make_unique<Euchre_Game>(*this);
    m_bFirstCheck = true;
    m_nHistoryChanges = 0;
    m_nCurrent = -1;
    // The rest of the game draws from restSeed from the restore on, as the saved one did.
    const auto savesAgain = [&] {
        if (!m_pGame->WriteSavedGame(m_save, sizeof m_save) ||
            !std::equal(saved.begin(), saved.end(), m_save))
            Fail("the restored game saves different bytes");
    };
    return ResumeSaved(*m_pGame, saved, restSeed, savesAgain, [&] { Run(-1, restSeed); });
}

void EuchreSelfPlay::Run(int saveStep, int32_t restSeed) {
    const auto advance = [&] {
        // Saved at the first step from saveStep on where the game can be saved; as in the room,
        // not while a card flies (the restore would ask its player again, drawing anew).
        if (saveStep >= 0 && m_nSteps >= saveStep && !m_bAfterSave && !m_pGame->cardInMotion &&
            m_pGame->WriteSavedGame(m_save, sizeof m_save)) {
            if (!Euchre_Game::IsUsableSaveBlock(m_save, sizeof m_save))
                Fail("a position a saved game refuses");
            m_result.saved.assign(m_save, m_save + sizeof m_save);
            SeedSelfPlayRandom(restSeed);
            m_bAfterSave = true;
        }
        Step();
    };
    RunFlow(euchre_selfplay::kMaxSteps, advance, [] { return false; });
    m_result.steps = m_nSteps;
    m_result.fallbacks = m_pGame->GetAI().GetFallbackCount();
    if (m_result.fallbacks > 0) Fail("the computer player fell back on a legal card");
    m_result.scores[0] = m_pGame->GetPlayer(EUCHRE_SOUTH)->GetScore();
    m_result.scores[1] = m_pGame->GetPlayer(EUCHRE_WEST)->GetScore();
    m_result.statistics.Read(m_block, sizeof m_block);
    m_pGame.reset();
}

void EuchreSelfPlay::Step() {
    m_nCurrent = m_nNext;
    const int state = m_nCurrent;
    if (state == EUCHRE_STATE_HANDLE_BID) CheckBid();
    const auto start = m_bTime ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
    m_pGame->RunState(state);
    if (m_bTime && (state == EUCHRE_STATE_REQUEST_BID || state == EUCHRE_STATE_REQUEST_PLAY ||
                    state == EUCHRE_STATE_PICK_UP)) {
        const int64_t ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                .count();
        if (ns > m_result.slowestDecisionNs) m_result.slowestDecisionNs = ns;
    }
    if (state == EUCHRE_STATE_CARD_ARRIVED) CheckPlay();
    if (state == EUCHRE_STATE_REQUEST_PLAY && m_nNext == EUCHRE_STATE_CARD_ARRIVED) {
        m_result.cardsPlayed++;
        Record(0xC0000u | m_pGame->GetPlayedCard()->GetPackedCard());
    }
    // The deck is read once for both checks of the position.
    m_pGame->ReadDeck(m_deck);
    if (state >= EUCHRE_STATE_REQUEST_BID && state != EUCHRE_STATE_END_GAME) CheckDeck();
    CheckSave();
    // The game is counted in the profile and a new one is due.
    if (state == EUCHRE_STATE_END_GAME) m_bDone = true;
}

// The bid about to be applied is one the round allows.
void EuchreSelfPlay::CheckBid() {
    const Euchre_Game& game = *m_pGame;
    const int bid = game.bid;
    const int upSuit = game.upCard ? game.upCard->GetSuit() : -1;
    const bool stuck = game.bidRound == 2 && game.currentPlayer == game.dealer && game.IsStickTheDealer();
    bool legal = false;
    if (game.bidRound == 1)
        legal = bid == EUCHRE_BID_PASS || bid == EUCHRE_BID_ORDERUP;
    else if (game.bidRound == 2)
        legal = (bid == EUCHRE_BID_PASS && !stuck) || (bid >= 0 && bid <= 3 && bid != upSuit);
    if (!legal) Fail("a bid the round does not allow");
    m_result.bids++;
    if (game.alone && bid != EUCHRE_BID_PASS) m_result.alones++;
    Record(0xB1D00u ^ static_cast<uint64_t>(game.currentPlayer->GetIndex()) << 8 ^
           static_cast<uint64_t>(bid + 1) << 1 ^ (game.alone ? 1u : 0u));
}

// The card that arrived followed suit when its player could.
void EuchreSelfPlay::CheckPlay() {
    const EuchreTrick& trick = m_pGame->GetTrick();
    const int count = trick.Size();
    if (count < 2) return;
    const uint8_t card = trick.GetCard(count - 1)->GetPackedCard();
    const int trump = trick.GetTrump();
    const int led = EuchreEffectiveSuit(trick.GetCard(0)->GetPackedCard(), trump);
    if (EuchreEffectiveSuit(card, trump) == led) return;
    const EuchrePlayer* player = m_pGame->GetPlayer(trick.cardSeats[count - 1]);
    for (int i = 0; i < player->hand.Size(); ++i)
        if (EuchreEffectiveSuit(player->hand.GetCard(i)->GetPackedCard(), trump) == led)
            Fail("a card that did not follow suit");
}

// Each of the 24 cards lies in exactly one place: a hand, the trick, the finished tricks, the
// undealt pile, the turned-down up card, the discard or the flight to the trick. Run after every
// step: a card's place in the deck is looked up by its packed code.
void EuchreSelfPlay::CheckDeck() {
    Euchre_Game& game = *m_pGame;
    Euchre_Deck& deck = game.GetDeck();
    // The deck as read for this step's record: the first slot holding a card, found from its
    // address; a deck of another size or with an empty slot is searched.
    const bool plain = m_deck.whole;
    const auto indexOf = [&](const kivObject* card) {
        if (!plain || !card) return deck.IndexOf(card);
        return m_deck.IndexOf(card);
    };
    int places[EUCHRE_DECK_SIZE] = {};
    const auto mark = [&](const kivObject* card) {
        const int at = indexOf(card);
        if (at < 0)
            Fail("a card that is not of the deck");
        else
            places[at]++;
    };
    // The lists' cards as the deck's read found them, by slot; else each list is read, its size
    // once: marking a card changes no list.
    const auto markSlots = [&](const int8_t* slots, int n) {
        for (int i = 0; i < n; ++i)
            if (slots[i] < 0)
                Fail("a card that is not of the deck");
            else
                places[slots[i]]++;
    };
    const auto markAll = [&](const kivList& list) {
        for (int i = 0, n = list.Size(); i < n; ++i) mark(list.At(i));
    };
    if (m_deck.placed) {
        for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
            markSlots(m_deck.handSlots[seat], m_deck.handCounts[seat]);
        markSlots(m_deck.trickSlots, m_deck.trickCount);
        if (game.cardInMotion && game.GetPlayedCard()) markSlots(&m_deck.playedCardSlot, 1);
        markSlots(m_deck.playedSlots, m_deck.playedCount);
    } else {
        for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) markAll(game.GetPlayer(seat)->hand);
        markAll(game.GetTrick());
        if (game.cardInMotion && game.GetPlayedCard()) mark(game.GetPlayedCard());
        markAll(game.GetPlayedCards());
    }
    for (int i = 0, dealt = deck.GetDealIndex(); i <= dealt; ++i)
        mark(plain && i < EUCHRE_DECK_SIZE ? m_deck.cards[i] : deck.At(i));
    const bool discarded = game.dealer && game.dealer->discarded && game.discard;
    const int up = game.upCard ? indexOf(game.upCard) : -1;
    if (game.upCard && (up < 0 || places[up] == 0) && !(discarded && game.upCard == game.discard))
        mark(game.upCard);
    if (discarded) mark(game.discard);
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
        if (places[i] != 1) {
            Fail(places[i] == 0 ? "a card is missing" : "a card lies twice");
            return;
        }
    // Each card of the pack once; the codes last passed pass again unread.
    if (plain && m_bCodesPassed && SameBytes(m_deck.codes, m_passedCodes)) return;
    CardPackBits<EUCHRE_DECK_SIZE> pack;
    bool once = true;
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
        if (!pack.Take(EuchrePackedIndex(plain ? m_deck.codes[i] : deck.GetCard(i)->GetPackedCard()))) {
            Fail("two cards of the deck are the same card");
            once = false;
        }
    m_bCodesPassed = plain && once;
    if (m_bCodesPassed) CopyBytes(m_passedCodes, m_deck.codes);
}

// Every position of the flow saves a block the saved-game check accepts: the live record after
// every step, and each record of the history when it is written.
void EuchreSelfPlay::CheckSave() {
    if (!m_result.error.empty()) return;
    Euchre_Game& game = *m_pGame;
    // The computer player's knowledge changes only where it decides or forgets.
    const bool decided = m_nCurrent == EUCHRE_STATE_START_HAND || m_nCurrent == EUCHRE_STATE_REQUEST_BID ||
                         m_nCurrent == EUCHRE_STATE_REQUEST_PLAY || m_nCurrent == EUCHRE_STATE_PICK_UP ||
                         m_bFirstCheck;
    m_bFirstCheck = false;
    if (!game.IsPositionUsable(decided, m_deck, m_passed)) Fail("a position a saved game refuses");
    // The history as a save would carry it: each checkpoint once it is written.
    if (!game.CanSave()) return;
    m_nHistoryChanges |= game.TakeHistoryChanges();
    for (int k = 0; k < EUCHRE_HISTORY_CHECKPOINTS; ++k) {
        const EuchreCheckpoint& record = game.GetHistory(k);
        if ((m_nHistoryChanges >> k & 1) && !IsBlankEuchreRecord(record.bytes) &&
            !Euchre_Game::IsUsableCheckpoint(record))
            Fail("a checkpoint of the history a saved game refuses");
    }
    m_nHistoryChanges = 0;
}

void EuchreSelfPlay::ShowStandings(bool gameOver) {
    Euchre_Game& game = *m_pGame;
    m_result.hands++;
    const EuchrePlayer* south = game.GetPlayer(EUCHRE_SOUTH);
    const EuchrePlayer* west = game.GetPlayer(EUCHRE_WEST);
    if (game.IsHandThrownIn()) {
        m_result.thrownIn++;
        if (south->handPoints != 0 || west->handPoints != 0) Fail("a thrown-in hand scored");
        if (game.GetStandingsTitleKey() != std::string("SID_EUCHRE_NOBIDS_FORMAT"))
            Fail("a thrown-in hand's standings are not titled so");
    } else if (south->handPoints == 0 && west->handPoints == 0) {
        Fail("a hand played scored nothing");
    }
    const int needed = game.GetPointsNeededToWin();
    const bool over = south->GetScore() >= needed || west->GetScore() >= needed;
    if (gameOver != over || game.gameOver != over) Fail("the game's end does not follow the scores");
    if (gameOver) {
        const int winners = game.GetStandingsWinnerColumn();
        if (winners != (south->GetScore() >= needed ? 0 : 1)) Fail("the standings mark the wrong winners");
        if (game.GetStandingsTitleKey() != std::string("SID_EUCHRE_PLAYERWON_FORMAT"))
            Fail("the game's standings do not name the winners");
    }
    Cue();
}
