/*
 * Tests the sprite row format from encoding to drawn pixels. A row is a series of records, each a
 * kind byte, a two-byte count with the low byte first, and a payload; EncodeRow writes them,
 * ResolveRow turns them into spans and colours, and BlitRows draws those. Other tests parse whole
 * sprites, query single pixels, rewrite kinds in files and check the array and palette helpers.
 * The chosen opacity table and vector unit are shared state: a table is selected before a draw
 * that uses it, and a changed vector unit is put back.
 */
#include "kivlib/platform/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/spriteimage.h"
#include "tests/kivlib/platform/spritefixture.h"
#include "tests/support/golden.h"
#include "tests/support/testplatform.h"

namespace texture_tests {

using namespace spritefix;

// Direct kinds (128 and above) take four source bytes per pixel, index kinds one. An empty alpha
// is passed as null, and then index 0 counts as transparent, as the row of 800 zeros shows.
Bytes Encode(const Bytes& pixels, const Bytes& alpha, int kind) {
    Bytes out;
    int count = int(kind >= 128 ? pixels.size() / 4 : pixels.size());
    EncodeRow(pixels.data(), count, alpha.empty() ? nullptr : alpha.data(), kind, out);
    return out;
}

Bytes Repeat(int n, uint8_t v) {
    return Bytes(size_t(n), v);
}

TEST(RowEncoder, RunRules) {
    struct Case {
        const char* name;
        Bytes pixels, alpha;
        int kind;
        Bytes expected;
    };
    // Ten equal pixels are the shortest run; nine stay an index record. Alpha 0 and 255 lead to
    // transparent and opaque records, and values between them to kind 4, which stores index and
    // alpha in pairs. Blend kinds 16 and 32 store one index per pixel even where the pixels are
    // equal. The direct kinds are the index kinds plus 128: 130, 132 and 136 for 2, 4 and 8.
    Case cases[] = {
        {"ten identical opaque indices make a run", Repeat(10, 7), {}, 4, Rec(8, 10, {7})},
        {"nine make an index record", Repeat(9, 7), {}, 4, Rec(2, 9, {7, 7, 7, 7, 7, 7, 7, 7, 7})},
        {"all transparent row", Repeat(800, 0), {}, 4, Rec(1, 800)},
        {"index record stops before a run",
         Cat({Bytes{1, 2, 3}, Repeat(10, 9)}),
         {},
         4,
         Cat({Rec(2, 3, {1, 2, 3}), Rec(8, 10, {9})})},
        {"run ends at a different colour",
         Cat({Repeat(11, 9), Bytes{4}}),
         {},
         4,
         Cat({Rec(8, 11, {9}), Rec(2, 1, {4})})},
        {"alpha row: transparent, partial, opaque", Bytes{5, 6, 7, 8}, Bytes{0, 128, 1, 255}, 4,
         Cat({Rec(1, 1), Rec(4, 2, {6, 128, 7, 1}), Rec(2, 1, {8})})},
        {"blend target keeps runs as its kind", Repeat(12, 3), {}, 16, Cat({Rec(16, 12), Repeat(12, 3)})},
        {"blend target, transparent and partial", Bytes{0, 9, 9}, Bytes{0, 50, 255}, 32,
         Cat({Rec(1, 1), Rec(4, 1, {9, 50}), Rec(32, 1, {9})})},
        {"direct colours", Bytes{1, 2, 3, 0, 4, 5, 6, 0}, Bytes{255, 200}, 128,
         Cat({Rec(130, 1, {1, 2, 3}), Rec(132, 1, {4, 5, 6, 200})})},
    };
    for (const Case& c : cases) EXPECT_EQ(Encode(c.pixels, c.alpha, c.kind), c.expected) << c.name;

    // The fourth source byte, 99, is dropped: the alpha comes from its own row, and the run stores
    // its three colour bytes once.
    Bytes direct;
    for (int i = 0; i < 10; ++i) direct.insert(direct.end(), {10, 20, 30, 99});
    EXPECT_EQ(Encode(direct, Repeat(10, 255), 128), Rec(136, 10, {10, 20, 30}));
}

TEST(RowEncoder, LongRowsGrowTheWorkArea) {
    Bytes pixels(6000);
    // Alternating 1 and 2 prevents runs and avoids index 0, so the row is one record of 3 header
    // bytes and 6000 indices.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(1 + i % 2);
    Bytes out = Encode(pixels, {}, 4);
    ASSERT_EQ(out.size(), 6003u);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1] | (out[2] << 8), 6000);
}

// GoogleTest builds a new fixture for each test, so pal and dest start afresh; a test that draws
// several times clears dest itself.
class Blitters : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 256; ++i) pal[i] = MakeOpaquePixel(i, 255 - i, i / 2);
    }
    // Resolves one row and draws source pixels x0 .. x0 + width - 1 of it into dest.
    void Blit(BlitMode mode, const Bytes& row, int x0, int width, int opacity = 255, int scale = 1) {
        DrawRows rows;
        ResolveRow(row.data(), 4096, pal, rows);
        // The 0 after dest is the step between destination rows, which a single row does not need.
        // width counts source pixels, so at scale 2 it fills twice as many.
        BlitRows(mode, dest, 0, rows, 0, 1, x0, width, opacity, scale);
    }
    uint32_t pal[256];
    uint32_t dest[16] = {};
};

