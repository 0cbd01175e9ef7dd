// Design from a band over arrays: the rows of one search as columns, the
// widest band of a ridge type at each of many impedances (the limit the
// trade-off figure draws), and the standard sizes' margins.
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "python/src/arrays.h"
#include "python/src/bindings.h"
#include "python/src/parallel.h"
#include "python/src/statuses.h"

namespace ridgecal::python {
namespace {

// The position in each array is the int8 code that codeIn hands to Python, and wordsOf exports the
// names in the same order. Python codes and names therefore line up, and reordering an array
// renumbers its codes.
inline constexpr std::array bandDesignStatusOrder{BandDesignStatus::found, BandDesignStatus::notFeasible,
                                                  BandDesignStatus::notVerified};
inline constexpr std::array verificationStatusOrder{VerificationStatus::verified, VerificationStatus::figureOff,
                                                    VerificationStatus::impedanceOff, VerificationStatus::marginLost,
                                                    VerificationStatus::notSolved};
// Row kinds follow the same rule: index is code, and the index also picks the name in
// BAND_ROW_KIND_NAMES.
inline constexpr std::array bandRowKindOrder{BandRowKind::holdsBand, BandRowKind::widestBand,
                                             BandRowKind::nearestImpedance};

// A search of the widest band is a whole search: one impedance per thread.
constexpr std::size_t limitGrain = 1;

// The envelope as the Python side passes it: (width, height, max_width,
// max_height, min_gap, min_ridge_width), m, each None when free.
using EnvelopeTuple = std::tuple<std::optional<double>, std::optional<double>, std::optional<double>,
                                 std::optional<double>, std::optional<double>, std::optional<double>>;

// Fields are taken in the tuple's order, width first. A None stays an empty optional, meaning
// free.
BandEnvelope toEnvelope(const EnvelopeTuple& t) {
    return {std::get<0>(t), std::get<1>(t), std::get<2>(t), std::get<3>(t), std::get<4>(t), std::get<5>(t)};
}

// The request's settings other than the band and the target, as the Python side passes them.
struct Settings {
    int definition;        // 1 Z(P,I), 2 Z(V,I), 3 Z(P,V)
    double frequency;      // Hz, or inf
    double tolerance;      // relative
    double marginLow;
    double marginHigh;
    int ridges;            // 0 double, 1 single, 2 both (RidgeChoice's order)
    EnvelopeTuple envelope;
    int objective;         // 0 power, 1 loss, 2 width (BandObjective's order)
    int count;
    WallsTuple walls;
    double breakdownField;  // V/m
};

// The integer settings are cast to their enumerations as given, so the Python side must pass codes
// within each enumeration's range.
BandRequest requestOf(double low, double high, double impedance, const Settings& s) {
    BandRequest r;
    r.low = low;
    r.high = high;
    r.impedance = impedance;
    r.definition = static_cast<ImpedanceDefinition>(s.definition);
    r.frequency = s.frequency;
    r.impedanceTolerance = s.tolerance;
    r.marginLow = s.marginLow;
    r.marginHigh = s.marginHigh;
    r.ridges = static_cast<RidgeChoice>(s.ridges);
    r.envelope = toEnvelope(s.envelope);
    r.objective = static_cast<BandObjective>(s.objective);
    r.count = s.count;
    r.walls = toWalls(s.walls);
    r.breakdownField = s.breakdownField;
    return r;
}

// The braces fill Settings in declaration order, so argument order here must follow the field
// order above.
Settings settingsOf(int definition, double frequency, double tolerance, double marginLow, double marginHigh,
                    int ridges, const EnvelopeTuple& envelope, int objective, int count, const WallsTuple& walls,
                    double breakdownField) {
    return {definition, frequency, tolerance, marginLow, marginHigh, ridges, envelope, objective, count, walls,
            breakdownField};
}

// A column of the rows: one double per row.
template <typename Get>
Doubles column(const std::vector<BandDesignRow>& rows, Get get) {
    // One element per row, so no rows give an empty array.
    Doubles out = doubles(rows.size());
    double* o = out.mutable_data();
    for (std::size_t i = 0; i < rows.size(); ++i) o[i] = get(rows[i]);
    return out;
}

template <typename Get>
Codes codeColumn(const std::vector<BandDesignRow>& rows, Get get) {
    // Same as column, but each value is narrowed to int8 for code-like fields.
    Codes out = codes(rows.size());
    std::int8_t* o = out.mutable_data();
    for (std::size_t i = 0; i < rows.size(); ++i) o[i] = get(rows[i]);
    return out;
}

// Builds the request, runs the search with `jobs` threads while the GIL is released, then turns
// the rows into columns. Element i of every column belongs to row i.
py::dict designForBand(double low, double high, double impedance, int definition, double frequency,
                       double tolerance, double marginLow, double marginHigh, int ridges,
                       const EnvelopeTuple& envelope, int objective, int count, const WallsTuple& walls,
                       double breakdownField, int jobs) {
    const BandRequest request =
        requestOf(low, high, impedance,
                  settingsOf(definition, frequency, tolerance, marginLow, marginHigh, ridges, envelope, objective,
                             count, walls, breakdownField));
    BandDesignOptions options;
    options.jobs = jobs;
    // The GIL is held again when the lambda returns, before any dict or array is made.
    const BandDesign design = [&] {
        py::gil_scoped_release released;
        return designForBand(request, options);
    }();
    const std::vector<BandDesignRow>& rows = design.rows;
    py::dict d;
    // The design's status as its index in bandDesignStatusOrder.
    d["status"] = codeIn(bandDesignStatusOrder, design.status);
    d["dropped"] = design.dropped;
    py::list notes;
    for (const std::string& note : design.notes) notes.append(note);
    d["notes"] = notes;
    d["kind"] = codeColumn(rows, [](const BandDesignRow& r) { return codeIn(bandRowKindOrder, r.kind); });
    // The RidgeType's own enumeration value, narrowed to int8.
    d["ridges"] = codeColumn(rows, [](const BandDesignRow& r) { return static_cast<std::int8_t>(r.guide.ridges); });
    d["width"] = column(rows, [](const BandDesignRow& r) { return r.guide.width; });
    d["height"] = column(rows, [](const BandDesignRow& r) { return r.guide.height; });
    d["ridge_gap"] = column(rows, [](const BandDesignRow& r) { return r.guide.ridgeGap; });
    d["ridge_width"] = column(rows, [](const BandDesignRow& r) { return r.guide.ridgeWidth; });
    d["band_low"] = column(rows, [](const BandDesignRow& r) { return r.bandLow; });
    d["band_high"] = column(rows, [](const BandDesignRow& r) { return r.bandHigh; });
    d["target_impedance"] = column(rows, [](const BandDesignRow& r) { return r.targetImpedance; });
    d["te10_cutoff"] = column(rows, [](const BandDesignRow& r) { return r.te10Cutoff; });
    d["second_cutoff"] = column(rows, [](const BandDesignRow& r) { return r.secondCutoff; });
    d["second_mode"] = codeColumn(rows, [](const BandDesignRow& r) { return code(r.secondMode); });
    d["margin_low"] = column(rows, [](const BandDesignRow& r) { return r.marginLow; });
    d["margin_high"] = column(rows, [](const BandDesignRow& r) { return r.marginHigh; });
    d["z_pi"] = column(rows, [](const BandDesignRow& r) { return r.impedance.powerCurrent; });
    d["z_vi"] = column(rows, [](const BandDesignRow& r) { return r.impedance.voltageCurrent; });
    d["z_pv"] = column(rows, [](const BandDesignRow& r) { return r.impedance.powerVoltage; });
    d["z_pi_infinite"] = column(rows, [](const BandDesignRow& r) { return r.impedanceInfinite.powerCurrent; });
    d["z_vi_infinite"] = column(rows, [](const BandDesignRow& r) { return r.impedanceInfinite.voltageCurrent; });
    d["z_pv_infinite"] = column(rows, [](const BandDesignRow& r) { return r.impedanceInfinite.powerVoltage; });
    d["peak_power_low_w"] = column(rows, [](const BandDesignRow& r) { return r.peakPowerLow; });
    d["peak_power_infinite_w"] = column(rows, [](const BandDesignRow& r) { return r.peakPowerInfinite; });
    // Loss figures are optional per row, and an empty one becomes NaN.
    d["loss_low_db_per_m"] = column(rows, [](const BandDesignRow& r) { return orNaN(r.lossLow); });
    d["loss_high_db_per_m"] = column(rows, [](const BandDesignRow& r) { return orNaN(r.lossHigh); });
    d["largest_loss_db_per_m"] = column(rows, [](const BandDesignRow& r) { return orNaN(r.largestLoss); });
    d["largest_difference"] =
        column(rows, [](const BandDesignRow& r) { return orNaN(r.verification.largestDifference); });
    d["verification"] =
        codeColumn(rows, [](const BandDesignRow& r) { return codeIn(verificationStatusOrder, r.verification.status); });
    return d;
}

// The widest band of one ridge type at each impedance (ohms), its upper edge at `high`.
py::dict widestBands(const Doubles& impedance, double high, int definition, double frequency, double marginLow,
                     double marginHigh, int ridges, const EnvelopeTuple& envelope, double breakdownField) {
    // Runs one widest-band search per impedance in parallel. Each search fixes the impedance
    // tolerance at its default, objective 0 (power), count 1 and all-zero walls.
    const std::size_t n = static_cast<std::size_t>(impedance.size());
    const double* z = input(impedance, "impedance", n);
    const Settings s = settingsOf(definition, frequency, bandDesignDefaults::impedanceTolerance, marginLow,
                                  marginHigh, ridges, envelope, 0, 1, WallsTuple{{0.0, 0.0}, {0.0, 0.0}},
                                  breakdownField);
    // Only 1 gives a single ridge. Any other value, including 2 ("both" in RidgeChoice), searches
    // the double-ridge type.
    const RidgeType type = ridges == 1 ? RidgeType::singleRidge : RidgeType::doubleRidge;
    Doubles ratio = doubles(n), low = doubles(n), power = doubles(n), width = doubles(n), height = doubles(n),
            gap = doubles(n), ridgeWidth = doubles(n);
    // The slot order here must match the writes below and the dict keys after the loop: 0 ratio, 1
    // low, 2 power, 3 to 6 the guide's dimensions.
    double* out[] = {ratio.mutable_data(), low.mutable_data(),    power.mutable_data(),     width.mutable_data(),
                     height.mutable_data(), gap.mutable_data(), ridgeWidth.mutable_data()};
    {
        py::gil_scoped_release released;
        parallelFor(n, limitGrain, [&](std::size_t i) {
            // The band's lower edge is not read: the widest band places it.
            const BandLimit limit = widestBand(requestOf(high / 2.0, high, z[i], s), type);
            out[0][i] = orNaN(limit.bandRatio);
            out[1][i] = orNaN(limit.low);
            out[2][i] = orNaN(limit.peakPowerLow);
            // With no guide found, all four dimensions are NaN together.
            out[3][i] = limit.guide ? limit.guide->width : nan;
            out[4][i] = limit.guide ? limit.guide->height : nan;
            out[5][i] = limit.guide ? limit.guide->ridgeGap : nan;
            out[6][i] = limit.guide ? limit.guide->ridgeWidth : nan;
        });
    }
    py::dict d;
    d["band_ratio"] = ratio;
    d["low"] = low;
    d["peak_power_low_w"] = power;
    d["width"] = width;
    d["height"] = height;
    d["ridge_gap"] = gap;
    d["ridge_width"] = ridgeWidth;
    return d;
}

// A tuple of names where index i names code i, the same indexing codeIn uses.
template <typename Status, std::size_t N>
py::tuple wordsOf(const std::array<Status, N>& order) {
    py::tuple t(N);
    for (std::size_t i = 0; i < N; ++i) t[i] = py::str(std::string(name(order[i])));
    return t;
}

// A table of the library's words as a dict, word -> the value's code (its
// enumeration's number), in the table's order.
template <typename T, std::size_t N>
void addCodes(py::dict& d, const std::array<Spelling<T>, N>& table) {
    // Dict assignment means a word already present is overwritten by the later table's value.
    for (const Spelling<T>& s : table) d[py::str(std::string(s.name))] = static_cast<int>(s.value);
}

}  // namespace

// Publishes the word tables, status names, defaults and limits as module attributes, then
// registers the functions.
void bindBandDesign(py::module_& m) {
    py::dict kinds;
    addCodes(kinds, impedanceKindSpellings);
    m.attr("IMPEDANCE_KIND_WORDS") = kinds;
    py::dict kindLabels;
    // Maps each impedance word to the name of the definition it selects.
    for (const Spelling<ImpedanceDefinition>& k : impedanceKindSpellings)
        kindLabels[py::str(std::string(k.name))] = py::str(std::string(name(k.value)));
    m.attr("IMPEDANCE_KIND_LABELS") = kindLabels;
    py::dict ridges;
    addCodes(ridges, ridgeChoiceSpellings);
    m.attr("RIDGE_CHOICE_WORDS") = ridges;
    py::dict objectives;
    addCodes(objectives, maximizedObjectiveSpellings);
    // Minimized objectives are added after maximized ones, so a word found in both tables maps to
    // its minimized value.
    addCodes(objectives, minimizedObjectiveSpellings);
    m.attr("OBJECTIVE_WORDS") = objectives;
    m.attr("BAND_DESIGN_STATUS_NAMES") = wordsOf(bandDesignStatusOrder);
    m.attr("VERIFICATION_STATUS_NAMES") = wordsOf(verificationStatusOrder);
    m.attr("BAND_ROW_KIND_NAMES") = wordsOf(bandRowKindOrder);
    py::dict defaults;
    defaults["impedance_tolerance"] = bandDesignDefaults::impedanceTolerance;
    defaults["margin_low"] = bandDesignDefaults::marginLow;
    defaults["margin_high"] = bandDesignDefaults::marginHigh;
    defaults["count"] = bandDesignDefaults::count;
    m.attr("BAND_DESIGN_DEFAULTS") = defaults;
    py::dict limits;
    // Each limit is a (smallest, largest) pair, with count running from 1 to mostBandDesigns.
    limits["count"] = py::make_tuple(1, mostBandDesigns);
    limits["margin_low"] = py::make_tuple(smallestMarginLow, largestMarginLow);
    limits["margin_high"] = py::make_tuple(smallestMarginHigh, largestMarginHigh);
    limits["impedance_tolerance"] = py::make_tuple(smallestImpedanceTolerance, largestImpedanceTolerance);
    m.attr("BAND_DESIGN_LIMITS") = limits;
    m.def("design_for_band", &designForBand);
    m.def("widest_bands", &widestBands);
    // Returns one (name, margin_low, margin_high) tuple per standard size, in the library's order.
    m.def("standard_size_margins", [] {
        py::list list;
        for (const StandardMargins& s : standardSizeMargins())
            list.append(py::make_tuple(std::string(s.name), s.marginLow, s.marginHigh));
        return list;
    });
}

}  // namespace ridgecal::python
