// The base of every screen of the program, over the engine's room: the built-in screen-mode
// commands, what the shell's navigation asks of the current room, the player's last activity
// and the idle remark of a computer character, the save, tutorial and restore flags, and the
// hooks through which the shell's services ask a game room about itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/kivroom.h"

class Character;
class FMResourceManager;
class Plaque;
class Player;
class RewardTagDisplay;
class RewardsWarningDialog;
class RoomInterface;
class kivEvent;
class kivFeature;
class Tutorial;
class WinAnimation;
class AboutDialog;
class GettingStartedDialog;
class kivMessageBox;
class kivPlane;
class kivScript;
class kivText;
class HighScoresTag;
struct TutorialPointer;
class SettingsDialog;
class kivTab;

// Built-in menu commands handled here.
enum : int32_t {
    CMD_FULL_SCREEN = 100039,  // View menu, windowed: go full screen
    CMD_WINDOW = 100040,       // View menu, full screen: go back to the window
    CMD_DESKTOP = 100041,      // View menu, full screen that cannot switch: go to the desktop
    CMD_TOGGLE_SCREEN = -100,  // Alt+Enter
};

// A human's turn this long without input makes a computer character remark on the time.
constexpr uint32_t kIdleLineDelayMs = 120000;

struct SeatPosition {
    int32_t x;
    int32_t y;
};

class Room : public kivRoom {
public:
    Room();
    ~Room() override;

    // The engine's start, the room's music, the menu bar, and in a game room the seats.
    void Init() override;
    // Every event but a mouse move counts as the player's activity.
    void HandleEvent(kivEvent& event) override;
    // The engine's step, then the save command's state and the idle remark.
    void Doit() override;
    void DoMenuCommand(int32_t command, int32_t menu) override;
    // Every screen carries the menu bar; the movie and the credits do without.
    bool HasMenuBar() override { return true; }
    // A room without game settings has its Game Settings command disabled.
    bool OnMenuBarCreated() override;
    // The View menu offers the other screen mode: Full Screen in a window; Window, or Desktop
    // where the mode cannot change, in full screen.
    virtual void UpdateScreenModeMenu();
    virtual void UpdateGameMenuItems() {}
    virtual bool SupportsSaving() { return false; }
    // A saving room that keeps Save off on its own for now (a question of its game is up); the
    // per-step state then stays off rather than being switched on and off again each step.
    virtual bool IsSaveWithheld() { return false; }
    virtual bool HasGameMenu() { return true; }
    // Added to the window title and expanded for "%g"; "" here.
    virtual const char* GetTitleSuffix() { return ""; }
    virtual bool IsGameOver() { return false; }
    virtual bool IsGameInProgress() { return !IsGameOver(); }
    // A new game: a restored game is one no longer.
    virtual void NewGame(bool keepSettings) { SetRestored(false); }
    // Saved games: a room that saves gives the size of its state block and fills it.
    virtual bool CanRestore() { return true; }
    virtual int GetSaveStateSize();
    virtual void SaveState(void* block) {}
    virtual void RestoreState(const void* block) {}
    // A saved game's state block with its size (a room that takes any size needs it).
    virtual void RestoreSavedState(const void* block, int size) { RestoreState(block); }
    // Whether the rules take a saved game's state block: a restore asks first, and a refused
    // block changes nothing.
    virtual bool AcceptsSavedState(const void* block, int size) { return true; }
    // The same with the game's profile block saved beside it (gameSize bytes), for a room whose
    // saved game is read with that block's options or variation.
    virtual bool AcceptsSavedGameState(const void* block, int size, const void* gameBlock, int gameSize) {
        return AcceptsSavedState(block, size);
    }
    virtual bool AcceptsSavedGame(const char* path) { return true; }
    virtual void OnEnvironmentChanged() {}
    // The card back or card face changed; the cards on the table are drawn again.
    virtual void OnCardDesignChanged() {}
    virtual bool ShowsCharacters() { return true; }
    virtual bool HasNoGame() { return true; }
    // A room that plays music of its own keeps the shell's background music off.
    virtual bool HasOwnMusic() { return false; }
    virtual bool HasNoGameSettings() { return false; }
    virtual bool HasNoPlayerSettings() { return false; }
    // The places of the seat panels of the settings dialog's players page; returns the count.
    virtual int GetSeatPositions(SeatPosition* out, int capacity);
    // A game room without a background of its own shows the player's table background.
    virtual void ShowBackground();
    // The game's options page of the settings dialog, built with the dialog's builders; base is
    // the id of option 0's control (50). The notifications do nothing here.
    virtual void BuildSettingsPage(kivTab* settingsTab, kivTab* playersTab, SettingsDialog* dialog,
                                   int base) {}
    virtual void OnSettingsButton(SettingsDialog* dialog, int base, int id) {}
    virtual void OnSettingsCheckBox(SettingsDialog* dialog, int base, int id) {}
    virtual void OnSettingsSliderMoved(SettingsDialog* dialog, int base, int id) {}
    virtual void OnSettingsSliderChanged(SettingsDialog* dialog, int base, int id) {}
    virtual void OnSettingsDropList(SettingsDialog* dialog, int base, int itemId, int controlId) {}
    virtual void OnPlayersTabSelected() {}
    // False keeps the dialog open.
    virtual bool ValidateSettings(SettingsDialog* dialog, int base) { return true; }
    // True when the changed options need a new game.
    virtual bool SettingsNeedRestart(SettingsDialog* dialog, int base) { return false; }
    // The game reads its options page into its block.
    virtual void ApplySettings(SettingsDialog* dialog, int base) {}
    virtual void UpdatePlayersPage(kivTab* playersTab, SettingsDialog* dialog, int base) {}
    virtual void ShowPlayersPageHelp(kivEvent& event, kivText* help) {}
    virtual bool HasOwnBackground() { return false; }
    // Table hints: the message id for the feature under the pointer, and for a card of a
    // computer seat's hand. Nothing in the program asks; the base answers 0.
    virtual int GetHoverHint(kivFeature* feature, int, int) { return 0; }
    virtual int GetSeatHint(int seat) { return 0; }
    // Card faces: the signed-in player's design in this room.
    virtual int GetCardFrontPicture();
    virtual bool HasFixedCardDesign() { return true; }
    virtual int GetCardFacePictureBase() { return 3150144; }
    virtual bool CanClickCharacter(Character* character) { return true; }
    virtual bool CompactsPlayers() { return true; }
    virtual bool CanChangePlayer(int seat, Player* player, bool ask) { return true; }
    virtual void OnPlayersChanged(int a, int b) {}
    // True when the room may be left: at once when no game is under way, else when the player
    // answers Yes to the game-in-progress question.
    virtual bool ConfirmLeaveGame();
    // The sign-in dialog, so that another player can sign in (mode, flags, game, variation,
    // whether a seat is being filled).
    virtual void OpenLoginDialog(int mode, int flags, int game, int variation, bool forSeat);

