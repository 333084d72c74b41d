// The two switches of the Crazy Eights build: the Mau-Mau rule set (off) and the game's own
// artwork (on). The program never changes them; tests flip them to run the branches they select.
#pragma once

struct CrazySwitches {
    bool mauMauRules = false;
    bool ownArtwork = true;
};

const CrazySwitches& GetCrazySwitches();
// Tests only; set them back before the test ends.
void SetCrazySwitchesForTesting(const CrazySwitches& switches);

// Sets the switches for a test's scope and puts them back at its end.
class CrazySwitchesForTest {
public:
    explicit CrazySwitchesForTest(const CrazySwitches& switches) : m_saved(GetCrazySwitches()) {
        SetCrazySwitchesForTesting(switches);
    }
    ~CrazySwitchesForTest() { SetCrazySwitchesForTesting(m_saved); }
    CrazySwitchesForTest(const CrazySwitchesForTest&) = delete;
    CrazySwitchesForTest& operator=(const CrazySwitchesForTest&) = delete;

private:
    CrazySwitches m_saved;
};
