// The shipped full-wave atlas in the API's terms: the guide to its ratios,
// the scale-free figures back to SI by the guide's width, and the real
// second mode from the symmetry classes' candidates.
#include "ridgecal/atlas.h"

#include <cmath>
#include <utility>
#include <vector>

#include "api/atlas_section.h"
#include "api/boundary.h"
#include "api/full_wave_figures.h"
#include "api/second_mode.h"
#include "atlas/lookup.h"
#include "atlas/pair.h"
#include "atlas/reader.h"
#include "atlas/shipped.h"
#include "fullwave/classify.h"

namespace ridgecal {
namespace {

using atlas::Quantity;

// Maps the atlas lookup's standing to the API's status: inside and notSolved map to their
// namesakes, and outside or any other standing becomes outside.
AtlasStatus status(atlas::Standing standing) {
    switch (standing) {
        case atlas::Standing::inside: return AtlasStatus::inside;
        case atlas::Standing::notSolved: return AtlasStatus::notSolved;
        case atlas::Standing::outside: break;
    }
    return AtlasStatus::outside;
}

// An absent figure stays absent and a present one is multiplied by the factor. Every scale-free
// figure in atlasSectionOf passes through this to reach SI.
std::optional<double> scaled(const std::optional<double>& value, double factor) {
    if (!value) return std::nullopt;
    return *value * factor;
}

// A symmetry class's parities, as the solver's labelling rule reads them.
struct ClassParities {
    bool te10Family = false;  // Hz odd about x = a/2
    int horizontalParity = 0; // double ridge: +1 / -1 Hz even / odd about y = b/2; single ridge: 0
};

// A single ridge's TE10 and TE20 classes get horizontal parity 0. A double ridge's get +1. TE01
// and TE11 get −1 for either ridge type. For example, a double-ridge TE20 class gives {false, +1}.
ClassParities paritiesOf(atlas::SymmetryClass c, RidgeType ridges) {
    const int even = ridges == RidgeType::doubleRidge ? 1 : 0;
    switch (c) {
        case atlas::SymmetryClass::te10: return {true, even};
        case atlas::SymmetryClass::te20: return {false, even};
        case atlas::SymmetryClass::te01: return {false, -1};
        case atlas::SymmetryClass::te11: break;
    }
    return {true, -1};
}

// The candidates interpolated (Hz·m), each typed by the solver's rule from
// its class and its height share.
std::vector<detail::ModeCandidate> candidatesOf(const atlas::Figures& f, RidgeType ridges) {
    std::vector<detail::ModeCandidate> out;
    // Yields one candidate for each atlas candidate whose cutoff and height share are both
    // present. The cutoffs are still in Hz·m and are divided by the width only by the caller.
    for (const atlas::Candidate& c : atlas::candidates) {
        const std::optional<double>& cutoff = f[c.cutoff];
        const std::optional<double>& share = f[c.heightShare];
        if (!cutoff || !share) continue;  // the class has no such mode here, or it lies above those solved
        const ClassParities p = paritiesOf(c.symmetryClass, ridges);
        fullwave::Mode mode;
        mode.te10Family = p.te10Family;
        mode.horizontalParity = p.horizontalParity;
        mode.heightShare = *share;
        // The type comes from the solver's own rule, applied to a mode rebuilt from the class
        // parities and the height share, so atlas and direct solves type a mode alike.
        out.push_back({*cutoff, 0.0, detail::typeOf(fullwave::candidateType(mode))});
    }
    return out;
}

AtlasInfo infoOf(const atlas::AtlasView& view) {
    AtlasInfo info;
    // One entry per atlas axis, in the atlas's axis order, named from atlas::axisNames at the same
    // index.
    for (std::size_t a = 0; a < atlas::axisCount; ++a) {
        const atlas::AxisView& axis = view.axes[a];
        info.axes.push_back({std::string(atlas::axisNames[a]), axis.first, axis.last, axis.count, axis.logarithmic,
                             axis.nodes});
    }
    info.solverTolerance = view.solverTolerance;
    info.solverModes = view.solverModes;
    info.madeBy = view.madeBy;
    info.nodes = static_cast<int>(view.nodes());
    // Failed nodes are summed over every table, so the count covers both ridge types.
    for (const atlas::TableView& table : view.tables) info.failedNodes += table.failedNodes;
    return info;
}

}  // namespace

namespace detail {

AtlasSection atlasSectionOf(const atlas::AtlasView& view, const Guide& guide, double breakdownField) {
    const double a = guide.width;
    // The atlas is indexed by b/a, s/a and d/b. For example, a = 20 mm, b = 10 mm, d = 2 mm gives
    // 0.5, s/a and 0.2.
    const atlas::Figures f =
        atlas::lookup(view, guide.ridges, {guide.height / a, guide.ridgeWidth / a, guide.ridgeGap / guide.height});
    AtlasSection s;
    s.status = status(f.standing);
    // Outside the atlas or where it was not solved, every figure stays empty and only the status
    // is set.
    if (s.status != AtlasStatus::inside) return s;
    // cutoffs stored as frequency × width, Hz·m
    s.te10Cutoff = scaled(f[Quantity::te10Cutoff], 1.0 / a);
    const std::vector<detail::ModeCandidate> candidates = candidatesOf(f, guide.ridges);
    // The real second mode is picked from the class candidates, and its Hz·m cutoff is divided by
    // the width. For example, 6e8 Hz·m at a = 0.02 m gives 3e10 Hz.
    if (const std::optional<detail::SecondMode> second = detail::secondModeOf(candidates)) {
        s.secondCutoff = second->cutoff / a;
        s.secondMode = second->type;
        s.secondTiedWith = second->tiedWith;
    }
    // The impedances are set only when all three definitions are present, and they are passed in
    // the order power-current, voltage-current, power-voltage.
    if (f[Quantity::zPv] && f[Quantity::zVi] && f[Quantity::zPi])
        s.impedance = Impedances{*f[Quantity::zPi], *f[Quantity::zVi], *f[Quantity::zPv]};
    s.voltageCurrentFlatWall = f[Quantity::zViFlat];
    s.powerCurrentFlatWall = f[Quantity::zPiFlat];
    // stored as P / (E² a²), siemens
    s.peakPower = scaled(f[Quantity::peakPower], breakdownField * breakdownField * a * a);
    s.ridgePowerShare = f[Quantity::ridgePowerShare];
    // The wall integrals are set only when all four are present; otherwise they stay empty.
    if (f[Quantity::housingCircumferential] && f[Quantity::housingLongitudinal] && f[Quantity::ridgesCircumferential] &&
        f[Quantity::ridgesLongitudinal]) {
        s.wallIntegrals = WallIntegrals{{*f[Quantity::housingCircumferential], *f[Quantity::housingLongitudinal]},
                                        {*f[Quantity::ridgesCircumferential], *f[Quantity::ridgesLongitudinal]}};
    }
    return s;
}

}  // namespace detail

// Figures are matched to quantities by name, so an unknown name is ignored, a NaN value counts as
// absent, and a repeated name keeps its last value. The cutoff returned is the unscaled Hz·m
// figure.
std::optional<AtlasSecondMode> atlasNodeSecondMode(RidgeType ridges, const std::vector<AtlasNodeFigure>& figures) {
    atlas::Figures f;
    for (const AtlasNodeFigure& figure : figures)
        for (std::size_t q = 0; q < atlas::quantityCount; ++q)
            if (atlas::quantities[q].name == figure.name && !std::isnan(figure.value)) f.values[q] = figure.value;
    const std::vector<detail::ModeCandidate> candidates = candidatesOf(f, ridges);
    const std::optional<detail::SecondMode> second = detail::secondModeOf(candidates);
    if (!second) return std::nullopt;
    return AtlasSecondMode{second->cutoff, second->type, second->tiedWith};
}

AtlasSection atlasLookup(const Guide& guide, double breakdownField) {
    validate(guide);
    validateBreakdownField(breakdownField);
    return detail::atlasSectionOf(atlas::shipped(), guide, breakdownField);
}

// Built from the shipped atlas on the first call only, and the same object is returned after that.
const AtlasInfo& atlasInfo() {
    static const AtlasInfo info = infoOf(atlas::shipped());
    return info;
}

namespace {

// A stored quantity and the rules of its figures, in the API's terms.
AtlasQuantity quantityOf(const atlas::StoredQuantity& q) {
    using atlas::Presence;
    AtlasQuantity out{std::string(q.name), std::string(q.unit), q.logarithmic, q.share, {}, false};
    // Double ridges are listed unless the quantity is single-ridge only, and single ridges unless
    // it is double-ridge-when-solved. It is marked always for the always and single-ridge
    // presences.
    if (q.presence != Presence::singleRidges)
        out.ridgeTypes.emplace_back(atlas::ridgeTypeNames[atlas::doubleRidges]);
    if (q.presence != Presence::doubleRidgesWhenSolved)
        out.ridgeTypes.emplace_back(atlas::ridgeTypeNames[atlas::singleRidges]);
    out.always = q.presence == Presence::always || q.presence == Presence::singleRidges;
    return out;
}

}  // namespace

AtlasFormat atlasFormat() {
    AtlasFormat f;
    f.firstLine = atlas::firstLine;
    for (std::string_view name : atlas::leadingNames) f.leadingColumns.emplace_back(name);
    for (const atlas::StoredQuantity& q : atlas::quantities) f.quantities.push_back(quantityOf(q));
    f.errorSuffix = atlas::errorSuffix;
    f.solved = atlas::solvedWord;
    f.failed = atlas::failedWord;
    for (std::string_view name : atlas::ridgeTypeNames) f.ridgeTypes.emplace_back(name);
    for (std::string_view name : atlas::axisNames) f.axisNames.emplace_back(name);
    f.mostAxisNodes = atlas::mostAxisNodes;
    f.mostNodes = atlas::mostNodes;
    f.shareSlack = atlas::shareSlack;
    // Each candidate is described by the stored names of its cutoff, partner and height-share
    // quantities.
    for (const atlas::Candidate& c : atlas::candidates)
        f.candidates.push_back({std::string(atlas::stored(c.cutoff).name), std::string(atlas::stored(c.partner).name),
                                std::string(atlas::stored(c.heightShare).name)});
    return f;
}

}  // namespace ridgecal
