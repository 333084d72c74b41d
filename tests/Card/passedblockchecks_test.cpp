// The self-play's check of a block beside the block it last passed (IsUsable(b, &passed)) gives
// the full check's answer (IsUsable(b)) for every block: the live blocks of seeded Spades, Pitch,
// Skat and Tarot games and damaged copies of each (bytes changed at random; a card doubled,
// swapped, moved, emptied or put in an empty slot; a place as the passed block holds it; the
// trick, the stage or a step flag moved by one; a text line without its end, a flag or a value
// out of its range), beside the block before, one a few steps back, one of the hand before and
// one of another game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Card/cardselfplay.h"
#include "Card/pitch/pitchai.h"
#include "Card/pitch/pitchgame.h"
#include "Card/skat/skatai.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatplayer.h"
#include "Card/spades/ai/spadesai.h"
#include "Card/spades/spadesgame.h"
#include "Card/spades/spadesplayer.h"
#include "Card/tarot/tarotai.h"
#include "Card/tarot/tarotgame.h"
#include "Card/tarot/tarotrandomplayer.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/random.h"
#include "tests/support/apptestfixture.h"

namespace passedblockchecks_tests {

// Far more flow steps than any of the four games needs.
constexpr int kMaxSteps = 200000;

// A fixed-seed generator of the test's own (splitmix64): the same draws everywhere.
class Draws {
public:
    explicit Draws(uint64_t seed) : m_nState(seed) {}
    uint64_t Next() {
        uint64_t z = (m_nState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int limit) { return limit > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(limit)) : 0; }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    uint64_t m_nState;
};

template <class Block>
void Keep(std::vector<Block>& blocks, const Block& block) {
    if (blocks.empty() || !SameBytes(blocks.back(), block)) blocks.push_back(block);
}

// A game whose room calls each cue the next step: played to its end from a new game, its live
// block kept after every step.
template <class Block, class Game, class State>
std::vector<Block> PlayWhileCued(Game& game, const State& state, bool& cued, const bool& done,
                                 const char* name) {
    std::vector<Block> blocks;
    game.NewGame();
    for (int step = 0; step < kMaxSteps && cued && !done; step++) {
        cued = false;
        game.Advance();
        Keep(blocks, state.Live());
    }
    EXPECT_TRUE(done) << "a " << name << " game did not end";
    return blocks;
}

// ---- The tables: each game's flow with its room calls answered at once, as the self-play's are,
// its live block kept after every step.

class SpadesTable : public SpadesHooks {
public:
    SpadesTable(const SpadesGameData& options, int32_t seed, bool computer)
        : m_random(m_state, seed),
          m_ai(m_state),
          m_game(&m_state, computer ? static_cast<SpadesPlayer*>(&m_ai) : &m_random, this) {
        options.Write(m_block, sizeof m_block);
        SeedSelfPlayRandom(seed);
        m_ai.Init();
        m_state.Init();
    }

    std::vector<SpadesStateBlock> Play() {
        return PlayWhileCued<SpadesStateBlock>(m_game, m_state, m_bCued, m_bDone, "Spades");
    }

    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < SPADES_NUM_PLAYERS; }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    void CueRoomScript(int) override { m_bCued = true; }
    void StartDealAnimation() override {
        m_game.FinishDeal();
        m_bCued = true;
    }
    void StartPlayCardAnimation(int seat, CardCode card) override {
        m_game.FinishPlayCard(seat, card);
        m_bCued = true;
    }
    void StartSweepAnimation(int) override { m_bCued = true; }
    void ShowStandings(bool gameOver) override { (gameOver ? m_bDone : m_bCued) = true; }
    bool PlayWinAnimation(int) override { return m_bCued = true; }
    bool SayLine(const LineRequest&, kivScript*, int) override { return m_bCued = true; }
    int ShowMessageBox(const char*, const char*, unsigned style) override {
        return style == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
    }

private:
    uint8_t m_block[SPADES_GAME_DATA_SIZE] = {};
    SpadesState m_state{this};
    SpadesRandomPlayer m_random;
    SpadesAI m_ai;
    SpadesGame m_game;
    bool m_bCued = false;
    bool m_bDone = false;
};

class PitchTable : public PitchHooks {
public:
    PitchTable(const PitchGameData& options, int32_t seed) : m_ai(m_state), m_game(&m_state, &m_ai, this) {
        options.Write(m_block, sizeof m_block);
        SeedSelfPlayRandom(seed);
        m_state.Init();
        m_game.Init();
    }

