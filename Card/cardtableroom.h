// The room of a table game: it owns the game's hooks and its table (the rules state, turn flow,
// computer player and display a game builds), runs the room script that drives the turn flow,
// and answers the shell's room questions that every table answers alike. A game writes its
// table, its hooks' animations and dialogs, and the answers declared pure below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "Card/cardroom.h"
#include "Card/cardroomhost.h"
#include "Card/cardtablehooks.h"
#include "kivlib/kivscript.h"
#include "shell/character/character.h"
#include "shell/shell.h"

class CardTableRoomCore;

// The room script: each state it reaches is the table's to run (see the flows below).
// Animations run as its child.
class CardTableRoomScript : public kivScript {
public:
    explicit CardTableRoomScript(CardTableRoomCore& room) : m_room(room) {}
    void HandleState() override;

private:
    CardTableRoomCore& m_room;
};

// What every table room answers for itself, seats or none.
class CardTableRoomCore : public CardRoom {
public:
    // The room script's flow step after `ticks` (0: the next frame; -1: held for a cue).
    void CueRoomScript(int ticks) { CueScriptState(kTableScriptState, ticks); }
    // Runs an animation as the room script's child; it cues the room script when it ends.
    void StartAnimation(kivScript* script) { RunChildScript(kTableScriptState, script); }
    // Called by the running animation as it ends: the room script takes its next step after
    // `ticks` and the animation (the caller) is deleted, so nothing of it may run after this.
    void EndAnimation(int ticks = 0) {
        CueRoomScript(ticks);
        if (kivScript* script = GetScript()) script->SetScript(nullptr);
    }
    // The room script has reached `state`: the table's flow runs it.
    virtual void RunTableState(int state) = 0;
    // The flow of one step: state 0 shows Getting Started and cues the step; state 1, while a
    // tutorial drives the table, shows its next item. True when the table's step is to run.
    bool RunStepState(int state);

    bool HasMenuBar() override { return true; }
    bool UsesGameMenuBar() override { return true; }
    // The game's own menu, whose button goes before the View menu's; 0: none.
    virtual int32_t GetGameMenuId() { return 0; }
    bool OnMenuBarCreated() override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override = 0;
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override = 0;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override = 0;
    void ApplySettings(SettingsDialog* dialog, int base) override = 0;

protected:
    static constexpr int kGettingStartedState = 0;
    // The flow takes its next step, unless an animation or a tutorial runs.
    void CueRoomScriptUnlessBusy();
    static constexpr int kTableScriptState = 1;
    // The room script: held until the flow cues it, or at once from state 0.
    void StartRoomScript(bool held);
    // A room whose script does more than run the table's states makes its own.
    virtual CardTableRoomScript* MakeRoomScript() { return new CardTableRoomScript(*this); }
    // Getting Started before the flow's first step (the step one state of the room script).
    void CueGettingStarted() { CueScriptState(kGettingStartedState, 0); }
    // The table shows its state again.
    virtual void RefreshTable() = 0;
};

// Where a seat's figure stands and where its speech balloon points.
struct CardSeatPlace {
    int x = 0;
    int y = 0;
    int balloonX = 0;
    int balloonY = 0;
};

// A table with seats: where each seat's figure and balloon go, and what a change of players
// does to the game.
class CardTableRoomBase : public CardTableRoomCore {
public:
    // All 0 for a seat the table does not show.
    virtual CardSeatPlace GetSeatPlace(int seat) = 0;
    int GetSeatX(int seat) final { return GetSeatPlace(seat).x; }
    int GetSeatY(int seat) final { return GetSeatPlace(seat).y; }
    int GetSeatBalloonX(int seat) final { return GetSeatPlace(seat).balloonX; }
    int GetSeatBalloonY(int seat) final { return GetSeatPlace(seat).balloonY; }
    // A restart deals a new game; otherwise the table shows the new players and the flow goes on.
    // A table whose flow waits in a step of its own, or that shows only some of its state again,
    // answers this itself.
    void OnPlayersChanged(int restart, int character) override;
    void OnCardDesignChanged() override;

    // The hints for a human whose turn it is: the situation's hint id (0: none), its message,
    // the pointer hint and the demonstration. None here.
    using CardRoom::ShowHint;
    virtual int GetHintId() const { return 0; }
    virtual void ShowHintMessage() { ShowHintId(GetHintId()); }
    virtual void ShowHint() {}
    virtual void ShowHintPointer() {}
};

