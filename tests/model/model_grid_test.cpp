// Every cross-section the dialog can produce (0 < d ≤ b, 0 ≤ s ≤ a) must give
// finite results from every model routine.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "model/model.h"

namespace ridgecal {
namespace {

// Returns false at the first NaN or infinity; an empty list gives true.
bool finite(std::initializer_list<float> values) {
    for (const float v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Evaluates one cross-section completely and describes every output that is
// not finite; empty when all are.
std::string nonFiniteOutputs(float a, float b, float d, float s, int m) {
    std::ostringstream out;
    const Evaluated e = evaluateCrossSection({a, b, d, s, m});
    const float by01 = e.by01;
    const float fc10 = e.fc10;
    const float lc10 = e.lc10;
    // lc10 is also passed on as the cutoff wavelength to wrdmode, wrdfa and wrdlos, so it must be
    // positive. The !(x > 0) form rejects NaN as well.
    if (!finite({by01, fc10, lc10}) || !(lc10 > 0.0f)) {
        out << " wrdfc by01=" << by01 << " lc10=" << lc10;
    }
    float fc20 = 0.0f;
    float lc20 = 0.0f;
    // fc20 and lc20 start at zero and are written by wrdmode from the first cutoff wavelength
    // lc10.
    wrdmode(a, b, d, fc20, lc10, lc20, m, s);
    if (!finite({fc20, lc20})) {
        out << " wrdmode fc20=" << fc20 << " lc20=" << lc20;
    }
    const Wrdpow& wrdpow = e.wrdpow;
    const Wrdzo1& wrdzo1 = e.wrdzo1;
    if (!finite({wrdpow.ptot, wrdpow.pcpr})) {
        out << " wrdpwr ptot=" << wrdpow.ptot << " pcpr=" << wrdpow.pcpr;
    }
    if (!finite({wrdzo1.zpioo, wrdzo1.zpvoo, wrdzo1.zvioo})) {
        out << " wrdzo";
    }
    // Below cutoff, just above it, well above it and far above it.
    for (const float ratio : {0.5f, 1.0001f, 1.5f, 10.0f}) {
        const float f = fc10 * ratio;
        // ifa starts at -1. If wrdfa never writes it, a propagating frequency is reported in the
        // check below and the loss checks are skipped.
        int ifa = -1;
        float pf = 0.0f;
        float wg = 0.0f;
        float wl = 0.0f;
        float zpi = 0.0f;
        float zpv = 0.0f;
        float zvi = 0.0f;
        wrdfa(wrdzo1, wrdpow, f, ifa, lc10, pf, wg, wl, zpi, zpv, zvi);
        // wl must be finite at every frequency. The other outputs are checked only when ifa is 0,
        // since below cutoff wrdfa writes only the wavelength.
        if (!std::isfinite(wl) || (ifa == 0 && !finite({pf, wg, zpi, zpv, zvi}))) {
            out << " wrdfa f/fc10=" << ratio;
        }
        // With ratio 1.0001, a frequency 0.01 % above the computed cutoff must already count as
        // propagating.
        if (ratio > 1.0f && ifa != 0) {
            out << " wrdfa in cutoff at f/fc10=" << ratio;
        }
        if (ifa != 0) {
            continue;
        }
        // Loss is checked for a smooth wall (sr = 0) and for a rough one, only at propagating
        // frequencies.
        for (const float sr : {0.0f, 32e-6f}) {
            Wrdlss wrdlss;
            // The resistivity argument is the same for every cross-section, so only geometry,
            // frequency and roughness vary.
            wrdlos(wrdlss, a, b, by01, d, f, lc10, 1.7f * 1e-6f / 2.54f, s, sr);
            if (!finite({wrdlss.ac, wrdlss.qu})) {
                out << " wrdlos f/fc10=" << ratio << " sr=" << sr << " ac=" << wrdlss.ac;
            }
        }
    }
    return out.str();
}

TEST(ModelGrid, EveryDialogCrossSectionGivesFiniteResults) {
    const std::vector<float> gapRatios = {1e-4f, 3e-4f, 1e-3f, 0.01f, 0.05f, 0.1f, 0.2f,
                                          0.3f,  0.5f,  0.7f,  0.9f,  0.99f, 0.999f, 1.0f};
    // The list includes 0.5 and 0.5001, either side of the half width where the wrdfc tests show
    // the cutoff search changing its starting point. It also includes 0.999 and exactly 1.
    const std::vector<float> widthRatios = {0.0f, 0.001f, 0.01f, 0.05f, 0.1f, 0.3f, 0.5f,
                                            0.5001f, 0.7f, 0.9f, 0.99f, 0.999f, 1.0f};
    std::vector<std::string> failures;
    int evaluated = 0;
    // Guide widths run from 0.1 to 10, each with heights of 0.2, 0.46 and 1.5 times the width.
    for (const float a : {0.1f, 0.691f, 10.0f}) {
        for (const float heightRatio : {0.2f, 0.46f, 1.5f}) {
            const float b = heightRatio * a;
            for (const int m : {1, 2}) {
                for (const float gapRatio : gapRatios) {
                    const float d = gapRatio == 1.0f ? b : gapRatio * b;
                    for (const float widthRatio : widthRatios) {
                        const float s = widthRatio == 1.0f ? a : widthRatio * a;
                        ++evaluated;
                        const std::string bad = nonFiniteOutputs(a, b, d, s, m);
                        if (!bad.empty()) {
                            std::ostringstream line;
                            line << "a=" << a << " b=" << b << " d=" << d << " s=" << s
                                 << " m=" << m << ":" << bad;
                            failures.push_back(line.str());
                        }
                    }
                }
            }
        }
    }
    // The grid is 3 widths × 3 heights × 2 values of m × 14 gap ratios × 13 width ratios = 3276
    // cross-sections, so every combination must have been visited.
    EXPECT_EQ(evaluated, 3 * 3 * 2 * 14 * 13);
    std::ostringstream first;
    // Only the first 10 failures are listed, while the total count is still reported.
    for (std::size_t i = 0; i < failures.size() && i < 10; ++i) {
        first << failures[i] << "\n";
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " cross-sections fail, first:\n"
                                  << first.str();
}

}  // namespace
}  // namespace ridgecal
