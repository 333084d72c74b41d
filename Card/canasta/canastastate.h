// The whole position of a four-handed partnership Canasta game and every rule about it: the deal
// and the up-card, draws, taking the discard pile, melds, black threes, the discard, the partner
// question, undo of the turn's melds, the reasons a move is refused, and the scoring of hands and
// games. Runs without any display; the turn flow, the computer player and the table drive it,
// and the room saves its saved copy.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/canasta/canastagamedata.h"
#include "Card/canasta/canastameldplan.h"
#include "Card/canasta/canastaposition.h"
#include "Card/cardgamehost.h"
#include "kivlib/kivlib.h"

enum CanastaSeat { CANASTA_SOUTH = 0, CANASTA_WEST = 1, CANASTA_NORTH = 2, CANASTA_EAST = 3 };

constexpr int CANASTA_GAME_TARGET = 5000;

// Why a move is refused; each has its message.
enum CanastaReason {
    CANASTA_REASON_NONE = 0,
    CANASTA_REASON_MELD_NOT_MET = 1,
    CANASTA_REASON_ILLEGAL_MELD = 2,
    CANASTA_REASON_MUST_MELD_BLACK_THREES = 3,
    CANASTA_REASON_NO_CANASTA = 4,
    CANASTA_REASON_MORE_THAN_THREE_WILDS = 5,
    CANASTA_REASON_NOT_ENOUGH_MELD = 6,
    CANASTA_REASON_ILLEGAL_MELD_LAST = 7,
    CANASTA_REASON_NO_CANASTA_LAST = 8,
    CANASTA_REASON_NO_DRAW_WILD = 9,
    CANASTA_REASON_NO_DRAW_BLACK_THREE = 10,
    CANASTA_REASON_CANNOT_DRAW_NO_MELD = 11,
    CANASTA_REASON_CANNOT_TAKE_FROZEN = 12,
    CANASTA_REASON_CANNOT_TAKE_PLAY = 13,
    CANASTA_REASON_CANNOT_TAKE_EMPTY = 14,
    CANASTA_REASON_MUST_GO_OUT = 15,
    CANASTA_REASON_MUST_NOT_GO_OUT_DISCARD = 16,
    CANASTA_REASON_MUST_NOT_GO_OUT_PLAY = 17,
    CANASTA_REASON_MUST_MELD_AFTER_FROZEN_TAKE = 18,
    CANASTA_REASON_TUTORIAL = 19,
};

// The message of a reason: caption and text keys; null for a reason without one.
struct CanastaReasonText {
    const char* pszCaption;
    const char* pszText;
};
const CanastaReasonText* GetCanastaReasonText(int reason);

// Reward triggers of the descriptor.
enum CanastaReward {
    CANASTA_REWARD_GAME_WON = 16,
    CANASTA_REWARD_THEY_AT_ZERO = 17,
    CANASTA_REWARD_HAND_WON = 18,
    CANASTA_REWARD_OUT_2_CANASTAS = 19,
    CANASTA_REWARD_OUT_3_CANASTAS = 20,
    CANASTA_REWARD_OUT_5_CANASTAS = 21,
    CANASTA_REWARD_OUT_7_CANASTAS = 22,
    CANASTA_REWARD_OUT_9_CANASTAS = 23,
    CANASTA_REWARD_NATURAL_CANASTA = 24,
    CANASTA_REWARD_THEY_NO_MELD = 25,
    CANASTA_REWARD_OUT_STOCK_EMPTY = 26,
    CANASTA_REWARD_FOUR_RED_THREES = 27,
    CANASTA_REWARD_BLACK_THREES = 28,
    CANASTA_REWARD_CONCEALED_LATE = 29,
    CANASTA_REWARD_CONCEALED_EARLY = 30,
    CANASTA_REWARD_ALL_WILDS = 31,
    CANASTA_REWARD_HAND_3000 = 32,
    CANASTA_REWARD_HAND_4000 = 33,
    CANASTA_REWARD_HAND_5000 = 34,
    CANASTA_REWARD_BIG_HAND = 35,
};

