/*
 * Builds the page's result for one design. evaluate reads the input, analyzes the cross-section
 * once, and writes the guide, the band, the full wave's band beside the closed form's and the
 * warnings into one JavaScript object. It then adds the figures at the page's frequency and a
 * frequency sweep, over either the typed range or defaultRange around the band. Input the library
 * refuses becomes a message keyed by field. A refusal before or at the point leaves only the
 * messages, while a sweep that cannot run keeps the rest of the result beside its messages.
 */
#include "web/results.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "web/page_values.h"

namespace ridgecal::web {
namespace {

using emscripten::val;

// Rows of one sweep on the page, at most: a plot has no use for more.
constexpr std::uint64_t mostSweepRows = 20'000;
// The sweep without a range: from 0.8 × the TE10 cutoff to 1.2 × the band's
// end by the page's model (twice the TE10 cutoff where the end is not
// known), about 150 rows in a round step of 1, 2 or 5 × 10^n GHz.
constexpr double sweepStartPerTe10 = 0.8;
constexpr double sweepEndPerSecond = 1.2;
constexpr double sweepEndPerTe10 = 2.0;
constexpr double sweepRows = 150.0;
// 10 closes the list so that the loop always picks a mantissa for a finite raw: decade is the
// power of ten at or below raw, so raw < 10 × decade.
constexpr std::array<double, 4> roundMantissas{1.0, 2.0, 5.0, 10.0};

constexpr double gigahertz = units::hertzPerGigahertz;

// The sweep's range as texts, as the user would type them.
struct RangeText {
    std::string from;
    std::string to;
    std::string step;
};

std::string decimalText(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

// The range around the section's single-mode band; empty when its TE10 cutoff is not known.
std::optional<RangeText> defaultRange(const CrossSection& x) {
    if (!x.te10.frequency) return std::nullopt;
    const double te10 = *x.te10.frequency / gigahertz;
    const double low = sweepStartPerTe10 * te10;
    const double high = x.second.frequency ? sweepEndPerSecond * *x.second.frequency / gigahertz : sweepEndPerTe10 * te10;
    const double raw = (high - low) / sweepRows;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    // This value is kept only when no mantissa compares true.
    double step = decade * roundMantissas.back();
    for (const double mantissa : roundMantissas) {
        if (mantissa * decade >= raw) {
            step = mantissa * decade;
            break;
        }
    }
    // The decimals follow the step's power of ten and never go below zero: 0.2 → 1, 0.05 → 2, 5 →
    // 0.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
    return RangeText{decimalText(std::floor(low / step) * step, decimals),
                     decimalText(std::ceil(high / step) * step, decimals), decimalText(step, decimals)};
}

// ghz is computed once, so the table text and the plotted double come from the same float. The
// wavelength is given in the page's length unit.
val cutoffOf(const Cutoff& c, const SweepUnits& u) {
    const std::optional<float> ghz = inUnit(c.frequency, gigahertz);
    val object = val::object();
    object.set("frequency", tableText(ghz, tableDecimals::frequency));
    object.set("wavelength", tableText(inUnit(c.wavelength, u.metresPerLength), lengthDecimals(u.length)));
    object.set("status", std::string(name(c.status)));
    object.set("plotted", plotted(ghz));
    return object;
}

// A ratio has no unit, so the divisor 1.0 only narrows it to float and drops a non-finite value.
val ratioText(const std::optional<double>& ratio) {
    return tableText(inUnit(ratio, 1.0), tableDecimals::ratio);
}

// The section's band by its own model: TE10 to the second mode.
val bandOf(const CrossSection& x, const SweepUnits& u) {
    val band = val::object();
    band.set("te10", cutoffOf(x.te10, u));
    band.set("second", cutoffOf(x.second, u));
    // The mode's label is shown only where the second cutoff has a frequency.
    band.set("secondMode", x.second.frequency ? val(std::string(label(x.secondMode))) : val::null());
    band.set("ratio", ratioText(x.bandwidthRatio()));
    return band;
}

// The full wave's band beside the closed form's: the atlas's, or why it has none.
val fullWaveBeside(const CrossSection& x) {
    val band = val::object();
    band.set("source", std::string(name(x.fullWaveSource)));
    band.set("validity", std::string(name(validity(x))));
    // s is null when no atlas section is attached. Every figure is then null or NaN, while source
    // and validity still say why.
    const AtlasSection* s = x.fullWave.get();
    const auto ghz = [](const std::optional<double>& hz) { return inUnit(hz, gigahertz); };
    band.set("te10", tableText(s ? ghz(s->te10Cutoff) : std::nullopt, tableDecimals::frequency));
    band.set("second", tableText(s ? ghz(s->secondCutoff) : std::nullopt, tableDecimals::frequency));
    band.set("secondPlotted", plotted(s ? ghz(s->secondCutoff) : std::nullopt));
    band.set("secondMode", s && s->secondMode ? val(std::string(label(*s->secondMode))) : val::null());
    band.set("ratio", ratioText(s ? s->bandwidthRatio() : std::nullopt));
    return band;
}

// The figures at one frequency, each column of the model's sweep by its key.
val pointOf(const FrequencyPoint& p, Model model, const SweepUnits& u) {
    val figures = val::object();
    for (const SweepColumn& column : sweepColumnsOf(model)) {
        // Skips the word columns and the key of sweepColumns' first column, which sweepOf fills
        // with the row's frequency coordinate.
        if (column.quantity == SweepQuantity::words || column.key == sweepColumns[0].key) continue;
        figures.set(std::string(column.key), tableText(sweepFigure(p, column, u), tableDecimalsOf(column, u)));
    }
    val point = val::object();
    point.set("status", std::string(statusWord(p, model)));
    point.set("fullWave", std::string(name(p.validity)));
    point.set("figures", figures);
    return point;
}

// One typed end of the sweep: the float for the model, the decimal for the rows' coordinates.
struct TypedEnd {
    std::optional<float> value;
    double decimal = 0.0;
};
// Reads one end twice. typedFloat's float is the frequency the model is evaluated at, and strtod's
// double of the same text gives the coordinates shown in the rows. On a refusal the message goes
// under field and the end is left empty.
TypedEnd typedEnd(const std::string& text, const char* field, FieldMessages& messages) {
    const Typed typed = typedFloat(text);
    if (!typed.value) {
        messages[field] = typed.message;
        return {};
    }
    return {typed.value, std::strtod(text.c_str(), nullptr)};
}

// The page's name of a sweep field from the library's ("from" → "sweepFrom").
std::string sweepField(const std::string& field) {
    // Puts "sweep" before the library's field name and capitalises its first letter: "to" →
    // "sweepTo", "step" → "sweepStep".
    if (field.empty()) return "sweepFrom";
    return "sweep" + std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(field[0])))) +
           field.substr(1);
}

