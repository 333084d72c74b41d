// Build-time tool: draws the seats' name plaques and what hangs on them with Cairo in the
// project's look: the plaque and its highlighted flash, the small tag, the revenge button, the
// comment buttons of human and computer seats, and the sync viewer's list panel. One sprite per
// picture number.
//
//   plaqueart FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "shell/look/picturenumbers.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace {

// The plaque's size: name and number texts inside, the comment buttons on its lower corners.
constexpr int kPlaqueWidth = pictures::kPlaqueWidth;
constexpr int kPlaqueHeight = pictures::kPlaqueHeight;
constexpr int kTagSize = 18;
constexpr int kCommentWidth = 24;
constexpr int kCommentHeight = 20;
constexpr int kRevengeSize = 26;

enum Look { kNormal, kPressed, kDisabled, kHighlighted };

// Dark wood with a gold rim; highlighted, the wood warms and the rim glows.
std::vector<PlacedCel> Plaque(bool highlighted) {
    Picture plaque = look::Draw(kPlaqueWidth, kPlaqueHeight, [&](cairo_t* cr) {
        const double w = kPlaqueWidth, h = kPlaqueHeight;
        look::RoundedRect(cr, 0, 0, w, h, 8);
        look::SetColour(cr, look::kInk, 0.55);
        cairo_fill(cr);
        look::RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 7);
        const Colour top = highlighted ? look::Mix(look::kWoodLight, look::kGold, 0.45) : look::kWoodLight;
        const Colour bottom = highlighted ? look::Mix(look::kWood, look::kGoldDark, 0.5) : look::kWood;
        look::VerticalGradient(cr, 0, h, top, bottom);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kGold, highlighted ? 1.0 : 0.85);
        cairo_set_line_width(cr, highlighted ? 2.5 : 1.2);
        cairo_stroke(cr);
        // A faint grain across the wood.
        for (int y = 6; y < h - 4; y += 4) {
            cairo_move_to(cr, 6, y + 0.5);
            cairo_curve_to(cr, w * 0.3, y - 0.5, w * 0.7, y + 1.5, w - 6, y + 0.5);
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 0.08);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The inset where the name sits, and the rule under it.
        look::RoundedRect(cr, 6.5, 5.5, w - 13, 17, 4);
        cairo_set_source_rgba(cr, 0, 0, 0, highlighted ? 0.18 : 0.28);
        cairo_fill(cr);
        cairo_rectangle(cr, 14, 23, w - 28, 1);
        look::SetColour(cr, look::kGold, 0.45);
        cairo_fill(cr);
        // The top edge catches the light.
        cairo_move_to(cr, 9, 2.5);
        cairo_line_to(cr, w - 9, 2.5);
        look::SetColour(cr, look::kCream, highlighted ? 0.55 : 0.3);
        cairo_stroke(cr);
    });
    return {{plaque, 0, 0}};
}

// A small gold chip with a dark star.
std::vector<PlacedCel> Tag() {
    Picture tag = look::Draw(kTagSize, kTagSize, [](cairo_t* cr) {
        const double c = kTagSize / 2.0;
        cairo_arc(cr, c, c + 0.5, c - 0.5, 0, 2 * M_PI);
        look::SetColour(cr, look::kInk, 0.5);
        cairo_fill(cr);
        cairo_arc(cr, c, c, c - 1.5, 0, 2 * M_PI);
        look::VerticalGradient(cr, 1, kTagSize - 1, look::kGold, look::kGoldDark);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kCream);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        look::StarPath(cr, c, c + 0.5, 5.5, 2.3);
        look::SetColour(cr, look::kInk, 0.85);
        cairo_fill(cr);
    });
    return {{tag, 0, 0}};
}

