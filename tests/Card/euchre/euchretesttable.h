// A Euchre game at a stand-in table: the room script's cues run at once, each seat human or a
// computer as the test says, lines, plaques, messages and standings recorded. A test lays out
// the hands it needs once the deal is done.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card/euchre/euchregame.h"

namespace euchre_test {

// "JD" and the like: rank 9, 10, J, Q, K, A and suit S, C, D, H.
inline uint8_t CardOf(const std::string& text) {
    const std::string rank = text.substr(0, text.size() - 1);
    const char suit = text.back();
    int r = 0;
    if (rank == "J")
        r = 11;
    else if (rank == "Q")
        r = 12;
    else if (rank == "K")
        r = 13;
    else if (rank == "A")
        r = 14;
    else
        r = std::stoi(rank);
    const int s = suit == 'S' ? 0 : suit == 'C' ? 1 : suit == 'D' ? 2 : 3;
    return EuchrePack(r, s);
}

class EuchreTestTable : public EuchreHooks {
public:
    explicit EuchreTestTable(bool southHuman = true, bool othersHuman = false) {
        EuchreGameData().Write(block, sizeof block);
        for (int seat = 0; seat < 4; ++seat) human[seat] = seat == 0 ? southHuman : othersHuman;
    }

    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return seat >= 0 && seat < 4 && human[seat]; }
    bool IsPlayerAI(int seat) override { return seat >= 0 && seat < 4 && !human[seat]; }
    void SetScriptState(int state, int ticks) override {
        next = state;
        if (ticks >= 0) cued = true;
    }
    int GetScriptState() override { return next; }
    int GetCurrentScriptState() override { return current; }
    void SetPlaqueText(int seat, const char* text) override {
        plaques[seat] = text;
        if (*text) plaqueLog.push_back(std::to_string(seat) + ":" + text);
    }
    void ShowBidDialog(int kind) override { bidDialogs.push_back(kind); }
    bool SayLine(const LineRequest& request, kivScript*, int) override {
        lines.push_back(request);
        cued = true;
        return true;
    }
    int ShowMessageBox(const char* text, const char*, unsigned) override {
        messages.push_back(text);
        return 1;
    }
    void ShowStandings(bool gameOver) override {
        standings++;
        lastStandingsOver = gameOver;
    }
    void PlaySoundThenCue(int sound, int) override {
        cuedSounds.push_back(sound);
        SetScriptState(next, 0);
    }
    void ShowUpCardPile(CardCode card) override { pile = card; }
    void ShowDiscardTray() override { trayShown = true; }
    void HideDiscardTray() override { trayShown = false; }
    void EnableDiscardOkay(bool enable) override { trayOkay = enable; }
    void EnableSave(bool enable) override { saveEnabled = enable; }
    int GetPaceSetting(int) override { return 0; }
    void SaveCurrentPlayer() override { ++profileSaves; }
    bool IsSaveBlocked() override { return blocked; }
    void SetSaveBlocked(bool on) override { blocked = on; }

    void SetOptions(const EuchreGameData& data) { data.Write(block, sizeof block); }
    // Runs the cued states until the flow waits for a human or the standings.
    void Run(int limit = 5000) {
        while (cued && limit-- > 0) {
            cued = false;
            current = next;
            game.RunState(current);
        }
    }
    // A new hand dealt by `dealer`; the flow stops before the up card is turned.
    void StartHand(int dealer) {
        next = EUCHRE_STATE_START_HAND;
        cued = true;
        while (cued && next != EUCHRE_STATE_TURN_UP) {
            cued = false;
            current = next;
            game.RunState(current);
        }
        game.dealer = game.GetPlayer(dealer);
        game.SetTurn(dealer);
    }
    // The seat's five cards become these, swapped with whichever cards held them.
    void GiveHand(int seat, const std::vector<std::string>& cards) {
        EuchreHand& hand = game.GetPlayer(seat)->hand;
        for (size_t i = 0; i < cards.size(); ++i) Place(hand.GetCard(static_cast<int>(i)), CardOf(cards[i]));
        Refile();
    }
    // The card turned up next.
    void SetUpCard(const std::string& card) {
        Place(game.GetDeck().GetCard(3), CardOf(card));
        Refile();
    }
    // On to the first bid.
    void TurnUp() {
        cued = true;
        Run();
    }
    void Bid(int value, bool alone = false) {
        game.SendChooseTrump(value, alone);
        Run();
    }
    // The current player's card.
    void Play(const std::string& card) {
        EuchreHand& hand = game.currentPlayer->hand;
        const EuchreCard* found = hand.FindPackedCard(CardOf(card));
        ASSERT_TRUE(found) << card;
        game.SendPlay(hand.IndexOf(found));
        Run();
    }
    void Continue() {
        cued = true;
        Run();
    }
    std::vector<int> Situations() const {
        std::vector<int> ids;
        for (const LineRequest& line : lines)
            ids.push_back(line.m_nSituation >= 0 ? line.m_nSituation : line.m_nGeneralSituation);
        return ids;
    }

    uint8_t block[EUCHRE_GAME_DATA_SIZE] = {};
    bool human[4] = {};
    int next = 0;
    int current = -1;
    bool cued = false;
    std::string plaques[4];
    std::vector<std::string> plaqueLog;  // "seat:text", empty texts left out
    bool Shown(int seat, const std::string& text) const {
        for (const std::string& entry : plaqueLog)
            if (entry == std::to_string(seat) + ":" + text) return true;
        return false;
    }
    std::vector<int> bidDialogs;
    std::vector<LineRequest> lines;
    std::vector<std::string> messages;
    int standings = 0;
    bool lastStandingsOver = false;
    std::vector<int> cuedSounds;
    CardCode pile = EMPTY_CARD;
    bool trayShown = false;
    bool trayOkay = false;
    bool saveEnabled = false;
    int profileSaves = 0;
    bool blocked = false;
    Euchre_Game game{*this};

private:
    void Place(EuchreCard* slot, uint8_t packed) {
        Euchre_Deck& deck = game.GetDeck();
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
            if (deck.GetCard(i)->GetPackedCard() == packed) {
                deck.GetCard(i)->SetPackedCard(slot->GetPackedCard());
                slot->SetPackedCard(packed);
                return;
            }
    }
    void Refile() {
        for (int seat = 0; seat < 4; ++seat) {
            EuchreHand& hand = game.GetPlayer(seat)->hand;
            std::vector<EuchreCard*> cards;
            for (int i = 0; i < hand.Size(); ++i) cards.push_back(hand.GetCard(i));
            hand.Clear();
            for (EuchreCard* card : cards) hand.AddCard(card, false, true);
        }
    }
};

}  // namespace euchre_test
