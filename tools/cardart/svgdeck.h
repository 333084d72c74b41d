// A card deck drawn as one SVG document, rasterised card by card with librsvg.
#pragma once

#include <string>

#include "tools/look/picture.h"

typedef struct _RsvgHandle RsvgHandle;

class SvgDeck {
public:
    // How the cards are found in the document. Grid: thirteen columns (ace to king) by five
    // rows (clubs, diamonds, hearts, spades, then black joker, red joker, back), ids such as
    // "heart_queen". Elements: each card is an element whose box is its card, ids such as
    // "queen_heart".
    enum class Layout { Grid, Elements };

    SvgDeck() = default;
    ~SvgDeck();
    SvgDeck(const SvgDeck&) = delete;
    SvgDeck& operator=(const SvgDeck&) = delete;

    // inset: pixels left free around an element's box (half an outline the box leaves out).
    bool Open(const std::string& path, Layout layout, double inset);
    const std::string& GetPath() const { return m_path; }

    // The id of a card, suit 1 clubs to 4 spades, rank 1 (ace) to 13; rank 15 is the joker of
    // that colour (suit 2 red, suit 1 black).
    std::string CardId(int suit, int rank) const;
    std::string BackId() const { return "back"; }
    // Draws an element into a width by height picture; false when the element is missing.
    bool Render(const std::string& id, int width, int height, Picture& out);

private:
    bool GridCell(const std::string& id, int& column, int& row) const;

    RsvgHandle* m_handle = nullptr;
    Layout m_layout = Layout::Grid;
    double m_inset = 0;
    double m_width = 0;
    double m_height = 0;
    std::string m_path;
};