TEST_F(Blitters, StartsAndEndsInsideRecords) {
    Bytes row = Cat({Rec(8, 4, {10}), Rec(2, 4, {20, 21, 22, 23}), Rec(1, 4)});
    Blit(BlitMode::Opaque, row, 2, 4);  // two of the run, two of the indices
    EXPECT_EQ(dest[0], pal[10]);
    EXPECT_EQ(dest[1], pal[10]);
    EXPECT_EQ(dest[2], pal[20]);
    EXPECT_EQ(dest[3], pal[21]);
    EXPECT_EQ(dest[4], 0u);

    std::memset(dest, 0, sizeof dest);
    Blit(BlitMode::Opaque, row, 5, 2);  // inside the index record
    EXPECT_EQ(dest[0], pal[21]);
    EXPECT_EQ(dest[1], pal[22]);
    EXPECT_EQ(dest[2], 0u);

    std::memset(dest, 0, sizeof dest);
    SelectOpacityTable(255);
    Blit(BlitMode::General, row, 3, 2, 255, 2);  // scale 2: each pixel twice
    EXPECT_EQ(dest[0], dest[1]);
    EXPECT_EQ(dest[2], dest[3]);
    EXPECT_NE(dest[0], dest[2]);
    EXPECT_EQ(dest[4], 0u);
}

// Neighbouring opaque records draw as one copy; a long run stays one colour, drawn as a fill.
TEST_F(Blitters, OpaqueStretchesJoinAndLongRunsStayFills) {
    DrawRows rows;
    // Three indices, a run of five and a direct run of two become one span of 10 pixels; the short
    // runs are spread out into colours, which gives 10, plus 1 for the alpha pixel. The row has
    // two stretches but three spans, one more than its stretches.
    const Bytes joined =
        Cat({Rec(2, 3, {1, 2, 3}), Rec(8, 5, {4}), Rec(136, 2, {9, 9, 9}), Rec(4, 1, {5, 9})});
    ResolveRow(joined.data(), 11, pal, rows);
    ASSERT_EQ(rows.spans.size(), 3u);
    EXPECT_EQ(rows.spans[0].kind, REC_DIRECT);
    EXPECT_EQ(rows.spans[0].count, 10);
    EXPECT_EQ(rows.colours.size(), 11u);
    EXPECT_EQ(rows.colours[7], pal[4]);
    EXPECT_EQ(rows.colours[9], MakeOpaquePixel(9, 9, 9));

    const Bytes longRun = Cat({Rec(2, 2, {1, 2}), Rec(8, 300, {4}), Rec(2, 1, {3})});
    // ResolveRow appends, so the counts grow by this row's share: four spans, and four colours
    // because the run of 300 keeps a single one (2 + 1 + 1).
    ResolveRow(longRun.data(), 303, pal, rows);
    EXPECT_EQ(rows.spans.size(), 3u + 4u);
    EXPECT_EQ(rows.colours.size(), 11u + 4u);
    Blit(BlitMode::Opaque, longRun, 1, 3);
    EXPECT_EQ(dest[0], pal[2]);
    EXPECT_EQ(dest[1], pal[4]);
    EXPECT_EQ(dest[2], pal[4]);
}

// The counts that size a cel's rows before it is resolved are what resolving appends.
TEST_F(Blitters, CountedRowsMatchResolvedRows) {
    const std::vector<Bytes> rows = {
        Cat({Rec(2, 3, {1, 2, 3}), Rec(8, 5, {4}), Rec(136, 2, {9, 9, 9}), Rec(4, 1, {5, 9})}),
        Cat({Rec(2, 2, {1, 2}), Rec(8, 300, {4}), Rec(2, 1, {3})}),
        Cat({Rec(1, 4), Rec(8, 3, {7}), Rec(8, 2, {6}), Rec(1, 2), Rec(132, 1, {1, 2, 3, 4})}),
        Cat({Rec(16, 3, {1, 2, 3}), Rec(2, 1, {9}), Rec(136, 400, {1, 1, 1}),
             Rec(130, 2, {1, 2, 3, 4, 5, 6})}),
        Rec(1, 20),
    };
    DrawRows resolved;
    // Both totals run on over the rows, as CountResolvedRow adds to them just as ResolveRow
    // appends; comparing after each row shows which one went wrong.
    size_t spans = 0, colours = 0;
    for (const Bytes& row : rows) {
        int width = 0;
        for (size_t at = 0; at < row.size();) {
            const int n = row[at + 1] | row[at + 2] << 8;
            width += n;
            at += 3 + size_t(RecordPayloadSize(row[at], n));
        }
        ResolveRow(row.data(), width, pal, resolved);
        CountResolvedRow(row.data(), width, spans, colours);
        EXPECT_EQ(spans, resolved.spans.size()) << width;
        EXPECT_EQ(colours, resolved.colours.size()) << width;
    }
}

