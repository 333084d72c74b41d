// The table dressings the player chooses: background music, card backs, card-face designs and
// table backgrounds, with their display names and whether the player may have them.
#include <array>
#include <cstddef>
#include <iterator>

#include "kivlib/kivview.h"
#include "kivlib/musicnumbers.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"
#include "shell/look/picturenumbers.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

// Random draws before a choice falls back to a scan.
constexpr int kMaxDraws = 1000;
// Added to a background's picture number to give its thumbnail's: a background numbered 1500 would
// have its thumbnail at 1900.
constexpr int kThumbnailOffset = 400;

// One row of a table that FindKey searches by number. The key still has to go through GetString to
// become text for display.
struct NamedNumber {
    int number;
    const char* key;
};

// clang-format off
const NamedNumber kMusicNames[] = {
    {music::kOutdoors, "SID_SHELL_BACKGROUNDMUSIC_OUTDOORS"},
    {music::kStorm, "SID_SHELL_BACKGROUNDMUSIC_STORM"},
    {music::kRio, "SID_SHELL_BACKGROUNDMUSIC_RIO"},
    {music::kCruisin, "SID_SHELL_BACKGROUNDMUSIC_CRUISIN"},
    {music::kAnticipation, "SID_SHELL_BACKGROUNDMUSIC_ANTICIPATION"},
    {music::kDetective, "SID_SHELL_BACKGROUNDMUSIC_DETECTIVE"},
    {music::kSnakeyJake, "SID_SHELL_BACKGROUNDMUSIC_SNAKEYJAKE"},
    {music::kEastern, "SID_SHELL_BACKGROUNDMUSIC_EASTERN"},
    {music::kOrbit, "SID_SHELL_BACKGROUNDMUSIC_ORBIT"},
    {music::kCardTheme, "SID_SHELL_BACKGROUNDMUSIC_CARDTHEME"},
    {music::kNewAge, "SID_SHELL_BACKGROUNDMUSIC_NEWAGE"},
    {music::kDigitalDream, "SID_SHELL_BACKGROUNDMUSIC_DIGITALDREAM"},
    {music::kGroovyMood, "SID_SHELL_BACKGROUNDMUSIC_GROOVYMOOD"},
    {music::kJazzMan, "SID_SHELL_BACKGROUNDMUSIC_JAZZMAN"},
    {music::kOcean, "SID_SHELL_BACKGROUNDMUSIC_OCEAN"},
    {music::kPianoSolo, "SID_SHELL_BACKGROUNDMUSIC_PIANOSOLO"},
    {music::kFloating, "SID_SHELL_BACKGROUNDMUSIC_FLOATING"},
    {music::kElectroMusic, "SID_SHELL_BACKGROUNDMUSIC_ELECTROMUSIC"},
    {music::kModernGroove, "SID_SHELL_BACKGROUNDMUSIC_MODERNGROOVE"},
    {music::kStringQuartet, "SID_SHELL_BACKGROUNDMUSIC_STRINGQUARTET"},
    {music::kStealthMusic, "SID_SHELL_BACKGROUNDMUSIC_STEALTHMUSIC"},
    {music::kSwingTown, "SID_SHELL_BACKGROUNDMUSIC_SWINGTOWN"},
    {music::kVegasLounge, "SID_SHELL_BACKGROUNDMUSIC_VEGASLOUNGE"},
    {music::kSecretAgent, "SID_SHELL_BACKGROUNDMUSIC_SECRETAGENT"},
};

// Display order of the card backs: design k is picture kFirstCardBack + k.
constexpr int kCardBackOrder[kNumCardBacks] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 33, 11, 12, 13, 14, 15, 16, 34, 17, 18, 31, 19, 20, 21, 22, 23, 24, 25, 32, 26, 27, 28, 29, 30
};
// Filled at compile time and read in both directions, by GetCardBackNumber and FindCardBack. A
// position is not a design number: position 11 holds kFirstCardBack + 33, the dots, and position
// 12 holds kFirstCardBack + 11, the eye of Ra.
constexpr auto kCardBacks = [] {
    std::array<int, kNumCardBacks> backs{};
    for (size_t i = 0; i < backs.size(); ++i) backs[i] = kFirstCardBack + kCardBackOrder[i];
    return backs;
}();

