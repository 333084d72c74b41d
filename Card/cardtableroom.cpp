/*
 * Drives a table game through its room script. State 0 shows Getting Started and cues state 1 ten
 * ticks later; state 1 lets the table take its step, unless a tutorial runs, which then shows its
 * next item instead. Changes of players or card design redraw the table and leave a busy script to
 * reach its own next step.
 */
#include "Card/cardtableroom.h"

#include "kivlib/platform/kivassert.h"
#include "shell/tutorial.h"

void CardTableHooks::StartAnimation(kivScript* script) {
    // The script is dropped unplayed, so the cue its end would have given comes from here; without
    // it the flow would wait.
    delete script;
    CueRoomScript(0);
}

void CardTableRoomScript::HandleState() {
    m_room.RunTableState(GetState());
}

bool CardTableRoomCore::RunStepState(int state) {
    if (state == kGettingStartedState) {
        ShowGettingStarted(false, true);
        CueRoomScript(10);
        return false;
    }
    if (state != kTableScriptState) {
        Assert("false", "cardtableroom", __LINE__);
        return false;
    }
    if (IsTutorialRunning()) {
        if (GetTutorial()) ShowTutorialItem();
        return false;
    }
    return true;
}

bool CardTableRoomCore::OnMenuBarCreated() {
    constexpr int kViewMenu = 100037;
    Shell* shell = GetShell();
    if (const int32_t menu = GetGameMenuId(); menu && shell)
        InsertMenuButton(menu, shell->GetMenuButtonGap(shell->GetMenuButtonView()), kViewMenu);
    return CardRoom::OnMenuBarCreated();
}

void CardTableRoomCore::StartRoomScript(bool held) {
    SetScript(MakeRoomScript());
    // Nothing runs until the turn flow cues the script.
    if (held) GetScript()->ClearTimer();
}

void CardTableRoomCore::CueRoomScriptUnlessBusy() {
    if (!HasActiveScript() && !IsTutorialRunning()) CueRoomScript(0);
}

void CardTableRoomBase::OnPlayersChanged(int restart, int character) {
    if (restart) {
        NewGame(false);
        return;
    }
    RefreshTable();
    CueRoomScriptUnlessBusy();
}

void CardTableRoomBase::OnCardDesignChanged() {
    if (!HasActiveScript()) RefreshTable();
}
