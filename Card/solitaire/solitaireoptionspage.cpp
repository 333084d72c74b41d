/*
 * Moves a solitaire type's options between the player's profile and the settings dialog, and
 * decides when a change calls for a new deal. The free functions work on the dialog, type and
 * profile handed to them; the RoomSol hooks and the help text at the end supply these from the
 * room. Option bits double as check box numbers, so a box is built, read and stored under the same
 * number. The comparing functions set the dialog against the profile's old values, so they have to
 * run before ApplySettings stores the new ones. Klondike has branches of its own, since its four
 * draws form one radio group.
 */
#include "Card/solitaire/solitaireoptionspage.h"

#include <cstdio>
#include <string>

#include "Card/cardsettingshelp.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairehost.h"
#include "Card/solitaire/solitairesettings.h"
#include "Card/solitaire/solroom.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"

namespace {

constexpr int kGameOptionsBox = -1;
constexpr int kBowling = 5;
constexpr int kCribbageSquare = 10;
constexpr int kGaps = 19;

// Help keys of the type-specific options 0..4 ("SID_SOLITAIRE_" + the word); null: none.
constexpr const char* kHelpWords[35][5] = {
    {"ROLLOVER1"},                                                               // 0
    {"ROLLOVER2"},                                                               // 1
    {"ROLLOVER29"},                                                              // 2
    {"ROLLOVER3"},                                                               // 3
    {},                                                                          // 4
    {"ROLLOVER4"},                                                               // 5
    {"ROLLOVER5", "ROLLOVER1_1", "ROLLOVER29"},                                  // 6
    {"ROLLOVER6"},                                                               // 7
    {"ROLLOVER7", "ROLLOVER1_2", "ROLLOVER29"},                                  // 8
    {"ROLLOVER29"},                                                              // 9
    {"ROLLOVER8", "ROLLOVER1_12"},                                               // 10
    {"ROLLOVER9", "ROLLOVER29"},                                                 // 11
    {"ROLLOVER10", "ROLLOVER1_3", "ROLLOVER29"},                                 // 12
    {"ROLLOVER11", "ROLLOVER1_4"},                                               // 13
    {},                                                                          // 14
    {"ROLLOVER12"},                                                              // 15
    {"ROLLOVER13", "ROLLOVER1_5"},                                               // 16
    {"ROLLOVER29"},                                                              // 17
    {"ROLLOVER29"},                                                              // 18
    {"ROLLOVER14", "ROLLOVER1_6"},                                               // 19
    {"ROLLOVER15", "ROLLOVER1_7", "ROLLOVER29"},                                 // 20
    {"ROLLOVER16", "ROLLOVER1_8", "ROLLOVER2_1", "ROLLOVER3_1", "ROLLOVER29"},   // 21
    {"ROLLOVER17"},                                                              // 22
    {"ROLLOVER18", "ROLLOVER29"},                                                // 23
    {"ROLLOVER19", "ROLLOVER1_9", "ROLLOVER29"},                                 // 24
    {"ROLLOVER20"},                                                              // 25
    {"ROLLOVER21", "ROLLOVER1_10", "ROLLOVER2_2", "ROLLOVER3_2", "ROLLOVER29"},  // 26
    {"ROLLOVER22", "ROLLOVER1_11"},                                              // 27
    {"ROLLOVER29"},                                                              // 28
    {"ROLLOVER23"},                                                              // 29
    {"ROLLOVER24"},                                                              // 30
    {"ROLLOVER25"},                                                              // 31
    {"ROLLOVER26"},                                                              // 32
    {"ROLLOVER27"},                                                              // 33
    {"ROLLOVER28"},                                                              // 34
};

// Types from 35 up and options with no word get the shared empty key, so a caller need not test
// first. Otherwise the key is written once into a static buffer, and its pointer stays valid for
// the table entries that hold it; type 6, option 1 gives SID_SOLITAIRE_ROLLOVER1_1.
const char* HelpKey(int type, int option) {
    static char keys[35][5][40];
    const char* word =
        type >= 0 && type < 35 && option >= 0 && option < 5 ? kHelpWords[type][option] : nullptr;
    if (!word) return "SID_GENERIC_EMPTY";
    char* key = keys[type][option];
    if (!key[0]) std::snprintf(key, sizeof(keys[0][0]), "SID_SOLITAIRE_%s", word);
    return key;
}

// Types without the show-playable box.
bool HasShowPlayableBox(int type) {
    // SolStoreSettings asks this as well as the page builder: a box that was never built reads as
    // unticked, and storing it would clear the saved bit.
    return type != 30 && type != 46 && type != 47;
}

// A box the page lacks counts as unticked; the lookup comes first so that the tick is asked only
// of a box that exists.
bool Box(SettingsDialog& dialog, int option) {
    return dialog.GetCheckBox(SettingsDialog::GetControlId(option, -1)) && dialog.IsCheckBoxChecked(option);
}

// The room and its game while the solitaire room is the shell's room.
RoomSol* OpenRoom() {
    return FindOpenSolitaireRoom();
}

int RoomScriptState(RoomSol* room) {
    kivScript* script = room ? room->GetScript() : nullptr;
    return script ? script->GetState() : SOL_STATE_PLAY;
}

// A missing game counts as nothing to lose, which leaves the restart note to SolAlwaysRestarts
// alone.
bool GameOverOrUntouched(RoomSol* room) {
    Solitaire_Game* game = room ? room->GetGame() : nullptr;
    return !game || game->IsOverOrUntouched();
}

}  // namespace

