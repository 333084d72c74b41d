/*
 * Draws the pictures for the Bridge dialogs with Cairo and writes each one as a numbered sprite
 * into a folder. Small helpers build lists of cels in memory: a single cel for a panel or suit
 * chip, and a set made through StateCels for the bid button. WriteBridgeSprites ties picture
 * numbers to those lists, then writes them in table order and stops at the first failure.
 */
#include "tools/bridgeart/bridgeart.h"

#include <cmath>
#include <vector>

#include "Card/bridge/bridgepictures.h"
#include "tools/menuart/drawing.h"

namespace menuart {

namespace {

constexpr int kSymbolSize = 13;
constexpr int kBidWidth = 35;
constexpr int kBidHeight = 19;

// A panel in the dialogs' look: deep blue, a wooden title band, a gold rim.
std::vector<Cel> Panel(int width, int height) {
    return {{Draw(width, height, [&](cairo_t* cr) { DrawDialogFrame(cr, width, height); })}};
}

// A suit on a small cream chip, so that it reads on the dark panels and buttons alike.
std::vector<Cel> SuitSymbol(const char* suit, bool red) {
    return {{Draw(kSymbolSize, kSymbolSize, [&](cairo_t* cr) {
        // The half-pixel inset centres the 1-wide rim on whole pixels: its edges lie at 0.5 and
        // 12.5, so it fills the outermost row and column of the 13-pixel cel without blurring.
        RoundedRect(cr, 0.5, 0.5, kSymbolSize - 1, kSymbolSize - 1, 3);
        SetColour(cr, look::kCream);
        cairo_fill_preserve(cr);
        SetColour(cr, Mix(look::kCream, look::kInk, 0.45));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        Text(cr, suit, kSymbolSize / 2.0, kSymbolSize / 2.0 + 0.5, 11, red ? Colour{190, 24, 36} : look::kInk,
             false);
    })}};
}

// A bid's button: a small rounded key; its label and suit are drawn over it by the dialog.
std::vector<Cel> BidButton() {
    return StateCels([](Look look) {
        return Draw(kBidWidth, kBidHeight, [look](cairo_t* cr) {
            // A pressed key drops one pixel onto its shadow. The face with its rim then ends at 19
            // instead of 18, exactly the cel's height, so a larger drop would be cut off.
            const double lift = look == kPressed ? 1 : 0;
            Colour top = look::kDeepBlueLight, bottom = Mix(look::kDeepBlue, look::kDeepBlueLight, 0.3);
            if (look == kHighlighted)
                top = Mix(look::kDeepBlueLight, look::kCream, 0.25), bottom = look::kDeepBlueLight;
            if (look == kPressed) top = Mix(look::kDeepBlue, look::kInk, 0.3), bottom = look::kDeepBlue;
            // One factor fades shadow, face and rim together; a disabled key's shadow goes from
            // 0.35 to 0.105.
            const double alpha = look == kDisabled ? 0.3 : 1;
            RoundedRect(cr, 1, 1.5, kBidWidth - 1.5, kBidHeight - 1.5, 4);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.35 * alpha);
            cairo_fill(cr);
            RoundedRect(cr, 0.5, 0.5 + lift, kBidWidth - 2, kBidHeight - 2, 4);
            VerticalGradient(cr, lift, kBidHeight - 1 + lift, top, bottom, alpha);
            cairo_fill_preserve(cr);
            SetColour(cr, look == kHighlighted ? look::kGold : Mix(look::kCream, look::kDeepBlue, 0.55),
                      alpha);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        });
    });
}

}  // namespace

// Returns false as soon as one sprite fails; those written before it stay in the folder.
bool WriteBridgeSprites(const std::filesystem::path& folder) {
    const std::vector<Sprite> sprites = {
        {BRIDGE_BIDDING_BOX_VIEW, Panel(203, 270)},
        {BRIDGE_BID_BUTTON_VIEW, BidButton()},
        {BRIDGE_CLUBS_SYMBOL_VIEW, SuitSymbol("\u2663", false)},
        {BRIDGE_DIAMONDS_SYMBOL_VIEW, SuitSymbol("\u2666", true)},
        {BRIDGE_HEARTS_SYMBOL_VIEW, SuitSymbol("\u2665", true)},
        {BRIDGE_SPADES_SYMBOL_VIEW, SuitSymbol("\u2660", false)},
        {BRIDGE_AUCTION_REVIEW_VIEW, Panel(359, 216)},
        {BRIDGE_PLAY_SUMMARY_VIEW, Panel(146, 124)},
    };
    for (const Sprite& sprite : sprites)
        if (!WriteSprite(folder, sprite.number, sprite.cels)) return false;
    return true;
}

}  // namespace menuart
