// How the front ends write the model's figures and the library's refusals
// as text, defined once so that the command line and the web calculator
// print the same digits, units and words: the shortest text of a
// single-precision figure, a table's decimals per quantity, the units'
// names, a model's option word, a refusal's reason in the user's unit, a CSV
// field and line, and the columns and cells of a frequency sweep.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ridgecal/analysis.h"
#include "ridgecal/check.h"
#include "ridgecal/guide.h"
#include "ridgecal/units.h"

namespace ridgecal {

// The shortest text that reads back as the same float ("0.691", "1e-05"):
// the model computes in single precision, and this is every digit it has.
std::string shortestText(float value);

// The float with `decimals` digits after the point, correctly rounded from
// its exact value ("3.2443" for 3.2443216f and 4): a table's figure.
std::string fixedText(float value, int decimals);

// Digits after the point that a table shows of each quantity: what the
// model's accuracy supports, in the unit it is shown in.
namespace tableDecimals {
inline constexpr int frequency = 4;    // GHz
inline constexpr int impedance = 2;    // ohm
inline constexpr int power = 2;        // kW
inline constexpr int loss = 4;         // dB/ft or dB/m
inline constexpr int ratio = 4;        // a bandwidth ratio
inline constexpr int share = 1;        // percent
inline constexpr int sensitivity = 3;  // %/%
inline constexpr int inch = 4;         // a length in inches
inline constexpr int millimetre = 3;   // a length in millimetres
// The full-wave check's figures (each in its shown unit), differences and
// thresholds (percent), and the solver's error estimate (percent).
inline constexpr int checkFigure = 4;
inline constexpr int checkError = 6;
}  // namespace tableDecimals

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

// A table's decimals for a length in the unit named ("in" or "mm").
int lengthDecimals(std::string_view lengthUnit);

// The word a front end takes for a model: "closed-form", "full-wave" (the
// command line's --model, the web page's address).
std::string_view optionWord(Model model);
// The model of a word; empty for a word that names none.
std::optional<Model> modelOfWord(std::string_view word);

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

// One CSV line of fields as RFC 4180 has it: each field by csvField, commas
// between, ended by CRLF.
std::string csvLine(std::span<const std::string> fields);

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

// The unit of a sweep's lengths and of its loss (frequency in GHz,
// impedances in ohms, power in kW): inches and dB/ft, or millimetres and dB/m.
struct SweepUnits {
    double metresPerLength = units::metresPerInch;
    std::string_view length = unitNames::inch;
    double metresPerLossLength = units::metresPerFoot;  // loss in dB per this length
    std::string_view loss = unitNames::decibelsPerFoot;
};
SweepUnits sweepUnitsOf(std::string_view lengthUnit);  // "mm": millimetres and dB/m; else inches

// The columns a sweep has by the model, without the circular-polarization
// ones: by the closed form all of sweepColumns (its status, the full wave's
// word beside it and the figures off); by the full wave up to the status,
// whose words are then the full wave's.
std::span<const SweepColumn> sweepColumnsOf(Model model);

// A column's CSV heading with its unit: "Z(P,I) (ohm)", "loss (dB/ft)", "status".
std::string sweepHeading(const SweepColumn& column, const SweepUnits& units);

// A figure column's value at a point as the float the model computed in the
// column's unit (the frequency column: the point's frequency in GHz); empty
// where it has no meaning, and for a words column.
std::optional<float> sweepFigure(const FrequencyPoint& point, const SweepColumn& column, const SweepUnits& units);

// The status of a point by the model: the closed form's band (name(Band)),
// or the full wave's word (name(Validity)).
std::string_view statusWord(const FrequencyPoint& point, Model model);

// A table's decimals for a column's figures in the units given.
int tableDecimalsOf(const SweepColumn& column, const SweepUnits& units);

// One row of a sweep as text, a cell per column of sweepColumnsOf(model):
// `coordinate` the row's frequency in GHz as shown (rowCoordinate, steps.h),
// each figure the shortest text of sweepFigure (empty where it has none),
// the status by the model, and by the closed form the full wave's word and
// the point's figures off (name(point.closedFormOff): the section's, and the
// loss at the point). Fields as they are, unquoted: csvLine quotes.
std::vector<std::string> sweepRowCells(const FrequencyPoint& point, float coordinate, Model model,
                                       const SweepUnits& units);

}  // namespace ridgecal
