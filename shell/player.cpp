/*
 * Holds one player at the table: the settings record, a product block, one data block for each
 * game number, the on-screen character and the rewards. Load reads a profile file into these
 * blocks and puts defaults where a block is unusable; Save writes them back through Serialize in
 * the same order. Resetting, loading and saving share m_settings, m_productSettings, m_ppGameData
 * and the two flags that say whether the blocks exist. A file name and filled blocks must be in
 * place before Save. The character is separate from the profile and is rebuilt by CreateCharacter.
 */
#include "shell/player.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "kivlib/kivplane.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/inifile.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/character.h"
#include "shell/character/plaque.h"
#include "shell/face.h"
#include "shell/gameregistry.h"
#include "shell/rewards.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"

namespace {

// Serves both as the length written before the record and as the only length Load accepts for it.
// Changing the size of GameSettings therefore makes Load pass over the records of existing
// profiles and use defaults.
const int32_t kSettingsSize = static_cast<int32_t>(sizeof(GameSettings));

// Game -1 means the game of the current room (a game's room number is its game number).
int ResolveGame(int game) {
    if (game != -1) return game;
    // Without a shell the answer stays -1, which CheckGameIndex then refuses.
    return pShell ? pShell->GetCurrentRoomNum() : -1;
}

// Skips a length read from the file: a negative one fails the reader.
void SkipStored(ByteReader& in, int32_t length) {
    if (length < 0)
        in.Fail();
    else
        in.Skip(static_cast<size_t>(length));
}

// The settings record, field by field in file order; the same list reads and writes.
// The reserved tail is written as zeros and not read back.
template <class IO, class Settings>
void TransferGameSettings(IO& io, Settings& s) {
    // The order of these lines is the file format, so moving or dropping one shifts everything
    // after it. The pad arrays are transferred as well, to keep the later fields at their places.
    io.Field(s.m_nType);
    io.Bytes(s.m_szName, sizeof(s.m_szName));
    io.Bytes(s.m_szFaceFile, sizeof(s.m_szFaceFile));
    io.Field(s.m_nStockFace);
    io.Field(s.m_bAnimations);
    io.Field(s.m_bSounds);
    io.Field(s.m_bSpeech);
    io.Field(s.m_nPace);
    io.Field(s.m_nAttitude);
    io.Bytes(s.m_anGamePlayers, sizeof(s.m_anGamePlayers));
    io.Bytes(s.m_abPreferredOpponent, sizeof(s.m_abPreferredOpponent));
    io.Bytes(s.m_abPad605, sizeof(s.m_abPad605));
    io.Field(s.m_nRewardsPage);
    io.Field(s.m_nCatalogPage);
    io.Field(s.m_nChecklistPage);
    io.Field(s.m_nLedgerSortKey);
    io.Field(s.m_nLedgerSortDirection);
    io.Field(s.m_bRewardWarnings);
    io.Field(s.m_bMusic);
    io.Bytes(s.m_abPad630, sizeof(s.m_abPad630));
    io.Field(s.m_nMusicVolume);
    io.Field(s.m_nMusic);
    io.Bytes(s.m_abShowGettingStarted, sizeof(s.m_abShowGettingStarted));
    io.Field(s.m_bRewardTagOpen);
    io.Bytes(s.m_abPad897, sizeof(s.m_abPad897));
    io.Field(s.m_nCardBack);
    io.Field(s.m_nCardFront);
    io.Bytes(s.m_abPad906, sizeof(s.m_abPad906));
    io.Field(s.m_nBackground);
    io.Field(s.m_bBackgroundNoise);
    io.Bytes(s.m_abPad913, sizeof(s.m_abPad913));
    io.Pad(sizeof(s.m_abReserved));
}

// The record's defaults (the values Player::SetDefaultSettings writes).
void FillDefaultSettings(GameSettings& s);

// A profile is the settings record and a few small game blocks; anything near this is not one.
constexpr size_t kMaxProfileFile = size_t(1) << 20;

// The bounds are int, so a byte is widened before the comparison: a stored 200 in a uint8_t is
// tested as 200. A value outside is replaced by the fallback, not moved to the nearest bound; a
// pace of 11 becomes the default 3, not 10.
template <class T>
void KeepInRange(T& value, int low, int high, T fallback) {
    if (value < low || value > high) value = fallback;
}

// Every option of the record read from a file against the range its control gives; the
// default where it is outside.
void ValidateSettings(GameSettings& s, const GameSettings& defaults) {
    Shell* shell = GetShell();
    // Without a shell there is no seat limit to ask for, so the upper bound becomes the largest
    // value an int8_t count can hold.
    const int mostSeats = shell ? shell->GetMaxPlayersInAnyGame() : INT8_MAX;
    for (uint8_t GameSettings::*flag :
         {&GameSettings::m_bAnimations, &GameSettings::m_bSounds, &GameSettings::m_bSpeech,
          &GameSettings::m_bRewardWarnings, &GameSettings::m_bMusic, &GameSettings::m_bRewardTagOpen,
          &GameSettings::m_bBackgroundNoise})
        KeepInRange(s.*flag, 0, 1, defaults.*flag);
    // The sliders run from 0 to 10.
    KeepInRange(s.m_nPace, 0, 10, defaults.m_nPace);
    KeepInRange(s.m_nAttitude, 0, 10, defaults.m_nAttitude);
    KeepInRange(s.m_nMusicVolume, 0, 10, defaults.m_nMusicVolume);
    KeepInRange(s.m_nLedgerSortDirection, 0, 1, defaults.m_nLedgerSortDirection);
    for (int game = 0; game < MAX_POSSIBLE_GAMES; game++) {
        KeepInRange(s.m_abShowGettingStarted[game], 0, 1, defaults.m_abShowGettingStarted[game]);
        // A registered game seats at least its fewest players and no more than the shell has seats;
        // 0 is a game registered after the profile was written, whose count is chosen at its table.
        if (game < GetNumberOfGames() && IsRegisteredGame(game) && s.m_anGamePlayers[game] != 0)
            KeepInRange(s.m_anGamePlayers[game], GetGameMinPlayers(game), mostSeats,
                        defaults.m_anGamePlayers[game]);
    }
    // The braces give the fallback the element's type. A plain 0 is an int, and the template could
    // not settle on one T.
    for (uint8_t& preferred : s.m_abPreferredOpponent) KeepInRange(preferred, 0, 1, uint8_t{0});
}

}  // namespace

