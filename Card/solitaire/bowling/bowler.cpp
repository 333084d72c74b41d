/*
 * Keeps one bowler's ten-pin scores and draws them on the score sheet. A throw enters through
 * RecordThrow, which stores the pins, settles each frame whose bonus throws are now known, and has
 * the sheet draw the mark and any new totals. The scoring reads m_nFrame and m_nThrow, so the
 * caller records a throw before it calls AdvanceThrow, and moves m_nFrame itself when that returns
 * false. Reset makes the sheet, so until its first call throws are scored but not drawn.
 */
#include "Card/solitaire/bowling/bowler.h"

#include <string>

#include "Card/solitaire/solitairehost.h"
#include "kivlib/kivevent.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr int kSheetX = 471;
constexpr int kSheetY = 400;
constexpr int kMarkFont = 21;
constexpr int kNameFont = 115;
constexpr uint32_t kMarkColour = 0x7F7F7F;
constexpr int kStrikeSoundPriority = 5;
constexpr size_t kNameLength = 3;

}  // namespace

// ---- The name

void BowlerName::HandleEvent(kivEvent& event) {
    // A hit test only: the name takes no event.
    if (!event.m_bClaimed) (void)IsHit(event);
}

// ---- The score sheet

BowlingScoreSheet::~BowlingScoreSheet() {
    ClearMarks();
    if (m_pName) m_pName->Hide();
    delete m_pName;
    m_pName = nullptr;
}

void BowlingScoreSheet::Show() {
    kivView::Show();
    if (m_pName) m_pName->Show();
}

void BowlingScoreSheet::Hide() {
    kivView::Hide();
    if (m_pName) m_pName->Hide();
    for (kivText* mark : m_apMarks)
        if (mark) mark->Hide();
}

void BowlingScoreSheet::ClearMarks() {
    for (kivText*& mark : m_apMarks) {
        if (!mark) continue;
        mark->Hide();
        delete mark;
        mark = nullptr;
    }
}

void BowlingScoreSheet::ShowName(const char* name) {
    if (!m_pName) {
        m_pName = new BowlerName;
        m_pName->Setup("", kNameFont, 75, 25, GetX() + 8, GetY() + 5, GetPriority() + 1, 5, -1);
    }
    // At most three characters, however long the name.
    const std::string initials = std::string(name ? name : "").substr(0, kNameLength);
    m_pName->SetText(initials.c_str());
}

kivText* BowlingScoreSheet::MakeText(int slot, const std::string& text, int x, int y, int width) {
    // A filled slot is kept as it is, so a mark once drawn stays until ClearMarks empties the
    // slot.
    if (m_apMarks[slot]) return m_apMarks[slot];
    auto* mark = new kivText;
    mark->Setup(text.c_str(), kMarkFont, width, 12, x, y, GetPriority() + 1, ALIGN_LEFT | ALIGN_TOP, -1);
    mark->SetFont(kMarkFont, -1, kMarkColour);
    if (IsVisible()) mark->Show();
    m_apMarks[slot] = mark;
    return mark;
}

void BowlingScoreSheet::ShowThrowMark(int frame, int throwIndex, int pins) {
    if (frame < 0 || frame >= kBowlingFrames || throwIndex < 0 || throwIndex > 2) return;
    const int first = m_bowler.GetThrowPins(0, frame);
    const int second = m_bowler.GetThrowPins(1, frame);
    const int previous = throwIndex > 0 ? m_bowler.GetThrowPins(throwIndex - 1, frame) : 0;
    std::string text;
    // A fresh throw is one that does not try for the spare of the throw before it. With 7, 3 and 0
    // in the tenth frame the total is still 10, so without this test the last throw would show "/"
    // and not 0.
    const bool fresh =
        throwIndex == 0 || (frame == 9 && previous == 10) || (throwIndex == 2 && first + second == 10);
    // After a strike in the tenth the frame total is past 10, so the spare is judged on the last
    // two throws alone: 10, 6, 4 ends in "/".
    if (fresh)
        text = pins == 10 ? "X" : std::to_string(pins);
    else if (frame == 9 && throwIndex == 2 && first == 10 && second + pins == 10)
        text = "/";
    else
        text = m_bowler.GetFrame(frame).GetPinTotal() == 10 ? "/" : std::to_string(pins);
    int x = 0;
    if (frame < 9) {
        const bool strikeMark = throwIndex == 0 && pins == 10;
        // A strike is drawn at the second throw's place, 71 and not 59 from the sheet's left, plus
        // 25 for each earlier frame.
        x = GetX() + (throwIndex == 0 && !strikeMark ? 59 : 71) + 25 * frame;
        if (m_bowler.GetFrame(frame).GetPinTotal() != 10) x += 1;
    } else {
        x = GetX() + 289 + 13 * throwIndex;
    }
    MakeText(frame * 3 + throwIndex, text, x, GetY() + 17, 11);
    ShowFrameScores();
}

