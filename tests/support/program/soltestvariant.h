// The solitaire test variant: a small game laid out like Klondike (seven columns, four
// foundations, a waste and the stock) with a save record of its own.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solstock.h"

namespace sol_test {

// Klondike's layout: piles 0..6 columns, 7..10 foundations, 11 the waste.
class TestPile : public SolHand {
public:
    using SolHand::SolHand;
    // Sets up one pile by its index: place on the table, kind, and the limits and rules for the
    // cards it takes. The id is set first and stays the pile's index, which IsDealDone relies on.
    void Layout(int index) override {
        SetId(index);
        if (index < 7) {
            static const int xs[] = {140, 232, 324, 416, 508, 600, 692};
            SetHomeX(xs[index]), SetHomeY(10), SetDirection(0), SetKind(SOL_TABLEAU);
            // A column has room for its face-down cards and thirteen more: column 0 takes 13 and
            // column 6 takes 6 + 13 = 19.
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
            // The waste can hold the whole stock of 24 that ReadOptions sets.
            m_nMaxCards = 24, m_nBuildRule = 10, m_nEmptyRule = 4, m_nRunRule = 0, m_nLock = 0;
            Place(true, true);
        }
    }
};

// Owns its twelve piles from the first CreatePiles until destruction. The deal walks them through
// NextDealPile until IsDealDone, and the save record walks them by index, so CreatePiles must have
// run before a record is written or restored.
class TestVariant : public Solitaire_Game {
public:
    static constexpr int kType = kKlondikeType;
    explicit TestVariant(SolitaireHost& host, int drawCount = 3, int type = kType)
        : Solitaire_Game(host, type), m_nDraw(drawCount) {}
    ~TestVariant() override {
        for (auto*& pile : m_apHands) {
            // Each pointer is cleared as its pile goes, so GetHand never returns a deleted pile
            // while the rest are being destroyed.
            delete pile;
            pile = nullptr;
        }
    }
    void ReadOptions() override {
        m_nDrawCount = m_nDraw;
        // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24 of the 52.
        m_nStockCount = 24;
    }
    void CreatePiles() override {
        for (int i = 0; i < 12; ++i) {
            // Only the first call builds and lays out the piles. Later calls empty the same
            // objects, so pointers a test holds stay valid across deals.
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
        // NextDealPile counts its rows from here, so each deal must start again at 0.
        m_nRow = 0;
    }
    SolHand* GetHand(int index) override { return index >= 0 && index < 12 ? m_apHands[index] : nullptr; }
    SolHand* GetWastePile() override { return m_apHands[11]; }
    bool IsDealDone(SolHand* pile) override {
        // Column 6 is the last to fill: the deal ends when it holds 6 + 1 = 7 cards.
        return pile->GetId() == 6 && pile->Size() == pile->m_nFaceDownQuota + pile->m_nFaceUpQuota;
    }
    int NextDealPile(int index) override {
        if (index < 6) return index + 1;
        // After column 6 the next row starts one column further right: row 0 covers columns 0 to
        // 6, row 1 columns 1 to 6, and row 6 column 6 alone. Column i thus gets i + 1 cards.
        return ++m_nRow;
    }
    void StartPlay() override {
        if (GetStock()) GetStock()->Refresh();
        RecordTime(true);
        m_nRedeals = 0;
    }
    bool IsWon() override { return m_nScore == 52; }
    void NewGame(bool noSearch) override {
        // The flag is noted before the base class deals, so it is already listed during the deal.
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
            // A pile's slot is 53 bytes, one for the size and 52 for deck indices, so the waste,
            // pile 11, starts at byte 583. Bytes past the pile's last card are left as they were.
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
        // The dealing flag stays up while the cards go back one by one, and comes down before the
        // piles are laid out again.
        m_bDealing = true;
        for (int p = 0; p < 12; ++p) {
            const uint8_t* at = record + p * 53;
            // The cap of 52 keeps the reading inside the pile's own slot whatever the size byte
            // says.
            for (int c = 0; c < at[0] && c < 52; ++c) m_apHands[p]->AddCard(GetDeck()->GetCard(at[1 + c]));
        }
        m_bDealing = false;
        for (TestPile* pile : m_apHands) pile->Relay(-1);
        RecordTime(true);
        GetHost().SetRoomScriptState(SOL_STATE_PLAY, 0);
    }

    TestPile* Pile(int index) { return m_apHands[index]; }

    // Null until CreatePiles fills them, which is how it tells a first call from a later one.
    TestPile* m_apHands[12] = {};
    int m_nDraw;
    int m_nRow = 0;
};

}  // namespace sol_test
