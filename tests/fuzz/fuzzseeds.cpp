// Writes the first corpus of every harness into <corpus folder>/<harness>/: files made by the
// program's own writers, and small resources taken from the build's archives when the program
// folder holding them is given.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgestate.h"
#include "Card/canasta/canastaselfplay.h"
#include "Card/crazyeights/crazyeightsdeal.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/cribbage/cribbageselfplay.h"
#include "Card/cribbage/older/cribsaverecord.h"
#include "Card/crook/crookselfplay.h"
#include "Card/gin/ginselfplay.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishselfplay.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsstate.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memoryselfplay.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokersaveblock.h"
#include "Card/rummy500/rummyselfplay.h"
#include "Card/spaceflight/spaceflightselfplay.h"
#include "Card/spite/spiteselfplay.h"
#include "Card/war/warselfplay.h"
#include "app/cardgames.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/prf.h"
#include "kivlib/platform/random.h"
#include "shell/card/logicaldeck.h"
#include "shell/face.h"
#include "shell/gamesaver.h"
#include "shell/highscores.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "tests/fuzz/fuzzsupport.h"

namespace fs = std::filesystem;

namespace {

fs::path g_out;

void Seed(const std::string& harness, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(g_out / harness);
    std::ofstream(g_out / harness / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Seed(const std::string& harness, const std::string& name, const std::string& text) {
    Seed(harness, name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> WithSelector(uint8_t selector, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> out{selector};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

// Hearts in its passing phase: each seat dealt thirteen cards from a shuffled pack.
std::vector<uint8_t> HeartsBlock(bool passed) {
    HeartsState state;
    state.Init();
    state.NewGame();
    state.StartFirstDeal();
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    HeartsStateBlock& live = state.Live();
    for (auto& player : live.m_aPlayers)
        for (auto& card : player.m_aHand) card = deck.DealCard();
    live.m_nTrickNumber = 1;
    live.m_nPassDirection = HEARTS_PASS_LEFT;
    if (passed) {
        for (auto& player : live.m_aPlayers) player.m_bPassed = 1;
        live.m_nLeader = static_cast<int8_t>(state.GetFirstLeader());
    }
    state.SaveHandStart();
    std::vector<uint8_t> bytes(HEARTS_SAVED_GAME_SIZE);
    state.WriteSavedGame(bytes.data(), bytes.size());
    return bytes;
}

// A Bridge rubber's first hand, dealt and not yet bid.
std::vector<uint8_t> BridgeBlock() {
    BridgeState state;
    state.Init();
    state.NewRubber();
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    for (auto& player : state.Live().players)
        for (auto& card : player.hand) card = deck.DealCard();
    state.StartOfAuction() = state.Live();
    std::vector<uint8_t> bytes(BRIDGE_SAVED_GAME_SIZE);
    state.WriteSavedGame(bytes.data(), bytes.size());
    return bytes;
}

std::vector<uint8_t> CrazyBlock() {
    CrazyState state;
    state.Init();
    state.NewGame();
    state.NewHand();
    CrazyDeal(&state).DealAll();
    state.TakeSnapshot();
    std::vector<uint8_t> bytes(CRAZY_SAVED_GAME_SIZE);
    state.WriteSavedGame(bytes.data(), bytes.size());
    return bytes;
}

std::vector<uint8_t> GoFishBlock(int steps) {
    GoFishSelfPlay play{GoFishSelfPlayOptions{}};
    play.Begin(3);
    for (int i = 0; i < steps && play.Step(); i++) {
    }
    std::vector<uint8_t> bytes(GOFISH_STATE_BLOCK_SIZE);
    play.State().Live().Write(bytes.data(), bytes.size());
    return bytes;
}

std::vector<uint8_t> OldMaidBlock() {
    OldMaidState state;
    state.Init();
    state.NewGame();
    // Each seat a pair and one single card; the troll with West.
    OldMaidStateBlock& live = state.Live();
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) {
        live.m_aSeats[seat].m_aCards[0] = MakeCard(seat + 1, 1);
        live.m_aSeats[seat].m_aCards[1] = MakeCard(seat + 1, 2);
        live.m_aSeats[seat].m_aCards[2] = MakeCard(seat + 5, 3);
    }
    live.m_aSeats[1].m_aCards[3] = OldMaidTroll();
    std::vector<uint8_t> bytes(OLDMAID_STATE_BLOCK_SIZE);
    live.Write(bytes.data(), bytes.size());
    return bytes;
}

template <class Options>
std::vector<uint8_t> OptionBlock(size_t size) {
    std::vector<uint8_t> bytes(size);
    Options().Write(bytes.data(), bytes.size());
    return bytes;
}

std::vector<uint8_t> SavedGame(std::vector<uint8_t> options, std::vector<uint8_t> state) {
    auto file = std::make_unique<SavedGameFile>();
    std::strcpy(file->header.name, "Seed game");
    file->players.resize(4);
    file->players[0].m_nType = PLAYER_HUMAN;
    std::strcpy(file->players[0].m_szName, "Ada");
    std::strcpy(file->players[0].m_szFileName, "user1.log");
    for (int seat = 1; seat < 4; seat++) {
        file->players[seat].m_nType = PLAYER_COMPUTER;
        file->players[seat].m_nCharacter = seat;
    }
    file->playerBlock = std::move(options);
    file->stateBlock = std::move(state);
    return EncodeSavedGame(*file);
}

// A ZIP archive of stored members.
std::vector<uint8_t> StoredZip(const std::vector<std::pair<std::string, std::string>>& members) {
    std::vector<uint8_t> out, directory;
    GrowingByteWriter w(out), d(directory);
    for (const auto& [name, body] : members) {
        const uint32_t offset = static_cast<uint32_t>(out.size());
        uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char c : body) {
            crc ^= c;
            for (int k = 0; k < 8; k++) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
        crc = ~crc;
        const auto size = static_cast<uint32_t>(body.size());
        const auto nameLength = static_cast<uint16_t>(name.size());
        w.Field(uint32_t{0x04034b50});
        for (uint16_t v : {uint16_t{20}, uint16_t{0}, uint16_t{0}, uint16_t{0}, uint16_t{0}}) w.Field(v);
        w.Field(crc);
        w.Field(size);
        w.Field(size);
        w.Field(nameLength);
        w.Field(uint16_t{0});
        w.Bytes(name.data(), name.size());
        w.Bytes(body.data(), body.size());
        d.Field(uint32_t{0x02014b50});
        for (uint16_t v : {uint16_t{20}, uint16_t{20}, uint16_t{0}, uint16_t{0}, uint16_t{0}, uint16_t{0}})
            d.Field(v);
        d.Field(crc);
        d.Field(size);
        d.Field(size);
        d.Field(nameLength);
        for (uint16_t v : {uint16_t{0}, uint16_t{0}, uint16_t{0}, uint16_t{0}}) d.Field(v);
        d.Field(uint32_t{0});
        d.Field(offset);
        d.Bytes(name.data(), name.size());
    }
    const auto directoryOffset = static_cast<uint32_t>(out.size());
    w.Bytes(directory.data(), directory.size());
    w.Field(uint32_t{0x06054b50});
    w.Field(uint16_t{0});
    w.Field(uint16_t{0});
    w.Field(static_cast<uint16_t>(members.size()));
    w.Field(static_cast<uint16_t>(members.size()));
    w.Field(static_cast<uint32_t>(directory.size()));
    w.Field(directoryOffset);
    w.Field(uint16_t{0});
    return out;
}

// Up to `count` entries of a type no longer than `limit` bytes from an archive of the build.
void SeedFromArchive(const fs::path& archivePath, ResourceTypeCode type, const std::string& harness,
                     int count, size_t limit, int selector = -1) {
    if (!fs::exists(archivePath)) return;
    const std::string local = "seed-" + archivePath.filename().string();
    fs::copy_file(archivePath, local, fs::copy_options::overwrite_existing);
    PRF archive;
    if (!archive.Open(local.c_str(), "rb")) return;
    int taken = 0;
    for (int i = 0; i < archive.GetEntryCount() && taken < count; i++) {
        ResourceTypeCode entryType = 0;
        int number = 0;
        if (!archive.GetEntryId(i, &entryType, &number) || entryType != type) continue;
        uint8_t* data = nullptr;
        int length = 0;
        if (!archive.ReadEntry(type, number, &data, &length)) continue;
        if (static_cast<size_t>(length) <= limit) {
            std::vector<uint8_t> bytes(data, data + length);
            Seed(harness, std::to_string(number),
                 selector >= 0 ? WithSelector(static_cast<uint8_t>(selector), bytes) : bytes);
            taken++;
        }
        std::free(data);
    }
}

// The family games' saved games part way through seeded self-play, and their profile blocks as
// a new profile holds them; selector 0 picks the saved game, 1 the profile block.
template <class Data, class Play>
void SeedFamilyGame(const std::string& harness, Play play, size_t profileSize) {
    for (int step : {2, 25, 200, 1500}) {
        const std::vector<uint8_t> saved = play(step);
        if (!saved.empty()) Seed(harness, "step" + std::to_string(step), WithSelector(0, saved));
    }
    Seed(harness, "profile", WithSelector(1, OptionBlock<Data>(profileSize)));
}

void SeedFamilyGames() {
    SeedFamilyGame<WarGameData>(
        "war", [](int step) { return WarSelfPlay(WarSelfPlayOptions()).PlayGame(3, step, 5).saved; },
        WAR_GAME_DATA_SIZE);
    SeedFamilyGame<SpiteGameData>(
        "spite", [](int step) { return SpiteSelfPlay(SpiteSelfPlayOptions()).PlayGame(3, step, 5).saved; },
        SPITE_GAME_DATA_SIZE);
    SeedFamilyGame<CrookGameData>(
        "crook", [](int step) { return CrookSelfPlay(CrookSelfPlayOptions()).PlayGame(3, step, 5).saved; },
        CROOK_GAME_DATA_SIZE);
    SeedFamilyGame<SpaceFlightGameData>(
        "spaceflight",
        [](int step) { return SpaceFlightSelfPlay(SpaceFlightSelfPlayOptions()).PlayGame(3, step, 5).saved; },
        SPACE_FLIGHT_GAME_DATA_SIZE);
    for (int players : {1, 2}) {
        MemoryOptions options;
        options.players = players;
        options.grid = players;
        MemoryState state;
        Random random(players);
        MemoryDraws draws(&random);
        state.NewGame(options, draws);
        // A few turns in: the first pairs of the deck order taken as they come.
        for (int i = 0; i + 1 < state.GetCardCount() && i < 6; i += 2) {
            if (state.TurnCard(i).kind != MemoryTurnKind::First) break;
            const MemoryTurnResult second = state.TurnCard(i + 1);
            if (second.kind == MemoryTurnKind::Match)
                state.FinishMatch();
            else {
                state.FinishNoMatch();
                state.SwitchPlayer();
            }
        }
        MemorySaveRecord record;
        state.Save(record, 120);
        std::vector<uint8_t> bytes(MEMORY_SAVE_RECORD_SIZE, 0);
        record.Write(bytes.data(), bytes.size());
        Seed("memorymatch", "players" + std::to_string(players), WithSelector(0, bytes));
    }
    Seed("memorymatch", "profile", WithSelector(1, OptionBlock<MemoryGameData>(MEMORY_GAME_DATA_SIZE)));
}

// Poker, Gin, Rummy 500, Canasta and both Cribbage tables: saved games their self-play wrote
// part way through, and the option blocks.
void SeedPlayedTables() {
    PokerSaveBlock poker;
    for (int seat = 0; seat < 4; seat++) poker.alBankrolls[seat] = 5000 - 1000 * seat;
    std::vector<uint8_t> bytes(POKER_SAVE_BLOCK_SIZE);
    poker.Write(bytes.data(), bytes.size());
    Seed("poker", "table", WithSelector(0, bytes));
    Seed("poker", "profile", WithSelector(1, OptionBlock<PokerGameData>(POKER_GAME_DATA_SIZE)));

    for (int step : {3, 60, 400}) {
        const std::string name = std::to_string(step);
        Seed("gin", name, WithSelector(0, GinSelfPlay(GinGameData()).PlayMatch(5, step, 6).saved));
        Seed("rummy500", name, WithSelector(0, RummySelfPlay(RummyGameData()).PlayGame(5, step, 6).saved));
        Seed("canasta", name,
             WithSelector(0, CanastaSelfPlay(CanastaSettings()).PlayGame(5, step * 4, 6).saved));
        Seed(
            "cribbage", name,
            WithSelector(
                0,
                CribbageSelfPlay(CribbageGameData(), CribbageSelfPlayOptions()).PlayGames(5, step, 6).saved));
    }
    Seed("gin", "profile", WithSelector(1, OptionBlock<GinGameData>(GIN_GAME_DATA_SIZE)));
    Seed("rummy500", "profile", WithSelector(1, OptionBlock<RummyGameData>(RUMMY_GAME_DATA_SIZE)));
    Seed("canasta", "profile", WithSelector(1, OptionBlock<CanastaSettings>(CANASTA_GAME_DATA_SIZE)));
    Seed("cribbage", "profile", WithSelector(2, OptionBlock<CribbageGameData>(CRIBBAGE_GAME_DATA_SIZE)));

    // The older table's record of a hand just dealt: six cards each, the pack in order.
    CribSaveRecord older;
    older.nDealer = 0;
    for (int i = 0; i < 52; i++) older.cards[i] = static_cast<uint8_t>((i % 13 + 1) | (i / 13) << 4);
    for (int i = 0; i < 6; i++) {
        older.handCards[0][i] = static_cast<int8_t>(i);
        older.handCards[1][i] = static_cast<int8_t>(6 + i);
    }
    std::vector<uint8_t> record(CRIB_SAVE_RECORD_SIZE);
    older.Write(record.data());
    Seed("cribbage", "older", WithSelector(1, record));
}

}  // namespace

// In fuzzseeds_trick.cpp: the trick games' first corpora.
void SeedTrickGames(const fs::path& out);

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER [PROGRAM_FOLDER]\n", argv[0]);
        return 2;
    }
    g_out = fs::absolute(argv[1]);
    const fs::path program = argc > 2 ? fs::absolute(argv[2]) : fs::path();
    dravo_fuzz::Setup();
    RegisterCardGameData(GetCardGames());

    Player player;
    player.Initialize(0, PLAYER_HUMAN);
    std::strcpy(player.m_szFileName, "user1.log");
    std::strcpy(player.m_settings.m_szName, "Ada");
    Seed("profile", "new", player.Serialize());
    player.Save();

    const auto hearts = HeartsBlock(false);
    Seed("gameblock", "hearts-passing", WithSelector(0, hearts));
    Seed("gameblock", "hearts-play", WithSelector(0, HeartsBlock(true)));
    Seed("gameblock", "crazy", WithSelector(1, CrazyBlock()));
    for (int steps : {5, 40, 200})
        Seed("gameblock", "gofish" + std::to_string(steps), WithSelector(2, GoFishBlock(steps)));
    Seed("gameblock", "oldmaid", WithSelector(3, OldMaidBlock()));

    SeedTrickGames(g_out);

    Seed("bridge", "dealt", WithSelector(0, BridgeBlock()));
    Seed("bridge", "profile", WithSelector(1, OptionBlock<BridgeGameData>(BRIDGE_GAME_DATA_SIZE)));

    SeedPlayedTables();

    Seed("savedgame", "hearts", SavedGame(OptionBlock<HeartsGameData>(HEARTS_GAME_DATA_SIZE), hearts));
    Seed("savedgame", "crazy", SavedGame(OptionBlock<CrazyGameData>(CRAZY_GAME_DATA_SIZE), CrazyBlock()));
    Seed("savedgame", "gofish",
         SavedGame(OptionBlock<GoFishGameData>(GOFISH_GAME_DATA_SIZE), GoFishBlock(40)));
    Seed("savedgame", "oldmaid",
         SavedGame(OptionBlock<OldMaidGameData>(OLDMAID_GAME_DATA_SIZE), OldMaidBlock()));

    Rewards rewards(&player);
    if (rewards.CreateFiles()) {
        const char* names[] = {"user1/rchk1.log", "user1/rspc1.log", "user1/rled1.log"};
        for (uint8_t n = 0; n < 3; n++)
            Seed("rewards", std::to_string(n), WithSelector(n, ReadFile(names[n])));
    }

    HighScoreGame game;
    game.key = "seed";
    game.categories = 3;
    game.defaultScore = [](int category, int place) { return 100 - place * 10 + category; };
    game.premadeFace = [](int face, int32_t numbers[3]) {
        numbers[0] = 100 + face;
        numbers[1] = 200 + face;
        numbers[2] = face;
    };
    Seed("highscores", "defaults", MakeDefaultHighScores(game));

    FaceRecord face{};
    face.m_nSkinTone = 2;
    for (int i = 0; i < FACE_CATEGORY_COUNT; i++) face.m_anPiece[i] = i + 1;
    Seed("face", "face", EncodeFaceRecord(face));

    PRF prf;
    if (prf.Create("seed.prf")) {
        prf.AddFromMemory("KEY value\n", 10, kResTXT, 7, "7.txt");
        prf.AddFromMemory("\x01\x02\x03\x04", 4, kResCDS, 9, "9.cds");
        prf.Close();
        Seed("archive", "prf", ReadFile("seed.prf"));
    }
    Seed("archive", "zip", StoredZip({{"7.txt", "KEY value\n"}, {"9.cds", "\x01\x02\x03\x04"}}));

    Seed("strings", "table",
         std::string("SID_GENERIC_OK OK\n// a comment\nSID_A \"quoted\\n text\"\nSID_B\tTab\n"));
    Seed("ini", "settings",
         std::string("[Settings]\nSound=0\nPlayURL=https://example.org/\n\n[Other]\na=1\n"));
    Seed("lines", "cues", std::vector<uint8_t>{1, 4, 2, 6, 0, 3, 5, 10});

    SeedFamilyGames();

    if (!program.empty()) {
        const fs::path main = program / "Dravo Card Games.pod";
        SeedFromArchive(main, kResTEX, "sprite", 12, 4096);
        SeedFromArchive(main, kResWAV, "wavefont", 4, 4096, 0);
        SeedFromArchive(main, kResFNTS, "wavefont", 4, 4096, 1);
        SeedFromArchive(main, kResFONT, "wavefont", 4, 4096, 1);
        SeedFromArchive(main, kResTTF, "truetype", 2, 1048576, 0);
        SeedFromArchive(main, kResOGG, "ogg", 4, 65536, 0);
        SeedFromArchive(program / "l8n-en.pod", kResTXT, "strings", 6, 4096);
        SeedFromArchive(program / "Claire.pod", kResCDS, "lines", 6, 4096);
        for (const char* name : {"1020000.prf", "l8n-en.pod"})
            if (fs::exists(program / name) && fs::file_size(program / name) <= 32768)
                Seed("archive", name, ReadFile(program / name));
    }
    return 0;
}