    std::vector<PitchStateBlock> Play() {
        return PlayWhileCued<PitchStateBlock>(m_game, m_state, m_bCued, m_bDone, "Pitch");
    }

    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return PitchState::IsSeat(seat); }
    int GetRandomAIPlayer() override { return PITCH_WEST; }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    void CueRoomScript(int) override { m_bCued = true; }
    void StartDealAnimation() override {
        m_game.FinishDeal();
        m_bCued = true;
    }
    void StartPlayCardAnimation(int seat, CardCode card) override {
        m_game.FinishPlayCard(seat, card);
        m_bCued = true;
    }
    void StartSweepAnimation(int) override { m_bCued = true; }
    void ShowStandings(bool gameOver) override { (gameOver ? m_bDone : m_bCued) = true; }
    bool PlayWinAnimation(int) override { return m_bCued = true; }
    bool SayLine(const LineRequest&, kivScript*, int) override { return m_bCued = true; }

private:
    uint8_t m_block[PITCH_GAME_DATA_SIZE] = {};
    PitchState m_state{this};
    PitchAI m_ai;
    PitchGame m_game;
    bool m_bCued = false;
    bool m_bDone = false;
};

// Skat's flow with every seat a computer; besides the live record, the deal and trick snapshots
// a save holds, each kept as it changes.
class SkatTable : public SkatHooks {
public:
    SkatTable(const SkatGameData& options, int32_t seed, bool standIn)
        : m_game(m_state, *this, standIn ? static_cast<SkatPlayer&>(m_standIn) : m_ai) {
        options.Write(m_block, sizeof m_block);
        m_state.SetRandom(&m_random);
        m_random.SetSeed(seed);
        m_state.Init();
        m_game.Init();
    }

    std::vector<SkatStateRecord> Play(std::vector<std::vector<SkatStateRecord>>& snapshots) {
        std::vector<SkatStateRecord> records;
        snapshots.assign(1 + SKAT_NUM_TRICKS, {});
        m_game.StartGame();
        bool over = false;
        int trick = -1;
        for (int step = 0; step < kMaxSteps && !over; step++) {
            if (m_nAnimation >= 0) {
                const int animation = m_nAnimation;
                m_nAnimation = -1;
                m_game.FinishAnimation(animation);
            } else if (m_nDialog == SKAT_DIALOG_SCORE) {
                m_nDialog = -1;
                if (m_state.GetGameStage() == SKAT_GS_GAME_OVER)
                    over = true;
                else
                    m_game.NextHand();
            } else if (m_nDialog >= 0) {
                ADD_FAILURE() << "a dialog for a computer seat";
                break;
            } else {
                m_game.Advance();
            }
            // A table saves only with no animation under way.
            if (m_nAnimation >= 0) continue;
            Keep(records, m_state.Live());
            if (m_state.Live().m_nTrickNumber != trick) {
                trick = m_state.Live().m_nTrickNumber;
                Keep(snapshots[0], m_state.DealSnapshot());
                for (int t = 1; t <= SKAT_NUM_TRICKS; t++) Keep(snapshots[t], m_state.TrickSnapshot(t));
            }
        }
        EXPECT_TRUE(over) << "a Skat game did not end";
        return records;
    }

    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return SkatState::IsSeat(seat); }
    void StartAnimation(int animation) override { m_nAnimation = animation; }
    void ShowDialog(int dialog) override { m_nDialog = dialog; }

private:
    uint8_t m_block[SKAT_GAME_DATA_SIZE] = {};
    Random m_random{1};
    SkatState m_state{this};
    SkatRandomPlayer m_standIn{m_random};
    SkatAI m_ai;
    SkatGame m_game;
    int m_nAnimation = -1;
    int m_nDialog = -1;
};

// Tarot's flow with every seat a computer; the panels on show are confirmed, and now and then a
// hand is replayed from a trick once its standings are up.
class TarotTable : public TarotHooks {
public:
    TarotTable(const TarotGameData& options, int32_t seed, bool standIn)
        : m_random(m_state, static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 2654435761u + 1),
          m_ai(m_state),
          m_game(&m_state, standIn ? static_cast<TarotPlayer*>(&m_random) : &m_ai, this),
          m_draws(static_cast<uint64_t>(seed)) {
        options.Write(m_block, sizeof m_block);
        SeedSelfPlayRandom(seed);
        m_state.Init();
        m_game.Init();
    }

