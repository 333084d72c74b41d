/*
 * Keeps a seat's plaque, its parts and the buttons beside it in step with the player and the turn.
 * Init makes the parts, Update chooses the picture and places everything around it, and Doit calls
 * Update when the highlight changes. The texts, marker, overlay and tags are views of their own,
 * so they are moved and hidden one by one. The large picture shifts the plaque by an offset, which
 * is taken off again for the texts, tags, marker and buttons.
 */
#include "shell/character/plaque.h"

#include <cstring>

#include "kivlib/kivcycle.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivtext.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/timeddrawing.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/wakesources.h"
#include "kivlib/platform/window.h"
#include "kivlib/stringlookup.h"
#include "shell/character/character.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

constexpr const char* kPlaqueSource = "..\\shell\\plaque.cpp";
constexpr int kTextHeight = 16;
constexpr int kCentred = 48;
constexpr int kTagTop = 50;
constexpr int kTipWidth = 125;
constexpr int kTipCharsPerLine = 23;
constexpr int kTipLineHeight = 20;
constexpr int kTipPriority = 1000;
constexpr int kTipFont = 4;
constexpr int kAnimationTicksPerCel = 15;

// clang-format off
// Columns of the tags present, first to last, by how many are present.
constexpr int kTagColumns[kPlaqueTagSlots][kPlaqueTagSlots] = {
    {31},
    {22, 40},
    {13, 31, 49},
};
// clang-format on

bool InGameRoom() {
    Shell* shell = GetShell();
    return shell && shell->IsGameRoom(-1);
}

Plaque::Text* NewPlaqueText(Plaque* plaque, kivPlane* plane, int font, int width) {
    auto* text = new Plaque::Text(plaque);
    text->SetPlane(plane);
    text->Setup("", font, width, kTextHeight, 0, 0, 1, kCentred, -1);
    return text;
}

void HideFeature(kivFeature* feature) {
    if (feature) feature->Hide();
}

// A flash asks for its own next step: its picture's rectangle, as far as it is in the window,
// needs no step after it.
void NoteFlashDrawing(kivView& plaque) {
    // The picture's rectangle is relative to its plane, so it is moved into window coordinates and
    // clipped. A 100 by 40 picture with 30 columns past the right edge reports 70 * 40 = 2800
    // pixels.
    kivPlane* plane = plaque.GetPlane();
    VWindow* window = plane ? plane->GetWindow() : nullptr;
    if (!window || !plaque.IsVisible()) return;
    const Rect& r = plaque.GetRect();
    const Rect placed(r.left + plane->GetLeft(), r.top + plane->GetTop(), r.right + plane->GetLeft(),
                      r.bottom + plane->GetTop());
    Rect shown;
    if (!IntersectRects(shown, placed,
                        Rect(0, 0, window->GetClientAreaWidth(), window->GetClientAreaHeight())))
        return;
    stepwake::NoteTimedDrawing(static_cast<uint32_t>(shown.Width()) * static_cast<uint32_t>(shown.Height()));
}

}  // namespace

int GetPlaqueTagColumn(int present, int n) {
    // The table's unused entries are zero and are kept out by n < present. Two tags give 22 and
    // 40, three give 13, 31 and 49, so a group stays centred on 31.
    if (present < 1 || present > kPlaqueTagSlots || n < 0 || n >= present) return 0;
    return kTagColumns[present - 1][n];
}

int GetPlaqueTipHeight(int length) {
    // The division rounds down and one line is added: 22 characters give 20, 23 give 40 and 46
    // give 60.
    return kTipLineHeight + kTipLineHeight * (length / kTipCharsPerLine);
}

// PlaqueTag

PlaqueTag::PlaqueTag(Plaque* plaque) : OwnedPart(plaque), m_pPlaque(plaque) {}

PlaqueTag::~PlaqueTag() {
    DeleteOwnedPart(m_pTipBox);
    DeleteOwnedPart(m_pTipText);
}

void PlaqueTag::OnPartDeleted(kivObject* part) {
    if (part == m_pTipBox) m_pTipBox = nullptr;
    if (part == m_pTipText) m_pTipText = nullptr;
}

