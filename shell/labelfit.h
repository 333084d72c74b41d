// A label drawn in one face at the largest of a few sizes at which it fits.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

class kivText;

// Sets `label` in `font` and `colour` at each of `sizes`, largest first, down to and including
// the last, until fits() holds. Returns that size, or 0 when none fits (the label is then at the
// last size).
int32_t FitLabelSize(kivText& label, int32_t font, uint32_t colour, std::span<const int32_t> sizes,
                     const std::function<bool()>& fits);
