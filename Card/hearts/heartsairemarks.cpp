// The computer characters' remarks on a played card, a complete trick and a finished game.
#include "Card/hearts/heartsai.h"
#include "Card/hearts/heartsroomhooks.h"
#include "kivlib/platform/kivassert.h"

#define AI_ASSERT(text) Assert(text, "heartsai", __LINE__)

namespace {

constexpr int GENERIC_BAD_RESULT_FOR_ME = 1046;
constexpr int GENERIC_BAD_RESULT_FOR_OPPONENT_HUMAN = 1047;
constexpr int GENERIC_GOOD_RESULT_FOR_ME = 1063;
constexpr int GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN = 1064;
constexpr int GENERIC_I_WON_GAME = 1091;
constexpr int GENERIC_TIED_GAME = 1126;
constexpr int GENERIC_YOU_WON_GAME = 1167;
constexpr int HEARTS_I_BREAK_HEARTS = 4079;
constexpr int HEARTS_I_SHOOT_MOON = 4080;
constexpr int HEARTS_MY_SHOT_BLOCKED = 4081;
constexpr int HEARTS_YOU_BREAK_HEARTS = 4082;
constexpr int HEARTS_YOU_SHOOT_MOON = 4084;
constexpr int HEARTS_YOUR_SHOT_BLOCKED = 4085;

// One question asked of the rules state and the seats for one remark.
class RemarkChooser {
public:
    // Keeps references, not copies, so both objects must outlive the chooser. ChooseLine makes a
    // new one for each call.
    RemarkChooser(const HeartsState& state, HeartsRoomHooks& hooks) : m_state(state), m_hooks(hooks) {}

    bool AfterPlay(LineRequest* request);
    bool AfterTrick(LineRequest* request);
    bool AfterHand(LineRequest* request);

private:
    bool IsHuman(int seat) { return m_hooks.IsPlayerHuman(seat); }
    // A remark about `subject`: a random computer seat says the other player's situation when
    // the subject is human, else the subject says its own.
    bool About(int subject, int humanSituation, int ownSituation, int general, LineRequest* out);
    bool Fill(int speaker, int situation, int general, LineRequest* out);
    int CountSeatsWithPoints() const;
    int GetPointsOnTable() const;
    bool ShowedOutWithHeart(int seat, int suit) const;
    // The trick's current winner cannot be beaten any more and is (or is not) human.
    bool WinsForSure(bool human);
    bool IsExpert() const { return m_state.GetSkillLevel() == HEARTS_SKILL_EXPERT; }

    // Read through a const reference: choosing a remark asks the rules state questions and leaves
    // it unchanged.
    const HeartsState& m_state;
    HeartsRoomHooks& m_hooks;
};

bool RemarkChooser::Fill(int speaker, int situation, int general, LineRequest* out) {
    // A seat no computer holds cannot speak; the remark is dropped.
    if (speaker < 0 || speaker >= HEARTS_NUM_PLAYERS) return false;
    // The range test above comes first, so a speaker of -1 is turned away before the hook is asked
    // about it.
    if (IsHuman(speaker)) {
        AI_ASSERT("!heartsState->IsPlayerHuman(characterToSpeak)");
        return false;
    }
    *out = LineRequest{speaker, situation, general, 0.5, 1.0};
    return true;
}

bool RemarkChooser::About(int subject, int humanSituation, int ownSituation, int general, LineRequest* out) {
    // The hook's seat is not checked here, because Fill refuses a seat that is out of range or
    // human.
    if (IsHuman(subject)) return Fill(m_hooks.GetRandomAIPlayer(), humanSituation, general, out);
    return Fill(subject, ownSituation, general, out);
}

int RemarkChooser::CountSeatsWithPoints() const {
    int n = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (m_state.HasTakenPoints(seat)) n++;
    return n;
}

int RemarkChooser::GetPointsOnTable() const {
    // Asked at every trick: the table read straight from the live block.
    int points = 0;
    // The sum may be zero or negative: AfterTrick stays silent at 0 and treats a negative trick
    // with the jack of diamonds as good news.
    for (const HeartsPlayerRecord& p : m_state.Live().m_aPlayers)
        points += m_state.GetCardPoints(p.m_nCardPlayed, true);
    return points;
}

bool RemarkChooser::ShowedOutWithHeart(int seat, int suit) const {
    // A heart on a heart lead follows suit and shows no void.
    if (suit == HEARTS) return false;
    // This trick is the first to show the seat void, and the suit is far from played out.
    return !m_state.WasKnownVoidBy(m_state.GetTrickNumber() - 1, seat, suit) &&
           m_state.CountCardsPlayed(suit, TWO, ACEHIGH) < 8;
}

bool RemarkChooser::WinsForSure(bool human) {
    const int winner = m_state.GetCurrentTrickWinner();
    // Without a winner so far, or with one of the other kind, the answer is no before any card is
    // looked at.
    if (winner < 0 || IsHuman(winner) != human) return false;
    const CardCode card = m_state.GetPlayerCardPlayed(winner);
    const int suit = GetSuit(card);
    const int rank = GetRank(card);
    // Only what every seat may see: the seats still to play that have shown out of the suit.
    int toPlay = 0, voidToPlay = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        if (m_state.GetPlayerCardPlayed(seat) != EMPTY_CARD) continue;
        toPlay++;
        if (m_state.CannotHoldSuit(seat, suit)) voidToPlay++;
    }
    // Either test is enough. In a complete trick both counts are 0, so the winner is certain.
    // Otherwise all higher ranks must be gone: a winning queen, 12, needs 14 - 12 = 2 cards
    // counted from king to ace.
    return voidToPlay == toPlay || m_state.CountCardsPlayed(suit, rank + 1, ACEHIGH) == ACEHIGH - rank;
}

