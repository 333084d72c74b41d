// The table dressings the player chooses: background music, card backs, card-face designs and
// table backgrounds, with their display names and whether the player may have them.
#include <cstddef>
#include <iterator>

#include "kivlib/kivview.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"
#include "shell/card/cardpictures.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

// Random draws before a choice falls back to a scan.
constexpr int kMaxDraws = 1000;
constexpr int kThumbnailOffset = 400;

struct NamedNumber {
    int number;
    const char* key;
};

// clang-format off
const NamedNumber kMusicNames[] = {
    {2405000, "SID_SHELL_BACKGROUNDMUSIC_OUTDOORS"},      {2405001, "SID_SHELL_BACKGROUNDMUSIC_STORM"},
    {2405002, "SID_SHELL_BACKGROUNDMUSIC_RIO"},           {2405003, "SID_SHELL_BACKGROUNDMUSIC_CRUISIN"},
    {2405004, "SID_SHELL_BACKGROUNDMUSIC_ANTICIPATION"},  {2405005, "SID_SHELL_BACKGROUNDMUSIC_DETECTIVE"},
    {2405006, "SID_SHELL_BACKGROUNDMUSIC_SNAKEYJAKE"},    {2405007, "SID_SHELL_BACKGROUNDMUSIC_EASTERN"},
    {2405008, "SID_SHELL_BACKGROUNDMUSIC_ORBIT"},         {2405010, "SID_SHELL_BACKGROUNDMUSIC_CARDTHEME"},
    {2405015, "SID_SHELL_BACKGROUNDMUSIC_NEWAGE"},        {2405016, "SID_SHELL_BACKGROUNDMUSIC_DIGITALDREAM"},
    {2405017, "SID_SHELL_BACKGROUNDMUSIC_GROOVYMOOD"},    {2405018, "SID_SHELL_BACKGROUNDMUSIC_JAZZMAN"},
    {2405019, "SID_SHELL_BACKGROUNDMUSIC_OCEAN"},         {2405500, "SID_SHELL_BACKGROUNDMUSIC_PIANOSOLO"},
    {2405510, "SID_SHELL_BACKGROUNDMUSIC_FLOATING"},      {2405540, "SID_SHELL_BACKGROUNDMUSIC_ELECTROMUSIC"},
    {2405550, "SID_SHELL_BACKGROUNDMUSIC_MODERNGROOVE"},  {2405560, "SID_SHELL_BACKGROUNDMUSIC_STRINGQUARTET"},
    {2405570, "SID_SHELL_BACKGROUNDMUSIC_STEALTHMUSIC"},  {2405580, "SID_SHELL_BACKGROUNDMUSIC_SWINGTOWN"},
    {2405590, "SID_SHELL_BACKGROUNDMUSIC_VEGASLOUNGE"},   {2405595, "SID_SHELL_BACKGROUNDMUSIC_SECRETAGENT"},
};

// Display order of the card backs.
const int kCardBacks[kNumCardBacks] = {
    3150640, 3150641, 3150642, 3150643, 3150644, 3150645, 3150646, 3150647, 3150648, 3150649,
    3150650, 3150673, 3150651, 3150652, 3150653, 3150654, 3150655, 3150656, 3150674, 3150657,
    3150658, 3150671, 3150659, 3150660, 3150661, 3150662, 3150663, 3150664, 3150665, 3150672,
    3150666, 3150667, 3150668, 3150669, 3150670,
};

// Names of card-back design k, picture 3150640 + k.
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

const char* const kCardFrontKeys[kNumCardFrontDesigns] = {
    "SID_CARD_STANDARD", "SID_CARD_JUMBO_INDEX", "SID_CARD_HALLOWEEN", "SID_CARD_GENERIC",
};

// Display order of the table backgrounds.
const int kBackgrounds[] = {
    2300100, 2300101, 2300102, 2300103, 2300104, 2300105, 2300106, 2300107, 2300108, 2300164,
    2300109, 2300110, 2300160, 2300111, 2300112, 2300113, 2300114, 2300115, 2300116, 2300117,
    2300120, 2300121, 2300163, 2300123, 2300124, 2300125, 2300126, 2300127, 2300128, 2300129,
    2300130, 2300131, 2300132, 2300133, 2300134, 2300135, 2300136, 2300137, 2300138, 2300139,
    2300150, 2300151, 2300152, 2300153, 2300154, 2300155, 2300156, 2300157,
};

