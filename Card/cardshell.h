// The product's one shell: its names, files and start-up answers.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Card/cardgamemodule.h"
#include "Card/cardroomshell.h"
#include "kivlib/musicnumbers.h"
#include "shell/card/cardpictures.h"
#include "shell/look/picturenumbers.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

class CardRoom;

class CardShell : public Shell, public CardRoomShell {
public:
    // The collection's games, one row each; their profile blocks are registered at once.
    explicit CardShell(CardGameList games = {});
    ~CardShell() override;

    const char* GetShortAppName() override;
    const char* GetAppName() override;
    const char* GetAppTitle() override;
    const char* GetArchiveName() override { return "Dravo Card Games.pod"; }
    const char* GetMainArchiveName() override { return GetArchiveName(); }
    const char* GetIniFileName() override { return "Zazoruvo.ini"; }
    const char* GetHelpFileName() override;
    const char* GetProductVersionName() override;
    const char* GetRegistryName() override;
    const char* GetIntroMovieFile() override;
    const char* GetMacHelpFileName() override;
    const char* GetMacMovieFile() override;
    const char* GetResourceDirectory() override;
    bool HasIntroMovieOption() override { return false; }
    bool HasRevengeButtons() override { return true; }
    bool HasCommentButtons() override { return true; }
    int GetPlaqueAnimationDelay() override { return 500; }
    bool HasTalkingFaces() override { return true; }
    // The human voices a face-maker face may speak with, zero-terminated.
    const void* GetFaceMakerTable() override;
    // Rewards stay off in this product; the settings key "EnableRewards" turns them on for testing.
    bool AreRewardsEnabled() override;
    // No background while the demonstration runs.
    int GetMainBackground() override { return IsDemoRunning() ? 0 : 3100400; }
    int GetDefaultRoomPicture() override { return GetMainBackground(); }
    int GetSizeOfProductSpecificSettings() override { return 1; }
    bool HasIdleLines() override { return true; }

    // Menus: the rows' candidate views, the game's own bar button and the bar's place.
    int32_t GetMenuItemView(int32_t kind, int32_t index) override;
    int32_t GetMenuFont() override { return 31; }
    int32_t GetMenuPressedFont() override { return 69; }
    int32_t GetMenuDisabledFont() override { return 66; }
    int GetMenuButtonView() override { return 3300003; }
    IntPair GetMenuBarOrigin() override { return {0, GetHeight() - 45}; }
    int GetMenuButtonGap(int view) override { return 54; }
    // MenuItemDefinition records ended by id -1.
    const void* GetMenuItemTable() override;

    int GetCreditsBackground() override { return 3101100; }
    int GetCreditsPicture() override { return 3101101; }
    IntPair GetCreditsTextOrigin() override { return {0, 300}; }
    IntPair GetCreditsTextEnd() override { return {0, 605}; }
    int GetCreditsScrollStep() override { return 1; }
    int GetCreditsScrollTicks() override { return 5; }
    int GetAboutPicture() override { return 3100271; }
    IntPair GetAboutPictureOrigin() override { return {10, 0}; }
    int GetGettingStartedPicture() override { return 3100247; }
    int GetGettingStartedPicture2() override { return 3100248; }
    int GetNumSetupWizardPages() override { return 3; }
    // Pages 1 to 3; 0 for any other.
    int GetSetupWizardPicture(int page) override { return page >= 1 && page <= 3 ? 3100249 + page : 0; }
    // The wizard's three pages (cardshellwizard.cpp): characters' speech and attitude;
    // animations and music; the last words.
    void BuildProductSettings(kivDialogBox* dialog, int firstId, Player* player) override;
    void ShowProductSettings(kivDialogBox* dialog, int page, int firstId) override;
    void ApplyProductSettings(kivDialogBox* dialog, int firstId, Player* player) override;
    int GetMainMenuBackground() override { return 3100050; }
    bool GetProductFlagA() override { return false; }
    int GetProductValueH() override { return 25400; }
    int GetProductValueJ() override { return 25348; }
    int GetProductValueK() override { return 8047; }
    IntPair GetProductPairC() override { return {20, -257}; }
    int GetProductValueL() override { return 25347; }

