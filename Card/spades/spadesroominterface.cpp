/*
 * Describes Spades to the card shell: it creates the room, supplies the menus, fills the
 * statistics page and prices the rewards. A reward's price starts from its row in the trigger
 * table and is scaled by the rule options, which come from the open table or, outside the room,
 * from the player's stored settings. The pricing itself takes the options as an argument and reads
 * no shared state but the constant table.
 */
#include "Card/spades/spadesroominterface.h"

#include <string>

#include "Card/spades/spadesmodule.h"
#include "Card/spades/spadesroom.h"
#include "Card/spades/spadesstate.h"
#include "Card/spades/spadestable.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace spades_descriptor {

constexpr int kSpadesTutorialCommand = 3104001;
// SpadesRoom::GetGameMenuId answers the same number from its own constant, so the two must change
// together. The commands 100055 and 100057 in this menu's definition are the ones
// SpadesRoom::DoMenuCommand handles.
constexpr int kSpadesMenu = 3104002;

// clang-format off
// Percent modifiers: skill 1 to 3, winning score 250 to 1000, losing score -100 and -200.
constexpr CardRewardRow kTriggers[] = {
    {246, "SID_SPADES_REWARDS_TRIGGERNAME18", "SID_SPADES_REWARDS_TRIGGERDESC18", 250, 0, {50, 100, 200, 50, 100, 300, 500, 75, 100}},
    {250, "SID_SPADES_REWARDS_TRIGGERNAME1", "SID_SPADES_REWARDS_TRIGGERDESC1", 150, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {251, "SID_SPADES_REWARDS_TRIGGERNAME2", "SID_SPADES_REWARDS_TRIGGERDESC2", 200, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {252, "SID_SPADES_REWARDS_TRIGGERNAME3", "SID_SPADES_REWARDS_TRIGGERDESC3", 200, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {253, "SID_SPADES_REWARDS_TRIGGERNAME4", "SID_SPADES_REWARDS_TRIGGERDESC4", 250, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {254, "SID_SPADES_REWARDS_TRIGGERNAME5", "SID_SPADES_REWARDS_TRIGGERDESC5", 400, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {255, "SID_SPADES_REWARDS_TRIGGERNAME6", "SID_SPADES_REWARDS_TRIGGERDESC6", 500, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {256, "SID_SPADES_REWARDS_TRIGGERNAME7", "SID_SPADES_REWARDS_TRIGGERDESC7", 600, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {257, "SID_SPADES_REWARDS_TRIGGERNAME8", "SID_SPADES_REWARDS_TRIGGERDESC8", 700, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {247, "SID_SPADES_REWARDS_TRIGGERNAME9", "SID_SPADES_REWARDS_TRIGGERDESC9", 600, 0, {50, 100, 200, 100, 100, 150, 300, 25, 75}},
    {248, "SID_SPADES_REWARDS_TRIGGERNAME10", "SID_SPADES_REWARDS_TRIGGERDESC10", 500, 0, {50, 100, 200, 50, 100, 300, 500, 75, 100}},
    {258, "SID_SPADES_REWARDS_TRIGGERNAME11", "SID_SPADES_REWARDS_TRIGGERDESC11", 200, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {259, "SID_SPADES_REWARDS_TRIGGERNAME12", "SID_SPADES_REWARDS_TRIGGERDESC12", 300, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {260, "SID_SPADES_REWARDS_TRIGGERNAME13", "SID_SPADES_REWARDS_TRIGGERDESC13", 500, 0, {50, 100, 200, 100, 100, 100, 100, 100, 100}},
    {249, "SID_SPADES_REWARDS_TRIGGERNAME14", "SID_SPADES_REWARDS_TRIGGERDESC14", 300, 0, {50, 100, 200, 25, 100, 150, 300, 50, 100}},
    {261, "SID_SPADES_REWARDS_TRIGGERNAME15", "SID_SPADES_REWARDS_TRIGGERDESC15", 250, 0, {50, 100, 200, 150, 100, 100, 100, 100, 100}},
    {262, "SID_SPADES_REWARDS_TRIGGERNAME16", "SID_SPADES_REWARDS_TRIGGERDESC16", 300, 0, {100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {263, "SID_SPADES_REWARDS_TRIGGERNAME17", "SID_SPADES_REWARDS_TRIGGERDESC17", 200, 0, {100, 100, 100, 100, 100, 100, 100, 100, 100}},
};
// clang-format on

MenuDefinition g_spadesMenuDefinitions[] = {
    MakeMenuDefinition(kSpadesMenu, {100055, -2, 100057, -1}),
    MakeMenuDefinition(-1, {-1}),
};

SpadesRewardOptions ReadOptions(const SpadesState& state) {
    return {state.GetSkillLevel(), state.GetWinningScore(), state.GetLosingScore()};
}

// An open table takes precedence, because its game may be running under options other than the
// stored ones.
SpadesRewardOptions CurrentRewardOptions() {
    if (SpadesTable* table = FindOpenSpadesTable()) return ReadOptions(table->GetState());
    // Outside the room the signed-in player's stored options count.
    struct Host : CardGameHost {
        // Without a shell there is no settings block, and the state is handed null.
        uint8_t* GetGameData() override {
            Shell* shell = GetShell();
            return shell ? shell->GetGameSpecificSettings(SPADES_GAME_NUMBER) : nullptr;
        }
    } host;
    // A temporary state reads the stored block through the same getters as a game in progress, so
    // both paths give options of the same form. The host is declared first and so outlives the
    // state that points to it.
    const SpadesState state(&host);
    return ReadOptions(state);
}

}  // namespace spades_descriptor

// The nine percentages of a row are three for skill (0 to 2), four for the winning score (3 to 6)
// and two for the losing score (7 and 8). Trigger 246 at skill 1, winning score 1000 and losing
// score -100 goes from 250 to 125 at 50 percent, to 625 at 500 percent, and to 468 at 75 percent.
// The order of the steps matters, since each division drops its remainder before the next one.
int PriceSpadesReward(int trigger, const SpadesRewardOptions& options) {
    const CardRewardRow* row = FindRewardRow(spades_descriptor::kTriggers, trigger);
    if (!row) return 0;
    // An out-of-range skill is moved to the nearest end, which keeps the index within 0 to 2.
    const int skill = options.skillLevel < 1 ? 1 : options.skillLevel > 3 ? 3 : options.skillLevel;
    int value = row->base * row->percent[skill - 1] / 100;
    // Whole steps of 250 choose the column: 250 gives 3, 500 gives 4, 750 gives 5 and 1000 gives
    // 6. Values between steps fall to the lower one, and the clamp keeps smaller or larger scores
    // from reaching the skill or losing-score columns.
    int winning = options.winningScore / 250 + 2;
    winning = winning < 3 ? 3 : winning > 6 ? 6 : winning;
    value = value * row->percent[winning] / 100;
    // -100 leads to column 7 and -200 to column 8. Other losing scores leave the price unscaled;
    // the default of -300 would give index 9, one past the end of the row.
    if (options.losingScore == -100 || options.losingScore == -200)
        value = value * row->percent[6 - options.losingScore / 100] / 100;
    return value;
}

SpadesRoomInterface::SpadesRoomInterface() : CardGameDescriptor(kSpadesModule, spades_descriptor::kTriggers) {
    SetTutorialEntry(spades_descriptor::kSpadesTutorialCommand, "SID_SPADES_TUTORIAL");
}

Room* SpadesRoomInterface::CreateRoom() {
    return new SpadesRoom;
}

bool SpadesRoomInterface::UpdateGameData(const void* block) {
    // `from` is the incoming block and `to` the player's own. Only the fields named here are
    // carried across, so a new option that should follow a restored game has to be added to this
    // list.
    return UpdateOptions<SpadesGameData>(block, [](const SpadesGameData& from, SpadesGameData& to) {
        to.m_bFinishEarly = from.m_bFinishEarly;
        to.m_bSortAscending = from.m_bSortAscending;
        to.m_nSkillLevel = from.m_nSkillLevel;
    });
}

bool SpadesRoomInterface::FillStatistics(StatisticsDialog* dialog, Player* player) {
    constexpr int kLabelWidth = 150;
    SpadesGameData data;
    // The block is read before any row is added, so a failure leaves the dialog without a
    // half-filled page.
    if (!dialog || !ReadBlock(player, data)) return false;
    dialog->AddStatisticNumberAt(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed,
                                 kLabelWidth);
    // The share needs the games played as well as the games won, so the row is added as ready text
    // and not as a number.
    const std::string won =
        FormatWonText(data.m_nGamesWon, data.m_nGamesPlayed, CardWonShare::DoubleDivideFirst);
    dialog->AddStatisticTextAt(1, GetString("SID_GENERIC_GAMESWON_COLON"), won.c_str(), kLabelWidth);
    dialog->AddStatisticNumberAt(2, GetString("SID_SPADES_NILBIDS_COLON"), data.m_nNilBids, kLabelWidth);
    dialog->AddStatisticNumberAt(3, GetString("SID_SPADES_NILBIDSMADE_COLON"), data.m_nNilBidsMade,
                                 kLabelWidth);
    dialog->AddStatisticNumberAt(4, GetString("SID_SPADES_DOUBLENILBIDS_COLON"), data.m_nDoubleNilBids,
                                 kLabelWidth);
    dialog->AddStatisticNumberAt(5, GetString("SID_SPADES_DOUBLENILBIDSMADE_COLON"),
                                 data.m_nDoubleNilBidsMade, kLabelWidth);
    return true;
}

bool SpadesRoomInterface::ShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    // Six texts are reset, as many as the rows FillStatistics adds. A row added there needs its id
    // here too.
    for (int id : {2, 4, 6, 8, 10, 12}) dialog->SetTextString(id, "0");
    return true;
}

const int* SpadesRoomInterface::GetMenuButtonDefinition(int menuId) {
    return RoomMenuButton(menuId, spades_descriptor::kSpadesMenu);
}

MenuDefinition* SpadesRoomInterface::GetMenuDefinitions() {
    return spades_descriptor::g_spadesMenuDefinitions;
}

int SpadesRoomInterface::GetRewardValue(int trigger) {
    // An unknown trigger is turned away before the options are gathered, which outside the room
    // would mean building a whole state.
    if (!FindReward(trigger)) return 0;
    return PriceSpadesReward(trigger, spades_descriptor::CurrentRewardOptions());
}

RoomInterface* CreateSpadesRoomInterface() {
    return new SpadesRoomInterface;
}
