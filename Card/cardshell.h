// The product's one shell: its names, files and start-up answers.
#pragma once

#include <span>

#include "shell/shell.h"

// A game module's start-up routine: registers the game's profile block.
using CardGameRegistration = void (*)();

class CardShell : public Shell {
public:
    // Calls each game module's registration: the card shell's start.
    explicit CardShell(std::span<const CardGameRegistration> games = {});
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

// Creates the one CardShell with the given game modules; it becomes pShell and pCardShell.
Shell* CreateCardShell(std::span<const CardGameRegistration> games = {});

// Where the streamed music files "%d.ogg" are looked for, in order; ended by "".
const char* const* GetMusicFolders();
