// A stand-in for the Pinochle room and computer player: every seat plays through move records,
// with seeded random bids, trumps and legal cards, a greedy meld finder, and scripted answers
// where a test gives them.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "Card/pinochle/ai/pinochleai.h"
#include "Card/pinochle/pinochlegame.h"
#include "kivlib/platform/random.h"

namespace pinochle_test {

// Every meld the player can make now, one copy at a time, the bigger melds first.
void MeldAll(PinochlePlayer& player);
// One meld; its points, 0 when none.
int MeldOne(PinochlePlayer& player);
// A human's melds as the meld box takes them: the cards of one copy picked, then the meld.
bool PickAndMeld(PinochlePlayer& player, int type, int suit);
int PickAndMeldOne(PinochlePlayer& player);

// The dialog a human seat has open.
enum DriverDialog { DIALOG_NONE, DIALOG_BID, DIALOG_TRUMP, DIALOG_MELD, DIALOG_MELD_AFTER_TRICK };

class DriverHooks : public PinochleHooks {
public:
    explicit DriverHooks(int gameType, int32_t seed = 1);

    uint8_t* GetGameData() override { return m_block; }
    bool IsPlayerHuman(int seat) override { return seat == 0 && m_bHumanSouth; }
    bool IsPlayerAI(int seat) override { return !IsPlayerHuman(seat); }
    void CueRoomScript(int ticks) override {}
    void ShowStandings(bool gameOver) override {
        m_bStandingsShown = true;
        m_bGameOverShown = gameOver;
    }
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override;

    int ChooseBid(PinochleGame& game, int player) override;
    int ChooseTrump(PinochleGame& game, int player) override;
    void CountMeld(PinochleGame& game, int player) override {
        if (m_bUseAI)
            m_ai.CountMeld(game, player);
        else
            MeldAll(*game.GetPlayer(player));
    }
    int FindNextMeld(PinochleGame& game, int player) override;
    PinochleCard* ChooseCard(PinochleGame& game, int player) override;
    void ShowBiddingDialog(int player) override { m_nDialog = DIALOG_BID; }
    void ShowTrumpDialog(int player, const char* promptKey) override { m_nDialog = DIALOG_TRUMP; }
    void OpenMeldBox(int player, bool afterTrick) override {
        m_nDialog = afterTrick ? DIALOG_MELD_AFTER_TRICK : DIALOG_MELD;
    }
    bool SayLine(const LineRequest& request, kivScript* cue, int delay) override {
        m_lastLine = request;
        ++m_nLines;
        return false;
    }
    void ShowCharacter(int seat, int x, int y, bool shown) override {
        m_characterX[seat & 3] = x;
        m_characterY[seat & 3] = y;
        m_characterShown[seat & 3] = shown;
    }
    void EnableMeldDone(bool enabled) override { m_bMeldDoneEnabled = enabled; }
    bool IsSaveBlocked() override { return m_bSaveBlocked; }
    void SetSaveBlocked(bool blocked) override { m_bSaveBlocked = blocked; }
    const char* GetPlayerName(int seat) override {
        static const char* const kNames[] = {"South", "West", "North", "East"};
        return kNames[seat & 3];
    }
    std::string ReadSetting(const char* key) override {
        return std::string(key) == "PinochleDeck" ? m_deckText : std::string();
    }

    uint8_t m_block[PINOCHLE_GAME_DATA_SIZE] = {};
    Random m_random;
    // The computer player in every computer seat; off: seeded random moves.
    PinochleAI m_ai{&m_random};
    bool m_bUseAI = false;
    int m_nMeldsAfterTrick = 0;
    // The first fault the computer player made: an illegal card, a meld after a trick that is
    // not one meld worth its points.
    std::string m_error;
    bool m_bHumanSouth = false;
    bool m_bStandingsShown = false;
    bool m_bGameOverShown = false;
    int m_nMessages = 0;
    std::string m_lastMessage;
    int m_characterX[4] = {};
    int m_characterY[4] = {};
    bool m_characterShown[4] = {};
    bool m_bMeldDoneEnabled = true;
    // The room's replay flag.
    bool m_bSaveBlocked = false;
    int m_nDialog = DIALOG_NONE;
    LineRequest m_lastLine;
    int m_nLines = 0;
    // Bids to give before the random ones (-1: pass).
    std::deque<int> m_bids;
    // The debugging deck: card i of the text at deck place i (the last place is dealt first).
    std::string m_deckText;
    // Suits to name before the random ones.
    std::deque<int> m_trumps;
};

// Acts for the human seat where the game waits for him: his bid, trump, meld or card, each
// sent as the dialogs and the card click send them; closes the meld box once everybody melded.
// False when the game waits for nothing the human can give.
bool ActForHuman(PinochleGame& game, DriverHooks& hooks);

// Runs the pending steps until the game waits for something the steps cannot give: a
// standings dialog or a human. False when `limit` steps did not get there.
bool RunSteps(PinochleGame& game, int limit = 100000);

// Runs steps until `done` holds before a step; false when it never did.
template <class Done>
bool RunUntil(PinochleGame& game, Done done, int limit = 100000) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        if (!game.Step()) return done();
    }
    return false;
}

// A deck text of the whole pack with the given cards at the first places.
std::string DeckText(bool doublePack, const char* first);

// The card of a text such as "10H" or "QS".
void CardOf(const char* text, int* rank, int* suit);
// Takes unowned deck cards of the text ("AS 10S 9D") into the player's hand.
void GiveHand(PinochleGame& game, int player, const char* text);
// A game of the type on a fresh deck with empty hands, trump given, trick 1, no cards dealt.
void SetUpTable(PinochleGame& game, int trump);

}  // namespace pinochle_test
