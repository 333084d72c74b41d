/*
 * Runs the auction, play, claims and replays of a Bridge rubber on three copies of the hand
 * record. NewRubber and NewHand reset the live record, MakeCall carries the auction until passes
 * close it and set the first leader, and PlayCard, CompleteTrick and ClearTrickCards then handle
 * each trick. A second copy keeps the hand as it stood before the first call, and a third keeps
 * the finished hand while a replay uses the live one. Player options are not held here: they are
 * read from and written to the host's game block on each access.
 */
#include "Card/bridge/bridgestate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

// Takes a text, not a condition, so the test stands in front of it. Code after a report doesn't
// count on being stopped: it returns, corrects the value or carries on.
#define BRIDGE_ASSERT(text) Assert(text, "bridgestate", __LINE__)

namespace {

// Shared by each state that has no host of its own. Because of it m_pHost is never null and is
// used without a check.
BridgeStateHost g_defaultHost;

bool StateIsSeat(int seat) {
    return seat >= 0 && seat < BRIDGE_NUM_PLAYERS;
}

bool IsPlayableCard(CardCode card) {
    return card != EMPTY_CARD && card != FACE_DOWN_CARD;
}

int FindInHand(const CardCode* hand, CardCode card) {
    // The test for EMPTY_CARD keeps a search for it from finding a free slot.
    for (int i = 0; i < BRIDGE_NUM_TRICKS; i++)
        if (hand[i] == card && card != EMPTY_CARD) return i;
    return -1;
}

// The saved game's two records: the live one, then the start-of-auction copy.
bool ReadBridgeSavedRecords(const uint8_t* data, size_t size, BridgeHandState& live, BridgeHandState& start) {
    return data && size >= BRIDGE_SAVED_GAME_SIZE && live.Read(data, BRIDGE_HAND_STATE_SIZE) &&
           start.Read(data + BRIDGE_HAND_STATE_SIZE, BRIDGE_HAND_STATE_SIZE);
}

// Removes one card, the later cards moving down.
bool TakeFromHand(CardCode* hand, CardCode card) {
    const int i = FindInHand(hand, card);
    if (i < 0) return false;
    // Source and target overlap, hence memmove. Taking slot 4 moves the 8 cards of slots 5 to 12
    // down by one; taking slot 12 moves none. This keeps a hand packed from the front, which
    // ClaimRemainingTricks relies on when it takes slot 0.
    std::memmove(hand + i, hand + i + 1, (BRIDGE_NUM_TRICKS - 1 - i) * sizeof(CardCode));
    hand[BRIDGE_NUM_TRICKS - 1] = EMPTY_CARD;
    return true;
}

}  // namespace

BridgeState::BridgeState(BridgeStateHost* host) : m_pHost(host ? host : &g_defaultHost) {}

void BridgeState::SetHost(BridgeStateHost* host) {
    m_pHost = host ? host : &g_defaultHost;
}

bool BridgeState::WriteSavedGame(uint8_t* data, size_t size) const {
    if (!data || size < BRIDGE_SAVED_GAME_SIZE) return false;
    // The finished-hand copy is not written, so a save made during a replay holds the replayed
    // hand and not the one EndReplay would bring back.
    return handState.Write(data, BRIDGE_HAND_STATE_SIZE) &&
           startHandState.Write(data + BRIDGE_HAND_STATE_SIZE, BRIDGE_HAND_STATE_SIZE);
}

bool BridgeState::ReadSavedGame(const uint8_t* data, size_t size) {
    // Both records are read into locals first, so a failure in the second cannot leave the live
    // game half replaced.
    BridgeHandState live, start;
    if (!ReadBridgeSavedRecords(data, size, live, start)) return false;
    handState = live;
    startHandState = start;
    return true;
}

bool BridgeState::Accepts(const uint8_t* data, size_t size) {
    // Reads through the same helper as ReadSavedGame and drops the result, so the two give the
    // same verdict on a block.
    BridgeHandState live, start;
    return ReadBridgeSavedRecords(data, size, live, start);
}

bool BridgeState::IsTutorialRunning() const {
    return m_pHost->IsTutorialRunning();
}

bool BridgeState::IsFourDealScoring() {
    // fourDealBridge is the rubber's own copy of the game type, so changing the option in
    // mid-rubber leaves the scoring as it was.
    return handState.fourDealBridge && !IsTutorialRunning();
}

// ---- Life cycle ----

