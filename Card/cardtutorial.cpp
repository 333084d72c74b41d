/*
 * Runs the tutorial panel of a card game: a strip that unfolds into a list of captions, and a box
 * beside it with the text and pictures of one topic. SetContent fills two lists that share one
 * index, the topics and their captions. From then on Doit reads the pointer and decides what is
 * unfolded or open, Refresh redraws the panel from that state, and OpenTopic places and fills the
 * box. Init has to come before any of this, since it makes the box. A forced panel stays unfolded
 * until the pointer reaches it or its box, or the box is pressed.
 */
#include "Card/cardtutorial.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Card/cardroomshell.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/foreground.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/stringlookup.h"

namespace {

// The one panel, made on demand by CreateCardTutorialDialog. The destructor clears this too, so a
// panel deleted by another owner leaves no stale pointer behind.
CardTutorialDialog* g_pPanel = nullptr;

constexpr int32_t kPanelPriority = 501;
constexpr int32_t kTitleFont = 73;
constexpr int32_t kCaptionFont = 47;
// The baked fonts carry their colours: a highlighted caption is set in the gold bold face.
constexpr int32_t kHighlightFont = 67;
constexpr int32_t kBoxTextFont = 35;
constexpr int32_t kGameTitleText = 0;
constexpr int32_t kDisabledMenuItem = 5009;
constexpr int32_t kBoxTextPriority = 510;
constexpr int32_t kBoxLimitWidth = 640;
constexpr int32_t kBoxLimitHeight = 480;
// The table the panel and its box stay on.
constexpr int32_t kTableWidth = 800;
constexpr int32_t kTableHeight = 600;

// The frame's lines, outermost first, packed r | g << 8 | b << 16. The field is a deep blue so
// that the cream text keeps its contrast.
constexpr uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) {
    // Pack(4, 11, 19) gives 4 + 2816 + 1245184 = 0x130B04, so red is the lowest byte. A part above
    // 255 would spill into the next colour.
    return r | g << 8 | b << 16;
}
constexpr uint32_t kFrameColours[6] = {Pack(4, 11, 19),     Pack(104, 218, 230), Pack(4, 11, 19),
                                       Pack(104, 218, 230), Pack(4, 11, 19),     Pack(28, 84, 116)};

// These texts have a version for this platform under the key with "_WIN" appended.
bool HasPlatformText(const char* key) {
    static const char* const keys[] = {
        "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS",
        "SID_TUTORIAL_CHANGEPLAYER",
        "SID_TUTORIAL_STATISTICS_INSTRUCTIONS",
        "SID_TUTORIAL_PLAYERS_INSTRUCTIONS",
    };
    for (const char* candidate : keys)
        if (std::strcmp(key, candidate) == 0) return true;
    return false;
}

// Captions of these topics belong to games that show them elsewhere.
bool IsHiddenCaption(const char* key) {
    return std::strcmp(key, "SID_TUTORIAL_HINTBUTTON") == 0 ||
           std::strcmp(key, "SID_TUTORIAL_PRACTICEMODE") == 0;
}

}  // namespace

CardTutorialDialog* GetCardTutorialDialog() {
    return g_pPanel;
}

CardTutorialDialog* CreateCardTutorialDialog(CardRoomShell* shell) {
    // A second call returns the panel that is already up and ignores its shell argument.
    if (!g_pPanel) {
        g_pPanel = new CardTutorialDialog(shell);
        g_pPanel->Init();
    }
    return g_pPanel;
}

void DeleteCardTutorialDialog() {
    CardTutorialDialog* panel = g_pPanel;
    // Cleared before the delete, so whatever the destructor sets off finds no panel rather than
    // one half taken apart.
    g_pPanel = nullptr;
    delete panel;
}

// CardTutorialTitle

void CardTutorialTitle::SetHighlight(bool on) {
    if (!m_bHasCaption) return;
    m_bHighlighted = on;
    SetFont(on ? kHighlightFont : kCaptionFont, -1, kDefaultFontColor);
    SetPriority(kPanelPriority);
    // Whether it shows is the panel's to say: a collapsed panel keeps its captions hidden.
}

