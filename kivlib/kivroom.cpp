#include "kivlib/kivroom.h"

#include "shell/blockalloc.h"
#include "shell/utils.h"

kivRoom* KIVroom = nullptr;

kivRoom::kivRoom() {
    KIVroom = this;
    ResetAllocatedPeak();
}

kivRoom::~kivRoom() {
    DebugLog("Max Memory used = %d.\n", static_cast<int>(GetBlockAllocStats().peakBytes));
    if (KIVroom == this) KIVroom = nullptr;
}

void kivRoom::Init() {}

void kivRoom::HandleEvent(kivEvent& event) {}

void kivRoom::Doit() {}

void kivRoom::ModalDoit() {}
