// The character figures and face pieces in the built archives: every figure's cels, its
// mirrored picture and blink cue lists, each character looking different, the stock faces a
// human seat wears, and every piece the face maker's catalogue names, with the views and cels
// the layered face reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/prf.h"
#include "kivlib/platform/resource.h"
#include "kivlib/platform/spriteimage.h"
#include "shell/characterfigures.h"
#include "shell/face.h"
#include "shell/facemakerresource.h"
#include "shell/shell.h"

namespace faceart_archive_tests {

// The main archive supplies the figures, stock faces, animations, cue lists and catalogue text;
// the second archive supplies only the face pieces that the catalogue numbers.
const std::string kMainArchive = std::string(DRAVO_PROGRAM_DIR) + "/Dravo Card Games.pod";
const std::string kFaceArchive = std::string(DRAVO_PROGRAM_DIR) + "/1020000.prf";

// The raw bytes stay beside the image parsed from them. Members are destroyed in reverse order, so
// bytes outlives image, and that order should be kept.
struct Sprite {
    std::vector<uint8_t> bytes;
    SpriteImage image;
};

// Copies one entry into out and frees the archive's buffer with free, so callers own nothing but
// the vector. On failure it returns false and leaves out as it was.
bool ReadEntry(PRF& archive, ResourceTypeCode type, int number, std::vector<uint8_t>& out) {
    uint8_t* data = nullptr;
    int size = 0;
    if (!archive.ReadEntry(type, number, &data, &size)) return false;
    out.assign(data, data + size);
    std::free(data);
    return true;
}

// Null stands both for an entry that cannot be read and for one that does not parse. The entry is
// read straight into the heap object, so the bytes handed to Parse do not move when the sprite is
// returned.
std::unique_ptr<Sprite> LoadSprite(PRF& archive, int number) {
    auto sprite = std::make_unique<Sprite>();
    if (!ReadEntry(archive, kResTEX, number, sprite->bytes)) return nullptr;
    if (!sprite->image.Parse(sprite->bytes.data(), sprite->bytes.size())) return nullptr;
    return sprite;
}

// The figure as a seat shows it: expression cel behind the portrait, drawn by the engine.
std::vector<uint32_t> DrawFigure(const SpriteImage& image, int expressionCel,
                                 int portraitCel = FIGURE_PORTRAIT_CEL) {
    // Every drawing starts from the same opaque fill, so pixels that no cel covers compare equal
    // between two figures and only drawn parts count as differences.
    FrameBuffer fb(FIGURE_WIDTH, FIGURE_HEIGHT, 4, true);
    fb.FillRect(0, 0, FIGURE_WIDTH, FIGURE_HEIGHT, 0xFF306040u, BLEND_OPAQUE);
    // The order matters: the portrait goes on second, so an expression shows only where the
    // portrait lets it through.
    for (int cel : {expressionCel, portraitCel}) {
        // A cel is placed by its own origin inside the figure box, and the target rectangle has
        // the cel's size, so nothing is scaled.
        const int x = image.GetCelOriginX(0, cel), y = image.GetCelOriginY(0, cel);
        const int w = image.GetWidth(0, cel), h = image.GetHeight(0, cel);
        image.Draw(0, cel, fb, Rect(x, y, x + w, y + h), Rect(0, 0, w, h), 255, 1, false);
    }
    std::vector<uint32_t> pixels;
    // Row by row over the whole box, so every drawing yields FIGURE_WIDTH * FIGURE_HEIGHT pixels
    // and two of them can be compared index by index.
    for (int y = 0; y < FIGURE_HEIGHT; ++y)
        for (int x = 0; x < FIGURE_WIDTH; ++x) pixels.push_back(fb.GetPixelRow(y)[x]);
    return pixels;
}

// Counts pixels whose 32-bit values differ at all, even by one step in one channel. The length of
// a governs the loop, so b must be at least as long.
int CountDifferent(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// Both archives are opened once for the suite and shared by its tests, which only read from them.
// The results of opening are kept in statics so that SetUp can check them before each test.
class FaceArtArchive : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_main = new PRF();
        s_mainOpen = s_main->Open(kMainArchive.c_str(), "rb");
        s_faces = new PRF();
        s_facesOpen = s_faces->Open(kFaceArchive.c_str(), "rb");
    }
    static void TearDownTestSuite() {
        delete s_main;
        delete s_faces;
        s_main = s_faces = nullptr;
    }
    // A fatal failure here keeps the test body from running, so the tests can use both archives
    // without checking them again.
    void SetUp() override {
        ASSERT_TRUE(s_mainOpen) << "the build writes " << kMainArchive;
        ASSERT_TRUE(s_facesOpen) << "the build writes " << kFaceArchive;
    }

