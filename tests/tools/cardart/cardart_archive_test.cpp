// The card art in the built main archive: every face set, variant, joker and back the card
// pictures name, decoded as the engine decodes it; and a contact sheet to look at.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/prf.h"
#include "kivlib/platform/spriteimage.h"
#include "shell/card/cardpictures.h"

namespace cardart_archive_tests {

const std::string kArchive = std::string(DRAVO_PROGRAM_DIR) + "/Dravo Card Games.pod";

struct Sprite {
    std::vector<uint8_t> bytes;
    SpriteImage image;
};

class CardArtArchive : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_archive = new PRF();
        s_open = s_archive->Open(kArchive.c_str(), "rb");
    }
    static void TearDownTestSuite() {
        delete s_archive;
        s_archive = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_open) << "the build writes " << kArchive; }

    // The sprite of a picture number, or null when the archive lacks it.
    static std::unique_ptr<Sprite> Load(int number) {
        uint8_t* data = nullptr;
        int size = 0;
        if (!s_archive->ReadEntry(kResTEX, number, &data, &size)) return nullptr;
        auto sprite = std::make_unique<Sprite>();
        sprite->bytes.assign(data, data + size);
        std::free(data);
        if (!sprite->image.Parse(sprite->bytes.data(), sprite->bytes.size())) return nullptr;
        return sprite;
    }

    // A cel drawn by the engine's blitter over mid grey (the sprites hold direct colours, which
    // the indexed pixel query does not read).
    static std::unique_ptr<FrameBuffer> DrawCel(const SpriteImage& image, int cel) {
        const int w = image.GetWidth(0, cel), h = image.GetHeight(0, cel);
        auto fb = std::make_unique<FrameBuffer>(w, h, 4, true);
        fb->FillRect(0, 0, w, h, kGrey, BLEND_OPAQUE);
        image.Draw(0, cel, *fb, Rect(0, 0, w, h), Rect(0, 0, w, h), 255, 1, false);
        return fb;
    }

    // Pixels of index ink (dark, or strongly coloured) in a rectangle of a cel.
    static int CountInk(const SpriteImage& image, int cel, int left, int top, int right, int bottom) {
        auto fb = DrawCel(image, cel);
        int ink = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const uint32_t p = fb->GetPixelRow(y)[x];
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                const int high = std::max(r, std::max(g, b)), low = std::min(r, std::min(g, b));
                if (high < 110 || high - low > 90) ++ink;
            }
        }
        return ink;
    }

    static constexpr uint32_t kGrey = 0xFF808080u;

    static std::vector<int> FaceSets() {
        std::vector<int> sets = {kPlainCardFrontPicture};
        for (int design = 0; design < kNumCardFrontDesigns; ++design)
            sets.push_back(kStandardCardFrontPicture + GetCardFrontDesignOffset(design));
        return sets;
    }

    static PRF* s_archive;
    static bool s_open;
};

PRF* CardArtArchive::s_archive = nullptr;
bool CardArtArchive::s_open = false;

TEST_F(CardArtArchive, EveryFaceSetAndVariantHoldsAllCardsAtCardSize) {
    for (int set : FaceSets()) {
        for (int variant = 0; variant < kCardVariants; ++variant) {
            auto sprite = Load(set + variant);
            ASSERT_TRUE(sprite) << set + variant;
            const SpriteImage& image = sprite->image;
            ASSERT_EQ(image.GetLoopCount(), 1);
            ASSERT_EQ(image.GetCelCount(0), kCardSetFrames) << set + variant;
            const bool upright = variant % 2 == 0;
            for (int cel = 0; cel < kCardSetFrames; ++cel) {
                EXPECT_EQ(image.GetWidth(0, cel), upright ? kCardWidth : kCardHeight)
                    << set + variant << " " << cel;
                EXPECT_EQ(image.GetHeight(0, cel), upright ? kCardHeight : kCardWidth);
            }
        }
    }
}

