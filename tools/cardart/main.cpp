// Build-time tool: rasterises the card faces, jokers and backs from the SVG decks Debian packages
// (gnome-cards-data, kdegames-card-data-kf5), draws the backs those decks lack, and writes one
// sprite (".tex") per picture number into a folder for the main archive.
//
//   cardart OUTPUT_FOLDER GNOME_CARDS_FOLDER KDE_CARDDECKS_FOLDER
//
// A face set is one picture of 54 frames (clubs, diamonds, hearts, spades from two to ace, the
// red joker, the black joker); its four variants are the seat sides: upright (South), turned a
// quarter clockwise (West), half a turn (North), a quarter counter-clockwise (East). A back's
// frame k is the back turned k quarters counter-clockwise: frame 0, which piles use, stands
// upright, and the side seats' face-down cards (drawn with the opposite seat's number) lie the
// same way as their faces.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/tex.h"
#include "kivlib/platform/texture.h"
#include "shell/card/cardpictures.h"
#include "shell/look/picturenumbers.h"
#include "tools/cardart/cardindex.h"
#include "tools/cardart/drawnbacks.h"
#include "tools/cardart/svgdeck.h"
#include "tools/cardart/tablefelts.h"
#include "tools/look/outputfolder.h"

namespace fs = std::filesystem;

