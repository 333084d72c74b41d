// The application's one shell object: start-up steps, the start operation, the string look-up
// and its expansion, the room factory for the shell's own rooms, game navigation and quitting,
// the player slots, and the product's answers with their defaults. The card shell derives
// from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "kivlib/kivshell.h"
#include "shell/characterlines.h"

class kivRoom;
class Player;
class Room;
class RoomInterface;
struct PlayerCountLimits;
struct CatalogRecord;
struct HighScoreEntry;
struct RewardItemSet;

// The shell's own rooms.
constexpr int SHELL_ROOM_MAIN_MENU = 1000;
constexpr int SHELL_ROOM_INTRO_MOVIE = 1001;
constexpr int SHELL_ROOM_CREDITS = 1002;
constexpr int SHELL_ROOM_SYNC_VIEWER = 1003;
// Entered by a confirmed quit; it sets the quit flag and gives no room.
constexpr int SHELL_ROOM_LEAVING = 1100;

// One premade face: face picture, talking-face picture, third number.
struct PremadeFace {
    int32_t nFace;
    int32_t nTalkingFace;
    int32_t nThird;
};

struct IntPair {
    int32_t x;
    int32_t y;
};

// Builds one of the shell's own rooms (1000 to 1003); the module of that screen installs it.
using ShellRoomBuilder = Room* (*)();
void SetShellRoomBuilder(int room, ShellRoomBuilder builder);

class Shell : public kivShell {
public:
    Shell(int width, int height);
    ~Shell() override;

    // The start operation: main window, player slots, switches, character lines, first room.
    void Init() override;
    // The string manager's text of a key, expanded.
    const char* GetString(const char* key) override { return GetStringResource(key); }
    const char* GetKeyName(int key) override;
    const char* GetTitleFormat() override;
    const char* GetQuitPromptFormat() override;
    const char* GetQuitCaption() override;
    // Forwards to the current game's descriptor.
    void SetPaused(bool paused) override;
    int32_t GetMenuArrowView() override { return 3300009; }
    int32_t GetMenuCheckView() override { return 3300010; }
    void GetShadowColor(int& red, int& green, int& blue) override;
    void GetHighlightColor(int& red, int& green, int& blue) override;
    // The shell's room change: the engine half, the main background, then the factory builds
    // and initialises the room.
    void NewRoom(int room) override;

    // Leaves at once from the intro movie and the leaving room; elsewhere asks unless the
    // "confirmQuit" setting is off. Nothing while a modal plane is up.
    void RequestQuit() override;
    int32_t GetLeavingRoom() const override { return SHELL_ROOM_LEAVING; }
    bool IsInteractiveRoom(int32_t room) const override;

    // Shut-down step: no room, no players, no descriptors.
    virtual void Shutdown();
    // Copies the product texts into the process-wide texts.
    virtual void InitProductStrings();
    virtual bool WantsSingleInstance() { return true; }
    // Further string tables to load at start, ended by 0.
    virtual const int* GetStringResources();
    virtual const char* GetStringResource(const char* key);
    // "~" is empty; "^" a blank, "|" a line break, %P/%p the application names, %g the room's
    // title suffix or the game's name, %k/%r/%t the copyright, registered and trademark marks;
    // any other percent pair stays. At most 2047 characters.
    virtual std::string ExpandString(const char* text);
    virtual bool UsesWindowTitleFormat() { return true; }
    virtual bool HasIntroMovieOption() { return false; }
    virtual bool HasBackgroundNoise() { return false; }
    virtual bool HasSpeedOption() { return true; }
    virtual bool UsesCollectionHelpTexts() { return true; }
    virtual bool HasRevengeButtons() { return false; }
    virtual bool HasCommentButtons() { return false; }
    virtual bool MarksCommentReplies() { return true; }
    virtual bool AllowsCommentReplies() { return HasCommentButtons(); }
    virtual bool UsesAlternateCommentLines() { return false; }
    virtual bool AreRewardsEnabled() { return false; }

