/*
 * Deals, plays, undoes and saves a seven-row pyramid whose cards are freed as the two cards over
 * them go. BuildCoverLinks sets the cover pointers once the deal is done; clicks, hints, face-down
 * cards and the end of the game all read them. SelectCard hands a click to the pairing object,
 * cuts the links to removed pyramid cards and sends the cards to the foundation. The same links
 * are saved as deck indexes and turned back into pointers on restore.
 */
#include "Card/solitaire/pyramid/pyramid.h"

#include <array>

#include "Card/solitaire/pyramid/pyramidhand.h"
#include "Card/solitaire/pyramidsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivview.h"

namespace {

constexpr int kType = 26;
// Lies beyond every index of a 52-card deck, so it cannot be taken for a card.
constexpr uint8_t kNoLink = 0xFF;

// The record's card slots in restore order: foundation, pyramid, waste, flip, reserves.
std::array<SolSlotRun, 11> SlotRuns(PyramidRecord& record) {
    // The list names four runs and leaves seven for the loop, where each reserve gets a single
    // slot of the shared reserve array. The runs refer to the record, which must outlive them.
    std::array<SolSlotRun, 11> runs = {{{kPyramidFoundation, record.anFoundation},
                                        {kPyramidPile, record.anPyramid},
                                        {kPyramidWaste, record.anWaste},
                                        {kPyramidFlip, record.anFlip}}};
    for (int r = 0; r < 7; ++r)
        runs[4 + r] = {kPyramidFirstReserve + r, std::span<int8_t>(record.anReserves.data() + r, 1)};
    return runs;
}

}  // namespace

Pyramid::Pyramid(SolitaireHost& host) : SolVariant(host, kType), m_pairing(*this, kSolThirteenRules) {}

Pyramid::~Pyramid() {
    m_pairing.DeleteMarker();
}

SolHand* Pyramid::NewPile() {
    return new PyramidHand(*this);
}

void Pyramid::ReadOptions() {
    m_bCoveredDown = GetOption(0) ? 1 : 0;
    m_bAllToWin = GetOption(1) ? 1 : 0;
    m_bNoReserve = GetOption(2) ? 1 : 0;
    m_bNoWastePile = GetOption(3) ? 1 : 0;
    m_bWinnableOnly = GetOption(4) ? 1 : 0;
    m_nDrawCount = 1;
    // The 28 pyramid cards leave 24 of 52; seven reserve cards bring that down to 17.
    m_nStockCount = m_bNoReserve ? 24 : 17;
}

void Pyramid::CreatePiles() {
    SolVariant::CreatePiles();
    // Runs after the base class has made the piles, since the outline belongs to the waste pile.
    ShowWasteOutline();
}

void Pyramid::ShowWasteOutline() {
    SolHand* waste = GetHand(kPyramidWaste);
    if (!waste || !waste->GetOutline()) return;
    if (m_bNoWastePile)
        waste->GetOutline()->Hide();
    else
        waste->GetOutline()->Show();
}

bool Pyramid::GetRuleFlag(int index) {
    switch (index) {
        case 0:
            return m_bCoveredDown != 0;
        case 1:
            return m_bAllToWin != 0;
        case 2:
            return m_bNoReserve != 0;
        default:
            // Index 3 and any unlisted index both answer with this flag.
            return m_bNoWastePile != 0;
    }
}

SolHand* Pyramid::GetWastePile() {
    // For the base class the waste is the flip pile here; the pile numbered kPyramidWaste is a
    // separate one.
    return GetHand(kPyramidFlip);
}

bool Pyramid::DealFaceUp(SolHand* pile, SolCard* card) {
    if (!Solitaire_Game::DealFaceUp(pile, card)) return false;
    // The six covered rows hold 1 + 2 + 3 + 4 + 5 + 6 = 21 cards, so with the option on, sizes up
    // to 21 deal face down. A refusal by the base class stands either way.
    return !(m_bCoveredDown && pile->GetId() == kPyramidPile && pile->Size() <= 21);
}