// The flows a table room's script runs.
// One step cued again and again: the room script waits for the flow's cue and each cue runs
// Table::Advance().
struct CardTableStepFlow {
    static constexpr bool kHeldAtStart = true;
    template <class Table>
    static void Run(CardTableRoomCore& room, Table* table, int state) {
        if (room.RunStepState(state) && table) table->Advance();
    }
    // The flow takes its next step after a restored game.
    static void Resume(CardTableRoomCore& room) { room.CueRoomScript(0); }
};
// Numbered states: the room script starts at state 0 and each state it reaches runs
// Table::RunState(state), which sets the next.
struct CardTableStateFlow {
    static constexpr bool kHeldAtStart = false;
    template <class Table>
    static void Run(CardTableRoomCore&, Table* table, int state) {
        if (table) table->RunState(state);
    }
    static void Resume(CardTableRoomCore&) {}
};

// The open table of a room, for the game's room hooks; set by the room.
template <class Table>
class CardTableLink {
public:
    Table* GetTable() const { return m_pTable; }
    void AttachTable(Table* table) { m_pTable = table; }

private:
    Table* m_pTable = nullptr;
};

// What the room answers of the table vocabulary, for the game's own hooks `GameHooks`: a game's
// room hooks derive from this and add the table's animations and dialogs.
template <class GameHooks, class Table>
class CardTableRoomHooks : public GameHooks, public CardRoomHost, public CardTableLink<Table> {
public:
    CardTableRoomHooks(CardTableRoomCore& room, int game) : CardRoomHost(room, game), m_room(room) {}

    using CardTableLink<Table>::GetTable;
    void CueRoomScript(int ticks) override { m_room.CueRoomScript(ticks); }
    void WaitForCue() override { m_room.CueRoomScript(-1); }
    void StartAnimation(kivScript* script) override { m_room.StartAnimation(script); }
    bool PlayWinAnimation(int winner) override {
        m_room.PlayWinAnimation(m_room.GetScript(), winner, -1);
        return true;
    }
    int GetRandomAIPlayer() override {
        Shell* shell = GetShell();
        return shell ? shell->GetRandomAIPlayer() : GameHooks::GetRandomAIPlayer();
    }
    bool CanCharacterTalk(int seat) override {
        if (IsPlayerAI(seat)) return true;
        Shell* shell = GetShell();
        Character* character = shell && IsPlayerHuman(seat) ? shell->GetPlayerCharacter(seat) : nullptr;
        return character && character->CanTalk();
    }
    // The table's display stops what runs on it (a table without a display object answers
    // this itself).
    void ResetDisplay() override {
        if constexpr (requires(Table & t) { t.GetDisplay().Reset(); }) {
            if (Table* table = GetTable()) table->GetDisplay().Reset();
        }
    }

protected:
    CardTableRoomCore& TableRoom() const { return m_room; }
    // Runs the table's animation Script, made from the table and `args`; none without a table.
    template <class Script, class... Args>
    void StartTableAnimation(Args... args) {
        if (Table* table = GetTable()) StartAnimation(new Script(*table, args...));
    }

private:
    CardTableRoomCore& m_room;
};

// The saved game's size when the table answers it (Table::GetSavedGameSize()), for a table
// whose saved game is not of one size: Save is then enabled by the game itself, and a saved
// block of any size reaches the room, which checks it.
inline constexpr size_t kTableSavedSize = 0;

// A table room saved whole in a block of Size bytes (see CardSavingRoom), or of the size its
// table answers (kTableSavedSize, Saved void). Table is built by the game's Init through
// OpenTable and answers:
//   void Advance();  or  void RunState(int state);    the flow's next step (Flow)
//   void NewGame();                                   deals a new game
//   bool IsGameOver() const;
//   void Refresh();                                   the display shows the state again
//   void OnButtonClicked(int32_t id);                 a table button
//   bool WriteSavedGame(uint8_t* data, size_t size) const;
//   bool ReadSavedGame(const uint8_t* data, size_t size);   false, and nothing changed, when refused
// Hooks is made from (room, game number), links the table (CardTableLink) and answers
// ResetDisplay(); a seated game's derives from CardTableRoomHooks<GameHooks, Table>. Base is
// CardTableRoomBase for a table with seats, CardTableRoomCore for one without.
template <class Table, class Hooks, class Saved, size_t Size, class Flow = CardTableStepFlow,
          class Base = CardTableRoomBase>
