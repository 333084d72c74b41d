// Build-time tool: draws the computer characters' figures and the face maker's pieces.
//
//   faceart MAIN_FOLDER PROGRAM_FOLDER CONTACT_SHEET_PNG
//
// MAIN_FOLDER receives the members of the main archive: each character's figure picture (cels
// 0 to 20 the eyes and mouth region for every mouth shape and blink, cel 21 the portrait with
// that region open), its mirrored picture one above for characters that face the other way on
// the right, its blink cue lists, and the face maker's piece catalogue. PROGRAM_FOLDER receives
// the face archive "1020000.prf" with the pieces and the default faces in "FaceCreator". The
// stock faces' pictures (the shell's premade face tables) go to MAIN_FOLDER too: cels 0 to 8
// the eyes region for each blink and glance, cel 9 the portrait.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/prf.h"
#include "kivlib/platform/resource.h"
#include "kivlib/platform/tex.h"
#include "kivlib/platform/texture.h"
#include "shell/characterfigures.h"
#include "shell/face.h"
#include "shell/facemakerresource.h"
#include "shell/shell.h"
#include "tools/faceart/animations.h"
#include "tools/faceart/catalogfaces.h"
#include "tools/faceart/draw.h"
#include "tools/faceart/facemakerart.h"
#include "tools/faceart/figures.h"
#include "tools/faceart/stockfaces.h"
#include "tools/look/outputfolder.h"

namespace fs = std::filesystem;
using namespace faceart;

