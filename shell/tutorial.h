// The tutorial layer over a game's table: the lesson table the room provides is walked row by
// row, with a row of topic buttons and a progress bar along the bottom, the Next, Back, Stop
// and Quit buttons, up to 32 pointers and a guide who speaks lines. The room sets each row up
// and carries out its actions; the tutorial waits for the user or the game between rows.
#pragma once

#include <cstdint>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"

class Room;
class Tutorial;
class kivPlane;
class kivRect;

// A lesson table is rows of five int32 ended by a row whose item is 0.
enum TutorialColumn : int32_t {
    TUTORIAL_ITEM = 0,
    TUTORIAL_PARAM = 1,
    TUTORIAL_ACTION = 2,
    TUTORIAL_ARG = 3,
    TUTORIAL_SHOWN_AT = 4,
    TUTORIAL_COLUMNS = 5,
};

enum TutorialAction : int32_t {
    TUTORIAL_ACTION_SHOW = 0,
    TUTORIAL_ACTION_DELAY = 1,
    TUTORIAL_ACTION_SPEAK = 2,
    TUTORIAL_ACTION_PREPARE = 3,
    TUTORIAL_ACTION_WAIT = 4,
    TUTORIAL_ACTION_ACT = 5,
};

// Control buttons.
enum : int32_t {
    TUTORIAL_NEXT = 100,
    TUTORIAL_BACK = 101,
    TUTORIAL_STOP = 102,
    TUTORIAL_QUIT = 103,
};

// Where a pointer goes; kind 1, 2 or 3 shows one (hand, arrow down, arrow left).
struct TutorialPointer {
    int32_t x;
    int32_t y;
    int32_t kind;
};

constexpr int kTutorialPointers = 32;
constexpr int kTutorialTopicButtons = 6;
constexpr int kTutorialControlButtons = 4;
// The width the topic buttons and the progress bar share.
constexpr int32_t kTutorialBarWidth = 680;
// A row shown this recently is passed over when going back.
constexpr uint32_t kTutorialRecentMs = 2000;

// The strip behind the topic buttons: a click on its picture goes no further.
class TutorialTopicBar : public kivView {
public:
    bool FilterEvent(kivEvent& event) override;
};

// A topic button (id 0 to 5), drawn as five nested frames under its label, or a control button
// (100 to 103) with its own picture.
class TutorialButton : public kivButton {
public:
    TutorialButton(Tutorial* tutorial, int32_t id);
    ~TutorialButton() override;

    void Init() override;
    void Click() override;
    void SetPriority(int32_t priority) override;
    void SetSize(int32_t width, int32_t height) override;
    void SetPosition(int32_t x, int32_t y) override;
    void Show() override;
    void Hide() override;
    // A topic button's frames and label follow the state and where its topic lies.
    void SetState(int32_t state) override;

    kivRect* GetFrame(int i) const { return i >= 0 && i < 5 ? m_apFrames[i] : nullptr; }
    bool IsTopicButton() const { return m_nId < TUTORIAL_NEXT; }
    // A label wider than the inner frame in the widest state font is drawn in the condensed face
    // at the largest size that fits, in each state's colour.
    void FitLabel();
    void UpdateLook() override;
    // The label in the state font, or its condensed stand-in.
    void ApplyLabelFont(int32_t font);
    int32_t GetShrunkSize() const { return m_nShrunkSize; }
    // The width of a tab whose inner frame holds the label on one line: in its own faces when
    // they fit the tab as it is, else in the condensed face at its smallest size.
    int32_t GetOneLineWidth();

private:
    kivRect* m_apFrames[5] = {};
    int32_t m_nShrunkSize = 0;
    Tutorial* m_poTutorial;
};

// The bar's widths shared among the tabs: each starts with its equal share, and a tab too narrow
// for its label's one line (its need) takes what it lacks from the tabs with room to spare, down
// to their own needs; with too little to spare the shares stay equal. The total is kept.
void ShareTutorialTabWidths(std::vector<int32_t>& widths, const std::vector<int32_t>& needs);

