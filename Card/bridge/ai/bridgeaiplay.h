// The computer player's record of the card play of one deal: the four hands (North, East,
// South, West), trump, opening leader, the current trick and every trick's winner.
#pragma once

#include <cstdint>

#include <algorithm>

#include "Card/bridge/ai/bridgeaibid.h"
#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/ai/bridgeaihand.h"
#include "Card/bridge/ai/bridgeaiseat.h"

// Keeps the state of one deal's card play, and answers whose turn it is, who led a trick and which
// card a seat played in it. Turns are derived, not stored: the opening leader or the previous
// trick's winner gives the leader, and the card count gives the seat. Set all four hands, then
// call Initialize, then play cards. Being a plain value, it can be copied for trial play-outs
// without disturbing the real play.
class BridgeAIPlay {
public:
    // The order matters: tests for >= INITIALIZED accept a deal ready for play or in play, and
    // exclude a finished one because FINISHED is the lowest. SetStatus uses the two ends as its
    // range.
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
    int GetCurrentRound() const {
        BRIDGE_CHECK(GetStatus() >= INITIALIZED, "GetStatus() >= INITIALIZED");
        return m_nCurrentRound;
    }
    int GetPlaysCurrentRound() const {
        BRIDGE_CHECK(GetStatus() >= INITIALIZED, "GetStatus() >= INITIALIZED");
        return m_nPlaysCurrentRound;
    }
    BridgeAISeat GetCurrentPlaySeat() const {
        BRIDGE_CHECK(GetStatus() >= INITIALIZED, "GetStatus() >= INITIALIZED");
        const BridgeAISeat leader = GetTrickLead(std::clamp(m_nCurrentRound, 1, 13));
        // Seats follow each other by index, and the sum can pass 3: West, 3, leading with two
        // cards played gives 5, which FromIndex has to bring round to East, 1.
        return BridgeAISeat::FromIndex(leader.GetIndex() + std::clamp(m_nPlaysCurrentRound, 0, 3));
    }
    BridgeAISeat GetTrickLead(int nRound) const {
        const int i = RoundIndex(nRound);
        BRIDGE_CHECK(GetStatus() != INITIALIZING, "GetStatus() != INITIALIZING");
        // The leader is known for tricks already reached. Before the first card that means trick 1
        // only.
        BRIDGE_CHECK(GetStatus() == FINISHED || (GetStatus() == INITIALIZED && nRound == 1) ||
                         GetCurrentRound() >= nRound,
                     "(GetStatus() == FINISHED) || ((GetStatus() == INITIALIZED) && (nRound == 1)) || "
                     "(GetCurrentRound() >= nRound)");
        if (i == 0) return StoredSeat(m_nOpeningLead, "m_nOpeningLead == 3");
        // Trick 5 has index 4, and its leader is the winner of trick 4, stored at index 3.
        return StoredSeat(m_nTrickWinner[i - 1], "nWinner == 3");
    }
    BridgeAISeat GetTrickWinner(int nRound) const;
    BridgeAICard GetPlayedCard(int nRound, const BridgeAISeat& seat) const {
        RoundIndex(nRound);
        BRIDGE_CHECK(GetStatus() != INITIALIZING, "GetStatus() != INITIALIZING");
        // Unlike GetTrickWinner, this allows the trick in progress, because its earlier cards must
        // be readable to follow suit.
        BRIDGE_CHECK(GetStatus() == FINISHED || m_nCurrentRound >= nRound,
                     "(GetStatus() == FINISHED) || (GetCurrentRound() >= nRound)");
        return GetHandPointer(seat)->GetPlayedCard(nRound);
    }
    int CountTricksWon(const BridgeAISeat& seat) const;
    // West's hand for a value that is no seat.
    BridgeAIHand* GetHandPointer(const BridgeAISeat& seat) {
        return &m_bhHands[seat.IsSeat() ? seat.GetIndex() : 3];
    }
    const BridgeAIHand* GetHandPointer(const BridgeAISeat& seat) const {
        return &m_bhHands[seat.IsSeat() ? seat.GetIndex() : 3];
    }
    BridgeAIDenomination GetTrump() const;

    void SetStatus(int nStatus);
    void SetCurrentRound(int nRound);
    void SetPlaysCurrentRound(int nPlays);
    void SetOpeningLead(const BridgeAISeat& bsSeat);
    void SetTrickWinner(int nRound, const BridgeAISeat& bsSeat);
    void SetTrump(const BridgeAIDenomination& bbdTrump);

    int32_t m_nStatus = INITIALIZING;
    // Cards already in the current trick, 0 to 3 once initialized; the fourth card sets it back to
    // 0.
    int32_t m_nPlaysCurrentRound = -1;
    int32_t m_nCurrentRound = -1;
    int32_t m_nOpeningLead = -1;
    // Seat indexes by trick, with trick 1 at index 0. Entries from the current trick on may be
    // left over from cards taken back, so read them only through the round checks.
    int32_t m_nTrickWinner[13] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t m_nTrump = -1;
    // Indexed by seat; played and unplayed cards both stay in the hand.
    BridgeAIHand m_bhHands[4];

private:
    // A stored seat index as a seat; West (reported with `text`) when it is none.
    static BridgeAISeat StoredSeat(int index, const char* text) {
        if (index >= 0 && index <= 3) return BridgeAISeat::FromIndex(index);
        return ReportedSeat(text);
    }
    static BridgeAISeat ReportedSeat(const char* text);
    // Turns trick 1 to 13 into index 0 to 12. A number outside is reported and clamped, so 14
    // gives 12 and the array is never overrun.
    static int RoundIndex(int nRound) {
        BRIDGE_CHECK(nRound >= 1, "nRound>=1");
        BRIDGE_CHECK(nRound <= 13, "nRound<=13");
        return std::clamp(nRound, 1, 13) - 1;
    }
};
