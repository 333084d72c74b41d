/*
 * Keeps one seat of a two-handed cribbage game: its score, hand and pegs, the counting of its hand
 * or the crib, and the sending of the computer's choices to the game object. Init creates the
 * hand, so it has to run before the scoring and playing methods. Points enter the score first, and
 * a later peg move derives its hole from that score. The move is a state machine stepped by a
 * script: state 4 lands the peg and makes the other one current, and the states after it run when
 * the game has been won.
 */
#include "Card/cribbage/older/cribplayer.h"

#include <cstdlib>

#include "Card/cribbage/older/cribgamelink.h"
#include "Card/cribbage/older/cribtrick.h"
#include "kivlib/kivcycle.h"
#include "kivlib/kivmotion.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/kivassert.h"

#define CRIB_PLAYER_ASSERT(text) Assert(text, "cribplayer", __LINE__)

namespace crib_player {

constexpr CribRect kPlayArea[2] = {{351, 312, 491, 392}, {351, 180, 491, 260}};
constexpr int kPegSound = 4024;
constexpr int kSkunkSound = 4031;
// Above the 2 to 6 that a standing score or game peg gets, below the marker's 500.
constexpr int kLiftedPriority = 100;
constexpr int kMarkerPriority = 500;
constexpr int kPegStepTicks = 3;
constexpr int kMoveStepTicks = 6;
constexpr int kMoveCycleTicks = 5;

// The seat's colour: the south seat takes the one the option names, the north seat the other.
int OwnPegColour(CribGameLink* game, int seat) {
    // An option other than 1, or no game, counts as colour 0, so the two seats still get opposite
    // colours.
    const int colour = game && game->GetPegColourOption() == 1 ? 1 : 0;
    return seat == 0 ? colour : 1 - colour;
}

}  // namespace crib_player

CribPlayer::CribPlayer() = default;
CribPlayer::~CribPlayer() = default;

void CribPlayer::Init(int seat) {
    m_nSide = seat == 1 ? 2 : 0;
    m_nSeat = seat;
    curPeg = 0;
    if (!m_pHand) m_pHand = std::make_unique<CribHand>();
    m_pHand->SetUp(seat == 1 ? CRIB_HAND_NORTH : CRIB_HAND_SOUTH);
    m_pHand->SetOwnerSeat(seat);
    m_pHand->Reset();
    // Taken from m_nSide, which must be set first; a later SetSide does not change this area.
    m_rcPlayArea = crib_player::kPlayArea[m_nSide == 2 ? 1 : 0];
    ChooseTrack();
}

void CribPlayer::ChooseTrack() {
    CribGameLink* game = GetCribGame();
    const int option = game && game->GetTrackOption() == 1 ? 1 : 0;
    // With option 1 the south seat gets track 1 and north track 0; other options give the reverse,
    // so the seats don't share a track.
    m_nTrack = m_nSeat == 0 ? option : 1 - option;
}

void CribPlayer::NewGame() {
    CribGameLink* game = GetCribGame();
    // Within a seven-game match the games won carry over to the next game; otherwise they start
    // again at 0.
    if (!game || !game->IsSevenGameMatch()) m_nGamesWon = 0;
    curPeg = 0;
    score = 0;
    m_bSaidGo = false;
    m_bCribCardsGiven = false;
    // Comes last because PlacePeg reads the score and the games won to choose the holes.
    SetUpPegs();
}

bool CribPlayer::IsHuman() const {
    CribGameLink* game = GetCribGame();
    return game && !game->IsDemoRunning() && game->IsPlayerHuman(m_nSeat);
}

bool CribPlayer::CanTalk() const {
    CribGameLink* game = GetCribGame();
    // A seat that is not human may talk without asking the game, which includes both seats during
    // the demonstration.
    return !IsHuman() || (game && game->CanTalk(m_nSeat));
}

int CribPlayer::GetSkillLevel() const {
    CribGameLink* game = GetCribGame();
    return game ? game->GetSkillLevel() : 2;
}

