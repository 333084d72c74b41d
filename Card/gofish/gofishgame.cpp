/*
 * Drives a game of Go Fish as a stage machine: a cue of the room script runs Advance, which reads
 * the stage from the shared state and starts an animation, speaks a line, passes the turn or waits
 * for a human. The animation scripts call the move methods, which change the hands, the stock and
 * often the stage that the next step reads. The previous stage, and the record of whether the
 * fished card had the asked rank, decide whether a player asks again or the turn passes. The
 * position can be saved, restored and preset for debugging.
 */
#include "Card/gofish/gofishgame.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "Card/carddebugdeal.h"
#include "Card/gofish/gofishai.h"
#include "Card/gofish/gofishgamedata.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/card/logicaldeck.h"

// The macro tests nothing: the caller checks the condition and the text only names it. The code
// after it still has to cope with the bad value.
#define GAME_ASSERT(text) Assert(text, "gofishgame", __LINE__)

namespace {

const CardTutorialTopic kTutorialTopics[] = {
    {"SID_TUTORIAL_SUMMARY", "SID_GOFISH_TUTORIAL_SUMMARY", 600, -1},
    {"SID_TUTORIAL_HOWTOPLAY", "SID_GOFISH_TUTORIAL_HOWTOPLAY", 600, -1},
    {"SID_TUTORIAL_RULES", "SID_GOFISH_TUTORIAL_RULES", 600, -1},
    {"SID_TUTORIAL_OPTIONS", "SID_GOFISH_TUTORIAL_OPTIONS", 600, -1},
};

// Where the debugging deal puts cards: the five dealt slots of each seat, then the stock.
const int kPresetStockStart = GOFISH_NUM_PLAYERS * GOFISH_DEAL_SIZE;
// The settings file's text sizes of the hand keys and the draw pile key.
const int kPresetHandTextSize = 256;
const int kPresetPileTextSize = 513;

}  // namespace

GoFishGame::GoFishGame(GoFishState* state, GoFishAI* ai, GoFishRoomHooks* hooks)
    : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

void GoFishGame::InitTutorialPanel() {
    m_bBusy = false;
    m_bWinShown = false;
    m_hooks.SetTutorialContent("SID_GOFISH_GOFISH", kTutorialTopics);
}

void GoFishGame::NewGame() {
    m_hooks.ResetDisplay();
    m_bBusy = false;
    m_bWinShown = false;
    m_state.NewGame();
    StartTurn(true);
    m_hooks.RefreshDisplay();
}

void GoFishGame::CueRoomScript(int ticks) {
    m_hooks.CueRoomScript(ticks < 0 ? 0 : ticks);
}

bool GoFishGame::OtherSeatHoldsCards(int seat) const {
    for (int other = 0; other < GOFISH_NUM_PLAYERS; other++)
        if (other != seat && m_state.GetPlayerHandSize(other) > 0) return true;
    return false;
}

// Opens a turn for the next seat, or for the same one when newTurn is false. The opening round
// leaves the stage alone, so a call from CHECKING_BOOKS makes the next step look for books in the
// next hand.
void GoFishGame::StartTurn(bool newTurn) {
    if (newTurn) m_state.NextTurn();
    int pause = 0;
    // The opening round only lays down the books that were dealt.
    if (!m_state.IsOpeningRound()) {
        const int cur = m_state.GetCurrentPlayer();
        // An empty hand is refilled only while some hand still holds cards. When none does, the
        // turn opens at ASKING_FOR_CARDS, where Advance passes it on unless the hand is over.
        const bool refill = m_state.GetPlayerHandSize(cur) == 0 && m_state.GetCardsInHands() > 0;
        m_state.SetGoFishGameStage(refill ? GOFISH_GS_REFILLING_HAND : GOFISH_GS_ASKING_FOR_CARDS, true);
        m_state.TakeSnapshot();
        pause = GetPause(3);
    }
    CueRoomScript(pause);
    m_hooks.HideBalloons();
}

