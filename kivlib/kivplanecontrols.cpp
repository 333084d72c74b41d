// The plane's builders, lookups and removal for check boxes, radio buttons, tabs, panes, edit
// boxes, group boxes, lines, sliders, scroll boxes, list boxes, spin boxes and drop lists.
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivdroplist.h"
#include "kivlib/kiveditbox.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivline.h"
#include "kivlib/kivlistbox.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivslider.h"
#include "kivlib/kivspinbox.h"
#include "kivlib/kivtab.h"

namespace {

// Menu style of a drop list's list, and the anchor mode of a new drop list.
constexpr int32_t kDropListMenuStyle = 1;
constexpr int32_t kDropListAnchor = 2;

// Steps 1 to 4 of the radio, tab and pane builders: the group by its id, made when missing.
template <class Group>
Group* FindOrMakeGroup(kivPlane& plane, kivList& list, Group* group, int32_t groupId, int32_t priority) {
    // The id matters for the search only when no group was passed; a group passed in is never
    // swapped for another one with that id.
    if (!group) {
        for (int i = 0; i < list.Size(); ++i) {
            auto* feature = dynamic_cast<kivFeature*>(list.At(i));
            if (feature && feature->GetId() == groupId) {
                // The search ends at the first member with the id, even if the cast fails and
                // leaves group null. Tab and pane groups share one list, so give them ids that
                // differ: if id 3 belongs to a group of the other class, a new group is made
                // behind it, and a look-up of 3 still stops at the first.
                group = dynamic_cast<Group*>(feature);
                break;
            }
        }
    }
    // A group already filed keeps its id and priority. If the first button makes group 10 with
    // priority 5 and the next one comes with priority 8, the group stays at 5 and only the new
    // button gets 8.
    if (group && list.Contains(group)) return group;
    // A group passed in but not yet filed is kept and filed below, where it takes groupId in place
    // of any id it had.
    if (!group) group = new Group;
    list.AddToEnd(group);
    group->SetPlane(&plane);
    group->SetId(groupId);
    // Init runs only when a group enters the list, after its plane and id are set; groups found
    // above have returned before this, so adding further buttons does not initialise them again.
    group->Init();
    group->SetPriority(priority);
    return group;
}

}  // namespace

// The label is set whatever the fonts are; the -1 that makes a button without label in AddButton
// has no such meaning here. Ids are not checked for duplicates, and GetCheckBox finds the box
// filed first.
kivCheckBox* kivPlane::AddCheckBox(kivCheckBox* box, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                                   int32_t priority, const char* label, int32_t normalFont,
                                   int32_t pressedFont, int32_t disabledFont, int32_t highlightedFont,
                                   int32_t labelX, int32_t labelY) {
    // A caller can pass an object of a class derived from kivCheckBox to get its own behaviour;
    // the plane then owns it like one made here.
    if (!box) box = new kivCheckBox;
    m_controls[kCheckBoxes].AddToEnd(box);
    box->SetPlane(this);
    box->InitView(viewNumber, x, y, priority, id);
    box->SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, labelX, labelY);
    box->Show();
    return box;
}

// Returns the group rather than the button, so the result can be passed in for the next button,
// which saves the search by id. Priority goes to the button, and to the group only when the group
// is filed by this call.
kivRadioButtonGroup* kivPlane::AddRadioButton(kivRadioButton* button, kivRadioButtonGroup* group, int32_t id,
                                              int32_t groupId, int32_t viewNumber, int32_t x, int32_t y,
                                              int32_t priority, const char* label, int32_t normalFont,
                                              int32_t pressedFont, int32_t disabledFont,
                                              int32_t highlightedFont, int32_t labelX, int32_t labelY) {
    group = FindOrMakeGroup(*this, m_controls[kRadioGroups], group, groupId, priority);
    if (!button) button = new kivRadioButton;
    // The button goes to its group and is not filed in a control list of the plane here. That is
    // why GetRadioButton needs the group's id as well as the button's.
    group->AddButton(button);
    button->InitView(viewNumber, x, y, priority, id);
    button->SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, labelX, labelY);
    button->Show();
    return group;
}

