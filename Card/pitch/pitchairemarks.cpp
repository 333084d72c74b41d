// The characters' remarks on the events of a Pitch game.
#include "Card/pitch/pitchai.h"
#include "kivlib/platform/random.h"

namespace pitch_airemarks {

// Situations of the characters' line tables.
constexpr int kPass = 1084;
constexpr int kBidTwo = 1109;  // to 1111 for a bid of 4
constexpr int kBidSmudge = 4107;
constexpr int kNoBidRedeal = 1107;
// The trump suit itself is the index, and the -1 in slot 0 stands for no line. ChooseLine checks
// the suit against CLUBS and SPADES before it reads the table.
constexpr int kTrumpLines[5] = {-1, 1052, 1055, 1067, 1121};  // clubs, diamonds, hearts, spades
constexpr int kYouGotSet = 1156;
constexpr int kIGotSet = 1076;
constexpr int kMyManyPoints = 1104;
constexpr int kYourManyPoints = 1176;
// The kBadFor and kGoodFor numbers serve in two places: as the general situation beside a set or a
// made bid, and as the situation itself after a trick.
constexpr int kBadForHuman = 1047;
constexpr int kBadForMe = 1046;
constexpr int kYouAreBehind = 1151;
constexpr int kIAmBehind = 1070;
constexpr int kYouMadeBid = 1158;
constexpr int kIMadeBid = 1081;
constexpr int kGoodForMe = 1063;
constexpr int kGoodForHuman = 1064;
constexpr int kYouAreAhead = 1150;
constexpr int kIAmAhead = 1069;
constexpr int kYouWonGame = 1167;
constexpr int kIWonGame = 1091;
constexpr int kSoCloseFrustrated = 1118;
constexpr int kSoCloseRelieved = 1119;

}  // namespace pitch_airemarks

