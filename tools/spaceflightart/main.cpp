// Build-time tool: draws the SpaceFlight pictures with Cairo in the project's look: the table
// with each team's places, the card faces (distance, hazards, remedies, safeties), the card
// back, a pile's edge and the wheel picture.
//
//   spaceflightart FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Card/spaceflight/spaceflightpictures.h"
#include "tools/look/drawing.h"
#include "tools/look/outputfolder.h"
#include "tools/menuart/drawing.h"
#include "tools/menuart/wheel.h"

namespace fs = std::filesystem;
using look::Colour;
using look::PlacedCel;

namespace {

constexpr int kW = SPACE_FLIGHT_CARD_WIDTH;
constexpr int kH = SPACE_FLIGHT_CARD_HEIGHT;
constexpr Colour kCardPaper{250, 246, 234};
constexpr Colour kHazardRed{176, 36, 40};
constexpr Colour kRemedyGreen{34, 120, 64};
constexpr Colour kSpaceBlue{22, 40, 92};

// CardPictures fills this list through Add, and main hands it to WriteSprites afterwards. The
// wheel picture does not pass through it.
std::vector<look::NumberedSprite> g_sprites;

void Add(int number, std::vector<PlacedCel> cels) {
    g_sprites.push_back({number, std::move(cels)});
}

// cairo_stroke clears the current path, so a shape that needs both a fill and an outline must be
// built twice or filled first with cairo_fill_preserve. The width is in the units of the current
// transform, so it grows with any scaling the caller has set.
void Stroke(cairo_t* cr, const Colour& c, double width, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Uses up the path as Stroke does, so an arc that follows gets no line joining it to the old
// shape.
void Fill(cairo_t* cr, const Colour& c, double alpha = 1) {
    look::SetColour(cr, c, alpha);
    cairo_fill(cr);
}

// A small rocket pointing up and to the right, centred on (cx, cy).
void Rocket(cairo_t* cr, double cx, double cy, double s, const Colour& body) {
    // The rocket is drawn nose up about the origin and turned 45 degrees, which is clockwise
    // because y runs down the page. The restore at the end keeps the shift and the turn from
    // reaching the caller's next shapes.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 4);
    cairo_move_to(cr, 0, -14 * s);
    cairo_curve_to(cr, 6 * s, -8 * s, 6 * s, 4 * s, 5 * s, 8 * s);
    cairo_line_to(cr, -5 * s, 8 * s);
    cairo_curve_to(cr, -6 * s, 4 * s, -6 * s, -8 * s, 0, -14 * s);
    cairo_close_path(cr);
    Fill(cr, body);
    // Multiplying x by -1 and then by 1 mirrors one fin onto both flanks.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 5 * s, 2 * s);
        cairo_line_to(cr, side * 9 * s, 10 * s);
        cairo_line_to(cr, side * 4 * s, 8 * s);
        cairo_close_path(cr);
        Fill(cr, look::kWineLight);
    }
    cairo_arc(cr, 0, -4 * s, 2.2 * s, 0, 2 * M_PI);
    Fill(cr, look::kTextSky);
    // The flame starts at 9, just behind the flat tail at 8, and ends at 16. The rocket so runs
    // from -14 to 16 along its axis, which at scale 1.6 makes it 48 long.
    cairo_move_to(cr, -3 * s, 9 * s);
    cairo_line_to(cr, 0, 16 * s);
    cairo_line_to(cr, 3 * s, 9 * s);
    cairo_close_path(cr);
    Fill(cr, look::kGold);
    cairo_restore(cr);
}

// The icon of a hazard's kind (1 to 5), centred on (cx, cy), in the colour.
void KindIcon(cairo_t* cr, int rank, double cx, double cy, double s, const Colour& c) {
    // Offsets and line widths are multiples of s, so an icon keeps its proportions at any size. A
    // rank outside 1 to 4 falls through to the power symbol.
    switch (rank) {
        case 1:  // a crystal
            cairo_move_to(cr, cx, cy - 11 * s);
            cairo_line_to(cr, cx + 7 * s, cy - 3 * s);
            cairo_line_to(cr, cx, cy + 11 * s);
            cairo_line_to(cr, cx - 7 * s, cy - 3 * s);
            cairo_close_path(cr);
            Fill(cr, c);
            // The facet line is in the paper's colour to show against the solid crystal, so it has
            // to follow the fill.
            cairo_move_to(cr, cx - 7 * s, cy - 3 * s);
            cairo_line_to(cr, cx + 7 * s, cy - 3 * s);
            Stroke(cr, kCardPaper, 1.2 * s);
            break;
        case 2:  // a rift: a jagged crack
            cairo_move_to(cr, cx - 3 * s, cy - 12 * s);
            cairo_line_to(cr, cx + 4 * s, cy - 4 * s);
            cairo_line_to(cr, cx - 3 * s, cy + 1 * s);
            cairo_line_to(cr, cx + 5 * s, cy + 12 * s);
            Stroke(cr, c, 3 * s);
            break;
        case 3:  // mutiny: a raised fist, as a block with fingers
            look::RoundedRect(cr, cx - 7 * s, cy - 4 * s, 14 * s, 14 * s, 3 * s);
            Fill(cr, c);
            for (int i = 0; i < 4; ++i) {
                // Fingers are 3.2 wide and 3.6 apart, so the fourth runs from 3.8 to 7 and ends
                // flush with the palm's right edge. They reach down to -3, one unit into the palm
                // that begins at -4, which leaves no seam.
                look::RoundedRect(cr, cx - 7 * s + i * 3.6 * s, cy - 10 * s, 3.2 * s, 7 * s, 1.4 * s);
                Fill(cr, c);
            }
            break;
        case 4:  // the warp drive: a speed gauge
            // With y running down, angles grow clockwise, so pi to 2 pi is the upper half of the
            // circle.
            cairo_arc(cr, cx, cy + 4 * s, 11 * s, M_PI, 2 * M_PI);
            Stroke(cr, c, 2.5 * s);
            cairo_move_to(cr, cx, cy + 4 * s);
            cairo_line_to(cr, cx + 8 * s, cy - 4 * s);
            Stroke(cr, c, 2.5 * s);
            break;
        default:  // the engines: a power symbol
            // The arc stops 0.6 radians short of the top on either side, leaving a gap of 1.2
            // radians for the upright bar.
            cairo_arc(cr, cx, cy, 10 * s, -M_PI / 2 + 0.6, 3 * M_PI / 2 - 0.6);
            Stroke(cr, c, 2.8 * s);
            cairo_move_to(cr, cx, cy - 12 * s);
            cairo_line_to(cr, cx, cy - 1 * s);
            Stroke(cr, c, 2.8 * s);
            break;
    }
}

// The shield of a safety, about (cx, cy).
void Shield(cairo_t* cr, double cx, double cy, double s, const Colour& c) {
    cairo_move_to(cr, cx, cy - 14 * s);
    cairo_curve_to(cr, cx + 8 * s, cy - 10 * s, cx + 12 * s, cy - 11 * s, cx + 12 * s, cy - 11 * s);
    cairo_curve_to(cr, cx + 12 * s, cy + 4 * s, cx + 6 * s, cy + 11 * s, cx, cy + 15 * s);
    cairo_curve_to(cr, cx - 6 * s, cy + 11 * s, cx - 12 * s, cy + 4 * s, cx - 12 * s, cy - 11 * s);
    cairo_curve_to(cr, cx - 12 * s, cy - 11 * s, cx - 8 * s, cy - 10 * s, cx, cy - 14 * s);
    cairo_close_path(cr);
    Fill(cr, c);
}

void CardBody(cairo_t* cr, const Colour& paper) {
    // The half-unit inset puts the middle of the one-unit outline on pixel centres, so it fills
    // the outermost pixels and is not cut off at the picture's edge. The fill preserves the path
    // for Stroke.
    look::RoundedRect(cr, 0.5, 0.5, kW - 1, kH - 1, 5);
    look::SetColour(cr, paper);
    cairo_fill_preserve(cr);
    Stroke(cr, look::kInk, 1, 0.8);
}

// A band at the top of a face with the card's short word.
void Band(cairo_t* cr, const Colour& c, const char* word) {
    cairo_save(cr);
    // Clipping to the same outline as CardBody rounds the band's upper corners; a plain rectangle
    // would spill past them. The restore lifts the clip before the word is drawn.
    look::RoundedRect(cr, 0.5, 0.5, kW - 1, kH - 1, 5);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, kW, 17);
    Fill(cr, c);
    cairo_restore(cr);
    look::CentredText(cr, word, kW / 2.0, 9, 11, look::kTextCream, c, 0, false);
}