    // The in-game message box: a new box in mode 1 on the main plane; handed back, it is deleted.
    virtual kivMessageBox* CreateMessageBox();
    virtual bool DisposeMessageBox(kivMessageBox* box);

    // Menus (roommenus.cpp). Definitions come from the registered games first, then the
    // shell's table, then the built-in tables.
    bool GetMenuBarItems(int32_t& x, int32_t& y, const kivMenuBarItem*& table) override;
    void GetMenuBarViews(int32_t& left, int32_t& right) override;
    // A game's own menu-bar button, from the first descriptor that defines it.
    bool GetMenuButtonDef(int32_t menuId, kivMenuButtonDef& def) override;
    bool GetMenuItemIds(int32_t menuId, kivMenuDef& def) override;
    bool GetMenuItemDef(int32_t itemId, kivMenuItemDef& def) override;
    bool PrepareMenu(kivMenu* menu, int32_t menuId) override;
    // Game rooms get the bar with the game's File, Games, View and Help menus; the main menu
    // and the demonstration the other one.
    virtual bool UsesGameMenuBar() { return HasGameMenu(); }
    // The seat pop-up menu for a seat's player, at (x, y).
    void ShowSeatMenu(int32_t x, int32_t y, Player* player);
    Player* GetSeatPlayer() const { return m_pSeatPlayer; }
    // The seat chosen through the sign-in dialog has been filled.
    void ForgetSeatPlayer() { m_pSeatPlayer = nullptr; }
    bool IsSeatMenuOpen() const { return m_bSeatMenuOpen != 0; }
    // What the menu commands open; the screens that have these fill them in.
    // The statistics and settings dialogs: made once and kept in one process-wide place until
    // closed (roomdialogs.cpp).
    virtual void OpenStatisticsDialog();
    void CloseStatisticsDialog();
    virtual void OpenHighScores(int category, int count) { ShowHighScoresView(false, 0); }
    // Page 3: the game's options; 4: the players; the page is chosen also when already open.
    virtual void OpenSettingsDialog(int page, bool fromFaceCommand);
    void CloseSettingsDialog();
    // Without face-maker resources a message says so and nothing opens.
    virtual void OpenFaceCreator(const char* faceFile);
    // The save and restore dialog (saverestoredialog.cpp).
    virtual void OpenSaveDialog() { OpenSaveRestoreDialog(true); }
    virtual void OpenRestoreDialog() { OpenSaveRestoreDialog(false); }
    // Opens nothing in a room that does not support saving.
    void OpenSaveRestoreDialog(bool saving);
    // The dialog whatever SupportsSaving says: for a room whose game enables Save itself.
    void ShowSaveRestoreDialog(bool saving);
    void CloseSaveRestoreDialog();
    virtual void OpenRewardsDialog();
    // Asked before an undo (hint false) or a hint that costs the game its rewards: IDOK at once
    // unless rewards are on, the signed-in player wants the warning and the game can earn now;
    // otherwise the warning's answer (IDOK or IDCANCEL).
    virtual int ShowRewardsWarning(bool hint);
    virtual void OpenEnvironmentDialog();
    virtual void OpenBackgroundsDialog();
    virtual void OpenCardsDialog();
    virtual void OpenSpacemakerDialog();
    // Entered from a tutorial entry: the tutorial starts instead (false). Otherwise, unless
    // forced, only when the player wants it for this game; true when it opened.
    virtual bool ShowGettingStarted(bool force, bool afterTutorial);
    virtual void OpenLegendDialog();
    // Nothing for a product without wizard pages; the player edited, else the signed-in one.
    virtual void OpenSetupWizard(Player* player);
    // The about box lives in the room.
    virtual void OpenAboutDialog();
    // The celebration of a win by the player in the seat; variant -1 picks one. With
    // animations off the caller is cued at once and nothing shows.
    virtual void PlayWinAnimation(kivScript* caller, int how, int variant);
    // Ends a running celebration (cueing its caller) and, when asked, deletes it.
    virtual void StopWinAnimation(bool deleteIt);
    WinAnimation* GetWinAnimation() const { return m_poWinAnimation; }
    // Closing: the dialog is disposed of and its slot emptied.
    void CloseLoginDialog();
    void CloseEnvironmentDialog();
    virtual void CloseGettingStarted();
    virtual void CloseLegendDialog();
    virtual void CloseAboutDialog();
    AboutDialog* GetAboutDialog() const { return m_poAboutDialog; }
    // Shows an open sign-in dialog again, so it shows the new face.
    void CloseFaceCreator();
    void CloseSetupWizard();
    void CloseBackgroundsDialog();
    void CloseCardsDialog();
    void CloseRewardsDialog();
    void CloseSpacemakerDialog();
    // The help dialogs' hooks: the end of Getting Started after a tutorial, and the game's
    // column of Getting Started.
    virtual void OnGettingStartedDone() {}
    virtual void BuildGettingStarted(GettingStartedDialog* dialog) {}

