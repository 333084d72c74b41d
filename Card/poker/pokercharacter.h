// A seat's character at the poker table: the triggers through which the hand and the end of a
// game make it talk, with their substitutions (a broke player complains, a winner well ahead
// says so, an opponent far behind answers). Every trigger cues its script, at once when nothing
// is said.
#pragma once

class PokerGame;
class PokerScript;

class PokerCharacter {
public:
    // Situations of the character lines.
    static constexpr int BAD_RESULT_FOR_ME = 1046;
    static constexpr int GOOD_RESULT_FOR_ME = 1063;
    static constexpr int I_AM_AHEAD = 1069;
    static constexpr int I_AM_BEHIND = 1070;
    static constexpr int I_WIN_HAND = 1088;
    static constexpr int I_WON_GAME = 1091;
    static constexpr int SO_CLOSE_FRUSTRATED = 1118;
    static constexpr int SO_CLOSE_RELIEVED = 1119;
    static constexpr int YOU_ARE_AHEAD = 1150;
    static constexpr int YOU_ARE_BEHIND = 1151;
    static constexpr int YOU_WIN_HAND = 1164;
    static constexpr int YOU_WON_GAME = 1167;
    static constexpr int POKER_I_CALL = 4086;
    static constexpr int POKER_I_CHECK = 4087;
    static constexpr int POKER_I_FOLD = 4088;
    static constexpr int POKER_I_OPEN = 4089;
    static constexpr int POKER_I_RAISE = 4090;
    static constexpr int POKER_I_WIN_NO_SHOWDOWN = 4091;
    static constexpr int POKER_YOU_WIN_NO_SHOWDOWN = 4092;

    void Attach(PokerGame* game, int seat) {
        pGame = game;
        nSeat = seat;
    }
    int GetSeat() const { return nSeat; }
    // Player type 2 (a human seat).
    bool IsHumanSlot() const;

    void SayLine(PokerScript* cue, int situation, double weight);

    void OnFold(PokerScript* cue) { SayLine(cue, POKER_I_FOLD, 0.25); }
    void OnFoldBigPot(PokerScript* cue) { SayLine(cue, POKER_I_FOLD, 0.75); }
    void OnCheck(PokerScript* cue) { SayLine(cue, POKER_I_CHECK, 0.25); }
    void OnCall(PokerScript* cue) { SayLine(cue, POKER_I_CALL, 0.75); }
    void OnBet(PokerScript* cue) { SayLine(cue, POKER_I_OPEN, 1); }
    void OnRaise(PokerScript* cue) { SayLine(cue, POKER_I_RAISE, 1); }
    void OnWinShowdown(PokerScript* cue) { SayLine(cue, I_WIN_HAND, 1); }
    void OnWinStrongHand(PokerScript* cue) { SayLine(cue, I_WIN_HAND, 1); }
    void OnWinSmallPot(PokerScript* cue) { SayLine(cue, I_WIN_HAND, 1); }
    void OnWinBigPot(PokerScript* cue) { SayLine(cue, I_WIN_HAND, 1); }
    void OnWinUncontested(PokerScript* cue) { SayLine(cue, POKER_I_WIN_NO_SHOWDOWN, 1); }
    void OnHumanWins(PokerScript* cue) { SayLine(cue, YOU_WIN_HAND, 1); }
    void OnHumanWinsStrongHand(PokerScript* cue) { SayLine(cue, YOU_WIN_HAND, 1); }
    void OnHumanWinsSmallPot(PokerScript* cue) { SayLine(cue, YOU_WIN_HAND, 1); }
    void OnHumanWinsBigPot(PokerScript* cue) { SayLine(cue, YOU_WIN_HAND, 1); }
    void OnHumanWinsUncontested(PokerScript* cue) { SayLine(cue, POKER_YOU_WIN_NO_SHOWDOWN, 1); }
    void OnLoseStrongHand(PokerScript* cue) { SayLine(cue, BAD_RESULT_FOR_ME, 1); }
    void OnGameWon(PokerScript* cue, bool close) { SayLine(cue, close ? SO_CLOSE_RELIEVED : I_WON_GAME, 1); }
    void OnHumanWonGame(PokerScript* cue, bool close) {
        SayLine(cue, close ? SO_CLOSE_FRUSTRATED : YOU_WON_GAME, 1);
    }
    // Triggers without a line: the script goes on at once.
    void OnSplitPot(PokerScript* cue) { SayLine(cue, -1, 1); }
    void OnDrawOne(PokerScript* cue) { SayLine(cue, -1, 1); }
    void OnDrawMany(PokerScript* cue) { SayLine(cue, -1, 1); }
    void OnStandPat(PokerScript* cue) { SayLine(cue, -1, 1); }
    void OnHumanDrawsOne(PokerScript* cue) { SayLine(cue, -1, 1); }
    void OnHumanDrawsMany(PokerScript* cue) { SayLine(cue, -1, 1); }
    void OnHumanStandsPat(PokerScript* cue) { SayLine(cue, -1, 1); }
    void OnNoLine(PokerScript* cue) { SayLine(cue, -1, 1); }

private:
    void Request(PokerScript* cue, int speaker, int situation, int general, double chance, double importance);

    PokerGame* pGame = nullptr;
    int nSeat = -1;
};
