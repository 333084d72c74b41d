// The application's one shell object: start-up steps, the start operation, the room factory
// for the shell's own rooms, and the user's quit request. The card shell derives from it.
#pragma once

#include <string>

#include "kivlib/kivshell.h"

class kivRoom;

class Shell : public kivShell {
public:
    Shell(int width, int height);
    ~Shell() override;

    // The start operation: main window, then the first room (at the next frame step).
    void Init() override;
    const char* GetTitleFormat() override;
    const char* GetQuitPromptFormat() override;
    const char* GetQuitCaption() override;
    // The shell's room change: the engine half, then the factory builds and initialises the room.
    void NewRoom(int room) override;

    virtual void Shutdown();
    virtual bool ShouldReportMemory();
    virtual void InitProductStrings();
    virtual bool WantsSingleInstance() { return true; }
    virtual bool UsesWindowTitleFormat() { return true; }
    virtual bool HasIntroMovieOption() { return false; }
    // 1000 is the main menu (a blank room for now); 1100 sets the quit flag and gives no room.
    virtual kivRoom* CreateRoom(int room);

    virtual const char* GetShortAppName() { return nullptr; }
    virtual const char* GetAppName() { return nullptr; }
    virtual const char* GetAppTitle() { return nullptr; }
    virtual const char* GetArchiveName() { return nullptr; }
    virtual const char* GetIniFileName() { return nullptr; }
    virtual const char* GetMainArchiveName() { return nullptr; }
    virtual const char* GetHelpFileName() { return nullptr; }
    virtual int GetFirstRoom() { return 1000; }

    // Start-up steps, in the order the main routine calls them.
    virtual void AddResourceFolders() {}
    virtual void AddArchiveFolders() {}
    virtual void AddLanguageArchives() {}
    bool LoadStringSets() { return true; }
    virtual void AddArchiveNames() {}
    virtual void InitExtra() {}
    virtual void AddCharacterArchives() {}

    void GoToRoom(int room, bool startTutorial);
    kivRoom* GetCurrentRoom() const { return m_pCurrentRoom; }
    bool GetTutorialStart() const { return m_bTutorialStart; }

protected:
    kivRoom* m_pCurrentRoom = nullptr;
    bool m_bTutorialStart = false;
};

// The shell seen as a Shell; null when none exists.
Shell* GetShell();

// Quit confirmation switch: on at process start, replaced by "confirmQuit" at every request.
extern bool g_bConfirmQuit;

// The user's request to leave the program (window close, quit command).
void RequestQuit();
