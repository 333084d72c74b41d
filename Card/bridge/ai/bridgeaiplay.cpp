/*
 * Runs the play of one deal as a small state machine: hands are set, Initialize fixes trump and
 * leader, and PlayCard moves forward until the thirteenth trick finishes it. Whose turn it is
 * follows from the trick's leader and the number of cards already in the trick, and each trick's
 * winner leads the next. UnplayLastCard steps back through the same states. A failed check is
 * reported and the code then carries on, mostly with a clamped or substitute value. The plain
 * setters write single fields and leave it to the caller to keep them consistent.
 */
#include "Card/bridge/ai/bridgeaiplay.h"

#include <algorithm>

#include "Card/bridge/ai/bridgeaicheck.h"

namespace {

// Trump numbers 0 clubs .. 3 spades, 4 notrump.
int TrumpNumber(const BridgeAIDenomination& d) {
    // Clubs have denomination number 1, so the subtraction gives 0, and notrump, number 5, gives
    // 4.
    return d.GetNumber() - 1;
}

}  // namespace

// Reports in every case; StoredSeat calls it only for an index outside 0 to 3, and West lets the
// caller continue with a real seat.
BridgeAISeat BridgeAIPlay::ReportedSeat(const char* text) {
    BRIDGE_CHECK(false, text);
    return BridgeAISeat::West;
}

// Compares only what the status makes meaningful. Trick winners are left out, since PlayCard works
// them out from the hands, trump and leader that are compared.
bool BridgeAIPlay::operator==(const BridgeAIPlay& rhs) const {
    if (m_nStatus != rhs.m_nStatus) return false;
    // Two plays that are still being set up count as equal whatever hands they hold.
    if (m_nStatus == INITIALIZING) return true;
    if (m_nStatus != PLAYING && m_nStatus != INITIALIZED)
        BRIDGE_CHECK(m_nStatus == FINISHED, "GetStatus() == FINISHED");
    if (m_nTrump != rhs.m_nTrump || m_nOpeningLead != rhs.m_nOpeningLead) return false;
    // The position matters only during play; Initialize sets it to trick 1 with no cards, and a
    // finished play has no next card.
    if (m_nStatus == PLAYING &&
        (m_nCurrentRound != rhs.m_nCurrentRound || m_nPlaysCurrentRound != rhs.m_nPlaysCurrentRound))
        return false;
    for (int s = 0; s < 4; s++)
        if (!(m_bhHands[s] == rhs.m_bhHands[s])) return false;
    return true;
}

// Putting in a hand reopens the setup, so Initialize must run again before cards can be played. A
// value that is no seat changes neither the hands nor the status.
void BridgeAIPlay::SetHand(const BridgeAISeat& seat, const BridgeAIHand& hand) {
    BRIDGE_CHECK(GetStatus() != PLAYING, "GetStatus() != PLAYING");
    if (!BRIDGE_CHECK(seat.IsSeat(), "false")) return;
    m_bhHands[seat.GetIndex()] = hand;
    m_nStatus = INITIALIZING;
}

// Also true for a deal that is only ready for Initialize: in setup, each hand must have 13
// unplayed cards and none played. A finished play gives false.
bool BridgeAIPlay::IsInitialized() const {
    if (m_nStatus == INITIALIZED || m_nStatus == PLAYING) return true;
    if (m_nStatus != INITIALIZING) return false;
    for (const BridgeAIHand& hand : m_bhHands)
        if (hand.CountUnplayedCards() != 13 || hand.CountPlayedCards() != 0) return false;
    return true;
}

void BridgeAIPlay::Initialize(const BridgeAISeat& leader, const BridgeAIDenomination& trump) {
    // Must come before the status changes, because IsInitialized returns true at once for
    // INITIALIZED and would no longer look at the hands.
    BRIDGE_CHECK(IsInitialized(), "IsInitialized()");
    m_nStatus = INITIALIZED;
    SetTrump(trump);
    SetOpeningLead(leader);
    // Trick 1 with no cards makes GetCurrentPlaySeat return the opening leader. Winners of an
    // earlier play may remain in the array, but the round number keeps them from being counted.
    m_nCurrentRound = 1;
    m_nPlaysCurrentRound = 0;
}