void BridgeState::Init() {
    handState.rubberCount = 0;
    handState.rubberNotStarted = 1;
    handState.fourDealBridge = 0;
    handState.doubleDummy = 0;
    m_pHost->ClearRestartFlag();
}

// Sets up the rubber but leaves rubberNotStarted at 1; it counts as under way only after
// ApplyRubberSettings. The hand number, scores and dealer have to be set before NewHand, which
// works out vulnerability and the auction order from them.
void BridgeState::NewRubber() {
    handState.rubberCount++;
    handState.handNumber = 1;
    handState.rubberNotStarted = 1;
    ClearScores();
    handState.dealer = IsTutorialRunning() ? EAST : RandomInt(BRIDGE_NUM_PLAYERS);
    handState.rubberScoreShown = 0;
    handState.handEndDone = 0;
    handState.rubberEndDone = 0;
    NewHand(true);
    handState.humanOvertricks = 0;
    handState.cleanGame = 1;
    m_pHost->ClearRestartFlag();
}

void BridgeState::NewHand(bool firstOfRubber) {
    m_pHost->ReleaseTrialCaches();
    if (!firstOfRubber) {
        // passedOut still belongs to the old hand here and is cleared further down. Under
        // four-deal rules a passed-out hand is dealt again with the same dealer and number.
        // Otherwise both move on: dealer 3 in hand 2 becomes dealer 0 in hand 3.
        if (!(handState.passedOut && IsFourDealScoring())) {
            handState.dealer = GetNextSeat(handState.dealer);
            handState.handNumber++;
        }
    }
    if (IsFourDealScoring()) {
        const int dealerSide = GetSide(handState.dealer);
        int number = handState.handNumber;
        if (number < 1 || number > 4) {
            BRIDGE_ASSERT("false");
            number = 1;
        }
        // Nobody is vulnerable in hand 1, the dealer's side is in hands 2 and 3, and both are in
        // hand 4. With seat 1 dealing hand 2, side 1 is vulnerable and side 0 is not.
        for (int side = 0; side < 2; side++)
            handState.vulnerable[side] = number == 4 || ((number == 2 || number == 3) && side == dealerSide);
    } else {
        // In rubber scoring a side is vulnerable from the hand after its first won game.
        for (int side = 0; side < 2; side++)
            handState.vulnerable[side] = handState.score[BRIDGE_ROW_GAMESWON][side] > 0;
    }
    ResetAuction();
    for (auto& player : handState.players) player = BridgePlayerCards();
    for (auto& trick : handState.tricks) trick = BridgeTrickRecord();
    handState.trickSweepStarted = 0;
    handState.claimOffered = 0;
    handState.callDelayDone = 0;
    handState.callRemarkPending = 0;
    handState.playDelayDone = 0;
    handState.playStarted = 0;
    handState.humanPlaysDeclarerSide = 0;
    handState.passedOut = 0;
    handState.gameInOneHand = 0;
    handState.shutoutGame = 0;
    handState.activeSeat = -1;
    // 0 means no trick has begun; CompleteTrick accepts 1 to 13, and 14 marks a finished hand.
    handState.trickNumber = 0;
    // No cards have been dealt yet at this point. GetCurrentCaller takes the copy again before the
    // first call, and that one includes them.
    startHandState = handState;
}

// Fixes the two options that must hold for the whole rubber and marks it as started. While the
// tutorial runs the getters answer rubber scoring and never dummy, so both flags come out 0.
void BridgeState::ApplyRubberSettings() {
    handState.fourDealBridge = GetGameType() == BRIDGE_GAMETYPE_FOURDEAL;
    handState.doubleDummy = GetDummyOption() == BRIDGE_DUMMY_DOUBLEDUMMY;
    handState.rubberNotStarted = 0;
    m_pHost->ClearRestartFlag();
}

// A rubber counts as under way whenever the host blocks saving, whatever rubberNotStarted says.
bool BridgeState::IsGameOver() {
    return !m_pHost->IsSaveBlocked() && handState.rubberNotStarted;
}

// ---- Auction ----

void BridgeState::ResetAuction() {
    handState.auctionFinished = 0;
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
        // Adding 4 keeps the remainder from going negative: with dealer 3, seat 1 gets (1 - 3 + 4)
        // % 4 = 2 and calls third.
        handState.auction[seat].position = (seat - handState.dealer + 4) % 4;
        std::fill(std::begin(handState.auction[seat].calls), std::end(handState.auction[seat].calls), 0);
    }
    handState.callCount = 0;
    handState.contractDenomination = BRIDGE_DENOMINATION_NOBID;
    handState.contractLevel = 0;
    handState.contractDoubles = 0;
    // One past the last seat stands for no declarer, which StateIsSeat rejects.
    handState.declarer = BRIDGE_NUM_PLAYERS;
}

