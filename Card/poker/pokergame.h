// The poker table: the eight seats and the widow, the deck and the discard pile, the pot of the
// hand, the stakes with their limit multiplier, the variation, the dealer and the seat to act,
// the move record every decision passes through, the end of a game and the reward check
// (pokergame.cpp); dealing, the debug deal and the pot display (pokergamedeal.cpp). It runs the
// hand's two scripts, the deal and the round flow, and reaches the room through PokerRoomHooks.
#pragma once

#include <cstdint>

#include "Card/poker/dealdrawscript.h"
#include "Card/poker/pokercharacter.h"
#include "Card/poker/pokerdeck.h"
#include "Card/poker/pokerdrawplayscript.h"
#include "Card/poker/pokerflowstate.h"
#include "Card/poker/pokerplayer.h"
#include "Card/poker/pokerpot.h"
#include "Card/poker/pokerroomhooks.h"
#include "Card/poker/pokersaveblock.h"
#include "Card/poker/pokertablehooks.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

// Byte 0 the kind (1 betting action, 2 discard); 1..5 the data; 6..57 the deck order.
struct PokerMove {
    static constexpr int kSize = 58;
    uint8_t bytes[kSize] = {};
};

// The high-score table of one tournament game and prize, as listed.
struct PokerHighScoreList {
    char aszScore[5][20] = {};
    char aszName[5][12] = {};
    char szTitle[40] = {};
    const char* pszGame = "";
};

struct PokerRewardEvent {
    int kind = 0;  // 0 a hand held after the draw, 1 a game won
    int seat = 0;
    PokerHandValue value;
};

class PokerGame : public PokerTableHooks {
public:
    static constexpr int DRAW_5_CARD = 0;
    static constexpr int LOW = 1;
    static constexpr int kChipPictureLimit = 50;

    explicit PokerGame(PokerRoomHooks* room = nullptr);
    ~PokerGame() override;
    PokerGame(const PokerGame&) = delete;
    PokerGame& operator=(const PokerGame&) = delete;

    PokerRoomHooks& Room() const { return *pRoom; }

    // Life cycle and seats.
    void Setup();
    void CreatePlayers();
    void NewGame();
    void Restart();
    void SetupSeats(int players);
    // The game between hands as its saved block holds it; a block read back seats the players
    // with their money and the dealer again.
    PokerSaveBlock MakeSavedGame() const;
    void TakeSavedGame(const PokerSaveBlock& block);
    void ResetBankrolls();
    void ClearTable(bool clearPot);
    void ClearAllCards();
    PokerPlayer* GetPlayer(int seat) const { return seat >= 0 && seat < 8 ? thePlayers[seat] : nullptr; }
    PokerCharacter& GetCharacter(int seat) { return characters[seat]; }
    bool IsOccupied(int seat) const { return thePlayers[seat]->GetPlayerType() != 0; }

    // Variation.
    void SetVariation(int code);
    // SetVariation for a code the table deals; another is reported and changes nothing (false).
    bool ApplyVariation(int code);
    int GetVariation() const { return nVariation; }
    int GetGameNumber() const override { return nGameNumber; }
    int GetGameType() const override { return nGameType; }
    int GetHighlowType() const { return nHighlowType; }
    int GetVariationClass() const { return nVariationClass; }
    int GetWildCardMode() const override { return nWildCardMode; }
    void SetWildCardMode(int mode) { nWildCardMode = mode; }
    bool IsJackpots() const { return bJackpots != 0; }
    void SetJackpots(bool on) { bJackpots = on ? 1 : 0; }
    int GetLowQualifier() const { return nLowQualifier; }
    void SetLowQualifier(int q) { nLowQualifier = q; }

    // Stakes.
    void SetLimitMultiplier(int nMultiplierIn);
    int GetLimitMultiplier() const override { return nLimitMultiplier; }
    void SetStakes(int level);
    int GetStakesLevel() const { return nStakesLevel; }
    void AdjustLimitMultiplier();
    void SetChipValue(int nAmount);
    int GetChipValue() const override { return nChipValue; }
    int GetAnte() const { return lAnte; }
    int GetSmallBlind() const { return lSmallBlind; }
    int GetMidStake() const { return lMidStake; }
    int GetHighStake() const override { return lHighStake; }
    int GetMinimumBet() const { return lMinimumBet; }
    int GetMaximumBeforeDraw() const { return lMaximumBeforeDraw; }
    int GetMaximumAfterDraw() const { return lMaximumAfterDraw; }
    static void FormatMoney(int dollars, char* text);

