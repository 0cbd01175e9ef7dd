// How the front ends write the model's figures and the library's refusals
// as text, defined once so that the command line and the web calculator
// print the same digits, units and words: the shortest text of a
// single-precision figure, the units' names, a refusal's reason in the
// user's unit, a CSV field, and the columns of a frequency sweep.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "ridgecal/check.h"
#include "ridgecal/guide.h"

namespace ridgecal {

// The shortest text that reads back as the same float ("0.691", "1e-05"):
// the model computes in single precision, and this is every digit it has.
std::string shortestText(float value);

// The names of the units the front ends read and write (factors in units.h).
namespace unitNames {
inline constexpr std::string_view inch = "in";
inline constexpr std::string_view millimetre = "mm";
inline constexpr std::string_view gigahertz = "GHz";
inline constexpr std::string_view ohm = "ohm";
inline constexpr std::string_view kilowatt = "kW";
inline constexpr std::string_view decibelsPerFoot = "dB/ft";
inline constexpr std::string_view decibelsPerMetre = "dB/m";
inline constexpr std::string_view microInch = "micro-inch";
inline constexpr std::string_view micrometre = "micrometre";
inline constexpr std::string_view percent = "%";
}  // namespace unitNames

// A check row's figure as the front ends show it: frequencies in GHz, power
// in kW, a share in percent, impedances in ohms, a loss in dB/m (dB/ft with
// lossPerFoot, as beside lengths in inches), a ratio as it is.
struct ShownUnit {
    std::string_view name;  // "GHz", "kW", "%", "ohm", "dB/m", ""
    double perShown = 1.0;  // SI per shown unit
};
ShownUnit shownUnit(FigureUnit unit, bool lossPerFoot = false);

// The refusal's reason with every "(<number> <SI unit>)" in it written as
// the shortest float in the user's unit: "must not exceed the height (0.321 in)"
// for siPerUnit 0.0254 and unit "in". Unchanged when unit is empty.
std::string reasonInUnit(const InvalidInput& refusal, double siPerUnit, std::string_view unit);

// A CSV field as RFC 4180 has it: quoted when it holds a comma, a quote or
// a line break, quotes inside doubled.
std::string csvField(std::string_view text);

// What a column of a frequency sweep holds, which decides its unit.
enum class SweepQuantity { frequency, length, impedance, loss, power, words };

struct SweepColumn {
    std::string_view key;      // JSON member name: "z_pi"
    std::string_view heading;  // CSV heading without its unit: "Z(P,I)"
    SweepQuantity quantity;
};

// The columns every answer with a frequency or a band gains from the full
// wave: where a row stands by the full wave's real modes (name(Validity)),
// and the closed form's figures off from the full wave (name(ClosedFormOff)).
inline constexpr SweepColumn fullWaveStatusColumn{"fullwave_status", "full wave", SweepQuantity::words};
inline constexpr SweepColumn closedFormOffColumn{"closed_form_off", "closed form off", SweepQuantity::words};

// The columns of a closed-form frequency sweep in order, as CSV has them;
// the circular-polarization columns, when asked for, go before the status.
inline constexpr std::array<SweepColumn, 11> sweepColumns{{
    {"frequency", "frequency", SweepQuantity::frequency},
    {"free_space_wavelength", "free-space wavelength", SweepQuantity::length},
    {"guide_wavelength", "guide wavelength", SweepQuantity::length},
    {"z_pi", "Z(P,I)", SweepQuantity::impedance},
    {"z_vi", "Z(V,I)", SweepQuantity::impedance},
    {"z_pv", "Z(P,V)", SweepQuantity::impedance},
    {"loss", "loss", SweepQuantity::loss},
    {"peak_power", "peak power", SweepQuantity::power},
    {"status", "status", SweepQuantity::words},
    fullWaveStatusColumn,
    closedFormOffColumn,
}};

// Where the words columns begin in sweepColumns: the status, then the full
// wave's status, then the closed form's figures off.
inline constexpr std::size_t sweepStatusColumn = 8;

}  // namespace ridgecal