// CardTutorialInfoBox

CardTutorialInfoBox::CardTutorialInfoBox(CardTutorialDialog* panel)
    : kivPlane(false, KIVshell ? KIVshell->GetMainPlane() : nullptr, 640, 480), m_pPanel(panel) {}

CardTutorialInfoBox::~CardTutorialInfoBox() {
    Hide();
}

// Makes the frames, the text and the pictures once and leaves them hidden; a second call reuses
// what is there. ShowTopic uses them unchecked, so it needs Build first.
void CardTutorialInfoBox::Build() {
    SetSize(50, 50);
    for (int i = 0; i < 6; ++i) {
        // The frames take priorities 501 to 506, below the text at 510 and the pictures at 511 and
        // 512, so the filled field does not cover the contents.
        if (!m_apFrames[i]) m_apFrames[i] = AddRect(nullptr, -1, 10, 10, 0, 0, 501 + i, 0, 0, 0, 0, 0, 0);
        m_apFrames[i]->SetFillColorValue(kFrameColours[i]);
        m_apFrames[i]->SetBorderColorValue(kFrameColours[i]);
        m_apFrames[i]->Hide();
    }
    if (!m_pText) {
        m_pText = AddText(nullptr, -1, "", kBoxTextFont, 10, 10, 10, 6, kBoxTextPriority,
                          ALIGN_LEFT | ALIGN_TOP, 12);
        m_pText->Hide();
    }
    for (kivView*& picture : m_apPictures) {
        if (picture) continue;
        picture = AddView(nullptr, -1, 0, 0, 0, 511, 0, 255, false);
        picture->Hide();
    }
}

void CardTutorialInfoBox::ShowTopic(int topic) {
    // The box comes up only while the application is in the foreground, but the topic is laid out
    // below in either case. A topic of -1 ends after this line.
    if (IsHidden() && IsAppWindowForeground()) Show();
    if (topic == -1 || !m_pPanel) return;
    const CardTutorialTopic* shown = m_pPanel->GetTopic(topic);
    if (!shown) {
        KIV_ASSERT(false);
        return;
    }
    // One pass lights the caption of this topic and puts out the others, so at most one is lit.
    for (int i = 0; i < m_pPanel->GetTopicCount(); ++i)
        if (CardTutorialTitle* caption = m_pPanel->GetCaption(i)) caption->SetHighlight(i == topic);
    m_nTopic = topic;

    const int32_t w = shown->nWidth;
    const int32_t h = shown->nHeight;
    const bool fit = h == -1;
    // A height of -1 asks for a box as tall as its contents. The text first gets a provisional 640
    // to wrap in and is then measured: a topic 200 wide has text 180 wide, and if that comes to 90
    // high the box becomes 110 high.
    SetSize(w, fit ? 640 : h);
    m_pText->SetWidth(w - 20);
    m_pText->SetHeight(fit ? 640 : h - 20);
    m_pText->SetPriority(kBoxTextPriority);
    m_pText->SetPosition(10, 6);
    m_pText->SetText(m_pPanel->GetTopicText(topic).c_str());
    m_pText->Show();
    const int32_t textHeight = m_pText->GetWrappedHeight();
    if (fit) SetSize(w, textHeight + 20);

    // The second picture depends on the first: with nView1 at 0 both are hidden, whatever nView2
    // holds. Its offsets count from the first picture's corner, which lies at 10 across and just
    // under the text.
    if (shown->nView1) {
        kivView* first = m_apPictures[0];
        first->SetView(shown->nView1);
        first->SetPriority(511);
        first->SetPosition(10, textHeight);
        first->Show();
        if (shown->nView2) {
            kivView* second = m_apPictures[1];
            second->SetView(shown->nView2);
            second->SetPriority(512);
            second->SetPosition(shown->nView2X + 10, textHeight + shown->nView2Y);
            second->Show();
        } else {
            m_apPictures[1]->Hide();
        }
        // Only the first picture adds to a fitted height, so the second has to lie within it. Text
        // 90 high over a picture 60 high gives 180.
        if (fit) SetSize(w, textHeight + first->GetHeight() + 30);
    } else {
        for (kivView* picture : m_apPictures) picture->Hide();
    }

    // Nested lines dark, light, dark, light, dark round the field.
    for (int i = 0; i < 6; ++i) {
        // This reads the box's size, so it has to follow the last SetSize. In a box of 200 by 110
        // the first frame is 199 by 109 at (1, 1) and the last 194 by 104 at (3, 3); the corner
        // moves in by one on every second frame.
        kivRect* frame = m_apFrames[i];
        frame->SetPriority(501 + i);
        frame->SetSize(GetWidth() - i - 1, GetHeight() - i - 1);
        frame->SetPosition((i + 2) / 2, (i + 2) / 2);
        frame->Show();
    }
    // Checked on the final size only, because the provisional height of 640 is itself over the
    // limit.
    if (GetWidth() > kBoxLimitWidth || GetHeight() > kBoxLimitHeight) KIV_ASSERT(false);
    DebugLog("iWidth: %d, iHeight: %d\n", GetWidth(), GetHeight());
}