class CardTableRoom
    : public std::conditional_t<Size == kTableSavedSize, Base, CardSavingRoom<Saved, Size, Base>> {
public:
    explicit CardTableRoom(int game) : m_pHooks(std::make_unique<Hooks>(*this, game)) {}
    ~CardTableRoom() override {
        // The animations reach the table: they go first.
        if (kivScript* script = this->GetScript()) script->SetScript(nullptr);
        CloseTable();
    }

    Hooks& GetHooks() { return *m_pHooks; }
    // The room's table; null until the room is set up.
    Table* GetTable() const { return m_pTable.get(); }
    // The table of the shell's current room when that is a room of this kind that has been set
    // up; null otherwise. For what is asked from outside the room.
    static Table* FindOpenTable() {
        Shell* shell = GetShell();
        auto* room = shell ? dynamic_cast<CardTableRoom*>(shell->GetCurrentRoom()) : nullptr;
        return room ? room->GetTable() : nullptr;
    }

    void RunTableState(int state) override { Flow::Run(*this, m_pTable.get(), state); }
    void OnButtonClicked(int32_t id) override {
        if (m_pTable) m_pTable->OnButtonClicked(id);
    }
    bool IsGameOver() override { return !m_pTable || m_pTable->IsGameOver(); }
    void NewGame(bool keepSettings) override {
        CardRoom::NewGame(keepSettings);
        if (!m_pTable) return;
        m_pHooks->ResetDisplay();
        m_pTable->NewGame();
    }
    // A table of one saved size is checked by the shell; one whose size varies, by the room.
    bool CanRestore() override { return Size != kTableSavedSize; }
    int GetSaveStateSize() override { return static_cast<int>(SavedSize()); }
    void SaveState(void* block) override {
        if (block && m_pTable) m_pTable->WriteSavedGame(static_cast<uint8_t*>(block), SavedSize());
    }
    // A refused block leaves the game as it was; the flow goes on either way. A restored game
    // ends a replay that was running: the restored position is the game now. A block whose size
    // is not given is as long as the table reads.
    void RestoreState(const void* block) override {
        RestoreTable(block, Size == kTableSavedSize ? SIZE_MAX : Size);
    }
    void RestoreSavedState(const void* block, int size) override {
        if (Size == kTableSavedSize && size >= 0)
            RestoreTable(block, static_cast<size_t>(size));
        else
            RestoreState(block);
    }
    void StopAnimations() override { m_pHooks->ResetDisplay(); }

    // The table shows the state again.
    void Refresh() {
        if (m_pTable) m_pTable->Refresh();
    }
    // The table is open and its game is over.
    bool IsGameFinished() const { return m_pTable && m_pTable->GetState().IsGameOver(); }

protected:
    // Opens the table built for this room and starts the room script; Init calls it after
    // CardRoom::Init.
    void OpenTable(std::unique_ptr<Table> table) {
        m_pTable = std::move(table);
        m_pHooks->AttachTable(m_pTable.get());
        this->StartRoomScript(Flow::kHeldAtStart);
    }
    void CloseTable() {
        m_pHooks->AttachTable(nullptr);
        m_pTable.reset();
    }
    void RefreshTable() override { Refresh(); }
    // The saved game's size now: Size, or the table's.
    size_t SavedSize() const {
        if constexpr (Size == kTableSavedSize)
            return m_pTable ? m_pTable->GetSavedGameSize() : 0;
        else
            return Size;
    }

private:
    void RestoreTable(const void* block, size_t size) {
        if (!block || !m_pTable) return;
        m_pHooks->ResetDisplay();
        if (m_pTable->ReadSavedGame(static_cast<const uint8_t*>(block), size) && this->IsSaveBlocked())
            this->SetSaveBlocked(false);
        // The table shows the restored position at once; the flow resumes in the next frame.
        m_pTable->Refresh();
        Flow::Resume(*this);
    }

    std::unique_ptr<Hooks> m_pHooks;
    std::unique_ptr<Table> m_pTable;
};

// A table room whose display shows the hints: the hover hint over a feature, the situation's
// message (where the display words it), its hint and its pointer. A display that takes the
// situation's hint id is given the room's GetHintId().
template <class Room>
class CardHintTableRoom : public Room {
public:
    using Room::Room;
    using Room::ShowHint;

    int GetHoverHint(kivFeature* feature, int, int) override {
        return this->GetTable() ? this->GetTable()->GetDisplay().GetHoverHint(feature) : 0;
    }
    void ShowHintMessage() override {
        if constexpr (requires(Room & room) { room.GetTable()->GetDisplay().ShowHintMessage(); }) {
            if (this->GetTable()) this->GetTable()->GetDisplay().ShowHintMessage();
        } else {
            Room::ShowHintMessage();
        }
    }
    void ShowHint() override {
        if (!this->GetTable()) return;
        auto& display = this->GetTable()->GetDisplay();
        if constexpr (requires { display.ShowHint(0); })
            display.ShowHint(this->GetHintId());
        else
            display.ShowHint();
    }
    void ShowHintPointer() override {
        if (!this->GetTable()) return;
        auto& display = this->GetTable()->GetDisplay();
        if constexpr (requires { display.ShowHintPointer(0); })
            display.ShowHintPointer(this->GetHintId());
        else
            display.ShowHintPointer();
    }
};
