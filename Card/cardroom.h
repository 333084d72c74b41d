// The base of every game room: the player's table picture, the replay mode's table and menu,
// the card tutorial panel's menu mark, the name plaque's view and the fixed button places.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardplayon.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"
#include "shell/look/picturenumbers.h"
#include "shell/room.h"

class CardDisplay;
class CardRoomShell;
class kivFeature;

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

// Kinds of a table hint (CardRoom::ShowHint); a kind leaves the arguments it does not use 0.
enum CardHintKind : int32_t {
    CARD_HINT_MESSAGE = 1,  // the message with id value
    CARD_HINT_POINTER = 3,  // the pointer picture value with its anchor at (x, y)
    CARD_HINT_PRESS = 4,    // the demonstration pointer presses where it is
    CARD_HINT_MOVE = 5,     // it moves to (x, y), carrying feature when one is given
    CARD_HINT_RELEASE = 6,  // it releases: the demonstrated step ends
};

// The hints' pointer pictures: at a card, at the Go Fish bottle, and at a pile, a button, a
// panel or a character.
constexpr int32_t kHintCardPointer = 3400020;
constexpr int32_t kHintBottlePointer = 3400021;
constexpr int32_t kHintPlacePointer = 3400022;
// Hint messages every card game shares: the game is over, it is not the human's turn, a card
// of a human's own hand.
constexpr int32_t kHintGameOver = 1000017;
constexpr int32_t kHintNotYourTurn = 1000534;
constexpr int32_t kHintHumanCard = 1000508;

// The shell's pace setting of the kind (1 whether cards fly, 2 the pace x 10, 3 at least 45
// ticks, 4 the pace itself); 0 without a shell.
int GetShellPace(int kind);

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

    // The card shell that made the room, handed over before Init; null without one.
    void SetCardRoomShell(CardRoomShell* shell) { m_pCardShell = shell; }
    CardRoomShell* GetCardRoomShell() const { return m_pCardShell; }
    // The row of the game the room plays, handed over by the card shell; null without one.
    void SetGameModule(const CardGameModule* game) { m_pGameModule = game; }
    const CardGameModule* GetGameModule() const { return m_pGameModule; }

    // The card tutorial panel and its menu item's mark follow the card shell's setting; the
    // item is disabled and no panel made when the room was entered for a tutorial or the game
    // has no panel.
    // Creates the panel the first time, then shows it by the card shell's setting.
    virtual void ShowCardTutorialPanel();
    void UpdateCardTutorialPanel(bool hideForTutorial) override;
    virtual CardRoomPoint GetCardTutorialPanelPosition() { return {0, 0}; }
    // No corner tab over a dialog: the panel keeps clear of every modal plane.
    void OnModalPlaneChanged(kivPlane* modal) override;

    // Both stand clear of the rewards bar along the bottom right edge.
    CardRoomPoint GetReviewTrickButtonPosition() const { return {650, 534}; }
    CardRoomPoint GetEndReplayButtonPosition() const { return {650, 504}; }
    // The first display among the leading visible ones that shows card; a missing or hidden
    // display ends the search.
    static CardDisplay* FindCardDisplay(CardDisplay** displays, int count, CardCode card);
    // Where a tutorial's pointer goes on a card.
    static CardRoomPoint GetCardPointerPosition(CardDisplay* display);

    int32_t GetNormalPicture() const { return m_nNormalPicture; }

    // The table's hint output for a human whose turn it is (see CardHintKind), and a second
    // message output for ids 1 to 3. This room shows nothing.
    virtual void ShowHint(int kind, int value, int x, int y, kivFeature* feature, int extra) {}
    virtual void ShowHintText(int id) {}
    // A situation message: 0 shows nothing, 1 to 3 go to ShowHintText, any other to ShowHint.
    void ShowHintId(int id);
    void ShowHintMessageOf(int id) { ShowHint(CARD_HINT_MESSAGE, id, 0, 0, nullptr, 0); }
    void ShowHintPointerAt(int picture, int x, int y) {
        ShowHint(CARD_HINT_POINTER, picture, x, y, nullptr, 0);
    }
    // A demonstrated click: the pointer moves to (x, y), presses and releases.
    void DemonstrateClick(int x, int y);

    // The scripted tutorial's current step; -1 without a tutorial or past its last row.
    int GetTutorialStep() const;
    // The human made the move a tutorial row waited for: that row is passed (one the Next button
    // had the game make was passed already) and the tutorial goes on (at once, with
    // restartScript).
    void AdvanceTutorialAfterMove(bool restartScript);

protected:
    // The room script's step `state` after `ticks` (0: the next frame; -1: held).
    void CueScriptState(int state, int ticks);
    // Runs script as the room script's child, the room script held at step `state` until the
    // child cues it; with no room script, script is deleted.
    void RunChildScript(int state, kivScript* script);

private:
    int32_t m_nNormalPicture = 0;
    CardRoomShell* m_pCardShell = nullptr;
    const CardGameModule* m_pGameModule = nullptr;
};

// A room (of Base, a card room) whose game is saved whole in a block of Size bytes: Save is
// offered, and a saved game is taken when Saved::Accepts (data, size) reads it and, for a game
// with a dry run, it plays on to its end. The room writes and reads the block itself.
template <class Saved, size_t Size, class Base = CardRoom>
class CardSavingRoom : public Base {
public:
    bool SupportsSaving() override { return true; }
    int GetSaveStateSize() override { return static_cast<int>(Size); }
    bool AcceptsSavedState(const void* block, int size) override {
        return block && size >= 0 &&
               Saved::Accepts(static_cast<const uint8_t*>(block), static_cast<size_t>(size));
    }
    // A Saved with AcceptsWithOptions (data, size, options, optionsSize) also checks the block
    // against the options saved beside it, which the restore puts in place. The checks come
    // first: the dry run only plays what they take.
    bool AcceptsSavedGameState(const void* block, int size, const void* gameBlock, int gameSize) override {
        return AcceptsSavedGame(this->GetGameModule(), block, size, gameBlock, gameSize);
    }
    // The same for the room of `game`, without a room.
    static bool AcceptsSavedGame(const CardGameModule* game, const void* block, int size,
                                 const void* gameBlock, int gameSize) {
        return ChecksSavedGame(block, size, gameBlock, gameSize) &&
               CardPlaysOn(game, block, size, gameBlock, gameSize);
    }
    // The checks the restore runs before the dry run.
    static bool ChecksSavedGame(const void* block, int size, const void* gameBlock, int gameSize) {
        if (!block || size < 0) return false;
        const auto* data = static_cast<const uint8_t*>(block);
        if constexpr (requires { Saved::AcceptsWithOptions(nullptr, size_t{}, nullptr, size_t{}); }) {
            return gameBlock && gameSize >= 0 &&
                   Saved::AcceptsWithOptions(data, static_cast<size_t>(size),
                                             static_cast<const uint8_t*>(gameBlock),
                                             static_cast<size_t>(gameSize));
        } else {
            return Saved::Accepts(data, static_cast<size_t>(size));
        }
    }
};
