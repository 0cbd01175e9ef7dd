#include "web/results.h"

#include <cmath>
#include <limits>
#include <vector>

namespace ridgecal::web {
namespace {

using emscripten::val;

// Rows of one sweep on the page, at most: a plot has no use for more.
constexpr std::uint64_t mostSweepRows = 20'000;
// Points of the design chart per axis, at most.
constexpr int mostChartPoints = 400;
// The design chart's span, as shares of the height (gap) and width (ridge width).
constexpr double leastGapShare = 0.02;
constexpr double mostGapShare = 1.0;
constexpr double leastRidgeShare = 0.02;
constexpr double mostRidgeShare = 0.98;

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// A figure as the command line writes it: the shortest text of the float in
// the page's unit; null when it has no meaning.
val figure(const std::optional<double>& value, double siPerUnit) {
    if (!value) return val::null();
    const auto f = static_cast<float>(*value / siPerUnit);
    if (!std::isfinite(f)) return val::null();
    return val(shortestText(f));
}

// The float the model computed in the page's unit, for plots; NaN when it has no meaning.
double plotted(const std::optional<double>& value, double siPerUnit) {
    if (!value) return notANumber;
    return static_cast<double>(static_cast<float>(*value / siPerUnit));
}

val messagesOf(const FieldMessages& messages) {
    val object = val::object();
    for (const auto& [field, message] : messages) object.set(field, message);
    return object;
}

val refused(const FieldMessages& messages) {
    val result = val::object();
    result.set("messages", messagesOf(messages));
    return result;
}

val unitsOf(const PageUnits& u) {
    val object = val::object();
    object.set("length", u.length);
    object.set("loss", u.loss);
    object.set("frequency", std::string(unitNames::gigahertz));
    object.set("impedance", std::string(unitNames::ohm));
    object.set("power", std::string(unitNames::kilowatt));
    return object;
}

ImpedanceDefinition definitionOf(const std::string& kind) {
    if (kind == "pi") return ImpedanceDefinition::powerCurrent;
    if (kind == "vi") return ImpedanceDefinition::voltageCurrent;
    return ImpedanceDefinition::powerVoltage;
}

val cutoffOf(const Cutoff& c, const PageUnits& u) {
    val object = val::object();
    object.set("frequency", figure(c.frequency, units::hertzPerGigahertz));
    object.set("wavelength", figure(c.wavelength, u.metresPerLength));
    object.set("status", std::string(name(c.status)));
    object.set("plotted", plotted(c.frequency, units::hertzPerGigahertz));
    return object;
}

val pointOf(const FrequencyPoint& p, const PageUnits& u) {
    const auto impedance = [&](ImpedanceDefinition d) -> std::optional<double> {
        if (!p.impedance) return std::nullopt;
        return p.impedance->of(d);
    };
    val object = val::object();
    object.set("band", std::string(name(p.band)));
    object.set("freeSpaceWavelength", figure(p.freeSpaceWavelength, u.metresPerLength));
    object.set("guideWavelength", figure(p.guideWavelength, u.metresPerLength));
    object.set("zpi", figure(impedance(ImpedanceDefinition::powerCurrent), 1.0));
    object.set("zvi", figure(impedance(ImpedanceDefinition::voltageCurrent), 1.0));
    object.set("zpv", figure(impedance(ImpedanceDefinition::powerVoltage), 1.0));
    object.set("loss", figure(p.loss ? std::optional<double>(*p.loss * u.metresPerLoss) : std::nullopt, 1.0));
    object.set("peakPower", figure(p.peakPower, units::wattsPerKilowatt));
    return object;
}

// The guide as the page shows it: each dimension in the page's unit.
val guideOf(const Guide& g, const PageUnits& u) {
    val object = val::object();
    object.set("width", figure(g.width, u.metresPerLength));
    object.set("height", figure(g.height, u.metresPerLength));
    object.set("ridgeGap", figure(g.ridgeGap, u.metresPerLength));
    object.set("ridgeWidth", figure(g.ridgeWidth, u.metresPerLength));
    return object;
}

// The heading of a sweep column with its unit, as the command line's CSV has it.
std::string headingOf(const SweepColumn& column, const PageUnits& u) {
    std::string unit;
    switch (column.quantity) {
        case SweepQuantity::frequency: unit = unitNames::gigahertz; break;
        case SweepQuantity::length: unit = u.length; break;
        case SweepQuantity::impedance: unit = unitNames::ohm; break;
        case SweepQuantity::loss: unit = u.loss; break;
        case SweepQuantity::power: unit = unitNames::kilowatt; break;
        case SweepQuantity::words: break;
    }
    const std::string heading(column.heading);
    return unit.empty() ? heading : heading + " (" + unit + ")";
}

// One typed end of the sweep: the float for the model, the decimal for the rows' coordinates.
struct TypedEnd {
    std::optional<float> value;
    double decimal = 0.0;
};
TypedEnd typedEnd(const std::string& text, const char* field, FieldMessages& messages) {
    const Typed typed = typedFloat(text);
    if (!typed.value) {
        messages[field] = typed.message;
        return {};
    }
    return {typed.value, std::strtod(text.c_str(), nullptr)};
}

}  // namespace

val evaluate(const PageInput& input) {
    Design design = designOf(input);
    if (!design.ok()) return refused(design.messages);
    const CrossSection x = analyze(design.guide);
    val result = val::object();
    result.set("messages", val::object());
    result.set("units", unitsOf(design.units));
    result.set("guide", guideOf(design.guide, design.units));
    result.set("te10", cutoffOf(x.te10, design.units));
    result.set("te20", cutoffOf(x.te20, design.units));
    const std::optional<double> ratio = x.te10.frequency && x.te20.frequency
                                            ? std::optional<double>(*x.te20.frequency / *x.te10.frequency)
                                            : std::nullopt;
    result.set("ratio", figure(ratio, 1.0));
    result.set("point", val::null());
    if (design.frequency) {
        try {
            result.set("point", pointOf(atFrequency(x, design.wall, *design.frequency), design.units));
        } catch (const InvalidInput& refusal) {
            design.messages[refusal.field()] = refusalText(refusal, design.units);
            return refused(design.messages);
        }
    }
    return result;
}

val sweep(const PageInput& input, const std::string& from, const std::string& to, const std::string& step) {
    Design design = designOf(input);
    const TypedEnd first = typedEnd(from, "sweepFrom", design.messages);
    const TypedEnd last = typedEnd(to, "sweepTo", design.messages);
    const TypedEnd stride = typedEnd(step, "sweepStep", design.messages);
    if (!design.ok()) return refused(design.messages);
    std::uint64_t count = 0;
    try {
        count = rowCount(*first.value, *last.value, *stride.value);
    } catch (const InvalidInput& refusal) {
        design.messages[std::string("sweep") + static_cast<char>(std::toupper(refusal.field()[0])) +
                        refusal.field().substr(1)] = refusal.reason();
        return refused(design.messages);
    }
    if (count > mostSweepRows) {
        design.messages["sweepStep"] = "more than " + std::to_string(mostSweepRows) + " rows";
        return refused(design.messages);
    }
    const CrossSection x = analyze(design.guide);
    const PageUnits& u = design.units;
    const std::string off = csvField(name(x.closedFormOff));
    std::string csv;
    for (std::size_t i = 0; i < sweepColumns.size(); ++i) {
        if (i > 0) csv += ',';
        csv += csvField(headingOf(sweepColumns[i], u));
    }
    csv += "\r\n";
    std::vector<double> coordinate, zpi, zvi, zpv, loss;
    val bands = val::array();
    for (std::uint64_t i = 0; i < count; ++i) {
        const float f = rowValue(*first.value, *stride.value, i);
        FrequencyPoint p;
        try {
            p = atFrequency(x, design.wall, static_cast<double>(f) * units::hertzPerGigahertz);
        } catch (const InvalidInput& refusal) {
            design.messages[i == 0 ? "sweepFrom" : "sweepTo"] = refusal.reason();
            return refused(design.messages);
        }
        const float shown = rowCoordinate(first.decimal, stride.decimal, i);
        const auto z = [&](ImpedanceDefinition d) -> std::optional<double> {
            if (!p.impedance) return std::nullopt;
            return p.impedance->of(d);
        };
        const std::optional<double> lossPerLength =
            p.loss ? std::optional<double>(*p.loss * u.metresPerLoss) : std::nullopt;
        // One row in the order of sweepColumns.
        const std::optional<double> cells[] = {
            static_cast<double>(shown) * units::hertzPerGigahertz, p.freeSpaceWavelength, p.guideWavelength,
            z(ImpedanceDefinition::powerCurrent), z(ImpedanceDefinition::voltageCurrent),
            z(ImpedanceDefinition::powerVoltage), lossPerLength, p.peakPower};
        const double perUnit[] = {units::hertzPerGigahertz, u.metresPerLength, u.metresPerLength, 1.0, 1.0, 1.0,
                                  1.0, units::wattsPerKilowatt};
        for (std::size_t c = 0; c < std::size(cells); ++c) {
            if (c > 0) csv += ',';
            if (cells[c]) {
                const auto value = static_cast<float>(*cells[c] / perUnit[c]);
                if (std::isfinite(value)) csv += shortestText(value);
            }
        }
        // The words columns: the closed form's band, the full wave's, and the figures off.
        csv += ',' + csvField(name(p.band)) + ',' + csvField(name(p.validity)) + ',' + off + "\r\n";
        coordinate.push_back(static_cast<double>(shown));
        zpi.push_back(plotted(cells[3], 1.0));
        zvi.push_back(plotted(cells[4], 1.0));
        zpv.push_back(plotted(cells[5], 1.0));
        loss.push_back(plotted(cells[6], 1.0));
        bands.call<void>("push", std::string(name(p.band)));
    }
    const auto array = [](const std::vector<double>& v) {
        return val::global("Float64Array").new_(emscripten::typed_memory_view(v.size(), v.data())).call<val>("slice");
    };
    val result = val::object();
    result.set("messages", val::object());
    result.set("frequency", array(coordinate));
    result.set("zpi", array(zpi));
    result.set("zvi", array(zvi));
    result.set("zpv", array(zpv));
    result.set("loss", array(loss));
    result.set("band", bands);
    result.set("csv", csv);
    return result;
}

val designChart(const PageInput& input, int nGap, int nWidth, const std::string& kind) {
    const Design design = designOf(input);
    if (!design.ok()) return refused(design.messages);
    nGap = std::clamp(nGap, 2, mostChartPoints);
    nWidth = std::clamp(nWidth, 2, mostChartPoints);
    const ImpedanceDefinition definition = definitionOf(kind);
    const PageUnits& u = design.units;
    std::vector<double> gaps(static_cast<std::size_t>(nGap)), widths(static_cast<std::size_t>(nWidth));
    std::vector<float> impedance, ratio;
    impedance.reserve(gaps.size() * widths.size());
    ratio.reserve(gaps.size() * widths.size());
    for (int j = 0; j < nGap; ++j) {
        const double share = leastGapShare + (mostGapShare - leastGapShare) * j / (nGap - 1);
        gaps[static_cast<std::size_t>(j)] = share * design.guide.height;
    }
    for (int i = 0; i < nWidth; ++i) {
        const double share = leastRidgeShare + (mostRidgeShare - leastRidgeShare) * i / (nWidth - 1);
        widths[static_cast<std::size_t>(i)] = share * design.guide.width;
    }
    // Rows of constant gap, ridge width along each row.
    for (const double gap : gaps) {
        for (const double width : widths) {
            Guide g = design.guide;
            g.ridgeGap = gap;
            g.ridgeWidth = width;
            const CrossSection x = analyze(g);
            impedance.push_back(x.impedance ? static_cast<float>(x.impedance->of(definition))
                                            : std::numeric_limits<float>::quiet_NaN());
            ratio.push_back(x.te10.frequency && x.te20.frequency
                                ? static_cast<float>(*x.te20.frequency / *x.te10.frequency)
                                : std::numeric_limits<float>::quiet_NaN());
        }
    }
    for (double& gap : gaps) gap /= u.metresPerLength;
    for (double& width : widths) width /= u.metresPerLength;
    val result = val::object();
    result.set("messages", val::object());
    result.set("gap", val::global("Float64Array").new_(emscripten::typed_memory_view(gaps.size(), gaps.data())).call<val>("slice"));
    result.set("ridgeWidth", val::global("Float64Array").new_(emscripten::typed_memory_view(widths.size(), widths.data())).call<val>("slice"));
    result.set("impedance", val::global("Float32Array").new_(emscripten::typed_memory_view(impedance.size(), impedance.data())).call<val>("slice"));
    result.set("ratio", val::global("Float32Array").new_(emscripten::typed_memory_view(ratio.size(), ratio.data())).call<val>("slice"));
    return result;
}

val synthesize(const PageInput& input, const std::string& kind, const std::string& target,
               const std::string& frequency) {
    Design design = designOf(input);
    const Typed impedance = typedFloat(target);
    if (!impedance.value) design.messages["impedance"] = impedance.message;
    std::optional<float> gigahertz;
    if (!frequency.empty()) {
        const Typed typed = typedFloat(frequency);
        if (typed.value) gigahertz = typed.value;
        else design.messages["synthFrequency"] = typed.message;
    }
    design.messages.erase("ridgeGap");  // the gap is what is sought
    if (!design.ok()) return refused(design.messages);
    const double hertz = gigahertz ? static_cast<double>(*gigahertz) * units::hertzPerGigahertz
                                   : std::numeric_limits<double>::infinity();
    GapSynthesis s;
    try {
        s = synthesizeRidgeGap(design.guide, definitionOf(kind), static_cast<double>(*impedance.value), hertz);
    } catch (const InvalidInput& refusal) {
        design.messages[refusal.field() == "frequency" ? "synthFrequency" : refusal.field()] =
            refusalText(refusal, design.units);
        return refused(design.messages);
    }
    val result = val::object();
    result.set("messages", val::object());
    result.set("status", std::string(name(s.status)));
    result.set("found", s.status == SynthesisStatus::found);
    result.set("ridgeGap", figure(s.guide.ridgeGap, design.units.metresPerLength));
    result.set("impedance", figure(s.impedance, 1.0));
    return result;
}

}  // namespace ridgecal::web
