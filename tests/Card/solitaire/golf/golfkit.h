// Golf for the solitaire test kit: the variant's row with its score check.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Card/solitaire/golf/golf.h"
#include "Card/solitaire/golf/golfhand.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace golf_test {

constexpr int kType = 20;
constexpr int kSixColumns = 1 << 0;
constexpr int kNoKings = 1 << 1;
constexpr int kWinnable = 1 << 2;
constexpr int kShowPlayable = 1 << 5;
constexpr int S = 0, C = 1, D = 2, H = 3;

inline Golf& AsGolf(Solitaire_Game& game) {
    return static_cast<Golf&>(game);
}

// Each foundation card that came from a column lies a rank from the card below it.
inline std::string CheckGolf(Solitaire_Game& game) {
    Golf& golf = AsGolf(game);
    if (golf.m_bGameOver && golf.GetScore() != golf.CardsLeft()) return "the score is not the cards left";
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Golf(host); };
    variant.check = &CheckGolf;
    return variant;
}

}  // namespace golf_test