// Replaces control characters by blanks in place, so the length stays the same: a tab between A
// and B becomes one blank. Stops at the terminator or after size characters, whichever comes
// first, and does not add a terminator.
void CleanPlayerName(char* name, size_t size) {
    if (!name) return;
    for (size_t i = 0; i < size && name[i]; ++i) {
        // Where char is signed, a byte from 0x80 up would be negative and pass as less than 0x20,
        // so accented letters would turn into blanks without this cast.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F) name[i] = ' ';
    }
}

Player::Player() = default;

// The character goes first because it was initialized with a pointer to this player and is hidden
// on the way out; the settings are still whole at that moment.
Player::~Player() {
    DeleteCharacter();
    ClearData();
    delete rewards;
}

// A null path empties the name, and Save refuses to run with an empty one. A path too long for the
// array is cut here, which is why Load checks the length before it calls this.
void Player::SetFileName(const char* path) {
    snprintf(m_szFileName, sizeof(m_szFileName), "%s", path ? path : "");
}

// Prepares a seat that is not tied to any file: with the name emptied, Save returns false until
// SetFileName or Load gives one.
void Player::Initialize(int seat, int type) {
    m_nSeat = seat;
    m_nCharacterId = -1;
    m_szFileName[0] = 0;
    ResetToDefaults(type);
}

void Player::ResetToDefaults(int type) {
    SetDefaultSettings();
    // Has to come after SetDefaultSettings, which sets the type to PLAYER_EMPTY.
    m_settings.m_nType = type;
    for (int game = 0; game < GetNumberOfGames(); game++) ResetGameData(game);
    // The block gets its size and zeros first, so that ResetProductSpecificSettings finds it in
    // place.
    m_productSettings.assign(GetProductProfileDefaults().nProductSettingsSize, 0);
    m_bHasProductSettings = true;
    ResetProductSpecificSettings();
}

