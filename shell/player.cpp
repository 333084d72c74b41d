#include "shell/player.h"

#include <cstdio>
#include <cstring>

#include "kivlib/kivshell.h"
#include "kivlib/platform/atomicwrite.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/kivassert.h"
#include "shell/gameregistry.h"
#include "shell/shell.h"

namespace {

const int32_t kSettingsSize = static_cast<int32_t>(sizeof(GameSettings));

// Card-face pictures: the room base that has designs of its own, and the one face of the others.
constexpr int kDesignCardFrontBase = 3406032;
constexpr int kPlainCardFront = 3150116;

// Game -1 means the game of the current room (a game's room number is its game number).
int ResolveGame(int game) {
    if (game != -1) return game;
    return pShell ? pShell->GetCurrentRoomNum() : -1;
}

// Reads little-endian fields from a byte buffer. Every read checks the bytes left first;
// after a failed read the reader stays failed and reads nothing more.
class ProfileReader {
public:
    explicit ProfileReader(const std::vector<uint8_t>& data) : m_data(data) {}

    bool Ok() const { return m_ok; }
    size_t Left() const { return m_data.size() - m_pos; }
    void Fail() { m_ok = false; }

    bool Bytes(void* out, size_t n) {
        if (!m_ok || Left() < n) {
            m_ok = false;
            return false;
        }
        if (n == 0) return true;
        memcpy(out, m_data.data() + m_pos, n);
        m_pos += n;
        return true;
    }
    bool Skip(int64_t n) {
        if (!m_ok || n < 0 || Left() < static_cast<uint64_t>(n)) {
            m_ok = false;
            return false;
        }
        m_pos += static_cast<size_t>(n);
        return true;
    }
    bool Int32(int32_t& v) {
        uint8_t b[4];
        if (!Bytes(b, 4)) return false;
        v = static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
        return true;
    }
    bool Int16(int16_t& v) {
        uint8_t b[2];
        if (!Bytes(b, 2)) return false;
        v = static_cast<int16_t>(b[0] | b[1] << 8);
        return true;
    }
    bool UInt8(uint8_t& v) { return Bytes(&v, 1); }
    bool Int8(int8_t& v) { return Bytes(&v, 1); }
    // Ignored on reading; the record keeps zeros.
    bool Reserved(uint8_t* field, size_t n) {
        memset(field, 0, n);
        return Skip(static_cast<int64_t>(n));
    }

private:
    const std::vector<uint8_t>& m_data;
    size_t m_pos = 0;
    bool m_ok = true;
};

class ProfileWriter {
public:
    explicit ProfileWriter(std::vector<uint8_t>& out) : m_out(out) {}

    bool Bytes(const void* in, size_t n) {
        if (n == 0) return true;
        const uint8_t* p = static_cast<const uint8_t*>(in);
        m_out.insert(m_out.end(), p, p + n);
        return true;
    }
    bool Int32(const int32_t& v) {
        uint32_t u = static_cast<uint32_t>(v);
        uint8_t b[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                        static_cast<uint8_t>(u >> 24)};
        return Bytes(b, 4);
    }
    bool Int16(const int16_t& v) {
        uint16_t u = static_cast<uint16_t>(v);
        uint8_t b[2] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8)};
        return Bytes(b, 2);
    }
    bool UInt8(const uint8_t& v) { return Bytes(&v, 1); }
    bool Int8(const int8_t& v) { return Bytes(&v, 1); }
    bool Reserved(const uint8_t*, size_t n) {
        m_out.insert(m_out.end(), n, 0);
        return true;
    }

private:
    std::vector<uint8_t>& m_out;
};

