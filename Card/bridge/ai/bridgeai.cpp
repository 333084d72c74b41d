/*
 * Turns the rules state into the computer player's own hand, auction, play and score records, asks
 * that player for a call or a card, and converts the answer back into the game's numbering.
 * ChooseCall and ChooseCard rebuild their records for every decision, reading the state through a
 * seat view. The translation functions come in pairs that undo each other, and the round trip from
 * state to player and back depends on that. Remarks take a separate path: ChooseRemark resets the
 * request, then a helper reads the state directly to pick the situation number and, at the end of
 * a hand, the speaker.
 */
#include "Card/bridge/ai/bridgeai.h"

#include <algorithm>
#include <vector>

#include "Card/bridge/ai/bridgeaicheck.h"
#include "kivlib/platform/random.h"

namespace {

bool AiIsSeat(int seat) {
    return seat >= 0 && seat < BRIDGE_NUM_PLAYERS;
}

// Situations of the character lines.
constexpr int kGeneralMade = 1063;
// Goes into a request together with kGeneralMade, and only when say() gets its general flag.
constexpr double kGeneralChance = 0.01;

// The announcement of a call by its level (1 to 7), and the comment on a bid by denomination
// (clubs to notrump) at level 1 and at the levels above.
constexpr int kAnnounceLevel[7] = {1108, 1109, 1110, 1111, 1112, 1113, 1114};
// Indexed by denomination minus 1: 1H reads entry 2, 1066, while 2H and higher heart bids read
// 1067 from the next table.
constexpr int kCommentOneLevel[5] = {1051, 1054, 1066, 1120, 4005};
constexpr int kCommentHigher[5] = {1052, 1055, 1067, 1121, 4005};

}  // namespace

// The two numberings are half a turn apart, so seat 0 becomes index 2. Seat 3 passes 5, which
// relies on FromIndex wrapping modulo 4. A bad seat is reported and moved to the nearest valid
// one.
BridgeAISeat BridgeAISeatOf(int seat) {
    if (!AiIsSeat(seat)) {
        Assert(seat < 0 ? "p >= 0" : "p < 4", __FILE__, __LINE__);
        seat = seat < 0 ? 0 : 3;
    }
    return BridgeAISeat::FromIndex(seat + 2);
}

// Adding 2 again completes the circle of four: index 1 gives seat 3, and seat 3 maps back to index
// 1. An unset seat becomes SOUTH.
int BridgeSeatOf(const BridgeAISeat& seat) {
    return seat.IsSeat() ? (seat.GetIndex() + 2) % 4 : SOUTH;
}

// A bad rank or suit is reported and replaced by the ace or spades, so the result is a real card
// in any case.
BridgeAICard BridgeAICardOf(CardCode card) {
    int rank = GetRank(card);
    int suit = GetSuit(card);
    if (rank < TWO || rank > ACEHIGH) {
        Assert("false", __FILE__, __LINE__);
        rank = ACEHIGH;
    }
    if (suit < CLUBS || suit > SPADES) {
        Assert("false", __FILE__, __LINE__);
        suit = SPADES;
    }
    // Both scales run the other way here: the ace and spades have the lowest values. A king, one
    // below ACEHIGH, becomes BRIDGEAI_ACE + 1.
    return BridgeAICard(BridgeAIRank(int{BRIDGEAI_ACE} + int{ACEHIGH} - rank),
                        BridgeAISuit(int{BRIDGEAI_SPADES} + int{SPADES} - suit));
}

// Mirrors BridgeAICardOf by subtracting from the same sums. A bad value falls back to the other
// end of the scale, the two or clubs.
CardCode BridgeCardOf(const BridgeAICard& card) {
    int rank = card.m_nRank;
    int suit = card.m_nSuit;
    if (!BRIDGE_CHECK(rank >= BRIDGEAI_ACE && rank <= BRIDGEAI_TWO,
                      "aicard.GetRank() == BridgeAICard::TwoRank"))
        rank = BRIDGEAI_TWO;
    if (!BRIDGE_CHECK(suit >= BRIDGEAI_SPADES && suit <= BRIDGEAI_CLUBS,
                      "aicard.GetSuit() == BridgeAICard::ClubsSuit"))
        suit = BRIDGEAI_CLUBS;
    return MakeCard(int{ACEHIGH} + int{BRIDGEAI_ACE} - rank, int{SPADES} + int{BRIDGEAI_SPADES} - suit);
}

