// The environment dialog: animations, sound effects, background noise, the intro movie, reward
// warnings, the characters' speech and attitude, the game speed and the background music of
// the signed-in player. Which options show follows the shell's product switches. OK and Apply
// store them; Cancel changes nothing.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"
#include "kivlib/kivlistbox.h"
#include "shell/helpgroupbox.h"

class EnvironmentDialog;
class kivEvent;

// Control ids.
enum : int32_t {
    ED_BUTTON_OK = 0,
    ED_BUTTON_CANCEL = 1,
    ED_BUTTON_APPLY = 2,
    ED_CHECKBOX_SPEECH = 3,
    ED_CHECKBOX_ANIMATIONS = 4,
    ED_CHECKBOX_NOISE = 5,
    ED_CHECKBOX_SOUNDS = 6,
    ED_CHECKBOX_MOVIE = 7,
    ED_CHECKBOX_WARNINGS = 8,
    ED_SLIDER_ATTITUDE = 10,
    ED_SLIDER_SPEED = 11,
    ED_LISTBOX_BACKGROUDMUSIC = 12,
    ED_CHECKBOX_MUSIC = 13,
    ED_SLIDER_VOLUME = 14,
};

// A music row: the track's music number, -1 for the random choice.
class MusicListText : public kivListBoxItem {
public:
    explicit MusicListText(int32_t music) : m_nMusic(music) {}
    int32_t m_nMusic;
};

class EnvironmentDialog : public kivDialogBox {
public:
    EnvironmentDialog();
    ~EnvironmentDialog() override;

    // Builds the controls the product offers, then shows the current values.
    void Init() override;
    static int GetSpeedTop() { return 161; }
    // With more than one track the music choice is a list, else a volume slider.
    static bool HasMusicList();

    void ShowValues();
    void ApplyChanges();
    virtual void OnApplied() {}
    // The help key of the control under the event; null over none.
    const char* GetRolloverHelpKey(kivEvent& event);
    void OnButtonClicked(int32_t id) override;

    void FillMusicList();
    // The first row with the player's music choice; none when no row has it.
    void SelectCurrentMusic();
    // The selected row's music number; false without a selection.
    bool GetSelectedMusic(int32_t& music);
    HelpGroupBox* GetHelpBox() const { return m_poHelpBox; }

private:
    void AddOptionCheckBox(int32_t id, const char* key, int32_t x, int32_t y);
    void AddOptionSlider(int32_t id, int32_t x, int32_t y);
    void AddSliderLabels(const char* title, const char* low, const char* high, int32_t top);
    bool IsChecked(int32_t id);
    void Close();

    HelpGroupBox* m_poHelpBox = nullptr;
};