int BridgeState::GetCurrentCaller() {
    if (handState.auctionFinished) return -1;
    // This query changes state: until the first call each question renews the copy, so anything
    // set on the live record since NewHand gets into replays and saved games. GetCurrentPlayer
    // comes through here as well.
    if (handState.callCount == 0) startHandState = handState;
    return (handState.dealer + handState.callCount) % BRIDGE_NUM_PLAYERS;
}

bool BridgeState::ValidCall(int seat, int call) const {
    if (handState.auctionFinished) return false;
    if (seat != (handState.dealer + handState.callCount) % BRIDGE_NUM_PLAYERS) return false;
    if (call < BRIDGE_CALL_PASS || call > BRIDGE_CALL_7NT) return false;
    const bool haveBid = handState.contractDenomination != BRIDGE_DENOMINATION_NOBID;
    switch (call) {
        case BRIDGE_CALL_PASS:
            return true;
        case BRIDGE_CALL_DOUBLE:
            // The declarer always belongs to the side that made the last bid, so comparing sides
            // tells whose bid would be doubled. A redouble needs the opposite answer.
            return haveBid && handState.contractDoubles == 0 && GetSide(handState.declarer) != GetSide(seat);
        case BRIDGE_CALL_REDOUBLE:
            if (handState.contractDoubles != 1) return false;
            if (!haveBid) BRIDGE_ASSERT("GetContractDenomination() != BRIDGE_DENOMINATION_NOBID");
            return haveBid && GetSide(handState.declarer) == GetSide(seat);
        default:
            if (!haveBid) return true;
            // A bid must have a higher level, or the same level and a higher denomination: over
            // two hearts, two spades and three clubs are valid and two diamonds is not.
            return BridgeBidLevel(call) > handState.contractLevel ||
                   (BridgeBidLevel(call) == handState.contractLevel &&
                    BridgeBidDenomination(call) > handState.contractDenomination);
    }
}

// The partner who named the denomination first becomes declarer. Each search gives the number of
// the seat's own call, or its call count plus one if it never named it. Equal numbers go to the
// seat earlier in the auction. When the dealer opens, its own number is 1 and the partner's is 0 +
// 1 = 1, so position 0 against 2 decides for the dealer.
int BridgeState::FindDeclarer(int seat, int denomination) const {
    const int partner = GetPartner(seat);
    auto firstIn = [&](int s) {
        const int count = GetPlayerCallCount(s);
        for (int n = 1; n <= count; n++) {
            const int call = handState.auction[s].calls[n - 1];
            if (IsBridgeBid(call) && BridgeBidDenomination(call) == denomination) return n;
        }
        return count + 1;
    };
    const int n = firstIn(seat);
    const int m = firstIn(partner);
    if (n < m) return seat;
    if (m < n) return partner;
    return handState.auction[seat].position < handState.auction[partner].position ? seat : partner;
}

void BridgeState::MakeCall(int seat, int call) {
    if (!ValidCall(seat, call)) BRIDGE_ASSERT("ValidCall(p, call)");
    if (!StateIsSeat(seat) || call < BRIDGE_CALL_PASS || call > BRIDGE_CALL_7NT) return;
    const int made = GetPlayerCallCount(seat);
    if (made >= BRIDGE_SEAT_CALL_SLOTS ||
        handState.callCount >= BRIDGE_NUM_PLAYERS * BRIDGE_SEAT_CALL_SLOTS) {
        BRIDGE_ASSERT("GetPlayerCallCount(p) < BRIDGE_MAX_CALLS");
        return;
    }
    handState.auction[seat].calls[made] = call;
    // Counted before the call is evaluated, because GetPlayerCallCount works from callCount:
    // without this, FindDeclarer would miss the bid just made.
    handState.callCount++;
    if (call == BRIDGE_CALL_PASS) {
        // Three passes in a row end the auction, but not before the fourth call, so after three
        // opening passes the last seat still gets its turn. This seat has just passed, so only the
        // latest calls of the two seats before it need checking.
        if (handState.callCount >= 4) {
            const int rho = (seat + 3) % 4;
            const int partner = GetPartner(seat);
            const int rhoCount = GetPlayerCallCount(rho);
            const int partnerCount = GetPlayerCallCount(partner);
            if (rhoCount > 0 && partnerCount > 0 &&
                handState.auction[rho].calls[rhoCount - 1] == BRIDGE_CALL_PASS &&
                handState.auction[partner].calls[partnerCount - 1] == BRIDGE_CALL_PASS) {
                handState.auctionFinished = 1;
                // With no bid there is no declarer to lead against, so the hand is passed out and
                // trickLeader stays untouched. Otherwise the seat after the declarer leads.
                if (handState.contractDenomination == BRIDGE_DENOMINATION_NOBID)
                    handState.passedOut = 1;
                else
                    handState.trickLeader = GetNextSeat(handState.declarer);
            }
        }
    } else if (call == BRIDGE_CALL_DOUBLE) {
        handState.contractDoubles = 1;
    } else if (call == BRIDGE_CALL_REDOUBLE) {
        handState.contractDoubles = 2;
    } else {
        handState.contractDenomination = BridgeBidDenomination(call);
        handState.contractLevel = BridgeBidLevel(call);
        // A double applies only to the bid it was made on, so a new bid cancels it.
        handState.contractDoubles = 0;
        handState.declarer = FindDeclarer(seat, handState.contractDenomination);
    }
}

