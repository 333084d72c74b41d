/*
 * Turns a failed check into a log line and, when the setting asks for it, a message box, which
 * needs the application, its settings and a platform.
 */
#include "kivlib/platform/kivassert.h"

#include <string>

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/platform.h"

bool Assert(const char* expression, const char* sourceFile, int line) {
    // A null is undefined for %s and for std::string, so it becomes empty text.
    if (!expression) expression = "";
    if (!sourceFile) sourceFile = "";
    DebugLog("Assert: %s\t%s\t%i\n", expression, sourceFile, line);
    if (pApp && pApp->GetSettings() && pApp->GetSettings()->GetInt("ShowAsserts", 0) != 0) {
        if (plat::Platform* platform = GetAppPlatform()) {
            std::string text =
                std::string(expression) + "\n" + sourceFile + "\nLine: " + std::to_string(line);
            platform->GetMessageBoxes().Show(text, "Assert", plat::MB_OK);
        }
    }
    return true;
}