// Meant for one call on a new tag, since it allocates the tip parts afresh. A null text makes
// none, and hovering then does nothing.
void PlaqueTag::Setup(int view, const char* text) {
    InitView(view, 0, 0, m_pPlaque ? m_pPlaque->GetPriority() + 5 : 5, -1);
    if (text) {
        m_pTipBox = new TipBox(this);
        m_pTipBox->InitAtSized(kTipWidth, kTipLineHeight, 0, 0, kTipPriority, -1);
        m_pTipBox->SetFillColor(252, 248, 199);
        m_pTipText = new TipText(this);
        m_pTipText->Setup(text, kTipFont, 0, 0, 0, 0, 4, kCentred, -1);
    }
    Hide();
}

void PlaqueTag::Show() {
    kivView::Show();
}

void PlaqueTag::Hide() {
    kivView::Hide();
    // The tip is made of separate views, so one that is open would otherwise stay after its tag is
    // hidden.
    HideTip();
}

void PlaqueTag::OnMouseMove(kivEvent& event) {
    if (!m_pTipText) return;
    if (IsHit(event) && IsVisible())
        ShowTip();
    else
        HideTip();
}

// Size and place are worked out again at each call, from where the figure is now. For 30
// characters the height is 20 + 20 * 1 = 40 and the top is y + 55, which keeps the bottom at y +
// 95.
void PlaqueTag::ShowTip() {
    if (!m_pTipBox || !m_pTipText) return;
    Character* character = m_pPlaque ? m_pPlaque->GetCharacter() : nullptr;
    const int x = character ? character->GetX() : 0;
    const int y = character ? character->GetY() : 0;
    const int length = static_cast<int>(std::strlen(m_pTipText->GetText()));
    const int height = GetPlaqueTipHeight(length);
    // The box's bottom edge stays at y + 95, beside the figure on the table's side.
    const bool left = character && character->IsOnLeftSide();
    m_pTipBox->SetSize(kTipWidth, height);
    m_pTipBox->SetPosition(left ? x + 95 : x - 135, y + 95 - height);
    m_pTipBox->SetPriority(kTipPriority);
    m_pTipBox->Show();
    // Leaves a margin of 3 at the sides and the bottom and 4 at the top.
    m_pTipText->SetWidth(kTipWidth - 6);
    m_pTipText->SetHeight(height - 7);
    m_pTipText->SetPosition(m_pTipBox->GetX() + 3, m_pTipBox->GetY() + 4);
    m_pTipText->SetPriority(kTipPriority + 1);
    m_pTipText->Show();
}

void PlaqueTag::HideTip() {
    HideFeature(m_pTipBox);
    HideFeature(m_pTipText);
}

// Plaque

Plaque::Plaque(Character* character, kivPlane* plane) : OwnedPart(character), m_pCharacter(character) {
    m_poPlane = plane;
    SetPixelHitTest(true);
}

Plaque::~Plaque() {
    DeleteOwnedPart(m_pNameText);
    DeleteOwnedPart(m_pNumberText);
    DeleteOwnedPart(m_pExtraText);
    DeleteOwnedPart(m_pMarker);
    DeleteOwnedPart(m_pAnimation);
    RemoveAllTags();
}

void Plaque::OnPartDeleted(kivObject* part) {
    if (part == m_pNameText) m_pNameText = nullptr;
    if (part == m_pNumberText) m_pNumberText = nullptr;
    if (part == m_pExtraText) m_pExtraText = nullptr;
    if (part == m_pMarker) m_pMarker = nullptr;
    if (part == m_pAnimation) m_pAnimation = nullptr;
    for (PlaqueTag*& tag : m_apTags)
        if (part == tag) tag = nullptr;
}

// Has to run before Update, which returns at once while there is no name text.
void Plaque::Init() {
    kivProp::Init();
    Room* room = CurrentRoom();
    SetView(room ? room->GetPlaqueView(false) : 0);
    m_bHighlighted = 0;
    // Without a picture the width is 0 and the texts take theirs at the first Update.
    const int width = room ? room->GetPlaqueTextWidth(GetWidth()) : 0;
    const int nameFont = room ? room->GetPlaqueFont() : 31;
    const int numberFont = room ? room->GetPlaqueSmallFont() : 31;
    m_pNameText = NewPlaqueText(this, GetPlane(), nameFont, width);
    m_pNumberText = NewPlaqueText(this, GetPlane(), numberFont, width);
    m_pExtraText = NewPlaqueText(this, GetPlane(), numberFont, width);
    m_pMarker = new Marker(this);
    m_pMarker->SetPlane(GetPlane());
    m_pMarker->Init();
    m_pMarker->Hide();
    m_pAnimation = new Animation(this);
    m_pAnimation->SetPlane(GetPlane());
    m_pAnimation->Init();
    m_pAnimation->Hide();
}

