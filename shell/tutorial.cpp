/*
 * Runs a guided lesson over a room, driven by a table of rows that ends at a row whose item is 0;
 * consecutive rows with the same item form a topic. ShowCurrentItem is the hub: it sets the room
 * up for the current row, redraws the tabs and the progress bar, and then lets RunAction carry out
 * the row's action. Delays, speech and performed actions move the row index on at once but leave
 * showing the next row to a later call, so Stop, Next and Back must allow for an index that is
 * already ahead. The topic tabs share one bar, where widths are traded between neighbours before
 * labels are shrunk or wrapped. The tutorial owns the props and planes it creates, and gives the
 * room its picture back when it ends.
 */
#include "shell/tutorial.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "kivlib/kivcycle.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "shell/labelfit.h"
#include "shell/look/picturenumbers.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kTutorialBackground = pictures::kTutorialTable;
constexpr int32_t kTopicBarView = pictures::kTutorialTopicBar;
constexpr int32_t kControlButtonView = pictures::kTutorialControlButtonFirst;
constexpr int32_t kFlashView = pictures::kTutorialFlashFirst;
constexpr int32_t kPointerView = pictures::kTutorialPointer;
constexpr int32_t kTopicBarPriority = 10200;
constexpr int32_t kProgressPriority = 10210;
// A tab spreads over six priorities from here, 10220 to 10225 for its five frames and the button
// itself, so anything meant to lie above the tabs needs a higher value.
constexpr int32_t kTopicButtonPriority = 10220;
constexpr int32_t kControlPriority = 10301;
constexpr int32_t kFlashPriority = 10310;
constexpr int32_t kPointerPriority = 10100;
constexpr int32_t kProgressHeight = 19;
constexpr int32_t kTopicButtonHeight = 21;
constexpr int32_t kTopicButtonY = 575;
// The guide's line cues the room script with this value.
constexpr int kSpeechCueValue = 60;

// An ending row for a room without a table.
constexpr int32_t kEmptyTable[TUTORIAL_COLUMNS] = {0, 0, 0, 0, 0};

struct Rgb {
    uint8_t r, g, b;
};

// Frame borders 0 to 3 and the fill of frame 4; black means none.
struct FrameScheme {
    Rgb borders[4];
    Rgb fill;
};

// clang-format off
constexpr FrameScheme kSchemes[4] = {
    {{{0, 0, 0}, {133, 96, 168}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}},
    {{{0, 0, 0}, {45, 45, 70}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}},
    {{{0, 0, 0}, {242, 101, 34}, {255, 242, 0}, {0, 0, 0}}, {255, 242, 0}},
    {{{0, 0, 0}, {0, 113, 53}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}},
};
// clang-format on

bool IsBlack(const Rgb& c) {
    return c.r == 0 && c.g == 0 && c.b == 0;
}

uint32_t ClockMs() {
    return RoomClockMs();
}

}  // namespace

// TutorialTopicBar

bool TutorialTopicBar::FilterEvent(kivEvent& event) {
    SetPixelHitTest(true);
    if (event.m_nType == EVENT_MOUSE_DOWN && !event.m_bClaimed && IsVisible() && IsHit(event))
        event.m_bClaimed = true;
    // The event is passed on even when the bar has taken the press; the claim travels in the event
    // itself.
    return false;
}

// TutorialButton

TutorialButton::TutorialButton(Tutorial* tutorial, int32_t id) : m_poTutorial(tutorial) {
    // Topic tabs are set up through Init, which takes no id, so theirs must be stored here;
    // SetState and Click depend on it.
    m_nId = id;
}

TutorialButton::~TutorialButton() {
    // The button owns its five frames.
    DeleteEach(m_apFrames);
}

void TutorialButton::Init() {
    kivButton::Init();
    for (int i = 0; i < 5; ++i) {
        // A second Init keeps the frames it finds. They are put on the button's own plane, so
        // SetPlane has to come before Init.
        if (m_apFrames[i]) continue;
        m_apFrames[i] = new kivRect;
        m_apFrames[i]->SetPlane(m_poPlane);
        m_apFrames[i]->Init();
        m_apFrames[i]->Hide();
    }
}

