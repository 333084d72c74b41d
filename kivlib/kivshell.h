// The process-wide engine shell. Only the string look-up, the modal plane and the in-game
// message-box hook are here so far; the frame loop, event routing and room change join this class.
#pragma once

#include <set>
#include <string>

#include "kivlib/kivlib.h"

class kivPlane;

class kivShell : public kivObject {
public:
    kivShell();
    ~kivShell() override;

    // The text of a string key; the text belongs to the string manager.
    virtual const char* GetString(const char* key);
    // Copies the key's text cut to maxChars - 1 characters; returns the length copied.
    virtual int GetStringCopy(const char* key, char* buffer, int maxChars);
    // Shows the current room's in-game message box and stores its result; false when there
    // is no current room, so the caller falls back to the system box.
    virtual bool ShowRoomMessageBox(const char* text, const char* caption, unsigned style, int picture,
                                    int* result);
    kivPlane* GetModalPlane() const { return m_pModalPlane; }

protected:
    kivPlane* m_pModalPlane = nullptr;

private:
    std::set<std::string> m_unresolvedKeys;
};

extern kivShell* pShell;
