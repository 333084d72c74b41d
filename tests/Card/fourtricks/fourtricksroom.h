// The Four Tricks table and room: the state, the hands and the trick on the table, the sweep of
// each trick to its taker and the review of the tricks, which also closes the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Card/cardtableroom.h"
#include "Card/trick/trickreviewdialog.h"
#include "shell/card/carddisplay.h"
#include "tests/Card/fourtricks/fourtricksstate.h"

constexpr int FOURTRICKS_GAME_NUMBER = 21;
constexpr int FOURTRICKS_ROOM_ID = 3199100;

class FourTricksRoom;
class FourTricksTable;

// A card on the table: South plays hers with a click.
class FourTricksCard : public CardDisplay {
public:
    FourTricksCard(FourTricksTable& table, int owner) : CardDisplay(owner, nullptr), m_table(table) {}
    bool IsSelectable() override;
    void OnClick() override;
    void OnDrop() override;

private:
    FourTricksTable& m_table;
};

class FourTricksReview : public TrickReviewDialog {
public:
    explicit FourTricksReview(FourTricksTable& table);

    // The state keeps every trick whole; a hand is shown in the order it was played.
    void GetShownHand(int seat, int trick, CardCode* cards) const override;
    CardCode GetTrickCard(int trick, int seat) const override;
    int GetTrickNumber() const override;
    // The line of a trick is its taker's name.
    int GetTrickWinner(int trick, char* text, size_t textSize) const override;
    int GetTrickLeader(int trick) const override;

private:
    // The replay deals the same cards again and plays the tricks before the one shown.
    void StartReplay(int trick, bool again) override;
    const char* GetFirstTrickReplayKey() const override { return "SID_CARD_REPLAYTRICK_FORMAT"; }

    FourTricksTable& m_table;
};

class FourTricksTable {
public:
    FourTricksTable(FourTricksRoom& room, CardTableHooks& hooks);
    ~FourTricksTable();
    FourTricksTable(const FourTricksTable&) = delete;
    FourTricksTable& operator=(const FourTricksTable&) = delete;

    FourTricksRoom& GetRoom() const { return m_room; }
    CardTableHooks& GetHooks() const { return m_hooks; }
    FourTricksState& GetState() { return m_state; }
    FourTricksReview& GetReview() const { return *m_pReview; }
    FourTricksCard* GetHandCard(int seat, int i) const { return m_apHand[seat][i].get(); }
    FourTricksCard* GetTrickCard(int seat) const { return m_apTrick[seat].get(); }

    // The seed's game from its first trick.
    void Deal(uint32_t seed);
    // The seat to play plays the card; the trick it fills is swept to its taker.
    void PlayCard(CardCode card);

    // What the room asks of its table.
    void Advance();
    void NewGame();
    bool IsGameOver() const { return m_state.IsOver(); }
    void Refresh();
    void OnButtonClicked(int32_t id) {}
    bool WriteSavedGame(uint8_t* data, size_t size) const { return m_state.Write(data, size); }
    bool ReadSavedGame(const uint8_t* data, size_t size) { return m_state.Read(data, size); }

    static TrickPoint GetSeatPosition(int seat);

private:
    FourTricksRoom& m_room;
    CardTableHooks& m_hooks;
    FourTricksState m_state;
    std::unique_ptr<FourTricksCard> m_apHand[FOURTRICKS_SEATS][FOURTRICKS_TRICKS];
    std::unique_ptr<FourTricksCard> m_apTrick[FOURTRICKS_SEATS];
    std::unique_ptr<FourTricksReview> m_pReview;
};

// The room's answers to the flow: the standings of a finished game are its review of tricks.
class FourTricksHooks final : public CardTableRoomHooks<CardTableHooks, FourTricksTable> {
public:
    using CardTableRoomHooks::CardTableRoomHooks;
    void ShowStandings(bool gameOver) override;
    void ResetDisplay() override;
};

class FourTricksRoom
    : public CardTableRoom<FourTricksTable, FourTricksHooks, FourTricksState, FOURTRICKS_SAVED_GAME_SIZE> {
public:
    FourTricksRoom() : CardTableRoom(FOURTRICKS_GAME_NUMBER) {}

    void Init() override;
    void BuildGettingStarted(GettingStartedDialog* dialog) override {}
    CardSeatPlace GetSeatPlace(int seat) override {
        const TrickPoint at = FourTricksTable::GetSeatPosition(seat);
        return {at.x, at.y, at.x, at.y + 88};
    }
    void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                           int base) override {}
    bool SettingsNeedRestart(SettingsDialog* dialog, int base) override { return false; }
    void ApplySettings(SettingsDialog* dialog, int base) override {}
};