    std::vector<TarotStateBlock> Play() {
        std::vector<TarotStateBlock> blocks;
        m_game.NewGame();
        for (int step = 0; step < kMaxSteps && !m_bDone; step++) {
            if (m_bCued) {
                m_bCued = false;
                m_game.Advance();
            } else if (!Answer()) {
                break;
            }
            // Nothing is saved while a hand is replayed.
            if (!m_bSaveBlocked) Keep(blocks, m_state.Live());
        }
        EXPECT_TRUE(m_bDone) << "a Tarot game did not end";
        return blocks;
    }

    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int) override { return false; }
    bool IsPlayerAI(int seat) override { return TarotState::IsSeat(seat); }
    int GetPaceSetting(int kind) override { return kind == 2 ? 20 : 2; }
    int ShowMessageBox(const char*, const char*, unsigned style) override {
        if (style != plat::MB_YESNO) return plat::IDOK;
        return m_draws.OneIn(2) ? plat::IDYES : plat::IDNO;
    }
    bool SayLine(const LineRequest&, kivScript*, int) override { return m_bCued = true; }
    void CueRoomScript(int) override { m_bCued = true; }
    bool IsSaveBlocked() override { return m_bSaveBlocked; }
    void SetSaveBlocked(bool blocked) override { m_bSaveBlocked = blocked; }
    void StartDealAnimation() override {
        m_game.FinishDeal();
        m_bCued = true;
    }
    void StartPlayCardAnimation(int seat, CardCode card) override {
        m_game.FinishPlayCard(seat, card);
        m_bCued = true;
    }
    void StartSweepAnimation(int) override { m_bCued = true; }
    void StartChienInAnimation(int) override {
        m_game.FinishChienIn();
        m_bCued = true;
    }
    void StartChienOutAnimation(int) override {
        m_game.FinishChien();
        m_bCued = true;
    }
    bool PlayWinAnimation(int) override { return m_bCued = true; }
    void ShowStandings(bool gameOver) override {
        if (gameOver && !m_bSaveBlocked) m_bDone = true;
    }

private:
    // What the table does while the flow waits: false when it waits for nothing it can give.
    bool Answer() {
        switch (m_state.GetPhase()) {
            case TAROT_PHASE_HANDOVER:
                if (!m_state.Live().m_bHandScored) return false;
                if (!m_bSaveBlocked && !m_state.IsGameOver() && m_draws.OneIn(4))
                    m_game.StartReplay(1 + m_draws.Below(TAROT_NUM_TRICKS), m_draws.OneIn(2));
                else
                    m_game.CloseStandings();
                return true;
            case TAROT_PHASE_CHIENSHOWN:
                m_game.ConfirmChienShown();
                return true;
            case TAROT_PHASE_TRUMPSSHOWN:
                m_game.ConfirmTrumpsShown();
                return true;
            case TAROT_PHASE_POIGNEE:
                m_game.ConfirmPoignee();
                return true;
        }
        return false;
    }

    uint8_t m_block[TAROT_GAME_DATA_SIZE] = {};
    TarotState m_state{this};
    TarotRandomPlayer m_random;
    TarotAI m_ai;
    TarotGame m_game;
    Draws m_draws;
    bool m_bCued = false;
    bool m_bDone = false;
    bool m_bSaveBlocked = false;
};

// ---- Each block's card places and the fields that say which of them are counted.

// A run of card slots of a block: a hand, a trick, a pile; `number` names one of several, -1 the
// only one.
struct Place {
    const char* kind;
    int number;
    CardCode* slots;
    int count;

    std::string Name() const { return number < 0 ? kind : kind + (" " + std::to_string(number)); }
    // The same place's slots in another block of the type.
    template <class Block>
    const CardCode* In(const Block& other, const Block& own) const {
        const auto at = reinterpret_cast<const uint8_t*>(slots) - reinterpret_cast<const uint8_t*>(&own);
        return reinterpret_cast<const CardCode*>(reinterpret_cast<const uint8_t*>(&other) + at);
    }
};

template <class Field>
std::string Move(Field& field, int by, const char* name) {
    field = static_cast<Field>(field + by);
    return std::string(name) + (by > 0 ? " +1" : " -1");
}

template <class Field>
std::string Flip(Field& field, const char* name) {
    field = static_cast<Field>(field ^ 1);
    return std::string(name) + " flipped";
}

