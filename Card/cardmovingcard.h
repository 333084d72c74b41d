// The moving card of a table's animations.
#pragma once

#include <memory>

#include "shell/card/cardcode.h"

// A card display of the table (View, made from the table and its owner): face down, hidden,
// stepping at `pace`.
template <class View, class Table>
std::unique_ptr<View> MakeMovingCardView(Table& table, int owner, int pace) {
    auto card = std::make_unique<View>(table, owner);
    card->m_nCard = FACE_DOWN_CARD;
    card->SetStepInterval(pace);
    card->Hide();
    return card;
}
