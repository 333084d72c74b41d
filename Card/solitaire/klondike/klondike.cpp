/*
 * Runs Klondike's four game types on top of the common solitaire variant. ReadOptions turns the
 * option bits into flags, a draw count and the money display, and the deal then fills the columns
 * row by row. During play m_nRedeals is the shared state: Redeal raises it, Undo lowers it, and
 * the reset button and the search for remaining moves both measure it against the game type's
 * limit. CheckGameOver refreshes the money and may offer to finish a game that is already decided.
 * Saving and restoring go through one list of card slots, with the turn count added by hand.
 */
#include "Card/solitaire/klondike/klondike.h"

#include <array>
#include <string>

#include "Card/solitaire/klondike/klonhand.h"
#include "Card/solitaire/klondikesearchstate.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

namespace {

constexpr const char* kSource = "klondike";
constexpr int kType = 21;
constexpr int kWaste = 11;
constexpr int kFirstFoundation = 7;
constexpr int kColumns = 7;
constexpr int kStake = 52;
constexpr int kMoneyPerCard = 5;
constexpr int kMoneyFont = 31;

// The record's card slots in restore order: columns, foundations, waste.
std::array<SolSlotRun, 12> SlotRuns(KlondikeRecord& record) {
    // Seven columns, four foundations and the waste make the 12 runs. The record itself stores the
    // foundations first, so this order is not its byte order.
    std::array<SolSlotRun, 12> runs{};
    for (int t = 0; t < kColumns; ++t) runs[t] = {t, record.anColumns[t]};
    for (int f = 0; f < 4; ++f) runs[kColumns + f] = {kFirstFoundation + f, record.anFoundations[f]};
    runs[11] = {kWaste, record.anWaste};
    return runs;
}

bool IsKing(const SolCard* card) {
    return card && card->GetRank() == 13;
}

// One rank below and of the other colour.
bool GoesOnto(const SolCard* card, const SolCard* onto) {
    return card && onto && card->GetRank() == onto->GetRank() - 1 && card->GetColour() != onto->GetColour();
}

}  // namespace

Klondike::Klondike(SolitaireHost& host) : SolVariant(host, kType) {
    m_pMoneyView = new kivView;
    m_pMoneyView->InitView(kKlondikeMoneyPlaque, 36, 514, 0, kKlondikeMoneyViewId);
    m_pMoneyView->Hide();
    m_pMoneyText = new kivText;
    m_pMoneyText->SetFont(kMoneyFont);
    // The text takes its box from the plaque, so the plaque must be set up first.
    m_pMoneyText->Setup("", kMoneyFont, m_pMoneyView->GetWidth(), m_pMoneyView->GetHeight(),
                        m_pMoneyView->GetX(), m_pMoneyView->GetY() - 2, 2, ALIGN_HCENTER | ALIGN_VCENTER,
                        kKlondikeMoneyTextId);
    m_pMoneyText->Hide();
}

Klondike::~Klondike() {
    ShowMoney(false);
    delete m_pMoneyText;
    m_pMoneyText = nullptr;
    delete m_pMoneyView;
    m_pMoneyView = nullptr;
}

SolHand* Klondike::NewPile() {
    return new KlonHand(*this);
}

// Later types win when several flags are set, so money is tested first and draw three is what
// remains.
int Klondike::GetGameType() const {
    if (m_bMoneyKlondike) return KLONDIKE_MONEY;
    if (m_bFlipOneOne) return KLONDIKE_ONE_TURN;
    if (m_bFlipOne) return KLONDIKE_DRAW_ONE;
    return KLONDIKE_DRAW_THREE;
}

void Klondike::ReadOptions() {
    m_bFlipThree = GetOption(0) ? 1 : 0;
    m_bFlipOne = GetOption(1) ? 1 : 0;
    m_bFlipOneOne = GetOption(2) ? 1 : 0;
    m_bMoneyKlondike = GetOption(3) ? 1 : 0;
    m_bWinnableOnly = GetOption(4) ? 1 : 0;
    // With no type chosen, draw three is the default.
    if (!m_bFlipThree && !m_bFlipOne && !m_bFlipOneOne && !m_bMoneyKlondike) m_bFlipThree = 1;
    // A game that has ended keeps its turns, so an undo after the end goes on with them.
    if (!m_bGameOver) m_nRedeals = 0;
    const int type = GetGameType();
    m_nDrawCount = type == KLONDIKE_DRAW_THREE || type == KLONDIKE_MONEY ? 3 : 1;
    // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24.
    m_nStockCount = 24;
    ShowMoney(m_bMoneyKlondike != 0);
}