    // Game descriptors and room numbers.
    virtual RoomInterface* GetRoomInterface(int game) { return nullptr; }
    virtual int GetNumRoomInterfaces() { return 0; }
    virtual RoomInterface* GetCurrentRoomInterface() { return GetRoomInterface(GetCurrentRoomNum()); }
    // Games with a block in every profile.
    virtual int GetNumberOfGames() { return 0; }
    virtual int GetSizeOfProductSpecificSettings() { return 0; }
    // -1 asks for the current room's game; -1 comes back for a number that is not a game.
    virtual int GetGameRoomId(int game) { return 0; }
    // 1000 to 1003 from their screens' builders; without one the main menu is a blank room and
    // the intro movie and credits are the shell's own rooms;
    // 1100 sets the quit flag and gives no room; any other number no room.
    virtual Room* CreateRoom(int room);
    virtual Room* GetCurrentRoom() { return m_pCurrentRoom; }
    // The descriptor's counts; 4, 4 and 1 after an assertion for a game without one.
    virtual int GetMinPlayers(int game);
    virtual int GetMaxPlayers(int game);
    virtual int GetSizeOfGameSpecificSettings(int game);
    // The number of player slots.
    virtual int GetMaxPlayersInAnyGame();

    // Product texts; null for none.
    virtual const char* GetShortAppName() { return nullptr; }
    virtual const char* GetAppName() { return nullptr; }
    virtual const char* GetAppTitle() { return nullptr; }
    virtual const char* GetMakerName() { return GetString("SID_SHELL_TARVIK"); }
    virtual const char* GetProductVersionName() { return nullptr; }
    virtual const char* GetRegistryName() { return nullptr; }
    virtual const char* GetArchiveName() { return nullptr; }
    virtual const char* GetIniFileName() { return nullptr; }
    virtual const char* GetMainArchiveName() { return nullptr; }
    virtual const char* GetHelpFileName() { return nullptr; }
    virtual const char* GetPublisherMovieName() { return GetString("SID_SHELL_QORVANEMOVIE"); }
    virtual const char* GetMakerMovieName() { return GetString("SID_SHELL_TARVIKMOVIE"); }
    virtual const char* GetIntroMovieFile() { return nullptr; }
    virtual const char* GetMacHelpFileName() { return nullptr; }
    virtual const char* GetMacMovieFile() { return nullptr; }
    virtual const char* GetResourceDirectory() { return nullptr; }
    virtual int GetPlaqueAnimationDelay() { return 0; }
    // Set on the main plane at every room change; 0 = none.
    virtual int GetMainBackground() { return 0; }
    virtual const char* GetInternetGamesUrl() { return GetString("SID_SHELL_DRAVO_INTERNET_GAMES_URL"); }

    // Computer characters.
    virtual bool AllowsDuplicateCharacters() { return false; }
    virtual int GetAICharacterId(int n) { return -1; }
    virtual int GetNumAICharacters() { return 0; }
    virtual int GetNumCharacters() { return GetNumAICharacters(); }
    // Position of a character id among the first GetNumCharacters ids; -1 and an assertion
    // when absent.
    virtual int FindCharacter(int id);
    virtual const void* GetFaceMakerTable() { return nullptr; }
    virtual bool IsMusicPerGame() { return false; }
    virtual int GetCardPictureBase() { return 0; }
    virtual int GetDefaultBackground() { return 0; }
    // Display name of character number 0 to 43; "" for any other number.
    virtual const char* GetCharacterName(int character);
    // Copies the display name into the buffer, cut to fit.
    void CopyCharacterName(int character, char* buffer, size_t size);
    // Position of a computer character among the selectable ones; 0 and an assertion when absent.
    int FindAICharacterSlot(int id);

    // Premade faces: 53 in the first table, 37 in the second.
    virtual PremadeFace GetPremadeFace(int n);
    virtual int FindPremadeFace(int face, int talkingFace, int third);
    virtual int GetNumPremadeFaces() { return 53; }
    virtual int GetNumExtraFaces() { return 37; }
    virtual int GetNumFaces() { return GetNumPremadeFaces() + GetNumExtraFaces(); }