void TutorialButton::Click() {
    if (!m_poTutorial) return;
    if (!IsTopicButton()) m_poTutorial->FlashButton(0);
    Tutorial* tutorial = m_poTutorial;
    switch (m_nId) {
        case TUTORIAL_NEXT:
            // Stop(false) only drops the ready mark. If it stayed set, a prepare or wait row
            // reached by this click would run straight on instead of waiting for the user.
            tutorial->Stop(false);
            tutorial->Next();
            break;
        case TUTORIAL_BACK:
            tutorial->Stop(false);
            tutorial->Back();
            break;
        case TUTORIAL_STOP:
            tutorial->Stop(true);
            break;
        case TUTORIAL_QUIT:
            // Ends the tutorial, which deletes this button: nothing of it is used after this.
            tutorial->Quit();
            break;
        default:
            if (m_nId >= 0 && m_nId < kTutorialTopicButtons) {
                // This must come before GoToTopic, which marks the topic's first row as shown;
                // clearing afterwards would wipe that mark, which Back reads.
                tutorial->ClearShownTimes();
                tutorial->GoToTopic(m_nId);
            } else {
                KIV_ASSERT(false);
            }
            break;
    }
}

namespace {

// The topic labels' fonts: current, passed, pointed at, to come; the widest first.
constexpr int32_t kTopicFonts[] = {171, 172, 173, 174};
constexpr int32_t kCondensedFont = 92;
// Keep these in falling order: the last entry is taken as the smallest size, both for measuring
// and for wrapped labels.
constexpr int32_t kShrunkSizes[] = {12, 11};
constexpr int32_t kWrappedLineHeight = 10;

// A state font's colour for the condensed face.
uint32_t TopicFontColour(int32_t font) {
    // Red goes in the lowest byte, so 248, 240, 214 becomes 0xD6F0F8.
    auto rgb = [](uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; };
    switch (font) {
        case 171:
            return rgb(248, 240, 214);
        case 174:
            return rgb(250, 170, 140);
        default:
            return rgb(44, 36, 28);
    }
}

}  // namespace

// Settles how a tab's label is written at its present size: in its own fonts, in the condensed
// face, or condensed on two lines. A label must fit in all four state fonts, or it would spill
// over as soon as the tab changed state. The result is kept in m_nShrunkSize, where 0 means the
// own fonts, and later font changes follow it. Call it after SetSize, since it measures the inner
// frame.
void TutorialButton::FitLabel() {
    kivText* label = GetLabel();
    const kivRect* inner = m_apFrames[4];
    if (!label || !inner) return;
    // A pixel of air either side inside the inner frame.
    const int32_t room = inner->GetWidth() - 2;
    m_nShrunkSize = 0;
    bool fits = true;
    for (int32_t font : kTopicFonts) {
        label->SetFont(font);
        fits = fits && label->GetTextWidth() <= room;
    }
    if (!fits) {
        m_nShrunkSize = FitLabelSize(*label, kCondensedFont, TopicFontColour(kTopicFonts[0]), kShrunkSizes,
                                     [&] { return label->GetTextWidth() <= room; });
        // Still too wide at the smallest size: two close lines inside the inner frame.
        if (m_nShrunkSize == 0) {
            m_nShrunkSize = kShrunkSizes[std::size(kShrunkSizes) - 1];
            // The margins hold the wrapped text to the measured room. A button 102 wide has an
            // inner frame of 94 and a room of 92, which gives 5 on each side.
            const int32_t margin = (GetWidth() - room) / 2;
            label->SetLeftTopMargin(margin, 0);
            label->SetRightBottomMargin(margin, 0);
            label->SetLineHeight(kWrappedLineHeight);
            label->SetFont(kTopicFonts[0]);
        }
    }
    // Measuring has left a trial font on the label, so the look for the current state is applied
    // again.
    UpdateLook();
}

// Tells how wide the whole button must be for its label to stay on one line. It compares with the
// current width, so the button needs its provisional size first. On a button 102 wide, a widest
// label of 90 gives 100; one of 95 would need 105, so the label is measured again in the condensed
// face at the smallest size, and 80 there gives 90.
int32_t TutorialButton::GetOneLineWidth() {
    kivText* label = GetLabel();
    if (!label) return GetWidth();
    int32_t widest = 0;
    for (int32_t font : kTopicFonts) {
        label->SetFont(font);
        widest = std::max(widest, label->GetTextWidth());
    }
    // The inner frame lies four pixels inside, with a pixel of air either side within it. Its own
    // faces where they fit the tab as it is, else the condensed face.
    if (widest + 10 > GetWidth()) {
        label->SetFont(kCondensedFont, kShrunkSizes[std::size(kShrunkSizes) - 1],
                       TopicFontColour(kTopicFonts[0]));
        widest = label->GetTextWidth();
    }
    UpdateLook();
    return widest + 10;
}