TEST_F(Blitters, AlphaRecords) {
    pal[1] = MakeOpaquePixel(255, 255, 255);
    Blit(BlitMode::Opaque, Rec(4, 2, {1, 0, 1, 128}), 0, 2);
    EXPECT_EQ(dest[0], 0u);           // alpha 0 leaves it
    EXPECT_EQ(dest[1], 0x00808080u);  // half of white over black, rounded up; alpha byte kept
}

TEST_F(Blitters, DiagnosticColoursReplaceBlendedSources) {
    SelectOpacityTable(255);
    // Kinds 4 and 16 get fixed marker colours in place of palette entry 1, while the opaque kind 2
    // keeps its own.
    Blit(BlitMode::Diagnostic, Cat({Rec(4, 1, {1, 255}), Rec(16, 1, {1}), Rec(2, 1, {1})}), 0, 3);
    EXPECT_EQ(dest[0] & 0xFFFFFF, BlendAlpha(0, MakeOpaquePixel(248, 39, 242), 255) & 0xFFFFFF);
    EXPECT_EQ(dest[1] & 0xFFFFFF, 0xF74228u);  // orange added to black
    EXPECT_EQ(dest[2], BlendAlpha(0, pal[1], 255));
}

// Runs are blended several pixels at a time; every destination, source and opacity value must
// come out as the per-pixel rule gives it, at every start and length of a run.
TEST(BlitterRuns, BlendExactlyAsThePixelRule) {
    uint32_t pal[256];
    // 7 is odd, so i * 7 modulo 256 takes each value once, and each of the three channels runs
    // through all 256 source values.
    for (int i = 0; i < 256; ++i) pal[i] = MakeOpaquePixel(255 - i, (i * 7) & 255, i);
    // Row a: all 256 indices, index j with alpha (j + a) mod 256, so each lane of a group of
    // pixels sees every alpha.
    DrawRows rows;
    for (int a = 0; a < 256; ++a) {
        Bytes row = Rec(4, 256);
        for (int j = 0; j < 256; ++j) row.insert(row.end(), {uint8_t(j), uint8_t(j + a)});
        ResolveRow(row.data(), 256, pal, rows);
    }
    std::vector<uint32_t> fb(256 * 256);
    // Each channel of the background also takes all 256 values as d runs, 3 being odd, so each
    // channel meets every mix of destination, source and alpha. The nonzero top byte 0x5A would
    // show a change to the destination's own.
    for (int d = 0; d < 256; ++d) {
        const uint32_t background =
            0x5A000000u | uint32_t(d) | uint32_t(255 - d) << 8 | uint32_t(d * 3 & 255) << 16;
        std::fill(fb.begin(), fb.end(), background);
        BlitRows(BlitMode::Opaque, fb.data(), 256, rows, 0, 256, 0, 256, 255, 1);
        // At most three pixels are reported for a background, and the test stops at the first
        // background with errors instead of flooding the output.
        int wrong = 0;
        for (int a = 0; a < 256; ++a)
            for (int j = 0; j < 256; ++j)
                if (fb[size_t(a) * 256 + size_t(j)] != BlendAlpha(background, pal[j], (j + a) & 255) &&
                    ++wrong <= 3)
                    ADD_FAILURE() << "destination " << d << ", index " << j << ", alpha " << ((j + a) & 255);
        ASSERT_EQ(wrong, 0);
    }

    // Each kind that blends, through the opacity table or at one opacity, from every start to
    // every end of a record of 11 pixels.
    const Bytes indices{3, 40, 77, 90, 128, 150, 200, 201, 230, 250, 255};
    Bytes indexAlpha, direct, directAlpha;
    // The alphas step by 23, upwards from 0 to 230 for indices and downwards from 255 to 25 for
    // direct colours, so neighbouring pixels differ.
    for (size_t i = 0; i < indices.size(); ++i) {
        uint8_t v = indices[i];
        indexAlpha.insert(indexAlpha.end(), {v, uint8_t(23 * i)});
        direct.insert(direct.end(), {v, uint8_t(255 - v), uint8_t(v / 3)});
        directAlpha.insert(directAlpha.end(), {v, uint8_t(255 - v), uint8_t(v / 3), uint8_t(255 - 23 * i)});
    }
    const std::vector<Bytes> records = {
        Cat({Rec(2, 11), indices}),  Rec(8, 11, {77}),           Cat({Rec(4, 11), indexAlpha}),
        Cat({Rec(130, 11), direct}), Rec(136, 11, {9, 99, 199}), Cat({Rec(132, 11), directAlpha}),
    };
    for (const Bytes& record : records) {
        DrawRows row;
        ResolveRow(record.data(), 11, pal, row);
        for (int opacity : {255, 200, 1}) {
            SelectOpacityTable(opacity);
            const uint8_t* table = GetOpacityTable();
            // Start and width together give 66 stretches of the 11 pixels, so the pixels left over
            // after whole groups vary in number and place.
            for (int x0 = 0; x0 < 11; ++x0)
                for (int width = 1; x0 + width <= 11; ++width) {
                    uint32_t out[11];
                    for (int i = 0; i < 11; ++i) out[i] = 0x80000000u | uint32_t(i * 0x0B1C2D);
                    const BlitMode mode = opacity == 255 ? BlitMode::Opaque : BlitMode::General;
                    BlitRows(mode, out, 11, row, 0, 1, x0, width, opacity, 1);
                    for (int i = 0; i < width; ++i) {
                        const uint32_t before = 0x80000000u | uint32_t(i * 0x0B1C2D);
                        // A row resolved to one colour is a plain run, so that colour serves all
                        // positions.
                        const uint32_t colour = row.colours[row.colours.size() == 1 ? 0 : size_t(x0 + i)];
                        const int own = int(colour >> 24);  // the record's alpha, 255 for opaque kinds
                        uint32_t expected;
                        // The expected value follows three rules: opaque kinds at opacity 255
                        // replace the pixel, top byte included; kinds 4 and 132 blend by their own
                        // alpha, lowered through the table below opacity 255; opaque kinds at a
                        // lower opacity blend by that opacity. With opacity 200 an alpha of 128
                        // becomes 200 * 128 / 255 = 100.
                        if (opacity == 255 && (record[0] == 2 || record[0] == 8 || record[0] >= 130) &&
                            record[0] != 132)
                            expected = colour;  // opaque runs are copies
                        else if (record[0] == 4 || record[0] == 132)
                            expected = BlendAlpha(before, colour, opacity == 255 ? own : table[own]);
                        else
                            expected = BlendAlpha(before, colour, opacity);
                        ASSERT_EQ(out[i], expected)
                            << "kind " << int(record[0]) << ", opacity " << opacity << ", from " << x0 << ", "
                            << width << " pixels, pixel " << i;
                    }
                }
        }
    }
}

