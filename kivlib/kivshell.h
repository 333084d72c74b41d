// The process-wide engine shell: the frame loop, event routing, room change and quitting,
// the shell's own script and the string look-up.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "kivlib/kivlib.h"

class kivPlane;
class kivFeature;
class kivEvent;
class kivScript;
class Resource;
class kivButton;
class kivMenu;
class VWindow;

class kivShell : public kivObject {
public:
    kivShell();
    kivShell(int width, int height);
    ~kivShell() override;

    // Reads the engine's debug settings and creates the main plane, which opens the window.
    virtual void Init();
    // One frame: one or two steps when the tick has advanced, then the message pump.
    virtual void Doit();
    virtual void HandleEvent(kivEvent& event);
    virtual void OnFileDropped(const char* path) {}
    // The text of a string key; the text belongs to the string manager.
    virtual const char* GetString(const char* key);
    // Copies the key's text cut to maxChars - 1 characters (asserting when it was longer);
    // returns the length copied.
    virtual int GetStringCopy(const char* key, char* buffer, int maxChars);
    // Display name of a key code, shown beside menu items; "" for a key without one.
    virtual const char* GetKeyName(int key) { return ""; }
    // A format with two "%s": application title, then the caller's text.
    virtual const char* GetTitleFormat() { return "%s%s"; }
    // A format with one "%s" for the application name.
    virtual const char* GetQuitPromptFormat() { return ""; }
    virtual const char* GetQuitCaption() { return ""; }
    // True when the program is now on its way out.
    virtual bool Quit(bool force);
    // The user asked to leave (window close, quit command): asks as Quit does.
    virtual void RequestQuit() { Quit(false); }
    // The room a confirmed quit goes to before the run ends; -1 ends the run at once.
    virtual int32_t GetLeavingRoom() const { return -1; }
    // False for rooms that take no keyboard shortcuts (an intro movie, the leaving room).
    virtual bool IsInteractiveRoom(int32_t room) const { return true; }
    // Whether the block allocator logs each block and the memory report is written at the end.
    virtual bool ShouldReportMemory();
    // Ends the run after this frame, asking nothing, even during a demonstration: the window
    // could not be opened or the process was told to end.
    void Terminate() { m_bQuit = true; }
    virtual void SetPaused(bool paused) {}
    virtual void SetNewRoom(int room) { m_nNewRoom = room; }

    // Menu-bar and drop-down menu hooks. Sound and view numbers: 0 = none.
    virtual int32_t GetMenuRolloverSound() { return 0; }
    virtual int32_t GetMenuRolloverSoundAlt() { return 0; }
    virtual int32_t GetMenuClickSound() { return 0; }
    virtual bool OnMenuBarCreated() { return true; }
    // Adjusts a drop-down menu when the room creates it.
    virtual bool PrepareMenu(kivMenu* menu, int32_t menuId) { return true; }
    // The index-th candidate background view for rows of menus of that kind (the menu style);
    // 0 ends the list.
    virtual int32_t GetMenuItemView(int32_t kind, int32_t index) { return 0; }
    virtual int32_t GetMenuFont() { return 2; }
    virtual int32_t GetMenuPressedFont() { return GetMenuFont(); }
    virtual int32_t GetMenuDisabledFont() { return GetMenuFont(); }
    virtual int32_t GetMenuArrowView() { return 0; }
    virtual int32_t GetMenuCheckView() { return 0; }
    virtual void GetShadowColor(int& red, int& green, int& blue) { red = green = blue = 0; }
    virtual void GetHighlightColor(int& red, int& green, int& blue) { red = green = blue = 0; }
    // Every button reports presses (1), releases over it (3) and releases elsewhere (0) here.
    virtual void OnButtonEvent(kivButton* button, int code) {}
    // A button's press or rollover sound.
    void PlayButtonSound(int32_t sound);
    // Engine half of a room change: the old room goes, resources are purged.
    virtual void NewRoom(int room);
    // Shows the current room's in-game message box and stores its result; false when there
    // is no current room, so the caller falls back to the system box.
    virtual bool ShowRoomMessageBox(const char* text, const char* caption, unsigned style, int picture,
                                    int* result);

