/*
 * Reads, draws and writes sprite rows, which are sequences of records: a kind byte, a 16-bit pixel
 * count and a payload. ParseSpriteData checks the rows of a file against their lengths and keeps
 * bare pointers into the data; the later record walkers get no length and rely on that check. For
 * drawing, ResolveRow turns records into spans and ready colours through a palette, and BlitRows
 * draws these with the SSE2 or AVX2 helpers. Modes other than Opaque scale a pixel's own alpha
 * through one shared table, so SelectOpacityTable has to be called before them. The rest encodes
 * rows, rewrites record kinds in files, and reads and writes number arrays.
 */
#include "kivlib/platform/texture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/avx2.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/paths.h"

namespace {

inline int ReadU16(const uint8_t* p) {
    return LoadLE<uint16_t>(p);
}
inline int ReadS16(const uint8_t* p) {
    return LoadLE<int16_t>(p);
}

// Payload bytes per pixel and fixed bytes of each record kind; 0xFF marks a kind no reader knows.
struct RecordShape {
    uint8_t perPixel = 0xFF;
    uint8_t fixed = 0;
};

// clang-format off
constexpr std::array<RecordShape, 256> kRecordShapes = [] {
    // Each entry starts with the default 0xFF, so a kind that is not set below counts as unknown.
    std::array<RecordShape, 256> shapes{};
    shapes[REC_TRANSPARENT] = {0, 0};
    for (int kind : {REC_INDEXED, REC_LIGHTEN_DARKEN, REC_SCREEN, REC_ADDITIVE, REC_MULTIPLY, REC_MULTIPLY_ADD})
        shapes[size_t(kind)] = {1, 0};
    shapes[REC_INDEXED_ALPHA] = {2, 0};
    shapes[REC_INDEX_RUN] = {0, 1};
    shapes[REC_DIRECT] = {3, 0};
    shapes[REC_DIRECT_ALPHA] = {4, 0};
    shapes[REC_DIRECT_RUN] = {0, 3};
    return shapes;
}();
// clang-format on

// Colours a record holds after resolving: one per pixel, one for a run, none when transparent.
inline int ColourCount(int kind, int count) {
    // An unknown kind would give count here, since its 0xFF is not zero; the code that resolves
    // rows stops at such a kind before it asks.
    const RecordShape shape = kRecordShapes[size_t(kind & 0xFF)];
    return shape.perPixel ? count : (shape.fixed ? 1 : 0);
}

// A table look-up rather than a switch: the blitters ask once per record.
inline int PayloadSize(int kind, int count) {
    if (kind < 0 || kind > 255) return -1;
    const RecordShape shape = kRecordShapes[size_t(kind)];
    // Five pixels take 5 bytes as indices, 10 as indices with alpha, 15 as direct colours, 1 as an
    // index run and 3 as a direct run. An unknown kind gives -1, and a walker must stop there
    // because it cannot find the next record.
    return shape.perPixel == 0xFF ? -1 : shape.perPixel * count + shape.fixed;
}

inline uint32_t DirectPixel(const uint8_t* p) {
    // Red goes into the lowest byte and the alpha byte is set to 255: the bytes 10 20 30 (hex)
    // give 0xFF302010.
    return 0xFF000000u | uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
}

// True when the records of a row cover width pixels (or end with a count of 0) inside its length.
bool CheckRow(const uint8_t* row, size_t length, int width) {
    size_t off = 0;
    int covered = 0;
    while (covered < width) {
        // off never passes length, because a record is stepped over only after its payload was
        // found to fit; so this unsigned subtraction cannot wrap.
        if (length - off < 3) return false;
        int n = ReadU16(row + off + 1);
        // A count of 0 ends the row early, and the pixels after it stay undrawn.
        if (n == 0) return true;
        int payload = RecordPayloadSize(row[off], n);
        if (payload < 0 || length - off - 3 < static_cast<size_t>(payload)) return false;
        off += 3 + static_cast<size_t>(payload);
        covered += n;
    }
    return true;
}

// A cache of two opacity tables, so that drawing which alternates between two opacities does not
// rebuild one each time. Until the first selection the current table is all zeros, and pixels with
// their own alpha leave the destination as it is outside Opaque mode.
uint8_t g_opacityTables[2][256];
// The opacity each table was built for; -1 matches no opacity from 0 to 255, so an unbuilt table
// is not taken for a finished one.
int g_tableOpacity[2] = {-1, -1};
// The slot built last. Starting at 1 sends the first build to slot 0.
int g_tableSlot = 1;
const uint8_t* g_pCurrentTable = g_opacityTables[0];

// Debug colours of the diagnostic blitter, as frame-buffer pixels.
const uint32_t kDiagAlpha = MakeOpaquePixel(248, 39, 242);
const uint32_t kDiagLightenDarken = MakeOpaquePixel(138, 243, 44);
const uint32_t kDiagScreen = MakeOpaquePixel(45, 242, 242);
const uint32_t kDiagAdditive = MakeOpaquePixel(247, 66, 40);
const uint32_t kDiagMultiply = MakeOpaquePixel(238, 243, 44);
const uint32_t kDiagMultiplyAdd = MakeOpaquePixel(48, 43, 244);

// Used as a template parameter, so each mode gets its own row loop without mode tests per pixel.
// Opaque takes opacity as 255 and a pixel's alpha as stored, General scales both by the opacity,
// and Diagnostic does the same but replaces the colour of alpha and blend records by one fixed
// colour per kind.
enum class Blitter { Opaque, General, Diagnostic };

// Draws m source pixels, each scale times; f(destination pixel, i) gives the new pixel.
template <typename F>
inline uint32_t* Span(uint32_t* d, int m, int scale, F f) {
    // The common unscaled case gets a loop without the inner repeat. The return value is the
    // destination after m * scale pixels, where the next span starts.
    if (scale == 1) {
        for (int i = 0; i < m; ++i, ++d) *d = f(*d, i);
    } else {
        for (int i = 0; i < m; ++i) {
            for (int k = 0; k < scale; ++k, ++d) *d = f(*d, i);
        }
    }
    return d;
}

inline int ColourAlpha(uint32_t c) {
    return int(c >> 24);
}

#if defined(__SSE2__)
inline __m128i Load4(const uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store4(uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Four alpha blends at once, exactly the channel rule d - ((d - s) * a >> 8): with the
// difference shifted up by 7 and the opacity doubled, the high half of the 16-bit product is
// that floor. a2lo and a2hi hold 2a in the colour lanes of pixels 0-1 and 2-3 and 0 in their
// alpha lanes, which keeps the destination's alpha byte.
inline __m128i BlendAlpha4(__m128i d, __m128i s, __m128i a2lo, __m128i a2hi) {
    const __m128i zero = _mm_setzero_si128();
    __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    // With d 200, s 100 and a 128: the difference 100 becomes 12800, times 256 is 3276800, and the
    // high half is 50, so the channel ends at 150. The shift by 7 is the largest that fits: 255 <<
    // 7 is 32640, still inside a signed 16-bit lane, and the doubled opacity makes up for the
    // eighth bit.
    __m128i tlo = _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(dlo, slo), 7), a2lo);
    __m128i thi = _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(dhi, shi), 7), a2hi);
    // The subtraction leaves values between d and s, so the saturating pack does not change them.
    return _mm_packus_epi16(_mm_sub_epi16(dlo, tlo), _mm_sub_epi16(dhi, thi));
}