// The word tables are indexed by rank - 1 and share their order with the cases of KindIcon: rank 1
// gives EMPTY, FUEL and MINES, each with the crystal. Reordering one table alone would put a word
// over the wrong icon.
const char* const kHazardWords[5] = {"EMPTY", "RIFT", "MUTINY", "LIMIT", "STOP"};
const char* const kRemedyWords[5] = {"FUEL", "TORPS", "BRIG", "WARP", "GO"};
const char* const kSafetyWords[4] = {"MINES", "CHART", "PHASER", "DRIVE"};
const char* const kDistances[5] = {"25", "50", "75", "100", "200"};

// Draws from (0, 0) in card units, so a caller can shift or scale the card first, as WriteWheel
// does. Kinds 1, 2 and 3 are distance, hazard and remedy, and any other kind is drawn as a safety.
// The rank is not checked: it must be 1 to 5, or 1 to 4 for a safety, to stay inside the word
// tables.
void DrawFace(cairo_t* cr, int kind, int rank) {
    {
        if (kind == 1) {
            CardBody(cr, kCardPaper);
            Band(cr, kSpaceBlue, "LY");
            // Ranks 4 and 5 are the three-digit 100 and 200, which take the smaller size.
            look::CentredText(cr, kDistances[rank - 1], kW / 2.0, 36, rank >= 4 ? 19 : 22, kSpaceBlue,
                              kSpaceBlue, 0);
            // More light years, more stars along the bottom.
            for (int i = 0; i < rank; ++i) {
                // Subtracting half of rank - 1 centres the row: rank 2 gives offsets -4 and 4,
                // rank 5 gives -16 to 16. Dividing by 2.0 matters, since integer division would
                // push even counts off centre.
                look::StarPath(cr, kW / 2.0 + (i - (rank - 1) / 2.0) * 8, 59, 3.5, 1.5);
                Fill(cr, look::kGoldDark);
            }
            return;
        }
        if (kind == 2) {
            CardBody(cr, kCardPaper);
            Band(cr, kHazardRed, kHazardWords[rank - 1]);
            KindIcon(cr, rank, kW / 2.0, 44, 1.1, look::kInk);
            // The red stroke across the icon.
            cairo_arc(cr, kW / 2.0, 44, 15, 0, 2 * M_PI);
            Stroke(cr, kHazardRed, 2.5);
            // The ends lie about 14.9 from the centre (10 across, 11 down), so the stroke just
            // meets the ring of radius 15.
            cairo_move_to(cr, kW / 2.0 - 10, 33);
            cairo_line_to(cr, kW / 2.0 + 10, 55);
            Stroke(cr, kHazardRed, 2.5);
            return;
        }
        if (kind == 3) {
            CardBody(cr, kCardPaper);
            Band(cr, kRemedyGreen, kRemedyWords[rank - 1]);
            // The disc has the centre and radius of the hazard's ring, so a remedy lines up with
            // the hazard whose icon it shares. It goes down before the icon, which it would
            // otherwise cover.
            cairo_arc(cr, kW / 2.0, 44, 15, 0, 2 * M_PI);
            Fill(cr, look::Mix(kRemedyGreen, kCardPaper, 0.75));
            KindIcon(cr, rank, kW / 2.0, 44, 1.1, kRemedyGreen);
            return;
        }
        CardBody(cr, look::Mix(look::kGold, kCardPaper, 0.55));
        Band(cr, look::kGoldDark, kSafetyWords[rank - 1]);
        Shield(cr, kW / 2.0, 45, 1.15, kSpaceBlue);
        KindIcon(cr, rank == 4 ? 4 : rank, kW / 2.0, 44, 0.65, look::kTextGold);
    }
}

