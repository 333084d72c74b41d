/*
 * Fills a settings page from a SkatState, keeps its dependent controls in step, and later compares
 * or stores the choices made. Building the page returns the drop-list item for the stored game
 * length, and the restart check takes that item back as shownGameLength. While the page is open,
 * each change of the Kontra or Ramsch control enables or disables the controls under it. The
 * restart check compares the controls with the stored values, so it has to run before the choices
 * are applied; afterwards the stored options would already match.
 */
#include "Card/skat/skatsettingspage.h"

#include "Card/cardsettingshelp.h"
#include "Card/skat/skatstate.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivtab.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

// clang-format off
const RolloverHelpEntry SkatRoomOptionHelp[SKAT_OPTION_HELP_COUNT] = {
    {3, 0, 'C', "SID_CARD_CLAIMTRICKS"},
    {4, 0, 'C', "SID_SKAT_ROLLOVER2"},
    {5, 0, 'C', "SID_SKAT_ROLLOVER3"},
    {6, 0, 'C', "SID_SKAT_ROLLOVER4"},
    {7, 0, 'C', "SID_SKAT_ROLLOVER5"},
    {8, 0, 'C', "SID_SKAT_ROLLOVER6"},
    {9, 0, 'C', "SID_SKAT_ROLLOVER7"},
    {10, 0, 'C', "SID_SKAT_ROLLOVER8"},
    {12, 0, 'R', "SID_SKAT_ROLLOVER9"},
    {12, 1, 'R', "SID_SKAT_ROLLOVER10"},
    {12, 2, 'R', "SID_SKAT_ROLLOVER11"},
    {14, 0, 'R', "SID_SKAT_ROLLOVER12"},
    {14, 1, 'R', "SID_SKAT_ROLLOVER13"},
    {15, 0, 'C', "SID_SKAT_ROLLOVER14"},
    {1, 0, 'D', "SID_SKAT_ROLLOVER15"},
    {16, 1, 'D', "SID_SKAT_ROLLOVER16"},
    {11, 2, 'D', "SID_SKAT_ROLLOVER17"},
};
// clang-format on

namespace skat_settings {

constexpr int kLabelX = 10;
constexpr int kListX = 115;

// Both controls are switched together, from building the page and from a change of the Ramsch
// choice alike. SkatApplySettings and SkatSettingsNeedRestart skip the same two options when
// Ramsch is off.
void SetRamschControls(SettingsDialog* dialog, bool enabled) {
    if (enabled) {
        dialog->EnableRadioGroup(SKAT_OPTION_SKAT_TAKEN_BY);
        dialog->EnableCheckBox(SKAT_OPTION_SHOOT_THE_MOON);
    } else {
        dialog->DisableRadioGroup(SKAT_OPTION_SKAT_TAKEN_BY);
        dialog->DisableCheckBox(SKAT_OPTION_SHOOT_THE_MOON);
    }
}

void AddLabel(SettingsDialog* dialog, const char* key, int y) {
    kivText* label = dialog->AddText(nullptr, -1, GetString(key), 31, 100, 16, kLabelX, y, 31, 6, -1);
    if (kivTab* tab = dialog->GetSettingsTab()) tab->AddPageView(label);
}

}  // namespace skat_settings

// The entry is tested as a row of SkatRoomOptionHelp, not as an option number: rows 1 to 4 are
// options 4 to 7, rows 8 to 13 the Ramsch group, the skat receiver and the moon box, row 16 the
// game length. Reordering that table means changing these ranges, which name the same options
// SkatSettingsNeedRestart compares.
bool SkatSettingsHelpText::OptionNeedsRestart(int entry) {
    if (entry < 0 || IsShownRoomGameOver()) return false;
    return (entry >= 1 && entry <= 4) || (entry >= 8 && entry <= 13) || entry == 16;
}

void SkatSettingsHelpText::HandleEvent(kivEvent& event) {
    const int entry =
        SettingsDialog::ShowRolloverHelp(this, event, nullptr, SKAT_OPTION_HELP_COUNT, SkatRoomOptionHelp);
    // Told false as well as true on each event, so the note follows the entry just found.
    ShowSettingsRestartNote(*this, OptionNeedsRestart(entry));
}

