#include "Card/gin/ginroom.h"

#include <memory>

#include "Card/gin/ginai.h"
#include "Card/gin/ginanimations.h"
#include "Card/gin/gindisplay.h"
#include "Card/gin/gingame.h"
#include "Card/gin/ginpictures.h"
#include "Card/gin/ginsettingspage.h"
#include "kivlib/stringlookup.h"
#include "shell/analytics.h"
#include "shell/helpdialogs.h"
#include "shell/shell.h"

namespace gin_room {

constexpr const char* kFeature = "Games.Gin";

}  // namespace gin_room

void GinRoomHooks::StartDealAnimation() {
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

void GinRoomHooks::ShowStandings(bool) {
    if (GinTable* table = GetTable())
        table->GetDisplay().ShowStandings();
    else
        CueRoomScript(0);
}

GinTable* FindOpenGinTable() {
    return GinRoom::FindOpenTable();
}

GinRoom::GinRoom() : CardTutorialRoom(GIN_GAME_NUMBER) {
    Analytics::BeginFeature(gin_room::kFeature);
    Analytics::StartFeatureTimer(gin_room::kFeature);
}

GinRoom::~GinRoom() {
    Analytics::EndFeature(gin_room::kFeature);
}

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

CardSeatPlace GinRoom::GetSeatPlace(int seat) {
    if (!GetTable() || !GinState::IsSeat(seat)) return {};
    const GinPoint at = GinDisplay::GetPlayerPosition(seat);
    return {at.x, at.y, seat == 0 ? at.x - 12 : at.x + 84, at.y + 86};
}

Character* GinRoom::GetActiveCharacter() {
    if (!GetTable()) return nullptr;
    const int seat = GetTable()->GetState().Block().m_nActivePlayer;
    Shell* shell = GetShell();
    return seat >= 0 && shell ? shell->GetPlayerCharacter(seat) : nullptr;
}

void GinRoom::OnPlayersChanged(int restart, int character) {
    if (restart) {
        NewGame(true);
        return;
    }
    if (!GetTable()) return;
    GetTable()->GetDisplay().UpdateScores();
    if (!HasActiveScript() && !IsTutorialRunning()) CueRoomScript(0);
}

void GinRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    dialog->SetTitle(GetString("SID_GENERIC_PLAYINGTHEGAME"));
    static const char* const kParagraphs[] = {"SID_GIN_GETTINGSTARTED1", "SID_GIN_GETTINGSTARTED2",
                                              "SID_GIN_GETTINGSTARTED3", "SID_GIN_GETTINGSTARTED4"};
    static const int kLines[] = {4, 4, 3, 2};
    for (int n = 0; n < 4; ++n) dialog->AddParagraph(GetPlatformString(kParagraphs[n]), n, kLines[n]);
}

void GinRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    GinBuildSettingsPage(dialog, GetTable() ? &GetTable()->GetState() : nullptr);
}

bool GinRoom::SettingsNeedRestart(SettingsDialog* dialog, int) {
    return GinSettingsNeedRestart(dialog, GetTable() ? &GetTable()->GetState() : nullptr, IsGameOver());
}

void GinRoom::ApplySettings(SettingsDialog* dialog, int) {
    if (!GetTable()) return;
    GinApplySettings(dialog, &GetTable()->GetState());
    if (!HasActiveScript())
        Refresh();
    else
        GetTable()->GetDisplay().UpdateScores();
}