template <size_t N>
std::string WithoutEnd(char (&line)[N], const char* name) {
    std::memset(line, 'x', N);
    return std::string(name) + " without its end";
}

std::vector<Place> PlacesOf(SpadesStateBlock& b) {
    std::vector<Place> places;
    places.reserve(32);
    for (int t = 0; t < SPADES_NUM_TRICKS; t++)
        places.push_back({"trick", t + 1, b.m_aTricks[t].m_aCards, SPADES_NUM_PLAYERS});
    for (int s = 0; s < SPADES_NUM_PLAYERS; s++) {
        places.push_back({"hand", s, b.m_aSeats[s].m_aHand, SPADES_HAND_SIZE});
        places.push_back({"table", s, &b.m_aSeats[s].m_nCardPlayed, 1});
    }
    return places;
}

// The fields that say which places are counted, and those a passed block's bytes let the check
// pass over: one moved by one, flipped or put out of its range.
std::string Spoil(SpadesStateBlock& b, Draws& draws) {
    const int by = draws.OneIn(2) ? 1 : -1;
    const int seat = draws.Below(SPADES_NUM_PLAYERS);
    const int team = draws.Below(SPADES_NUM_TEAMS), line = draws.Below(SPADES_STANDINGS_LINES);
    switch (draws.Below(8)) {
        case 0:
        case 1:
            return Move(b.m_nTrickNumber, by, "trick");
        case 2:
            return Move(b.m_nLeader, by, "leader");
        case 3:
            return Move(b.m_aSeats[seat].m_nBid, by, "a bid");
        case 4:
            return Flip(b.m_bTrickSweepStarted, "sweep");
        case 5:
            return Move(b.m_aTricks[draws.Below(SPADES_NUM_TRICKS)].m_nLeader, by, "a trick's leader");
        case 6:
            return WithoutEnd(b.m_aaLines[team][line], "a standings line");
        default:
            b.m_aanValues[team][line] = by * (SPADES_SCORE_LIMIT + 1);
            return "a standings value out of range";
    }
}

int32_t HandOf(const SpadesStateBlock& b) {
    return b.m_nHandNumber;
}

std::vector<Place> PlacesOf(PitchStateBlock& b) {
    std::vector<Place> places;
    places.reserve(32);
    for (int s = 0; s < PITCH_NUM_PLAYERS; s++) {
        PitchSeat& seat = b.m_aSeat[s];
        places.push_back({"hand", s, seat.m_awHand, PITCH_HAND_SIZE});
        places.push_back({"taken", s, seat.m_awTaken, PITCH_TAKEN_SIZE});
        places.push_back({"played", s, seat.m_awPlayed, PITCH_NUM_TRICKS});
        places.push_back({"table", s, &seat.m_wTrickCard, 1});
    }
    return places;
}

std::string Spoil(PitchStateBlock& b, Draws& draws) {
    const int by = draws.OneIn(2) ? 1 : -1;
    switch (draws.Below(6)) {
        case 0:
        case 1:
            return Move(b.m_cTrickNumber, by, "trick");
        case 2:
            return Move(b.m_cTrump, by, "trump");
        case 3:
            return Move(b.m_cLeader, by, "leader");
        case 4:
            return Move(b.m_acSuitLedCount[1 + draws.Below(4)], by, "a suit led");
        default:
            b.m_aSeat[draws.Below(PITCH_NUM_PLAYERS)].m_abShowedOut[draws.Below(5)] = 2;
            return "a showed-out flag out of range";
    }
}

int32_t HandOf(const PitchStateBlock& b) {
    return b.m_nHandNumber;
}

std::vector<Place> PlacesOf(SkatStateRecord& b) {
    std::vector<Place> places = {{"skat", -1, b.m_skat, SKAT_SKAT_SIZE},
                                 {"skat as dealt", -1, b.m_originalSkat, SKAT_SKAT_SIZE},
                                 {"skat passed", -1, b.m_passedSkat, SKAT_SKAT_SIZE},
                                 {"deck", -1, b.m_deck, SKAT_DECK_SIZE}};
    places.reserve(48);
    for (int s = 0; s < SKAT_NUM_PLAYERS; s++) {
        SkatPlayerRecord& p = b.m_players[s];
        places.push_back({"hand", s, p.m_hand, SKAT_HAND_SLOTS});
        places.push_back({"hand as dealt", s, p.m_originalHand, SKAT_HAND_SIZE});
        places.push_back({"played", s, p.m_playedCard, SKAT_NUM_TRICKS});
    }
    return places;
}