// Widens the tabs that are too narrow at the cost of those with room to spare, keeping the total
// width. Widths of 100, 100, 100 with needs of 120, 90, 70 lack 20 and can spare 40; the first tab
// grows to 120 and the third, with the most to spare, gives all 20 pixels, leaving 120, 100, 80.
void ShareTutorialTabWidths(std::vector<int32_t>& widths, const std::vector<int32_t>& needs) {
    if (widths.size() != needs.size()) return;
    int32_t lacking = 0, spare = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        lacking += std::max(needs[i] - widths[i], 0);
        spare += std::max(widths[i] - needs[i], 0);
    }
    // It is all or nothing: if the spare pixels can't cover the whole lack, the widths stay as
    // they were and FitLabel deals with the long labels. Empty lists also leave here, so the loop
    // below has a tab to take from.
    if (lacking == 0 || spare < lacking) return;
    for (size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(widths[i], needs[i]);
    // A pixel at a time from the tab with the most to spare.
    for (; lacking > 0; --lacking) {
        size_t donor = 0;
        for (size_t i = 1; i < widths.size(); ++i)
            if (widths[i] - needs[i] > widths[donor] - needs[donor]) donor = i;
        // The donor has at least one pixel over its need here, because the spare total covers the
        // lack; no tab is pushed below its need.
        --widths[donor];
    }
}

void TutorialButton::ApplyLabelFont(int32_t font) {
    kivText* label = GetLabel();
    if (!label) return;
    // On a shrunk label the state's font no longer sets the face, only the colour.
    if (m_nShrunkSize > 0)
        label->SetFont(kCondensedFont, m_nShrunkSize, TopicFontColour(font));
    else
        label->SetFont(font);
}

void TutorialButton::UpdateLook() {
    kivButton::UpdateLook();
    // This follows the base class's update so that a shrunk label ends in the condensed face,
    // whatever font that update chose.
    if (IsTopicButton() && m_nShrunkSize > 0) ApplyLabelFont(GetLabelFont(m_nState));
}

void TutorialButton::SetPriority(int32_t priority) {
    // The frames lie under the button, the innermost highest.
    for (int i = 0; i < 5; ++i)
        if (m_apFrames[i]) m_apFrames[i]->SetPriority(priority + i);
    kivButton::SetPriority(priority + 5);
}

void TutorialButton::SetSize(int32_t width, int32_t height) {
    kivButton::SetSize(width, height);
    // Each frame is two pixels smaller than the one around it, and SetPosition moves it in by one,
    // so they nest. A button of 102 by 21 has an innermost frame of 94 by 13.
    for (int i = 0; i < 5; ++i)
        if (m_apFrames[i]) m_apFrames[i]->SetSize(width - 2 * i, height - 2 * i);
    PlaceLabel();
}

void TutorialButton::SetPosition(int32_t x, int32_t y) {
    kivButton::SetPosition(x, y);
    for (int i = 0; i < 5; ++i)
        if (m_apFrames[i]) m_apFrames[i]->SetPosition(x + i, y + i);
}

void TutorialButton::Show() {
    const int32_t state = m_nState;
    // Forgetting the stored state makes SetState treat it as new. A tab's colours depend on the
    // lesson's current row as well as its own state, so ShowTopicButtons can refresh the tabs just
    // by showing them again.
    m_nState = -1;
    SetState(state);
    kivButton::Show();
    if (!IsTopicButton()) return;
    for (kivRect* frame : m_apFrames)
        if (frame) frame->Show();
}

void TutorialButton::Hide() {
    kivButton::Hide();
    for (kivRect* frame : m_apFrames)
        if (frame) frame->Hide();
}