void Player::SetDefaultSettings() {
    FillDefaultSettings(m_settings);
    Shell* shell = GetShell();
    // An existing Rewards object is kept, so repeated resets neither leak it nor start a second
    // one.
    if (shell && shell->AreRewardsEnabled() && !rewards) rewards = new Rewards(this);
}

namespace {

void FillDefaultSettings(GameSettings& s) {
    const ProductProfileDefaults& product = GetProductProfileDefaults();
    // Clears the name, the face, the pads and every other field that gets no value below.
    s = {};
    s.m_nType = PLAYER_EMPTY;
    s.m_bAnimations = 1;
    s.m_bSounds = 1;
    s.m_bSpeech = 1;
    s.m_nPace = 3;
    s.m_nAttitude = 5;
    int games = GetNumberOfGames();
    for (int n = 0; n < games && n < MAX_POSSIBLE_GAMES; n++) {
        if (!IsRegisteredGame(n)) continue;  // a number without a game keeps zeros
        // Matches the lower bound that ValidateSettings applies, so a default count passes its own
        // check.
        s.m_anGamePlayers[n] = static_cast<int8_t>(GetGameMinPlayers(n));
        s.m_abShowGettingStarted[n] = 1;
    }
    s.m_nRewardsPage = 20000;
    s.m_nCatalogPage = 1;
    s.m_nChecklistPage = 1;
    s.m_bRewardWarnings = 1;
    s.m_bMusic = 1;
    s.m_nMusicVolume = 5;
    s.m_nMusic = product.nDefaultMusic;
    s.m_bRewardTagOpen = 1;
    s.m_nCardBack = product.nDefaultCardBack;
    s.m_nCardFront = 1;
    s.m_nBackground = -1;
    s.m_bBackgroundNoise = product.bBackgroundNoise ? 1 : 0;
}

}  // namespace

// Gives one game a fresh block: zeros of the size the game asks for, then the game's own starting
// values if it is registered and has a block at all. The other games' blocks are left alone, so
// Load can repair a single one.
void Player::ResetGameData(int game) {
    int games = GetNumberOfGames();
    if (game < 0 || game >= games) {
        KIV_ASSERT(false);
        return;
    }
    if (!m_bHasGameData) {
        m_ppGameData.assign(games, {});
        m_bHasGameData = true;
    }
    // Games may have been registered since the blocks were made. Growing keeps the contents of the
    // existing blocks; the new entries stay empty until they are reset themselves.
    if (static_cast<int>(m_ppGameData.size()) < games) m_ppGameData.resize(games);
    std::vector<uint8_t>& block = m_ppGameData[game];
    block.assign(GetSizeOfGameSpecificSettings(game), 0);
    if (IsRegisteredGame(game) && !block.empty()) SetGamePlayerData(game, block.data());
}

// Drops the profile's contents but keeps the file name, seat, character and rewards. With both
// flags false, Save refuses to write until the blocks are filled again.
void Player::ClearData() {
    m_productSettings.clear();
    m_bHasProductSettings = false;
    m_ppGameData.clear();
    m_bHasGameData = false;
    m_settings = {};
}

// Copies a player by reading the other's file again, so changes the other has not saved do not
// come along. If that fails, only the settings record is taken over, without game or product
// blocks, and the copy cannot be saved because it has no name.
void Player::Assign(const Player& other) {
    if (&other == this) return;
    m_nSeat = other.m_nSeat;
    m_nCharacterId = other.m_nCharacterId;
    char fileName[sizeof(m_szFileName)];
    // Load writes its path into m_szFileName, so handing it that same array would make snprintf
    // read and write overlapping memory. The local copy avoids this and is also still there for
    // the log message.
    memcpy(fileName, other.m_szFileName, sizeof(fileName));
    fileName[sizeof(fileName) - 1] = 0;
    memcpy(m_szFileName, fileName, sizeof(fileName));
    if (fileName[0] && Load(fileName)) return;
    if (fileName[0]) {
        // Keeping the name would let a later save write this object's old data into that file.
        DebugLog("Could not reload the profile %s; the copy is not tied to the file\n", fileName);
    }
    ClearData();
    m_settings = other.m_settings;
    m_szFileName[0] = 0;
}

