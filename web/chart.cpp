// The design chart's grid: the page's guide over ridge gap and ridge width.
#include <algorithm>
#include <limits>
#include <vector>

#include "web/page_values.h"
#include "web/results.h"

namespace ridgecal::web {
namespace {

using emscripten::val;

// Points of the design chart per axis, at most.
constexpr int mostChartPoints = 400;
// The design chart's span, as shares of the height (gap) and width (ridge width).
constexpr double leastGapShare = 0.02;
constexpr double mostGapShare = 1.0;
constexpr double leastRidgeShare = 0.02;
constexpr double mostRidgeShare = 0.98;

// n values from least × whole to most × whole, evenly.
std::vector<double> spread(int n, double least, double most, double whole) {
    std::vector<double> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = (least + (most - least) * i / (n - 1)) * whole;
    return values;
}

}  // namespace

val designChart(const PageInput& input, int nGap, int nWidth, const std::string& kind) {
    const Design design = designOf(input);
    if (!design.ok()) return refused(design.messages);
    nGap = std::clamp(nGap, 2, mostChartPoints);
    nWidth = std::clamp(nWidth, 2, mostChartPoints);
    const ImpedanceDefinition definition = definitionOfWord(kind).value_or(ImpedanceDefinition::powerVoltage);
    // Thousands of guides: the full wave's from its atlas alone, never a solve.
    FullWaveOptions atlasOnly;
    atlasOnly.solveOutsideAtlas = false;
    std::vector<double> gaps = spread(nGap, leastGapShare, mostGapShare, design.guide.height);
    std::vector<double> widths = spread(nWidth, leastRidgeShare, mostRidgeShare, design.guide.width);
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> impedance, ratio;
    impedance.reserve(gaps.size() * widths.size());
    ratio.reserve(gaps.size() * widths.size());
    // Rows of constant gap, ridge width along each row.
    for (const double gap : gaps) {
        for (const double width : widths) {
            Guide g = design.guide;
            g.ridgeGap = gap;
            g.ridgeWidth = width;
            const CrossSection x = analyze(g, defaultBreakdownField, design.model, atlasOnly);
            impedance.push_back(x.impedance ? static_cast<float>(x.impedance->of(definition)) : none);
            const std::optional<double> r = x.bandwidthRatio();
            ratio.push_back(r ? static_cast<float>(*r) : none);
        }
    }
    for (double& gap : gaps) gap /= design.units.metresPerLength;
    for (double& width : widths) width /= design.units.metresPerLength;
    val result = val::object();
    result.set("messages", val::object());
    result.set("gap", float64Array(gaps));
    result.set("ridgeWidth", float64Array(widths));
    result.set("impedance", float32Array(impedance));
    result.set("ratio", float32Array(ratio));
    result.set("modelName", std::string(name(design.model)));
    return result;
}

}  // namespace ridgecal::web