int BridgeState::GetPlayerCallCount(int seat) const {
    if (!StateIsSeat(seat)) {
        if (seat < 0) BRIDGE_ASSERT("p >= 0");
        if (seat >= BRIDGE_NUM_PLAYERS) BRIDGE_ASSERT("p < BRIDGE_NUM_PLAYERS");
        return 0;
    }
    const int position = std::clamp(handState.auction[seat].position, 0, 3);
    // Calls go round in turn, so a seat's count follows from the total. After 6 calls each seat
    // has 6 / 4 = 1, and positions 0 and 1 have one more.
    return handState.callCount / 4 + (position < handState.callCount % 4 ? 1 : 0);
}

int BridgeState::GetPlayerCall(int seat, int n) const {
    const int count = GetPlayerCallCount(seat);
    if (n <= 0) BRIDGE_ASSERT("number > 0");
    if (n > count) BRIDGE_ASSERT("number <= GetPlayerCallCount(p)");
    if (!StateIsSeat(seat) || n <= 0 || n > count || n > BRIDGE_SEAT_CALL_SLOTS) return BRIDGE_CALL_NONE;
    return handState.auction[seat].calls[n - 1];
}

int BridgeState::GetLastCaller() const {
    if (handState.callCount == 0) return -1;
    return (handState.dealer + handState.callCount - 1) % BRIDGE_NUM_PLAYERS;
}

// ---- Play ----

int BridgeState::GetNextToPlay() const {
    if (handState.trickNumber >= 14 || !StateIsSeat(handState.trickLeader)) return -1;
    // Goes round from the leader to the first seat without a card. Once all four have played the
    // answer is -1, and it stays so until ClearTrickCards empties the table.
    for (int i = 0; i < BRIDGE_NUM_PLAYERS; i++) {
        const int seat = (handState.trickLeader + i) % BRIDGE_NUM_PLAYERS;
        if (handState.players[seat].cardPlayed == EMPTY_CARD) return seat;
    }
    return -1;
}

int BridgeState::GetCurrentPlayer() {
    // The caller comes first, so play is looked at only after the auction. The result is -1 when
    // the trick is full or the hand is over.
    const int caller = GetCurrentCaller();
    return caller != -1 ? caller : GetNextToPlay();
}

bool BridgeState::IsTrickComplete() const {
    // Also true after the last trick, since GetNextToPlay gives -1 for trick 14; ask IsHandOver to
    // tell the two apart.
    return handState.auctionFinished && GetNextToPlay() == -1;
}

bool BridgeState::IsHandOver() const {
    return handState.passedOut || handState.trickNumber > 13;
}

bool BridgeState::IsLegalPlay(int seat, CardCode card, bool* mustFollow) const {
    if (mustFollow) *mustFollow = false;
    const int current = handState.auctionFinished ? GetNextToPlay() : -1;
    // A wrong seat or a card not held is a mistake of the caller and is reported. Failing to
    // follow suit is an ordinary refusal, told apart by mustFollow.
    if (!StateIsSeat(seat) || seat != current || !IsPlayableCard(card) ||
        FindInHand(handState.players[seat].hand, card) < 0) {
        BRIDGE_ASSERT("false");
        return false;
    }
    const CardCode led = handState.players[handState.trickLeader].cardPlayed;
    if (seat == handState.trickLeader) return true;
    if (led == EMPTY_CARD) {
        BRIDGE_ASSERT("false");
        return false;
    }
    if (GetSuit(card) == GetSuit(led)) return true;
    // The card is off suit, so it is legal only if the hand holds nothing in the led suit.
    for (CardCode held : handState.players[seat].hand) {
        if (held != EMPTY_CARD && GetSuit(held) == GetSuit(led)) {
            if (mustFollow) *mustFollow = true;
            return false;
        }
    }
    return true;
}

