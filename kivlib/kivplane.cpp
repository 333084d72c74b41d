/*
 * Keeps a plane's features, controls, props and background, passes events to them and paints them
 * into a window that child planes share with their parent. The shell's plane list is the stacking
 * order, with later planes on top. Changes mark dirty rectangles in window coordinates;
 * InvalidateWindowArea then walks the list downward until a plane's Draw accepts the area, and
 * that plane has the lower planes fill its uncovered edges and the upper ones repaint over it.
 * Drawing and event handling inside a plane use coordinates relative to its top left corner.
 */
#include "kivlib/kivplane.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcover.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivfeature.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivshell.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/window.h"

namespace {

// While this is null, a plane without a parent gets a plain VWindow.
PlaneWindowFactory g_pfnPlaneWindowFactory = nullptr;

constexpr int32_t kMinSnapshot = 20;
// The drag strip stops this many columns short of the plane's right edge.
constexpr int32_t kDragStripRightMargin = 4;

kivList* ShellPlanes() {
    return KIVshell ? &KIVshell->GetPlanes() : nullptr;
}

void ShellAddPlane(kivPlane* plane) {
    if (KIVshell) KIVshell->AddPlane(plane);
}

void ShellRemovePlane(kivPlane* plane) {
    if (KIVshell) KIVshell->RemovePlane(plane);
}

void ShellSetCapturePlane(kivPlane* plane) {
    if (KIVshell) KIVshell->SetCapturePlane(plane);
}

bool ShellReplacePreviousModal(kivPlane* oldPlane, kivPlane* newPlane) {
    return KIVshell && KIVshell->ReplacePreviousModal(oldPlane, newPlane);
}

}  // namespace

// Affects only planes built afterwards without a parent; windows that exist already stay as they
// are.
void SetPlaneWindowFactory(PlaneWindowFactory factory) {
    g_pfnPlaneWindowFactory = factory;
}

// A child borrows its parent's window, while a plane without a parent creates one and must delete
// it. The plane joins the shell's list here, but a modal plane takes the modal slot only in Show.
kivPlane::kivPlane(bool modal, kivPlane* parent, int32_t width, int32_t height)
    : m_rect(0, 0, width, height), m_bModal(modal), m_poParent(parent) {
    SetWindowRedrawFunction(InvalidateWindowArea);
    ShellAddPlane(this);
    if (parent) {
        m_poWindow = parent->m_poWindow;
    } else {
        m_poWindow = g_pfnPlaneWindowFactory ? g_pfnPlaneWindowFactory() : new VWindow();
        if (pApp) pApp->m_poWindow = m_poWindow;
        m_poWindow->Create(width, height);
        m_poWindow->HoldPresentsUntilDrawn();
        m_bOwnsWindow = true;
    }
}

// The order matters: the area is marked while the window is still set, and the shell is told to
// let go of the plane as modal, capture and listed plane before its members are destroyed.
kivPlane::~kivPlane() {
    DeleteAllControls();
    Redraw();
    ReleaseModal();
    if (KIVshell) {
        if (KIVshell->GetCapturePlane() == this) ShellSetCapturePlane(nullptr);
        ShellRemovePlane(this);
        KIVshell->OnPlaneDeleted(this);
    }
    // The background is deleted on its own below; left in the cast, it would be deleted twice.
    if (m_poBackground) m_cast.Delete(m_poBackground);
    KIV_ASSERT(m_cast.Size() == 0);
    while (m_cast.Size() > 0) {
        kivObject* member = m_cast.At(0);
        delete member;
        // A member that does not leave the cast by itself is taken out here.
        if (m_cast.Size() > 0 && m_cast.At(0) == member) m_cast.Delete(member);
    }
    std::free(m_ppSnapshot);
    m_ppSnapshot = nullptr;
    // RemoveFeature walks the snapshot, so the table outlives the cast loop, and the zero count
    // keeps a later removal from reading freed memory.
    m_nSnapshotCount = 0;
    KIV_ASSERT(m_props.Size() == 0);
    while (m_props.Size() > 0) {
        kivObject* prop = m_props.At(0);
        delete prop;
        if (m_props.Size() > 0 && m_props.At(0) == prop) m_props.Delete(prop);
    }
    delete m_poBackground;
    m_poBackground = nullptr;
    if (m_bOwnsWindow) {
        // Another plane may have made its own window the application's since, so the pointer is
        // cleared only if it is still this one.
        if (pApp && pApp->m_poWindow == m_poWindow) pApp->m_poWindow = nullptr;
        delete m_poWindow;
    }
    m_poWindow = nullptr;
}

