// The process-wide engine shell. Only the string look-up and the modal plane are here so far;
// the frame loop, event routing and room change join this class.
#pragma once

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
    kivPlane* GetModalPlane() const { return m_pModalPlane; }

protected:
    kivPlane* m_pModalPlane = nullptr;
};

extern kivShell* pShell;
