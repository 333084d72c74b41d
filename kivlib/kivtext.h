// The text feature: a string laid out in a box (word wrap at the box width, newlines, margins,
// alignment), drawn glyph by glyph from one of the engine's numbered fonts, with an optional
// caret. Being a kivRect it can fill and outline its box first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kivlib/kivfont.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivscript.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
class Resource;
class ResourceManager;
class TSprite;

enum kivTextAlign : int32_t {
    ALIGN_LEFT = 0x01,
    ALIGN_RIGHT = 0x02,
    ALIGN_TOP = 0x04,
    ALIGN_BOTTOM = 0x08,
    ALIGN_VCENTER = 0x10,
    ALIGN_HCENTER = 0x20,
};

// The tag that ends a text's visible part: ESC, then the number in decimal.
constexpr char kTextTagMark = 27;
// destination = source, followed by the tag unless number is -1.
void AppendTextTag(std::string& destination, const char* source, int number);

class kivText : public kivRect {
public:
    kivText();
    ~kivText() override;

    void Init() override;
    // Only reads the text: drawing never changes it.
    void Draw(const Rect& dirty) override;
    virtual void SetNumber(int n);
    virtual void SetText(const char* text);
    // "" when there is no text.
    virtual const char* GetText() const;
    virtual bool IsDrawable();
    virtual bool HasFocus();

    void Setup(const char* text, int32_t font, int32_t width, int32_t height, int32_t x, int32_t y,
               int32_t priority, int32_t alignment, int32_t id);
    bool HasText() const { return m_bHasText; }
    // Shortens a string below 255 characters until its one-line width is below the box width:
    // from the front when ALIGN_RIGHT is set, else from the end.
    void SetTextClipped(const char* text);
    // Black turns the background off.
    void SetBackColor(uint8_t red, uint8_t green, uint8_t blue);
    void SetBackColorValue(uint32_t colour);
    // The box and the feature take the same size.
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    int32_t GetBoxWidth() const { return m_nBoxWidth; }
    int32_t GetBoxHeight() const { return m_nBoxHeight; }
    void SetAlignment(int32_t flags);
    int32_t GetAlignment() const { return m_nAlignment; }
    void SetLeftTopMargin(int32_t left, int32_t top);
    void SetRightBottomMargin(int32_t right, int32_t bottom);
    // -1: the font's own. Takes effect when a font is next loaded, so it is set before Setup.
    void SetLineHeight(int32_t height);
    // Opacity of the glyphs (and of the box's fill and border).
    void SetAlpha(int alpha);
    int GetTextAlpha() const { return m_nTextAlpha; }

    // Layout. A line runs from lineStart up to nextStart (exclusive); with no string, the text.
    void FindLineBreak(int32_t start, int32_t& lineStart, int32_t& nextStart, int32_t& lineWidth,
                       const char* string = nullptr);
    void MeasureWrapped(const char* string, int32_t& widest, int32_t& height);
    int32_t CountWrappedLines();
    int32_t GetWrappedWidth();
    int32_t GetWrappedHeight();
    int32_t GetNewlineHeight();
    int32_t GetMaxLineWidth();
    int32_t GetTextWidth();
    void SizeToText();

    // Caret.
    void EnableCaret() { m_bCaretEnabled = true; }
    void DisableCaret();
    void SetCaretPhase(bool on);
    bool GetCaretPhase() const { return m_bCaretPhase; }
    bool IsCaretEnabled() const { return m_bCaretEnabled; }
    // x and y relative to the text's box.
    void SetCaretFromPoint(int32_t x, int32_t y);
    int32_t GetCaretPosition() const { return m_nCaretPos; }
    void SetCaretPosition(int32_t position) { m_nCaretPos = position; }
    // Where the caret stands, relative to the box: its x and the top of its line.
    void GetCaretPoint(int32_t& x, int32_t& y);