    // Seats (roomseats.cpp). The remembered seat emptied, after a warning while a game is
    // under way; the seats closed up and the count kept as the player's choice.
    void ClearPlayer();
    // The remembered seat given a computer character; a character seated elsewhere is refused.
    virtual void ChooseCharacter(int character, bool ask);
    void SelectSeatPlayer(int seat, int character, bool ask);
    // The seat's player becomes the computer character, its profile let go, and the room is
    // told; no question is asked.
    void SeatComputerCharacter(int seat, int character);
    // The seat takes a copy of the source player, or becomes empty without one.
    virtual void SetSeatPlayer(int seat, Player* source);
    virtual void CopyPlayer(Player* target, const Player* source);
    virtual void CopyPlayerToSeat(int seat, const Player* source);
    // Every empty slot takes the next occupied one after it; the seats keep their order.
    void CompactPlayers();
    // A click on a seat's figure (a figure part or a face feature hands it on) opens the seat's
    // pop-up menu, or without computer characters the sign-in dialog for the seat.
    virtual void OnCharacterClicked(kivEvent* event, Character* character);

    virtual bool HasOwnCards() { return false; }
    // Plaques: views, fonts and text width.
    virtual int GetPlaqueView(bool alternate);
    virtual int GetPlaqueFont() { return 31; }
    virtual int GetPlaqueSmallFont() { return 31; }
    virtual int GetPlaqueTextWidth(int width) { return width - 12; }
    virtual int GetPlaqueTextWidthFor(int width) { return GetPlaqueTextWidth(width); }
    virtual int GetPlaqueLayout() { return 1; }
    // The plaque's name text and its second and third texts: size, font, colour and place
    // inside the plaque.
    virtual void LayOutPlaqueText(kivFeature* plaque, kivText* text);
    virtual void LayOutPlaqueSecondText(kivFeature* plaque, kivText* text);
    virtual void LayOutPlaqueThirdText(kivFeature* plaque, kivText* text);
    // Where things aimed at a seat's plaque go: left of it or right of it, and below its name;
    // -1 for a seat without a figure or plaque.
    int GetPlaqueX(int seat, bool left);
    int GetPlaqueY(int seat);
    // The plaque's place under the seat's figure: (x - 2, y + the figure's plaque offset).
    virtual void PlacePlaque(Plaque* plaque, Character* character);
    // An empty seat's plaque is shown; no room does.
    virtual bool ShowsOpenSeatPlaques() { return false; }
    // A picture above a seat's plaque with its cel and place; 0 for none (no room has one).
    virtual int GetPlaqueMarker(int room, Player* player, int* cel, int* dy, int* dx, int* fourth) {
        return 0;
    }
    virtual void OnPlaqueClicked(kivEvent* event, Player* player) {}
    virtual int GetSeatX(int seat) { return 0; }
    virtual int GetSeatY(int seat) { return 0; }
    virtual int GetLineVariant(Character* character, int line) { return 0; }
    virtual int GetSeatBalloonX(int seat) { return 0; }
    virtual int GetSeatBalloonY(int seat) { return 0; }
    virtual bool ShowsCommentButtons();
    virtual bool BlocksClickSpeech() { return false; }
    virtual bool NeedsSavedPlayers(const void* state) { return false; }
    virtual bool IsQuietMoment() { return false; }
    // The seats' figures: whether they speak, a special talking picture for a line (0 none),
    // whether comment buttons are ignored, and the clicks on a figure.
    virtual bool AllowsSpeech();
    virtual int GetTalkingView(Character* character, int situation) { return 0; }
    virtual bool BlocksComments() { return false; }
    virtual void OnCharacterMouseDown(kivEvent* event, Character* character) {}
    virtual void OnCharacterRightMouseDown(kivEvent* event, Character* character) {}
    virtual void OnCharacterRightClicked(kivEvent* event, Character* character) {}
    // The figure of the seat whose turn it is; null when none.
    virtual Character* GetActiveCharacter() { return nullptr; }
    // A card back of the room's own, shown whatever the player chose; 0 for none.
    virtual int GetRoomCardBack() { return 0; }
    virtual int GetPartnerSeat(int seat) { return -1; }
    virtual bool IsSaveBlocked() { return m_bSaveBlocked; }
    virtual void SetSaveBlocked(bool blocked) { m_bSaveBlocked = blocked; }
    virtual bool IsTutorialRunning() { return m_bTutorialRunning; }
    virtual void SetTutorialRunning(bool running) { m_bTutorialRunning = running; }
    virtual bool HasTutorial() { return false; }
    virtual bool ShowsTutorialBackground() { return true; }