// Four opacities in 16-bit lanes 0-3, already doubled, spread over the colour lanes of four pixels.
inline void SpreadAlpha(__m128i a2, __m128i& lo, __m128i& hi) {
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    // Doubling each lane twice turns a0 a1 a2 a3 into four copies of each opacity, one for each
    // channel of its pixel; the mask then clears the copy in the alpha lane.
    __m128i pairs = _mm_unpacklo_epi16(a2, a2);
    lo = _mm_and_si128(_mm_unpacklo_epi32(pairs, pairs), colourLanes);
    hi = _mm_and_si128(_mm_unpackhi_epi32(pairs, pairs), colourLanes);
}
#endif

// The run helpers of one vector unit. Each unit gives exactly the pixels of the per-pixel rules.
struct Sse2Unit {
    // Opaque runs are copies of their colours; the library's copy is the fastest for long ones.
    static void CopyRun(uint32_t* d, const uint32_t* c, int m) {
        if (m >= 32) {
            std::memcpy(d, c, size_t(m) * sizeof *d);
            return;
        }
        // Four pixels a step, then the last one to three singly. Without SSE2 the second loop does
        // the whole run.
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= m; i += 4) Store4(d + i, Load4(c + i));
#endif
        for (; i < m; ++i) d[i] = c[i];
    }

    static void FillRun(uint32_t* d, uint32_t c, int m) {
        int i = 0;
#if defined(__SSE2__)
        const __m128i v = _mm_set1_epi32(int(c));
        for (; i + 4 <= m; i += 4) Store4(d + i, v);
#endif
        for (; i < m; ++i) d[i] = c;
    }

    // Alpha blend at one opacity of per-pixel colours (step 1) or of one colour (step 0).
    static void BlendRunAt(uint32_t* d, const uint32_t* c, int step, int m, int a) {
        int i = 0;
#if defined(__SSE2__)
        __m128i a2lo, a2hi;
        SpreadAlpha(_mm_set1_epi16(int16_t(2 * a)), a2lo, a2hi);
        // c[0] is read for step 1 too, so m must be at least 1. BlitRow ensures this: the span's
        // count is above x0 and the remaining width is above 0.
        const __m128i same = _mm_set1_epi32(int(c[0]));
        for (; i + 4 <= m; i += 4)
            Store4(d + i, BlendAlpha4(Load4(d + i), step ? Load4(c + i) : same, a2lo, a2hi));
#endif
        for (; i < m; ++i) d[i] = BlendAlpha(d[i], c[i * step], a);
    }

    // Alpha blend of colours that carry their opacity in the alpha byte, through the opacity
    // table unless it is null.
    static void BlendOwnAlphaRun(uint32_t* d, const uint32_t* c, int m, const uint8_t* table) {
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= m; i += 4) {
            __m128i s = Load4(c + i);
            __m128i a2;
            if (table) {
                // The four look-ups are done singly, since SSE2 has no instruction that loads from
                // several table positions at once.
                a2 = _mm_setr_epi16(int16_t(2 * table[ColourAlpha(c[i])]),
                                    int16_t(2 * table[ColourAlpha(c[i + 1])]),
                                    int16_t(2 * table[ColourAlpha(c[i + 2])]),
                                    int16_t(2 * table[ColourAlpha(c[i + 3])]), 0, 0, 0, 0);
            } else {
                // The shift leaves the alpha bytes alone in 32-bit lanes; the pack moves them to
                // 16-bit lanes 0-3, where SpreadAlpha reads them, and the addition doubles them.
                __m128i alpha = _mm_srli_epi32(s, 24);
                alpha = _mm_packs_epi32(alpha, alpha);
                a2 = _mm_add_epi16(alpha, alpha);
            }
            __m128i a2lo, a2hi;
            SpreadAlpha(a2, a2lo, a2hi);
            Store4(d + i, BlendAlpha4(Load4(d + i), s, a2lo, a2hi));
        }
#endif
        for (; i < m; ++i) {
            int a = ColourAlpha(c[i]);
            d[i] = BlendAlpha(d[i], c[i], table ? table[a] : a);
        }
    }
};

#if defined(KIV_HAVE_AVX2)
KIV_TARGET_AVX2 inline __m256i Load8(const uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
KIV_TARGET_AVX2 inline void Store8(uint32_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// BlendAlpha4 on eight pixels. The unpacks work within each 128-bit half, so a2lo holds the
// opacities of pixels 0-1 and 4-5, a2hi those of 2-3 and 6-7.
KIV_TARGET_AVX2 inline __m256i BlendAlpha8(__m256i d, __m256i s, __m256i a2lo, __m256i a2hi) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
    __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
    __m256i tlo = _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(dlo, slo), 7), a2lo);
    __m256i thi = _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(dhi, shi), 7), a2hi);
    // The pack also works within each half, which undoes the order of the unpacks, so the pixels
    // come out where they went in.
    return _mm256_packus_epi16(_mm256_sub_epi16(dlo, tlo), _mm256_sub_epi16(dhi, thi));
}

// The alpha bytes of eight pixels, doubled, in the colour lanes that BlendAlpha8 expects.
KIV_TARGET_AVX2 inline void SpreadAlpha8(__m256i s, __m256i& a2lo, __m256i& a2hi) {
    // Within each half, bytes 3 and 7 are the alpha bytes of its first two pixels; each is copied
    // to the low byte of three colour lanes. An index of -1 writes zero, which clears the high
    // bytes and the alpha lane.
    const __m256i lo = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, -1, -1, 7, -1, 7, -1, 7, -1, -1, -1,  //
                                        3, -1, 3, -1, 3, -1, -1, -1, 7, -1, 7, -1, 7, -1, -1, -1);
    const __m256i hi = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, -1, -1, 15, -1, 15, -1, 15, -1, -1, -1,  //
                                        11, -1, 11, -1, 11, -1, -1, -1, 15, -1, 15, -1, 15, -1, -1, -1);
    // Doubled after the shuffle, when the values sit in 16-bit lanes: 2 * 255 = 510 does not fit a
    // byte.
    a2lo = _mm256_slli_epi16(_mm256_shuffle_epi8(s, lo), 1);
    a2hi = _mm256_slli_epi16(_mm256_shuffle_epi8(s, hi), 1);
}