    // Fonts. nFont -1 changes nothing; a point size below 1 and the default colour take the
    // font's own (both only for TrueType fonts). Colour as 0x00BBGGRR.
    void SetFont(int32_t nFont, int32_t nPointSize = -1, uint32_t colour = kDefaultFontColor);
    int32_t GetFontNumber() const { return m_nFont; }
    kivFontKind GetFontKind() const { return m_nFontKind; }
    const kivFontInfo& GetFontRecord() const { return m_font; }
    const FTFontInfo& GetTrueTypeInfo() const { return m_rFTFontInfo; }
    TSprite* GetGlyphSprite() const { return m_poGlyphSprite; }
    // Box width of a character, with the font's extra width; nextCh (-1 = none) is unused
    // while kerning is off.
    int32_t GetCharWidth(int ch, int nextCh) const;
    int32_t GetCharHeight(int ch) const;
    int32_t GetLineHeight() const { return m_font.nLineHeight; }
    int32_t MapCharToGlyph(int ch) const;
    // What a character moves the pen by.
    int32_t GetAdvance(int ch) const { return GetCharWidth(ch, -1) - GetExtraWidth() + m_font.nSpacing; }
    // Releases the font held from the manager before; the next SetFont loads from this one.
    void SetResourceManager(ResourceManager* manager);

protected:
    int32_t m_nCaretPos = 0;

private:
    struct GlyphBoxTable {
        uint16_t count = 0;
        GlyphBox boxes[kMaxGlyphBoxes];
    };
    struct Line {
        int32_t start;
        int32_t end;
        int32_t width;
    };

    const char* TextOrEmpty() const { return m_bHasText ? m_text.c_str() : ""; }
    // The extra width of sprite and bitmap fonts; a TrueType font's field is its settings id.
    int32_t GetExtraWidth() const { return m_nFontKind == FONTKIND_TRUETYPE ? 0 : m_font.nExtraWidth; }
    // Visits the lines of a string in order while visit returns true.
    template <class Visit>
    void ForEachLine(const char* string, Visit visit);
    int32_t BlockHeightForDrawing();
    int32_t VerticalStart(int32_t blockHeight) const;
    int32_t DrawStart(int32_t lineWidth) const;
    int32_t CaretStart(int32_t lineWidth) const;
    void DrawGlyph(int ch, int32_t x, int32_t y, const Rect& clip);
    void DrawCaret(const Rect& clip);
    const GlyphBox* FindGlyphBox(int32_t glyph) const;
    // The glyph's box or cel size for the character; false for a font of no kind.
    bool GetGlyphSize(int ch, int32_t& width, int32_t& height) const;

    // Font loading (kivtextfont.cpp).
    void ReleaseFont();
    void LoadSpriteFont();
    void LoadBitmapFont(int32_t nFont);
    bool LoadTrueTypeFont(int32_t nFont, int32_t nPointSize, uint32_t colour);
    bool FindCachedGlyphSprite(int32_t key);
    // False when a glyph is larger than the face's size allows: the face is damaged.
    bool BuildGlyphSprite(int32_t key);

    std::string m_text;
    bool m_bHasText = false;
    int32_t m_nFont = -1;
    kivFontKind m_nFontKind = FONTKIND_NONE;
    int32_t m_nBoxWidth = 0;
    int32_t m_nBoxHeight = 0;
    int32_t m_nAlignment = ALIGN_LEFT | ALIGN_TOP;
    int32_t m_nLeftMargin = 0;
    int32_t m_nTopMargin = 0;
    int32_t m_nRightMargin = 0;
    int32_t m_nBottomMargin = 0;
    int32_t m_nLineHeightOverride = -1;
    uint8_t m_backColor[3] = {};
    kivFontInfo m_font{};
    std::unique_ptr<GlyphBoxTable> m_pGlyphBoxes;
    uint8_t m_nTextAlpha = 255;
    bool m_bCaretEnabled = false;
    bool m_bCaretPhase = false;
    ResourceManager* m_poResourceManager = nullptr;
    TSprite* m_poGlyphSprite = nullptr;
    FT_LibraryRec_* m_hFTLibrary = nullptr;
    Resource* m_poFTFontResource = nullptr;
    FT_FaceRec_* m_hFTFace = nullptr;
    FTFontInfo m_rFTFontInfo{-1, -1, 127, 127, 127, 1, 0};
    int8_t m_aLeftBearings[256] = {};
};

// Blinks the caret of a text: half a second on, half a second off.
class CaretScript : public kivScript {
public:
    explicit CaretScript(kivText* text) : m_poText(text) {}
    void HandleState() override;

private:
    kivText* m_poText;
};
