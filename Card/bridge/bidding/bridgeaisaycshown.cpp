// Which suits a seat showed by its calls: natural bids show their suit, conventional ones do
// not, and some calls show other suits.
#include <algorithm>
#include <initializer_list>
#include <set>

#include "Card/bridge/bidding/bridgeaiplayersayc.h"

namespace bridgeaisaycshown {

// A call as the walk reads it: its call code, Pass outside the auction. The codes are read
// once.
class CallReader {
public:
    // The count is clamped so the loop can't write past the array. GetCall counts calls from 1,
    // and call n is stored at index n - 1.
    explicit CallReader(const BridgeAIAuction& auction)
        : m_nCount(std::clamp(auction.GetCallCount(), 0, BRIDGEAI_MAX_CALLS)) {
        for (int n = 1; n <= m_nCount; n++) m_nCodes[n - 1] = GetCodeFromCall(auction.GetCall(n));
    }
    // Takes call numbers from 1. Any number outside the auction reads as Pass, so the walk can
    // look before the first call or past the last without checks: for the dealer's first turn, n -
    // 1 to n - 3 are 0, -1 and -2. A call not yet made reads as Pass too, so a test for a later
    // Pass also holds at the end of an unfinished auction.
    int Code(int n) const {
        if (n < 1 || n > m_nCount) return CALLCODE_PASS;
        return m_nCodes[n - 1];
    }
    bool IsPass(int n) const { return Code(n) == CALLCODE_PASS; }
    bool IsBid(int n) const { return IsBidCode(Code(n)); }
    bool IsDouble(int n) const { return Code(n) == CALLCODE_DOUBLE; }

private:
    int m_nCount;
    // Only the first m_nCount entries are filled; the range check in Code keeps the rest from
    // being read.
    int m_nCodes[BRIDGEAI_MAX_CALLS];
};

// Same dealer and the same calls: what the walk reads of an auction.
bool SameCalls(const BridgeAIAuction& a, const BridgeAIAuction& b) {
    // The raw counts are compared before clamping, so auctions of different length never match.
    if (!(a.m_pbsDealer == b.m_pbsDealer) || a.m_nCallCount != b.m_nCallCount) return false;
    const int count = std::clamp(a.m_nCallCount, 0, BRIDGEAI_MAX_CALLS);
    for (int i = 0; i < count; i++) {
        const BridgeAICall& x = a.m_bcCalls[i];
        const BridgeAICall& y = b.m_bcCalls[i];
        if (x.m_nType != y.m_nType || x.m_nBidOddTricks != y.m_nBidOddTricks ||
            x.m_nBidDenomination != y.m_nBidDenomination)
            return false;
    }
    return true;
}

int Bid(int level, int denomination) {
    return BidCode(level, denomination);
}

bool IsSuitBid(int code) {
    return IsBidCode(code) && BidCodeDenomination(code) != SUIT_NOTRUMP;
}

// The suits a call shows, as bits by suit index.
using Suits = unsigned;
constexpr Suits kNone = 0;
// The suit index is a shift count, so it must not be negative; notrump is kept out by OwnSuit.
constexpr Suits Of(int suit) {
    return 1u << suit;
}
// Notrump bids, Pass and doubles give kNone, so callers can pass in any call code.
Suits OwnSuit(int code) {
    return IsSuitBid(code) ? Of(BidCodeDenomination(code)) : kNone;
}

}  // namespace bridgeaisaycshown

// Walks the auction afresh on each call; HasShownSuit and HasShownSuitForLead go through the
// stored results instead.
bool BridgeAIPlayerSAYC::CheckSuitShown(const BridgeAIAuction& auction, const BridgeAISuit& suit,
                                        const BridgeAISeat& seat, bool bCompetitionOnly) {
    using namespace bridgeaisaycshown;
    return (ShownSuits(auction, seat, bCompetitionOnly) & Of(GetIndexFromSuit(suit))) != 0;
}

