// TE20 cutoff of a ridge guide by transverse resonance of the mode that is
// odd about the centre: cutoff wavelength lc20 (inches), frequency fc20 (GHz).
#include "model/wrdmode.h"

#include <cmath>
#include <optional>

#include "model/constants.h"
#include "model/cutoff_search.h"
#include "model/last_branch_root.h"
#include "model/step_capacitance.h"

namespace ridgecal {

namespace {

// Transverse resonance of the odd mode at wavelength lc20 (dimensionless):
// shorted side region, shorted half ridge region of relative admittance
// alpha, plus the step susceptance B/Y0 (wrdcap) of the fixed heights.
float residual(float a, float alpha, const detail::StepHeights& heights, float lc20, float s) {
    const float theta = (a - s) * pi / lc20;
    const float phi = s * pi / lc20;
    const float by02 = detail::stepSusceptance(heights, lc20);
    return std::cos(theta) / std::sin(theta) + alpha * std::cos(phi) / std::sin(phi) - by02;
}

// The search's failure: the sentinel fc20 = 1000000 GHz with lc20 = 0.
void notFound(float& fc20, float& lc20) {
    fc20 = 1000000.0f;
    lc20 = 0.0f;
}

// The stepped search from a closed-form start, with the number of residual
// evaluations it made and how it ended; heights are the step's parts of b, d
// and m.
detail::SearchResult steppedTe20Search(float a, float b, float d, float& fc20, float lc10, float& lc20,
                                       float s, const detail::StepHeights& heights) {
    using detail::SearchOutcome;
    // After this many evaluations the search has failed and returns the
    // sentinel. A wavelength that comes out neither positive nor finite gives
    // the same sentinel.
    constexpr int maxEvaluations = 200;
    const auto failed = [&] { notFound(fc20, lc20); };

    int i = 0;
    const float alpha = b / d;
    const float sa = s / a;

    float delta2 = 0.0f;
    if (sa < 0.05f) {
        lc20 = (a - s) + 0.5f * s / alpha;
        delta2 = 1.5f * s / alpha;
    } else if (1.0f / alpha > 0.3f || sa > 0.2f) {
        lc20 = 1.43f * a;
        delta2 = 0.01f * lc20;
    } else {
        lc20 = lc10 / (1.4f * sa * alpha + 3.2f - 2.1f / alpha);
        delta2 = std::pow(sa, 2.45f) * (1.5474f * lc20);
    }

    // Step up while the residual is negative, down while it is positive,
    // until a negative residual at lc2 brackets the root with a non-negative
    // one at lc20; then halve the step inside the bracket until the two
    // residuals differ by less than 0.2 and interpolate. zero2 = 0 stands for
    // no previous residual.
    float lc2 = lc20;
    float zero2 = 0.0f;
    for (;;) {
        i = i + 1;
        if (i > maxEvaluations) {
            failed();
            return {SearchOutcome::gaveUp, i - 1};
        }
        const float zero3 = residual(a, alpha, heights, lc20, s);
        if (zero2 == 0.0f || zero3 < 0.0f) {
            zero2 = zero3;
            lc2 = lc20;
            lc20 = lc20 + delta2;
        } else if (zero2 > 0.0f) {
            zero2 = zero3;
            lc2 = lc20;
            lc20 = lc20 - delta2;
        } else {
            const float test2 = std::fabs(zero2 - zero3) / 2.0f - 0.1f;
            if (test2 < 0.0f) {
                lc20 = (lc20 - delta2) + std::fabs(zero2) * delta2 / std::fabs(zero3 - zero2);
                break;
            }
            lc20 = lc2;
            delta2 = delta2 / 2.0f;
            lc20 = lc20 + delta2;
        }
    }

    fc20 = c / lc20;
    if (!(lc20 > 0.0f) || !std::isfinite(fc20)) {
        failed();
        return {SearchOutcome::gaveUp, i};
    }
    return {SearchOutcome::converged, i};
}

}  // namespace

namespace detail {

// The TE20 search: the stepped search, kept wherever it found the first root
// above the last pole; where it settled on a root of a higher mode below that
// pole (a narrow ridge over a small gap starts it there), on the root that the
// step formula's peak makes just above λ = m·b (a tall single ridge), or gave
// up, the bracketed search on the last branch.
SearchResult wrdmodeSearch(float a, float b, float d, float& fc20, float lc10, float& lc20, int m,
                           float s) {
    // No ridge, or a ridge too narrow or too wide to matter: the empty-guide value.
    const float sa = s / a;
    if (b == d || sa < 0.01f || sa > 0.99f) {
        lc20 = a;
        fc20 = c / lc20;
        return {SearchOutcome::closedForm, 0};
    }
    const StepHeights heights = stepHeights(b, d, m);
    const SearchResult stepped = steppedTe20Search(a, b, d, fc20, lc10, lc20, s, heights);

    const float alpha = b / d;
    const auto f2 = [&](float lambda) { return residual(a, alpha, heights, lambda, s); };
    // The side region resonates at λ = a − s, the half ridge region at λ = s.
    const LastBranch branch{std::fmax(a - s, s), b * static_cast<float>(m)};
    if (stepped.outcome == SearchOutcome::converged && onFirstRootPiece(f2, branch, lc20)) {
        return stepped;
    }
    const std::optional<float> root = lastBranchRoot(f2, branch);
    if (!root || !std::isfinite(c / *root)) {
        notFound(fc20, lc20);
        return {SearchOutcome::gaveUp, stepped.count};
    }
    lc20 = *root;
    fc20 = c / lc20;
    return {SearchOutcome::bracketed, stepped.count};
}

int wrdmodeEvaluations(float a, float b, float d, float& fc20, float lc10, float& lc20, int m,
                       float s) {
    return wrdmodeSearch(a, b, d, fc20, lc10, lc20, m, s).count;
}

}  // namespace detail

void wrdmode(float a, float b, float d, float& fc20, float lc10, float& lc20, int m, float s) {
    detail::wrdmodeEvaluations(a, b, d, fc20, lc10, lc20, m, s);
}

}  // namespace ridgecal
