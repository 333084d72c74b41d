/*
 * Plays ten-pin bowling on card piles, where a pin is down once its pile holds a card.
 * CheckGameOver drives the game: when a throw is over it counts the pins, records them with the
 * current bowler, and then keeps the rack, deals a new one or ends the frame, which passes play to
 * the next bowler. The piles show only the current rack, while each Bowler holds the frame, the
 * throw and the earlier pins, so both are needed to tell what a throw brought down. Bowlers are
 * numbered by turn and stored by seat; GetBowlerSeat converts one to the other.
 */
#include "Card/solitaire/bowling/bowling.h"

#include <string>
#include <vector>

#include "Card/solitaire/bowling/bowlingrecord.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/room.h"

namespace {

constexpr int kType = 5;
constexpr int kSeats = 4;
constexpr int kWinningScore = 230;

// The record's card slots in restore order: pins, gutters, ball.
std::array<SolSlotRun, 13> SlotRuns(BowlingRecord& record) {
    std::array<SolSlotRun, 13> runs{};
    for (int p = 0; p < Bowling::kPins; ++p) runs[p] = {p, record.anPins[p]};
    runs[10] = {Bowling::kFirstGutter, record.anGutters[0]};
    runs[11] = {Bowling::kSecondGutter, record.anGutters[1]};
    runs[12] = {Bowling::kBall, record.anBall};
    return runs;
}

bool IsFull(const SolHand* pile) {
    return pile->Size() >= pile->m_nMaxCards;
}

}  // namespace

Bowling::Bowling(SolitaireHost& host) : SolVariant(host, kType), m_clock(&RoomClockMs) {
    m_nBowlerCount = CountHumanSeats();
}

Bowling::~Bowling() {
    if (m_pBowlerMarker) m_pBowlerMarker->Hide();
}

SolHand* Bowling::NewPile() {
    return new BowlingHand(*this);
}

int Bowling::CountHumanSeats() const {
    int humans = 0;
    for (int seat = 0; seat < kSeats; ++seat)
        if (m_host.IsPlayerHuman(seat)) ++humans;
    // With no human seat there is still one bowler, so the last bowler's index never falls below
    // 0.
    return std::max(humans, 1);
}

int Bowling::GetBowlerSeat(int index) const {
    if (index < 0 || index >= kSeats) return -1;
    // The human seats in seat order; the others after them, for a count a record brings.
    std::vector<int> seats;
    for (int seat = 0; seat < kSeats; ++seat)
        if (m_host.IsPlayerHuman(seat)) seats.push_back(seat);
    for (int seat = 0; seat < kSeats; ++seat)
        if (!m_host.IsPlayerHuman(seat)) seats.push_back(seat);
    // All four seats are listed by now, so each index from 0 to 3 finds one. With humans in seats
    // 1 and 3 the order is 1, 3, 0, 2, and index 2 gives seat 0.
    return seats[static_cast<size_t>(index)];
}

Bowler* Bowling::GetCurrentBowler() const {
    if (m_nCurrentBowler < 0 || m_nCurrentBowler >= m_nBowlerCount) return nullptr;
    const int seat = GetBowlerSeat(m_nCurrentBowler);
    return seat >= 0 ? m_apBowlers[seat].get() : nullptr;
}

void Bowling::ReadOptions() {
    m_bTwoCardGutters = GetOption(0) ? 1 : 0;
    m_nDrawCount = 1;
    m_nStockCount = 52;
}

void Bowling::SetGutterSize() {
    for (int g : {kFirstGutter, kSecondGutter})
        if (SolHand* gutter = GetHand(g)) gutter->m_nMaxCards = m_bTwoCardGutters ? 2 : 3;
}

void Bowling::CreatePiles() {
    SolVariant::CreatePiles();
    // The layout table allows three cards in a gutter, so the option's limit is set once the piles
    // exist.
    SetGutterSize();
    for (int seat = 0; seat < kSeats; ++seat) {
        // Every seat gets a bowler, human or not, since GetBowlerSeat can return any of the four.
        // They are made once and only reset for later games.
        if (!m_apBowlers[seat]) m_apBowlers[seat] = std::make_unique<Bowler>(m_host, seat);
        m_apBowlers[seat]->Reset();
    }
    m_nCurrentBowler = 0;
    ShowBowlerMarker();
}

void Bowling::StartPlay() {
    m_bDealing = false;
    if (SolStock* stock = GetStock()) stock->Refresh();
    RecordTime(true);
}

