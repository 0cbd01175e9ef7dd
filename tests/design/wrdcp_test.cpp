// Circular-polarization points: the points found against the broad-wall field
// evaluated independently, the two walls of a single-ridge guide, the search
// path, and the cross-sections whose field has no value.
#include <gtest/gtest.h>

#include <cmath>

#include "design/search_trace.h"
#include "design/wrdcp.h"
#include "model/wrdfc.h"
#include "tests/design/cross_section.h"

namespace ridgecal {
namespace {

using designtest::Guide;

float cutoffWavelength(const Guide& g) {
    float by01 = 0.0f;
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    wrdfc(g.a, g.b, by01, g.d, fc10, lc10, g.m, g.s);
    return lc10;
}

struct Point {
    float x = -1.0f;
    detail::SearchTrace trace;
};

Point cpPoint(const Guide& g, float f, int icp) {
    Point p;
    detail::wrdcp(g.a, g.b, g.d, f, icp, cutoffWavelength(g), g.m, g.s, p.x, &p.trace);
    return p;
}

// Ratio hz/hx of the broad-wall magnetic field magnitudes at x (inches from
// the side wall), in double precision, from the fundamental and 20
// higher-order terms of the side region.
double fieldRatio(const Guide& g, double f, int icp, double x) {
    const double pi = 3.14159265358979;
    const double bh = g.m * static_cast<double>(g.b);
    const double dh = g.m * static_cast<double>(g.d);
    const double kc = 2.0 * pi / cutoffWavelength(g);
    const double wl = 11.802855 / f;
    const double kz = 2.0 * pi / wl * std::sqrt(1.0 - std::pow(wl * kc / (2.0 * pi), 2));
    const double lt = (g.a - static_cast<double>(g.s)) / 2.0;
    const double edge = std::cos(g.s * kc / 2.0);
    double hx = 0.0;
    double hz = 0.0;
    for (int n = 1; n <= 20; ++n) {
        // Wall with the ridge: odd terms vanish, even ones alternate from -1.
        const double qn = icp == 0 ? 1.0 : (n % 2 == 1 ? 0.0 : (n % 4 == 2 ? -1.0 : 1.0));
        const double gn = std::sqrt(std::pow(n * pi / bh, 2) - kc * kc);
        const double coupling = std::sin(n * pi * dh / bh);
        hx += 2.0 * std::sinh(x * gn) * coupling * qn * edge / (n * pi * std::sinh(gn * lt));
        hz += -2.0 * kc * coupling * std::cos(x * gn) * qn / (n * pi * gn * std::sinh(gn * lt));
    }
    hx = std::fabs((hx + dh * edge * std::sin(x * kc) / (bh * std::sin(kc * lt))) * kz);
    hz = std::fabs((hz + dh * std::cos(x * kc) / (bh * std::sin(kc * lt))) * kc * edge);
    return hz / hx;
}

TEST(Wrdcp, PointsAreWhereTheMagnitudesAgree) {
    struct Case {
        int m;
        int icp;
        float f;
    };
    const Case cases[] = {{1, 1, 12.0f}, {1, 1, 15.0f}, {1, 1, 18.0f}, {2, 0, 6.5f},
                          {2, 0, 10.0f}, {2, 0, 15.0f}, {2, 1, 18.0f}};
    for (const Case& c : cases) {
        Guide g;
        g.m = c.m;
        const Point p = cpPoint(g, c.f, c.icp);
        const float lt = (g.a - g.s) / 2.0f;
        ASSERT_GT(p.x, 0.0f) << c.m << " " << c.icp << " " << c.f;
        EXPECT_LT(p.x, lt);
        EXPECT_NEAR(fieldRatio(g, c.f, c.icp, p.x), 1.0, 0.0015) << c.m << " " << c.icp << " " << c.f;
        EXPECT_EQ(p.x, p.trace.tried.back());
    }
}

TEST(Wrdcp, NoCrossingInTheSideRegionGivesNoPoint) {
    struct Case {
        int m;
        int icp;
        float f;
    };
    const Case cases[] = {{1, 1, 8.0f}, {1, 1, 10.0f}, {2, 1, 10.0f}, {2, 1, 15.0f}};
    for (const Case& c : cases) {
        Guide g;
        g.m = c.m;
        const Point p = cpPoint(g, c.f, c.icp);
        EXPECT_EQ(p.x, 0.0f) << c.m << " " << c.icp << " " << c.f;
        // The longitudinal field dominates from the wall to the ridge edge.
        const double lt = (g.a - g.s) / 2.0;
        for (int i = 1; i < 20; ++i) {
            EXPECT_GT(fieldRatio(g, c.f, c.icp, lt * i / 20.0), 1.0) << i;
        }
        // The search stepped forward by 0.1·lt until it passed the ridge edge.
        EXPECT_EQ(p.trace.tried.size(), 9u);
    }
}

TEST(Wrdcp, SingleRidgeWallsHaveDifferentPoints) {
    Guide g;
    g.m = 2;
    for (const float f : {10.0f, 18.0f}) {
        const Point withoutRidge = cpPoint(g, f, 0);
        const Point withRidge = cpPoint(g, f, 1);
        EXPECT_GT(withoutRidge.x, 0.0f);
        EXPECT_NE(withoutRidge.x, withRidge.x) << f;
    }
}

TEST(Wrdcp, TransverseFieldDominantAtFirstPositionStepsBackToHalfOfIt) {
    Guide g;
    g.m = 2;
    const Point p = cpPoint(g, 12.0f, 0);
    const float lt = (g.a - g.s) / 2.0f;
    ASSERT_GE(p.trace.tried.size(), 2u);
    EXPECT_EQ(p.trace.tried[0], 0.1f * lt);
    EXPECT_LT(fieldRatio(g, 12.0f, 0, p.trace.tried[0]), 1.0);
    EXPECT_EQ(p.trace.tried[1], 0.05f * lt);
    EXPECT_GT(p.x, 0.0f);
    EXPECT_LT(p.x, 0.1f * lt);
}

// A guide taller than half its cutoff wavelength: the first higher-order
// term has no real decay constant, so no position has a field value.
TEST(Wrdcp, FieldWithoutValueGivesNoPointAtOnce) {
    Guide g;
    g.a = 0.9f;
    g.b = 1.0f;
    g.d = 1.0f;
    g.s = 0.2f;
    const Point p = cpPoint(g, 15.0f, 1);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_TRUE(p.trace.tried.empty());
}

// A wide, low guide: the higher-order terms exceed single precision near the
// ridge edge, and the crossing lies beyond them. The search keeps stepping
// back from the positions without value until its bound.
TEST(Wrdcp, PositionBoundGivesNoPoint) {
    Guide g;
    g.a = 2.14756703f;
    g.b = 0.373739809f;
    g.d = 0.228961155f;
    g.s = 0.332015753f;
    const Point p = cpPoint(g, 3.35705733f, 1);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.trace.tried.size(), 200u);
}

}  // namespace
}  // namespace ridgecal
