// A seat's name plaque under its figure: the player's name, a line of numbers the games fill,
// a third line, up to three small tags with hover tips, and the flash of the active seat. Beside
// it the revenge button of a computer character and the two comment buttons.
#pragma once

#include <cstdint>

#include "kivlib/kivbutton.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "shell/look/picturenumbers.h"

class Character;
class Plaque;
class kivEvent;
class kivPlane;

constexpr int kPlaqueTagSlots = 3;
// The large decoration plaque, drawn up and to the left of a normal one, and its animation.
constexpr int kLargePlaquePicture = 2600716;
constexpr int kLargePlaqueAnimation = 2600717;
constexpr int kLargePlaqueOffsetX = -31;
constexpr int kLargePlaqueOffsetY = -40;
constexpr int kRevengeButtonPicture = pictures::kRevengeButton;

// A picture or text owned by a plaque, a tag or a figure that also lives in a plane's cast: when
// the plane deletes it first (a room change clears the plane), it tells its owner, which then
// forgets it instead of deleting it again.
template <class Base, class Owner>
class OwnedPart : public Base {
public:
    explicit OwnedPart(Owner* owner) : m_pOwner(owner) {}
    ~OwnedPart() override {
        if (m_pOwner) m_pOwner->OnPartDeleted(this);
    }
    void Detach() { m_pOwner = nullptr; }

private:
    Owner* m_pOwner;
};

// Deletes a part its owner still holds, without the call back.
template <class Part>
void DeleteOwnedPart(Part*& part) {
    if (!part) return;
    part->Detach();
    delete part;
    part = nullptr;
}

struct PlaqueOffset {
    int32_t dx;
    int32_t dy;
};

// The x of each present tag from the plaque's left edge, by the number of tags present.
int GetPlaqueTagColumn(int present, int n);
// The tip box's height for a tip of `length` characters: 20 for each started 23.
int GetPlaqueTipHeight(int length);

class PlaqueTag : public OwnedPart<kivView, Plaque> {
public:
    using TipBox = OwnedPart<kivRect, PlaqueTag>;
    using TipText = OwnedPart<kivText, PlaqueTag>;

    explicit PlaqueTag(Plaque* plaque);
    ~PlaqueTag() override;
    void OnPartDeleted(kivObject* part);

    // The picture at (0, 0) above the plaque, with a tip when there is a text; hidden.
    void Setup(int view, const char* text);
    void OnMouseMove(kivEvent& event) override;
    // The picture only; the tip shows on hover.
    void Show() override;
    void Hide() override;
    void ShowTip();
    void HideTip();

    kivRect* GetTipBox() const { return m_pTipBox; }
    kivText* GetTipText() const { return m_pTipText; }

private:
    Plaque* m_pPlaque;
    TipBox* m_pTipBox = nullptr;
    TipText* m_pTipText = nullptr;
};

class Plaque : public OwnedPart<kivProp, Character> {
public:
    using Text = OwnedPart<kivText, Plaque>;
    using Marker = OwnedPart<kivView, Plaque>;
    using Animation = OwnedPart<kivProp, Plaque>;

    Plaque(Character* character, kivPlane* plane);
    ~Plaque() override;
    void OnPartDeleted(kivObject* part);
    Plaque(const Plaque&) = delete;
    Plaque& operator=(const Plaque&) = delete;

    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    void Init() override;
    // Plaque p, name p + 2, number and extra texts p + 3, marker p + 4, animation p + 5.
    void SetPriority(int32_t priority) override;
    // Hides the plaque, its texts, marker and animation; the tags stay.
    void Hide() override;
    // The active seat's flash.
    void Doit() override;

    // Picture (0: the room's or the player's decoration), place, texts, tags and marker.
    void Update(int plaqueView);
    // (-31, -40) for the large decoration picture (picture 0: the one shown), else (0, 0).
    PlaqueOffset GetPictureOffset(int picture);
    // The tag's slot, or -1 when the view is already shown or every slot is taken.
    int AddTag(int view, int cel, const char* text);
    // The first tag showing the view goes; the others keep their places.
    void RemoveTag(int view);
    void RemoveAllTags();
    void ArrangeTags();

    Character* GetCharacter() const { return m_pCharacter; }
    bool IsHighlighted() const { return m_bHighlighted != 0; }
    kivText* GetNameText() const { return m_pNameText; }
    kivText* GetNumberText() const { return m_pNumberText; }
    kivText* GetExtraText() const { return m_pExtraText; }
    kivView* GetMarker() const { return m_pMarker; }
    kivProp* GetAnimation() const { return m_pAnimation; }
    PlaqueTag* GetTag(int slot) const {
        return slot >= 0 && slot < kPlaqueTagSlots ? m_apTags[slot] : nullptr;
    }

private:
    Character* m_pCharacter;
    uint8_t m_bHighlighted = 0;
    Text* m_pNameText = nullptr;
    Text* m_pNumberText = nullptr;
    Text* m_pExtraText = nullptr;
    Marker* m_pMarker = nullptr;
    Animation* m_pAnimation = nullptr;
    PlaqueTag* m_apTags[kPlaqueTagSlots] = {};
    uint32_t m_nLastFlash = 0;
};

// A computer character's button that makes it play a reaction on the press.
class RevengeButton : public OwnedPart<kivButton, Character> {
public:
    RevengeButton(Character* character, kivPlane* plane);

    void OnLeftDown(kivEvent& event) override;
    void OnLeftUp(kivEvent& event) override;
    void Init() override;
    void SetPriority(int32_t priority) override { kivButton::SetPriority(priority); }
    void Hide() override { kivButton::Hide(); }
    void Show() override { kivButton::Show(); }

private:
    Character* m_pCharacter;
};

// The human's positive (kind 1) or negative (kind 0) comment on the game or on a computer
// character.
class CommentButton : public OwnedPart<kivButton, Character> {
public:
    CommentButton(Character* character, kivPlane* plane, bool kind);

    void Init() override;
    void Hide() override { kivButton::Hide(); }
    // Beside the seat's plaque: left of it for the positive button, right for the negative.
    void Show() override;
    void Click() override;

    bool IsPositive() const { return m_nKind != 0; }

private:
    Character* m_pCharacter;
    uint8_t m_nKind;
};