void BridgeState::PlayCard(int seat, CardCode card) {
    // Playing out of turn is reported but still goes ahead. Following suit is not checked here;
    // that is the part of IsLegalPlay.
    if (seat != GetCurrentPlayer()) BRIDGE_ASSERT("p == GetCurrentPlayer()");
    if (!StateIsSeat(seat)) return;
    BridgePlayerCards& player = handState.players[seat];
    if (player.cardPlayed != EMPTY_CARD) {
        BRIDGE_ASSERT("GetPlayerCardPlayed(p) == EMPTY_CARD");
        return;
    }
    // TakeFromHand both tests for the card and removes it, so a refused card leaves hand and table
    // unchanged.
    if (!IsPlayableCard(card) || !TakeFromHand(player.hand, card)) {
        BRIDGE_ASSERT("false");
        return;
    }
    player.cardPlayed = card;
}

CardCode BridgeState::GetPlayerCardPlayed(int seat) const {
    return StateIsSeat(seat) ? handState.players[seat].cardPlayed : EMPTY_CARD;
}

const CardCode* BridgeState::GetHand(int seat) const {
    // A bad seat gets the hand of seat 0, so the result is never null. It points into the live
    // record, so playing a card or starting a replay changes what it shows.
    return handState.players[StateIsSeat(seat) ? seat : 0].hand;
}

int BridgeState::CountCardsInHand(int seat) const {
    int n = 0;
    const CardCode* hand = GetHand(seat);
    for (int i = 0; i < BRIDGE_NUM_TRICKS; i++) n += hand[i] != EMPTY_CARD ? 1 : 0;
    return n;
}

bool BridgeState::Beats(CardCode challenger, CardCode winner) const {
    return BridgeCardBeats(challenger, winner, GetTrumpSuit());
}

int BridgeState::GetTrickWinner(int leader, const CardCode cards[BRIDGE_NUM_PLAYERS]) const {
    if (!StateIsSeat(leader) || cards[leader] == EMPTY_CARD) {
        BRIDGE_ASSERT("false");
        return -1;
    }
    return BridgeTrickWinner(leader, cards, GetTrumpSuit());
}

int BridgeState::GetCurrentTrickWinner() const {
    const int leader = handState.trickLeader;
    if (!StateIsSeat(leader)) return -1;
    // Before the lead the leader counts as winning, which also keeps GetTrickWinner from reporting
    // an empty lead.
    if (handState.players[leader].cardPlayed == EMPTY_CARD) return leader;
    CardCode cards[BRIDGE_NUM_PLAYERS];
    for (int s = 0; s < BRIDGE_NUM_PLAYERS; s++) cards[s] = handState.players[s].cardPlayed;
    return GetTrickWinner(leader, cards);
}

// Files the table cards under the current trick and makes the winner the next leader. It must run
// before ClearTrickCards, and once per trick: a second call would record the winner as the leader.
// trickNumber and the cards on the table stay as they are.
int BridgeState::CompleteTrick() {
    const int t = handState.trickNumber;
    if (t < 1 || t > BRIDGE_NUM_TRICKS) {
        BRIDGE_ASSERT("false");
        return -1;
    }
    BridgeTrickRecord& record = handState.tricks[t - 1];
    record.leader = handState.trickLeader;
    for (int s = 0; s < BRIDGE_NUM_PLAYERS; s++) record.cards[s] = handState.players[s].cardPlayed;
    const int winner = GetTrickWinner(record.leader, record.cards);
    if (StateIsSeat(winner)) handState.trickLeader = winner;
    return winner;
}

void BridgeState::ClearTrickCards() {
    for (auto& player : handState.players) player.cardPlayed = EMPTY_CARD;
}

