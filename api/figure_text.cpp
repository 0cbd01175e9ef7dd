// Figures and refusals as the front ends write them.
#include "ridgecal/figure_text.h"

#include "ridgecal/names.h"
#include "ridgecal/units.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

namespace ridgecal {
namespace {

// Large enough for any float in shortest form (the largest has 39 digits).
constexpr std::size_t floatText = 64;
// Significant digits that always read back as the same float.
constexpr int floatDigits = 9;

// std::to_chars's shortest form for a standard library without the
// floating-point overloads (Emscripten's): the fewest significant digits
// whose correctly rounded text reads back as the same float, then fixed or
// scientific notation, whichever is shorter, fixed on a tie.
[[maybe_unused]] std::string shortestByPrintf(float value) {
    // Tries one significant digit, then two, and so on, keeping the first count whose correctly
    // rounded text reads back as the same float. For 0.1f, "1e-01" already reads back, so digits
    // stays 1. If no count below floatDigits reads back, the loop runs out with digits equal to
    // floatDigits.
    std::array<char, floatText> text{};
    int digits = 1;
    for (; digits < floatDigits; ++digits) {
        std::snprintf(text.data(), text.size(), "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(text.data(), nullptr) == value) break;
    }
    // Printed again because a loop that ran out has not yet printed at floatDigits. After a break
    // this repeats the same text.
    std::snprintf(text.data(), text.size(), "%.*e", digits - 1, static_cast<double>(value));
    std::string scientific(text.data());
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific.front() == '-';
    std::string mantissa;  // the significant digits alone
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.') mantissa.push_back(scientific[i]);
    }
    std::string fixed = negative ? "-" : "";
    const auto count = static_cast<int>(mantissa.size());
    // A negative exponent puts zeros after the point. For 1.5e-03, mantissa "15" and exponent -3
    // give "0." + "00" + "15" = "0.0015". That is six characters against seven, so fixed wins.
    if (exponent < 0) {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else if (count <= exponent + 1) {
        fixed += mantissa + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        const std::size_t point = static_cast<std::size_t>(exponent) + 1;  // digits before the point
        fixed += mantissa.substr(0, point) + "." + mantissa.substr(point);
    }
    // On equal length the fixed form is taken.
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

// The sweep's figure columns by key, each the FrequencyPoint's value in SI.
using PointValue = std::optional<double> (*)(const FrequencyPoint&);
// One figure column: its key is matched against a SweepColumn's key by sweepFigure. Its value
// reads the point's figure in SI, and is empty where the point has none.
struct FigureColumn {
    std::string_view key;
    PointValue value;
};
// Empty when the point carries no impedances at all. Otherwise the one impedance of the requested
// definition.
std::optional<double> impedanceOf(const FrequencyPoint& p, ImpedanceDefinition d) {
    if (!p.impedance) return std::nullopt;
    return p.impedance->of(d);
}
// Only these eight keys have figures. Any other key gets an empty figure from sweepFigure.
constexpr std::array<FigureColumn, 8> figureColumns{{
    {"frequency", [](const FrequencyPoint& p) -> std::optional<double> { return p.frequency; }},
    {"free_space_wavelength", [](const FrequencyPoint& p) -> std::optional<double> { return p.freeSpaceWavelength; }},
    {"guide_wavelength", [](const FrequencyPoint& p) { return p.guideWavelength; }},
    {"z_pi", [](const FrequencyPoint& p) { return impedanceOf(p, ImpedanceDefinition::powerCurrent); }},
    {"z_vi", [](const FrequencyPoint& p) { return impedanceOf(p, ImpedanceDefinition::voltageCurrent); }},
    {"z_pv", [](const FrequencyPoint& p) { return impedanceOf(p, ImpedanceDefinition::powerVoltage); }},
    {"loss", [](const FrequencyPoint& p) { return p.loss; }},
    {"peak_power", [](const FrequencyPoint& p) { return p.peakPower; }},
}};

// An SI value in the shown unit of a sweep column's quantity, as the
// command line converts it (a loss in dB/m times the metres of its length).
double shownValue(double si, SweepQuantity quantity, const SweepUnits& u) {
    // Frequency goes from Hz to GHz and power from W to kW. Length is divided by the metres of the
    // shown length unit. Loss per metre is multiplied by the metres of the loss's length, so with
    // millimetres (factor 1.0) 0.3554 dB/m stays 0.3554. Impedance is already in ohms and words
    // have no figure, so both pass through unchanged.
    switch (quantity) {
        case SweepQuantity::frequency: return si / units::hertzPerGigahertz;
        case SweepQuantity::length: return si / u.metresPerLength;
        case SweepQuantity::power: return si / units::wattsPerKilowatt;
        case SweepQuantity::loss: return si * u.metresPerLossLength;
        case SweepQuantity::impedance:
        case SweepQuantity::words: break;
    }
    return si;
}

// The closed form's sweep has every column; the full wave's ends at its status.
constexpr std::size_t fullWaveSweepColumns = sweepStatusColumn + 1;

}  // namespace

// Converting the float to double is exact, so the text is rounded from the float's exact binary
// value. For 0.1f with 9 decimals this gives "0.100000001".
std::string fixedText(float value, int decimals) {
#if defined(__cpp_lib_to_chars)
    std::array<char, floatText> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value),
                                      std::chars_format::fixed, decimals);
    // to_chars writes no terminator, so the string is built from the written range.
    return {text.data(), result.ptr};
#else
    // printf's %f is correctly rounded from the exact value too.
    std::array<char, floatText> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, static_cast<double>(value));
    return text.data();
#endif
}