void BuildSolRolloverHelp(int type, RolloverHelpEntry (&table)[kSolOptionHelpCount]) {
    for (int k = 0; k < 5; ++k) table[k] = {k, 0, 'C', HelpKey(type, k)};
    // Entries 0 to 3 are overwritten as buttons of the one radio group, with k as the button;
    // entry 4 keeps the check box form from the loop above.
    if (type == kKlondikeType)
        for (int k = 0; k < 4; ++k) table[k] = {kSolKlondikeDrawOption, k, 'R', HelpKey(type, k)};
    table[5] = {kSolOptionShowPlayable, 0, 'C', "SID_SOLITAIRE_ROLLOVER30"};
    table[6] = {kSolOptionRolloverHelp, 0, 'C', "SID_SOLITAIRE_ROLLOVER4_1"};
}

// Tells whether changing an option calls for a new deal even when the game is over or untouched.
// The winning-hand option does so wherever a type has it, as do some options that stand alone;
// others do so only while the winning-hand box is ticked. The tick is read from the dialog as it
// stands, so the answer can change before anything is stored.
bool SolAlwaysRestarts(int type, int entry, SettingsDialog& dialog) {
    switch (type) {
        case 1:
        case 2:
        case 7:
        case 9:
        case 15:
        case 17:
        case 18:
        case 27:
        case 28:
        case 31:
        case 32:
            return entry == 0;
        case 6:
            return entry == 2 || ((entry == 0 || entry == 1) && Box(dialog, 2));
        case 8:
        case 20:
            // Option 1 depends on box 2: for type 8, FULLBUILDS counts only while WINNINGHAND is
            // ticked, whereas THIRTEEN counts regardless.
            return entry == 0 || entry == 2 || (entry == 1 && Box(dialog, 2));
        case 11:
        case 23:
            return entry == 0 || entry == 1;
        case 12:
        case 24:
            return entry == 1 || entry == 2 || (entry == 0 && Box(dialog, 2));
        case kKlondikeType:
            return entry == 4 || (entry >= 0 && entry <= 3 && Box(dialog, 4));
        case 26:
            return entry == 0 || entry == 2 || entry == 4 || ((entry == 1 || entry == 3) && Box(dialog, 4));
        default:
            return false;
    }
}