    // Start-up steps, in the order the main routine calls them.
    // Lists of further folders and archive names, ended by an empty text; null for none.
    virtual const char* const* GetResourceFolders() { return nullptr; }
    virtual const char* const* GetArchiveFolders() { return nullptr; }
    virtual const char* const* GetArchiveNameList() { return nullptr; }
    virtual void AddResourceFolders();
    virtual void InitExtra() {}
    virtual void AddLanguageArchives();
    virtual const char* GetLocalizationPrefix() { return "l8n-"; }
    virtual void AddArchiveFolders();
    virtual void AddArchiveNames();
    virtual void AddCharacterArchives();
    bool LoadStringSets();

    virtual int GetHighScoreDialogPicture() { return 3300232; }
    virtual int GetMenuButtonView() { return 0; }
    virtual IntPair GetMenuBarOrigin() { return {0, 0}; }
    virtual int GetMenuButtonGap(int view) { return 0; }
    virtual int GetVariationValue(int value) { return 0; }
    virtual int GetWinAnimationValue() { return 0; }
    virtual const void* GetMenuItemTable() { return nullptr; }
    // True when the shell carried the command out.
    virtual bool DoMenuCommand(int command, int menu) { return false; }
    virtual int GetFirstRoom() { return SHELL_ROOM_MAIN_MENU; }
    virtual int GetNumMainMenuEntries() { return 0; }
    virtual IntPair GetMainMenuEntryPosition(int n) { return {0, 0}; }
    virtual int GetMainMenuBackground() { return 0; }
    virtual int GetMainMenuValue() { return 0; }
    virtual int GetProductValueA() { return 0; }
    virtual IntPair GetProductPairA() { return {0, 0}; }
    virtual int GetProductValueB() { return 0; }
    virtual int GetProductValueC() { return 0; }
    virtual int GetProductValueD() { return 0; }
    virtual int GetProductValueE() { return 300; }
    virtual void RunExtraMenuCommand() {}
    virtual void ExtraHookA() {}
    virtual void ExtraHookB() {}
    virtual int GetProductValueF() { return 0; }
    virtual bool GetProductFlagA() { return true; }
    virtual IntPair GetProductPairB() { return {0, 0}; }
    virtual int GetProductValueG() { return 0; }
    virtual int GetProductValueH() { return 0; }
    virtual int GetProductValueI() { return 0; }
    virtual int GetProductValueJ() { return 0; }
    virtual int GetProductValueK() { return 0; }
    virtual IntPair GetProductPairC() { return {0, 0}; }
    virtual int GetProductValueL() { return 0; }
    virtual int GetProductValueM() { return 0; }
    virtual int GetProductValueN() { return 0; }
    virtual int GetProductValueO() { return 0; }
    virtual int GetCreditsBackground() { return 0; }
    virtual int GetCreditsPicture() { return 0; }
    virtual int GetCreditsOverlay() { return 0; }
    virtual IntPair GetCreditsTextOrigin() { return {0, 0}; }
    virtual IntPair GetCreditsTextEnd() { return {0, 0}; }
    virtual int GetCreditsScrollStep() { return 0; }
    virtual int GetCreditsScrollTicks() { return 0; }
    virtual int GetAboutPicture() { return 0; }
    virtual IntPair GetAboutPictureOrigin() { return {0, 0}; }
    virtual int GetGettingStartedPicture() { return 0; }
    virtual int GetGettingStartedPicture2() { return 0; }
    virtual int GetSetupWizardBackground() { return 3300249; }
    virtual int GetNumSetupWizardPages() { return 0; }
    virtual int GetSetupWizardPicture(int page) { return 0; }
    virtual int GetDefaultRoomPicture() { return 2500000; }
    virtual int GetProductValueP() { return 0; }
    virtual int GetStatisticsGameListX() { return 316; }
    // A new player for the slot array; the caller owns it.
    virtual Player* CreatePlayer();
    virtual int AdjustFaceView(int a, int b) { return a + b; }
    virtual int GetFaceLayerOffset(int layer) { return 0; }
    virtual int GetGameValue(int game) { return 0; }
    virtual int GetProductValueQ() { return 0; }
    virtual bool HidesSignInExtras() { return false; }
    virtual int GetPlayerNameMaxLength() { return 100; }
    virtual int GetForcedAICharacter() { return -1; }
    virtual bool HasIdleLines() { return false; }
    virtual bool FilterCharacterLine(int line) { return false; }
    virtual void BuildProductSettings() {}
    virtual void ShowProductSettings() {}
    virtual void OnSetupWizardPage(int page) {}
    virtual void ApplyProductSettings() {}
    virtual int GetSpecialPicture() { return 3300209; }
    // Menu command of computer character n (100081 onwards); -1 outside 0 to 32.
    virtual int GetCharacterCommand(int n);
    // The character of a menu command; -1 when the command is none.
    virtual int GetCharacterForCommand(int command);