    // Turn order.
    int GetCurrentPlayer() const { return nCurrentPlayer; }
    void SetCurrentPlayer(int seat) { nCurrentPlayer = seat; }
    void AdvanceCurrentPlayer() { nCurrentPlayer = GetSeatAfterCurrent(); }
    int GetSeatAfterCurrent() const { return GetNextSeat(nCurrentPlayer); }
    static int GetNextSeat(int seat) { return seat < 7 ? seat + 1 : 0; }
    static int GetPreviousSeat(int seat) { return seat != 0 ? seat - 1 : 7; }
    int GetNextSeatInHand(int seat) const;
    // From the current seat to the next one whose status is not NOTPLAYING (at most a lap).
    void AdvanceToPlayingSeat();
    int GetDealer() const { return nDealer; }
    void SetDealer(int seat) { nDealer = seat; }
    void AdvanceDealer();
    int GetSeatOfPotPlayer(int potIndex) const;
    PokerPlayer& Current() const { return *thePlayers[nCurrentPlayer]; }

    // Queries on players.
    PokerPlayer* GetHumanPlayer() const;
    bool IsHumanPlayer(const PokerPlayer* player) const;
    bool IsWellAhead(const PokerPlayer* player) const;
    bool IsWellBehind(const PokerPlayer* player) const;
    void SortSeatsByBankroll(short order[8]) const;
    void ResetSeatModels(short seat);
    // The seat of the first player of that status-agnostic kind.
    int CountComputerSeats(bool activeOnly) const;

    // Moves and hands.
    void SendMove(char kind, const uint8_t data[5]);
    void SendBetMove(char kind, int chips, char action);
    void SendByteMove(char kind, char value);
    void ApplyMove(const PokerMove& move);
    static void DescribeMove(const PokerMove& move, char* text);
    const PokerMove& GetLastMove() const { return lastMove; }
    bool CanStartDeal() const { return true; }
    void StartDeal();
    // The chips nobody can call go back to their seat.
    void PayRefund();
    // One step of the running hand script; false when it waits or no hand runs. After the
    // deal ends the round flow starts; after the flow ends the hand is over.
    bool StepHand();
    // A cue for the running hand script (a dialog closed, a line ended).
    void CueHand();
    bool IsHandRunning() const { return pRunning != nullptr; }
    // The running hand is dropped (a restored game takes the table).
    void AbortHand() { pRunning = nullptr; }
    PokerScript* GetRunningScript() const { return pRunning; }
    PokerDrawPlayScript& GetPlayScript() { return playScript; }

    // End of game.
    bool IsGameOver(const char** text, bool* humanWon) const;
    bool CheckGameOver();
    void RecordGameResult(bool humanWon);
    void SayGameEndLine(PokerScript* cue);
    void CheckReward(PokerRewardEvent event);
    // The reward a held hand earns, 0 for none.
    static int RewardForHand(const PokerHandValue& value);

    // Casino tournament and its high scores (pokergametournament.cpp).
    bool IsCasinoTournamentInProgress() const override { return bCasinoTournamentInProgress != 0; }
    void StartCasinoTournament(int nRounds, int nPrizeDollars, int nEmptySeats);
    void NextTournamentRound();
    int GetTournamentRoundsPlayed() const override;
    int GetTournamentRounds() const override;
    int GetPrizeDollars() const { return lPrizeDollars; }
    // "Tournament played/rounds", shown where the hand count stands.
    const char* FormatTournamentTitle();
    const char* GetTournamentTitle() const { return szTournamentTitle; }
    void GetTournamentStanding(int nSeat, int& nPosition, int& lBehind) const override;
    // The winner seat, -2 for a tie for the most money, -1 while the tournament goes on.
    int CheckTournamentOver(short* rank, int* winnings);
    int GetTournamentWinnerIndex() const { return nTournamentWinnerIndex; }
    void AwardTournamentPrize();
    void EndCasinoTournament();
    // Seats 7 down keep nEmptySeats empty; every other seat gets a new computer player.
    void ReplaceComputerPlayers(int nEmptySeats);
    // The high-score place 1..5 the seat's bankroll would take, 0 for none.
    int GetHighScoreRank(int seat) const;
    void PrepareHighScoreList(short shGame, short shPrize);
    void ShowHighScores();
    void ResetHighScores();
    const PokerHighScoreList& GetHighScoreList() const { return highScores; }
    // The tournament game 1..10 of a variation code, 0 for none; the prize level 1..6 of an
    // amount, 0 for none.
    static int GetTournamentGame(int variation);
    static int GetPrizeLevel(int dollars);

