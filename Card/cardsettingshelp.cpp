#include "Card/cardsettingshelp.h"

#include <string>

#include "kivlib/kivfont.h"
#include "kivlib/kivtext.h"
#include "kivlib/stringlookup.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

constexpr int kHelpFont = 35;
constexpr int kHelpNoteFont = 65;

}  // namespace

void ShowSettingsRestartNote(kivText& help, bool restart) {
    if (!restart) {
        help.SetFont(kHelpFont, -1, kDefaultFontColor);
        return;
    }
    // Joined in a string of its own, so no length of either text can overrun.
    const std::string joined = std::string(help.GetText()) + GetString("SID_GENERIC_OPTIONWILLRESTART");
    help.SetText(joined.c_str());
    help.SetFont(kHelpNoteFont, -1, kDefaultFontColor);
}

bool IsShownRoomGameOver() {
    Shell* shell = GetShell();
    Room* room = shell ? shell->GetCurrentRoom() : nullptr;
    return !room || room->IsGameOver();
}