// The settings record, field by field in file order; the same list reads and writes.
template <typename Archive, typename Settings>
bool TransferGameSettings(Archive& ar, Settings& s) {
    return ar.Int32(s.m_nType) && ar.Bytes(s.m_szName, sizeof(s.m_szName)) &&
           ar.Bytes(s.m_szFaceFile, sizeof(s.m_szFaceFile)) && ar.Int32(s.m_nStockFace) &&
           ar.UInt8(s.m_bAnimations) && ar.UInt8(s.m_bSounds) && ar.UInt8(s.m_bSpeech) &&
           ar.Int8(s.m_nPace) && ar.Int8(s.m_nAttitude) &&
           ar.Bytes(s.m_anGamePlayers, sizeof(s.m_anGamePlayers)) &&
           ar.Bytes(s.m_abPreferredOpponent, sizeof(s.m_abPreferredOpponent)) &&
           ar.Bytes(s.m_abPad605, sizeof(s.m_abPad605)) && ar.Int32(s.m_nRewardsPage) &&
           ar.Int32(s.m_nCatalogPage) && ar.Int32(s.m_nChecklistPage) && ar.Int32(s.m_nLedgerSortKey) &&
           ar.Int32(s.m_nLedgerSortDirection) && ar.UInt8(s.m_bRewardWarnings) && ar.UInt8(s.m_bMusic) &&
           ar.Bytes(s.m_abPad630, sizeof(s.m_abPad630)) && ar.Int32(s.m_nMusicVolume) &&
           ar.Int32(s.m_nMusic) && ar.Bytes(s.m_abShowGettingStarted, sizeof(s.m_abShowGettingStarted)) &&
           ar.UInt8(s.m_bRewardTagOpen) && ar.Bytes(s.m_abPad897, sizeof(s.m_abPad897)) &&
           ar.Int32(s.m_nCardBack) && ar.Int16(s.m_nCardFront) &&
           ar.Bytes(s.m_abPad906, sizeof(s.m_abPad906)) && ar.Int32(s.m_nBackground) &&
           ar.UInt8(s.m_bBackgroundNoise) && ar.Bytes(s.m_abPad913, sizeof(s.m_abPad913)) &&
           ar.Reserved(s.m_abReserved, sizeof(s.m_abReserved));
}

bool ReadWholeFile(FILE* file, std::vector<uint8_t>& data) {
    uint8_t chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof(chunk), file)) > 0) data.insert(data.end(), chunk, chunk + n);
    return !ferror(file);
}

}  // namespace

Player::Player() = default;

Player::~Player() {
    ClearData();
}

void Player::SetFileName(const char* path) {
    snprintf(m_szFileName, sizeof(m_szFileName), "%s", path ? path : "");
}

void Player::Initialize(int seat, int type) {
    m_nSeat = seat;
    m_nCharacterId = -1;
    m_szFileName[0] = 0;
    ResetToDefaults(type);
}

void Player::ResetToDefaults(int type) {
    SetDefaultSettings();
    m_settings.m_nType = type;
    for (int game = 0; game < GetNumberOfGames(); game++) ResetGameData(game);
    m_productSettings.assign(GetProductProfileDefaults().nProductSettingsSize, 0);
    m_bHasProductSettings = true;
    ResetProductSpecificSettings();
}

void Player::SetDefaultSettings() {
    const ProductProfileDefaults& product = GetProductProfileDefaults();
    m_settings = {};
    GameSettings& s = m_settings;
    s.m_nType = PLAYER_EMPTY;
    s.m_bAnimations = 1;
    s.m_bSounds = 1;
    s.m_bSpeech = 1;
    s.m_nPace = 3;
    s.m_nAttitude = 5;
    int games = GetNumberOfGames();
    for (int n = 0; n < games && n < MAX_POSSIBLE_GAMES; n++) {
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
    if (static_cast<int>(m_ppGameData.size()) < games) m_ppGameData.resize(games);
    std::vector<uint8_t>& block = m_ppGameData[game];
    block.assign(GetSizeOfGameSpecificSettings(game), 0);
    if (IsRegisteredGame(game) && !block.empty()) SetGamePlayerData(game, block.data());
}

void Player::ClearData() {
    m_productSettings.clear();
    m_bHasProductSettings = false;
    m_ppGameData.clear();
    m_bHasGameData = false;
    m_settings = {};
}

void Player::Assign(const Player& other) {
    if (&other == this) return;
    m_nSeat = other.m_nSeat;
    m_nCharacterId = other.m_nCharacterId;
    char fileName[sizeof(m_szFileName)];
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
    return m_bHasGameData && game >= 0 && game < static_cast<int>(m_ppGameData.size());
}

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
    if (!m_ppGameData[game].empty()) ::InitGameStatistics(game, m_ppGameData[game].data());
}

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
    FILE* file = OpenStream(path, "rb");
    if (!file) return false;
    std::vector<uint8_t> data;
    bool readOk = ReadWholeFile(file, data);
    CloseStream(file);
    if (!readOk) {
        DebugLog("Could not read the profile %s\n", path);
        return false;
    }

    ProfileReader in(data);
    int32_t length = 0;
    if (!in.Int32(length)) {
        // Too short to be a profile: the file stays on disk for the user to recover.
        DebugLog("Profile %s has only %d bytes; starting from defaults\n", path,
                 static_cast<int>(data.size()));
        SetFileName(path);
        ClearData();
        ResetToDefaults(PLAYER_EMPTY);
        return false;
    }

    SetFileName(path);
    ClearData();

    bool settingsRead = false;
    if (length == kSettingsSize && in.Left() >= static_cast<size_t>(kSettingsSize)) {
        settingsRead = TransferGameSettings(in, m_settings);
        m_settings.m_szName[sizeof(m_settings.m_szName) - 1] = 0;
        m_settings.m_szFaceFile[sizeof(m_settings.m_szFaceFile) - 1] = 0;
    }
    if (!settingsRead) {
        SetDefaultSettings();
        Assert("i == sizeof(GameSettings)", __FILE__, __LINE__);
        if (length != kSettingsSize)
            in.Skip(length);
        else
            in.Fail();
    }

    int productSize = GetProductProfileDefaults().nProductSettingsSize;
    m_productSettings.assign(productSize, 0);
    m_bHasProductSettings = true;
    int32_t productLength = 0;
    if (in.Int32(productLength)) {
        if (productLength != productSize || !in.Bytes(m_productSettings.data(), productSize)) {
            ResetProductSpecificSettings();
            Assert("i == shell->GetSizeOfProductSpecificSettings()", __FILE__, __LINE__);
            if (productLength != productSize) in.Skip(productLength);
        }
    }

    bool rewrite = false;
    int games = GetNumberOfGames();
    m_ppGameData.assign(games, {});
    m_bHasGameData = true;
    for (int game = 0; game < games; game++) {
        int size = GetSizeOfGameSpecificSettings(game);
        std::vector<uint8_t>& block = m_ppGameData[game];
        block.assign(size, 0);
        int32_t stored = -1;
        if (in.Int32(stored) && stored == size && in.Bytes(block.data(), size)) continue;
        // Wrong length, or the file ends: the game starts from its defaults.
        ResetGameData(game);
        rewrite = true;
        if (stored != size) in.Skip(stored);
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
    return true;
}