BridgeAICall BridgeAICallOf(int call) {
    if (call == BRIDGE_CALL_DOUBLE) return BridgeAICall(BridgeAICall::Double);
    if (call == BRIDGE_CALL_REDOUBLE) return BridgeAICall(BridgeAICall::Redouble);
    if (!IsBridgeBid(call)) {
        // Pass arrives here as an ordinary non-bid; any other number is reported and then treated
        // as a pass.
        if (call != BRIDGE_CALL_PASS) Assert("false", __FILE__, __LINE__);
        return BridgeAICall(BridgeAICall::Pass);
    }
    // Game denominations count up from 1 for clubs, the player's count down to notrump: clubs
    // gives BRIDGEAI_CLUBS_DENOMINATION, notrump four less.
    const BridgeAIDenomination denomination(BRIDGEAI_CLUBS_DENOMINATION + 1 - BridgeBidDenomination(call));
    return BridgeAICall(BridgeAIBid(BridgeAIOddTricks::FromNumber(BridgeBidLevel(call)), denomination));
}

// The three calls without a bid must be sorted out first, because GetBid reports a call of any
// other type.
int BridgeCallOf(const BridgeAICall& call) {
    const BridgeAICallType type = call.GetType();
    if (type == BridgeAICall::Pass) return BRIDGE_CALL_PASS;
    if (type == BridgeAICall::Double) return BRIDGE_CALL_DOUBLE;
    if (type == BridgeAICall::Redouble) return BRIDGE_CALL_REDOUBLE;
    BRIDGE_CHECK(type == BridgeAICall::Bid, "aicall.GetType() == BridgeAICall::Bid");
    const BridgeAIBid bid = call.GetBid();
    int level = bid.GetOddTricks().GetNumber();
    if (!BRIDGE_CHECK(level >= 1 && level <= 7, "aibid.GetOddTricks() == BridgeAIBid::SevenOddTricks"))
        level = 7;
    // 0 clubs .. 4 notrump
    int index = BRIDGEAI_CLUBS_DENOMINATION - bid.GetDenomination().m_nValue;
    if (!BRIDGE_CHECK(index >= 0 && index <= 4,
                      "aibid.GetDenomination() == BridgeAIBid::NotrumpDenomination"))
        index = 4;
    // Bids follow the three other calls without gaps: 1C is 5 + 0 - 1 = 4, 1NT is 8 and 7NT is 35
    // + 4 - 1 = 38.
    return 5 * level + index - 1;
}

BridgeAI::BridgeAI(BridgeState* state, BridgeRoomHooks* hooks) : m_state(*state), m_host(*hooks) {}

int BridgeAI::CurrentSeat() const {
    return const_cast<BridgeState&>(m_state).GetCurrentPlayer();
}

BridgeSeatView BridgeAI::ViewOf(int seat) const {
    return BridgeSeatView(m_state, seat, const_cast<BridgeState&>(m_state).IsFourDealScoring());
}

// Strengths other than 2 and 3, zero and negative ones included, become 1.
BridgeAIPlayerSAYC BridgeAI::BuildPlayer(int strength) {
    return BridgeAIPlayerSAYC(BridgeAIStrength(strength == 2 || strength == 3 ? strength : 1));
}

