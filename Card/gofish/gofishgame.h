// The Go Fish turn flow: one step function that looks at the game stage and starts the next
// animation script, waits for the human, or has the room script call it again after a pause.
// It also holds the moves: the position changes each animation script makes as its cards
// arrive. The scripts call them, and so does the self-play stand-in, which needs no window.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/gofish/gofishroomhooks.h"
#include "Card/gofish/gofishstate.h"
#include "kivlib/kivlib.h"

class GoFishAI;
class LogicalDeck;

// The events CheckRewardTriggers tests.
enum GoFishRewardEvent {
    GOFISH_REWARD_REFILLED = 0,     // a refill of an empty hand has ended
    GOFISH_REWARD_FISHED_RANK = 1,  // the seat fished the rank it asked for
    GOFISH_REWARD_BOOK = 2,         // the seat laid down a book
    GOFISH_REWARD_GAME_OVER = 3,
};

// What follows a book laid down (GoFishGame::LayDownBook).
enum GoFishBookFollowUp {
    GOFISH_BOOK_HAND_HOLDS_CARDS = 0,  // the book script remarks on it (line event 6)
    GOFISH_BOOK_OPENING_EMPTY = 1,     // the book script ends
    GOFISH_BOOK_REFILL = 2,            // a refill of the empty hand follows
};

class GoFishGame : public kivObject {
public:
    GoFishGame(GoFishState* state, GoFishAI* ai, GoFishRoomHooks* hooks);
    ~GoFishGame() override = default;

    // Clears both flags and hands the Go Fish topics to the card tutorial panel.
    void InitTutorialPanel();
    void NewGame();
    // One step of the flow, run on every cue of the room script.
    void Advance();
    void StartTurn(bool newTurn);
    // The human's two choices; the second one made starts the request.
    void ChoosePlayerToAsk(int seat);
    void ChooseCardToAsk(int index);
    void UpdateStatistics();
    // The snapshot block as saved games hold it; false when the buffer is too small.
    bool SaveState(uint8_t* destination, size_t size) const;
    // False, and nothing changed, for a short or damaged block.
    bool RestoreState(const uint8_t* source, size_t size);
    // Debugging, at the end of every deal: cards from the settings keys "GoFishSouthHand" to
    // "GoFishEastHand" and "GoFishDrawPile" (card texts), the dealer from "GoFishDealer".
    void LoadPresetDeal();
    void CheckRewardTriggers(int event, int seat);

    // Set while a script that must not be interrupted runs; the table ignores clicks then.
    bool IsBusy() const { return m_bBusy; }
    void SetBusy(bool busy) { m_bBusy = busy; }
    bool IsWinShown() const { return m_bWinShown; }
    // A pause by the signed-in player's pace: kind 2 pace x 10, kind 3 at least 45 ticks.
    int GetPause(int kind) { return m_hooks.GetPaceSetting(kind); }

    // ---- Moves ----
    // Deal: card number cardsDealt (0 to 19) of the deck to its seat, clockwise from the seat
    // after the dealer; returns the seat.
    int DealCard(LogicalDeck& deck, int cardsDealt);
    // After the 20th card: the rest of the deck becomes the stock, then the debugging deal.
    void FinishDeal(LogicalDeck& deck);
    // Refill: one card of the stock into the seat's hand; EMPTY_CARD when the stock is empty.
    CardCode RefillCard(int seat);
    void FinishRefill(int seat);
    // The current player's book at the four hand indices goes down.
    int LayDownBook(int i1, int i2, int i3, int i4);
    // Request: the asked seat gives up its cards of the chosen rank into `cards` (three at
    // most, EMPTY_CARD after them); returns their number.
    int TakeAskedCards(CardCode cards[3]);
    void ReceiveAskedCards(const CardCode cards[3]);
    // The asked seat, a human, holds none: the game waits for the human's "Go Fish".
    void WaitForGoFish();
    // "Go Fish" is said: the current player must fish.
    void SayGoFish();
    // Fish: the card drawn from the pond; EMPTY_CARD when the stock is empty.
    CardCode DrawFishCard();
    // Whether the card is of the asked rank (the player then asks again); records it.
    bool CheckFishedCard(CardCode card);
    void ReceiveFishedCard(CardCode card);
    // A character's remark on a game event (GoFishAI::SpeakLine), as the table shows it.
    void SpeakLine(int event, int count, kivScript* script, int delay);

private:
    void CueRoomScript(int ticks);
    bool OtherSeatHoldsCards(int seat) const;

    GoFishState& m_state;
    GoFishAI& m_ai;
    GoFishRoomHooks& m_hooks;
    bool m_bBusy = false;
    bool m_bWinShown = false;
};