kivTabGroup* kivPlane::AddTab(kivTab* tab, kivTabGroup* group, int32_t id, int32_t groupId,
                              int32_t viewNumber, int32_t x, int32_t y, int32_t priority, const char* label,
                              int32_t normalFont, int32_t pressedFont, int32_t disabledFont,
                              int32_t highlightedFont) {
    group = FindOrMakeGroup(*this, m_controls[kTabGroups], group, groupId, priority);
    if (!tab) tab = new kivTab;
    group->AddTab(tab);
    tab->InitView(viewNumber, x, y, priority, id);
    // The qualified name calls kivButton's SetLabel directly, bypassing any SetLabel of the tab's
    // own class. Unlike in AddButton, a normal font of -1 does not skip the label.
    tab->kivButton::SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
    tab->Show();
    return group;
}

kivPaneGroup* kivPlane::AddPane(kivPane* pane, kivPaneGroup* group, int32_t id, int32_t groupId,
                                int32_t viewNumber, int32_t x, int32_t y, int32_t priority, const char* label,
                                int32_t normalFont, int32_t pressedFont, int32_t disabledFont,
                                int32_t highlightedFont) {
    // Pane groups live in the tab-group list, and GetPaneGroup reads the same list, so the two
    // have to change together.
    group = FindOrMakeGroup(*this, m_controls[kTabGroups], group, groupId, priority);
    if (!pane) pane = new kivPane;
    group->AddTab(pane);
    pane->InitView(viewNumber, x, y, priority, id);
    // The test is on the label pointer, not on the font as in AddButton: an empty string still
    // sets a label, and only null leaves it out.
    if (label) pane->kivButton::SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
    pane->Show();
    return group;
}

kivEditBox* kivPlane::AddEditBox(kivEditBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y,
                                 const char* text, int32_t font, int32_t width, int32_t height, int32_t textX,
                                 int32_t textY, int32_t priority, int32_t maxLength, int32_t alignment) {
    if (!box) box = new kivEditBox;
    m_controls[kEditBoxes].AddToEnd(box);
    box->SetPlane(this);
    // Setup wants font and text ahead of the size, unlike this builder's own parameter list. Most
    // of the arguments are plain integers, so the compiler would not notice two of them swapped.
    box->Setup(backgroundView, x, y, font, text, width, height, textX, textY, priority, alignment, id);
    // Setup has already been given the initial text by the time this limit is passed on.
    box->SetMaxLength(maxLength);
    box->Show();
    return box;
}

kivGroupBox* kivPlane::AddGroupBox(kivGroupBox* box, int32_t id, const char* title, int32_t font,
                                   int32_t width, int32_t height, int32_t x, int32_t y, int32_t priority,
                                   int32_t shadowRed, int32_t shadowGreen, int32_t shadowBlue,
                                   int32_t highlightRed, int32_t highlightGreen, int32_t highlightBlue,
                                   bool filled) {
    if (!box) box = new kivGroupBox;
    m_controls[kGroupBoxes].AddToEnd(box);
    box->SetPlane(this);
    // Shadow colour comes before highlight colour, each as red, green, blue. All six are int32_t,
    // so an exchange would compile without complaint.
    box->Setup(title, font, width, height, x, y, priority, shadowRed, shadowGreen, shadowBlue, highlightRed,
               highlightGreen, highlightBlue, filled, id);
    box->Show();
    return box;
}

kivLine* kivPlane::AddLine(kivLine* line, int32_t id, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                           int32_t priority, int32_t red, int32_t green, int32_t blue, int alpha,
                           int32_t drawMode) {
    if (!line) line = new kivLine;
    m_controls[kLines].AddToEnd(line);
    line->SetPlane(this);
    // A line is placed by its two end points rather than by a view number and position, so SetEnds
    // takes the place of InitView and also carries the priority and id.
    line->SetEnds(x1, y1, x2, y2, priority, id);
    line->SetColor(red, green, blue);
    line->SetAlpha(alpha);
    line->SetDrawMode(drawMode);
    // Colour, alpha and draw mode are set before this, so the line is never shown with the values
    // it was constructed with.
    line->Show();
    return line;
}

