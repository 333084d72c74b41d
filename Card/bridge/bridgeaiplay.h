// The computer player's record of the card play of one deal: the four hands (North, East,
// South, West), trump, opening leader, the current trick and every trick's winner.
#pragma once

#include <cstdint>

#include "Card/bridge/bridgeaibid.h"
#include "Card/bridge/bridgeaihand.h"
#include "Card/bridge/bridgeaiseat.h"

class BridgeAIPlay {
public:
    enum Status { FINISHED = 0, INITIALIZING = 1, INITIALIZED = 2, PLAYING = 3 };

    BridgeAIPlay() = default;

    bool operator==(const BridgeAIPlay& rhs) const;

    void Reset() { *this = BridgeAIPlay(); }
    void SetHand(const BridgeAISeat& seat, const BridgeAIHand& hand);
    bool IsInitialized() const;
    void Initialize(const BridgeAISeat& leader, const BridgeAIDenomination& trump);
    bool IsCardPlayLegal(const BridgeAICard& bcPlay) const;
    void PlayCard(const BridgeAICard& bcPlay);
    void UnplayLastCard();
    void ReplaceHands(const BridgeAISeat& seat, const BridgeAIHand& hand, const BridgeAISeat& otherSeat,
                      const BridgeAIHand& otherHand);
    bool IsPlayFinished() const { return m_nStatus == FINISHED; }
    int GetStatus() const { return m_nStatus; }
    int GetCurrentRound() const;
    int GetPlaysCurrentRound() const;
    BridgeAISeat GetCurrentPlaySeat() const;
    BridgeAISeat GetTrickLead(int nRound) const;
    BridgeAISeat GetTrickWinner(int nRound) const;
    BridgeAICard GetPlayedCard(int nRound, const BridgeAISeat& seat) const;
    int CountTricksWon(const BridgeAISeat& seat) const;
    // West's hand for a value that is no seat.
    BridgeAIHand* GetHandPointer(const BridgeAISeat& seat);
    const BridgeAIHand* GetHandPointer(const BridgeAISeat& seat) const;
    BridgeAIDenomination GetTrump() const;

    void SetStatus(int nStatus);
    void SetCurrentRound(int nRound);
    void SetPlaysCurrentRound(int nPlays);
    void SetOpeningLead(const BridgeAISeat& bsSeat);
    void SetTrickWinner(int nRound, const BridgeAISeat& bsSeat);
    void SetTrump(const BridgeAIDenomination& bbdTrump);

    int32_t m_nStatus = INITIALIZING;
    int32_t m_nPlaysCurrentRound = -1;
    int32_t m_nCurrentRound = -1;
    int32_t m_nOpeningLead = -1;
    int32_t m_nTrickWinner[13] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t m_nTrump = -1;
    BridgeAIHand m_bhHands[4];

private:
    // A stored seat index as a seat; West (reported with `text`) when it is none.
    static BridgeAISeat StoredSeat(int index, const char* text);
    static int RoundIndex(int nRound);
};