// Takes ownership of the window. The previous pointer is overwritten without a delete, so this
// suits a plane that borrowed its parent's window.
void kivPlane::SetOwnWindow(VWindow* window) {
    m_poWindow = window;
    m_bOwnsWindow = true;
}

bool kivPlane::HasFeature(kivFeature* feature) const {
    return m_cast.Contains(feature);
}

// Works in window coordinates, unlike HandleEvent, which expects them relative to the plane.
bool kivPlane::ContainsPoint(kivEvent& event) {
    return m_bShown && m_rect.left <= event.m_nX && event.m_nX <= m_rect.right && m_rect.top <= event.m_nY &&
           event.m_nY <= m_rect.bottom;
}

// By default the notifications of controls go on to the current room; a subclass such as a message
// box overrides them to act on its own buttons.
void kivPlane::OnButtonClicked(int32_t id) {
    if (KIVroom) KIVroom->OnButtonClicked(id);
}

void kivPlane::OnButtonRightClicked(int32_t id) {
    if (KIVroom) KIVroom->OnButtonRightClicked(id);
}

void kivPlane::OnCheckBoxChanged(int32_t id) {
    if (KIVroom) KIVroom->OnCheckBoxChanged(id);
}

void kivPlane::OnScrollBoxChanged(int32_t id) {
    if (KIVroom) KIVroom->OnScrollBoxChanged(id);
}

void kivPlane::MoveTo(int32_t x, int32_t y) {
    // The old area must be marked before the rectangle changes, or the planes beneath would not be
    // repainted where this one stood.
    if (m_bShown) Redraw();
    int32_t width = GetWidth();
    int32_t height = GetHeight();
    m_rect = Rect(x, y, x + width, y + height);
    if (m_bShown) Redraw();
}

void kivPlane::SetSize(int32_t width, int32_t height) {
    m_rect.right = m_rect.left + width;
    m_rect.bottom = m_rect.top + height;
    Redraw();
}

void kivPlane::Show() {
    if (m_poWindow && !m_poWindow->IsFullScreen()) m_poWindow->Show();
    if (KIVshell) {
        // Removing and adding again gives the plane a fresh place in the shell's order.
        ShellRemovePlane(this);
        ShellAddPlane(this);
        // Only the change from hidden to shown takes the modal slot. A second Show would otherwise
        // find this plane as the current modal one and could record it as its own predecessor.
        if (m_bModal && !m_bShown) {
            if (!m_poPreviousModal) m_poPreviousModal = KIVshell->GetModalPlane();
            KIVshell->SetModalPlane(this);
        }
    }
    m_bShown = true;
    Redraw();
}

void kivPlane::ReleaseModal() {
    if (!m_bModal || !KIVshell) return;
    // Modal planes form a chain through m_poPreviousModal. If A, B and C opened in that order,
    // closing C makes B modal again; closing B first leaves C modal and asks the shell to put A in
    // B's place.
    if (KIVshell->GetModalPlane() == this)
        KIVshell->SetModalPlane(m_poPreviousModal);
    else
        ShellReplacePreviousModal(this, m_poPreviousModal);
    m_poPreviousModal = nullptr;
}