    // The tutorial layer. Starting asks first while a game is under way; false when the player
    // keeps the game.
    virtual bool StartTutorial();
    virtual void EndTutorial();
    Tutorial* GetTutorial() const { return m_poTutorial; }
    // Forwarded to the running tutorial; each asserts when there is none.
    void ShowTutorialItem();
    // After a correct move: one row on.
    void GetTutorialState();
    void AdvanceTutorial(bool restartScript);
    int GetTutorialItemValue(int param);
    // What the tutorial asks of the game's room.
    virtual void StopAnimations() {}
    // Rows of five int32 ended by a row whose item is 0; null for none.
    virtual const int32_t* GetTutorialTable() { return nullptr; }
    // The topic's title.
    virtual const char* GetTutorialTopics(int topic) { return nullptr; }
    virtual void SetUpTutorialItem(int item, int param) {}
    // Fills up to 32 pointer records (cleared before the call).
    virtual void GetTutorialPointers(int item, int param, int nextParam, TutorialPointer* pointers) {}
    virtual Character* GetTutorialCharacter() { return nullptr; }
    // The state the room script enters after a delay row.
    virtual int GetTutorialResumeState() { return 1; }
    virtual void DoTutorialAction(int item, int nextParam) {}
    virtual void PrepareTutorialAction(int item, int nextParam) {}
    // The card tutorial panel hides while a tutorial runs; the card rooms answer this.
    virtual void UpdateCardTutorialPanel(bool hideForTutorial) {}
    // A modal plane came up or went; modal is the one now up (null: none).
    virtual void OnModalPlaneChanged(kivPlane* modal) {}
    // The situation of the idle remark from the local time; -1 for none.
    virtual int GetTimeOfDaySituation();

