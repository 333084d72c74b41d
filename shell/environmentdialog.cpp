/*
 * Builds and runs the shell's options dialog for the current player. Init lays out the controls
 * that the shell's switches allow, then ShowValues copies the current settings into them.
 * ApplyChanges goes the other way when OnOkCancelApply calls for it, then saves the player, starts
 * the background music and tells the room. Building, showing and applying depend on the same
 * switches, so a change to one condition has to be carried through all three.
 */
#include "shell/environmentdialog.h"

#include <iterator>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivslider.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

using namespace dialoglook;

constexpr int32_t kRowStep = 25;
constexpr int32_t kSliderMax = 10;

Shell* TheShell() {
    return GetShell();
}

// These tests share one pattern: without a shell they answer false, so the optional control is
// neither built nor read.
bool OffersNoise() {
    return TheShell() && TheShell()->HasBackgroundNoise();
}
bool OffersMovie() {
    return TheShell() && TheShell()->HasIntroMovieOption();
}
bool OffersWarnings() {
    return TheShell() && TheShell()->AreRewardsEnabled();
}
bool OffersCharacters() {
    return TheShell() && TheShell()->GetNumAICharacters() > 0;
}
bool OffersSpeed() {
    return TheShell() && TheShell()->HasSpeedOption();
}
// One track is enough here, while HasMusicList wants two: 0 tracks give no music block, 1 gives a
// check box and a volume slider, 2 or more give a check box and a list.
bool OffersMusic() {
    return TheShell() && TheShell()->GetNumMusicTracks() > 0;
}

}  // namespace

EnvironmentDialog::EnvironmentDialog() : kivDialogBox(true, nullptr) {
    SetPicture(pictures::kDialogFrame, 0);
    m_bClaimAllEvents = true;
}

EnvironmentDialog::~EnvironmentDialog() {
    // The help box goes before the plane takes its features apart.
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
}

bool EnvironmentDialog::HasMusicList() {
    return TheShell() && TheShell()->GetNumMusicTracks() > 1;
}

void EnvironmentDialog::AddOptionCheckBox(int32_t id, const char* key, int32_t x, int32_t y) {
    AddCheckBox(nullptr, id, pictures::kCheckBox, x, y, 2, GetString(key), kRowFont, kRowSelectedFont,
                kRowDisabledFont, -1, 20, 0);
}

void EnvironmentDialog::AddOptionSlider(int32_t id, int32_t x, int32_t y) {
    AddSlider(nullptr, id, pictures::kSliderRuler, x, y, 2, pictures::kSliderThumb, 20, -2, 198, 1, 0,
              kSliderMax);
}

// The block's title above a slider and the words under its two ends.
void EnvironmentDialog::AddSliderLabels(const char* title, const char* low, const char* high, int32_t top) {
    // The offsets count from the same top that the slider gets, so both calls need one value: a
    // top of 71 puts the title at 73 and the end words at 114.
    AddText(nullptr, -1, GetString(title), kHeadingFont, 212, 20, 283, top + 2, 2,
            ALIGN_HCENTER | ALIGN_VCENTER, -1);
    AddText(nullptr, -1, GetString(low), kRowFont, 61, 15, 288, top + 43, 2, ALIGN_LEFT | ALIGN_VCENTER, -1);
    AddText(nullptr, -1, GetString(high), kRowFont, 100, 15, 392, top + 43, 2, ALIGN_RIGHT | ALIGN_VCENTER,
            -1);
}