// The plane declares no delete method for sliders alone, and DeleteControl does not search them.
// To remove one early, call RemoveFromList with kSliders.
kivSlider* kivPlane::AddSlider(kivSlider* slider, int32_t id, int32_t rulerView, int32_t x, int32_t y,
                               int32_t priority, int32_t thumbView, int32_t thumbCross, int32_t travelStart,
                               int32_t travelEnd, int32_t orientation, int32_t minimum, int32_t maximum) {
    if (!slider) slider = new kivSlider;
    m_controls[kSliders].AddToEnd(slider);
    slider->SetPlane(this);
    // Orientation follows the travel range here, while the scroll box and list box take it right
    // after the priority. Take care when copying a call from one builder to another.
    slider->Setup(rulerView, x, y, priority, thumbView, thumbCross, travelStart, travelEnd, orientation,
                  minimum, maximum, id);
    slider->Show();
    return slider;
}

// As with sliders, removal before the plane goes needs RemoveFromList, here with kScrollBoxes.
kivScrollBox* kivPlane::AddScrollBox(kivScrollBox* box, int32_t id, int32_t backgroundView, int32_t x,
                                     int32_t y, int32_t priority, int32_t orientation,
                                     int32_t forwardArrowView, int32_t forwardArrowX, int32_t forwardArrowY,
                                     int32_t backArrowView, int32_t backArrowX, int32_t backArrowY,
                                     int32_t thumbView, int32_t thumbCross, int32_t travelStart,
                                     int32_t travelEnd, int32_t troughX, int32_t troughY, int32_t troughWidth,
                                     int32_t troughHeight) {
    if (!box) box = new kivScrollBox;
    m_controls[kScrollBoxes].AddToEnd(box);
    box->SetPlane(this);
    // The arguments run background, position, priority, orientation, forward arrow, back arrow,
    // thumb, travel and trough, with the id last although the builder takes it second.
    box->Setup(backgroundView, x, y, priority, orientation, forwardArrowView, forwardArrowX, forwardArrowY,
               backArrowView, backArrowX, backArrowY, thumbView, thumbCross, travelStart, travelEnd, troughX,
               troughY, troughWidth, troughHeight, id);
    box->Show();
    return box;
}

// The box is filed among the list boxes only, so GetScrollBox does not find it, even though it is
// given a complete set of scrolling parts.
kivListBox* kivPlane::AddListBox(kivListBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y,
                                 int32_t priority, int32_t orientation, int32_t forwardArrowView,
                                 int32_t forwardArrowX, int32_t forwardArrowY, int32_t backArrowView,
                                 int32_t backArrowX, int32_t backArrowY, int32_t thumbView,
                                 int32_t thumbCross, int32_t travelStart, int32_t travelEnd, int32_t troughX,
                                 int32_t troughY, int32_t troughWidth, int32_t troughHeight, int32_t rowX,
                                 int32_t rowY, int32_t rowWidth, int32_t rowHeight, int32_t rowCount,
                                 int32_t normalFont, int32_t selectedFont, int32_t disabledFont,
                                 int32_t selectionRed, int32_t selectionGreen, int32_t selectionBlue,
                                 int32_t highlightView) {
    if (!box) box = new kivListBox;
    m_controls[kListBoxes].AddToEnd(box);
    box->SetPlane(this);
    // The first nineteen arguments, up to troughHeight, match those of the scroll box in order.
    // Then come five for the rows, three fonts, three colour parts, the highlight view and the id.
    box->Setup(backgroundView, x, y, priority, orientation, forwardArrowView, forwardArrowX, forwardArrowY,
               backArrowView, backArrowX, backArrowY, thumbView, thumbCross, travelStart, travelEnd, troughX,
               troughY, troughWidth, troughHeight, rowX, rowY, rowWidth, rowHeight, rowCount, normalFont,
               selectedFont, disabledFont, selectionRed, selectionGreen, selectionBlue, highlightView, id);
    box->Show();
    return box;
}

