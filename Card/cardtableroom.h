// The room of a table game: it owns the game's hooks and its table (the rules state, turn flow,
// computer player and display a game builds), runs the one-state room script that drives the
// turn flow, and answers the shell's room questions that every table answers alike. A game
// writes its table, its hooks' animations and dialogs, and the answers declared pure below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardroom.h"
#include "Card/cardroomhost.h"
#include "Card/cardtablehooks.h"
#include "kivlib/kivscript.h"
#include "shell/character/character.h"
#include "shell/shell.h"

class CardTableRoomBase;

// The room script: its one state runs the table's next step. Animations run as its child.
class CardTableRoomScript : public kivScript {
public:
    explicit CardTableRoomScript(CardTableRoomBase& room) : m_room(room) {}
    void HandleState() override;

private:
    CardTableRoomBase& m_room;
};

class CardTableRoomBase : public CardRoom {
public:
    // The room script's next step after `ticks` (0: the next frame; -1: held for a cue).
    void CueRoomScript(int ticks) { CueScriptState(kTableScriptState, ticks); }
    // Runs an animation as the room script's child; it cues the room script when it ends.
    void StartAnimation(kivScript* script) { RunChildScript(kTableScriptState, script); }
    // The room script's step: while a tutorial drives the table, its next item; else the turn
    // flow's next step.
    void RunTableStep();

    // What every table room answers for itself.
    bool HasMenuBar() override { return true; }
    bool UsesGameMenuBar() override { return true; }
    void BuildGettingStarted(GettingStartedDialog* dialog) override = 0;
    int GetSeatX(int seat) override = 0;
    int GetSeatY(int seat) override = 0;
    int GetSeatBalloonX(int seat) override = 0;
    int GetSeatBalloonY(int seat) override = 0;
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override = 0;
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override = 0;
    void ApplySettings(SettingsDialog* dialog, int base) override = 0;

protected:
    static constexpr int kTableScriptState = 1;
    // The turn flow's next step.
    virtual void AdvanceTable() = 0;
    // The room script, held until the flow cues it.
    void StartRoomScript();
};

// What the room answers of the table vocabulary, for the game's own hooks `GameHooks`: a game's
// room hooks derive from this and add the table's animations and dialogs.
template <class GameHooks, class Table>
class CardTableRoomHooks : public GameHooks, public CardRoomHost {
public:
    CardTableRoomHooks(CardTableRoomBase& room, int game) : CardRoomHost(room, game), m_room(room) {}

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

    // The room's table while it is open; set by the room.
    Table* GetTable() const { return m_pTable; }
    void AttachTable(Table* table) { m_pTable = table; }

protected:
    CardTableRoomBase& TableRoom() const { return m_room; }

private:
    CardTableRoomBase& m_room;
    Table* m_pTable = nullptr;
};

// A table room saved whole in a block of Size bytes (see CardSavingRoom). Table is built by the
// game's Init through OpenTable and answers:
//   void Advance();                                   the turn flow's next step
//   void NewGame();                                   deals a new game
//   bool IsGameOver() const;
//   void Refresh();                                   the display shows the state again
//   void OnButtonClicked(int32_t id);                 a table button
//   bool WriteSavedGame(uint8_t* data, size_t size) const;
//   bool ReadSavedGame(const uint8_t* data, size_t size);   false, and nothing changed, when refused
// Hooks derives from CardTableRoomHooks<GameHooks, Table> and is made from (room, game number).
template <class Table, class Hooks, class Saved, size_t Size>
class CardTableRoom : public CardSavingRoom<Saved, Size, CardTableRoomBase> {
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
    void SaveState(void* block) override {
        if (block && m_pTable) m_pTable->WriteSavedGame(static_cast<uint8_t*>(block), Size);
    }
    // A refused block leaves the game as it was; the flow goes on either way. A restored game
    // ends a replay that was running: the restored position is the game now.
    void RestoreState(const void* block) override {
        if (!block || !m_pTable) return;
        m_pHooks->ResetDisplay();
        if (m_pTable->ReadSavedGame(static_cast<const uint8_t*>(block), Size) && this->IsSaveBlocked())
            this->SetSaveBlocked(false);
        // The table shows the restored position at once; the flow resumes in the next frame.
        m_pTable->Refresh();
        this->CueRoomScript(0);
    }
    void OnPlayersChanged(int restart, int character) override {
        if (restart) {
            NewGame(false);
            return;
        }
        Refresh();
        if (!this->HasActiveScript() && !this->IsTutorialRunning()) this->CueRoomScript(0);
    }
    void OnCardDesignChanged() override {
        if (!this->HasActiveScript()) Refresh();
    }
    void StopAnimations() override { m_pHooks->ResetDisplay(); }

    // The table shows the state again.
    void Refresh() {
        if (m_pTable) m_pTable->Refresh();
    }

protected:
    // Opens the table built for this room and starts the room script; Init calls it after
    // CardRoom::Init.
    void OpenTable(std::unique_ptr<Table> table) {
        m_pTable = std::move(table);
        m_pHooks->AttachTable(m_pTable.get());
        this->StartRoomScript();
    }
    void CloseTable() {
        m_pHooks->AttachTable(nullptr);
        m_pTable.reset();
    }
    void AdvanceTable() override {
        if (m_pTable) m_pTable->Advance();
    }

private:
    std::unique_ptr<Hooks> m_pHooks;
    std::unique_ptr<Table> m_pTable;
};