// Chooses the blitters' vector unit while in scope.
class VectorUnitChoice {
public:
    // m_before is initialised before the body switches units, so it holds the unit to return to. A
    // unit that cannot be set is reported as a failure.
    explicit VectorUnitChoice(VectorUnit unit) : m_before(GetVectorUnit()) {
        EXPECT_TRUE(SetVectorUnit(unit));
    }
    // Restoring in the destructor covers each way out of the scope, including an early return from
    // a failed assertion.
    ~VectorUnitChoice() { SetVectorUnit(m_before); }
    VectorUnitChoice(const VectorUnitChoice&) = delete;
    VectorUnitChoice& operator=(const VectorUnitChoice&) = delete;

private:
    VectorUnit m_before;
};

// A sprite whose rows mix every record kind at lengths and starts that vary from row to row,
// so each unit's steps, tails and run boundaries fall everywhere.
Bytes MixedKindsSprite(int width, int height) {
    static const int kKinds[] = {1, 2, 4, 8, 14, 15, 16, 32, 64, 130, 132, 136};
    // A generator of its own with a fixed seed gives the same sprite on each run and platform,
    // which the stored fixture depends on. An added, removed or reordered next call changes the
    // bytes generated after it.
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        // The lowest eight bits are discarded because the low bits of such a generator repeat
        // quickly.
        return int((seed >> 8) % uint32_t(n));
    };
    Cel cel{width, 0, 0, {}};
    for (int y = 0; y < height; ++y) {
        Bytes row;
        for (int covered = 0; covered < width;) {
            const int kind = kKinds[next(12)];
            // Every third row has records of up to 40 pixels, the others up to 13. The minimum
            // keeps the last record from passing the row's width.
            const int count = std::min(width - covered, 1 + next(y % 3 == 0 ? 40 : 13));
            row.insert(row.end(), {uint8_t(kind), uint8_t(count), uint8_t(count >> 8)});
            const int payload = RecordPayloadSize(kind, count);
            for (int i = 0; i < payload; ++i) {
                // Alpha bytes of kinds 4 and 132 include 0 and 255.
                const int v = next(8) == 0 ? 255 * next(2) : next(256);
                row.push_back(uint8_t(v));
            }
            covered += count;
        }
        cel.rows.push_back(row);
    }
    return MakeSprite({{cel}});
}