    static PRF* s_main;
    static PRF* s_faces;
    static bool s_mainOpen, s_facesOpen;
};

PRF* FaceArtArchive::s_main = nullptr;
PRF* FaceArtArchive::s_faces = nullptr;
bool FaceArtArchive::s_mainOpen = false;
bool FaceArtArchive::s_facesOpen = false;

// One base number leads to everything: the picture is at base, its mirror at base + 1, and the cue
// lists at base + variant. Cue lists have their own resource type, so the list at base + 1 does
// not clash with the mirrored picture there.
TEST_F(FaceArtArchive, EveryCharacterHasItsFigureCelsMirrorAndBlinks) {
    for (const CharacterFigure& figure : kCharacterFigures) {
        SCOPED_TRACE(figure.name);
        auto sprite = LoadSprite(*s_main, figure.base);
        ASSERT_NE(sprite, nullptr);
        const SpriteImage& image = sprite->image;
        ASSERT_EQ(image.GetCelCount(0), FIGURE_PORTRAIT_CEL + 1);
        // The portrait fills most of the figure box; expression cels lie inside it.
        EXPECT_GT(image.GetWidth(0, FIGURE_PORTRAIT_CEL), FIGURE_WIDTH / 2);
        EXPECT_GT(image.GetHeight(0, FIGURE_PORTRAIT_CEL), FIGURE_HEIGHT * 3 / 4);
        for (int cel = 0; cel < FIGURE_EXPRESSION_CELS; ++cel) {
            EXPECT_GE(image.GetCelOriginX(0, cel), 0) << cel;
            EXPECT_LE(image.GetCelOriginX(0, cel) + image.GetWidth(0, cel), FIGURE_WIDTH) << cel;
            EXPECT_LE(image.GetCelOriginY(0, cel) + image.GetHeight(0, cel), FIGURE_HEIGHT) << cel;
        }
        // Speech and blinks change what the seat shows.
        const std::vector<uint32_t> rest = DrawFigure(image, MOUTH_REST);
        // The casts give the braced list a single element type. Each cel is compared with the
        // mouth at rest and must change more than 4 pixels.
        for (int cel : {int(MOUTH_AA), int(MOUTH_OO), int(MOUTH_EE), int(BLINK_CLOSED), int(BLINK_HALF)})
            EXPECT_GT(CountDifferent(rest, DrawFigure(image, cel)), 4) << "cel " << cel;

        auto mirrored = LoadSprite(*s_main, figure.base + 1);
        // Only figures of kind 1 have a mirrored picture; for the others, base + 1 must not yield
        // a sprite.
        if (figure.kind == 1) {
            ASSERT_NE(mirrored, nullptr);
            ASSERT_EQ(mirrored->image.GetCelCount(0), FIGURE_PORTRAIT_CEL + 1);
            const int c = FIGURE_PORTRAIT_CEL;
            // Mirroring swaps the left and right margins. In a box 100 wide, a portrait 70 wide at
            // x 10 leaves 20 on its right, so its mirror must start at x 20.
            EXPECT_EQ(mirrored->image.GetCelOriginX(0, c),
                      FIGURE_WIDTH - image.GetCelOriginX(0, c) - image.GetWidth(0, c));
            EXPECT_EQ(mirrored->image.GetWidth(0, c), image.GetWidth(0, c));
        } else {
            EXPECT_EQ(mirrored, nullptr);
        }

        for (int variant = 0; variant < figure.blinks; ++variant) {
            std::vector<uint8_t> cues;
            ASSERT_TRUE(ReadEntry(*s_main, kResCDS, figure.base + variant, cues)) << variant;
            ASSERT_FALSE(cues.empty());
            // A cue list is a run of byte pairs, so an odd length would leave half a cue at the
            // end. The limit below allows at most 512 pairs.
            ASSERT_EQ(cues.size() % 2, 0u);
            ASSERT_LE(cues.size(), 1024u);
            for (size_t i = 0; i < cues.size(); i += 2) {
                // The first byte of a pair picks a cel and must stay among the expression cels;
                // the second must not be zero.
                EXPECT_LT(cues[i], FIGURE_EXPRESSION_CELS);
                EXPECT_GT(cues[i + 1], 0);
            }
        }
    }
}