// Turns one event into at most one line request. The switch works on local choices, where a later
// branch may overwrite an earlier one, and line is filled only at the end. A false return means
// that the event earns no remark and leaves line as it was. The caller keeps smudgeRemarkMade
// between calls: it is set here but not cleared here.
bool PitchAICore::ChooseLine(int event, LineRequest& line, bool& smudgeRemarkMade) {
    using namespace pitch_airemarks;
    CardGameHost& host = m_state.Host();
    const PitchSeatView view(m_state, PITCH_SOUTH);
    // The view lives on this stack frame, so the member must be cleared before the function
    // returns. Each case therefore leaves by break; a return from inside the switch would leave
    // the pointer dangling.
    m_pView = &view;
    m_nSeat = PITCH_SOUTH;
    const int a = view.GetLastEventSeat();
    const bool seat = PitchState::IsSeat(a);
    const bool human = seat && host.IsPlayerHuman(a);
    // Only a human seat can be kept from speaking here. A computer's event, or one without a seat,
    // passes without asking the host.
    const bool canSpeak = !seat || !human || host.CanCharacterTalk(a);
    // A computer speaks about its own event. For a human's event, or one without a seat, a random
    // computer player does the talking.
    int speaker = seat && host.IsPlayerAI(a) ? a : host.GetRandomAIPlayer();
    int situation = -1;
    int general = -1;
    double chance = 0;
    double importance = 1.0;
    // The other computer seats in turn, each on a coin flip when the test admits it.
    const auto eachOtherComputer = [&](auto&& test, auto&& act) {
        // The loop does not stop at the first success, so if several seats pass, the last one
        // decides. The test comes before the coin flip, so a refused seat uses up no flip.
        for (int i = 0; i < PITCH_NUM_PLAYERS; i++)
            if (i != a && host.IsPlayerAI(i) && test(i) && CoinFlip()) act(i);
    };
    switch (event) {
        case PITCH_EVENT_BID: {
            if (!seat || !canSpeak) break;
            const int bid = view.GetBid(a);
            speaker = a;
            // The smudge is tested before the numeric range, so it gets its own line instead of an
            // offset from kBidTwo. A bid of 3 gives 1109 + 3 - 2 = 1110. Any other value, such as
            // 1, gives -1 and no remark.
            situation = bid == 0                  ? kPass
                        : bid == PITCH_BID_SMUDGE ? kBidSmudge
                        : bid >= 2                ? kBidTwo + bid - 2
                                                  : -1;
            break;
        }
        case PITCH_EVENT_ALLPASSED:
            situation = kNoBidRedeal;
            break;
        case PITCH_EVENT_TRUMP: {
            const int trump = view.GetTrump();
            if (!seat || !canSpeak || trump < CLUBS || trump > SPADES) break;
            speaker = a;
            situation = kTrumpLines[trump];
            importance = 0.5;
            break;
        }
        case PITCH_EVENT_SET: {
            situation = human ? kYouGotSet : kIGotSet;
            chance = 0.5;
            // A computer that holds at least 3 points itself may take over the remark. Its line is
            // specific, so the general chance drops to 0.
            eachOtherComputer([&](int i) { return view.GetHandPoints(i) >= 3; },
                              [&](int i) {
                                  speaker = i;
                                  situation = kMyManyPoints;
                                  chance = 0;
                              });
            general = human ? kBadForHuman : kBadForMe;
            if (seat && IsFarBehind(a) && RandomInt(3) == 0) {
                situation = human ? kYouAreBehind : kIAmBehind;
                chance = 0;
            }
            break;
        }
        case PITCH_EVENT_MADE: {
            situation = human ? kYouMadeBid : kIMadeBid;
            chance = 0.5;
            // Taking all 4 points is notable only when the bid was lower: 4 points on a bid of 2
            // or 3 may draw this line, while on a bid of 4 they are just what was promised.
            if (seat && view.GetBid(a) <= 3 && view.GetHandPoints(a) == 4 && CoinFlip()) {
                situation = human ? kYourManyPoints : kMyManyPoints;
                chance = 0;
            }
            general = human ? kGoodForHuman : kGoodForMe;
            // This test comes last, so a big lead can replace either of the lines chosen above.
            if (seat && IsFarAhead(a) && RandomInt(3) == 0) {
                situation = human ? kYouAreAhead : kIAmAhead;
                chance = 0;
            }
            break;
        }
        case PITCH_EVENT_TRICK: {
            // A trick without a point card leaves the situation at -1, so it passes in silence
            // unless the smudge remark below applies.
            if (view.TrickHasPointCard()) {
                situation = human ? kGoodForHuman : kGoodForMe;
                importance = view.TrickHasSeveralPointCards() ? 0.75 : 0.25;
            }
            const int bidder = view.GetHighBidder();
            // A smudge bidder has just seen a trick go to another seat. This outranks the point
            // card remark and returns to full importance, and the flag keeps it from being
            // repeated on later tricks.
            if (!smudgeRemarkMade && a != bidder && PitchState::IsSeat(bidder) &&
                view.GetBid(bidder) == PITCH_BID_SMUDGE) {
                smudgeRemarkMade = true;
                if (host.IsPlayerHuman(bidder)) {
                    speaker = a;
                    situation = kBadForHuman;
                } else {
                    speaker = bidder;
                    situation = kBadForMe;
                }
                importance = 1.0;
                general = -1;
                chance = 0;
            }
            break;
        }
        case PITCH_EVENT_GAMEOVER: {
            situation = human ? kYouWonGame : kIWonGame;
            const int target = view.GetWinningScore();
            // Near misses are the other computers within 2 points of the target. With a target of
            // 11, a score of 9 qualifies and 8 does not.
            eachOtherComputer([&](int i) { return target - view.GetScore(i) <= 2; },
                              [&](int i) {
                                  // After a human's win the near loser always complains. After a
                                  // computer's win it does so one time in four; otherwise the
                                  // winner voices relief, so the speaker goes back to a.
                                  if (human || RandomInt(4) == 0) {
                                      speaker = i;
                                      situation = kSoCloseFrustrated;
                                  } else {
                                      speaker = a;
                                      situation = kSoCloseRelieved;
                                  }
                              });
            break;
        }
        default:
            break;
    }
    m_pView = nullptr;
    if (situation == -1) return false;
    // Starting from a fresh request keeps fields of an earlier one from carrying over.
    line = LineRequest();
    line.m_nSpeaker = speaker;
    line.m_nSituation = situation;
    line.m_nGeneralSituation = general;
    line.m_dGeneralChance = chance;
    line.m_dImportance = importance;
    return true;
}