bool Pyramid::IsDealDone(SolHand* pile) {
    return pile->GetId() == kPyramidPile && pile->Size() == kPyramidCards;
}

int Pyramid::NextDealPile(int index) {
    // The reserves are dealt in number order; from the last one, or from any other pile, the deal
    // goes on to the pyramid and stays there.
    return index >= kPyramidFirstReserve && index < kPyramidLastReserve ? index + 1 : kPyramidPile;
}

void Pyramid::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    BuildCoverLinks();
}

// Row r starts at index r(r - 1)/2, and its card k lies under k + r and k + r + 1: card 4 in row 3
// is covered by 7 and 8. The seventh row is left out, as nothing covers it. Index must equal dealt
// place, so this works only on a complete pyramid.
void Pyramid::BuildCoverLinks() {
    SolHand* pyramid = GetHand(kPyramidPile);
    for (int row = 1; row < 7; ++row)
        for (int k = row * (row - 1) / 2; k < row * (row + 1) / 2; ++k) {
            SolCard* card = pyramid->GetCard(k);
            if (!card) continue;
            card->m_pLeftCover = card->m_pDealtLeftCover = pyramid->GetCard(k + row);
            card->m_pRightCover = card->m_pDealtRightCover = pyramid->GetCard(k + row + 1);
        }
}

void Pyramid::ClearCoverLinksTo(const SolCard* card) {
    SolHand* pyramid = GetHand(kPyramidPile);
    for (int i = 0; i < pyramid->Size(); ++i) {
        SolCard* other = pyramid->GetCard(i);
        // Only the live links are cut; the dealt links keep the original covers.
        if (other->m_pLeftCover == card) other->m_pLeftCover = nullptr;
        if (other->m_pRightCover == card) other->m_pRightCover = nullptr;
    }
}

void Pyramid::RefreshCoveredFaces() {
    if (!m_bCoveredDown) return;
    SolHand* pyramid = GetHand(kPyramidPile);
    for (int i = 0; i < pyramid->Size(); ++i) {
        SolCard* card = pyramid->GetCard(i);
        // Faces are worked out from the links alone, so call this after every change to them, by
        // removal or by undo.
        const bool covered = card->m_pLeftCover || card->m_pRightCover;
        if (covered && card->IsFaceUp())
            card->ShowBack();
        else if (!covered && !card->IsFaceUp())
            card->ShowFace();
    }
}

bool Pyramid::IsClickable(const SolCard* card) {
    SolHand* pile = card ? card->GetPile() : nullptr;
    if (!pile || pile->GetId() == kPyramidFoundation) return false;
    if (pile->GetId() == kPyramidPile) return !card->m_pLeftCover && !card->m_pRightCover;
    if (pile->GetId() == kPyramidWaste) return pile->GetTopCard() == card;
    // Reserves and the flip pile pass with any card; CanDragCard narrows the flip pile to its top
    // card for hints.
    return true;
}

void Pyramid::PickUpCard(SolCard* card, int x, int y) {
    SolPairing::Press(card);
}

void Pyramid::DropCard(SolCard* card) {
    card->SetDragged(false);
    SelectCard(card);
    // Worked out after SelectCard, because the click itself may make the first move or end the
    // game.
    const bool enabled = !IsOverOrUntouched() && GetDeck()->m_nMoveCounter > 0;
    m_host.EnableUndoItem(enabled);
    EnableUndoButton(enabled);
}

void Pyramid::SelectCard(SolCard* card) {
    if (!IsClickable(card)) return;
    const std::vector<SolCard*> removed = m_pairing.Click(card);
    if (!removed.empty()) {
        // The links go first, while each card still reports the pyramid as its pile; once Remove
        // has run, this test could no longer find them. The faces are refreshed last, from the
        // updated links.
        for (SolCard* gone : removed)
            if (gone->GetPile() && gone->GetPile()->GetId() == kPyramidPile) ClearCoverLinksTo(gone);
        m_pairing.Remove(GetHand(kPyramidFoundation), removed);
        RefreshCoveredFaces();
    }
    ShowPlayableCards();
}

