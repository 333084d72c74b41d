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

// Klondike's layout: piles 0..6 columns, 7..10 foundations, 11 the waste.
class TestPile : public SolHand {
public:
    using SolHand::SolHand;
    void Layout(int index) override {
        SetId(index);
        if (index < 7) {
            static const int xs[] = {140, 232, 324, 416, 508, 600, 692};
            SetHomeX(xs[index]), SetHomeY(10), SetDirection(0), SetKind(SOL_TABLEAU);
            m_nMaxCards = index + 13, m_nBuildRule = 7, m_nEmptyRule = 2, m_nRunRule = 2, m_nLock = 0;
            m_nFaceDownQuota = index, m_nFaceUpQuota = 1;
            Place(false, true);
        } else if (index < 11) {
            static const int ys[] = {22, 147, 272, 397};
            SetHomeX(20), SetHomeY(ys[index - 7]), SetDirection(-1), SetKind(SOL_FOUNDATION),
                SetSpread(false);
            m_nMaxCards = 13, m_nBuildRule = 4, m_nEmptyRule = 1, m_nRunRule = 0, m_nLock = 2;
            Place(true, true);
        } else {
            SetHomeX(406), SetHomeY(456), SetDirection(-1), SetKind(SOL_WASTE), SetSpread(false);
            m_nMaxCards = 24, m_nBuildRule = 10, m_nEmptyRule = 4, m_nRunRule = 0, m_nLock = 0;
            Place(true, true);
        }
    }
};

class TestVariant : public Solitaire_Game {
public:
    static constexpr int kType = kKlondikeType;
    explicit TestVariant(SolitaireHost& host, int drawCount = 3, int type = kType)
        : Solitaire_Game(host, type), m_nDraw(drawCount) {}
    ~TestVariant() override {
        for (auto*& pile : m_apHands) {
            delete pile;
            pile = nullptr;
        }
    }
    void ReadOptions() override {
        m_nDrawCount = m_nDraw;
        m_nStockCount = 24;
    }
    void CreatePiles() override {
        for (int i = 0; i < 12; ++i) {
            if (m_apHands[i]) {
                m_apHands[i]->RemoveAll();
            } else {
                m_apHands[i] = new TestPile(*this);
                m_apHands[i]->Layout(i);
            }
            m_apHands[i]->SetNextX(m_apHands[i]->m_nBaseX);
            m_apHands[i]->SetNextY(m_apHands[i]->m_nBaseY);
            m_apHands[i]->m_nFaceDownDealt = 0;
            m_apHands[i]->HideMarkers();
        }
        m_nRow = 0;
    }
    SolHand* GetHand(int index) override { return index >= 0 && index < 12 ? m_apHands[index] : nullptr; }
    SolHand* GetWastePile() override { return m_apHands[11]; }
    bool IsDealDone(SolHand* pile) override {
        return pile->GetId() == 6 && pile->Size() == pile->m_nFaceDownQuota + pile->m_nFaceUpQuota;
    }
    int NextDealPile(int index) override {
        if (index < 6) return index + 1;
        return ++m_nRow;
    }
    void StartPlay() override {
        if (GetStock()) GetStock()->Refresh();
        RecordTime(true);
        m_nRedeals = 0;
    }
    bool IsWon() override { return m_nScore == 52; }
    void NewGame(bool noSearch) override {
        m_deals.push_back(noSearch);
        Solitaire_Game::NewGame(noSearch);
    }
    // Each deal's no-search flag, in order.
    std::vector<bool> m_deals;

    // The record: each pile's size and deck indices, then the common part at the end, where
    // the variants place it.
    static constexpr int kPileBytes = 12 * 53;
    int GetSaveRecordSize() override { return kPileBytes + kSolCardRecordSize; }
    void WriteSaveRecord(uint8_t* record) override {
        for (int p = 0; p < 12; ++p) {
            uint8_t* at = record + p * 53;
            at[0] = static_cast<uint8_t>(m_apHands[p]->Size());
            for (int c = 0; c < m_apHands[p]->Size(); ++c)
                at[1 + c] = static_cast<uint8_t>(GetDeck()->IndexOf(m_apHands[p]->GetCard(c)));
        }
        WriteCardRecord(std::span<uint8_t, kSolCardRecordSize>(record + kPileBytes, kSolCardRecordSize));
    }
    void RestoreSaveRecord(const uint8_t* record) override {
        Solitaire_Game::RestoreSaveRecord(record);
        ReadCardRecord(std::span<const uint8_t, kSolCardRecordSize>(record + kPileBytes, kSolCardRecordSize));
        m_bDealing = true;
        for (int p = 0; p < 12; ++p) {
            const uint8_t* at = record + p * 53;
            for (int c = 0; c < at[0] && c < 52; ++c) m_apHands[p]->AddCard(GetDeck()->GetCard(at[1 + c]));
        }
        m_bDealing = false;
        for (TestPile* pile : m_apHands) pile->Relay(-1);
        RecordTime(true);
        GetHost().SetRoomScriptState(SOL_STATE_PLAY, 0);
    }

    TestPile* Pile(int index) { return m_apHands[index]; }

    TestPile* m_apHands[12] = {};
    int m_nDraw;
    int m_nRow = 0;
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
