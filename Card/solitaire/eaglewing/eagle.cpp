/*
 * Runs the Eagle Wing table: its layout, deal, trunk refills, single redeal, end-of-game claim and
 * saved state. The base deal fills the wings and the first foundation, then StartPlay lays the
 * trunk and fixes the base rank. During play EagleHand decides what a pile accepts and refills
 * emptied wings, while m_bRedealUsed ties together Redeal, Undo, the stock's reset button and the
 * test for moves left. For winnable deals, a search model's recorded deal is copied into the deck
 * and must follow the game's own dealing order.
 */
#include "Card/solitaire/eaglewing/eagle.h"

#include <array>

#include "Card/solitaire/eaglesearchstate.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/platform.h"
#include "kivlib/stringlookup.h"

namespace {

constexpr int kType = 11;
constexpr int kWings = 8;
constexpr int kFlip = 8;
constexpr int kTrunk = 9;
constexpr int kFirstFoundation = 10;
// One height per wing, mirrored about the middle: wings 0 and 7 share 123, wings 3 and 4 share
// 163.
constexpr int kWingYs[8] = {123, 138, 148, 163, 163, 148, 138, 123};

// The pile numbers here must agree with the constants above and with the dealing order, which
// jumps from wing 7 to foundation 10. The trunk's limit of 17 covers the larger option.
constexpr std::array<SolPileLayout, 4> kLayout = {{
    {.nFirst = 0,
     .nLast = 7,
     .nKind = SOL_TABLEAU,
     .nHomeX = 63,
     .nStepX = 85,
     .pHomeYs = kWingYs,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 3,
     .nBuildRule = 5,
     .nEmptyRule = 4,
     .nRunRule = 1,
     .bWrapRanks = true,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 8,
     .nLast = 8,
     .nKind = SOL_FLIP,
     .nHomeX = 233,
     .nHomeY = 418,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 9,
     .nLast = 9,
     .nKind = SOL_RESERVE,
     .nHomeX = 360,
     .nHomeY = 418,
     .bSpread = false,
     .nMaxCards = 17,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .nFaceDown = 14,
     .bPileView = true},
    {.nFirst = 10,
     .nLast = 13,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 233,
     .nHomeY = 18,
     .nStepX = 85,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 3,
     .nLock = 2,
     .bWrapRanks = true,
     .nFaceUp = 1,
     .bPileView = true,
     .bOutline = true},
}};

// The record's card slots in restore order: wings, foundations, flip pile, trunk.
std::array<SolSlotRun, 14> SlotRuns(EagleRecord& record) {
    // Eight wings, four foundations, the flip pile and the trunk make 14 runs. The record's bytes
    // keep another order, with the flip pile and trunk ahead of the foundations.
    std::array<SolSlotRun, 14> runs{};
    for (int w = 0; w < kWings; ++w) runs[w] = {w, record.anWings[w]};
    for (int f = 0; f < 4; ++f) runs[kWings + f] = {kFirstFoundation + f, record.anFoundations[f]};
    runs[12] = {kFlip, record.anFlip};
    runs[13] = {kTrunk, record.anTrunk};
    return runs;
}

}  // namespace

void EagleHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool EagleHand::CanAccept(SolCard* card) {
    SolHand* source = card ? card->GetPile() : nullptr;
    // A card that lies in a pile is never taken by the flip pile; one without a pile goes on to
    // the common test.
    if (GetKind() == SOL_FLIP && source) return false;
    if (source && (source->GetKind() == SOL_FLIP || source->GetKind() == SOL_RESERVE) &&
        source->GetTopCard() != card)
        return false;
    return SolHand::CanAccept(card);
}

void EagleHand::RemoveCard(SolCard* card) {
    // The card has to be gone first, because the test below asks whether this removal emptied the
    // wing.
    SolHand::RemoveCard(card);
    SolHand* trunk = m_game.GetHand(kTrunk);
    // An undo puts cards back by itself, so a refill during one would disturb the piles it is
    // restoring.
    if (m_game.m_bUndoing || GetKind() != SOL_TABLEAU || Size() > 0 || !trunk) return;
    if (SolCard* top = trunk->GetTopCard()) {
        m_game.PlaySound(kSolMoveSound);
        AddCard(top);
        // This call enters the override again for the trunk, where the kind test ends it, so no
        // second refill starts.
        trunk->RemoveCard(top);
    }
}