int BridgeState::GetTrickHistory(int trick, char* text, size_t textSize) const {
    if (trick < 1 || trick > BRIDGE_NUM_TRICKS) {
        BRIDGE_ASSERT("false");
        return -1;
    }
    const BridgeTrickRecord& record = handState.tricks[trick - 1];
    const int winner = GetTrickWinner(record.leader, record.cards);
    if (text && textSize > 0) {
        const char* leaderName = StateIsSeat(record.leader) ? m_pHost->GetPlayerName(record.leader) : "";
        const char* winnerName = StateIsSeat(winner) ? m_pHost->GetPlayerName(winner) : "";
        const std::string line = FormatText(GetString("SID_BRIDGE_TRICKHISTORY_FORMAT"),
                                            {leaderName ? leaderName : "", winnerName ? winnerName : ""});
        // The line goes through "%s" because player names may contain percent signs; a line too
        // long for the buffer is cut off.
        std::snprintf(text, textSize, "%s", line.c_str());
    }
    return winner;
}

int BridgeState::GetTricksWon(int seat) const {
    int n = 0;
    // Only finished tricks count: during trick 5 these are 1 to 4, and at 14 all 13. At trick 0
    // the limit is -1 and the loop does not run.
    const int done = std::min(handState.trickNumber - 1, BRIDGE_NUM_TRICKS);
    for (int t = 0; t < done; t++) {
        const BridgeTrickRecord& record = handState.tricks[t];
        // Records without a led card are skipped, since GetTrickWinner would report them.
        if (StateIsSeat(record.leader) && record.cards[record.leader] != EMPTY_CARD &&
            GetTrickWinner(record.leader, record.cards) == seat)
            n++;
    }
    return n;
}

int BridgeState::GetSideTricks(int seat) const {
    return GetTricksWon(seat) + GetTricksWon(GetPartner(seat));
}

int BridgeState::GetTrickOfCard(CardCode card, bool reportMissing) const {
    for (int t = 0; t < BRIDGE_NUM_TRICKS; t++)
        for (CardCode c : handState.tricks[t].cards)
            if (c == card && card != EMPTY_CARD) return t + 1;
    if (reportMissing) BRIDGE_ASSERT("false");
    return -1;
}

int BridgeState::GetTrumpSuit() const {
    return BridgeTrumpSuit(handState.contractDenomination);
}

// ---- Control of the seats ----

bool BridgeState::SideHasHuman(int seat) const {
    return StateIsSeat(seat) && (m_pHost->IsPlayerHuman(seat) || m_pHost->IsPlayerHuman(GetPartner(seat)));
}

// Settles at the start of play who handles the declarer's and the dummy's cards. A human declarer
// plays both. If only the partner is human, the human takes over both hands unless the option is
// can, which leaves them to the computer. A side without a human keeps the 0 set by NewHand.
void BridgeState::SetDeclarerControl() {
    handState.playStarted = 1;
    const int declarer = handState.declarer;
    if (!StateIsSeat(declarer)) return;
    if (m_pHost->IsPlayerHuman(declarer))
        handState.humanPlaysDeclarerSide = 1;
    else if (GetDummyOption() != BRIDGE_DUMMY_CAN && SideHasHuman(declarer))
        handState.humanPlaysDeclarerSide = 1;
}

bool BridgeState::IsPlayedByHuman(int seat) {
    // In double dummy all four hands are the human's. This comes before the seat check, so even -1
    // gets true.
    if (handState.doubleDummy && !IsTutorialRunning()) return true;
    if (!StateIsSeat(seat)) return false;
    if (handState.auctionFinished) {
        if (!SideHasHuman(seat)) return false;
        // After the auction the declarer's side is controlled as one. With a human in seat 0 and a
        // computer declarer in seat 2, both seats answer true under never and false under can.
        // Defenders and callers are judged seat by seat.
        if (StateIsSeat(handState.declarer) && SideHasHuman(handState.declarer) &&
            GetSide(seat) == GetSide(handState.declarer))
            return handState.humanPlaysDeclarerSide != 0;
    }
    return m_pHost->IsPlayerHuman(seat);
}

int BridgeState::GetPlayerStrength() {
    const int skill = GetSkill();
    // A computer seat partnering a human plays at 2 or better: skills 1 and 2 both give 2, and 3
    // stays 3.
    if (SideHasHuman(GetCurrentPlayer())) return skill == 3 ? 3 : 2;
    return skill;
}

int BridgeState::GetOpponentStrength() {
    const int current = GetCurrentPlayer();
    // When the side playing against the current seat has a human, it is rated 3 whatever the skill
    // setting.
    if (StateIsSeat(current) && SideHasHuman(GetNextSeat(current))) return 3;
    return GetSkill();
}

// ---- Claims ----