// A round-cornered button body in a state, its face colour lighter when highlighted, darker and
// a pixel lower when pressed, faded when disabled.
void ButtonBody(cairo_t* cr, double w, double h, Look l, const Colour& face, const Colour& rim) {
    const double lift = l == kPressed ? 1 : 0;
    Colour top = look::Mix(face, look::kCream, 0.25), bottom = face;
    if (l == kPressed) top = look::Mix(face, look::kInk, 0.25), bottom = look::Mix(face, look::kInk, 0.4);
    if (l == kHighlighted)
        top = look::Mix(face, look::kCream, 0.45), bottom = look::Mix(face, look::kCream, 0.2);
    const double alpha = l == kDisabled ? 0.45 : 1.0;
    look::RoundedRect(cr, 0.5, 1.5, w - 1, h - 2, 6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4 * alpha);
    cairo_fill(cr);
    look::RoundedRect(cr, 0.5, 0.5 + lift, w - 1, h - 2, 6);
    look::VerticalGradient(cr, lift, h - 1 + lift, top, bottom, alpha);
    cairo_fill_preserve(cr);
    look::SetColour(cr, l == kHighlighted ? look::kGold : rim, alpha);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A face's mouth: a smile or a frown, with two eyes, centred on (cx, cy).
void FaceSign(cairo_t* cr, double cx, double cy, bool happy, const Colour& ink, double alpha) {
    look::SetColour(cr, ink, alpha);
    cairo_arc(cr, cx - 3.2, cy - 2.5, 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, cx + 3.2, cy - 2.5, 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
    if (happy)
        cairo_arc_negative(cr, cx, cy - 0.5, 5, M_PI * 0.85, M_PI * 0.15);
    else
        cairo_arc(cr, cx, cy + 6.5, 5, M_PI * 1.22, M_PI * 1.78);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A heart, whole or split, centred on (cx, cy).
void HeartSign(cairo_t* cr, double cx, double cy, bool whole, double alpha) {
    cairo_move_to(cr, cx, cy + 5.5);
    cairo_curve_to(cr, cx - 8, cy, cx - 5, cy - 7, cx, cy - 2.5);
    cairo_curve_to(cr, cx + 5, cy - 7, cx + 8, cy, cx, cy + 5.5);
    cairo_close_path(cr);
    look::SetColour(cr, whole ? look::kWineLight : look::Mix(look::kWine, look::kInk, 0.3), alpha);
    cairo_fill(cr);
    if (whole) return;
    cairo_move_to(cr, cx + 0.5, cy - 3);
    cairo_line_to(cr, cx - 1.5, cy);
    cairo_line_to(cr, cx + 1.5, cy + 1.5);
    cairo_line_to(cr, cx - 0.5, cy + 5);
    look::SetColour(cr, look::kCream, alpha);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

// Comment buttons: a human's on the game (a smile or a frown on deep blue), a computer
// character's on that character (a whole or a broken heart on cream).
std::vector<PlacedCel> CommentButton(bool computer, bool positive) {
    std::vector<PlacedCel> cels;
    for (Look l : {kNormal, kPressed, kDisabled, kHighlighted}) {
        Picture button = look::Draw(kCommentWidth, kCommentHeight, [&](cairo_t* cr) {
            const Colour face = computer ? look::Mix(look::kCream, look::kGold, 0.25) : look::kDeepBlueLight;
            ButtonBody(cr, kCommentWidth, kCommentHeight, l, face, look::kInk);
            const double lift = l == kPressed ? 1 : 0;
            const double alpha = l == kDisabled ? 0.45 : 1.0;
            if (computer)
                HeartSign(cr, kCommentWidth / 2.0, kCommentHeight / 2.0 - 0.5 + lift, positive, alpha);
            else
                FaceSign(cr, kCommentWidth / 2.0, kCommentHeight / 2.0 + lift, positive, look::kCream, alpha);
        });
        cels.push_back({button, 0, 0});
    }
    return cels;
}

// The revenge button: a red round button with a lightning bolt.
std::vector<PlacedCel> RevengeButton() {
    std::vector<PlacedCel> cels;
    for (Look l : {kNormal, kPressed, kDisabled, kHighlighted}) {
        Picture button = look::Draw(kRevengeSize, kRevengeSize, [&](cairo_t* cr) {
            ButtonBody(cr, kRevengeSize, kRevengeSize, l, look::kWine, look::kInk);
            const double lift = l == kPressed ? 1 : 0;
            cairo_move_to(cr, 15, 4 + lift);
            cairo_line_to(cr, 8, 14 + lift);
            cairo_line_to(cr, 12.5, 14 + lift);
            cairo_line_to(cr, 10, 22 + lift);
            cairo_line_to(cr, 18, 11 + lift);
            cairo_line_to(cr, 13.5, 11 + lift);
            cairo_close_path(cr);
            look::SetColour(cr, look::kGold, l == kDisabled ? 0.45 : 1.0);
            cairo_fill(cr);
        });
        cels.push_back({button, 0, 0});
    }
    return cels;
}

// The sync viewer's lists: a deep-blue panel with a dark well for 12 rows of 16 pixels that
// starts 7 right of and 24 below the corner, and a track for the scroll bar on the right.
std::vector<PlacedCel> ListPanel() {
    constexpr int kWidth = 306, kHeight = 224;
    Picture panel = look::Draw(kWidth, kHeight, [](cairo_t* cr) {
        look::RoundedRect(cr, 0.5, 0.5, kWidth - 1, kHeight - 1, 8);
        look::VerticalGradient(cr, 0, kHeight, look::kDeepBlueLight, look::kDeepBlue);
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kGold, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 6.5, 23.5, 276, 193);
        look::SetColour(cr, look::Mix(look::kDeepBlue, look::kInk, 0.55));
        cairo_fill_preserve(cr);
        look::SetColour(cr, look::kGold, 0.5);
        cairo_stroke(cr);
        cairo_rectangle(cr, 285.5, 23.5, 15, 193);
        look::SetColour(cr, look::Mix(look::kDeepBlue, look::kInk, 0.4));
        cairo_fill(cr);
        cairo_rectangle(cr, 12, 11, kWidth - 24, 1);
        look::SetColour(cr, look::kGold, 0.4);
        cairo_fill(cr);
    });
    return {{panel, 0, 0}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: plaqueart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    if (!look::EmptyOutputFolder(folder, {"tex"}, "plaqueart")) return 1;
    const std::vector<look::NumberedSprite> sprites = {
        {pictures::kPlaque, Plaque(false)},
        {pictures::kPlaqueAlternate, Plaque(true)},
        {pictures::kTurnTag, Tag()},
        {pictures::kRevengeButton, RevengeButton()},
        {pictures::kRevengeButtonOn, CommentButton(false, true)},
        {pictures::kRevengeButtonOff, CommentButton(false, false)},
        {pictures::kCommentButtonOn, CommentButton(true, true)},
        {pictures::kCommentButtonOff, CommentButton(true, false)},
        {pictures::kSyncViewerList, ListPanel()},
    };
    return look::WriteSprites(folder, sprites, "plaqueart", false) ? 0 : 1;
}