// Pins answer the foundation search and gutters the tableau search, the reverse of the kinds their
// piles carry in the layout. Only the card on the ball pile is ever placed.
int Bowling::FindFoundationFor(SolCard* card) {
    if (!card || card->GetPile() != GetHand(kBall)) return -1;
    // A pin already showing the card's rank comes before any empty one. It needs no test for room:
    // a pin holds four cards, and one deck has four of a rank.
    for (int p = 0; p < kPins; ++p)
        if (const SolCard* bottom = GetHand(p)->GetCard(0); bottom && bottom->GetRank() == card->GetRank())
            return p;
    for (int p = 0; p < kPins; ++p)
        if (GetHand(p)->CanAccept(card)) return p;
    return -1;
}

int Bowling::FindTableauFor(SolCard* card) {
    if (!card || card->GetPile() != GetHand(kBall)) return -1;
    // The second gutter accepts nothing until the first is full, so the order of this loop is also
    // the order of filling.
    for (int g : {kFirstGutter, kSecondGutter})
        if (GetHand(g)->CanAccept(card)) return g;
    return -1;
}

bool Bowling::AreAllPinsDown() {
    for (int p = 0; p < kPins; ++p)
        if (GetHand(p)->Size() == 0) return false;
    return true;
}

bool Bowling::IsThrowOver(const Bowler& bowler) {
    if (AreAllPinsDown() || IsFull(GetHand(kSecondGutter))) return true;
    // A full first gutter ends only a throw at a new rack. On the second throw at the same rack it
    // is still full from the first, so play goes on into the second gutter.
    if (!IsFull(GetHand(kFirstGutter))) return false;
    const int t = bowler.m_nThrow;
    const int first = bowler.GetThrowPins(0), second = bowler.GetThrowPins(1);
    if (t == 0) return true;
    if (bowler.m_nFrame != 9) return false;
    // In the tenth frame later throws can also meet a new rack: after one strike, after two, or
    // after a spare such as 7 and 3.
    return (t == 1 && first == 10) || (t == 2 && first == 10 && second == 10) ||
           (t == 2 && first < 10 && second < 10 && first + second == 10);
}

// Cards stay on the pins between two throws at one rack, so the earlier throw's pins are taken
// off: with 6 down before and 9 now, the throw made 3.
int Bowling::CountPinsThisThrow(const Bowler& bowler) {
    int down = 0;
    for (int p = 0; p < kPins; ++p)
        if (GetHand(p)->Size() > 0) ++down;
    const int t = bowler.m_nThrow;
    const int first = bowler.GetThrowPins(0), second = bowler.GetThrowPins(1);
    const bool tenth = bowler.m_nFrame == 9;
    const bool freshRack = t == 0 || (tenth && t == 1 && first == 10) ||
                           (tenth && t == 2 && (first + second == 10 || first + second == 20));
    if (freshRack) return down;
    // After a strike in the tenth the rack was dealt anew, so only the second throw counts against
    // it: 10, then 6, then 9 pins down gives 3.
    if (tenth && t == 2 && first == 10) return down - second;
    return down - first;
}

void Bowling::CheckGameOver() {
    Bowler* bowler = GetCurrentBowler();
    if (bowler && !m_bGameOver && bowler->m_nFrame < kBowlingFrames && IsThrowOver(*bowler)) {
        // The pins are counted before AdvanceThrow and ResetPins, because the count depends on the
        // throw number and on the cards still lying on the pins.
        bowler->RecordThrow(CountPinsThisThrow(*bowler));
        ClearMoveHistory();
        if (!bowler->AdvanceThrow()) {
            EndFrame();
        } else if (bowler->m_nFrame == 9) {
            // AdvanceThrow has already moved on, so m_nThrow names the throw to come. A strike or
            // a spare brings a new rack for it; after 10 and 4 the third throw plays on at the
            // rack the second left.
            const int first = bowler->GetThrowPins(0), second = bowler->GetThrowPins(1);
            if (bowler->m_nThrow == 1 && first == 10) ResetPins();
            if (bowler->m_nThrow == 2 && (first + second == 20 || (first < 10 && first + second == 10)))
                ResetPins();
        }
    }
    // EndFrame may just have ended the game. The score then becomes bowler 0's total after ten
    // frames, whoever bowled last.
    if (m_bGameOver)
        if (Bowler* first = m_apBowlers[GetBowlerSeat(0)].get()) m_nScore = first->GetFrameScore(9);
    // The frame's own test: the undo button, and the result once the last frame is bowled.
    Solitaire_Game::CheckGameOver();
}