void CribPlayer::AddScore(int n) {
    score += n;
    // The cap keeps the hole index, score - 1, at 120 or below: 118 plus 8 gives 121, not 126.
    if (score > CRIB_WINNING_SCORE) score = CRIB_WINNING_SCORE;
}

int CribPlayer::ScoreHand() {
    CribGameLink* game = GetCribGame();
    // CountScore takes the first five cards with the starter last, so the hand must hold just its
    // four cards here. The starter is not taken out again in this method.
    if (game && game->GetStarter()) m_pHand->AddToEnd(game->GetStarter());
    const int points = m_pHand->Size() >= 5 ? m_pHand->CountScore() : 0;
    // Under muggins a human's points are returned but not added, so the caller has to deal with
    // them.
    if (!(game && game->IsMugginsOn() && IsHuman())) AddScore(points);
    return points;
}

// Credits the crib to this seat without looking at m_bDealer, so the caller must pick the dealer's
// seat.
int CribPlayer::ScoreCrib() {
    CribGameLink* game = GetCribGame();
    CribHand* crib = game ? game->GetCrib() : nullptr;
    if (!crib) return 0;
    if (game->GetStarter()) crib->AddToEnd(game->GetStarter());
    const int points = crib->Size() >= 5 ? crib->CountScore() : 0;
    if (!(game->IsMugginsOn() && IsHuman())) AddScore(points);
    return points;
}

bool CribPlayer::HasCardsLeft() {
    // Counted afresh because played cards can stay in the hand with their flag set; the hand's
    // size would not tell.
    m_nUnplayed = 0;
    for (int i = 0; i < m_pHand->Size(); i++)
        if (!m_pHand->GetCard(i)->m_bPlayed) m_nUnplayed++;
    return m_nUnplayed > 0;
}

bool CribPlayer::CanPlay() {
    CribGameLink* game = GetCribGame();
    if (!game || m_pHand->IsEmpty()) return false;
    const int count = game->GetTrick()->GetCount();
    for (int i = 0; i < m_pHand->Size(); i++) {
        const CribCard* card = m_pHand->GetCard(i);
        // On a count of 25 a 6 fits exactly, while a 7 does not.
        if (!card->m_bPlayed && count + card->GetValue() <= 31) return true;
    }
    return false;
}

bool CribPlayer::PlayComputerCard() {
    CribGameLink* game = GetCribGame();
    if (!game) return false;
    CribCard* card = ChoosePegCard(m_pHand.get(), game->GetTrick()->GetCount());
    // With no playable card, ChoosePegCard has already set the script's next state to the go.
    if (!card) return false;
    game->SendPlayCard(card);
    return true;
}

void CribPlayer::ChooseCribCards(kivScript*) {
    // Cleared first, since ChooseDiscards returns without setting them when the hand has fewer
    // than six cards, and old indices would then be sent.
    cribPassCard1 = -1;
    cribPassCard2 = -1;
    ChooseDiscards(m_pHand.get());
    if (cribPassCard1 == -1 || cribPassCard2 == -1) {
        CRIB_PLAYER_ASSERT("cribPassCard1 != -1 && cribPassCard2 != -1");
        return;
    }
    if (CribGameLink* game = GetCribGame()) game->SendCribCards(m_nSeat, cribPassCard1, cribPassCard2);
}

int CribPlayer::GetCribCardIndex(int n) const {
    // Taking out the larger index first leaves the smaller one valid: with 4 and 1, removing card
    // 4 does not shift card 1.
    const int larger = cribPassCard1 > cribPassCard2 ? cribPassCard1 : cribPassCard2;
    const int smaller = cribPassCard1 > cribPassCard2 ? cribPassCard2 : cribPassCard1;
    return n == 1 ? larger : smaller;
}

// ---- Pegs

