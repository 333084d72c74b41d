/*
 * Connects the turn flow to the room on screen. The hooks start the table animations and pass
 * refreshes and standings to the display, while GinRoom opens the table, starts the match and
 * serves the settings pages. Most entry points allow for a missing table, since they can do
 * nothing useful without one.
 */
#include "Card/gin/ginroom.h"

#include <memory>

#include "Card/gin/ginai.h"
#include "Card/gin/ginanimations.h"
#include "Card/gin/gindisplay.h"
#include "Card/gin/gingame.h"
#include "Card/gin/ginpictures.h"
#include "Card/gin/ginsettingspage.h"
#include "shell/shell.h"

void GinRoomHooks::StartDealAnimation() {
    // The cast gives the null a const char* type; a bare nullptr would be deduced as
    // std::nullptr_t.
    StartTableAnimation<GinDealScript>(static_cast<const char*>(nullptr));
}

void GinRoomHooks::StartDrawAnimation(int seat, bool fromDiscards) {
    StartTableAnimation<GinDrawCardScript>(seat, fromDiscards);
}

void GinRoomHooks::StartDiscardAnimation(int seat, CardCode card, bool knock) {
    StartTableAnimation<GinDiscardScript>(seat, card, knock);
}

void GinRoomHooks::RefreshDisplay() {
    if (GinTable* table = GetTable()) table->GetDisplay().Refresh();
}

// With no table there is no sheet to show, so the room script is cued at once instead.
void GinRoomHooks::ShowStandings(bool) {
    if (GinTable* table = GetTable())
        table->GetDisplay().ShowStandings();
    else
        CueRoomScript(0);
}

GinTable* FindOpenGinTable() {
    return GinRoom::FindOpenTable();
}

GinRoom::GinRoom() : CardTutorialRoom(GIN_GAME_NUMBER), m_feature("Games.Gin") {}

GinRoom::~GinRoom() = default;

// The order matters: OpenTable must come before StartMatch, which reaches the game through
// GetTable without a null check.
void GinRoom::Init() {
    CardRoom::Init();
    OpenTable(std::make_unique<GinTable>(*this, GetHooks()));
    SetPicture(gin_pictures::kBackground);
    ShowGettingStarted(false, true);
    GetTable()->GetGame().StartMatch();
}

void GinRoom::UpdateGameMenuItems() {
    DisableMenuItem(GIN_ROOM_ID);
}

// An invalid seat or a missing table yields an empty place. For a figure at (100, 200) the second
// point is (88, 286) for seat 0 and (184, 286) for seat 1.
CardSeatPlace GinRoom::GetSeatPlace(int seat) {
    if (!GetTable() || !GinState::IsSeat(seat)) return {};
    const GinPoint at = GinDisplay::GetPlayerPosition(seat);
    return {at.x, at.y, seat == 0 ? at.x - 12 : at.x + 84, at.y + 86};
}

void GinRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_GIN_GETTINGSTARTED1", 0},
                                                              {"SID_GIN_GETTINGSTARTED2", 0},
                                                              {"SID_GIN_GETTINGSTARTED3", 0},
                                                              {"SID_GIN_GETTINGSTARTED4", 0}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

// The page can be built without a table; it then gets a null state.
void GinRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    GinBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

bool GinRoom::SettingsNeedRestart(SettingsDialog* dialog, int) {
    return GinSettingsNeedRestart(dialog, GetTable() ? &GetTable()->GetState() : nullptr, IsGameOver());
}

void GinRoom::ApplySettings(SettingsDialog* dialog, int) {
    if (!GetTable()) return;
    GinApplySettings(dialog, &GetTable()->GetState());
    // A full refresh sets cards back to their resting places, which would disturb those a running
    // script is moving, so in that case only the scores are updated.
    if (!HasActiveScript())
        Refresh();
    else
        GetTable()->GetDisplay().UpdateScores();
}
