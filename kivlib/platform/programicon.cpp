/*
 * Renders the icon by sampling a picture defined by formulas over the unit square, so the same
 * shapes serve whatever size is requested. DrawProgramIcon averages a grid of Sample calls for
 * each pixel; Sample asks the two cards how far the point lies from their edges and picks a flat
 * colour. Coordinates grow to the right and downwards, like the pixel rows.
 */
#include "kivlib/platform/programicon.h"

#include <algorithm>
#include <cmath>

namespace {

struct Colour {
    float r, g, b, a;
};

// A rounded rectangle in the unit square's coordinates, turned by angle about its centre.
struct Card {
    float cx, cy, halfWidth, halfHeight, radius, angle;
    // The point in the card's own frame, centred.
    void Local(float x, float y, float& u, float& v) const {
        // Turns the offset from the centre back by angle, so the edge test can treat the card as
        // upright.
        const float c = std::cos(angle), s = std::sin(angle);
        u = (x - cx) * c + (y - cy) * s;
        v = -(x - cx) * s + (y - cy) * c;
    }
    // Distance outside the card's rounded edge (negative inside).
    float Outside(float x, float y) const {
        float u, v;
        Local(x, y, u, v);
        // Measured from the rectangle through the corner centres. With half sizes 0.26 and 0.36
        // and radius 0.06, the card's centre has qx -0.20 and qy -0.30, and the result is -0.20 -
        // 0.06 = -0.26.
        const float qx = std::fabs(u) - (halfWidth - radius);
        const float qy = std::fabs(v) - (halfHeight - radius);
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    }
};

bool InHeart(float u, float v) {
    // (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, y upwards.
    const float x = u, y = -v + 0.15f;
    const float t = x * x + y * y - 1.0f;
    return t * t * t - x * x * y * y * y <= 0.0f;
}

Colour Sample(float x, float y) {
    const Card back{0.40f, 0.44f, 0.26f, 0.36f, 0.06f, -0.28f};
    const Card front{0.60f, 0.56f, 0.26f, 0.36f, 0.06f, 0.18f};
    const float edge = 0.025f;
    float fu, fv;
    front.Local(x, y, fu, fv);
    const float inFront = front.Outside(x, y);
    // The front card is tested first, so it hides the back one where they overlap.
    if (inFront <= 0.0f) {
        if (inFront > -edge) return {0.15f, 0.15f, 0.18f, 1.0f};
        if (InHeart(fu / 0.16f, fv / 0.16f)) return {0.80f, 0.08f, 0.12f, 1.0f};
        return {0.98f, 0.97f, 0.93f, 1.0f};
    }
    const float inBack = back.Outside(x, y);
    if (inBack <= 0.0f) {
        if (inBack > -edge) return {0.15f, 0.15f, 0.18f, 1.0f};
        // The pale rim lies between 0.025 and 0.0625 inside the edge.
        if (inBack > -2.5f * edge) return {0.95f, 0.95f, 0.95f, 1.0f};
        float u, v;
        back.Local(x, y, u, v);
        // A diagonal lattice on the back.
        const bool stripe = std::fmod(std::fabs(u + v) * 18.0f, 2.0f) < 0.5f ||
                            std::fmod(std::fabs(u - v) * 18.0f, 2.0f) < 0.5f;
        return stripe ? Colour{0.45f, 0.60f, 0.90f, 1.0f} : Colour{0.12f, 0.25f, 0.62f, 1.0f};
    }
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

}  // namespace

std::vector<uint32_t> DrawProgramIcon(int size) {
    std::vector<uint32_t> pixels;
    if (size <= 0) return pixels;
    pixels.resize(static_cast<size_t>(size) * size);
    constexpr int kSamples = 4;  // per side, for smooth edges
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Colour c =
                        Sample((px + (sx + 0.5f) / kSamples) / size, (py + (sy + 0.5f) / kSamples) / size);
                    // Weighting by alpha keeps empty samples, which are black, from darkening the
                    // edges.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            uint32_t value = 0;
            if (a > 0) {
                auto channel = [](float v) {
                    return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
                };
                // Dividing by a undoes the weighting, so the colour is not premultiplied: 8
                // covered samples of 16 give alpha 128 with the colour at full strength.
                value = channel(a / (kSamples * kSamples)) << 24 | channel(r / a) << 16 |
                        channel(g / a) << 8 | channel(b / a);
            }
            pixels[static_cast<size_t>(py) * size + px] = value;
        }
    }
    return pixels;
}