void Klondike::CreatePiles() {
    SolVariant::CreatePiles();
    MakeStockResetButton(-3, 45);
}

// The last column is the last to fill, so its full quota ends the deal.
bool Klondike::IsDealDone(SolHand* pile) {
    return pile->GetId() == 6 && pile->Size() == pile->m_nFaceDownQuota + pile->m_nFaceUpQuota;
}

// Deals across to column 6, then starts the next row one column further right. The counter gives
// 1, 2, 3, 4, 5 and 6 as the starts after the first row, and is back at 0 when the deal is done.
int Klondike::NextDealPile(int index) {
    if (index < 6) return index + 1;
    const int row = m_nDealRow;
    m_nDealRow = (m_nDealRow + 1) % 6;
    return row + 1;
}

void Klondike::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
    m_nRedeals = 0;
    RefreshMoney();
}

void Klondike::CheckGameOver() {
    Solitaire_Game::CheckGameOver();
    RefreshMoney();
    if (m_bClaimOffered || m_bGameOver || !CanAutoFinish()) return;
    // Set before the question is asked, so a player who answers no is not asked again at the next
    // check.
    m_bClaimOffered = true;
    const int answer = m_host.ShowMessageBox(GetString("SID_SOLITAIRE_CLAIM"),
                                             GetString("SID_SOLITAIRE_SOLITAIRE"), plat::MB_YESNO);
    if (answer != plat::IDYES) return;
    FinishByItself();
    RefreshMoney();
    // The first check ran before these cards went home, so the end of the game has to be looked
    // for again.
    Solitaire_Game::CheckGameOver();
}

// True if some foundation would take the card now: the next rank of its suit, or an ace on an
// empty one. No card gives false, so callers may pass the top of an empty pile.
bool Klondike::GoesHome(SolCard* card) {
    if (!card) return false;
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) {
        SolCard* top = GetHand(f)->GetTopCard();
        if (top ? card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() + 1
                : card->GetRank() == 1)
            return true;
    }
    return false;
}

// Looks only at the columns' top cards, so it relies on CanAutoFinish: a card left in the stock or
// waste, or face down, could block the rest.
void Klondike::FinishByItself() {
    auto done = [this] {
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
            if (GetHand(f)->Size() < 13) return false;
        return true;
    };
    // Every pass moves a card while any is left, so 52 passes always do.
    for (int pass = 0; pass < 52 && !done(); ++pass) {
        for (int t = 0; t < kColumns; ++t) {
            SolHand* column = GetHand(t);
            SolCard* card = column->GetTopCard();
            if (!card) continue;
            for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) {
                SolHand* foundation = GetHand(f);
                SolCard* top = foundation->GetTopCard();
                const bool takes =
                    top ? card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() + 1
                        : card->GetRank() == 1;
                if (!takes) continue;
                foundation->AddCard(card);
                column->RemoveCard(card);
                // Without this stop an ace would also be put on the next empty foundation.
                break;
            }
        }
    }
}

bool Klondike::CanTurnAgain() const {
    // Draw three always passes here; money Klondike passes with 0 or 1 turns made and fails at 2.
    // Draw one fails both tests.
    if (!m_bFlipOne && !m_bFlipOneOne && (!m_bMoneyKlondike || m_nRedeals < 2)) return true;
    return m_bFlipOneOne && m_nRedeals == 0;
}

bool Klondike::IsWorthTaking(int columnIndex, int index) {
    SolHand* column = GetHand(columnIndex);
    SolCard* card = column->GetCard(index);
    // Taking the bottom card empties the column, which helps unless that card is a king: it would
    // only swap one empty column for another.
    if (index == 0) return !IsKing(card);
    if (column->Size() <= 1) Assert("solGame->GetHand(handFrom)->Size() > 1", kSource, __LINE__);
    SolCard* below = column->GetCard(index - 1);
    // Otherwise the gain lies in the card beneath, which must either be turned up or be able to go
    // home at once.
    return below && (!below->IsFaceUp() || GoesHome(below));
}