    // The game's descriptor: null before InstallGameDescriptors and for a number below
    // GetNumRoomInterfaces without a row, null and an assertion for any other number.
    RoomInterface* GetRoomInterface(int game) override;
    // Replaces a game's descriptor; the card shell owns it.
    void SetRoomInterface(int game, RoomInterface* descriptor);
    // Every game gets its descriptor: its own once its room has landed, else the plain table's.
    void InstallGameDescriptors();
    // The game's row; null for a game number without one.
    const CardGameModule* FindGame(int game) const;
    // A game's chooser room (its row's) and room 32 the demonstration; a game with a descriptor
    // gets its window size and room. A card room is handed this shell before its Init.
    Room* CreateRoom(int room) override;
    // Whether the game's own room is in this build (not the plain table that stands in for it).
    bool HasPlayableGame(int game) override;
    // The card room the factory built last; null while another room is current.
    CardRoom* GetCurrentCardRoom() override;
    // The frame step, then the demonstration's driver.
    void Doit() override;

    const int* GetStringResources() override;
    const char* const* GetResourceFolders() override;
    const char* const* GetArchiveFolders() override;
    const char* const* GetArchiveNameList() override;
    int GetNumRoomInterfaces() override;
    int GetGameRoomId(int game) override;
    int GetNumCharacters() override { return 18; }
    // The four regular characters; in a game that seats more players than they and the human
    // fill (Poker's eight seats), all eight.
    int GetNumAICharacters() override;
    int GetAICharacterId(int n) override;
    // The games with a block in every profile.
    int GetNumberOfGames() override;
    // Worked out once for a game count while every game has a row, and again after a
    // descriptor changes.
    int GetMaxPlayersInAnyGame() override;
    int GetNumMusicTracks() override;
    int GetMusicTrack(int position) override;
    int GetDefaultMusic() override { return music::kCardTheme; }
    int GetThemeMusic() override { return music::kCardTheme; }
    // Music goes on across room changes.
    bool StopsMusicOnRoomChange() override { return false; }
    int GetDefaultCardBack() override { return kDefaultCardBack; }
    int GetDefaultBackground() override { return pictures::kBackgroundGreenFelt; }
    int GetCardPictureBase() override { return kCardPictureBase; }
    const char* const* GetMusicFolders() override;
    // The card choices are offered unless the current game's row fixes its faces.
    bool HasCardChoices() override;
    // The current game's fixed back, when its row has one, stands whatever the player chose; a
    // game with fixed faces ignores a choice.
    int GetCardBack() override;
    void SetCardBack(int back) override;
    // A game's wheel picture, from the row whose room is the entry.
    int32_t GetMainMenuEntryPicture(int32_t entry) override;

    // In a game, the cards and backgrounds dialogs join the options menu unless the room draws
    // its own.
    bool PrepareMenu(kivMenu* menu, int32_t menuId) override;
    // The card tutorial panel's switch and signing in; the sibling programs are not started.
    bool DoMenuCommand(int command, int menu) override;

    void SetCardTutorialPanelOn(bool on) override { m_bCardTutorialPanelOn = on; }
    // The setting, read as off outside a game and in a game without the panel.
    bool IsCardTutorialPanelOn() override;
    bool GetCardTutorialPanelSetting() const override { return m_bCardTutorialPanelOn; }
    void CloseCardTutorialPanel() override;

protected:
    void DeleteRoomInterfaces() override;
    // The window and the main plane take the size a game asks for.
    void ResizeMainPlane(int width, int height);

private:
    bool m_bCardTutorialPanelOn = true;
    // The card room CreateRoom made last; it is current only while it is the shell's room.
    CardRoom* m_pCardRoom = nullptr;
    // The games' rows, and each row's descriptor.
    std::vector<CardGameModule> m_games;
    std::vector<std::unique_ptr<RoomInterface>> m_apDescriptors;
    // The game count GetMaxPlayersInAnyGame last worked out m_nMostPlayers for; -1 when none.
    int m_nMostPlayersGames = -1;
    int m_nMostPlayers = 0;
    // The slot of a game number's row; -1 when none.
    int FindRow(int game) const;
};

extern CardShell* pCardShell;

struct GameSettings;

// The card shell's current card room; null without a card shell.
CardRoom* GetCurrentCardRoom();

// The sibling card-game program's switches: background noise, music and its volume.
std::string BuildSiblingCommandLine(const GameSettings& settings);

// Creates the one CardShell with the given games; it becomes pShell and pCardShell.
Shell* CreateCardShell(CardGameList games = {});

// Where the streamed music files "%d.ogg" are looked for, in order; ended by "".
const char* const* GetMusicFolders();
