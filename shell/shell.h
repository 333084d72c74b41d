// The application's one shell object: start-up steps, the start operation, the room factory
// for the shell's own rooms, and the user's quit request. The card shell derives from it.
#pragma once

#include <cstddef>
#include <string>

#include "kivlib/kivshell.h"
#include "shell/character/characterlines.h"

class kivRoom;
class Player;

// The shell's own rooms.
constexpr int SHELL_ROOM_MAIN_MENU = 1000;
constexpr int SHELL_ROOM_INTRO_MOVIE = 1001;
constexpr int SHELL_ROOM_CREDITS = 1002;
// Entered by a confirmed quit; it sets the quit flag and gives no room.
constexpr int SHELL_ROOM_LEAVING = 1100;

class Shell : public kivShell {
public:
    Shell(int width, int height);
    ~Shell() override;

    // The start operation: main window, then the first room (at the next frame step).
    void Init() override;
    // The string manager's text of a key, expanded.
    const char* GetString(const char* key) override { return GetStringResource(key); }
    const char* GetTitleFormat() override;
    const char* GetQuitPromptFormat() override;
    const char* GetQuitCaption() override;
    // The shell's room change: the engine half, then the factory builds and initialises the room.
    void NewRoom(int room) override;

    // Leaves at once from the intro movie and the leaving room; elsewhere asks unless the
    // "confirmQuit" setting is off. Nothing while a modal plane is up.
    void RequestQuit() override;
    int32_t GetLeavingRoom() const override { return SHELL_ROOM_LEAVING; }
    bool IsInteractiveRoom(int32_t room) const override;

    virtual void Shutdown();
    virtual void InitProductStrings();
    virtual bool WantsSingleInstance() { return true; }
    virtual bool UsesWindowTitleFormat() { return true; }
    virtual bool HasIntroMovieOption() { return false; }
    // The main menu is a blank room for now; the leaving room sets the quit flag.
    virtual kivRoom* CreateRoom(int room);

    virtual const char* GetShortAppName() { return nullptr; }
    virtual const char* GetAppName() { return nullptr; }
    virtual const char* GetAppTitle() { return nullptr; }
    virtual const char* GetArchiveName() { return nullptr; }
    virtual const char* GetIniFileName() { return nullptr; }
    virtual const char* GetMainArchiveName() { return nullptr; }
    virtual const char* GetHelpFileName() { return nullptr; }
    virtual int GetFirstRoom() { return SHELL_ROOM_MAIN_MENU; }

    // Further string tables to load at start, ended by 0.
    virtual const int* GetStringResources();
    virtual const char* GetStringResource(const char* key);
    // "~" is empty; "^" a blank, "|" a line break, %P/%p the application names, %g the game,
    // %k/%r/%t the copyright, registered and trademark marks. A changed text lives in one of
    // three rotating buffers, so it stays valid until three more expansions have been made.
    virtual const char* ExpandString(const char* text);

    // Lists of further folders and archive names, ended by an empty text; null for none.
    virtual const char* const* GetResourceFolders() { return nullptr; }
    virtual const char* const* GetArchiveFolders() { return nullptr; }
    virtual const char* const* GetArchiveNameList() { return nullptr; }
    virtual const char* GetLocalizationPrefix() { return "l8n-"; }

    // Registered game descriptors and the string-table number of each game's room.
    virtual int GetNumRoomInterfaces() { return 0; }
    // -1 asks for the current room's game; -1 comes back for a number that is not a game.
    virtual int GetGameRoomId(int game) { return 0; }

    virtual int GetNumAICharacters() { return 0; }
    virtual int GetNumCharacters() { return GetNumAICharacters(); }
    virtual int GetAICharacterId(int n) { return -1; }
    // Display name of character number 0 to 43; "" for any other number.
    virtual const char* GetCharacterName(int character);
    // Copies the display name into the buffer, cut to fit.
    void CopyCharacterName(int character, char* buffer, size_t size);
    // Position of a computer character among the selectable ones; 0 and an assertion when absent.
    int FindAICharacterSlot(int id);
    // Position of a character id among the first GetNumCharacters ids (its used-line table);
    // -1 and an assertion when absent.
    int FindCharacter(int id);

    // The characters' line tables, set up by the start operation.
    CharacterLines* GetCharacterLines() { return &m_characterLines; }
    // A line of the situation not said yet (the situation starts over once every line has
    // been said), marked said; -1 and an assertion when the character has no line for it.
    // The addressee is not used.
    int ChooseCharacterLine(int iCID, int iSituation, int addressee);
    // The character has at least one line of the situation, said or not.
    bool HasUnusedLine(int iCID, int iSituation, int addressee);
    // The situation another character may answer the given one with, -1 for none (and for
    // the human voices, which answer nobody).
    int GetSituationLineSlot(int situation, int characterId);

    // The signed-in player (slot 0); null when nobody is signed in. The slot array is not built
    // yet, so nobody is signed in here.
    virtual Player* GetCurrentPlayer() { return nullptr; }

    // Sound and music. Without a signed-in player the defaults of a new profile hold.
    bool AreSoundsOn() override;
    bool IsMusicOn();
    virtual int GetNumberOfGames() { return 0; }
    // -1 asks about the current room.
    bool IsGameRoom(int room);
    virtual int GetNumMusicTracks() { return 0; }
    virtual int GetMusicTrack(int position) { return 0; }
    virtual int GetDefaultMusic() { return 0; }
    virtual int GetThemeMusic() { return 0; }
    // The signed-in player's music; a random track when the choice is -1.
    int GetMusic();
    // Folders searched for the music files, ended by an empty text; null for none.
    virtual const char* const* GetMusicFolders() { return nullptr; }
    // Makes the application's sound manager (replacing one that exists).
    void CreateSoundManager();
    // The current room's music: the theme in the main menu, the player's choice in a game.
    // Music already playing is not restarted.
    void StartBackgroundMusic();

    // Card-face designs.
    virtual bool HasCardChoices() { return false; }
    // The signed-in player's design; the default design 1 when nobody is signed in.
    virtual int GetCardFront();
    // Picture offset of a design: 0 for 0, -4 for 1, 20 for 2, 24 for any other.
    virtual int GetCardFrontOffset(int design);
    // The current room's card-face picture base (3406032 in Crazy Eights). Rooms do not carry
    // it yet, so this answers for them: the plain room's 3150144.
    virtual int GetCurrentRoomCardFrontBase() { return 3150144; }

    // Start-up steps, in the order the main routine calls them.
    virtual void AddResourceFolders();
    virtual void AddArchiveFolders();
    virtual void AddLanguageArchives();
    bool LoadStringSets();
    virtual void AddArchiveNames();
    virtual void InitExtra() {}
    virtual void AddCharacterArchives();

    void GoToRoom(int room, bool startTutorial);
    kivRoom* GetCurrentRoom() const { return m_pCurrentRoom; }
    bool GetTutorialStart() const { return m_bTutorialStart; }

protected:
    CharacterLines m_characterLines;
    kivRoom* m_pCurrentRoom = nullptr;
    bool m_bTutorialStart = false;
};

// The shell seen as a Shell; null when none exists.
Shell* GetShell();

// Quit confirmation switch: on at process start, replaced by "confirmQuit" at every request.
extern bool g_bConfirmQuit;

// Starts the background music of the current room again.
void RestartShellMusic();
