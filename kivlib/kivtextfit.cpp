#include "kivlib/kivtextfit.h"

#include <functional>
#include <string>

#include "kivlib/kivtext.h"
#include "kivlib/platform/textformat.h"

namespace kivtextfit_detail {

// The ellipsis of the single-byte code page, or three full stops in a font without its glyph.
std::string Ellipsis(const kivText& text) {
    constexpr int kEllipsis = 0x85;
    return text.MapCharToGlyph(kEllipsis) != 0 ? std::string(1, char(kEllipsis)) : std::string("...");
}

// Shows `line` of the name whole, or of ever shorter starts of it with the ellipsis, until it
// is narrower than room.
void Fit(kivText& text, const std::string& name, int room,
         const std::function<std::string(const std::string&)>& line) {
    if (room < 0) room = text.GetBoxWidth();
    text.SetText(line(name).c_str());
    if (text.GetTextWidth() < room) return;
    const std::string ellipsis = Ellipsis(text);
    std::string shown = name;
    while (!shown.empty()) {
        shown.pop_back();
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        text.SetText(line(shown + ellipsis).c_str());
        if (text.GetTextWidth() < room) return;
    }
}

}  // namespace kivtextfit_detail

void SetTextFitted(kivText& text, const char* string, int room) {
    kivtextfit_detail::Fit(text, string ? string : "", room, [](const std::string& s) { return s; });
}

void SetNameFitted(kivText& text, const char* format, const char* name, int room) {
    kivtextfit_detail::Fit(text, name ? name : "", room,
                           [format](const std::string& s) { return FormatText(format, {s.c_str()}); });
}
