/*
 * Holds what card tables share around their own rules: the table picture, the card tutorial panel,
 * the turn tag, the hints and the steps of the room script. The methods that look up the shell
 * fall back or do nothing without one. The panel follows the card shell's switch, and a replay
 * swaps the picture and two menu items until it ends.
 */
#include "Card/cardroom.h"

#include "Card/cardroomshell.h"
#include "Card/cardtutorial.h"
#include "kivlib/platform/kivassert.h"
#include "shell/card/carddisplay.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "shell/tutorial.h"

int GetShellPace(int kind) {
    Shell* shell = GetShell();
    return shell ? shell->GetPaceSetting(kind) : 0;
}

CardRoom::CardRoom() {
    Shell* shell = GetShell();
    int32_t picture = shell && shell->IsGameRoom(-1) ? shell->GetBackground() : kDefaultTablePicture;
    SetPicture(picture);
    m_nNormalPicture = picture;
}

CardRoom::~CardRoom() {
    DeleteCardTutorialDialog();
}

void CardRoom::Init() {
    Room::Init();
    ShowCardTutorialPanel();
}

void CardRoom::ShowCardTutorialPanel() {
    Shell* shell = GetShell();
    if (!shell || !shell->IsGameRoom(-1)) return;
    RoomInterface* game = shell->GetCurrentRoomInterface();
    // Only the menu item changes here: a panel that already exists is neither hidden nor moved.
    if (shell->GetTutorialStart() || (game && !game->UsesCardTutorialPanel())) {
        DisableMenuItem(CMD_CARD_TUTORIAL_PANEL);
        return;
    }
    CardTutorialDialog* panel = GetCardTutorialDialog();
    // Placed only on creation, so later calls leave the panel where it is.
    if (!panel) {
        panel = CreateCardTutorialDialog(m_pCardShell);
        const CardRoomPoint at = GetCardTutorialPanelPosition();
        panel->MoveTo(at.x, at.y);
    }
    if (m_pCardShell && m_pCardShell->IsCardTutorialPanelOn()) {
        CheckMenuItem(CMD_CARD_TUTORIAL_PANEL);
        panel->Show();
        panel->Refresh();
    } else {
        UncheckMenuItem(CMD_CARD_TUTORIAL_PANEL);
        panel->Hide();
    }
}

void CardRoom::UpdateCardTutorialPanel(bool hideForTutorial) {
    if (!hideForTutorial || !m_pCardShell) {
        ShowCardTutorialPanel();
        return;
    }
    // Hidden for the lesson without changing the player's setting.
    const bool on = m_pCardShell->GetCardTutorialPanelSetting();
    // ShowCardTutorialPanel reads this switch, so it is off just for that call and then put back.
    m_pCardShell->SetCardTutorialPanelOn(false);
    ShowCardTutorialPanel();
    m_pCardShell->SetCardTutorialPanelOn(on);
}

void CardRoom::OnModalPlaneChanged(kivPlane* modal) {
    if (CardTutorialDialog* panel = GetCardTutorialDialog()) panel->KeepClearOf(modal);
}

void CardRoom::SetSaveBlocked(bool replay) {
    // Read before the base class takes the new value; afterwards the end of a replay could not be
    // told from a repeated false.
    const bool wasReplaying = IsSaveBlocked();
    Room::SetSaveBlocked(replay);
    if (replay) {
        m_nNormalPicture = GetPicture();
        SetPicture(kReplayTablePicture);
        SetMenuItemEnabled(CMD_END_REPLAY, true);
        DisableMenuItem(CMD_BACKGROUNDS_DIALOG);
        return;
    }
    // Only the end of a replay restores the picture, and not in a room with a background of its
    // own.
    if (!HasOwnBackground() && wasReplaying) SetPicture(m_nNormalPicture);
    SetMenuItemEnabled(CMD_BACKGROUNDS_DIALOG, true);
    DisableMenuItem(CMD_END_REPLAY);
}

void CardRoom::PlacePlaque(Plaque* plaque, Character* character) {
    // A character at (100, 200) gets its plaque at (92, 275).
    if (plaque && character) plaque->SetPosition(character->GetX() - 8, character->GetY() + 75);
}

void CardRoom::MarkCurrentPlayer(int seat) {
    Shell* shell = GetShell();
    if (!shell) return;
    shell->SetOtherPlaquesState(kTurnTagPicture, seat);
    Character* character = shell->GetPlayerCharacter(seat);
    if (!character) {
        Assert("c", "cardroom", __LINE__);
        return;
    }
    // A plaque that already shows the tag keeps its one.
    if (Plaque* plaque = character->GetPlaque()) plaque->AddTag(kTurnTagPicture, 0, nullptr);
}

void CardRoom::ClearCurrentPlayerMark() {
    // Passes -1 where MarkCurrentPlayer passes the seat to spare, so no seat is excepted.
    if (Shell* shell = GetShell()) shell->SetOtherPlaquesState(kTurnTagPicture, -1);
}

CardDisplay* CardRoom::FindCardDisplay(CardDisplay** displays, int count, CardCode card) {
    // Stops at the first null or hidden display, so the visible cards must stand together at the
    // front: a match behind a gap is not found.
    for (int i = 0; i < count && displays[i] && displays[i]->IsVisible(); ++i)
        if (displays[i]->m_nCard == card) return displays[i];
    return nullptr;
}

CardRoomPoint CardRoom::GetCardPointerPosition(CardDisplay* display) {
    return {display->GetX() + 10, display->GetY() + 12};
}

void CardRoom::ShowHintId(int id) {
    if (id == 0) return;
    // Ids 1 to 3 are texts; any other nonzero id, negative ones included, goes to the message
    // lookup.
    if (id >= 1 && id <= 3)
        ShowHintText(id);
    else
        ShowHintMessageOf(id);
}

void CardRoom::DemonstrateClick(int x, int y) {
    // Only the move carries the position; press and release follow it in this order.
    ShowHint(CARD_HINT_MOVE, 0, x, y, nullptr, 0);
    ShowHint(CARD_HINT_PRESS, 0, 0, 0, nullptr, 0);
    ShowHint(CARD_HINT_RELEASE, 0, 0, 0, nullptr, 0);
}

int CardRoom::GetTutorialStep() const {
    Tutorial* tutorial = GetTutorial();
    return tutorial ? tutorial->GetCurrentParam() : -1;
}

void CardRoom::AdvanceTutorialAfterMove(bool restartScript) {
    Tutorial* tutorial = GetTutorial();
    if (!tutorial) return;
    // The row check comes first, so the current item is not read once the rows are used up.
    // GetTutorialState is called for its effect, before the tutorial advances; its result is
    // dropped.
    if (tutorial->GetCurrentRow() < tutorial->GetRowCount() &&
        tutorial->GetCurrentItem()[TUTORIAL_ACTION] == TUTORIAL_ACTION_PREPARE)
        GetTutorialState();
    AdvanceTutorial(restartScript);
}

void CardRoom::CueScriptState(int state, int ticks) {
    if (kivScript* script = GetScript()) script->SetNextStateTicks(state, ticks);
}

// Takes ownership of the script: without a room script it is deleted at once, so the caller must
// not touch it afterwards.
void CardRoom::RunChildScript(int state, kivScript* script) {
    kivScript* room = GetScript();
    if (!room) {
        delete script;
        return;
    }
    // With -1 no time is set: the room script enters the state when it is cued, normally by the
    // child as it ends.
    room->SetNextStateTicks(state, -1);
    room->SetScript(script);
}