Picture Face(int kind, int rank) {
    return look::Draw(kW, kH, [&](cairo_t* cr) { DrawFace(cr, kind, rank); });
}

Picture Back() {
    return look::Draw(kW, kH, [](cairo_t* cr) {
        look::RoundedRect(cr, 0.5, 0.5, kW - 1, kH - 1, 5);
        look::VerticalGradient(cr, 0, kH, look::kDeepBlueLight, kSpaceBlue);
        // Keeps the rounded path after the gradient fill, so that Stroke can outline the same
        // shape.
        cairo_fill_preserve(cr);
        Stroke(cr, look::kInk, 1, 0.8);
        look::RoundedRect(cr, 4, 4, kW - 8, kH - 8, 3);
        Stroke(cr, look::kGold, 1.2);
        const double stars[][3] = {{12, 14, 1.2}, {38, 20, 1.0}, {30, 60, 1.3}, {10, 52, 0.9}, {41, 46, 1.1}};
        for (const auto& star : stars) {
            cairo_arc(cr, star[0], star[1], star[2], 0, 2 * M_PI);
            Fill(cr, look::kTextCream);
        }
        Rocket(cr, kW / 2.0, kH / 2.0, 1.1, look::kCream);
    });
}

Picture Edge() {
    return look::Draw(kW + 2, kH + 2, [](cairo_t* cr) {
        // The picture is two units larger than a card each way, and the shape stops half a unit
        // short of its border.
        look::RoundedRect(cr, 0.5, 0.5, kW + 1, kH + 1, 6);
        Fill(cr, look::kInk, 0.45);
    });
}

