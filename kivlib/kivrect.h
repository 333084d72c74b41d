// Rectangle features: kivRect, a rectangle filled with a colour and outlined with a
// one-pixel border (or, in line mode, a diagonal across its box), and FourSidedRect, a frame
// of four one-pixel edges coloured one by one.
#pragma once

#include <cstdint>

#include "kivlib/kivfeature.h"

class kivRect : public kivFeature {
public:
    kivRect() = default;
    // Clears its area when it goes while shown.
    ~kivRect() override;

    void SetPosition(int32_t x, int32_t y) override;
    void Hide() override;
    void Show() override;
    void SetSize(int32_t width, int32_t height) override;
    void Draw(const Rect& dirty) override;

    // Pure black turns the fill off; any other colour on.
    void SetFillColor(uint8_t red, uint8_t green, uint8_t blue);
    // 0x00BBGGRR.
    void SetFillColorValue(uint32_t colour);
    // False while the fill is off; else the colour as 0x00BBGGRR.
    bool GetFillColor(uint32_t& colour) const;
    // Turns the border on, black included.
    void SetBorderColor(uint8_t red, uint8_t green, uint8_t blue);
    void SetBorderColorValue(uint32_t colour);
    void RemoveBorder() { m_bBorder = false; }
    bool GetBorderColor(uint32_t& colour) const;
    void SetAlpha(int alpha);
    int GetAlpha() const { return m_nAlpha; }
    void SetDrawMode(int32_t mode) { m_nDrawMode = mode; }
    int32_t GetDrawMode() const { return m_nDrawMode; }
    void SetLineMode(bool on);
    void SetLineReversed(bool on);
    bool IsLineMode() const { return m_bLineMode; }

protected:
    // The rectangle, grown by one pixel on every side in line mode (the diagonal ends on the
    // right and bottom edges, outside the rectangle).
    Rect GetArea() const;
    void RedrawArea();

private:
    void DrawLine(const Rect& clip);
    uint32_t ColourValue(const uint8_t rgb[3]) const;

    bool m_bFill = false;
    bool m_bBorder = false;
    uint8_t m_fillColor[3] = {};
    uint8_t m_borderColor[3] = {};
    uint8_t m_nAlpha = 255;
    int32_t m_nDrawMode = 4;
    bool m_bLineMode = false;
    bool m_bLineReversed = false;
};

class FourSidedRect : public kivFeature {
public:
    FourSidedRect() = default;
    ~FourSidedRect() override;

    // Creates the four edges on the same plane.
    void Init() override;
    void SetPosition(int32_t x, int32_t y) override;
    // Edges lie two priorities above.
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    void SetSize(int32_t width, int32_t height) override;

    // 0x00BBGGRR each; an edge shows once it has a colour.
    void SetColors(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom);
    kivRect* GetEdge(int index) const { return index >= 0 && index < 4 ? m_apEdges[index] : nullptr; }

private:
    // An edge forgets itself in its owner when something else deletes it (a plane deleting
    // its cast), so the owner never deletes it twice.
    class Edge : public kivRect {
    public:
        explicit Edge(kivRect*& slot) : m_pSlot(slot) {}
        ~Edge() override { m_pSlot = nullptr; }

    private:
        kivRect*& m_pSlot;
    };

    void LayOutEdges();

    // Left, top, right, bottom.
    kivRect* m_apEdges[4] = {};
};