// Resetting the topic to -1 matters as much as hiding: Doit opens a caption's topic only when it
// differs from the current one, so a stale number would keep the same caption from opening again.
// The null checks let this run before Build.
void CardTutorialInfoBox::HideTopic() {
    Hide();
    if (m_pPanel)
        for (int i = 0; i < m_pPanel->GetTopicCount(); ++i)
            if (CardTutorialTitle* caption = m_pPanel->GetCaption(i)) caption->SetHighlight(false);
    m_nTopic = -1;
    for (kivRect* frame : m_apFrames)
        if (frame) frame->Hide();
    if (m_pText) m_pText->Hide();
    for (kivView* picture : m_apPictures)
        if (picture) picture->Hide();
}

bool CardTutorialInfoBox::IsPointerInside() const {
    if (IsHidden()) return false;
    // The pointer is measured from the box's own corner, and the edges count as outside: in a box
    // 200 wide, 1 to 199 is inside.
    return GetMouseX() > 0 && GetMouseX() < GetWidth() && GetMouseY() > 0 && GetMouseY() < GetHeight();
}

void CardTutorialInfoBox::HandleEvent(kivEvent& event) {
    if (event.m_nType == EVENT_MOUSE_DOWN && IsShown() && m_pPanel) {
        // Ends the hold set by OpenFirstTopic; otherwise Doit would keep the panel unfolded after
        // its topic was dismissed.
        m_pPanel->SetForced(false);
        HideTopic();
        m_pPanel->Refresh();
    }
    kivPlane::HandleEvent(event);
}

// CardTutorialDialog

CardTutorialDialog::CardTutorialDialog(CardRoomShell* shell)
    : kivDialogBox(false, nullptr), m_pShell(shell) {}

CardTutorialDialog::~CardTutorialDialog() {
    // The captions are features of this plane: they go before it takes itself apart.
    m_captions.clear();
    // The box keeps a plain pointer to this panel, so it must go while the panel still exists.
    m_pInfoBox.reset();
    if (g_pPanel == this) g_pPanel = nullptr;
}

void CardTutorialDialog::Init() {
    SetPicture(CARD_TUTORIAL_PANEL_VIEW, 0);
    SetTitle(GetString("SID_GENERIC_TUTORIAL"), kTitleFont, 0, 0);
    AddButton(nullptr, CARD_TUTORIAL_CLOSE_BUTTON, CARD_TUTORIAL_CLOSE_VIEW, 124, 3, kPanelPriority, nullptr,
              -1, -1, -1, -1, 0);
    kivText* title = AddText(nullptr, kGameTitleText, "", kCaptionFont, GetWidth() - 10, 15, 10, 35,
                             kPanelPriority, ALIGN_LEFT | ALIGN_VCENTER, -1);
    title->Hide();
    if (!m_pInfoBox) m_pInfoBox = std::make_unique<CardTutorialInfoBox>(this);
    m_pInfoBox->Build();
}