std::vector<uint8_t> Player::Serialize() const {
    std::vector<uint8_t> bytes;
    ProfileWriter out(bytes);
    out.Int32(kSettingsSize);
    TransferGameSettings(out, m_settings);
    out.Int32(static_cast<int32_t>(m_productSettings.size()));
    out.Bytes(m_productSettings.data(), m_productSettings.size());
    for (const std::vector<uint8_t>& block : m_ppGameData) {
        out.Int32(static_cast<int32_t>(block.size()));
        out.Bytes(block.data(), block.size());
    }
    return bytes;
}

bool Player::Save() {
    if (!m_szFileName[0]) {
        KIV_ASSERT(false);
        return false;
    }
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

const char* Player::GetFaceFile() const {
    KIV_ASSERT(!IsEmpty());
    return m_settings.m_szFaceFile;
}

int Player::GetStockFace() const {
    KIV_ASSERT(!IsEmpty());
    return m_settings.m_nStockFace;
}

int Player::GetGamePlayerCount(int game) const {
    KIV_ASSERT(!IsEmpty());
    if (!KIV_ASSERT(game >= 0 && game < MAX_POSSIBLE_GAMES)) return 0;
    return m_settings.m_anGamePlayers[game];
}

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

void Player::SetAICharacter(int character) {
    // The figure's speech stops here once seats have figures.
    m_nCharacterId = character;
    if (character == -1) return;
    Shell* shell = GetShell();
    if (!KIV_ASSERT(shell)) return;
    shell->CopyCharacterName(character, m_settings.m_szName, sizeof(m_settings.m_szName));
}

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
    if (slot >= 0) m_settings.m_abPreferredOpponent[slot] = preferred ? 1 : 0;
}

bool Player::IsPreferredCharacter(int characterId) const {
    KIV_ASSERT(!IsEmpty());
    int slot = FindPreferredSlot(characterId);
    return slot >= 0 && m_settings.m_abPreferredOpponent[slot] != 0;
}

// A seat without a figure is silent; the figure answers here once it exists.
bool Player::IsTalking() const {
    return false;
}

bool Player::IsAboutToTalk() const {
    return false;
}

int Player::GetCardFrontPicture() const {
    Shell* shell = GetShell();
    if (!shell || !shell->HasCardChoices()) return 0;
    int base = shell->GetCurrentRoomCardFrontBase();
    if (base == kDesignCardFrontBase) return base + shell->GetCardFrontOffset(shell->GetCardFront());
    return kPlainCardFront;
}