// Expects the card to be on the table already, since subject and card are read back from the
// state. The tests run in order of importance: breaking hearts, a heart thrown on another suit,
// then a high spade got rid of.
bool RemarkChooser::AfterPlay(LineRequest* request) {
    const int subject = m_state.GetLastPlayerToPlay();
    if (subject < 0) {
        AI_ASSERT("false");
        return false;
    }
    const CardCode card = m_state.GetPlayerCardPlayed(subject);
    const CardCode lead = m_state.GetPlayerCardPlayed(m_state.GetLeader());
    if (card == EMPTY_CARD || lead == EMPTY_CARD) {
        AI_ASSERT("false");
        return false;
    }
    // No remark here; AfterTrick has its own for the seat that takes the queen.
    if (GetSuit(card) == SPADES && GetRank(card) == QUEEN) return false;
    const bool heart = GetSuit(card) == HEARTS;
    const bool complete = m_state.IsTrickComplete();
    const int withPoints = CountSeatsWithPoints();
    if (heart && !m_state.AreHeartsBroken(false)) {
        int heartsOnTable = 0;
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            if (GetSuit(m_state.GetPlayerCardPlayed(seat)) == HEARTS) heartsOnTable++;
        // Tells the heart that breaks the suit from a later one in the same trick: the first finds
        // a count of 1 and is remarked on, the second finds 2 and ends the search without a
        // remark.
        if (subject == m_state.GetLeader() || heartsOnTable == 1)
            return About(subject, HEARTS_YOU_BREAK_HEARTS, HEARTS_I_BREAK_HEARTS, -1, request);
        return false;
    }
    bool chosen = false;
    // With points on more than one seat and the trick still open, the heart is bad news for a
    // winner who can no longer be beaten.
    if (heart && ShowedOutWithHeart(subject, GetSuit(lead)) && withPoints > 1 && !complete) {
        // After a human's heart the computer seat that is winning complains. After a computer's
        // heart that seat speaks itself, and only at expert level against a human winner.
        if (IsHuman(subject)) {
            if (WinsForSure(false))
                chosen = Fill(m_state.GetCurrentTrickWinner(), GENERIC_BAD_RESULT_FOR_ME,
                              GENERIC_BAD_RESULT_FOR_ME, request);
        } else if (WinsForSure(true) && IsExpert()) {
            chosen =
                Fill(subject, GENERIC_BAD_RESULT_FOR_OPPONENT_HUMAN, GENERIC_GOOD_RESULT_FOR_ME, request);
        }
    }
    // With just one seat holding points, nothing more is said about this card.
    if (chosen || (withPoints == 1)) return chosen;
    const bool highSpade = GetSuit(card) == SPADES && (GetRank(card) == KING || GetRank(card) == ACEHIGH);
    // True while the queen of spades is neither played nor on the table, so a king or ace of
    // spades thrown on another suit is a danger its owner has got rid of.
    bool queenOut = !m_state.IsCardPlayed(QUEEN, SPADES);
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (m_state.GetPlayerCardPlayed(seat) == MakeCard(QUEEN, SPADES)) queenOut = false;
    if (highSpade && GetSuit(lead) != SPADES && queenOut)
        chosen =
            About(subject, GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN, GENERIC_GOOD_RESULT_FOR_ME, -1, request);
    // Also covers hearts the test above passed over, such as one from a seat already known to be
    // void, or one played while no seat has points.
    if (heart && !complete && IsExpert() && WinsForSure(false)) {
        // The winner is a computer seat, or WinsForSure(false) would not hold.
        const int winner = m_state.GetCurrentTrickWinner();
        chosen = Fill(winner, GENERIC_BAD_RESULT_FOR_ME, -1, request) || chosen;
    }
    return chosen;
}

