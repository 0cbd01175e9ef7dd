// The real second mode of a guide, the one rule for the check, a direct
// solve and the atlas: the lowest mode but TE10, whatever its type, with a
// tie named by the order of the types (ridgecal/mode_type.h).
#pragma once

#include <optional>
#include <span>

#include "ridgecal/mode_type.h"

namespace ridgecal::detail {

// A mode that may end TE10's single-mode band.
struct ModeCandidate {
    double cutoff = 0.0;  // Hz (or Hz·m: any one unit)
    double error = 0.0;   // estimated, same unit; 0 for an interpolated figure
    ModeType type = ModeType::higher;
};

// Whether two cutoffs cannot be told apart (tiedCutoffShare).
bool tied(const ModeCandidate& p, const ModeCandidate& q);

struct SecondMode {
    double cutoff = 0.0;  // the lowest cutoff of the tie, or the lowest
    double error = 0.0;
    ModeType type = ModeType::higher;    // the tie's first type in ModeType's order
    std::optional<ModeType> tiedWith;    // the tie's next type, when the tie has two
};

// The lowest of the candidates (every mode but TE10), its tie named by type;
// empty without candidates.
std::optional<SecondMode> secondModeOf(std::span<const ModeCandidate> candidates);

}  // namespace ridgecal::detail