bool SolNeedsRestartNote(int type, int entry, SettingsDialog& dialog, int scriptState, bool overOrUntouched) {
    if (entry == -1 || scriptState == SOL_STATE_SAME_DEAL) return false;
    // The two general options lie outside 0 to 4 and never bring up the note, nor does type 10's
    // scoring summary, which is applied to the running game.
    if (entry < 0 || entry > 4 || (type == kCribbageSquare && entry == 1)) return false;
    // A game under way gets the note for any type option left by the tests above; one that is over
    // or untouched gets it only where the change forces a new deal.
    return !overOrUntouched || SolAlwaysRestarts(type, entry, dialog);
}

void SolBuildSettingsPage(SettingsDialog& dialog, int type, const SolitaireProfile& profile) {
    const char* options = GetString("SID_GENERIC_GAMEOPTIONS");
    if (type == kKlondikeType) {
        dialog.AddHelpBox(kSolHelpBoxOption, 12, 274, 497, 4, new SolitaireSettingsHelpText);
        static const char* const draws[] = {"SID_SOLITAIRE_FLIPTHREE", "SID_SOLITAIRE_FLIPONE",
                                            "SID_SOLITAIRE_FLIPONEONE", "SID_SOLITAIRE_MONEYKLONDIKE"};
        dialog.AddRadioGroupByKeys(kSolKlondikeDrawOption, GetString("SID_SOLITAIRE_GAMETYPES"), 12, 78, 243,
                                   4, draws, -1);
        dialog.AddGroupBox(kGameOptionsBox, options, 266, 78, 243, 93);
        dialog.AddCheckBox(4, GetString("SID_SOLITAIRE_WINNINGHAND"), 272, 93);
        dialog.AddCheckBox(kSolOptionShowPlayable, GetString("SID_SOLITAIRE_SHOWPLAYABLE"), 272, 118);
        dialog.AddCheckBox(kSolOptionRolloverHelp, GetString("SID_SOLITAIRE_SHOWROLLOVERHELP"), 272, 143);
        dialog.SetRadioSelection(kSolKlondikeDrawOption, profile.GetKlondikeChoice());
        for (int bit : {4, kSolOptionShowPlayable, kSolOptionRolloverHelp})
            if (profile.GetSolitaireOption(type, bit)) dialog.CheckCheckBox(bit);
        return;
    }
    const int count = GetSolitaireOptionCount(type);
    const bool playable = HasShowPlayableBox(type);
    // Height of the show-playable row, by which the options below it move down. Type 6 has three
    // options and this row: d is 25, the frame is 25 + 75 + 43 = 143 high, and the options stand
    // at 143, 168 and 193. Type 30 lacks the row, so its one option moves up to 118.
    const int d = playable ? 25 : 0;
    const int width = type == 13 ? 257 : type == 24 || type == 26 ? 250 : 243;
    dialog.AddGroupBox(kGameOptionsBox, options, 12, 78, width, d + count * 25 + 43);
    for (int k = 0; k < count; ++k)
        dialog.AddCheckBox(k, GetString(GetSolitaireOptionLabelKey(type, k)), 24, d + k * 25 + 118);
    dialog.AddCheckBox(kSolOptionRolloverHelp, GetString("SID_SOLITAIRE_SHOWROLLOVERHELP"), 24, 93);
    if (playable)
        dialog.AddCheckBox(kSolOptionShowPlayable, GetString("SID_SOLITAIRE_SHOWPLAYABLE"), 24, d + 93);
    dialog.AddHelpBox(kSolHelpBoxOption, 12, 274, 497, 4, new SolitaireSettingsHelpText);
    for (int k = 0; k < count; ++k)
        if (profile.GetSolitaireOption(type, k)) dialog.CheckCheckBox(k);
    if (playable && profile.GetSolitaireOption(type, kSolOptionShowPlayable))
        dialog.CheckCheckBox(kSolOptionShowPlayable);
    if (profile.GetSolitaireOption(type, kSolOptionRolloverHelp))
        dialog.CheckCheckBox(kSolOptionRolloverHelp);
}