// Names of card-back design k.
const char* const kCardBackKeys[kNumCardBacks] = {
    "SID_CARD_CARDBACK_ARGYLE_BLUE",   "SID_CARD_CARDBACK_ARGYLE_RED",    "SID_CARD_CARDBACK_AUTUMN_LEAVES",
    "SID_CARD_CARDBACK_CAMOFLAGE",     "SID_CARD_CARDBACK_COLLAGE",       "SID_CARD_CARDBACK_CUBIST_CAFE",
    "SID_CARD_CARDBACK_DAISIES_BLUE",  "SID_CARD_CARDBACK_DAISIES_GREEN", "SID_CARD_CARDBACK_DAISIES_ORANGE",
    "SID_CARD_CARDBACK_DAISIES_PURPLE", "SID_CARD_CARDBACK_DAISIES_RED",  "SID_CARD_CARDBACK_EYEOFRA",
    "SID_CARD_CARDBACK_GREENTHUMB",    "SID_CARD_CARDBACK_GROOVYPAD",     "SID_CARD_CARDBACK_DRAVOBLUE",
    "SID_CARD_CARDBACK_DRAVORED",      "SID_CARD_CARDBACK_ORMOLUNE",      "SID_CARD_CARDBACK_CARAVANTO",
    "SID_CARD_CARDBACK_QUILLORA",      "SID_CARD_CARDBACK_NORTHWEST",     "SID_CARD_CARDBACK_PARISIENNE",
    "SID_CARD_CARDBACK_PLANETS",       "SID_CARD_CARDBACK_PRAIRIE",       "SID_CARD_CARDBACK_PROGRESS",
    "SID_CARD_CARDBACK_RAINYDAY",      "SID_CARD_CARDBACK_ROSE",          "SID_CARD_CARDBACK_SCHPROCKETS",
    "SID_CARD_CARDBACK_STAYTUNED",     "SID_CARD_CARDBACK_STRIPES",       "SID_CARD_CARDBACK_TREASURE",
    "SID_CARD_CARDBACK_TROJAN_HORSE",  "SID_CARD_CARDBACK_MONSTERCASTLE", "SID_CARD_CARDBACK_SPADE",
    "SID_CARD_CARDBACK_DOTS",          "SID_CARD_CARDBACK_LOUNGE",
};

// Indexed by the design number itself, with no display order in between as the card backs have.
// Moving a row would give a design another design's name.
const char* const kCardFrontKeys[kNumCardFrontDesigns] = {
    "SID_CARD_STANDARD", "SID_CARD_JUMBO_INDEX", "SID_CARD_HALLOWEEN", "SID_CARD_GENERIC",
};

// The backgrounds every player has, in display order; those for sale follow them.
const int kOwnBackgrounds[] = {
    pictures::kBackgroundBeach,
    pictures::kBackgroundInspiration,
    pictures::kBackgroundBrushedMetal,
    pictures::kBackgroundCityscape,
    pictures::kBackgroundOsiris,
    pictures::kBackgroundAutumnLeaves,
    pictures::kBackgroundBlueFelt,
    pictures::kBackgroundGreenFelt,
    pictures::kBackgroundRedFelt,
    pictures::kBackgroundGarden,
    pictures::kBackgroundCoffeeHaus,
    pictures::kBackgroundReflections,
    pictures::kBackgroundGreenPond,
    pictures::kBackgroundNouveau,
    pictures::kBackgroundQuilt,
    pictures::kBackgroundRainyPane,
    pictures::kBackgroundStarryEmerald,
    pictures::kBackgroundTiki,
    pictures::kBackgroundTrojanHorse,
    pictures::kBackgroundFlowers,
};

