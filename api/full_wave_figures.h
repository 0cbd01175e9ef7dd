// The full wave's figures of a guide in one form, wherever they come from:
// the atlas's interpolation, or a direct solve's modes and TE10 figures.
#pragma once

#include <array>
#include <memory>

#include "fullwave/mode_solver.h"
#include "ridgecal/analysis.h"
#include "ridgecal/atlas.h"

namespace ridgecal::detail {

// A direct solve's figures as an AtlasSection (the peak power at the
// breakdown field, V/m), with each compared figure's estimated error. A
// figure the solve did not converge on (trusted.h) is empty, marked, and
// said in the section's warnings; so is a TE10 that is not the lowest mode
// of its class (a slot mode below it).
struct SolvedFigures {
    AtlasSection section;
    std::array<double, comparedFigureCount> errors{};         // same unit as the figure, by ComparedFigure
    std::array<bool, comparedFigureCount> notConverged{};     // by ComparedFigure
};
SolvedFigures solvedFigures(const fullwave::Solution& solution, double width, double breakdownField);

// The full wave's figures of a guide and where they come from.
struct FullWaveFigures {
    FullWaveSource source = FullWaveSource::outsideAtlas;
    std::shared_ptr<const AtlasSection> section;  // empty unless the source is the atlas or a direct solve
};

// The atlas's figures; where it has none, a direct solve's when asked for.
// The guide and the breakdown field are validated by the caller.
FullWaveFigures fullWaveFigures(const Guide& guide, double breakdownField, const FullWaveOptions& options);

// The mode that lies at TE10's place: the mode the solver labels TE10, or nullptr.
const fullwave::Mode* te10Of(const fullwave::Solution& solution);

// The public type of a full-wave mode.
ModeType typeOf(fullwave::ModeType type);

}  // namespace ridgecal::detail