void Plaque::SetPriority(int32_t priority) {
    kivProp::SetPriority(priority);
    if (m_pNameText) m_pNameText->SetPriority(priority + 2);
    if (m_pNumberText) m_pNumberText->SetPriority(priority + 3);
    if (m_pExtraText) m_pExtraText->SetPriority(priority + 3);
    if (m_pMarker) m_pMarker->SetPriority(priority + 4);
    if (m_pAnimation) m_pAnimation->SetPriority(priority + 5);
}

void Plaque::Hide() {
    kivProp::Hide();
    HideFeature(m_pNameText);
    HideFeature(m_pNumberText);
    HideFeature(m_pExtraText);
    HideFeature(m_pMarker);
    if (m_pAnimation) {
        m_pAnimation->Hide();
        // Update starts a new cycle when it finds none, so dropping it here makes the overlay
        // animate again once it is shown.
        m_pAnimation->SetCycle(nullptr);
    }
}

// Update asks with the picture it is about to set, because GetView() still gives the previous one
// then. ArrangeTags and CommentButton::Show ask with 0, for the picture in place.
PlaqueOffset Plaque::GetPictureOffset(int picture) {
    if (picture == kLargePlaquePicture || (picture == 0 && GetView() == kLargePlaquePicture))
        return {kLargePlaqueOffsetX, kLargePlaqueOffsetY};
    return {0, 0};
}

// A picture passed in beats the player's reward, which beats the room's own; 0 in the end hides
// the plaque. The order matters: the place needs the chosen picture's offset, and the text widths
// need the picture already set.
void Plaque::Update(int plaqueView) {
    Shell* shell = GetShell();
    Room* room = CurrentRoom();
    if (!shell || !room || !m_pNameText) return;
    Player* player = m_pCharacter ? m_pCharacter->GetPlayer() : nullptr;
    const bool highlighted = m_bHighlighted != 0;
    int picture = room->GetPlaqueView(highlighted);
    // The player's own decoration first: asking whether rewards are on reads the settings file.
    if (player && room->GetPlaqueView(false) != 0) {
        const int reward = shell->GetRewardPlaqueView(player, highlighted);
        if (reward != 0 && shell->AreRewardsEnabled()) picture = reward;
    }
    if (plaqueView != 0) picture = plaqueView;

    const PlaqueOffset offset = GetPictureOffset(picture);
    // Placed under the figure, then moved by the picture's offset, as though hidden: only where it
    // was and where it ends are drawn again.
    const Rect was = GetRect();
    const bool hidden = m_bHidden;
    // The flag is set directly because Hide() would also hide the texts and marker and stop the
    // animation. It has to be restored before the IsVisible() test below.
    m_bHidden = true;
    room->PlacePlaque(this, m_pCharacter);
    SetPosition(GetX() + offset.dx, GetY() + offset.dy);
    m_bHidden = hidden;
    if (!(GetRect() == was) && IsAdded() && IsVisible()) {
        InvalidateRect(was);
        InvalidateRect(GetRect());
    }

    if (picture == kLargePlaquePicture && highlighted && m_pAnimation) {
        m_pAnimation->SetView(kLargePlaqueAnimation);
        // Placed at the shifted corner, without taking the offset off, so that it lies on the
        // large picture.
        m_pAnimation->SetPosition(GetX(), GetY());
        m_pAnimation->Show();
        // Doit calls Update at each step while the active seat shows the large picture; a new
        // cycle each time would restart the animation.
        if (!m_pAnimation->GetCycle()) {
            m_pAnimation->SetCycle(new kivCycleForward);
            m_pAnimation->SetCycleSpeed(kAnimationTicksPerCel);
        }
    }
    if (picture == 0) {
        Hide();
        return;
    }
    SetView(picture);
    kivProp::Show();
    if (m_pNameText->GetBoxWidth() <= 0) m_pNameText->SetWidth(room->GetPlaqueTextWidth(GetWidth()));
    if (m_pNumberText->GetBoxWidth() <= 0) m_pNumberText->SetWidth(room->GetPlaqueTextWidthFor(GetWidth()));

    for (kivText* text : {m_pNameText, m_pNumberText, m_pExtraText}) text->SetAlignment(kCentred);

    // Laid out as on a normal plaque, whatever the picture's offset; the layout picks the font
    // for the whole name, which is cut to the laid-out box only after.
    const char* name = player ? player->GetGameSettings()->m_szName : "";
    if (!name[0]) name = GetString("SID_SHELL_OPENSEAT");
    m_pNameText->SetText(name);
    room->LayOutPlaqueText(this, m_pNameText);
    m_pNameText->SetTextClipped(name);
    // Moves the text back by the shift. If a normal plaque is at (200, 300), the large one is at
    // (169, 260); a text laid out at x 179 returns to 179 + 31 = 210.
    m_pNameText->SetPosition(m_pNameText->GetX() - offset.dx, m_pNameText->GetY() - offset.dy);
    m_pNameText->Show();
    room->LayOutPlaqueSecondText(this, m_pNumberText);
    m_pNumberText->SetPosition(m_pNumberText->GetX() - offset.dx, m_pNumberText->GetY() - offset.dy);
    m_pNumberText->Show();
    room->LayOutPlaqueThirdText(this, m_pExtraText);
    m_pExtraText->SetPosition(m_pExtraText->GetX() - offset.dx, m_pExtraText->GetY() - offset.dy);
    m_pExtraText->Show();

    ArrangeTags();

    int marker = 0;
    int cel = 0, dy = 0, dx = 0, unused = 0;
    if (shell->IsGameRoom(-1) && plaqueView == 0)
        marker = room->GetPlaqueMarker(shell->GetCurrentRoomNum(), player, &cel, &dy, &dx, &unused);
    if (marker == 0 || !m_pMarker) {
        HideFeature(m_pMarker);
        return;
    }
    m_pMarker->SetView(marker);
    m_pMarker->SetCel(cel);
    // dy gives the marker's bottom edge, so the height is taken off, once view and cel are set.
    // With no offset, dy 10 and a height of 24, the top is 14 above the plaque's.
    m_pMarker->SetPosition(GetX() + dx - offset.dx, GetY() + dy - offset.dy - m_pMarker->GetHeight());
    m_pMarker->Show();
}