void kivPlane::Hide() {
    // A second Hide must do nothing, since the modal slot and the capture have already been given
    // back.
    if (!m_bShown) return;
    ClearRollovers();
    if (KIVshell && KIVshell->GetCapturePlane() == this) ShellSetCapturePlane(nullptr);
    ReleaseModal();
    m_bShown = false;
    m_nMouseX = -1;
    m_nMouseY = -1;
    // Marks the area although the plane no longer draws, so that what lies beneath reappears.
    Redraw();
}

void kivPlane::Dispose() {
    Hide();
    // The object stays alive, so a handler running on this plane can call it; HandleEvent still
    // reads members after its handlers return.
    m_bDisposed = true;
}

void kivPlane::ClearRollovers() {
    kivList& buttons = m_controls[kButtons];
    for (int i = 0; i < buttons.Size(); ++i) {
        auto* button = dynamic_cast<kivButton*>(buttons.At(i));
        if (!button) continue;
        // States 3 and 7: highlighted, plain and checked.
        if (button->GetState() == BUTTON_HIGHLIGHTED)
            button->SetState(BUTTON_NORMAL);
        else if (button->GetState() == 7)
            button->SetState(4);
    }
    // Climbs the parent chain until a plane has no parent or declines.
    if (m_poParent && ClearsParentRollovers()) m_poParent->ClearRollovers();
}

// Keeps the cast sorted from highest to lowest priority: events run from the front and drawing
// from the back. Adding a 5 to 10, 5, 1 gives 10, 5, 5, 1, with the new one behind its equal. Null
// and duplicates are ignored.
void kivPlane::AddFeature(kivFeature* feature) {
    if (!feature || m_cast.Contains(feature)) return;
    int32_t priority = feature->GetPriority();
    int count = m_cast.Size();
    if (count == 0 || static_cast<kivFeature*>(m_cast.At(count - 1))->GetPriority() >= priority) {
        m_cast.AddToEnd(feature);
        return;
    }
    // Before the first member of lower priority, so equal priorities keep their order.
    for (int i = 0; i < count; ++i) {
        if (static_cast<kivFeature*>(m_cast.At(i))->GetPriority() < priority) {
            if (i == 0)
                m_cast.AddToFront(feature);
            else
                m_cast.AddAfter(m_cast.At(i - 1), feature);
            return;
        }
    }
}

void kivPlane::RemoveFeature(kivFeature* feature) {
    if (m_cast.Delete(feature) == -1) return;
    for (int32_t i = 0; i < m_nSnapshotCount; ++i) {
        // HandleEvent may be walking the snapshot right now; the null makes it skip a feature that
        // is perhaps being destroyed.
        if (m_ppSnapshot[i] == feature) m_ppSnapshot[i] = nullptr;
    }
    if (m_poFocus == feature) m_poFocus = nullptr;
}

void kivPlane::ResortFeature(kivFeature* feature) {
    if (!m_cast.Contains(feature)) return;
    // Taken out of the list directly, because RemoveFeature would also drop its focus and its
    // pending event.
    m_cast.Delete(feature);
    AddFeature(feature);
}

void kivPlane::AddProp(kivProp* prop) {
    if (!m_props.Contains(prop)) m_props.AddToFront(prop);
}

void kivPlane::RemoveProp(kivProp* prop) {
    m_props.Delete(prop);
}

void kivPlane::SetFocus(kivFeature* feature) {
    m_poFocus = feature;
    if (!KIVshell) return;
    if (feature)
        ShellSetCapturePlane(this);
    else if (KIVshell->GetCapturePlane() == this)
        ShellSetCapturePlane(nullptr);
}

kivFeature* kivPlane::SetActiveEditBox(kivFeature* box) {
    kivFeature* previous = m_poActiveEditBox;
    m_poActiveEditBox = box;
    return previous;
}

void kivPlane::DeleteAllControls() {
    for (kivList& list : m_controls) list.DeleteAll();
}

