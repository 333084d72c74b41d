// The card tables' felts: a lit baize with a fine nap and a dark rail round the edge, the
// patterned tables a player may choose, and the small previews of the backgrounds dialog.
#pragma once

#include "tools/look/palette.h"
#include "tools/look/picture.h"

// The ordinary table in the project's green, and the replay table in deep blue.
Picture DrawTableFelt(const look::Colour& felt, const look::Colour& light, int width, int height);

// The patterns of the other tables, each on the same lit cloth inside the same rail.
enum class TableStyle {
    Felt,
    Starry,
    Stripes,
    Wavy,
    Checkered,
    Dots,
    Sky,
    Ripples,
    Metal,
    Sunburst,
    Lines,
    Dust,
    Leopard,
    Deck,
    Jazz,
    Branches,
    Northwest,
    Streetwise,
    Shell
};
struct TableDesign {
    int number;
    TableStyle style;
    look::Colour base, light, accent;
};
Picture DrawTableBackground(const TableDesign& design, int width, int height);
// The random row's preview: a table with a question mark on it.
Picture DrawRandomTablePreview(int width, int height);
// An area-averaged copy at the smaller size.
Picture ShrinkPicture(const Picture& in, int width, int height);