// Control buttons keep the base behaviour, with -1 taken as normal. A topic tab turns the state
// into a frame scheme and a label font; in the normal state these show whether its topic is
// passed, current or still to come.
void TutorialButton::SetState(int32_t state) {
    if (!IsTopicButton() || !m_poTutorial) {
        if (state == -1) state = BUTTON_NORMAL;
        kivButton::SetState(state);
        return;
    }
    int scheme = 0;
    int32_t font = 174;
    switch (state) {
        case BUTTON_PRESSED:
            scheme = 2;
            break;
        case BUTTON_HIGHLIGHTED:
            scheme = 2;
            font = 173;
            break;
        case BUTTON_DISABLED:
            break;
        default: {
            state = BUTTON_NORMAL;
            // Topics compare by their ids.
            const int32_t topic = m_poTutorial->GetTopicItem(m_nId);
            const int32_t current = m_poTutorial->GetCurrentItem()[TUTORIAL_ITEM];
            // Passed topics are found by number, so the items must rise through the table: with
            // item 20 current, a tab for 10 looks passed and one for 30 still to come.
            if (topic < current) {
                scheme = 3;
                font = 172;
            } else if (topic == current) {
                scheme = 1;
                font = 171;
            }
            break;
        }
    }
    const FrameScheme& colours = kSchemes[scheme];
    for (int i = 0; i < 4; ++i) {
        kivRect* frame = m_apFrames[i];
        if (!frame) continue;
        const Rgb& c = colours.borders[i];
        if (IsBlack(c))
            frame->RemoveBorder();
        else
            frame->SetBorderColor(c.r, c.g, c.b);
        frame->Invalidate();
    }
    if (kivRect* inner = m_apFrames[4]) {
        inner->SetFillColor(colours.fill.r, colours.fill.g, colours.fill.b);
        inner->Invalidate();
    }
    // The font is already chosen for this state, so all four slots get it and GetLabelFont gives
    // the same answer for each.
    SetLabelFonts(font, font, font, font);
    // Stored before UpdateLook, which reads it to pick the label's font.
    m_nState = state;
    UpdateLook();
}

// Tutorial

Tutorial::Tutorial(Room* room) : m_poRoom(room) {
    room->StopAnimations();
    m_pTable = room->GetTutorialTable();
    if (!m_pTable) {
        KIV_ASSERT(false);
        m_pTable = kEmptyTable;
    }
    while (m_pTable[m_nRows * TUTORIAL_COLUMNS + TUTORIAL_ITEM] != 0) ++m_nRows;
    // One entry more than there are rows, because the ending row can also be asked for.
    m_shownAt.assign(static_cast<size_t>(m_nRows) + 1, 0);
    m_shown.assign(static_cast<size_t>(m_nRows) + 1, 0);
    // The destructor puts this picture back, so it is read before the background replaces it.
    m_nSavedPicture = room->GetPicture();
    if (room->ShowsTutorialBackground()) room->SetPicture(kTutorialBackground);

    kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
    m_poTopicBar = new TutorialTopicBar;
    m_poTopicBar->SetPlane(main);
    m_poTopicBar->InitView(kTopicBarView, 0, 0, kTopicBarPriority, -1);
    m_poTopicBar->Show();

    m_poProgressBar = new kivRect;
    m_poProgressBar->SetPlane(main);
    m_poProgressBar->InitAtSized(0, kProgressHeight, 5, 576, kProgressPriority, -1);
    m_poProgressBar->SetFillColor(116, 174, 168);
    m_poProgressBar->Show();

    const int topics = CountTopics();
    // A table without topics still gets a bar: its buttons are simply absent.
    m_nTopicWidth = kTutorialBarWidth / std::max(topics, 1);
    const int tabs = std::min(topics, kTutorialTopicButtons);
    if (topics > kTutorialTopicButtons) KIV_ASSERT(false);
    std::vector<int32_t> widths(static_cast<size_t>(tabs), m_nTopicWidth);
    std::vector<int32_t> needs(static_cast<size_t>(tabs), 0);
    // The tabs are built in two passes. The first gives each one an equal share and measures its
    // need; positions can be set only after the widths have been shared out.
    for (int i = 0; i < tabs; ++i) {
        auto* button = new TutorialButton(this, i);
        button->SetPlane(main);
        button->Init();
        button->SetSize(m_nTopicWidth + 2, kTopicButtonHeight);
        button->SetPriority(kTopicButtonPriority);
        const char* title = room->GetTutorialTopics(GetTopicItem(i));
        button->SetLabel(title ? title : "", 174, 174, 174, 173, 0, 0);
        // The tabs overlap by their two-pixel edge.
        needs[static_cast<size_t>(i)] = button->GetOneLineWidth() - 2;
        m_apTopicButtons[i] = button;
    }
    ShareTutorialTabWidths(widths, needs);
    for (int i = 0; i < tabs; ++i) {
        TutorialButton* button = m_apTopicButtons[i];
        // Each left edge is the sum of the widths before it, and the entry after the last tab
        // holds its right edge. Widths of 120, 100, 80 give edges 0, 120, 220, 300.
        m_anTopicLeft[i + 1] = m_anTopicLeft[i] + widths[static_cast<size_t>(i)];
        // The final size must be set before FitLabel, which measures the inner frame.
        button->SetSize(widths[static_cast<size_t>(i)] + 2, kTopicButtonHeight);
        button->SetPosition(m_anTopicLeft[i] + 4, kTopicButtonY);
        button->FitLabel();
        button->Show();
    }

    for (int i = 0; i < kTutorialControlButtons; ++i) {
        // Ids, views and array slots run in step from TUTORIAL_NEXT, so id minus TUTORIAL_NEXT
        // finds both a button and its flash.
        auto* button = new TutorialButton(this, TUTORIAL_NEXT + i);
        button->SetPlane(main);
        button->InitView(kControlButtonView + i, 0, 0, kControlPriority, TUTORIAL_NEXT + i);
        button->Show();
        m_apControlButtons[i] = button;
        auto* flash = new kivProp;
        flash->SetPlane(main);
        flash->InitView(kFlashView + i, 0, 0, kFlashPriority, -1);
        flash->SetCycleSpeed(30);
        flash->Hide();
        m_apFlashProps[i] = flash;
    }
    m_apControlButtons[0]->SetHotKey(13);
    m_apControlButtons[0]->SetAltHotKey(32);
    m_apControlButtons[1]->SetHotKey(8);
    m_apControlButtons[1]->SetAltHotKey(22);
    m_apControlButtons[3]->SetHotKey(27);

    for (int i = 0; i < kTutorialPointers; ++i) {
        m_apPointerPlanes[i] = new kivPlane(false, main, 20, 20);
        // Each pointer prop is made by its own plane, and the destructor deletes only the planes,
        // not these props.
        m_apPointerProps[i] = m_apPointerPlanes[i]->AddPropView(
            nullptr, -1, kPointerView, 0, 0, kPointerPriority, nullptr, nullptr, 0, 255, false);
        m_apPointerProps[i]->Hide();
    }
    ClearShownTimes();
    if (KIVshell) KIVshell->StopMusic();
}

