// What the page shows, computed by the API and written as the command line
// writes it: each figure with the decimals of the command line's table
// (figure_text.h) in the page's unit, each status in the API's words
// (names.h), the sweep's CSV by the library's sweep rows. Plain JavaScript
// objects (emscripten::val) for the page; every result holds `messages`, a
// message per field the input cannot be taken for (empty when it can).
#pragma once

#include <emscripten/val.h>

#include <string>

#include "web/inputs.h"

namespace ridgecal::web {

// The page's design by its model: the cutoffs and the single-mode band, by
// the closed form the full wave's band and the closed form's warnings beside
// them, the figures at the page's frequency, and a frequency sweep from
// `from` to `to` GHz in steps of `step` GHz as the command line's
// --from/--to/--step (all three empty: a range around the band), with its
// CSV. Under the full wave, where the atlas has no figures for the guide,
// `solveOutsideAtlas` asks for a direct solve (about a second: the page's
// worker asks); without it the result says `needsSolve` and holds the band's
// statuses alone.
emscripten::val evaluate(const PageInput& input, const std::string& from, const std::string& to,
                         const std::string& step, bool solveOutsideAtlas);

// The design chart: nGap × nWidth cross-sections of the page's guide, ridge
// gap from 2 % to 100 % of the height and ridge width from 2 % to 98 % of the
// width, each point's impedance of `kind` ("pv", "vi", "pi") at infinite
// frequency and its single-mode bandwidth ratio by the page's model (NaN
// where not known; under the full wave, where the atlas has no figures).
emscripten::val designChart(const PageInput& input, int nGap, int nWidth, const std::string& kind);

// The ridge gap for `target` ohms of `kind` at `frequency` GHz (empty text:
// infinite frequency) by the page's model; under the full wave, direct
// solves where the atlas has no figures (seconds: the page's worker asks).
emscripten::val synthesize(const PageInput& input, const std::string& kind, const std::string& target,
                           const std::string& frequency);

// The full-wave check: the library's rows (the compared figures, the band's
// ratio and the modes) as text, the warnings, and the TE10 mode's index.
emscripten::val fullwaveCheck(const PageInput& input);

// A full-wave mode's |E| over the cross-section, scaled to a largest of 1,
// on nx points across and as many rows as square cells take (NaN in metal),
// with the cross-section's height over its width, for a picture; a solve of
// its own.
emscripten::val modeFieldPicture(const PageInput& input, int mode, int nx);

}  // namespace ridgecal::web
