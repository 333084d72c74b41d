// The plane's control builders, look-ups by id and removal, shared by every control kind.
#include "kivlib/kivbutton.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"

// Puts controls on a plane, finds them again by id and takes them off. A builder makes the control
// if the caller passed null, files it here in one of the typed lists with this plane as its owner,
// then sets it up and shows it. Props and actors go through AddView, so they share the list of
// plain views, and the class asked for tells them apart at look-up. Look-ups and removal both walk
// a single list from the front, so the control filed first wins when ids repeat. FileControl uses
// the pointer unchecked, so callers must replace null beforehand.
void kivPlane::FileControl(kivFeature* control, ControlList which) {
    m_controls[which].AddToEnd(control);
    control->SetPlane(this);
}

kivView* kivPlane::AddView(kivView* view, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                           int32_t priority, int32_t cel, int alpha, bool pixelHitTest) {
    if (!view) view = new kivView;
    FileControl(view, kViews);
    view->InitView(viewNumber, x, y, priority, id);
    view->SetCel(cel);
    view->SetAlpha(alpha);
    view->SetPixelHitTest(pixelHitTest);
    view->Show();
    return view;
}

// Builds on AddView, which files, sets up and shows the prop; only the cycle and script are added
// here, after the prop is already shown.
kivProp* kivPlane::AddPropView(kivProp* prop, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                               int32_t priority, kivCycle* cycle, kivScript* script, int32_t cel, int alpha,
                               bool pixelHitTest) {
    // The prop must exist before AddView is called, because AddView answers null with a plain
    // kivView, which could take neither cycle nor script.
    if (!prop) prop = new kivProp;
    AddView(prop, id, viewNumber, x, y, priority, cel, alpha, pixelHitTest);
    prop->SetCycle(cycle);
    prop->SetScript(script);
    return prop;
}

kivActor* kivPlane::AddActor(kivActor* actor, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                             int32_t priority, kivCycle* cycle, kivScript* script, kivMotion* motion,
                             int32_t cel, int alpha, bool pixelHitTest) {
    // Made here for the same reason as in AddPropView: a null passed down would become a kivProp
    // without SetMotion.
    if (!actor) actor = new kivActor;
    AddPropView(actor, id, viewNumber, x, y, priority, cycle, script, cel, alpha, pixelHitTest);
    actor->SetMotion(motion);
    return actor;
}

kivButton* kivPlane::AddButton(kivButton* button, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                               int32_t priority, const char* label, int32_t normalFont, int32_t pressedFont,
                               int32_t disabledFont, int32_t highlightedFont, char hotKey) {
    if (!button) button = new kivButton;
    FileControl(button, kButtons);
    button->InitView(viewNumber, x, y, priority, id);
    // With -1 the label text and the other three fonts are ignored too, but the hot key below is
    // still set.
    if (normalFont != -1)
        button->SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
    button->SetHotKey(hotKey);
    button->Show();
    return button;
}

kivText* kivPlane::AddText(kivText* text, int32_t id, const char* string, int32_t font, int32_t width,
                           int32_t height, int32_t x, int32_t y, int32_t priority, int32_t alignment,
                           int32_t lineHeight) {
    if (!text) text = new kivText;
    FileControl(text, kTexts);
    // The line height takes effect when Setup loads the font.
    if (lineHeight != -1) text->SetLineHeight(lineHeight);
    text->Setup(string, font, width, height, x, y, priority, alignment, id);
    text->Show();
    return text;
}

kivRect* kivPlane::AddRect(kivRect* rect, int32_t id, int32_t width, int32_t height, int32_t x, int32_t y,
                           int32_t priority, uint8_t borderRed, uint8_t borderGreen, uint8_t borderBlue,
                           uint8_t fillRed, uint8_t fillGreen, uint8_t fillBlue) {
    if (!rect) rect = new kivRect;
    FileControl(rect, kRectangles);
    rect->InitAtSized(width, height, x, y, priority, id);
    rect->SetBorderColor(borderRed, borderGreen, borderBlue);
    rect->SetFillColor(fillRed, fillGreen, fillBlue);
    rect->Show();
    return rect;
}

