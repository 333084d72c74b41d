// The Go Fish computer player. One object serves every computer seat. It remembers what the
// table has shown (who asked for which rank and when, who had to give a rank away or go
// fishing, and how many cards each has drawn since) and is handed a GoFishSeatView of the
// deciding seat for each choice, so it sees only what that seat may see.
#pragma once

#include <cstdint>

#include "Card/gofish/gofishroomhooks.h"
#include "Card/gofish/gofishseatview.h"
#include "kivlib/kivlib.h"

class kivScript;

// The game events a character may remark on (GoFishAI::SpeakLine).
enum GoFishLineEvent {
    GOFISH_LINE_ASKING = 1,       // the ask begins
    GOFISH_LINE_REQUEST = 2,      // the request is spoken
    GOFISH_LINE_GO_FISH = 3,      // the asked seat has none
    GOFISH_LINE_HAND_OVER = 4,    // the asked seat hands over `count` cards
    GOFISH_LINE_FISHED_RANK = 5,  // a player fished the rank it asked for
    GOFISH_LINE_BOOK = 6,         // a book was laid down and the hand is not empty
    GOFISH_LINE_HAND_END = 7,     // the hand is over but the game is not
    GOFISH_LINE_GAME_OVER = 8,
};

// A computer seat's request: the index of a card of its hand and the seat asked; -1 for none.
struct GoFishRequest {
    int cardIndex = -1;
    int seat = -1;
};

class GoFishAI : public kivObject {
public:
    explicit GoFishAI(GoFishRoomHooks* hooks);
    ~GoFishAI() override = default;

    void Init() { NewHand(); }
    void NewHand();
    // After every request of the turn `turn`, answered or not; fromSeat -1 when no seat was asked.
    void RecordAsk(int fromSeat, int askerSeat, int rank, int turn);
    // After the seat's fished card has joined its hand.
    void NoteFishDraw(int seat);
    // When a book of the rank is laid down.
    void NoteBook(int rank);
    // The request of the seat to move, a computer's. The turn flow asks only while another seat
    // holds cards.
    GoFishRequest ChooseRequest(const GoFishSeatView& view);
    // The pond fish (0 to 4) that becomes the fished card; -1, reported, when none is visible.
    int ChooseFish();
    // The character remark of a game event, seen from the seat to move; when nobody speaks, the
    // script (if any) is cued after `delay` ticks instead.
    void SpeakLine(const GoFishSeatView& table, int event, int count, kivScript* script, int delay);

    // The memory entry of a seat and rank: 0 nothing known, n > 0 asked for it at turn n, -1
    // holds none, -k holds none and has drawn k - 1 cards since.
    int GetMemory(int seat, int rank) const;
    // Turns a positive entry is trusted for at a skill level.
    static int GetMemoryWindow(int skill);

private:
    static bool IsEntry(int seat, int rank);
    int8_t* Entry(int seat, int rank);
    int RandomOtherSeat() const;

    GoFishRoomHooks* m_pHooks;
    int8_t m_aMemory[GOFISH_NUM_PLAYERS][GOFISH_NUM_RANKS] = {};
};