// Wipes every card's history and the move count, so a throw already scored cannot be taken back
// card by card.
void Bowling::ClearMoveHistory() {
    Solitaire_Deck& deck = *GetDeck();
    for (int i = 0; i < deck.Size(); ++i) deck.GetCard(i)->ClearHistory();
    deck.m_nMoveCounter = 0;
}

void Bowling::LogBowlerScores() {
    for (int b = 0; b < m_nBowlerCount; ++b) {
        const Bowler* bowler = m_apBowlers[GetBowlerSeat(b)].get();
        std::string line = FormatText(GetString("SID_SOLITAIRE_BOWLERSSCORE_FORMAT"), {b});
        for (int f = 0; f < kBowlingFrames; ++f) line += FormatText("%d ", {bowler->GetFrameScore(f)});
        line += "\n";
        DebugLogString(line.c_str());
    }
}

void Bowling::EndFrame() {
    LogBowlerScores();
    // The frame is raised for the bowler who just finished, before the turn passes on and
    // GetCurrentBowler means another.
    if (Bowler* bowler = GetCurrentBowler()) bowler->m_nFrame++;
    ResetPins();
    m_nCurrentBowler = m_nCurrentBowler + 1 >= m_nBowlerCount ? 0 : m_nCurrentBowler + 1;
    if (Bowler* next = GetCurrentBowler()) next->m_nThrow = 0;
    ShowBowlerMarker();
    m_nLastBlinkTick = m_clock ? m_clock() : 0;
    // Bowlers play each frame in turn, so the game is over once the last of them has finished the
    // tenth. A total of 0 looks the same as an unscored frame, so a game without a single pin is
    // told by the two throws made.
    const Bowler* last = m_apBowlers[GetBowlerSeat(m_nBowlerCount - 1)].get();
    const BowlingFrame& tenth = last->GetFrame(9);
    if (last->GetFrameScore(9) != 0 ||
        (tenth.m_abThrown[0] && tenth.m_abThrown[1] && tenth.GetPinTotal() == 0))
        m_bGameOver = true;
}

void Bowling::ResetPins() {
    // Each pile's next-card position goes back to its base along with its cards; otherwise the new
    // rack's gutters would go on fanning from where the old cards ended.
    for (SolHand* pile : m_pHands) {
        if (!pile) continue;
        pile->RemoveAll();
        pile->SetNextX(pile->m_nBaseX);
        pile->SetNextY(pile->m_nBaseY);
        pile->m_nFaceDownDealt = 0;
        pile->HideMarkers();
    }
    m_bSameDeal = false;
    ShuffleAndDeal(true);
    CreateStock();
    if (SolStock* stock = GetStock()) stock->Refresh();
}

void Bowling::ShowBowlerMarker() {
    Bowler* bowler = GetCurrentBowler();
    BowlingScoreSheet* sheet = bowler ? bowler->GetScoreSheet() : nullptr;
    if (!m_pBowlerMarker) {
        m_pBowlerMarker = std::make_unique<kivView>();
        m_pBowlerMarker->InitView(kBowlerMarkerView, 0, 0, 2, -1);
    }
    if (!sheet) return;
    m_pBowlerMarker->SetPriority(sheet->GetPriority() + 1);
    m_pBowlerMarker->SetPosition(sheet->GetX(), sheet->GetY());
    m_pBowlerMarker->Show();
}

void Bowling::HandleTimedClick() {
    if (m_nBowlerCount <= 1 || !m_pBowlerMarker || !m_clock) return;
    Bowler* bowler = GetCurrentBowler();
    if (!bowler || !bowler->GetScoreSheet()) return;
    // Unsigned difference: right across the clock's wrap.
    const uint32_t now = m_clock();
    // With the last change at 0xFFFFFFF0 and the clock now at 0x110, the difference is 288, so the
    // marker waits until 300 is reached.
    if (now - m_nLastBlinkTick < kBowlerBlinkMs) return;
    m_pBowlerMarker->IsVisible() ? m_pBowlerMarker->Hide() : m_pBowlerMarker->Show();
    m_nLastBlinkTick = now;
}

void Bowling::SetupPlayers() {
    m_nBowlerCount = CountHumanSeats();
    // When fewer humans remain, the current index may lie past the last bowler, and
    // GetCurrentBowler would then return null.
    if (m_nCurrentBowler >= m_nBowlerCount) m_nCurrentBowler = 0;
    ShowBowlerMarker();
}

int Bowling::GetLastFrameScore() {
    const Bowler* first = m_apBowlers[GetBowlerSeat(0)].get();
    if (!first) return 0;
    // Frame scores are running totals, so the latest one settled is bowler 0's score so far. A
    // strike still waiting for its bonus reads 0 and is passed over.
    for (int f = kBowlingFrames - 1; f >= 0; --f)
        if (const int score = first->GetFrameScore(f); score != 0) return score;
    return 0;
}