    // Set by a restore, cleared by a new game; a restored game earns no rewards.
    bool IsRestored() const { return m_nRestored != 0; }
    // A change asks for a step, where the reward tag follows it.
    void SetRestored(bool restored);
    bool IsAttractMode() const { return m_bAttractMode != 0; }
    uint32_t GetLastActivity() const { return m_nLastActivity; }
    void SetLastActivity(uint32_t ms) { m_nLastActivity = ms; }
    // The room script runs a child script.
    bool HasActiveScript();
    // Enables every menu item of the save command.
    void EnableSaveMenu(bool enable);
    void NoOpHook(int) {}
    // Called for every drop-down entry of the main menu; does nothing.
    int NoOpHook4(int32_t id, const char* label, int a, int b) { return 0; }
    // The face maker's piece catalogue, read when first needed and kept while the room lives.
    FMResourceManager* GetFaceResourceManager();
    // The game room's reward tag while rewards are enabled; null when none.
    RewardTagDisplay* GetRewardTag() const { return m_poRewardTag; }

    // Opens the high-score view once (nothing when its table cannot be read) and shows it.
    void ShowHighScoresView(bool staged, int stage);
    // On: the room script runs the attract mode, when the game keeps high scores; off: stops it.
    void SetHighScoresAttractMode(bool on, int firstDelay);
    bool IsHighScoresAttractMode() const { return m_bHighScoresAttractMode; }
    // Shows the best entry on the table, when the game shows a tag; false when it does not.
    bool ShowHighScoresTag(bool inGame);
    HighScoresTag* GetHighScoresTag() const { return m_poHighScoresTag; }

protected:
    Player* m_pSeatPlayer = nullptr;
    uint8_t m_bSeatMenuOpen = 0;
    uint8_t m_bSaveBlocked = 0;
    uint8_t m_bTutorialRunning = 0;
    int32_t m_nRestored = 0;
    uint32_t m_nLastActivity = 0;
    uint8_t m_bAttractMode = 0;
    kivObject* m_pSpare1 = nullptr;
    kivObject* m_pSpare2 = nullptr;

private:
    // The tag follows whether the game can earn rewards now.
    void UpdateRewardTag();
    // Asserts when no tutorial runs.
    bool HasTutorialObject();
    void KeepSeatsForTutorial();
    void PutBackSeatsAfterTutorial();

    FMResourceManager* m_poFaceResources = nullptr;
    RewardTagDisplay* m_poRewardTag = nullptr;
    // The usage report's feature of a game room ("Games." and the game's name); "" elsewhere.
    std::string m_sFeature;
    bool m_bHighScoresAttractMode = false;
    HighScoresTag* m_poHighScoresTag = nullptr;
    WinAnimation* m_poWinAnimation = nullptr;
    Tutorial* m_poTutorial = nullptr;
    // The seats as they were when the tutorial started: its lessons seat their own cast, and
    // leaving it puts the player's back.
    std::vector<std::unique_ptr<Player>> m_tutorialSeats;
    AboutDialog* m_poAboutDialog = nullptr;
    // Only while the warning runs.
    RewardsWarningDialog* m_poRewardsWarning = nullptr;
};

// The situation of the idle remark: the hour's (late night, morning, noon) in two draws of
// three when there is one, else the weekday's (0 Sunday to 6 Saturday). The draw is
// RandomInt(3), made only when the hour has a situation.
int TimeOfDaySituation(int hour, int weekday);

// The millisecond clock the room's activity is stamped with.
uint32_t RoomClockMs();
