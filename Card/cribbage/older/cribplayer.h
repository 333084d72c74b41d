// One seat of the older Cribbage: its hand, its pegs and score, the per-hand flags, the scoring
// of its hand and crib, the computer's discard and pegging choices, and the peg moves.
#pragma once

#include <memory>

#include "Card/cribbage/older/cribboard.h"
#include "Card/cribbage/older/cribhand.h"
#include "Card/cribbage/older/peg.h"
#include "kivlib/kivlib.h"

class kivScript;

struct CribRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum : int {
    CRIB_PEGS = 4,
    CRIB_GAME_PEG = 2,
    CRIB_MARKER_PEG = 3,
    CRIB_WINNING_SCORE = 121,
};

class CribPlayer : public kivObject {
public:
    CribPlayer();
    ~CribPlayer() override;

    void Init(int seat);
    // South takes the track option, North the other track.
    void ChooseTrack();
    void NewGame();
    void SetSide(int side) { m_nSide = side; }
    int GetSide() const { return m_nSide; }
    int GetSeat() const { return m_nSeat; }
    // Never during the demonstration.
    bool IsHuman() const;
    bool CanTalk() const;
    int GetSkillLevel() const;
    CribHand* GetHand() const { return m_pHand.get(); }
    const CribRect& GetPlayArea() const { return m_rcPlayArea; }
    int GetTrack() const { return m_nTrack; }

    void SetScore(int n) { score = n; }
    int GetScore() const { return score; }
    // Capped at 121.
    void AddScore(int n);
    bool WonGame() const { return score > 120; }
    // The hand (or crib) with the starter appended, counted; the points are added unless the
    // human counts them himself under muggins.
    int ScoreHand();
    int ScoreCrib();
    bool HasCardsLeft();
    // An unplayed card fits under 31.
    bool CanPlay();

    // The computer's turns: a pegging card sent (false: go), the crib cards sent.
    bool PlayComputerCard();
    void ChooseCribCards(kivScript* script);
    // n = 1: the larger of the two crib cards' hand indices, else the smaller.
    int GetCribCardIndex(int n) const;
    // The computer's choices from what the seat may see: its hand, the trick, the starter and
    // its own record of the opponent's lowest card.
    void ChooseDiscards(CribHand* hand);
    CribCard* ChoosePegCard(CribHand* hand, int count);

    // Pegs.
    void SetUpPegs();
    void PlacePeg(int i);
    // The seat's plaque shows its peg colour as a tag (a new figure's plaque starts without).
    void ShowColourTag();
    // The moving peg's hole from the score (or the game peg's from the game points).
    CribPoint GetPegTarget(bool gamePeg);
    bool IsOnFarSide(int i) const;
    bool IsOnDownRun(int i) const;
    void SetPegPriorities();
    // One state of a peg move driven by `script`.
    void MovePegStep(int state, kivScript* script, bool switchPlayer, bool showScore);
    Peg* GetPeg(int i) const { return i >= 0 && i < CRIB_PEGS ? m_pegs[i].get() : nullptr; }

    bool m_bDealer = false;
    bool m_bSaidGo = false;
    bool m_bCribCardsGiven = false;
    int m_nGamesWon = 0;
    int m_nUnplayed = 0;
    int curPeg = 0;
    int cribPassCard1 = -1;
    int cribPassCard2 = -1;
    int m_nCribRank1 = 0;
    int m_nCribRank2 = 0;

private:
    void ScoreSplit(int k, int* handPoints, int* cribPoints) const;
    int PositionalMark(int i, int count, int oppMin, int oppCards) const;
    int LookAheadChoice(int count, int oppMin);
    int Rank(int i) const;
    int Value(int i) const;
    // Another unplayed card than card i of this rank.
    bool HoldsOther(int i, int rank) const;
    int Trial(int first, int second = 0, int third = 0) const;
    int OpponentCardsLeft() const;

    int m_nSeat = 0;
    std::unique_ptr<Peg> m_pegs[CRIB_PEGS];
    std::unique_ptr<CribHand> m_pHand;
    CribRect m_rcPlayArea;
    int m_nTrack = -1;
    int m_nSide = 0;
    int score = 0;
    // The skunk level of the move under way, from its state 5 to its state 8.
    int m_nMoveSkunk = 0;
    // The computer's scratch for one choice.
    struct Scratch {
        CribCard* cards[6] = {};
        int n = 0;
        int unseen[14] = {};
        int held[14] = {};
        int points[6] = {};
        int marks[6] = {};
        int best = 0;
        int bestCount = 0;
        int bestCard = -1;
        int flushSuit = -1;
        bool keptFlush = false;
        int kept[5] = {};
        int keptCounts[14] = {};
        int discards[3] = {};
    } m_scratch;
};