    // Sound services over the application's sound manager. A channel is 0 to 11, -1 none.
    // Whether effects play (priority 11 plays even when they are off).
    virtual bool AreSoundsOn() { return true; }
    // Plays sound number of the given kind ('OGG ', 'MP3 ' or any other); the script is cued when
    // it has played, or at the next step when nothing plays. Returns the length in ticks.
    int PlayASound(uint32_t kind, int number, kivScript* script, bool compressed, int priority, bool once,
                   float gain, float level, Resource** resource);
    virtual int PlayOggSound(int number, kivScript* script, bool compressed, int priority, bool once,
                             float gain, float level, Resource** resource);
    virtual int PlayMp3Sound(int number, kivScript* script, bool compressed, int priority, bool once,
                             float gain, float level, Resource** resource);
    void StopSoundChannel(int channel, bool cue);
    void StopSound(int number, bool cue);
    void StopSoundResource(Resource* resource, bool cue);
    void StopAllSounds(bool cue);
    bool IsChannelPlaying(int channel);
    bool IsSoundPlaying(int number);
    bool IsResourcePlaying(Resource* resource);
    // A medley number plays its songs shuffled; any other number is one looping song. The slot
    // used, or -1.
    int PlayMusic(int number, float gain);
    bool IsMusicPlaying(int number);
    bool IsAnyMusicPlaying() { return GetPlayingMusic() != 0; }
    int GetPlayingMusic();
    void PauseMusic(int number);
    void ResumeMusic(int number);
    void ResumeAllMusic();
    void StopMusicNumber(int number);
    virtual void StopMusic();
    virtual bool StopsMusicOnRoomChange() { return true; }
    void SetMusicVolume(int number, float gain);
    // The window caption: the title format filled with the application title and the text, or
    // the title alone for null.
    void SetWindowTitle(const char* text);
    // The plane that takes a pointer event at a window point: capture, modal, or the one under it.
    kivPlane* GetEventPlane(int32_t x, int32_t y, VWindow* window);
    // The top plane of the window that is shown, not closing and holds the point (edges
    // inclusive); the bottom plane when none does.
    kivPlane* FindPlaneAt(int32_t x, int32_t y, VWindow* window);

    // A nested message loop (a message box waiting for its answer) is running: room changes
    // wait until it has returned.
    void EnterNestedLoop();
    void LeaveNestedLoop();
    bool IsInNestedLoop() const { return m_nNestedLoops > 0; }
    // Ticks spent in nested loops (modal questions) so far, the one running included.
    int32_t GetNestedLoopTicks();

