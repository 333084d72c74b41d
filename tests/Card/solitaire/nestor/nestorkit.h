// Nestor for the solitaire test kit: the variant's row with the pairs a player can click and
// its own invariants.
#pragma once

#include <string>
#include <vector>

#include "Card/solitaire/nestor/nestor.h"
#include "Card/solitaire/nestor/nestorhand.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/kit/solkit.h"

namespace nestor_test {

// Gives the shared test kit what it needs to run Nestor: a way to create the game, a check on its
// state and the clicks that remove cards. Variant bundles these as function pointers, and the
// kit's tables and random player call them on whatever position is in play. The option constants
// are single bits, so tests combine them with a bitwise or.
constexpr int kType = 23;
constexpr int kFourReserve = 1 << 0;
constexpr int kWinnable = 1 << 1;
constexpr int kShowPlayable = 1 << 5;

// The cast is unchecked, so the game passed in must really be a Nestor.
inline Nestor& AsNestor(Solitaire_Game& game) {
    return static_cast<Nestor&>(game);
}

// Compares the top cards of piles 0 through the last reserve and skips empty piles. Each pair is
// listed in both orders, since either card may be clicked first: three tops of one rank give six
// entries.
inline std::vector<std::array<SolCard*, 2>> Removals(Solitaire_Game& game) {
    std::vector<SolCard*> tops;
    for (int p = 0; p <= kNestorLastReserve; ++p)
        if (SolCard* top = game.GetHand(p)->GetTopCard()) tops.push_back(top);
    std::vector<std::array<SolCard*, 2>> removals;
    for (SolCard* a : tops)
        for (SolCard* b : tops)
            if (a != b && a->GetRank() == b->GetRank()) removals.push_back({a, b});
    return removals;
}

// The foundation holds pairs of equal rank, counted by the score.
inline std::string CheckNestor(Solitaire_Game& game) {
    // An empty string means the state is good. Cards are compared two by two from the bottom, 0
    // with 1 and 2 with 3, which works because a pair goes home as neighbours.
    SolHand* home = game.GetHand(kNestorFoundation);
    if (game.m_nScore != home->Size()) return "the score is not the foundation's count";
    if (home->Size() % 2 != 0) return "half a pair is home";
    for (int i = 0; i + 1 < home->Size(); i += 2)
        if (home->GetCard(i)->GetRank() != home->GetCard(i + 1)->GetRank())
            return "a pair of two ranks is home";
    return "";
}

inline sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Nestor(host); };
    variant.check = &CheckNestor;
    variant.removals = &Removals;
    return variant;
}

}  // namespace nestor_test