bool Player::CheckGameIndex(int game) const {
    // Compares with the blocks that exist, not with GetNumberOfGames, because a game registered
    // later has no block until ResetGameData or Save adds it.
    return m_bHasGameData && game >= 0 && game < static_cast<int>(m_ppGameData.size());
}

// Accepts -1 for the current room's game. The pointer leads into the player's own block and holds
// only until Load, ClearData or ResetGameData replaces it; for a game with an empty block it may
// be null.
uint8_t* Player::GetGameData(int game) {
    game = ResolveGame(game);
    if (!CheckGameIndex(game)) {
        KIV_ASSERT(false);
        return nullptr;
    }
    return m_ppGameData[game].data();
}

void Player::InitGameStatistics(int game) {
    game = ResolveGame(game);
    if (!CheckGameIndex(game)) {
        KIV_ASSERT(false);
        return;
    }
    // The leading :: picks the free function; inside the class the bare name would mean this
    // method.
    if (!m_ppGameData[game].empty()) ::InitGameStatistics(game, m_ppGameData[game].data());
}

// The file is a row of blocks, each with an int32_t length in front: the settings, the product
// block, then one block per game in number order. A block whose length differs from today's size
// is skipped and gets defaults, so the blocks behind it are still read. True means the player is
// usable, not that everything came from the file; false means a bad path, an unreadable or
// oversized file, or one too short for its first length.
bool Player::Load(const char* path) {
    if (!path || !path[0]) {
        KIV_ASSERT(false);
        return false;
    }
    // A name cut to fit would make a later save write to a different file.
    if (strlen(path) >= sizeof(m_szFileName)) {
        Assert("strlen(path) < sizeof(m_szFileName)", __FILE__, __LINE__);
        return false;
    }
    std::vector<uint8_t> data;
    if (!ReadWholeFile(path, data, kMaxProfileFile)) return false;
    if (data.size() > kMaxProfileFile) {
        DebugLog("The profile %s is too large to be one\n", path);
        return false;
    }

    ByteReader in(data.data(), data.size());
    int32_t length = 0;
    in.Field(length);
    if (!in.Ok()) {
        // Too short to be a profile: the file stays on disk for the user to recover.
        DebugLog("Profile %s has only %d bytes; starting from defaults\n", path,
                 static_cast<int>(data.size()));
        SetFileName(path);
        ClearData();
        ResetToDefaults(PLAYER_EMPTY);
        return false;
    }

    // The refusals for a bad path, a failed read or an oversized file have all returned before
    // this point, so in those cases the player still holds what it had.
    SetFileName(path);
    ClearData();

    bool settingsRead = false;
    if (length == kSettingsSize && in.Remaining() >= static_cast<size_t>(kSettingsSize)) {
        TransferGameSettings(in, m_settings);
        settingsRead = in.Ok();
        std::memset(m_settings.m_abReserved, 0, sizeof(m_settings.m_abReserved));
        // A name in the file may fill its whole array, so the terminator is set before the name is
        // used as text. The face file name gets the same treatment.
        m_settings.m_szName[sizeof(m_settings.m_szName) - 1] = 0;
        CleanPlayerName(m_settings.m_szName, sizeof(m_settings.m_szName));
        m_settings.m_szFaceFile[sizeof(m_settings.m_szFaceFile) - 1] = 0;
        if (settingsRead) {
            // The range check needs something to fall back on, and the defaults depend on the
            // product and the registered games, so they are built at this moment.
            GameSettings defaults;
            FillDefaultSettings(defaults);
            ValidateSettings(m_settings, defaults);
        }
    }
    if (!settingsRead) {
        SetDefaultSettings();
        Assert("i == sizeof(GameSettings)", __FILE__, __LINE__);
        // A record of another length can be stepped over, which leaves the reader at the product
        // block. With the right length but too few bytes there is nothing to step to, so the
        // reader is failed and the later blocks fall to their defaults.
        if (length != kSettingsSize)
            SkipStored(in, length);
        else
            in.Fail();
    }

    int productSize = GetProductProfileDefaults().nProductSettingsSize;
    m_productSettings.assign(productSize, 0);
    m_bHasProductSettings = true;
    int32_t productLength = 0;
    in.Field(productLength);
    if (in.Ok()) {
        if (productLength == productSize) in.Bytes(m_productSettings.data(), productSize);
        if (productLength != productSize || !in.Ok()) {
            ResetProductSpecificSettings();
            Assert("i == shell->GetSizeOfProductSpecificSettings()", __FILE__, __LINE__);
            // Only a wrong length leaves bytes to pass over; with the right length the reader has
            // already tried to take them.
            if (productLength != productSize) SkipStored(in, productLength);
        }
    }

    // Set by game blocks only: a settings record or product block replaced by defaults does not by
    // itself cause the file to be written again.
    bool rewrite = false;
    int games = GetNumberOfGames();
    m_ppGameData.assign(games, {});
    m_bHasGameData = true;
    for (int game = 0; game < games; game++) {
        int size = GetSizeOfGameSpecificSettings(game);
        std::vector<uint8_t>& block = m_ppGameData[game];
        block.assign(size, 0);
        // Starts at -1 so that a length that was never read cannot pass for a real size. Passed to
        // SkipStored, it keeps the reader failed, and the remaining games get defaults too.
        int32_t stored = -1;
        in.Field(stored);
        if (in.Ok() && stored == size) {
            in.Bytes(block.data(), static_cast<size_t>(size));
            if (in.Ok()) continue;
        }
        // Wrong length, or the file ends: the game starts from its defaults.
        ResetGameData(game);
        rewrite = true;
        // With a size of 40 and a stored length of 24, the game gets its defaults, 24 bytes are
        // skipped and the next game finds its own length in the right place.
        if (stored != size) SkipStored(in, stored);
    }

    if (rewrite) {
        if (!in.Ok())
            DebugLog("Profile %s ends early or is damaged; missing blocks get their defaults\n", path);
        // Without a readable settings record a rewrite would replace the player with an empty one.
        if (settingsRead) {
            if (!Save()) DebugLog("Could not rewrite the repaired profile %s\n", path);
        } else {
            DebugLog("Profile %s is left as it is\n", path);
        }
    }
    // Comes last because it asks whether the player is human, and the type is part of the settings
    // read above.
    LoadRewards();
    return true;
}

