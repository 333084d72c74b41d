/*
 * Reads a deck of cards from one SVG document with librsvg and rasterises single cards from it
 * through cairo. Open loads the document and must succeed before Render can draw; CardId turns a
 * suit and rank into the element id that Render expects. In the Grid layout a card's box is
 * computed from its place on a sheet of 13 columns and 5 rows, in the Elements layout it is asked
 * from librsvg. Either box is stretched onto the whole target, less the inset for Elements.
 */
#include "tools/cardart/svgdeck.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>

namespace {

const char* const kGridSuits[] = {"club", "diamond", "heart", "spade"};
const char* const kRanks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};

}  // namespace

SvgDeck::~SvgDeck() {
    // Also covers a document that loaded but was refused by Open for having no size.
    if (m_handle) g_object_unref(m_handle);
}

bool SvgDeck::Open(const std::string& path, Layout layout, double inset) {
    GError* error = nullptr;
    // librsvg reads gzip-compressed documents as they are.
    m_handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!m_handle) {
        std::fprintf(stderr, "cardart: cannot read %s: %s\n", path.c_str(), error ? error->message : "?");
        if (error) g_error_free(error);
        return false;
    }
    if (!rsvg_handle_get_intrinsic_size_in_pixels(m_handle, &m_width, &m_height) || m_width <= 0 ||
        m_height <= 0) {
        std::fprintf(stderr, "cardart: %s has no size\n", path.c_str());
        return false;
    }
    m_layout = layout;
    m_inset = inset;
    m_path = path;
    return true;
}

// Ranks run from 1 for the ace to 13 for the king, with 15 for a joker; suits run from 1. Suit 3,
// rank 12 gives "heart_queen" or "queen_heart".
std::string SvgDeck::CardId(int suit, int rank) const {
    if (rank == 15) {
        const bool red = suit == 2 || suit == 3;
        if (m_layout == Layout::Grid) return red ? "joker_red" : "joker_black";
        return red ? "red_joker" : "black_joker";
    }
    const std::string s = kGridSuits[suit - 1];
    const std::string r = kRanks[rank - 1];
    return m_layout == Layout::Grid ? s + "_" + r : r + "_" + s;
}

bool SvgDeck::GridCell(const std::string& id, int& column, int& row) const {
    if (id == "joker_black" || id == "joker_red" || id == "back") {
        row = 4;
        column = id == "joker_black" ? 0 : id == "joker_red" ? 1 : 2;
        return true;
    }
    for (row = 0; row < 4; ++row) {
        for (column = 0; column < 13; ++column)
            if (id == std::string(kGridSuits[row]) + "_" + kRanks[column]) return true;
    }
    return false;
}

bool SvgDeck::Render(const std::string& id, int width, int height, Picture& out) {
    if (!m_handle) return false;
    const std::string ref = "#" + id;
    if (!rsvg_handle_has_sub(m_handle, ref.c_str())) return false;

    // The card's box in document units, and the target box it is stretched onto.
    RsvgRectangle box;
    double left = 0, top = 0, right = width, bottom = height;
    RsvgRectangle document{0, 0, m_width, m_height};
    if (m_layout == Layout::Grid) {
        int column, row;
        if (!GridCell(id, column, row)) return false;
        // For "heart_queen", column 11 and row 2, the box starts at 11/13 of the width and 2/5 of
        // the height.
        box = {column * m_width / 13, row * m_height / 5, m_width / 13, m_height / 5};
    } else {
        RsvgRectangle ink, logical;
        if (!rsvg_handle_get_geometry_for_layer(m_handle, ref.c_str(), &document, &ink, &logical, nullptr) ||
            logical.width <= 0 || logical.height <= 0)
            return false;
        box = logical;
        left = top = m_inset;
        right -= m_inset;
        bottom -= m_inset;
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Cairo applies these to a point in reverse order: the box's corner moves to the origin, is
    // scaled, then shifted by the inset.
    cairo_translate(cr, left, top);
    cairo_scale(cr, (right - left) / box.width, (bottom - top) / box.height);
    cairo_translate(cr, -box.x, -box.y);
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_layer(m_handle, cr, ref.c_str(), &document, &error);
    if (error) {
        std::fprintf(stderr, "cardart: %s in %s: %s\n", id.c_str(), m_path.c_str(), error->message);
        g_error_free(error);
    }
    cairo_destroy(cr);
    // Pending drawing must reach the surface's memory before its pixels are read.
    cairo_surface_flush(surface);
    if (drawn) {
        CopySurfaceToPicture(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
                             width, height, out);
    }
    cairo_surface_destroy(surface);
    return drawn;
}
