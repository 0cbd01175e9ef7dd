// The band design panel's inputs as typed, read into the library's
// BandRequest as the command line's `design` reads its options: the band's
// edges and "At" as floats in GHz, the impedance a float in ohms, the margins
// doubles, the envelope's lengths floats in the page's unit, the wall the
// page's. An empty field is the library's default (infinite frequency for
// "At", free for an envelope length). A value the page or the library cannot
// take is a message keyed by the panel's field ("bandFrom"), in the words of
// the library's refusal with its numbers in the field's unit.
#pragma once

#include <string>
#include <string_view>

#include "web/inputs.h"

namespace ridgecal::web {

// What the panel holds, as typed.
struct BandInput {
    std::string from;        // GHz, F1
    std::string to;          // GHz, F2
    std::string impedance;   // ohm
    std::string kind;        // "pv", "pi" or "vi"; empty: the library's default
    std::string at;          // GHz; empty: infinite frequency
    std::string marginLow;   // F1 / fc10 at least; empty: the library's default
    std::string marginHigh;  // F2 / second mode at least
    std::string ridges;      // "double", "single" or "both"; empty: the library's default
    std::string width;       // the envelope, in the page's unit; each empty when free
    std::string height;
    std::string maxWidth;
    std::string maxHeight;
    std::string minGap;
    std::string minRidgeWidth;
    std::string objective;   // "power", "loss" or "width"; empty: the library's default
    std::string count;       // designs shown; empty: the library's default
};

// The panel's labels for the ridge choices and the objectives, beside the
// library's words for them (the command line's --ridges, --maximize, --minimize).
template <typename T>
struct LabelledWord {
    std::string_view word;  // "both"
    const char* label;      // "double and single"
    T value;
};
inline constexpr LabelledWord<RidgeChoice> ridgeWords[] = {
    {spellingOf(RidgeChoice::doubleRidge), "double", RidgeChoice::doubleRidge},
    {spellingOf(RidgeChoice::singleRidge), "single", RidgeChoice::singleRidge},
    {spellingOf(RidgeChoice::both), "double and single", RidgeChoice::both},
};
inline constexpr LabelledWord<BandObjective> objectiveWords[] = {
    {spellingOf(BandObjective::peakPower), "most peak power at F1", BandObjective::peakPower},
    {spellingOf(BandObjective::loss), "least loss over the band", BandObjective::loss},
    {spellingOf(BandObjective::width), "narrowest guide", BandObjective::width},
};

// The request read from the panel, with the page's units and a message per
// field it cannot be taken for (none when ok()).
struct BandRead {
    BandRequest request;
    SweepUnits units;
    FieldMessages messages;
    bool ok() const { return messages.empty(); }
};

// Reads the panel and the page's unit and wall, and validates the request.
BandRead bandRequestOf(const PageInput& page, const BandInput& band);

}  // namespace ridgecal::web