namespace {

// Picks the command-line folder a deck's path is relative to. DeckShelf::Get also derives the
// layout from it: Gnome decks are read as Grid sheets, Kde decks as Elements.
enum class Root { Gnome, Kde };

// One row for each deck file. Get searches the table from the top and stops at the first match, so
// two rows with the same key would leave the second one unreachable.
struct DeckFile {
    // The name by which kFaceDesigns and kBacks ask for this deck. It must match exactly, letter
    // case included.
    const char* key;
    Root root;
    const char* path;
    // Counted in target pixels on each side, not in document units. SvgDeck::Render applies it
    // only in the Elements layout, so the Gnome rows carry 0.
    double inset;  // KDE decks whose card boxes leave out half of the outline
};

// clang-format off
const DeckFile kDecks[] = {
    {"standard",        Root::Kde,   "svg-standard/standard.svgz",                   0.5},
    {"nicu-white",      Root::Kde,   "svg-nicu-white/white.svgz",                    0},
    {"penguins",        Root::Kde,   "svg-penguins/penguins.svgz",                   0.5},
    {"gm-paris",        Root::Kde,   "svg-gm-paris/paris.svgz",                      0.5},
    {"egyptians",       Root::Kde,   "svg-ancient-egyptians/Ancient_Egyptians.svgz", 0.5},
    {"oxygen",          Root::Kde,   "svg-oxygen/oxygen.svgz",                       0.5},
    {"oxygen-air",      Root::Kde,   "svg-oxygen-air/oxygen-air.svgz",               0.5},
    {"oxygen-white",    Root::Kde,   "svg-oxygen-white/oxygen-white.svgz",           0.5},
    {"dondorf",         Root::Kde,   "svg-dondorf/dondorf.svgz",                     0.5},
    {"jolly-royal",     Root::Kde,   "svg-jolly-royal/jolly-royal.svgz",             0.5},
    {"anglo_poker",     Root::Gnome, "anglo_poker.svgz",                             0},
    {"tango",           Root::Gnome, "tango.svgz",                                   0},
    {"paris",           Root::Gnome, "paris.svgz",                                   0},
    {"rheinland",       Root::Gnome, "rheinland.svgz",                               0},
    {"tarocco",         Root::Gnome, "tarocco.svgz",                                 0},
    {"simplistic",      Root::Gnome, "simplistic.svgz",                              0},
    {"anglo_modern",    Root::Gnome, "anglo_modern.svgz",                            0},
    {"atlasnye",        Root::Gnome, "\xd0\x90\xd1\x82\xd0\xbb\xd0\xb0\xd1\x81\xd0\xbd\xd1\x8b\xd0\xb5.svgz", 0},
    {"slavic_costumes", Root::Gnome, "slavic_costumes.svgz",                         0},
    {"ancient_french",  Root::Gnome, "ancient_french.svgz",                          0},
    {"berlin",          Root::Gnome, "berlin.svgz",                                  0},
    {"plastic",         Root::Gnome, "plastic.svgz",                                 0},
    {"bellot",          Root::Gnome, "bellot.svgz",                                  0},
    {"tigullio",        Root::Gnome, "tigullio.svgz",                                0},
    {"lattmann",        Root::Gnome, "lattmann.svgz",                                0},
    {"swiss",           Root::Gnome, "swiss-xvii.svgz",                              0},
};

// The card-face designs 0 (standard), 1 (jumbo index), 2 (Halloween), 3 (generic): the deck of
// the faces, the deck that lends the jokers, and where the faces' deck draws its index.
struct FaceDesign {
    // Both names are keys of kDecks, not file names.
    const char* faces;
    // May name the same deck as the faces, as nicu-white does. The shelf then hands out one
    // SvgDeck for both.
    const char* jokers;
    // Measured on the upright card, since RenderFaces passes it to FitCardIndex before any
    // turning. Jokers are not fitted.
    CardIndexBox index;
};
// The position in the table is the design number that main uses for the picture offset. The table
// needs exactly one row for each design: a missing row would still compile and leave null deck
// names, from which Get's std::string key cannot be built.
const FaceDesign kFaceDesigns[kNumCardFrontDesigns] = {
    {"standard",   "anglo_poker", {2, 2, 12, 31, 11}},
    {"nicu-white", "nicu-white",  {2, 2, 19, 45, 13}},
    {"penguins",   "tango",       {2, 2, 15, 28, 11}},
    {"gm-paris",   "paris",       {2, 2, 12, 25, 11}},
};

// The 35 card backs by design number: a deck's back element, or a design drawn here.
struct BackSource {
    // Used only in the error message when a deck's back cannot be rendered.
    const char* name;
    const char* deck;  // null: drawn
    // The element's id without the leading #, which Render adds. For a Grid deck it has to be
    // "back", the only back that SvgDeck::GridCell can place. An Elements deck may use another id,
    // as "back_c5" of nicu-white does.
    const char* id;
    // This and the colours are read only when deck is null. The empty braces in the deck rows are
    // value-initialised to the first design, Argyle, and have no effect there.
    BackDesign design;
    BackColours colours;
};
// Row k becomes pictures kFirstCardBack + k and its twin, so the order of rows is part of the
// numbering. A row inserted in the middle would shift the number of each back after it. Argyle
// blue is k = 0, argyle red k = 1.
const BackSource kBacks[kNumCardBacks] = {
    {"argyle blue",    "rheinland",       "back",    {}, {}},
    {"argyle red",     nullptr,           nullptr,   BackDesign::Argyle,     {{120, 20, 30}, {176, 40, 48}, {226, 196, 160}}},
    {"autumn leaves",  nullptr,           nullptr,   BackDesign::Leaves,     {{96, 58, 30}, {214, 112, 38}, {166, 48, 28}}},
    {"camouflage",     nullptr,           nullptr,   BackDesign::Camouflage, {{92, 102, 60}, {60, 72, 40}, {140, 126, 84}}},
    {"collage",        "tarocco",         "back",    {}, {}},
    {"cubist cafe",    "simplistic",      "back",    {}, {}},
    {"daisies blue",   nullptr,           nullptr,   BackDesign::Daisies,    {{24, 60, 140}, {80, 130, 210}, {}}},
    {"daisies green",  nullptr,           nullptr,   BackDesign::Daisies,    {{26, 96, 44}, {90, 170, 90}, {}}},
    {"daisies orange", nullptr,           nullptr,   BackDesign::Daisies,    {{190, 80, 10}, {246, 160, 60}, {}}},
    {"daisies purple", nullptr,           nullptr,   BackDesign::Daisies,    {{70, 30, 110}, {150, 100, 200}, {}}},
    {"daisies red",    nullptr,           nullptr,   BackDesign::Daisies,    {{130, 18, 28}, {210, 70, 70}, {}}},
    {"eye of Ra",      "egyptians",       "back",    {}, {}},
    {"green thumb",    "oxygen",          "back",    {}, {}},
    {"groovy pad",     "anglo_modern",    "back",    {}, {}},
    {"Dravo blue",     nullptr,           nullptr,   BackDesign::Dravo,      {look::kDeepBlue, look::kDeepBlueLight, {90, 120, 190}}},
    {"Dravo red",      nullptr,           nullptr,   BackDesign::Dravo,      {{96, 14, 24}, look::kWineLight, {200, 90, 90}}},
    {"ormolune",       "atlasnye",        "back",    {}, {}},
    {"caravanto",      "slavic_costumes", "back",    {}, {}},
    {"quillora",       "ancient_french",  "back",    {}, {}},
    {"northwest",      "oxygen-air",      "back",    {}, {}},
    {"parisienne",     "gm-paris",        "back",    {}, {}},
    {"planets",        nullptr,           nullptr,   BackDesign::Planets,    {{16, 22, 60}, {200, 110, 50}, {40, 90, 180}}},
    {"prairie",        "dondorf",         "back",    {}, {}},
    {"progress",       "standard",        "back",    {}, {}},
    {"rainy day",      "oxygen-white",    "back",    {}, {}},
    {"rose",           "berlin",          "back",    {}, {}},
    {"schprockets",    nullptr,           nullptr,   BackDesign::Sprockets,  {{24, 56, 64}, {170, 176, 184}, {184, 110, 60}}},
    {"stay tuned",     nullptr,           nullptr,   BackDesign::TestCard,   {{24, 24, 28}, {}, {}}},
    {"stripes",        "plastic",         "back",    {}, {}},
    {"treasure",       "jolly-royal",     "back",    {}, {}},
    {"trojan horse",   "bellot",          "back",    {}, {}},
    {"monster castle", "swiss",           "back",    {}, {}},
    {"spade",          "nicu-white",      "back_c5", {}, {}},
    {"dots",           "tigullio",        "back",    {}, {}},
    {"lounge",         "lattmann",        "back",    {}, {}},
};
// clang-format on

class DeckShelf {
public:
    // The shelf opens a deck at its first request and keeps it open for the rest of the run,
    // because several tables share decks: nicu-white supplies faces, jokers and the spade back,
    // yet is parsed once.
    DeckShelf(std::string gnome, std::string kde) : m_gnome(std::move(gnome)), m_kde(std::move(kde)) {}