// The sweep over the range: the plot's columns by key and the command line's CSV.
val sweepOf(const CrossSection& x, const Design& design, const RangeText& range, FieldMessages& messages) {
    // All three ends are read before any return, so each bad field gets its message in the same
    // pass.
    const TypedEnd first = typedEnd(range.from, "sweepFrom", messages);
    const TypedEnd last = typedEnd(range.to, "sweepTo", messages);
    const TypedEnd stride = typedEnd(range.step, "sweepStep", messages);
    if (!first.value || !last.value || !stride.value) return val::null();
    std::uint64_t count = 0;
    try {
        count = rowCount(*first.value, *last.value, *stride.value);
    } catch (const InvalidInput& refusal) {
        messages[sweepField(refusal.field())] = refusal.reason();
        return val::null();
    }
    // This check comes after rowCount, so a range that is too long is refused under the step's
    // field before any row is evaluated.
    if (count > mostSweepRows) {
        messages["sweepStep"] = "more than " + std::to_string(mostSweepRows) + " rows";
        return val::null();
    }
    const SweepUnits& u = design.units;
    const std::span<const SweepColumn> columns = sweepColumnsOf(design.model);
    std::vector<std::string> headings;
    for (const SweepColumn& column : columns) headings.push_back(sweepHeading(column, u));
    std::string csv = csvLine(headings);
    // One column of doubles per sweep column. The word columns' vectors are filled too but are not
    // exported below.
    std::vector<std::vector<double>> plot(columns.size());
    for (std::uint64_t i = 0; i < count; ++i) {
        const float f = rowValue(*first.value, *stride.value, i);
        FrequencyPoint p;
        try {
            p = atFrequency(x, design.wall, static_cast<double>(f) * gigahertz);
        } catch (const InvalidInput& refusal) {
            // A refusal on the first row is charged to the start, and on any later row to the end.
            messages[i == 0 ? "sweepFrom" : "sweepTo"] = refusal.reason();
            return val::null();
        }
        // The row's coordinate comes from the typed decimals and goes to the CSV and to the plot's
        // first column. f stays the frequency the model is evaluated at.
        const float shown = rowCoordinate(first.decimal, stride.decimal, i);
        csv += csvLine(sweepRowCells(p, shown, design.model, u));
        for (std::size_t c = 0; c < columns.size(); ++c) {
            plot[c].push_back(c == 0 ? static_cast<double>(shown) : plotted(sweepFigure(p, columns[c], u)));
        }
    }
    val byKey = val::object();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].quantity != SweepQuantity::words) byKey.set(std::string(columns[c].key), float64Array(plot[c]));
    }
    val sweep = val::object();
    sweep.set("from", range.from);
    sweep.set("to", range.to);
    sweep.set("step", range.step);
    sweep.set("columns", byKey);
    sweep.set("csv", csv);
    return sweep;
}

}  // namespace