// The game type is tested first because GetPointsToWin and GetNumberOfHands each assert when the
// stored type is the other one.
int SkatGameLengthItem(const SkatState& state) {
    if (state.GetGameType() == SKAT_GAMETYPE_POINTS) {
        if (state.GetPointsToWin() == 1000) return SKAT_ITEM_1000_POINTS;
        if (state.GetPointsToWin() != 500) Assert("false", "skatroom", __LINE__);
        return SKAT_ITEM_500_POINTS;
    }
    // The four hands items are numbered in a row, so 24 hands is 3118010 + 2 = 3118012.
    switch (state.GetNumberOfHands()) {
        case 6:
            return SKAT_ITEM_6_HANDS;
        case 12:
            return SKAT_ITEM_6_HANDS + 1;
        case 24:
            return SKAT_ITEM_6_HANDS + 2;
        case 36:
            return SKAT_ITEM_36_HANDS;
        default:
            // A count that is not on the list is reported and shown as 12 hands, so the list still
            // gets a valid item.
            Assert("false", "skatroom", __LINE__);
            return SKAT_ITEM_6_HANDS + 1;
    }
}

// The controls are added first and given their stored values afterwards, since the values are set
// by option number. A null dialog or state gives 0, which is no game-length item.
int SkatBuildSettingsPage(SettingsDialog* dialog, const SkatState* state) {
    using namespace skat_settings;
    if (!dialog || !state) return 0;
    dialog->AddGroupBox(SKAT_OPTION_GAME_GROUP, GetString("SID_GENERIC_GAMEOPTIONS"), 9, 69, 269, 299);
    struct Box {
        int option;
        const char* key;
        int x;
        int y;
    };
    // The bid-18 box is indented, x 30 against 18, because it depends on the Kontra box above it.
    static const Box kBoxes[] = {
        {SKAT_OPTION_FINISH_EARLY, "SID_SKAT_FINISHEARLY", 18, 90},
        {SKAT_OPTION_SCHENKEN, "SID_SKAT_ALLOWSCHENKEN", 18, 110},
        {SKAT_OPTION_KONTRA, "SID_SKAT_ALLOWREKONTRA", 18, 130},
        {SKAT_OPTION_KONTRA_BID18, "SID_SKAT_KONTRAONLYONBID18", 30, 150},
        {SKAT_OPTION_ANNOUNCEMENTS, "SID_SKAT_ALWAYSANNOUNCEMENTS", 18, 170},
        {SKAT_OPTION_SHOW_KEYS, "SID_SKAT_SHOWKEYS", 18, 190},
        {SKAT_OPTION_POINTS_TAKEN, "SID_SKAT_SHOWPTSTAKEN", 18, 210},
        {SKAT_OPTION_LEGAL_WINNING, "SID_SKAT_SHOWLEGALANDWINNING", 18, 230},
    };
    for (const Box& box : kBoxes) dialog->AddCheckBox(box.option, GetString(box.key), box.x, box.y);
    // Each label lies 4 lower than its list, 274 beside 270, so the two have to be moved together.
    AddLabel(dialog, "SID_SKAT_GAME_LENGTH_COLON", 274);
    dialog->AddDropList(SKAT_OPTION_GAME_LENGTH, SKAT_MENU_GAME_LENGTH, kListX, 270);
    AddLabel(dialog, "SID_SKAT_SKILL_LEVEL_COLON", 304);
    dialog->AddDropList(SKAT_OPTION_SKILL, SKAT_MENU_SKILL, kListX, 300);
    AddLabel(dialog, "SID_SKAT_CARD_SORTING_COLON", 334);
    dialog->AddDropList(SKAT_OPTION_SORTING, SKAT_MENU_SORTING, kListX, 330);

    const int length = SkatGameLengthItem(*state);
    dialog->SetDropListSelection(SKAT_OPTION_GAME_LENGTH, length);
    int skill = state->GetSkillLevel();
    if (skill < SKAT_SKILL_POOR || skill > SKAT_SKILL_EXPERT) {
        Assert("false", "skatroom", __LINE__);
        skill = 2;
    }
    // Levels count from 1 and items from SKAT_ITEM_BEGINNER: level 3 gives 3118006 + 3 - 1 =
    // 3118008, the expert item.
    dialog->SetDropListSelection(SKAT_OPTION_SKILL, SKAT_ITEM_BEGINNER + skill - 1);
    dialog->SetDropListSelection(SKAT_OPTION_SORTING,
                                 state->GetCardSorting() ? SKAT_ITEM_ASCENDING : SKAT_ITEM_DESCENDING);

    // The order has to follow the SKATR_ values, since the item number is stored as the Ramsch
    // version and read back unchanged.
    static const char* const kRamsch[] = {"SID_SKAT_NONE_CAP", "SID_SKAT_RAMSCH", "SID_SKAT_SCHIEBERAMSCH"};
    dialog->AddRadioGroupByKeys(SKAT_OPTION_RAMSCH, GetString("SID_SKAT_RAMSCHOPTIONS"), 285, 69, 226, 3,
                                kRamsch, 380);
    // Item 1 stands for GetSkatToLastTrick being true, item 0 for false.
    static const char* const kTakenBy[] = {"SID_SKAT_GETSKATHIGHPLAYER", "SID_SKAT_GETSKATLASTTRICKWINNER"};
    // Each frame, title included, below the one before it, the help at the foot of the page.
    dialog->AddRadioGroupByKeys(SKAT_OPTION_SKAT_TAKEN_BY, GetString("SID_SKAT_SKATTAKENBY_COLON"), 285, 150,
                                226, 2, kTakenBy, -1);
    dialog->AddCheckBox(SKAT_OPTION_SHOOT_THE_MOON, GetString("SID_SKAT_SHOOTTHEMOON"), 293, 220);
    dialog->AddHelpBox(SKAT_OPTION_HELP, 285, 248, 226, 6, new SkatSettingsHelpText);

    // This array and the next run in parallel, so a new option needs an entry at the same place in
    // both and a higher loop bound. The bid-18 box is left out because its state also hangs on
    // Kontra.
    const bool checks[] = {
        state->GetFinishEarly(),         state->GetAllowSchenken(), state->GetAllowKontra(),
        state->GetAlwaysAnnouncements(), state->GetShowKeys(),      state->GetShowPointsTaken(),
        state->GetShowLegalAndWinning(), state->GetShootTheMoon()};
    const int options[] = {SKAT_OPTION_FINISH_EARLY,  SKAT_OPTION_SCHENKEN,      SKAT_OPTION_KONTRA,
                           SKAT_OPTION_ANNOUNCEMENTS, SKAT_OPTION_SHOW_KEYS,     SKAT_OPTION_POINTS_TAKEN,
                           SKAT_OPTION_LEGAL_WINNING, SKAT_OPTION_SHOOT_THE_MOON};
    for (int i = 0; i < 8; i++)
        if (checks[i]) dialog->CheckCheckBox(options[i]);
    if (state->GetAllowKontra()) {
        if (state->GetKontraOnlyOnBid18()) dialog->CheckCheckBox(SKAT_OPTION_KONTRA_BID18);
    } else {
        dialog->DisableCheckBox(SKAT_OPTION_KONTRA_BID18);
    }
    dialog->SetRadioSelection(SKAT_OPTION_RAMSCH, state->GetRamschVersion());
    dialog->SetRadioSelection(SKAT_OPTION_SKAT_TAKEN_BY, state->GetSkatToLastTrick() ? 1 : 0);
    if (state->GetRamschVersion() == SKATR_NONE) SetRamschControls(dialog, false);
    return length;
}