// Every background with a name, including three that are not offered.
const NamedNumber kBackgroundNames[] = {
    {pictures::kBackgroundBeach,              "SID_SHELL_BACKGROUNDNAME_BEACH"},
    {pictures::kBackgroundInspiration,        "SID_SHELL_BACKGROUNDNAME_INSPIRATION"},
    {pictures::kBackgroundBrushedMetal,       "SID_SHELL_BACKGROUNDNAME_BRUSHEDMETAL"},
    {pictures::kBackgroundCityscape,          "SID_SHELL_BACKGROUNDNAME_CITYSCAPE"},
    {pictures::kBackgroundOsiris,             "SID_SHELL_BACKGROUNDNAME_OSIRIS"},
    {pictures::kBackgroundAutumnLeaves,       "SID_SHELL_BACKGROUNDNAME_AUTUMNLEAVES"},
    {pictures::kBackgroundBlueFelt,           "SID_SHELL_BACKGROUNDNAME_BLUEFELT"},
    {pictures::kBackgroundGreenFelt,          "SID_SHELL_BACKGROUNDNAME_GREENFELT"},
    {pictures::kBackgroundRedFelt,            "SID_SHELL_BACKGROUNDNAME_REDFELT"},
    {pictures::kBackgroundCoffeeHaus,         "SID_SHELL_BACKGROUNDNAME_COFFEEHAUS"},
    {pictures::kBackgroundReflections,        "SID_SHELL_BACKGROUNDNAME_REFLECTIONS"},
    {pictures::kBackgroundNouveau,            "SID_SHELL_BACKGROUNDNAME_NOUVEAU"},
    {pictures::kBackgroundQuilt,              "SID_SHELL_BACKGROUNDNAME_QUILT"},
    {pictures::kBackgroundRainyPane,          "SID_SHELL_BACKGROUNDNAME_RAINYPANE"},
    {pictures::kBackgroundStarryEmerald,      "SID_SHELL_BACKGROUNDNAME_STARRY_EMERALD"},
    {pictures::kBackgroundTiki,               "SID_SHELL_BACKGROUNDNAME_TIKI"},
    {pictures::kBackgroundTrojanHorse,        "SID_SHELL_BACKGROUNDNAME_TROJANHORSE"},
    {pictures::kBackgroundFlowers,            "SID_SHELL_BACKGROUNDNAME_FLOWERS"},
    {pictures::kBackgroundSpaceDust,          "SID_SHELL_BACKGROUNDNAME_SPACEDUST"},
    {pictures::kBackgroundLightLines,         "SID_SHELL_BACKGROUNDNAME_LIGHTLINES"},
    {pictures::kBackgroundNewDeck,            "SID_SHELL_BACKGROUNDNAME_NEWDECK"},
    {pictures::kBackgroundPurpleFelt,         "SID_SHELL_BACKGROUNDNAME_PURPLEFELT"},
    {pictures::kBackgroundGreenSunburst,      "SID_SHELL_BACKGROUNDNAME_GREENSUNBURST"},
    {pictures::kBackgroundLeopard,            "SID_SHELL_BACKGROUNDNAME_LEOPARD"},
    {pictures::kBackgroundCheckeredBlue,      "SID_SHELL_BACKGROUNDNAME_CHECKEREDBLUE"},
    {pictures::kBackgroundJazzCollage,        "SID_SHELL_BACKGROUNDNAME_JAZZCOLLAGE"},
    {pictures::kBackgroundShadowBranches,     "SID_SHELL_BACKGROUNDNAME_SHADOWBRANCHES"},
    {pictures::kBackgroundNorthwest,          "SID_SHELL_BACKGROUNDNAME_NORTHWEST"},
    {pictures::kBackgroundEveningSky,         "SID_SHELL_BACKGROUNDNAME_EVENINGSKY"},
    {pictures::kBackgroundOcean,              "SID_SHELL_BACKGROUNDNAME_OCEAN"},
    {pictures::kBackgroundShagCarpet,         "SID_SHELL_BACKGROUNDNAME_SHAGCARPET"},
    {pictures::kBackgroundCandy,              "SID_SHELL_BACKGROUNDNAME_CANDY"},
    {pictures::kBackgroundRipplesWarm,        "SID_SHELL_BACKGROUNDNAME_RIPPLESWARM"},
    {pictures::kBackgroundRipplesCool,        "SID_SHELL_BACKGROUNDNAME_RIPPLESCOOL"},
    {pictures::kBackgroundStarryBlue,         "SID_SHELL_BACKGROUNDNAME_STARRYBLUE"},
    {pictures::kBackgroundStreetWise,         "SID_SHELL_BACKGROUNDNAME_STREETWISE"},
    {pictures::kBackgroundHorizontalStripes,  "SID_SHELL_BACKGROUNDNAME_STRIPES_HORZ"},
    {pictures::kBackgroundHorizontalStripes2, "SID_SHELL_BACKGROUNDNAME_STRIPES_HORZ2"},
    {pictures::kBackgroundShell,              "SID_SHELL_BACKGROUNDNAME_SHELL"},
    {pictures::kBackgroundFeltGold,           "SID_SHELL_BACKGROUNDNAME_FELTGOLD"},
    {pictures::kBackgroundPolkaDotCandy,      "SID_SHELL_BACKGROUNDNAME_POLKADOTCANDY"},
    {pictures::kBackgroundStarryAntique,      "SID_SHELL_BACKGROUNDNAME_STARRY_ANTIQUE"},
    {pictures::kBackgroundStarryRose,         "SID_SHELL_BACKGROUNDNAME_STARRY_ROSE"},
    {pictures::kBackgroundStarryIndigo,       "SID_SHELL_BACKGROUNDNAME_STARRY_INDIGO"},
    {pictures::kBackgroundStarryPink,         "SID_SHELL_BACKGROUNDNAME_STARRY_PINK"},
    {pictures::kBackgroundStripesWrinkled,    "SID_SHELL_BACKGROUNDNAME_STRIPES_WRINKLED"},
    {pictures::kBackgroundGreenPond,          "SID_SHELL_BACKGROUNDNAME_GREENPOND"},
    {pictures::kBackgroundRedVelvet,          "SID_SHELL_BACKGROUNDNAME_REDVELVET"},
    {pictures::kBackgroundOldShip,            "SID_SHELL_BACKGROUNDNAME_OLDSHIP"},
    {pictures::kBackgroundDeck,               "SID_SHELL_BACKGROUNDNAME_DECK"},
    {pictures::kBackgroundGarden,             "SID_SHELL_BACKGROUNDNAME_GARDEN"},
};
// clang-format on