Tutorial::~Tutorial() {
    for (kivPlane*& plane : m_apPointerPlanes) {
        if (plane) plane->Hide();
        delete plane;
        plane = nullptr;
    }
    DeleteEach(m_apFlashProps);
    DeleteEach(m_apControlButtons);
    DeleteEach(m_apTopicButtons);
    delete m_poProgressBar;
    delete m_poTopicBar;
    // When the room itself is going away, it is not touched again: its picture is not restored and
    // the background music is not started.
    if (m_bRoomGoing) return;
    m_poRoom->SetPicture(m_nSavedPicture);
    if (Shell* shell = GetShell()) shell->StartBackgroundMusic();
}

// The ending row may be read, and anything outside the table reads as 0, so looking one row ahead
// from a valid row needs no check.
int32_t Tutorial::Cell(int row, int column) const {
    if (row < 0 || row > m_nRows) return 0;
    return m_pTable[row * TUTORIAL_COLUMNS + column];
}

const int32_t* Tutorial::GetCurrentItem() const {
    return m_pTable + m_nCurrentRow * TUTORIAL_COLUMNS;
}

int32_t Tutorial::GetCurrentItemId() const {
    return m_nCurrentRow >= m_nRows ? -1 : Item(m_nCurrentRow);
}

int32_t Tutorial::GetCurrentParam() const {
    return m_nCurrentRow >= m_nRows ? -1 : Cell(m_nCurrentRow, TUTORIAL_PARAM);
}

// The first row with this param wins, even if later rows repeat it. A param that isn't in the
// table asserts and gives 0.
int32_t Tutorial::GetItemForParam(int32_t param) const {
    for (int row = 0; row < m_nRows; ++row)
        if (Cell(row, TUTORIAL_PARAM) == param) return Item(row);
    KIV_ASSERT(false);
    return 0;
}

int Tutorial::CountTopics() const {
    int topics = 0;
    // A topic begins wherever the item changes: items 1, 1, 2, 2, 2, 3 make three topics. An item
    // that came back later in the table would count as a new one.
    for (int row = 0; row < m_nRows; ++row)
        if (row == 0 || Item(row) != Item(row - 1)) ++topics;
    return topics;
}

int32_t Tutorial::GetTopicItem(int n) const {
    int topic = -1;
    for (int row = 0; row < m_nRows; ++row) {
        if (row == 0 || Item(row) != Item(row - 1)) ++topic;
        if (topic == n) return Item(row);
    }
    KIV_ASSERT(false);
    return 0;
}

// Counts the first run of rows with this item and stops where it ends. The result is 0 for an item
// that isn't there, so callers that divide by it must guard.
int Tutorial::CountTopicSteps(int32_t item) const {
    int steps = 0;
    for (int row = 0; row < m_nRows; ++row) {
        if (Item(row) == item)
            ++steps;
        else if (steps > 0)
            break;
    }
    return steps;
}