bool BridgeAIPlay::IsCardPlayLegal(const BridgeAICard& bcPlay) const {
    BRIDGE_CHECK(GetStatus() >= INITIALIZED, "GetStatus() >= INITIALIZED");
    const BridgeAIHand& hand = *GetHandPointer(GetCurrentPlaySeat());
    BRIDGE_CHECK(hand.ContainsCard(bcPlay), "GetHandPointer(GetCurrentPlaySeat())->ContainsCard(bcPlay)");
    // The first card of a trick has no suit to follow, so whatever the hand holds may be led.
    if (m_nPlaysCurrentRound <= 0) return true;
    const int round = std::clamp(m_nCurrentRound, 1, 13);
    // A hand's played cards are looked up by trick number, so the leader's card for this round
    // gives the suit to follow.
    const BridgeAISuit lead(GetHandPointer(GetTrickLead(round))->GetPlayedCard(round).m_nSuit);
    if (bcPlay.m_nSuit == lead.m_nValue) return true;
    // Another suit is allowed only when the hand has no unplayed card of the suit led.
    return hand.CountUnplayedCardsInSuit(lead) == 0;
}

void BridgeAIPlay::PlayCard(const BridgeAICard& bcPlay) {
    BRIDGE_CHECK(GetStatus() >= INITIALIZED, "GetStatus() >= INITIALIZED");
    BRIDGE_CHECK(IsCardPlayLegal(bcPlay), "IsCardPlayLegal(bcPlay)");
    // A finished play takes no more cards; the call is reported and leaves everything as it was.
    if (m_nStatus == FINISHED) return;
    m_nStatus = PLAYING;
    // Must come before the count goes up, since GetCurrentPlaySeat works out the seat from that
    // count.
    GetHandPointer(GetCurrentPlaySeat())->PlayCard(bcPlay);
    // The count still excludes this card, so 0, 1 or 2 means the trick is open; at 3 this is the
    // fourth card and the winner is decided below.
    if (m_nPlaysCurrentRound < 3) {
        m_nPlaysCurrentRound++;
        return;
    }
    const int round = std::clamp(m_nCurrentRound, 1, 13);
    const BridgeAISuit lead(GetHandPointer(GetTrickLead(round))->GetPlayedCard(round).m_nSuit);
    int winner = -1;
    // Finds the best card of one suit in this trick. Smaller rank numbers are higher cards, so the
    // search starts at the two and uses <=, which lets a lone two win. The winner stays -1 when
    // nobody played the suit.
    auto findWinner = [&](int32_t suit) {
        int32_t best = BRIDGEAI_TWO;
        for (int s = 0; s < 4; s++) {
            const BridgeAICard card = m_bhHands[s].GetPlayedCard(round);
            if (card.m_nSuit == suit && card.m_nRank <= best) {
                winner = s;
                best = card.m_nRank;
            }
        }
    };
    // Trumps are searched first, and the suit led only if none was played, so a trump two beats
    // the ace of the suit led. Number 4 is notrump, which has no suit to search.
    if (m_nTrump != 4) findWinner(GetTrump().GetSuit().m_nValue);
    if (winner < 0) findWinner(lead.m_nValue);
    BRIDGE_CHECK(winner >= 0, "pbsTrickWinner != 0");
    // After a reported failure the leader is taken as winner, so a valid seat index is stored.
    if (winner < 0) winner = GetTrickLead(round).GetIndex();
    m_nPlaysCurrentRound = 0;
    if (round == 13) {
        // The round stays at 13 with no cards counted, so from here the status alone tells that
        // the play is over.
        m_nStatus = FINISHED;
        m_nTrickWinner[12] = winner;
    } else {
        m_nCurrentRound = round + 1;
        // Trick 4's winner goes to index 3, where GetTrickLead finds the leader of trick 5.
        m_nTrickWinner[round - 1] = winner;
    }
}

