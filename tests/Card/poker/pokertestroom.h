// A stand-in poker room for headless hands: it answers seat 0's dialogs from a seeded script,
// keeps the settings a test gives it, records what was said and shown, and drives a hand.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "Card/poker/pokergame.h"
#include "tests/support/apptestfixture.h"

namespace poker_test {

class TestPokerRoom : public PokerRoomHooks {
public:
    explicit TestPokerRoom(uint32_t seed = 1) : rng(seed) {}
    // The stand-in's answers drawn from `seed` from here on.
    void Reseed(uint32_t seed) { rng.seed(seed); }

    void OpenMakePlay(PokerScript* cue, int lBankroll, int lChipsToCall, bool bRaisePossible,
                      bool bCheckOrBetPossible, int lRaiseCapacity, int nRaiseLabel) override {
        Open(MAKEPLAY_DIALOG, cue);
        lastToCall = lChipsToCall;
        lastCapacity = lRaiseCapacity;
        // The dialog offers bet or raise only when one is possible.
        canBetOrRaise = (bRaisePossible || bCheckOrBetPossible) && lRaiseCapacity != 0;
    }
    void OpenBet(PokerScript* cue, bool bRaise, int lAvailable, int lMinimum, int lMaximum, int) override {
        Open(BET_DIALOG, cue);
        betMinimum = lMinimum;
        betMaximum = lMaximum;
    }
    int GetBetAmount() const override { return betAmount; }
    void OpenDiscard(PokerScript* cue, PokerPlayer&, int nLimit, const uint8_t*) override {
        Open(DISCARD_DIALOG, cue);
    }
    void SayLine(const PokerLineRequest& request, PokerScript* cue) override {
        lines.push_back(request);
        if (cue) cue->Cue();
    }
    int GetTablePlayerCount() const override { return players; }
    int GetWinOption() const override { return winOption; }
    bool IsShowAllHands() const override { return showAll; }
    bool GetSettingString(const char* key, char* text, int size) const override {
        auto it = strings.find(key);
        if (it == strings.end()) return false;
        snprintf(text, size_t(size), "%s", it->second.c_str());
        return true;
    }
    int GetSettingInt(const char* key, int fallback) const override {
        auto it = ints.find(key);
        return it == ints.end() ? fallback : it->second;
    }
    // Formats keep their amount; other keys stand for their text.
    const char* GetString(const char* key) const override {
        const std::string k = key;
        return k.size() > 7 && k.compare(k.size() - 7, 7, "_FORMAT") == 0 ? " %s;" : key;
    }
    void ShowMessageBox(const char* text) override { messages.push_back(text); }
    void PlaySound(int id) override { sounds.push_back(id); }
    bool AreRewardsEnabled() const override { return true; }
    void AwardReward(int id) override { rewards.push_back(id); }
    void ShowChipPicture(int index, int view) override { chipViews.push_back(view); }
    void ShowPot(int dollars) override { potShown = dollars; }

    // Answers the open dialog: a make-play choice (1 check/call, 2 bet/raise, 3 fold), a bet
    // amount or a cancel, or discard marks. False when no dialog is open.
    bool AnswerDialog() {
        if (!pendingKind || !pendingCue) return false;
        const int kind = pendingKind;
        PokerScript* cue = pendingCue;
        pendingKind = 0;
        pendingCue = nullptr;
        if (kind == MAKEPLAY_DIALOG) {
            int choice = 0;
            if (scriptedChoices.empty()) {
                const int roll = int(rng() % 10);
                choice = roll < 6 ? 1 : roll < 8 ? 2 : 3;
            } else {
                choice = TakeChoice();
            }
            if (choice == 2 && !canBetOrRaise) choice = 1;
            anDialogResult[kind] = int16_t(choice);
        } else if (kind == BET_DIALOG) {
            if (cancelNextBet) {
                cancelNextBet = false;
                anDialogResult[kind] = RESULT_CANCEL;
            } else {
                betAmount = betMinimum * int(1 + rng() % 3);
                if (betAmount > betMaximum) betAmount = betMaximum;
                anDialogResult[kind] = RESULT_OK;
            }
        } else {
            for (int i = 0; i < 5; ++i)
                abDiscardMarks[i] =
                    discardMarks[0] < 0 ? uint8_t(rng() % 4 == 0 ? 1 : 0) : uint8_t(discardMarks[i]);
            anDialogResult[kind] = RESULT_OK;
        }
        ++dialogsAnswered[kind];
        cue->Cue();
        return true;
    }
    int TakeChoice() {
        const int c = scriptedChoices.front();
        scriptedChoices.erase(scriptedChoices.begin());
        return c;
    }

    int players = 4;
    int winOption = 0;
    bool showAll = false;
    bool cancelNextBet = false;
    std::vector<int> scriptedChoices;
    std::map<std::string, std::string> strings;
    std::map<std::string, int> ints;
    std::vector<PokerLineRequest> lines;
    std::vector<std::string> messages;
    std::vector<int> sounds;
    std::vector<int> rewards;
    std::vector<int> chipViews;
    int potShown = -1;
    int dialogsAnswered[11] = {};
    int pendingKind = 0;
    int lastToCall = 0;
    int lastCapacity = 0;
    bool canBetOrRaise = true;
    int betAmount = 0;
    // The marks the discard answers with, by the dialog's flags (flag i marks card 4 - i); -1
    // first: random marks.
    int discardMarks[5] = {-1, 0, 0, 0, 0};

private:
    void Open(int kind, PokerScript* cue) {
        pendingKind = kind;
        pendingCue = cue;
        anDialogResult[kind] = 0;
    }

    std::mt19937 rng;
    PokerScript* pendingCue = nullptr;
    int betMinimum = 0;
    int betMaximum = 0;
};

// Steps the running hand until it ends, answering dialogs; false when it hangs.
inline bool PlayHand(PokerGame& game, TestPokerRoom& room, int maxSteps = 20000) {
    for (int i = 0; i < maxSteps; ++i) {
        if (!game.IsHandRunning()) return true;
        if (game.StepHand()) continue;
        if (!game.IsHandRunning()) return true;
        if (!room.AnswerDialog()) return false;
    }
    return false;
}

}  // namespace poker_test