// Every background with a name, including three that are not offered.
const NamedNumber kBackgroundNames[] = {
    {2300100, "SID_SHELL_BACKGROUNDNAME_BEACH"},          {2300101, "SID_SHELL_BACKGROUNDNAME_INSPIRATION"},
    {2300102, "SID_SHELL_BACKGROUNDNAME_BRUSHEDMETAL"},   {2300103, "SID_SHELL_BACKGROUNDNAME_CITYSCAPE"},
    {2300104, "SID_SHELL_BACKGROUNDNAME_OSIRIS"},         {2300105, "SID_SHELL_BACKGROUNDNAME_AUTUMNLEAVES"},
    {2300106, "SID_SHELL_BACKGROUNDNAME_BLUEFELT"},       {2300107, "SID_SHELL_BACKGROUNDNAME_GREENFELT"},
    {2300108, "SID_SHELL_BACKGROUNDNAME_REDFELT"},        {2300109, "SID_SHELL_BACKGROUNDNAME_COFFEEHAUS"},
    {2300110, "SID_SHELL_BACKGROUNDNAME_REFLECTIONS"},    {2300111, "SID_SHELL_BACKGROUNDNAME_NOUVEAU"},
    {2300112, "SID_SHELL_BACKGROUNDNAME_QUILT"},          {2300113, "SID_SHELL_BACKGROUNDNAME_RAINYPANE"},
    {2300114, "SID_SHELL_BACKGROUNDNAME_STARRY_EMERALD"}, {2300115, "SID_SHELL_BACKGROUNDNAME_TIKI"},
    {2300116, "SID_SHELL_BACKGROUNDNAME_TROJANHORSE"},    {2300117, "SID_SHELL_BACKGROUNDNAME_FLOWERS"},
    {2300120, "SID_SHELL_BACKGROUNDNAME_SPACEDUST"},      {2300121, "SID_SHELL_BACKGROUNDNAME_LIGHTLINES"},
    {2300122, "SID_SHELL_BACKGROUNDNAME_NEWDECK"},        {2300123, "SID_SHELL_BACKGROUNDNAME_PURPLEFELT"},
    {2300124, "SID_SHELL_BACKGROUNDNAME_GREENSUNBURST"},  {2300125, "SID_SHELL_BACKGROUNDNAME_LEOPARD"},
    {2300126, "SID_SHELL_BACKGROUNDNAME_CHECKEREDBLUE"},  {2300127, "SID_SHELL_BACKGROUNDNAME_JAZZCOLLAGE"},
    {2300128, "SID_SHELL_BACKGROUNDNAME_SHADOWBRANCHES"}, {2300129, "SID_SHELL_BACKGROUNDNAME_NORTHWEST"},
    {2300130, "SID_SHELL_BACKGROUNDNAME_EVENINGSKY"},     {2300131, "SID_SHELL_BACKGROUNDNAME_OCEAN"},
    {2300132, "SID_SHELL_BACKGROUNDNAME_SHAGCARPET"},     {2300133, "SID_SHELL_BACKGROUNDNAME_CANDY"},
    {2300134, "SID_SHELL_BACKGROUNDNAME_RIPPLESWARM"},    {2300135, "SID_SHELL_BACKGROUNDNAME_RIPPLESCOOL"},
    {2300136, "SID_SHELL_BACKGROUNDNAME_STARRYBLUE"},     {2300137, "SID_SHELL_BACKGROUNDNAME_STREETWISE"},
    {2300138, "SID_SHELL_BACKGROUNDNAME_STRIPES_HORZ"},   {2300139, "SID_SHELL_BACKGROUNDNAME_STRIPES_HORZ2"},
    {2300150, "SID_SHELL_BACKGROUNDNAME_SHELL"},          {2300151, "SID_SHELL_BACKGROUNDNAME_FELTGOLD"},
    {2300152, "SID_SHELL_BACKGROUNDNAME_POLKADOTCANDY"},  {2300153, "SID_SHELL_BACKGROUNDNAME_STARRY_ANTIQUE"},
    {2300154, "SID_SHELL_BACKGROUNDNAME_STARRY_ROSE"},    {2300155, "SID_SHELL_BACKGROUNDNAME_STARRY_INDIGO"},
    {2300156, "SID_SHELL_BACKGROUNDNAME_STARRY_PINK"},    {2300157, "SID_SHELL_BACKGROUNDNAME_STRIPES_WRINKLED"},
    {2300160, "SID_SHELL_BACKGROUNDNAME_GREENPOND"},      {2300161, "SID_SHELL_BACKGROUNDNAME_REDVELVET"},
    {2300162, "SID_SHELL_BACKGROUNDNAME_OLDSHIP"},        {2300163, "SID_SHELL_BACKGROUNDNAME_DECK"},
    {2300164, "SID_SHELL_BACKGROUNDNAME_GARDEN"},
};
// clang-format on

constexpr int kNumBackgrounds = static_cast<int>(std::size(kBackgrounds));

template <size_t N>
const char* FindKey(const NamedNumber (&table)[N], int number) {
    for (const NamedNumber& row : table)
        if (row.number == number) return row.key;
    return nullptr;
}

