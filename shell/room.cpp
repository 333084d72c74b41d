#include "shell/room.h"

#include "kivlib/platform/application.h"
#include "kivlib/platform/window.h"
#include "shell/facemakerresource.h"

Room::~Room() {
    delete m_poFaceResources;
}

FMResourceManager* Room::GetFaceResourceManager() {
    if (!m_poFaceResources) m_poFaceResources = new FMResourceManager();
    return m_poFaceResources;
}

void Room::DoMenuCommand(int32_t command, int32_t menu) {
    switch (command) {
        case CMD_FULL_SCREEN:
        case CMD_WINDOW:
        case CMD_DESKTOP:
        case CMD_TOGGLE_SCREEN:
            // The window minimises instead where it cannot switch.
            if (pApp && pApp->m_poWindow) pApp->m_poWindow->ToggleFullScreen();
            UpdateScreenModeMenu();
            break;
        default:
            kivRoom::DoMenuCommand(command, menu);
            break;
    }
}