constexpr int kNumOwnBackgrounds = static_cast<int>(std::size(kOwnBackgrounds));
// The 20 own backgrounds take positions 0 to 19, so adding one moves the first background for sale
// from 20 to 21. SetBackground stores picture numbers rather than positions, so a saved choice
// survives such a shift.
constexpr int kNumBackgrounds =
    kNumOwnBackgrounds + static_cast<int>(std::size(pictures::kBackgroundsForSale));

// The background at a position of the display order, which lies in [0, kNumBackgrounds).
int BackgroundAt(int position) {
    // There is no range check here: callers test the position or loop within the bounds first.
    // With 20 own backgrounds, position 19 is the flowers and position 23 is
    // kBackgroundsForSale[3].
    return position < kNumOwnBackgrounds ? kOwnBackgrounds[position]
                                         : pictures::kBackgroundsForSale[position - kNumOwnBackgrounds];
}

// N is deduced from the array passed in, so a table needs no end marker or separate length, and
// added rows are searched without further change.
template <size_t N>
const char* FindKey(const NamedNumber (&table)[N], int number) {
    // The first matching row wins, so a second row with the same number would have no effect.
    for (const NamedNumber& row : table)
        if (row.number == number) return row.key;
    // Null means that the number has no row; whether that is an error is left to the caller.
    return nullptr;
}

// A random position the test accepts, drawn a bounded number of times, then the first that
// passes in order; -1 when none does.
template <class Accept>
int DrawAvailable(int count, Accept accept) {
    // Leaves before RandomInt is asked to choose from an empty range.
    if (count <= 0) return -1;
    // Drawing again after a miss gives the accepted positions equal chances, whereas one draw
    // followed by a step forward would favour those behind a gap. If 2 of 40 positions pass, about
    // 20 draws are expected, far below the limit. The number of draws used depends on the test, so
    // changing what it accepts also shifts later random numbers in a seeded run.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int position = RandomInt(count);
        if (accept(position)) return position;
    }
    // Reached after 1000 misses, which usually means that nothing passes; trying each position
    // once settles it for certain.
    for (int position = 0; position < count; ++position)
        if (accept(position)) return position;
    return -1;
}

}  // namespace

// Music.

int Shell::GetMusic() {
    Player* player = GetCurrentPlayer();
    int choice = player ? player->GetMusicChoice() : GetDefaultMusic();
    // A choice of -1 asks for a random track. The drawn track is not stored here, so the next call
    // may return another one, and a caller that needs the same track must keep the number.
    if (choice != -1) return choice;
    // The draw works on positions, because availability is asked by position; the result must
    // still go through GetMusicTrack to become a track number. When no track is available, -1 goes
    // back to the caller.
    int position = DrawAvailable(GetNumMusicTracks(), [this](int p) { return IsMusicTrackAvailable(p); });
    return position == -1 ? -1 : GetMusicTrack(position);
}