// A card-like cel 150 wide: rounded corners of transparent and partly covered pixels, long and
// short runs between index and direct colours, and rows of one record.
Bytes CardLikeSprite() {
    Cel cel{150, 0, 0, {}};
    Bytes indices, direct;
    for (int i = 0; i < 150; ++i) {
        indices.push_back(uint8_t(i * 7));
        direct.insert(direct.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)});
    }
    auto part = [](const Bytes& b, int from, int n, int size) {
        return Bytes(b.begin() + from * size, b.begin() + (from + n) * size);
    };
    for (int y = 0; y < 30; ++y) {
        // Rows 0 to 2 have 3, 2 and 1 transparent corner pixels, rows 27 to 29 have 1, 2 and 3,
        // the others none.
        const int corner = y < 3 ? 3 - y : y > 26 ? y - 26 : 0;
        Bytes row;
        if (corner) row = Cat({Rec(1, corner), Rec(4, 2, {9, 60, 200, 190})});
        // Each side also spends two partly covered pixels on a corner row: with corner 3 the
        // inside is 150 - 2 * 5 = 140 and starts at 5. The records in each case below must add up
        // to inside, since a row that falls short of the cel's width does not parse.
        const int inside = 150 - 2 * (corner ? corner + 2 : 0);
        const int from = corner ? corner + 2 : 0;
        switch (y % 5) {
            case 0:  // one index record
                row = Cat({row, Rec(2, inside), part(indices, from, inside, 1)});
                break;
            case 1:  // a long run between short index records
                row = Cat({row, Rec(2, 5), part(indices, from, 5, 1), Rec(8, inside - 10, {250}), Rec(2, 5),
                           part(indices, from + inside - 5, 5, 1)});
                break;
            case 2:  // short runs between direct colours
                row = Cat({row, Rec(136, 20, {1, 2, 3}), Rec(130, 10), part(direct, from + 20, 10, 3),
                           Rec(8, inside - 40, {77}), Rec(130, 10), part(direct, from + inside - 10, 10, 3)});
                break;
            case 3:  // a direct run, then index colours
                row = Cat({row, Rec(136, inside - 60, {200, 100, 50}), Rec(2, 60),
                           part(indices, from + inside - 60, 60, 1)});
                break;
            default:  // an opaque stretch broken by a partly covered pixel
                row = Cat({row, Rec(8, 12, {30}), Rec(4, 1, {31, 128}), Rec(2, inside - 13),
                           part(indices, from + 13, inside - 13, 1)});
                break;
        }
        if (corner) row = Cat({row, Rec(4, 2, {9, 190, 200, 60}), Rec(1, corner)});
        cel.rows.push_back(row);
    }
    return MakeSprite({{cel}});
}

// Opaque, faded, scaled and diagnostic draws of every record kind and of the card-like cel,
// clipped at each edge of the frame, over a patterned background.
void DrawMixedKindsScene(const SpriteImage& sprite, FrameBuffer& fb) {
    for (int y = 0; y < fb.GetHeight(); ++y)
        for (int x = 0; x < fb.GetWidth(); ++x)
            fb.GetPixelRow(y)[x] = 0x40000000u | uint32_t(x * 0x010305 + y * 0x070B0D);
    static const Bytes card = CardLikeSprite();
    SpriteImage cardSprite;
    ASSERT_TRUE(cardSprite.Parse(card.data(), card.size()));
    const Rect cardCel(0, 0, 150, 30);
    // The second placement starts left of the frame; the third passes its right and bottom edges,
    // and its y of 100 is what selects scale 2; the fourth is faded.
    for (const auto& [x, y, opacity] :
         {std::array{5, 4, 255}, {-40, 60, 255}, {40, 100, 255}, {20, 30, 150}}) {
        const bool scaled = y == 100;
        cardSprite.Draw(0, 0, fb, Rect(x, y, x + 150, y + 30), cardCel, opacity, scaled ? 2 : 1, false);
    }
    const Rect cel(0, 0, 75, 41);
    // n spreads the twelve draws over the frame and its edges: n = 1 lands at (7, 3), n = 4 at
    // (118, 72), where it passes the right edge. Later draws blend over earlier ones, so the order
    // is part of the expected picture.
    int n = 0;
    for (int opacity : {255, 200, 1})
        for (int scale : {1, 2})
            for (bool diagnostic : {false, true}) {
                const int x = -30 + (n * 37) % 170, y = -20 + (n * 23) % 130;
                sprite.Draw(0, 0, fb, Rect(x, y, x + 75, y + 41), cel, opacity, scale, diagnostic);
                ++n;
            }
}

// The same scene drawn with each vector unit gives the same pixels.
TEST(VectorUnits, EveryUnitDrawsTheSamePixels) {
    if (GetWidestVectorUnit() != VectorUnit::Avx2) GTEST_SKIP() << "this processor has only the SSE2 unit";
    const Bytes data = MixedKindsSprite(75, 41);
    SpriteImage sprite;
    ASSERT_TRUE(sprite.Parse(data.data(), data.size()));
    auto draw = [&](VectorUnit unit) {
        VectorUnitChoice choice(unit);
        FrameBuffer fb(160, 120, 4, true);
        DrawMixedKindsScene(sprite, fb);
        // Copies the pixels out before fb is gone, and relies on its rows lying one after another
        // without gaps.
        return std::vector<uint32_t>(fb.GetPixelRow(0), fb.GetPixelRow(0) + 160 * 120);
    };
    const std::vector<uint32_t> sse2 = draw(VectorUnit::Sse2), avx2 = draw(VectorUnit::Avx2);
    int differ = 0;
    for (size_t i = 0; i < sse2.size(); ++i)
        if (sse2[i] != avx2[i] && ++differ <= 3) ADD_FAILURE() << "pixel " << i % 160 << ", " << i / 160;
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(GetVectorUnit(), GetWidestVectorUnit());
}

// The scene's pixels stay those of the first blitters, whatever the rows are made into.
TEST(VectorUnits, MixedKindsSceneMatchesItsFixture) {
    const Bytes data = MixedKindsSprite(75, 41);
    SpriteImage sprite;
    ASSERT_TRUE(sprite.Parse(data.data(), data.size()));
    FrameBuffer fb(160, 120, 4, false);
    DrawMixedKindsScene(sprite, fb);
    golden::Check(fb, "mixed_kinds_scene");
}