// Lanes below n (0 to 8) set.
KIV_TARGET_AVX2 inline __m256i TailMask8(int n) {
    // For n = 3 the comparisons 3 > 0, 3 > 1 and 3 > 2 hold and lanes 0 to 2 are set. An n above 8
    // sets all eight, which BlendOwnAlphaRun relies on before its last step.
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Eight pixels a step. A copy or fill ends with a step that overlaps the one before (it writes
// the same values again); a blend reads and writes its last pixels through a mask.
struct Avx2Unit {
    KIV_TARGET_AVX2 static void CopyRun(uint32_t* d, const uint32_t* c, int m) {
        if (m >= 8) {
            if (m > 128) {
                std::memcpy(d, c, size_t(m) * sizeof *d);
                return;
            }
            // The strict comparison leaves the last full or partial step to the store below: for m
            // = 20 the loop writes 0-7 and 8-15, and the last store writes 12-19. For m = 8 the
            // loop does nothing.
            for (int i = 0; i + 8 < m; i += 8) Store8(d + i, Load8(c + i));
            Store8(d + m - 8, Load8(c + m - 8));
        } else if (m >= 4) {
            // The same overlap with four pixels: for m = 6 the stores cover 0-3 and 2-5. A run
            // shorter than four has no room for it and goes pixel by pixel.
            Store4(d, Load4(c));
            Store4(d + m - 4, Load4(c + m - 4));
        } else {
            for (int i = 0; i < m; ++i) d[i] = c[i];
        }
    }

    KIV_TARGET_AVX2 static void FillRun(uint32_t* d, uint32_t c, int m) {
        if (m >= 8) {
            const __m256i v = _mm256_set1_epi32(int(c));
            // Pixels written twice get the same colour, so a fill needs no tail loop.
            for (int i = 0; i + 8 < m; i += 8) Store8(d + i, v);
            Store8(d + m - 8, v);
        } else if (m >= 4) {
            const __m128i v = _mm_set1_epi32(int(c));
            Store4(d, v);
            Store4(d + m - 4, v);
        } else {
            for (int i = 0; i < m; ++i) d[i] = c;
        }
    }

    KIV_TARGET_AVX2 static void BlendRunAt(uint32_t* d, const uint32_t* c, int step, int m, int a) {
        // 2a in the colour lanes of each pixel, 0 in its alpha lane.
        const __m256i a2 = _mm256_set1_epi64x(int64_t(uint64_t(2 * a) * 0x000000010001'0001u));
        const __m256i same = _mm256_set1_epi32(int(c[0]));
        int i = 0;
        for (; i + 8 <= m; i += 8)
            Store8(d + i, BlendAlpha8(Load8(d + i), step ? Load8(c + i) : same, a2, a2));
        if (i == m) return;
        // An overlapping last step would blend some pixels twice, so the tail is masked. Masked
        // loads and stores leave the other lanes' memory alone, which keeps pixels past the run
        // unchanged and avoids reading beyond the end of the colours.
        const __m256i mask = TailMask8(m - i);
        auto* dv = reinterpret_cast<int*>(d + i);
        const __m256i s = step ? _mm256_maskload_epi32(reinterpret_cast<const int*>(c + i), mask) : same;
        _mm256_maskstore_epi32(dv, mask, BlendAlpha8(_mm256_maskload_epi32(dv, mask), s, a2, a2));
    }

    KIV_TARGET_AVX2 static void BlendOwnAlphaRun(uint32_t* d, const uint32_t* c, int m,
                                                 const uint8_t* table) {
        for (int i = 0; i < m; i += 8) {
            const __m256i mask = TailMask8(m - i);
            const bool whole = i + 8 <= m;
            const __m256i s =
                whole ? Load8(c + i) : _mm256_maskload_epi32(reinterpret_cast<const int*>(c + i), mask);
            __m256i a2lo, a2hi;
            if (table) {
                // The table's opacities in the alpha bytes, where SpreadAlpha8 reads them.
                alignas(32) uint32_t t[8] = {};
                // The second bound stops the look-ups at the end of the run; unused lanes keep an
                // opacity of 0 and are masked out at the store anyway.
                for (int k = 0; k < 8 && i + k < m; ++k) t[k] = uint32_t(table[ColourAlpha(c[i + k])]) << 24;
                SpreadAlpha8(_mm256_load_si256(reinterpret_cast<const __m256i*>(t)), a2lo, a2hi);
            } else {
                SpreadAlpha8(s, a2lo, a2hi);
            }
            auto* dv = reinterpret_cast<int*>(d + i);
            if (whole) {
                Store8(d + i, BlendAlpha8(Load8(d + i), s, a2lo, a2hi));
            } else {
                _mm256_maskstore_epi32(dv, mask, BlendAlpha8(_mm256_maskload_epi32(dv, mask), s, a2lo, a2hi));
            }
        }
    }
};
#endif

// Always inlined, so that the AVX2 caller compiles it, and the unit's helpers in it, for AVX2.
template <Blitter B, class Unit>
[[gnu::always_inline]] inline void BlitRow(uint32_t* dest, const DrawSpan* span, const uint32_t* colours,
                                           int x0, int width, int b, int scale) {
    // Walk to the span holding x0.
    for (;; ++span) {
        // The colour pointer moves along with the spans. With 5 transparent pixels before a run
        // and x0 = 8, the first span adds no colours and x0 becomes 3, a position inside the run.
        const int n = span->count;
        if (n == 0) return;
        if (x0 < n) break;
        colours += ColourCount(span->kind, n);
        x0 -= n;
    }
    const uint8_t* table = g_pCurrentTable;
    constexpr bool kOpaque = B == Blitter::Opaque;
    constexpr bool kDiag = B == Blitter::Diagnostic;
    // Strength for plain and blend records. A pixel's own alpha goes through the table instead,
    // which must therefore have been selected for the same opacity.
    const int a = kOpaque ? 255 : b;
    // Whole runs at once where each source pixel is drawn once; the diagnostic colours and
    // scaled drawing go pixel by pixel.
    const bool runs = !kDiag && scale == 1;
    for (; width > 0; ++span) {
        const int kind = span->kind;
        const int n = span->count;
        if (n == 0) return;
        // Clipped on both sides: what is left of the span after x0, and what is left of the width.
        const int m = std::min(n - x0, width);
        // A run's one colour serves every pixel; per-pixel colours start at x0.
        const int count = ColourCount(kind, n);
        // A run of one pixel also has count == n, but then x0 is 0, so both readings give the same
        // colour. For a transparent span the pointer is not used.
        const uint32_t* c = colours + (count == n ? x0 : 0);
        switch (kind) {
            case REC_TRANSPARENT:
                dest += m * scale;
                break;
            case REC_INDEXED:
            case REC_DIRECT:
                if constexpr (kOpaque) {
                    // Opaque mode is drawn with a scale of 1, see BlitRowsWith, so moving on by m
                    // is enough here.
                    Unit::CopyRun(dest, c, m);
                    dest += m;
                } else if (runs) {
                    Unit::BlendRunAt(dest, c, 1, m, a);
                    dest += m;
                } else {
                    dest = Span(dest, m, scale, [&](uint32_t d, int i) { return BlendAlpha(d, c[i], a); });
                }
                break;
            case REC_INDEX_RUN:
            case REC_DIRECT_RUN:
                if constexpr (kOpaque) {
                    Unit::FillRun(dest, c[0], m);
                    dest += m;
                } else if (runs) {
                    Unit::BlendRunAt(dest, c, 0, m, a);
                    dest += m;
                } else {
                    dest = Span(dest, m, scale, [&](uint32_t d, int) { return BlendAlpha(d, c[0], a); });
                }
                break;
            case REC_INDEXED_ALPHA:
            case REC_DIRECT_ALPHA:
                if (runs) {
                    // A null table makes the helper take the stored alpha unscaled.
                    Unit::BlendOwnAlphaRun(dest, c, m, kOpaque ? nullptr : table);
                    dest += m;
                    break;
                }
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    int pa = kOpaque ? ColourAlpha(c[i]) : table[ColourAlpha(c[i])];
                    return BlendAlpha(d, kDiag ? kDiagAlpha : c[i], pa);
                });
                break;
            case REC_LIGHTEN_DARKEN:
                // The blend kinds have no run helper in the vector units, so this and the
                // following cases go through Span in every mode.
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    return BlendLightenDarken(d, kDiag ? kDiagLightenDarken : c[i], a);
                });
                break;
            case REC_SCREEN:
                dest = Span(dest, m, scale,
                            [&](uint32_t d, int i) { return BlendScreen(d, kDiag ? kDiagScreen : c[i], a); });
                break;
            case REC_ADDITIVE:
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    return BlendAdditive(d, kDiag ? kDiagAdditive : c[i], a);
                });
                break;
            case REC_MULTIPLY:
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    return BlendMultiply(d, kDiag ? kDiagMultiply : c[i], a);
                });
                break;
            case REC_MULTIPLY_ADD:
                dest = Span(dest, m, scale, [&](uint32_t d, int i) {
                    return BlendMultiplyAdd(d, kDiag ? kDiagMultiplyAdd : c[i], a);
                });
                break;
            default:
                return;
        }
        // A span that reaches past the right edge makes width negative, which ends the loop. Only
        // the first span is entered in its middle, hence x0 = 0 afterwards.
        width -= n - x0;
        x0 = 0;
        colours += count;
    }
}

}  // namespace

