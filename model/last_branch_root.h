// The root of a cutoff residual on its last branch: the mode's own cutoff.
//
// A transverse-resonance residual F(λ) of a ridge guide (dimensionless; λ in
// inches) has poles where a side or ridge region is a whole number of half
// wavelengths wide. Above the last of them, `pole`, no region resonates any
// more and F rises from −∞ to +∞: its first root there is the cutoff of the
// lowest mode of that symmetry. The roots below `pole` belong to higher modes.
//
// The step susceptance splits that branch at λ = m·b (`split`): below it the
// step is quasi-static and smooth; above it the full formula applies, which
// jumps at the split and peaks just above it (steeply for a small gap, where
// its coefficient A nearly cancels) before it falls. So F rises on each piece
// and each piece holds at most one root. The first root above the pole is the
// lower piece's when it has one; otherwise F changes sign at the split itself,
// or the root lies on the upper piece. (The upper piece can hold a second
// root that the step formula's peak alone makes: for a single ridge it sits
// just above λ = 2b whatever the ridge, and is not the mode's.)
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace ridgecal::detail {

// Where the mode's root lies: above `pole`, below or above `split`.
struct LastBranch {
    float pole = 0.0f;   // last pole of the residual (inches)
    float split = 0.0f;  // m·b, where the step susceptance changes form (inches)
};

// The limits of the bracketed search, each with the result it gives when reached.
inline constexpr int maxPoleApproaches = 9;  // steps towards the pole; then the root is taken there
inline constexpr int maxDoublings = 60;      // growths of the upper end; then no root
inline constexpr int maxBisections = 200;    // halvings; a float bracket is exhausted long before

// The nearest point above the split that the search evaluates, 2^-16 of it
// (256 float steps) above: closer in, the full formula's 1 − (m·b/λ)² and its
// coefficient A cancel to rounding noise, which decides the residual's sign.
inline float justAboveSplit(float split) { return split + split * (1.0f / 65536.0f); }

// The point nearest the pole from above where F is negative, approached by
// offsets of 2^-4, 2^-6, ... 2^-20 of the pole (or from halfway to a split
// that lies closer): a deeply loaded ridge puts
// the root so close to the pole that coarser offsets lie beyond it, and finer
// ones drown the pole's sine in rounding. When F is not negative even there,
// the root lies within that resolution of the pole and the last point is
// returned with *negative = false. A residual that is not finite (a gap so
// small that b/d overflows) gives NaN.
template <typename Residual>
float justAbovePole(const Residual& residual, const LastBranch& branch, bool* negative) {
    const float pole = branch.pole;
    // The approach stays below a split that lies above the pole.
    float offset = 0.0625f;
    if (branch.split > pole) offset = std::fmin(offset, 0.5f * (branch.split - pole) / pole);
    float x = pole;
    *negative = false;
    for (int k = 0; k < maxPoleApproaches; ++k) {
        x = pole + pole * offset;
        const float f = residual(x);
        if (!std::isfinite(f)) return std::numeric_limits<float>::quiet_NaN();
        if (f < 0.0f) {
            *negative = true;
            return x;
        }
        offset = offset * 0.25f;
    }
    return x;
}

// Halves the bracket [lo, hi], F(lo) < 0 ≤ F(hi), down to neighbouring
// floats; returns the end with the smaller residual.
template <typename Residual>
float bisect(const Residual& residual, float lo, float hi) {
    float fLo = residual(lo);
    float fHi = residual(hi);
    for (int k = 0; k < maxBisections; ++k) {
        const float mid = lo + 0.5f * (hi - lo);
        if (!(mid > lo && mid < hi)) break;
        const float fMid = residual(mid);
        if (fMid < 0.0f) {
            lo = mid;
            fLo = fMid;
        } else {
            hi = mid;
            fHi = fMid;
        }
    }
    return std::fabs(fLo) < std::fabs(fHi) ? lo : hi;
}

// A split within 2^-16 of the pole leaves no lower piece to resolve: the
// branch then starts just above the higher of the two.
inline LastBranch merged(const LastBranch& branch) {
    constexpr float nearShare = 1.0f / 65536.0f;
    if (std::fabs(branch.split - branch.pole) >= nearShare * branch.pole) return branch;
    return {std::fmax(branch.pole, justAboveSplit(branch.split)), 0.0f};
}

// The piece of the (merged) last branch that holds the first root above the
// pole, from at most two evaluations of the residual at the split.
enum class FirstRoot {
    aboveThePole,   // no split above the pole: the branch is one piece
    belowTheSplit,  // the quasi-static piece rises through zero
    atTheSplit,     // negative just below the split, not negative just above
    aboveTheSplit,  // the full formula's piece
};

template <typename Residual>
FirstRoot firstRootPiece(const Residual& residual, const LastBranch& branch) {
    if (!(branch.split > branch.pole)) return FirstRoot::aboveThePole;
    if (residual(std::nextafter(branch.split, 0.0f)) >= 0.0f) return FirstRoot::belowTheSplit;
    if (residual(justAboveSplit(branch.split)) >= 0.0f) return FirstRoot::atTheSplit;
    return FirstRoot::aboveTheSplit;
}

// Whether lambda (inches), a root that another search found, is the first
// root above the pole: it lies on the piece of the last branch that holds it.
template <typename Residual>
bool onFirstRootPiece(const Residual& residual, const LastBranch& given, float lambda) {
    const LastBranch branch = merged(given);
    if (!(lambda > branch.pole) || !std::isfinite(lambda)) return false;
    switch (firstRootPiece(residual, branch)) {
        case FirstRoot::aboveThePole: return true;
        case FirstRoot::belowTheSplit: return lambda < branch.split;
        case FirstRoot::atTheSplit: break;
        case FirstRoot::aboveTheSplit: return lambda > branch.split;
    }
    return false;
}

// The first root of the residual above branch.pole (inches), or nothing when
// the residual is not finite or stays negative up to the largest float reached.
template <typename Residual>
std::optional<float> lastBranchRoot(const Residual& residual, const LastBranch& given) {
    const LastBranch branch = merged(given);
    bool negative = false;
    float lo = justAbovePole(residual, branch, &negative);
    if (!std::isfinite(lo)) return std::nullopt;
    if (!negative) return lo;  // the root lies within the float resolution of the pole
    switch (firstRootPiece(residual, branch)) {
        case FirstRoot::aboveThePole: break;
        case FirstRoot::belowTheSplit: return bisect(residual, lo, std::nextafter(branch.split, 0.0f));
        case FirstRoot::atTheSplit: return branch.split;
        case FirstRoot::aboveTheSplit: lo = justAboveSplit(branch.split); break;
    }
    // F rises to +∞ on the upper piece: grow its upper end until F ≥ 0.
    float hi = 2.0f * lo;
    for (int k = 0; k < maxDoublings; ++k) {
        if (!std::isfinite(hi)) return std::nullopt;
        if (residual(hi) >= 0.0f) return bisect(residual, lo, hi);
        lo = hi;
        hi = 2.0f * hi;
    }
    return std::nullopt;
}

}  // namespace ridgecal::detail