// Replaces the whole content; null content just leaves the panel empty. The count is held to what
// the content has: with 5 topics, -2 becomes 0 and 9 becomes 5 after an assert.
void CardTutorialDialog::SetContent(int n, const CardTutorialContent* content) {
    Clear();
    if (!content) return;
    m_nReserved = content->nReserved;
    m_bReserved = content->bReserved;
    // The title may fill its field with no terminating zero, so its length is bounded by the
    // field.
    m_sTitleKey.assign(content->szTitle, strnlen(content->szTitle, sizeof(content->szTitle)));
    if (n < 0) n = 0;
    if (n > static_cast<int>(content->topics.size())) {
        KIV_ASSERT(false);
        n = static_cast<int>(content->topics.size());
    }
    const int32_t width = GetWidth();
    for (int i = 0; i < n; ++i) {
        Topic topic;
        topic.topic = content->topics[static_cast<size_t>(i)];
        // Keys are read up to their end inside their field, whatever the game wrote.
        topic.topic.szCaption[sizeof(topic.topic.szCaption) - 1] = 0;
        topic.topic.szText[sizeof(topic.topic.szText) - 1] = 0;
        m_topics.push_back(topic);
        auto caption = std::make_unique<CardTutorialTitle>(i);
        caption->SetPlane(this);
        // A topic without a caption still gets a caption object, which keeps both lists at the
        // same index. The flag stops SetHighlight from touching it.
        caption->SetHasCaption(topic.topic.szCaption[0] != 0);
        caption->Setup("", kCaptionFont, width - 25, 15, 15,
                       CARD_TUTORIAL_FIRST_CAPTION_Y + CARD_TUTORIAL_CAPTION_STEP * i, kPanelPriority,
                       ALIGN_LEFT | ALIGN_VCENTER, -1);
        caption->Hide();
        m_captions.push_back(std::move(caption));
    }
    UpdateMenu();
    Refresh();
}

// Captions and topics are emptied together, before Refresh, which walks the topic count and
// indexes the captions with it. The state flags are reset first too, so that the panel is redrawn
// folded.
void CardTutorialDialog::Clear() {
    m_captions.clear();
    m_topics.clear();
    m_sTitleKey.clear();
    m_nReserved = 0;
    m_bReserved = 0;
    m_bExpanded = false;
    m_bForced = false;
    if (m_pInfoBox) m_pInfoBox->HideTopic();
    Refresh();
    UpdateMenu();
}

void CardTutorialDialog::UpdateMenu() {
    if (KIVroom) KIVroom->DisableMenuItem(kDisabledMenuItem);
}

// The pointer leads into the topic list, so it holds only until the next SetContent or Clear.
const CardTutorialTopic* CardTutorialDialog::GetTopic(int index) const {
    if (index < 0 || index >= GetTopicCount()) return nullptr;
    return &m_topics[static_cast<size_t>(index)].topic;
}

std::string CardTutorialDialog::GetTopicText(int index) const {
    if (index < 0 || index >= GetTopicCount()) return "";
    const Topic& topic = m_topics[static_cast<size_t>(index)];
    // Words set through SetTopicText come first, then the platform's version of the text, then the
    // text under the plain key.
    if (topic.ownText) return topic.text;
    if (HasPlatformText(topic.topic.szText))
        return GetString((std::string(topic.topic.szText) + "_WIN").c_str());
    return GetString(topic.topic.szText);
}

CardTutorialTitle* CardTutorialDialog::GetCaption(int index) const {
    if (index < 0 || index >= static_cast<int>(m_captions.size())) return nullptr;
    return m_captions[static_cast<size_t>(index)].get();
}

