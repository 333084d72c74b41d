// Poker's stored data: the first byte picks the saved game's block or the profile's Poker block
// (and, for a saved game, the variation played on), the rest is the block. A block the room
// accepts saves the same bytes again and is played on for a few hands: every hand ends, keeps
// the money on the table and leaves no bankroll below zero. A profile block is read, validated
// and written back as read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Card/poker/pokergame.h"
#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokersaveblock.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/fuzz/fuzzsupport.h"

namespace {

// Seat 0's dialogs answered at once: check or call, the least bet, no cards drawn.
class FuzzPokerRoom : public PokerRoomHooks {
public:
    void OpenMakePlay(PokerScript* cue, int, int, bool, bool, int, int) override {
        Open(MAKEPLAY_DIALOG, cue);
    }
    void OpenBet(PokerScript* cue, bool, int, int minimum, int, int) override {
        m_nBet = minimum;
        Open(BET_DIALOG, cue);
    }
    int GetBetAmount() const override { return m_nBet; }
    void OpenDiscard(PokerScript* cue, PokerPlayer&, int, const uint8_t*) override {
        Open(DISCARD_DIALOG, cue);
    }
    void SayLine(const PokerLineRequest&, PokerScript* cue) override {
        if (cue) cue->Cue();
    }
    int GetTablePlayerCount() const override { return m_nPlayers; }
    int GetWinOption() const override { return m_nWinOption; }

    // False when no dialog waits.
    bool Answer() {
        if (!m_pCue) return false;
        PokerScript* cue = m_pCue;
        m_pCue = nullptr;
        anDialogResult[m_nKind] = m_nKind == MAKEPLAY_DIALOG ? 1 : RESULT_OK;
        std::memset(abDiscardMarks, 0, sizeof abDiscardMarks);
        cue->Cue();
        return true;
    }

    int m_nPlayers = 8;
    int m_nWinOption = 0;

private:
    void Open(int kind, PokerScript* cue) {
        m_nKind = kind;
        m_pCue = cue;
        anDialogResult[kind] = 0;
    }

    PokerScript* m_pCue = nullptr;
    int m_nKind = 0;
    int m_nBet = 0;
};

int64_t Money(const PokerGame& game) {
    int64_t money = 0;
    for (int seat = 0; seat < 8; ++seat) {
        if (!game.IsOccupied(seat)) continue;
        if (game.GetPlayer(seat)->GetBankroll() < 0) std::abort();
        money += game.GetPlayer(seat)->GetBankroll();
    }
    return money;
}

void PokerSavedGame(uint8_t selector, const uint8_t* data, size_t size) {
    PokerSaveBlock block;
    if (!block.Read(data, size)) return;
    uint8_t again[POKER_SAVE_BLOCK_SIZE];
    if (!block.Write(again, sizeof again) || std::memcmp(again, data, sizeof again) != 0) std::abort();

    // The seats as the table takes them back.
    FuzzPokerRoom room;
    int seats = 0;
    for (int32_t bankroll : block.alBankrolls)
        if (bankroll != -1) ++seats;
    room.m_nPlayers = seats;
    room.m_nWinOption = block.shWinOption;
    PokerGame game(&room);
    game.Setup();
    static constexpr int kVariations[4] = {12, 13, 5, 6};
    game.SetVariation(kVariations[(selector >> 1) % 4]);
    game.NewGame();
    game.TakeSavedGame(block);

    const int64_t money = Money(game);
    for (int hand = 0; hand < 4 && !game.CheckGameOver(); ++hand) {
        game.nHandsPlayed = StepSavedCount(game.nHandsPlayed);
        game.StartDeal();
        for (int step = 0; game.IsHandRunning(); ++step) {
            if (step > 20000) std::abort();
            if (!game.StepHand() && game.IsHandRunning() && !room.Answer()) std::abort();
        }
        if (Money(game) != money) std::abort();
    }
}

void PokerProfileBlock(const uint8_t* data, size_t size) {
    PokerGameData options;
    if (!options.Read(data, size)) return;
    uint8_t block[POKER_GAME_DATA_SIZE];
    PokerGameData again;
    if (!options.Write(block, sizeof block) || !again.Read(block, sizeof block)) std::abort();
    uint8_t twice[POKER_GAME_DATA_SIZE];
    if (!again.Write(twice, sizeof twice) || std::memcmp(block, twice, sizeof block) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dravo_fuzz::Setup();
    if (size < 1) return 0;
    pApp->GetRandom()->SetSeed(7);
    if (data[0] % 2 == 0)
        PokerSavedGame(data[0], data + 1, size - 1);
    else
        PokerProfileBlock(data + 1, size - 1);
    return 0;
}