void Player::LoadRewards() {
    Shell* shell = GetShell();
    // Computer players and products without rewards never reach the loading below, whatever the
    // profile holds.
    if (!shell || !shell->AreRewardsEnabled() || !IsHuman()) return;
    if (!rewards) rewards = new Rewards(this);
    rewards->Load(this);
    // Any value above 0 has the same effect, a balance of 100000; a missing setting reads as -1
    // and changes nothing. It follows rewards->Load so that it replaces the loaded balance.
    if (pApp && pApp->GetSettings() && pApp->GetSettings()->GetInt("DirazodBucks", -1) > 0)
        rewards->rewBalance = 100000;
}

// The writing side of Load: any change to the order or the lengths here needs the same change
// there. Every block has its length in front, even an empty one, because Load tells the games
// apart by position alone.
std::vector<uint8_t> Player::Serialize() const {
    std::vector<uint8_t> bytes;
    GrowingByteWriter out(bytes);
    out.Field(kSettingsSize);
    // The settings are const in this method; the template takes that type as it is, so one field
    // list serves reading and writing.
    TransferGameSettings(out, m_settings);
    out.Field(static_cast<int32_t>(m_productSettings.size()));
    out.Bytes(m_productSettings.data(), m_productSettings.size());
    for (const std::vector<uint8_t>& block : m_ppGameData) {
        out.Field(static_cast<int32_t>(block.size()));
        out.Bytes(block.data(), block.size());
    }
    return bytes;
}

