// What the older Cribbage's cards, hands, trick, players and pegs ask of the game object, its
// room script and the shell. The game object answers it; until it exists a test stand-in does.
// One game at a time is reached through GetCribGame.
#pragma once

class CribCard;
class CribHand;
class CribPlayer;
class CribTrick;
class kivList;
class kivScript;

// The parts of the last hand or crib count.
struct CribCountParts {
    int fifteens = 0;
    int pairs = 0;
    int runs = 0;
    int flush = 0;
    int nobs = 0;
    int Total() const { return fifteens + pairs + runs + flush + nobs; }
};

// The room script's states the cards and players look at or set.
enum : int {
    CRIB_STATE_AFTER_CRIB = 3,
    CRIB_STATE_CRIB_SELECTION = 5,
    CRIB_STATE_PEGGING = 7,
    CRIB_STATE_GO = 8,
    CRIB_STATE_SCORE_PLAY = 9,
    CRIB_STATE_COUNT_CRIB = 17,
    CRIB_STATE_NORTH_WON = 20,
    CRIB_STATE_SOUTH_WON = 22,
};

class CribGameLink {
public:
    virtual ~CribGameLink() = default;

    // The table's objects.
    virtual CribTrick* GetTrick() = 0;
    virtual CribPlayer* GetPlayer(int seat) = 0;
    virtual CribPlayer* GetCurrentPlayer() = 0;
    virtual CribPlayer* GetOtherPlayer() = 0;
    virtual CribHand* GetCrib() = 0;
    // Null before the cut.
    virtual CribCard* GetStarter() = 0;
    // The cards played in this hand's pegging, in order.
    virtual kivList* GetPlayed() = 0;

    // The options of the signed-in player's Cribbage block.
    virtual int GetSkillLevel() = 0;
    virtual bool IsMugginsOn() = 0;
    virtual int GetCardSortingOption() = 0;
    virtual int GetPegColourOption() = 0;
    virtual int GetTrackOption() = 0;
    virtual bool IsSevenGameMatch() = 0;

    // The hand's flags.
    virtual bool IsHandDealt() = 0;
    virtual bool IsRestoring() = 0;
    virtual void SetCardPending(bool pending) = 0;
    // The computer's last-card point waits to be announced; asking clears it.
    virtual bool TakeLastCardPending() = 0;
    virtual void SetWonGame() = 0;
    virtual void SetMatchWon() = 0;
    // 2 double skunk, 1 skunk, 0 none.
    virtual int GetSkunkLevel() = 0;

    // The last count's parts, and a scoring item of a pegging play being scored for real.
    virtual void SetHandCounts(const CribCountParts& parts) = 0;
    virtual void RecordPeggingEvent(int event) = 0;

    // The room script: its state, its next state, a cue at the next frame, and the script run
    // as its child (the room script goes on when the child ends; dropping deletes it).
    virtual int GetScriptState() = 0;
    virtual void SetNextScriptState(int state) = 0;
    virtual void CueScript() = 0;
    virtual kivScript* GetRoomScript() = 0;
    virtual void DropChildScript() = 0;

    // The human's cards and moves.
    virtual bool CanActOnCard(CribCard* card) = 0;
    virtual void OnCardClicked(CribCard* card) = 0;
    virtual void OnCardDragStart(CribCard* card) = 0;
    virtual void SendPlayCard(CribCard* card) = 0;
    virtual void SendCribCards(int seat, int index1, int index2) = 0;
    virtual int GetTrayCount() = 0;
    virtual bool IsOverTray(int x, int y) = 0;
    virtual void AddCardToTray(CribCard* card) = 0;

    // The table's reactions.
    virtual void ShowCrib() = 0;
    virtual void SwitchCurrentPlayer() = 0;
    virtual void ShowHandScoreDialog(bool crib) = 0;
    // The seat's character says the situation; the script (null: none) is cued when it is said.
    virtual void Announce(int seat, int situation, kivScript* cue) = 0;
    virtual void ShowMessage(const char* textKey, const char* captionKey) = 0;
    // The seat's plaque loses the older peg-colour tags and shows this one.
    virtual void SetPlaqueTag(int seat, int view) = 0;
    virtual void SetCountText(int count) = 0;

    // The shell.
    virtual bool IsPlayerHuman(int seat) = 0;
    virtual bool IsDemoRunning() = 0;
    virtual bool CanTalk(int seat) = 0;
    virtual int GetPace() = 0;
    virtual bool AreAnimationsOn() = 0;
    // The script (null: none) is cued when the sound ends.
    virtual void PlaySound(int sound, kivScript* cue) = 0;
    virtual int RandomInt(int limit) = 0;
};

// The game of the moment; null when none is open.
CribGameLink* GetCribGame();
void SetCribGame(CribGameLink* game);