// Takes back one card by finding who played it from the trick's leader, then restores the
// counters. Stored winners of reopened tricks are not erased; they are overwritten when the trick
// is completed again.
void BridgeAIPlay::UnplayLastCard() {
    if (m_nStatus == FINISHED) {
        // Goes back to the point where trick 13 lacked only its fourth card, which came from the
        // seat before the leader.
        m_nStatus = PLAYING;
        m_nCurrentRound = 13;
        m_nPlaysCurrentRound = 3;
        GetHandPointer(GetTrickLead(13).GetPrevious())->UnplayLastCard();
        return;
    }
    if (m_nStatus != PLAYING) {
        BRIDGE_CHECK(false, "false");
        return;
    }
    if (!BRIDGE_CHECK(GetCurrentRound() > 1 || GetPlaysCurrentRound() > 0,
                      "(GetCurrentRound() > 1) || (GetPlaysCurrentRound() > 0)"))
        return;
    switch (m_nPlaysCurrentRound) {
        case 0:
            // With no cards in the current trick, the last card was the fourth of the trick
            // before. The round goes down first because that trick's leader is needed.
            m_nCurrentRound--;
            m_nPlaysCurrentRound = 3;
            GetHandPointer(GetTrickLead(m_nCurrentRound).GetPrevious())->UnplayLastCard();
            break;
        case 1:
            GetHandPointer(GetTrickLead(m_nCurrentRound))->UnplayLastCard();
            m_nPlaysCurrentRound = 0;
            // Taking back the opening lead returns to the state Initialize left, before any card
            // was played.
            if (m_nCurrentRound == 1) m_nStatus = INITIALIZED;
            break;
        case 2:
            // The second card came from the seat after the leader, and the third, in the case
            // below, from the leader's partner.
            GetHandPointer(GetTrickLead(m_nCurrentRound).GetNext())->UnplayLastCard();
            m_nPlaysCurrentRound = 1;
            break;
        default:
            BRIDGE_CHECK(m_nPlaysCurrentRound == 3, "GetPlaysCurrentRound() == 3");
            GetHandPointer(GetTrickLead(m_nCurrentRound).GetPartner())->UnplayLastCard();
            m_nPlaysCurrentRound = 2;
            break;
    }
}

// Exchanges two hands in mid-play without touching the round, trump or winners. The new hands
// should hold the same played cards, since the suit led and the trick's winner are read from them.
void BridgeAIPlay::ReplaceHands(const BridgeAISeat& seat, const BridgeAIHand& hand,
                                const BridgeAISeat& otherSeat, const BridgeAIHand& otherHand) {
    BRIDGE_CHECK(GetStatus() == PLAYING, "GetStatus() == PLAYING");
    if (BRIDGE_CHECK(seat.IsSeat(), "false")) m_bhHands[seat.GetIndex()] = hand;
    if (BRIDGE_CHECK(otherSeat.IsSeat(), "false")) m_bhHands[otherSeat.GetIndex()] = otherHand;
}

BridgeAISeat BridgeAIPlay::GetTrickWinner(int nRound) const {
    const int i = RoundIndex(nRound);
    BRIDGE_CHECK(GetStatus() != INITIALIZING, "GetStatus() != INITIALIZING");
    // A trick has a winner only once play has moved past it, or the whole play is finished.
    BRIDGE_CHECK(GetStatus() == FINISHED || m_nCurrentRound > nRound,
                 "(GetStatus() == FINISHED) || (GetCurrentRound() > nRound)");
    return StoredSeat(m_nTrickWinner[i], "nWinner == 3");
}