    // Returns a borrowed pointer that stays valid as long as the shelf does: the map owns each
    // deck through a unique_ptr, so later insertions do not move it. Returns null, with a message
    // already printed, when the key is unknown or the file cannot be opened.
    SvgDeck* Get(const std::string& key) {
        auto found = m_open.find(key);
        if (found != m_open.end()) return found->second.get();
        for (const DeckFile& file : kDecks) {
            if (key != file.key) continue;
            auto deck = std::make_unique<SvgDeck>();
            const bool gnome = file.root == Root::Gnome;
            // Gives, for example, the KDE folder + "/" + "svg-oxygen/oxygen.svgz". Either folder
            // may be passed with or without a trailing slash.
            const std::string path = (gnome ? m_gnome : m_kde) + "/" + file.path;
            // Open prints the reason itself, so nothing is added here. The half-opened deck is
            // released with the unique_ptr.
            if (!deck->Open(path, gnome ? SvgDeck::Layout::Grid : SvgDeck::Layout::Elements, file.inset))
                return nullptr;
            // Stored only once it has opened, so the map never holds an unusable deck, and a
            // failed key would be tried afresh at the next request.
            return (m_open[key] = std::move(deck)).get();
        }
        // Reached only when the whole table was searched without a match, which means a key in
        // kFaceDesigns or kBacks is misspelt or lacks its row.
        std::fprintf(stderr, "cardart: no deck named %s\n", key.c_str());
        return nullptr;
    }

private:
    std::string m_gnome, m_kde;
    std::map<std::string, std::unique_ptr<SvgDeck>> m_open;
};

// Both sprite writers end here. The picture number is the whole file name, so number 12 becomes
// "12.tex". A failure is reported here with its path, and callers only pass the false on.
bool WriteTex(const fs::path& folder, int number, const TEX& tex) {
    const std::vector<uint8_t> bytes = tex.ToBytes();
    const std::string path = (folder / (std::to_string(number) + ".tex")).string();
    if (!WriteFileAtomically(path.c_str(), bytes.data(), bytes.size())) {
        std::fprintf(stderr, "cardart: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The order of cels is the order of frames in the sprite, so callers must fill the vector in frame
// order. Each cel carries its own width and height, which lets turned pictures go through here
// too.
bool WriteSprite(const fs::path& folder, int number, const std::vector<Picture>& cels) {
    TEX tex;
    for (const Picture& cel : cels)
        tex.AddCel(cel.pixels.data(), cel.width, cel.height, TEX_KIND_DIRECT, false);
    return WriteTex(folder, number, tex);
}

// A whole-window picture in 256 colours: the engine takes an indexed picture as opaque, so a
// plane with it as its background draws.
constexpr int kIndexedKind = 4;

// The order of the steps matters: the picture's colours are gathered first, the palette is built
// from them, and only then is the cel added as indexes into that palette.
bool WriteIndexedPicture(const fs::path& folder, int number, const Picture& picture) {
    TEX tex;
    tex.AddColors(picture.pixels.data(), picture.width, picture.height);
    tex.BuildPalette();
    tex.AddCel(picture.pixels.data(), picture.width, picture.height, kIndexedKind, false);
    return WriteTex(folder, number, tex);
}

// The 54 upright faces of a design in frame order.
bool RenderFaces(DeckShelf& shelf, const FaceDesign& design, std::vector<Picture>& faces) {
    SvgDeck* deck = shelf.Get(design.faces);
    SvgDeck* jokers = shelf.Get(design.jokers);
    // Get has already said which deck failed.
    if (!deck || !jokers) return false;
    // Sized before the loops because faces are stored by frame number, not appended. It also drops
    // whatever the caller's vector held.
    faces.assign(kCardSetFrames, Picture());
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        for (int rank = TWO; rank <= ACEHIGH; ++rank) {
            // The frame comes from the card itself rather than from a running count, so the order
            // lives in GetCardSetFrame alone. In the order given at the top, the two of diamonds
            // follows thirteen clubs and is frame 13.
            const int frame = GetCardSetFrame(MakeCard(rank, suit));
            // The ace is last in frame order but first in the decks' naming, so ACEHIGH is passed
            // as 1. The ace of spades becomes "spade_1" in a Grid deck and "1_spade" in an
            // Elements deck.
            const std::string id = deck->CardId(suit, rank == ACEHIGH ? 1 : rank);
            if (!deck->Render(id, kCardWidth, kCardHeight, faces[size_t(frame)])) {
                std::fprintf(stderr, "cardart: %s has no %s\n", deck->GetPath().c_str(), id.c_str());
                return false;
            }
            // Works in place on the upright face. It has to come before WriteFaceSet makes the
            // turned copies, so that all four variants show the same index.
            FitCardIndex(faces[size_t(frame)], suit, rank, design.index);
        }
    }
    // A joker has a colour but no real suit: DIAMONDS stands for the red one and CLUBS for the
    // black one. CardId and GetCardSetFrame both get the same pair, so picture and frame agree.
    for (int suit : {DIAMONDS, CLUBS}) {
        const int frame = GetCardSetFrame(MakeCard(JOKER, suit));
        if (!jokers->Render(jokers->CardId(suit, JOKER), kCardWidth, kCardHeight, faces[size_t(frame)])) {
            std::fprintf(stderr, "cardart: %s has no jokers\n", jokers->GetPath().c_str());
            return false;
        }
    }
    return true;
}

// Writes four files, picture to picture + 3, each with the full set of frames. Sets must therefore
// start at least kCardVariants numbers apart, or one would overwrite part of another.
bool WriteFaceSet(const fs::path& folder, int picture, const std::vector<Picture>& faces) {
    for (int variant = 0; variant < kCardVariants; ++variant) {
        std::vector<Picture> cels;
        // A positive count turns clockwise, so variant 1 is West's and variant 3, three quarters
        // clockwise, is East's quarter counter-clockwise. Odd variants swap the width and height
        // of the cel.
        for (const Picture& face : faces) cels.push_back(RotateQuarterTurns(face, variant));
        if (!WriteSprite(folder, picture + variant, cels)) return false;
    }
    return true;
}

// Unlike a face set, the four directions of a back are frames of a single file.
bool WriteBack(const fs::path& folder, int number, const Picture& upright) {
    std::vector<Picture> cels;
    // The minus sign makes the turns counter-clockwise, the opposite of WriteFaceSet. Frame 1 is
    // turned by -1 and frame 3 by -3, which looks the same as one quarter clockwise.
    for (int cel = 0; cel < kCardVariants; ++cel) cels.push_back(RotateQuarterTurns(upright, -cel));
    return WriteSprite(folder, number, cels);
}

}  // namespace

// Returns 2 for a wrong argument count, 1 for any failed step and 0 when the whole set is written.
// The first failure ends the run and leaves the sprites written so far in the folder. Emptying the
// folder must stay ahead of the first write, or it would remove new sprites.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: cardart OUTPUT_FOLDER GNOME_CARDS_FOLDER KDE_CARDDECKS_FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // Pictures of an earlier numbering must not reach the archive.
    if (!look::EmptyOutputFolder(folder, {"tex"}, "cardart")) return 1;
    // Lives until the end of main, so the backs reuse the decks already opened for the faces.
    DeckShelf shelf(argv[2], argv[3]);

    // The rendered faces of all designs are kept after their sets are written, because the plain
    // set and the one-frame jokers below are made from them without rendering again.
    std::vector<std::vector<Picture>> designs(kNumCardFrontDesigns);
    for (int design = 0; design < kNumCardFrontDesigns; ++design) {
        if (!RenderFaces(shelf, kFaceDesigns[design], designs[size_t(design)])) return 1;
        if (!WriteFaceSet(folder, kStandardCardFrontPicture + GetCardFrontDesignOffset(design),
                          designs[size_t(design)]))
            return 1;
    }
    // The default design goes out a second time under its own numbers, as four more variant files.
    if (!WriteFaceSet(folder, kPlainCardFrontPicture, designs[kDefaultCardFrontDesign])) return 1;

    // The one-frame jokers of the older sets: red (suit 2) at even numbers, black at odd ones.
    for (int pair = 0; pair < 6; ++pair) {
        // Six pairs share four designs, so the remainder wraps round: pairs 0 to 3 take designs 0
        // to 3, and pairs 4 and 5 take designs 0 and 1 again.
        const std::vector<Picture>& faces = designs[size_t(pair % kNumCardFrontDesigns)];
        // Pair 3, for example, fills kCardPictureBase + 6 with the red joker and + 7 with the
        // black one. Only the upright picture is written.
        if (!WriteSprite(folder, kCardPictureBase + 2 * pair, {faces[kRedJokerFrame]}) ||
            !WriteSprite(folder, kCardPictureBase + 2 * pair + 1, {faces[kBlackJokerFrame]}))
            return 1;
    }

    for (int k = 0; k < kNumCardBacks; ++k) {
        const BackSource& source = kBacks[k];
        Picture back;
        if (source.deck) {
            SvgDeck* deck = shelf.Get(source.deck);
            // The null test comes first, since Render cannot be called without a deck. When the
            // deck itself failed to open, this line follows Get's own message and names the back
            // that needed it.
            if (!deck || !deck->Render(source.id, kCardWidth, kCardHeight, back)) {
                std::fprintf(stderr, "cardart: no back %s for %s\n", source.id, source.name);
                return 1;
            }
        } else {
            // Drawn at the same size as the rendered backs, so piles and hands need not tell the
            // two kinds apart.
            back = DrawBack(source.design, source.colours, kCardWidth, kCardHeight);
        }
        // Each back is stored twice with identical frames, the second time kCardBackTwinOffset
        // higher. The offset must be no smaller than kNumCardBacks, or the two ranges would
        // overlap.
        if (!WriteBack(folder, kFirstCardBack + k, back) ||
            !WriteBack(folder, kFirstCardBack + kCardBackTwinOffset + k, back))
            return 1;
    }
    if (!WriteSprite(folder, kCardEdgeView, {DrawCardEdge(kCardWidth, kCardHeight)})) return 1;

    // The card rooms' tables: the replay table, the default felt and the other tables a player
    // may choose among the backgrounds, each with its preview for the backgrounds dialog.
    if (!WriteIndexedPicture(folder, pictures::kReplayTable,
                             DrawTableFelt(look::kDeepBlue, look::kDeepBlueLight, 800, 600)))
        return 1;
    using S = TableStyle;
    // clang-format off
    const TableDesign tables[] = {
        {pictures::kBackgroundGreenFelt,          S::Felt,      look::kBaize,   look::kBaizeLight, {}},
        {pictures::kBackgroundBlueFelt,           S::Felt,      {26, 70, 124},  {52, 106, 170},    {}},
        {pictures::kBackgroundRedFelt,            S::Felt,      look::kWine,    look::kWineLight,  {}},
        {pictures::kBackgroundPurpleFelt,         S::Felt,      {72, 36, 94},   {108, 64, 138},    {}},
        {pictures::kBackgroundFeltGold,           S::Felt,      {120, 92, 30},  {170, 136, 60},    {}},
        {pictures::kBackgroundStarryEmerald,      S::Starry,    {18, 84, 56},   {40, 120, 84},     {220, 240, 200}},
        {pictures::kBackgroundStarryBlue,         S::Starry,    {20, 44, 108},  {46, 80, 156},     {230, 236, 255}},
        {pictures::kBackgroundStarryAntique,      S::Starry,    {96, 72, 44},   {140, 112, 76},    {250, 230, 180}},
        {pictures::kBackgroundStarryRose,         S::Starry,    {122, 46, 62},  {170, 80, 96},     {255, 220, 226}},
        {pictures::kBackgroundStarryIndigo,       S::Starry,    {40, 30, 96},   {72, 60, 146},     {220, 214, 255}},
        {pictures::kBackgroundStarryPink,         S::Starry,    {150, 70, 118}, {196, 112, 160},   {255, 230, 244}},
        {pictures::kBackgroundSpaceDust,          S::Dust,      {16, 18, 40},   {44, 48, 90},      {200, 200, 240}},
        {pictures::kBackgroundHorizontalStripes,  S::Stripes,   {30, 86, 64},   {52, 120, 90},     {230, 220, 170}},
        {pictures::kBackgroundHorizontalStripes2, S::Stripes,   {90, 34, 40},   {132, 60, 66},     {240, 200, 150}},
        {pictures::kBackgroundStripesWrinkled,    S::Wavy,      {60, 60, 96},   {92, 92, 140},     {210, 210, 240}},
        {pictures::kBackgroundCheckeredBlue,      S::Checkered, {24, 54, 116},  {50, 88, 160},     {150, 190, 250}},
        {pictures::kBackgroundPolkaDotCandy,      S::Dots,      {150, 60, 100}, {200, 100, 140},   {255, 236, 170}},
        {pictures::kBackgroundEveningSky,         S::Sky,       {40, 34, 90},   {120, 70, 110},    {230, 130, 60}},
        {pictures::kBackgroundOcean,              S::Sky,       {14, 60, 104},  {34, 110, 150},    {40, 170, 190}},
        {pictures::kBackgroundRipplesWarm,        S::Ripples,   {120, 56, 30},  {170, 96, 50},     {255, 200, 130}},
        {pictures::kBackgroundRipplesCool,        S::Ripples,   {24, 84, 110},  {50, 126, 150},    {170, 230, 240}},
        {pictures::kBackgroundBrushedMetal,       S::Metal,     {96, 100, 108}, {150, 154, 162},   {}},
        {pictures::kBackgroundGreenSunburst,      S::Sunburst,  {26, 100, 46},  {60, 150, 76},     {200, 240, 150}},
        {pictures::kBackgroundLightLines,         S::Lines,     {24, 30, 50},   {50, 60, 96},      {140, 200, 255}},
        {pictures::kBackgroundQuilt,              S::Checkered, {110, 40, 36},  {160, 72, 60},     {250, 210, 150}},
        {pictures::kBackgroundCandy,              S::Dots,      {60, 130, 150}, {110, 180, 190},   {255, 190, 210}},
        {pictures::kBackgroundShagCarpet,         S::Dust,      {150, 70, 26},  {196, 110, 50},    {255, 200, 120}},
        {pictures::kBackgroundReflections,        S::Ripples,   {60, 70, 90},   {110, 120, 146},   {220, 230, 250}},
        {pictures::kBackgroundGreenPond,          S::Ripples,   {20, 80, 60},   {46, 120, 90},     {150, 220, 180}},
        {pictures::kBackgroundInspiration,        S::Sunburst,  {70, 36, 100},  {120, 70, 150},    {250, 200, 255}},
        {pictures::kBackgroundLeopard,            S::Leopard,   {196, 146, 70}, {232, 190, 112},   {150, 96, 40}},
        {pictures::kBackgroundDeck,               S::Deck,      {24, 80, 50},   {46, 116, 74},     {}},
        {pictures::kBackgroundJazzCollage,        S::Jazz,      {40, 26, 60},   {80, 54, 110},     {150, 60, 160}},
        {pictures::kBackgroundShadowBranches,     S::Branches,  {120, 130, 120}, {176, 186, 170},  {24, 28, 24}},
        {pictures::kBackgroundNorthwest,          S::Northwest, {70, 110, 140}, {150, 186, 206},   {30, 84, 60}},
        {pictures::kBackgroundStreetWise,         S::Streetwise, {60, 56, 56},  {96, 90, 88},      {150, 66, 46}},
        {pictures::kBackgroundShell,              S::Shell,     {200, 176, 132}, {236, 216, 176},  {226, 150, 120}},
    };
    // clang-format on
    // A background's preview is its number + 400, at the size of the dialog's preview frame; one
    // for sale has a smaller copy in the rewards catalogue too.
    constexpr int kPreviewWidth = 213, kPreviewHeight = 160;
    // Both small sizes keep the 4:3 shape of the 800 by 600 picture: 80 by 60 is exactly a tenth,
    // and 213 by 160 is the nearest whole width for that height.
    constexpr int kCatalogWidth = 80, kCatalogHeight = 60;
    for (const TableDesign& table : tables) {
        // Drawn once at full size. The preview and the catalogue copy are shrunk from this
        // picture, so they show the same pattern as the table itself.
        const Picture picture = DrawTableBackground(table, 800, 600);
        // Only the full picture is indexed; the shrunk copies are written as direct-colour
        // sprites.
        if (!WriteIndexedPicture(folder, table.number, picture) ||
            !WriteSprite(folder, table.number + 400, {ShrinkPicture(picture, kPreviewWidth, kPreviewHeight)}))
            return 1;
        // find returns the end of the list for a background that is not for sale, and the && then
        // skips the write. The branch returns 1 only when a background is for sale and its copy
        // could not be written.
        if (std::ranges::find(pictures::kBackgroundsForSale, table.number) !=
                std::end(pictures::kBackgroundsForSale) &&
            !WriteSprite(folder, table.number + 400 + pictures::kRewardsCatalogThumbnailOffset,
                         {ShrinkPicture(picture, kCatalogWidth, kCatalogHeight)}))
            return 1;
    }
    // The random choice has no table of its own, so its preview is drawn directly at preview size
    // instead of being shrunk.
    if (!WriteSprite(folder, pictures::kRandomBackgroundPreview,
                     {DrawRandomTablePreview(kPreviewWidth, kPreviewHeight)}))
        return 1;
    return 0;
}