// Empties the plane but leaves it usable: the background is only taken out of the cast, not
// deleted.
void kivPlane::DeleteContents() {
    DeleteAllControls();
    if (m_poBackground) m_cast.Delete(m_poBackground);
    while (m_cast.Size() > 0) {
        kivObject* member = m_cast.At(m_cast.Size() - 1);
        delete member;
        if (m_cast.Size() > 0 && m_cast.At(m_cast.Size() - 1) == member) m_cast.Delete(member);
    }
    std::free(m_ppSnapshot);
    m_ppSnapshot = nullptr;
    // The capacity must go with the table, or HandleEvent would write through the null pointer
    // instead of allocating again.
    m_nSnapshotCapacity = 0;
    // This also ends an event loop in progress, if a handler called this method.
    m_nSnapshotCount = 0;
    while (m_props.Size() > 0) {
        kivObject* prop = m_props.At(0);
        delete prop;
        if (m_props.Size() > 0 && m_props.At(0) == prop) m_props.Delete(prop);
    }
    SetFocus(nullptr);
    Redraw();
}

void kivPlane::HandleEvent(kivEvent& event) {
    if (event.m_nType == EVENT_MOUSE_MOVE) {
        m_nMouseX = event.m_nX;
        m_nMouseY = event.m_nY;
    }
    if (!m_bShown) return;
    if (m_poFocus) {
        // The pointer is looked up in the cast before it is used. The focused feature gets the
        // event first, even when it is suspended.
        if (m_cast.Contains(m_poFocus)) {
            m_poFocus->HandleEvent(event);
        } else {
            KIV_ASSERT(false);
            SetFocus(nullptr);
        }
    }
    // Handlers may add or remove cast members, so the event goes round a copy of the list. The old
    // contents are not needed when it grows, hence free and malloc; 15 members get room for 30,
    // and 5 get 20.
    int size = m_cast.Size();
    if (size > m_nSnapshotCapacity) {
        std::free(m_ppSnapshot);
        m_nSnapshotCapacity = std::max(size * 2, kMinSnapshot);
        m_ppSnapshot = static_cast<kivFeature**>(std::malloc(sizeof(kivFeature*) * m_nSnapshotCapacity));
    }
    int32_t count = 0;
    for (int i = 0; i < size; ++i) {
        auto* feature = dynamic_cast<kivFeature*>(m_cast.At(i));
        if (feature && !feature->IsSuspended()) m_ppSnapshot[count++] = feature;
    }
    m_nSnapshotCount = count;
    // Entries are re-read each time: a handler may delete later features.
    for (int32_t i = 0; i < m_nSnapshotCount; ++i) {
        if (m_ppSnapshot[i]) m_ppSnapshot[i]->HandleEvent(event);
    }
    // Outside a dispatch the count stays 0, so RemoveFeature has no stale entries to visit.
    m_nSnapshotCount = 0;

    // Only a plane with a parent can be raised by a click and dragged.
    if (!m_poParent || !KIVshell) return;
    if (event.m_nType == EVENT_MOUSE_DOWN) {
        ShellRemovePlane(this);
        ShellAddPlane(this);
        Redraw();
        // The strip starts at the plane's top left corner; on a plane 200 wide it accepts x from 0
        // to 196.
        if (!m_bDragging && event.m_nY >= 0 && event.m_nY <= m_nDragBarHeight && event.m_nX >= 0 &&
            event.m_nX <= GetWidth() - kDragStripRightMargin) {
            m_bDragging = true;
            m_nDragStartX = event.m_nX;
            m_nDragStartY = event.m_nY;
            // Capture keeps the mouse events coming here when the pointer leaves the plane during
            // a drag.
            ShellSetCapturePlane(this);
            event.m_bClaimed = true;
        }
    } else if (event.m_nType == EVENT_MOUSE_MOVE && m_bDragging) {
        // The event is relative to the plane, so the distance from the grab point is the move:
        // left 50, grabbed at x = 10 and now at 17, gives 57.
        int32_t left = std::max(0, GetLeft() + event.m_nX - m_nDragStartX);
        int32_t top = std::max(0, GetTop() + event.m_nY - m_nDragStartY);
        kivPlane* main = KIVshell->GetMainPlane();
        int32_t mainWidth = main ? main->GetWidth() : 0;
        int32_t mainHeight = main ? main->GetHeight() : 0;
        // Uses the trimmed picture size, so transparent margins may hang over the edge. This limit
        // comes after the one at 0 and wins: 700 wide on a main plane of 640 gives left = -60.
        if (left + m_rcTrimmed.Width() > mainWidth) left = mainWidth - m_rcTrimmed.Width();
        if (top + m_rcTrimmed.Height() > mainHeight) top = mainHeight - m_rcTrimmed.Height();
        MoveTo(left, top);
        event.m_bClaimed = true;
    } else if (event.m_nType == EVENT_MOUSE_UP && m_bDragging) {
        m_bDragging = false;
        ShellSetCapturePlane(nullptr);
        event.m_bClaimed = true;
    }
}

