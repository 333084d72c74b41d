// The base of every game room: the player's table picture, the replay mode's table and menu,
// the card tutorial panel's menu mark, the name plaque's view and the fixed button places.
#pragma once

#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"
#include "shell/look/picturenumbers.h"
#include "shell/room.h"

class CardDisplay;

// The tag on the plaque of the seat whose turn it is.
constexpr int32_t kTurnTagPicture = 3100011;

struct CardRoomPoint {
    int32_t x;
    int32_t y;
};

// Menu items a card room switches.
enum : int32_t {
    CMD_BACKGROUNDS_DIALOG = 100042,
    CMD_END_REPLAY = 100057,
    CMD_CARD_TUTORIAL_PANEL = 100064,
};

// The table shown outside games and while a dealt hand is replayed.
constexpr int32_t kDefaultTablePicture = pictures::kBackgroundGreenFelt;
constexpr int32_t kReplayTablePicture = pictures::kReplayTable;

class CardRoom : public Room {
public:
    // The table is the signed-in player's background in a game, else the default table.
    CardRoom();
    ~CardRoom() override;

    void Init() override;
    bool HasNoGame() override { return false; }
    int GetPlaqueView(bool alternate) override { return alternate ? 2300621 : 2300620; }
    // Under the figure: (x - 8, y + 75).
    void PlacePlaque(Plaque* plaque, Character* character) override;
    // The turn tag on the seat's plaque and on no other; cleared from every plaque.
    void MarkCurrentPlayer(int seat);
    void ClearCurrentPlayerMark();
    // On: the replay table and the end-replay item; off: the table the room had, unless the
    // room draws its own.
    void SetSaveBlocked(bool replay) override;

    // The card tutorial panel and its menu item's mark follow the card shell's setting; the
    // item is disabled and no panel made when the room was entered for a tutorial or the game
    // has no panel.
    // Creates the panel the first time, then shows it by the card shell's setting.
    virtual void ShowCardTutorialPanel();
    void UpdateCardTutorialPanel(bool hideForTutorial) override;
    virtual CardRoomPoint GetCardTutorialPanelPosition() { return {0, 0}; }

    CardRoomPoint GetReviewTrickButtonPosition() const { return {650, 550}; }
    CardRoomPoint GetEndReplayButtonPosition() const { return {650, 520}; }
    // The first display among the leading visible ones that shows card; a missing or hidden
    // display ends the search.
    static CardDisplay* FindCardDisplay(CardDisplay** displays, int count, CardCode card);
    // Where a tutorial's pointer goes on a card.
    static CardRoomPoint GetCardPointerPosition(CardDisplay* display);

    int32_t GetNormalPicture() const { return m_nNormalPicture; }

protected:
    // The room script's step `state` after `ticks` (0: the next frame; -1: held).
    void CueScriptState(int state, int ticks);
    // Runs script as the room script's child, the room script held at step `state` until the
    // child cues it; with no room script, script is deleted.
    void RunChildScript(int state, kivScript* script);

private:
    int32_t m_nNormalPicture = 0;
};
