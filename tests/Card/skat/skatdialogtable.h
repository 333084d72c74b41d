// A Skat table for the dialog tests: the rules state and turn flow with a random computer
// player, the room's hooks recording what the dialogs ask of them, and the display's dialog
// services counted; positions dealt ready for the auction, the contract or the review.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Card/skat/skatdialoghost.h"
#include "Card/skat/skatgame.h"
#include "Card/skat/skatgamedata.h"
#include "Card/skat/skatplayer.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/random.h"

namespace skat_test {

// South human; the other two computers.
class DialogHooks : public SkatHooks {
public:
    DialogHooks() { SkatGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    const char* GetPlayerName(int seat) override {
        static const char* const names[3] = {"Sam", "Wendy", "Ed"};
        return seat >= 0 && seat < 3 ? names[seat] : "";
    }
    bool IsSaveBlocked() override { return replaying; }
    void SetSaveBlocked(bool blocked) override { replaying = blocked; }
    void CueAdvance(int ticks) override { cues.push_back(ticks); }
    void StartAnimation(int animation) override { animations.push_back(animation); }
    bool AskYesNo(const char*) override {
        asked++;
        return yes;
    }
    void PlaySound(int sound, int) override { sounds.push_back(sound); }
    void RefreshTable(bool) override { refreshes++; }
    // With `talks`, South's own face speaks: the human's seat then says its lines.
    bool CanCharacterTalk(int seat) override { return seat == 0 ? talks : IsPlayerAI(seat); }

    uint8_t block[SKAT_GAME_DATA_SIZE] = {};
    bool replaying = false;
    bool yes = true;
    bool talks = false;
    int asked = 0;
    int refreshes = 0;
    std::vector<int> cues;
    std::vector<int> animations;
    std::vector<int> sounds;
};

class DialogTable : public SkatDialogHost {
public:
    DialogTable();

    SkatState& GetSkatState() override { return state; }
    SkatGame& GetSkatGame() override { return game; }
    SkatHooks& GetSkatHooks() override { return hooks; }
    void ShowScoreDialog() override { scoreShown++; }
    void HideScoreDialogs() override { scoreHidden++; }
    void OpenTrickReview(bool lastTrickOnly, bool keepTrick) override {
        reviews.emplace_back(lastTrickOnly, keepTrick);
    }
    void StartNewGame() override { newGames++; }

    // A new game with the hands dealt by `dealer`, the stage still the deal's.
    void Deal(int dealer);
    // Seat 0 won the auction with 18 and holds the skat's cards: the contract is to be chosen.
    void ChooseContractStage(bool hand);
    // Seat 0, dealt the jacks, the aces and 10D 7D with 10C 10S in the skat, takes the skat up,
    // lays 10D 7D away and plays `contract` (Ramsch: the cards as dealt) from forehand, seat 0;
    // then the first `tricks` tricks of kKnownTricks are played.
    void PlayKnownHand(int contract, int tricks);

    DialogHooks hooks;
    Random random{11};
    SkatState state{&hooks};
    SkatRandomPlayer player{random};
    SkatGame game{state, hooks, player};
    int scoreShown = 0;
    int scoreHidden = 0;
    int newGames = 0;
    std::vector<std::pair<bool, bool>> reviews;
};

// Ten legal tricks of the known hand in playing order from seat 0, which wins every one.
extern const char* const kKnownTricks[SKAT_NUM_TRICKS];

}  // namespace skat_test