kivButton* CardTutorialDialog::GetCloseButton() {
    return GetButton(CARD_TUTORIAL_CLOSE_BUTTON);
}

kivText* CardTutorialDialog::GetGameTitle() {
    return GetText(kGameTitleText);
}

void CardTutorialDialog::Refresh() {
    const bool open = IsExpanded();
    const int count = GetTopicCount();
    int32_t cel = 0;
    if (open && count > 0 && m_topics[0].topic.szCaption[0]) {
        // The cel is the index of the last topic in the captioned run. With 6 topics, all
        // captioned, it is 5; if topic 4 has no caption it is 3. Topic 1 is not tested, and a
        // folded panel uses cel 0.
        cel = count - 1;
        // The picture is as tall as the run of captioned topics from the third one on.
        for (int i = 2; i < count; ++i) {
            if (!m_topics[static_cast<size_t>(i)].topic.szCaption[0]) {
                cel = i - 1;
                break;
            }
        }
    }
    m_nCel = cel;
    // A panel in a bottom corner opens upward: its strip's lower edge stays where it lay.
    const int32_t bottom = GetTop() + GetHeight();
    // The bottom edge is taken before SetPicture changes the height. A strip 20 high with its
    // bottom at 590 that grows to 150 is moved to top 440; one whose bottom is at 300 or less
    // grows downward and stays put.
    const bool upward = bottom > kTableHeight / 2;
    SetPicture(CARD_TUTORIAL_PANEL_VIEW, cel);
    if (upward && GetTop() + GetHeight() != bottom) MoveTo(GetLeft(), bottom - GetHeight());

    if (kivText* title = GetGameTitle()) {
        if (!m_sTitleKey.empty() && open) {
            title->SetText(GetString(m_sTitleKey.c_str()));
            title->Show();
        } else {
            title->Hide();
        }
    }
    for (int i = 0; i < count; ++i) {
        const Topic& topic = m_topics[static_cast<size_t>(i)];
        CardTutorialTitle* caption = m_captions[static_cast<size_t>(i)].get();
        // A caption in the hidden set leaves its line blank instead of closing the gap, since
        // lines are placed by index and the cel counts that topic as well.
        if (open && topic.topic.szCaption[0] && !IsHiddenCaption(topic.topic.szCaption)) {
            caption->SetText(topic.ownCaption ? topic.caption.c_str() : GetString(topic.topic.szCaption));
            caption->Show();
        } else {
            caption->Hide();
        }
    }
}

void CardTutorialDialog::Show() {
    kivPlane::Show();
    // Showing can end with the panel hidden again: if a modal plane lies across it, KeepClearOf
    // puts it aside at once.
    if (KIVshell) KeepClearOf(KIVshell->GetModalPlane());
}

void CardTutorialDialog::Hide() {
    kivPlane::Hide();
    for (auto& caption : m_captions) caption->Hide();
    if (m_pInfoBox) m_pInfoBox->HideTopic();
}

void CardTutorialDialog::ShowUnforced() {
    m_bForced = false;
    Show();
}

// Puts the box to the right of its caption, fills it, then pulls it back onto the table. The
// limits can only be tested after ShowTopic, which sets the size. Callers run Refresh themselves.
void CardTutorialDialog::OpenTopic(int i) {
    CardTutorialTitle* caption = GetCaption(i);
    if (!caption || !m_pInfoBox) return;
    m_pInfoBox->HideTopic();
    m_pInfoBox->MoveTo(GetLeft() + caption->GetX() + caption->GetWidth(), GetTop() + caption->GetY() - 4);
    m_pInfoBox->ShowTopic(i);
    // Beside a panel at the right or the bottom edge the box opens leftward or upward.
    int32_t x = m_pInfoBox->GetLeft(), y = m_pInfoBox->GetTop();
    // With the panel at 650 and a box 300 wide that would pass 800, the box goes to 350, ending
    // where the panel starts. A box 200 high that would pass 600 goes up to 400.
    if (x + m_pInfoBox->GetWidth() > kTableWidth) x = std::max(0, GetLeft() - m_pInfoBox->GetWidth());
    if (y + m_pInfoBox->GetHeight() > kTableHeight) y = std::max(0, kTableHeight - m_pInfoBox->GetHeight());
    if (x != m_pInfoBox->GetLeft() || y != m_pInfoBox->GetTop()) m_pInfoBox->MoveTo(x, y);
}