TEST_F(FaceArtArchive, EveryCharacterLooksDifferent) {
    std::vector<std::vector<uint32_t>> shown;
    for (const CharacterFigure& figure : kCharacterFigures) {
        auto sprite = LoadSprite(*s_main, figure.base);
        ASSERT_NE(sprite, nullptr) << figure.name;
        // A missing sprite ends the test before this line, so shown stays in step with
        // kCharacterFigures and the same index names the figure in the failure message.
        shown.push_back(DrawFigure(sprite->image, MOUTH_REST));
    }
    // Any two figures differ in a good part of the box, not in a detail.
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_GT(CountDifferent(shown[a], shown[b]), FIGURE_WIDTH * FIGURE_HEIGHT / 10)
                << kCharacterFigures[a].name << " and " << kCharacterFigures[b].name;
}

// The stock faces a human seat wears: every picture the premade tables name, with the blink and
// glance cels the stock-face blink lists show before the portrait in the last cel, and no two
// faces alike.
TEST_F(FaceArtArchive, EveryStockFaceIsDrawnWithItsBlinksAndLooksDifferent) {
    // Stock faces have ten cels: 0 is the face at rest, 1 to 8 are the blinks and glances compared
    // with it, and 9 is the portrait.
    constexpr int kPortrait = 9;
    std::vector<std::vector<uint32_t>> shown;
    std::set<int32_t> pictures;
    for (int n = 0; n < kPremadeFaceRecords; ++n) {
        const PremadeFace record = GetPremadeFaceRecord(n);
        pictures.insert(record.nFace);
        pictures.insert(record.nTalkingFace);
        SCOPED_TRACE(record.nFace);
        auto sprite = LoadSprite(*s_main, record.nFace);
        ASSERT_NE(sprite, nullptr);
        const SpriteImage& image = sprite->image;
        ASSERT_EQ(image.GetCelCount(0), kPortrait + 1);
        EXPECT_GT(image.GetHeight(0, kPortrait), FIGURE_HEIGHT * 3 / 4);
        const std::vector<uint32_t> open = DrawFigure(image, 0, kPortrait);
        for (int cel = 1; cel < kPortrait; ++cel)
            EXPECT_GT(CountDifferent(open, DrawFigure(image, cel, kPortrait)), 4) << "cel " << cel;
        shown.push_back(open);
    }
    // Both picture numbers of every record went into the set, so its size equals the record count
    // only if the talking faces add no numbers beyond one distinct picture per record. Three
    // records with wholly separate talking faces would give 6, not 3.
    EXPECT_EQ(pictures.size(), size_t(kPremadeFaceRecords));
    for (int32_t picture : pictures) EXPECT_NE(LoadSprite(*s_main, picture), nullptr) << picture;
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_GT(CountDifferent(shown[a], shown[b]), FIGURE_WIDTH * FIGURE_HEIGHT / 20)
                << "stock faces " << a << " and " << b;
}

TEST_F(FaceArtArchive, EveryAnimationHasItsPicturesAndCueLists) {
    for (const CharacterAnimation& animation : kCharacterAnimations) {
        SCOPED_TRACE(animation.name + std::string(" ") + std::to_string(animation.picture));
        // Animations carry a character's id but not its kind, so the kind is looked up among the
        // figures. It stays -1 when no figure has that id, and the assertion after the loop
        // catches this.
        int kind = -1;
        for (const CharacterFigure& figure : kCharacterFigures)
            if (figure.id == animation.id) kind = figure.kind;
        ASSERT_GE(kind, 0);
        auto sprite = LoadSprite(*s_main, animation.picture);
        ASSERT_NE(sprite, nullptr);
        const int cels = sprite->image.GetCelCount(0);
        ASSERT_GE(cels, 2);
        // The first cel is the figure at rest, so an animation starts where the portrait is.
        EXPECT_GT(sprite->image.GetWidth(0, 0), FIGURE_WIDTH / 2);
        if (kind == 1) {
            auto mirrored = LoadSprite(*s_main, animation.picture + 1);
            ASSERT_NE(mirrored, nullptr);
            EXPECT_EQ(mirrored->image.GetCelCount(0), cels);
        }
        for (int variant = 0; variant < animation.variants; ++variant) {
            std::vector<uint8_t> cues;
            ASSERT_TRUE(ReadEntry(*s_main, kResCDS, animation.picture + variant, cues)) << variant;
            ASSERT_FALSE(cues.empty());
            ASSERT_EQ(cues.size() % 2, 0u);
            // The limit is this picture's own cel count, not the expression cels of the resting
            // figure.
            for (size_t i = 0; i < cues.size(); i += 2) EXPECT_LT(cues[i], cels);
        }
    }
}

