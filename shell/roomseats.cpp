// The room's seats: emptying a seat, giving it a computer character or a copy of a player,
// closing the seats up, the click on a seat's figure, and the texts of a seat's name plaque.
#include <string>

#include "kivlib/kivevent.h"
#include "kivlib/kivfeature.h"
#include "kivlib/kivtext.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"

namespace {

// Changes who sits in each seat and keeps the player record and the figure on the table in step. A
// click on a figure or a seat command first stores the player in m_pSeatPlayer; ClearPlayer or
// ChooseCharacter then finds the slot and makes the change. Around each change the old figure is
// deleted first and a new one created last, once the record is complete. The plaque texts and
// anchors are worked out here as well.
constexpr uint32_t kPlaqueTextColor = 0x7F7F7F;  // RGB 127, 127, 127

// The slot that holds the player; -1 when no slot does.
int SlotOf(Shell& shell, const Player* player) {
    if (!player) return -1;
    // The seat the player records is tried first. The scan covers a player whose recorded seat
    // does not match the slot that holds it.
    if (shell.GetPlayer(player->GetSeat()) == player) return player->GetSeat();
    for (int slot = 0; slot < shell.GetPlayerSlotCount(); ++slot)
        if (shell.GetPlayer(slot) == player) return slot;
    return -1;
}

}  // namespace

void Room::ClearPlayer() {
    Shell* shell = GetShell();
    if (!shell || !m_pSeatPlayer) return;
    const int seat = SlotOf(*shell, m_pSeatPlayer);
    // The question is put only while a game is in progress; otherwise the seat is cleared at once.
    const bool confirmed = !IsGameInProgress() ||
                           ShowMessageBox(GetString("SID_SHELL_CLEARPLAYERWARNING"),
                                          GetString("SID_GENERIC_WARNING"), plat::MB_YESNO) == plat::IDYES;
    if (confirmed && seat != -1) {
        SetSeatPlayer(seat, nullptr);
        if (CompactsPlayers()) CompactPlayers();
        // The table as it is now becomes the player's choice of seats for this game.
        const int game = shell->GetCurrentRoomNum();
        Player* signedIn = shell->GetCurrentPlayer();
        // The game number indexes an array, so it is checked at both ends, and without a signed-in
        // player there is no profile to save the count in.
        if (signedIn && !signedIn->IsEmpty() && game >= 0 && game < MAX_POSSIBLE_GAMES) {
            signedIn->GetGameSettings()->m_anGamePlayers[game] =
                static_cast<int8_t>(shell->CountOccupiedPlayers());
            shell->SaveCurrentPlayer();
        }
        OnPlayersChanged(1, -1);
    }
    // Dropped after a no as well, so a later command cannot act on this seat by accident.
    m_pSeatPlayer = nullptr;
}

void Room::ChooseCharacter(int character, bool ask) {
    Shell* shell = GetShell();
    if (!shell || !m_pSeatPlayer) return;
    Player* player = m_pSeatPlayer;
    const int seat = SlotOf(*shell, player);
    if (seat == -1) return;
    // Choosing the character already in the seat changes nothing. Testing this before the
    // duplicate check matters, since the seat's own character would otherwise count as in use.
    if (player->GetGameSettings()->m_nType == PLAYER_COMPUTER && player->GetCharacterId() == character) {
        m_pSeatPlayer = nullptr;
        return;
    }
    // With ask false the duplicate check is skipped entirely, not answered silently.
    if (ask && !shell->AllowsDuplicateCharacters() && shell->IsAICharacterInUse(character)) {
        char name[64] = "";
        shell->CopyCharacterName(character, name, sizeof(name));
        std::string text = FormatText(GetString("SID_SHELL_ALREADYINGAME_FORMAT"), {name});
        ShowMessageBox(text.c_str(), GetString("SID_SHELL_ALREADYINGAME_TITLE"), plat::MB_OK);
        return;
    }
    // After a refusal m_pSeatPlayer stays set, as it does after the duplicate message; only a
    // completed choice or the same character clears it.
    if (!CanChangePlayer(seat, nullptr, true)) return;
    // The profile is let go only now: a refused change keeps a human tied to their file.
    SeatComputerCharacter(seat, character);
    m_pSeatPlayer = nullptr;
}

void Room::SeatComputerCharacter(int seat, int character) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetPlayer(seat) : nullptr;
    if (!player) return;
    // Emptied before the slot is set up again, so the computer player does not keep a human's file
    // name.
    player->m_szFileName[0] = 0;
    // The old figure goes while the record still describes its player; the new one is created only
    // after SetAICharacter has run.
    shell->DeleteSeatCharacter(seat);
    player->Initialize(seat, PLAYER_EMPTY);
    player->Initialize(seat, PLAYER_COMPUTER);
    player->SetAICharacter(character);
    shell->CreateSeatCharacter(seat, character);
    OnPlayersChanged(0, character);
}

void Room::SelectSeatPlayer(int seat, int character, bool ask) {
    Shell* shell = GetShell();
    // Does the part of ShowSeatMenu that ChooseCharacter depends on, so code can seat a character
    // without opening a menu.
    m_pSeatPlayer = shell ? shell->GetPlayer(seat) : nullptr;
    ChooseCharacter(character, ask);
}