// A random position the test accepts, drawn a bounded number of times, then the first that
// passes in order; -1 when none does.
template <class Accept>
int DrawAvailable(int count, Accept accept) {
    if (count <= 0) return -1;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int position = RandomInt(count);
        if (accept(position)) return position;
    }
    for (int position = 0; position < count; ++position)
        if (accept(position)) return position;
    return -1;
}

}  // namespace

// Music.

int Shell::GetMusic() {
    Player* player = GetCurrentPlayer();
    int choice = player ? player->GetMusicChoice() : GetDefaultMusic();
    if (choice != -1) return choice;
    int position = DrawAvailable(GetNumMusicTracks(), [this](int p) { return IsMusicTrackAvailable(p); });
    return position == -1 ? -1 : GetMusicTrack(position);
}

void Shell::SetMusicChoice(int number) {
    if (Player* player = GetCurrentPlayer()) player->GetGameSettings()->m_nMusic = number;
}

int Shell::FindMusicTrack(int number) {
    for (int position = 0; position < GetNumMusicTracks(); ++position)
        if (GetMusicTrack(position) == number) return position;
    Assert("false", "shell/shell", __LINE__);
    return 0;
}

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
    int owned = shell.GetCatalogOwnership(number);
    return owned == -1 || owned > 0;
}

bool Shell::IsMusicTrackAvailable(int position) {
    return IsChoiceAvailable(*this, GetMusicTrack(position));
}

// Card backs.

bool Shell::IsCardBackPicture(int number) {
    return ::IsCardBackPicture(number);
}

int Shell::GetCardBack() {
    if (Room* room = GetCurrentRoom())
        if (int own = room->GetRoomCardBack()) return own;
    Player* player = GetCurrentPlayer();
    return player ? player->GetCardBack() : GetDefaultCardBack();
}

void Shell::SetCardBack(int number) {
    if (Player* player = GetCurrentPlayer()) player->GetGameSettings()->m_nCardBack = number;
}

int Shell::GetNumCardBacks() {
    return kNumCardBacks;
}

int Shell::GetCardBackNumber(int position) {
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
    for (int position = 0; position < kNumCardBacks; ++position)
        if (kCardBacks[position] == GetDefaultCardBack()) return position;
    Assert("false", "shell/shell", __LINE__);
    return 0;
}

const char* Shell::GetCardBackName(int number) {
    int design = number - kFirstCardBack;
    if (design >= kCardBackTwinOffset) design -= kCardBackTwinOffset;
    if (number < kFirstCardBack || design < 0 || design >= kNumCardBacks) {
        Assert("false", "shell/shell", __LINE__);
        return nullptr;
    }
    return GetString(kCardBackKeys[design]);
}

bool Shell::IsCardBackAvailable(int position) {
    return IsChoiceAvailable(*this, GetCardBackNumber(position));
}

// Card faces.

void Shell::SetCardFront(int design) {
    if (Player* player = GetCurrentPlayer())
        player->GetGameSettings()->m_nCardFront = static_cast<int16_t>(design);
}

const char* Shell::GetCardFrontName(int design) {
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
    if (choice == -1) return GetRandomBackground();
    // A choice whose picture the archives lack would leave the table black.
    return IsPicturePresent(choice) ? choice : GetDefaultBackground();
}

void Shell::SetBackground(int number) {
    if (Player* player = GetCurrentPlayer()) player->GetGameSettings()->m_nBackground = number;
}

int Shell::GetNumBackgrounds() {
    return kNumBackgrounds;
}

int Shell::GetBackgroundNumber(int position) {
    return position >= 0 && position < kNumBackgrounds ? kBackgrounds[position] : -1;
}

int Shell::FindBackground(int number) {
    for (int position = 0; position < kNumBackgrounds; ++position)
        if (kBackgrounds[position] == number) return position;
    Assert("false", "shell/shell", __LINE__);
    return 0;
}

int Shell::GetRandomBackground() {
    int position = DrawAvailable(GetNumBackgrounds(), [this](int p) { return IsBackgroundAvailable(p); });
    return position == -1 ? GetDefaultBackground() : GetBackgroundNumber(position);
}

const char* Shell::GetBackgroundName(int number) {
    const char* key = FindKey(kBackgroundNames, number);
    if (!key) {
        Assert("false", "shell/shell", __LINE__);
        return nullptr;
    }
    return GetString(key);
}

int Shell::GetBackgroundThumbnail(int number) {
    if (!FindKey(kBackgroundNames, number)) {
        Assert("false", "shell/shell", __LINE__);
        return 0;
    }
    return number + kThumbnailOffset;
}

bool Shell::IsBackgroundAvailable(int position) {
    const int number = GetBackgroundNumber(position);
    return IsChoiceAvailable(*this, number) && IsPicturePresent(number);
}