class CanastaState : public kivObject {
public:
    // The host answers the profile block (game 10), the seats and the room's modes; null: the
    // defaults of CardGameHost.
    explicit CanastaState(CardGameHost* host = nullptr);

    void SetHost(CardGameHost* host) { m_pHost = host; }
    CardGameHost& Host() const;

    CanastaPosition& Live() { return m_position; }
    const CanastaPosition& Live() const { return m_position; }
    const CanastaPosition& GetUndoPosition() const { return m_undoPosition; }
    const CanastaPosition& GetSavedPosition() const { return m_savedPosition; }
    CanastaSeatRecord& Seat(int seat) { return m_position.m_aSeats[seat & 3]; }
    const CanastaSeatRecord& Seat(int seat) const { return m_position.m_aSeats[seat & 3]; }
    // The saved copy becomes the live position, or (the human's turn after a draw) the undo copy.
    void UpdateSavedPosition(bool fromUndo);

    // The saved-game bytes: the saved copy.
    bool WriteSavedGame(uint8_t* data, size_t size) const { return m_savedPosition.Write(data, size); }
    // The bytes into all three copies; false, and nothing changed, for a short or damaged block.
    bool ReadSavedGame(const uint8_t* data, size_t size);

    static int GetTeam(int seat) { return seat & 1; }
    static int GetPartnerSeat(int seat) { return (seat + 2) % CANASTA_NUM_SEATS; }
    static int NextSeat(int seat) { return (seat + 1) % CANASTA_NUM_SEATS; }
    static bool IsWildCard(CardCode card) { return GetRank(card) == TWO || GetRank(card) == JOKER; }
    static bool IsRedThree(CardCode card) { return GetRank(card) == THREE && IsRedCard(card); }
    static bool IsBlackThree(CardCode card) { return GetRank(card) == THREE && CardIsBlack(card); }
    // Card points, the same in melds and hands.
    static int GetCardPoints(CardCode card);
    // Initial-meld minimum for a running score.
    static int GetMinimumMeldForScore(int score);

    // Card-array counters.
    static int CountCards(const CardCode* cards, int capacity) { return CountPackedCards(cards, capacity); }
    static int CountRank(const CardCode* cards, int capacity, int rank);
    static int CountRankOfSuit(const CardCode* cards, int capacity, int rank, int suit);
    static int CountWildCards(const CardCode* cards, int capacity);
    static bool HasRank(const CardCode* cards, int capacity, int rank);
    static bool HasJoker(const CardCode* cards, int capacity);
    static bool HasWildCard(const CardCode* cards, int capacity);
    // Jokers first, then rank ascending (twos lowest, aces highest), then suit; empty slots last.
    static bool CardSortsAfter(CardCode a, CardCode b);
    static void SortCards(CardCode* cards, int count);
    // Appends to a history list; a full list drops its oldest card.
    static void PushCard(CardCode* cards, CardCode card);

    // Life cycle.
    void Init();
    void NewGame();
    void NewHand();
    // The next stock card, already taken off, onto the discard pile.
    void AddUpCard(CardCode card);