kivSpinBox* kivPlane::AddSpinBox(kivSpinBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y,
                                 int32_t priority, int32_t downArrowView, int32_t downArrowX,
                                 int32_t downArrowY, int32_t upArrowView, int32_t upArrowX, int32_t upArrowY,
                                 const char* text, int32_t enabledFont, int32_t disabledFont,
                                 int32_t textWidth, int32_t textHeight, int32_t textX, int32_t textY,
                                 int32_t minimum, int32_t maximum, int32_t step, int32_t alignment) {
    if (!box) box = new kivSpinBox;
    m_controls[kSpinBoxes].AddToEnd(box);
    box->SetPlane(this);
    // The down arrow is passed before the up arrow. The starting text is handed over separately
    // from minimum, maximum and step, and nothing here checks that it lies within that range.
    box->Setup(backgroundView, x, y, priority, downArrowView, downArrowX, downArrowY, upArrowView, upArrowX,
               upArrowY, text, enabledFont, disabledFont, textWidth, textHeight, textX, textY, minimum,
               maximum, step, alignment, id);
    box->Show();
    return box;
}

// Filed apart from the ordinary buttons, so GetButton and DeleteButton do not reach it; use
// GetDropListButton and DeleteDropListButton.
kivDropListButton* kivPlane::AddDropListButton(kivDropListButton* button, int32_t id, int32_t viewNumber,
                                               int32_t x, int32_t y, int32_t priority, int32_t menuId,
                                               bool showSelection, const char* label, int32_t normalFont,
                                               int32_t pressedFont, int32_t disabledFont,
                                               int32_t highlightedFont) {
    // menuId and showSelection are used only in this constructor call, so both are ignored when
    // the caller passes a button.
    if (!button) button = new kivDropListButton(menuId, kDropListAnchor, showSelection, kDropListMenuStyle);
    m_controls[kDropListButtons].AddToEnd(button);
    button->SetPlane(this);
    button->InitView(viewNumber, x, y, priority, id);
    // Same rule as in AddButton: -1 skips the label along with all four fonts.
    if (normalFont != -1)
        button->SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
    button->Show();
    return button;
}

// Lookups: the first member with the id, when it is of the class asked for.

kivCheckBox* kivPlane::GetCheckBox(int32_t id) {
    // One cast covers both failures: FindInList gives null for an unknown id, which stays null
    // through dynamic_cast, and a member of another class becomes null as well.
    return dynamic_cast<kivCheckBox*>(FindInList(id, kCheckBoxes));
}

kivRadioButtonGroup* kivPlane::GetRadioButtonGroup(int32_t id) {
    return dynamic_cast<kivRadioButtonGroup*>(FindInList(id, kRadioGroups));
}

kivTabGroup* kivPlane::GetTabGroup(int32_t id) {
    return dynamic_cast<kivTabGroup*>(FindInList(id, kTabGroups));
}

kivPaneGroup* kivPlane::GetPaneGroup(int32_t id) {
    // Searches the tab-group list, where AddPane files its groups; the cast turns down a group
    // that is not a kivPaneGroup.
    return dynamic_cast<kivPaneGroup*>(FindInList(id, kTabGroups));
}

kivEditBox* kivPlane::GetEditBox(int32_t id) {
    return dynamic_cast<kivEditBox*>(FindInList(id, kEditBoxes));
}

kivListBox* kivPlane::GetListBox(int32_t id) {
    return dynamic_cast<kivListBox*>(FindInList(id, kListBoxes));
}

kivSpinBox* kivPlane::GetSpinBox(int32_t id) {
    return dynamic_cast<kivSpinBox*>(FindInList(id, kSpinBoxes));
}