int RecordPayloadSize(int kind, int count) {
    return PayloadSize(kind, count);
}

// The rows stored in loops point into data, so the buffer must outlive them and must not move. The
// result is built apart and handed over at the end; after a failure loops is empty, not half
// filled.
bool ParseSpriteData(const uint8_t* data, size_t size, std::vector<SpriteLoop>& loops) {
    loops.clear();
    if (!data || size < kSpriteLoopsOffset + 2 || std::memcmp(data, "tex ", 4) != 0) return false;
    size_t pos = kSpriteLoopsOffset;
    int loopCount = ReadS16(data + pos);
    pos += 2;
    if (loopCount < 0) return false;
    std::vector<SpriteLoop> parsed;
    for (int l = 0; l < loopCount; ++l) {
        // pos stays at or below size throughout, as each read is preceded by such a test, so the
        // difference cannot wrap.
        if (size - pos < 2) return false;
        int celCount = ReadU16(data + pos);
        pos += 2;
        SpriteLoop& loop = parsed.emplace_back();
        for (int c = 0; c < celCount; ++c) {
            if (size - pos < 12) return false;
            SpriteCel& cel = loop.cels.emplace_back();
            cel.width = int16_t(ReadS16(data + pos));
            cel.height = uint16_t(ReadU16(data + pos + 2));
            cel.unused1 = int16_t(ReadS16(data + pos + 4));
            cel.unused2 = int16_t(ReadS16(data + pos + 6));
            cel.originX = int16_t(ReadS16(data + pos + 8));
            cel.originY = int16_t(ReadS16(data + pos + 10));
            pos += 12;
            if (cel.width < 0) return false;
            // Every row takes at least its 2-byte length.
            if ((size - pos) / 2 < cel.height) return false;
            // The test above bounds this allocation by the size of the data, even when a short
            // file claims a height of 65535.
            cel.rows.reserve(cel.height);
            for (int r = 0; r < cel.height; ++r) {
                if (size - pos < 2) return false;
                size_t length = static_cast<size_t>(ReadU16(data + pos));
                pos += 2;
                // The row's length is used for this check and then dropped. Code that later walks
                // the row stops by the cel's width or by a count of 0, so it must not ask for more
                // pixels than that width.
                if (size - pos < length || !CheckRow(data + pos, length, cel.width)) return false;
                cel.rows.push_back(data + pos);
                pos += length;
            }
        }
    }
    loops = std::move(parsed);
    return true;
}

namespace {

// Opaque records that are drawn as plain colours in every mode: one colour per pixel, or one
// for a run.
inline bool IsPlainOpaque(int kind) {
    return kind == REC_INDEXED || kind == REC_DIRECT || kind == REC_INDEX_RUN || kind == REC_DIRECT_RUN;
}

// A run at least this long stays a fill; shorter runs beside other opaque records are spread
// into per-pixel colours, so that the stretch draws as one copy.
constexpr int kFillRunLength = 128;

inline bool JoinsOpaqueStretch(int kind, int count) {
    // The length limit applies to runs only: a run of 50 joins and a run of 200 does not, while
    // 200 per-pixel colours do. A run of 1 counts as per-pixel.
    return IsPlainOpaque(kind) && (ColourCount(kind, count) == count || count < kFillRunLength);
}

}  // namespace

