/*
 * Builds a deal from text settings and logs deals in the same form. A hand's text is read under
 * its seat key, parsed into cards, and brought about by swaps between hands, never by adding or
 * dropping cards. The set of placed cards can be passed from seat to seat, so a card stays with
 * the first seat that names it and gets it.
 */
#include "Card/carddebugdeal.h"

#include <vector>

#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/inifile.h"

namespace {

const char* const kHandKeyEndings[] = {"SouthHand", "WestHand", "NorthHand", "EastHand"};

}  // namespace

CardDebugDeal::CardDebugDeal(const char* game)
    : m_game(game ? game : ""), m_pSettings(pApp ? pApp->GetSettings() : nullptr) {}

std::string CardDebugDeal::GetHandKey(int seat) const {
    return seat >= 0 && seat < 4 ? GetKey(kHandKeyEndings[seat]) : std::string();
}

std::string CardDebugDeal::ReadText(const std::string& key, int size) const {
    if (!m_pSettings || key.empty() || size <= 0) return {};
    // The extra zeroed byte keeps the text terminated even if all `size` characters are filled.
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    m_pSettings->GetString(key.c_str(), "", text.data(), size);
    return text.data();
}

int CardDebugDeal::ReadDealer(int current, int seats) const {
    if (!m_pSettings) return current;
    const std::string key = GetKey("Dealer");
    const int dealer = m_pSettings->GetInt(key.c_str(), current);
    if (dealer >= 0 && dealer < seats) return dealer;
    DebugLog("%s=%d is not a seat; the dealer stays %d\n", key.c_str(), dealer, current);
    return current;
}

void CardDebugDeal::ReadCards(const std::string& text, CardCode* cards, int count, CardSet* named) {
    for (int n = 0; n < count; n++) {
        // The parser leaves both outputs alone for letters it does not know.
        int rank = 0;
        int suit = 0;
        ParseCardText(text.c_str(), n, &rank, &suit);
        const CardCode card = MakeCard(rank, suit);
        // Checking against `named`, which grows with each card, catches repeats within one text:
        // for "10H 10H" the first slot gets the card and the second EMPTY_CARD.
        const bool fresh = CardSet::IsPackCard(card) && !named->Has(card);
        cards[n] = fresh ? card : EMPTY_CARD;
        if (fresh) named->Add(card);
    }
}

void CardDebugDeal::PlaceNamedCards(const std::string& text, CardCode* const* hands, int seats, int handSize,
                                    int seat, int trump, CardSet& placed) {
    if (seat < 0 || seat >= seats || text.empty() || handSize <= 0 || handSize > kMaxHandSize) return;
    CardCode named[kMaxHandSize] = {};
    CardSet keep = placed;
    ReadCards(text, named, handSize, &keep);
    // What is left are the cards new in this text, including those already held or not fetched
    // yet; FetchNamedCard() must not give these away.
    keep = keep & ~placed;
    for (int n = 0; n < handSize; n++) {
        const CardCode card = named[n];
        if (card == EMPTY_CARD || HasCard(hands[seat], handSize, card)) continue;
        // A card that could not be fetched leaves `keep`, so it is not marked as placed and a
        // later seat may still name it.
        if (!FetchNamedCard(hands, seats, handSize, seat, card, trump, keep)) keep.Remove(card);
    }
    placed = placed | keep;
    // Cards that arrive in bulk are sorted: the computer players rely on the order.
    SortCardsWithTrump(hands[seat], handSize, trump);
}

// Swaps the card out of another seat's hand for one of this seat's cards outside `keep`.
bool CardDebugDeal::FetchNamedCard(CardCode* const* hands, int seats, int handSize, int seat, CardCode card,
                                   int trump, CardSet keep) {
    CardCode* hand = hands[seat];
    int give = -1;
    // The first unprotected card is the one given up. Hands are packed from the front, so the
    // first empty slot ends the search.
    for (int i = 0; i < handSize && hand[i] != EMPTY_CARD && give < 0; i++)
        if (!keep.Has(hand[i])) give = i;
    if (give < 0) return false;
    for (int other = 0; other < seats; other++) {
        CardCode* holder = hands[other];
        const int at = other == seat ? -1 : FindCard(holder, handSize, card);
        if (at < 0) continue;
        // A one-for-one exchange keeps both hand sizes. The holder is sorted here, while the
        // receiving hand is sorted once by PlaceNamedCards() after all its swaps.
        holder[at] = hand[give];
        hand[give] = card;
        SortCardsWithTrump(holder, handSize, trump);
        return true;
    }
    return false;
}

void CardDebugDeal::LogTitle() {
    DebugLog("SUMMARY: HANDS:\n");
}

void CardDebugDeal::LogCards(const std::string& key, const CardCode* cards, int count,
                             std::string (*cardText)(CardCode)) const {
    // The card texts cost more than the rest of a deal; nothing is built for a log that is off.
    if (!DebugLogIsOn()) return;
    std::string line = key + "=";
    for (int i = 0; i < count; i++)
        if (cards[i] != EMPTY_CARD) line += cardText(cards[i]) + " ";
    DebugLog("%s\n", line.c_str());
}

void CardDebugDeal::LogDealer(int dealer) const {
    DebugLog("%sDealer=%d\n", m_game.c_str(), dealer);
}

std::string CardDebugDeal::CardText(CardCode card) {
    char text[CARD_TEXT_SIZE] = {};
    GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}
