/*
 * Plays the seats of a Pinochle game for the tests, with no room or dialogs behind them. The game
 * asks the hooks for bids, trumps, melds and cards; a queued test answer comes first for bids and
 * trumps, then the computer player if it is switched on, else seeded random or greedy moves.
 * Dialogs opened for the human seat are only recorded in m_nDialog, and ActForHuman later answers
 * the recorded one through the game's Send calls. The remaining helpers prepare the input: deck
 * texts, hands given by name, and a table whose SetUpTable must run before cards are given out.
 */
#include "tests/Card/pinochle/pinochletesthooks.h"

#include <cstring>

#include "kivlib/platform/platform.h"

namespace pinochle_test {

// Repeats MeldOne until it reports no gain, then stores the score of the whole meld list, so
// meldPoints holds the total and not just the last meld.
void MeldAll(PinochlePlayer& player) {
    while (MeldOne(player) > 0) {
    }
    player.meldPoints = static_cast<int16_t>(player.GetGame().ScoreMeldListForPlayer(&player));
}

int MeldOne(PinochlePlayer& player) {
    // The first meld taken ends the search, so this order decides which one wins when the same
    // cards could serve several.
    static const int kOrder[] = {mtRun,         mtAcesAround,    mtKingsAround, mtQueensAround,
                                 mtJacksAround, mtRoyalMarriage, mtPinochle,    mtDix};
    const PinochleGame& game = player.GetGame();
    const int before = game.ScoreMeldListForPlayer(&player);
    for (int type : kOrder)
        if (player.TakeMeld(type, NOSUIT)) return game.ScoreMeldListForPlayer(&player) - before;
    // Plain marriages are tried last and once per suit, since they are the one type here that
    // needs a suit named.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (player.TakeMeld(mtMarriage, suit)) return game.ScoreMeldListForPlayer(&player) - before;
    return 0;
}

// Lists the cards one copy of the meld needs, selects a matching card for each in the hand, and
// leaves the decision to TakeMeld. A missing card does not stop it: TakeMeld then sees a smaller
// selection.
bool PickAndMeld(PinochlePlayer& player, int type, int suit) {
    const PinochleGame& game = player.GetGame();
    const int t = game.trumpSuit;
    int ranks[5] = {};
    int suits[5] = {};
    int n = 0;
    switch (type) {
        case mtDix:
            // The comma runs the rank store first, so both stores use the same n before it moves
            // on.
            ranks[n] = NINE, suits[n++] = t;
            break;
        case mtPinochle:
            ranks[n] = QUEEN, suits[n++] = SPADES;
            ranks[n] = JACK, suits[n++] = DIAMONDS;
            break;
        case mtAcesAround:
        case mtKingsAround:
        case mtQueensAround:
        case mtJacksAround: {
            const int rank = type == mtAcesAround     ? ACEHIGH
                             : type == mtKingsAround  ? KING
                             : type == mtQueensAround ? QUEEN
                                                      : JACK;
            for (int s = CLUBS; s <= SPADES; ++s) ranks[n] = rank, suits[n++] = s;
            break;
        }
        case mtMarriage:
        case mtRoyalMarriage:
            // Only a plain marriage reads the suit argument; the royal one takes trump, which is
            // why callers can pass NOSUIT for it.
            ranks[n] = KING, suits[n++] = type == mtMarriage ? suit : t;
            ranks[n] = QUEEN, suits[n++] = type == mtMarriage ? suit : t;
            break;
        case mtRun:
            for (int rank : {ACEHIGH, TEN, KING, QUEEN, JACK}) ranks[n] = rank, suits[n++] = t;
            break;
        default:
            return false;
    }
    // Cards left selected from before would otherwise join this meld's selection.
    player.ClearCardSelection();
    const int meldClass = GetPinochleMeldClass(type);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < player.hand->Size(); ++k) {
            PinochleCard* card = player.hand->CardAt(k);
            // Only use in this meld's own class rules a card out, so one already melded in another
            // class can be picked again.
            if (card->rank == ranks[i] && card->suit == suits[i] && !card->IsUsedInClass(meldClass) &&
                !card->selected) {
                card->SetSelected(true);
                break;
            }
        }
    }
    const bool taken = player.TakeMeld(type, suit);
    player.ClearCardSelection();
    return taken;
}

int PickAndMeldOne(PinochlePlayer& player) {
    static const int kOrder[] = {mtRun,         mtAcesAround,    mtKingsAround, mtQueensAround,
                                 mtJacksAround, mtRoyalMarriage, mtPinochle,    mtDix};
    const PinochleGame& game = player.GetGame();
    const int before = game.ScoreMeldListForPlayer(&player);
    for (int type : kOrder)
        if (PickAndMeld(player, type, NOSUIT)) return game.ScoreMeldListForPlayer(&player) - before;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (PickAndMeld(player, mtMarriage, suit)) return game.ScoreMeldListForPlayer(&player) - before;
    return 0;
}

