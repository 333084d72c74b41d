// Bowling: ten pins and two gutters played with one deck. Each card turned from the stock onto
// the ball pile goes on a pin (the pins' ranks rise with their place) or into a gutter; a throw
// ends when every pin is down or its gutter is full. One to four bowlers, the human seats in
// seat order, bowl ten frames in turn by the ten-pin rules; bowler 0 wins with 230 or more.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "Card/solitaire/bowling/bowler.h"
#include "Card/solitaire/solhand.h"
#include "Card/solitaire/solvariant.h"

class kivView;

constexpr int kBowlerMarkerView = 2526;
constexpr uint32_t kBowlerBlinkMs = 300;

class Bowling : public SolVariant {
public:
    explicit Bowling(SolitaireHost& host);
    // Deletes the bowlers and the marker.
    ~Bowling() override;

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* GetWastePile() override { return GetHand(kBall); }
    void StartPlay() override;
    int FindFoundationFor(SolCard* card) override;
    int FindTableauFor(SolCard* card) override;
    void CheckGameOver() override;
    int GetSaveRecordSize() override;
    void WriteSaveRecord(uint8_t* record) override;
    void RestoreSaveRecord(const uint8_t* record) override;
    bool IsSaveRecordSound(const uint8_t* record) override;
    bool IsOverOrUntouched() override;
    void ApplyOptions() override;
    bool IsWon() override;
    // The room's tick: the marker blinks over the current bowler's sheet.
    void HandleTimedClick() override;
    void SetupPlayers() override;
    int GetLastFrameScore() override;

    // The clock the marker blinks by (milliseconds; wraps); the platform's monotonic clock
    // unless replaced.
    void SetClock(std::function<uint32_t()> clock) { m_clock = std::move(clock); }
    // The seat of bowler `index` (the index-th human seat), -1 when there is none.
    int GetBowlerSeat(int index) const;
    Bowler* GetBowler(int seat) const { return m_apBowlers[seat].get(); }
    Bowler* GetCurrentBowler() const;
    bool AreAllPinsDown();
    kivView* GetBowlerMarker() const { return m_pBowlerMarker.get(); }

    static constexpr int kPins = 10;
    static constexpr int kBall = 10;
    static constexpr int kFirstGutter = 11;
    static constexpr int kSecondGutter = 12;

    uint8_t m_bTwoCardGutters = 0;
    int32_t m_nBowlerCount = 1;
    int32_t m_nCurrentBowler = 0;
    uint32_t m_nLastBlinkTick = 0;

protected:
    SolHand* NewPile() override;

private:
    int CountHumanSeats() const;
    int CountPinsThisThrow(const Bowler& bowler);
    bool IsThrowOver(const Bowler& bowler);
    void ClearMoveHistory();
    void EndFrame();
    void LogBowlerScores();
    void ResetPins();
    void ShowBowlerMarker();
    void SetGutterSize();

    std::array<std::unique_ptr<Bowler>, 4> m_apBowlers;
    std::unique_ptr<kivView> m_pBowlerMarker;
    std::function<uint32_t()> m_clock;
};

class BowlingHand : public SolHand {
public:
    using SolHand::SolHand;
    void Layout(int index) override;
    bool CanAccept(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