    // Dealing (pokergamedeal.cpp).
    void PrepareDeck();
    void DealCards(PokerPlayer* player, int count, bool faceUp, PokerScript* cue);
    // The next card face down to the widow holder, into its place in the cross.
    void DealToWidow(PokerPlayer* holder, PokerScript* cue);
    PokerPlayer* GetWidow() const { return theWidow; }
    // Where the widow holder sits: its cards lie where a seat's there would.
    static constexpr int kWidowSeatX = 186;
    static constexpr int kWidowSeatY = 326;
    // The widow's cross about the holder's card place, 22 pixels to an arm: top, left, bottom,
    // right, then the middle, over all but the bottom card.
    struct WidowPlace {
        int dx;
        int dy;
        int priority;
    };
    static constexpr int kWidowCards = 5;
    static WidowPlace GetWidowPlace(int k);
    void ArrangeHand(int seat, bool sort);
    void ResetDeckCounter() { nDeckCounter = 0; }
    void ShuffleDiscardPile();
    void ClearDiscardPile();
    void AddToDiscardPile(PokerCard* card) { discardPile.AddToEnd(card); }
    const kivList& GetDiscardPile() const { return discardPile; }
    PokerDeck& GetDeck() { return *theDeck; }
    int GetDeckCounter() const { return nDeckCounter; }
    int GetDiscardPileCounter() const { return nDiscardPileCounter; }
    void ApplyDebugDeal();
    // False (logged) unless the key names 52 distinct cards.
    bool ApplyDebugDeckOrder(const char* key);
    static int RankFromCardCode(int rank) { return rank - 2; }
    static PokerCardSuit SuitFromCardCode(int suit);

    // Pot display.
    void UpdatePotText();
    void UpdatePotDisplay(int dollars);
    void ClearPotDisplay();
    void AddChipPicture(int dollars);
    static int ChipViewForAmount(int dollars);
    int GetChipPictureCount() const { return nChipPictures; }
    void UpdateHandCountText();
    void PlayChipSound() { Room().PlaySound(4022); }

    // The split of a four-card widow: after card 1..4 (0 leaves it as it is), marked above the
    // widow; the suit and whether the card at the split ranks eight or higher.
    void SetSplitPosition(int nCardIndex);
    int GetSplitPosition() const { return suitSplitPosition; }
    // False (reported) without a split or a four-card widow.
    bool GetSplitSuit(PokerCardSuit& suit) const;
    bool IsSplitCardHigh() const;
    void HideSplitMarker() { Room().HideWidowSplitMarker(); }

    int nHandsPlayed = 0;
    PokerPot thePot;
    PokerFlowState flow;
    bool bShowAllHands = false;

private:
    PokerCard* NextCardToDeal();
    // The widow card at the split; null (reported) without one.
    const PokerCard* GetSplitCard() const;
    // The five values of a variation code; false (reported) for a code the table does not know.
    bool SetVariationValues(int code, bool apply);

    PokerRoomHooks* pRoom;
    PokerPlayer* thePlayers[8] = {};
    PokerPlayer* theWidow = nullptr;
    PokerCharacter characters[8];
    PokerDeck* theDeck = nullptr;
    kivList discardPile;
    int nDeckCounter = 0;
    int nStakesLevel = 1;
    int nLimitMultiplier = 1;
    int nCurrentPlayer = 0;
    int nChipValue = 1;
    int lAnte = 0;
    int lSmallBlind = 0;
    int lMidStake = 0;
    int lHighStake = 500;
    int lMinimumBet = 0;
    int lMaximumBeforeDraw = 0;
    int lMaximumAfterDraw = 0;
    int nVariation = 0;
    int nGameNumber = 0;
    int nGameType = 0;
    int nHighlowType = 0;
    int nLowQualifier = 0;
    int nVariationClass = 0;
    int nWildCardMode = 0;
    int bJackpots = 0;
    int nDealer = 0;
    int nDiscardPileCounter = 0;
    int nDiscardPileLimit = 0;
    int nChipPictures = 0;
    int suitSplitPosition = 0;
    uint8_t bCasinoTournamentInProgress = 0;
    int nTournamentRoundsPlayed = 0;
    int nTournamentRounds = 0;
    int lPrizeDollars = 0;
    int nTournamentWinnerIndex = -1;
    int nSavedStakesLevel = 1;
    int nSavedLimitMultiplier = 1;
    int16_t shCurrentHighScoreGame = 0;
    int16_t shCurrentHighScorePrize = 0;
    char szTournamentTitle[32] = {};
    PokerHighScoreList highScores;
    PokerMove lastMove;
    DealDrawScript dealScript;
    PokerDrawPlayScript playScript;
    PokerScript* pRunning = nullptr;
};