void kivPlane::Doit() {
    // The size is read anew each turn, so a prop leaving the list during its Doit cannot push the
    // index past the end.
    for (int i = 0; i < m_props.Size(); ++i) {
        if (auto* prop = static_cast<kivProp*>(m_props.At(i))) prop->Doit();
    }
}

// Background.

void kivPlane::SetPicture(int32_t picture, int32_t cel) {
    if (picture == m_nPicture && cel == m_nPictureCel) return;
    m_nPicture = picture;
    m_nPictureCel = cel;
    UpdateBackground();
}

void kivPlane::SetBackgroundColor(int red, int green, int blue) {
    // Red goes in the low byte: 255, 128, 0 becomes 0x0080FF. The masks keep an out-of-range
    // component from spilling into its neighbour.
    SetBackgroundColorValue(static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
                            static_cast<uint32_t>(blue & 0xFF) << 16);
}

void kivPlane::SetBackgroundColorValue(uint32_t colour) {
    m_backRed = static_cast<uint8_t>(colour);
    m_backGreen = static_cast<uint8_t>(colour >> 8);
    m_backBlue = static_cast<uint8_t>(colour >> 16);
    m_backAlpha = 255;
    // The colour takes precedence over a picture in Draw until UpdateBackground turns it off
    // again.
    useBackgroundColor = true;
    // Measured from the present size, so set the size before the colour. A fully opaque area
    // leaves no bands for the planes below.
    m_rcOpaque = Rect(0, 0, GetWidth(), GetHeight());
}

namespace kivplane_background {

// A background given up leaves memory at once: it is often a whole frame's picture.
void DropUnused(int32_t picture, int32_t current) {
    // Call it once the view has let go of the old picture. The comparison with the current one
    // keeps a picture of which only the cel changed.
    if (picture != 0 && picture != current && pApp && pApp->m_poResourceManager)
        pApp->m_poResourceManager->DropIfUnused(kResTEX, picture);
}

}  // namespace kivplane_background