// The index in the top-left corner of an upright card turns with the card: to the top right for
// West (a quarter clockwise), to the bottom right for North, to the bottom left for East.
TEST_F(CardArtArchive, IndexCornersAreDrawnAndTurnWithTheSeat) {
    const CardCode cards[] = {MakeCard(QUEEN, HEARTS), MakeCard(1, SPADES), MakeCard(TEN, DIAMONDS),
                              MakeCard(TWO, CLUBS)};
    const int w = kCardWidth, h = kCardHeight;
    for (int set : FaceSets()) {
        for (int variant = 0; variant < kCardVariants; ++variant) {
            auto sprite = Load(set + variant);
            ASSERT_TRUE(sprite);
            for (CardCode card : cards) {
                const int cel = GetCardSetFrame(card);
                int ink;
                switch (variant) {
                    case 0:
                        ink = CountInk(sprite->image, cel, 1, 1, 15, 26);
                        break;
                    case 1:
                        ink = CountInk(sprite->image, cel, h - 26, 1, h - 1, 15);
                        break;
                    case 2:
                        ink = CountInk(sprite->image, cel, w - 15, h - 26, w - 1, h - 1);
                        break;
                    default:
                        ink = CountInk(sprite->image, cel, 1, w - 15, 26, w - 1);
                        break;
                }
                EXPECT_GE(ink, 12) << "set " << set << " variant " << variant << " frame " << cel;
            }
            // Where the upright index was, a turned card shows no index: it really turned.
            if (variant == 1) {
                EXPECT_LT(CountInk(sprite->image, GetCardSetFrame(cards[3]), 4, 4, 15, 20), 12) << set;
            }
        }
    }
}

// A card in a stepped column shows only its top rows: there, every face of every design tells
// its rank from the other ranks of its suit and its suit from the other suits of its rank, at
// each step the solitaire columns use.
TEST_F(CardArtArchive, TheStripAColumnLeavesVisibleShowsRankAndSuit) {
    const int steps[] = {17, 18, 20, 25, 30, 32};
    // Pixels that differ clearly: more than a smoothed edge's worth.
    auto differing = [](const FrameBuffer& a, const FrameBuffer& b, int rows) {
        int count = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < kCardWidth; ++x) {
                const uint32_t p = a.GetPixelRow(y)[x], q = b.GetPixelRow(y)[x];
                int d = 0;
                for (int shift : {0, 8, 16})
                    d += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
                if (d > 120) ++count;
            }
        return count;
    };
    constexpr int kEnough = 10;
    for (int set : FaceSets()) {
        auto sprite = Load(set);
        ASSERT_TRUE(sprite) << set;
        std::unique_ptr<FrameBuffer> faces[5][15];
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            for (int rank = TWO; rank <= ACEHIGH; ++rank)
                faces[suit][rank] = DrawCel(sprite->image, GetCardSetFrame(MakeCard(rank, suit)));
        for (int step : steps)
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                for (int rank = TWO; rank <= ACEHIGH; ++rank) {
                    for (int other = suit + 1; other <= SPADES; ++other)
                        EXPECT_GE(differing(*faces[suit][rank], *faces[other][rank], step), kEnough)
                            << "set " << set << " step " << step << ": rank " << rank << ", suits " << suit
                            << " and " << other;
                    for (int other = rank + 1; other <= ACEHIGH; ++other)
                        EXPECT_GE(differing(*faces[suit][rank], *faces[suit][other], step), kEnough)
                            << "set " << set << " step " << step << ": suit " << suit << ", ranks " << rank
                            << " and " << other;
                }
    }
}

TEST_F(CardArtArchive, JokersBacksTwinsAndEdgeExist) {
    for (int number = kCardPictureBase; number < kCardPictureBase + 12; ++number) {
        auto joker = Load(number);
        ASSERT_TRUE(joker) << number;
        EXPECT_EQ(joker->image.GetCelCount(0), 1);
        EXPECT_EQ(joker->image.GetWidth(0, 0), kCardWidth);
    }
    for (int k = 0; k < kNumCardBacks; ++k) {
        for (int number : {kFirstCardBack + k, kFirstCardBack + kCardBackTwinOffset + k}) {
            auto back = Load(number);
            ASSERT_TRUE(back) << number;
            ASSERT_EQ(back->image.GetCelCount(0), kCardVariants);
            for (int cel = 0; cel < kCardVariants; ++cel) {
                EXPECT_EQ(back->image.GetWidth(0, cel), cel % 2 ? kCardHeight : kCardWidth) << number;
                // A finished back: its middle is drawn.
                auto fb = DrawCel(back->image, cel);
                EXPECT_NE(fb->GetPixelRow(fb->GetHeight() / 2)[fb->GetWidth() / 2], kGrey)
                    << number << " cel " << cel;
            }
        }
    }
    auto edge = Load(kCardEdgeView);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->image.GetWidth(0, 0), kCardWidth);
    EXPECT_EQ(edge->image.GetHeight(0, 0), kCardHeight);
}

