// The band design panel's table: the library's designs in the command
// line's `design` columns and digits, and the panel's choices.
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "web/band.h"
#include "web/page_values.h"

namespace ridgecal::web {
namespace {

using emscripten::val;

// Marks a target impedance held at infinite frequency; compared exactly in columnsOf and
// whereText.
constexpr double infinity = std::numeric_limits<double>::infinity();

// What a column shows, which decides its unit and its decimals.
enum class Shown { words, length, frequency, ratio, impedance, power, loss, difference };

using Row = BandDesignRow;

// One column of the command line's `design` table: its key (as in its CSV
// and JSON), its table heading ("∞" where the table writes "oo") and its CSV
// heading for the page's tooltip, and the row's words or SI figure.
struct DesignColumn {
    const char* key;
    const char* heading;
    const char* title;
    Shown shown;
    // Each column sets either figure or words: rowVal calls words when it is set and otherwise
    // calls figure without checking it.
    std::optional<double> (*figure)(const Row&) = nullptr;
    std::string_view (*words)(const Row&) = nullptr;
    // columnsOf drops these columns when the request's frequency is infinite.
    bool atFrequencyOnly = false;  // shown when the target holds at a finite frequency
};

// Order here is the order of the page's columns and of each row's cells.
constexpr DesignColumn designColumns[] = {
    {"ridges", "ridges", "ridges", Shown::words, nullptr,
     [](const Row& r) -> std::string_view { return r.guide.ridges == RidgeType::singleRidge ? "single" : "double"; }},
    {"width", "width a", "width a", Shown::length, [](const Row& r) -> std::optional<double> { return r.guide.width; }},
    {"height", "height b", "height b", Shown::length,
     [](const Row& r) -> std::optional<double> { return r.guide.height; }},
    {"gap", "gap d", "gap d", Shown::length, [](const Row& r) -> std::optional<double> { return r.guide.ridgeGap; }},
    {"ridge_width", "ridge s", "ridge width s", Shown::length,
     [](const Row& r) -> std::optional<double> { return r.guide.ridgeWidth; }},
    {"te10_cutoff", "TE10 cutoff", "TE10 cutoff", Shown::frequency,
     [](const Row& r) -> std::optional<double> { return r.te10Cutoff; }},
    {"second_cutoff", "2nd cutoff", "second-mode cutoff", Shown::frequency,
     [](const Row& r) -> std::optional<double> { return r.secondCutoff; }},
    {"second_mode", "second mode", "second mode", Shown::words, nullptr,
     [](const Row& r) { return label(r.secondMode); }},
    {"margin_low", "margin low", "margin low: F1 / TE10 cutoff", Shown::ratio,
     [](const Row& r) -> std::optional<double> { return r.marginLow; }},
    {"margin_high", "margin high", "margin high: F2 / second-mode cutoff", Shown::ratio,
     [](const Row& r) -> std::optional<double> { return r.marginHigh; }},
    {"band_low", "band low", "band low", Shown::frequency,
     [](const Row& r) -> std::optional<double> { return r.bandLow; }},
    {"band_high", "band high", "band high", Shown::frequency,
     [](const Row& r) -> std::optional<double> { return r.bandHigh; }},
    {"z_pi", "Z(P,I) at f", "Z(P,I) at f", Shown::impedance,
     [](const Row& r) -> std::optional<double> { return r.impedance.powerCurrent; }, nullptr, true},
    {"z_vi", "Z(V,I) at f", "Z(V,I) at f", Shown::impedance,
     [](const Row& r) -> std::optional<double> { return r.impedance.voltageCurrent; }, nullptr, true},
    {"z_pv", "Z(P,V) at f", "Z(P,V) at f", Shown::impedance,
     [](const Row& r) -> std::optional<double> { return r.impedance.powerVoltage; }, nullptr, true},
    {"z_pi_infinite", "Z(P,I) ∞", "Z(P,I) at infinite f", Shown::impedance,
     [](const Row& r) -> std::optional<double> { return r.impedanceInfinite.powerCurrent; }},
    {"z_vi_infinite", "Z(V,I) ∞", "Z(V,I) at infinite f", Shown::impedance,
     [](const Row& r) -> std::optional<double> { return r.impedanceInfinite.voltageCurrent; }},
    {"z_pv_infinite", "Z(P,V) ∞", "Z(P,V) at infinite f", Shown::impedance,
     [](const Row& r) -> std::optional<double> { return r.impedanceInfinite.powerVoltage; }},
    {"peak_power_low", "power low", "peak power at band low", Shown::power,
     [](const Row& r) -> std::optional<double> { return r.peakPowerLow; }},
    {"peak_power_infinite", "power ∞", "peak power at infinite f", Shown::power,
     [](const Row& r) -> std::optional<double> { return r.peakPowerInfinite; }},
    {"loss_low", "loss at band low", "loss at band low", Shown::loss, [](const Row& r) { return r.lossLow; }},
    {"loss_high", "loss at band high", "loss at band high", Shown::loss, [](const Row& r) { return r.lossHigh; }},
    {"difference", "difference", "the largest difference between the atlas's figures and the direct solve's",
     Shown::difference, [](const Row& r) { return r.verification.largestDifference; }},
    {"status", "status", "status", Shown::words, nullptr, [](const Row& r) { return statusWord(r); }},
};

// A column's figure as the float of its shown unit, and its decimals: the
// command line's table's.
struct ShownFigure {
    std::optional<float> value;
    int decimals = 0;
};
// For words columns it returns no value and 0 decimals; rowVal never asks for them.
ShownFigure shownFigure(Shown shown, const std::optional<double>& si, const SweepUnits& u) {
    switch (shown) {
        case Shown::length: return {inUnit(si, u.metresPerLength), lengthDecimals(u.length)};
        case Shown::frequency: return {inUnit(si, units::hertzPerGigahertz), tableDecimals::frequency};
        case Shown::ratio: return {inUnit(si, 1.0), tableDecimals::ratio};
        case Shown::impedance: return {inUnit(si, 1.0), tableDecimals::impedance};
        case Shown::power: return {inUnit(si, units::wattsPerKilowatt), tableDecimals::power};
        // dB/m times metres per foot or per metre: the loss per the page's length.
        case Shown::loss:
            // An absent loss stays absent. Otherwise it is scaled first and converted with factor
            // 1: with metresPerLossLength 0.3048, 0.1 dB/m becomes 0.03048 per that length.
            return {si ? inUnit(*si * u.metresPerLossLength, 1.0) : std::nullopt, tableDecimals::loss};
        // A share in percent, in the check's digits.
        case Shown::difference:
            return {inUnit(si, shownUnit(FigureUnit::share).perShown), tableDecimals::checkFigure};
        case Shown::words: break;
    }
    return {};
}

// Ratios and words return an empty unit.
std::string_view unitOf(Shown shown, const SweepUnits& u) {
    switch (shown) {
        case Shown::length: return u.length;
        case Shown::frequency: return unitNames::gigahertz;
        case Shown::impedance: return unitNames::ohm;
        case Shown::power: return unitNames::kilowatt;
        case Shown::loss: return u.loss;
        case Shown::difference: return unitNames::percent;
        case Shown::ratio:
        case Shown::words: break;
    }
    return {};
}

std::vector<const DesignColumn*> columnsOf(const BandRequest& r) {
    std::vector<const DesignColumn*> columns;
    for (const DesignColumn& c : designColumns) {
        // Every column is kept unless it is marked atFrequencyOnly and the frequency is infinite;
        // then the three Z at f columns are left out.
        if (!c.atFrequencyOnly || r.frequency != infinity) columns.push_back(&c);
    }
    return columns;
}

// Each column's description for the page; "words" tells it the cells are text, not figures.
val columnsVal(const std::vector<const DesignColumn*>& columns, const SweepUnits& u) {
    val list = val::array();
    for (const DesignColumn* c : columns) {
        val column = val::object();
        column.set("key", std::string(c->key));
        column.set("heading", std::string(c->heading));
        column.set("title", std::string(c->title));
        column.set("unit", std::string(unitOf(c->shown, u)));
        column.set("words", c->shown == Shown::words);
        list.call<void>("push", column);
    }
    return list;
}

// A length as the calculator takes it: every digit of the float in the page's unit.
std::string lengthText(double metres, const SweepUnits& u) {
    // The length goes to a float in the page's unit before shortestText, so the text follows that
    // float, not the double.
    return shortestText(static_cast<float>(metres / u.metresPerLength));
}

// Builds the cells in the same column order columnsVal lists, so the page can match cells to
// headings by position.
val rowVal(const Row& row, const std::vector<const DesignColumn*>& columns, const SweepUnits& u) {
    val cells = val::array();
    for (const DesignColumn* c : columns) {
        if (c->words) {
            cells.call<void>("push", std::string(c->words(row)));
            continue;
        }
        const ShownFigure f = shownFigure(c->shown, c->figure(row), u);
        // Cells go through tableText with the column's decimals, so an absent figure is handled
        // there and not here.
        cells.call<void>("push", tableText(f.value, f.decimals));
    }
    // The guide's dimensions go out apart from the cells, with full float digits rather than the
    // table's decimals.
    const Guide& g = row.guide;
    val guide = val::object();
    guide.set("ridges", std::string(g.ridges == RidgeType::singleRidge ? "single" : "double"));
    guide.set("width", lengthText(g.width, u));
    guide.set("height", lengthText(g.height, u));
    guide.set("ridgeGap", lengthText(g.ridgeGap, u));
    guide.set("ridgeWidth", lengthText(g.ridgeWidth, u));
    val result = val::object();
    result.set("cells", cells);
    result.set("guide", guide);
    // Tells the page whether this row holds the band.
    result.set("holdsBand", row.kind == BandRowKind::holdsBand);
    return result;
}

// "at 10 GHz" or "at infinite frequency": where the target impedance holds.
std::string whereText(const BandRequest& r) {
    // Exact comparison with infinity: any finite frequency is printed in GHz, e.g. 10e9 Hz as "at
    // 10 GHz".
    if (r.frequency == infinity) return "at infinite frequency";
    return "at " + shortestText(static_cast<float>(r.frequency / units::hertzPerGigahertz)) + " GHz";
}

// The requested point: the band's ratio F2/F1 at the target impedance.
val targetVal(const BandRequest& r) {
    val target = val::object();
    target.set("low", shortestText(static_cast<float>(r.low / units::hertzPerGigahertz)));
    target.set("high", shortestText(static_cast<float>(r.high / units::hertzPerGigahertz)));
    // The impedance is rounded through float so the page gets the single-precision value, though
    // it is sent as a number.
    target.set("impedance", static_cast<double>(static_cast<float>(r.impedance)));
    // The ratio F2/F1 stays in double; with low 8 GHz and high 12 GHz it is 1.5.
    target.set("ratio", r.high / r.low);
    target.set("kind", std::string(name(r.definition)));
    target.set("where", whereText(r));
    target.set("marginLow", shortestText(static_cast<float>(r.marginLow)));
    target.set("marginHigh", shortestText(static_cast<float>(r.marginHigh)));
    return target;
}

template <typename Value, std::size_t N>
val wordsVal(const LabelledWord<Value> (&words)[N]) {
    val list = val::array();
    for (const LabelledWord<Value>& w : words) {
        val item = val::object();
        item.set("word", std::string(w.word));
        item.set("label", std::string(w.label));
        list.call<void>("push", item);
    }
    return list;
}

template <typename Value, std::size_t N>
std::string wordOf(const LabelledWord<Value> (&words)[N], Value value) {
    for (const LabelledWord<Value>& w : words) {
        if (w.value == value) return std::string(w.word);
    }
    // With no entry matching, the first entry's word is returned, so the defaults always show some
    // choice.
    return std::string(words[0].word);
}

// A range's ends as text: "1 to 2".
val rangeVal(double least, double most) {
    // Both ends go through float and shortestText, so they read as the page's entered numbers
    // would.
    val range = val::array();
    range.call<void>("push", shortestText(static_cast<float>(least)));
    range.call<void>("push", shortestText(static_cast<float>(most)));
    return range;
}

}  // namespace

// Every default comes from a default-constructed BandRequest, so the panel opens with the
// library's own values.
val bandChoices() {
    const BandRequest defaults;
    val kinds = val::array();
    for (const Spelling<ImpedanceDefinition>& k : impedanceKindSpellings) {
        val item = val::object();
        item.set("word", std::string(k.name));
        item.set("label", std::string(name(k.value)));
        kinds.call<void>("push", item);
    }
    val chosen = val::object();
    // The kind's word comes from kindWordOf, while each choice in the list above pairs a spelling
    // with its name.
    chosen.set("kind", kindWordOf(defaults.definition));
    chosen.set("ridges", wordOf(ridgeWords, defaults.ridges));
    chosen.set("objective", wordOf(objectiveWords, defaults.objective));
    chosen.set("marginLow", shortestText(static_cast<float>(defaults.marginLow)));
    chosen.set("marginHigh", shortestText(static_cast<float>(defaults.marginHigh)));
    chosen.set("count", std::to_string(defaults.count));
    val ranges = val::object();
    ranges.set("marginLow", rangeVal(smallestMarginLow, largestMarginLow));
    ranges.set("marginHigh", rangeVal(smallestMarginHigh, largestMarginHigh));
    // The count range runs from 1 to mostBandDesigns.
    ranges.set("count", rangeVal(1.0, mostBandDesigns));
    val choices = val::object();
    choices.set("kinds", kinds);
    choices.set("ridges", wordsVal(ridgeWords));
    choices.set("objectives", wordsVal(objectiveWords));
    choices.set("defaults", chosen);
    choices.set("ranges", ranges);
    return choices;
}

// Reads the inputs without searching, so the page can show refusals as the user types.
val bandMessages(const PageInput& page, const BandInput& band) {
    return messagesOf(bandRequestOf(page, band).messages);
}

val designBand(const PageInput& page, const BandInput& band) {
    // Inputs that cannot be taken end here with their messages, before any search runs.
    BandRead read = bandRequestOf(page, band);
    if (!read.ok()) return refused(read.messages);
    BandDesign design;
    try {
        design = designForBand(read.request);
    } catch (const InvalidInput& refusal) {
        read.messages["bandSearch"] = refusal.field() + ": " + refusal.reason();
        return refused(read.messages);
    } catch (const std::exception& failure) {
        read.messages["bandSearch"] = std::string("the search failed: ") + failure.what();
        return refused(read.messages);
    }
    const SweepUnits& u = read.units;
    // The same column list feeds both the rows and the column descriptions, keeping cells and
    // headings aligned.
    const std::vector<const DesignColumn*> columns = columnsOf(read.request);
    val rows = val::array();
    for (const Row& row : design.rows) rows.call<void>("push", rowVal(row, columns, u));
    val notes = val::array();
    for (const std::string& note : design.notes) notes.call<void>("push", note);
    val result = val::object();
    // An empty messages object marks a request that was taken.
    result.set("messages", val::object());
    result.set("status", std::string(name(design.status)));
    result.set("found", design.status == BandDesignStatus::found);
    result.set("notes", notes);
    // Passed on as the design reports it, next to the status and notes.
    result.set("dropped", design.dropped);
    result.set("unit", std::string(u.length));
    result.set("columns", columnsVal(columns, u));
    result.set("rows", rows);
    result.set("target", targetVal(read.request));
    return result;
}

}  // namespace ridgecal::web