Eagle::Eagle(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Eagle::NewPile() {
    return new EagleHand(*this);
}

void Eagle::ReadOptions() {
    m_bSeventeenInTrunk = GetOption(0) ? 1 : 0;
    m_bWinnableOnly = GetOption(1) ? 1 : 0;
    m_nDrawCount = 1;
    // The 52 cards less eight on the wings, one on a foundation and the trunk: 52 - 9 - 14 = 29,
    // or 52 - 9 - 17 = 26.
    m_nStockCount = m_bSeventeenInTrunk ? 26 : 29;
}

void Eagle::CreatePiles() {
    SolVariant::CreatePiles();
    // The foundations start from the deal's rank, not the ace: plain outlines.
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
        if (kivView* outline = GetHand(f)->GetOutline()) outline->SetCel(0);
    m_bRedealUsed = 0;
    MakeStockResetButton(-3, 45);
}

void Eagle::StartPlay() {
    SolHand* trunk = GetHand(kTrunk);
    m_bDealing = true;
    // Stacked face up: the top card covers the rest, and taking it shows the next.
    for (int i = 0; i < (m_bSeventeenInTrunk ? 17 : 14); ++i) {
        auto* card = static_cast<SolCard*>(GetDeck()->DealCard());
        if (!card) break;
        card->ShowFace();
        card->SetPosition(trunk->GetNextX(), trunk->GetNextY());
        card->Show();
        trunk->AddCard(card);
        trunk->RelayFanTable();
    }
    trunk->Relay(-1);
    m_bDealing = false;
    // The base card already lies on a foundation, so the score starts at 1 and the game is won at
    // 52.
    m_nScore = 1;
    if (GetStock()) GetStock()->Refresh();
    if (SolCard* base = GetHand(kFirstFoundation)->GetTopCard())
        GetHand(kFirstFoundation)->SetFoundationBase(base);
    RecordTime(true);
    m_nRedeals = 0;
}

void Eagle::CheckGameOver() {
    Solitaire_Game::CheckGameOver();
    if (m_bClaimOffered || m_bGameOver || !CanAutoFinish()) return;
    // Set before the box opens, so a later check does not ask again, whatever the answer.
    m_bClaimOffered = true;
    const int answer = m_host.ShowMessageBox(GetString("SID_SOLITAIRE_CLAIM"),
                                             GetString("SID_SOLITAIRE_SOLITAIRE"), plat::MB_YESNO);
    if (answer != plat::IDYES) return;
    AutoFinish();
    // The play-out may have finished the game, so the end is checked once more.
    Solitaire_Game::CheckGameOver();
}

void Eagle::AutoFinish() {
    // Each pass takes at most one card from each wing, and a card sent home may free another, so
    // passes repeat while something moves. CanAutoFinish has made sure the trunk is empty, so
    // wings emptied here stay empty.
    for (bool moved = true; moved && m_nScore < 52;) {
        moved = false;
        for (int w = 0; w < kWings; ++w) {
            SolHand* wing = GetHand(w);
            SolCard* card = wing->GetTopCard();
            if (!card) continue;
            for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) {
                SolHand* foundation = GetHand(f);
                if (!foundation->CanAccept(card)) continue;
                foundation->AddCard(card);
                wing->RemoveCard(card);
                moved = true;
                break;
            }
        }
    }
}

bool Eagle::CanAutoFinish() {
    // A wing's first card must be face up; an empty wing passes.
    for (int w = 0; w < kWings; ++w)
        if (SolCard* bottom = GetHand(w)->GetCard(0); bottom && !bottom->IsFaceUp()) return false;
    return (!GetStock() || GetStock()->GetCount() == 0) && GetHand(kFlip)->Size() == 0 &&
           GetHand(kTrunk)->Size() == 0;
}

bool Eagle::HasMovesLeft() {
    SolHand* flip = GetHand(kFlip);
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    // The turn left counts only while the flip pile holds cards to turn.
    if (!m_bRedealUsed && flip->Size() > 0) return true;
    const auto goesHome = [this](SolCard* card) {
        for (int f = kFirstFoundation; card && f < kFirstFoundation + 4; ++f) {
            SolHand* foundation = GetHand(f);
            SolCard* top = foundation->GetTopCard();
            // The size test matters because ranks wrap: a full foundation begun on a 5 ends on a
            // 4, and by rank alone a 5 would follow again. An empty foundation takes only the base
            // rank.
            if (top ? foundation->Size() < 13 && foundation->FollowsRule(top, card)
                    : card->GetRank() == foundation->m_nBaseRank)
                return true;
        }
        return false;
    };
    for (int w = 0; w < kWings; ++w)
        if (goesHome(GetHand(w)->GetTopCard())) return true;
    for (int i = 0; i < kWings; ++i) {
        // Despite the names, `from` is the wing being built on and `to` the one giving cards. Only
        // wings of one or two cards have both a top to build on and room left.
        SolHand* from = GetHand(i);
        SolCard* top = from->GetTopCard();
        if (from->Size() < 1 || from->Size() > 2) continue;
        for (int j = 0; j < kWings; ++j) {
            SolHand* to = GetHand(j);
            if (to->Size() == 0) return true;
            if (j == i) continue;
            // Wing j's top card, or its top two, onto wing i.
            if (from->FollowsRule(top, to->GetTopCard())) return true;
            SolCard* under = to->GetCard(to->Size() - 2);
            // Two cards fit only onto a wing of one, given the limit of three. If wing i holds a
            // nine and wing j ends in eight, seven of that suit, both can move.
            if (to->Size() >= 2 && from->Size() == 1 && from->FollowsRule(top, under) &&
                to->CanMoveRunFrom(under))
                return true;
        }
    }
    // The trunk's top counts here only for the foundations, while the flip pile's top is also
    // tried on the wings below.
    if (goesHome(GetHand(kTrunk)->GetTopCard()) || goesHome(flip->GetTopCard())) return true;
    SolCard* flipTop = flip->GetTopCard();
    for (int w = 0; w < kWings && flipTop; ++w) {
        SolHand* wing = GetHand(w);
        if (wing->Size() == 0) return true;
        if (wing->Size() <= 2 && wing->FollowsRule(wing->GetTopCard(), flipTop)) return true;
    }
    return false;
}