void Shell::SetMusicChoice(int number) {
    // With nobody signed in there are no settings to hold the choice, and the call does nothing.
    if (Player* player = GetCurrentPlayer()) player->GetGameSettings()->m_nMusic = number;
}

// The inverse of GetMusicTrack. An unknown number ends in the Assert and 0, which is also the
// first track's position, so the result alone does not tell a caller that the search failed.
int Shell::FindMusicTrack(int number) {
    for (int position = 0; position < GetNumMusicTracks(); ++position)
        if (GetMusicTrack(position) == number) return position;
    Assert("false", "shell/shell", __LINE__);
    return 0;
}

// Gives null for a number without a row, so a new track needs an entry in kMusicNames as well as a
// place in the track list.
const char* Shell::GetMusicName(int number) {
    const char* key = FindKey(kMusicNames, number);
    if (!key) {
        Assert("false", "shell/shell", __LINE__);
        return nullptr;
    }
    return GetString(key);
}

// Rewards off or nobody signed in: everything; else a catalogue item only once it is bought.
static bool IsChoiceAvailable(Shell& shell, int number) {
    if (!shell.AreRewardsEnabled() || !shell.GetCurrentPlayer()) return true;
    // Ownership of -1 stands for something outside the catalogue, which everyone may use. 0 is a
    // catalogue item not yet bought, and 1 or more is one the player owns.
    int owned = shell.GetCatalogOwnership(number);
    return owned == -1 || owned > 0;
}

bool Shell::IsMusicTrackAvailable(int position) {
    return IsChoiceAvailable(*this, GetMusicTrack(position));
}

// Card backs.

bool Shell::IsCardBackPicture(int number) {
    // The leading :: picks the free function of the same name. Without it the call would find this
    // member and recurse without end.
    return ::IsCardBackPicture(number);
}

int Shell::GetCardBack() {
    // The room's own card back goes before the player's choice; 0 means that the room has none.
    if (Room* room = GetCurrentRoom())
        if (int own = room->GetRoomCardBack()) return own;
    Player* player = GetCurrentPlayer();
    return player ? player->GetCardBack() : GetDefaultCardBack();
}

void Shell::SetCardBack(int number) {
    // Changes the player's setting alone. While the current room has its own back, GetCardBack
    // goes on returning that one.
    if (Player* player = GetCurrentPlayer()) player->GetGameSettings()->m_nCardBack = number;
}

int Shell::GetNumCardBacks() {
    return kNumCardBacks;
}

int Shell::GetCardBackNumber(int position) {
    // A bad position gives 0 after the Assert, where GetBackgroundNumber gives -1 without one.
    if (position < 0 || position >= kNumCardBacks) {
        Assert("false", "shell/shell", __LINE__);
        return 0;
    }
    return kCardBacks[position];
}

int Shell::FindCardBack(int number) {
    for (int position = 0; position < kNumCardBacks; ++position)
        if (kCardBacks[position] == number) return position;
    Assert("false", "shell/shell", __LINE__);
    // An unknown number falls back to the position of the default back, so the caller still gets
    // an index that fits the table. Position 0 is the last resort, should the default be missing
    // from the table too.
    for (int position = 0; position < kNumCardBacks; ++position)
        if (kCardBacks[position] == GetDefaultCardBack()) return position;
    Assert("false", "shell/shell", __LINE__);
    return 0;
}

const char* Shell::GetCardBackName(int number) {
    int design = number - kFirstCardBack;
    // A twin picture shares the name of its design: kFirstCardBack + kCardBackTwinOffset + 33
    // comes down to design 33, the dots, just as kFirstCardBack + 33 does. The offset is taken off
    // once, and the range test below then rejects whatever still lies past the last design.
    if (design >= kCardBackTwinOffset) design -= kCardBackTwinOffset;
    if (number < kFirstCardBack || design < 0 || design >= kNumCardBacks) {
        Assert("false", "shell/shell", __LINE__);
        return nullptr;
    }
    return GetString(kCardBackKeys[design]);
}

bool Shell::IsCardBackAvailable(int position) {
    // The position becomes a picture number first, since ownership is looked up by number.
    return IsChoiceAvailable(*this, GetCardBackNumber(position));
}

// Card faces.

