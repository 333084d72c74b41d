// What the Pinochle game asks of its room beyond every table game's hooks: the computer
// player's decisions, the human's dialogs and the table talk. The Pinochle room and computer
// player will answer; tests and self-play use stand-ins.
#pragma once

#include <string>

#include "Card/cardtablehooks.h"

class PinochleGame;
class PinochleCard;

class PinochleHooks : public CardTableHooks {
public:
    // The computer player. A bid in points, 0 to pass.
    virtual int ChooseBid(PinochleGame& game, int player) = 0;
    // The suit (1 to 4) a computer high bidder names as trump.
    virtual int ChooseTrump(PinochleGame& game, int player) = 0;
    // The player's whole meld: his meld list, his cards' groups and class flags, his meld points.
    virtual void CountMeld(PinochleGame& game, int player) = 0;
    // Two-hand: one more meld from his picked cards; its points, 0 for none.
    virtual int FindNextMeld(PinochleGame& game, int player) = 0;
    // A card of his hand to play.
    virtual PinochleCard* ChooseCard(PinochleGame& game, int player) = 0;

    // The human's dialogs; each sends its move to the game.
    virtual void ShowBiddingDialog(int player) {}
    virtual void HideBiddingDialog() {}
    virtual void ShowTrumpDialog(int player, const char* promptKey) {}
    // The meld box for the player (afterTrick: two-hand, one meld after a won trick).
    virtual void OpenMeldBox(int player, bool afterTrick) {}
    virtual void CloseMeldBox() {}
    // While the table's meld is shown, the meld box shows this player's meld.
    virtual void ShowPlayersMeld(int player) {}
    // The dealt hands fly to their places, and a finished trick to its winner; each cues the
    // flow when it ends. False when none runs: the flow goes on by itself.
    virtual bool StartDealAnimation() { return false; }
    virtual bool StartSweepAnimation(int winner) { return false; }
    // The review of the last trick, or of the whole hand (keepTrick: at the trick it showed).
    virtual void OpenTrickReview(bool lastTrickOnly, bool keepTrick) {}
    // The plaque under a seat's character shows the text of `key`, formatted with `value` where
    // it takes one; an empty key clears it.
    virtual void SetPlaqueText(int seat, const char* key, int value) {}
    // The turn tag on the seat's plaque; -1 takes it off every plaque.
    virtual void MarkCurrentPlayer(int seat) {}

    // The seat's character stands at (x, y) with its plaque, or is hidden.
    virtual void ShowCharacter(int seat, int x, int y, bool shown) {}
    // The score board of the partnership games shows the scores and the bid again.
    virtual void UpdateScoreBoard() {}
    // Two-hand: the stock shows this many cards.
    virtual void UpdateStock(int count) {}
    // The meld box's done button: off while cards are picked.
    virtual void EnableMeldDone(bool enabled) {}

    // The settings file's text for a debugging key, empty when missing.
    virtual std::string ReadSetting(const char* key) { return std::string(); }
    // The developer switch "PinochleStackedDeck": the hands of "cheat.ini" are dealt.
    virtual bool IsStackedDeckSet() { return false; }
    // The path of "cheat.ini" in the user data folder; empty when none.
    virtual std::string GetCheatFilePath() { return std::string(); }
};
