// One hand of five-card draw after the deal: the first betting round, the draw, the second
// round, the showdown of every pot level with the payout, and the characters' comments
// (pokerdrawreactions.cpp). The player actions are in pokeractions.cpp.
#pragma once

#include "Card/poker/pokerscript.h"

class PokerGame;
class PokerPlayer;

class PokerDrawPlayScript : public PokerScript {
public:
    explicit PokerDrawPlayScript(PokerGame* game) : pGame(game) {}

    // Reactions (pokerdrawreactions.cpp); each cues the flow, or sets its timer.
    void ReactToAction(int seat);
    void ReactToOwnDraw(int seat);
    void ReactToHumanDraw();
    void ChooseShowdownLine(int winnerSeat, int chips, bool firstTie, bool tie);
    void ChooseUncontestedLine(int winnerSeat);
    void SayEndOfHandLine();

protected:
    void ChangeState(int state) override;

private:
    PokerPlayer& Seat() const;
    void OpenHumanTurn();
    void OpenBetDialog();
    void SendHumanMove();
    void PayWinner(int potPlayer);
    bool IsStrong(const PokerPlayer& player) const;

    PokerGame* pGame;
    bool bTieSpeakerChosen = false;
};

// The player actions of the round flow (pokeractions.cpp), on the table's current seat.
int MakePlayDecision(PokerGame& game);
int AnteAction(PokerGame& game);
int BlindOpenAction(PokerGame& game, int chips);
int BlindRaiseAction(PokerGame& game);
int BetAction(PokerGame& game, bool dryRun, int chips);
int CallAction(PokerGame& game, bool dryRun);
int RaiseAction(PokerGame& game, bool dryRun, int chips);
int FixedBetAmount(PokerGame& game);
void PokerFoldSeatPot(PokerGame& game, int seat);