void EnvironmentDialog::Init() {
    // Etched rules: the column rule and the rule above the buttons.
    AddVerticalRule(259, 35, 342);
    AddHorizontalRule(3, 384, 514);
    AddTitle(*this, -1, GetString("SID_SHELL_ENVIRONMENT"));
    AddOkCancelApply(*this, 244, 390);

    // General column.
    const int32_t noiseRows = OffersNoise() ? 0 : 1;
    // noiseRows is the number of missing noise rows, 0 or 1, and pulls the later rows up. With
    // noise the movie box is at 57 + 3 * 25 = 132 and the warnings box at 157; without it they are
    // at 107 and 132.
    AddOptionCheckBox(ED_CHECKBOX_ANIMATIONS, "SID_SHELL_ANIMATIONS", 14, 57);
    AddOptionCheckBox(ED_CHECKBOX_SOUNDS, "SID_SHELL_SOUNDEFFECTS", 14, 57 + kRowStep);
    if (OffersNoise())
        AddOptionCheckBox(ED_CHECKBOX_NOISE, "SID_SHELL_BACKGROUNDNOISE", 14, 57 + 2 * kRowStep);
    if (OffersMovie())
        AddOptionCheckBox(ED_CHECKBOX_MOVIE, "SID_SHELL_SHOWINTROMOVIE", 14, 57 + (3 - noiseRows) * kRowStep);
    if (OffersWarnings())
        AddOptionCheckBox(ED_CHECKBOX_WARNINGS, "SID_SHELL_SHOWREWARDSWARNINGS", 14,
                          57 + (4 - noiseRows) * kRowStep);
    // The frame loses 25 for a missing noise row and 25 for a missing warnings row: 142 with both,
    // 117 with one, 92 with neither.
    const int32_t generalHeight = 142 - kRowStep * noiseRows - (OffersWarnings() ? 0 : kRowStep);
    AddGroupFrame(*this, GetString("SID_SHELL_GENERAL"), 9, 44, 243, generalHeight);

    if (OffersCharacters()) {
        AddOptionCheckBox(ED_CHECKBOX_SPEECH, "SID_SHELL_CHARACTERSPEECH", 281, 50);
        AddSliderLabels("SID_SHELL_ATTITUDE", "SID_SHELL_SERIOUS", "SID_SHELL_TALKATIVE", 71);
        AddOptionSlider(ED_SLIDER_ATTITUDE, 281, 71);
        AddGroupFrame(*this, nullptr, 267, 44, 243, 100);
    }

    if (OffersSpeed()) {
        // The frame starts 8 above this top: 161 gives 153, and with a height of 81 it ends at
        // 234, above the music frame at 240 or 244.
        const int32_t top = GetSpeedTop();
        AddSliderLabels("SID_SHELL_SPEED", "SID_SHELL_SLOW", "SID_SHELL_FAST", top);
        AddOptionSlider(ED_SLIDER_SPEED, 281, top);
        AddGroupFrame(*this, nullptr, 267, top - 8, 243, 81);
    }

    if (OffersMusic()) {
        if (HasMusicList()) {
            AddOptionCheckBox(ED_CHECKBOX_MUSIC, "SID_SHELL_BACKGROUNDMUSIC", 281, 248);
            kivListBox* list = AddSixRowList(*this, nullptr, ED_LISTBOX_BACKGROUDMUSIC, 272, 246, 2);
            list->SetDisabledItemMessage(GetString("SID_SHELL_REWARDS_MUSIC_UNAVAILABLE"),
                                         GetString("SID_SHELL_REWARDS_WARNING"));
            // The list stands in a group as wide as the ones above it.
            AddGroupFrame(*this, nullptr, 267, 240, 243, 138);
        } else {
            AddOptionCheckBox(ED_CHECKBOX_MUSIC, "SID_SHELL_BACKGROUNDMUSIC", 281, 251);
            AddSliderLabels("SID_SHELL_VOLUME", "SID_SHELL_LOW", "SID_SHELL_HIGH", 271);
            AddOptionSlider(ED_SLIDER_VOLUME, 281, 271);
            AddGroupFrame(*this, nullptr, 267, 244, 243, 100);
        }
    }

    // The help box is owned by the dialog and its callback holds this, so it must not outlive the
    // dialog. The null test keeps a second Init from making another one.
    if (!m_poHelpBox) {
        m_poHelpBox = new HelpGroupBox([this](kivEvent& event) { return GetRolloverHelpKey(event); });
        m_poHelpBox->SetPlane(this);
        SetupHelpBox(*m_poHelpBox, 9, 284, 243, 83);
    }
    m_poHelpBox->Show();

    ShowValues();
}

// A control that was not built reads as unchecked. ApplyChanges therefore tests the switch before
// it stores an optional box, or an option that is not offered would be written as 0.
bool EnvironmentDialog::IsChecked(int32_t id) {
    kivCheckBox* box = GetCheckBox(id);
    return box && box->IsChecked();
}

void EnvironmentDialog::FillMusicList() {
    kivListBox* list = GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    if (!list) {
        Assert("GetListBox(ED_LISTBOX_BACKGROUDMUSIC)", __FILE__, __LINE__);
        return;
    }
    Shell* shell = TheShell();
    // Emptied first, so a repeat call makes no duplicate rows; the selection then has to be made
    // again with SelectCurrentMusic.
    list->RemoveAllItems();
    for (int i = 0; shell && i < shell->GetNumMusicTracks(); ++i) {
        // Two numbers are in play: i is the track's place in the shell's list, music is the number
        // that the row keeps and the player's settings store. The name goes by the music number,
        // the availability by the place.
        const int32_t music = shell->GetMusicTrack(i);
        kivListBoxItem* row = list->AddItem(new MusicListText(music), shell->GetMusicName(music), -1, 0);
        row->SetEnabled(shell->IsMusicTrackAvailable(i));
    }
    // Sorting comes before the random row is added, so that row stays last whatever its text.
    list->SortItems();
    list->AddItem(new MusicListText(-1), GetString("SID_SHELL_RANDOM"), -1, 0);
}