// Goes through the seat's turns in order and ORs together the suits each call shows. Every call
// passes down sections a to f until one sets decided; decided with shown still empty means the
// call is conventional and shows nothing. Whatever no section rules on is taken as natural, so a
// new convention has to be caught before section f. With bCompetitionOnly, only doubles and direct
// overcalls can add suits.
unsigned BridgeAIPlayerSAYC::ShownSuits(const BridgeAIAuction& auction, const BridgeAISeat& seat,
                                        bool bCompetitionOnly) {
    using namespace bridgeaisaycshown;
    const CallReader calls(auction);
    // Place of the seat in the bidding order, 1 for the dealer. Adding 4 keeps the remainder from
    // going negative: dealer index 3 and seat index 0 give (0 - 3 + 4) % 4 + 1 = 2.
    const int position = (seat.GetIndex() - auction.GetDealer().GetIndex() + 4) % 4 + 1;
    const int turns = auction.GetCallCountMadeBySeat(seat);
    Suits all = kNone;
    // Turn numbers, not call numbers, whose meaning an earlier turn has already settled by looking
    // ahead. They would otherwise be read again as natural bids.
    std::set<int> skipped;
    for (int turn = 1; turn <= turns; turn++) {
        if (skipped.count(turn)) continue;
        // A seat calls every fourth time: position 2 on turn 3 is call 2 + 8 = 10.
        const int n = position + 4 * (turn - 1);
        const int x = calls.Code(n);
        // On the first turn there is no previous call, so previousPass holds both for a first call
        // and for one after a pass.
        const int previous = turn > 1 ? calls.Code(n - 4) : CALLCODE_PASS;
        const int rho = calls.Code(n - 1), partner = calls.Code(n - 2), lho = calls.Code(n - 3);
        const bool previousPass = previous == CALLCODE_PASS;
        // The later calls n + 1 .. n + 4 are LHO, partner, RHO and the seat's next call.
        auto later = [&](int k) { return calls.Code(n + k); };
        Suits shown = kNone;
        bool decided = false;  // a context has ruled on the call

        if (x == CALLCODE_DOUBLE) {
            // A double shows the majors not bid by partner or RHO, when partner has bid and RHO
            // put in a suit at level one or two. Partner 1D, RHO 1S shows hearts; partner 1C, RHO
            // 1D shows both majors; partner 1H, RHO 1S shows none. Other doubles show nothing.
            if (previousPass && IsBidCode(rho) && BidCodeLevel(rho) <= 2 && IsSuitBid(rho) &&
                lho == CALLCODE_PASS && IsBidCode(partner)) {
                for (int major : {SUIT_HEARTS, SUIT_SPADES})
                    if (OwnSuit(partner) != Of(major) && OwnSuit(rho) != Of(major)) shown |= Of(major);
            }
            decided = true;
        } else if (!IsBidCode(x)) {
            // Pass and redouble show no suit.
            decided = true;
        } else if (turn == 1 && rho == CALLCODE_PASS && partner == CALLCODE_PASS && lho == CALLCODE_PASS) {
            // An opening bid: on turn 1 these three calls cover everything before it. A 2C opening
            // is artificial and shows no clubs.
            if (!bCompetitionOnly && x != Bid(2, SUIT_CLUBS)) shown = OwnSuit(x);
            decided = true;
        }

        // Set when a response to partner has no special meaning listed in section a. The call is
        // then handed on undecided, past the overcall section.
        bool toD = false;
        // a. A response to partner.
        if (!decided && turn <= 2 && previousPass && !IsBidCode(rho) && IsBidCode(partner) &&
            lho == CALLCODE_PASS) {
            // RHO may have doubled here, since only a bid by RHO rules this section out. The seat
            // may also have passed once before.
            decided = true;
            if (bCompetitionOnly) {
                shown = kNone;
            } else if (partner == Bid(1, SUIT_NOTRUMP)) {
                // 4C asks rather than shows clubs. If partner answers and the seat goes on with
                // 5C, that is a further ask, and its turn is skipped so that section f doesn't
                // count it as clubs.
                if (x == Bid(4, SUIT_CLUBS)) {
                    if (later(1) == CALLCODE_PASS && IsBidCode(later(2)) && later(3) == CALLCODE_PASS &&
                        later(4) == Bid(5, SUIT_CLUBS))
                        skipped.insert(turn + 1);
                } else if (x == Bid(2, SUIT_CLUBS)) {
                } else if (x == Bid(2, SUIT_DIAMONDS)) {
                    // A transfer shows the suit above the one bid: 2D shows hearts and 2H shows
                    // spades.
                    shown = Of(SUIT_HEARTS);
                } else if (x == Bid(2, SUIT_HEARTS)) {
                    shown = Of(SUIT_SPADES);
                } else if (x == Bid(2, SUIT_SPADES)) {
                    // 2S is a relay to 3C, and the seat's next call tells which minor it holds:
                    // Pass means clubs, 3D means diamonds. After anything else 2S shows nothing
                    // and the next call is read on its own turn.
                    if (later(1) == CALLCODE_PASS && later(2) == Bid(3, SUIT_CLUBS) &&
                        later(3) == CALLCODE_PASS) {
                        if (later(4) == CALLCODE_PASS) {
                            shown = Of(SUIT_CLUBS);
                            skipped.insert(turn + 1);
                        } else if (later(4) == Bid(3, SUIT_DIAMONDS)) {
                            shown = Of(SUIT_DIAMONDS);
                            skipped.insert(turn + 1);
                        }
                    }
                } else {
                    toD = true;
                }
            } else if (partner == Bid(2, SUIT_NOTRUMP)) {
                // The same scheme one level higher: 3C shows nothing, 3D and 3H are transfers.
                if (x == Bid(4, SUIT_CLUBS)) {
                    if (later(1) == CALLCODE_PASS && IsBidCode(later(2)) && later(3) == CALLCODE_PASS &&
                        later(4) == Bid(5, SUIT_CLUBS))
                        skipped.insert(turn + 1);
                } else if (x == Bid(3, SUIT_CLUBS)) {
                } else if (x == Bid(3, SUIT_DIAMONDS)) {
                    shown = Of(SUIT_HEARTS);
                } else if (x == Bid(3, SUIT_HEARTS)) {
                    shown = Of(SUIT_SPADES);
                } else {
                    toD = true;
                }
            } else if (partner == Bid(3, SUIT_NOTRUMP)) {
                if (x == Bid(4, SUIT_CLUBS)) {
                } else if (x == Bid(4, SUIT_DIAMONDS)) {
                    // Over 3NT the transfers start at 4D, and 4C shows nothing.
                    shown = Of(SUIT_HEARTS);
                } else if (x == Bid(4, SUIT_HEARTS)) {
                    shown = Of(SUIT_SPADES);
                } else {
                    toD = true;
                }
            } else if (partner == Bid(2, SUIT_CLUBS) && x == Bid(2, SUIT_DIAMONDS)) {
                // Partner's 2NT rebid: the seat's next bid is read here.
                if (later(1) == CALLCODE_PASS && later(2) == Bid(2, SUIT_NOTRUMP) &&
                    later(3) == CALLCODE_PASS && IsBidCode(later(4))) {
                    // 2D itself shows nothing. In 2C, Pass, 2D, Pass, 2NT, Pass, 3D the last bid
                    // is a transfer, so hearts are credited on this turn; read on its own turn, 3D
                    // would count as diamonds, because the seat's previous call is no longer Pass.
                    skipped.insert(turn + 1);
                    const int next = later(4);
                    if (next == Bid(4, SUIT_CLUBS)) {
                        // Counted from the 2D call, n + 6 is partner's answer to 4C and n + 8 the
                        // seat's call two turns on, hence turn + 2.
                        if (calls.Code(n + 5) == CALLCODE_PASS && IsBidCode(calls.Code(n + 6)) &&
                            calls.Code(n + 7) == CALLCODE_PASS && calls.Code(n + 8) == Bid(5, SUIT_CLUBS))
                            skipped.insert(turn + 2);
                    } else if (next == Bid(3, SUIT_DIAMONDS)) {
                        shown = Of(SUIT_HEARTS);
                    } else if (next == Bid(3, SUIT_HEARTS)) {
                        shown = Of(SUIT_SPADES);
                    }
                }
            } else {
                toD = true;
            }
            if (toD) decided = false;
        }
        // b. A direct overcall.
        if (!decided && !toD && previousPass && IsBidCode(rho) && partner == CALLCODE_PASS) {
            // From here on the call is settled, in both modes. A bid that fits neither two-suited
            // pattern below shows its own suit.
            decided = true;
            const bool oneLevel = BidCodeLevel(rho) == 1;
            // A bid of RHO's own suit is a cue bid. Over a one-level opening it shows the other
            // major, or both majors when RHO bid a minor: 2H over 1H shows spades, 2D over 1D
            // shows hearts and spades. At higher levels, or when LHO has bid, it shows nothing.
            if (IsSuitBid(rho) && BidCodeDenomination(x) == BidCodeDenomination(rho)) {
                if (oneLevel && !IsBidCode(lho)) {
                    if (rho == Bid(1, SUIT_HEARTS))
                        shown = Of(SUIT_SPADES);
                    else if (rho == Bid(1, SUIT_SPADES))
                        shown = Of(SUIT_HEARTS);
                    else
                        shown = Of(SUIT_HEARTS) | Of(SUIT_SPADES);
                }
            } else if (x == Bid(2, SUIT_NOTRUMP) && oneLevel && !IsBidCode(lho)) {
                // 2NT shows the two lowest suits other than RHO's: diamonds and hearts over 1C,
                // clubs and hearts over 1D, both minors over a major or 1NT.
                if (rho == Bid(1, SUIT_CLUBS))
                    shown = Of(SUIT_DIAMONDS) | Of(SUIT_HEARTS);
                else if (rho == Bid(1, SUIT_DIAMONDS))
                    shown = Of(SUIT_CLUBS) | Of(SUIT_HEARTS);
                else
                    shown = Of(SUIT_CLUBS) | Of(SUIT_DIAMONDS);
            } else {
                shown = OwnSuit(x);
            }
        }
        // c. In competition only, nothing else counts.
        if (!decided && bCompetitionOnly) decided = true;
        // d. Conventional continuations.
        if (!decided) {
            const int xd = BidCodeDenomination(x);
            if (previousPass && !IsBidCode(rho) && partner == Bid(1, SUIT_NOTRUMP) && IsBidCode(lho) &&
                x == Bid(2, SUIT_CLUBS)) {
                // Partner came in with 1NT over LHO's bid, so 2C asks for majors and shows no
                // clubs.
                decided = true;
            } else if (previousPass && calls.IsDouble(n - 2) && IsBidCode(lho) &&
                       (xd == BidCodeDenomination(lho) ||
                        (IsBidCode(rho) && xd == BidCodeDenomination(rho)))) {
                // Partner doubled and the seat bids a denomination the opponents have bid, which
                // is a cue bid and not a suit of its own.
                decided = true;
            } else if (IsBidCode(rho) && xd == BidCodeDenomination(rho)) {
                decided = true;
            } else if (IsBidCode(previous) && rho == CALLCODE_PASS && IsBidCode(partner) &&
                       lho == CALLCODE_PASS && (turn < 3 || calls.Code(n - 8) == CALLCODE_PASS)) {
                // The seat bid, partner responded and the opponents passed: o is the seat's
                // earlier bid, q the response and x the bid being read. The pairs below are forced
                // or artificial rebids. Others fall through as natural: after 1NT and 2C, 2D shows
                // nothing but 2H shows hearts.
                const int o = previous, q = partner;
                auto pair = [&](int oq, int ox) { return q == oq && x == ox; };
                if (o == Bid(1, SUIT_NOTRUMP)) {
                    decided = q == Bid(4, SUIT_CLUBS) || pair(Bid(2, SUIT_CLUBS), Bid(2, SUIT_DIAMONDS)) ||
                              pair(Bid(2, SUIT_DIAMONDS), Bid(2, SUIT_HEARTS)) ||
                              pair(Bid(2, SUIT_HEARTS), Bid(2, SUIT_SPADES)) ||
                              pair(Bid(2, SUIT_SPADES), Bid(3, SUIT_CLUBS));
                } else if (o == Bid(2, SUIT_NOTRUMP)) {
                    decided = q == Bid(4, SUIT_CLUBS) || pair(Bid(3, SUIT_CLUBS), Bid(3, SUIT_DIAMONDS)) ||
                              pair(Bid(3, SUIT_DIAMONDS), Bid(3, SUIT_HEARTS)) ||
                              pair(Bid(3, SUIT_HEARTS), Bid(3, SUIT_SPADES));
                } else if (o == Bid(3, SUIT_NOTRUMP)) {
                    decided = pair(Bid(4, SUIT_CLUBS), Bid(4, SUIT_DIAMONDS)) ||
                              pair(Bid(4, SUIT_DIAMONDS), Bid(4, SUIT_HEARTS)) ||
                              pair(Bid(4, SUIT_HEARTS), Bid(4, SUIT_SPADES));
                } else if ((o == Bid(1, SUIT_HEARTS) || o == Bid(1, SUIT_SPADES)) &&
                           q == Bid(2, SUIT_NOTRUMP)) {
                    // 2NT over a major opening is an artificial raise, so opener's rebid describes
                    // the hand and doesn't show the suit named.
                    decided = true;
                } else if (o == Bid(2, SUIT_CLUBS) && q == Bid(2, SUIT_DIAMONDS) &&
                           x == Bid(2, SUIT_NOTRUMP)) {
                    decided = true;
                    // The seat's next bid may complete a transfer or answer 4C. It must be skipped
                    // here, because on that turn the call two turns back is 2C, not Pass, so the
                    // checks above wouldn't apply and 3H over 3D would count as hearts.
                    if (later(1) == CALLCODE_PASS && IsBidCode(later(2)) && later(3) == CALLCODE_PASS &&
                        IsBidCode(later(4))) {
                        if ((later(2) == Bid(3, SUIT_DIAMONDS) && later(4) == Bid(3, SUIT_HEARTS)) ||
                            (later(2) == Bid(3, SUIT_HEARTS) && later(4) == Bid(3, SUIT_SPADES)) ||
                            later(2) == Bid(4, SUIT_CLUBS))
                            skipped.insert(turn + 1);
                    }
                }
            }
        }
        // e. Answers to partner's ace and king asks.
        if (!decided && rho == CALLCODE_PASS) {
            // The range tests rely on bid codes rising from clubs to spades within a level. Over
            // 4NT, 5H is a step answer and shows no hearts, while 6H is outside the range and
            // stays natural.
            if (partner == Bid(4, SUIT_NOTRUMP) && x >= Bid(5, SUIT_CLUBS) && x <= Bid(5, SUIT_SPADES))
                decided = true;
            if (partner == Bid(5, SUIT_NOTRUMP) && x >= Bid(6, SUIT_CLUBS) && x <= Bid(6, SUIT_SPADES))
                decided = true;
        }
        // f. A natural bid.
        if (!decided) shown = OwnSuit(x);
        // Suits are only ever added; a later call never takes back one shown earlier.
        all |= shown;
    }
    return all;
}