// The default table, the replay table and the felts among the backgrounds fill the window.
TEST_F(CardArtArchive, TablesFillTheWindow) {
    for (int number : {2300107, 3100110, 2300106, 2300108, 2300123}) {
        auto table = Load(number);
        ASSERT_TRUE(table) << number;
        EXPECT_EQ(table->image.GetWidth(0, 0), 800) << number;
        EXPECT_EQ(table->image.GetHeight(0, 0), 600) << number;
    }
}

void PutBigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    PutBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// An 8-bit RGB PNG of the frame buffer.
std::string ToPng(const FrameBuffer& fb) {
    std::string raw;
    for (int y = 0; y < fb.GetHeight(); ++y) {
        raw += '\0';
        const uint32_t* row = fb.GetPixelRow(y);
        for (int x = 0; x < fb.GetWidth(); ++x) {
            raw += char((row[x] >> 16) & 0xFF);
            raw += char((row[x] >> 8) & 0xFF);
            raw += char(row[x] & 0xFF);
        }
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 6);
    packed.resize(packedSize);
    std::string header;
    PutBigEndian(header, uint32_t(fb.GetWidth()));
    PutBigEndian(header, uint32_t(fb.GetHeight()));
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", "");
    return png;
}

// Every design's faces, the seat variants and every back on the table's baize, written beside
// the program folder as card-contact-sheet.png for a person to look at.
TEST_F(CardArtArchive, WritesAContactSheet) {
    const int step = kCardHeight + 6, columns = 14;
    const int designRows = 4, width = 12 + columns * (kCardWidth + 4);
    const int height = 10 + kNumCardFrontDesigns * designRows * step + 2 * step + 3 * step + 10;
    FrameBuffer fb(width, height, 4, true);
    fb.FillRect(0, 0, width, height, 0xFF3A6220u, BLEND_OPAQUE);
    auto draw = [&](const Sprite& sprite, int cel, int x, int y) {
        const int w = sprite.image.GetWidth(0, cel), h = sprite.image.GetHeight(0, cel);
        sprite.image.Draw(0, cel, fb, Rect(x, y, x + w, y + h), Rect(0, 0, w, h), 255, 1, false);
    };
    int y = 10;
    for (int design = 0; design < kNumCardFrontDesigns; ++design) {
        auto faces = Load(kStandardCardFrontPicture + GetCardFrontDesignOffset(design));
        ASSERT_TRUE(faces);
        for (int cel = 0; cel < kCardSetFrames; ++cel) {
            const int row = cel < 52 ? cel / 13 : cel - 52, column = cel < 52 ? cel % 13 : 13;
            draw(*faces, cel, 10 + column * (kCardWidth + 4), y + row * step);
        }
        y += designRows * step;
    }
    // The default design's queen of hearts and a back, seat by seat.
    int x = 10;
    for (int variant = 0; variant < kCardVariants; ++variant) {
        auto faces = Load(kPlainCardFrontPicture + variant);
        auto back = Load(kDefaultCardBack);
        ASSERT_TRUE(faces && back);
        draw(*faces, GetCardSetFrame(MakeCard(QUEEN, HEARTS)), x, y);
        draw(*back, (variant + 2) % 4, x, y + step);
        x += faces->image.GetWidth(0, 0) + 6;
    }
    auto edge = Load(kCardEdgeView);
    auto back = Load(kDefaultCardBack);
    ASSERT_TRUE(edge && back);
    for (int i = 0; i < 3; ++i) {
        draw(*edge, 0, x + 20 - i - 2, y + 40 - i - 1);
        draw(*back, 0, x + 20 - i, y + 40 - i);
    }
    y += 2 * step;
    for (int k = 0; k < kNumCardBacks; ++k) {
        auto sprite = Load(kFirstCardBack + k);
        ASSERT_TRUE(sprite);
        draw(*sprite, 0, 10 + (k % 12) * (kCardWidth + 4), y + (k / 12) * step);
    }
    const std::string path = std::string(DRAVO_PROGRAM_DIR) + "/../card-contact-sheet.png";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string png = ToPng(fb);
    out.write(png.data(), std::streamsize(png.size()));
    EXPECT_TRUE(out.good()) << path;
}

}  // namespace cardart_archive_tests