// Rebuilds the hand as dealt, not just what is left: in trick 5, before the seat has played, 4
// played and 9 held cards make 13. A bad seat gives an empty hand.
BridgeAIHand BridgeAI::BuildHand(int seat) const {
    if (seat == -1) seat = CurrentSeat();
    BridgeAIHand hand;
    if (!AiIsSeat(seat)) {
        Assert(seat < 0 ? "p >= 0" : "p < 4", __FILE__, __LINE__);
        return hand;
    }
    // Played cards in trick order, the card in the current trick, then the held cards from the
    // last slot down.
    const BridgeSeatView view = ViewOf(seat);
    const int t = view.GetTrickNumber();
    // Both limits matter: the trick number passes BRIDGE_NUM_TRICKS once play is over, and the
    // current trick may have no card from this seat yet.
    for (int k = 1; k <= t && k <= BRIDGE_NUM_TRICKS; k++) {
        const CardCode card = view.GetTrickCard(k, seat);
        if (card != EMPTY_CARD) hand.AddCard(BridgeAICardOf(card));
    }
    // After a claim the tricks hold every card and the hands are left as they were.
    const CardCode* held = view.GetHeldCards(seat);
    for (int i = BRIDGE_NUM_TRICKS - 1; i >= 0 && t <= BRIDGE_NUM_TRICKS; i--)
        if (held[i] != EMPTY_CARD) hand.AddCard(BridgeAICardOf(held[i]));
    return hand;
}

// Replays the calls from the dealer on, so that the auction record works out contract and progress
// itself. The calls are open to all seats, so SOUTH's view serves everyone.
BridgeAIAuction BridgeAI::BuildAuction() const {
    const BridgeSeatView view = ViewOf(SOUTH);
    BridgeAIAuction auction;
    int dealer = view.GetDealer();
    if (!AiIsSeat(dealer)) {
        Assert("false", __FILE__, __LINE__);
        dealer = SOUTH;
    }
    auction.Start(BridgeAISeatOf(dealer));
    for (int i = 0; i < view.GetCallCount(); i++) {
        // Position i becomes a seat and a round: with dealer 1, the call at i = 6 is seat 3's in
        // round 2.
        int call = view.GetPlayerCall((dealer + i) % 4, i / 4 + 1);
        // An unreadable call is recorded as a pass rather than skipped, since a gap would shift
        // every later call to the wrong seat.
        if (call < BRIDGE_CALL_PASS || call > BRIDGE_CALL_7NT) {
            Assert("false", __FILE__, __LINE__);
            call = BRIDGE_CALL_PASS;
        }
        auction.MakeCall(BridgeAICallOf(call));
    }
    return auction;
}