bool BridgeState::CanClaim(int seat) {
    if (!GetFinishEarly() || !StateIsSeat(seat) || handState.trickLeader != seat) return false;
    // The table must be empty, because HoldsOnlyWinners looks only at the hands and would overlook
    // a card already played.
    for (const auto& player : handState.players)
        if (player.cardPlayed != EMPTY_CARD) return false;
    if (handState.trickNumber < 6 || handState.trickNumber > 12) return false;
    return HoldsOnlyWinners(seat);
}

// Tests each card of the seat against each card in the other three hands, the partner's included.
// One higher card of the suit, or a trump against a plain card, is enough to fail. An empty hand
// passes.
bool BridgeState::HoldsOnlyWinners(int seat) const {
    if (!StateIsSeat(seat)) return false;
    for (CardCode own : handState.players[seat].hand) {
        if (own == EMPTY_CARD) continue;
        for (int other = 0; other < BRIDGE_NUM_PLAYERS; other++) {
            if (other == seat) continue;
            for (CardCode card : handState.players[other].hand)
                if (Beats(card, own)) return false;
        }
    }
    return true;
}

void BridgeState::ClaimRemainingTricks(int seat) {
    if (!StateIsSeat(seat)) return;
    // The remaining tricks are played out on copies, so the live hands stay as they were when the
    // claim was made.
    CardCode hands[BRIDGE_NUM_PLAYERS][BRIDGE_NUM_TRICKS];
    for (int s = 0; s < BRIDGE_NUM_PLAYERS; s++)
        std::copy(std::begin(handState.players[s].hand), std::end(handState.players[s].hand), hands[s]);
    // Starts at the current trick, while trickNumber goes straight to 14 so that IsHandOver and
    // GetTricksWon see a complete hand. A claim in trick 10 fills records 10 to 13.
    int t = std::max(handState.trickNumber, 1);
    handState.trickNumber = 14;
    for (int suit = CLUBS; suit <= SPADES; suit++) {
        // i does not advance after a trick, because TakeFromHand has moved the next card into slot
        // i.
        for (int i = 0; i < BRIDGE_NUM_TRICKS && t <= BRIDGE_NUM_TRICKS;) {
            const CardCode lead = hands[seat][i];
            if (lead == EMPTY_CARD || GetSuit(lead) != suit) {
                i++;
                continue;
            }
            BridgeTrickRecord& record = handState.tricks[t - 1];
            record.leader = seat;
            for (int s = 0; s < BRIDGE_NUM_PLAYERS; s++) {
                CardCode card = lead;
                if (s != seat) {
                    card = EMPTY_CARD;
                    for (CardCode held : hands[s])
                        if (held != EMPTY_CARD && GetSuit(held) == suit) {
                            card = held;
                            break;
                        }
                    // Out of the suit, the first card left is thrown, even a trump. The winner is
                    // worked out later from these records, so the seat must have passed
                    // HoldsOnlyWinners for each trick to be its own.
                    if (card == EMPTY_CARD) card = hands[s][0];
                    if (card == EMPTY_CARD) BRIDGE_ASSERT("card != EMPTY_CARD");
                }
                record.cards[s] = card;
                TakeFromHand(hands[s], card);
            }
            t++;
        }
    }
}

// ---- Replay ----

void BridgeState::StartReplay(int trick, bool rebid) {
    // Keep the finished hand before the live record is overwritten. The rest of the setup reads
    // from it and EndReplay restores it, so starting another replay before EndReplay would lose
    // it.
    finishedHandState = handState;
    handState = startHandState;
    m_pHost->ReleaseTrialCaches();
    if (trick <= 0) return;
    if (trick > BRIDGE_NUM_TRICKS) {
        BRIDGE_ASSERT("false");
        trick = BRIDGE_NUM_TRICKS;
    }
    // A new auction needs nothing more than the start copy, the same result as trick 0.
    if (trick == 1 && rebid) return;
    const BridgeHandState& done = finishedHandState;
    if (!done.auctionFinished) BRIDGE_ASSERT("finishedHandState.auctionFinished");
    // The start copy predates the first call, so the auction and its contract have to come from
    // the finished hand.
    handState.auctionFinished = done.auctionFinished;
    std::copy(std::begin(done.auction), std::end(done.auction), std::begin(handState.auction));
    handState.callCount = done.callCount;
    handState.contractDenomination = done.contractDenomination;
    handState.contractLevel = done.contractLevel;
    handState.contractDoubles = done.contractDoubles;
    handState.declarer = done.declarer;
    handState.humanPlaysDeclarerSide = done.humanPlaysDeclarerSide;
    // Earlier tricks are taken over as played and their cards removed from the dealt hands.
    // Replaying from trick 5 copies 4 records and leaves 9 cards in each hand.
    for (int t = 0; t < trick - 1; t++) {
        handState.tricks[t] = done.tricks[t];
        for (int s = 0; s < BRIDGE_NUM_PLAYERS; s++)
            TakeFromHand(handState.players[s].hand, done.tricks[t].cards[s]);
    }
    if (trick > 1) handState.playStarted = 1;
    handState.trickNumber = trick;
    // A trick the finished hand never reached is led by the winner of the trick before it.
    if (StateIsSeat(done.tricks[trick - 1].leader))
        handState.trickLeader = done.tricks[trick - 1].leader;
    else if (trick > 1 && StateIsSeat(done.tricks[trick - 2].leader))
        handState.trickLeader = GetTrickWinner(done.tricks[trick - 2].leader, done.tricks[trick - 2].cards);
}