    // Navigation.
    // False when the room may not be left or too few humans are signed in; surplus humans
    // and computer seats beyond the game's human limit are emptied.
    virtual bool GoToGame(int game, int variation, bool startTutorial);
    // Releases the computer players and requests the room for the next step.
    virtual void GoToRoom(int room, bool startTutorial);
    virtual void GoToGameOrRoom(int room);
    // -1 asks about the current room.
    virtual bool IsGameRoom(int room);
    virtual bool IsValidGameIndex(int game);
    virtual bool IsCurrentRoom(int room) { return room == GetCurrentRoomNum(); }
    // Copies the game's display name, cut to fit; nothing for a null buffer.
    virtual void GetGameName(int game, char* buffer, size_t size = 256);
    bool GetTutorialStart() const { return m_bTutorialStart; }
    void SetTutorialStart(bool start) { m_bTutorialStart = start; }

    // Player slots; slot 0 is the signed-in player.
    int GetPlayerSlotCount() const { return static_cast<int>(m_apPlayers.size()); }
    Player* GetPlayer(int slot) const;
    // The signed-in player; null before the slots exist.
    virtual Player* GetCurrentPlayer() { return GetPlayer(0); }
    int CountOccupiedPlayers();
    int NumHumansInGame();
    // Every figure goes, computer seats become empty and the humans are packed from slot 0.
    virtual void ReleaseComputerPlayers();

    // Sound and music. Without a signed-in player the defaults of a new profile hold.
    bool AreSoundsOn() override;
    bool IsMusicOn();
    virtual int GetNumMusicTracks() { return 0; }
    virtual int GetMusicTrack(int position) { return 0; }
    virtual int GetDefaultMusic() { return 0; }
    virtual int GetThemeMusic() { return 0; }
    // The signed-in player's music; a random track when the choice is -1.
    int GetMusic();
    // Folders searched for the music files, ended by an empty text; null for none.
    virtual const char* const* GetMusicFolders() { return nullptr; }
    // Makes the application's sound manager (replacing one that exists).
    virtual void CreateSoundManager();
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

    // Face-maker faces: the view of picture index of a piece, its extra priority, and whether
    // the player may use every piece of a face.
    virtual int GetFacialFeatureView(int piece, int index, int count) { return piece + index; }
    virtual int GetFacialFeaturePriority(int index) { return 0; }
    virtual bool AreFacePartsAvailable(const int32_t pieces[12]);

    // Debug switches read by Init.
    bool IsShowAllHands() const { return m_bShowAllHands; }
    bool IsForceAllHumans() const { return m_bForceAllHumans; }
    bool IsForceAllAIs() const { return m_bForceAllAIs; }
    bool IsNoThinkTime() const { return m_bNoThinkTime; }
    bool IsDeveloperBuild() const { return false; }
    bool IsSkipMovie() const { return m_bSkipMovie; }
    const std::string& GetPlayUrl() const { return m_sPlayUrl; }
    bool IsUsageReportingAllowed() const { return m_bUsageReportingAllowed; }
    bool IsUsageReportingSet() const { return m_bUsageReportingSet; }
    CharacterLines& GetCharacterLines() { return m_characterLines; }
    int GetLatestHighScorePosition(int n) const { return n >= 0 && n < 10 ? m_anLatestHighScores[n] : -1; }
    void ClearLatestHighScorePositions();

