/*
 * Fills the solitaire page of the statistics dialog in steps that feed one another. Building the
 * page adds a group list and a type list and preselects a group; the chosen group comes back
 * through the shell and fills the type list, and a selection there replaces the statistic rows.
 * The type being played in the solitaire room, when there is one, steers both preselections. The
 * later steps find their list or player through the dialog, so the page must be built before they
 * run.
 */
#include "Card/solitaire/solitairestatisticspage.h"

#include "Card/cardgamedescriptor.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "Card/solitaire/solitairesettings.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/look/picturenumbers.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

constexpr const char* kStatisticsSource = "Card/solitaire/solitairestatisticspage";
constexpr int kHeadingFont = 72;
constexpr int kRowFont = 31;
constexpr int kRowSelectedFont = 69;
constexpr int kRowDisabledFont = 66;
constexpr int kGroupHeading = 9;
constexpr int kListHeading = 10;

// The current type while the solitaire room is the shell's room; -1 elsewhere.
int CurrentRoomType() {
    Shell* shell = GetShell();
    if (!shell || !shell->IsCurrentRoom(SOLITAIRE_GAME_NUMBER)) return -1;
    SolitaireShellHost host;
    return SolitaireProfile(host).GetSolitaireType();
}

}  // namespace

// The base class handles the change first. With no solitaire room, no selected item of the
// expected class, or a list that sits outside a StatisticsDialog, a lookup or cast gives null and
// the rows stay as they were.
void StatisticsSolitaireGamesListBox::NotifySelectionChanged() {
    kivListBox::NotifySelectionChanged();
    Shell* shell = GetShell();
    RoomInterface* descriptor = shell ? shell->GetRoomInterface(SOLITAIRE_GAME_NUMBER) : nullptr;
    auto* item = dynamic_cast<SolitaireStatsListBoxItem*>(GetItem(GetSelection()));
    auto* dialog = dynamic_cast<StatisticsDialog*>(GetPlane());
    if (descriptor && item && dialog) SolitaireFillTypeStatistics(item->m_nType, dialog);
}

bool SolitaireFillStatistics(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return false;
    dialog->AddText(nullptr, kGroupHeading, GetString("SID_SOLITAIRE_GAMETYPES_COLON"), kHeadingFont, 120, 20,
                    17, 167, 1, ALIGN_LEFT | ALIGN_TOP, -1);
    auto* groups = new kivDropListButton(SOL_MENU_STATISTICS_GROUPS, 2, true, 1);
    dialog->AddDropListButton(groups, kSolStatisticsGroupList, pictures::kDropListButton, 15, 190, 1,
                              SOL_MENU_STATISTICS_GROUPS, true, "", kRowFont, kRowSelectedFont,
                              kRowDisabledFont, -1);
    dialog->AddText(nullptr, kListHeading, GetString("SID_SOLITAIRE_SOLITAIREGAMES_COLON"), kHeadingFont, 200,
                    20, 21, 227, 1, ALIGN_LEFT | ALIGN_TOP, -1);
    dialog->AddListBox(new StatisticsSolitaireGamesListBox, kSolStatisticsTypeList, pictures::kListOfSix, 15,
                       225, 1, 0, pictures::kArrowDown, 211, 108, pictures::kArrowUp, 211, 22,
                       pictures::kThumbVertical, 210, 38, 88, 210, 39, 16, 67, 7, 24, 200, 16, 6, kRowFont,
                       kRowSelectedFont, kRowDisabledFont, 0, 0, 0, pictures::kListSelection);
    // Outside the room the type is -1 and the single-deck group stays. Arcade is tested before two
    // decks, so it wins for a type that passes both tests.
    const int type = CurrentRoomType();
    int group = SOL_CMD_GROUP_SINGLE;
    if (type >= 0)
        group = IsArcadeType(type)    ? SOL_CMD_GROUP_ARCADE
                : IsTwoDeckType(type) ? SOL_CMD_GROUP_DOUBLE
                                      : SOL_CMD_GROUP_SINGLE;
    // The choice comes back through the shell as a statistics page, which fills the list.
    groups->SelectIndex(group - SOL_CMD_GROUP_SINGLE, true);
    return true;
}

// Needs the type list that SolitaireFillStatistics adds; without it, or without a dialog, this
// asserts and adds nothing.
void SolitaireFillTypeList(int group, StatisticsDialog* dialog) {
    kivListBox* list = dialog ? dialog->GetListBox(kSolStatisticsTypeList) : nullptr;
    if (!list) {
        Assert("false", kStatisticsSource, __LINE__);
        return;
    }
    int first = 0, last = 0;
    GetSolitaireTypeRange(group, first, last);
    const int current = CurrentRoomType();
    std::string remembered;
    // Both ends of the range belong to the group.
    for (int type = first; type <= last; ++type) {
        const char* name = GetString(GetSolitaireNameKey(type));
        list->AddItem(new SolitaireStatsListBoxItem(type), name, -1, 0);
        // The name is kept rather than the row number because sorting moves the rows: a type added
        // third may end up first.
        if (type == current) remembered = name;
    }
    list->SortItems();
    const int index = remembered.empty() ? 0 : list->FindItem(remembered.c_str());
    // A negative index means the name was not found; the first row is taken then.
    list->SetSelection(index < 0 ? 0 : index, true);
}

void SolitaireFillTypeStatistics(int type, StatisticsDialog* dialog) {
    if (!dialog || !IsSolitaireType(type)) return;
    const uint8_t* block = dialog->GetShownPlayer().IsEmpty()
                               ? nullptr
                               : dialog->GetShownPlayer().GetGameData(SOLITAIRE_GAME_NUMBER);
    // The rows of the type shown before go first. Several texts may share an id, so each id is
    // deleted until none is left.
    for (int id = 1; id <= 6; ++id)
        while (dialog->GetText(id)) dialog->DeleteText(nullptr, id);
    const int played = GetBlockGamesPlayed(block, type);
    // One counter has two meanings: the average score for types that keep one, the number of wins
    // for the others.
    const int low = GetBlockGamesWon(block, type);
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), played);
    if (KeepsAverageScore(type)) {
        dialog->AddStatisticNumber(1, GetString("SID_SOLITAIRE_AVGSCORE_COLON"), low);
    } else {
        // With no games played the win count is shown as 0, whatever the counter holds.
        const std::string won = FormatWonText(played < 1 ? 0 : low, played, CardWonShare::DoubleDivideFirst);
        dialog->AddStatisticText(1, GetString("SID_GENERIC_GAMESWON_COLON"), won.c_str());
    }
    if (IsArcadeType(type) && block) {
        // The best scores lie one after another as 4-byte little-endian integers, starting with
        // type 45: type 47 is read 8 bytes past the offset. Without a block there is nothing to
        // read, so the row is left out.
        const int best = LoadLE<int32_t>(block + kSolArcadeBestOffset + 4 * static_cast<size_t>(type - 45));
        dialog->AddStatisticText(2, GetString("SID_SOLITAIRE_ARCADEBEST_COLON"),
                                 FormatText("%d", {best}).c_str());
    }
}
