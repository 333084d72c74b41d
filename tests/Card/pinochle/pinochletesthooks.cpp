#include "tests/Card/pinochle/pinochletesthooks.h"

#include <cstring>

#include "kivlib/platform/platform.h"

namespace pinochle_test {

void MeldAll(PinochlePlayer& player) {
    while (MeldOne(player) > 0) {
    }
    player.meldPoints = static_cast<int16_t>(player.GetGame().ScoreMeldListForPlayer(&player));
}

int MeldOne(PinochlePlayer& player) {
    static const int kOrder[] = {mtRun,         mtAcesAround,    mtKingsAround, mtQueensAround,
                                 mtJacksAround, mtRoyalMarriage, mtPinochle,    mtDix};
    const PinochleGame& game = player.GetGame();
    const int before = game.ScoreMeldListForPlayer(&player);
    for (int type : kOrder)
        if (player.TakeMeld(type, NOSUIT)) return game.ScoreMeldListForPlayer(&player) - before;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (player.TakeMeld(mtMarriage, suit)) return game.ScoreMeldListForPlayer(&player) - before;
    return 0;
}

DriverHooks::DriverHooks(int gameType, int32_t seed) : m_random(seed) {
    PinochleGameData data;
    data.m_nGameType = gameType;
    data.Write(m_block, sizeof m_block);
}

int DriverHooks::ShowMessageBox(const char* text, const char* caption, unsigned style) {
    ++m_nMessages;
    return style == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
}

int DriverHooks::ChooseBid(PinochleGame& game, int player) {
    if (!m_bids.empty()) {
        const int bid = m_bids.front();
        m_bids.pop_front();
        return bid < 0 ? 0 : bid;
    }
    const int cap = game.GetGameType() == PGT_DOUBLEPACK ? 1200 : 400;
    if (game.highBid + 10 > cap || m_random.GetRandom(2) == 0) return 0;
    return game.highBid + 10 * (1 + static_cast<int>(m_random.GetRandom(3)));
}

int DriverHooks::ChooseTrump(PinochleGame& game, int player) {
    if (!m_trumps.empty()) {
        const int suit = m_trumps.front();
        m_trumps.pop_front();
        return suit;
    }
    return 1 + static_cast<int>(m_random.GetRandom(4));
}

PinochleCard* DriverHooks::ChooseCard(PinochleGame& game, int player) {
    PinochleHand& hand = *game.GetPlayer(player)->hand;
    PinochleCard* legal[20];
    int n = 0;
    for (int i = 0; i < hand.Size() && n < 20; ++i) {
        int reason = 0;
        if (game.MayPlay(hand.CardAt(i), &reason)) legal[n++] = hand.CardAt(i);
    }
    return n ? legal[m_random.GetRandom(static_cast<uint32_t>(n))] : nullptr;
}

bool RunSteps(PinochleGame& game, int limit) {
    for (int i = 0; i < limit; ++i)
        if (!game.Step()) return true;
    return false;
}

std::string DeckText(bool doublePack, const char* first) {
    PinochleDeck pack(doublePack);
    std::string text = first;
    for (const char* t = first; t && *t;) {
        int rank = 0;
        int suit = 0;
        CardOf(t, &rank, &suit);
        for (int i = 0; i < pack.Size(); ++i)
            if (pack.CardAt(i)->rank == rank && pack.CardAt(i)->suit == suit && !pack.CardAt(i)->selected) {
                pack.CardAt(i)->selected = true;
                break;
            }
        t = std::strchr(t, ' ');
        if (t) ++t;
    }
    for (int i = 0; i < pack.Size(); ++i) {
        if (pack.CardAt(i)->selected) continue;
        char card[CARD_TEXT_SIZE];
        GetCardText(card, pack.CardAt(i)->rank, pack.CardAt(i)->suit, false);
        if (!text.empty()) text += ' ';
        text += card;
    }
    return text;
}

void CardOf(const char* text, int* rank, int* suit) {
    PinochleGame::ParseStackedCard(text, rank, suit);
}

void GiveHand(PinochleGame& game, int player, const char* text) {
    PinochlePlayer* p = game.GetPlayer(player);
    for (const char* t = text; t && *t;) {
        int rank = 0;
        int suit = 0;
        CardOf(t, &rank, &suit);
        for (int i = 0; i < game.deck->Size(); ++i) {
            PinochleCard* card = game.deck->CardAt(i);
            if (card->rank == rank && card->suit == suit && !card->owner && card != game.trumpCard) {
                card->owner = p;
                p->hand->InsertSorted(card);
                break;
            }
        }
        t = std::strchr(t, ' ');
        if (t) ++t;
    }
}

void SetUpTable(PinochleGame& game, int trump) {
    game.Setup();
    game.NewGame();
    for (int i = 0; i < 4; ++i) game.GetPlayer(i)->ResetForHand();
    game.deck->SetDealIndex(-1);
    game.trickNumber = 1;
    game.trumpSuit = static_cast<int16_t>(trump);
    game.trumpChosen = true;
    game.dealer = 3;
    game.leader = 0;
    game.currentPlayer = 0;
}

}  // namespace pinochle_test