    // Runs frames until the quit flag is set.
    void Play();
    int32_t GetTicks();
    int32_t GetGameTime() const { return m_nGameTime; }
    bool IsQuitting() const { return m_bQuit; }
    bool IsShuttingDown() const { return m_bQuit || (m_nNewRoom != -1 && m_nNewRoom == GetLeavingRoom()); }
    void ChangeRoom(int room);
    // The shell's own script, run every step before the room; the shell owns it and deletes
    // the one it replaces.
    void SetScript(kivScript* script);
    kivScript* GetScript() const { return m_poScript; }
    int GetNewRoomNum() const { return m_nNewRoom; }
    int GetPreviousRoomNum() const { return m_nPrevRoom; }
    int GetCurrentRoomNum() const { return m_nCurRoom; }
    void SetCurrentRoomNum(int room) { m_nCurRoom = room; }
    kivPlane* GetModalPlane() const { return m_pModalPlane; }
    void SetModalPlane(kivPlane* plane);
    // Appends to the top of the stacking order / takes out without deleting.
    void AddPlane(kivPlane* plane);
    void RemovePlane(kivPlane* plane);
    // Disposes of the plane's child planes, then of the plane.
    void DisposePlane(kivPlane* plane);
    // A closing plane cannot take the capture.
    void SetCapturePlane(kivPlane* plane);
    // In the first plane that remembers oldPlane as its previous modal plane, puts newPlane.
    virtual bool ReplacePreviousModal(kivPlane* oldPlane, kivPlane* newPlane);
    virtual void OnModalPlaneSet() {}
    virtual void OnModalPlaneCleared() {}
    // A plane is being deleted; whoever remembers it forgets it here.
    virtual void OnPlaneDeleted(kivPlane* plane) {}
    // Every plane in stacking order, bottom first; the main plane is element 0.
    kivList& GetPlanes() { return planes; }
    kivPlane* GetMainPlane() const { return pMainPlane; }
    kivPlane* GetCapturePlane() const { return m_pCapturePlane; }
    kivFeature* GetKeyFocus() const { return m_pKeyFocus; }
    void SetKeyFocus(kivFeature* feature) { m_pKeyFocus = feature; }
    bool IsDoubleClickDetectionOn() const { return m_bDoubleClickDetection; }
    void SetDoubleClickDetection(bool on) { m_bDoubleClickDetection = on; }
    bool IsDemoRunning() const { return m_bDemoRunning; }
    void SetDemoRunning(bool on) { m_bDemoRunning = on; }
    bool IsDemoInterrupted() const { return m_bDemoInterrupted; }
    void SetDemoInterrupted(bool interrupted) { m_bDemoInterrupted = interrupted; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // Steps run since the start (the frame-rate counter's source).
    int64_t GetStepCount() const { return m_nStepCount; }
    // Longest sleep, in ticks (a quarter of a second unless set), of a loop with nothing due
    // while a step polls (stepwake::RequestPolling); timed work asks for its own steps, and
    // with nothing polling the loop steps at least once a second.
    void SetIdleHeartbeatTicks(int32_t ticks) { m_nIdleHeartbeatTicks = ticks > 0 ? ticks : 1; }

protected:
    kivList planes;
    kivPlane* pMainPlane = nullptr;
    int32_t m_nPrevTick = 0;
    int32_t m_nCurTick = 0;
    int32_t m_nGameTime = 0;
    bool m_bQuit = false;
    bool m_bDemoRunning = false;
    bool m_bDemoInterrupted = false;
    kivScript* m_poScript = nullptr;
    int32_t m_nNewRoom = -1;
    int32_t m_nPrevRoom = -1;
    int32_t m_nCurRoom = -1;
    kivFeature* m_pKeyFocus = nullptr;
    kivPlane* m_pModalPlane = nullptr;
    kivPlane* m_pCapturePlane = nullptr;
    int32_t m_nWidth = 800;
    int32_t m_nHeight = 600;
    bool m_bDoubleClickDetection = true;

private:
    void Step();
    // A step has work at the current tick: a request has come due, input has arrived, or the
    // heartbeat has.
    bool IsStepDue() const;
    // The heartbeat's period: short while something polls, a second otherwise.
    int32_t HeartbeatTicks() const;
    void PumpAndIdle(bool waitForTick);
    // The room's frame-rate text once a second, its pointer texts every frame.
    void UpdateDebugTexts();

    int64_t m_nStepCount = 0;
    // The tick of the last frame that stepped.
    int32_t m_nLastStepTick = 0;
    bool m_bSoundOutputOpened = false;
    // A frame has slept since the last step because nothing was due.
    bool m_bIdleSinceStep = false;
    int32_t m_nIdleHeartbeatTicks = 15;
    // Steps since the frame-rate text was last written, and the tick it was written at.
    int64_t m_nRateSteps = 0;
    int32_t m_nLastRateTick = 0;
    int m_nNestedLoops = 0;
    int32_t m_nNestedLoopStart = 0;
    int32_t m_nNestedLoopTicks = 0;
    std::set<std::string> m_unresolvedKeys;
};

extern kivShell* pShell;
// The same object as pShell, under the engine's name.
extern kivShell* KIVshell;

// Marks a nested message loop for as long as it lives.
class NestedLoopScope {
public:
    NestedLoopScope() : m_pShell(pShell) {
        if (m_pShell) m_pShell->EnterNestedLoop();
    }
    ~NestedLoopScope() {
        if (m_pShell) m_pShell->LeaveNestedLoop();
    }
    NestedLoopScope(const NestedLoopScope&) = delete;
    NestedLoopScope& operator=(const NestedLoopScope&) = delete;

private:
    kivShell* m_pShell;
};

// Product texts copied by the shell's start-up (application name fills the shell's formats).
extern std::string g_sShortAppName;
extern std::string g_sAppName;
extern std::string g_sAppTitle;
extern std::string g_sHelpFileName;

// Every process-wide switch, counter and text of the engine back to its start-of-process value
// (full screen and showing new windows on, archives listed as found); the main routine's first
// step.
void ResetEngineGlobals();

// Engine debug settings read by kivShell::Init.
extern bool g_bRunFullSpeed;
extern bool g_bShowFrameRate;
extern bool g_bShowBuildVersion;
extern bool g_bShowMousePosition;
extern bool g_bLogSoundNumbers;
extern bool g_bFullScreenRedraw;
extern bool g_bShowMemoryStats;
extern int g_nDirectDrawRefreshRate;

// The songs of a medley number, ended by -1; null when the number is no medley.
const int* FindMedley(int number);

// A modal plane is up: the user's requests wait for it.
bool IsModalPlaneUp();
