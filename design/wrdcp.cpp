// Circular-polarization point on a broad wall: the distance from the side wall
// where the transverse and longitudinal magnetic fields of the TE10 mode have
// equal magnitude, found by a forward search that halves its step.
#include "design/wrdcp.h"

#include <array>
#include <cmath>

#include "design/search_trace.h"
#include "model/constants.h"

namespace ridgecal {
namespace {

// Higher-order terms of the side-region field summed with the fundamental.
constexpr int fieldTerms = 20;
// First position and first step, relative to the side-region width.
constexpr float firstStepShareOfSide = 0.1f;
// The magnitudes agree when |1 - hz/hx| falls below this.
constexpr float agreement = 0.001f;
// Positions one search may try; reaching the bound gives x = 0 (no point).
constexpr int maxPositions = 200;

// The factors of one higher-order term n that do not depend on the position.
struct HigherTerm {
    float gamman = 0.0f;        // decay constant sqrt((n·pi/B)^2 - kc^2), per inch
    float ridgeCoupling = 0.0f; // sin(n·pi·D/B)
    float qn = 0.0f;            // cos(icp·n·pi/2): which broad wall
    float hxDenominator = 0.0f; // n·pi·sinh(gamman·lt)
    float hzDenominator = 0.0f; // n·pi·gamman·sinh(gamman·lt)
};

// Field of the side region of width lt (inches) for one cross-section and
// frequency; bh, dh are the double-ridge height and gap, kc the cutoff and kz
// the propagation wavenumber (per inch).
struct SideRegion {
    float dh = 0.0f;
    float kc = 0.0f;
    float kz = 0.0f;
    float ridgeEdge = 0.0f;       // cos(s·kc/2)
    float fundamentalDenominator = 0.0f;  // B·sin(kc·lt)
    std::array<HigherTerm, fieldTerms> terms{};
};

SideRegion sideRegion(float bh, float dh, float ifloat, float kc, float kz, float lt, float s) {
    SideRegion region;
    region.dh = dh;
    region.kc = kc;
    region.kz = kz;
    region.ridgeEdge = std::cos(s * kc / 2.0f);
    region.fundamentalDenominator = bh * std::sin(kc * lt);
    for (int n = 1; n <= fieldTerms; ++n) {
        const float nfloat = static_cast<float>(n);
        HigherTerm& term = region.terms[static_cast<std::size_t>(n - 1)];
        float gamman = nfloat * pi / bh;
        gamman = std::sqrt(gamman * gamman - kc * kc);
        term.gamman = gamman;
        term.ridgeCoupling = std::sin(nfloat * pi * dh / bh);
        term.qn = std::cos(ifloat * nfloat * pi / 2.0f);
        term.hxDenominator = nfloat * pi * std::sinh(gamman * lt);
        term.hzDenominator = nfloat * pi * gamman * std::sinh(gamman * lt);
    }
    return region;
}

// True when a factor common to every position has no value (a decay constant
// that is not real, a wavenumber of a guide in cutoff): no position can then
// give a point.
bool fieldUndefined(const SideRegion& region) {
    bool undefined = std::isnan(region.kz) || std::isnan(region.ridgeEdge) ||
                     std::isnan(region.fundamentalDenominator);
    for (const HigherTerm& term : region.terms) {
        undefined = undefined || std::isnan(term.gamman) || std::isnan(term.hxDenominator) ||
                    std::isnan(term.hzDenominator);
    }
    return undefined;
}

struct WallField {
    float hx = 0.0f;  // transverse magnetic field magnitude
    float hz = 0.0f;  // longitudinal magnetic field magnitude
};

// Broad-wall magnetic field magnitudes at x (inches from the side wall): the
// fundamental plus 20 higher-order terms of the side region.
WallField wallField(const SideRegion& region, float x) {
    WallField h;
    for (const HigherTerm& term : region.terms) {
        float temp = std::sinh(x * term.gamman) * term.ridgeCoupling;
        temp = temp * term.qn;
        temp = 2.0f * temp * region.ridgeEdge / term.hxDenominator;
        h.hx = h.hx + temp;

        temp = -(2.0f * region.kc * term.ridgeCoupling) * std::cos(x * term.gamman);
        temp = temp * term.qn;
        temp = temp / term.hzDenominator;
        h.hz = h.hz + temp;
    }
    h.hx = h.hx + region.dh * region.ridgeEdge * std::sin(x * region.kc) /
                      region.fundamentalDenominator;
    h.hx = std::fabs(h.hx * region.kz);
    h.hz = h.hz + region.dh * std::cos(x * region.kc) / region.fundamentalDenominator;
    h.hz = std::fabs(h.hz * region.kc * region.ridgeEdge);
    return h;
}

}  // namespace

CpOutcome detail::wrdcp(float a, float b, float d, float f, int icp, float lc10, int m, float s,
                        float& x, SearchTrace* trace) {
    // A single-ridge guide is treated as the double-ridge guide of twice its
    // height and gap.
    const float mfloat = static_cast<float>(m);
    const float ifloat = static_cast<float>(icp);
    const float bh = mfloat * b;
    const float dh = mfloat * d;
    const float kc = 2.0f * pi / lc10;
    const float wl = c / f;
    const float kz = (2.0f * pi / wl) * std::sqrt(1.0f - wl * wl / (lc10 * lc10));
    const float lt = (a - s) / 2.0f;
    const SideRegion region = sideRegion(bh, dh, ifloat, kc, kz, lt, s);

    x = firstStepShareOfSide * lt;
    float dx = x;
    x = x - dx;
    if (fieldUndefined(region)) {
        x = 0.0f;
        return CpOutcome::undefined;
    }
    for (int positions = 0;; ++positions) {
        x = x + dx;
        if (x >= lt) {
            x = 0.0f;
            return CpOutcome::noPoint;
        }
        if (positions == maxPositions) {
            x = 0.0f;
            return CpOutcome::gaveUp;
        }
        if (trace != nullptr) trace->tried.push_back(x);
        const WallField h = wallField(region, x);
        if (std::fabs(1.0f - h.hz / h.hx) < agreement) return CpOutcome::found;
        // Longitudinal field still dominant: step forward. Otherwise the point
        // was passed, or the magnitudes have no value here (sinh beyond range
        // near the ridge edge): step back and halve the step.
        if (!(h.hz > h.hx)) {
            x = x - dx;
            dx = dx / 2.0f;
        }
    }
}

void wrdcp(float a, float b, float d, float f, int icp, float lc10, int m, float s, float& x) {
    detail::wrdcp(a, b, d, f, icp, lc10, m, s, x, nullptr);
}

CpOutcome wrdcpSearch(float a, float b, float d, float f, int icp, float lc10, int m, float s,
                      float& x) {
    return detail::wrdcp(a, b, d, f, icp, lc10, m, s, x, nullptr);
}

}  // namespace ridgecal