std::string Spoil(SkatStateRecord& b, Draws& draws) {
    const int by = draws.OneIn(2) ? 1 : -1;
    SkatVoidEntry& entry = b.m_voids[draws.Below(SKAT_NUM_PLAYERS)][draws.Below(SKAT_VOID_SUITS)];
    switch (draws.Below(7)) {
        case 0:
        case 1:
            return Move(b.m_nGameStage, by, "stage");
        case 2:
            return Move(b.m_nTrickNumber, by, "trick");
        case 3:
            return Move(b.m_trickWinner[draws.Below(SKAT_NUM_TRICKS)], by, "a trick's winner");
        case 4:
            return Move(b.m_nCurrentPlayer, by, "seat to play");
        case 5:
            entry.m_bVoid = 2;
            return "a void flag out of range";
        default:
            entry.m_nTrick = by > 0 ? SKAT_NUM_TRICKS + 1 : -1;
            return "a void's trick out of range";
    }
}

int32_t HandOf(const SkatStateRecord& b) {
    return b.m_nHandNumber;
}

std::vector<Place> PlacesOf(TarotStateBlock& b) {
    std::vector<Place> places = {{"chien", -1, b.m_awChien, TAROT_CHIEN_SIZE},
                                 {"chien as dealt", -1, b.m_awOriginalChien, TAROT_CHIEN_SIZE},
                                 {"taker's hand as dealt", -1, b.m_awTakerHand, TAROT_HAND_SIZE},
                                 {"deck", -1, b.m_awDeck, TAROT_DECK_SIZE}};
    places.reserve(48);
    for (int t = 0; t < TAROT_NUM_TRICKS; t++)
        places.push_back({"trick", t + 1, b.m_aTricks[t].m_awCards, TAROT_NUM_PLAYERS});
    for (int s = 0; s < TAROT_NUM_PLAYERS; s++) {
        TarotSeat& seat = b.m_aSeats[s];
        places.push_back({"hand", s, seat.m_awHand, TAROT_HAND_SLOTS});
        places.push_back({"poignee", s, seat.m_awPoignee, TAROT_POIGNEE_SLOTS});
        places.push_back({"table", s, &seat.m_wCardPlayed, 1});
        places.push_back({"won", s, seat.m_awWon, TAROT_DECK_SIZE});
    }
    return places;
}

std::string Spoil(TarotStateBlock& b, Draws& draws) {
    const int by = draws.OneIn(2) ? 1 : -1;
    switch (draws.Below(8)) {
        case 0:
        case 1:
            return Move(b.m_nTrickNumber, by, "trick");
        case 2:
            return Move(b.m_nPhase, by, "phase");
        case 3:
            return Flip(b.m_bTrickSwept, "swept");
        case 4:
            return Flip(b.m_bHandScored, "scored");
        case 5:
            return Move(b.m_nPoigneeSeat, by, "poignee seat");
        case 6:
            return Move(b.m_aTricks[draws.Below(TAROT_NUM_TRICKS)].m_nLeader, by, "a trick's leader");
        default:
            return WithoutEnd(b.m_aszSummary[draws.Below(TAROT_SUMMARY_LINES)], "a summary line");
    }
}

int32_t HandOf(const TarotStateBlock& b) {
    return b.m_nHandNumber;
}

// ---- Damage.

struct Slot {
    CardCode* at = nullptr;
    std::string name;
};

// A slot drawn from a place drawn among those with one: a card, or an empty slot (half the time
// the first one after the cards, where a card keeps the place packed).
Slot DrawSlot(const std::vector<Place>& places, Draws& draws, bool card) {
    std::vector<const Place*> with;
    for (const Place& place : places)
        for (int i = 0; i < place.count; i++)
            if ((place.slots[i] != EMPTY_CARD) == card) {
                with.push_back(&place);
                break;
            }
    if (with.empty()) return {};
    const Place& place = *with[draws.Below(static_cast<int>(with.size()))];
    std::vector<int> slots;
    for (int i = 0; i < place.count; i++)
        if ((place.slots[i] != EMPTY_CARD) == card) slots.push_back(i);
    const int i =
        !card && draws.OneIn(2) ? slots.front() : slots[draws.Below(static_cast<int>(slots.size()))];
    return {&place.slots[i], place.Name() + "[" + std::to_string(i) + "]"};
}