void CardTutorialDialog::OpenFirstTopic() {
    if (!m_pShell || !m_pShell->IsCardTutorialPanelOn() || m_captions.empty()) return;
    m_bExpanded = true;
    // Holds the panel open although the pointer is elsewhere; without this the next Doit would
    // close the topic and fold the panel.
    m_bForced = true;
    Show();
    // The summary is the first topic; the one shown is the game's first lesson.
    OpenTopic(GetTopicCount() > 1 ? 1 : 0);
    Refresh();
}

void CardTutorialDialog::ShowIfPanelOn() {
    if (!m_bAside && m_pShell && m_pShell->IsCardTutorialPanelOn()) Show();
}

void CardTutorialDialog::KeepClearOf(kivPlane* modal) {
    // The modal plane and those it stands on, still up under it.
    bool across = false;
    // Follows the chain of modal planes until one overlaps the panel. Planes that merely touch are
    // clear: a panel ending at 200 and a plane starting at 200 do not overlap.
    for (kivPlane* plane = modal; plane && !across; plane = plane->GetPreviousModal())
        across = plane != this && GetLeft() < plane->GetLeft() + plane->GetWidth() &&
                 plane->GetLeft() < GetLeft() + GetWidth() &&
                 GetTop() < plane->GetTop() + plane->GetHeight() && plane->GetTop() < GetTop() + GetHeight();
    // Only a panel that was showing is marked as put aside, so one hidden for another reason is
    // not brought back when the modal plane goes.
    if (across && IsShown()) {
        Hide();
        m_bAside = true;
    } else if (!across && m_bAside) {
        // Cleared before the call, because ShowIfPanelOn does nothing while it is set, and because
        // Show leads back into this method, which must then find nothing to do.
        m_bAside = false;
        ShowIfPanelOn();
    }
}

// Null or empty words leave that part as it was. Words once set stay in force until the content is
// replaced; the caption is picked up by the next Refresh and the text by the next ShowTopic.
void CardTutorialDialog::SetTopicText(int index, const char* caption, const char* text) {
    if (index < 0 || index >= GetTopicCount()) return;
    Topic& topic = m_topics[static_cast<size_t>(index)];
    if (caption && caption[0]) {
        topic.caption = caption;
        topic.ownCaption = true;
    }
    if (text && text[0]) {
        topic.text = text;
        topic.ownText = true;
    }
    ShowIfPanelOn();
}

// The values are read when the topic is next shown; a view1 of 0 means no pictures.
void CardTutorialDialog::SetTopicValues(int index, int view1, int view2, int view2X, int view2Y) {
    if (index < 0 || index >= GetTopicCount()) return;
    CardTutorialTopic& topic = m_topics[static_cast<size_t>(index)].topic;
    topic.nView1 = view1;
    topic.nView2 = view2;
    topic.nView2X = view2X;
    topic.nView2Y = view2Y;
    ShowIfPanelOn();
}

void CardTutorialDialog::OnButtonClicked(int32_t id) {
    if (id != CARD_TUTORIAL_CLOSE_BUTTON) return;
    // Hides this panel and takes the menu's check mark off.
    if (m_pShell) m_pShell->CloseCardTutorialPanel();
}

bool CardTutorialDialog::HitsCaption(int i, int32_t x, int32_t y) const {
    CardTutorialTitle* caption = GetCaption(i);
    // Hidden captions are skipped, so a folded panel has none to hit. The right and lower edges
    // are left out, which gives a shared edge to one caption only.
    if (!caption || !caption->IsVisible()) return false;
    return x >= caption->GetX() && x < caption->GetX() + caption->GetWidth() && y >= caption->GetY() &&
           y < caption->GetY() + caption->GetHeight();
}

