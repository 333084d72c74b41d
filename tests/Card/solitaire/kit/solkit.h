// The solitaire variants' test kit. A variant test names its game in a SolKitVariant; the kit
// deals it on a table driven as the room drives it (pace 0, from a given card order or a seeded
// shuffle), lists what a player may do there as a player sees it (never the stock's order), acts
// through the game's own operations (drags, double clicks, stock clicks, buttons, undo, save and
// restore), and checks the table after every action. A seeded random player plays deals to their
// end; the invariants it keeps are in SolKitPlayer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "Card/solitaire/solgame.h"
#include "tests/Card/solitaire/soltesttable.h"

class kivButton;

namespace sol_kit {

// What the kit knows of a variant.
struct SolKitVariant {
    int nType = 0;
    std::function<Solitaire_Game*(SolitaireHost&)> create;
    // The variant's own buttons a player may press while they show (the frame's stock reset and
    // redeal buttons are found without it).
    std::function<std::vector<kivButton*>(Solitaire_Game&)> buttons;
    // Invariants of the variant's own, checked after every action: empty when they hold.
    std::function<std::string(Solitaire_Game&)> check;
    // Whether every pile's top card lies face up between actions.
    bool bTopsFaceUp = true;
    // Cards in play laid beside the piles for good (no pile holds them).
    std::function<bool(SolCard*)> fixed;
    // A game played by clicks: the removals a player may make now, each one card clicked or
    // two clicked one after the other. Such a game is offered no drags or double clicks.
    std::function<std::vector<std::array<SolCard*, 2>>(Solitaire_Game&)> removals;
    // Whether cards in play may leave the table: hidden and on no pile (a cleared suit).
    bool bCardsLeaveTable = false;
    // Whether a stock click deals now, beyond the stock's own test (none: whenever it can draw).
    std::function<bool(Solitaire_Game&)> stockDeals;
};

struct SolKitAction {
    enum Kind { DRAG, DOUBLE_CLICK, STOCK, BUTTON, UNDO, CLICK };
    Kind eKind = DRAG;
    SolCard* pCard = nullptr;
    SolHand* pTarget = nullptr;
    kivButton* pButton = nullptr;
    SolCard* pSecond = nullptr;  // a click's second card
};

// Every card as a number by pile, face included, and the stock's count.
using SolKitLayout = std::vector<int>;

// How actions reach a game played in the real room: through the room's events. Each hook
// settles the room (runs it until it waits for the player) before it returns.
struct SolKitRoomOps {
    std::function<Solitaire_Game*()> game;
    std::function<bool(std::span<const uint8_t>)> deal;
    std::function<void(SolCard*, SolHand*)> drag;
    std::function<void(SolCard*)> doubleClick;
    std::function<void()> clickStock;
    std::function<void(kivButton*)> press;
    std::function<void()> undo;
    std::function<void()> settle;
    // Whether a player can reach the card with the pointer (another plane may lie over it).
    std::function<bool(SolCard*)> reachable;
};

// One game of the variant on a table the kit drives as the room would, or in the real room.
class SolKitTable {
public:
    explicit SolKitTable(const SolKitVariant& variant);
    // The game the room plays, acted on through the room.
    SolKitTable(const SolKitVariant& variant, SolKitRoomOps room);
    ~SolKitTable();
    SolKitTable(const SolKitTable&) = delete;
    SolKitTable& operator=(const SolKitTable&) = delete;

    // The type's option byte (bits 0..6), stored where the game reads it.
    void SetOptions(int bits);
    // Deals a new game: from `order` (deck index to packed card) when given, else a seeded
    // shuffle with no search; false when the deal does not end.
    bool Deal(std::span<const uint8_t> order = {});
    // A new deal as the room's new-deal state makes it, winnable-deal search included.
    bool DealWithSearch();
    // Runs the room script's states the game asked for: the end-of-move test, an automatic
    // move's finish, the result, a new deal.
    void Settle();

    // What a player may do now; undo while the undo button is enabled.
    std::vector<SolKitAction> LegalActions();
    // The same into `actions`, whose room is kept from call to call.
    void LegalActions(std::vector<SolKitAction>& actions);
    // The piles that would take the card if it were picked up now.
    std::vector<SolHand*> Targets(SolCard* card);
    // Whether the card may be picked up (with the cards on it).
    bool CanPickUp(SolCard* card);
    void Act(const SolKitAction& action);
    // A drag onto a pile: picked up, dropped on the pile's top; false when it was not taken.
    bool Drag(SolCard* card, SolHand* target);
    void DoubleClick(SolCard* card);
    // A click on a card (pressed and released where it lies).
    void Click(SolCard* card);
    bool ClickStock();
    void Press(kivButton* button);
    void Undo();
    // The record written, restored and written again; empty when both writes match, else the
    // first differing byte.
    std::string SaveAndRestore();
    std::vector<uint8_t> Save();
    void Restore(const std::vector<uint8_t>& record);

    // Empty when every card lies in one place, the stock counts the cards in no pile, no move
    // is left under way, the tops are face up and the variant's own checks hold.
    std::string Check();
    SolKitLayout Layout();
    void Layout(SolKitLayout& layout);

    Solitaire_Game& Game() { return m_room.game ? *m_room.game() : *m_pGame; }
    sol_test::SolTestHost& Host() { return m_host; }
    const SolKitVariant& Variant() const { return m_variant; }

private:
    // The buttons a player may press now, into m_buttons.
    const std::vector<kivButton*>& Buttons();

    SolKitVariant m_variant;
    SolKitRoomOps m_room;
    sol_test::SolTestHost m_host;
    std::unique_ptr<Solitaire_Game> m_pGame;
    // Kept from call to call, so that listing the actions allocates nothing once they fit.
    std::vector<kivButton*> m_buttons;
    std::vector<SolHand*> m_targets;
};

// How a deal ended.
struct SolKitOutcome {
    bool bWon = false;
    bool bLost = false;
    bool bCapped = false;
    int nActions = 0;
    uint64_t nHash = 0;  // of every action and table, the same for the same seed
};

// A seeded random player. It keeps these invariants, failing the running test when one breaks:
// each action it takes is legal and changes the table, a drop no pile takes changes nothing,
// every card lies in one place, a game with no legal action has ended, undoing to move 0 gives
// the dealt layout back, a save restores to the same bytes, and each deal ends won, lost or at
// the action cap.
class SolKitPlayer {
public:
    SolKitPlayer(SolKitTable& table, uint32_t seed) : m_table(table), m_random(seed), m_nSeed(seed) {}
    // Plays the dealt game to its end or the cap, then undoes it to the deal.
    SolKitOutcome Play(int actionCap = 1500, int saveEvery = 97);

private:
    bool Fail(const std::string& what);
    static std::string Describe(const SolKitAction& action);

    SolKitTable& m_table;
    std::mt19937 m_random;
    uint32_t m_nSeed;
    int m_nAction = 0;
    // Kept from action to action.
    std::vector<SolKitAction> m_actions;
    std::vector<SolKitAction> m_plays;
    SolKitLayout m_before;
    SolKitLayout m_after;
};

// A seeded shuffle's deal order: deck index to packed card, the deck's own cards.
std::vector<uint8_t> ShuffledOrder(Solitaire_Game& game, uint32_t seed);

}  // namespace sol_kit