// Works in three stages: collect the known cards, deal out the unseen ones, then replay the
// tricks. The hidden hands are a guess that fits the play so far, never the real holdings.
BridgeAIPlay BridgeAI::BuildPlay(int seat) const {
    if (seat == -1) seat = CurrentSeat();
    BridgeAIPlay play;
    if (!AiIsSeat(seat)) {
        Assert(seat < 0 ? "p >= 0" : "p < 4", __FILE__, __LINE__);
        return play;
    }
    const BridgeSeatView view = ViewOf(seat);
    const int visible = view.GetVisibleSeat();
    const int t = std::min(view.GetTrickNumber(), BRIDGE_NUM_TRICKS);

    // The cards the seat sees: its own, the visible hand and everything played.
    BridgeAIHand hands[BRIDGE_NUM_PLAYERS];
    // Whatever is not in here by the end of the loop counts as unseen and is dealt to the hidden
    // seats.
    BridgeAICardBunch seen;
    bool shownOut[BRIDGE_NUM_PLAYERS][5] = {};  // by game suit
    for (int s = 0; s < BRIDGE_NUM_PLAYERS; s++) {
        // Only these seats may be read through BuildHand, which includes held cards; for the
        // others just the played cards are used.
        if (s == seat || s == visible) {
            hands[s] = BuildHand(s);
            seen += hands[s].GetCards();
            continue;
        }
        for (int k = 1; k <= t; k++) {
            const CardCode card = view.GetTrickCard(k, s);
            if (card == EMPTY_CARD) continue;
            hands[s].AddCard(BridgeAICardOf(card));
            const int leader = view.GetLeaderOf(k);
            const CardCode led = AiIsSeat(leader) ? view.GetTrickCard(k, leader) : EMPTY_CARD;
            // A card of another suit than the one led proves a void. The leader's own card always
            // matches, so leading marks nothing.
            if (led != EMPTY_CARD && GetSuit(led) != GetSuit(card)) shownOut[s][GetSuit(led)] = true;
        }
        seen += hands[s].GetCards();
    }
    // The unseen cards go to the hidden seats without random draws, in suit and rank order; a
    // suit one hidden seat showed out of goes to the other.
    int hidden[2] = {-1, -1};
    for (int s = 0, n = 0; s < BRIDGE_NUM_PLAYERS; s++)
        if (s != seat && s != visible && n < 2) hidden[n++] = s;
    std::vector<BridgeAICard> open;
    for (int suit = SPADES; suit >= CLUBS; suit--) {
        for (int rank = ACEHIGH; rank >= TWO; rank--) {
            const BridgeAICard card = BridgeAICardOf(MakeCard(rank, suit));
            if (seen.ContainsCard(card)) continue;
            // Forced cards are placed before the open ones: if hidden[0] discarded on a heart, the
            // unseen hearts go to hidden[1]. The limit of 13 includes played cards, because these
            // are full deals.
            if (hidden[1] >= 0 && shownOut[hidden[0]][suit] && hands[hidden[1]].CountCards() < 13) {
                hands[hidden[1]].AddCard(card);
            } else if (hidden[1] >= 0 && shownOut[hidden[1]][suit] && hands[hidden[0]].CountCards() < 13) {
                hands[hidden[0]].AddCard(card);
            } else {
                open.push_back(card);
            }
        }
    }
    // Fills the first hidden hand up to 13, then the second. Doing this earlier could use up room
    // that the forced cards need.
    for (const BridgeAICard& card : open) {
        for (int h : hidden) {
            if (h >= 0 && hands[h].CountCards() < 13) {
                hands[h].AddCard(card);
                break;
            }
        }
    }

    // The hands go in first, then the opening leader and trumps, and only then the cards, which
    // are played from those hands.
    for (int s = 0; s < BRIDGE_NUM_PLAYERS; s++) play.SetHand(BridgeAISeatOf(s), hands[s]);
    int denomination = view.GetContractDenomination();
    if (denomination < BRIDGE_DENOMINATION_CLUBS || denomination > BRIDGE_DENOMINATION_NOTRUMP) {
        Assert("denomination == BRIDGE_DENOMINATION_NOTRUMP", __FILE__, __LINE__);
        denomination = BRIDGE_DENOMINATION_NOTRUMP;
    }
    const int declarer = AiIsSeat(view.GetDeclarer()) ? view.GetDeclarer() : SOUTH;
    // The opening lead belongs to the seat after the declarer.
    play.Initialize(BridgeAISeatOf(BridgeState::GetNextSeat(declarer)),
                    BridgeAIDenomination(BRIDGEAI_CLUBS_DENOMINATION + 1 - denomination));
    for (int k = 1; k <= t; k++) {
        const int leader = view.GetLeaderOf(k);
        if (!AiIsSeat(leader)) break;
        for (int i = 0; i < BRIDGE_NUM_PLAYERS; i++) {
            const int s = (leader + i) % 4;
            const CardCode card = view.GetTrickCard(k, s);
            // An empty place means that the trick is still in progress, and the seats after it
            // have not played either.
            if (card == EMPTY_CARD) break;
            play.PlayCard(BridgeAICardOf(card));
        }
    }
    return play;
}

// Side 0 is North-South and side 1 East-West, both in the score sheet and in the sides table.
BridgeAIScore BridgeAI::BuildScore() const {
    const BridgeSeatView view = ViewOf(SOUTH);
    BridgeAIScore score;
    const BridgeAISide sides[2] = {BridgeAISide::NorthSouth, BridgeAISide::EastWest};
    int row = BRIDGE_ROW_PARTSCORE;
    if (!view.IsFourDealScoring()) {
        // The current game's row: games won so far by both sides.
        const int game = view.GetScore(BRIDGE_ROW_GAMESWON, 0) + view.GetScore(BRIDGE_ROW_GAMESWON, 1) + 1;
        // The clamp keeps the row among the three games: one game each gives game 3, while a
        // finished rubber of 2 to 1 would give 4 and stays at 3.
        row = BRIDGE_ROW_GAME1 + std::clamp(game, 1, 3) - 1;
        if (game < 1) Assert("currentGame >= 1", __FILE__, __LINE__);
        if (game > 3) Assert("currentGame <= 3", __FILE__, __LINE__);
    }
    for (int side = 0; side < 2; side++) {
        score.SetVulnerable(sides[side], view.IsVulnerable(side));
        score.SetPartScore(sides[side], view.GetScore(row, side));
    }
    return score;
}

