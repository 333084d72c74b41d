// A poker table in front of the stand-in room, with helpers that seat players, give them cards
// and money, and run a hand while recording the states it passes.
#pragma once

#include <set>
#include <string>

#include "tests/Card/poker/pokertestroom.h"

namespace poker_test {

// "AS KH 2C": rank 2..9, T, J, Q, K, A and suit C, D, H, S.
inline uint8_t CardByte(const std::string& text) {
    const std::string ranks = "23456789TJQKA";
    const std::string suits = "CDHS";
    return uint8_t((suits.find(text[1]) + 1) << 4 | ranks.find(text[0]));
}

class PokerGameTest : public dravo_test::AppSandboxTest {
protected:
    void SetUpTable(int players, int variation = 12) {
        room.players = players;
        game.Setup();
        game.SetVariation(variation);
        game.NewGame();
    }
    // The seat's row holds these deck cards, the first given at position 0.
    void GiveCards(int seat, const std::string& cards) {
        PokerPlayer& p = *game.GetPlayer(seat);
        p.hand->RemoveAll();
        for (size_t at = 0; at + 1 < cards.size(); at += 3) {
            PokerCard* card = game.GetDeck().FindCard(CardByte(cards.substr(at, 2)));
            ASSERT_NE(card, nullptr) << cards.substr(at, 2);
            p.hand->AddToEnd(card);
        }
    }
    // Runs the running hand to its end, answering dialogs; records the flow's states.
    bool RunHand() {
        for (int i = 0; i < 20000; ++i) {
            if (!game.IsHandRunning()) return true;
            const bool stepped = game.StepHand();
            if (game.GetRunningScript() == &game.GetPlayScript())
                states.insert(game.GetPlayScript().GetState());
            if (stepped) continue;
            if (!game.IsHandRunning()) return true;
            if (!room.AnswerDialog()) return false;
        }
        return false;
    }
    // Runs the deal script alone.
    void RunDeal() {
        game.StartDeal();
        while (game.IsHandRunning() && !DealDone()) game.StepHand();
    }
    bool DealDone() { return game.GetRunningScript() == &game.GetPlayScript(); }

    TestPokerRoom room;
    PokerGame game{&room};
    std::set<int> states;
};

}  // namespace poker_test