// Tags are packed by count, not by slot: with slots 0 and 2 filled, they go to columns 22 and 40.
void Plaque::ArrangeTags() {
    int present = 0;
    for (PlaqueTag* tag : m_apTags)
        if (tag) ++present;
    if (present == 0) return;
    const PlaqueOffset offset = GetPictureOffset(0);
    int n = 0;
    for (PlaqueTag* tag : m_apTags) {
        if (!tag) continue;
        tag->SetPosition(GetX() + GetPlaqueTagColumn(present, n) - offset.dx, GetY() + kTagTop - offset.dy);
        tag->Show();
        ++n;
    }
    if (n != present) Assert("count == 0", kPlaqueSource, __LINE__);
}

int Plaque::AddTag(int view, int cel, const char* text) {
    int slot = 0;
    for (; slot < kPlaqueTagSlots && m_apTags[slot]; ++slot)
        if (m_apTags[slot]->GetView() == view) return -1;
    if (slot == kPlaqueTagSlots) {
        Assert("false", kPlaqueSource, __LINE__);
        return -1;
    }
    m_apTags[slot] = new PlaqueTag(this);
    m_apTags[slot]->Setup(view, text);
    m_apTags[slot]->SetCel(cel);
    // The columns depend on the count, so older tags move too: a second tag shifts the first from
    // 31 to 22.
    ArrangeTags();
    return slot;
}

void Plaque::RemoveTag(int view) {
    for (PlaqueTag*& tag : m_apTags) {
        if (!tag || tag->GetView() != view) continue;
        // tag refers to the slot itself, so this empties it. Of tags at 13, 31 and 49, the last
        // two stay put until the next Update or AddTag.
        DeleteOwnedPart(tag);
        return;
    }
}

void Plaque::RemoveAllTags() {
    for (PlaqueTag*& tag : m_apTags) DeleteOwnedPart(tag);
}