// Gives the zero-based topic of a row and its step within that topic. With items 1, 1, 2, 2, 2, 3,
// row 4 is step 2 of topic 1.
int Tutorial::TopicOfRow(int row, int* step) const {
    int topic = -1;
    int start = 0;
    for (int r = 0; r <= row && r < m_nRows; ++r) {
        if (r == 0 || Item(r) != Item(r - 1)) {
            ++topic;
            start = r;
        }
    }
    if (step) *step = row - start;
    return topic;
}

void Tutorial::GetRowPlace(int& topic, int& step) const {
    topic = TopicOfRow(m_nCurrentRow, &step);
}

bool Tutorial::GetShownAt(int row, uint32_t& ms) const {
    // A separate flag tells whether the row was shown, since a time of 0 could be a real clock
    // reading.
    if (row < 0 || row > m_nRows || !m_shown[static_cast<size_t>(row)]) return false;
    ms = m_shownAt[static_cast<size_t>(row)];
    return true;
}

void Tutorial::ClearShownTimes() {
    std::fill(m_shown.begin(), m_shown.end(), 0);
    std::fill(m_shownAt.begin(), m_shownAt.end(), 0);
}

int32_t Tutorial::GetTopicLeft(int n) const {
    if (n < 0) return 0;
    // Past the tabs (a table with more topics than tabs): the equal shares.
    if (n > kTutorialTopicButtons || (n > 0 && m_anTopicLeft[n] == 0)) return n * m_nTopicWidth;
    return m_anTopicLeft[n];
}

int32_t Tutorial::GetTopicShare(int n) const {
    return GetTopicLeft(n + 1) - GetTopicLeft(n);
}

TutorialButton* Tutorial::GetTopicButton(int i) const {
    return i >= 0 && i < kTutorialTopicButtons ? m_apTopicButtons[i] : nullptr;
}

TutorialButton* Tutorial::GetControlButton(int32_t id) const {
    const int i = id - TUTORIAL_NEXT;
    return i >= 0 && i < kTutorialControlButtons ? m_apControlButtons[i] : nullptr;
}

kivPlane* Tutorial::GetPointerPlane(int i) const {
    return i >= 0 && i < kTutorialPointers ? m_apPointerPlanes[i] : nullptr;
}

kivProp* Tutorial::GetPointerProp(int i) const {
    return i >= 0 && i < kTutorialPointers ? m_apPointerProps[i] : nullptr;
}

bool Tutorial::IsFlashing(int32_t id) const {
    const int i = id - TUTORIAL_NEXT;
    return i >= 0 && i < kTutorialControlButtons && m_apFlashProps[i] && m_apFlashProps[i]->IsVisible();
}

void Tutorial::FlashButton(int32_t id) {
    // An id of 0 puts out all the flashes; any other id lights its own without touching the rest.
    if (id == 0) {
        for (kivProp* flash : m_apFlashProps) {
            if (!flash) continue;
            flash->SetCycle(nullptr);
            flash->Hide();
        }
        return;
    }
    const int i = id - TUTORIAL_NEXT;
    if (i < 0 || i >= kTutorialControlButtons || !m_apFlashProps[i]) {
        KIV_ASSERT(false);
        return;
    }
    m_apFlashProps[i]->SetCel(0);
    m_apFlashProps[i]->SetCycle(new kivCycleForward());
    m_apFlashProps[i]->Show();
}

void Tutorial::ShowTopicButtons() {
    for (TutorialButton* button : m_apTopicButtons)
        if (button) button->Show();
}

// Shows the current row and starts its action. The script's timer is cleared first, so a delay
// still running from an earlier row can't fire into this one. On the last row the action is not
// run: the bar is filled and the quit button flashes.
void Tutorial::ShowCurrentItem() {
    if (kivScript* script = m_poRoom->GetScript()) script->ClearTimer();
    const int row = m_nCurrentRow;
    m_poRoom->SetUpTutorialItem(Item(row), Cell(row, TUTORIAL_PARAM));
    FlashButton(0);
    ShowTopicButtons();
    // The last row, or the ending row: the lesson is over.
    if (row >= m_nRows || Item(row + 1) == 0) {
        m_poProgressBar->SetSize(kTutorialBarWidth, kProgressHeight);
        FlashButton(TUTORIAL_QUIT);
        return;
    }
    m_shown[static_cast<size_t>(row)] = 1;
    m_shownAt[static_cast<size_t>(row)] = ClockMs();
    int step = 0;
    const int topic = TopicOfRow(row, &step);
    const int steps = std::max(CountTopicSteps(Item(row)), 1);
    // The bar ends partway into the topic's tab: with a left edge of 120, a share of 100 and step
    // 1 of 4 it is 145 wide. Multiplying before dividing keeps the fraction that integer division
    // would lose.
    m_poProgressBar->SetSize(GetTopicLeft(topic) + GetTopicShare(topic) * step / steps, kProgressHeight);
    // After a stop the row is only set up; its pointers and action wait until Next, Back or a
    // topic tab clears the flag.
    if (m_bStopped) return;
    UpdatePointers();
    RunAction();
}