    // High-score tables of the games that keep them; game -1 writes every one and says so.
    void WriteDefaultHighScores(int game);
    // count entries (at most ten) of the current game's current category.
    bool ReadHighScores(HighScoreEntry* entries, int count);
    // Enters the results of the game just finished and writes the table.
    void RecordHighScore();

    // Rewards: the catalogue, kinds, values and the award of a game's trigger. The product's
    // catalogue and item sets; none here.
    virtual const CatalogRecord* GetCatalog(int& count);
    virtual const RewardItemSet* GetRewardItemSets(int& count);
    virtual bool GetCatalogRecord(int id, CatalogRecord* out, int picture);
    virtual int GetRewardPrice(int id);
    virtual int GetRewardSellValue(int id);
    virtual const char* GetShellRewardName(int id);
    virtual const char* GetShellRewardDescription(int id);
    virtual int GetRewardItemValue(int id);
    virtual int GetRewardItemType(int id);
    virtual int GetRewardItemSubtype(int id);
    virtual bool IsRewardFaceItem(int id);
    virtual bool IsRewardKindEnabled(int kind) { return true; }
    virtual int CountRewardKinds();
    virtual int GetRewardItemLayout(int kind, int set);
    virtual bool IsItemInSet(int setId, int piece);
    virtual int CountGameRewards();
    // The game whose descriptor knows a trigger; -1 for none.
    int FindRewardGame(int id);
    virtual int GetRewardValue(int id, bool spend);
    virtual int GetRewardTriggerRarity(int id);
    virtual int GetRewardTier(int game, int id);
    virtual const char* GetRewardName(int id);
    virtual const char* GetRewardDescription(int id);
    virtual const char* GetRewardCategoryName(int id, bool purchase);
    virtual void AwardReward(int slot, int id);
    // Writes an earned reward into the player's ledger; false when it could not be.
    virtual bool RecordReward(int slot, int id) { return false; }
    virtual void OnRewardsChanged() {}
    void FormatCurrency(char* buffer, size_t size, int amount, bool withDollar);

    // Opens a web address followed by "#" and the product identification.
    virtual void OpenWebPage(const char* address);
    // Opens a web address as it stands.
    virtual void RunProgram(const char* text);

protected:
    // Deletes the registered game descriptors at shut-down; the product's table owns them.
    virtual void DeleteRoomInterfaces() {}
    void DeletePlayers();

    Room* m_pCurrentRoom = nullptr;
    std::vector<Player*> m_apPlayers;
    bool m_bPlayerArray = false;
    CharacterLines m_characterLines;
    int32_t m_anLatestHighScores[10];
    bool m_bTutorialStart = false;
    bool m_bUsageReportingAllowed = true;
    bool m_bUsageReportingSet = false;
    bool m_bShowAllHands = false;
    bool m_bForceAllHumans = false;
    bool m_bForceAllAIs = false;
    bool m_bNoThinkTime = false;
    bool m_bSkipMovie = false;
    std::string m_sPlayUrl;

private:
    // Expanded texts handed out by GetStringResource; they live as long as the shell.
    std::set<std::string> m_expandedTexts;
};

// The shell seen as a Shell; null when none exists.
Shell* GetShell();

// Quit confirmation switch: on at process start, replaced by "confirmQuit" at every request.
extern bool g_bConfirmQuit;

// The shell's product texts besides the engine's (application names and title, help file).
extern std::string g_sMakerName;
extern std::string g_sMainArchiveName;
extern std::string g_sPublisherMovie;
extern std::string g_sMakerMovie;
extern std::string g_sIntroMovieFile;

// Starts the background music of the current room again.
void RestartShellMusic();