void GoFishGame::Advance() {
    // SaveState writes the snapshot and not the live position, so a game saved while a script is
    // moving cards comes back at the start of the step.
    m_state.TakeSnapshot();
    m_hooks.RefreshDisplay();
    const int stage = m_state.GetGoFishGameStage();
    if (stage == GOFISH_GS_DEALING) {
        m_hooks.StartDealAnimation();
        return;
    }

    // The end takes several cues, told apart by the stage. The first sets GAME_OVER, updates the
    // statistics and speaks; later ones may play the celebration, open the standings and start the
    // next game. Moving the stage on first keeps the statistics and rewards from running twice.
    if (m_state.IsHandOver()) {
        if (stage < GOFISH_GS_GAME_OVER) {
            m_state.SetGoFishGameStage(GOFISH_GS_GAME_OVER, true);
            m_hooks.WaitForCue();
            UpdateStatistics();
            for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
                CheckRewardTriggers(GOFISH_REWARD_GAME_OVER, seat);
            SpeakLine(m_state.IsGameOver() ? GOFISH_LINE_GAME_OVER : GOFISH_LINE_HAND_END, 0,
                      m_hooks.GetRoomScript(), GetPause(3));
            return;
        }
        if (m_state.IsGameOver() && !m_bWinShown) {
            // Set before the celebration starts, so that the cue at its end goes on to the
            // standings instead of playing it again.
            m_bWinShown = true;
            // The celebration cues the room script; without one the standings follow at once.
            if (m_state.DidHumanWinGame(false)) {
                m_hooks.WaitForCue();
                if (m_hooks.PlayWinAnimation(0)) return;
            }
        }
        if (stage == GOFISH_GS_GAME_OVER) {
            // The stage moves on first: the demonstration closes the standings as they open,
            // and their OK steps the flow again at once.
            m_state.SetGoFishGameStage(GOFISH_GS_STANDINGS, true);
            m_hooks.ShowStandings(true);
            return;
        }
        // The standings were closed: the next game.
        m_state.NewGame();
        StartTurn(true);
        m_bWinShown = false;
        return;
    }

    const int cur = m_state.GetCurrentPlayer();
    switch (stage) {
        case GOFISH_GS_DEALT:
            m_state.SetGoFishGameStage(GOFISH_GS_CHECKING_BOOKS, true);
            m_hooks.StartPond();
            CueRoomScript(GetPause(2));
            break;
        // A book goes first, and LayDownBook then settles what follows. Without one the turn
        // passes in the opening round, after a refill in the middle of a turn, after fishing
        // another rank, or when hand and stock are both empty. Otherwise the same player asks
        // again.
        case GOFISH_GS_CHECKING_BOOKS: {
            int i1 = -1, i2 = -1, i3 = -1, i4 = -1;
            if (m_state.FindFourOfAKind(&i1, &i2, &i3, &i4))
                m_hooks.StartRemoveFourOfAKindAnimation(i1, i2, i3, i4);
            else if (m_state.IsOpeningRound() || m_state.GetPreviousStage() == GOFISH_GS_REFILLED)
                StartTurn(true);
            else if (m_state.GetPreviousStage() == GOFISH_GS_FISHING && !m_state.DrewAskedRank())
                StartTurn(true);
            else if (m_state.GetPlayerHandSize(cur) == 0 && !m_state.IsStockAvailable())
                StartTurn(true);
            else {
                m_state.SetGoFishGameStage(GOFISH_GS_ASKING_FOR_CARDS, true);
                CueRoomScript(GetPause(2));
            }
            break;
        }
        case GOFISH_GS_ASKING_FOR_CARDS:
            if (m_state.GetPlayerHandSize(cur) == 0) {
                StartTurn(true);
            } else if (!OtherSeatHoldsCards(cur)) {
                // Nobody to ask: fish as after "Go Fish", or pass when the pond is empty.
                DebugLog("Player %d has nobody to ask.\n", cur);
                if (m_state.IsStockAvailable()) {
                    m_state.SetGoFishGameStage(GOFISH_GS_GO_FISH, true);
                    CueRoomScript(GetPause(2));
                } else {
                    StartTurn(true);
                }
            } else if (!m_state.IsCurrentPlayerHuman()) {
                const GoFishRequest request = m_ai.ChooseRequest(GoFishSeatView(m_state, cur));
                if (request.seat >= 0) {
                    m_state.SetChosenCardIndex(request.cardIndex);
                    m_state.SetChosenPlayer(request.seat);
                }
                m_hooks.StartAskForCardsAnimation();
            }
            // A human chooses through ChoosePlayerToAsk and ChooseCardToAsk.
            break;
        case GOFISH_GS_GO_FISH:
            if (!m_state.IsStockAvailable()) {
                StartTurn(true);
            } else {
                const int fish = m_ai.ChooseFish();
                // FISHING has to be set before the script runs: ReceiveFishedCard turns it into
                // the previous stage, where the book check reads it to know that a card was
                // fished.
                m_state.SetGoFishGameStage(GOFISH_GS_FISHING, true);
                m_hooks.StartFishForCardsAnimation(fish);
            }
            break;
        case GOFISH_GS_REFILLED:
            // FinishRefill replaces REFILLED with CHECKING_BOOKS in the same call, so it serves
            // only as a previous stage and no step should find it.
            GAME_ASSERT("false");
            break;
        case GOFISH_GS_REFILLING_HAND:
            m_hooks.StartRefillEmptyHandAnimation();
            break;
        default:
            // A script or a click moves the game on.
            break;
    }
}