// An empty place on the table: a faint outline of a card.
void Place(cairo_t* cr, double x, double y, const char* label) {
    look::RoundedRect(cr, x + 0.5, y + 0.5, kW - 1, kH - 1, 5);
    Fill(cr, look::kInk, 0.18);
    look::RoundedRect(cr, x + 0.5, y + 0.5, kW - 1, kH - 1, 5);
    Stroke(cr, look::kGold, 1, 0.35);
    // A null label leaves the place blank, as for the safeties.
    if (label)
        look::CentredText(cr, label, x + kW / 2.0, y + kH / 2.0, 11, look::kTextCreamShade, look::kInk, 0,
                          false);
}

// A team's panel, tinted in its colour: deep blue for team 1, wine for team 2.
void Panel(cairo_t* cr, double x, double y, double w, double h, const Colour& tint) {
    look::RoundedRect(cr, x, y, w, h, 12);
    Fill(cr, tint, 0.45);
    look::RoundedRect(cr, x, y, w, h, 12);
    Stroke(cr, look::kGoldDark, 1.5, 0.8);
}

// Later shapes cover earlier ones, so the order is baize, glow, stars, panels and only then the
// places and rockets that sit on them.
Picture Table() {
    return look::Draw(800, 600, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 800, 600);
        look::SetColour(cr, look::kBaize);
        cairo_fill(cr);
        // 520 is a little more than the 500 from the centre to a corner of the 800 by 600 table.
        look::Glow(cr, 400, 300, 520, look::kBaizeLight, 0.8);
        cairo_rectangle(cr, 0, 0, 800, 600);
        cairo_fill(cr);
        // A few faint stars over the baize.
        for (int i = 0; i < 90; ++i) {
            // The remainders scatter the stars without a random generator, so each build draws the
            // same sky: star 0 is at (31, 17), and star 6 wraps from x 856 to 56.
            const double x = std::fmod(i * 137.5 + 31, 800.0), y = std::fmod(i * 89.3 + 17, 600.0);
            cairo_arc(cr, x, y, 0.6 + (i % 3) * 0.35, 0, 2 * M_PI);
            Fill(cr, look::kTextCream, 0.18);
        }
        // Team 1 plays from the bottom left, team 2 from the top right.
        Panel(cr, 36, 318, 270, 230, look::kDeepBlue);
        Panel(cr, 494, 24, 270, 230, look::kWine);
        look::CentredText(cr, "Team 1", 130, 334, 13, look::kTextGold, look::kInk, 2);
        look::CentredText(cr, "Team 2", 670, 240, 13, look::kTextGold, look::kInk, 2);
        // The first index is the team, 0 for team 1. In the pile tables the second index is 0 for
        // the LY pile and 1 for the unlabelled one.
        const int safetyX[2] = {52, 615}, safetyY[2] = {352, 58};
        const int pileX[2][2] = {{242, 242}, {504, 505}}, pileY[2][2] = {{433, 334}, {59, 159}};
        for (int team = 0; team < 2; ++team) {
            // The slots form a two by two grid, 80 apart, filled row by row: team 1 gets (52,
            // 352), (132, 352), (52, 432) and (132, 432).
            for (int slot = 0; slot < 4; ++slot)
                Place(cr, safetyX[team] + (slot % 2) * 80, safetyY[team] + (slot / 2) * 80, nullptr);
            Place(cr, pileX[team][0], pileY[team][0], "LY");
            Place(cr, pileX[team][1], pileY[team][1], nullptr);
        }
        Place(cr, 371, 245, nullptr);
        // The status panels of the two ships, in their team's colour, each by its own board and
        // clear of the draw pile (its stack drawn from 362 to 420).
        Panel(cr, 124, 224, 232, 56, look::kDeepBlue);
        Panel(cr, 441, 262, 232, 56, look::kWine);
        look::RoundedRect(cr, 312, 345, 230, 64, 10);
        Fill(cr, look::kInk, 0.22);
        Rocket(cr, 160, 430, 1.6, look::kCream);
        Rocket(cr, 700, 150, 1.6, look::kCream);
    });
}

