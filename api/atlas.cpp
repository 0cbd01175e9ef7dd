// The shipped full-wave atlas in the API's terms: the guide to its ratios,
// the scale-free figures back to SI by the guide's width.
#include "ridgecal/atlas.h"

#include <utility>

#include "api/boundary.h"
#include "api/full_wave.h"
#include "atlas/shipped.h"

namespace ridgecal {
namespace {

using atlas::Quantity;

AtlasStatus status(atlas::Standing standing) {
    switch (standing) {
        case atlas::Standing::inside: return AtlasStatus::inside;
        case atlas::Standing::notSolved: return AtlasStatus::notSolved;
        case atlas::Standing::outside: break;
    }
    return AtlasStatus::outside;
}

std::optional<double> scaled(const std::optional<double>& value, double factor) {
    if (!value) return std::nullopt;
    return *value * factor;
}

AtlasInfo infoOf(const atlas::Data& data) {
    AtlasInfo info;
    for (const atlas::Axis& axis : data.axes)
        info.axes.push_back({axis.name, axis.first, axis.last, axis.count, axis.logarithmic, axis.nodes});
    info.solverTolerance = data.solverTolerance;
    info.solverModes = data.solverModes;
    info.madeBy = data.madeBy;
    info.nodes = static_cast<int>(data.nodes());
    for (const atlas::RidgeTable& table : data.ridges) info.failedNodes += table.failedNodes;
    return info;
}

}  // namespace

AtlasSection atlasLookup(const Guide& guide, double breakdownField) {
    validate(guide);
    validateBreakdownField(breakdownField);
    const std::size_t ridges =
        guide.ridges == RidgeType::singleRidge ? atlas::singleRidges : atlas::doubleRidges;
    const double a = guide.width;
    const atlas::Figures f = atlas::lookup(
        atlas::shipped(), ridges, {guide.height / a, guide.ridgeWidth / a, guide.ridgeGap / guide.height});

    AtlasSection s;
    s.status = status(f.standing);
    if (s.status != AtlasStatus::inside) return s;
    // cutoffs stored as frequency × width, Hz·m
    s.te10Cutoff = scaled(f[Quantity::te10Cutoff], 1.0 / a);
    s.te20Cutoff = scaled(f[Quantity::te20Cutoff], 1.0 / a);
    s.te01Cutoff = scaled(f[Quantity::te01Cutoff], 1.0 / a);
    s.te11Cutoff = scaled(f[Quantity::te11Cutoff], 1.0 / a);
    s.secondCutoff = scaled(f[Quantity::secondCutoff], 1.0 / a);
    s.secondMode = detail::secondModeType(s);  // its cutoff stays smooth where the types' labels cross
    if (f[Quantity::zPv] && f[Quantity::zVi] && f[Quantity::zPi])
        s.impedance = Impedances{*f[Quantity::zPi], *f[Quantity::zVi], *f[Quantity::zPv]};
    s.voltageCurrentFlatWall = f[Quantity::zViFlat];
    s.powerCurrentFlatWall = f[Quantity::zPiFlat];
    // stored as P / (E² a²), siemens
    s.peakPower = scaled(f[Quantity::peakPower], breakdownField * breakdownField * a * a);
    s.ridgePowerShare = f[Quantity::ridgePowerShare];
    return s;
}

const AtlasInfo& atlasInfo() {
    static const AtlasInfo info = infoOf(atlas::shipped().data);
    return info;
}

AtlasFormat atlasFormat() {
    AtlasFormat f;
    f.firstLine = atlas::firstLine;
    for (std::string_view name : atlas::leadingNames) f.leadingColumns.emplace_back(name);
    for (const atlas::StoredQuantity& q : atlas::quantities) f.quantities.push_back({std::string(q.name), std::string(q.unit)});
    f.errorSuffix = atlas::errorSuffix;
    f.solved = atlas::solvedWord;
    f.failed = atlas::failedWord;
    return f;
}

}  // namespace ridgecal