// Pairs with ChooseCardToAsk in either order: each stores its half and starts the request only
// when the other half is set. Index 0 is a real card and seat 0 a real seat, so -1 stands for no
// choice.
void GoFishGame::ChoosePlayerToAsk(int seat) {
    if (m_state.GetGoFishGameStage() != GOFISH_GS_ASKING_FOR_CARDS)
        GAME_ASSERT("m_state.GetGoFishGameStage() == GOFISH_GS_ASKING_FOR_CARDS");
    if (seat < 0 || seat >= GOFISH_NUM_PLAYERS || seat == m_state.GetCurrentPlayer()) {
        GAME_ASSERT("seat != m_state.GetCurrentPlayer()");
        return;
    }
    m_state.SetChosenPlayer(seat);
    m_hooks.RefreshDisplay();
    if (m_state.GetChosenCardIndex() >= 0) m_hooks.StartAskForCardsAnimation();
}

void GoFishGame::ChooseCardToAsk(int index) {
    if (m_state.GetGoFishGameStage() != GOFISH_GS_ASKING_FOR_CARDS)
        GAME_ASSERT("m_state.GetGoFishGameStage() == GOFISH_GS_ASKING_FOR_CARDS");
    if (index < 0 || index >= m_state.GetPlayerHandSize(m_state.GetCurrentPlayer())) {
        GAME_ASSERT("index >= 0 && index < GetPlayerHandSize(p)");
        return;
    }
    m_state.SetChosenCardIndex(index);
    m_hooks.RefreshDisplay();
    if (m_state.GetChosenPlayer() >= 0) m_hooks.StartAskForCardsAnimation();
}

void GoFishGame::UpdateStatistics() {
    if (!m_state.IsGameOver()) GAME_ASSERT("m_state.IsGameOver()");
    uint8_t* block = m_hooks.GetGameData();
    GoFishGameData data;
    if (!data.Read(block, GOFISH_GAME_DATA_SIZE)) return;
    // The counters stop at their largest value.
    if (data.m_nGamesPlayed < INT32_MAX) data.m_nGamesPlayed++;
    // A tie for the most books counts as a win.
    if (m_state.DidHumanWinGame(true) && data.m_nGamesWon < INT32_MAX) data.m_nGamesWon++;
    data.Write(block, GOFISH_GAME_DATA_SIZE);
    m_hooks.SaveCurrentPlayer();
}

bool GoFishGame::SaveState(uint8_t* destination, size_t size) const {
    return m_state.Snapshot().Write(destination, size);
}

bool GoFishGame::RestoreState(const uint8_t* source, size_t size) {
    GoFishStateBlock block;
    if (!block.Read(source, size)) {
        GAME_ASSERT("false");
        return false;
    }
    m_hooks.ResetDisplay();
    m_bBusy = false;
    m_state.Live() = block;
    // The pond and the blinking bottle are started by the DEALT step and WaitForGoFish, which a
    // restored game may already have passed, so both are started again here. The cue then makes
    // Advance take up the restored stage.
    m_hooks.StartPond();
    if (m_state.GetGoFishGameStage() == GOFISH_GS_WAITING_FOR_GO_FISH)
        m_hooks.StartBottleBlinking(m_state.GetChosenPlayer());
    m_hooks.RefreshDisplay();
    CueRoomScript(0);
    return true;
}