void CardPictures() {
    Add(SPACE_FLIGHT_TABLE_PICTURE, {{Table(), 0, 0}});
    Add(SPACE_FLIGHT_BACK_VIEW, {{Back(), 0, 0}});
    Add(SPACE_FLIGHT_EDGE_VIEW, {{Edge(), 0, 0}});
    // A row of 13 cels per kind; the cels past a kind's ranks stay empty.
    const int ranks[4] = {5, 5, 5, 4};
    // A face's index from 0 is (kind - 1) * SPACE_FLIGHT_FACE_ROW + rank - 1, so with 13 to a row
    // hazard 3 is cel 15. The 1 by 1 fillers hold the unused positions; leaving them out would
    // shift the kinds that follow.
    std::vector<PlacedCel> faces;
    for (int kind = 1; kind <= 4; ++kind)
        for (int rank = 1; rank <= SPACE_FLIGHT_FACE_ROW; ++rank)
            faces.push_back(
                {rank <= ranks[kind - 1] ? Face(kind, rank) : look::Draw(1, 1, [](cairo_t*) {}), 0, 0});
    Add(SPACE_FLIGHT_FACE_VIEW, std::move(faces));
}

// The wheel picture: a rocket over a 200 and a safety.
bool WriteWheel(const fs::path& folder) {
    return menuart::WriteWheelPicture(
        folder, SPACE_FLIGHT_WHEEL_PICTURE,
        [](cairo_t* cr, double cx, double cy, double scale) {
            cairo_save(cr);
            cairo_translate(cr, cx - 1.9 * kW * scale, cy - 0.8 * kH * scale);
            cairo_scale(cr, 1.6 * scale, 1.6 * scale);
            // Pairs of kind and rank as DrawFace takes them: the 200 and the DRIVE safety.
            const int cards[2][2] = {{1, 5}, {4, 4}};
            for (int i = 0; i < 2; ++i) {
                cairo_save(cr);
                // This shift is in card units, before the 1.6 enlargement, so the gap of 8 between
                // the cards comes out as 12.8 * scale.
                cairo_translate(cr, i * (kW + 8), i * 6);
                DrawFace(cr, cards[i][0], cards[i][1]);
                cairo_restore(cr);
            }
            cairo_restore(cr);
            // Drawn after the restore because its position and size are in the wheel's own
            // coordinates. Its centre lies as far right of cx as the first card's left edge lies
            // to the left.
            Rocket(cr, cx + 1.9 * kW * scale, cy - 0.1 * kH * scale, 2.4 * scale, look::kCream);
        },
        "SpaceFlight");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: spaceflightart FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // Comes before the writers, since both of them put their output in this folder.
    if (!look::EmptyOutputFolder(folder, {"tex"}, "spaceflightart")) return 1;
    // Must run before WriteSprites, which would otherwise get an empty list.
    CardPictures();
    if (!look::WriteSprites(folder, g_sprites, "spaceflightart", false)) return 1;
    return WriteWheel(folder) ? 0 : 1;
}