void SolStoreSettings(SettingsDialog& dialog, int type, SolitaireProfile& profile) {
    if (type == kKlondikeType) {
        // Exactly one draw bit.
        const int choice = dialog.GetRadioSelection(kSolKlondikeDrawOption);
        // Writing all four bits clears the old draw along with setting the new one: button 2
        // stores 0, 0, 1, 0.
        for (int k = 0; k < 4; ++k) profile.SetSolitaireOption(type, k, choice == k);
        for (int bit : {kSolOptionRolloverHelp, 4, kSolOptionShowPlayable})
            profile.SetSolitaireOption(type, bit, Box(dialog, bit));
        return;
    }
    const int count = GetSolitaireOptionCount(type);
    for (int k = 0; k < count; ++k) profile.SetSolitaireOption(type, k, Box(dialog, k));
    if (HasShowPlayableBox(type))
        profile.SetSolitaireOption(type, kSolOptionShowPlayable, Box(dialog, kSolOptionShowPlayable));
    profile.SetSolitaireOption(type, kSolOptionRolloverHelp, Box(dialog, kSolOptionRolloverHelp));
}

// Reports changes that call for a new deal even after the game has ended. An option that was
// touched and set back equals the stored value and does not count.
bool SolChangeNeedsNewDeal(SettingsDialog& dialog, int type, const SolitaireProfile& profile) {
    if (type == kKlondikeType) {
        const bool winnable = Box(dialog, 4);
        return winnable != profile.GetSolitaireOption(type, 4) ||
               (winnable && dialog.GetRadioSelection(kSolKlondikeDrawOption) != profile.GetKlondikeChoice());
    }
    const int count = GetSolitaireOptionCount(type);
    for (int k = 0; k < count; ++k)
        if (Box(dialog, k) != profile.GetSolitaireOption(type, k) && SolAlwaysRestarts(type, k, dialog))
            return true;
    // SolAlwaysRestarts has no case for this type, so the loop finds nothing and option 1 is
    // compared here on its own.
    return type == kGaps && Box(dialog, 1) != profile.GetSolitaireOption(type, 1);
}

// The order of the tests matters. The same-deal state rules out a restart altogether, then changes
// that need a new deal win even over a finished game, and only after that does a finished game
// excuse the rest. For type 20, option 1 changed with box 2 unticked gives true in a running game
// and false once it is over.
bool SolSettingsNeedRestart(SettingsDialog& dialog, int type, const SolitaireProfile& profile,
                            int scriptState, bool gameOver) {
    if (scriptState == SOL_STATE_SAME_DEAL) return false;
    if (SolChangeNeedsNewDeal(dialog, type, profile)) return true;
    if (gameOver) return false;
    if (type == kKlondikeType)
        return dialog.GetRadioSelection(kSolKlondikeDrawOption) != profile.GetKlondikeChoice() ||
               Box(dialog, 4) != profile.GetSolitaireOption(type, 4);
    // The scoring summary takes effect at once.
    if (type == kCribbageSquare) return Box(dialog, 0) != profile.GetSolitaireOption(type, 0);
    // Reached only with a game under way, where any changed type option is enough; the two general
    // options lie beyond count and never restart.
    const int count = GetSolitaireOptionCount(type);
    for (int k = 0; k < count; ++k)
        if (Box(dialog, k) != profile.GetSolitaireOption(type, k)) return true;
    return false;
}

// ---- The help text

bool SolitaireSettingsHelpText::AlwaysRestarts(int entry) {
    RoomSol* room = OpenRoom();
    SettingsDialog* dialog = GetSettingsDialog();
    if (!room || !dialog) return false;
    return SolAlwaysRestarts(SolitaireProfile(room->GetHost()).GetSolitaireType(), entry, *dialog);
}

bool SolitaireSettingsHelpText::NeedsRestartNote(int entry) {
    RoomSol* room = OpenRoom();
    SettingsDialog* dialog = GetSettingsDialog();
    if (!room || !dialog) return false;
    return SolNeedsRestartNote(SolitaireProfile(room->GetHost()).GetSolitaireType(), entry, *dialog,
                               RoomScriptState(room), GameOverOrUntouched(room));
}