bool Bowling::IsOverOrUntouched() {
    // Every finished throw clears the move history, so the frame's own test alone would call a
    // game in play untouched.
    const Bowler* first = m_apBowlers[GetBowlerSeat(0)].get();
    return Solitaire_Game::IsOverOrUntouched() && (!first || first->m_nFrame == 0);
}

void Bowling::ApplyOptions() {
    Solitaire_Game::ApplyOptions();
    // A new gutter limit in mid-game would change when a throw ends, so it waits for an untouched
    // or finished table.
    if (IsOverOrUntouched()) SetGutterSize();
}

bool Bowling::IsWon() {
    // Settled only once the last frame is bowled: during play the score counts gutter cards.
    return m_bGameOver && m_nScore >= kWinningScore;
}

// ---- The record

int Bowling::GetSaveRecordSize() {
    return kBowlingRecordSize;
}

void Bowling::WriteSaveRecord(uint8_t* bytes) {
    BowlingRecord record;
    record.nBowlerCount = static_cast<int8_t>(m_nBowlerCount);
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Bowling::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns, [](const BowlingRecord& record) {
        // Any other count would make GetBowlerSeat return -1 for the last bowler, and that value
        // is used as an index into the bowlers.
        return record.nBowlerCount >= 1 && record.nBowlerCount <= kSeats;
    });
}

void Bowling::RestoreSaveRecord(const uint8_t* bytes) {
    BowlingRecord record;
    // A record that fails to restore leaves the bowler count and the marker as they were.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    m_nBowlerCount = record.nBowlerCount;
    ShowBowlerMarker();
    FinishRestore();
}

// ---- The pile

namespace {

// The pins stand in a triangle with pin 0 alone at the bottom and pins 6 to 9 in the top row;
// neighbours are 90 apart and rows 126.
constexpr int kPinXs[10] = {362, 317, 407, 272, 362, 452, 227, 317, 407, 497};
constexpr int kPinYs[10] = {397, 271, 271, 145, 145, 145, 19, 19, 19, 19};
constexpr int kGutterYs[2] = {120, 323};

// A pin holds four cards, one for each suit of its rank. The gutters' three is only the starting
// value, which SetGutterSize replaces.
constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 9,
     .nKind = SOL_TABLEAU,
     .pHomeXs = kPinXs,
     .pHomeYs = kPinYs,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 4,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .nLock = 2,
     .bOutline = true},
    {.nFirst = Bowling::kBall,
     .nLast = Bowling::kBall,
     .nKind = SOL_FLIP,
     .nHomeX = 605,
     .nHomeY = 85,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .bOutline = true},
    {.nFirst = Bowling::kFirstGutter,
     .nLast = Bowling::kSecondGutter,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 78,
     .pHomeYs = kGutterYs,
     .nDirection = 0,
     .nMaxCards = 3,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bOutline = true},
}};

}  // namespace

void BowlingHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool BowlingHand::CanAccept(SolCard* card) {
    if (!card) return false;
    const int kind = GetKind();
    if (kind == SOL_FOUNDATION) {
        if (Size() >= m_nMaxCards) return false;
        const SolHand* first = m_game.GetHand(Bowling::kFirstGutter);
        // The first gutter needs only room, while the second opens once the first is full.
        return GetId() == Bowling::kFirstGutter || (first && first->Size() >= first->m_nMaxCards);
    }
    if (kind != SOL_TABLEAU) return false;
    if (const SolCard* bottom = GetCard(0))
        return bottom->GetRank() == card->GetRank() && Size() < m_nMaxCards;
    // An empty pin: the pins' ranks rise with their index.
    for (int p = 0; p < Bowling::kPins; ++p) {
        const SolCard* pin = p == GetId() ? nullptr : m_game.GetHand(p)->GetCard(0);
        if (!pin) continue;
        if (p < GetId() && pin->GetRank() >= card->GetRank()) return false;
        if (p > GetId() && pin->GetRank() <= card->GetRank()) return false;
    }
    return true;
}

// Only gutters spread their cards; pins and the ball pile stack them in place. RetreatFan must
// test the same kind, or taking a card off would not undo the step made by adding it.
void BowlingHand::AdvanceFan() {
    if (GetKind() == SOL_FOUNDATION) AdvancePosition();
}

void BowlingHand::RetreatFan() {
    if (GetKind() == SOL_FOUNDATION) RetreatPosition();
}
