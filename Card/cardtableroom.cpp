#include "Card/cardtableroom.h"

#include "kivlib/platform/kivassert.h"
#include "shell/tutorial.h"

void CardTableHooks::StartAnimation(kivScript* script) {
    delete script;
    CueRoomScript(0);
}

void CardTableRoomScript::HandleState() {
    if (GetState() != 1) {
        Assert("false", "cardtableroom", __LINE__);
        return;
    }
    m_room.RunTableStep();
}

void CardTableRoomBase::RunTableStep() {
    if (IsTutorialRunning()) {
        if (GetTutorial()) ShowTutorialItem();
        return;
    }
    AdvanceTable();
}

void CardTableRoomBase::StartRoomScript() {
    SetScript(new CardTableRoomScript(*this));
    // Nothing runs until the turn flow cues the script.
    GetScript()->ClearTimer();
}