void SolitaireSettingsHelpText::HandleEvent(kivEvent& event) {
    RoomSol* room = OpenRoom();
    // With no open room, type 0 merely fills the table; NeedsRestartNote looks for the room again
    // and answers false.
    const int type = room ? SolitaireProfile(room->GetHost()).GetSolitaireType() : 0;
    RolloverHelpEntry table[kSolOptionHelpCount];
    BuildSolRolloverHelp(type, table);
    const int entry = SettingsDialog::ShowRolloverHelp(this, event, nullptr, kSolOptionHelpCount, table);
    ShowSettingsRestartNote(*this, NeedsRestartNote(entry));
}

// ---- The room's settings hooks

void RoomSol::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    if (dialog)
        SolBuildSettingsPage(*dialog, SolitaireProfile(GetHooks()).GetSolitaireType(),
                             SolitaireProfile(GetHooks()));
}

bool RoomSol::ChangeNeedsNewDeal() {
    SettingsDialog* dialog = GetSettingsDialog();
    SolitaireProfile profile(GetHooks());
    return dialog && SolChangeNeedsNewDeal(*dialog, profile.GetSolitaireType(), profile);
}

bool RoomSol::SettingsNeedRestart(SettingsDialog* dialog, int) {
    if (!dialog) return false;
    SolitaireProfile profile(GetHooks());
    return SolSettingsNeedRestart(*dialog, profile.GetSolitaireType(), profile, RoomScriptState(this),
                                  IsGameOver());
}

// Storing comes before the calls on the game, so that these follow the new options. The old values
// are gone after it, so any restart question must be asked earlier. The profile is also saved
// before AfterMove, which may read the options again.
void RoomSol::ApplySettings(SettingsDialog* dialog, int) {
    if (!dialog) return;
    SolitaireProfile profile(GetHooks());
    const int type = profile.GetSolitaireType();
    SolStoreSettings(*dialog, type, profile);
    if (!profile.GetSolitaireOption(type, kSolOptionRolloverHelp)) HideRedealText();
    Solitaire_Game* game = GetGame();
    if (game) {
        game->ShowPlayableCards();
        // The bowlers are the seats now taken by human players.
        if (type == kBowling) game->SetupPlayers();
        // Handed to the running game directly, because a change to this option does not ask for a
        // restart.
        if (type == kCribbageSquare) game->SetScoringSummary(profile.GetSolitaireOption(type, 1));
    }
    profile.Save();
    // Lays the piles out again and, while the deal is untouched, reads the options again.
    if (game) game->AfterMove();
}

void RoomSol::BuildGettingStarted(GettingStartedDialog* dialog) {
    if (!dialog) return;
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    // Arcade types have their own four paragraphs and fetch them through GetPlatformString; the
    // other types use three and GetString.
    if (IsArcadeType(SolitaireProfile(GetHooks()).GetSolitaireType())) {
        static const char* const keys[] = {"SID_SOLITAIRE_GETTINGSTARTED1", "SID_SOLITAIRE_GETTINGSTARTED2",
                                           "SID_SOLITAIRE_GETTINGSTARTED3", "SID_SOLITAIRE_GETTINGSTARTED4"};
        // Line counts run parallel to keys, one per paragraph, and the loop bound is fixed: adding
        // a paragraph means changing all three.
        static const int lines[] = {5, 4, 3, 3};
        for (int n = 0; n < 4; ++n) dialog->AddParagraph(GetPlatformString(keys[n]), n, lines[n]);
        return;
    }
    static const char* const keys[] = {"SID_SOLITAIRE_NONARCADE_GETTINGSTARTED1",
                                       "SID_SOLITAIRE_NONARCADE_GETTINGSTARTED2",
                                       "SID_SOLITAIRE_NONARCADE_GETTINGSTARTED3"};
    static const int lines[] = {5, 4, 3};
    for (int n = 0; n < 3; ++n) dialog->AddParagraph(GetString(keys[n]), n, lines[n]);
}
