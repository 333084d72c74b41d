/*
 * Plays open tower cards onto the waste when their rank is one away from its top card. StartPlay
 * sets the cover links that say which cards are open, and a dropped card reaches PlayTowerCard,
 * which clears the links to it, turns up what it uncovered and lengthens the current run.
 * AfterPlay then updates the score and ends the round once the towers are empty. The number of
 * cleared towers is not stored but counted from the tops still lying in place.
 */
#include "Card/solitaire/threetowers/tritowers.h"

#include "Card/solitaire/solcoverlinks.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/threetowers/tritowerhand.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr int kType = 45;
constexpr int kBackgroundView = SOL_ARCADE_FIRST_TABLE_VIEW;
constexpr int kBadgeView = SOL_TOWER_BADGE_VIEW;
constexpr int kBadgeXs[] = {80, 260, 440};
constexpr int kBadgeY = 100;
constexpr int kTowerSounds[] = {sounds::kFirstTower, sounds::kSecondTower, sounds::kThirdTower};
constexpr int kRunUnitsX = 515;
constexpr int kRunTensX = 501;
constexpr int kReadOutY = 132;

// The tower cards covering card i (left, right); -1 for none.
void GetCovers(int i, int& left, int& right) {
    static constexpr int kUpper[9][2] = {{3, 4},   {5, 6},   {7, 8},   {9, 10}, {10, 11},
                                         {12, 13}, {13, 14}, {15, 16}, {16, 17}};
    if (i < 9) {
        left = kUpper[i][0], right = kUpper[i][1];
    } else if (i < 18) {
        // The third row follows a pattern and needs no table: card 9 lies under 18 and 19, card 17
        // under 26 and 27.
        left = i + 9, right = i + 10;
    } else {
        left = right = -1;
    }
}

bool AreNeighbours(int a, int b) {
    // Ranks wrap round, so a king goes on an ace and an ace on a king.
    return a == b + 1 || b == a + 1 || (a == 13 && b == 1) || (a == 1 && b == 13);
}

std::array<SolSlotRun, 2> SlotRuns(TritowersRecord& record) {
    return {{{kTowersWaste, record.anWaste}, {kTowersPile, record.anTowers}}};
}

}  // namespace

Tritowers::Tritowers(SolitaireHost& host) : SolCoverArcadeGame(host, kType) {}

Tritowers::~Tritowers() {
    // The badges are made with new in CreateExtras and owned here, so they have to be deleted by
    // hand.
    for (kivView*& badge : m_apBadges) {
        if (badge) badge->Hide();
        delete badge;
        badge = nullptr;
    }
}

SolHand* Tritowers::NewPile() {
    return new TritowerHand(*this);
}

void Tritowers::ResetRoundCounters() {
    m_anRunLengths.fill(0);
    m_bRunStarted = false;
    m_nStockTurns = 0;
}

void Tritowers::CreateExtras() {
    ShowBackground(kBackgroundView);
    for (int cel = 0; cel < 3; ++cel) {
        // A badge is made once and reused when this runs again. Its cel stands for the order in
        // which towers are cleared, not for a particular tower.
        if (!m_apBadges[cel]) {
            m_apBadges[cel] = new kivView;
            m_apBadges[cel]->InitView(kBadgeView, kBadgeXs[cel], kBadgeY, 3, -1);
            m_apBadges[cel]->SetCel(cel);
        }
        m_apBadges[cel]->Hide();
    }
    m_runReadout.Create(kRunUnitsX, kRunTensX, kReadOutY);
    m_runReadout.Show(0);
    if (kivButton* button = GetNewGameButton()) button->SetEnabled(false);
}

SolHand* Tritowers::GetWastePile() {
    return GetHand(kTowersWaste);
}

bool Tritowers::DealFaceUp(SolHand* pile, SolCard* card) {
    if (!Solitaire_Game::DealFaceUp(pile, card)) return false;
    // With the card being dealt counted, sizes 1 to 18 are the three upper rows of 3 + 6 + 9
    // cards, which lie covered and stay face down. The bottom row of ten is dealt open.
    return !(pile->GetId() == kTowersPile && pile->Size() < 19);
}

bool Tritowers::IsDealDone(SolHand* pile) {
    return pile->GetId() == kTowersWaste && pile->Size() > 0;
}

int Tritowers::NextDealPile(int index) {
    return GetHand(kTowersPile)->Size() == kTowerCards ? kTowersWaste : kTowersPile;
}

void Tritowers::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    LinkDealtCovers(*GetHand(kTowersPile), GetCovers);
    SolArcadeGame::StartPlay();
}

void Tritowers::ClearCoverLinksTo(const SolCard* card) {
    SolHand* towers = GetHand(kTowersPile);
    for (int i = 0; i < towers->Size(); ++i) {
        SolCard* other = towers->GetCard(i);
        if (other->m_pLeftCover == card) other->m_pLeftCover = nullptr;
        if (other->m_pRightCover == card) other->m_pRightCover = nullptr;
    }
}

void Tritowers::RefreshCoveredFaces() {
    SolHand* towers = GetHand(kTowersPile);
    for (int i = 0; i < towers->Size(); ++i) {
        SolCard* card = towers->GetCard(i);
        if (card->m_pLeftCover || card->m_pRightCover)
            card->ShowBack();
        else
            card->ShowFace();
    }
}

void Tritowers::PickUpCard(SolCard* card, int x, int y) {
    card->SetDragged(true);
}

void Tritowers::DropCard(SolCard* card) {
    card->SetDragged(false);
    PlayTowerCard(card);
}

