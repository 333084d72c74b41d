#include "kivlib/kivroom.h"

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/blockalloc.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

kivRoom* KIVroom = nullptr;

kivRoom::kivRoom() {
    KIVroom = this;
    ResetAllocatedPeak();
}

kivRoom::~kivRoom() {
    DebugLog("Max Memory used = %d.\n", static_cast<int>(GetBlockAllocStats().peakBytes));
    // Dialogs and menus left open go with the room; the main plane stays.
    if (KIVshell) {
        kivList& planes = KIVshell->GetPlanes();
        KIV_ASSERT(planes.Size() == 0 || planes.At(0) == KIVshell->GetMainPlane());
        while (planes.Size() > 1) delete planes.At(planes.Size() - 1);
        if (kivPlane* main = KIVshell->GetMainPlane()) main->DeleteAllControls();
    }
    if (KIVroom == this) KIVroom = nullptr;
}

void kivRoom::Init() {
    kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    if (!main) return;
    main->SetDragBarHeight(0);
    main->Show();
    SetPicture(m_nPicture);
}

void kivRoom::SetPicture(int32_t picture) {
    m_nPicture = picture;
    if (kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr) main->SetPicture(picture, 0);
}

void kivRoom::SetBackgroundColor(int red, int green, int blue) {
    if (kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr)
        main->SetBackgroundColor(red, green, blue);
}

namespace {

// Converts the event's point from window coordinates to the plane's and hands it over.
void SendToPlane(kivPlane* plane, kivEvent& event, int32_t windowX, int32_t windowY) {
    event.m_nX = windowX - plane->GetLeft();
    event.m_nY = windowY - plane->GetTop();
    event.m_pPlane = plane;
    plane->HandleEvent(event);
}

}  // namespace

void kivRoom::HandleEvent(kivEvent& event) {
    if (!KIVshell || event.m_bClaimed || !event.m_pPlane) return;
    kivPlane* from = event.m_pPlane;
    int32_t x = event.m_nX + from->GetLeft();
    int32_t y = event.m_nY + from->GetTop();
    VWindow* window = from->GetWindow();
    kivPlane* modal = KIVshell->GetModalPlane();
    if (modal && !modal->IsClosing()) {
        SendToPlane(modal, event, x, y);
        return;
    }
    if (kivPlane* capture = KIVshell->GetCapturePlane()) {
        SendToPlane(capture, event, x, y);
        if (event.m_bClaimed) return;
        from = nullptr;
        kivList& planes = KIVshell->GetPlanes();
        for (int i = planes.Size() - 1; i >= 0 && !from; --i) {
            auto* plane = static_cast<kivPlane*>(planes.At(i));
            const Rect& r = plane->GetRect();
            if (plane->GetWindow() == window && !plane->IsClosing() && plane->IsShown() && r.left <= x &&
                x <= r.right && r.top <= y && y <= r.bottom)
                from = plane;
        }
        if (!from) from = KIVshell->GetMainPlane();
        if (!from) return;
    }
    if (event.m_nType == EVENT_MOUSE_DOWN) {
        SendToPlane(from, event, x, y);
        return;
    }
    kivList& planes = KIVshell->GetPlanes();
    for (int i = planes.Size() - 1; i >= 0; --i) {
        auto* plane = static_cast<kivPlane*>(planes.At(i));
        if (plane->GetWindow() != window || plane->IsHidden() || plane->IsClosing()) continue;
        SendToPlane(plane, event, x, y);
    }
}

void kivRoom::Doit() {
    if (!KIVshell) return;
    kivList& planes = KIVshell->GetPlanes();
    for (int i = 0; i < planes.Size(); ++i) static_cast<kivPlane*>(planes.At(i))->Doit();
}

void kivRoom::ModalDoit() {}