void BowlingScoreSheet::ShowFrameScores() {
    for (int i = 0; i < kBowlingFrames; ++i) {
        const BowlingFrame& frame = m_bowler.GetFrame(i);
        const int score = frame.m_nCumulativeScore;
        // A score of 0 may mean unsettled or truly nothing; two throws made with no pins down tell
        // the second case, which is drawn as 0.
        const bool scoreless = frame.m_abThrown[0] && frame.m_abThrown[1] && frame.GetPinTotal() == 0;
        if (score == 0 && !scoreless) continue;
        // The tenth frame's three throws fill slots 27 to 29, so its score needs a slot of its
        // own.
        const int slot = i < 9 ? i * 3 + 2 : 30;
        if (m_apMarks[slot]) continue;
        const std::string text = std::to_string(score);
        const int digits = static_cast<int>(text.size());
        // Longer numbers start further left: one, two and three digits begin 75, 73 and 65 from
        // the sheet's left, plus 25 for each earlier frame.
        const int x = GetX() + 19 + 25 * i + 12 +
                      (digits == 1   ? 6
                       : digits == 2 ? 4
                                     : 0) +
                      38 - (digits == 3 ? 4 : 0);
        MakeText(slot, text, x, GetY() + 33, 11 * digits);
    }
}

// ---- The bowler

Bowler::~Bowler() {
    if (m_pScoreSheet) m_pScoreSheet->Hide();
}

void Bowler::Reset() {
    for (BowlingFrame& frame : m_aFrames) frame.Reset();
    if (!m_pScoreSheet) {
        m_pScoreSheet = std::make_unique<BowlingScoreSheet>(*this);
        m_pScoreSheet->InitView(kBowlingScoreSheetView, kSheetX, kSheetY, 1, -1);
        // Sheets stack downwards by seat: seat 2 lies two sheet heights below seat 0.
        m_pScoreSheet->SetPosition(kSheetX, kSheetY + m_nSeat * m_pScoreSheet->GetHeight());
        m_pScoreSheet->ShowName(m_host.GetPlayerName(m_nSeat));
    }
    if (m_host.IsPlayerHuman(m_nSeat)) {
        // The sheet outlives a game, so the name is set again in case the seat's player has
        // changed.
        m_pScoreSheet->ShowName(m_host.GetPlayerName(m_nSeat));
        m_pScoreSheet->ClearMarks();
        m_pScoreSheet->Show();
    } else {
        m_pScoreSheet->ClearMarks();
        m_pScoreSheet->Hide();
    }
    m_nThrow = 0;
    m_nFrame = 0;
}

// A negative frame means the current one. Anything out of range gives 0, so callers may ask about
// a finished game or a throw not yet made.
int Bowler::GetThrowPins(int throwIndex, int frame) const {
    if (frame < 0) frame = m_nFrame;
    if (frame < 0 || frame >= kBowlingFrames || throwIndex < 0 || throwIndex > 2) return 0;
    return m_aFrames[frame].m_anPins[throwIndex];
}

// Here a negative frame is not the current one but gives 0, which lets frame 0 add its pins to the
// score of frame -1.
int Bowler::GetFrameScore(int frame) const {
    if (frame < 0 || frame >= kBowlingFrames) return 0;
    return m_aFrames[frame].m_nCumulativeScore;
}