int lengthDecimals(std::string_view lengthUnit) {
    // Any unit other than millimetres takes the inch's decimals.
    return lengthUnit == unitNames::millimetre ? tableDecimals::millimetre : tableDecimals::inch;
}

std::string_view optionWord(Model model) {
    return model == Model::fullWave ? "full-wave" : "closed-form";
}

// The inverse of optionWord, by exact match. Any other spelling or case gives empty.
std::optional<Model> modelOfWord(std::string_view word) {
    for (const Model model : {Model::closedForm, Model::fullWave}) {
        if (word == optionWord(model)) return model;
    }
    return std::nullopt;
}

std::string shortestText(float value) {
#if defined(__cpp_lib_to_chars)
    std::array<char, floatText> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), result.ptr};
#else
    return shortestByPrintf(value);
#endif
}

// Rewrites each "(number unit)" in the refusal's reason whose unit is the refusal's SI unit into
// the shown unit. With a reason "... (0.0254 m)", siPerUnit 0.001 and unit "mm", it becomes "...
// (25.4 mm)". The reason comes back unchanged when either unit is empty.
std::string reasonInUnit(const InvalidInput& refusal, double siPerUnit, std::string_view unit) {
    const std::string& reason = refusal.reason();
    if (refusal.unit().empty() || unit.empty()) return reason;
    const std::string ending = " " + refusal.unit() + ")";
    std::string text;
    std::size_t from = 0;
    // from marks how much of the reason is already copied. Parentheses that are skipped stay in
    // the uncopied tail and are copied unchanged later.
    for (std::size_t open = reason.find('('); open != std::string::npos; open = reason.find('(', open + 1)) {
        const char* const start = reason.c_str() + open + 1;
        char* stop = nullptr;
        const double value = std::strtod(start, &stop);
        const auto after = static_cast<std::size_t>(stop - reason.c_str());
        // Skipped when no number follows the parenthesis, or when the number is not followed by
        // exactly a space, the SI unit and ")".
        if (stop == start || reason.compare(after, ending.size(), ending) != 0) continue;
        text += reason.substr(from, open + 1 - from);
        text += shortestText(static_cast<float>(value / siPerUnit)) + " " + std::string(unit) + ")";
        from = after + ending.size();
    }
    return text + reason.substr(from);
}

// Quoted only when the text holds a comma, quote, CR or LF. Each inner quote is doubled, so a"b
// becomes "a""b".
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string field = "\"";
    for (const char ch : text) {
        if (ch == '"') field.push_back('"');
        field.push_back(ch);
    }
    return field + "\"";
}

// Fields are joined by commas, and each line ends in CRLF.
std::string csvLine(std::span<const std::string> fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += csvField(fields[i]);
    }
    return line + "\r\n";
}

// Millimetres take loss per metre (factor 1.0). Every other length unit takes the
// default-constructed SweepUnits.
SweepUnits sweepUnitsOf(std::string_view lengthUnit) {
    if (lengthUnit == unitNames::millimetre) {
        return {units::metresPerMillimetre, unitNames::millimetre, 1.0, unitNames::decibelsPerMetre};
    }
    return {};
}