TEST(OpacityTables, TwoCachedSlots) {
    // Opacities no other test uses, so the cache state left behind does not matter.
    SelectOpacityTable(37);
    const uint8_t* t37 = GetOpacityTable();
    EXPECT_EQ(t37[255], 37);
    EXPECT_EQ(t37[128], 37 * 128 / 255);
    SelectOpacityTable(38);
    const uint8_t* t38 = GetOpacityTable();
    EXPECT_NE(t37, t38);
    SelectOpacityTable(37);  // alternating two opacities refills nothing
    EXPECT_EQ(GetOpacityTable(), t37);
    // The pointer taken for 38 still reads 38 after 37 was selected again, so each of the two
    // keeps its own slot.
    EXPECT_EQ(t38[255], 38);
}

TEST(RowQuery, KindsIndicesAndAlpha) {
    Bytes row = Cat({Rec(1, 2), Rec(8, 3, {9}), Rec(4, 2, {5, 77, 6, 88}), Rec(32, 1, {3})});
    // Pixels 0-1 are transparent, 2-4 the run of 9, 5 and 6 carry alphas 77 and 88, and 7 is a
    // blend. x = 8 lies past them and reads as transparent; records without their own alpha report
    // 0.
    struct Q {
        int x, kind, index, alpha;
    } qs[] = {{0, 1, 0, 0}, {2, 8, 9, 0}, {4, 8, 9, 0}, {6, 4, 6, 88}, {7, 32, 3, 0}, {8, 1, 0, 0}};
    // The record of count 0 ends the row, so the query for x = 8 stops there instead of reading
    // on.
    Bytes terminated = Cat({row, Rec(2, 0)});
    for (const Q& q : qs) {
        int index, alpha;
        EXPECT_EQ(QueryRowPixel(terminated.data(), q.x, index, alpha), q.kind) << q.x;
        EXPECT_EQ(index, q.index) << q.x;
        EXPECT_EQ(alpha, q.alpha) << q.x;
    }
}

Cel SmallCel() {
    return Cel{4, 1, 2, {Rec(2, 4, {1, 2, 3, 4}), Rec(8, 4, {5})}};
}

TEST(SpriteParse, ReadsLoopsCelsAndOrigins) {
    Bytes data = MakeSprite({{SmallCel(), Cel{2, -3, 7, {Rec(1, 2)}}}, {}});
    std::vector<SpriteLoop> loops;
    ASSERT_TRUE(ParseSpriteData(data.data(), data.size(), loops));
    ASSERT_EQ(loops.size(), 2u);
    ASSERT_EQ(loops[0].cels.size(), 2u);
    EXPECT_EQ(loops[0].cels[1].originX, -3);
    EXPECT_EQ(loops[0].cels[1].originY, 7);
    EXPECT_EQ(loops[0].cels[0].height, 2);
    EXPECT_TRUE(loops[1].cels.empty());
}

// Damaged data: every variant parses to no loops and draws nothing.
TEST(SpriteParse, DamagedSpritesHaveNoLoops) {
    const Bytes good = MakeSprite({{SmallCel()}});
    std::vector<std::pair<const char*, Bytes>> damaged;
    damaged.push_back({"empty", {}});
    damaged.push_back({"wrong magic", Bytes(good.begin(), good.end())});
    damaged.back().second[0] = 'x';
    // The cuts fall in the bytes before the loops, inside the loop count, the cel count and the
    // cel header, just before the first row length, and one byte from the end.
    for (size_t cut : {size_t(100), size_t(777), size_t(779), size_t(785), size_t(792), good.size() - 1}) {
        damaged.push_back({"truncated", Bytes(good.begin(), good.begin() + long(cut))});
    }
    // Overwrites one little-endian 16-bit field in a copy of the good sprite. The fields are the
    // loop count at 776, the cel count at 778, the width at 780, the height at 782 and the first
    // row's length at 792.
    auto patched = [&](const char* name, size_t at, int value) {
        Bytes b = good;
        b[at] = uint8_t(value);
        b[at + 1] = uint8_t(value >> 8);
        damaged.push_back({name, b});
    };
    patched("lying loop count", 776, 40);
    patched("negative loop count", 776, 0x8000);
    patched("lying cel count", 778, 300);
    patched("lying height", 782, 5000);
    patched("negative width", 780, 0xFFFF);
    patched("wider than its records", 780, 9);
    patched("row length past the end", 792, 3000);
    // The first row takes 7 bytes, 3 of header and 4 indices, so a length of 5 ends inside its
    // record.
    patched("row length cuts a record", 792, 5);
    damaged.push_back({"unknown record kind", MakeSprite({{Cel{4, 0, 0, {Rec(99, 4, {1, 2, 3, 4})}}}})});
    damaged.push_back({"short row", MakeSprite({{Cel{6, 0, 0, {Rec(2, 4, {1, 2, 3, 4})}}}})});

    // One frame serves for all the damaged sprites; a pixel drawn by any of them shows up in the
    // check after the loop.
    FrameBuffer fb(16, 16, 4, true);
    for (const auto& [name, bytes] : damaged) {
        SpriteImage sprite;
        EXPECT_FALSE(sprite.Parse(bytes.data(), bytes.size())) << name;
        EXPECT_EQ(sprite.GetLoopCount(), 0) << name;
        EXPECT_EQ(sprite.GetWidth(0, 0), 0) << name;
        sprite.Draw(0, 0, fb, Rect(0, 0, 16, 16), Rect(0, 0, 16, 16), 255, 1, false);
        sprite.Draw(0, 0, fb, Rect(0, 0, 16, 16), Rect(0, 0, 16, 16), 128, 2, false);
    }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(fb.GetPixelRow(y)[x], 0u);

    // A row that ends early with a zero count is well-formed.
    Bytes early = MakeSprite({{Cel{6, 0, 0, {Cat({Rec(2, 2, {1, 2}), Rec(2, 0)})}}}});
    std::vector<SpriteLoop> loops;
    // Like the short row above, this one covers less than its width of 6, but the record of count
    // 0 marks the early end.
    EXPECT_TRUE(ParseSpriteData(early.data(), early.size(), loops));
}

