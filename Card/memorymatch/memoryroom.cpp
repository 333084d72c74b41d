/*
 * Builds and tears down the Memory Match table and steers its room script. Init makes the clock
 * and the banner before the game, and the destructor deletes them after it. New Game, and a player
 * change that calls for a restart, both end in Restart, which clears the old round and cues the
 * script's first sound state. Longer sequences run as a child of the room script, started with
 * StartChildScript, which also sets where the room script goes on afterwards. The other overrides
 * pass the shell's questions on to the game or to the settings page functions.
 */
#include "Card/memorymatch/memoryroom.h"

#include <memory>
#include <string>

#include "Card/cardroomsetup.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memorymatchpictures.h"
#include "Card/memorymatch/memoryplayer.h"
#include "Card/memorymatch/memorysettingspage.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/platform/wakesources.h"
#include "kivlib/stringlookup.h"
#include "shell/helpdialogs.h"
#include "shell/shell.h"

void MemoryRoomHooks::ShowStandings(bool) {
    if (MemoryGame* game = GetTable()) game->ShowStandings();
}

bool MemoryRoomHooks::AreAnimationsOn() {
    Shell* shell = GetShell();
    return shell && shell->AreAnimationsOn();
}

// ---- MemoryTimer

MemoryTimer::MemoryTimer() = default;

void MemoryTimer::Doit() {
    // A stopped clock keeps its count, and Start goes on from there; only SetTicks changes it
    // otherwise.
    if (!m_bRunning) return;
    // Counts steps.
    stepwake::RequestPolling();
    ++m_nTicks;
}

// ---- MemoryPlayerStart

MemoryPlayerStart::MemoryPlayerStart()
    : m_pBanner(new kivView), m_pFrame(new kivView), m_pNameText(new kivText), m_pMessageText(new kivText) {
    // Every part is hidden from the start, so nothing appears until Show is called.
    m_pBanner->SetView(MEMORY_BANNER_VIEW);
    m_pBanner->Hide();
    m_pBanner->InitAt(0, -8, 9010, -1);
    m_pFrame->SetView(MEMORY_FRAME_VIEW);
    m_pFrame->Hide();
    m_pFrame->InitAt(0, 0, 9005, -1);
    m_pNameText->Hide();
    m_pNameText->Setup("", 12, 186, 89, 305, 378, 9020, ALIGN_HCENTER | ALIGN_VCENTER, -1);
    m_pMessageText->Hide();
    m_pMessageText->Setup("", 12, 186, 30, 225, 165, 9021, ALIGN_HCENTER | ALIGN_VCENTER, -1);
}

MemoryPlayerStart::~MemoryPlayerStart() {
    delete m_pBanner;
    delete m_pFrame;
    delete m_pNameText;
    delete m_pMessageText;
}

void MemoryPlayerStart::Show(int seat, bool withFrame, int message) {
    m_pBanner->Show();
    m_pFrame->SetVisible(withFrame);
    Shell* shell = GetShell();
    const char* name = shell ? shell->GetPlayerName(seat) : "";
    // The place is set anew on each showing, because an earlier call with a message leaves the
    // name higher up, at y 243 instead of 378.
    m_pNameText->SetPosition(305, 378);
    m_pNameText->SetText(FormatText(GetString("SID_MEMORY_STARTER_FORMAT"), {name ? name : ""}).c_str());
    m_pNameText->Show();
    if (message == 1 || message == 2) {
        m_pMessageText->SetText(
            GetString(message == 1 ? "SID_MEMORY_READYTOPEEK" : "SID_MEMORY_BLACKOUTROUND"));
        m_pMessageText->Show();
        m_pNameText->SetPosition(305, 243);
    }
}

void MemoryPlayerStart::Hide() {
    m_pBanner->Hide();
    m_pFrame->Hide();
    m_pNameText->Hide();
    m_pMessageText->Hide();
}

bool MemoryPlayerStart::IsShown() const {
    // The banner stands for the whole group: Show always shows it, while the frame and the message
    // line depend on the arguments.
    return m_pBanner->IsVisible();
}

// ---- MemoryRoom

MemoryGame* FindOpenMemoryGame() {
    return MemoryRoom::FindOpenTable();
}

MemoryRoom::MemoryRoom() : CardTableRoom(MEMORY_GAME_NUMBER) {
    if (KIVshell) KIVshell->SetWindowTitle(GetString("SID_MEMORY_MEMORYMATCH"));
}