// A code outside the game's pack, or inside only some of the four games' packs: an ace low, a
// rank past the ace, a tarot trump or the excuse, a suit past the index tables, the face-down
// code, or any 16 bits.
CardCode StrayCode(Draws& draws) {
    switch (draws.Below(6)) {
        case 0:
            return MakeCard(1, CLUBS + draws.Below(4));
        case 1:
            return MakeCard(JOKER, CLUBS + draws.Below(4));
        case 2:
            return MakeCard(1 + draws.Below(21), TAROT_TRUMPS);
        case 3:
            return MakeCard(1 + draws.Below(14), TAROT_EXCUSE + 1 + draws.Below(3));
        case 4:
            return FACE_DOWN_CARD;
        default:
            return static_cast<CardCode>(draws.Next());
    }
}

template <class Block>
std::string ChangeBytes(Block& d, Draws& draws) {
    uint8_t bytes[sizeof(Block)];
    std::memcpy(bytes, &d, sizeof bytes);
    std::string what = "bytes at";
    for (int n = 1 + draws.Below(4); n > 0; n--) {
        const int at = draws.Below(static_cast<int>(sizeof bytes));
        const int kind = draws.Below(3);
        bytes[at] = static_cast<uint8_t>(kind == 0   ? bytes[at] + 1
                                         : kind == 1 ? bytes[at] - 1
                                                     : draws.Next());
        what += " " + std::to_string(at);
    }
    std::memcpy(static_cast<void*>(&d), bytes, sizeof bytes);
    return what;
}

template <class Block>
std::string DamageOnce(Block& d, Draws& draws) {
    const std::vector<Place> places = PlacesOf(d);
    switch (draws.Below(9)) {
        case 0:
        case 1:
            return ChangeBytes(d, draws);
        case 2: {
            const Slot from = DrawSlot(places, draws, true), to = DrawSlot(places, draws, draws.OneIn(2));
            if (!from.at || !to.at || from.at == to.at) return "nothing";
            *to.at = *from.at;
            return "a duplicate of " + from.name + " in " + to.name;
        }
        case 3: {
            const Slot a = DrawSlot(places, draws, true), b = DrawSlot(places, draws, draws.OneIn(3));
            if (!a.at || !b.at) return "nothing";
            std::swap(*a.at, *b.at);
            return a.name + " swapped with " + b.name;
        }
        case 4: {
            const Slot a = DrawSlot(places, draws, true);
            if (!a.at) return "nothing";
            *a.at = EMPTY_CARD;
            return a.name + " emptied";
        }
        case 5: {
            // The card leaves its slot: the pack stays whole, its places change.
            const Slot from = DrawSlot(places, draws, true), to = DrawSlot(places, draws, false);
            if (!from.at || !to.at) return "nothing";
            *to.at = *from.at;
            *from.at = EMPTY_CARD;
            return from.name + " moved to " + to.name;
        }
        case 6: {
            const Slot to = DrawSlot(places, draws, draws.OneIn(3));
            if (!to.at) return "nothing";
            *to.at = StrayCode(draws);
            return to.name + " set to " + std::to_string(*to.at);
        }
        default:
            return Spoil(d, draws);
    }
}

template <class Block>
std::string Damage(Block& d, Draws& draws) {
    std::string what = DamageOnce(d, draws);
    for (int n = draws.Below(3); n > 0; n--) what += ", " + DamageOnce(d, draws);
    return what;
}

// One place of d as passed holds it, one whose slots differ when there is one.
template <class Block>
std::string TakePlaceOf(Block& d, const Block& passed, Draws& draws) {
    const std::vector<Place> places = PlacesOf(d);
    std::vector<int> differing;
    for (size_t p = 0; p < places.size(); p++)
        if (std::memcmp(places[p].slots, places[p].In(passed, d), places[p].count * sizeof(CardCode)) != 0)
            differing.push_back(static_cast<int>(p));
    const Place& place =
        places[differing.empty() ? draws.Below(static_cast<int>(places.size()))
                                 : differing[draws.Below(static_cast<int>(differing.size()))]];
    std::memcpy(place.slots, place.In(passed, d), place.count * sizeof(CardCode));
    return place.Name() + " as passed holds it";
}

// ---- The comparison.

// What the blocks of a game showed: the copies the full check accepts though changed (some with
// their cards changed), and those it refuses, so that both answers are seen.
struct Tally {
    int blocks = 0;
    int checks = 0;
    int changedAccepted = 0;
    int cardsChangedAccepted = 0;
    int refused = 0;
    int mismatches = 0;
};