int BridgeAIPlay::CountTricksWon(const BridgeAISeat& seat) const {
    BRIDGE_CHECK(GetStatus() != INITIALIZING, "GetStatus() != INITIALIZING");
    // Only completed tricks count: in round 5 the first four entries are read. The thirteenth is
    // included only when finished, as the round number never goes past 13.
    const int finished = m_nStatus == FINISHED ? 13 : std::clamp(m_nCurrentRound - 1, 0, 12);
    int n = 0;
    for (int i = 0; i < finished; i++) n += m_nTrickWinner[i] == seat.GetIndex() ? 1 : 0;
    return n;
}

// Turns the stored number back into a denomination. A number outside 0 to 4, such as the initial
// -1, is reported and read as notrump.
BridgeAIDenomination BridgeAIPlay::GetTrump() const {
    BRIDGE_CHECK(GetStatus() != INITIALIZING, "GetStatus() != INITIALIZING");
    switch (m_nTrump) {
        case 0:
            return BridgeAIBid::ClubsDenomination;
        case 1:
            return BridgeAIBid::DiamondsDenomination;
        case 2:
            return BridgeAIBid::HeartsDenomination;
        case 3:
            return BridgeAIBid::SpadesDenomination;
        case 4:
            return BridgeAIBid::NotrumpDenomination;
        default:
            BRIDGE_CHECK(false, "m_nTrump == 4");
            return BridgeAIBid::NotrumpDenomination;
    }
}

// Only the range is checked; the counters, trump and hands are not brought into line with the new
// status.
void BridgeAIPlay::SetStatus(int nStatus) {
    BRIDGE_CHECK(nStatus >= FINISHED, "nStatus >= FINISHED");
    BRIDGE_CHECK(nStatus <= PLAYING, "nStatus <= PLAYING");
    m_nStatus = nStatus;
}

void BridgeAIPlay::SetCurrentRound(int nRound) {
    // Called just for its range reports; the value itself is stored as given, and readers clamp it
    // where they use it as an index.
    RoundIndex(nRound);
    m_nCurrentRound = nRound;
    BRIDGE_CHECK(m_nCurrentRound >= 1, "GetCurrentRound()>=1");
    BRIDGE_CHECK(m_nCurrentRound <= 13, "GetCurrentRound()<=13");
}

void BridgeAIPlay::SetPlaysCurrentRound(int nPlays) {
    BRIDGE_CHECK(nPlays >= 0, "nPlays>=0");
    BRIDGE_CHECK(nPlays <= 3, "nPlays<=3");
    m_nPlaysCurrentRound = nPlays;
    BRIDGE_CHECK(m_nPlaysCurrentRound >= 0, "GetPlaysCurrentRound()>=0");
    BRIDGE_CHECK(m_nPlaysCurrentRound <= 3, "GetPlaysCurrentRound()<=3");
}

// The index is stored even when the value is no seat; GetTrickLead then reports it and falls back
// to West.
void BridgeAIPlay::SetOpeningLead(const BridgeAISeat& bsSeat) {
    m_nOpeningLead = bsSeat.GetIndex();
    BRIDGE_CHECK(m_nOpeningLead == bsSeat.GetIndex() && bsSeat.IsSeat(), "GetTrickLead(1) == bsSeat");
}

void BridgeAIPlay::SetTrickWinner(int nRound, const BridgeAISeat& bsSeat) {
    const int i = RoundIndex(nRound);
    m_nTrickWinner[i] = bsSeat.GetIndex();
    BRIDGE_CHECK(bsSeat.IsSeat(), "GetTrickWinner(nRound) == bsSeat");
}

// Stores first and checks afterwards, so a denomination outside the five is kept as a bad number
// that GetTrump reports again.
void BridgeAIPlay::SetTrump(const BridgeAIDenomination& bbdTrump) {
    m_nTrump = TrumpNumber(bbdTrump);
    BRIDGE_CHECK(m_nTrump >= 0 && m_nTrump <= 4, "GetTrump() == bbdTrump");
}