void kivPlane::UpdateBackground() {
    // Marks the old rectangle; the picture may move or resize the plane, and the new one is marked
    // at the end.
    Redraw();
    if (m_nPicture == 0) {
        // Read before the delete, as the id is needed afterwards to drop the picture.
        const int32_t previous = m_poBackground ? m_poBackground->GetView() : 0;
        delete m_poBackground;
        m_poBackground = nullptr;
        kivplane_background::DropUnused(previous, m_nPicture);
        return;
    }
    if (!m_poBackground) {
        m_poBackground = new kivView();
        m_poBackground->Show();
        m_poBackground->SetPlane(this);
        m_poBackground->Init();
        m_poBackground->SetLoop(0);
        m_poBackground->SetCel(0);
    }
    const int32_t previous = m_poBackground->GetView();
    m_poBackground->SetView(m_nPicture);
    kivplane_background::DropUnused(previous, m_nPicture);
    m_poBackground->SetLoop(0);
    m_poBackground->SetCel(m_nPictureCel);
    int32_t offsetX = m_poBackground->GetCelOffsetX();
    int32_t offsetY = m_poBackground->GetCelOffsetY();
    int32_t width = m_poBackground->GetWidth();
    int32_t height = m_poBackground->GetHeight();
    if (offsetX != 0 || offsetY != 0) {
        // The picture's offset places the plane; its image starts at the plane's (0, 0).
        m_poBackground->SetPosition(-offsetX, -offsetY);
        // An offset of 40, 30 with a 200 by 100 picture puts the plane at 40, 30, 240, 130 and the
        // view at -40, -30, which cancels the offset inside the plane.
        m_rect = Rect(offsetX, offsetY, offsetX + width, offsetY + height);
    } else {
        kivPlane* main = KIVshell ? KIVshell->GetMainPlane() : nullptr;
        // A picture without a size borrows the main plane's.
        if (width == 0 && main) width = main->GetWidth();
        if (height == 0 && main) height = main->GetHeight();
        m_rect.right = m_rect.left + width;
        m_rect.bottom = m_rect.top + height;
    }
    useBackgroundColor = false;
    // Must follow SetView and SetCel. Draw relies on the opaque area, and dragging on the trimmed
    // one.
    m_poBackground->GetOpaqueRect(m_rcOpaque);
    m_poBackground->GetTrimmedRect(m_rcTrimmed);
    Redraw();
    // Draw paints the background itself, so it must not stay among the features, where it would be
    // drawn again and receive events.
    m_cast.Delete(m_poBackground);
}

// Drawing.

void kivPlane::AddDirtyRect(const Rect& rect) {
    if (!m_poWindow) return;
    m_poWindow->AddDirtyRect(Rect(rect.left + m_rect.left, rect.top + m_rect.top, rect.right + m_rect.left,
                                  rect.bottom + m_rect.top));
}

void kivPlane::Redraw() {
    // Paints nothing itself, it only marks the plane's whole rectangle in the window.
    if (m_poWindow) m_poWindow->AddDirtyRect(m_rect);
}

void kivPlane::FillBackground(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    uint32_t colour = static_cast<uint32_t>(m_backAlpha) << 24 | static_cast<uint32_t>(m_backBlue) << 16 |
                      static_cast<uint32_t>(m_backGreen) << 8 | m_backRed;
    FillRect(left, top, right, bottom, colour, BLEND_ALPHA);
}

namespace {

// The part of r inside a plane of the given size, as inclusive corners for the fill; false when empty.
bool FillArea(const Rect& r, int32_t width, int32_t height, Rect& out) {
    if (!IntersectRects(out, r, Rect(0, 0, width, height))) return false;
    // The intersection excludes its right and bottom edges but the fill includes them: 5, 5, 40,
    // 30 becomes 5, 5, 39, 29.
    --out.right;
    --out.bottom;
    return true;
}

}  // namespace