bool Player::Save() {
    if (!m_szFileName[0]) {
        KIV_ASSERT(false);
        return false;
    }
    // The flags are tested, not the sizes, since a product or game may rightly have a block of no
    // bytes. Without this test a cleared player would overwrite its profile with an empty one.
    if (!m_bHasGameData || !m_bHasProductSettings) {
        Assert("HasGameData()", __FILE__, __LINE__);
        return false;
    }
    // Games registered since the profile was read get their blocks now.
    for (int game = static_cast<int>(m_ppGameData.size()); game < GetNumberOfGames(); game++)
        ResetGameData(game);
    std::vector<uint8_t> bytes = Serialize();
    if (!WriteFileAtomically(m_szFileName, bytes.data(), bytes.size())) {
        DebugLog("Could not save the profile %s\n", m_szFileName);
        return false;
    }
    return true;
}

const char* Player::GetFileName() const {
    KIV_ASSERT(!IsEmpty());
    return m_szFileName;
}

// Gives an empty string, not null, when the stored name is unusable. The terminator is looked for
// first because the name check takes the array as text. The result points into the settings and
// changes with them.
const char* Player::GetFaceFile() const {
    KIV_ASSERT(!IsEmpty());
    // A profile names a face only as "%07d.fac" in the face folder; anything else is no face.
    if (!std::memchr(m_settings.m_szFaceFile, 0, sizeof m_settings.m_szFaceFile) ||
        !IsProfileFaceFileName(m_settings.m_szFaceFile))
        return "";
    return m_settings.m_szFaceFile;
}

int Player::GetStockFace() const {
    KIV_ASSERT(!IsEmpty());
    return m_settings.m_nStockFace;
}

int Player::GetGamePlayerCount(int game) const {
    KIV_ASSERT(!IsEmpty());
    // The value of KIV_ASSERT is the condition itself, so a bad game number is reported and also
    // turned away before it can index the array.
    if (!KIV_ASSERT(game >= 0 && game < MAX_POSSIBLE_GAMES)) return 0;
    return m_settings.m_anGamePlayers[game];
}

// The flag is the game's entry in m_abShowGettingStarted: 1 by default for a registered game, 0
// for a number without one.
int Player::GetGameFlag(int game) const {
    KIV_ASSERT(!IsEmpty());
    if (!KIV_ASSERT(game >= 0 && game < MAX_POSSIBLE_GAMES)) return 0;
    return m_settings.m_abShowGettingStarted[game];
}

int Player::GetMusicChoice() const {
    KIV_ASSERT(!IsEmpty());
    return m_settings.m_nMusic;
}

int Player::GetCardBack() const {
    KIV_ASSERT(!IsEmpty());
    return m_settings.m_nCardBack;
}

int Player::GetCardFront() const {
    KIV_ASSERT(!IsEmpty());
    return m_settings.m_nCardFront;
}

int Player::GetBackground() const {
    KIV_ASSERT(!IsEmpty());
    return m_settings.m_nBackground;
}

// Stops the present speech before the id changes. A real id also overwrites the player's name in
// the settings with the character's; -1 clears the id and leaves the name alone.
void Player::SetAICharacter(int character) {
    if (m_pCharacter) m_pCharacter->StopSpeaking(true);
    m_nCharacterId = character;
    if (character == -1) return;
    Shell* shell = GetShell();
    if (!KIV_ASSERT(shell)) return;
    shell->CopyCharacterName(character, m_settings.m_szName, sizeof(m_settings.m_szName));
}

// Turns a character id into its index in m_abPreferredOpponent, or -1. The slot is looked up and
// then asked for its id again: an unknown id 57 is answered with slot 0, whose id is not 57, so
// the result is -1.
int Player::FindPreferredSlot(int characterId) {
    Shell* shell = GetShell();
    if (!KIV_ASSERT(shell)) return -1;
    int slot = shell->FindAICharacterSlot(characterId);
    // The search answers 0 for a character it does not know (and reports it): that must not
    // stand for the first character.
    if (slot < 0 || slot >= MAX_POSSIBLE_CHARACTERS || slot >= shell->GetNumAICharacters() ||
        shell->GetAICharacterId(slot) != characterId)
        return -1;
    return slot;
}