void CardTutorialDialog::HandleEvent(kivEvent& event) {
    if (event.m_nType != EVENT_MOUSE_DOWN) {
        kivDialogBox::HandleEvent(event);
        return;
    }
    const bool inStrip = event.m_nX >= 0 && event.m_nX <= GetWidth() - 3 && event.m_nY >= 0 &&
                         event.m_nY <= CARD_TUTORIAL_STRIP_BOTTOM;
    if (inStrip) {
        kivButton* close = GetCloseButton();
        // The close button gets the press first and alone, because its click may hide the panel
        // and the steps below would then redraw it for nothing.
        if (close && close->IsVisible() && close->IsHit(event)) {
            close->HandleEvent(event);
            return;
        }
        if (m_pInfoBox) {
            m_pInfoBox->HideTopic();
            m_pInfoBox->SetTopic(-1);
        }
        Refresh();
    } else if (m_pInfoBox && m_pInfoBox->IsShown()) {
        // The press closes the open topic; the box is not put up again empty.
        m_pInfoBox->HideTopic();
    }
    kivDialogBox::HandleEvent(event);
}

// Follows the pointer on each call. The order decides: the hold is released first, then come
// captions, unfolding, closing the topic and folding.
void CardTutorialDialog::Doit() {
    kivPlane::Doit();
    if (IsHidden() || !m_pInfoBox) return;
    const int32_t mx = GetMouseX();
    const int32_t my = GetMouseY();
    // The same margin of 3 as in the strip test of HandleEvent: a panel 200 wide counts 1 to 197
    // as inside.
    const bool inside = mx > 0 && mx <= GetWidth() - 3 && my > 0 && my <= GetHeight() - 3;
    const bool topicShown = m_pInfoBox->GetTopic() != -1;
    if (m_bForced && (inside || (topicShown && m_pInfoBox->IsPointerInside()))) {
        m_bForced = false;
        Refresh();
    }
    // Nothing opens or folds during a drag, so the panel keeps its shape while it is moved.
    if (IsDragging()) return;
    if (m_bExpanded) {
        for (int i = 0; i < GetTopicCount(); ++i) {
            if (!HitsCaption(i, mx, my)) continue;
            // Opened only on a change; otherwise the box would be hidden and laid out again on
            // every call while the pointer rests on a caption.
            if (m_pInfoBox->GetTopic() != i) {
                OpenTopic(i);
                Refresh();
            }
            return;
        }
    }
    // A hold that is still set here means the pointer is outside both the panel and any open box.
    // Leaving now keeps the steps below from closing them.
    if (m_bForced) return;
    // A panel that opens upward moves its strip away from the pointer: over its close button it
    // stays shut, so the button is still there for the click.
    kivButton* close = GetCloseButton();
    const bool overClose = close && mx >= close->GetX() && mx < close->GetX() + close->GetWidth() &&
                           my >= close->GetY() && my < close->GetY() + close->GetHeight();
    // This has to agree with the test in Refresh, which decides whether unfolding moves the strip.
    const bool upward = GetTop() + GetHeight() > kTableHeight / 2;
    if (inside && !(upward && overClose && !m_bExpanded)) {
        if (!m_bExpanded) {
            m_bExpanded = true;
            m_pInfoBox->HideTopic();
            Refresh();
        }
        // Over the panel but off the captions, an open topic stays open.
        return;
    }
    if (m_pInfoBox->GetTopic() != -1 && !m_pInfoBox->IsPointerInside()) {
        m_pInfoBox->HideTopic();
        Refresh();
    }
    // When the topic was closed just above, the hidden box no longer counts as holding the
    // pointer, so the panel folds in the same call. With the pointer inside an open box, both
    // stay.
    if (m_bExpanded && !m_pInfoBox->IsPointerInside()) {
        m_bExpanded = false;
        Refresh();
    }
}