// Paints the area with this plane as the base. True means that the planes below and above have
// been seen to as well, so the downward walk can stop; above is the plane at which the upward
// repaint ends, as it paints itself next.
bool kivPlane::Draw(const Rect& rect, kivPlane* above) {
    if (!m_poWindow) {
        KIV_ASSERT(false);
        return false;
    }
    if (!m_bShown) return false;
    Rect overlap;
    // Without opaque pixels here the plane cannot be the base. A lower one takes over and paints
    // this plane on top through RedrawAbovePlane.
    if (!IntersectRects(overlap, m_rcOpaque, rect)) return false;

    // The bands outside the opaque area belong to the planes below.
    const Rect& o = m_rcOpaque;
    // For an area of 0, 0, 100, 100 and an opaque part of 10, 20, 90, 80, the top band is 0, 0,
    // 100, 20 and the left one 0, 20, 10, 80. Side bands are cut to the opaque height so that no
    // band overlaps another.
    int32_t bandTop = std::max(rect.top, o.top);
    int32_t bandBottom = std::min(rect.bottom, o.bottom);
    Rect bands[4];
    int n = 0;
    if (rect.top < o.top) bands[n++] = Rect(rect.left, rect.top, rect.right, o.top);
    if (rect.left < o.left) bands[n++] = Rect(rect.left, bandTop, o.left, bandBottom);
    if (rect.right > o.right) bands[n++] = Rect(o.right, bandTop, rect.right, bandBottom);
    if (rect.bottom > o.bottom) bands[n++] = Rect(rect.left, o.bottom, rect.right, rect.bottom);
    for (int i = 0; i < n; ++i) {
        Rect w(bands[i].left + m_rect.left, bands[i].top + m_rect.top, bands[i].right + m_rect.left,
               bands[i].bottom + m_rect.top);
        // Must come before this plane's own painting, so that its partly transparent edges blend
        // over finished pixels.
        RedrawBelowPlane(*m_poWindow, w, this);
    }

    Rect fill;
    if (!m_poBackground && !useBackgroundColor) {
        KIV_ASSERT(m_poBackground || useBackgroundColor);
        if (FillArea(rect, GetWidth(), GetHeight(), fill))
            FillRect(fill.left, fill.top, fill.right, fill.bottom, 0xFF000000u, BLEND_ALPHA);
    } else if (useBackgroundColor) {
        if (FillArea(rect, GetWidth(), GetHeight(), fill))
            FillBackground(fill.left, fill.top, fill.right, fill.bottom);
        m_poWindow->NoteDrawn();
    } else {
        m_poWindow->NoteDrawn();
        // What the features drawn next cover with opaque pixels needs no background first.
        std::vector<Rect> covers;
        // Applies the same visibility test as DrawFeatures; a cover from a feature that is not
        // drawn would leave a hole in the background.
        for (int i = 0; i < m_cast.Size(); ++i) {
            auto* feature = static_cast<kivFeature*>(m_cast.At(i));
            Rect cover;
            if (feature && feature != m_poBackground && feature->IsVisible() &&
                feature->GetOpaqueCover(cover))
                covers.push_back(cover);
        }
        for (const Rect& part : SubtractRects(rect, covers)) m_poBackground->Draw(part);
    }
    // The background is already down, so only the features are asked for.
    DrawFeatures(rect, false);
    RedrawAbovePlane(*m_poWindow,
                     Rect(rect.left + m_rect.left, rect.top + m_rect.top, rect.right + m_rect.left,
                          rect.bottom + m_rect.top),
                     this, above);
    return true;
}

// With the background included, this lays a whole plane over what is already painted below it;
// Draw leaves the background out because it has handled that itself.
bool kivPlane::DrawFeatures(const Rect& rect, bool withBackground) {
    if (!m_poWindow) {
        KIV_ASSERT(false);
        return false;
    }
    if (!m_bShown) return false;
    if (withBackground) {
        Rect fill;
        if (useBackgroundColor && FillArea(rect, GetWidth(), GetHeight(), fill))
            FillBackground(fill.left, fill.top, fill.right, fill.bottom);
        if (m_poBackground) m_poBackground->Draw(rect);
    }
    // Lowest priority first, so higher priorities end on top.
    for (int i = m_cast.Size() - 1; i >= 0; --i) {
        auto* feature = static_cast<kivFeature*>(m_cast.At(i));
        if (feature && feature->IsVisible()) feature->Draw(rect);
    }
    return true;
}

// Like the drawing calls after it, shifts plane coordinates to the window's and does nothing
// without a window or frame buffer. Nothing is clipped to the plane here, so callers must keep
// within it, as Draw does through FillArea.
void kivPlane::PutPixel(int32_t x, int32_t y, uint32_t colour, int mode) {
    if (FrameBuffer* fb = m_poWindow ? m_poWindow->GetFrameBuffer() : nullptr)
        fb->PutPixel(x + m_rect.left, y + m_rect.top, colour, mode);
}