// An action is described by two rows: the room is taken from this row's param to the next row's.
// Both must belong to one topic and differ in param, or there is nothing to do.
bool Tutorial::HasActionTarget() const {
    const int row = m_nCurrentRow;
    return row + 1 < m_nRows && Item(row + 1) == Item(row) &&
           Cell(row + 1, TUTORIAL_PARAM) != Cell(row, TUTORIAL_PARAM);
}

void Tutorial::RunAction() {
    const int row = m_nCurrentRow;
    const int32_t item = Item(row);
    const int32_t nextParam = Cell(row + 1, TUTORIAL_PARAM);
    kivScript* script = m_poRoom->GetScript();
    switch (Action(row)) {
        case TUTORIAL_ACTION_SHOW:
            break;
        case TUTORIAL_ACTION_DELAY:
            // Next skips only one delay row, so two in succession are refused here.
            if (Action(row + 1) == TUTORIAL_ACTION_DELAY) {
                Assert("m_table[m_itemIndex].action != TUTORIAL_ACTION_DELAY", __FILE__, __LINE__);
                break;
            }
            // The timer resumes at the row after the delay, so the index moves now. A delay of 0
            // or less is raised to one tick.
            ++m_nCurrentRow;
            if (script)
                script->SetNextStateTicks(m_poRoom->GetTutorialResumeState(),
                                          std::max(Cell(row, TUTORIAL_ARG), 1));
            break;
        case TUTORIAL_ACTION_SPEAK: {
            Character* guide = m_poRoom->GetTutorialCharacter();
            Shell* shell = GetShell();
            if (!guide || !shell) {
                KIV_ASSERT(false);
                break;
            }
            shell->CharacterPlayLine(guide, Cell(row, TUTORIAL_ARG), script, kSpeechCueValue);
            ++m_nCurrentRow;
            break;
        }
        case TUTORIAL_ACTION_PREPARE:
        case TUTORIAL_ACTION_WAIT:
            if (Action(row) == TUTORIAL_ACTION_PREPARE) {
                if (!HasActionTarget()) {
                    KIV_ASSERT(false);
                    break;
                }
                m_poRoom->PrepareTutorialAction(item, nextParam);
            }
            if (m_bReady) {
                // Used up here, so a following wait row waits again.
                m_bReady = false;
                // Next comes back into ShowCurrentItem and RunAction from inside this call, so the
                // row, item and param read above are out of date once it returns.
                Next();
            } else
                FlashButton(TUTORIAL_NEXT);
            break;
        case TUTORIAL_ACTION_ACT:
            if (!HasActionTarget()) {
                KIV_ASSERT(false);
                break;
            }
            // Unlike a prepare row, this one performs its action at once, without waiting for
            // Next.
            m_poRoom->DoTutorialAction(item, nextParam);
            ++m_nCurrentRow;
            break;
        default:
            KIV_ASSERT(false);
            break;
    }
}

// Clears all the pointers, then asks the room which ones the current row needs. The array starts
// zeroed, and a slot left at kind 0 stays hidden.
void Tutorial::UpdatePointers() {
    for (int i = 0; i < kTutorialPointers; ++i) {
        if (m_apPointerPlanes[i]) m_apPointerPlanes[i]->Hide();
        if (kivProp* prop = m_apPointerProps[i]) {
            prop->SetCycle(nullptr);
            prop->SetCel(0);
            prop->Hide();
        }
    }
    TutorialPointer pointers[kTutorialPointers] = {};
    const int row = m_nCurrentRow;
    m_poRoom->GetTutorialPointers(Item(row), Cell(row, TUTORIAL_PARAM), Cell(row + 1, TUTORIAL_PARAM),
                                  pointers);
    for (int i = 0; i < kTutorialPointers; ++i) {
        const TutorialPointer& p = pointers[i];
        kivProp* prop = m_apPointerProps[i];
        if (p.kind < 1 || p.kind > 3 || !prop) continue;
        // The picture's tip lies 50 right of and 42 below its anchor.
        prop->SetView(kPointerView + p.kind - 1);
        // A target at 200, 150 puts the prop at 150, 108.
        prop->SetPosition(p.x - 50, p.y - 42);
        prop->SetCel(0);
        prop->SetCycle(new kivCycleForward());
        prop->Show();
        m_apPointerPlanes[i]->Show();
    }
}