void Pyramid::CheckGameOver() {
    if (m_nStartTick == 0) RecordTime(true);
    Solitaire_Game::CheckGameOver();
}

std::vector<SolCard*> Pyramid::GetCandidates() {
    std::vector<SolCard*> cards;
    // Only a capacity, not a count: the pile number serves as room for the tops of the other
    // piles.
    cards.reserve(kPyramidCards + kPyramidWaste);
    SolHand* pyramid = GetHand(kPyramidPile);
    for (int i = 0; i < pyramid->Size(); ++i) {
        SolCard* card = pyramid->GetCard(i);
        // A single remaining cover is enough to keep a card out.
        if (!card->m_pLeftCover && !card->m_pRightCover) cards.push_back(card);
    }
    for (int p = kPyramidFirstReserve; p <= kPyramidWaste; ++p)
        if (SolCard* top = GetHand(p)->GetTopCard()) cards.push_back(top);
    return cards;
}

bool Pyramid::HasMovesLeft() {
    // Cards in the stock count as a move left, so the partner search matters only when it is
    // empty.
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    const std::vector<SolCard*> cards = GetCandidates();
    for (SolCard* card : cards)
        if (m_pairing.HasPartner(card, cards)) return true;
    return false;
}

bool Pyramid::CanDragCard(SolCard* card) {
    SolHand* pile = card->GetPile();
    if (!IsClickable(card)) return false;
    if (pile->GetId() == kPyramidFlip && pile->GetTopCard() != card) return false;
    // During ShowPlayableCards the list made at its start is reused, instead of being collected
    // again for each card asked about.
    if (m_bShowingPlayable) return m_pairing.HasPartner(card, m_shownCandidates);
    return m_pairing.HasPartner(card, GetCandidates());
}

void Pyramid::ShowPlayableCards() {
    if (GetHand(kPyramidPile)) m_shownCandidates = GetCandidates();
    m_bShowingPlayable = GetHand(kPyramidPile) != nullptr;
    Solitaire_Game::ShowPlayableCards();
    // Dropped at once, because the list goes stale with the next move; later calls collect their
    // own.
    m_bShowingPlayable = false;
}

bool Pyramid::IsWon() {
    SolHand* foundation = GetHand(kPyramidFoundation);
    SolHand* pyramid = GetHand(kPyramidPile);
    if (!foundation || !pyramid) return false;
    // With m_bAllToWin set, an empty pyramid is not enough and all 52 cards must reach the
    // foundation. Before the piles exist the game is not won.
    return foundation->Size() == 52 || (!m_bAllToWin && pyramid->Size() == 0);
}

void Pyramid::Undo() {
    m_pairing.Undo();
    // The faces can be set only after the pairing has undone the move, since they follow the cover
    // links.
    RefreshCoveredFaces();
    ShowPlayableCards();
}

void Pyramid::OnCardUndo(SolCard* card) {
    m_pairing.LinkPartner(card, kPyramidFoundation);
}

void Pyramid::OnStockUndo() {
    const int moves = GetDeck()->m_nMoveCounter;
    // A call that finds the flag already set clears it and stops, so one undo never links more
    // than one further move.
    if (moves <= 1 || m_bLinkedMove) {
        m_bLinkedMove = false;
        return;
    }
    // The flip card this turn pushed on to the waste goes back with it.
    for (int i = 0; i < GetDeck()->Size(); ++i) {
        const SolCard* card = GetDeck()->GetCard(i);
        const SolMoveEntry& entry = card->GetNewestMove();
        // Looks for a card now on the waste whose newest move entry names the flip pile two below
        // the counter: with the counter at 10, move 8.
        if (entry.nMove == moves - 2 && entry.nPile == kPyramidFlip && card->GetOwner() == kPyramidWaste)
            m_bLinkedMove = true;
    }
}

