#include "Card/cardshell.h"

#include "shell/utils.h"

CardShell* pCardShell = nullptr;

CardShell::CardShell() : Shell(800, 600) {
    m_bDemoRunning = false;
    m_bCardTutorialPanelOn = true;
}

CardShell::~CardShell() {
    if (pCardShell == this) pCardShell = nullptr;
}

const char* CardShell::GetShortAppName() {
    return GetString("SID_CARD_SHORTAPPNAME");
}
const char* CardShell::GetAppName() {
    return GetString("SID_CARD_APPNAME");
}
const char* CardShell::GetAppTitle() {
    return GetString("SID_CARD_APPTITLE");
}
const char* CardShell::GetHelpFileName() {
    return GetString("SID_CARD_HELPFILE");
}

Shell* CreateCardShell() {
    pCardShell = new CardShell;
    return pCardShell;
}