// The named cards are swapped into their places from wherever the deal put them, so the pack
// stays whole and every hand keeps its five cards. A token that is not a card of the pack, or a
// card named before, leaves its place as dealt.
void GoFishGame::LoadPresetDeal() {
    const CardDebugDeal deal("GoFish");
    if (deal.HasSettings()) {
        LogicalDeck places;
        // Hands and stock are laid out in one row so that a swap can cross between them: seat 2,
        // slot 3 is place 2 * 5 + 3 = 13, and the stock starts at 4 * 5 = 20. The state is written
        // only after the last swap.
        places.numCards = GOFISH_DECK_SIZE;
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
            for (int i = 0; i < GOFISH_DEAL_SIZE; i++)
                places.cards[seat * GOFISH_DEAL_SIZE + i] = m_state.GetHandCard(seat, i);
        for (int i = 0; i < GOFISH_STOCK_SIZE; i++)
            places.cards[kPresetStockStart + i] = m_state.GetStockCard(i);

        // Shared by all the lists, so a card named for one seat is not placed again by a later
        // list. A card that could not be moved is taken out of the set again.
        CardSet placed;
        auto place = [&](const std::string& text, int first, int count) {
            CardCode named[GOFISH_STOCK_SIZE] = {};
            CardDebugDeal::ReadCards(text, named, count, &placed);
            for (int n = 0; n < count; n++)
                if (named[n] != EMPTY_CARD && !places.MoveCardTo(named[n], first + n))
                    placed.Remove(named[n]);
        };
        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
            place(deal.ReadText(deal.GetHandKey(seat), kPresetHandTextSize), seat * GOFISH_DEAL_SIZE,
                  GOFISH_DEAL_SIZE);
        place(deal.ReadText(deal.GetKey("DrawPile"), kPresetPileTextSize), kPresetStockStart,
              GOFISH_STOCK_SIZE);

        for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
            for (int i = 0; i < GOFISH_DEAL_SIZE; i++)
                m_state.SetHandCard(seat, i, places.cards[seat * GOFISH_DEAL_SIZE + i]);
        for (int i = 0; i < GOFISH_STOCK_SIZE; i++)
            m_state.SetStockCard(i, places.cards[kPresetStockStart + i]);
        m_state.SetDealer(deal.ReadDealer(m_state.GetDealer(), GOFISH_NUM_PLAYERS));
    }
    // Runs with or without settings, and only after the dealer may have changed. The opening book
    // check starts with this player.
    m_state.SetCurrentPlayer(GoFishState::GetNextSeat(m_state.GetDealer()));

    CardDebugDeal::LogTitle();
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        deal.LogHand(seat, m_state.GetHand(seat), GOFISH_DEAL_SIZE);
    deal.LogCards(deal.GetKey("DrawPile"), m_state.GetStock(), GOFISH_STOCK_SIZE);
    deal.LogDealer(m_state.GetDealer());
}

void GoFishGame::CheckRewardTriggers(int event, int seat) {
    if (!m_hooks.AreRewardsEnabled() || m_hooks.IsTutorialRunning() || m_hooks.IsSaveBlocked()) return;
    if (seat < 0 || seat >= GOFISH_NUM_PLAYERS || m_state.IsPlayerAI(seat)) return;
    auto award = [&](int id) { m_hooks.AwardReward(seat, id); };
    switch (event) {
        case GOFISH_REWARD_REFILLED:
            if (m_state.IsStockAvailable()) award(98);
            break;
        case GOFISH_REWARD_FISHED_RANK:
            award(93);
            break;
        case GOFISH_REWARD_BOOK: {
            if (m_state.IsOpeningRound()) {
                award(92);
                break;
            }
            // Sorts the other seats by what they gave up: 3 cards from one seat set threeFromOne,
            // while 2 from one and 1 from another make seatsTakenFrom 2 and earn 95. Awards 95 and
            // 96 therefore exclude each other.
            bool threeFromOne = false;
            int seatsTakenFrom = 0;
            for (int other = 0; other < GOFISH_NUM_PLAYERS && !threeFromOne; other++) {
                if (other == seat) continue;
                const int taken = m_state.GetCardsTakenFrom(seat, other);
                if (taken == 3)
                    threeFromOne = true;
                else if (taken > 0)
                    seatsTakenFrom++;
            }
            if (!threeFromOne && seatsTakenFrom == 2) award(95);
            // The book was completed by a fished card of another rank than the one asked for.
            if (m_state.GetPreviousStage() == GOFISH_GS_FISHING && !m_state.DrewAskedRank()) award(94);
            if (threeFromOne) award(96);
            if (m_state.GetTurnBookCount(seat) == 3) award(97);
            break;
        }
        case GOFISH_REWARD_GAME_OVER: {
            if (!m_state.IsTie() && m_state.GetLeadingSeat(true) == seat) award(88);
            const int books = m_state.GetBookCount(seat);
            if (books == 9)
                award(91);
            else if (books == 8)
                award(90);
            else if (books == 7)
                award(89);
            break;
        }
        default:
            GAME_ASSERT("false");
            break;
    }
}