namespace {

// The eyes, brows and mouth: the only part of a figure that changes.
constexpr int kRegionLeft = 30, kRegionTop = 20, kRegionRight = 78, kRegionBottom = 56;
const Frame kFigureFrame{FIGURE_WIDTH / 2.0, 33, 1.0};

std::vector<uint8_t> SpriteBytes(const std::vector<Picture>& cels) {
    TEX tex;
    for (const Picture& cel : cels)
        tex.AddCel(cel.pixels.data(), cel.width, cel.height, TEX_KIND_DIRECT, true);
    return tex.ToBytes();
}

bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    if (!WriteFileAtomically(path.c_str(), bytes.data(), bytes.size())) {
        std::fprintf(stderr, "faceart: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

Picture DrawWhole(const Face& face, const Expression& e) {
    Canvas canvas(FIGURE_WIDTH, FIGURE_HEIGHT);
    DrawFigure(canvas.Cr(), kFigureFrame, face, e);
    return canvas.Take();
}

Expression ExpressionOfCel(int cel) {
    Expression e;
    if (cel < MOUTH_SHAPES) e.mouth = cel;
    e.blink = BlinkOfCel(cel);
    return e;
}

// The 22 cels of a figure picture, as drawn facing left to right.
std::vector<Picture> FigureCels(const Face& face) {
    std::vector<Picture> cels;
    for (int cel = 0; cel < FIGURE_EXPRESSION_CELS; ++cel) {
        Picture p = DrawWhole(face, ExpressionOfCel(cel));
        KeepRect(p, kRegionLeft, kRegionTop, kRegionRight, kRegionBottom);
        cels.push_back(p);
    }
    Picture portrait = DrawWhole(face, Expression{});
    ClearRect(portrait, kRegionLeft, kRegionTop, kRegionRight, kRegionBottom);
    cels.push_back(portrait);
    return cels;
}

// Blink cue lists: {cel, ticks} pairs.
const std::vector<std::vector<uint8_t>> kBlinks = {
    {BLINK_HALF, 2, BLINK_CLOSED, 4, BLINK_HALF, 2},
    {BLINK_LOWERED, 2, BLINK_MOSTLY, 2, BLINK_CLOSED, 3, BLINK_MOSTLY, 2, BLINK_LOWERED, 2},
    {BLINK_HALF, 2, BLINK_CLOSED, 3, BLINK_HALF, 3, 0, 6, BLINK_HALF, 2, BLINK_CLOSED, 3, BLINK_HALF, 2},
    {BLINK_LOWERED, 4, BLINK_HALF, 6, BLINK_MOSTLY, 10, BLINK_HALF, 6, BLINK_LOWERED, 4},
};

bool WriteFigures(const fs::path& folder, std::vector<Picture>& sheetFigures,
                  std::vector<Picture>& sheetCels) {
    for (const CharacterFigure& figure : kCharacterFigures) {
        const Face face = CharacterFace(figure.name);
        const std::vector<Picture> cels = FigureCels(face);
        if (!WriteBytes(folder / (std::to_string(figure.base) + ".tex"), SpriteBytes(cels))) return false;
        if (figure.kind == 1) {
            std::vector<Picture> mirrored;
            for (const Picture& cel : cels) mirrored.push_back(MirrorPicture(cel));
            if (!WriteBytes(folder / (std::to_string(figure.base + 1) + ".tex"), SpriteBytes(mirrored)))
                return false;
        }
        for (int v = 0; v < figure.blinks; ++v)
            if (!WriteBytes(folder / (std::to_string(figure.base + v) + ".cds"), kBlinks[size_t(v)]))
                return false;
        // The figure as a seat shows it: the expression cel behind the portrait.
        Picture shown = cels[0];
        Composite(shown, cels[FIGURE_PORTRAIT_CEL], 0, 0);
        sheetFigures.push_back(shown);
        if (sheetCels.empty()) {
            for (int cel = 0; cel < FIGURE_EXPRESSION_CELS; ++cel) {
                Picture p = cels[size_t(cel)];
                Composite(p, cels[FIGURE_PORTRAIT_CEL], 0, 0);
                sheetCels.push_back(p);
            }
        }
    }
    return true;
}

// The expressions of a stock face's cels 0 to 8, as its blink lists use them: open, half shut,
// shut, mostly shut, lowered, glances left and right, brows raised looking up, and up and left.
Expression StockExpression(int cel) {
    Expression e;
    constexpr double kShut[] = {0, 0.5, 1.0, 0.8, 0.25};
    if (cel < 5) e.blink = kShut[cel];
    if (cel == 5) e.gazeX = -1.4;
    if (cel == 6) e.gazeX = 1.4;
    if (cel >= 7) {
        e.brow = 1;
        e.gazeY = -0.8;
    }
    if (cel == 8) e.gazeX = -1.0;
    return e;
}

constexpr int kStockExpressionCels = 9;

bool WriteStockFaces(const fs::path& folder, std::vector<Picture>& sheet) {
    std::vector<int32_t> written;
    for (int n = 0; n < kPremadeFaceRecords; ++n) {
        const PremadeFace record = GetPremadeFaceRecord(n);
        const Face face = StockFace(n);
        std::vector<Picture> cels;
        for (int cel = 0; cel < kStockExpressionCels; ++cel) {
            Picture p = DrawWhole(face, StockExpression(cel));
            KeepRect(p, kRegionLeft, kRegionTop, kRegionRight, kRegionBottom);
            cels.push_back(p);
        }
        Picture portrait = DrawWhole(face, Expression{});
        ClearRect(portrait, kRegionLeft, kRegionTop, kRegionRight, kRegionBottom);
        cels.push_back(portrait);
        // The face and talking-face pictures; one picture serves both when they are the same.
        for (int32_t picture : {record.nFace, record.nTalkingFace}) {
            if (picture <= 0 || std::find(written.begin(), written.end(), picture) != written.end()) continue;
            if (!WriteBytes(folder / (std::to_string(picture) + ".tex"), SpriteBytes(cels))) return false;
            written.push_back(picture);
        }
        Picture shown = cels[0];
        Composite(shown, portrait, 0, 0);
        sheet.push_back(shown);
    }
    return true;
}

const CharacterFigure* FindFigure(int id) {
    for (const CharacterFigure& figure : kCharacterFigures)
        if (figure.id == id) return &figure;
    return nullptr;
}

// Every animation: its keyframes as whole figures, mirrored one above for characters of kind 1,
// and a cue list per variant.
bool WriteAnimations(const fs::path& folder, std::vector<Picture>& sheet, std::vector<Picture>& closeups) {
    std::vector<std::string> wanted = {"PIE_IN_FACE", "BOXING_GLOVE", "ELECTRIC_SHOCK",
                                       "DRINK",       "THUMBS_UP",    "SLEEP"};
    for (const CharacterAnimation& animation : kCharacterAnimations) {
        const CharacterFigure* figure = FindFigure(animation.id);
        if (!figure) return false;
        const Face face = CharacterFace(figure->name);
        std::vector<Picture> cels;
        for (const Pose& pose : AnimationPoses(animation.name, face)) {
            Canvas canvas(FIGURE_WIDTH, FIGURE_HEIGHT);
            DrawPosedFigure(canvas.Cr(), kFigureFrame, face, pose);
            cels.push_back(canvas.Take());
        }
        if (!WriteBytes(folder / (std::to_string(animation.picture) + ".tex"), SpriteBytes(cels)))
            return false;
        if (figure->kind == 1) {
            std::vector<Picture> mirrored;
            for (const Picture& cel : cels) mirrored.push_back(MirrorPicture(cel));
            if (!WriteBytes(folder / (std::to_string(animation.picture + 1) + ".tex"), SpriteBytes(mirrored)))
                return false;
        }
        for (int v = 0; v < animation.variants; ++v)
            if (!WriteBytes(folder / (std::to_string(animation.picture + v) + ".cds"),
                            AnimationCues(v, animation.kind)))
                return false;
        // A few on the sheet, and the first of some kinds close up.
        if ((&animation - kCharacterAnimations) % 23 == 0)
            for (size_t i = 1; i < cels.size(); ++i) sheet.push_back(cels[i]);
        for (auto it = wanted.begin(); it != wanted.end(); ++it) {
            if (*it != animation.name) continue;
            closeups.push_back(cels.back());
            wanted.erase(it);
            break;
        }
    }
    return true;
}

void PutOnSheet(cairo_t* cr, const Picture& p, double x, double y) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int py = 0; py < p.height; ++py) {
        for (int px = 0; px < p.width; ++px) {
            const uint8_t* c = p.At(px, py);
            const uint32_t a = c[3];
            const uint32_t v = a << 24 | (c[0] * a / 255) << 16 | (c[1] * a / 255) << 8 | (c[2] * a / 255);
            std::memcpy(data + py * stride + px * 4, &v, 4);
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

bool WriteContactSheet(const char* path, const std::vector<Picture>& figures,
                       const std::vector<Picture>& cels, const std::vector<Picture>& faces,
                       const std::vector<Picture>& close) {
    const int columns = 9, cellW = FIGURE_WIDTH + 8, cellH = FIGURE_HEIGHT + 8;
    const int figureRows = (int(figures.size()) + columns - 1) / columns;
    const int zoomRowH = (kRegionBottom - kRegionTop) * 2 + 6;
    const int celRows = (int(cels.size()) + 9) / 10;
    const int faceRows = (int(faces.size()) + columns - 1) / columns;
    // Close-ups of a few figures at three times their size, to judge the drawing.
    const int closeups = int(close.size()), closeW = FIGURE_WIDTH * 3 + 8, closeH = FIGURE_HEIGHT * 3 + 8;
    const int width = columns * cellW + 8;
    const int closeRows = (closeups + width / closeW - 1) / (width / closeW);
    const int height = (figureRows + faceRows) * cellH + celRows * zoomRowH + closeRows * closeH + 32;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    SetColour(cr, look::kBaize);
    cairo_paint(cr);
    int y = 8;
    for (size_t i = 0; i < figures.size(); ++i)
        PutOnSheet(cr, figures[i], 8 + int(i % columns) * cellW, y + int(i / columns) * cellH);
    y += figureRows * cellH + 8;
    // One character's eyes and mouth in every cel, twice the size.
    const int zoomW = (kRegionRight - kRegionLeft) * 2 + 6, zoomH = (kRegionBottom - kRegionTop) * 2 + 6;
    const int perRow = (width - 8) / zoomW;
    for (size_t i = 0; i < cels.size(); ++i) {
        cairo_save(cr);
        cairo_translate(cr, 8 + double(i % size_t(perRow)) * zoomW, y + double(i / size_t(perRow)) * zoomH);
        cairo_rectangle(cr, 0, 0, zoomW - 6, zoomH - 6);
        cairo_clip(cr);
        cairo_scale(cr, 2, 2);
        cairo_translate(cr, -kRegionLeft, -kRegionTop);
        PutOnSheet(cr, cels[i], 0, 0);
        cairo_restore(cr);
    }
    y += celRows * zoomRowH + 8;
    for (size_t i = 0; i < faces.size(); ++i)
        PutOnSheet(cr, faces[i], 8 + int(i % columns) * cellW, y + int(i / columns) * cellH);
    y += faceRows * cellH + 8;
    const int perCloseRow = width / closeW;
    for (int i = 0; i < closeups; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 8 + (i % perCloseRow) * closeW, y + (i / perCloseRow) * closeH);
        cairo_scale(cr, 3, 3);
        PutOnSheet(cr, close[size_t(i)], 0, 0);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: faceart MAIN_FOLDER PROGRAM_FOLDER CONTACT_SHEET_PNG\n");
        return 2;
    }
    const fs::path mainFolder = argv[1], programFolder = argv[2];
    if (!look::EmptyOutputFolder(mainFolder, {"tex", "cds", "ini"}, "faceart")) return 1;
    std::vector<Picture> figures, cels, faces;
    if (!WriteFigures(mainFolder, figures, cels)) return 1;
    std::vector<Picture> animations, close;
    for (size_t i = 0; i < figures.size(); i += 10) close.push_back(figures[i]);
    if (!WriteAnimations(mainFolder, animations, close)) return 1;
    if (!WriteFacePieces(mainFolder, programFolder, faces)) return 1;
    if (!WriteCatalogueFaces(mainFolder, faces)) return 1;
    std::vector<Picture> stock;
    if (!WriteStockFaces(mainFolder, stock)) return 1;
    faces.insert(faces.begin(), stock.begin(), stock.end());
    faces.insert(faces.begin(), animations.begin(), animations.end());
    if (!WriteContactSheet(argv[3], figures, cels, faces, close)) {
        std::fprintf(stderr, "faceart: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
