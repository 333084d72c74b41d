/*
 * Scrolls a picture over a background in a loop and leaves on a click or key. Init adds the views
 * to the main plane and starts the script, whose state 0 sets the starting place and whose later
 * states move the picture by one step each time. The position is kept in globals, apart from the
 * view.
 */
#include "shell/creditsroom.h"

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivview.h"
#include "shell/shell.h"

int32_t g_nCreditsX = 0;
int32_t g_nCreditsY = 0;

namespace {

constexpr int32_t kCreditsView = 0;
constexpr int32_t kOverlayView = 1;

kivView* GetCreditsView() {
    kivPlane* plane = pShell ? pShell->GetMainPlane() : nullptr;
    return plane ? plane->GetView(kCreditsView) : nullptr;
}

}  // namespace

CreditsRoom::CreditsRoom() {
    pShell->SetWindowTitle(GetShell()->GetString("SID_SHELL_CREDITS"));
    SetPicture(GetShell()->GetCreditsBackground());
}

CreditsRoom::~CreditsRoom() {
    pShell->SetWindowTitle(nullptr);
}

void CreditsRoom::Init() {
    Room::Init();
    Shell* shell = GetShell();
    kivPlane* plane = shell->GetMainPlane();
    if (plane) {
        const IntPair origin = shell->GetCreditsTextOrigin();
        plane->AddView(nullptr, kCreditsView, shell->GetCreditsPicture(), origin.x, origin.y, 10, 0, 255,
                       false);
        if (shell->GetCreditsOverlay() != 0)
            plane->AddView(nullptr, kOverlayView, shell->GetCreditsOverlay(), 0, 0, 11, 0, 255, false);
    }
    SetScript(new CreditsRoomScript);
}

void CreditsRoom::HandleEvent(kivEvent& event) {
    Shell* shell = GetShell();
    // The release of the button counts, not the press. The event is claimed before the base class
    // sees it.
    if (!event.m_bClaimed && event.m_pPlane == shell->GetMainPlane() &&
        (event.m_nType == EVENT_MOUSE_UP || event.m_nType == EVENT_KEY)) {
        shell->GoToRoom(shell->GetFirstRoom(), false);
        event.m_bClaimed = true;
    }
    Room::HandleEvent(event);
}

void CreditsRoomScript::HandleState() {
    Shell* shell = GetShell();
    kivView* view = GetCreditsView();
    switch (m_nState) {
        case 0: {
            const IntPair origin = shell->GetCreditsTextOrigin();
            g_nCreditsX = origin.x;
            g_nCreditsY = origin.y;
            if (view) view->Show();
            SetNextStateTicks(1, 0);
            break;
        }
        case 1:
        case 2: {
            // State 1 is the first pass from the origin; state 2 every pass from the end point.
            if (view) view->SetY(g_nCreditsY);
            g_nCreditsY -= shell->GetCreditsScrollStep();
            int32_t next = m_nState;
            const int32_t height = view ? view->GetHeight() : 0;
            // With a height of 600 and a step of 2, -600 is still shown; -602 is replaced by the
            // end point.
            if (g_nCreditsY < -height) {
                g_nCreditsY = shell->GetCreditsTextEnd().y;
                next = 2;
            }
            SetNextStateTicks(next, shell->GetCreditsScrollTicks());
            break;
        }
        default:
            break;
    }
}
