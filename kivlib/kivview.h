// Pictures on a plane: a view shows one cel of one loop of a sprite; a prop is a view its
// plane ticks (script and cycle); an actor is a prop that moves under a motion.
#pragma once

#include <cstdint>

#include "kivlib/kivfeature.h"

class ResourceManager;
class TSprite;
class kivScript;
class kivCycle;
class kivMotion;

class kivView : public kivFeature {
public:
    kivView();
    ~kivView() override;

    void Init() override;
    // The anchor: the rectangle lies at the anchor plus the cel's offset.
    void SetPosition(int32_t x, int32_t y) override;
    void SetX(int32_t x) override { SetPosition(x, GetY()); }
    int32_t GetX() override { return m_nAnchorX; }
    void SetY(int32_t y) override { SetPosition(GetX(), y); }
    int32_t GetY() override { return m_nAnchorY; }
    void Hide() override;
    void Show() override;
    void SetScale(int32_t scale) override;
    bool ContainsPoint(int32_t x, int32_t y) override;
    bool IsHit(kivEvent& event) override;
    void Draw(const Rect& dirty) override;
    void Invalidate() override;
    virtual void SetCel(int32_t cel);

    void InitView(int32_t view, int32_t x, int32_t y, int32_t priority, int32_t id);
    void InitViewByName(const char* name, int32_t x, int32_t y, int32_t priority, int32_t id);
    void SetView(int32_t view);
    void SetViewName(const char* name);
    int32_t GetView() const { return m_nView; }
    const char* GetViewName() const { return m_szViewName; }
    void SetLoop(int32_t loop);
    int32_t GetLoop() const { return m_nLoop; }
    int32_t GetLastLoop() const { return m_nLastLoop; }
    int32_t GetCel() const { return m_nCel; }
    int32_t GetLastCel() const { return m_nLastCel; }
    int32_t GetCelOffsetX() const;
    int32_t GetCelOffsetY() const;
    void SetAlpha(int alpha);
    int GetAlpha() const { return m_nAlpha; }
    void SetPixelHitTest(bool on) { m_bPixelHitTest = on; }
    void SetHitAlphaThreshold(int alpha) { m_nHitAlphaThreshold = static_cast<uint8_t>(alpha); }
    void SetResourceManager(ResourceManager* manager) { m_poResourceManager = manager; }
    TSprite* GetSprite() const { return m_poSprite; }
    void LoadView();
    // Measures of the current cel, in cel coordinates.
    void GetOpaqueRect(Rect& out);
    void GetTrimmedRect(Rect& out);
    void MeasureTransparentBorders(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom);
    // Says that the view's drawing is its cel and nothing else, so that the rows its cel fills
    // opaquely need nothing drawn beneath them first. A class that draws more or other than
    // its cel must not say so.
    void SetDrawsOnlyItsCel(bool only);
    // For a view that has said so: the rows its cel fills opaquely, drawn at opacity 255 and
    // scale 1 without the diagnostic colours.
    bool GetOpaqueCover(Rect& cover) override;

protected:
    ResourceManager* m_poResourceManager;
    int32_t m_nView = 0;
    char m_szViewName[260] = {};
    int32_t m_nAnchorX = 0;
    int32_t m_nAnchorY = 0;
    int32_t m_nCel = 0;
    int32_t m_nLastCel = 0;
    int32_t m_nLoop = 0;
    int32_t m_nLastLoop = 0;
    uint8_t m_nAlpha = 255;
    bool m_bPixelHitTest = false;
    uint8_t m_nHitAlphaThreshold = 255;
    TSprite* m_poSprite = nullptr;

private:
    bool IsCelOpaque(int32_t x, int32_t y, int32_t width, int32_t height) const;
    void ReleaseSprite();

    bool m_bDrawsOnlyItsCel = false;
    // The cel the opaque rows were found for last, and the rows (cel coordinates).
    const TSprite* m_poCoverSprite = nullptr;
    int32_t m_nCoverLoop = 0;
    int32_t m_nCoverCel = 0;
    Rect m_rCoverRows;
};

// Shrinks a rectangle enlarged by the scale back to whole source pixels (rounding up); with
// moveOrigin its left, top is mapped back toward the origin rectangle's.
void ScaleDownRect(Rect& rect, const Rect& origin, int32_t scale, bool moveOrigin);

// True when the application's resources hold a readable picture of that number.
bool IsPicturePresent(int32_t picture);

class kivProp : public kivView {
public:
    kivProp() = default;
    ~kivProp() override;

    void Init() override;
    void SetPlane(kivPlane* plane) override;
    void SetCel(int32_t cel) override;
    // One tick: the script, then the cycle.
    virtual void Doit();
    virtual void OnCelChanged() {}

    // Each replaces and deletes the one set before.
    void SetCycle(kivCycle* cycle);
    void SetScript(kivScript* script);
    kivCycle* GetCycle() const { return m_poCycle; }
    kivScript* GetScript() const { return m_poScript; }
    void SetCycleSpeed(int32_t ticks) { m_nCycleSpeed = ticks; }
    int32_t GetCycleSpeed() const { return m_nCycleSpeed; }

protected:
    int32_t m_nCycleSpeed = 4;
    kivScript* m_poScript = nullptr;
    kivCycle* m_poCycle = nullptr;
};

class kivActor : public kivProp {
public:
    kivActor() = default;
    ~kivActor() override;

    void Doit() override;

    void SetMotion(kivMotion* motion);
    kivMotion* GetMotion() const { return m_poMotion; }
    void SetStepInterval(int32_t ticks) { m_nStepInterval = ticks; }
    int32_t GetStepInterval() const { return m_nStepInterval; }
    void SetStepSize(int32_t pixels) { m_nStepSize = pixels; }
    int32_t GetStepSize() const { return m_nStepSize; }

protected:
    int32_t m_nStepInterval = 4;
    int32_t m_nStepSize = 25;
    kivMotion* m_poMotion = nullptr;
};