void Pyramid::ApplyOptions() {
    // Copied before the base class applies the options, to tell afterwards which ones changed.
    const uint8_t coveredDown = m_bCoveredDown, noReserve = m_bNoReserve, noWaste = m_bNoWastePile,
                  winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (!IsOverOrUntouched()) return;
    // These three change the cards or how they are dealt, so they need a new deal. The waste
    // option changes only an outline, and a game in progress gets neither.
    if (coveredDown != m_bCoveredDown || noReserve != m_bNoReserve || winnable != m_bWinnableOnly)
        StartNewDeal();
    else if (noWaste != m_bNoWastePile)
        ShowWasteOutline();
}

SolitaireSearchState* Pyramid::NewSearchState() {
    return new PyramidSearchState(this);
}

void Pyramid::ApplySearchDeal(SolitaireSearchState* state) {
    auto* model = dynamic_cast<PyramidSearchState*>(state);
    if (!model) return;
    GetDeck()->Shuffle();
    // Must follow the shuffle, which would otherwise scramble the order just copied.
    CopySearchDealToDeck(model->state.deal, *GetDeck());
}

int Pyramid::GetSearchDifficulty() {
    // Without m_bAllToWin, only the lack of both reserves and waste raises 2 to 3. With it, the
    // waste alone decides between 3 and 4.
    if (!m_bAllToWin) return m_bNoReserve && m_bNoWastePile ? 3 : 2;
    return m_bNoWastePile ? 4 : 3;
}

// ---- The record

void Pyramid::WriteSaveRecord(uint8_t* bytes) {
    PyramidRecord record;
    Solitaire_Deck& deck = *GetDeck();
    // Pointers mean nothing in a saved file, so each link is stored as the card's deck index.
    auto id = [&deck](const SolCard* card) {
        return card ? static_cast<uint8_t>(deck.IndexOf(card)) : kNoLink;
    };
    for (int i = 0; i < 52 && i < deck.Size(); ++i) {
        const SolCard* card = deck.GetCard(i);
        record.anLeft[i] = id(card->m_pLeftCover);
        record.anRight[i] = id(card->m_pRightCover);
        record.anDealtLeft[i] = id(card->m_pDealtLeftCover);
        record.anDealtRight[i] = id(card->m_pDealtRightCover);
    }
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Pyramid::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns, [this](const PyramidRecord& record) {
        for (const auto* table : {&record.anLeft, &record.anRight, &record.anDealtLeft, &record.anDealtRight})
            for (uint8_t link : *table)
                if (link != kNoLink && link >= GetDeck()->Size()) return false;
        return true;
    });
}

void Pyramid::RestoreSaveRecord(const uint8_t* bytes) {
    PyramidRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // The selection belongs to the game being replaced, so it is dropped before the links are
    // rebuilt.
    m_pairing.ClearSelection();
    Solitaire_Deck& deck = *GetDeck();
    auto card = [&deck](uint8_t link) { return link == kNoLink ? nullptr : deck.GetCard(link); };
    for (int i = 0; i < 52 && i < deck.Size(); ++i) {
        SolCard* owner = deck.GetCard(i);
        owner->m_pLeftCover = card(record.anLeft[i]);
        owner->m_pRightCover = card(record.anRight[i]);
        owner->m_pDealtLeftCover = card(record.anDealtLeft[i]);
        owner->m_pDealtRightCover = card(record.anDealtRight[i]);
    }
    RestorePyramidPriorities();
    ShowWasteOutline();
    FinishRestore();
}

void Pyramid::RestorePyramidPriorities() {
    SolHand* pyramid = GetHand(kPyramidPile);
    for (int i = 0; i < pyramid->Size(); ++i) {
        SolCard* card = pyramid->GetCard(i);
        // The place comes from the card's position, so the slots must be restored first. Places 0
        // to 27 give priorities 5 to 32, with lower rows on top.
        const int place = FindPyramidPlace(card->GetX(), card->GetY());
        if (place < 0) continue;
        card->SetPriority(place + 5);
        // Remembered only after the new priority is set, so that a later return uses the restored
        // values.
        card->RememberPriority();
        card->RememberPosition();
    }
}