void CribPlayer::SetUpPegs() {
    CribGameLink* game = GetCribGame();
    ChooseTrack();
    const bool match = game && game->IsSevenGameMatch();
    for (int i = 0; i < CRIB_PEGS; i++) {
        if (!m_pegs[i]) m_pegs[i] = std::make_unique<Peg>();
        Peg* peg = m_pegs[i].get();
        peg->SetCycle(nullptr);
        // After a won game in a match the game peg keeps its value and priority, so it stays in
        // its hole while the score pegs go back to the start.
        const bool keptGamePeg = i == CRIB_GAME_PEG && match && m_nGamesWon > 0;
        // Must be cleared before PlacePeg, which picks the hole from it.
        if (!keptGamePeg) peg->value = 0;
        PlacePeg(i);
        if (i == CRIB_MARKER_PEG)
            peg->SetPriority(crib_player::kMarkerPriority);
        else if (!keptGamePeg)
            peg->SetPriority(m_nTrack == 1 ? i + 4 : i + 2);
        peg->Init();
        peg->SetStepInterval(crib_player::kPegStepTicks);
        if (i == CRIB_MARKER_PEG)
            peg->Hide();
        else
            peg->Show();
    }
}

void CribPlayer::ShowColourTag() {
    if (CribGameLink* game = GetCribGame())
        game->SetPlaqueTag(m_nSeat, crib_board::kMarkerView[crib_player::OwnPegColour(game, m_nSeat)]);
}

void CribPlayer::PlacePeg(int i) {
    Peg* peg = GetPeg(i);
    if (!peg) return;
    CribGameLink* game = GetCribGame();
    const int own = crib_player::OwnPegColour(game, m_nSeat);
    const int track = m_nTrack == 1 ? 1 : 0;
    CribPoint at;
    if (i == CRIB_MARKER_PEG) {
        peg->SetView(crib_board::kMarkerView[own]);
        ShowColourTag();
        at = crib_board::MarkerPosition(m_nSeat);
    } else {
        peg->SetView(crib_board::kPegView[own]);
        // The game peg's value is the games won less one, and GameHole counts from 1: two games
        // won store 1 and give hole 2. A value of 0 is ambiguous, so the games won decide whether
        // it has left the start.
        if (i == CRIB_GAME_PEG)
            at = m_nGamesWon > 0 ? crib_board::GameHole(track, peg->value + 1)
                                 : crib_board::StartHole(track, i);
        else if (peg->value > 0 || (i == 0 && score > 0))
            // A score of 1 stands in hole 0 too.
            at = crib_board::Hole(track, peg->value);
        else
            at = crib_board::StartHole(track, i);
    }
    peg->SetPosition(at.x, at.y);
}

CribPoint CribPlayer::GetPegTarget(bool gamePeg) {
    const int track = m_nTrack == 1 ? 1 : 0;
    if (gamePeg) {
        // The value changes as the target is asked for, before the peg moves, so this is not a
        // plain query.
        m_pegs[CRIB_GAME_PEG]->value = m_nGamesWon - 1;
        return crib_board::GameHole(track, m_nGamesWon);
    }
    if (score <= 0) CRIB_PLAYER_ASSERT("score > 0");
    // Hole indices start at 0, so a score of 24 puts the peg in hole 23.
    m_pegs[curPeg]->value = score - 1;
    return crib_board::Hole(track, score - 1);
}

bool CribPlayer::IsOnFarSide(int i) const {
    // Back from hole index to score. Scores 37 to 81 are the far side on track 0 and the near side
    // on track 1.
    const int s = m_pegs[i]->value + 1;
    if (m_nTrack == 1) return s < 37 || s > 81;
    return s >= 37 && s <= 81;
}

bool CribPlayer::IsOnDownRun(int i) const {
    const int s = m_pegs[i]->value + 1;
    return s >= 43 && s <= 83;
}