// While the figure is the active one, the large picture stays highlighted and other pictures flip
// between plain and highlighted at the room's pace. Once the turn has passed, the highlight is
// taken off a single time.
void Plaque::Doit() {
    kivProp::Doit();
    if (!InGameRoom() || IsHidden()) return;
    Room* room = CurrentRoom();
    Shell* shell = GetShell();
    if (room && m_pCharacter && room->GetActiveCharacter() == m_pCharacter) {
        const uint32_t now = RoomClockMs();
        const auto delay = static_cast<uint32_t>(shell ? shell->GetPlaqueAnimationDelay() : 0);
        if (GetView() == kLargePlaquePicture) {
            m_bHighlighted = 1;
            Update(0);
        } else if (now - m_nLastFlash >= delay) {
            // A flash that joined a later step keeps the pace: the next counts from when this
            // one was due.
            const uint32_t late = now - m_nLastFlash - delay;
            m_nLastFlash = late < delay / 2 ? m_nLastFlash + delay : now;
            m_bHighlighted = m_bHighlighted ? 0 : 1;
            const int view = GetView();
            Update(0);
            if (GetView() != view) NoteFlashDrawing(*this);
        }
        // Tested again because Update may just have changed the picture. The large one has no
        // timed flash to ask a step for.
        if (GetView() != kLargePlaquePicture)
            stepwake::RequestStepAtClockMs(m_nLastFlash + delay, stepwake::kJoinTicks);
        return;
    }
    // The overlay stays on the cel it had when the turn passed.
    if (m_pAnimation && m_pAnimation->GetCycle()) m_pAnimation->SetCycle(nullptr);
    if (m_bHighlighted) {
        m_bHighlighted = 0;
        Update(0);
    }
}

void Plaque::OnLeftDown(kivEvent& event) {
    kivFeature::OnLeftDown(event);
    event.m_bClaimed = true;
}

void Plaque::OnLeftUp(kivEvent& event) {
    event.m_bClaimed = true;
    // The base handler is not called here, so the pressed flags are cleared by hand. The room
    // hears of the click even for a seat without a player, with a null player.
    m_bLeftPressed = m_bRightPressed = false;
    Room* room = CurrentRoom();
    if (room) room->OnPlaqueClicked(&event, m_pCharacter ? m_pCharacter->GetPlayer() : nullptr);
}

// RevengeButton

RevengeButton::RevengeButton(Character* character, kivPlane* plane)
    : OwnedPart(character), m_pCharacter(character) {
    m_poPlane = plane;
}

void RevengeButton::Init() {
    kivProp::Init();
    SetView(kRevengeButtonPicture);
    SetStateCels(0, 1, 2, 3);
}

void RevengeButton::OnLeftDown(kivEvent& event) {
    event.m_bClaimed = true;
    // The figure's own parts leave the speech alone for this press.
    event.m_nKey = 'r';
    if (m_pCharacter) m_pCharacter->PlayReaction(nullptr, false);
    kivFeature::OnLeftDown(event);
}

void RevengeButton::OnLeftUp(kivEvent& event) {
    event.m_bClaimed = true;
    m_bLeftPressed = m_bRightPressed = false;
}

// CommentButton

CommentButton::CommentButton(Character* character, kivPlane* plane, bool kind)
    : OwnedPart(character), m_pCharacter(character), m_nKind(kind ? 1 : 0) {
    m_poPlane = plane;
}

void CommentButton::Init() {
    kivProp::Init();
    const bool computer = m_pCharacter && m_pCharacter->GetPlayerType() == PLAYER_COMPUTER;
    SetView(computer ? Shell::GetCommentButtonPicture(m_nKind != 0)
                     : Shell::GetRevengeButtonPicture(m_nKind != 0));
    SetStateCels(0, 1, 2, 3);
}

// Placed anew at each showing, since the plaque's offset can change with its picture. With neither
// a valid seat nor a plaque, the button keeps its place.
void CommentButton::Show() {
    Room* room = CurrentRoom();
    Plaque* plaque = m_pCharacter ? m_pCharacter->GetPlaque() : nullptr;
    const PlaqueOffset offset = plaque ? plaque->GetPictureOffset(0) : PlaqueOffset{0, 0};
    Player* player = m_pCharacter ? m_pCharacter->GetPlayer() : nullptr;
    Shell* shell = GetShell();
    const int seat = player ? player->GetSeat() : -1;
    if (room && shell && seat >= 0 && seat < shell->GetMaxPlayersInAnyGame()) {
        SetPosition(room->GetPlaqueX(seat, m_nKind != 0) - offset.dx, room->GetPlaqueY(seat) - offset.dy);
    } else if (plaque) {
        // A figure outside the seats (the sync viewer's) places its buttons by its own plaque,
        // as the room does for a seat.
        SetPosition(plaque->GetX() + (m_nKind != 0 ? -2 : 92) - offset.dx, plaque->GetY() + 37 - offset.dy);
    }
    kivButton::Show();
}

void CommentButton::Click() {
    if (m_pCharacter) m_pCharacter->MakeComment(m_nKind != 0);
}
