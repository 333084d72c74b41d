// Cards written as text in tests: "QS" is the queen of spades, "10H" the ten of hearts, "-" an
// empty slot, and a space-separated text a row of cards.
#pragma once

#include <string>
#include <vector>

#include "shell/card/cardcode.h"

namespace dravo_test {

// Games that count the ace low read "AS" as rank 1.
enum class Aces { High, Low };

// One card; "" and "-" are EMPTY_CARD, and so is a token that is not a card.
inline CardCode CardFromText(const std::string& token, Aces aces = Aces::High) {
    if (token.empty() || token == "-") return EMPTY_CARD;
    int rank = 0;
    int suit = 0;
    ParseCardText(token.c_str(), 0, &rank, &suit);
    if (rank == 0) return EMPTY_CARD;
    return MakeCard(aces == Aces::Low && rank == ACEHIGH ? 1 : rank, suit);
}

// The cards of a text up to its first token that is neither a card nor "-".
inline std::vector<CardCode> CardsFromText(const std::string& text, Aces aces = Aces::High) {
    std::vector<CardCode> cards;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string token = text.substr(start, end - start);
        const CardCode card = CardFromText(token, aces);
        if (card == EMPTY_CARD && token != "-") break;
        cards.push_back(card);
        start = end + 1;
    }
    return cards;
}

// Fills a row of slots from a text, the slots after its cards empty.
inline void SetCardsFromText(CardCode* slots, int count, const std::string& text, Aces aces = Aces::High) {
    ClearCards(slots, count);
    int i = 0;
    for (CardCode card : CardsFromText(text, aces))
        if (i < count) slots[i++] = card;
}

// The cards as text, separated by spaces; empty slots show as "-" or are left out.
inline std::string CardsText(const CardCode* cards, int count, bool showEmpty = true) {
    std::string text;
    for (int i = 0; i < count; i++) {
        std::string name = "-";
        if (cards[i] != EMPTY_CARD) {
            char buffer[CARD_TEXT_SIZE] = {};
            GetCardText(buffer, GetRank(cards[i]), GetSuit(cards[i]), false);
            name = buffer;
        } else if (!showEmpty) {
            continue;
        }
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

inline std::string CardsText(const std::vector<CardCode>& cards, bool showEmpty = true) {
    return CardsText(cards.data(), static_cast<int>(cards.size()), showEmpty);
}

}  // namespace dravo_test