void Player::SetPreferredCharacter(int characterId, bool preferred) {
    int slot = FindPreferredSlot(characterId);
    // An unknown character is passed over without a change to the settings.
    if (slot >= 0) m_settings.m_abPreferredOpponent[slot] = preferred ? 1 : 0;
}

bool Player::IsPreferredCharacter(int characterId) const {
    KIV_ASSERT(!IsEmpty());
    int slot = FindPreferredSlot(characterId);
    return slot >= 0 && m_settings.m_abPreferredOpponent[slot] != 0;
}

bool Player::IsTalking() const {
    return m_pCharacter && m_pCharacter->IsTalking();
}

bool Player::HasTalkingFace() const {
    // Computer players answer false here even if their character has a face that can talk.
    if (m_settings.m_nType != PLAYER_HUMAN && m_settings.m_nType != PLAYER_HUMAN_CUSTOM_FACE) return false;
    const FaceCreatorFace* face = m_pCharacter ? m_pCharacter->GetFace() : nullptr;
    return face && face->CanTalk();
}

bool Player::IsAboutToTalk() const {
    return m_pCharacter && m_pCharacter->IsAboutToTalk();
}

void Player::CreateCharacter(int aiCharacter, kivPlane* plane, bool withPlaque, bool withRevengeButton,
                             bool withCommentButton) {
    if (!plane && KIVshell) plane = KIVshell->GetMainPlane();
    // Naming a computer character makes the seat a computer player; with -1 the type stays as it
    // was.
    if (aiCharacter != -1) m_settings.m_nType = PLAYER_COMPUTER;
    // Runs while the old character still exists, so that its speech is stopped before
    // DeleteCharacter removes it.
    SetAICharacter(aiCharacter);
    DeleteCharacter();
    m_pCharacter = new Character;
    m_pCharacter->Initialize(this, plane, withPlaque, withRevengeButton, withCommentButton);
    int x = 0;
    int y = 0;
    Shell* shell = GetShell();
    Room* room = shell ? shell->GetCurrentRoom() : nullptr;
    if (shell && room && shell->IsGameRoom(shell->GetCurrentRoomNum())) {
        PlayerCountLimits limits;
        shell->GetGamePlayerCounts(shell->GetCurrentRoomNum(), &limits, -1);
        // Outside a game room, or with a seat number beyond the game's largest player count, the
        // position stays 0, 0 and the room is not asked.
        if (m_nSeat >= 0 && m_nSeat < limits.m_nMaxPlayers) {
            x = room->GetSeatX(m_nSeat);
            y = room->GetSeatY(m_nSeat);
        }
    }
    m_pCharacter->SetPosition(x, y);
    // An x of -1 from the room leaves the character made and positioned but not shown.
    if (room && room->ShowsCharacters() && x != -1) m_pCharacter->Show(false, 0);
}

void Player::DeleteCharacter() {
    if (!m_pCharacter) return;
    Character* character = m_pCharacter;
    // Cleared before Hide and delete, so anything reached from them finds no character here, and a
    // nested call of this method returns at once instead of deleting twice.
    m_pCharacter = nullptr;
    character->Hide(true);
    delete character;
}

// Needs a character whose plaque has a number text; otherwise the call is reported and dropped. A
// null text shows as an empty one.
void Player::SetPlaqueText(const char* text) {
    Plaque* plaque = m_pCharacter ? m_pCharacter->GetPlaque() : nullptr;
    if (!plaque || !plaque->GetNumberText()) {
        Assert("false", "shell/player", __LINE__);
        return;
    }
    plaque->GetNumberText()->SetText(text ? text : "");
}

void Player::SetPlaqueNumber(int value) {
    // The temporary string lives until the whole call is over, so the pointer stays valid while
    // SetPlaqueText uses it.
    SetPlaqueText(std::to_string(value).c_str());
}

int Player::GetCardFrontPicture() const {
    Shell* shell = GetShell();
    // 0 stands for no picture to choose, either without a shell or in a product without card
    // choices.
    if (!shell || !shell->HasCardChoices()) return 0;
    // Every room shows the design the Cards dialog previews: the room's base plus its offset.
    return shell->GetCurrentRoomCardFrontBase() + shell->GetCardFrontOffset(shell->GetCardFront());
}
