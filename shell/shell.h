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
#include "shell/character/characterlines.h"
#include "shell/look/picturenumbers.h"

class Character;
class kivEvent;
class kivFeature;
class kivDialogBox;
class kivMenu;
class kivRoom;
class kivScript;
class kivText;
class Player;
class Resource;
class Room;
class RoomInterface;
struct LineRequest;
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

// The stock tables behind Shell::GetPremadeFace: the first 53 faces, then 37 more. The face
// art tool draws the pictures they name.
constexpr int kPremadeFaceRecords = 90;
// Record n of the tables; three zeros outside them.
PremadeFace GetPremadeFaceRecord(int n);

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
    // The current room's own box, unless the platform's boxes answer for the rooms.
    bool ShowRoomMessageBox(const char* text, const char* caption, unsigned style, int picture,
                            int* result) override;

    // Leaves at once from the intro movie and the leaving room; elsewhere asks unless the
    // "confirmQuit" setting is off. Nothing while a modal plane is up.
    void RequestQuit() override;
    // The player already said yes to leaving (a game under way asked): no second question.
    void QuitConfirmed();
    int32_t GetLeavingRoom() const override { return SHELL_ROOM_LEAVING; }
    bool IsInteractiveRoom(int32_t room) const override;
    // A deleted dialog leaves its slot among the shell's dialogs.
    void OnPlaneDeleted(kivPlane* plane) override;
    // The current room hears of every modal plane that comes up or goes.
    void OnModalPlaneSet() override;
    void OnModalPlaneCleared() override;
    // A room going away is no longer the current one: what its engine half does as it goes
    // reaches no room.
    void ForgetRoom(const Room* room) {
        if (m_pCurrentRoom == room) m_pCurrentRoom = nullptr;
    }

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
    // The name-plaque decoration the player has bought and placed (highlighted or not); 0 when
    // the player shows the room's plaque.
    virtual int GetRewardPlaqueView(Player* player, bool highlighted);

    // Game descriptors and room numbers.
    virtual RoomInterface* GetRoomInterface(int game) { return nullptr; }
    virtual int GetNumRoomInterfaces() { return 0; }
    virtual RoomInterface* GetCurrentRoomInterface() { return GetRoomInterface(GetCurrentRoomNum()); }
    // Games with a block in every profile.
    virtual int GetNumberOfGames() { return 0; }
    virtual int GetSizeOfProductSpecificSettings() { return 0; }
    // -1 asks for the current room's game; -1 comes back for a number that is not a game.
    virtual int GetGameRoomId(int game) { return 0; }
    // 1000 to 1003 from their screens' builders; without one the main menu, the intro movie and
    // the credits are the shell's own rooms;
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

    // A line of the situation not said yet (the situation starts over once every line has
    // been said), marked said; -1 and an assertion when the character has no line for it.
    // The addressee is not used.
    int ChooseCharacterLine(int iCID, int iSituation, int addressee);
    // The character has at least one line of the situation, said or not.
    bool HasUnusedLine(int iCID, int iSituation, int addressee);
    // Loads and lets go of each line's lip-sync and sound resources, so that the cache keeps them.
    void PreloadSituationLines(int iCID, int iSituation);
    // The situation another character may answer the given one with, -1 for none (and for
    // the human voices, which answer nobody).
    int GetSituationLineSlot(int situation, int characterId);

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
    // The game or room main-menu entry n starts (2001 marks the special entry); -1 beyond the table.
    virtual int GetMainMenuEntryGame(int n) { return -1; }
    // The first main-menu entry of game 2001; 0 when none.
    int FindSpecialMainMenuEntry();
    virtual IntPair GetMainMenuEntryPosition(int n) { return {0, 0}; }
    virtual int GetMainMenuBackground() { return 0; }
    virtual int GetMainMenuValue() { return 0; }
    // The main menu's picture of a game's entry (its wheel picture); -1: the menu's own table.
    virtual int32_t GetMainMenuEntryPicture(int32_t entry) { return -1; }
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
    // The product's own options page inside a dialog (the setup wizard's pages): its controls
    // are numbered from firstId on; built with the player's values, shown one page at a time
    // and read back into the player's settings. Nothing in the base shell.
    virtual void BuildProductSettings(kivDialogBox* dialog, int firstId, Player* player) {}
    virtual void ShowProductSettings(kivDialogBox* dialog, int page, int firstId) {}
    virtual void OnSetupWizardPage(int page) {}
    virtual void ApplyProductSettings(kivDialogBox* dialog, int firstId, Player* player) {}
    virtual void OnProductSettingsButton(kivDialogBox* dialog, int id) {}
    virtual int GetSpecialPicture() { return 3300209; }
    // Menu command of computer character n (100081 onwards); -1 outside 0 to 32.
    virtual int GetCharacterCommand(int n);
    // The character of a menu command; -1 when the command is none.
    virtual int GetCharacterForCommand(int command);

    // Navigation.
    // False when the room may not be left or too few humans are signed in; surplus humans
    // and computer seats beyond the game's human limit are emptied.
    virtual bool GoToGame(int game, int variation, bool startTutorial);
    // GoToGame once leaving the current room's game has been agreed to: it does not ask again.
    bool EnterGame(int game, int variation, bool startTutorial);
    // Asks whether the game under way in the current room may be left; true when none is.
    bool ConfirmLeavingCurrentGame();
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
    // The card shell's panel of tutorial hints in the card rooms; no panel here.
    virtual void SetCardTutorialPanelOn(bool on) {}

    // Player slots; slot 0 is the signed-in player. Slot numbers outside the array assert
    // and get the safe answers.
    int GetPlayerSlotCount() const { return static_cast<int>(m_apPlayers.size()); }
    Player* GetPlayer(int slot) const;
    // The signed-in player; null before the slots exist.
    virtual Player* GetCurrentPlayer() { return GetPlayer(0); }
    bool IsPlayerEmpty(int slot);
    // While the demonstration runs every occupied seat is a computer's.
    bool IsPlayerHuman(int slot);
    bool IsPlayerAI(int slot);
    const char* GetPlayerName(int slot);
    // Slot 0's figure for a slot outside the array.
    Character* GetPlayerCharacter(int slot);
    // The slot whose figure it is; -1 for null or a figure no slot has.
    int FindCharacterSlot(const Character* character);
    int CountOccupiedPlayers();
    int NumHumansInGame();
    int NumAIsInGame() { return CountOccupiedPlayers() - NumHumansInGame(); }
    bool HasNoHumans() { return NumHumansInGame() == 0; }
    bool IsHumanInGame(const char* name) { return FindHumanPlayer(name) != -1; }
    int FindHumanPlayer(const char* name);
    bool IsPlayerNameInGame(Player* player);
    bool IsAICharacterInUse(int id);
    // A random computer seat; -1 when none is found in a bounded number of draws.
    int GetRandomAIPlayer();
    bool IsHumansOnlyGame(int game);
    bool IsPlayerInArray(const Player* player);
    // Whether slot n's player is a human whose face-maker face can talk.
    bool HasTalkingFace(int slot);
    // Every figure goes, computer seats become empty and the humans are packed from slot 0.
    virtual void ReleaseComputerPlayers();
    void ResetAllPlayers();
    // Fills the seats of the current room's game; returns how many are occupied.
    int SetUpGamePlayers();
    // A computer character for one empty seat: a preferred opponent with the chance of the
    // available favourites over the seats still to fill. -1 when none can be found.
    int PickAICharacter(int seatsToFill);
    // Gives a seat its figure (character -1: a human's) in the main plane, with plaque and buttons.
    virtual void CreateSeatCharacter(int slot, int character);
    // Takes a seat's figure away (hidden, speech stopped, deleted).
    virtual void DeleteSeatCharacter(int slot);
    // Exchanges two slots' players and gives both their new seat numbers.
    void SwapPlayerSlots(int a, int b);
    // Removes the tag showing the view from the plaque of every seat with a figure but
    // exceptSlot (-1: every seat).
    void SetOtherPlaquesState(int view, int exceptSlot);

    // Per-game data through the descriptors.
    void GetGamePlayerCounts(int game, PlayerCountLimits* limits, int variation);
    void InitGamePlayerData(int game, void* block);
    void InitGameStatistics(int game, void* block);
    void UpdateGamePlayerData(int game, const void* block);
    void SetGamePlayerData(int game, void* block);
    // The statistics dialog's hooks; each does nothing while the dialog shows no profile.
    // A game-list choice, offered to every game until one shows its page.
    void OnStatisticsPlayerSelected(int id);
    // A check box of the shown game's page, to that game.
    void ResetGameStatistics(int id, int game);
    // A spin box of a page, offered to every game until one takes it.
    void OnStatisticsCleared(int id);

    // Profiles "user0.log" to "user99.log" by player name (exact).
    bool FindProfileFile(const char* name, char* fileName, size_t size);
    int FindProfileNumber(const char* name);

    // Two partners' names on a score display: one line break, after the ampersand when the
    // first name and the ampersand fit on one line, else before it.
    void ShowPartnershipNames(const char* name1, const char* name2, kivText* text);
    // The two-control form: the first name and the ampersand in text1, the second name in text2,
    // or the ampersand and the second name there when the first line had to be cut.
    void ShowPartnershipNamesIn(const char* name1, const char* name2, kivText* text1, kivText* text2);

    // Character speech.
    // Makes the speaker's figure say a line for the request; without a figure the cue script is
    // cued at once and the answer is false (no remark).
    bool SayLine(const LineRequest& request, kivScript* cue, int cueValue, bool allowReply);
    // The human a computer character addresses; -1 for none.
    int GetLineTargetPlayer();
    int FindFirstListeningHuman();
    static LineRequest MakeLineRequest(int speaker, int situation, int generalSituation, double chance,
                                       double importance);
    static int GetCommentButtonPicture(bool flag) {
        return flag ? pictures::kCommentButtonOn : pictures::kCommentButtonOff;
    }
    static int GetRevengeButtonPicture(bool flag) {
        return flag ? pictures::kRevengeButtonOn : pictures::kRevengeButtonOff;
    }
    int GetPremadeFaceNumber(int n, bool first);
    bool IsAnyCharacterTalking();
    bool IsAnotherCharacterTalking(int exceptSlot);
    // Stops every speaking seat, cueing its waiting script.
    void ActivateCharacters();
    void ResetCharacterAnimations();
    void SilenceAllCharacters();
    bool IsOtherCharacterTalking(int exceptSlot) { return IsAnotherCharacterTalking(exceptSlot); }
    // Every talking seat stops, its waiting script cued.
    void StopAllSpeech() { ActivateCharacters(); }
    // A seat's figure as the speech services see it.
    virtual bool CharacterSay(Character* character, const LineRequest& request, kivScript* cue, int cueValue,
                              int line, bool allowReply);
    // Plays a numbered line with no situation (the tutorials' narration); the cue script goes
    // on when it ends, or after cueDelay ticks when nothing is said.
    virtual void CharacterPlayLine(Character* character, int line, kivScript* cue, int cueDelay);
    virtual bool CharacterCanTalk(Character* character);
    virtual bool CharacterIsTalking(Character* character);
    virtual bool CharacterIsAboutToTalk(Character* character);
    virtual void CharacterStopSpeaking(Character* character, bool cue);
    // The event's point is on the figure; the figure's name plaque, null for none.
    virtual bool CharacterIsHit(Character* character, kivEvent& event);
    virtual kivFeature* GetCharacterPlaque(Character* character);

    // The computer characters' figures: the row of the animation table (0 and an assertion
    // for an id without one), its base picture (plus one for a kind-1 figure on the right
    // side, which has a mirrored picture above each) and its kind.
    int GetCharacterIndex(int id);
    int GetCharacterVoiceBase(int id, bool leftSide);
    int GetCharacterVoiceBaseWrap(int id, bool leftSide) { return GetCharacterVoiceBase(id, leftSide); }
    int GetCharacterKind(int id);
    // Whether the product's faces have voices.
    virtual bool HasTalkingFaces() { return false; }
    virtual bool HasCommentExpressions() { return true; }
    virtual bool AnswersComments() { return HasTalkingFaces(); }
    virtual bool AnswersCommentsAsResults() { return false; }
    // May rewrite a request's specific (general) situation; true when they did.
    virtual bool RemapSituation(LineRequest* request) { return false; }
    virtual bool RemapGeneralSituation(LineRequest* request) { return false; }
    virtual bool SpeaksWithSpeechOff(int characterId) { return false; }

    // Sound and music. Without a signed-in player the defaults of a new profile hold.
    bool AreSoundsOn() override;
    bool IsMusicOn();
    virtual int GetNumMusicTracks() { return 0; }
    virtual int GetMusicTrack(int position) { return 0; }
    virtual int GetDefaultMusic() { return 0; }
    virtual int GetThemeMusic() { return 0; }
    // The signed-in player's music; a random available track when the choice is -1, and -1
    // (no music) when no track is available.
    int GetMusic();
    void SetMusicChoice(int number);
    // Position among the product's tracks; 0 and an assertion when absent.
    int FindMusicTrack(int number);
    // The track's display name; null and an assertion for a number that is no music.
    const char* GetMusicName(int number);
    bool IsMusicTrackAvailable(int position);
    // Folders searched for the music files, ended by an empty text; null for none.
    virtual const char* const* GetMusicFolders() { return nullptr; }
    // Makes the application's sound manager (replacing one that exists).
    virtual void CreateSoundManager();
    // The current room's music: none in a room with its own, the theme in the main menu, the
    // player's choice in a game. Music already playing is not restarted.
    void StartBackgroundMusic();
    // Stamps the room's activity, then plays an effect or voice through the engine's sounds.
    int PlayGameSound(int number, kivScript* cue, bool compressed, int priority, bool loop, float volume,
                      float pan, Resource** sound);

    // Whether a choice the rewards catalogue sells is owned: -1 not a catalogue item, 0 not
    // bought, 1 bought. Only backgrounds and music are choices.
    virtual int GetCatalogOwnership(int picture);

    // Card backs: the room's own, else the player's choice.
    virtual int GetCardBack();
    virtual void SetCardBack(int number);
    virtual int GetDefaultCardBack() { return 0; }
    int GetNumCardBacks();
    // 0 and an assertion outside the table.
    int GetCardBackNumber(int position);
    // The default's position (and an assertion) for a number not in the table; 0 when that
    // is absent too.
    int FindCardBack(int number);
    const char* GetCardBackName(int number);
    bool IsCardBackAvailable(int position);
    static bool IsCardBackPicture(int number);
    static bool IsPlainCardBack(int number) { return number == 3150000; }
    static bool IsSpecialCardBack(int number) { return number == 3150001 || number == 3150002; }

    // Backgrounds: the player's choice, or a random available one for -1; the default when the
    // chosen picture is missing.
    int GetBackground();
    void SetBackground(int number);
    int GetNumBackgrounds();
    // -1 outside the table.
    int GetBackgroundNumber(int position);
    int FindBackground(int number);
    // A random available background; the default background when none is available.
    int GetRandomBackground();
    // The background's name key; null for a number that is not a background.
    static const char* GetBackgroundNameKey(int number);
    const char* GetBackgroundName(int number);
    int GetBackgroundThumbnail(int number);
    // Owned (when rewards are on) and its picture present.
    bool IsBackgroundAvailable(int position);

    // Card-face designs.
    virtual bool HasCardChoices() { return false; }
    // The signed-in player's design; the default design 1 when nobody is signed in.
    virtual int GetCardFront();
    void SetCardFront(int design);
    int GetNumCardFronts() { return 4; }
    // Picture offset of a design: 0 for 0, -4 for 1, 20 for 2, 24 for any other.
    virtual int GetCardFrontOffset(int design);
    bool IsCardFrontSpecial(int design) { return design > 1; }
    const char* GetCardFrontName(int design);
    bool IsCardFrontAvailable(int design);
    // The current room's card-face picture base; the plain room's 3150144 without a room.
    virtual int GetCurrentRoomCardFrontBase();

    // Options of the signed-in player (a new profile's defaults when nobody is signed in).
    bool AreAnimationsOn();
    bool IsSpeechOn(bool any = false);
    int GetAttitudeLevel();
    int GetMusicVolume();
    bool IsNoiseOn();
    int GetRewardTagOption();
    // 1: slow play (pace above 4); 2: pace x 10 ticks; 3: pace x 15 ticks, at least 45;
    // any other kind: the pace itself.
    int GetPaceSetting(int kind);
    // The player's per-game flag for showing Getting Started; -1 asks about the current room.
    bool IsGettingStartedOn(int game);
    // The signed-in player's block of a game (-1: the current room's); null when none.
    uint8_t* GetGameSpecificSettings(int game);
    // Writes the signed-in player's profile; false when nobody is signed in or the write fails.
    bool SaveCurrentPlayer();
    void SetCustomerExperience(bool allowed);
    bool IsLowMemory() const { return m_bLowMemory; }
    void SetLowMemory(bool low) { m_bLowMemory = low; }
    // Before a drop-down menu shows: the Help menu's slide-show and tutorial items.
    bool PrepareMenu(kivMenu* menu, int32_t menuId) override;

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
    void SetSkipMovie(bool skip) { m_bSkipMovie = skip; }
    const std::string& GetPlayUrl() const { return m_sPlayUrl; }
    bool IsUsageReportingAllowed() const { return m_bUsageReportingAllowed; }
    bool IsUsageReportingSet() const { return m_bUsageReportingSet; }
    // The characters' line tables, set up by the start operation.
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
    // Slot 0's ledger takes 500 earned rewards of random triggers 1 to 287; a box says so.
    void GenerateTestLedger();
    // "rtop.log" opened with the mode and rewound; any mode but "w" must find its "RTOP" tag.
    // Null when it does not open or the tag is wrong.
    FILE* OpenTopEarnersFile(const char* mode);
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
    // A game's trigger ids in increasing order.
    std::vector<int> GetGameRewardIds(int game);
    // The checklist counter of a trigger or catalogue item: the triggers of the registered games
    // take 1, 2, ... in game order, the catalogue items the counters from kFirstCatalogCounter
    // up, so the two never share one. -1 for an id that has none.
    virtual int GetRewardChecklistIndex(int id);
    bool IsPlaqueItem(int id);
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
    virtual bool RecordReward(int slot, int id);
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
    bool m_bLowMemory = false;
    std::string m_sPlayUrl;

private:
    // Expanded texts handed out by GetStringResource; they live as long as the shell.
    std::set<std::string> m_expandedTexts;
};

// The shell seen as a Shell; null when none exists.
Shell* GetShell();
// The shell's current room; null without a shell or a room.
Room* CurrentRoom();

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