int Tritowers::CountClearedTowers() {
    SolHand* towers = GetHand(kTowersPile);
    int tops = 0;
    for (int i = 0; towers && i < towers->Size(); ++i)
        if (FindTowerTop(towers->GetCard(i)->GetX(), towers->GetCard(i)->GetY()) >= 0) ++tops;
    return 3 - tops;
}

bool Tritowers::PlayTowerCard(SolCard* card) {
    SolHand* waste = GetHand(kTowersWaste);
    SolCard* top = waste ? waste->GetTopCard() : nullptr;
    if (!top || !card) return false;
    SolHand* pile = card->GetPile();
    if (!pile || pile->GetKind() == SOL_FLIP) return false;
    if (pile->GetId() == kTowersPile && (card->m_pLeftCover || card->m_pRightCover)) return false;
    // Trying an open card starts the clock even if its rank turns out not to fit.
    StartClockOnce();
    if (!AreNeighbours(card->GetRank(), top->GetRank())) return false;
    // The order matters: the badge is chosen while the card still counts as part of the towers,
    // and the links must be gone before the faces are refreshed, or the cards beneath would stay
    // face down.
    MarkTowerCleared(card);
    ClearCoverLinksTo(card);
    pile->RemoveCard(card);
    RefreshCoveredFaces();
    waste->AddCard(card);
    if (m_bRunStarted) {
        if (const int run = GetCurrentRun(); run >= 0) m_anRunLengths[run]++;
    } else {
        m_bRunStarted = true;
        // A new run takes the first entry that is zero: lengths of 4, 2, 0 become 4, 2, 1.
        int next = 0;
        while (next < 25 && m_anRunLengths[next] > 0) ++next;
        m_anRunLengths[next] = 1;
    }
    AfterPlay();
    ShowPlayableCards();
    return true;
}

void Tritowers::MarkTowerCleared(SolCard* card) {
    const int tower = FindTowerTop(card->GetX(), card->GetY());
    if (tower < 0) {
        PlaySound(sounds::kArcadeBonus);
        return;
    }
    // The card has not left the towers yet, so this counts the towers cleared before it and stays
    // within 0 to 2. If the right tower goes first, cleared is 0, and badge 0 appears at x 440
    // with the first sound.
    const int cleared = CountClearedTowers();
    if (kivView* badge = m_apBadges[cleared]) {
        badge->SetPosition(kBadgeXs[tower], kBadgeY);
        badge->Show();
    }
    PlaySound(kTowerSounds[cleared]);
}

int Tritowers::GetCurrentRun() const {
    if (!m_bRunStarted) return -1;
    if (m_anRunLengths[0] == 0) return 0;
    int current = 0;
    // Runs fill the array from the front without gaps, so the last length above zero belongs to
    // the current run: 4, 2, 1, 0 gives index 2.
    for (int i = 0; i < 25; ++i)
        if (m_anRunLengths[i] > 0 && m_anRunLengths[i + 1] == 0) current = i;
    return current;
}

void Tritowers::AfterPlay() {
    ShowArcadeScore();
    const int run = GetCurrentRun();
    m_runReadout.Show(run >= 0 ? m_anRunLengths[run] : 0);
    if (GetHand(kTowersPile)->Size() == 0) EndArcadeRound(false);
}

void Tritowers::CheckGameOver() {
    AfterPlay();
    ShowPlayableCards();
}

int Tritowers::GetRoundScore() {
    int score = 0;
    // A run pays 100 for its first card, 200 for its second and so on: four cards give 50 * 4 * 5
    // = 1,000.
    for (int32_t length : m_anRunLengths) score += 50 * length * (length + 1);
    const int cleared = CountClearedTowers();
    // The towers pay 5,000, 10,000 and 15,000 in turn, 30,000 for the three together.
    score += 5000 * cleared * (cleared + 1) / 2;
    return score - 100 * m_nStockTurns;
}

// Makes the same tests as PlayTowerCard but moves nothing and leaves the clock alone.
bool Tritowers::CanDragCard(SolCard* card) {
    SolCard* top = GetHand(kTowersWaste) ? GetHand(kTowersWaste)->GetTopCard() : nullptr;
    SolHand* pile = card ? card->GetPile() : nullptr;
    if (!top || !pile || pile->GetId() == kTowersWaste) return false;
    if (pile->GetId() == kTowersPile && (card->m_pLeftCover || card->m_pRightCover)) return false;
    return AreNeighbours(card->GetRank(), top->GetRank());
}

// ---- The record

void Tritowers::WriteSaveRecord(uint8_t* bytes) {
    TritowersRecord record;
    record.anRunLengths = m_anRunLengths;
    record.nStockTurns = m_nStockTurns;
    WriteCoverRecord(bytes, record, SlotRuns);
}

bool Tritowers::IsSaveRecordSound(const uint8_t* bytes) {
    return IsCoverRecordSound(bytes, SlotRuns, [](const TritowersRecord& record) {
        bool sound = IsCountSound(record.nStockTurns);
        // The cap of 52, one pack, keeps the score of a single run at or below 50 * 52 * 53 =
        // 137,800.
        for (int32_t length : record.anRunLengths) sound = sound && length >= 0 && length <= 52;
        return sound;
    });
}

void Tritowers::RestoreSaveRecord(const uint8_t* bytes) {
    TritowersRecord record;
    // If the restore fails, the run lengths and stock turns keep their present values.
    if (!RestoreCoverRecord(bytes, record, SlotRuns)) return;
    m_nStockTurns = record.nStockTurns;
    m_anRunLengths = record.anRunLengths;
    FinishCoverRestore(record);
}
