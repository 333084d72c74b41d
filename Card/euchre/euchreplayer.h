// One of the four Euchre players: seat and table position, hand, tricks, the partnership's score,
// the plaque text and the suits it is known to lack.
#pragma once

#include <cstdint>

#include "Card/euchre/euchrehand.h"

class Euchre_Game;

class EuchrePlayer {
public:
    EuchrePlayer(Euchre_Game& game, int seat, int position);
    EuchrePlayer(const EuchrePlayer&) = delete;
    EuchrePlayer& operator=(const EuchrePlayer&) = delete;

    int GetIndex() const { return seatIndex; }
    int GetPosition() const { return position; }
    // The seat of a table position: north 2, south 0, east 3, west 1.
    static int GetTableSeat(int position);
    // North to east, east to south, south to west, west to north.
    static int GetNextPosition(int position);
    EuchrePlayer* GetPartner() const;
    EuchrePlayer* GetNextPlayer() const;

    void Setup();
    void ResetForHand(bool newGame);
    // -1 without a character, 1 a computer, 0 a human.
    int IsComputer() const;
    bool IsHuman() const { return IsComputer() == 0; }
    // The skill option, or 3 beside a human partner.
    int GetSkillLevel() const;
    static int SkillLevelFor(bool partnerHuman, int skillOption) { return partnerHuman ? 3 : skillOption; }

    void SetScore(int n) { score = n; }
    // The score, capped at the points needed to win.
    int GetScore() const;
    int GetStoredScore() const { return score; }
    void AddHandPoints(int points);
    int GetTeamTricks() const;
    int GetTricksWon() const { return tricksWon; }
    void SetTricksWon(int n) { tricksWon = n; }
    void AddTrick();
    void ShowTricksWon();
    // The text is kept cut to its 29 characters.
    void SetPlaqueText(const char* text);
    void RefreshPlaqueText();
    const char* GetPlaqueText() const { return plaqueText; }
    bool IsOnMakingTeam() const;
    void SetVoid(int suit);
    bool IsVoid(int suit) const;

    EuchreHand hand;
    int handPoints = 0;
    bool discarded = false;

private:
    Euchre_Game& m_game;
    int tricksWon = 0;
    char plaqueText[30] = {};
    bool voidInSuit[4] = {};
    int seatIndex = -1;
    int position = -1;
    int score = 0;
};