// Matches by the number in the row and not by position, since sorting may have moved the rows. A
// choice of -1 finds the random row.
void EnvironmentDialog::SelectCurrentMusic() {
    kivListBox* list = GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    Shell* shell = TheShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    if (!list || !player || player->IsEmpty()) return;
    const int32_t choice = player->GetMusicChoice();
    for (int32_t i = 0; i < list->GetNumItems(); ++i) {
        auto* row = dynamic_cast<MusicListText*>(list->GetItem(i));
        if (!row || row->m_nMusic != choice) continue;
        // A track the player may no longer have is not selected, so no warning pops up here.
        if (row->IsEnabled()) list->SetSelection(i, true);
        return;
    }
}

bool EnvironmentDialog::GetSelectedMusic(int32_t& music) {
    kivListBox* list = GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    auto* row = list ? dynamic_cast<MusicListText*>(list->GetItem(list->GetSelection())) : nullptr;
    if (!row) return false;
    music = row->m_nMusic;
    return true;
}

// Boxes are only checked here, never cleared, so the method counts on boxes that are still
// unchecked. The list must be filled before SelectCurrentMusic searches it.
void EnvironmentDialog::ShowValues() {
    Shell* shell = TheShell();
    if (!shell) return;
    auto check = [this](int32_t id, bool on) {
        if (kivCheckBox* box = GetCheckBox(id); box && on) box->Check();
    };
    if (HasMusicList()) FillMusicList();
    check(ED_CHECKBOX_SPEECH, OffersCharacters() && shell->IsSpeechOn(false));
    check(ED_CHECKBOX_ANIMATIONS, shell->AreAnimationsOn());
    check(ED_CHECKBOX_SOUNDS, shell->AreSoundsOn());
    if (OffersMusic()) {
        check(ED_CHECKBOX_MUSIC, shell->IsMusicOn());
        if (HasMusicList())
            SelectCurrentMusic();
        else if (kivSlider* volume = GetSlider(ED_SLIDER_VOLUME))
            volume->SetValue(shell->GetMusicVolume(), true);
    }
    check(ED_CHECKBOX_NOISE, OffersNoise() && shell->IsNoiseOn());
    // The shell keeps the opposite sense, skip instead of show, so the value is turned round here
    // and back again in ApplyChanges.
    check(ED_CHECKBOX_MOVIE, OffersMovie() && !shell->IsSkipMovie());
    Player* player = shell->GetCurrentPlayer();
    check(ED_CHECKBOX_WARNINGS, OffersWarnings() && player && player->m_settings.m_bRewardWarnings != 0);
    if (kivSlider* attitude = GetSlider(ED_SLIDER_ATTITUDE))
        attitude->SetValue(shell->GetAttitudeLevel(), true);
    // Pace runs against the slider: a pace of 3 shows as 10 - 3 = 7, and ApplyChanges turns 7 back
    // into 3.
    if (kivSlider* speed = GetSlider(ED_SLIDER_SPEED))
        speed->SetValue(kSliderMax - shell->GetPaceSetting(0), true);
    // The music can be changed only at a game's table.
    if (kivListBox* list = GetListBox(ED_LISTBOX_BACKGROUDMUSIC); list && !shell->IsGameRoom(-1))
        list->DisableScrolling();
}