// Whether a copy holds other cards than its original in some slot.
template <class Block>
bool CardsDiffer(Block& copy, const Block& original) {
    for (const Place& place : PlacesOf(copy))
        if (std::memcmp(place.slots, place.In(original, copy), place.count * sizeof(CardCode)) != 0)
            return true;
    return false;
}

// How a copy differs from its block.
enum class Change { kNone, kBytes, kCards };

template <class Block>
Change ChangeOf(Block& copy, const Block& original) {
    if (SameBytes(copy, original)) return Change::kNone;
    return CardsDiffer(copy, original) ? Change::kCards : Change::kBytes;
}

// `describe` names the case, asked only when the answers differ.
template <class Block, class Describe>
void ExpectSameAnswer(const Block& b, Change change, const Block& passed, Describe describe, Tally& tally) {
    const bool full = Block::IsUsable(b);
    const bool beside = Block::IsUsable(b, &passed);
    tally.checks++;
    if (!full) {
        tally.refused++;
    } else if (change != Change::kNone) {
        tally.changedAccepted++;
        if (change == Change::kCards) tally.cardsChangedAccepted++;
    }
    if (full == beside) return;
    // The first few are enough to go on.
    if (tally.mismatches++ < 8)
        ADD_FAILURE() << describe() << ": the full check " << (full ? "accepts" : "refuses")
                      << " and the check beside " << (beside ? "accepts" : "refuses");
}

// Each block beside the blocks passed before it: the one before, one a few steps back, the one
// at the same step of the hand before, and one of another game (`other`); and `copies` damaged
// copies of it beside each of them, with one more beside each taking a place as it holds it.
template <class Block>
void CheckBeside(const std::vector<Block>& blocks, const std::vector<Block>& other, const std::string& game,
                 int copies, Tally& tally) {
    Draws draws(blocks.size() * 7919 + other.size());
    for (size_t i = 0; i < blocks.size(); i++)
        ASSERT_TRUE(Block::IsUsable(blocks[i])) << game << " block " << i << " is refused";
    tally.blocks += static_cast<int>(blocks.size());
    size_t handFirst = 0, lastHandFirst = 0;
    bool lastHand = false;
    for (size_t i = 1; i < blocks.size(); i++) {
        if (HandOf(blocks[i]) != HandOf(blocks[i - 1])) {
            lastHandFirst = handFirst;
            handFirst = i;
            lastHand = true;
        }
        const Block& b = blocks[i];
        const size_t back = 2 + draws.Below(6);
        std::vector<std::pair<const Block*, std::string>> passeds = {
            {&blocks[i - 1], "the block before"},
            {&blocks[i > back ? i - back : 0], "a block a few steps back"}};
        if (lastHand)
            passeds.push_back(
                {&blocks[std::min(lastHandFirst + (i - handFirst), handFirst - 1)], "the hand before"});
        if (!other.empty()) passeds.push_back({&other[i % other.size()], "another game"});
        const auto at = [&](const std::string& passed, const std::string& damage) {
            return game + " block " + std::to_string(i) + " beside " + passed + damage;
        };
        for (const auto& passed : passeds)
            ExpectSameAnswer(
                b, Change::kNone, *passed.first, [&] { return at(passed.second, ""); }, tally);
        for (int c = 0; c < copies; c++) {
            Block d = b;
            const std::string damage = ", " + Damage(d, draws);
            const Change change = ChangeOf(d, b);
            for (const auto& passed : passeds)
                ExpectSameAnswer(
                    d, change, *passed.first, [&] { return at(passed.second, damage); }, tally);
        }
        for (const auto& passed : passeds) {
            Block d = b;
            std::string damage = ", " + TakePlaceOf(d, *passed.first, draws);
            if (draws.OneIn(2)) damage += ", " + Damage(d, draws);
            ExpectSameAnswer(
                d, ChangeOf(d, b), *passed.first, [&] { return at(passed.second, damage); }, tally);
        }
    }
}

void ExpectBothAnswersSeen(const Tally& tally, const std::string& game) {
    std::cout << "[          ] " << game << ": " << tally.blocks << " blocks, " << tally.checks
              << " checks beside a passed block, " << tally.changedAccepted << " changed copies accepted ("
              << tally.cardsChangedAccepted << " with other cards), " << tally.refused << " refused\n";
    EXPECT_EQ(tally.mismatches, 0) << game;
    ASSERT_GT(tally.cardsChangedAccepted, 0) << game << ": no copy with other cards was accepted";
    ASSERT_GT(tally.changedAccepted, tally.cardsChangedAccepted)
        << game << ": no copy with other bytes was accepted";
    ASSERT_GT(tally.refused, 0) << game << ": no copy was refused";
}