val evaluate(const PageInput& input, const std::string& from, const std::string& to, const std::string& step,
             bool solveOutsideAtlas) {
    Design design = designOf(input);
    // A refusal of the page's own fields returns before analyze runs.
    if (!design.ok()) return refused(design.messages);
    FullWaveOptions options;
    options.solveOutsideAtlas = solveOutsideAtlas;
    CrossSection x;
    try {
        x = analyze(design.guide, defaultBreakdownField, design.model, options);
    } catch (const InvalidInput& refusal) {
        // The library's refusal goes under its own field name, in the page's words. Any other
        // failure comes from the full-wave solve and is charged to the model field.
        design.messages[refusal.field()] = refusalText(refusal, design.units);
        return refused(design.messages);
    } catch (const std::exception& failure) {
        design.messages["model"] = std::string("the full-wave solver failed: ") + failure.what();
        return refused(design.messages);
    }
    const SweepUnits& u = design.units;
    val guide = val::object();
    // The dimensions are echoed back in the page's unit, so a width or height left empty shows the
    // standard size's value.
    guide.set("width", val(shortestText(static_cast<float>(design.guide.width / u.metresPerLength))));
    guide.set("height", val(shortestText(static_cast<float>(design.guide.height / u.metresPerLength))));
    guide.set("ridgeGap", val(shortestText(static_cast<float>(design.guide.ridgeGap / u.metresPerLength))));
    guide.set("ridgeWidth", val(shortestText(static_cast<float>(design.guide.ridgeWidth / u.metresPerLength))));

    val result = val::object();
    result.set("units", unitNamesOf(u));
    result.set("guide", guide);
    result.set("model", std::string(optionWord(design.model)));
    result.set("modelName", std::string(name(design.model)));
    result.set("band", bandOf(x, u));
    result.set("validity", std::string(name(validity(x))));
    result.set("source", std::string(name(x.fullWaveSource)));
    const bool fullWave = design.model == Model::fullWave;
    // Only a closed-form result carries the full wave's band beside it.
    result.set("fullWave", fullWave ? val::null() : fullWaveBeside(x));
    // The loss is the model's: the full wave's from its wall integrals.
    result.set("lossModel", std::string(name(design.model)));
    val warnings = val::array();
    for (const std::string& w : closedFormWarnings(x)) warnings.call<void>("push", w);
    result.set("warnings", warnings);
    result.set("closedFormOff", std::string(name(x.closedFormOff)));
    const bool unsolved =
        x.fullWaveSource == FullWaveSource::outsideAtlas || x.fullWaveSource == FullWaveSource::notSolved;
    // needsSolve is true only when the direct solve was not asked for. Either way, an unsolved
    // full-wave section returns below with the band's statuses and with no point or sweep.
    result.set("needsSolve", fullWave && unsolved && !solveOutsideAtlas);
    result.set("point", val::null());
    result.set("sweep", val::null());
    if (fullWave && unsolved) {
        result.set("messages", messagesOf(design.messages));
        return result;
    }
    if (design.frequency) {
        try {
            // A refusal at the page's frequency discards the whole result and returns the messages
            // alone.
            result.set("point", pointOf(atFrequency(x, design.wall, *design.frequency), design.model, u));
        } catch (const InvalidInput& refusal) {
            design.messages[refusal.field()] = refusalText(refusal, u);
            return refused(design.messages);
        }
    }
    // One non-empty end makes all three the typed range, so an empty end is then read by typedEnd
    // instead of being replaced by the default.
    const bool typed = !from.empty() || !to.empty() || !step.empty();
    const std::optional<RangeText> range = typed ? RangeText{from, to, step} : defaultRange(x);
    if (range) {
        val sweep = sweepOf(x, design, *range, design.messages);
        // typed is set only on a sweep that ran. A null sweep has left its messages in
        // design.messages, which are returned beside the band.
        if (!sweep.isNull()) sweep.set("typed", typed);
        result.set("sweep", sweep);
    }
    result.set("messages", messagesOf(design.messages));
    return result;
}

}  // namespace ridgecal::web
