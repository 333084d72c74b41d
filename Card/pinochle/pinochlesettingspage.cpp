/*
 * Builds the Pinochle options page from the game's stored block and writes the choices back to it.
 * Radio items count from 0 while game types and skill levels are stored from 1, so building and
 * applying must shift by one in opposite directions. Two-hand games have no type group, and all
 * code that touches that group tests for this first. A changed type is stored without touching the
 * table, while other changes are shown on it at once.
 */
#include "Card/pinochle/pinochlesettingspage.h"

#include "Card/cardsettingshelp.h"
#include "Card/pinochle/pinochlegame.h"
#include "kivlib/stringlookup.h"
#include "shell/settingsdialog.h"

namespace pinochle_settings {

// The first column of kHelp repeats these numbers as plain literals, so a changed id must be
// changed there too.
enum : int {
    kSortOption = 1,
    kTypeOption = 2,
    kSkillOption = 3,
    kGroupOption = 7,
    kFinishEarlyOption = 8,
    kHelpOption = 100,
};

// The closing row of -1 is not counted, hence the array's size of one more.
constexpr int kHelpEntries = 10;

// clang-format off
const RolloverHelpEntry kHelp[kHelpEntries + 1] = {
    {2, 0, 'R', "SID_PINOCHLE_ROLLOVER1"},
    {2, 1, 'R', "SID_PINOCHLE_ROLLOVER2"},
    {2, 2, 'R', "SID_PINOCHLE_ROLLOVER3"},
    {2, 3, 'R', "SID_PINOCHLE_ROLLOVER4"},
    {1, 0, 'R', "SID_PINOCHLE_ROLLOVER5"},
    {1, 1, 'R', "SID_PINOCHLE_ROLLOVER6"},
    {3, 0, 'R', "SID_PINOCHLE_ROLLOVER7"},
    {3, 1, 'R', "SID_PINOCHLE_ROLLOVER8"},
    {3, 2, 'R', "SID_PINOCHLE_ROLLOVER9"},
    {8, 0, 'C', "SID_CARD_CLAIMTRICKS"},
    {-1, -1, 0, nullptr},
};
// clang-format on

}  // namespace pinochle_settings

// Entries 0 to 3 are the four game types at the head of kHelp, so moving those rows means changing
// this range. With the room's game over there is nothing to restart.
bool PinochleSettingsHelpText::ShowsRestartNote(int entry, bool roomGameOver) {
    return entry >= 0 && entry <= 3 && !roomGameOver;
}

void PinochleSettingsHelpText::HandleEvent(kivEvent& event) {
    using namespace pinochle_settings;
    const int entry = SettingsDialog::ShowRolloverHelp(this, event, nullptr, kHelpEntries, kHelp);
    ShowSettingsRestartNote(*this, ShowsRestartNote(entry, IsShownRoomGameOver()));
}

void PinochleBuildSettingsPage(SettingsDialog* dialog, const PinochleGame& game) {
    using namespace pinochle_settings;
    if (!dialog) return;
    const uint8_t* block = game.GetGameData();
    const int type = game.GetGameType();
    static const char* const kTypes[] = {"SID_PINOCHLE_PARTNERSHIPAUCTION", "SID_PINOCHLE_DOUBLEPACK",
                                         "SID_PINOCHLE_PARTNERSHIP", "SID_PINOCHLE_FOURHANDED"};
    static const char* const kOrders[] = {"SID_GENERIC_ASCENDING", "SID_GENERIC_DESCENDING"};
    static const char* const kSkill[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                         "SID_GENERIC_SKILLEXPERT"};
    // The page of a two-hand game leaves this place empty.
    if (type != PGT_TWOHANDPINOCHLE)
        dialog->AddRadioGroupByKeys(kTypeOption, GetString("SID_PINOCHLE_GAMETYPE"), 12, 237, 243, 4, kTypes,
                                    -1);
    dialog->AddRadioGroupByKeys(kSortOption, GetString("SID_PINOCHLE_CARDSORTING"), 12, 78, 243, 2, kOrders,
                                136);
    dialog->AddRadioGroupByKeys(kSkillOption, GetString("SID_GENERIC_SKILLLEVEL"), 266, 78, 243, 3, kSkill,
                                -1);
    dialog->AddGroupBox(kGroupOption, GetString("SID_GENERIC_GAMEOPTIONS"), 12, 157, 243, 43);
    dialog->AddCheckBox(kFinishEarlyOption, GetString("SID_PINOCHLE_FINISHEARLY"), 18, 172);
    dialog->AddHelpBox(kHelpOption, 266, 237, 243, 6, new PinochleSettingsHelpText);
    // Level 3 is stored for the third item, expert, which is radio item 2.
    dialog->SetRadioSelection(kSkillOption, GetPinochleSkillLevel(block) - 1);
    dialog->SetRadioSelection(kSortOption, IsPinochleCardOrderAscending(block) ? 0 : 1);
    // The order of kTypes must follow the type values: type 2 selects item 1, the double pack.
    if (type != PGT_TWOHANDPINOCHLE) dialog->SetRadioSelection(kTypeOption, type - 1);
    if (IsPinochleFinishEarly(block)) dialog->CheckCheckBox(kFinishEarlyOption);
}

// The order of the tests matters: a missing dialog or a two-hand game ends them before the type
// group is read. With type 1 stored and item 2 selected, 3 differs from 1 and the answer is true.
bool PinochleSettingsNeedRestart(SettingsDialog* dialog, const PinochleGame& game) {
    using namespace pinochle_settings;
    const int type = game.GetGameType();
    return dialog && type != PGT_TWOHANDPINOCHLE && dialog->GetRadioSelection(kTypeOption) + 1 != type;
}

void PinochleApplySettings(SettingsDialog* dialog, PinochleGame& game) {
    using namespace pinochle_settings;
    if (!dialog) return;
    uint8_t* block = game.GetGameData();
    SetPinochleCardOrderAscending(block, dialog->GetRadioSelection(kSortOption) == 0);
    SetPinochleSkillLevel(block, dialog->GetRadioSelection(kSkillOption) + 1);
    // Read before the chosen type is stored, so that the comparison below is against the old one.
    const int type = game.GetGameType();
    bool changed = false;
    if (type != PGT_TWOHANDPINOCHLE) {
        const int chosen = dialog->GetRadioSelection(kTypeOption) + 1;
        changed = chosen != type;
        SetPinochleGameType(block, chosen);
    }
    SetPinochleFinishEarly(block, dialog->IsCheckBoxChecked(kFinishEarlyOption));
    // The options are all stored by now, but the cards on the table belong to the old type, so
    // they are not laid out by the new one.
    if (changed) return;
    game.SeatPlayers(true);
    game.UpdateScoreDisplay();
    // The hands stay as they are while the deal, the auction or the meld is under way.
    if (game.IsDealing() || game.trickNumber <= 0) return;
    // In an auction game the stretch between naming trump and the last seat's meld is left alone.
    if (game.IsAuctionGame() && !game.AllPlayersMelded() && game.trumpChosen) return;
    // Without an auction the meld begins once the dix is settled for every seat, so that marks the
    // same stretch here.
    if ((type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) && game.AllDixChecked() &&
        !game.AllPlayersMelded())
        return;
    game.LayOutAllHands();
}
