// What the page shows, computed by the API and written as the command line
// writes it: each figure the shortest text of the float the model computed
// in the page's unit, each status in the API's words (names.h). Plain
// JavaScript objects (emscripten::val) for the page.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "web/inputs.h"

namespace ridgecal::web {

// Cutoffs, band and the figures at the page's frequency; `messages` holds a
// message per field instead when the input cannot be taken.
emscripten::val evaluate(const PageInput& input);

// A frequency sweep from `from` to `to` GHz in steps of `step` GHz, rows as
// the command line's --from/--to/--step: columns of numbers for the plot
// (NaN where a value has no meaning) and the same rows as the command line's CSV.
emscripten::val sweep(const PageInput& input, const std::string& from, const std::string& to,
                      const std::string& step);

// The design chart: nGap × nWidth cross-sections of the page's guide, ridge
// gap from 2 % to 100 % of the height and ridge width from 2 % to 98 % of the
// width, each point's impedance of `kind` ("pv", "vi", "pi") at infinite
// frequency and its fc20/fc10 (NaN where not known).
emscripten::val designChart(const PageInput& input, int nGap, int nWidth, const std::string& kind);

// The ridge gap for `target` ohms of `kind` at `frequency` GHz (empty text:
// infinite frequency).
emscripten::val synthesize(const PageInput& input, const std::string& kind, const std::string& target,
                           const std::string& frequency);

// The full-wave check: the side-by-side rows, bands, modes, warnings, and
// the index of the TE10 mode among the modes.
emscripten::val fullwaveCheck(const PageInput& input);

// A full-wave mode's |E| over the cross-section on nx × ny points (NaN in
// metal), for a picture; a solve of its own.
emscripten::val modeFieldPicture(const PageInput& input, int mode, int nx, int ny);

}  // namespace ridgecal::web
