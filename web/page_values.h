// The page's values as JavaScript takes them: a figure as the command
// line's table prints it (fixed decimals, figure_text.h), a plot's column as
// a typed array (NaN where a value has no meaning), and the messages of the
// fields the page cannot take.
#pragma once

#include <emscripten/val.h>

#include <optional>
#include <vector>

#include "web/inputs.h"

namespace ridgecal::web {

// An SI value as the float of the shown unit (si / siPerUnit); empty when
// there is none or it is not finite.
std::optional<float> inUnit(const std::optional<double>& si, double siPerUnit);

// The figure with `decimals` digits after the point; null when there is none.
emscripten::val tableText(const std::optional<float>& value, int decimals);

// The figure for a plot: the float as a double, NaN when there is none.
double plotted(const std::optional<float>& value);

emscripten::val float64Array(const std::vector<double>& values);
emscripten::val float32Array(const std::vector<float>& values);

// { field: message } for the page, and a result that holds only them.
emscripten::val messagesOf(const FieldMessages& messages);
emscripten::val refused(const FieldMessages& messages);

// The names of the units the page shows: length, loss, frequency, impedance, power.
emscripten::val unitNamesOf(const SweepUnits& units);

}  // namespace ridgecal::web
