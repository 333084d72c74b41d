// One record of a Bridge hand in progress: the rubber, the deal, the auction, the tricks and
// the turn flow's resume flags. Its 1768-byte little-endian layout is what saved games hold.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/card/cardcode.h"

// Seats in playing order; the seat is also the shell's player slot.
enum BridgeSeat { SOUTH = 0, WEST = 1, NORTH = 2, EAST = 3 };

constexpr int BRIDGE_NUM_PLAYERS = 4;
constexpr int BRIDGE_NUM_TRICKS = 13;
constexpr int BRIDGE_SEAT_CALL_SLOTS = 80;
constexpr int BRIDGE_SCORE_ROWS = 16;
constexpr size_t BRIDGE_HAND_STATE_SIZE = 1768;
// A saved game: the live record, then the start-of-auction copy.
constexpr size_t BRIDGE_SAVED_GAME_SIZE = 2 * BRIDGE_HAND_STATE_SIZE;

// Call codes: a bid is 5 x level + denomination - 2.
enum BridgeCall {
    BRIDGE_CALL_NONE = 0,
    BRIDGE_CALL_PASS = 1,
    BRIDGE_CALL_DOUBLE = 2,
    BRIDGE_CALL_REDOUBLE = 3,
    BRIDGE_CALL_1C = 4,
    BRIDGE_CALL_7NT = 38,
};

enum BridgeDenomination {
    BRIDGE_DENOMINATION_NOBID = 0,
    BRIDGE_DENOMINATION_CLUBS = 1,
    BRIDGE_DENOMINATION_DIAMONDS = 2,
    BRIDGE_DENOMINATION_HEARTS = 3,
    BRIDGE_DENOMINATION_SPADES = 4,
    BRIDGE_DENOMINATION_NOTRUMP = 5,
};

inline int BridgeBidCode(int level, int denomination) {
    return 5 * level + denomination - 2;
}
inline int BridgeBidLevel(int code) {
    return (code - BRIDGE_CALL_1C) / 5 + 1;
}
inline int BridgeBidDenomination(int code) {
    return (code - BRIDGE_CALL_1C) % 5 + 1;
}
inline bool IsBridgeBid(int code) {
    return code >= BRIDGE_CALL_1C && code <= BRIDGE_CALL_7NT;
}

// The suit a contract's denomination makes trumps; 0 in notrump or with no bid.
inline int BridgeTrumpSuit(int denomination) {
    return denomination >= BRIDGE_DENOMINATION_CLUBS && denomination <= BRIDGE_DENOMINATION_SPADES
               ? denomination
               : 0;
}
// Whether `challenger` takes the trick from `winner` with `trump` trumps; no card takes nothing.
bool BridgeCardBeats(CardCode challenger, CardCode winner, int trump);
// The seat that wins a trick led by `leader`, the cards by seat.
int BridgeTrickWinner(int leader, const CardCode* cards, int trump);

// Rows of the score table, per side (0 North-South, 1 West-East).
enum BridgeScoreRow {
    BRIDGE_ROW_GAME1 = 0,  // rubber: trick points of games 1 to 3 in rows 0 to 2
    BRIDGE_ROW_GAMESWON = 3,
    BRIDGE_ROW_PARTSCORE = 4,  // four-deal: the running part score
    BRIDGE_ROW_DEAL1 = 5,      // four-deal: trick points of deals 1 to 4 in rows 5 to 8
    BRIDGE_ROW_PREMIUMS = 9,   // every hand before the last one scored
    BRIDGE_ROW_OVERTRICKS = 10,
    BRIDGE_ROW_UNDERTRICKS = 11,
    BRIDGE_ROW_HONOURS = 12,
    BRIDGE_ROW_INSULT = 13,
    BRIDGE_ROW_SLAM = 14,
    BRIDGE_ROW_BONUS = 15,  // rubber bonus, or four-deal game and part-score bonus
};

struct BridgeSeatAuction {
    int32_t position = 0;  // 0 for the dealer .. 3
    int32_t calls[BRIDGE_SEAT_CALL_SLOTS] = {};
};

struct BridgeTrickRecord {
    int32_t leader = -1;  // -1 before it is played
    CardCode cards[BRIDGE_NUM_PLAYERS] = {};
};

