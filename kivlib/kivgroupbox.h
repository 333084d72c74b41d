// A titled, etched frame that groups other controls: two one-pixel outlines offset by a pixel,
// the rear one optionally filled, and a title on the top edge where the frame leaves a gap.
#pragma once

#include <cstdint>
#include <string>

#include "kivlib/kivrect.h"

class kivGroupBox;
class kivText;

class kivGroupBoxOutline : public kivRect {
public:
    explicit kivGroupBoxOutline(kivGroupBox* box) : m_poBox(box) {}
    void Draw(const Rect& dirty) override;

private:
    kivGroupBox* m_poBox;
};

class kivGroupBox : public kivFeature {
public:
    kivGroupBox();
    ~kivGroupBox() override;

    // Lays the outlines and the title out again.
    void Init() override;
    void SetPosition(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    void SetSize(int32_t width, int32_t height) override;

    void Setup(const char* title, int32_t titleFont, int32_t width, int32_t height, int32_t x, int32_t y,
               int32_t priority, int32_t frontRed, int32_t frontGreen, int32_t frontBlue, int32_t backRed,
               int32_t backGreen, int32_t backBlue, bool bFilled, int32_t id);
    void SetFilled(bool filled);
    void SetTitleFont(int32_t font);
    // Null leaves the box without a title.
    void SetTitle(const char* title);
    void SetFaceColor(int32_t red, int32_t green, int32_t blue);
    void SetFaceColorValue(uint32_t colour);
    void SetFrontOutlineColor(int32_t red, int32_t green, int32_t blue);
    void SetFrontOutlineColorValue(uint32_t colour);
    void SetBackOutlineColor(int32_t red, int32_t green, int32_t blue);
    void SetBackOutlineColorValue(uint32_t colour);
    void SetTitlePriority(int32_t priority);
    void SetTitleBackColor(int32_t red, int32_t green, int32_t blue);
    void SetTitleBackColorValue(uint32_t colour);

    kivText* GetTitleText() const { return m_poTitleText; }
    kivGroupBoxOutline* GetFrontOutline() const { return m_poFrontOutline; }
    kivGroupBoxOutline* GetBackOutline() const { return m_poBackOutline; }
    bool IsFilled() const { return m_bFilled; }
    bool HasTitle() const { return m_bHasTitle; }

private:
    void SizeTitle();

    uint32_t m_faceColor;
    uint32_t m_frontColor;
    uint32_t m_backColor;
    kivGroupBoxOutline* m_poFrontOutline = nullptr;
    kivGroupBoxOutline* m_poBackOutline = nullptr;
    kivText* m_poTitleText = nullptr;
    std::string m_title;
    bool m_bHasTitle = false;
    int32_t m_nTitleFont = -1;
    bool m_bFilled = true;
};
