// The whole Bridge rubber in progress and every rules question about it: the deal, the
// auction, the play, claims, replays, the score and who controls which seat. Runs without any
// display; the game flow, the computer player's adapter and the dialogs all ask it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgehandstate.h"
#include "Card/cardgamehost.h"
#include "kivlib/kivlib.h"

// What the rules state asks of the room beyond every card game's host (whose game block is the
// BRIDGE_GAME_DATA_SIZE bytes of game 17).
class BridgeStateHost : public virtual CardGameHost {
public:
    // The computer player's trial deals belong to the hand being replaced.
    virtual void ReleaseTrialCaches() {}
};

class BridgeState : public kivObject {
public:
    explicit BridgeState(BridgeStateHost* host = nullptr);

    // A null host goes back to the defaults of BridgeStateHost.
    void SetHost(BridgeStateHost* host);

    BridgeHandState& Live() { return handState; }
    const BridgeHandState& Live() const { return handState; }
    BridgeHandState& StartOfAuction() { return startHandState; }
    const BridgeHandState& StartOfAuction() const { return startHandState; }
    const BridgeHandState& Finished() const { return finishedHandState; }

    // The saved-game bytes: the live record, then the start-of-auction copy.
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // False, and nothing changed, for a short or damaged block.
    bool ReadSavedGame(const uint8_t* data, size_t size);
    // Whether ReadSavedGame takes the data.
    static bool Accepts(const uint8_t* data, size_t size);

    // Life cycle.
    void Init();
    void NewRubber();
    void NewHand(bool firstOfRubber);
    void ApplyRubberSettings();
    bool IsGameOver();

    // Seats.
    static int GetNextSeat(int seat) { return (seat + 1) % BRIDGE_NUM_PLAYERS; }
    static int GetPartner(int seat) { return (seat + 2) % BRIDGE_NUM_PLAYERS; }
    static int GetSide(int seat) { return seat % 2; }
    int GetDealer() const { return handState.dealer; }
    int GetDeclarer() const { return handState.declarer; }
    int GetHandNumber() const { return handState.handNumber; }
    bool IsVulnerable(int side) const { return (side == 0 || side == 1) && handState.vulnerable[side]; }
    // Whether the four-deal rules apply to this hand: chosen for the rubber, tutorial not running.
    bool IsFourDealScoring();

    // Auction.
    void ResetAuction();
    // -1 once the auction is over. Asked before the first call, it takes the start-of-auction
    // copy of the dealt hands.
    int GetCurrentCaller();
    bool ValidCall(int seat, int call) const;
    // An illegal call is reported and recorded all the same, but a code that is no call, a seat
    // that is none, or a seat whose call slots are full is refused.
    void MakeCall(int seat, int call);
    int GetPlayerCallCount(int seat) const;
    // The seat's n-th call, from 1; BRIDGE_CALL_NONE outside its calls.
    int GetPlayerCall(int seat, int n) const;
    int GetLastCaller() const;
    bool IsAuctionOver() const { return handState.auctionFinished != 0; }
    int GetContractDenomination() const { return handState.contractDenomination; }
    int GetContractLevel() const { return handState.contractLevel; }
    int GetContractDoubles() const { return handState.contractDoubles; }

    // Play.
    int GetCurrentPlayer();
    int GetNextToPlay() const;
    bool IsLegalPlay(int seat, CardCode card, bool* mustFollow) const;
    // A card the seat does not hold, or a second card of the seat to the trick, is refused.
    void PlayCard(int seat, CardCode card);
    CardCode GetPlayerCardPlayed(int seat) const;
    const CardCode* GetHand(int seat) const;
    int CountCardsInHand(int seat) const;
    bool IsTrickComplete() const;
    int CompleteTrick();
    void ClearTrickCards();
    int GetTrickNumber() const { return handState.trickNumber; }
    int GetTrickWinner(int leader, const CardCode cards[BRIDGE_NUM_PLAYERS]) const;
    int GetCurrentTrickWinner() const;
    // The winner of trick k; with a buffer, the history line naming its leader and its winner.
    int GetTrickHistory(int trick, char* text, size_t textSize) const;
    int GetTricksWon(int seat) const;
    int GetSideTricks(int seat) const;
    int GetTrickOfCard(CardCode card, bool reportMissing) const;
    int GetTrumpSuit() const;
    bool IsHandOver() const;

    // Control of the seats.
    void SetDeclarerControl();
    bool IsPlayedByHuman(int seat);
    int GetPlayerStrength();
    int GetOpponentStrength();
    bool SideHasHuman(int seat) const;

    // Claims.
    bool CanClaim(int seat);
    bool HoldsOnlyWinners(int seat) const;
    void ClaimRemainingTricks(int seat);

    // Replay.
    void StartReplay(int trick, bool rebid);
    void EndReplay();

    // Scoring.
    void ScoreHand();
    int GetTotalScore(int seat);
    bool IsRubberOver();
    bool IsRubberWonBy(int seat);
    void ClearScores();
    int GetScore(int row, int side) const;

    // Options and statistics, in the signed-in player's block of game 17. While the tutorial
    // runs, finish early, the game type and the dummy option read 0.
    bool GetFinishEarly() const;
    bool GetSortAscending() const;
    int GetGameType() const;
    int GetDummyOption() const;
    int GetSkill() const;
    int GetRubbersPlayed() const;
    int GetRubbersWon() const;
    int GetNetPoints() const;
    void SetFinishEarly(bool on);
    void SetSortAscending(bool on);
    void SetGameType(int type);
    void SetDummyOption(int option);
    void SetSkill(int skill);
    void SetRubbersPlayed(int n);
    void SetRubbersWon(int n);
    void SetNetPoints(int n);

private:
    BridgeGameData ReadOptions() const;
    void WriteOptions(const BridgeGameData& data);
    bool IsTutorialRunning() const;
    // The declarer after `seat` bid `denomination`.
    int FindDeclarer(int seat, int denomination) const;
    // Whether `challenger` beats `winner` in a trick whose led suit is `led`.
    bool Beats(CardCode challenger, CardCode winner) const;
    void ScoreHonours();
    void ScoreDefeat(int side, int defenders, int undertricks, int doubles);
    void ScoreMade(int side, int defenders, int made, int needed, int doubles);

    BridgeStateHost* m_pHost;
    BridgeHandState handState;
    BridgeHandState startHandState;
    BridgeHandState finishedHandState;
};
