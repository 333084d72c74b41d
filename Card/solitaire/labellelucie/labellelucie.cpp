/*
 * Runs La Belle Lucie from the first deal through the redeals to saving and restoring. The aces go
 * to piles 16 to 19 and the other cards round fans 0 to 15; from then on m_nRedeals, held against
 * the limit set by the option, decides whether the redeal button shows and whether a blocked game
 * still has a move. A redeal shuffles the deck, keeps the foundation cards out of the deal and
 * wipes the undo history. Saved games go through SlotRuns, which ties each pile to its slots in
 * the record.
 */
#include "Card/solitaire/labellelucie/labellelucie.h"

#include <array>
#include <vector>

#include "Card/solitaire/labellelucie/labellehand.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solcard.h"
#include "kivlib/platform/kivassert.h"

namespace {

constexpr const char* kSource = "labellelucie";
constexpr int kType = 22;
constexpr int kFans = 16;
constexpr int kFirstFoundation = 16;
constexpr int kDealtPerFan = 3;
constexpr int kButtonX = 358;
constexpr int kButtonY = 547;

// The record's card slots in restore order: fans, foundations.
std::array<SolSlotRun, 20> SlotRuns(LaBelleRecord& record) {
    std::array<SolSlotRun, 20> runs{};
    for (int f = 0; f < kFans; ++f) runs[f] = {f, record.anFans[f]};
    // Foundation f takes entry 16 + f, which is also its pile number.
    for (int f = 0; f < 4; ++f) runs[kFans + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

}  // namespace

LaBelleLucie::LaBelleLucie(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* LaBelleLucie::NewPile() {
    return new LaBelleHand(*this);
}

void LaBelleLucie::ReadOptions() {
    m_bTwoRedeals = GetOption(0) ? 1 : 0;
}

void LaBelleLucie::CreatePiles() {
    SolVariant::CreatePiles();
    m_nRedeals = 0;
    MakeReDealButton(kButtonX, kButtonY);
}

void LaBelleLucie::PrepareDeck() {
    // Dealt first from the end: spades to foundation 16 up to hearts on 19.
    MoveAcesToEnd(*GetDeck(), {3, 2, 1, 0});
    // The deal counts no card, and the aces are home.
    m_nScore = 4;
}

int LaBelleLucie::NextDealPile(int index) {
    // The deal starts at pile 16, so 19 leads to fan 0 and the aces' piles are not visited again;
    // fan 15 leads back to fan 0 for the next round.
    return index == kFans - 1 || index == kFirstFoundation + 3 ? 0 : index + 1;
}

bool LaBelleLucie::IsDealDone(SolHand*) {
    // Fan 15 is last in each round, so its third card is the 48th dealt to the fans.
    return GetHand(kFans - 1)->Size() == kDealtPerFan;
}

bool LaBelleLucie::IsOverOrUntouched() {
    // A redeal sets the deck's move counter back to 0, so the redeal count has to show that the
    // game has been played.
    return Solitaire_Game::IsOverOrUntouched() && m_nRedeals == 0;
}

bool LaBelleLucie::HasMovesLeft() {
    // A redeal still to come counts as a move, whatever the cards allow.
    if (m_nRedeals < GetRedealLimit()) return true;
    for (int f = 0; f < kFans; ++f) {
        SolCard* card = GetHand(f)->GetTopCard();
        if (!card) continue;
        for (int h = kFirstFoundation; h < kFirstFoundation + 4; ++h) {
            SolCard* top = GetHand(h)->GetTopCard();
            if (!top) {
                Assert("false", kSource, __LINE__);
                continue;
            }
            if (card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() + 1) return true;
        }
    }
    for (int i = 0; i < kFans; ++i) {
        SolHand* onto = GetHand(i);
        SolCard* top = onto->GetTopCard();
        // An empty fan takes no card and a full one has no room, so neither can receive a move.
        if (!top || onto->Size() >= onto->m_nMaxCards) continue;
        for (int j = 0; j < kFans; ++j) {
            SolCard* card = GetHand(j)->GetTopCard();
            if (j != i && card && card->GetSuit() == top->GetSuit() && card->GetRank() + 1 == top->GetRank())
                return true;
        }
    }
    return false;
}

void LaBelleLucie::ReshuffleRemaining() {
    m_bDealing = true;
    Solitaire_Deck& deck = *GetDeck();
    deck.Shuffle();
    deck.SetDealIndex(deck.Size() - 1);
    // The foundations' cards to the front of the deck, out of the deal.
    std::vector<SolCard*> home;
    for (int h = kFirstFoundation; h < kFirstFoundation + 4; ++h)
        for (int c = 0; c < GetHand(h)->Size(); ++c) home.push_back(GetHand(h)->GetCard(c));
    // Going backwards while adding to the front keeps the cards in foundation order, with the
    // first foundation's ace at the very front.
    for (auto it = home.rbegin(); it != home.rend(); ++it) {
        deck.Delete(*it);
        deck.AddToFront(*it);
    }
    const int n = static_cast<int>(home.size());
    for (int f = 0; f < kFans; ++f) {
        SolHand* fan = GetHand(f);
        fan->RemoveAll();
        // The next-card place goes back to the fan's base, since the dealing below puts each card
        // there and then advances it.
        fan->SetNextX(fan->m_nBaseX);
        fan->SetNextY(fan->m_nBaseY);
    }
    // The r cards left go round the first F fans, about three each.
    const int r = deck.Size() - n;
    // Rounds up: 40 cards left use 14 fans, of which the first 12 get three cards and the last 2
    // get two.
    const int used = (r + kDealtPerFan - 1) / kDealtPerFan;
    // The deal runs from the end of the deck towards the front and stops at index n, before the
    // foundation cards.
    for (int i = 0; deck.GetDealIndex() >= n; ++i) {
        auto* card = static_cast<SolCard*>(deck.DealCard());
        SolHand* fan = GetHand(i % used);
        fan->AddCard(card);
        card->SetPosition(fan->GetNextX(), fan->GetNextY());
        card->ShowFace();
        fan->AdvanceFan();
    }
    ++m_nRedeals;
    if (m_nRedeals >= GetRedealLimit()) HideRedealButton();
    m_bDealing = false;
    // Nothing before a redeal can be undone.
    deck.m_nMoveCounter = 0;
    m_host.EnableUndoItem(false);
    EnableUndoButton(false);
    for (int i = 0; i < deck.Size(); ++i) deck.GetCard(i)->ClearHistory();
    ShowPlayableCards();
    // The last redeal may leave no move: the end-of-move test runs.
    m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
}

void LaBelleLucie::HideRedealButton() {
    if (!m_pReDealButton) return;
    m_pReDealButton->SetEnabled(false);
    m_pReDealButton->Hide();
}

void LaBelleLucie::SaveButtonState() {
    if (!m_pReDealButton) return;
    // Both states must be read before the button is hidden, as hiding clears them.
    m_bRedealShown = m_pReDealButton->IsVisible() ? 1 : 0;
    m_bRedealEnabled = m_pReDealButton->IsEnabled() ? 1 : 0;
    HideRedealButton();
}

void LaBelleLucie::RestoreButtonState() {
    if (!m_pReDealButton) return;
    // Only what was on before is switched on again; a button already hidden by the limit stays
    // hidden.
    if (m_bRedealShown) m_pReDealButton->Show();
    if (m_bRedealEnabled) m_pReDealButton->SetEnabled(true);
}

void LaBelleLucie::ShowButtonByLimit() {
    if (m_nRedeals >= GetRedealLimit()) {
        HideRedealButton();
    } else if (m_pReDealButton) {
        m_pReDealButton->Show();
        m_pReDealButton->SetEnabled(true);
    }
}

// ---- The record

void LaBelleLucie::WriteSaveRecord(uint8_t* bytes) {
    LaBelleRecord record;
    record.nRedeals = static_cast<int8_t>(m_nRedeals);
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool LaBelleLucie::IsSaveRecordSound(const uint8_t* bytes) {
    // A negative redeal count is refused. One at or above the limit is accepted and hides the
    // button on restore.
    return IsSlotRecordSound(bytes, SlotRuns,
                             [](const LaBelleRecord& record) { return record.nRedeals >= 0; });
}

void LaBelleLucie::RestoreSaveRecord(const uint8_t* bytes) {
    LaBelleRecord record;
    // A record that fails to restore leaves the redeal count and the button as they were.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    m_nRedeals = record.nRedeals;
    // The button's state is not saved but worked out from the count just restored, so the count
    // has to be set first.
    ShowButtonByLimit();
    FinishRestore();
}
