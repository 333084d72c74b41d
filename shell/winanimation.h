// The celebration a game plays on a win: one of fourteen short scenes drawn over the table by
// an actor on the room's main plane and its script, with the sprites each scene makes. When
// the scene is over everything it made goes, the paused music resumes and the caller is cued.
#pragma once

#include <cstdint>
#include <string>

#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"

class kivText;

constexpr int kWinAnimationVariants = 14;
constexpr int kWinAnimationActors = 65;

struct WinAnimationVariant {
    int32_t view;
    int32_t sound;
    int32_t x;
    int32_t y;
    int32_t cycleSpeed;
};

// The variant's row; variant 0's for a number outside 0 to 13.
const WinAnimationVariant& GetWinAnimationVariant(int variant);

class WinAnimation : public kivActor {
public:
    WinAnimation();
    // Deletes what the scene made and silences every sound.
    ~WinAnimation() override;

    void OnCelChanged() override {}

    // Variant -1 picks one at random; the winner's name comes from the player in that seat.
    void Start(kivScript* caller, int seat, int variant);
    // Hides the actor, resumes the paused music, deletes what the scene made and cues the
    // caller. The sounds go on.
    void Stop();

    bool IsRunning() const { return m_bRunning; }
    int GetVariant() const { return m_nVariant; }
    int32_t GetSound() const { return m_nSound; }
    kivScript* GetCaller() const { return m_poCaller; }
    kivText* GetNameText() const { return m_poNameText; }
    const std::string& GetWinnerName() const { return m_sWinnerName; }
    void SetMusicToResume(int music) { m_nMusicToResume = music; }
    int GetMusicToResume() const { return m_nMusicToResume; }

    // The scene's sprites by role; null when not in use.
    kivActor* GetActor(int index) const;
    // A hidden actor on the animation's plane in the slot (replacing one there).
    kivActor* MakeActor(int index, int32_t view, int32_t x, int32_t y, int32_t priority);
    // Counters the scenes keep between states.
    int32_t m_nCount = 0;
    int32_t m_nTargetX = 0;

private:
    void DeleteSceneParts();

    kivScript* m_poCaller = nullptr;
    kivText* m_poNameText = nullptr;
    kivActor* m_apActors[kWinAnimationActors] = {};
    int32_t m_nView = 0;
    int32_t m_nSound = 0;
    int m_nMusicToResume = -1;
    // Copied: the seat's player may go while the scene runs.
    std::string m_sWinnerName;
    bool m_bRunning = false;
    int m_nVariant = 0;
};

// Runs the scene of its animation's variant, one state per cue.
class WinAnimationScript : public kivScript {
public:
    void HandleState() override;
};
