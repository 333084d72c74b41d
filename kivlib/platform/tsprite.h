// A "TEX " resource parsed into loops of run-length cels. When the data is not sprite data,
// loose true-colour TGA images for the resource are converted first (developer sources).
#pragma once

#include <cstdio>
#include <string>

#include "kivlib/platform/resource.h"
#include "kivlib/platform/spriteimage.h"

class FrameBuffer;

class TSprite : public Resource {
public:
    TSprite(ResourceTypeCode type, int number, ResourceManager* manager);
    TSprite(ResourceTypeCode type, const char* name, ResourceManager* manager);
    TSprite(ResourceTypeCode type, int number, const void* data, int size, ResourceManager* manager);
    ~TSprite() override;

    void ParseData();

    int GetLoopCount() const { return m_image.GetLoopCount(); }
    int GetCelCount(int loop) const { return m_image.GetCelCount(loop); }
    int GetWidth(int loop, int cel) const { return m_image.GetWidth(loop, cel); }
    int GetHeight(int loop, int cel) const { return m_image.GetHeight(loop, cel); }
    int GetCelOriginX(int loop, int cel) const { return m_image.GetCelOriginX(loop, cel); }
    int GetCelOriginY(int loop, int cel) const { return m_image.GetCelOriginY(loop, cel); }
    uint32_t GetPaletteEntry(int index) const { return m_image.GetPaletteEntry(index); }
    void Draw(int loop, int cel, FrameBuffer& frameBuffer, const Rect& dest, const Rect& source, int opacity,
              int scale, bool diagnosticColours, int unused = 0) const {
        m_image.Draw(loop, cel, frameBuffer, dest, source, opacity, scale, diagnosticColours);
    }
    void GetCelPixel(int loop, int cel, int x, int y, uint32_t& colour, int& kind) const {
        m_image.GetCelPixel(loop, cel, x, y, colour, kind);
    }
    bool IsPixelOpaque(int loop, int cel, int x, int y, int threshold) const {
        return m_image.IsPixelOpaque(loop, cel, x, y, threshold);
    }

    // The open source image of a loop and cel, or null; path receives the name tried last.
    FILE* FindSourceImage(std::string& path, int loop, int cel);
    // Converts the source images into sprite data; false (data unchanged) when there are none
    // or one cannot be read.
    bool ConvertSource();

private:
    SpriteImage m_image;
};

// The open source image of a "TEX " resource's loop and cel ("<name>-l<loop>c<cel>.<ext>",
// or "debug\<number>-l<loop>c<cel>.tga"), or null; path receives the name tried last.
FILE* FindSpriteSourceImage(const Resource& resource, std::string& path, int loop, int cel);

// Makes the resource manager build "TEX " resources as sprites and find their source images.
void InstallSpriteResources();