MemoryRoom::~MemoryRoom() {
    // A running child script works on the game and its cards, so it is removed while they still
    // exist.
    RemoveChildScript();
    // The game's scripts reach the clock and the banner: the game goes first.
    if (kivScript* script = GetScript()) script->SetScript(nullptr);
    CloseTable();
    delete m_pClock;
    delete m_pStarterBanner;
}

void MemoryRoom::Init() {
    CardRoom::Init();
    m_pClock = new MemoryTimer;
    m_pClock->Init();
    m_pStarterBanner = new MemoryPlayerStart;
    // The game is given this room by reference and its scripts ask the room for the clock and the
    // banner, so both must exist before it is made.
    OpenTable(std::make_unique<MemoryGame>(*this, GetHooks()));
}

// Takes ownership of the script in every case: without a room script to hang it on, it is deleted
// here, and the caller must not use it afterwards.
void MemoryRoom::StartChildScript(kivScript* script, int state, int ticks) {
    kivScript* room = GetScript();
    if (!room) {
        delete script;
        return;
    }
    // Set on the room script before the child is attached, so the place to go on at is already
    // known however soon the child ends.
    room->SetNextStateTicks(state, ticks);
    room->SetScript(script);
}

void MemoryRoom::RemoveChildScript() {
    if (kivScript* script = GetScript(); script && script->GetScript()) script->SetScript(nullptr);
}

void MemoryRoom::UpdateGameMenuItems() {
    MemoryGame* game = GetGame();
    // Without a game the table counts as solo, so the two-player command is the one left enabled.
    const bool solo = !game || game->GetPlayerCount() == 1;
    SetMenuItemEnabled(MEMORY_CMD_ONE_PLAYER, !solo);
    SetMenuItemEnabled(MEMORY_CMD_TWO_PLAYERS, solo);
}

void MemoryRoom::NewGame(bool force) {
    // The question is put only when the restart is not forced and the game is not over; any answer
    // but Yes leaves the table as it is.
    if (!force && !IsGameOver() &&
        ShowMessageBox(GetString("SID_GENERIC_CONFIRMRESTART"), GetString("SID_MEMORY_INPROGRESS"),
                       plat::MB_YESNO) != plat::IDYES)
        return;
    CardRoom::NewGame(force);
    Restart();
}

void MemoryRoom::Restart() {
    MemoryGame* game = GetGame();
    if (!game) return;
    // The child script goes first, since it would otherwise keep changing cards of the round being
    // reset. The room script is cued last, when the game is ready for it.
    RemoveChildScript();
    m_pStarterBanner->Hide();
    game->Restart();
    SetScriptState(MEMORY_STATE_READY_SOUND, 0);
}

void MemoryRoom::RestoreState(const void* block) {
    m_pStarterBanner->Hide();
    CardTableRoom::RestoreState(block);
}

void MemoryRoom::OnPlayersChanged(int restart, int) {
    // With a restart the new game takes up the players; without one they are set up again in the
    // running game, which keeps its position.
    if (restart) {
        NewGame(true);
        return;
    }
    if (MemoryGame* game = GetGame()) game->SetUpPlayers();
}

void MemoryRoom::BuildSettingsPage(kivTab*, kivTab*, SettingsDialog* dialog, int) {
    MemoryBuildSettingsPage(*this, dialog);
}

void MemoryRoom::ApplySettings(SettingsDialog* dialog, int) {
    // A restart the page needs is asked for and made by the dialog.
    MemoryApplySettings(*this, dialog);
}

bool MemoryRoom::SettingsNeedRestart(SettingsDialog* dialog, int) {
    return MemorySettingsNeedRestart(*this, dialog);
}

void MemoryRoom::BuildGettingStarted(GettingStartedDialog* dialog) {
    static const CardGettingStartedParagraph kParagraphs[] = {{"SID_MEMORY_GETTINGSTARTED1", 2}};
    BuildCardGettingStarted(dialog, kParagraphs);
}

CardSeatPlace MemoryRoom::GetSeatPlace(int seat) {
    const int x = MemoryPlayer::kSeatX[seat == 1 ? 1 : 0];
    const int y = MemoryPlayer::kSeatY;
    // The rectangle is 76 by 81 from the figure's corner: seat 1 gives (685, 250) to (761, 331).
    return {x, y, x + 76, y + 81};
}

Character* MemoryRoom::GetActiveCharacter() {
    MemoryGame* game = GetGame();
    // A solo game has no turn to point out, so no figure is active.
    if (!game || game->GetState().IsSolo()) return nullptr;
    MemoryPlayer* player = game->GetCurrentPlayer();
    Shell* shell = GetShell();
    if (!player || player->GetSeat() < 0 || !shell) return nullptr;
    return shell->GetPlayerCharacter(player->GetSeat());
}
