// The debugging deal of a card game: after the shuffle, settings keys named by the game and
// "SouthHand", "WestHand", "NorthHand", "EastHand" and "Dealer" lay out the deal, and the deal
// is written to the diagnostic log in the same "key=value" form, so it can be pasted back into
// the settings file. Each game places the cards by its own rules.
#pragma once

#include <string>

#include "shell/card/cardcode.h"
#include "shell/card/cardset.h"

class VIniFile;

class CardDebugDeal {
public:
    // Characters of a card text read from a hand key.
    static constexpr int kHandTextSize = 255;
    // The most cards a hand of PlaceNamedCards may hold.
    static constexpr int kMaxHandSize = 52;

    // `game` begins every key: "Hearts" reads "HeartsSouthHand" ... "HeartsDealer".
    explicit CardDebugDeal(const char* game);

    // False when the program has no settings file: nothing is read.
    bool HasSettings() const { return m_pSettings != nullptr; }
    // The game's key with this ending ("DrawPile"), or of a seat's hand (seats 0 to 3, South
    // first and then clockwise).
    std::string GetKey(const char* ending) const { return m_game + ending; }
    std::string GetHandKey(int seat) const;
    // The key's text, at most `size` characters; empty when it is missing.
    std::string ReadText(const std::string& key, int size = kHandTextSize) const;
    std::string ReadHand(int seat) const { return ReadText(GetHandKey(seat)); }
    // The "Dealer" key, `current` when it is missing. The dealer indexes the seats and goes
    // into saved games: a value that is not a seat is logged and `current` is kept.
    int ReadDealer(int current, int seats) const;

    // Tokens 0 to count - 1 of a card text into `cards`: a token that is not a card of the
    // 52-card pack, or one already in `named`, gives EMPTY_CARD; the others join `named`.
    static void ReadCards(const std::string& text, CardCode* cards, int count, CardSet* named);

    // Each card the text names comes into hands[seat] in exchange for one of the seat's cards the
    // text does not name, swapped out of the other hand that holds it, so the pack stays whole
    // and every hand (handSize cards, packed from the front) keeps its size. A token that is not
    // a card of the pack, a card named before (in this text or in `placed`, an earlier seat's),
    // or one no other hand holds leaves its slot to the deal; the cards placed join `placed`.
    // Each hand a card leaves, and the seat's own, is sorted with `trump`.
    static void PlaceNamedCards(const std::string& text, CardCode* const* hands, int seats, int handSize,
                                int seat, int trump, CardSet& placed);

    // "SUMMARY: HANDS:", the title of the logged deal.
    static void LogTitle();
    // "<key>=" and each card's text followed by a space, empty slots left out; the game may
    // name its cards its own way.
    void LogCards(const std::string& key, const CardCode* cards, int count,
                  std::string (*cardText)(CardCode) = &CardText) const;
    void LogHand(int seat, const CardCode* cards, int count,
                 std::string (*cardText)(CardCode) = &CardText) const {
        LogCards(GetHandKey(seat), cards, count, cardText);
    }
    void LogDealer(int dealer) const;

    // A card's short text ("10H").
    static std::string CardText(CardCode card);

private:
    static bool FetchNamedCard(CardCode* const* hands, int seats, int handSize, int seat, CardCode card,
                               int trump, CardSet keep);

    std::string m_game;
    VIniFile* m_pSettings;
};