void kivPlane::DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int mode) {
    if (FrameBuffer* fb = m_poWindow ? m_poWindow->GetFrameBuffer() : nullptr)
        fb->DrawHLine(x1 + m_rect.left, x2 + m_rect.left, y + m_rect.top, colour, mode);
}

void kivPlane::DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int mode) {
    if (FrameBuffer* fb = m_poWindow ? m_poWindow->GetFrameBuffer() : nullptr)
        fb->DrawVLine(x + m_rect.left, y1 + m_rect.top, y2 + m_rect.top, colour, mode);
}

void kivPlane::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int mode) {
    if (FrameBuffer* fb = m_poWindow ? m_poWindow->GetFrameBuffer() : nullptr)
        fb->DrawLine(x1 + m_rect.left, y1 + m_rect.top, x2 + m_rect.left, y2 + m_rect.top, colour, mode);
}

void kivPlane::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, int mode) {
    if (FrameBuffer* fb = m_poWindow ? m_poWindow->GetFrameBuffer() : nullptr)
        fb->FillRect(left + m_rect.left, top + m_rect.top, right + m_rect.left, bottom + m_rect.top, colour,
                     mode);
}

// Print plane.

kivPrintPlane::kivPrintPlane(int32_t width, int32_t height)
    : kivPlane(false, KIVshell ? KIVshell->GetMainPlane() : nullptr, width, height) {
    // A canvas whose screen operations do nothing: the plain window.
    auto* canvas = new VWindow();
    canvas->Create(width, height);
    canvas->DisablePresent();
    // Must precede Show, which would otherwise act on the main plane's window. With a window of
    // its own, the plane is also passed over when the redraw walks serve the main one.
    SetOwnWindow(canvas);
    SetBackgroundColorValue(0xFFFFFF);
    Show();
}

// Redraw walks.

void InvalidateWindowArea(VWindow& window, const Rect& rect) {
    // The null plane starts the walk at the topmost plane.
    if (KIVshell) RedrawBelowPlane(window, rect, nullptr);
}

void RedrawBelowPlane(VWindow& window, const Rect& rect, kivPlane* plane) {
    kivList* planes = ShellPlanes();
    if (!planes) return;
    int start = planes->Size() - 1;
    if (plane) {
        int index = planes->IndexOf(plane);
        // A plane missing from the list leaves the start at the top; the bottom plane gives -1, so
        // nothing is drawn.
        if (index != -1) start = index - 1;
    }
    for (int i = start; i >= 0; --i) {
        auto* p = static_cast<kivPlane*>(planes->At(i));
        if (!p || p->GetWindow() != &window) continue;
        Rect local(rect.left - p->GetLeft(), rect.top - p->GetTop(), rect.right - p->GetLeft(),
                   rect.bottom - p->GetTop());
        // The first plane to accept the area has completed it, including the planes above up to
        // the one given.
        if (p->Draw(local, plane)) return;
    }
}

void RedrawAbovePlane(VWindow& window, const Rect& rect, kivPlane* plane, kivPlane* endPlane) {
    kivList* planes = ShellPlanes();
    if (!planes) return;
    // An unlisted plane has index -1, so the walk then starts at the bottom, as it does for null.
    int start = plane ? planes->IndexOf(plane) + 1 : 0;
    for (int i = start; i < planes->Size(); ++i) {
        auto* p = static_cast<kivPlane*>(planes->At(i));
        // Tested before the window check, so the walk ends at this plane whichever window it
        // belongs to.
        if (p == endPlane) return;
        if (!p || p->GetWindow() != &window) continue;
        Rect local(rect.left - p->GetLeft(), rect.top - p->GetTop(), rect.right - p->GetLeft(),
                   rect.bottom - p->GetTop());
        p->DrawFeatures(local, true);
    }
}