// Adds to spans and colours what ResolveRow would append for this row, so one pair of totals can
// be summed over many rows. The two functions must keep the same join rule, or the totals no
// longer match the arrays.
void CountResolvedRow(const uint8_t* rec, int width, size_t& spans, size_t& colours) {
    // ResolveRow's joins, on counts alone.
    int lastKind = -1, lastCount = 0;
    for (int covered = 0; covered < width;) {
        const int kind = rec[0];
        const int n = ReadU16(rec + 1);
        const int payload = PayloadSize(kind, n);
        if (n == 0 || payload < 0) break;
        if (lastKind >= 0 && JoinsOpaqueStretch(kind, n) && JoinsOpaqueStretch(lastKind, lastCount) &&
            lastCount + n <= 0xFFFF) {
            // The earlier run was counted as one colour and now needs one per pixel. A run of 20
            // followed by 5 indices gives 1 + 19 + 5 = 25 colours in one span.
            if (ColourCount(lastKind, lastCount) == 1) colours += size_t(lastCount) - 1;
            colours += size_t(n);
            lastKind = REC_DIRECT;
            lastCount += n;
        } else {
            colours += size_t(ColourCount(kind, n));
            ++spans;
            lastKind = kind;
            lastCount = n;
        }
        covered += n;
        rec += 3 + payload;
    }
    // The closing empty span.
    ++spans;
}

// Appends one row to rows; its row number is its position in firstSpan and firstColour. The last
// record keeps its full count even where it goes past width, so colours and counts stay in step.
// An unknown kind or a count of 0 ends the row.
void ResolveRow(const uint8_t* rec, int width, const uint32_t* palette, DrawRows& rows) {
    std::vector<uint32_t>& out = rows.colours;
    const size_t firstSpan = rows.spans.size();
    // Indices rather than pointers, because the arrays may move as later rows are added.
    rows.firstSpan.push_back(static_cast<uint32_t>(firstSpan));
    rows.firstColour.push_back(static_cast<uint32_t>(out.size()));
    for (int covered = 0; covered < width;) {
        const int kind = rec[0];
        const int n = ReadU16(rec + 1);
        const int payload = PayloadSize(kind, n);
        if (n == 0 || payload < 0) break;
        const uint8_t* p = rec + 3;
        // Consecutive plain opaque records become one record of per-pixel colours: the same
        // pixels in every mode, drawn as one copy.
        DrawSpan* joined = nullptr;
        // The comparison with firstSpan restricts joining to spans of this row.
        if (rows.spans.size() > firstSpan && JoinsOpaqueStretch(kind, n)) {
            DrawSpan& last = rows.spans.back();
            // Span counts are 16-bit, so a join that would pass 65535 starts a new span instead.
            if (JoinsOpaqueStretch(last.kind, last.count) && last.count + n <= 0xFFFF) {
                if (ColourCount(last.kind, last.count) == 1) {
                    // Copied first, because insert may not be given a reference to an element of
                    // the same vector.
                    const uint32_t runColour = out.back();
                    out.insert(out.end(), size_t(last.count) - 1, runColour);
                }
                // Its colours are resolved by now, so indexed and direct spans draw alike and one
                // kind can stand for both.
                last.kind = REC_DIRECT;
                joined = &last;
            }
        }
        switch (kind) {
            case REC_TRANSPARENT:
                break;
            case REC_INDEX_RUN:
                // In a joined span each pixel needs its own colour; a run that stands alone stores
                // one.
                out.insert(out.end(), joined ? size_t(n) : 1, palette[p[0]]);
                break;
            case REC_DIRECT_RUN:
                out.insert(out.end(), joined ? size_t(n) : 1, DirectPixel(p));
                break;
            case REC_INDEXED_ALPHA:
                for (int i = 0; i < n; ++i)
                    out.push_back((palette[p[2 * i]] & 0x00FFFFFFu) | uint32_t(p[2 * i + 1]) << 24);
                break;
            case REC_DIRECT:
                for (int i = 0; i < n; ++i) out.push_back(DirectPixel(p + 3 * i));
                break;
            case REC_DIRECT_ALPHA:
                for (int i = 0; i < n; ++i)
                    out.push_back((DirectPixel(p + 4 * i) & 0x00FFFFFFu) | uint32_t(p[4 * i + 3]) << 24);
                break;
            default:  // indices drawn opaque or with a blend mode
                // The palette is read at whatever index the record holds, so it needs an entry for
                // each index in use, up to 256.
                for (int i = 0; i < n; ++i) out.push_back(palette[p[i]]);
                break;
        }
        // The pointer is still good: only the colours have grown since it was taken, not the
        // spans.
        if (joined)
            joined->count = uint16_t(joined->count + n);
        else
            rows.spans.push_back(DrawSpan{uint8_t(kind), uint16_t(n)});
        covered += n;
        rec += 3 + payload;
    }
    // BlitRow stops at this empty span, so a row that ends before its width is not read on into
    // the next row's spans.
    rows.spans.push_back(DrawSpan{});
}