class Tutorial {
public:
    explicit Tutorial(Room* room);
    // Takes down everything it put up; restores the room's picture and music unless the room
    // itself is going.
    ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    void ShowCurrentItem();
    void UpdatePointers();
    // Moves one row on, unless the current row ends the table.
    void SkipRow();
    void OnAdvance() {}
    // The current row (five int32).
    const int32_t* GetCurrentItem() const;
    void GoToTopic(int n);
    // With true: while a script or a speaker is busy, stops and shows the row again without
    // its action. With false: clears the ready flag only.
    void Stop(bool stop);
    void Back();
    void Next();
    void ClearShownTimes();
    void Quit();
    // Flashes a control button's highlight; 0 stops every flash.
    void FlashButton(int32_t id);
    // The current row's item, or param; -1 at the end of the table.
    int32_t GetCurrentItemId() const;
    int32_t GetCurrentParam() const;
    // The item of the first row with the param; 0 after an assertion when there is none.
    int32_t GetItemForParam(int32_t param) const;
    // The current row's topic index and its step within the topic.
    void GetRowPlace(int& topic, int& step) const;
    // The item of topic n; 0 after an assertion when there is none.
    int32_t GetTopicItem(int n) const;
    int CountTopics() const;
    // Rows of the topic with that item.
    int CountTopicSteps(int32_t item) const;

    void SetReady(bool ready) { m_bReady = ready; }
    bool IsReady() const { return m_bReady; }
    bool IsStopped() const { return m_bStopped; }
    int GetCurrentRow() const { return m_nCurrentRow; }
    // The equal share of the bar; a tab's own width and place may differ (GetTopicLeft).
    int32_t GetTopicWidth() const { return m_nTopicWidth; }
    // Where topic n's part of the bar starts and how wide it is.
    int32_t GetTopicLeft(int n) const;
    int32_t GetTopicShare(int n) const;
    int GetRowCount() const { return m_nRows; }
    // When the row was last shown; false when not since the last clear.
    bool GetShownAt(int row, uint32_t& ms) const;
    bool IsFlashing(int32_t id) const;
    // Set by the room's destructor: the room's picture and music are no longer the tutorial's.
    void SetRoomGoing() { m_bRoomGoing = true; }

    TutorialTopicBar* GetTopicBar() const { return m_poTopicBar; }
    kivRect* GetProgressBar() const { return m_poProgressBar; }
    TutorialButton* GetTopicButton(int i) const;
    TutorialButton* GetControlButton(int32_t id) const;
    kivPlane* GetPointerPlane(int i) const;
    kivProp* GetPointerProp(int i) const;
    Room* GetRoom() const { return m_poRoom; }

private:
    int32_t Cell(int row, int column) const;
    int32_t Item(int row) const { return Cell(row, TUTORIAL_ITEM); }
    int32_t Action(int row) const { return Cell(row, TUTORIAL_ACTION); }
    // The row after the current one carries the same topic and another param.
    bool HasActionTarget() const;
    // Busy: the room's script runs a child script or a figure talks.
    bool IsBusy() const;
    int TopicOfRow(int row, int* step) const;
    void ShowTopicButtons();
    void RunAction();

    Room* m_poRoom;
    int32_t m_nTopicWidth = 0;
    // Each topic's part of the bar: its start, then the next one's (the last is the end).
    int32_t m_anTopicLeft[kTutorialTopicButtons + 1] = {};
    int m_nCurrentRow = 0;
    int32_t m_nSavedPicture = 0;
    bool m_bStopped = false;
    bool m_bReady = false;
    TutorialTopicBar* m_poTopicBar = nullptr;
    kivRect* m_poProgressBar = nullptr;
    TutorialButton* m_apTopicButtons[kTutorialTopicButtons] = {};
    TutorialButton* m_apControlButtons[kTutorialControlButtons] = {};
    kivProp* m_apFlashProps[kTutorialControlButtons] = {};
    kivPlane* m_apPointerPlanes[kTutorialPointers] = {};
    kivProp* m_apPointerProps[kTutorialPointers] = {};
    const int32_t* m_pTable;
    // Rows before the ending row.
    int m_nRows = 0;
    // The shown-at column, kept here: the room's table is read-only.
    std::vector<uint32_t> m_shownAt;
    std::vector<uint8_t> m_shown;
    bool m_bRoomGoing = false;
};