// ---- Moves ----

int GoFishGame::DealCard(LogicalDeck& deck, int cardsDealt) {
    // With dealer 2 the first card goes to (2 + 1 + 0) % 4 = 3, the second to seat 0, and card
    // number 19 to (2 + 1 + 19) % 4 = 2, so the dealer gets the last one.
    const int seat = (m_state.GetDealer() + 1 + cardsDealt) % GOFISH_NUM_PLAYERS;
    m_state.AddCards(seat, deck.DealCard(), EMPTY_CARD, EMPTY_CARD);
    return seat;
}

void GoFishGame::FinishDeal(LogicalDeck& deck) {
    // EMPTY_CARD fills the remaining places if the deck runs short. The stock has to be complete
    // before LoadPresetDeal, which swaps cards between it and the hands.
    for (int i = 0; i < GOFISH_STOCK_SIZE; i++)
        m_state.SetStockCard(i, deck.IsEmpty() ? EMPTY_CARD : deck.DealCard());
    m_state.SetStockPosition(0);
    LoadPresetDeal();
    m_state.SetGoFishGameStage(GOFISH_GS_DEALT, true);
}

CardCode GoFishGame::RefillCard(int seat) {
    if (!m_state.IsStockAvailable()) return EMPTY_CARD;
    const CardCode card = m_state.DrawFromStock();
    m_state.AddCards(seat, card, EMPTY_CARD, EMPTY_CARD);
    return card;
}

// Leaves the kind of refill behind as the previous stage. One at the start of a turn leaves
// REFILLING_HAND, and the player goes on to ask; any other leaves REFILLED, which makes the book
// check pass the turn.
void GoFishGame::FinishRefill(int seat) {
    // A hand that ran empty in the middle of a turn: the turn passes unless a book turns up.
    if (m_state.GetGoFishGameStage() != GOFISH_GS_REFILLING_HAND)
        m_state.SetGoFishGameStage(GOFISH_GS_REFILLED, true);
    CheckRewardTriggers(GOFISH_REWARD_REFILLED, seat);
    m_state.SetGoFishGameStage(GOFISH_GS_CHECKING_BOOKS, true);
}

int GoFishGame::LayDownBook(int i1, int i2, int i3, int i4) {
    const int cur = m_state.GetCurrentPlayer();
    const int indices[4] = {i1, i2, i3, i4};
    const int rank = GetRank(m_state.GetHandCard(cur, i1));
    // All four must share one rank and differ from one another: indices 0, 1, 1, 4 fail even when
    // the ranks match, since they name only three cards. This is settled before anything changes,
    // so the retry starts from an untouched hand.
    bool book = rank >= TWO && rank <= ACEHIGH;
    for (int a = 0; a < 4; a++) {
        book = book && GetRank(m_state.GetHandCard(cur, indices[a])) == rank;
        for (int b = a + 1; b < 4; b++) book = book && indices[a] != indices[b];
    }
    // The indices no longer name a book: take the one the hand holds.
    if (!book) {
        GAME_ASSERT("false");
        if (!m_state.FindFourOfAKind(&i1, &i2, &i3, &i4)) return GOFISH_BOOK_HAND_HOLDS_CARDS;
        return LayDownBook(i1, i2, i3, i4);
    }
    DebugLog("Removing four cards whose ranks are %i.\n", rank);
    m_state.SetBookCount(cur, m_state.GetBookCount(cur) + 1);
    m_ai.NoteBook(rank);
    m_state.RemoveCards(cur, i1, i2, i3, i4);

    int followUp = GOFISH_BOOK_HAND_HOLDS_CARDS;
    // An emptied hand sets no stage here, as the follow-up decides. Passing false with
    // CHECKING_BOOKS keeps FISHING as the previous stage, which both the next book check and the
    // reward for a book of another rank read.
    if (m_state.GetPlayerHandSize(cur) > 0) {
        if (!m_state.IsOpeningRound()) {
            // Fished a card of another rank: the turn passes after the next book check.
            if (m_state.GetPreviousStage() == GOFISH_GS_FISHING && !m_state.DrewAskedRank())
                m_state.SetGoFishGameStage(GOFISH_GS_CHECKING_BOOKS, false);
            else
                m_state.SetGoFishGameStage(GOFISH_GS_ASKING_FOR_CARDS, true);
        }
    } else {
        followUp = m_state.IsOpeningRound() ? GOFISH_BOOK_OPENING_EMPTY : GOFISH_BOOK_REFILL;
    }
    // The order matters: the rewards read the raised count and the numbers of cards taken, which
    // are cleared afterwards so that the next book starts from zero.
    m_state.SetTurnBookCount(cur, m_state.GetTurnBookCount(cur) + 1);
    CheckRewardTriggers(GOFISH_REWARD_BOOK, cur);
    for (int other = 0; other < GOFISH_NUM_PLAYERS; other++)
        if (other != cur) m_state.SetCardsTakenFrom(cur, other, 0);
    return followUp;
}

