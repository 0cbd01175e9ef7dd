// The search over shapes of one ridge type: every node of the atlas's grid
// scored (the gap solved to the impedance at each b/a and s/a node, or every
// node for the nearest impedance), the grid's local optima as seeds, each
// refined by a pattern search, the profile's designs likewise, and of the
// designs that are one, the best kept.
//
// The pattern search polls around a design (each coordinate, and each pair
// of coordinates together) at a step per coordinate and moves to the best
// poll that improves the score. A poll that leaves the widths allowed is
// pulled back along the slack's gradient, so that a design held at a
// constraint moves along it; where no poll improves, the arc between the
// two best polls' directions is searched (a ridge of the score, where the
// second mode changes type, improves only along itself); then the step halves.
#pragma once

#include <vector>

#include "api/band_problem.h"

namespace ridgecal::detail::band {

// What a search refines: the best local optima of the grid among the
// designs that meet every constraint, and among those that do not (a region
// the grid's nodes miss may hold the best design); and with `profile`, the
// best design at each node of b/a (of s/a where the envelope fixes b/a),
// that coordinate held: the designs that show what another height gives up.
struct Seeds {
    int meeting = 0;
    int notMeeting = 0;
    bool profile = false;
};

// The refined designs, best first, no two alike. Deterministic: `jobs`
// threads refine the seeds, each into its own slot.
std::vector<Candidate> searchShapes(const Problem& problem, RidgeType ridges, const Seeds& seeds, int jobs);

// Two designs of one ridge type whose coordinates all lie within this share
// of the grid's node spacing are one.
inline constexpr double sameDesignShare = 0.05;

}  // namespace ridgecal::detail::band