// Works from the control's present value, so it has to be called after the control has changed.
void SkatSettingsControlChanged(SettingsDialog* dialog, int option) {
    if (!dialog) return;
    if (option == SKAT_OPTION_KONTRA) {
        if (dialog->IsCheckBoxChecked(SKAT_OPTION_KONTRA)) {
            dialog->EnableCheckBox(SKAT_OPTION_KONTRA_BID18);
        } else {
            // The box is cleared before it is disabled, because SkatApplySettings stores its state
            // whether Kontra is on or not.
            if (kivCheckBox* box =
                    dialog->GetCheckBox(SettingsDialog::GetControlId(SKAT_OPTION_KONTRA_BID18, -1)))
                box->Uncheck();
            dialog->DisableCheckBox(SKAT_OPTION_KONTRA_BID18);
        }
    } else if (option == SKAT_OPTION_RAMSCH) {
        // Nothing is cleared here, unlike for Kontra: without Ramsch these selections are not
        // stored.
        skat_settings::SetRamschControls(dialog, dialog->GetRadioSelection(SKAT_OPTION_RAMSCH) != SKATR_NONE);
    }
}

void SkatApplySettings(SettingsDialog* dialog, SkatState* state) {
    if (!dialog || !state) return;
    state->SetFinishEarly(dialog->IsCheckBoxChecked(SKAT_OPTION_FINISH_EARLY));
    state->SetAllowSchenken(dialog->IsCheckBoxChecked(SKAT_OPTION_SCHENKEN));
    state->SetAllowKontra(dialog->IsCheckBoxChecked(SKAT_OPTION_KONTRA));
    state->SetKontraOnlyOnBid18(dialog->IsCheckBoxChecked(SKAT_OPTION_KONTRA_BID18));
    state->SetAlwaysAnnouncements(dialog->IsCheckBoxChecked(SKAT_OPTION_ANNOUNCEMENTS));
    state->SetShowKeys(dialog->IsCheckBoxChecked(SKAT_OPTION_SHOW_KEYS));
    state->SetShowPointsTaken(dialog->IsCheckBoxChecked(SKAT_OPTION_POINTS_TAKEN));
    state->SetShowLegalAndWinning(dialog->IsCheckBoxChecked(SKAT_OPTION_LEGAL_WINNING));
    const int length = dialog->GetDropListSelection(SKAT_OPTION_GAME_LENGTH);
    // In the order of the items, so item 3118012 is index 2 and stores 24 hands.
    static const int kHands[] = {6, 12, 24, 36};
    if (length >= SKAT_ITEM_6_HANDS && length <= SKAT_ITEM_36_HANDS) {
        // The type goes first, as SetNumberOfHands and SetPointsToWin assert unless the stored
        // type is already theirs.
        state->SetGameType(SKAT_GAMETYPE_HANDS);
        state->SetNumberOfHands(kHands[length - SKAT_ITEM_6_HANDS]);
    } else if (length == SKAT_ITEM_500_POINTS || length == SKAT_ITEM_1000_POINTS) {
        state->SetGameType(SKAT_GAMETYPE_POINTS);
        state->SetPointsToWin(length == SKAT_ITEM_500_POINTS ? 500 : 1000);
    } else {
        // With no known item the stored type and length stay as they are.
        Assert("false", "skatroom", __LINE__);
    }
    const int skill = dialog->GetDropListSelection(SKAT_OPTION_SKILL);
    if (skill >= SKAT_ITEM_BEGINNER && skill <= SKAT_ITEM_EXPERT) {
        state->SetSkillLevel(skill - SKAT_ITEM_BEGINNER + 1);
    } else {
        Assert("false", "skatroom", __LINE__);
        state->SetSkillLevel(2);
    }
    state->SetCardSorting(dialog->GetDropListSelection(SKAT_OPTION_SORTING) == SKAT_ITEM_ASCENDING);
    const int ramsch = dialog->GetRadioSelection(SKAT_OPTION_RAMSCH);
    if (ramsch >= SKATR_NONE && ramsch <= SKATR_SCHIEBERAMSCH) state->SetRamschVersion(ramsch);
    // Without Ramsch the receiver and Durchmarsch are disabled: the stored choices stay.
    if (ramsch != SKATR_NONE) {
        const int takenBy = dialog->GetRadioSelection(SKAT_OPTION_SKAT_TAKEN_BY);
        // A negative answer means no item is selected, and the stored choice stays.
        if (takenBy >= 0) state->SetSkatToLastTrick(takenBy == 1);
        state->SetShootTheMoon(dialog->IsCheckBoxChecked(SKAT_OPTION_SHOOT_THE_MOON));
    }
}