int GoFishGame::TakeAskedCards(CardCode cards[3]) {
    const int cur = m_state.GetCurrentPlayer();
    const int asked = m_state.GetChosenPlayer();
    const int rank = m_state.GetChosenRank();
    for (int i = 0; i < 3; i++) cards[i] = EMPTY_CARD;
    DebugLog("Player %d asking for cards of rank: %d\n", cur, rank);
    if (asked < 0 || asked >= GOFISH_NUM_PLAYERS || asked == cur || rank < TWO || rank > ACEHIGH) {
        GAME_ASSERT("false");
        return 0;
    }
    int index[3] = {-1, -1, -1};
    int count = m_state.FindRankCards(asked, rank, &index[0], &index[1], &index[2]);
    // Recorded before the early return, so a request that brings nothing is noted too.
    m_ai.RecordAsk(asked, cur, rank, m_state.GetTurnCount());
    if (count <= 0) return 0;
    if (count > 3) {
        GAME_ASSERT("numCards >= 0 && numCards < 4");
        count = 3;
    }
    // The cards are copied out while the indices still match the hand, which RemoveCards changes.
    // They are in no hand until ReceiveAskedCards adds them.
    for (int i = 0; i < count; i++) cards[i] = m_state.GetHandCard(asked, index[i]);
    m_state.SetCardsTakenFrom(cur, asked, count);
    m_state.RemoveCards(asked, index[0], index[1], index[2], -1);
    return count;
}

void GoFishGame::ReceiveAskedCards(const CardCode cards[3]) {
    m_state.AddCards(m_state.GetCurrentPlayer(), cards[0], cards[1], cards[2]);
    // Both choices go back to -1; otherwise the first choice of the next request would find the
    // old other half and start the animation at once.
    m_state.SetChosenPlayer(-1);
    m_state.SetChosenCardIndex(-1);
    m_state.SetGoFishGameStage(GOFISH_GS_CHECKING_BOOKS, true);
}

// Advance has no case for this stage and starts nothing on a cue, so the game waits until
// SayGoFish moves the stage on.
void GoFishGame::WaitForGoFish() {
    m_state.SetGoFishGameStage(GOFISH_GS_WAITING_FOR_GO_FISH, true);
    m_hooks.StartBottleBlinking(m_state.GetChosenPlayer());
}

void GoFishGame::SayGoFish() {
    m_state.SetGoFishGameStage(GOFISH_GS_GO_FISH, true);
}

CardCode GoFishGame::DrawFishCard() {
    return m_state.IsStockAvailable() ? m_state.DrawFromStock() : EMPTY_CARD;
}

bool GoFishGame::CheckFishedCard(CardCode card) {
    // Must run before ReceiveFishedCard, which clears the chosen card. The result is stored
    // because the book check and LayDownBook use it later to choose between another request and
    // passing the turn. EMPTY_CARD does not count as a hit.
    const bool drew = card != EMPTY_CARD && GetRank(card) == m_state.GetChosenRank();
    m_state.SetDrewAskedRank(drew);
    if (drew) CheckRewardTriggers(GOFISH_REWARD_FISHED_RANK, m_state.GetCurrentPlayer());
    return drew;
}

void GoFishGame::ReceiveFishedCard(CardCode card) {
    const int cur = m_state.GetCurrentPlayer();
    m_state.SetChosenCardIndex(-1);
    m_state.SetChosenPlayer(-1);
    if (card != EMPTY_CARD) m_state.AddCards(cur, card, EMPTY_CARD, EMPTY_CARD);
    m_ai.NoteFishDraw(cur);
    m_state.SetGoFishGameStage(GOFISH_GS_CHECKING_BOOKS, true);
}

void GoFishGame::SpeakLine(int event, int count, kivScript* script, int delay) {
    m_ai.SpeakLine(GoFishSeatView(m_state, m_state.GetCurrentPlayer()), event, count, script, delay);
}

#undef GAME_ASSERT