// Compares ids as they are, so -1 is an ordinary value here, unlike in RemoveFromList. Members
// that are not features are skipped.
kivObject* kivPlane::FindInList(int32_t id, ControlList which) {
    kivList& list = m_controls[which];
    for (int i = 0; i < list.Size(); ++i) {
        auto* feature = dynamic_cast<kivFeature*>(list.At(i));
        if (feature && feature->GetId() == id) return feature;
    }
    return nullptr;
}

kivView* kivPlane::GetView(int32_t id) {
    return FindControl<kivView>(id, kViews);
}

// An actor is also a kivProp, so this finds actors as well; an id held by a plain view gives null.
kivProp* kivPlane::GetProp(int32_t id) {
    return FindControl<kivProp>(id, kViews);
}

kivActor* kivPlane::GetActor(int32_t id) {
    return FindControl<kivActor>(id, kViews);
}

kivButton* kivPlane::GetButton(int32_t id) {
    return FindControl<kivButton>(id, kButtons);
}

kivText* kivPlane::GetText(int32_t id) {
    return FindControl<kivText>(id, kTexts);
}

kivRect* kivPlane::GetRect(int32_t id) {
    return FindControl<kivRect>(id, kRectangles);
}

void kivPlane::SetTextString(int32_t id, const char* string) {
    if (kivText* text = GetText(id)) text->SetText(string);
}

// Pass -1 to match by pointer alone, or a null control to match by id alone. With both given, list
// order decides: if the ids are 5, 7, 5 and the call names the third control with id 5, the first
// one goes.
void kivPlane::RemoveFromList(kivFeature* control, int32_t id, ControlList which, bool deleteIt) {
    kivList& list = m_controls[which];
    for (int i = 0; i < list.Size(); ++i) {
        auto* feature = dynamic_cast<kivFeature*>(list.At(i));
        if (!feature || !(feature == control || (id != -1 && feature->GetId() == id))) continue;
        // The list only lets go of the feature; it is still used below, and survives when deleteIt
        // is false.
        list.Delete(feature);
        if (deleteIt) {
            feature->Hide();
            delete feature;
        }
        // One removal per call. Going on would also skip a member, since the later ones have moved
        // down by one.
        return;
    }
}

// Matching by id ignores the class, so this also deletes a prop or actor filed among the views.
void kivPlane::DeleteView(kivView* view, int32_t id) {
    RemoveFromList(view, id, kViews, true);
}

void kivPlane::DeleteButton(kivButton* button, int32_t id) {
    RemoveFromList(button, id, kButtons, true);
}

void kivPlane::DeleteText(kivText* text, int32_t id) {
    RemoveFromList(text, id, kTexts, true);
}

void kivPlane::DeleteRect(kivRect* rect, int32_t id) {
    RemoveFromList(rect, id, kRectangles, true);
}

namespace {
// The lists DeleteControl and ForgetControl search, in their order.
constexpr kivPlane::ControlList kRemovableLists[] = {
    kivPlane::kViews,     kivPlane::kButtons,    kivPlane::kCheckBoxes,      kivPlane::kRadioGroups,
    kivPlane::kTexts,     kivPlane::kRectangles, kivPlane::kLines,           kivPlane::kListBoxes,
    kivPlane::kEditBoxes, kivPlane::kSpinBoxes,  kivPlane::kDropListButtons, kivPlane::kGroupBoxes,
};
}  // namespace

// The search does not stop at the first hit: with id 7 on both a button and a text, both are
// deleted. Pass -1 to remove just the given control.
void kivPlane::DeleteControl(kivFeature* control, int32_t id) {
    for (ControlList which : kRemovableLists) RemoveFromList(control, id, which, true);
}

// The control is neither hidden nor detached from its plane here, and deleting it becomes the
// caller's job.
void kivPlane::ForgetControl(kivFeature* control, int32_t id) {
    for (ControlList which : kRemovableLists) RemoveFromList(control, id, which, false);
}