// Skill, sorting, finishing early and the three display options are not compared, so changing them
// lets the game go on. With the room's game over nothing has to be restarted.
bool SkatSettingsNeedRestart(SettingsDialog* dialog, const SkatState* state, bool roomGameOver,
                             int shownGameLength) {
    if (!dialog || !state || roomGameOver) return false;
    // Compared with the item shown rather than the stored length, so a length shown by a
    // substitute item does not count as a change.
    if (dialog->GetDropListSelection(SKAT_OPTION_GAME_LENGTH) != shownGameLength) return true;
    const int ramsch = dialog->GetRadioSelection(SKAT_OPTION_RAMSCH);
    if (ramsch != state->GetRamschVersion()) return true;
    if (ramsch != SKATR_NONE) {
        const int takenBy = dialog->GetRadioSelection(SKAT_OPTION_SKAT_TAKEN_BY);
        if (takenBy >= 0 && (takenBy == 1) != state->GetSkatToLastTrick()) return true;
        if (dialog->IsCheckBoxChecked(SKAT_OPTION_SHOOT_THE_MOON) != state->GetShootTheMoon()) return true;
    }
    const bool kontra = dialog->IsCheckBoxChecked(SKAT_OPTION_KONTRA);
    // The bid-18 choice counts only while Kontra is on; switching Kontra itself is already caught
    // by the operand before it.
    return dialog->IsCheckBoxChecked(SKAT_OPTION_SCHENKEN) != state->GetAllowSchenken() ||
           kontra != state->GetAllowKontra() ||
           (kontra && dialog->IsCheckBoxChecked(SKAT_OPTION_KONTRA_BID18) != state->GetKontraOnlyOnBid18()) ||
           dialog->IsCheckBoxChecked(SKAT_OPTION_ANNOUNCEMENTS) != state->GetAlwaysAnnouncements();
}