kivSlider* kivPlane::GetSlider(int32_t id) {
    return dynamic_cast<kivSlider*>(FindInList(id, kSliders));
}

kivGroupBox* kivPlane::GetGroupBox(int32_t id) {
    return dynamic_cast<kivGroupBox*>(FindInList(id, kGroupBoxes));
}

kivLine* kivPlane::GetLine(int32_t id) {
    return dynamic_cast<kivLine*>(FindInList(id, kLines));
}

kivScrollBox* kivPlane::GetScrollBox(int32_t id) {
    return dynamic_cast<kivScrollBox*>(FindInList(id, kScrollBoxes));
}

kivDropListButton* kivPlane::GetDropListButton(int32_t id) {
    return dynamic_cast<kivDropListButton*>(FindInList(id, kDropListButtons));
}

// Two steps: the plane finds the group, then the group finds the button. Null can therefore mean
// that either of them is missing.
kivRadioButton* kivPlane::GetRadioButton(int32_t buttonId, int32_t groupId) {
    kivRadioButtonGroup* group = GetRadioButtonGroup(groupId);
    return group ? group->FindById(buttonId) : nullptr;
}

kivTab* kivPlane::GetTab(int32_t tabId, int32_t groupId) {
    kivTabGroup* group = GetTabGroup(groupId);
    return group ? group->FindTab(tabId) : nullptr;
}

kivPane* kivPlane::GetPane(int32_t paneId, int32_t groupId) {
    kivPaneGroup* group = GetPaneGroup(groupId);
    // The group's search is not specific to panes, so the cast is needed; a member that is a tab
    // but not a kivPane gives null.
    return group ? dynamic_cast<kivPane*>(group->FindTab(paneId)) : nullptr;
}

const char* kivPlane::GetEditBoxString(int32_t id) {
    kivEditBox* box = GetEditBox(id);
    // Callers must test for null before using the result as a string, since an unknown id is not
    // reported as empty text.
    return box ? box->GetText() : nullptr;
}

void kivPlane::SetEditBoxValue(int32_t id, const char* text) {
    // The text is passed on without a null check.
    if (kivEditBox* box = GetEditBox(id)) box->SetText(text);
}

// Removal.

void kivPlane::DeleteCheckBox(kivCheckBox* box, int32_t id) {
    // As in the other removals below, a null pointer together with an id of -1 matches nothing and
    // leaves the list unchanged.
    RemoveFromList(box, id, kCheckBoxes, true);
}

void kivPlane::DeleteRadioButtonGroup(kivRadioButtonGroup* group, int32_t id) {
    // The buttons are not in the plane's lists, so this call itself deletes just the group object
    // and relies on the group to dispose of them.
    RemoveFromList(group, id, kRadioGroups, true);
}

void kivPlane::DeleteLine(kivLine* line, int32_t id) {
    RemoveFromList(line, id, kLines, true);
}

void kivPlane::DeleteListBox(kivListBox* box, int32_t id) {
    RemoveFromList(box, id, kListBoxes, true);
}

void kivPlane::DeleteEditBox(kivEditBox* box, int32_t id) {
    // The box is deleted before this returns, so the caller's pointer must not be used afterwards,
    // nor any other copy of it.
    RemoveFromList(box, id, kEditBoxes, true);
}

void kivPlane::DeleteSpinBox(kivSpinBox* box, int32_t id) {
    RemoveFromList(box, id, kSpinBoxes, true);
}

void kivPlane::DeleteDropListButton(kivDropListButton* button, int32_t id) {
    // Looks only among the drop-list buttons; an ordinary button with the same id is left alone.
    RemoveFromList(button, id, kDropListButtons, true);
}

void kivPlane::DeleteGroupBox(kivGroupBox* box, int32_t id) {
    // Only the box itself goes. Controls placed inside its frame are filed separately and stay on
    // the plane.
    RemoveFromList(box, id, kGroupBoxes, true);
}