void Shell::SetCardFront(int design) {
    // The setting takes a 16-bit value, so the design must fit in that range to be kept unchanged.
    if (Player* player = GetCurrentPlayer())
        player->GetGameSettings()->m_nCardFront = static_cast<int16_t>(design);
}

const char* Shell::GetCardFrontName(int design) {
    // Any design other than 0, 2 or 3 is named as design 1, so -1 and 7 both give the jumbo index.
    // This keeps the index inside the key table without an Assert.
    if (design != 0 && design != 2 && design != 3) design = 1;
    return GetString(kCardFrontKeys[design]);
}

bool Shell::IsCardFrontAvailable(int design) {
    // No catalogue record has the id a special design would need, so every design is available.
    return true;
}

// Backgrounds.

int Shell::GetBackground() {
    Player* player = GetCurrentPlayer();
    int choice = player ? player->GetBackground() : GetDefaultBackground();
    // The random pick is not written back to the settings, so the choice stays -1 and a later call
    // draws again.
    if (choice == -1) return GetRandomBackground();
    // A choice whose picture the archives lack would leave the table black.
    return IsPicturePresent(choice) ? choice : GetDefaultBackground();
}

void Shell::SetBackground(int number) {
    // Takes a picture number, not a display position. Without a signed-in player nothing is
    // stored.
    if (Player* player = GetCurrentPlayer()) player->GetGameSettings()->m_nBackground = number;
}

int Shell::GetNumBackgrounds() {
    return kNumBackgrounds;
}

int Shell::GetBackgroundNumber(int position) {
    // Out of range gives -1 quietly, a value that GetBackground treats as no fixed choice.
    return position >= 0 && position < kNumBackgrounds ? BackgroundAt(position) : -1;
}

// Searches the offered backgrounds alone. One that has a name but is not offered therefore ends in
// the Assert and 0, the position of the beach.
int Shell::FindBackground(int number) {
    for (int position = 0; position < kNumBackgrounds; ++position)
        if (BackgroundAt(position) == number) return position;
    Assert("false", "shell/shell", __LINE__);
    return 0;
}

int Shell::GetRandomBackground() {
    const int count = GetNumBackgrounds();
    // Availability here covers both ownership and the presence of the picture, so a drawn position
    // can be shown as it is.
    int position = DrawAvailable(count, [this](int p) { return IsBackgroundAvailable(p); });
    // The table of lying cards shows faces: drawn by chance under a game, they could not be told
    // from the cards in play, so the next one stands in (a player may still choose it). The draw
    // itself stays as it was, so a seeded run deals as before.
    if (position != -1 && GetBackgroundNumber(position) == pictures::kBackgroundDeck) {
        int next = -1;
        // Walks forward from the drawn position and wraps at the end: with 30 backgrounds and a
        // draw of 28 it tries 29, 0, 1 and so on up to 27. Starting at 1 and stopping before count
        // leaves out the drawn position itself.
        for (int step = 1; step < count && next == -1; ++step) {
            const int p = (position + step) % count;
            if (IsBackgroundAvailable(p) && GetBackgroundNumber(p) != pictures::kBackgroundDeck) next = p;
        }
        // Stays -1 when the lying cards are the sole background available, which leads to the
        // default below.
        position = next;
    }
    return position == -1 ? GetDefaultBackground() : GetBackgroundNumber(position);
}

// Gives null for an unnamed background without an Assert, so it can also serve to test whether a
// number has a name.
const char* Shell::GetBackgroundNameKey(int number) {
    return FindKey(kBackgroundNames, number);
}

const char* Shell::GetBackgroundName(int number) {
    const char* key = GetBackgroundNameKey(number);
    if (!key) {
        Assert("false", "shell/shell", __LINE__);
        return nullptr;
    }
    return GetString(key);
}

int Shell::GetBackgroundThumbnail(int number) {
    // The name table serves as the list of known backgrounds, so those that have a name but are
    // not offered get a thumbnail number too. Anything else gives 0.
    if (!FindKey(kBackgroundNames, number)) {
        Assert("false", "shell/shell", __LINE__);
        return 0;
    }
    return number + kThumbnailOffset;
}

bool Shell::IsBackgroundAvailable(int position) {
    const int number = GetBackgroundNumber(position);
    // Being allowed to use a background is not enough: one whose picture is absent is held back
    // too, so that neither the random draw nor its forward search settles on it.
    return IsChoiceAvailable(*this, number) && IsPicturePresent(number);
}