// Checks each game's blocks beside those of the game before.
template <class Block, class PlayGame>
void CheckGames(int games, int copies, const std::string& name, PlayGame play) {
    Tally tally;
    std::vector<Block> previous;
    for (int g = 0; g < games; g++) {
        std::vector<Block> blocks = play(g);
        ASSERT_GT(blocks.size(), 10u) << name << " game " << g;
        CheckBeside(blocks, previous, name + " game " + std::to_string(g), copies, tally);
        previous = std::move(blocks);
    }
    ExpectBothAnswersSeen(tally, name);
}

class PassedBlockChecksTest : public dravo_test::AppSandboxTest {};

TEST_F(PassedBlockChecksTest, SpadesBesideAPassedBlockGivesTheFullCheckAnswer) {
    CheckGames<SpadesStateBlock>(3, 8, "Spades", [](int g) {
        SpadesGameData options;
        options.m_bFinishEarly = g % 2 == 0 ? 1 : 0;
        options.m_nWinningScore = 250;
        options.m_nLosingScore = -100;
        options.m_nSkillLevel = 1 + g;
        return std::make_unique<SpadesTable>(options, 11 + g, g == 1)->Play();
    });
}

TEST_F(PassedBlockChecksTest, PitchBesideAPassedBlockGivesTheFullCheckAnswer) {
    CheckGames<PitchStateBlock>(3, 6, "Pitch", [](int g) {
        PitchGameData options;
        options.m_cWinningScore = 7;
        options.m_nSkillLevel = 1 + g;
        options.m_bDealerMustBid = g == 1 ? 1 : 0;
        options.m_bDealerMayMatch = g == 2 ? 1 : 0;
        return std::make_unique<PitchTable>(options, 21 + g)->Play();
    });
}

TEST_F(PassedBlockChecksTest, SkatBesideAPassedRecordGivesTheFullCheckAnswer) {
    std::vector<std::vector<SkatStateRecord>> snapshots;
    CheckGames<SkatStateRecord>(3, 6, "Skat", [&snapshots](int g) {
        SkatGameData options;
        options.m_nNumberOfHands = 6;
        options.m_nRamschVersion = g;
        options.m_bAllowKontra = g == 1 ? 1 : 0;
        options.m_nSkillLevel = 1 + g;
        return std::make_unique<SkatTable>(options, 31 + g, g != 1)->Play(snapshots);
    });
    // The snapshots a save holds, of the last game: each beside its own last version.
    Tally tally;
    for (size_t t = 0; t < snapshots.size(); t++)
        CheckBeside(snapshots[t], {}, "Skat snapshot " + std::to_string(t), 8, tally);
    ExpectBothAnswersSeen(tally, "Skat snapshots");
}

TEST_F(PassedBlockChecksTest, TarotBesideAPassedBlockGivesTheFullCheckAnswer) {
    CheckGames<TarotStateBlock>(2, 4, "Tarot", [](int g) {
        TarotGameData options;
        options.m_nHands = 8;
        options.m_bFinishEarly = 1;
        options.m_bAllowMisere = g == 0 ? 1 : 0;
        options.m_bDeclareBeforePlaying = g == 1 ? 1 : 0;
        options.m_nSkillLevel = 1 + g;
        return std::make_unique<TarotTable>(options, 41 + g, g == 0)->Play();
    });
}

// The index tables the checks look cards up in answer as the index functions for every code.
TEST(PassedBlockChecksTables, TheIndexTablesGiveTheIndexFunctionsAnswers) {
    const CardIndexTable<SPADES + 1>& acesHigh = AcesHighCardIndexes();
    const CardIndexTable<TAROT_EXCUSE + 1> tarot(TarotState::GetCardIndex);
    for (int code = 0; code <= 0xFFFF; code++) {
        const CardCode card = static_cast<CardCode>(code);
        ASSERT_EQ(acesHigh(card), StandardCardIndex(card, true)) << code;
        ASSERT_EQ(tarot(card), TarotState::GetCardIndex(card)) << code;
    }
}

}  // namespace passedblockchecks_tests