namespace {

template <Blitter B, class Unit>
[[gnu::always_inline]] inline void BlitRowsOf(uint32_t* dest, ptrdiff_t pitch, const DrawRows& rows,
                                              int firstRow, int rowCount, int x0, int width, int opacity,
                                              int scale) {
    // Read once: the compiler cannot tell that drawing leaves them alone.
    const DrawSpan* const allSpans = rows.spans.data();
    const uint32_t* const allColours = rows.colours.data();
    const uint32_t* const firstSpan = rows.firstSpan.data();
    const uint32_t* const firstColour = rows.firstColour.data();
    for (int r = firstRow; r < firstRow + rowCount; ++r) {
        const DrawSpan* spans = allSpans + firstSpan[r];
        const uint32_t* colours = allColours + firstColour[r];
        // An opaque stretch holding all that is drawn of the row (a card's inside, a
        // background) is one copy.
        if constexpr (B == Blitter::Opaque) {
            // The span must start the row and reach x0 + width, so that no other span is touched;
            // then the walk in BlitRow can be skipped.
            if (spans->kind == REC_DIRECT && spans->count >= x0 + width) {
                Unit::CopyRun(dest, colours + x0, width);
                dest += pitch;
                continue;
            }
        }
        // A source row is drawn scale times, one below the other. pitch counts pixels, not bytes,
        // since dest is a pixel pointer.
        for (int k = 0; k < scale; ++k, dest += pitch)
            BlitRow<B, Unit>(dest, spans, colours, x0, width, opacity, scale);
    }
}

template <class Unit>
[[gnu::always_inline]] inline void BlitRowsWith(BlitMode mode, uint32_t* dest, ptrdiff_t pitch,
                                                const DrawRows& rows, int firstRow, int rowCount, int x0,
                                                int width, int opacity, int scale) {
    // The mode is decided here once per call. Opaque ignores the caller's opacity and scale and
    // draws with 255 and 1.
    switch (mode) {
        case BlitMode::Opaque:
            BlitRowsOf<Blitter::Opaque, Unit>(dest, pitch, rows, firstRow, rowCount, x0, width, 255, 1);
            break;
        case BlitMode::General:
            BlitRowsOf<Blitter::General, Unit>(dest, pitch, rows, firstRow, rowCount, x0, width, opacity,
                                               scale);
            break;
        case BlitMode::Diagnostic:
            BlitRowsOf<Blitter::Diagnostic, Unit>(dest, pitch, rows, firstRow, rowCount, x0, width, opacity,
                                                  scale);
            break;
    }
}

void BlitRowsSse2(BlitMode mode, uint32_t* dest, ptrdiff_t pitch, const DrawRows& rows, int firstRow,
                  int rowCount, int x0, int width, int opacity, int scale) {
    BlitRowsWith<Sse2Unit>(mode, dest, pitch, rows, firstRow, rowCount, x0, width, opacity, scale);
}

#if defined(KIV_HAVE_AVX2)
KIV_TARGET_AVX2 void BlitRowsAvx2(BlitMode mode, uint32_t* dest, ptrdiff_t pitch, const DrawRows& rows,
                                  int firstRow, int rowCount, int x0, int width, int opacity, int scale) {
    // The row loops are inlined into this function and so use AVX2 instructions; it may run only
    // where the processor has them, which the choice in BlitRows depends on.
    BlitRowsWith<Avx2Unit>(mode, dest, pitch, rows, firstRow, rowCount, x0, width, opacity, scale);
}
#endif

VectorUnit FindWidestVectorUnit() {
    return ProcessorHasAvx2() ? VectorUnit::Avx2 : VectorUnit::Sse2;
}

// The unit chosen, -1 until the first draw or choice.
int g_vectorUnit = -1;

}  // namespace

VectorUnit GetWidestVectorUnit() {
    // The processor is asked at the first call and the answer kept.
    static const VectorUnit widest = FindWidestVectorUnit();
    return widest;
}

bool SetVectorUnit(VectorUnit unit) {
    // A refused choice leaves the unit in use as it was.
    if (unit == VectorUnit::Avx2 && GetWidestVectorUnit() != VectorUnit::Avx2) return false;
    g_vectorUnit = int(unit);
    return true;
}

VectorUnit GetVectorUnit() {
    // Without an earlier SetVectorUnit the widest unit is taken at the first request.
    if (g_vectorUnit < 0) g_vectorUnit = int(GetWidestVectorUnit());
    return VectorUnit(g_vectorUnit);
}

void BlitRows(BlitMode mode, uint32_t* dest, ptrdiff_t pitch, const DrawRows& rows, int firstRow,
              int rowCount, int x0, int width, int opacity, int scale) {
    // Adding as size_t keeps large arguments from overflowing int. Only the rows are checked: the
    // caller must have clipped x0 and width, and dest needs room for the scaled pixels and lines.
    if (firstRow < 0 || rowCount <= 0 || size_t(firstRow) + size_t(rowCount) > rows.firstSpan.size()) return;
    scale = std::max(scale, 1);
#if defined(KIV_HAVE_AVX2)
    if (GetVectorUnit() == VectorUnit::Avx2) {
        BlitRowsAvx2(mode, dest, pitch, rows, firstRow, rowCount, x0, width, opacity, scale);
        return;
    }
#endif
    BlitRowsSse2(mode, dest, pitch, rows, firstRow, rowCount, x0, width, opacity, scale);
}

void SelectOpacityTable(int opacity) {
    for (int slot = 0; slot < 2; ++slot) {
        if (g_tableOpacity[slot] == opacity) {
            g_pCurrentTable = g_opacityTables[slot];
            return;
        }
    }
    // The slot built earlier is overwritten and the one built last survives. Opacities 100 and 200
    // in turn are each built once; a third replaces the older of them.
    g_tableSlot = (g_tableSlot + 1) % 2;
    // Opacity 128 turns an alpha of 200 into 128 * 200 / 255 = 100; opacity 255 leaves each alpha
    // as it is.
    for (int i = 0; i < 256; ++i) g_opacityTables[g_tableSlot][i] = uint8_t(opacity * i / 255);
    g_tableOpacity[g_tableSlot] = opacity;
    g_pCurrentTable = g_opacityTables[g_tableSlot];
}

const uint8_t* GetOpacityTable() {
    // A later SelectOpacityTable may refill the same memory, so the pointer should not be kept
    // across selections.
    return g_pCurrentTable;
}

// Walks the records up to the one holding x and returns its kind. No width is passed, so x must be
// from 0 to below the width the row was checked for, or the walk could run past its end.
int QueryRowPixel(const uint8_t* rec, int x, int& index, int& alpha, uint32_t* direct) {
    // Cleared first, so a transparent pixel or an early end of the row reports zeros.
    index = 0;
    alpha = 0;
    if (direct) *direct = 0;
    for (;;) {
        int kind = rec[0];
        int n = ReadU16(rec + 1);
        if (n == 0) return REC_TRANSPARENT;
        int payload = PayloadSize(kind, n);
        if (payload < 0) return REC_TRANSPARENT;
        if (x < n) {
            const uint8_t* p = rec + 3;
            switch (kind) {
                case REC_INDEXED:
                case REC_LIGHTEN_DARKEN:
                case REC_SCREEN:
                case REC_ADDITIVE:
                case REC_MULTIPLY:
                case REC_MULTIPLY_ADD:
                    // alpha stays 0 for these kinds although they carry full strength; a caller
                    // has to go by the returned kind and not by alpha alone.
                    index = p[x];
                    break;
                case REC_INDEX_RUN:
                    index = p[0];
                    break;
                case REC_INDEXED_ALPHA:
                    index = p[2 * x];
                    alpha = p[2 * x + 1];
                    break;
                case REC_DIRECT:
                    if (direct) *direct = DirectPixel(p + 3 * x);
                    alpha = 255;
                    break;
                case REC_DIRECT_RUN:
                    if (direct) *direct = DirectPixel(p);
                    alpha = 255;
                    break;
                case REC_DIRECT_ALPHA:
                    if (direct) *direct = DirectPixel(p + 4 * x);
                    alpha = p[4 * x + 3];
                    break;
                default:
                    break;
            }
            return kind;
        }
        // From here x counts from the start of the next record.
        x -= n;
        rec += 3 + payload;
    }
}

