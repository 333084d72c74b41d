// What a poker player asks of its table: the stakes, the variation's wild cards and game, the
// casino tournament, the seat positions, and the display half (seat layout and character) that
// comes with the poker room. The base answers as a new table does, and shows nothing: it is the
// stand-in for a player without a table.
#pragma once

class PokerPlayer;

class PokerTableHooks {
public:
    virtual ~PokerTableHooks() = default;

    // Stakes: 500 x the limit multiplier (1..4); dollars per chip.
    virtual int GetHighStake() const { return 500 * GetLimitMultiplier(); }
    virtual int GetLimitMultiplier() const { return 1; }
    virtual int GetChipValue() const { return 1; }

    // 0 none, 1 threes and nines wild, 2 the queen of spades wild.
    virtual int GetWildCardMode() const { return 0; }
    // 0 draw, STUDPOKER 1, 2 widow games; the game number within the type.
    virtual int GetGameType() const { return 0; }
    virtual int GetGameNumber() const { return 0; }

    virtual bool IsCasinoTournamentInProgress() const { return false; }
    // The seat's place among the occupied seats (1 + those with a larger bankroll) and how far
    // it is behind the largest other bankroll (negative when ahead).
    virtual void GetTournamentStanding(int nSeat, int& nPosition, int& lBehind) const {
        nPosition = 1;
        lBehind = 0;
    }
    virtual int GetTournamentRounds() const { return 0; }
    virtual int GetTournamentRoundsPlayed() const { return 0; }

    virtual int GetSeatX(int nSeat) const { return 0; }
    virtual int GetSeatY(int nSeat) const { return 0; }

    // Display half: a new character for the player's seat, and the seat's layout at (x, y).
    virtual void ReplaceCharacter(PokerPlayer& player) {}
    virtual void LayOutPlayer(PokerPlayer& player, int x, int y) {}

    // The stand-in a player without a table reads.
    static PokerTableHooks& NoTable() {
        static PokerTableHooks none;
        return none;
    }
};