void CribPlayer::SetPegPriorities() {
    Peg* cur = m_pegs[curPeg].get();
    Peg* other = m_pegs[1 - curPeg].get();
    // Both pegs in one hole beyond the first would mean a move without new points. Value 0 is
    // exempt because an unmoved peg has it too.
    if (cur->value != 0 && cur->value == other->value)
        CRIB_PLAYER_ASSERT("pegs[curPeg]->value != pegs[1 - curPeg]->value");
    if (m_nTrack == 0) {
        // Scores 37 and 36 lie on either side of the boundary; the general rule would give the
        // moved peg 6 and leave the other as it was.
        if (cur->value == 36 && other->value == 35) {
            cur->SetPriority(5);
            other->SetPriority(6);
            return;
        }
        // The same exception at the other boundary, scores 82 and 81, where the general rule would
        // give the moved peg 3.
        if (cur->value == 81 && other->value == 80) {
            cur->SetPriority(4);
            other->SetPriority(3);
            return;
        }
    }
    const bool curFar = IsOnFarSide(curPeg);
    const bool otherFar = IsOnFarSide(1 - curPeg);
    const bool down = IsOnDownRun(curPeg);
    // Far-side pegs use 5 and 6, near-side pegs 3 and 4. When both are on one side, the peg just
    // moved gets the higher number on the down run and the lower one elsewhere.
    if (curFar) {
        if (!otherFar) {
            cur->SetPriority(6);
        } else {
            cur->SetPriority(down ? 6 : 5);
            other->SetPriority(down ? 5 : 6);
        }
    } else if (otherFar) {
        cur->SetPriority(3);
    } else {
        cur->SetPriority(down ? 4 : 3);
        other->SetPriority(down ? 3 : 4);
    }
}

