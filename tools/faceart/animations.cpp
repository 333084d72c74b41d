/*
 * Turns an animation's name into four poses and supplies the timed cel lists that play them.
 * AnimationPoses hands the name to Keyframes, which starts from four resting poses and lets the
 * first branch with a matching word change cels 1 to 3. A name that matches no branch still gets a
 * hand-to-face movement. AnimationCues works separately, choosing by variant alone, but its lists
 * refer to cels 0 to 3, so both sides must keep to four keyframes.
 */
#include "tools/faceart/animations.h"

#include <string>

#include "shell/characterfigures.h"

namespace faceart {

namespace {

// A plain, case-sensitive search for a part of the name, not for whole words: "EAR" is also found
// in "BEARD" and "PEAR". The order of the branches in Keyframes therefore decides what a name
// gets, and a new word can capture names meant for a later branch.
bool Has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

Pose Rest() {
    return Pose{};
}

// Keyframes, cel 0 first: cel 0 is always the figure at rest, so an animation starts and ends
// where the portrait is.
std::vector<Pose> Keyframes(const std::string& name, const Face& face) {
    std::vector<Pose> k(4, Rest());
    // Sets what one cel's hand holds and where it is, leaving the rest of the pose alone. A second
    // call for the same cel replaces the first.
    auto hand = [&](int i, Held held, double x, double y) {
        k[size_t(i)].held = held;
        k[size_t(i)].handX = x;
        k[size_t(i)].handY = y;
    };
    // Has to be tested before the eating branch, whose "PIE" would match this name too.
    if (Has(name, "PIE_IN_FACE")) {
        hand(1, Held::Open, 30, 4);
        k[1].e.brow = 1;
        k[1].e.mouth = MOUTH_OH;
        for (int i = 2; i < 4; ++i) {
            k[size_t(i)].overlay = Overlay::Splat;
            k[size_t(i)].phase = i == 2 ? 0.2 : 1;
            k[size_t(i)].tilt = -0.08;
            k[size_t(i)].headDy = 1;
        }
    } else if (Has(name, "BOXING_GLOVE")) {
        // The glove comes in from x 42 to 16, and on that same cel the head is knocked aside. Cel
        // 3 has no hand call, so the glove is gone when the stars appear.
        hand(1, Held::Glove, 42, -2);
        hand(2, Held::Glove, 16, -2);
        k[2].tilt = -0.25;
        k[2].headDx = -4;
        k[2].e.blink = 1;
        k[2].e.mouth = MOUTH_OH;
        k[3].tilt = -0.12;
        k[3].e.blink = 0.55;
        k[3].overlay = Overlay::Stars;
        k[3].phase = 1;
        k[3].e.mouth = MOUTH_UH;
    } else if (Has(name, "ELECTRIC_SHOCK")) {
        for (int i = 1; i < 4; ++i) {
            k[size_t(i)].overlay = Overlay::Bolts;
            k[size_t(i)].phase = 0.3 * i;
            // On for cels 1 and 3 and off for cel 2, so the flash flickers as the cels advance.
            k[size_t(i)].flash = i % 2 == 1;
            k[size_t(i)].e.mouth = i == 2 ? MOUTH_AA : MOUTH_EE;
            k[size_t(i)].e.brow = 1;
            k[size_t(i)].headDy = i % 2 ? -2 : 0;
            k[size_t(i)].e.gazeY = -1;
        }
    } else if (Has(name, "SLEEP") || Has(name, "BORED") || Has(name, "DROOP") || Has(name, "SINKS") ||
               Has(name, "REST_CHIN")) {
        // The eyes close in steps, blink 0.55, 1, 1, while the head sinks by 0, 2, 3 and tilts
        // further.
        k[1].e.blink = 0.55;
        k[2].e.blink = 1;
        k[2].headDy = 2;
        k[2].tilt = 0.08;
        k[3].e.blink = 1;
        k[3].headDy = 3;
        k[3].tilt = 0.12;
        k[3].overlay = Overlay::Sleep;
        k[3].phase = 1;
        if (Has(name, "REST_CHIN")) hand(2, Held::Fist, 4, 22), hand(3, Held::Fist, 4, 24);
    } else if (Has(name, "YAWN") || Has(name, "PANT") || Has(name, "OOOHH")) {
        k[1].e.mouth = MOUTH_OH;
        k[2].e.mouth = MOUTH_AA;
        // Panting shares the yawn's open mouth but keeps the eyes open; the other names close
        // them.
        k[2].e.blink = Has(name, "PANT") ? 0 : 1;
        k[2].headDy = -1;
        k[2].tilt = -0.05;
        k[3].e.mouth = MOUTH_AA;
        k[3].e.blink = Has(name, "PANT") ? 0 : 0.8;
        if (Has(name, "YAWN")) hand(3, Held::Open, -6, 14);
        if (Has(name, "PANT")) k[1].bodyDy = 1, k[3].bodyDy = 1;
    } else if (Has(name, "LOOK") || Has(name, "TURN") || Has(name, "BINOCULARS") || Has(name, "TELESCOPE") ||
               Has(name, "PERISCOPE") || Has(name, "STUDY") || Has(name, "READ") || Has(name, "MAP") ||
               Has(name, "MAGNIFY")) {
        // With "UP" in the name, both looking cels keep the gaze raised at -1.2. Otherwise the
        // gaze and head go to one side on cel 1 and to the other on cel 2.
        const bool up = Has(name, "UP");
        k[1].e.gazeX = up ? 0 : -1.2;
        k[1].e.gazeY = up ? -1.2 : 0;
        k[1].headDx = up ? 0 : -2;
        k[1].tilt = up ? 0 : -0.05;
        k[2].e.gazeX = up ? 0.6 : 1.2;
        k[2].e.gazeY = up ? -1.2 : 0;
        k[2].headDx = up ? 0 : 2;
        k[2].headDy = up ? -2 : 0;
        k[2].tilt = up ? 0 : 0.05;
        k[3].e.gazeY = 0.8;
        k[3].e.brow = 1;
        // The fist moves from x -8 to 8 together with the gaze, which goes from -1.2 to 1.2. The
        // comma keeps both calls under this one condition.
        if (Has(name, "BINOCULARS") || Has(name, "TELESCOPE") || Has(name, "MAGNIFY"))
            hand(2, Held::Fist, 8, 4), hand(1, Held::Fist, -8, 4);
    } else if (Has(name, "DRINK") || Has(name, "COFFEE") || Has(name, "BOTTLE") || Has(name, "MUG") ||
               Has(name, "BBQ")) {
        // The first match wins, so a name with both "COFFEE" and "BOTTLE" gets the coffee colour.
        // Names with neither get brown.
        const Colour mug = Has(name, "COFFEE")   ? Colour{240, 240, 236}
                           : Has(name, "BOTTLE") ? Colour{120, 190, 230}
                                                 : Colour{150, 100, 50};
        for (int i = 1; i < 4; ++i) k[size_t(i)].prop = mug;
        hand(1, Held::Mug, 22, 34);
        hand(2, Held::Mug, 8, 18);
        k[2].e.blink = 0.8;
        k[2].tilt = -0.06;
        hand(3, Held::Mug, 16, 28);
        k[3].e.mouth = MOUTH_EE;
        k[3].e.brow = 1;
    } else if (Has(name, "EAT") || Has(name, "PIE") || Has(name, "APPLE") || Has(name, "PEAR") ||
               Has(name, "SALAD") || Has(name, "CELERY") || Has(name, "CANDY") || Has(name, "NIBBLE")) {
        const Colour food = Has(name, "PEAR") || Has(name, "SALAD") || Has(name, "CELERY")
                                ? Colour{140, 190, 60}
                            : Has(name, "CANDY") ? Colour{250, 160, 200}
                            : Has(name, "PIE")   ? Colour{220, 170, 90}
                                                 : Colour{210, 40, 40};
        for (int i = 1; i < 4; ++i) k[size_t(i)].prop = food;
        hand(1, Held::Food, 20, 30);
        hand(2, Held::Food, 6, 20);
        // The mouth opens on the cel where the food is nearest the face and closes on the next
        // one, as the hand moves away again.
        k[2].e.mouth = MOUTH_AA;
        hand(3, Held::Food, 14, 28);
        k[3].e.mouth = MOUTH_MBP;
        k[3].e.blink = 0.3;
    } else if (Has(name, "THUMBS_UP") || Has(name, "WAVE") || Has(name, "CLAP") || Has(name, "FIST") ||
               Has(name, "SHOW_RING") || Has(name, "BJ_") || Has(name, "POMPERO") || Has(name, "FRAME")) {
        const Held held = Has(name, "THUMBS")                             ? Held::Thumb
                          : Has(name, "FIST")                             ? Held::Fist
                          : Has(name, "BJ_HIT") || Has(name, "BJ_DOUBLE") ? Held::Pointer
                                                                          : Held::Open;
        // Low gestures dip, with y at 40, 44, 40; the others rise, with y at 20, 10, 12. Smaller y
        // is higher.
        const bool low = Has(name, "BJ_HIT") || Has(name, "BJ_STAND");
        hand(1, held, 24, low ? 40 : 20);
        hand(2, held, 20, low ? 44 : 10);
        hand(3, held, 26, low ? 40 : 12);
        k[2].e.mouth = Has(name, "SHAKE_FIST") ? MOUTH_SZ : MOUTH_EE;
        k[2].e.brow = Has(name, "FIST") ? 2 : 1;
        k[3].e.mouth = MOUTH_REST;
        k[3].tilt = 0.04;
        // Must follow the general hand calls, because it replaces cel 2's hand with an open one on
        // the other side.
        if (Has(name, "BJ_SURRENDER")) hand(2, Held::Open, -20, 6);
    } else if (Has(name, "KISS") || Has(name, "LOVE")) {
        hand(1, Held::Open, 6, 16);
        k[1].e.mouth = MOUTH_OO;
        k[2].e.mouth = MOUTH_OO;
        k[2].e.blink = 1;
        hand(2, Held::Open, 18, 10);
        k[3].overlay = Overlay::Hearts;
        k[3].phase = 1;
        k[3].e.blink = 0.55;
    } else if (Has(name, "GLOW") || Has(name, "THINKING") || Has(name, "FLOATING") || Has(name, "SWELL") ||
               Has(name, "WAVY") || Has(name, "LIGHTENING") || Has(name, "EXPLOSION") || Has(name, "FIRE")) {
        for (int i = 1; i < 4; ++i) {
            k[size_t(i)].overlay = Has(name, "THINKING") ? Overlay::Notes : Overlay::Sparkles;
            // Gives 1/3, 2/3 and 1 over cels 1 to 3, so the overlay reaches its full phase on the
            // last keyframe.
            k[size_t(i)].phase = i / 3.0;
            k[size_t(i)].e.gazeY = -1;
            k[size_t(i)].tilt = i % 2 ? 0.05 : -0.05;
        }
        k[2].e.mouth = MOUTH_OH;
    } else if (Has(name, "DANCE") || Has(name, "HEADPHONES") || Has(name, "BOBBING") || Has(name, "WAG") ||
               Has(name, "JUGGLE") || Has(name, "SHUFFLE") || Has(name, "ROLL_NECK")) {
        // Odd and even cels lean opposite ways, which makes the figure sway as they alternate.
        // "HEADPHONES" has to be caught here, before the last branch's "HEAD" sees it.
        for (int i = 1; i < 4; ++i) {
            k[size_t(i)].tilt = i % 2 ? 0.12 : -0.12;
            k[size_t(i)].bodyDy = i % 2 ? 1 : 0;
            k[size_t(i)].headDy = i % 2 ? 1 : -1;
            k[size_t(i)].e.blink = i == 2 ? 1 : 0;
            k[size_t(i)].overlay =
                Has(name, "HEADPHONES") || Has(name, "DANCE") ? Overlay::Notes : Overlay::None;
            k[size_t(i)].phase = i / 3.0;
        }
    } else if (Has(name, "SNORT") || Has(name, "BLOW_SMOKE") || Has(name, "BUBBLE")) {
        const Overlay o = Has(name, "BUBBLE") ? Overlay::Bubble : Overlay::Puffs;
        k[1].e.mouth = MOUTH_OO;
        for (int i = 2; i < 4; ++i) {
            k[size_t(i)].overlay = o;
            k[size_t(i)].phase = i == 2 ? 0.4 : 1;
            k[size_t(i)].e.mouth = MOUTH_OO;
            k[size_t(i)].e.blink = 0.3;
        }
    } else if (Has(name, "MAKE_FACE") || Has(name, "TONGUE") || Has(name, "SMILE") || Has(name, "FACE_") ||
               Has(name, "WINK") || Has(name, "YES_NO") || Has(name, "EARS") || Has(name, "SHRUG") ||
               Has(name, "BJ_PASS")) {
        // The tilt swings 0.1, -0.1, then 0.04, so the head nearly settles before the return to
        // rest.
        k[1].e.mouth = MOUTH_EH;
        k[1].tilt = 0.1;
        k[2].e.mouth = Has(name, "TONGUE") || Has(name, "MAKE_FACE") ? MOUTH_TH : MOUTH_EE;
        k[2].e.blink = Has(name, "WINK") ? 1 : 0.3;
        k[2].e.brow = 1;
        k[2].tilt = -0.1;
        k[3].e.mouth = MOUTH_EE;
        k[3].tilt = 0.04;
    } else {
        // Grooming and fidgeting: a hand goes up to the face, the head leans into it.
        const bool chin =
            Has(name, "CHIN") || Has(name, "BEARD") || Has(name, "TEETH") || Has(name, "LIPSTICK");
        const bool ear = Has(name, "EAR") || Has(name, "HAIR") || Has(name, "HEAD") || Has(name, "TEMPLE") ||
                         Has(name, "HAT") || Has(name, "GLASSES") || Has(name, "WIG") || Has(name, "EYE");
        // Chin is tested before ear because "BEARD" contains "EAR" and sets both flags.
        const double y = chin ? 18 : ear ? -8 : 6;
        const double x = chin ? 6 : ear ? 18 : 14;
        // The hand starts 6 to the side of and 10 below its target, reaches it on cel 2 and slips
        // slightly on cel 3. For a chin name that is (12, 28), (6, 18), (7, 19.5).
        hand(1, Held::Open, x + 6, y + 10);
        hand(2, Held::Fist, x, y);
        hand(3, Held::Fist, x + 1, y + 1.5);
        k[2].tilt = 0.08;
        k[2].e.blink = 0.55;
        k[2].e.mouth = chin ? MOUTH_MBP : MOUTH_R;
        k[3].tilt = 0.06;
        k[3].e.blink = 0.3;
        k[3].e.gazeX = -0.8;
    }
    (void)face;
    return k;
}

}  // namespace

// The name must not be null, since it is converted to a std::string. The result has four poses for
// any name, even an empty one, which falls through to the last branch.
std::vector<Pose> AnimationPoses(const char* name, const Face& face) {
    return Keyframes(name, face);
}

// Each list starts and ends on cel 0, the figure at rest. Variant 5 gives 5 % 4 = 1 and so the
// second list; a remainder of 3, or a negative one, takes the default.
std::vector<uint8_t> AnimationCues(int variant, int kind) {
    // {cel, ticks}: the keyframes there and back, each variant in its own rhythm.
    switch (variant % 4) {
        case 0:
            return {0, 6, 1, 10, 2, 18, 3, 24, 2, 10, 1, 8, 0, 4};
        case 1:
            // Swings between cels 2 and 3 three times before going back, 92 ticks in all against
            // 80 for the first list.
            return {0, 4, 1, 8, 2, 12, 3, 12, 2, 8, 3, 12, 2, 8, 3, 16, 1, 8, 0, 4};
        case 2:
            // Holds cels 2 and 3 for 30 and 40 ticks, then skips cel 2 on the way back.
            return {0, 4, 1, 6, 2, 30, 3, 40, 1, 10, 0, 4};
        default:
            return {0, 4, 2, 14, 3, 14, 1, 10, 2, 14, 3, 20, 1, 8, 0, 4};
    }
    (void)kind;
}

}  // namespace faceart