// Tries the stock, the waste and the foundations first, then each pair of columns. Moves between
// columns count only if IsWorthTaking sees a gain, so shuffling a run back and forth does not keep
// a lost game alive.
bool Klondike::HasMovesLeft() {
    SolStock* stock = GetStock();
    SolHand* waste = GetHand(kWaste);
    if (stock && stock->GetCount() > 0 && StockCycleHasPlay()) return true;
    // A single waste card is left to the tests below, since turning it over would only bring it
    // back.
    if (waste->Size() > 1 && CanTurnAgain()) return true;
    SolCard* turned = waste->GetTopCard();
    if (GoesHome(turned)) return true;
    if (turned)
        for (int t = 0; t < kColumns; ++t) {
            SolCard* top = GetHand(t)->GetTopCard();
            // An empty column takes only a king.
            if (top ? GoesOnto(turned, top) : IsKing(turned)) return true;
        }
    for (int t = 0; t < kColumns; ++t)
        if (GoesHome(GetHand(t)->GetTopCard())) return true;
    for (int i = 0; i < kColumns; ++i) {
        SolHand* from = GetHand(i);
        SolCard* v = from->GetTopCard();
        if (!v) continue;
        for (int j = 0; j < kColumns; ++j) {
            if (j == i) continue;
            SolHand* other = GetHand(j);
            if (other->Size() == 0) {
                // Here the cards would go from column i to the empty column j. The top card is
                // tested alone, and the loop below covers kings with a run on them.
                if (IsKing(v) && IsWorthTaking(i, from->Size() - 1)) return true;
                for (int n = 0; n + 1 < from->Size(); ++n) {
                    SolCard* card = from->GetCard(n);
                    if (card->IsFaceUp() && IsKing(card) && from->CanMoveRunFrom(card) && IsWorthTaking(i, n))
                        return true;
                }
                continue;
            }
            // Here the direction is reversed: column i receives, and a card of column j with
            // everything on it would go onto v.
            for (int n = 0; n < other->Size(); ++n) {
                SolCard* w = other->GetCard(n);
                const int above = other->Size() - 1 - n;
                if (w->IsFaceUp() && GoesOnto(w, v) && (above == 0 || other->CanMoveRunFrom(w)) &&
                    above + from->Size() < 25 && IsWorthTaking(j, n))
                    return true;
            }
        }
    }
    return false;
}

void Klondike::Undo() {
    // A stock turn: its cards lie back in the stock, recorded as from the waste.
    Solitaire_Deck& deck = *GetDeck();
    // The newest move carries the number just below the counter. In an untouched game this is -1
    // and the search is skipped.
    const int last = deck.m_nMoveCounter - 1;
    bool turn = false;
    for (int i = 0; last >= 0 && i < deck.Size() && !turn; ++i) {
        const SolCard* card = deck.GetCard(i);
        turn = card->GetNewestMove().nMove == last && card->GetOwner() == -1 &&
               card->GetNewestMove().nPile == kWaste;
    }
    // The turn is given back first, so the emptied stock shows the button as before the turn.
    if (turn) --m_nRedeals;
    Solitaire_Game::Undo();
    RefreshMoney();
    ShowRedealText();
}

void Klondike::ApplyOptions() {
    // Kept before the base call so that a change of this option can be seen afterwards.
    const uint8_t winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    // A game in progress gets neither a new deal nor a new draw count in its stock.
    if (!IsOverOrUntouched()) return;
    if (m_bWinnableOnly != winnable)
        StartNewDeal();
    else if (GetStock())
        GetStock()->SetDrawCount(m_nDrawCount);
}

bool Klondike::StockHasPlay() {
    SolStock* stock = GetStock();
    // Outside draw three, any card left in the stock counts as a play, without looking through the
    // cycle.
    return (GetGameType() != KLONDIKE_DRAW_THREE && stock && stock->GetCount() > 0) || StockCycleHasPlay() ||
           !m_bStockTurned;
}

bool Klondike::CanDragCard(SolCard* card) {
    // A covered card of a foundation or the waste goes nowhere: a foundation takes only a top
    // card, a column none from under the waste's top nor any off a foundation.
    return !IsCoveredOffTableau(card) && Solitaire_Game::CanDragCard(card);
}

// Face-down cards lie beneath the face-up ones, so a column whose bottom card is up has none
// hidden.
bool Klondike::CanAutoFinish() {
    for (int t = 0; t < kColumns; ++t) {
        SolCard* bottom = GetHand(t)->GetCard(0);
        if (bottom && !bottom->IsFaceUp()) return false;
    }
    return (!GetStock() || GetStock()->GetCount() == 0) && GetHand(kWaste)->Size() == 0;
}