// Gives the same result as ShownSuits, but keeps it for one auction at a time, by mode and seat,
// so repeated questions about an unchanged auction don't repeat the walk.
unsigned BridgeAIPlayerSAYC::ShownSuitsOf(const BridgeAIAuction& auction, const BridgeAISeat& seat,
                                          bool bCompetitionOnly) {
    using namespace bridgeaisaycshown;
    // The seat index is used as an array index below, so anything that isn't a real seat bypasses
    // the table.
    if (!seat.IsSeat()) return ShownSuits(auction, seat, bCompetitionOnly);
    if (!SameCalls(auction, m_baShownAuction)) {
        // The auction and the table must change together; an entry left over from other calls
        // would be returned as current. -1 marks an entry not yet worked out, which no set of suit
        // bits can equal, while 0 is a valid result meaning no suit shown.
        m_baShownAuction = auction;
        for (auto& row : m_nShownSuits) {
            for (int& bits : row) bits = -1;
        }
    }
    int& bits = m_nShownSuits[bCompetitionOnly ? 1 : 0][seat.GetIndex()];
    // Filled on first request, for this mode and seat alone.
    if (bits < 0) bits = static_cast<int>(ShownSuits(auction, seat, bCompetitionOnly));
    return static_cast<unsigned>(bits);
}

bool BridgeAIPlayerSAYC::HasShownSuit(const BridgeAIAuction& auction, const BridgeAISuit& suit,
                                      const BridgeAISeat& seat) {
    using namespace bridgeaisaycshown;
    return (ShownSuitsOf(auction, seat, false) & Of(GetIndexFromSuit(suit))) != 0;
}

unsigned BridgeAIPlayerSAYC::ShownSuitBits(const BridgeAIAuction& auction, const BridgeAISeat& seat) {
    using namespace bridgeaisaycshown;
    // The walk's bits are by suit index already.
    return ShownSuitsOf(auction, seat, false) & 0xFu;
}

// Asks in competition-only mode, so a suit the seat merely opened, or bid in response with no bid
// from RHO, doesn't count here though HasShownSuit may report it.
bool BridgeAIPlayerSAYC::HasShownSuitForLead(const BridgeAIAuction& auction, const BridgeAISuit& suit,
                                             const BridgeAISeat& seat) {
    using namespace bridgeaisaycshown;
    return (ShownSuitsOf(auction, seat, true) & Of(GetIndexFromSuit(suit))) != 0;
}