namespace {

// Splits one row into stretches of like pixels and appends a record for each. Run takes the
// longest stretch from the current pixel and goes on behind it; the pixel's alpha decides first
// (none, partial, full), then whether a blend kind was asked for, then whether a run of one colour
// starts. The pixels and alpha are borrowed and must last until Run returns.
class RowEncoder {
public:
    RowEncoder(const uint8_t* pixels, int count, const uint8_t* alpha, int kind, std::vector<uint8_t>& out)
        : m_pixels(pixels), m_count(count), m_alpha(alpha), m_kind(kind), m_out(out) {
        m_direct = kind == TEX_KIND_DIRECT || kind == REC_DIRECT || kind == REC_DIRECT_ALPHA ||
                   kind == REC_DIRECT_RUN;
        m_blend = kind == REC_LIGHTEN_DARKEN || kind == REC_SCREEN || kind == REC_ADDITIVE ||
                  kind == REC_MULTIPLY || kind == REC_MULTIPLY_ADD;
        // Direct input has four bytes a pixel, of which the first three are compared and written.
        // The fourth is not read: opacity comes from the separate alpha array.
        m_bpp = m_direct ? 4 : 1;
        m_colourBytes = m_direct ? 3 : 1;
    }

    void Run() {
        int i = 0;
        while (i < m_count) {
            int a = Alpha(i);
            int j = i + 1;
            if (a == 0) {
                while (j < m_count && Alpha(j) == 0) ++j;
                // Two clear pixels followed by twelve of one index become a transparent record of
                // 3 bytes and a run of 4.
                Emit(REC_TRANSPARENT, i, j - i, Payload::None);
            } else if (a < 255) {
                while (j < m_count && Alpha(j) > 0 && Alpha(j) < 255) ++j;
                // Partial pixels get an alpha record even when a blend kind was asked for, because
                // blend records have no place for an opacity.
                Emit(m_direct ? REC_DIRECT_ALPHA : REC_INDEXED_ALPHA, i, j - i, Payload::ColourAlpha);
            } else if (m_blend) {
                while (j < m_count && Alpha(j) == 255) ++j;
                Emit(m_kind, i, j - i, Payload::Colour);
            } else if (RunStarts(i)) {
                while (j < m_count && Alpha(j) == 255 && SameColour(i, j)) ++j;
                Emit(m_direct ? REC_DIRECT_RUN : REC_INDEX_RUN, i, j - i, Payload::Once);
            } else {
                while (j < m_count && Alpha(j) == 255 && !RunStarts(j)) ++j;
                // This stretch ends where ten equal pixels begin, so that the next pass can write
                // those as a run.
                Emit(m_direct ? REC_DIRECT : REC_INDEXED, i, j - i, Payload::Colour);
            }
            i = j;
        }
    }

private:
    enum class Payload { None, Colour, ColourAlpha, Once };

    int Alpha(int i) const {
        if (m_alpha) return m_alpha[i];
        if (m_direct) return 255;
        // Without an alpha array index 0 is the transparent one.
        return m_pixels[i] ? 255 : 0;
    }
    bool SameColour(int i, int j) const {
        return std::memcmp(m_pixels + i * m_bpp, m_pixels + j * m_bpp, m_colourBytes) == 0;
    }
    // Ten opaque pixels of one colour start here.
    bool RunStarts(int i) const {
        // Ten equal indices take 10 bytes as plain payload and 4 as a run record. Shorter repeats
        // stay in the plain stretch, as breaking it costs a new 3-byte head each time.
        if (m_count - i < 10) return false;
        for (int k = i; k < i + 10; ++k) {
            if (Alpha(k) != 255 || !SameColour(i, k)) return false;
        }
        return true;
    }
    void Emit(int kind, int start, int n, Payload payload) {
        // Counts are 16-bit: longer stretches become several records.
        while (n > 0) {
            // 70000 pixels become records of 65535 and 4465; a split run repeats its colour in
            // each part.
            int part = std::min(n, 0xFFFF);
            m_out.push_back(uint8_t(kind));
            m_out.push_back(uint8_t(part));
            m_out.push_back(uint8_t(part >> 8));
            if (payload == Payload::Once) {
                PushColour(start);
            } else if (payload != Payload::None) {
                for (int k = start; k < start + part; ++k) {
                    PushColour(k);
                    if (payload == Payload::ColourAlpha) m_out.push_back(uint8_t(Alpha(k)));
                }
            }
            start += part;
            n -= part;
        }
    }
    void PushColour(int i) {
        const uint8_t* p = m_pixels + i * m_bpp;
        m_out.insert(m_out.end(), p, p + m_colourBytes);
    }

    const uint8_t* m_pixels;
    int m_count;
    const uint8_t* m_alpha;
    int m_kind;
    // Records are appended, so what the caller already put into the buffer stays in front of them.
    std::vector<uint8_t>& m_out;
    bool m_direct = false;
    bool m_blend = false;
    int m_bpp = 1;
    int m_colourBytes = 1;
};

}  // namespace

void EncodeRow(const uint8_t* pixels, int count, const uint8_t* alpha, int kind, std::vector<uint8_t>& out) {
    if (count <= 0) return;
    RowEncoder(pixels, count, alpha, kind, out).Run();
}