bool ActForHuman(PinochleGame& game, DriverHooks& hooks) {
    PinochlePlayer& human = *game.GetPlayer(0);
    const int dialog = hooks.m_nDialog;
    // Cleared before the answer is sent, so a dialog the game opens during the send stays recorded
    // for the next call.
    hooks.m_nDialog = DIALOG_NONE;
    switch (dialog) {
        case DIALOG_BID: {
            const int bid = hooks.ChooseBid(game, 0);
            // A choice that does not beat the standing bid goes out as a pass: with highBid 250, a
            // queued 250 is sent as 0.
            game.SendBid(bid > game.highBid ? bid : 0);
            return true;
        }
        case DIALOG_TRUMP:
            game.SendMove(GMPI_CHOOSETRUMP, hooks.ChooseTrump(game, 0));
            return true;
        case DIALOG_MELD:
            while (PickAndMeldOne(human) > 0) {
            }
            human.meldPoints = static_cast<int16_t>(game.ScoreMeldListForPlayer(&human));
            game.SendMeld(&human);
            return true;
        case DIALOG_MELD_AFTER_TRICK:
            // At most one meld is taken here, and the box is closed even if there was none.
            PickAndMeldOne(human);
            game.FinishMeldAfterTrick();
            return true;
        default:
            break;
    }
    if (game.currentPlayer == 0 && game.waitingForHuman && !human.cardPlayed && game.trickNumber > 0) {
        PinochleCard* card = hooks.ChooseCard(game, 0);
        if (!card) return false;
        game.SendPlay(PinochleGame::EncodeCard(card), human.hand->IndexOf(card));
        return true;
    }
    return false;
}

// The game reads its settings from m_block, so the game type is written there in the record's own
// format.
DriverHooks::DriverHooks(int gameType, int32_t seed) : m_random(seed) {
    PinochleGameData data;
    data.m_nGameType = gameType;
    data.Write(m_block, sizeof m_block);
}

int DriverHooks::ShowMessageBox(const char* text, const char* caption, unsigned style) {
    ++m_nMessages;
    m_lastMessage = text ? text : "";
    return style == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
}

int DriverHooks::ChooseBid(PinochleGame& game, int player) {
    if (!m_bids.empty()) {
        const int bid = m_bids.front();
        m_bids.pop_front();
        return bid < 0 ? 0 : bid;
    }
    if (m_bUseAI) return m_ai.ChooseBid(game, player);
    const int cap = game.GetGameType() == PGT_DOUBLEPACK ? 1200 : 400;
    // The cap tests only the lowest raise. In a single pack at 390 the bid may be 400, 410 or 420;
    // at 400 it passes without a random draw.
    if (game.highBid + 10 > cap || m_random.GetRandom(2) == 0) return 0;
    return game.highBid + 10 * (1 + static_cast<int>(m_random.GetRandom(3)));
}

int DriverHooks::ChooseTrump(PinochleGame& game, int player) {
    if (!m_trumps.empty()) {
        const int suit = m_trumps.front();
        m_trumps.pop_front();
        return suit;
    }
    if (m_bUseAI) {
        // Run for its effect on the player: the suit is read from trumpChoice afterwards.
        m_ai.EstimateBid(game, player);
        return game.GetPlayer(player)->trumpChoice;
    }
    return 1 + static_cast<int>(m_random.GetRandom(4));
}

int DriverHooks::FindNextMeld(PinochleGame& game, int player) {
    if (!m_bUseAI) return MeldOne(*game.GetPlayer(player));
    const PinochlePlayer& p = *game.GetPlayer(player);
    const int before = game.ScoreMeldListForPlayer(&p);
    int copies = 0;
    for (int i = 0; i < p.iMeldsInList; ++i) copies += p.meldList[i].count;
    const int points = m_ai.FindNextMeld(game, player);
    int after = 0;
    for (int i = 0; i < p.iMeldsInList; ++i) after += p.meldList[i].count;
    ++m_nMeldsAfterTrick;
    // Checks the computer player's claim against the list: 40 points must raise the score by 40
    // and the copies by one, and 0 must change neither. Only the first error is kept.
    if (m_error.empty() &&
        (game.ScoreMeldListForPlayer(&p) - before != points || after - copies != (points ? 1 : 0)))
        m_error = "a meld after a trick is not one meld worth its points";
    return points;
}

PinochleCard* DriverHooks::ChooseCard(PinochleGame& game, int player) {
    if (m_bUseAI) {
        PinochleCard* card = m_ai.ChooseCard(game, player);
        int reason = 0;
        if (m_error.empty() &&
            (!card || card->owner != game.GetPlayer(player) || !game.MayPlay(card, &reason)))
            m_error = "the computer player chose a card it may not play in trick " +
                      std::to_string(game.trickNumber);
        return card;
    }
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
        // The selected flag marks cards already named, so naming a card twice uses up two copies
        // and the rest of the pack follows without them.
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
            // Owned cards and the turned trump card are passed over; if no free copy is left, the
            // name is skipped silently.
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
    // The fixed values below come after Setup and NewGame so that they are the last word on the
    // table's state.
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
