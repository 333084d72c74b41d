// One Canasta position: the stock, the discard pile, the four seats' hands and histories, both
// teams' meld rows, the scores and the step flags of the turn flow. Its 5,556-byte little-endian
// layout is the Canasta room's saved game; the rules state keeps three of them (live, undo point,
// saved copy).
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "shell/card/cardcode.h"

constexpr int CANASTA_MAX_CARDS = 108;
constexpr int CANASTA_NUM_SEATS = 4;
constexpr int CANASTA_NUM_TEAMS = 2;
constexpr int CANASTA_MELD_ROWS = 15;
constexpr int CANASTA_ROW_SIZE = 11;
constexpr int CANASTA_DEAL_SIZE = 11;
constexpr size_t CANASTA_POSITION_SIZE = 5556;
// A team's score stays within this either way: far beyond the target and any hand's swing, and
// the scoring holds it there.
constexpr int kCanastaScoreLimit = 30000;

// Meld rows: 4 to 14 by rank, 3 the red threes, 2 the black threes.
constexpr int CANASTA_ROW_BLACK_THREES = 2;
constexpr int CANASTA_ROW_RED_THREES = 3;
constexpr int CANASTA_FIRST_RANK_ROW = 4;
constexpr int CANASTA_LAST_RANK_ROW = 14;

// Table events for the characters' lines (m_nEvent).
enum CanastaEvent {
    CANASTA_EVENT_NONE = -1,
    CANASTA_EVENT_RED_THREE = 0,
    CANASTA_EVENT_INITIAL_MELD = 1,
    CANASTA_EVENT_BIG_PILE = 2,
    CANASTA_EVENT_MEDIUM_PILE = 3,
    CANASTA_EVENT_SMALL_PILE = 4,
    CANASTA_EVENT_CANASTA = 5,
    CANASTA_EVENT_ASKS = 6,
    CANASTA_EVENT_SAYS_NO = 7,
    CANASTA_EVENT_SAYS_YES = 8,
    CANASTA_EVENT_STOCK_OUT = 9,
    CANASTA_EVENT_WENT_OUT = 10,
    CANASTA_EVENT_GAME_OVER = 11,
};

struct CanastaSeatRecord {
    CardCode m_aHand[CANASTA_MAX_CARDS] = {};
    // Every card the seat melded this hand, the taken discard top included, oldest first.
    CardCode m_aMeldedCards[CANASTA_MAX_CARDS] = {};
    CardCode m_aDiscardedCards[CANASTA_MAX_CARDS] = {};
    // Cards taken with the discard pile and still held: every seat knows them.
    CardCode m_aPickedUpCards[CANASTA_MAX_CARDS] = {};
    // Discard tops passed up by drawing from the stock after the team melded.
    CardCode m_aPassedCards[CANASTA_MAX_CARDS] = {};
    uint8_t m_bHasDrawn = 0;
    uint8_t m_bOwesReplacement = 0;
    uint8_t m_bTookPile = 0;
    uint8_t m_bAskedPartner = 0;
    int32_t m_nFrozenTakeMelded = 0;
    uint8_t m_bMeldedEarlier = 0;
    int32_t m_nPartnerAnswer = -1;  // -1 not asked, 0 no, 1 yes
};

struct CanastaPosition : CardStateBlock<CanastaPosition, CANASTA_POSITION_SIZE> {
    uint8_t m_aReserved[16] = {};
    CardCode m_aDrawPile[CANASTA_MAX_CARDS] = {};     // next card at index 0
    CardCode m_aDiscardPile[CANASTA_MAX_CARDS] = {};  // bottom at index 0
    CanastaSeatRecord m_aSeats[CANASTA_NUM_SEATS];
    int32_t m_anScore[CANASTA_NUM_TEAMS] = {};
    int32_t m_anMinimumMeld[CANASTA_NUM_TEAMS] = {};
    CardCode m_aMelds[CANASTA_NUM_TEAMS][CANASTA_MELD_ROWS][CANASTA_ROW_SIZE] = {};
    uint8_t m_abHasMelded[CANASTA_NUM_TEAMS] = {};
    int8_t m_nCurrentPlayer = 0;
    int8_t m_nDealer = 0;
    int32_t m_nGameNumber = -1;
    int32_t m_nHandNumber = 0;
    uint8_t m_bUpCardSettled = 0;
    uint8_t m_bCanUndo = 0;
    uint8_t m_bStockExhausted = 0;
    int32_t m_nFrozenTakeRank = -1;
    int32_t m_nDrawCount = 0;
    int32_t m_nActiveSeat = -1;
    int32_t m_nGoOutQuestion = 0;  // 0 none, 1 just asked, 2 announced
    uint8_t m_bHumanHasDrawn = 0;
    uint8_t m_bHandScored = 0;
    uint8_t m_bGameRecorded = 0;
    uint8_t m_bAIPauseDone = 0;
    uint8_t m_bStandingsShown = 0;
    uint8_t m_bAllWildsRewarded = 0;
    uint8_t m_bBigHandRewarded = 0;
    int32_t m_nEvent = CANASTA_EVENT_NONE;
    int32_t m_nEventSeat = -1;

    // A saved block reads only what it saves back byte for byte.
    static constexpr bool kExactBytes = true;

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a position the rules cannot play on from: a seat,
    // counter, flag or question state out of range, a card code that is not a Canasta card, a
    // card after the end of its array, a meld row holding a card of another rank, a minimum
    // meld in play that is not its team's score's, or stock, pile, hands and meld rows together
    // not the 108 cards once (an empty table between hands passes).
    static bool IsUsable(const CanastaPosition& b);
};
extern template struct CardStateBlock<CanastaPosition, CANASTA_POSITION_SIZE>;

// A code of the Canasta pack: ranks 2 to ace of the four suits, and the jokers of clubs and
// diamonds.
bool IsCanastaCard(CardCode card);