// Only the kind byte of matching records is changed, not their payload, so both kinds must use the
// same payload layout or the file can no longer be walked. The folder is joined to the file names
// as it is and therefore needs its closing separator.
void ReencodeTexFiles(const char* folder, int fromKind, int toKind) {
    std::string base = folder ? folder : "";
    std::error_code ec;
    std::filesystem::directory_iterator it(ToHostPath(base.empty() ? "." : base), ec), end;
    std::vector<std::string> names;
    for (; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        std::string name = it->path().filename().string();
        std::string ext = name.size() >= 4 ? name.substr(name.size() - 4) : "";
        for (char& ch : ext) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (ext == ".tex") names.push_back(name);
    }
    // The names are collected before anything is rewritten, so new files cannot disturb the
    // listing, and sorting gives a fixed order.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string path = base + name;
        DebugLog("%s\n", path.c_str());
        FILE* file = OpenStream(path.c_str(), "rb");
        if (!file) {
            Assert("false", "kivlib/platform/texture", __LINE__);
            continue;
        }
        std::vector<uint8_t> data;
        uint8_t buffer[4096];
        size_t got;
        // A sprite file is at most a few megabytes; a longer one is left alone.
        constexpr size_t kMaxSpriteFile = size_t(64) << 20;
        while ((got = fread(buffer, 1, sizeof buffer, file)) > 0 && data.size() <= kMaxSpriteFile)
            data.insert(data.end(), buffer, buffer + got);
        CloseStream(file);
        if (data.size() > kMaxSpriteFile) continue;
        std::vector<SpriteLoop> loops;
        // Files that do not parse are left untouched.
        if (!ParseSpriteData(data.data(), data.size(), loops)) continue;
        for (const SpriteLoop& loop : loops) {
            for (const SpriteCel& cel : loop.cels) {
                for (const uint8_t* row : cel.rows) {
                    // The rows are const pointers into data; going through the offset gives a
                    // writable one. data has not been resized since parsing, so the offsets hold.
                    uint8_t* rec = data.data() + (row - data.data());
                    for (int covered = 0; covered < cel.width;) {
                        int n = ReadU16(rec + 1);
                        if (n == 0) break;
                        // Taken before the kind is changed, so the step fits the record as it was
                        // read. It cannot be -1, since parsing has refused unknown kinds in this
                        // part of the row.
                        int payload = RecordPayloadSize(rec[0], n);
                        if (rec[0] == fromKind) rec[0] = uint8_t(toKind);
                        covered += n;
                        rec += 3 + payload;
                    }
                }
            }
        }
        // A parsed file is written back even when no record matched.
        if (!WriteFileAtomically(path.c_str(), data.data(), data.size())) {
            Assert("false", "kivlib/platform/texture", __LINE__);
        }
    }
}

// Transparent pixels and those after an early end of the row are not written, so the caller has to
// fill out beforehand. out needs room for width pixels.
void DecodeRowPixels(const uint8_t* rec, int width, const uint32_t* palette, uint32_t* out) {
    if (!rec || !palette || !out) return;
    int x = 0;
    while (x < width) {
        const int kind = rec[0];
        const int n = ReadU16(rec + 1);
        const int payload = PayloadSize(kind, n);
        if (n == 0 || payload < 0) return;
        const uint8_t* p = rec + 3;
        // The last record may reach past width; what lies beyond is not decoded.
        const int m = std::min(n, width - x);
        for (int i = 0; i < m; ++i) {
            uint32_t& d = out[x + i];
            switch (kind) {
                case REC_TRANSPARENT:
                    break;
                case REC_INDEX_RUN:
                    // The palette entry's own alpha byte is replaced, so opaque records give 255
                    // whatever the palette holds.
                    d = (palette[p[0]] & 0x00FFFFFFu) | 0xFF000000u;
                    break;
                case REC_INDEXED_ALPHA:
                    d = (palette[p[2 * i]] & 0x00FFFFFFu) | (uint32_t(p[2 * i + 1]) << 24);
                    break;
                case REC_DIRECT:
                    d = DirectPixel(p + 3 * i);
                    break;
                case REC_DIRECT_RUN:
                    d = DirectPixel(p);
                    break;
                case REC_DIRECT_ALPHA:
                    d = (DirectPixel(p + 4 * i) & 0x00FFFFFFu) | (uint32_t(p[4 * i + 3]) << 24);
                    break;
                default:  // one index a pixel, whatever its blend
                    d = (palette[p[i]] & 0x00FFFFFFu) | 0xFF000000u;
                    break;
            }
        }
        x += n;
        rec += 3 + payload;
    }
}

bool ReadByteArray(FILE* file, uint8_t* values, size_t count) {
    // A count of 0 succeeds without touching the file, but a null file fails even then. After a
    // short read the first values may already be overwritten.
    return file && (count == 0 || std::fread(values, 1, count, file) == count);
}

bool WriteByteArray(FILE* file, const uint8_t* values, size_t count) {
    return file && (count == 0 || std::fwrite(values, 1, count, file) == count);
}

bool ReadInt16Array(FILE* file, int16_t* values, size_t count) {
    uint8_t b[2];
    for (size_t i = 0; i < count; ++i) {
        if (!ReadByteArray(file, b, 2)) return false;
        // Put together byte by byte, low byte first, so the file format does not depend on the
        // machine: FE FF gives -2.
        values[i] = static_cast<int16_t>(b[0] | (b[1] << 8));
    }
    // With a count of 0 the loop does not run, so the null file is caught here.
    return file != nullptr;
}

bool WriteInt16Array(FILE* file, const int16_t* values, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = static_cast<uint16_t>(values[i]);
        const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        if (!WriteByteArray(file, b, 2)) return false;
    }
    return file != nullptr;
}

bool ReadInt32Array(FILE* file, int32_t* values, size_t count) {
    uint8_t b[4];
    for (size_t i = 0; i < count; ++i) {
        if (!ReadByteArray(file, b, 4)) return false;
        // The bytes are widened to unsigned before shifting, because a top byte of 0x80 or more
        // shifted by 24 would not fit a signed int.
        values[i] = static_cast<int32_t>(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
                                         (uint32_t(b[3]) << 24));
    }
    return file != nullptr;
}

bool WriteInt32Array(FILE* file, const int32_t* values, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t v = static_cast<uint32_t>(values[i]);
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        if (!WriteByteArray(file, b, 4)) return false;
    }
    return file != nullptr;
}

// Fills 32768 entries, one for each colour of 5 bits a channel, from 256 palette entries of three
// bytes. It compares each cell with the whole palette, over eight million comparisons, so it is no
// work for each frame.
void BuildNearestPaletteTable(const uint8_t* palette, uint8_t* table) {
    if (!palette || !table) return;
    for (int r = 0; r < 32; ++r)
        for (int g = 0; g < 32; ++g)
            for (int b = 0; b < 32; ++b) {
                const int cell[3] = {8 * r, 8 * g, 8 * b};
                int best = 0, bestDistance = -1;
                for (int i = 0; i < 256; ++i) {
                    const uint8_t* entry = palette + 3 * i;
                    int distance = 0;
                    bool near = true;
                    for (int c = 0; c < 3 && near; ++c) {
                        const int d = entry[c] - cell[c];
                        // An entry more than 100 away in one channel is ruled out, however close
                        // the others are, and the loop over its channels ends there.
                        near = d <= 100 && d >= -100;
                        distance += d * d;
                    }
                    // The strict comparison gives a tie to the lower index. When no entry is near
                    // enough, best stays 0.
                    if (near && (bestDistance < 0 || distance < bestDistance))
                        best = i, bestDistance = distance;
                }
                // Cell 25, 12, 6 stands for the colour 200, 96, 48 and is stored at 25600 + 384 +
                // 6 = 25990.
                table[(r << 10) | (g << 5) | b] = static_cast<uint8_t>(best);
            }
}
