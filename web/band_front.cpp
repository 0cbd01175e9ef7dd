// The band design panel's picture: the widest single-mode band a ridge type
// holds against impedance (the limit front), with the peak power there.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "web/band.h"
#include "web/page_values.h"

namespace ridgecal::web {
namespace {

using emscripten::val;

// The front's impedances, ohm: evenly on a log scale (the front bends most
// at low impedance) from the least to the most, widened to hold the target
// with room either side, and the target's own among them. Each point is a
// search of the atlas's shapes, tens of milliseconds in the page: few points.
constexpr double leastFrontImpedance = 10.0;
constexpr double mostFrontImpedance = 150.0;
constexpr double frontRoom = 1.25;
constexpr int frontPoints = 17;

std::vector<double> frontImpedances(double target) {
    const double least = std::min(leastFrontImpedance, target / frontRoom);
    const double most = std::max(mostFrontImpedance, target * frontRoom);
    const double step = std::log(most / least) / (frontPoints - 1);
    std::vector<double> z;
    z.reserve(frontPoints + 1);
    for (int i = 0; i < frontPoints; ++i) z.push_back(least * std::exp(step * i));
    const auto at = std::lower_bound(z.begin(), z.end(), target);
    if (at == z.end() || *at != target) z.insert(at, target);
    return z;
}

}  // namespace

val bandFront(const PageInput& page, const BandInput& band, const std::string& ridges) {
    BandRead read = bandRequestOf(page, band);
    if (!read.ok()) return refused(read.messages);
    BandRequest r = read.request;
    // The limit of the ridge type: any width, height, gap and ridge width.
    r.envelope = {};
    const RidgeType type = ridges == "single" ? RidgeType::singleRidge : RidgeType::doubleRidge;
    const std::vector<double> impedances = frontImpedances(r.impedance);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> ratio, power;
    ratio.reserve(impedances.size());
    power.reserve(impedances.size());
    for (const double z : impedances) {
        r.impedance = z;
        const BandLimit limit = widestBand(r, type);
        ratio.push_back(limit.bandRatio.value_or(none));
        power.push_back(limit.peakPowerLow ? *limit.peakPowerLow / units::wattsPerKilowatt : none);
    }
    val front = val::object();
    front.set("messages", val::object());
    front.set("ridges", std::string(type == RidgeType::singleRidge ? "single" : "double"));
    front.set("impedance", float64Array(impedances));
    front.set("ratio", float64Array(ratio));
    front.set("power", float64Array(power));
    return front;
}

}  // namespace ridgecal::web