// Each side gets its own player object, because the chosen call may depend on how strong the
// opponents are taken to be.
int BridgeAI::ChooseCall(int seat, int strength, int opponentStrength) {
    BridgeAIPlayerSAYC player = BuildPlayer(strength);
    BridgeAIPlayerSAYC opponents = BuildPlayer(opponentStrength);
    const BridgeAIHand hand = BuildHand(seat);
    const BridgeAIAuction auction = BuildAuction();
    const BridgeAIScore score = BuildScore();
    const int call = BridgeCallOf(player.ChooseCall(hand, auction, score, opponents));
    // A call that the rules reject is reported but still returned, so the caller gets the player's
    // answer unchanged.
    if (!m_state.ValidCall(seat, call)) Assert("bridgeState->ValidCall(p, returnValue)", __FILE__, __LINE__);
    return call;
}

// Unlike ChooseCall, this returns the card without checking it against the rules state.
CardCode BridgeAI::ChooseCard(int seat, int strength, int opponentStrength) {
    BridgeAIPlayerSAYC player = BuildPlayer(strength);
    BridgeAIPlayerSAYC opponents = BuildPlayer(opponentStrength);
    const BridgeAIAuction auction = BuildAuction();
    const BridgeAIScore score = BuildScore();
    const BridgeSeatView view = ViewOf(seat);
    // The opening lead is made before dummy is shown, so it is decided from the seat's own hand
    // and the auction; every later card also uses the play record.
    const bool openingLead = view.GetTrickNumber() == 1 && view.GetTrickLeader() == seat &&
                             view.GetTrickCard(1, seat) == EMPTY_CARD;
    BridgeAICard card;
    if (openingLead) {
        card = player.ChooseOpeningLead(BuildHand(seat), auction, score, opponents);
    } else {
        BridgeAIPlay play = BuildPlay(seat);
        card = player.ChoosePlay(play, auction, score, opponents);
    }
    return BridgeCardOf(card);
}

// The request is reset before anything is decided, so it holds no old values even when the answer
// is false. A null request gives false.
bool BridgeAI::ChooseRemark(int kind, LineRequest* request, int seat) {
    if (!request) return false;
    *request = LineRequest();
    request->m_nSpeaker = seat;
    request->m_dImportance = 1.0;
    if (kind == BRIDGE_REMARK_HANDEND) return ChooseHandEndRemark(request);
    return ChooseCallRemark(kind, request, seat);
}

// Serves both the announcement and the comment. Any kind other than BRIDGE_REMARK_ANNOUNCE is
// handled as a comment.
bool BridgeAI::ChooseCallRemark(int kind, LineRequest* request, int seat) {
    if (!AiIsSeat(seat)) {
        Assert("cp != -1", __FILE__, __LINE__);
        return false;
    }
    // A human whose character cannot talk: nothing to say, but the flow goes on as if it had.
    if (m_host.IsPlayerHuman(seat) && !m_host.CanCharacterTalk(seat)) return true;
    // Rounds count from 1, so the seat's call count is also the number of its latest call.
    const int call = m_state.GetPlayerCall(seat, m_state.GetPlayerCallCount(seat));
    if (call < BRIDGE_CALL_PASS || call > BRIDGE_CALL_7NT) {
        Assert("false", __FILE__, __LINE__);
        return false;
    }
    if (kind == BRIDGE_REMARK_ANNOUNCE) {
        // Bids are announced by level alone: 3C and 3NT both read entry 2, 1110.
        request->m_nSituation = call == BRIDGE_CALL_PASS       ? 1084
                                : call == BRIDGE_CALL_DOUBLE   ? 4004
                                : call == BRIDGE_CALL_REDOUBLE ? 4006
                                                               : kAnnounceLevel[BridgeBidLevel(call) - 1];
        return true;
    }
    // Passes, doubles and redoubles are announced but get no comment.
    if (!IsBridgeBid(call)) return false;
    const int d = BridgeBidDenomination(call) - 1;
    request->m_nSituation = BridgeBidLevel(call) == 1 ? kCommentOneLevel[d] : kCommentHigher[d];
    return true;
}

