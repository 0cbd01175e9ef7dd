// TE10 cutoff of a ridge guide by transverse resonance: cutoff wavelength
// lc10 (inches), frequency fc10 (GHz) and step susceptance by01 at lc10.
#include "model/wrdfc.h"

#include <cmath>
#include <optional>

#include "model/constants.h"
#include "model/cutoff_search.h"
#include "model/last_branch_root.h"
#include "model/step_capacitance.h"

namespace ridgecal {

namespace {

// A guide without a ridge: no step, cutoff at twice the width.
void emptyGuide(float a, float& by01, float& fc10, float& lc10) {
    by01 = 0.0f;
    lc10 = 2.0f * a;
    fc10 = c / lc10;
}

// Transverse resonance of the even mode at wavelength lc10 (dimensionless):
// shorted side regions, open half ridge region of relative admittance alpha,
// plus the step susceptance by01.
float residual(float alpha, float by01, float lc10, float pl, float ps) {
    float zero = std::cos(pl / lc10) / std::sin(pl / lc10) - by01;
    zero = zero - alpha * std::sin(ps / lc10) / std::cos(ps / lc10);
    return zero;
}

// The stepped search from a closed-form start, with the number of steps it
// took and how it ended; heights are the step's parts of b, d and m.
detail::SearchResult steppedTe10Search(float a, float b, float& by01, float d, float& fc10, float& lc10, int m,
                                       float s, const detail::StepHeights& heights) {
    using detail::SearchOutcome;
    using detail::SearchResult;
    using detail::stepSusceptance;
    const float l = a - s;
    const float sa = s / a;

    const float rm = static_cast<float>(m);
    float dlc10 = 0.0f;
    if (sa <= 0.5f) {
        // Closed-form estimate of the cutoff wavelength.
        float temp = 1.0f + 0.2f * std::sqrt(rm * b / l);
        const float temp1 = std::log(1.0f / std::sin(d * pi * 0.5f / b));
        temp = temp * 4.0f * rm * b * temp1 / (pi * l);
        lc10 = (0.2f * sa + 2.45f) * s * b / (d * l);
        lc10 = 2.0f * l * std::sqrt(1.0f + temp + lc10);
        dlc10 = 0.02f * lc10;
    } else {
        lc10 = 2.0f * a;
        dlc10 = 0.1f * a;
    }

    // The search gives up after maxSteps steps (a step across a pole of the
    // tangent or cotangent never brings the residual down; a deeply loaded
    // wide ridge, started at 2a with steps of 0.1a, needs a few thousand
    // steps to reach its root), at a wavelength
    // that is not positive, or at a residual that is not finite. It then
    // returns the empty-guide cutoff: by01 = 0, lc10 = 2a, fc10 = c / lc10.
    constexpr int maxSteps = 5000;
    int steps = 0;
    const auto giveUp = [&] {
        emptyGuide(a, by01, fc10, lc10);
        return SearchResult{SearchOutcome::gaveUp, steps};
    };

    // The step susceptance B/Y0 (wrdcap) at each wavelength; the heights stay fixed.
    const float alpha = b / d;
    by01 = stepSusceptance(heights, lc10);
    const float pl = pi * l;
    const float ps = s * pi;
    float zero = residual(alpha, by01, lc10, pl, ps);
    if (!std::isfinite(zero)) {
        return giveUp();
    }
    // A positive residual lies beyond the root: search towards shorter wavelengths.
    if (zero > 0.0f) {
        dlc10 = -dlc10;
    }

    // Step until the residual is small; after a change of sign go back to the
    // last point before it and halve the step.
    float zero1 = 0.0f;
    for (;;) {
        if (steps == maxSteps) {
            return giveUp();
        }
        ++steps;
        zero1 = zero;
        lc10 = lc10 + dlc10;
        if (!(lc10 > 0.0f)) {
            return giveUp();
        }
        by01 = stepSusceptance(heights, lc10);
        zero = residual(alpha, by01, lc10, pl, ps);
        if (!std::isfinite(zero)) {
            return giveUp();
        }
        if (std::fabs(zero) < 0.1f) {
            break;
        }
        const float r = zero / zero1;
        if (r < 0.0f) {
            zero = zero1;
            lc10 = lc10 - dlc10;
            dlc10 = 0.5f * dlc10;
        }
    }

    // Linear interpolation between the last two points.
    lc10 = lc10 + dlc10 * zero / (zero1 - zero);
    if (!(lc10 > 0.0f) || !std::isfinite(lc10)) {
        return giveUp();
    }
    by01 = stepSusceptance(heights, lc10);
    fc10 = c / lc10;
    return {SearchOutcome::converged, steps};
}

}  // namespace

namespace detail {

// The TE10 search: the stepped search, kept wherever it found the first root
// above the last pole (it starts above that pole, so it almost always does);
// where it did not, or gave up, the bracketed search on the last branch.
SearchResult wrdfcSearch(float a, float b, float& by01, float d, float& fc10, float& lc10, int m,
                         float s) {
    // A gap equal to the height, or a ridge that fills the width: no ridge.
    if (d == b || s / a >= 0.999f) {
        emptyGuide(a, by01, fc10, lc10);
        return {SearchOutcome::closedForm, 0};
    }
    const StepHeights heights = stepHeights(b, d, m);
    const SearchResult stepped = steppedTe10Search(a, b, by01, d, fc10, lc10, m, s, heights);

    const float l = a - s;
    const float alpha = b / d;
    const float pl = pi * l;
    const float ps = s * pi;
    const auto f = [&](float lambda) { return residual(alpha, stepSusceptance(heights, lambda), lambda, pl, ps); };
    // The side regions resonate at λ = a − s, the half ridge region at λ = 2s.
    const LastBranch branch{std::fmax(l, 2.0f * s), b * static_cast<float>(m)};
    if (stepped.outcome == SearchOutcome::converged && onFirstRootPiece(f, branch, lc10)) {
        return stepped;
    }
    const std::optional<float> root = lastBranchRoot(f, branch);
    if (!root || !std::isfinite(c / *root)) {
        emptyGuide(a, by01, fc10, lc10);
        return {SearchOutcome::gaveUp, stepped.count};
    }
    lc10 = *root;
    by01 = stepSusceptance(heights, lc10);
    fc10 = c / lc10;
    return {SearchOutcome::bracketed, stepped.count};
}

int wrdfcSteps(float a, float b, float& by01, float d, float& fc10, float& lc10, int m, float s) {
    return wrdfcSearch(a, b, by01, d, fc10, lc10, m, s).count;
}

}  // namespace detail

void wrdfc(float a, float b, float& by01, float d, float& fc10, float& lc10, int m, float s) {
    detail::wrdfcSteps(a, b, by01, d, fc10, lc10, m, s);
}

}  // namespace ridgecal