    // Queries.
    int GetCurrentPlayer() const { return m_position.m_nCurrentPlayer; }
    int GetDealer() const { return m_position.m_nDealer; }
    const CardCode* GetDrawPile() const { return m_position.m_aDrawPile; }
    const CardCode* GetDiscardPile() const { return m_position.m_aDiscardPile; }
    const CardCode* GetPlayerHand(int seat) const { return Seat(seat).m_aHand; }
    int CountHand(int seat) const { return CountCards(GetPlayerHand(seat), CANASTA_MAX_CARDS); }
    const CardCode* GetMeldRow(int team, int row) const { return m_position.m_aMelds[team & 1][row]; }
    int CountRow(int team, int row) const { return CountCards(GetMeldRow(team, row), CANASTA_ROW_SIZE); }
    bool GetHasMelded(int team) const { return m_position.m_abHasMelded[team & 1] != 0; }
    int GetDrawPileCount() const { return CountCards(m_position.m_aDrawPile, CANASTA_MAX_CARDS); }
    CardCode GetDrawPileTopCard() const { return m_position.m_aDrawPile[0]; }
    CardCode RemoveDrawPileTopCard();
    int GetDiscardPileCount() const { return CountCards(m_position.m_aDiscardPile, CANASTA_MAX_CARDS); }
    CardCode GetDiscardPileTopCard() const;
    void RemoveDiscardPileTopCard();
    bool IsPileFrozen() const;
    int FindRedThreeHolder() const;
    int FindReplacementDrawer() const;
    bool HasCanasta(int team) const;
    int CountNaturalCanastas(int team) const;
    int CountMixedCanastas(int team) const;
    bool HasMeldForCard(CardCode card) const;
    bool AreMeldsValid(int team) const;
    bool IsUntouched() const;
    bool IsBeforeFirstHumanDraw() const { return !m_position.m_bHumanHasDrawn; }
    bool IsHuman(int seat) const { return Host().IsPlayerHuman(seat); }
    bool IsHumanTeam(int seat) const { return IsHuman(seat) || IsHuman(GetPartnerSeat(seat)); }
    bool IsHandOver() const;
    // The table is empty: the next hand is to be dealt.
    bool NeedsDeal() const;

    // Moves; none checks legality (the IsLegal... checks do that beforehand).
    void DrawCard(int seat, CardCode card);
    void MeldCard(int seat, CardCode card, int row);
    void MeldDiscardTopCard(int seat, CardCode card, int row);
    void PickUpDiscardPile(int seat);
    void Discard(int seat, CardCode card);
    void SetAskedPartner(int seat, bool asked);
    void SetPartnerAnswer(int answeringSeat, bool answer);
    void UndoMelds();
    // The plays (card and row, in order, each list cleared first and ended by an empty card) that
    // make the seat's team rows match the plan. Gives their count.
    int BuildMeldSequence(int seat, const CanastaMeldPlan& plan, CardCode* cards, int32_t* rows) const;

    // Legality; each sets the reason (0 first) and is true for a legal move.
    bool IsLegalDiscard(int seat, CardCode card, int& reason) const;
    bool IsLegalMeld(int seat, CardCode card, int row, int& reason) const;
    bool IsLegalPileTake(int seat, CardCode topCard, int& reason) const;
    bool CanMeldBlackThrees(int seat) const;
    bool IsPileTakeComplete(int seat) const;

    // Scoring and game end.
    int GetMinimumMeld(int team) const { return GetMinimumMeldForScore(m_position.m_anScore[team & 1]); }
    int GetMeldValue(int team) const;
    int GetHandValue(int seat) const;
    void UpdateHasMelded(int seat);
    int GetShownMeldValue(int team) const;
    int ScoreTeam(int team, bool awardRewards);
    void ScoreHand();
    bool IsGameOver() const;
    int GetWinningTeam() const;
    int GetScore(int seat) const { return m_position.m_anScore[GetTeam(seat)]; }
    void SetScore(int seat, int value) { m_position.m_anScore[GetTeam(seat)] = value; }
    bool IsLeading(int seat) const { return GetScore(seat) > GetScore(NextSeat(seat)); }
    // A trigger of the descriptor, passed on only with rewards on, outside the tutorial and a
    // replayed hand.
    void AwardReward(int trigger);

    // Options and statistics, in the signed-in player's block of game 10.
    CanastaSettings ReadSettings() const;
    void WriteSettings(const CanastaSettings& settings);
    int GetSkillSetting() const { return ReadSettings().m_nSkillLevel; }
    void SetSkillSetting(int level);
    // The human's partner always plays as an expert.
    int GetSkillLevel(int seat) const;

private:
    // The checks every legality test starts with: the seat is to act and holds the real card.
    bool IsOwnCard(int seat, CardCode card) const;
    void SetEvent(int event, int seat);
    void CheckAllWildsReward(CardCode card);
    void CheckBigHandReward(int seat);
    void SaveUndoPoint() { m_undoPosition = m_position; }
    int CountRowWilds(int team, int row) const;

    CardGameHost* m_pHost = nullptr;
    CanastaPosition m_position;
    CanastaPosition m_undoPosition;
    CanastaPosition m_savedPosition;
};
