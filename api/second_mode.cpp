/*
 * Picks a guide's real second mode from its candidate cutoffs. It takes the lowest cutoff, then
 * uses tied() to check each candidate that cannot be told apart from it. Those candidates only
 * rename the mode, by ModeType order, and never change its cutoff or error.
 */
#include "api/second_mode.h"

#include <algorithm>
#include <cmath>

namespace ridgecal::detail {

bool tied(const ModeCandidate& p, const ModeCandidate& q) {
    const double apart = std::fabs(p.cutoff - q.cutoff);
    // Either test is enough. For example, cutoffs 10.0 and 10.3 with errors 0.2 each are 0.3
    // apart, which is within 0.4, so they tie whatever tiedCutoffShare is.
    return apart <= p.error + q.error || apart <= tiedCutoffShare * std::max(std::fabs(p.cutoff), std::fabs(q.cutoff));
}

std::optional<SecondMode> secondModeOf(std::span<const ModeCandidate> candidates) {
    if (candidates.empty()) return std::nullopt;
    const ModeCandidate& lowest = *std::min_element(
        candidates.begin(), candidates.end(), [](const ModeCandidate& p, const ModeCandidate& q) { return p.cutoff < q.cutoff; });
    SecondMode second{lowest.cutoff, lowest.error, lowest.type, std::nullopt};
    // Every type tied with the lowest: the first names the tie, the next is its partner.
    for (const ModeCandidate& c : candidates) {
        if (!tied(c, lowest) || c.type == second.type) continue;
        // A lower type takes the name and pushes the previous name into tiedWith. A higher type
        // becomes the partner only if it is below the current partner, so the pair stays the two
        // lowest types of the tie.
        if (c.type < second.type) {
            second.tiedWith = second.type;
            second.type = c.type;
        } else if (!second.tiedWith || c.type < *second.tiedWith) {
            second.tiedWith = c.type;
        }
    }
    return second;
}

}  // namespace ridgecal::detail
