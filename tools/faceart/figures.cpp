/*
 * Turns a character's name into the full set of looks that the drawing code needs: skin, hair,
 * clothes, hat, glasses, beard and so on. A lookup first fills a face from a skin tone, a hair
 * colour and a hair style, then overwrites single fields to make the character distinct, so the
 * order of the assignments decides the result. Nothing is drawn or stored between calls, and the
 * same name gives the same face each time. The tool's main program depends on that, because it
 * asks for a character's face once for the still figure and again for each of the animations.
 */
#include "tools/faceart/figures.h"

#include <cstring>

namespace faceart {

namespace {

// Skin tones from lightest to darkest, as red, green and blue. Several characters share each of
// the middle tones, so changing one recolours all of them, and also the lips of those that keep
// the lip colour Base mixes from the skin.
constexpr Colour kLight{242, 204, 176};
constexpr Colour kFair{234, 188, 154};
constexpr Colour kTan{214, 162, 122};
constexpr Colour kOlive{192, 146, 104};
constexpr Colour kBrown{156, 106, 72};
constexpr Colour kDark{108, 70, 48};

// Hair colours, also used directly for beards and brows. Through Base a hair colour reaches the
// brows even on a bald character, so a change here can show on faces without any hair.
constexpr Colour kBlack{34, 30, 32};
constexpr Colour kDarkBrown{70, 44, 28};
constexpr Colour kChestnut{118, 64, 32};
constexpr Colour kAuburn{150, 60, 30};
constexpr Colour kBlond{226, 190, 108};
constexpr Colour kGrey{170, 168, 164};
constexpr Colour kWhite{236, 234, 228};
constexpr Colour kRed{196, 60, 40};

// Fills the fields that follow from skin and hair, so that a character has matching brows, beard
// and lips without naming them. For BRODY, hair and beard colour both become 70, 44, 28, the brows
// a shade of that, and the lips a blend of the tan skin with 170, 60, 60. Fields not set here,
// such as the beard style, the hat and the eye colour, keep the defaults of Face. The derived
// colours are worked out once: changing skin or hair afterwards does not update them.
Face Base(Colour skin, Colour hair, HairStyle style) {
    Face f;
    f.skin = skin;
    f.hair = hair;
    f.brow = Shade(hair, -0.25);
    f.beardColour = hair;
    f.hairStyle = style;
    f.lips = Mix(skin, {170, 60, 60}, 0.45);
    return f;
}

// Finds the character by comparing the name with each branch in turn; the match is exact,
// including capitals. Each branch starts by assigning the whole result of Base, which replaces
// every field, so its own settings must come after that line or they are lost. The name must not
// be null, since a std::string is built from it.
Face Build(const char* name) {
    // The copy into a std::string makes the comparisons below look at the characters; comparing
    // the bare pointers would test addresses instead.
    const std::string n = name;
    Face f;
    if (n == "BRODY") {  // a sporty young man in a varsity jacket
        f = Base(kTan, kDarkBrown, HairStyle::Quiff);
        f.head = HeadShape::Square;
        f.collar = Collar::Round;
        f.clothes = {36, 70, 150};
        f.eyes = {70, 110, 170};
        // No beard colour is given, so the stubble keeps the dark brown that Base copied from the
        // hair.
        f.beard = BeardStyle::Stubble;
    } else if (n == "EDNA") {  // a grandmother with glasses and a brooch
        f = Base(kLight, kGrey, HairStyle::Bun);
        // Replaces only the hair itself. The brows were already shaded from kGrey inside Base, so
        // they stay based on 170, 168, 164 and not on this lighter, slightly violet grey.
        f.hair = {200, 198, 206};
        f.wrinkles = true;
        f.glasses = GlassesStyle::HalfMoon;
        f.glassesColour = look::kGold;
        f.collar = Collar::Dress;
        f.clothes = {120, 70, 140};
        f.clothesTrim = {236, 230, 240};
        f.lips = {190, 90, 110};
        f.blush = true;
        f.earrings = true;
    } else if (n == "ZIBBO") {  // a clown
        f = Base({250, 246, 240}, {240, 110, 30}, HairStyle::Clown);
        f.noseStyle = 5;
        f.lips = {200, 30, 40};
        // A wider mouth still has to fit the rectangle from 30, 20 to 78, 56 in main.cpp. Only
        // that part is kept in the expression cels and cut out of the portrait, so anything
        // reaching past it would stay in its resting shape while the rest moves.
        f.mouthWidth = 1.3;
        f.hat = HatStyle::Bowler;
        f.hatColour = {50, 140, 70};
        f.clothesTrim = {240, 200, 60};
        f.collar = Collar::Bow;
        f.clothes = {200, 50, 120};
        f.eyes = {40, 120, 200};
        f.browStyle = 1;
        // Without this the brows would be a shade of the orange hair.
        f.brow = {40, 40, 40};
        f.blush = true;
        f.head = HeadShape::Round;
    } else if (n == "HOLLIS") {  // a portly ringmaster
        // The style is bald, but the chestnut still matters: Base makes the brow colour from it.
        f = Base(kFair, kChestnut, HairStyle::Bald);
        f.head = HeadShape::Wide;
        f.beard = BeardStyle::Handlebar;
        f.beardColour = kChestnut;
        f.collar = Collar::Bow;
        f.clothes = {160, 30, 40};
        f.clothesTrim = look::kGold;
        f.noseStyle = 3;
        f.blush = true;
    } else if (n == "JONAH") {  // a weathered fisherman
        f = Base(kOlive, kGrey, HairStyle::Short);
        f.beard = BeardStyle::Full;
        // A little lighter than the grey hair, 190, 186, 180 against 170, 168, 164, so the beard
        // does not simply repeat the colour Base gave it.
        f.beardColour = {190, 186, 180};
        f.hat = HatStyle::Beanie;
        f.hatColour = {40, 60, 100};
        f.clothesTrim = {40, 60, 100};
        f.collar = Collar::Turtle;
        f.clothes = {90, 96, 84};
        f.wrinkles = true;
        f.noseStyle = 3;
    } else if (n == "OSWALD") {  // a cheeky monkey
        f = Base({236, 200, 160}, {120, 76, 44}, HairStyle::None);
        f.species = Species::Monkey;
        // Gives the skin the same brown as the hair, so the monkey has one fur colour. It has to
        // follow Base, which sets the skin to the paler tone passed to it.
        f.skin = {120, 76, 44};
        f.lips = {150, 90, 70};
        f.eyes = {90, 60, 30};
        f.brow = {80, 50, 30};
        f.collar = Collar::Bow;
        f.clothes = {40, 110, 90};
        f.clothesTrim = {210, 40, 40};
        f.hat = HatStyle::Cap;
        f.hatColour = {210, 40, 40};
    } else if (n == "MORTIMER") {  // a mountain man with a great white beard
        f = Base(kFair, kWhite, HairStyle::Long);
        f.beard = BeardStyle::Long;
        f.beardColour = kWhite;
        f.hat = HatStyle::FurCap;
        f.hatColour = {110, 80, 50};
        f.collar = Collar::Shirt;
        f.clothes = {150, 40, 40};
        f.noseStyle = 2;
        f.wrinkles = true;
        f.browStyle = 2;
        // Base would leave the brows a shade of white; this makes them exactly the colour of the
        // hair and beard.
        f.brow = kWhite;
    } else if (n == "DUNCAN") {  // a burly Scottish barman
        f = Base(kLight, kAuburn, HairStyle::Short);
        f.beard = BeardStyle::Full;
        f.beardColour = kAuburn;
        f.collar = Collar::Shirt;
        f.clothes = {40, 90, 60};
        f.head = HeadShape::Wide;
        f.freckles = true;
        f.browStyle = 2;
    } else if (n == "WREN") {  // a bird watcher in a bush hat
        f = Base(kFair, kBlond, HairStyle::Ponytail);
        f.hat = HatStyle::Fedora;
        f.hatColour = {150, 130, 90};
        f.clothesTrim = {90, 70, 40};
        f.collar = Collar::Shirt;
        f.clothes = {110, 120, 70};
        f.freckles = true;
        f.eyes = {60, 130, 90};
        f.lashes = true;
        f.browStyle = 1;
    } else if (n == "ZENITH") {  // a mystic with glowing eyes
        // With no hair drawn, black serves as the source of the brow colour.
        f = Base({200, 170, 140}, kBlack, HairStyle::None);
        f.hat = HatStyle::Turban;
        f.hatColour = {110, 40, 150};
        f.glowEyes = true;
        f.collar = Collar::Vee;
        f.clothes = {50, 30, 90};
        f.head = HeadShape::Long;
        f.beard = BeardStyle::Goatee;
        f.beardColour = kBlack;
        f.browStyle = 4;
        f.lips = {150, 90, 100};
    } else if (n == "BARNACLE") {  // an old sea captain
        f = Base(kTan, {60, 50, 44}, HairStyle::Bald);
        f.hat = HatStyle::Tricorn;
        f.hatColour = {30, 30, 40};
        // A one-sided feature. For characters of kind 1, main.cpp also writes a mirrored copy of
        // the finished picture, and there such a feature changes sides.
        f.eyepatch = true;
        f.beard = BeardStyle::Full;
        f.beardColour = {80, 70, 60};
        f.collar = Collar::Scarf;
        f.clothes = {120, 30, 40};
        f.clothesTrim = {230, 220, 190};
        f.noseStyle = 2;
        f.earrings = true;
    } else if (n == "TIBBS") {  // a scholar with round spectacles
        f = Base(kLight, {120, 110, 100}, HairStyle::Parted);
        f.glasses = GlassesStyle::Round;
        f.glassesColour = {60, 50, 40};
        f.collar = Collar::Bow;
        f.clothes = {110, 90, 70};
        f.clothesTrim = {40, 60, 110};
        f.head = HeadShape::Long;
        f.noseStyle = 1;
        f.beard = BeardStyle::Moustache;
        f.beardColour = {120, 110, 100};
    } else if (n == "NAOMI") {  // a runner with headphones
        f = Base(kBrown, kBlack, HairStyle::Afro);
        f.hat = HatStyle::Headphones;
        f.hatColour = {230, 90, 120};
        f.collar = Collar::Round;
        f.clothes = {40, 170, 170};
        f.eyes = {80, 50, 30};
        f.lashes = true;
        f.lips = {150, 70, 70};
        f.earrings = true;
    } else if (n == "ELOISE") {  // a bubbly teenager
        f = Base(kFair, kBlond, HairStyle::Pigtails);
        f.collar = Collar::Round;
        f.clothes = {230, 110, 170};
        f.eyes = {80, 140, 200};
        f.lashes = true;
        f.freckles = true;
        f.blush = true;
        f.lips = {220, 90, 120};
        f.head = HeadShape::Heart;
        f.eyeSize = 1.1;
    } else if (n == "GRETA") {  // a strict lady with a rule book
        f = Base(kLight, {60, 44, 36}, HairStyle::Bun);
        f.glasses = GlassesStyle::Cat;
        f.glassesColour = {120, 20, 40};
        f.collar = Collar::Shirt;
        f.clothes = {50, 60, 70};
        f.browStyle = 4;
        f.head = HeadShape::Long;
        f.noseStyle = 4;
        f.lips = {160, 60, 70};
        f.lashes = true;
    } else if (n == "MILO") {  // a designer with a beret
        f = Base(kOlive, kBlack, HairStyle::Curly);
        f.hat = HatStyle::Beret;
        f.hatColour = {40, 40, 50};
        f.glasses = GlassesStyle::Square;
        f.glassesColour = {30, 30, 30};
        f.collar = Collar::Turtle;
        f.clothes = {30, 30, 36};
        f.beard = BeardStyle::Goatee;
        f.beardColour = kBlack;
    } else if (n == "BEAU") {  // a cowboy
        f = Base(kTan, {120, 80, 40}, HairStyle::Short);
        f.hat = HatStyle::Cowboy;
        f.hatColour = {170, 120, 70};
        f.collar = Collar::Bolo;
        f.clothes = {90, 120, 160};
        f.beard = BeardStyle::Mutton;
        f.beardColour = {120, 80, 40};
        f.head = HeadShape::Square;
    } else if (n == "PRIYA") {  // an elegant woman with earrings
        f = Base(kBrown, kBlack, HairStyle::Long);
        f.earrings = true;
        f.collar = Collar::Dress;
        f.clothes = {200, 120, 30};
        f.clothesTrim = look::kGold;
        f.eyes = {60, 40, 24};
        f.lashes = true;
        f.lips = {170, 60, 70};
        f.browStyle = 1;
    } else if (n == "VINCE") {  // a firefighter in suspenders
        f = Base(kFair, kDarkBrown, HairStyle::Crew);
        f.collar = Collar::Suspenders;
        f.clothes = {220, 214, 200};
        f.clothesTrim = {200, 40, 30};
        f.beard = BeardStyle::Moustache;
        f.beardColour = kDarkBrown;
        f.head = HeadShape::Square;
        f.browStyle = 3;
    } else if (n == "CLAIRE") {  // the casino's dealers: waistcoats and bow ties
        f = Base(kLight, kAuburn, HairStyle::Bob);
        f.collar = Collar::Bow;
        f.clothes = {30, 30, 36};
        f.clothesTrim = look::kWine;
        f.lashes = true;
        f.lips = {190, 50, 60};
        f.eyes = {60, 130, 80};
    } else if (n == "FREDDIE") {
        f = Base(kFair, kBlond, HairStyle::Parted);
        f.collar = Collar::Jacket;
        f.clothes = {20, 40, 90};
        f.clothesTrim = {240, 238, 230};
        f.head = HeadShape::Round;
        f.blush = true;
    } else if (n == "SERENA") {
        f = Base(kDark, kBlack, HairStyle::Wavy);
        f.collar = Collar::Dress;
        f.clothes = {140, 20, 50};
        f.clothesTrim = look::kGold;
        f.earrings = true;
        f.lashes = true;
        f.lips = {140, 40, 60};
    } else if (n == "HANK") {
        f = Base(kOlive, {80, 70, 60}, HairStyle::Bald);
        f.collar = Collar::Tie;
        f.clothes = {90, 80, 70};
        f.clothesTrim = {160, 30, 30};
        f.beard = BeardStyle::Stubble;
        // Set apart from the hair colour 80, 70, 60, which here only feeds the brows: the stubble
        // is darker.
        f.beardColour = {60, 50, 40};
        f.head = HeadShape::Wide;
        f.glasses = GlassesStyle::Shades;
        f.noseStyle = 3;
    } else if (n == "DANA") {
        f = Base(kTan, kChestnut, HairStyle::Wavy);
        f.collar = Collar::Vee;
        f.clothes = {30, 110, 120};
        f.lashes = true;
        f.eyes = {100, 70, 40};
        f.lips = {200, 80, 90};
        f.blush = true;
    } else if (n == "DESMOND") {
        f = Base(kDark, kBlack, HairStyle::Crew);
        f.collar = Collar::Jacket;
        f.clothes = {60, 30, 90};
        f.clothesTrim = {240, 238, 230};
        f.beard = BeardStyle::Goatee;
        f.beardColour = kBlack;
        f.head = HeadShape::Long;
        f.earrings = true;
    } else if (n == "FIONA") {
        f = Base(kLight, kRed, HairStyle::Curly);
        f.collar = Collar::Round;
        f.clothes = {60, 130, 70};
        f.freckles = true;
        f.eyes = {60, 140, 90};
        f.lashes = true;
        f.glasses = GlassesStyle::Round;
        f.glassesColour = {120, 60, 30};
    } else if (n == "RUPERT") {
        f = Base(kFair, {150, 110, 60}, HairStyle::Spiky);
        f.collar = Collar::Shirt;
        f.clothes = {240, 140, 30};
        f.head = HeadShape::Round;
        f.freckles = true;
        f.mouthWidth = 1.2;
        f.eyeSize = 1.1;
    } else if (n == "LENNY") {
        f = Base(kTan, {40, 36, 34}, HairStyle::Quiff);
        f.collar = Collar::Jacket;
        f.clothes = {110, 110, 120};
        f.clothesTrim = {240, 238, 230};
        f.beard = BeardStyle::Moustache;
        f.beardColour = {40, 36, 34};
        // One-sided like the eyepatch, so it would change sides in a mirrored picture.
        f.glasses = GlassesStyle::Monocle;
        f.head = HeadShape::Long;
    } else if (n == "COLETTE") {
        f = Base(kLight, kBlack, HairStyle::Bob);
        f.hat = HatStyle::Beret;
        f.hatColour = {180, 20, 40};
        f.collar = Collar::Scarf;
        f.clothes = {30, 30, 40};
        f.clothesTrim = {240, 240, 240};
        f.lips = {190, 20, 40};
        f.lashes = true;
        f.browStyle = 1;
    } else if (n == "TRUFFLE") {  // a pig
        // Skin and hair are the same pink, so the brows and lips derived from them would be close
        // to it too; both get colours of their own below.
        f = Base({240, 170, 170}, {240, 170, 170}, HairStyle::None);
        f.species = Species::Pig;
        f.head = HeadShape::Wide;
        f.eyes = {60, 40, 30};
        f.eyeSize = 0.85;
        f.brow = {200, 120, 120};
        f.lips = {190, 100, 110};
        f.collar = Collar::Bow;
        // The same pink as the skin, so the body looks bare apart from the bow.
        f.clothes = {240, 170, 170};
        f.clothesTrim = {60, 120, 200};
    } else if (n == "BISCUIT") {  // a dog
        f = Base({200, 150, 90}, {130, 80, 40}, HairStyle::None);
        f.species = Species::Dog;
        f.eyes = {70, 40, 20};
        f.brow = {120, 70, 30};
        f.lips = {130, 70, 60};
        f.collar = Collar::Round;
        // Repeats the coat colour passed to Base as skin, so the chest matches the head. The two
        // values must be changed together.
        f.clothes = {200, 150, 90};
        f.clothesTrim = look::kWine;
        f.hat = HatStyle::Bandana;
        f.hatColour = look::kWineLight;
    } else if (n == "HAZEL") {  // a girl in a red hood
        f = Base(kFair, kChestnut, HairStyle::Long);
        f.hat = HatStyle::Hood;
        f.hatColour = {180, 30, 36};
        f.collar = Collar::Dress;
        // The same red as the hood, so that hood and dress look like one garment; keep the two
        // equal.
        f.clothes = {180, 30, 36};
        f.clothesTrim = {240, 230, 210};
        f.eyes = {60, 120, 60};
        f.lashes = true;
        f.blush = true;
        f.head = HeadShape::Heart;
        f.eyeSize = 1.1;
    } else {  // GENIE
        // Reached by any name that no branch above matches, not just GENIE. A misspelled or newly
        // added name therefore gets this blue face without an error, and a new character needs its
        // own branch before this one.
        f = Base({90, 140, 220}, kBlack, HairStyle::None);
        f.hat = HatStyle::Topknot;
        f.hatColour = kBlack;
        f.beard = BeardStyle::Goatee;
        f.beardColour = kBlack;
        f.earrings = true;
        f.collar = Collar::Vee;
        f.clothes = {120, 40, 140};
        f.eyes = {40, 40, 90};
        f.browStyle = 4;
        f.brow = kBlack;
        f.lips = {50, 60, 130};
        f.head = HeadShape::Long;
    }
    return f;
}

}  // namespace

// The only way in from outside. The face is returned by value, so a caller may change its copy
// without affecting later calls. Names come from the character table, and a name there must be
// spelled as in Build to get its own look.
Face CharacterFace(const char* name) {
    return Build(name);
}

}  // namespace faceart