// The catalogue's sections as the face maker reads them: keys 1 upward until one is missing.
std::map<std::string, std::vector<int>> ParseCatalogue(const std::string& text) {
    // Keys are held by number, so their order in the text does not matter, and a repeated key
    // keeps its last value.
    std::map<std::string, std::map<int, int>> keys;
    std::string section, line;
    std::istringstream lines(text);
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            // For "[TORSO]" the bracket is found at 6, so 5 characters are taken from position 1,
            // giving "TORSO".
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            keys[section][std::atoi(line.substr(0, eq).c_str())] = std::atoi(line.c_str() + eq + 1);
    }
    std::map<std::string, std::vector<int>> lists;
    // The list ends at the first missing or zero key: keys 1, 2 and 4 give two pieces. The count
    // test must come first, because indexing would insert the missing key. A section without a
    // usable key 1 gets no list at all.
    for (auto& [name, entries] : keys)
        for (int k = 1; entries.count(k) && entries[k] != 0; ++k) lists[name].push_back(entries[k]);
    return lists;
}

TEST_F(FaceArtArchive, EveryCataloguedPieceHasTheViewsAndCelsAFaceReads) {
    std::vector<uint8_t> ini;
    ASSERT_TRUE(ReadEntry(*s_main, kResINI, FACE_CATALOGUE_INI, ini));
    std::vector<uint8_t> exported;
    EXPECT_TRUE(ReadEntry(*s_main, kResINI, FACE_EXPORT_INI, exported));
    const auto lists = ParseCatalogue(std::string(ini.begin(), ini.end()));
    // Views and the cels each view needs, by category.
    struct Need {
        int views, cels;
    };
    // Rows follow the category numbers. {3, 15} means that piece, piece + 1 and piece + 2 must
    // each exist with at least 15 cels. A new category without a row here would be filled with
    // zeros, and its pieces' pictures would go unchecked.
    const Need needs[FACE_CATEGORY_COUNT] = {{1, 5}, {1, 1},  {4, 5}, {3, 5}, {3, 5},  {1, 2},
                                             {3, 1}, {3, 15}, {3, 3}, {3, 3}, {1, 15}, {1, 1}};
    // Shared by all categories, so a piece number may not recur in another section either. Only
    // the first number of a piece is entered, not those of its further views.
    std::set<int> numbers;
    for (int c = 0; c < FACE_CATEGORY_COUNT; ++c) {
        SCOPED_TRACE(GetFaceCategoryName(c));
        auto found = lists.find(GetFaceCategoryName(c));
        ASSERT_NE(found, lists.end());
        EXPECT_GE(found->second.size(), c == TORSO ? 4u : 6u) << "enough pieces that random faces differ";
        for (int piece : found->second) {
            EXPECT_GE(piece, TALKING_PIECE_BASE);
            EXPECT_TRUE(numbers.insert(piece).second) << "piece " << piece << " listed twice";
            for (int v = 0; v < needs[c].views; ++v) {
                auto sprite = LoadSprite(*s_faces, piece + v);
                ASSERT_NE(sprite, nullptr) << piece + v;
                // A lower bound only: pictures may hold more cels than a face reads, and the loop
                // below checks the extra ones against the box too.
                EXPECT_GE(sprite->image.GetCelCount(0), needs[c].cels) << piece + v;
                // Every picture stays inside the face box, so the offset limits are sound.
                for (int cel = 0; cel < sprite->image.GetCelCount(0); ++cel) {
                    EXPECT_GE(sprite->image.GetCelOriginX(0, cel), 0);
                    EXPECT_LE(sprite->image.GetCelOriginX(0, cel) + sprite->image.GetWidth(0, cel),
                              FACE_BOX_WIDTH);
                    EXPECT_LE(sprite->image.GetCelOriginY(0, cel) + sprite->image.GetHeight(0, cel),
                              FACE_BOX_HEIGHT);
                }
            }
        }
    }
    // Clothing comes in groups of six that pair with the torsos.
    EXPECT_EQ(lists.at("CLOTHING").size() % 6, 0u);
}

}  // namespace faceart_archive_tests
