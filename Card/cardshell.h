// The product's one shell: its names, files and start-up answers.
#pragma once

#include "shell/shell.h"

class CardShell : public Shell {
public:
    CardShell();
    ~CardShell() override;

    const char* GetShortAppName() override;
    const char* GetAppName() override;
    const char* GetAppTitle() override;
    const char* GetArchiveName() override { return "Dravo Card Games.pod"; }
    const char* GetMainArchiveName() override { return GetArchiveName(); }
    const char* GetIniFileName() override { return "Zazoruvo.ini"; }
    const char* GetHelpFileName() override;
    bool HasIntroMovieOption() override { return false; }

    const int* GetStringResources() override;
    const char* const* GetResourceFolders() override;
    const char* const* GetArchiveFolders() override;
    const char* const* GetArchiveNameList() override;
    int GetNumRoomInterfaces() override;
    int GetGameRoomId(int game) override;
    int GetNumCharacters() override { return 14; }
    int GetNumAICharacters() override { return GetNumCharacters() - 10; }
    int GetAICharacterId(int n) override;
    int GetNumberOfGames() override { return 4; }
    int GetNumMusicTracks() override;
    int GetMusicTrack(int position) override;
    int GetDefaultMusic() override { return 2405010; }
    int GetThemeMusic() override { return 2405010; }
    // Music goes on across room changes.
    bool StopsMusicOnRoomChange() override { return false; }
    const char* const* GetMusicFolders() override;
    // Tarot (game 24) has fixed faces.
    bool HasCardChoices() override { return GetCurrentRoomNum() != 24; }

    void SetCardTutorialPanelOn(bool on) { m_bCardTutorialPanelOn = on; }
    bool IsCardTutorialPanelOn() const { return m_bCardTutorialPanelOn; }

private:
    bool m_bCardTutorialPanelOn = true;
};

extern CardShell* pCardShell;

// Puts the profile-block rows of the games that define their own into the game-block table;
// the card shell does it at its start.
void RegisterCardGameData();

// Creates the one CardShell; it becomes pShell and pCardShell.
Shell* CreateCardShell();

// Where the streamed music files "%d.ogg" are looked for, in order; ended by "".
const char* const* GetMusicFolders();