// Works on the full trick while it still lies on the table. The first case that fits decides, so a
// shot moon goes before a blocked one, and that before the queen and plain points.
bool RemarkChooser::AfterTrick(LineRequest* request) {
    const int winner = m_state.GetCurrentTrickWinner();
    if (winner < 0) {
        AI_ASSERT("false");
        return false;
    }
    if (m_state.GetPlayerCardPlayed(winner) == EMPTY_CARD ||
        m_state.GetPlayerCardPlayed(m_state.GetLeader()) == EMPTY_CARD) {
        AI_ASSERT("false");
        return false;
    }
    const int onTable = GetPointsOnTable();
    if (onTable == 0) return false;
    // Adds the trick to what the winner took earlier, so it counts on the trick not being credited
    // yet.
    const int total = m_state.GetPointsTaken(winner, true) + onTable;
    const bool alone = m_state.NoOtherPlayerHasPoints(winner);
    const bool jack = m_state.TakesJackOfDiamondsNow(winner);
    const bool winnerIsHuman = IsHuman(winner);
    if (m_state.HasShotTheMoon(winner))
        return About(winner, HEARTS_YOU_SHOOT_MOON, HEARTS_I_SHOOT_MOON, -1, request);
    int runner = -1;
    // onTable equals total when the winner's earlier points come to 0: a 3 point trick gives 3 and
    // 3, but after 4 earlier points 3 and 7. Another seat's run then ends with this trick. Between
    // two computer seats the test fails and the cases below decide.
    if (onTable == total && m_state.IsOnePlayerRunning(&runner) && (IsHuman(runner) || winnerIsHuman)) {
        if (IsHuman(runner)) {
            if (winnerIsHuman) {
                AI_ASSERT("!winnerIsHuman");
                return false;
            }
            return Fill(winner, HEARTS_YOUR_SHOT_BLOCKED, GENERIC_GOOD_RESULT_FOR_ME, request);
        }
        return Fill(runner, HEARTS_MY_SHOT_BLOCKED, GENERIC_BAD_RESULT_FOR_ME, request);
    }
    // A seat that alone holds 17 points or more gets no remark about the queen, and the tests
    // below do not fit it either.
    if (m_state.TakesQueenOfSpadesNow(winner) && !jack &&
        (!alone || m_state.GetPointsTaken(winner, false) < 17)) {
        // The situation is already picked for the winner's kind, so the same number fills all
        // three arguments of About.
        const int situation =
            winnerIsHuman ? GENERIC_BAD_RESULT_FOR_OPPONENT_HUMAN : GENERIC_BAD_RESULT_FOR_ME;
        return About(winner, situation, situation, situation, request);
    }
    if (jack && onTable < 0)
        return About(winner, GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN, GENERIC_GOOD_RESULT_FOR_ME, -1, request);
    // Starts at 3 points; a trick worth 1 or 2 passes without a remark.
    if (!alone && onTable > 2)
        return About(winner, GENERIC_BAD_RESULT_FOR_OPPONENT_HUMAN, GENERIC_BAD_RESULT_FOR_ME, -1, request);
    return false;
}

bool RemarkChooser::AfterHand(LineRequest* request) {
    if (!m_state.IsGameEndReached()) return false;
    if (m_state.IsTie()) {
        int speaker = -1;
        // The loop does not stop at the first match, so among several tied computer seats the one
        // with the highest number speaks.
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
            if (m_state.IsWinner(seat) && !IsHuman(seat)) speaker = seat;
        // A tie among human seats only leaves nobody to say it: no remark.
        return speaker >= 0 && Fill(speaker, GENERIC_TIED_GAME, -1, request);
    }
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++)
        if (m_state.IsWinner(seat)) return About(seat, GENERIC_YOU_WON_GAME, GENERIC_I_WON_GAME, -1, request);
    return false;
}

}  // namespace

// Returns true only when *request has been filled. Events 1, 2 and 3 stand for a played card, a
// complete trick and a finished hand; another number asserts and says nothing.
bool HeartsAI::ChooseLine(const HeartsState& state, HeartsRoomHooks& hooks, int event, LineRequest* request) {
    if (!request) return false;
    // Filled into a copy: a request comes back untouched when nothing is said.
    LineRequest chosen;
    RemarkChooser chooser(state, hooks);
    bool said = false;
    switch (event) {
        case 1:
            said = chooser.AfterPlay(&chosen);
            break;
        case 2:
            said = chooser.AfterTrick(&chosen);
            break;
        case 3:
            said = chooser.AfterHand(&chosen);
            break;
        default:
            AI_ASSERT("false");
            break;
    }
    if (said) *request = chosen;
    return said;
}

#undef AI_ASSERT