void Eagle::OnCardUndo(SolCard* card) {
    // A trunk card played onto a wing that held cards leaves at least two there, so a size of 1
    // tells a refill from an ordinary play.
    SolHand* pile = card->GetPile();
    // The undo of a trunk refill: the card came from the trunk and lies alone in a wing.
    m_bLinkedMove =
        pile && pile->GetKind() == SOL_TABLEAU && pile->Size() == 1 && card->GetNewestMove().nPile == kTrunk;
}

void Eagle::Undo() {
    SolStock* stock = GetStock();
    // Noted before the undo changes the stock. Undoing a turned card adds to the stock, so a stock
    // that goes from some cards to none shows that the redeal itself was taken back.
    const bool turnedBack = m_bRedealUsed && stock && stock->GetCount() > 0;
    Solitaire_Game::Undo();
    if (turnedBack && stock->GetCount() == 0) {
        // Cleared before OnStockEmpty, which reads it to decide whether the reset button shows
        // again.
        m_bRedealUsed = 0;
        m_nRedeals = 0;
        OnStockEmpty();
    }
}

void Eagle::ApplyOptions() {
    // The old values are kept for comparison, so only a real change of these two options starts a
    // new deal, and then only if the game is over or untouched.
    const uint8_t seventeen = m_bSeventeenInTrunk, winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && (m_bSeventeenInTrunk != seventeen || m_bWinnableOnly != winnable))
        StartNewDeal();
}

void Eagle::OnStockEmpty() {
    ShowStockResetButton(!m_bRedealUsed && GetHand(kFlip) && GetHand(kFlip)->Size() > 0);
}

void Eagle::Redeal() {
    // While undoing, the flags are left alone; Undo gives the turn back itself.
    if (!m_bUndoing) {
        m_bRedealUsed = 1;
        m_nRedeals = 1;
    }
    ShowStockResetButton(false);
}

bool Eagle::GetRuleFlag(int index) {
    switch (index) {
        case 0:
            return m_bSeventeenInTrunk != 0;
        case 1:
            return m_bWinnableOnly != 0;
        default:
            return false;
    }
}

SolitaireSearchState* Eagle::NewSearchState() {
    return new EagleSearchState(this);
}

void Eagle::ApplySearchDeal(SolitaireSearchState* state) {
    auto* model = dynamic_cast<EagleSearchState*>(state);
    if (!model) return;
    GetDeck()->Shuffle();
    // The model's order is wings, base card, trunk, then the stock from its top, just as this game
    // deals. A change to either order needs the same change in the other.
    CopySearchDealToDeck(model->state.deal, *GetDeck());
}

// ---- The record

void Eagle::WriteSaveRecord(uint8_t* bytes) {
    EagleRecord record;
    record.nRedealUsed = m_bRedealUsed;
    // The first foundation with a base rank supplies the one saved value; 0 is stored if none has
    // been set.
    for (int f = kFirstFoundation; f < kFirstFoundation + 4 && record.nBaseRank == 0; ++f)
        record.nBaseRank = static_cast<int8_t>(GetHand(f)->m_nBaseRank);
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Eagle::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns, [](const EagleRecord& record) {
        // 0 is allowed for a base rank not yet set; 1 to 13 are the card ranks.
        return record.nBaseRank >= 0 && record.nBaseRank <= 13;
    });
}

void Eagle::RestoreSaveRecord(const uint8_t* bytes) {
    EagleRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // Restored before the stock is looked at, since OnStockEmpty shows the reset button only while
    // the turn is unused.
    m_bRedealUsed = record.nRedealUsed ? 1 : 0;
    m_nRedeals = m_bRedealUsed;
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) GetHand(f)->m_nBaseRank = record.nBaseRank;
    if (GetStock() && GetStock()->GetCount() == 0)
        OnStockEmpty();
    else
        ShowStockResetButton(false);
    FinishRestore();
}
