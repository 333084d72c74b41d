// The solitaire base's test stand-ins: a room that notes what the game asks of it, and a small
// variant laid out like Klondike (seven columns, four foundations, a waste and the stock).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/support/fakecardhost.h"
#include "tests/support/program/soltestvariant.h"

namespace sol_test {

class SolTestHost : public card_test::FakeCardHost<SOLITAIRE_GAME_DATA_SIZE>, public SolitaireHost {
public:
    SolTestHost() {
        SolitaireSettings defaults;
        defaults.InitOptions();
        defaults.InitStatistics();
        defaults.Write(m_block, sizeof(m_block));
    }
    int GetRoomScriptState() override { return m_nState; }
    void SetRoomScriptState(int state, int ticks) override {
        m_nNextState = state;
        m_nNextTicks = ticks;
        m_states.push_back(state);
    }
    void StartRoomChildScript(kivScript* script) override { m_child.reset(script); }
    void DropRoomChildScript() override { m_bChildDropped = true; }
    void EnableSaveMenu(bool enabled) override { m_bSaveMenu = enabled; }
    void EnableUndoItem(bool enabled) override { m_bUndoItem = enabled; }
    bool IsUndoItemEnabled() override { return m_bUndoItem; }
    bool AreSoundsOn() override { return m_bSoundsOn; }
    int32_t GetGameTime() override { return m_nGameTime; }
    void ShowRedealText(const char* key, int value, int, int) override {
        m_redealKey = key;
        m_nRedealValue = value;
    }
    void HideRedealText() override { m_redealKey.clear(); }
    bool ConfirmFirstUndo() override { return m_bConfirmUndo; }
    void ShowResultPanel(const char* title, const char* score, const char* time) override {
        m_result = {title, score, time};
    }
    void HideResultPanel() override { m_result.clear(); }
    void OfferNewGame() override { m_nNewGameOffers++; }
    void ShowArcadeStandings(bool end) override { m_standings.push_back(end); }

    // Takes the next state the game asked for.
    int TakeNextState() {
        const int state = m_nNextState;
        m_nState = state < 0 ? m_nState : state;
        m_nNextState = -1;
        return state;
    }

    int m_nState = SOL_STATE_PLAY;
    int m_nNextState = -1;
    int m_nNextTicks = 0;
    std::vector<int> m_states;
    std::unique_ptr<kivScript> m_child;
    bool m_bChildDropped = false;
    bool m_bSaveMenu = false;
    bool m_bUndoItem = false;
    bool m_bSoundsOn = false;
    bool m_bConfirmUndo = true;
    int32_t m_nGameTime = 1000;
    std::string m_redealKey;
    std::vector<std::string> m_result;  // title, score line, time line; empty when hidden
    int m_nNewGameOffers = 0;
    std::vector<bool> m_standings;
    int m_nRedealValue = -1;
};

// A game of any type with bare piles the test shapes.
class BareGame : public Solitaire_Game {
public:
    BareGame(SolitaireHost& host, int type) : Solitaire_Game(host, type) {}
    ~BareGame() override {
        for (SolHand* pile : m_piles) delete pile;
    }
    SolHand* Add(int kind, int build = 7, int empty = 4, int max = 52, int run = 2, int lock = 0) {
        auto* pile = new SolHand(*this);
        pile->SetId(static_cast<int>(m_piles.size()));
        pile->SetKind(kind);
        pile->SetHomeX(100 * pile->GetId());
        pile->SetHomeY(10);
        pile->SetDirection(kind == SOL_TABLEAU ? 0 : -1);
        pile->SetSpread(kind == SOL_TABLEAU);
        pile->m_nBuildRule = build, pile->m_nEmptyRule = empty, pile->m_nMaxCards = max;
        pile->m_nRunRule = run, pile->m_nLock = lock;
        pile->Place(true, false);
        m_piles.push_back(pile);
        return pile;
    }
    SolHand* GetHand(int index) override {
        return index >= 0 && index < static_cast<int>(m_piles.size()) ? m_piles[index] : nullptr;
    }
    // A deck card of the given rank and suit (the first not yet used).
    SolCard* Card(int rank, int suit) {
        for (int i = 0; i < GetDeck()->Size(); ++i) {
            SolCard* card = GetDeck()->GetCard(i);
            if (card->GetRank() == rank && card->GetSuit() == suit && !card->GetPile()) return card;
        }
        return nullptr;
    }
    // Puts cards on a pile as the deal does (no history), face up unless said.
    void Deal(SolHand& hand, SolCard* card, bool faceUp = true) {
        SolHand* pile = &hand;
        m_bDealing = true;
        pile->AddCard(card);
        m_bDealing = false;
        card->SetPosition(pile->GetNextX(), pile->GetNextY());
        if (pile->IsSpread()) pile->AdvanceFan();
        faceUp ? card->ShowFace() : card->ShowBack();
    }
    SolHand* GetWastePile() override { return m_pWaste; }
    bool IsWon() override { return m_bWon; }
    bool HasMovesLeft() override { return m_bMovesLeft; }
    void Redeal() override { m_nRedealCalls++; }
    std::vector<SolHand*> m_piles;
    SolHand* m_pWaste = nullptr;
    bool m_bWon = false;
    bool m_bMovesLeft = true;
    int m_nRedealCalls = 0;
};

// Runs a deal script to its end; false when it does not end.
inline bool RunDeal(Solitaire_Game& game, SolTestHost& host) {
    host.m_bChildDropped = false;
    SolDealScript script(game);
    script.Init(nullptr);
    for (int step = 0; step < 1000 && !host.m_bChildDropped; ++step) script.Cue();
    return host.m_bChildDropped;
}

// A new deal of the game, laid out.
inline bool NewDeal(Solitaire_Game& game, SolTestHost& host) {
    game.NewGame(true);
    const bool done = RunDeal(game, host);
    // The room's play state runs the end-of-move test.
    if (host.TakeNextState() == SOL_STATE_PLAY) game.CheckGameOver();
    host.TakeNextState();
    return done;
}

}  // namespace sol_test