TEST(SpriteQuery, CelPixelsAndOpacity) {
    Bytes data = MakeSprite({{Cel{
        6, 0, 0, {Cat({Rec(1, 1), Rec(2, 1, {7}), Rec(4, 2, {9, 100, 9, 250}), Rec(16, 2, {3, 3})})}}}});
    SpriteImage sprite;
    ASSERT_TRUE(sprite.Parse(data.data(), data.size()));
    uint32_t colour;
    int kind;
    sprite.GetCelPixel(0, 0, 1, 0, colour, kind);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(colour, 0xFF03F807u);  // red 7, green 248, blue 3 in red-first byte order
    sprite.GetCelPixel(0, 0, 2, 0, colour, kind);
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(colour >> 24, 100u);
    sprite.GetCelPixel(0, 0, 0, 0, colour, kind);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(colour >> 24, 0u);
    sprite.GetCelPixel(0, 0, 9, 0, colour, kind);
    EXPECT_EQ(kind, 1);
    // The last argument is the lowest alpha that counts as opaque: 100 fails against 101, 250
    // passes against 250. The blended pixel 4 fails even at 1.
    EXPECT_FALSE(sprite.IsPixelOpaque(0, 0, 0, 0, 1));
    EXPECT_TRUE(sprite.IsPixelOpaque(0, 0, 1, 0, 255));
    EXPECT_FALSE(sprite.IsPixelOpaque(0, 0, 2, 0, 101));
    EXPECT_TRUE(sprite.IsPixelOpaque(0, 0, 3, 0, 250));
    EXPECT_FALSE(sprite.IsPixelOpaque(0, 0, 4, 0, 1));
}

TEST(SpriteQuery, DirectColourPixelsKeepTheirColourAndAlpha) {
    // Record bytes are stored blue first, while the returned colour has red in its low byte, so
    // 10, 20, 30 reads back as 0x0A141E.
    Bytes data = MakeSprite({{Cel{5,
                                  0,
                                  0,
                                  {Cat({Rec(130, 1, {10, 20, 30}), Rec(136, 2, {40, 50, 60}),
                                        Rec(132, 2, {1, 2, 3, 77, 4, 5, 6, 0})})}}}});
    SpriteImage sprite;
    ASSERT_TRUE(sprite.Parse(data.data(), data.size()));
    struct Case {
        int x;
        int kind;
        uint32_t colour;
        bool opaque;
    };
    const Case cases[] = {{0, 130, 0xFF0A141Eu, true},
                          {2, 136, 0xFF28323Cu, true},
                          {3, 132, 0x4D010203u, false},
                          {4, 132, 0x00040506u, false}};
    for (const Case& c : cases) {
        uint32_t colour;
        int kind;
        sprite.GetCelPixel(0, 0, c.x, 0, colour, kind);
        EXPECT_EQ(kind, c.kind) << c.x;
        EXPECT_EQ(colour, c.colour) << c.x;
        EXPECT_EQ(sprite.IsPixelOpaque(0, 0, c.x, 0, 255), c.opaque) << c.x;
    }
    EXPECT_TRUE(sprite.IsPixelOpaque(0, 0, 3, 0, 77));
}

class Reencode : public dravo_test::SandboxTest {};

TEST_F(Reencode, RewritesOnlyKindBytes) {
    // The value 16 also appears as a palette index in both records, to show that payload bytes are
    // left alone.
    Bytes data = MakeSprite({{Cel{4, 0, 0, {Cat({Rec(16, 2, {16, 16}), Rec(2, 2, {16, 1})})}}}});
    m_root.Write("user/art/a.tex", std::string(data.begin(), data.end()));
    ReencodeTexFiles("art\\", 16, 32);
    std::string after = m_root.Read("user/art/a.tex");
    ASSERT_EQ(after.size(), data.size());
    // The first record begins after the loop count, the cel count, the 12-byte cel header and the
    // row length.
    size_t rowStart = kSpriteLoopsOffset + 2 + 2 + 12 + 2;
    for (size_t i = 0; i < data.size(); ++i) {
        uint8_t want = i == rowStart ? 32 : data[i];
        EXPECT_EQ(uint8_t(after[i]), want) << i;
    }
}