bool Bowler::IsStrikeFrame(int frame) const {
    if (frame < 0) frame = m_nFrame;
    return frame < kBowlingFrames && m_aFrames[frame].IsStrike();
}

bool Bowler::IsSpareFrame(int frame) const {
    if (frame < 0) frame = m_nFrame;
    return frame < kBowlingFrames && m_aFrames[frame].IsSpare();
}

void Bowler::RecordThrow(int pins, int throwIndex, int frame) {
    if (throwIndex < 0) throwIndex = m_nThrow;
    if (frame < 0) frame = m_nFrame;
    if (frame >= kBowlingFrames || throwIndex > 2) return;
    BowlingFrame& record = m_aFrames[frame];
    // Throw 0 is tested first, which keeps the index of the throw before it from becoming -1.
    if (pins == 10 && (throwIndex == 0 || record.m_anPins[throwIndex - 1] == 10))
        m_host.PlaySound(sounds::kStrike, kStrikeSoundPriority);
    record.m_abThrown[throwIndex] = true;
    record.m_anPins[throwIndex] = pins;
    // The order matters: the scores read the pins just stored, and the sheet draws the scores just
    // worked out.
    UpdateScores(frame);
    if (m_pScoreSheet) m_pScoreSheet->ShowThrowMark(frame, throwIndex, pins);
}

// Settles frames from the oldest on, because each total builds on the one before. With a strike in
// frame 0, then 3 and 4, the 4 first gives frame 0 its 10 + 7 = 17 and then frame 1 its 17 + 7 =
// 24.
void Bowler::UpdateScores(int f) {
    const int t = m_nThrow;
    // A strike or spare frame is worth at least 10 once settled, so 0 here can only mean it still
    // waits for its bonus.
    auto unscored = [this](int g) { return m_aFrames[g].m_nCumulativeScore == 0; };
    if (t == 0 && f >= 2 && m_aFrames[f - 2].IsStrike() && unscored(f - 2)) ScoreBonusFrame(f - 2);
    if (t == 0 && f >= 1 && m_aFrames[f - 1].IsSpare() && unscored(f - 1)) ScoreBonusFrame(f - 1);
    if (t == 1 && f >= 1 && m_aFrames[f - 1].IsStrike() && unscored(f - 1)) ScoreBonusFrame(f - 1);
    if (t == 2 || (t == 1 && !m_aFrames[f].IsStrike() && !m_aFrames[f].IsSpare()))
        m_aFrames[f].m_nCumulativeScore = GetFrameScore(f - 1) + m_aFrames[f].GetPinTotal();
}

void Bowler::ScoreBonusFrame(int g) {
    if (g < 0 || g + 1 >= kBowlingFrames) return;
    // Two frames on, the frame between was a strike too: strikes in frames 0 and 1 and then a 6
    // give frame 0 a score of 10 + 10 + 6 = 26.
    if (m_nFrame == g + 2)
        m_aFrames[g].m_nCumulativeScore =
            GetFrameScore(g - 1) + m_aFrames[g + 1].m_anPins[0] + 10 + m_aFrames[g + 2].m_anPins[0];
    else if (m_nFrame == g + 1)
        m_aFrames[g].m_nCumulativeScore = GetFrameScore(g - 1) + m_aFrames[g + 1].GetPinTotal() + 10;
}

bool Bowler::AdvanceThrow() {
    if (m_nFrame >= kBowlingFrames) return false;
    if (m_nFrame == 9) {
        ++m_nThrow;
        if (m_nThrow >= 3) {
            m_nThrow = 3;
            return false;
        }
        // Without a strike or a spare the tenth frame earns no third throw.
        if (m_nThrow == 2 && !m_aFrames[9].IsStrike() && !m_aFrames[9].IsSpare()) {
            m_nThrow = 0;
            return false;
        }
        return true;
    }
    // The throw count goes back to 0 for the next frame, but m_nFrame is left for the caller to
    // raise.
    if (m_aFrames[m_nFrame].IsStrike() || m_nThrow == 1) {
        m_nThrow = 0;
        return false;
    }
    ++m_nThrow;
    return true;
}
