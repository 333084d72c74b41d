// Writes the first corpus of every harness into <corpus folder>/<harness>/: files made by the
// program's own writers, and small resources taken from the build's archives when the program
// folder holding them is given.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgeselfplay.h"
#include "Card/bridge/bridgestate.h"
#include "Card/canasta/canastaselfplay.h"
#include "Card/crazyeights/crazyeightsdeal.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsselfplay.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/cribbage/cribbageselfplay.h"
#include "Card/cribbage/older/cribsaverecord.h"
#include "Card/crook/crookselfplay.h"
#include "Card/gin/ginselfplay.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishselfplay.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartsselfplay.h"
#include "Card/hearts/heartsstate.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memoryselfplay.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidselfplay.h"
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
#include "tests/fuzz/fuzzplayon.h"
#include "tests/fuzz/fuzzsupport.h"

namespace fs = std::filesystem;

namespace {

// Root of the tree both Seed overloads write under. main sets it before the first seed is written,
// and later code only reads it.
fs::path g_out;

// Creates the harness folder when it is not there yet and writes one file in it. The name is the
// file's whole identity within a harness: a second seed of the same name replaces the first, so
// callers build the mix, step or resource number into it.
void Seed(const std::string& harness, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(g_out / harness);
    // Binary mode keeps a 0x0A byte in a block from being widened to two bytes on Windows. The
    // stream is a temporary, so the file is closed by the end of this statement.
    std::ofstream(g_out / harness / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Takes the text's characters without a closing zero, since the harnesses are given a length with
// their data.
void Seed(const std::string& harness, const std::string& name, const std::string& text) {
    Seed(harness, name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Reads through the stream buffer's iterator, which does no formatting; an istream_iterator would
// drop the whitespace bytes. A file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Puts the selector in front of the bytes, the shape the harnesses with several formats expect:
// they branch on data[0] and parse from data + 1. A harness that parses from its first byte gets
// its seeds without this.
std::vector<uint8_t> WithSelector(uint8_t selector, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> out{selector};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

// Hearts in its passing phase: each seat dealt thirteen cards from a shuffled pack.
std::vector<uint8_t> HeartsBlock(bool passed) {
    // Init, NewGame and StartFirstDeal prepare the state; the cards are then dealt straight into
    // the live block. With `passed` the same kind of deal is moved on to the first trick, though
    // no card changes hands.
    HeartsState state;
    state.Init();
    state.NewGame();
    state.StartFirstDeal();
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    // A reference into the state, so what is dealt through it is what WriteSavedGame saves below.
    HeartsStateBlock& live = state.Live();
    for (auto& player : live.m_aPlayers)
        for (auto& card : player.m_aHand) card = deck.DealCard();
    live.m_nTrickNumber = 1;
    live.m_nPassDirection = HEARTS_PASS_LEFT;
    // The leader is asked for after the deal, when the hands it may depend on are in place.
    if (passed) {
        for (auto& player : live.m_aPlayers) player.m_bPassed = 1;
        live.m_nLeader = static_cast<int8_t>(state.GetFirstLeader());
    }
    // Comes after the hands, flags and leader are set, so that the start of the hand is kept from
    // a complete state and not from an empty one.
    state.SaveHandStart();
    std::vector<uint8_t> bytes(HEARTS_SAVED_GAME_SIZE);
    state.WriteSavedGame(bytes.data(), bytes.size());
    return bytes;
}

// A Bridge rubber's first hand, dealt and not yet bid.
std::vector<uint8_t> BridgeBlock() {
    // The hands are written directly into the live state, as for Hearts, without running the
    // game's dealing code.
    BridgeState state;
    state.Init();
    state.NewRubber();
    LogicalDeck deck;
    deck.Build(0);
    deck.Shuffle(true);
    for (auto& player : state.Live().players)
        for (auto& card : player.hand) card = deck.DealCard();
    // The save carries the start of the auction as well as the live state. Copying it after the
    // deal makes both describe the same hands; copied earlier it would hold the hands as they were
    // before any card was dealt.
    state.StartOfAuction() = state.Live();
    std::vector<uint8_t> bytes(BRIDGE_SAVED_GAME_SIZE);
    state.WriteSavedGame(bytes.data(), bytes.size());
    return bytes;
}

// A Crazy Eights hand just dealt. Here the game's own CrazyDeal deals, so the cards lie as they
// would in play, and the snapshot is taken after it so that it covers the dealt hand.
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

// A Go Fish game with seed 3, advanced by at most `steps` steps. A game that ends sooner stops the
// loop, and its last state is what gets written.
std::vector<uint8_t> GoFishBlock(int steps) {
    GoFishSelfPlay play{GoFishSelfPlayOptions{}};
    play.Begin(3);
    // The condition does the work: Step plays one step and gives false when there is nothing more
    // to play, so the body stays empty.
    for (int i = 0; i < steps && play.Step(); i++) {
    }
    std::vector<uint8_t> bytes(GOFISH_STATE_BLOCK_SIZE);
    play.State().Live().Write(bytes.data(), bytes.size());
    return bytes;
}

// A position set by hand instead of a shuffled deal, so it holds the same cards on each run.
std::vector<uint8_t> OldMaidBlock() {
    OldMaidState state;
    state.Init();
    state.NewGame();
    // Each seat a pair and one single card; the troll with West.
    OldMaidStateBlock& live = state.Live();
    // Seat 1, for example, gets two cards of value 2 and one of value 6. Pairs take their value
    // from seat + 1 and single cards from seat + 5, and the second arguments 1, 2 and 3 keep the
    // three cards of a seat apart.
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) {
        live.m_aSeats[seat].m_aCards[0] = MakeCard(seat + 1, 1);
        live.m_aSeats[seat].m_aCards[1] = MakeCard(seat + 1, 2);
        live.m_aSeats[seat].m_aCards[2] = MakeCard(seat + 5, 3);
    }
    // Slot 3 is the first one after the three cards set above, so this seat holds four cards.
    live.m_aSeats[1].m_aCards[3] = OldMaidTroll();
    std::vector<uint8_t> bytes(OLDMAID_STATE_BLOCK_SIZE);
    live.Write(bytes.data(), bytes.size());
    return bytes;
}

// The block of a default-constructed Options, as a new profile would hold it. `size` has to be
// that record's own block size, since it is both the buffer's length and what Write is told.
template <class Options>
std::vector<uint8_t> OptionBlock(size_t size) {
    std::vector<uint8_t> bytes(size);
    Options().Write(bytes.data(), bytes.size());
    return bytes;
}

// Wraps an option block and a state block into a whole saved-game file with one human, seat 0, and
// three computer players. Of the header just the name is set; the rest keeps the values
// SavedGameFile starts with.
std::vector<uint8_t> SavedGame(std::vector<uint8_t> options, std::vector<uint8_t> state) {
    auto file = std::make_unique<SavedGameFile>();
    std::strcpy(file->header.name, "Seed game");
    file->players.resize(4);
    file->players[0].m_nType = PLAYER_HUMAN;
    std::strcpy(file->players[0].m_szName, "Ada");
    std::strcpy(file->players[0].m_szFileName, "user1.log");
    // The computer seats get characters 1, 2 and 3, so no two of them share one.
    for (int seat = 1; seat < 4; seat++) {
        file->players[seat].m_nType = PLAYER_COMPUTER;
        file->players[seat].m_nCharacter = seat;
    }
    // Both blocks came in by value, so moving them here leaves the caller's vectors intact.
    // SeedThroughoutBeside relies on that: it passes the same option block for step after step.
    file->playerBlock = std::move(options);
    file->stateBlock = std::move(state);
    return EncodeSavedGame(*file);
}

// A ZIP archive of stored members.
std::vector<uint8_t> StoredZip(const std::vector<std::pair<std::string, std::string>>& members) {
    // Two buffers grow side by side: `out` takes each member's local header, name and body, while
    // `directory` collects the matching central entries. The directory can be appended only after
    // the last member, because ZIP places it behind them.
    std::vector<uint8_t> out, directory;
    GrowingByteWriter w(out), d(directory);
    for (const auto& [name, body] : members) {
        // Taken before the local header is written, because the central entry must point at that
        // header. With the archive main builds, the first member is at 0 and takes 30 + 5 + 10
        // bytes, so the second is at 45.
        const uint32_t offset = static_cast<uint32_t>(out.size());
        // CRC-32 as ZIP defines it, worked out bit by bit: start from all ones, fold in each byte,
        // invert at the end.
        uint32_t crc = 0xFFFFFFFFu;
        // The unsigned type matters: a signed char above 0x7F would be sign-extended and disturb
        // the upper bits of the CRC.
        for (unsigned char c : body) {
            crc ^= c;
            // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied just when a one is shifted out, without a branch.
            for (int k = 0; k < 8; k++) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
        crc = ~crc;
        const auto size = static_cast<uint32_t>(body.size());
        const auto nameLength = static_cast<uint16_t>(name.size());
        // Local file header. Field writes a value at the width of its type, so the explicit
        // integer types here and below are what give the record its layout.
        w.Field(uint32_t{0x04034b50});
        // Version needed (2.0), flags, method 0 for stored, then time and date.
        for (uint16_t v : {uint16_t{20}, uint16_t{0}, uint16_t{0}, uint16_t{0}, uint16_t{0}}) w.Field(v);
        w.Field(crc);
        // Compressed and uncompressed size, equal because the body is stored as it is.
        w.Field(size);
        w.Field(size);
        w.Field(nameLength);
        w.Field(uint16_t{0});
        w.Bytes(name.data(), name.size());
        w.Bytes(body.data(), body.size());
        // Central directory entry. It repeats the CRC, sizes and name of the local header, and the
        // two must agree.
        d.Field(uint32_t{0x02014b50});
        // Version made by, version needed, flags, method, time and date: one value more than in
        // the local header.
        for (uint16_t v : {uint16_t{20}, uint16_t{20}, uint16_t{0}, uint16_t{0}, uint16_t{0}, uint16_t{0}})
            d.Field(v);
        d.Field(crc);
        d.Field(size);
        d.Field(size);
        d.Field(nameLength);
        // Extra field length, comment length, disk number and internal attributes; the 32-bit
        // external attributes follow.
        for (uint16_t v : {uint16_t{0}, uint16_t{0}, uint16_t{0}, uint16_t{0}}) d.Field(v);
        d.Field(uint32_t{0});
        d.Field(offset);
        d.Bytes(name.data(), name.size());
    }
    // Has to be read before the directory is appended, since the end record gives the place where
    // the directory starts. For main's two members that is 45 + 39 = 84.
    const auto directoryOffset = static_cast<uint32_t>(out.size());
    w.Bytes(directory.data(), directory.size());
    // End of central directory: two disk numbers, the entry count for this disk and in total, the
    // directory's size and offset, and an empty comment.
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
    // An archive that is not in the program folder is passed over, so a partial build still yields
    // the other seeds.
    if (!fs::exists(archivePath)) return;
    // The build's archive is copied into the working folder and the copy is opened, so the
    // original is not touched. A copy left by an earlier run is overwritten; without that option
    // copy_file would fail on it.
    const std::string local = "seed-" + archivePath.filename().string();
    fs::copy_file(archivePath, local, fs::copy_options::overwrite_existing);
    PRF archive;
    if (!archive.Open(local.c_str(), "rb")) return;
    int taken = 0;
    // Ends at the last entry or once `count` seeds are written, whichever comes first.
    for (int i = 0; i < archive.GetEntryCount() && taken < count; i++) {
        ResourceTypeCode entryType = 0;
        int number = 0;
        if (!archive.GetEntryId(i, &entryType, &number) || entryType != type) continue;
        uint8_t* data = nullptr;
        int length = 0;
        if (!archive.ReadEntry(type, number, &data, &length)) continue;
        // An entry over the limit is passed over without counting towards `count`, so the search
        // goes on to later, smaller ones.
        if (static_cast<size_t>(length) <= limit) {
            std::vector<uint8_t> bytes(data, data + length);
            // The seed is named by its resource number. A negative selector means the harness
            // parses from its first byte, and the bytes are written bare.
            Seed(harness, std::to_string(number),
                 selector >= 0 ? WithSelector(static_cast<uint8_t>(selector), bytes) : bytes);
            taken++;
        }
        // ReadEntry hands over a buffer the caller must free. This stands outside the size test so
        // that entries over the limit are freed too.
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

// Saves of one seeded game of a harness's option mix (its selector) taken at many steps, from the
// first to the last: play(step) runs the game saved at that step (-1: not saved).
template <class Play>
void SeedThroughout(const std::string& harness, uint8_t selector, Play play) {
    std::vector<int> at = {1, 2, 3};
    const auto whole = play(-1);
    if constexpr (requires { whole.steps; }) {
        for (int k = 1; k < 16; k++) at.push_back(whole.steps * k / 16);
        at.push_back(whole.steps - 2);
    } else {
        // Steps past the game's end save nothing.
        for (int step = 10; step < 6000; step = step * 3 / 2) at.push_back(step);
    }
    for (int step : at) {
        const std::vector<uint8_t> saved = play(step).saved;
        if (!saved.empty())
            Seed(harness, "mix" + std::to_string(selector) + "_step" + std::to_string(step),
                 WithSelector(selector, saved));
    }
}

// The same saves, each with the profile block of the options it was played with saved beside it
// (the beside form of a harness): `options` the block, `name` the mix's name. Some also seed the
// game block harness (its selector `block`, when given) and the saved-game file harness.
template <class Play>
void SeedThroughoutBeside(const std::string& harness, uint8_t selector, const std::string& name,
                          const std::vector<uint8_t>& options, Play play, int block = -1) {
    // The first three steps are taken in any case, so that the opening of the game is covered
    // however long it lasts.
    std::vector<int> at = {1, 2, 3};
    // Plays the game to its end without saving, to learn its length where the result reports one.
    const auto whole = play(-1);
    // Decided at compile time by whether the result type has a `steps` member. If so, the saves
    // are spread evenly: a game of 240 steps is saved at 10, 20 and so on to 230, then at 238,
    // close to the end.
    if constexpr (requires { whole.steps; }) {
        for (int k = 1; k < 24; k++) at.push_back(whole.steps * k / 24);
        at.push_back(whole.steps - 2);
    } else {
        // With no known length the steps grow by a quarter: 10, 12, 15, 18, 22, 27 and on below
        // 6000. The start matters: in integer arithmetic 3 * 5 / 4 is 3 again, so starting below 4
        // would never advance.
        for (int step = 10; step < 6000; step = step * 5 / 4) at.push_back(step);
    }
    for (size_t i = 0; i < at.size(); i++) {
        // Each call replays the same seeded game from the start, so the saves are moments of one
        // game. A step past its end gives an empty save, which is skipped.
        const std::vector<uint8_t> saved = play(at[i]).saved;
        if (saved.empty()) continue;
        const std::string seed = name + "_step" + std::to_string(at[i]);
        Seed(harness, seed, dravo_fuzz::JoinSavedBeside(selector, options, saved));
        // The index thins out the extra seeds: positions 0, 2, 4 go to the block harness without
        // the options, and 0, 3, 6 to the file harness. Position counts the steps tried, including
        // those that saved nothing.
        if (block >= 0 && i % 2 == 0)
            Seed("gameblock", seed, WithSelector(static_cast<uint8_t>(block), saved));
        if (block >= 0 && i % 3 == 0) Seed("savedgame", seed, SavedGame(options, saved));
    }
}

// Like OptionBlock, but for options already filled in, so that the block beside a save holds the
// very values the game was played with.
template <class Options>
std::vector<uint8_t> OptionBytes(const Options& options, size_t size) {
    std::vector<uint8_t> bytes(size);
    options.Write(bytes.data(), bytes.size());
    return bytes;
}

// War, Spite and Malice, SpaceFlight and Memory Match saved at many steps of seeded games of each
// option mix, each with the profile block it was played with beside it; the selector's low bits
// the seats a harness plays on with.
void SeedFamilyGames() {
    // War: each number of wars to win, with and without the helicopter; selector 8 and 16 the
    // human seats, 32 rewards.
    for (int mix = 0; mix < 16; mix++) {
        // The remainders and quotients of mix by 4 and 8 pair each number of wars with both
        // helicopter settings and both kinds of south seat exactly once. Mix 13 gives 3 wars, the
        // helicopter and a human south; 13 % 3 and 13 % 5 are not 0, so north is a computer and
        // rewards are off.
        WarGameData data;
        data.m_nWarsToWin = std::array<int, 4>{0, 3, 6, 9}[mix % 4];
        data.m_bHelicopter = static_cast<uint8_t>(mix / 4 % 2);
        const std::vector<uint8_t> profile = OptionBytes(data, WAR_GAME_DATA_SIZE);
        WarSelfPlayOptions options;
        options.humanSouth = mix / 8 % 2 != 0;
        options.humanNorth = mix % 3 == 0;
        options.rewards = mix % 5 == 0;
        // A raw pointer into `profile`, which therefore has to outlive the games played below.
        options.profile = profile.data();
        // The bits are those OptionsOf reads in the War harness. Bit 0 stays clear, because an odd
        // selector would be taken as a profile; mix 13 gives 0x88.
        const auto selector =
            static_cast<uint8_t>(dravo_fuzz::kBesideSelector | (options.humanSouth ? 8 : 0) |
                                 (options.humanNorth ? 16 : 0) | (options.rewards ? 32 : 0));
        SeedThroughoutBeside("war", selector, "mix" + std::to_string(mix), profile,
                             [&](int step) { return WarSelfPlay(options).PlayGame(3 + mix, step, 5); });
    }
    // The odd selector sends this block down the harness's profile path.
    Seed("war", "profile", WithSelector(1, OptionBlock<WarGameData>(WAR_GAME_DATA_SIZE)));
    // Spite and Malice: each skill, three or four center piles, single games or a match to each
    // target; selector 32 a human south.
    for (int mix = 0; mix < 24; mix++) {
        // 24 mixes are 3 skills x 2 pile counts x 2 scoring modes x 2 set lengths, each
        // combination once.
        SpiteGameData data;
        data.m_nSkillLevel = SPITE_BEGINNER + mix % 3;
        data.m_nCenterPiles = mix / 3 % 2 ? 3 : 4;
        data.m_nScoringMode = mix / 6 % 2 ? SPITE_MATCH_PLAY : SPITE_SINGLE_GAMES;
        // Each term of the index is 0 or 1, so it stays within the three targets. Mix 13 gives 1 +
        // 1 = 2, a target of 100. It is set for single games as well, where the scoring mode
        // differs.
        data.m_nMatchTarget = std::array<int, 3>{25, 50, 100}[mix / 12 % 2 + mix % 2];
        data.m_nGamesPerSet = 1 + mix / 12 % 2;
        const std::vector<uint8_t> profile = OptionBytes(data, SPITE_GAME_DATA_SIZE);
        SpiteSelfPlayOptions options;
        // Tied to mix % 4, so six of the 24 games have a human south: 1, 5, 9, 13, 17 and 21.
        options.humanSouth = mix % 4 == 1;
        options.profile = profile.data();
        const auto selector =
            static_cast<uint8_t>(dravo_fuzz::kBesideSelector | (options.humanSouth ? 32 : 0));
        SeedThroughoutBeside("spite", selector, "mix" + std::to_string(mix), profile,
                             [&](int step) { return SpiteSelfPlay(options).PlayGame(3 + mix, step, 5); });
    }
    Seed("spite", "profile", WithSelector(1, OptionBlock<SpiteGameData>(SPITE_GAME_DATA_SIZE)));
    // SpaceFlight: two or four seats (the save holds them), bit seat + 1 a human seat, 64 rewards;
    // the profile holds only statistics.
    for (int players : {2, 4})
        for (uint8_t bits : {0, 2, 10, 66, 36}) {
            // `bits` serves as selector bits and as a source of statistics. Dividing by 3 keeps
            // the games won at or below the games played: 66 played gives 22 won.
            SpaceFlightGameData data;
            data.m_nGamesPlayed = bits;
            data.m_nGamesWon = bits / 3;
            const std::vector<uint8_t> profile = OptionBytes(data, SPACE_FLIGHT_GAME_DATA_SIZE);
            SpaceFlightSelfPlayOptions options;
            options.players = players;
            // 10 is binary 1010, so seats 0 and 2 are human with four players, and seat 0 alone
            // with two. 36 makes seat 1 human; its bit 5 would be a seat 4, which neither table
            // size has.
            for (int seat = 0; seat < players; seat++)
                options.humanSeats[seat] = (bits >> (seat + 1) & 1) != 0;
            options.rewards = (bits & 64) != 0;
            options.profile = profile.data();
            SeedThroughoutBeside(
                "spaceflight", static_cast<uint8_t>(dravo_fuzz::kBesideSelector | bits),
                "players" + std::to_string(players) + "mix" + std::to_string(bits), profile,
                [&](int step) { return SpaceFlightSelfPlay(options).PlayGame(3 + players + bits, step, 5); });
        }
    Seed("spaceflight", "profile",
         WithSelector(1, OptionBlock<SpaceFlightGameData>(SPACE_FLIGHT_GAME_DATA_SIZE)));
    // Memory Match: one or two players, each table size, deck, peek and pairs to win (the record
    // holds them too), saved before many turns; selector 2 the perfect clicker, 4 saves in play.
    for (int mix = 0; mix < 24; mix++) {
        // Grid, deck and peek run through their 3 x 4 x 2 combinations once each. Mix 17 gives
        // grid 2, deck 1, peek on, pairs setting 2 and two players, with the perfect clicker:
        // selector 0x82.
        MemoryGameData data;
        data.m_nGridSize = mix % 3;
        data.m_nDeckDifficulty = mix / 3 % 4;
        data.m_bPeek = static_cast<uint8_t>(mix / 12 % 2);
        data.m_nPairsToWin = mix / 2 % 3;
        const std::vector<uint8_t> profile = OptionBytes(data, MEMORY_GAME_DATA_SIZE);
        MemorySelfPlayOptions options;
        // The self-play takes its options from here and not from the profile block, so the same
        // values are set in both. If they differed, the save and the block beside it would
        // describe different games.
        options.options.players = 1 + mix % 2;
        options.options.grid = data.m_nGridSize;
        options.options.difficulty = data.m_nDeckDifficulty;
        options.options.peek = data.m_bPeek != 0;
        options.options.pairsToWin = data.m_nPairsToWin;
        options.perfectMemory = mix % 4 < 2;
        options.restSeed = 5;
        const auto selector = static_cast<uint8_t>(dravo_fuzz::kBesideSelector |
                                                   (options.perfectMemory ? 2 : 0) | (mix % 5 == 0 ? 4 : 0));
        SeedThroughoutBeside("memorymatch", selector, "mix" + std::to_string(mix), profile, [&](int step) {
            // The save point is a field of the options here, not an argument of PlayGame. Each
            // call sets it on its own copy, so the shared options stay the same from step to step.
            MemorySelfPlayOptions run = options;
            run.saveTurn = step;
            return MemorySelfPlay(run).PlayGame(3 + mix);
        });
    }
    Seed("memorymatch", "profile", WithSelector(1, OptionBlock<MemoryGameData>(MEMORY_GAME_DATA_SIZE)));
}

// Go Fish, Crazy Eights, Old Maid and Hearts saved at many steps of seeded games of each option
// mix, each with its options beside it; the family harness's first byte picks the game.
void SeedFamilyRooms() {
    // The family and gameblock harnesses number the games differently: Go Fish is 0 and 2, Crazy
    // Eights 1 and 1, Old Maid 2 and 3, Hearts 3 and 0. The first number is passed as the
    // selector, the second as the last argument.
    for (int skill = 1; skill <= 3; skill++)
        for (bool human : {false, true}) {
            GoFishGameData options;
            // The skill goes into both the saved options and the run, which must agree.
            options.m_nSkill = skill;
            GoFishSelfPlayOptions run;
            run.skill = skill;
            run.humanSouth = human;
            SeedThroughoutBeside(
                "family", 0, "gofish" + std::to_string(skill) + (human ? "h" : ""),
                OptionBytes(options, GOFISH_GAME_DATA_SIZE),
                [&](int step) { return GoFishSelfPlay(run).PlayGame(3 + skill, step, 5); }, 2);
        }
    for (int mix = 0; mix < 12; mix++) {
        // Mix 7, for example, is three seats, the normal game, automatic drawing, reshuffling and
        // a target of 300. A target of 0 comes with mixes 0, 4 and 8, and seat 0 is human in 0, 5
        // and 10.
        CrazySelfPlaySetup setup;
        setup.seats = 2 + mix % 3;
        setup.options.m_nGameType = mix / 3 % 2 ? CRAZY_GAMETYPE_VERYCRAZY : CRAZY_GAMETYPE_NORMAL;
        setup.options.m_bAutoDraw = static_cast<int8_t>(mix / 6 % 2);
        setup.options.m_bReshuffle = static_cast<int8_t>(mix % 2);
        setup.options.m_nScoreTarget = mix % 4 == 0 ? 0 : 100 * (mix % 4);
        setup.human[0] = mix % 5 == 0;
        SeedThroughoutBeside(
            "family", 1, "crazy" + std::to_string(mix), OptionBytes(setup.options, CRAZY_GAME_DATA_SIZE),
            [&](int step) { return CrazySelfPlay(setup).PlayGame(3 + mix, step, 5); }, 1);
    }
    for (int mix = 0; mix < 4; mix++) {
        // The four mixes are the tutorial on or off with a human or a computer south. The tutorial
        // mode is set in the profile options and in the run alike.
        OldMaidGameData options;
        options.m_nTutorialMode = mix % 2;
        OldMaidSelfPlayOptions run;
        run.tutorial = mix % 2 != 0;
        run.humanSouth = mix >= 2;
        SeedThroughoutBeside(
            "family", 2, "oldmaid" + std::to_string(mix), OptionBytes(options, OLDMAID_GAME_DATA_SIZE),
            [&](int step) { return OldMaidSelfPlay(run).PlayGame(3 + mix, step, 5); }, 3);
    }
    for (int mix = 0; mix < 12; mix++) {
        // Passing and skill both follow mix % 3, so they change together: passing 0 goes with
        // skill 1, passing 2 with skill 3. The two of clubs leads in mixes 0 to 3 and 8 to 11.
        HeartsGameData options;
        options.m_bQueenBreaksHearts = static_cast<int8_t>(mix % 2);
        options.m_bPointsOnFirstTrick = static_cast<int8_t>(mix / 2 % 2);
        options.m_bTwoOfClubsLeads = static_cast<int8_t>(mix / 4 % 2 == 0);
        options.m_nPassing = mix % 3;
        options.m_bJackDiamondsIsBonus = static_cast<int8_t>(mix / 3 % 2);
        options.m_bAllowFinishEarly = static_cast<int8_t>(mix / 6 % 2);
        options.m_nSkillLevel = 1 + mix % 3;
        SeedThroughoutBeside(
            "family", 3, "hearts" + std::to_string(mix), OptionBytes(options, HEARTS_GAME_DATA_SIZE),
            [&](int step) { return HeartsSelfPlay(options).PlayGame(3 + mix, step, 5); }, 0);
    }
}

// Bridge saved at random steps of rubbers of each option mix.
void SeedBridgeGames() {
    for (int mix = 0; mix < 12; mix++) {
        // Play adds its saves to this vector through the pointer in keptSaves, so it has to live
        // until they are written out below.
        std::vector<std::vector<uint8_t>> saves;
        BridgeSelfPlayOptions run;
        run.options.m_nSkill = 1 + mix % 3;
        run.options.m_nGameType = mix / 3 % 2 ? BRIDGE_GAMETYPE_FOURDEAL : BRIDGE_GAMETYPE_RUBBER;
        run.options.m_nDummyOption = mix / 6 % 2 ? BRIDGE_DUMMY_CAN : BRIDGE_DUMMY_NEVER;
        run.humanSouth = mix % 2 != 0;
        // One mix alone has passing seats; the mask 0x0A has bits 1 and 3 set.
        run.passingSeats = mix == 11 ? 0x0A : 0;
        run.deals = 3;
        run.saveChance = 0.04;
        run.keptSaves = &saves;
        BridgeSelfPlay(run).Play(7 + mix);
        // The stride keeps at most 40 files a mix: 39 saves are all written, while 100 give a
        // stride of 3 and 34 files. The file name carries the save's place in the full list.
        for (size_t i = 0; i < saves.size(); i += 1 + saves.size() / 40)
            Seed("bridge", "mix" + std::to_string(mix) + "save" + std::to_string(i),
                 WithSelector(0, saves[i]));
    }
}

// Crook, Canasta, Gin and Rummy 500 saved at many steps of a seeded game of each option mix, each
// with the profile block the room saves beside it (the harness's beside form); Cribbage with the
// harness's selector of its mix.
void SeedGamesOfEveryMix() {
    const uint8_t beside = dravo_fuzz::kBesideSelector;
    for (int players : {2, 3, 4})
        for (int variation : {CROOK_QUICK_PLAY, CROOK_TOURNAMENT})
            for (bool human : {false, true}) {
                CrookSelfPlayOptions options;
                options.players = players;
                options.variation = variation;
                options.humanSouth = human;
                // The profile block records the variation; the number of players and the human
                // seat are set for the run alone, and the seed's name tells them apart.
                CrookGameData profile;
                profile.m_nVariation = variation;
                SeedThroughoutBeside(
                    "crook", beside,
                    "p" + std::to_string(players) + "v" + std::to_string(variation) + (human ? "h" : ""),
                    OptionBytes(profile, CROOK_GAME_DATA_SIZE),
                    [&](int step) { return CrookSelfPlay(options).PlayGame(3 + players, step, 5); });
            }
    for (int mix = 0; mix < 36; mix++) {
        // 36 mixes are 3 skills x 2 variants x 2 match kinds x 3 lengths. Mix 31 gives skill 2,
        // plain gin and a match by games of 5. Both lengths are filled in whichever kind is
        // chosen, with mix / 12 staying within 0 to 2.
        GinGameData gin;
        gin.m_nSkillLevel = 1 + mix % 3;
        gin.m_nVariant = mix / 3 % 2 ? GIN_VARIANT_OKLAHOMA : GIN_VARIANT_GIN;
        gin.m_nMatchKind = mix / 6 % 2 ? GIN_MATCH_BYGAMES : GIN_MATCH_BYPOINTS;
        gin.m_nMatchGames = static_cast<uint8_t>(1 + 2 * (mix / 12));
        gin.m_nMatchPoints = std::array<int, 3>{300, 500, 1000}[mix / 12];
        SeedThroughoutBeside("gin", beside, "mix" + std::to_string(mix), OptionBytes(gin, GIN_GAME_DATA_SIZE),
                             [&](int step) { return GinSelfPlay(gin).PlayMatch(5 + mix, step, 6); });
    }
    // Every mix of the five rules, the skill taken in turn.
    for (int rules = 0; rules < 32; rules++) {
        // Each bit of `rules` is one rule. 22, binary 10110, turns on passing on an empty stock,
        // the winner adding points and the ace at both ends, at skill 1 + 22 % 3 = 2.
        RummyGameData rummy;
        rummy.m_nSkillLevel = 1 + rules % 3;
        rummy.m_bTopDiscardMustMeld = rules & 1;
        rummy.m_bPassOnEmptyStock = (rules >> 1) & 1;
        rummy.m_bWinnerAddsPoints = (rules >> 2) & 1;
        rummy.m_bLowCardsFive = (rules >> 3) & 1;
        rummy.m_bAceAtBothEnds = (rules >> 4) & 1;
        SeedThroughoutBeside("rummy500", beside, "rules" + std::to_string(rules),
                             OptionBytes(rummy, RUMMY_GAME_DATA_SIZE),
                             [&](int step) { return RummySelfPlay(rummy).PlayGame(5 + rules, step, 6); });
    }
    for (int skill = 1; skill <= 3; skill++) {
        CanastaSettings canasta;
        canasta.m_nSkillLevel = skill;
        // The skill is the one option varied here, so a second seed adds a second game for each.
        for (int seed : {5, 9})
            SeedThroughoutBeside("canasta", beside,
                                 "skill" + std::to_string(skill) + "seed" + std::to_string(seed),
                                 OptionBytes(canasta, CANASTA_GAME_DATA_SIZE),
                                 [&](int step) { return CanastaSelfPlay(canasta).PlayGame(seed, step, 6); });
    }
    for (int skill = 1; skill <= 3; skill++) {
        for (int humans = 0; humans <= 2; humans++)
            for (int counts = 0; counts < 4; counts++) {
                // `counts` holds two switches: bit 0 muggins, bit 1 the quick count. Skill 2 with
                // one human and counts 3 turns both on, plays the seven-game match and sets first
                // dealer 2. The shift binds before the |, so the selector there is 0x80 | 4 =
                // 0x84.
                CribbageGameData cribbage;
                cribbage.m_nSkillLevel = skill;
                cribbage.m_bMuggins = counts & 1;
                cribbage.m_bQuickCount = counts >> 1;
                cribbage.m_bSevenGameMatch = static_cast<uint8_t>((skill + humans) % 2);
                cribbage.m_nFirstDealer = static_cast<uint8_t>((skill + counts) % 3);
                CribbageSelfPlayOptions run;
                run.humans = humans;
                SeedThroughoutBeside(
                    "cribbage", static_cast<uint8_t>(dravo_fuzz::kBesideSelector | humans << 2),
                    "skill" + std::to_string(skill) + "humans" + std::to_string(humans) + "counts" +
                        std::to_string(counts),
                    OptionBytes(cribbage, CRIBBAGE_GAME_DATA_SIZE),
                    [&](int step) { return CribbageSelfPlay(cribbage, run).PlayGames(5, step, 6); });
            }
    }
}

// Poker, Gin, Rummy 500, Canasta and both Cribbage tables: the option blocks.
void SeedPlayedTables() {
    // Tables of two to eight seats with money moved between them, each win option and stake.
    for (int seats = 2; seats <= 8; seats++) {
        PokerSaveBlock poker;
        poker.shDealer = static_cast<int16_t>(seats - 1);
        poker.shWinOption = static_cast<int16_t>(seats % 3);
        poker.shLimitMultiplier = static_cast<int16_t>(1 + seats % 4);
        poker.nHandsPlayed = seats * 3;
        // Seat 0 has won 500 from each other seat, so the money on the table still adds up to 5000
        // a seat: with four seats, 6500 + 3 x 4500 = 20000.
        for (int seat = 0; seat < seats; seat++)
            poker.alBankrolls[seat] = 5000 + (seat == 0 ? 500 * (seats - 1) : -500);
        std::vector<uint8_t> bytes(POKER_SAVE_BLOCK_SIZE);
        poker.Write(bytes.data(), bytes.size());
        // Twice the seat count is even, which keeps the selector apart from the odd one used for
        // the profile.
        Seed("poker", "table" + std::to_string(seats), WithSelector(static_cast<uint8_t>(2 * seats), bytes));
    }
    Seed("poker", "profile", WithSelector(1, OptionBlock<PokerGameData>(POKER_GAME_DATA_SIZE)));

    Seed("gin", "profile", WithSelector(1, OptionBlock<GinGameData>(GIN_GAME_DATA_SIZE)));
    Seed("rummy500", "profile", WithSelector(1, OptionBlock<RummyGameData>(RUMMY_GAME_DATA_SIZE)));
    Seed("canasta", "profile", WithSelector(1, OptionBlock<CanastaSettings>(CANASTA_GAME_DATA_SIZE)));
    // Selector 2 and not 1 as for the other games: in this harness 1 goes with the older table's
    // record seeded below.
    Seed("cribbage", "profile", WithSelector(2, OptionBlock<CribbageGameData>(CRIBBAGE_GAME_DATA_SIZE)));

    // The older table's record of a hand just dealt: six cards each, the pack in order.
    CribSaveRecord older;
    older.nDealer = 0;
    // The low four bits hold the rank from 1 to 13 and the bits above them the suit from 0 to 3.
    // Card 0 is 0x01, card 14 is 0x12 and card 51 is 0x3D.
    for (int i = 0; i < 52; i++) older.cards[i] = static_cast<uint8_t>((i % 13 + 1) | (i / 13) << 4);
    // The hands hold positions in the pack, not card values: 0 to 5 for the first and 6 to 11 for
    // the second, so no card is in both.
    for (int i = 0; i < 6; i++) {
        older.handCards[0][i] = static_cast<int8_t>(i);
        older.handCards[1][i] = static_cast<int8_t>(6 + i);
    }
    std::vector<uint8_t> record(CRIB_SAVE_RECORD_SIZE);
    // Write takes no length here, so the buffer must already have the full record size.
    older.Write(record.data());
    Seed("cribbage", "older", WithSelector(1, record));
}

}  // namespace

// In fuzzseeds_trick.cpp: the trick games' first corpora.
void SeedTrickGames(const fs::path& out);
// In fuzzseeds_sol.cpp: the solitaire records; gives how many the game's own check refused.
int SeedSolitaire(const fs::path& out);

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER [PROGRAM_FOLDER]\n", argv[0]);
        return 2;
    }
    // Both paths are resolved against the starting folder before Setup runs, so they do not depend
    // on the working folder later.
    g_out = fs::absolute(argv[1]);
    // Stays empty when no program folder is given, and the archive seeds at the end are then left
    // out.
    const fs::path program = argc > 2 ? fs::absolute(argv[2]) : fs::path();
    dravo_fuzz::Setup();
    RegisterCardGameData(GetCardGames());

    Player player;
    player.Initialize(0, PLAYER_HUMAN);
    std::strcpy(player.m_szFileName, "user1.log");
    std::strcpy(player.m_settings.m_szName, "Ada");
    Seed("profile", "new", player.Serialize());
    player.Save();

    // Kept because the same position is used again below inside a saved-game file. The play seed
    // calls HeartsBlock anew and so has a deal of its own.
    const auto hearts = HeartsBlock(false);
    Seed("gameblock", "hearts-passing", WithSelector(0, hearts));
    Seed("gameblock", "hearts-play", WithSelector(0, HeartsBlock(true)));
    Seed("gameblock", "crazy", WithSelector(1, CrazyBlock()));
    for (int steps : {5, 40, 200})
        Seed("gameblock", "gofish" + std::to_string(steps), WithSelector(2, GoFishBlock(steps)));
    Seed("gameblock", "oldmaid", WithSelector(3, OldMaidBlock()));

    SeedTrickGames(g_out);
    // Refused records are reported but do not stop the run; the other corpora are still written.
    if (const int refused = SeedSolitaire(g_out))
        std::fprintf(stderr, "%d solitaire records refused by their own game\n", refused);

    Seed("bridge", "dealt", WithSelector(0, BridgeBlock()));
    Seed("bridge", "profile", WithSelector(1, OptionBlock<BridgeGameData>(BRIDGE_GAME_DATA_SIZE)));

    SeedPlayedTables();
    SeedGamesOfEveryMix();

    Seed("savedgame", "hearts", SavedGame(OptionBlock<HeartsGameData>(HEARTS_GAME_DATA_SIZE), hearts));
    Seed("savedgame", "crazy", SavedGame(OptionBlock<CrazyGameData>(CRAZY_GAME_DATA_SIZE), CrazyBlock()));
    Seed("savedgame", "gofish",
         SavedGame(OptionBlock<GoFishGameData>(GOFISH_GAME_DATA_SIZE), GoFishBlock(40)));
    Seed("savedgame", "oldmaid",
         SavedGame(OptionBlock<OldMaidGameData>(OLDMAID_GAME_DATA_SIZE), OldMaidBlock()));

    Rewards rewards(&player);
    if (rewards.CreateFiles()) {
        const char* names[] = {"user1/rchk1.log", "user1/rspc1.log", "user1/rled1.log"};
        // The place in `names` is both the selector and the file name, so the order of the list
        // has to match the harness's numbering.
        for (uint8_t n = 0; n < 3; n++)
            Seed("rewards", std::to_string(n), WithSelector(n, ReadFile(names[n])));
    }

    HighScoreGame game;
    game.key = "seed";
    game.categories = 3;
    // Scores fall by 10 a place and rise by 1 a category, so the tables differ: category 2, place
    // 3 gives 100 - 30 + 2 = 72.
    game.defaultScore = [](int category, int place) { return 100 - place * 10 + category; };
    game.premadeFace = [](int face, int32_t numbers[3]) {
        numbers[0] = 100 + face;
        numbers[1] = 200 + face;
        numbers[2] = face;
    };
    Seed("highscores", "defaults", MakeDefaultHighScores(game));

    FaceRecord face{};
    face.m_nSkinTone = 2;
    // A different number for each category, so that no two fields of the encoded record look
    // alike.
    for (int i = 0; i < FACE_CATEGORY_COUNT; i++) face.m_anPiece[i] = i + 1;
    Seed("face", "face", EncodeFaceRecord(face));

    PRF prf;
    if (prf.Create("seed.prf")) {
        // The length is given by hand and must match the text: 10 characters, without the closing
        // zero.
        prf.AddFromMemory("KEY value\n", 10, kResTXT, 7, "7.txt");
        prf.AddFromMemory("\x01\x02\x03\x04", 4, kResCDS, 9, "9.cds");
        // Closed before the file is read back, so that the seed is the finished archive.
        prf.Close();
        Seed("archive", "prf", ReadFile("seed.prf"));
    }
    // The same two members as in the PRF above, so the harness starts from both container formats.
    // The second body holds no zero byte, which would end the string made from the literal early.
    Seed("archive", "zip", StoredZip({{"7.txt", "KEY value\n"}, {"9.cds", "\x01\x02\x03\x04"}}));

    // One line for each form: a bare value, a comment, a quoted value with a backslash escape, and
    // a tab in place of the space.
    Seed("strings", "table",
         std::string("SID_GENERIC_OK OK\n// a comment\nSID_A \"quoted\\n text\"\nSID_B\tTab\n"));
    Seed("ini", "settings",
         std::string("[Settings]\nSound=0\nPlayURL=https://example.org/\n\n[Other]\na=1\n"));
    Seed("lines", "cues", std::vector<uint8_t>{1, 4, 2, 6, 0, 3, 5, 10});

    SeedFamilyGames();
    SeedFamilyRooms();
    SeedBridgeGames();

    if (!program.empty()) {
        const fs::path main = program / "Dravo Card Games.pod";
        // No selector: the sprite harness parses from its first byte, as the string harness does.
        SeedFromArchive(main, kResTEX, "sprite", 12, 4096);
        // The wavefont harness takes an even first byte as a wave file and an odd one as a font
        // table, hence 0 here and 1 for both font types.
        SeedFromArchive(main, kResWAV, "wavefont", 4, 4096, 0);
        SeedFromArchive(main, kResFNTS, "wavefont", 4, 4096, 1);
        SeedFromArchive(main, kResFONT, "wavefont", 4, 4096, 1);
        // The first byte picks the point size in this harness, so 0 selects 11 points. Whole faces
        // are large, hence the far higher limit.
        SeedFromArchive(main, kResTTF, "truetype", 2, 1048576, 0);
        SeedFromArchive(main, kResOGG, "ogg", 4, 65536, 0);
        SeedFromArchive(program / "l8n-en.pod", kResTXT, "strings", 6, 4096);
        SeedFromArchive(program / "Claire.pod", kResCDS, "lines", 6, 4096);
        // Whole archives go in as they are, but only those of at most 32 KB, which keeps the
        // corpus small.
        for (const char* name : {"1020000.prf", "l8n-en.pod"})
            if (fs::exists(program / name) && fs::file_size(program / name) <= 32768)
                Seed("archive", name, ReadFile(program / name));
    }
    return 0;
}