// Shows the reset button only if the waste has cards to turn back and the type allows another
// turn: without limit in draw three, twice in money Klondike, once in the one-turn game, never in
// draw one. CanTurnAgain keeps the same limits.
void Klondike::OnStockEmpty() {
    SolHand* waste = GetHand(kWaste);
    bool shown = false;
    if (waste && waste->Size() > 0) {
        if (m_nDrawCount == 3) {
            const int type = GetGameType();
            if (type == KLONDIKE_DRAW_THREE) {
                shown = true;
            } else {
                if (type != KLONDIKE_MONEY) Assert("klondikeGameType == 3", kSource, __LINE__);
                shown = m_nRedeals < 2;
            }
        } else if (m_nDrawCount == 1) {
            shown = m_bFlipOneOne && m_nRedeals == 0;
        }
    }
    ShowStockResetButton(shown);
}

void Klondike::OnStockUndo() {
    // The stock holds a card again: nothing to turn back yet.
    ShowStockResetButton(false);
}

void Klondike::Redeal() {
    // Only a real turn counts: one that left cards in the stock.
    if (!m_bUndoing && GetStock() && GetStock()->GetCount() > 0) ++m_nRedeals;
    ShowStockResetButton(false);
}

bool Klondike::GetRuleFlag(int index) {
    switch (index) {
        case 0:
            return m_bFlipThree != 0;
        case 1:
            return m_bFlipOne != 0;
        case 2:
            return m_bFlipOneOne != 0;
        case 3:
            return m_bMoneyKlondike != 0;
        default:
            return false;
    }
}

SolitaireSearchState* Klondike::NewSearchState() {
    return new KlondikeSearchState(this);
}

void Klondike::ApplySearchDeal(SolitaireSearchState* state) {
    auto* model = dynamic_cast<KlondikeSearchState*>(state);
    // A state of another kind leaves the deck as it is.
    if (!model) return;
    // The shuffle has to come first; after the copy it would scatter the chosen deal.
    GetDeck()->Shuffle();
    CopySearchDealToDeck(model->state.deal, *GetDeck());
}

// Gives 1 when draw one is the highest type bit set and 0 for the other three.
int Klondike::GetSearchDifficulty() {
    int highest = -1;
    for (int bit = 0; bit <= 3; ++bit)
        if (GetOption(bit)) highest = bit;
    if (highest < 0) {
        Assert("false", kSource, __LINE__);
        return 0;
    }
    return highest == KLONDIKE_DRAW_ONE ? 1 : 0;
}

int Klondike::GetMoney() {
    int home = 0;
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) home += GetHand(f) ? GetHand(f)->Size() : 0;
    // An empty table shows -52, ten cards home -2, eleven 3, and a won game 208.
    return kMoneyPerCard * home - kStake;
}

void Klondike::ShowMoney(bool shown) {
    if (!m_pMoneyView || !m_pMoneyText) return;
    if (shown) {
        m_pMoneyView->Show();
        m_pMoneyText->Show();
        RefreshMoney();
    } else {
        m_pMoneyView->Hide();
        m_pMoneyText->Hide();
    }
}

void Klondike::RefreshMoney() {
    // Options can be read before the piles exist, and then there is nothing to count.
    if (!m_bMoneyKlondike || !m_pMoneyText || !GetHand(kFirstFoundation)) return;
    const int money = GetMoney();
    if (money == m_nShownMoney) return;
    m_nShownMoney = money;
    const std::string text = money < 0
                                 ? FormatText(GetString("SID_SOLITAIRE_AMOUNT_NEGATIVE_FORMAT"), {-money})
                                 : FormatText(GetString("SID_SOLITAIRE_AMOUNT_FORMAT"), {money});
    m_pMoneyText->SetText(text.c_str());
}

// ---- The record

void Klondike::WriteSaveRecord(uint8_t* bytes) {
    KlondikeRecord record;
    record.nRedeals = static_cast<int8_t>(m_nRedeals);
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Klondike::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Klondike::RestoreSaveRecord(const uint8_t* bytes) {
    KlondikeRecord record;
    // A record that cannot be restored leaves the turn count and the button untouched.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // This must come before OnStockEmpty, which compares the count with the type's limit.
    m_nRedeals = record.nRedeals;
    if (GetStock() && GetStock()->GetCount() == 0 && GetHand(kWaste)->Size() > 0)
        OnStockEmpty();
    else
        ShowStockResetButton(false);
    RefreshMoney();
    FinishRestore();
}