void Room::SetSeatPlayer(int seat, Player* source) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetPlayer(seat) : nullptr;
    // A refusal returns before anything is deleted, so the seat keeps both its player and its
    // figure.
    if (!player || !CanChangePlayer(seat, source, false)) return;
    shell->DeleteSeatCharacter(seat);
    if (source) {
        CopyPlayerToSeat(seat, source);
        // Written after the copy, so the record names its own seat whatever seat the source had.
        player->m_nSeat = seat;
    } else {
        player->Initialize(seat, PLAYER_EMPTY);
    }
    // An emptied seat, or a copy of an empty player, gets no figure.
    if (!player->IsEmpty()) shell->CreateSeatCharacter(seat, player->GetCharacterId());
}

void Room::CopyPlayer(Player* target, const Player* source) {
    if (target && source) target->Assign(*source);
}

void Room::CopyPlayerToSeat(int seat, const Player* source) {
    Shell* shell = GetShell();
    if (shell) CopyPlayer(shell->GetPlayer(seat), source);
}

void Room::CompactPlayers() {
    Shell* shell = GetShell();
    if (!shell) return;
    const int slots = shell->GetPlayerSlotCount();
    // Closes gaps without changing the order of the players. From A, empty, B, C, slot 1 swaps
    // with slot 2 to give A, B, empty, C; then slot 2 swaps with slot 3 to give A, B, C, empty.
    for (int slot = 0; slot < slots; ++slot) {
        if (!shell->IsPlayerEmpty(slot)) continue;
        for (int next = slot + 1; next < slots; ++next) {
            if (shell->IsPlayerEmpty(next)) continue;
            shell->SwapPlayerSlots(slot, next);
            break;
        }
    }
}

void Room::OnCharacterClicked(kivEvent* event, Character* character) {
    Shell* shell = GetShell();
    if (!shell || !event || !character) return;
    // Clicks on figures are ignored while one of these dialogs is open.
    if (GetSettingsDialog() || IsShellDialogOpen(SHELL_DIALOG_LOGIN) ||
        IsShellDialogOpen(SHELL_DIALOG_SPACEMAKER))
        return;
    if (!shell->CharacterIsHit(character, *event) || !CanClickCharacter(character)) return;
    Player* player = shell->GetPlayer(shell->FindCharacterSlot(character));
    // The signed-in player's own seat cannot be changed by a click, and no seat can during a
    // tutorial.
    if (!player || player == shell->GetCurrentPlayer() || IsTutorialRunning()) return;
    // With no computer characters to offer, the click skips the menu and goes straight to the
    // login dialog.
    if (shell->GetNumAICharacters() > 0) {
        ShowSeatMenu(event->m_nX, event->m_nY, player);
        return;
    }
    // ShowSeatMenu does not run on this path, so the seat's player is stored here.
    m_pSeatPlayer = player;
    OpenLoginDialog(0, 0, -1, -1, true);
}

void Room::LayOutPlaqueText(kivFeature* plaque, kivText* text) {
    if (!plaque || !text) return;
    Shell* shell = GetShell();
    const bool buttons = shell && shell->HasCommentButtons();
    const bool first = GetPlaqueLayout() == 1;
    const int32_t dy = buttons ? (first ? 13 : 7) : (first ? 19 : 15);
    text->SetWidth(111);
    text->SetHeight(19);
    // Box width and font are set before the text is measured, because the test below compares the
    // two widths.
    text->SetFont(145, -1, kPlaqueTextColor);
    // A name the New Player field took (it measures names in the plaque font) that is too wide
    // for this font shows whole in the plaque font.
    if (text->GetTextWidth() >= text->GetBoxWidth()) text->SetFont(GetPlaqueFont(), -1, kPlaqueTextColor);
    text->SetPosition(plaque->GetX(), plaque->GetY() + dy);
}

void Room::LayOutPlaqueSecondText(kivFeature* plaque, kivText* text) {
    if (!plaque || !text) return;
    Shell* shell = GetShell();
    const bool buttons = shell && shell->HasCommentButtons();
    text->SetWidth(108);
    text->SetHeight(15);
    text->SetFont(77, -1, kPlaqueTextColor);
    // Comment buttons move this text 3 to the left and 8 up.
    if (buttons)
        text->SetPosition(plaque->GetX() + 3, plaque->GetY() + 21);
    else
        text->SetPosition(plaque->GetX() + 6, plaque->GetY() + 29);
}

void Room::LayOutPlaqueThirdText(kivFeature* plaque, kivText* text) {
    if (!plaque || !text) return;
    text->SetWidth(108);
    text->SetHeight(15);
    text->SetFont(77, -1, kPlaqueTextColor);
    text->SetPosition(plaque->GetX() + 6, plaque->GetY() + 41);
}

namespace {

kivFeature* SeatPlaque(int seat) {
    Shell* shell = GetShell();
    if (!shell) return nullptr;
    if (seat < 0 || seat >= shell->GetMaxPlayersInAnyGame()) {
        Assert("playerIndex >= 0 && playerIndex < shell->GetMaxPlayersInAnyGame()", "shell/room", __LINE__);
        return nullptr;
    }
    Player* player = shell->GetPlayer(seat);
    // The plaque is asked of the shell, and only for a seat that has a figure.
    return player && player->m_pCharacter ? shell->GetCharacterPlaque(player->m_pCharacter) : nullptr;
}

}  // namespace

int Room::GetPlaqueX(int seat, bool left) {
    kivFeature* plaque = SeatPlaque(seat);
    if (!plaque) return -1;
    // The two anchors are 94 apart, one just left of the plaque's x and one 92 to its right.
    return left ? plaque->GetX() - 2 : plaque->GetX() + 92;
}

int Room::GetPlaqueY(int seat) {
    kivFeature* plaque = SeatPlaque(seat);
    // A seat without a plaque gives -1, as GetPlaqueX does, so callers can test either.
    return plaque ? plaque->GetY() + 37 : -1;
}
