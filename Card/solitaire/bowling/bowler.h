// A bowler of Bowling: ten frames of up to three throws each with their cumulative scores by
// the ten-pin rules (strike and spare bonuses, the tenth frame's fill balls), and the score
// sheet on the table that shows each throw's mark, each frame's score and the bowler's
// initials.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"

class SolitaireHost;
class Bowler;

constexpr int kBowlingScoreSheetView = 2478;
constexpr int kBowlingFrames = 10;

class BowlingFrame {
public:
    void Reset() { *this = BowlingFrame(); }
    bool IsStrike() const { return m_anPins[0] == 10; }
    bool IsSpare() const { return !IsStrike() && m_anPins[0] + m_anPins[1] == 10; }
    int GetPinTotal() const { return m_anPins[0] + m_anPins[1] + m_anPins[2]; }

    std::array<bool, 3> m_abThrown{};
    std::array<int, 3> m_anPins{};
    // 0 until the frame's score can be worked out.
    int m_nCumulativeScore = 0;
};

// The bowler's initials: a text that never takes the pointer or the keyboard.
class BowlerName : public kivText {
public:
    void HandleEvent(kivEvent& event) override;
};

class BowlingScoreSheet : public kivView {
public:
    explicit BowlingScoreSheet(Bowler& bowler) : m_bowler(bowler) {}
    // Deletes the marks and the name.
    ~BowlingScoreSheet() override;
    BowlingScoreSheet(const BowlingScoreSheet&) = delete;
    BowlingScoreSheet& operator=(const BowlingScoreSheet&) = delete;

    void Show() override;
    void Hide() override;
    void ClearMarks();
    // The seat player's name cut to its first three characters.
    void ShowName(const char* name);
    void ShowThrowMark(int frame, int throwIndex, int pins);
    void ShowFrameScores();

    // Slot frame * 3 + throw holds a throw's mark; frame * 3 + 2 the score of frames 0..8, and
    // slot 30 the tenth frame's.
    kivText* GetMark(int slot) const { return m_apMarks[slot]; }
    BowlerName* GetName() const { return m_pName; }

private:
    kivText* MakeText(int slot, const std::string& text, int x, int y, int width);

    Bowler& m_bowler;
    std::array<kivText*, 31> m_apMarks{};
    BowlerName* m_pName = nullptr;
};

class Bowler {
public:
    Bowler(SolitaireHost& host, int seat) : m_host(host), m_nSeat(seat) {}
    ~Bowler();
    Bowler(const Bowler&) = delete;
    Bowler& operator=(const Bowler&) = delete;

    // A new game: empty frames, the sheet made once and shown for a human seat.
    void Reset();
    // The pins of a throw (-1: the current throw and frame): the strike sound, the frame's
    // scores and the sheet's marks.
    void RecordThrow(int pins, int throwIndex = -1, int frame = -1);
    int GetThrowPins(int throwIndex, int frame = -1) const;
    int GetFrameScore(int frame) const;
    // True while the frame goes on; false when it is over.
    bool AdvanceThrow();
    bool IsStrikeFrame(int frame = -1) const;
    bool IsSpareFrame(int frame = -1) const;

    int GetSeat() const { return m_nSeat; }
    const BowlingFrame& GetFrame(int frame) const { return m_aFrames[frame]; }
    BowlingScoreSheet* GetScoreSheet() const { return m_pScoreSheet.get(); }

    int32_t m_nFrame = 0;
    int32_t m_nThrow = 0;

private:
    void UpdateScores(int frame);
    void ScoreBonusFrame(int frame);

    SolitaireHost& m_host;
    const int m_nSeat;
    std::array<BowlingFrame, kBowlingFrames> m_aFrames{};
    std::unique_ptr<BowlingScoreSheet> m_pScoreSheet;
};