struct BridgePlayerCards {
    CardCode cardPlayed = EMPTY_CARD;       // in the current trick
    CardCode hand[BRIDGE_NUM_TRICKS] = {};  // held cards first
};

struct BridgeHandState {
    int32_t rubberCount = 0;
    uint8_t fourDealBridge = 0;
    int32_t handNumber = 0;
    int32_t trickNumber = 0;  // 0 before the deal, 1 through the auction and trick 1, 14 when done
    int32_t dealer = 0;
    int32_t trickLeader = 0;
    uint8_t vulnerable[2] = {};
    int32_t score[BRIDGE_SCORE_ROWS][2] = {};
    uint8_t rubberNotStarted = 0;
    uint8_t playStarted = 0;
    uint8_t humanPlaysDeclarerSide = 0;
    uint8_t doubleDummy = 0;
    uint8_t claimOffered = 0;
    uint8_t rubberScoreShown = 0;
    uint8_t handEndDone = 0;
    uint8_t rubberEndDone = 0;
    uint8_t trickSweepStarted = 0;
    uint8_t callDelayDone = 0;
    uint8_t callRemarkPending = 0;
    uint8_t passedOut = 0;
    uint8_t playDelayDone = 0;
    int32_t activeSeat = -1;
    uint8_t auctionFinished = 0;
    BridgeSeatAuction auction[BRIDGE_NUM_PLAYERS] = {{0, {}}, {1, {}}, {2, {}}, {3, {}}};
    int32_t callCount = 0;
    int32_t contractDenomination = BRIDGE_DENOMINATION_NOBID;
    int32_t contractLevel = 0;
    int32_t contractDoubles = 0;
    int32_t declarer = BRIDGE_NUM_PLAYERS;
    uint8_t humanOvertricks = 0;
    uint8_t gameInOneHand = 0;
    uint8_t shutoutGame = 0;
    uint8_t cleanGame = 0;
    BridgeTrickRecord tricks[BRIDGE_NUM_TRICKS];
    BridgePlayerCards players[BRIDGE_NUM_PLAYERS];

    bool Write(uint8_t* data, size_t size) const;
    // False, and nothing changed, when the data is short or holds a value the game cannot reach
    // (see IsUsable).
    bool Read(const uint8_t* data, size_t size);
    // Every seat, count, call, contract part and flag in range, and every card a real card held
    // once across the hands, the current trick and the finished tricks.
    bool IsUsable() const;

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.rubberCount);
        io.Field(d.fourDealBridge);
        io.Pad(3);
        io.Field(d.handNumber);
        io.Field(d.trickNumber);
        io.Field(d.dealer);
        io.Field(d.trickLeader);
        io.Field(d.vulnerable[0]);
        io.Field(d.vulnerable[1]);
        io.Pad(2);
        for (auto& row : d.score) {
            io.Field(row[0]);
            io.Field(row[1]);
        }
        for (auto* flag :
             {&d.rubberNotStarted, &d.playStarted, &d.humanPlaysDeclarerSide, &d.doubleDummy, &d.claimOffered,
              &d.rubberScoreShown, &d.handEndDone, &d.rubberEndDone, &d.trickSweepStarted, &d.callDelayDone,
              &d.callRemarkPending, &d.passedOut, &d.playDelayDone})
            io.Field(*flag);
        io.Pad(3);
        io.Field(d.activeSeat);
        io.Field(d.auctionFinished);
        io.Pad(3);
        for (auto& seat : d.auction) {
            io.Field(seat.position);
            for (auto& call : seat.calls) io.Field(call);
        }
        io.Field(d.callCount);
        io.Field(d.contractDenomination);
        io.Field(d.contractLevel);
        io.Field(d.contractDoubles);
        io.Field(d.declarer);
        io.Field(d.humanOvertricks);
        io.Field(d.gameInOneHand);
        io.Field(d.shutoutGame);
        io.Field(d.cleanGame);
        for (auto& trick : d.tricks) {
            io.Field(trick.leader);
            for (auto& card : trick.cards) io.Field(card);
        }
        for (auto& player : d.players) {
            io.Field(player.cardPlayed);
            for (auto& card : player.hand) io.Field(card);
        }
    }
};