// Nothing is stored without a non-empty current player, not even the movie option, which is kept
// in the application's settings and the shell and not in the player's.
void EnvironmentDialog::ApplyChanges() {
    Shell* shell = TheShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    if (!player || player->IsEmpty()) return;
    GameSettings& settings = player->m_settings;
    if (OffersCharacters()) settings.m_bSpeech = IsChecked(ED_CHECKBOX_SPEECH) ? 1 : 0;
    settings.m_bAnimations = IsChecked(ED_CHECKBOX_ANIMATIONS) ? 1 : 0;
    if (OffersMusic()) {
        int32_t music = 0;
        if (HasMusicList()) {
            // Without a selection the stored choice stays. That happens when the player's track is
            // unavailable, for SelectCurrentMusic then selects nothing.
            if (GetSelectedMusic(music)) settings.m_nMusic = music;
        } else if (kivSlider* volume = GetSlider(ED_SLIDER_VOLUME)) {
            settings.m_nMusicVolume = volume->GetValue();
        }
        settings.m_bMusic = IsChecked(ED_CHECKBOX_MUSIC) ? 1 : 0;
    }
    if (OffersNoise()) settings.m_bBackgroundNoise = IsChecked(ED_CHECKBOX_NOISE) ? 1 : 0;
    settings.m_bSounds = IsChecked(ED_CHECKBOX_SOUNDS) ? 1 : 0;
    if (kivSlider* attitude = GetSlider(ED_SLIDER_ATTITUDE))
        settings.m_nAttitude = static_cast<int8_t>(attitude->GetValue());
    if (kivSlider* speed = GetSlider(ED_SLIDER_SPEED))
        settings.m_nPace = static_cast<int8_t>(kSliderMax - speed->GetValue());
    if (OffersMovie()) {
        const bool show = IsChecked(ED_CHECKBOX_MOVIE);
        if (pApp && pApp->GetSettings()) pApp->GetSettings()->SetInt("SkipMovie", show ? 0 : 1);
        shell->SetSkipMovie(!show);
    }
    if (OffersWarnings()) {
        settings.m_bRewardWarnings = IsChecked(ED_CHECKBOX_WARNINGS) ? 1 : 0;
        player->Save();
    }
    // The hook runs after the settings are filled and before this save, so player settings changed
    // by a derived dialog are saved with the rest. Music and room come last and so find the new
    // settings in place.
    OnApplied();
    shell->SaveCurrentPlayer();
    shell->StartBackgroundMusic();
    if (Room* room = shell->GetCurrentRoom()) room->OnEnvironmentChanged();
}

// The table is built afresh on each call, so it holds the controls as they are now. The music list
// is matched through its background feature.
const char* EnvironmentDialog::GetRolloverHelpKey(kivEvent& event) {
    kivListBox* list = GetListBox(ED_LISTBOX_BACKGROUDMUSIC);
    Shell* shell = TheShell();
    return FindRolloverHelp(
        {
            {GetButton(ED_BUTTON_OK), "SID_SHELL_ENVIRONMENT_ROLLOVER_OK"},
            {GetButton(ED_BUTTON_CANCEL), "SID_SHELL_ENVIRONMENT_ROLLOVER_CANCEL"},
            {GetButton(ED_BUTTON_APPLY), "SID_SHELL_ENVIRONMENT_ROLLOVER_APPLY"},
            {GetCheckBox(ED_CHECKBOX_SPEECH), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEECH"},
            {GetCheckBox(ED_CHECKBOX_ANIMATIONS), "SID_SHELL_ENVIRONMENT_ROLLOVER_ANIMATIONS"},
            {GetCheckBox(ED_CHECKBOX_MUSIC), "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC"},
            {GetCheckBox(ED_CHECKBOX_NOISE), "SID_SHELL_ENVIRONMENT_ROLLOVER_NOISE"},
            {GetCheckBox(ED_CHECKBOX_SOUNDS), "SID_SHELL_ENVIRONMENT_ROLLOVER_SOUNDS"},
            {GetCheckBox(ED_CHECKBOX_MOVIE), "SID_SHELL_ENVIRONMENT_ROLLOVER_MOVIE"},
            {GetCheckBox(ED_CHECKBOX_WARNINGS), "SID_SHELL_ENVIRONMENT_ROLLOVER_WARNINGS"},
            {GetSlider(ED_SLIDER_ATTITUDE), "SID_SHELL_ENVIRONMENT_ROLLOVER_ATTITUDE"},
            {GetSlider(ED_SLIDER_SPEED), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEED"},
            {GetSlider(ED_SLIDER_VOLUME), "SID_SHELL_ENVIRONMENT_ROLLOVER_VOLUME"},
            {list ? static_cast<kivFeature*>(list->GetBackground()) : nullptr,
             shell && shell->IsMusicPerGame() ? "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE_SOMEGAMES"
                                              : "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE"},
        },
        event);
}

// With a current room the closing is left to the room; Dispose is used only without one. Treat the
// dialog as gone after this call.
void EnvironmentDialog::Close() {
    Room* room = TheShell() ? TheShell()->GetCurrentRoom() : nullptr;
    if (room)
        room->CloseEnvironmentDialog();
    else
        Dispose();
}

void EnvironmentDialog::OnButtonClicked(int32_t id) {
    // A check box's click arrives here as well: it stays with the dialog, for the room would
    // hand its number on to a table button of the same number.
    OnOkCancelApply(
        id, [this](bool) { ApplyChanges(); }, [this] { Close(); });
}