// A row of every kind of pixel expands through the palette; transparent pixels keep what was there.
TEST(RowPixels, EachKindExpandsToItsPixelAndTransparentOnesAreSkipped) {
    uint32_t palette[256];
    // The top byte 0x11 must not appear in the output, where alpha is 0xFF or the record's own.
    for (int i = 0; i < 256; ++i) palette[i] = 0x11000000u | uint32_t(i) * 0x010101u;
    const Bytes row = {REC_INDEXED,
                       2,
                       0,
                       5,
                       6,
                       REC_TRANSPARENT,
                       1,
                       0,
                       REC_INDEXED_ALPHA,
                       1,
                       0,
                       7,
                       0x40,
                       REC_INDEX_RUN,
                       2,
                       0,
                       9,
                       REC_DIRECT,
                       1,
                       0,
                       1,
                       2,
                       3,
                       REC_ADDITIVE,
                       1,
                       0,
                       4};
    // The marker survives at the transparent pixel. The additive one is written as a plain opaque
    // colour, since expanding does not blend.
    std::vector<uint32_t> out(8, 0xDEADBEEFu);
    DecodeRowPixels(row.data(), 8, palette, out.data());
    const std::vector<uint32_t> expected = {0xFF050505u, 0xFF060606u, 0xDEADBEEFu, 0x40070707u,
                                            0xFF090909u, 0xFF090909u, 0xFF030201u, 0xFF040404u};
    EXPECT_EQ(out, expected);
    // Narrower than the row: nothing past width is written.
    std::vector<uint32_t> narrow(3, 0);
    DecodeRowPixels(row.data(), 2, palette, narrow.data());
    EXPECT_EQ(narrow[2], 0u);
}

TEST(ArrayFiles, BytesAndLittleEndianValuesGoOutAndComeBack) {
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const uint8_t bytes[3] = {1, 2, 250};
    const int16_t shorts[3] = {-2, 0x1234, 32767};
    const int32_t longs[2] = {-1, 0x01020304};
    ASSERT_TRUE(WriteByteArray(file, bytes, 3));
    ASSERT_TRUE(WriteInt16Array(file, shorts, 3));
    ASSERT_TRUE(WriteInt32Array(file, longs, 2));
    std::rewind(file);
    // Two bytes larger than the 17 expected, so that surplus output would be noticed. The shorts
    // start at 3 and the longs at 9: raw[5] is the low byte of 0x1234 and raw[13] that of
    // 0x01020304.
    uint8_t raw[19] = {};
    ASSERT_EQ(std::fread(raw, 1, sizeof raw, file), 17u);
    EXPECT_EQ(raw[5], 0x34);  // the low byte first
    EXPECT_EQ(raw[13], 0x04);
    std::rewind(file);
    uint8_t b[3] = {};
    int16_t s[3] = {};
    int32_t l[2] = {};
    ASSERT_TRUE(ReadByteArray(file, b, 3));
    ASSERT_TRUE(ReadInt16Array(file, s, 3));
    ASSERT_TRUE(ReadInt32Array(file, l, 2));
    EXPECT_EQ(std::vector<int>(b, b + 3), (std::vector<int>{1, 2, 250}));
    EXPECT_EQ(std::vector<int>(s, s + 3), (std::vector<int>{-2, 0x1234, 32767}));
    EXPECT_EQ(std::vector<int>(l, l + 2), (std::vector<int>{-1, 0x01020304}));
    EXPECT_FALSE(ReadInt32Array(file, l, 1)) << "past the end";
    std::fclose(file);
    EXPECT_FALSE(WriteByteArray(nullptr, bytes, 3));
}

TEST(NearestPalette, EachCellTakesTheNearestEntryWithinReach) {
    std::vector<uint8_t> palette(768, 0);
    // Entry 0 black; 1 pure red; 2 near red; 3 white; the rest far off grey that no cell
    // reaches unless it is near.
    const uint8_t entries[4][3] = {{0, 0, 0}, {255, 0, 0}, {240, 10, 0}, {255, 255, 255}};
    for (int i = 0; i < 4; ++i) std::memcpy(&palette[3 * size_t(i)], entries[i], 3);
    for (int i = 4; i < 256; ++i)
        palette[3 * size_t(i)] = palette[3 * size_t(i) + 1] = palette[3 * size_t(i) + 2] = 128;
    std::vector<uint8_t> table(kNearestPaletteCells, 0xEE);
    BuildNearestPaletteTable(palette.data(), table.data());
    // Cells are numbered with five bits per channel, red highest; a cell stands for its channels
    // times 8, so 31 means 248.
    const auto cell = [&](int r, int g, int b) { return table[size_t((r << 10) | (g << 5) | b)]; };
    EXPECT_EQ(cell(0, 0, 0), 0);
    EXPECT_EQ(cell(31, 0, 0), 1);  // (248, 0, 0): red at 49, the near red at 164
    EXPECT_EQ(cell(30, 1, 0), 2);  // (240, 8, 0)
    EXPECT_EQ(cell(31, 31, 31), 3);
    EXPECT_EQ(cell(16, 16, 16), 4) << "the first of the equal greys";
    // (248, 248, 0): every entry has a channel more than 100 away.
    EXPECT_EQ(cell(31, 31, 0), 0);
}

}  // namespace texture_tests
