/*
 * Joins the poker game to its room: it runs the room script's states between hands, starts games
 * and hands, restores a saved game and keeps the seat displays in step. A new game puts up the
 * ante dialog, and StartHand then deals and sets the room's hand runner going. When the hand is
 * over, RunState either prepares the next ante or moves through the last line and the celebration
 * to the game-over dialog.
 */
#include "Card/poker/pokertable.h"

#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokerroom.h"
#include "Card/poker/pokersaveblock.h"
#include "Card/poker/pokertabledisplay.h"
#include "Card/poker/pokertableroomhooks.h"
#include "shell/character/character.h"
#include "shell/shell.h"

PokerTable::PokerTable(RoomPoker& room, PokerTableRoomHooks& hooks)
    : PokerGame(&hooks),
      m_room(room),
      m_hooks(hooks),
      m_pDisplay(std::make_unique<PokerTableDisplay>(*this)) {
    // Called in the constructor body, when m_pDisplay exists and virtual calls reach this class's
    // overrides; LayOutPlayer dereferences the display.
    Setup();
}

// Defined here because the header only declares PokerTableDisplay, and unique_ptr needs the
// complete type to delete it.
PokerTable::~PokerTable() = default;

void PokerTable::RunState(int state) {
    switch (state) {
        case STATE_NEW_GAME:
            m_room.EnableSaveMenu(false);
            m_room.ShowGettingStarted(false, true);
            StartNewGame();
            break;
        case STATE_HAND_OVER:
            m_room.SetActiveSeat(-1);
            if (CheckGameOver()) {
                // The cue is initialised before the line is requested, since the next state
                // decides by its IsWaiting whether the line is still being said.
                m_endLineCue.Init();
                SayGameEndLine(&m_endLineCue);
                m_room.SetScriptState(STATE_GAME_END_LINE, 0);
            } else {
                // The pot was paid out and the actions are done: the ante waits under the hand
                // count alone, the cards and the winner's marker still shown.
                for (int seat = 0; seat < 8; ++seat) m_hooks.HideAction(seat);
                ClearPotDisplay();
                m_room.bAnteDialogWanted = true;
                m_room.PrepareDialog(PokerRoomHooks::ANTE_DIALOG);
                UpdateHandCountText();
            }
            break;
        // Sets itself as the next state as long as the cue is waiting, and moves on to the
        // celebration once it is not.
        case STATE_GAME_END_LINE:
            // The game's last line is said before the celebration.
            m_room.SetScriptState(m_endLineCue.IsWaiting() ? STATE_GAME_END_LINE : STATE_CELEBRATE, 1);
            break;
        case STATE_CELEBRATE: {
            bool won = false;
            // Only the value written to won matters here. The overload without arguments answers
            // something else, whether nHandsPlayed is 0.
            IsGameOver(nullptr, &won);
            // The next state is set before PlayWinAnimation is given the script, so the script
            // already points at STATE_GAME_OVER when the animation gets hold of it.
            m_room.SetScriptState(STATE_GAME_OVER, won ? -1 : 0);
            if (won) {
                CheckReward({1, 0, PokerHandValue()});
                m_room.PlayWinAnimation(m_room.GetScript(), 0, -1);
            }
            break;
        }
        case STATE_GAME_OVER:
            m_room.ShowGameOver();
            break;
        default:
            break;
    }
}

void PokerTable::StartNewGame() {
    // The running hand is stopped before Restart changes the game under it.
    m_room.StopHandRunner();
    Restart();
    ShowAllSeats();
    m_room.bAnteDialogWanted = true;
    m_room.PrepareDialog(PokerRoomHooks::ANTE_DIALOG);
}

void PokerTable::Refresh() {
    m_pDisplay->Refresh();
}

bool PokerTable::WriteSavedGame(uint8_t* data, size_t size) const {
    return MakeSavedGame().Write(data, size);
}

bool PokerTable::ReadSavedGame(const uint8_t* data, size_t size) {
    PokerSaveBlock block;
    // The block is read in full before anything is touched, so unreadable data leaves the current
    // game as it was.
    if (!block.Read(data, size)) return false;
    if (Shell* shell = GetShell()) shell->ResetCharacterAnimations();
    // The hand is aborted and the table cleared before the saved values go in; the displays follow
    // last because they read the restored seats.
    AbortHand();
    ClearTable(true);
    TakeSavedGame(block);
    ShowAllSeats();
    UpdateHandCountText();
    return true;
}

void PokerTable::StartHand(bool sitOut) {
    // The count is stepped before the deal and also when the human sits out.
    nHandsPlayed = StepSavedCount(nHandsPlayed);
    // Seat 0 is the human. The status is set first so that CanStartDeal and StartDeal see whether
    // that seat plays.
    GetPlayer(0)->SetPlayerStatus(sitOut ? PokerPlayer::NOTPLAYING : PokerPlayer::ACTIVE);
    if (!CanStartDeal()) return;
    StartDeal();
    m_room.StartHandRunner();
}

int PokerTable::CountOccupiedSeats() const {
    int n = 0;
    for (int seat = 0; seat < 8; ++seat)
        if (IsOccupied(seat)) ++n;
    return n;
}

void PokerTable::ShowAllSeats() {
    for (int seat = 0; seat < 8; ++seat) {
        PokerSeatDisplay& display = m_pDisplay->GetSeat(seat);
        PokerPlayer& player = *GetPlayer(seat);
        if (!IsOccupied(seat)) {
            // HideAll is called only for a seat that was laid out, so a seat never used is left
            // alone.
            if (display.IsLaidOut()) display.HideAll(player);
            continue;
        }
        if (Shell* shell = GetShell())
            if (Character* character = shell->GetPlayerCharacter(seat)) character->Show(false, 0);
        display.ShowBankroll(player, false);
        display.ShowCaptionPanel(true);
    }
}

int PokerTable::GetSeatX(int nSeat) const {
    return m_room.GetSeatPlace(nSeat).x;
}

int PokerTable::GetSeatY(int nSeat) const {
    return m_room.GetSeatPlace(nSeat).y;
}

void PokerTable::LayOutPlayer(PokerPlayer& player, int x, int y) {
    const int seat = player.GetSeatNumber();
    // GetSeat masks its index with 7, so without this check seat 8 would move the display of seat
    // 0.
    if (seat < 0 || seat > 7) return;
    player.nSeatX = x;
    player.nSeatY = y;
    m_pDisplay->GetSeat(seat).LayOut(x, y);
}

PokerTable* FindOpenPokerTable() {
    return RoomPoker::FindOpenTable();
}