// Puts back the hand kept by StartReplay, the only place that fills finishedHandState, and drops
// whatever was played since. The trial caches belong to the replayed position, so they go too.
void BridgeState::EndReplay() {
    handState = finishedHandState;
    m_pHost->ReleaseTrialCaches();
}

// ---- Options ----

BridgeGameData BridgeState::ReadOptions() const {
    BridgeGameData data;
    // With no block from the host, the caller gets a default BridgeGameData. Asking on each access
    // means a change of the host's block takes effect at once.
    if (const uint8_t* block = m_pHost->GetGameData()) data.Read(block, BRIDGE_GAME_DATA_SIZE);
    return data;
}

void BridgeState::WriteOptions(const BridgeGameData& data) {
    // Without a block the change is silently dropped.
    if (uint8_t* block = m_pHost->GetGameData()) data.Write(block, BRIDGE_GAME_DATA_SIZE);
}

bool BridgeState::GetFinishEarly() const {
    return !IsTutorialRunning() && ReadOptions().m_bFinishEarly;
}
bool BridgeState::GetSortAscending() const {
    return ReadOptions().m_bSortAscending;
}
// The tutorial overrides the value only on reading; SetGameType still writes the player's block.
// Sort order and skill have no such override.
int BridgeState::GetGameType() const {
    return IsTutorialRunning() ? BRIDGE_GAMETYPE_RUBBER : ReadOptions().m_nGameType;
}
int BridgeState::GetDummyOption() const {
    return IsTutorialRunning() ? BRIDGE_DUMMY_NEVER : ReadOptions().m_nDummyOption;
}
int BridgeState::GetSkill() const {
    return ReadOptions().m_nSkill;
}
int BridgeState::GetRubbersPlayed() const {
    return ReadOptions().m_nRubbersPlayed;
}
int BridgeState::GetRubbersWon() const {
    return ReadOptions().m_nRubbersWon;
}
int BridgeState::GetNetPoints() const {
    return ReadOptions().m_nNetPoints;
}

void BridgeState::SetFinishEarly(bool on) {
    // Each setter reads the full record, changes one field and writes it all back, so the other
    // options and the statistics survive.
    BridgeGameData data = ReadOptions();
    data.m_bFinishEarly = on ? 1 : 0;
    WriteOptions(data);
}
void BridgeState::SetSortAscending(bool on) {
    BridgeGameData data = ReadOptions();
    data.m_bSortAscending = on ? 1 : 0;
    WriteOptions(data);
}
void BridgeState::SetGameType(int type) {
    BridgeGameData data = ReadOptions();
    data.m_nGameType = type;
    // Validate runs before the write, so the block receives the record as Validate leaves it.
    data.Validate();
    WriteOptions(data);
}
void BridgeState::SetDummyOption(int option) {
    BridgeGameData data = ReadOptions();
    data.m_nDummyOption = option;
    data.Validate();
    WriteOptions(data);
}
void BridgeState::SetSkill(int skill) {
    BridgeGameData data = ReadOptions();
    data.m_nSkill = skill;
    data.Validate();
    WriteOptions(data);
}
void BridgeState::SetRubbersPlayed(int n) {
    BridgeGameData data = ReadOptions();
    data.m_nRubbersPlayed = n;
    data.Validate();
    WriteOptions(data);
}
void BridgeState::SetRubbersWon(int n) {
    BridgeGameData data = ReadOptions();
    data.m_nRubbersWon = n;
    data.Validate();
    WriteOptions(data);
}
void BridgeState::SetNetPoints(int n) {
    BridgeGameData data = ReadOptions();
    data.m_nNetPoints = n;
    WriteOptions(data);
}

#undef BRIDGE_ASSERT