// Tests run from the rarest result to the plainest and the first match wins, so a doubled slam
// that is made gets the slam line, not the doubled one.
bool BridgeAI::ChooseHandEndRemark(LineRequest* request) {
    const BridgeHandState& live = m_state.Live();
    if (live.passedOut || (live.doubleDummy && !m_host.IsTutorialRunning())) return false;
    if (!m_state.IsHandOver()) Assert("bridgeState->IsHandOver()", __FILE__, __LINE__);
    const int declarer = AiIsSeat(m_state.GetDeclarer()) ? m_state.GetDeclarer() : SOUTH;
    // A member of the declaring side: the declarer two times in three.
    const auto declaringMember = [&] {
        return RandomInt(3) != 0 ? declarer : BridgeState::GetPartner(declarer);
    };
    // Returns true so that a branch can fill the request and answer in one statement.
    const auto say = [&](int speaker, int situation, bool general) {
        request->m_nSpeaker = speaker;
        request->m_nSituation = situation;
        if (general) {
            request->m_nGeneralSituation = kGeneralMade;
            request->m_dGeneralChance = kGeneralChance;
        }
        return true;
    };
    const bool fourDeal = m_state.IsFourDealScoring();
    if (m_state.IsRubberOver()) {
        const int south = m_state.GetTotalScore(SOUTH);
        const int east = m_state.GetTotalScore(EAST);
        // Leading on points is not enough: the side must also have scored in the fourth deal's row
        // or have won the rubber. Otherwise, and on a tie, the remark is about the contract.
        const auto closed = [&](int seat) {
            const int side = BridgeState::GetSide(seat);
            return (fourDeal && m_state.GetScore(BRIDGE_ROW_DEAL1 + 3, side) > 0) ||
                   m_state.IsRubberWonBy(seat);
        };
        if (south > east && closed(SOUTH)) return say(NORTH, 4016, true);
        if (east > south && closed(EAST)) return say(declaringMember(), 4011, true);
    }
    // Decides who speaks: NORTH when the declaring side has a human, otherwise a member of that
    // side.
    const bool ours = m_state.SideHasHuman(declarer);
    const int level = m_state.GetContractLevel();
    // The level counts tricks above six, so a contract at level 4 needs 10.
    const bool made = m_state.GetSideTricks(declarer) >= level + 6;
    const int doubles = m_state.GetContractDoubles();
    if (made && level >= 6) {
        const bool grand = level == 7;
        return ours ? say(NORTH, grand ? 4013 : 4015, true)
                    : say(declaringMember(), grand ? 4008 : 4010, true);
    }
    if (made && doubles > 0) {
        const bool re = doubles == 2;
        return ours ? say(NORTH, re ? 4014 : 4012, true) : say(declaringMember(), re ? 4009 : 4007, true);
    }
    if (made) {
        const int side = BridgeState::GetSide(declarer);
        // With four-deal scoring a bonus of exactly 100 is not enough. In a rubber, a side that
        // was not vulnerable but now has a game has just won its first.
        const bool game = fourDeal
                              ? m_state.GetScore(BRIDGE_ROW_BONUS, side) > 100
                              : !live.vulnerable[side] && m_state.GetScore(BRIDGE_ROW_GAMESWON, side) > 0;
        // A plain made contract already uses kGeneralMade as its situation, so no general one is
        // added.
        if (ours) return game ? say(NORTH, 1146, true) : say(NORTH, kGeneralMade, false);
        return game ? say(declaringMember(), 1140, true) : say(declaringMember(), kGeneralMade, false);
    }
    // What remains is a contract that failed, with the same situation whoever declared.
    return say(ours ? NORTH : declaringMember(), 1046, false);
}