// States 0 to 3 lift, carry and lower the score peg, 4 settles the play, 5 to 7 move the game peg,
// and 8 and 9 announce and finish the game. States that go on name their successor before starting
// a cycle, motion or announcement on the script.
void CribPlayer::MovePegStep(int state, kivScript* script, bool switchPlayer, bool showScore) {
    using namespace crib_player;
    CribGameLink* game = GetCribGame();
    if (!game || !script || !m_pegs[0]) return;
    Peg* peg = m_pegs[curPeg].get();
    Peg* gamePeg = m_pegs[CRIB_GAME_PEG].get();
    const bool match = game->IsSevenGameMatch();
    switch (state) {
        case 0:
            m_nMoveSkunk = 0;
            if (!game->AreAnimationsOn()) {
                // Without animations the peg jumps to its hole and the move resumes at state 4,
                // skipping the lift and the carry.
                const CribPoint to = GetPegTarget(false);
                peg->SetPosition(to.x, to.y);
                SetPegPriorities();
                script->SetNextStateTicks(4, 0);
                return;
            }
            script->SetNextState(1);
            peg->SetCel(0);
            peg->SetStepInterval(kMoveStepTicks);
            peg->SetCycleSpeed(kMoveCycleTicks);
            peg->SetPriority(kLiftedPriority);
            if (game->TakeLastCardPending())
                game->Announce(m_nSeat, 13, script);
            else
                script->SetTimer(0);
            return;
        case 1:
            script->SetNextState(2);
            peg->SetCycle(new kivCycleForwardToEnd(script));
            return;
        case 2: {
            script->SetNextState(3);
            const CribPoint to = GetPegTarget(false);
            peg->SetMotion(new kivMotionTo(script, to.x, to.y, false));
            return;
        }
        case 3:
            script->SetNextState(4);
            // Set once the peg has arrived; until then it keeps the lifted priority.
            SetPegPriorities();
            peg->SetCycle(new kivCycleReverseToZero(script));
            return;
        case 4: {
            script->SetNextState(5);
            game->PlaySound(kPegSound, nullptr);
            const int moved = curPeg;
            // The pegs leapfrog: the rear one moves next, and the one just placed marks the
            // previous score. The old index is kept in moved for the gap test below.
            curPeg = 1 - curPeg;
            CribPlayer* other = nullptr;
            for (int seat = 0; seat < 2; seat++)
                if (game->GetPlayer(seat) && game->GetPlayer(seat) != this) other = game->GetPlayer(seat);
            const int otherScore = other ? other->GetScore() : 0;
            // A win returns before the turn is switched or the child script dropped, because
            // states 5 to 9 still need the script.
            if (WonGame()) {
                game->SetWonGame();
                game->ShowCrib();
                // At skunk level 0 the margin picks the line: 121 to 112 is 9 and gives 17, 121 to
                // 111 gives 20. Higher levels are announced in state 8.
                if (game->GetSkunkLevel() == 0)
                    game->Announce(m_nSeat, std::abs(score - otherScore) < 10 ? 17 : 20, script);
                else
                    script->SetTimer(0);
                return;
            }
            if (!showScore) {
                // The gap between the two pegs is the size of this move: from 10 to 22 is 12,
                // enough for the remark. These remarks go to the room script, as the child script
                // is dropped just below.
                if (!IsHuman() && m_pegs[moved]->value - m_pegs[1 - moved]->value >= 12)
                    game->Announce(m_nSeat, 18, game->GetRoomScript());
                else if (std::abs(score - otherScore) >= 30 && game->RandomInt(5) < 3)
                    game->Announce(m_nSeat, game->RandomInt(2) != 0 ? 21 : 22, game->GetRoomScript());
                else
                    game->CueScript();
            }
            if (switchPlayer) game->SwitchCurrentPlayer();
            game->DropChildScript();
            // The dialog takes the place of the remark or cue above; the room script's state tells
            // it whether the crib is being counted.
            if (showScore) game->ShowHandScoreDialog(game->GetScriptState() == CRIB_STATE_COUNT_CRIB);
            return;
        }
        case 5:
            script->SetNextState(6);
            // Kept for state 8, so the announcement matches the points given here. Levels 0, 1 and
            // 2 are worth 1, 2 and 3 games.
            m_nMoveSkunk = game->GetSkunkLevel();
            m_nGamesWon += m_nMoveSkunk + 1;
            if (m_nMoveSkunk > 0) game->PlaySound(kSkunkSound, nullptr);
            // A single game has no game peg to move, so states 6 and 7 are skipped.
            if (!match) {
                script->SetNextStateTicks(8, 0);
                return;
            }
            // A skunk can overshoot, as 6 plus 2 does, and is held at 7.
            if (m_nGamesWon >= 7) {
                m_nGamesWon = 7;
                game->SetMatchWon();
            }
            gamePeg->SetCel(0);
            gamePeg->SetStepInterval(kMoveStepTicks);
            gamePeg->SetCycleSpeed(kMoveCycleTicks);
            gamePeg->SetPriority(kLiftedPriority);
            gamePeg->SetCycle(new kivCycleForwardToEnd(script));
            return;
        case 6: {
            script->SetNextState(7);
            const CribPoint to = GetPegTarget(true);
            gamePeg->SetMotion(new kivMotionTo(script, to.x, to.y, false));
            return;
        }
        case 7:
            script->SetNextState(8);
            gamePeg->SetPriority(m_nTrack == 1 ? 5 : 6);
            gamePeg->SetCycle(new kivCycleReverseToZero(script));
            return;
        case 8:
            script->SetNextState(9);
            if (match) game->PlaySound(kPegSound, nullptr);
            if (m_nMoveSkunk == 1)
                game->Announce(m_nSeat, 14, script);
            else if (m_nMoveSkunk == 2)
                game->Announce(m_nSeat, 15, script);
            else
                script->SetTimer(0);
            return;
        case 9:
            // Makes the winner the current player before the room script enters its won state.
            if (WonGame() && game->GetCurrentPlayer() != this) game->SwitchCurrentPlayer();
            game->SetNextScriptState(m_nSeat == 0 ? CRIB_STATE_SOUTH_WON : CRIB_STATE_NORTH_WON);
            game->DropChildScript();
            game->CueScript();
            return;
        default:
            return;
    }
}

#undef CRIB_PLAYER_ASSERT
