// The band design panel: the library's designForBand over the panel's
// inputs, written as the command line's `design` table writes it (its
// columns, each figure with the table's decimals in the page's unit, the
// statuses in the library's words), and the limit front the picture draws.
// Plain JavaScript objects for the page; each holds `messages`, a message
// per panel field the input cannot be taken for (empty when it can).
#pragma once

#include <emscripten/val.h>

#include <string>

#include "web/band_inputs.h"

namespace ridgecal::web {

// The panel's choices and defaults, the library's: the impedance kinds, the
// ridge choices and the objectives with their words, the default of each,
// and the margins' and the count's defaults and ranges as text.
emscripten::val bandChoices();

// The messages for the panel's fields alone: what the search would refuse, at once.
emscripten::val bandMessages(const PageInput& page, const BandInput& band);

// The designs for the band (direct solves: seconds, the page's worker asks):
// the status and the notes in the library's words, the columns and each
// row's cells as the command line's table prints them, each row's guide as
// the calculator takes it (every digit of the float, in the page's unit),
// and the requested point for the picture.
emscripten::val designBand(const PageInput& page, const BandInput& band);

// The widest single-mode band against impedance for one ridge type
// ("double" or "single") at the panel's margins, impedance kind and "At",
// its upper edge at the band's (which sets the width and so the peak power);
// the envelope is not read: the limit of what the ridge type can do. The
// impedances in ohms with the target's among them, the band ratio F2/F1 and
// the peak power at its lower edge in kW (NaN where no shape gives the
// impedance). The atlas's lookups alone, no solve; about a second.
emscripten::val bandFront(const PageInput& page, const BandInput& band, const std::string& ridges);

}  // namespace ridgecal::web
