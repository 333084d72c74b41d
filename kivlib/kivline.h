// Lines: a one-pixel straight line in a colour, an opacity and a frame-buffer draw mode, whose
// rectangle spans its two ends; and the stroke, a line that paints a colour pattern across its
// width when it runs along an axis.
#pragma once

#include <cstdint>
#include <vector>

#include "kivlib/kivfeature.h"

class kivLine : public kivFeature {
public:
    kivLine() = default;
    // Clears the line's area before it goes.
    ~kivLine() override;

    void Init() override { kivFeature::Init(); }
    void Hide() override;
    void Show() override;
    void Draw(const Rect& dirty) override;
    // One pixel larger than the rectangle, so both ends are redrawn.
    void Invalidate() override;
    virtual void SetEnds(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t priority, int32_t id);

    void SetEndPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void SetStart(int32_t x, int32_t y);
    void SetEnd(int32_t x, int32_t y);
    void GetStart(int32_t& x, int32_t& y) const {
        x = m_nX1;
        y = m_nY1;
    }
    void GetEnd(int32_t& x, int32_t& y) const {
        x = m_nX2;
        y = m_nY2;
    }
    void SetColor(int32_t red, int32_t green, int32_t blue);
    // 0x00BBGGRR.
    void SetColorValue(uint32_t colour);
    void GetColor(uint8_t& red, uint8_t& green, uint8_t& blue) const {
        red = m_color[0];
        green = m_color[1];
        blue = m_color[2];
    }
    void SetAlpha(int alpha);
    int GetAlpha() const { return m_nAlpha; }
    void SetDrawMode(int32_t mode);
    int32_t GetDrawMode() const { return m_nDrawMode; }
    bool IsPoint() const { return m_nX1 == m_nX2 && m_nY1 == m_nY2; }
    bool IsVertical() const { return m_nX1 == m_nX2 && !IsPoint(); }
    bool IsHorizontal() const { return m_nY1 == m_nY2 && !IsPoint(); }

protected:
    // The ends clipped to the part of the line inside the dirty rectangle; false when none is.
    bool ClipEnds(const Rect& dirty, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;
    uint32_t ColourWithAlpha() const;

private:
    void UpdateRect();

    uint8_t m_color[3] = {};
    uint8_t m_nAlpha = 255;
    int32_t m_nDrawMode = 4;
    int32_t m_nX1 = 0;
    int32_t m_nY1 = 0;
    int32_t m_nX2 = 0;
    int32_t m_nY2 = 0;
};

class kivStroke : public kivLine {
public:
    kivStroke() = default;

    void Init() override { kivLine::Init(); }
    void Draw(const Rect& dirty) override;
    // Keeps its own copy of the count colour values (as the frame buffer takes them).
    void SetEndsWithPattern(const int32_t* pattern, int32_t count, int32_t x1, int32_t y1, int32_t x2,
                            int32_t y2, int32_t priority, int32_t id);

private:
    std::vector<int32_t> m_pattern;
};