std::span<const SweepColumn> sweepColumnsOf(Model model) {
    const std::span<const SweepColumn> all(sweepColumns);
    // The full wave's columns are the prefix up to and including the status column. The closed
    // form takes them all.
    return model == Model::fullWave ? all.first(fullWaveSweepColumns) : all;
}

// The unit follows the heading in parentheses. Word columns, and a unit that is empty, leave the
// heading bare.
std::string sweepHeading(const SweepColumn& column, const SweepUnits& u) {
    std::string_view unit;
    switch (column.quantity) {
        case SweepQuantity::frequency: unit = unitNames::gigahertz; break;
        case SweepQuantity::length: unit = u.length; break;
        case SweepQuantity::impedance: unit = unitNames::ohm; break;
        case SweepQuantity::loss: unit = u.loss; break;
        case SweepQuantity::power: unit = unitNames::kilowatt; break;
        case SweepQuantity::words: break;
    }
    const std::string heading(column.heading);
    return unit.empty() ? heading : heading + " (" + std::string(unit) + ")";
}

// Empty in three cases: the column's key has no figure, the point lacks the figure, or the shown
// value overflows to a non-finite float. A double above the float range becomes infinity and so
// gives an empty cell.
std::optional<float> sweepFigure(const FrequencyPoint& point, const SweepColumn& column, const SweepUnits& u) {
    for (const FigureColumn& f : figureColumns) {
        if (f.key != column.key) continue;
        const std::optional<double> si = f.value(point);
        if (!si) return std::nullopt;
        const auto shown = static_cast<float>(shownValue(*si, column.quantity, u));
        if (!std::isfinite(shown)) return std::nullopt;
        return shown;
    }
    return std::nullopt;
}

std::string_view statusWord(const FrequencyPoint& point, Model model) {
    // The full wave reports its validity, the closed form its band.
    return model == Model::fullWave ? name(point.validity) : name(point.band);
}

// Word columns have no figure and take 0 decimals.
int tableDecimalsOf(const SweepColumn& column, const SweepUnits& u) {
    switch (column.quantity) {
        case SweepQuantity::frequency: return tableDecimals::frequency;
        case SweepQuantity::length: return lengthDecimals(u.length);
        case SweepQuantity::impedance: return tableDecimals::impedance;
        case SweepQuantity::loss: return tableDecimals::loss;
        case SweepQuantity::power: return tableDecimals::power;
        case SweepQuantity::words: break;
    }
    return 0;
}

// One cell per column of sweepColumnsOf(model), so the row lines up with the headings. The first
// column holds the sweep's own coordinate, the status columns hold words, and a missing figure
// leaves an empty cell rather than dropping one.
std::vector<std::string> sweepRowCells(const FrequencyPoint& point, float coordinate, Model model,
                                       const SweepUnits& u) {
    std::vector<std::string> cells;
    for (const SweepColumn& column : sweepColumnsOf(model)) {
        if (column.key == sweepColumns[0].key) {
            cells.push_back(shortestText(coordinate));
        } else if (column.key == sweepColumns[sweepStatusColumn].key) {
            cells.emplace_back(statusWord(point, model));
        } else if (column.key == fullWaveStatusColumn.key) {
            cells.emplace_back(name(point.validity));
        } else if (column.key == closedFormOffColumn.key) {
            cells.emplace_back(name(point.closedFormOff));
        } else {
            const std::optional<float> figure = sweepFigure(point, column, u);
            cells.push_back(figure ? shortestText(*figure) : std::string());
        }
    }
    return cells;
}

ShownUnit shownUnit(FigureUnit unit, bool lossPerFoot) {
    switch (unit) {
        case FigureUnit::loss:
            return lossPerFoot ? ShownUnit{unitNames::decibelsPerFoot, 1.0 / units::metresPerFoot}
                               : ShownUnit{unitNames::decibelsPerMetre, 1.0};
        case FigureUnit::frequency: return {unitNames::gigahertz, units::hertzPerGigahertz};
        case FigureUnit::impedance: return {unitNames::ohm, 1.0};
        case FigureUnit::power: return {unitNames::kilowatt, units::wattsPerKilowatt};
        case FigureUnit::share: return {unitNames::percent, 0.01};
        case FigureUnit::ratio: break;
    }
    return {"", 1.0};
}

}  // namespace ridgecal