void Tutorial::SkipRow() {
    // Stops at the ending row, and shows nothing by itself.
    if (m_nCurrentRow < m_nRows) ++m_nCurrentRow;
}

void Tutorial::GoToTopic(int n) {
    // Lifted first, or ShowCurrentItem would set the row up without running its action.
    m_bStopped = false;
    int topic = -1;
    for (int row = 0; row < m_nRows; ++row) {
        if (row == 0 || Item(row) != Item(row - 1)) ++topic;
        if (topic == n) {
            m_nCurrentRow = row;
            ShowCurrentItem();
            return;
        }
    }
    KIV_ASSERT(false);
}

bool Tutorial::IsBusy() const {
    Shell* shell = GetShell();
    return m_poRoom->HasActiveScript() || (shell && shell->IsAnyCharacterTalking());
}

void Tutorial::Stop(bool stop) {
    if (!stop) {
        m_bReady = false;
        return;
    }
    // Must be asked before StopAnimations, which can end the very activity being tested. With
    // nothing running, or when already stopped, there is nothing to halt.
    if (!IsBusy() || m_bStopped) return;
    m_poRoom->StopAnimations();
    m_bReady = false;
    m_bStopped = true;
    // A running delay, line or action has already moved the index on, so one step back returns to
    // the row the user was watching.
    if (m_nCurrentRow > 0) --m_nCurrentRow;
    ShowCurrentItem();
    // Comes after ShowCurrentItem, which puts out the flashes.
    FlashButton(TUTORIAL_NEXT);
}

// Moves on by one step, unless something was running or the lesson was stopped. In those cases the
// index already points at the row to show, so the click only cuts the activity short and shows
// that row.
void Tutorial::Next() {
    const bool busy = IsBusy();
    m_poRoom->StopAnimations();
    const bool stopped = m_bStopped;
    m_bStopped = false;
    ClearShownTimes();
    const int row = m_nCurrentRow;
    // The ending row has no successor to read.
    if (row < m_nRows && Item(row + 1) != 0 && !busy && !stopped) {
        if (Action(row) == TUTORIAL_ACTION_PREPARE) {
            // A prepared action is performed now. The index moves on, but the row after it is not
            // shown here.
            m_poRoom->DoTutorialAction(Item(row), Cell(row + 1, TUTORIAL_PARAM));
            ++m_nCurrentRow;
            return;
        }
        // A delay only paces the unattended run, so a click passes over it: from row 3, with a
        // delay in row 4, it goes to row 5.
        m_nCurrentRow = Action(row + 1) == TUTORIAL_ACTION_DELAY ? row + 2 : row + 1;
    }
    ShowCurrentItem();
}

// Goes back to the last row worth seeing again. Delay and wait rows are passed over, and so are
// rows shown only moments ago, since the lesson may have run through several by itself and a
// single step would barely move. Row 0 is the limit, whatever its action.
void Tutorial::Back() {
    m_poRoom->StopAnimations();
    m_bStopped = false;
    if (m_nCurrentRow > 0) --m_nCurrentRow;
    const uint32_t now = ClockMs();
    auto recent = [&](int row) {
        uint32_t at = 0;
        // Unsigned subtraction stays right when the clock wraps: shown at 0xFFFFFFF0 and asked at
        // 0x10, the age is 32.
        return GetShownAt(row, at) && now - at < kTutorialRecentMs;
    };
    while (m_nCurrentRow > 0 && (Action(m_nCurrentRow) == TUTORIAL_ACTION_DELAY ||
                                 Action(m_nCurrentRow) == TUTORIAL_ACTION_WAIT || recent(m_nCurrentRow)))
        --m_nCurrentRow;
    ShowCurrentItem();
}

void Tutorial::Quit() {
    // Kept in a local because the tutorial's own members are gone once EndTutorial has run.
    Room* room = m_poRoom;
    room->SetUpTutorialItem(0, 0);
    // Deletes this tutorial.
    room->EndTutorial();
}
