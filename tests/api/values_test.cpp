// The API gives the model's own numbers in SI units: every value converts back
// to exactly the single-precision number the model computed, for every
// standard size and both ridge types, at infinite frequency and at f.
#include <gtest/gtest.h>

#include <cmath>

#include "model/cross_section.h"
#include "model/reference_tables.h"
#include "model/wrdfa.h"
#include "model/wrdlos.h"
#include "model/wrdmode.h"
#include "ridgecal/ridgecal.h"
#include "tests/api/guides.h"
#include "tests/model/quoted.h"

namespace ridgecal {
namespace {

using apitest::inches;
using apitest::modelValue;
using testing::roundsTo;

using apitest::foot;
using apitest::gigahertz;
using apitest::inch;
using apitest::kilowatt;

// For every row of the model's size table and for m = 1 and 2, the model's own routines run in
// single-precision inches. The API's SI results are converted back with modelValue and compared
// with EXPECT_EQ, so each conversion must land on the identical float.
TEST(ApiValues, EveryStandardSizeGivesTheModelsNumbersExactly) {
    for (std::size_t row = 0; row < wrdsize.size(); ++row) {
        for (const int m : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << wrdname[row] << " m=" << m);
            const auto& size = wrdsize[row];
            // Dimensions is built as a, b, d, s, m, matching the WRD-750 literal {0.691f, 0.321f,
            // 0.136f, 0.173f, 1} further down. The gap therefore comes from column 5 of the row
            // and the ridge width from column 4.
            const Dimensions g{size[2], size[3], size[5], size[4], m};
            const Evaluated e = evaluateCrossSection(g);
            // TE20's cutoff comes from a separate call to wrdmode, given the TE10 cutoff
            // wavelength e.lc10, which fills fc20 and lc20.
            float fc20 = 0.0f;
            float lc20 = 0.0f;
            wrdmode(g.a, g.b, g.d, fc20, e.lc10, lc20, g.m, g.s);

            // The API side starts from the named size in metres, so this also checks that the
            // API's table converts back to the same row the model reads.
            Guide guide = findStandardSize(wrdname[row])->guide;
            // The ridge type is cast from m, so m = 1 and m = 2 must be the enum's two values, as
            // the validation message "must be 1 (double ridge) or 2 (single ridge)" states.
            guide.ridges = static_cast<RidgeType>(m);
            const CrossSection x = analyze(guide);
            ASSERT_EQ(x.te10.status, CutoffStatus::found);
            EXPECT_EQ(modelValue(*x.te10.frequency, gigahertz), e.fc10);
            EXPECT_EQ(modelValue(*x.te10.wavelength, inch), e.lc10);
            EXPECT_EQ(modelValue(*x.te20.frequency, gigahertz), fc20);
            EXPECT_EQ(modelValue(*x.te20.wavelength, inch), lc20);
            EXPECT_EQ(static_cast<float>(*x.stepSusceptance), e.by01);
            EXPECT_EQ(static_cast<float>(x.impedance->powerCurrent), e.wrdzo1.zpioo);
            EXPECT_EQ(static_cast<float>(x.impedance->voltageCurrent), e.wrdzo1.zvioo);
            EXPECT_EQ(static_cast<float>(x.impedance->powerVoltage), e.wrdzo1.zpvoo);
            EXPECT_EQ(modelValue(*x.peakPower, kilowatt), e.wrdpow.ptot);
            // ridgePowerShare is a fraction and the model's pcpr is a percentage, hence the factor
            // of 100 before narrowing to float.
            EXPECT_EQ(static_cast<float>(*x.ridgePowerShare * 100.0), e.wrdpow.pcpr);

            // At the middle of the size's band, with copper walls polished to 32 micro-inches.
            const float f = 0.5f * (size[0] + size[1]);
            const Wall wall{findMaterial("copper")->resistivity, findFinish("polished")->roughness};
            // The float f is widened to double before scaling, so the API receives exactly the
            // frequency the model is given.
            const FrequencyPoint p = atFrequency(x, wall, static_cast<double>(f) * gigahertz);
            int ifa = 0;
            float pf = 0.0f, wg = 0.0f, wl = 0.0f, zpi = 0.0f, zpv = 0.0f, zvi = 0.0f;
            wrdfa(e.wrdzo1, e.wrdpow, f, ifa, e.lc10, pf, wg, wl, zpi, zpv, zvi);
            ASSERT_EQ(ifa, 0);
            Wrdlss wrdlss;
            // The model is called with the menu entries ro[1] and rough[3]. The comparison can
            // hold only if these are the entries that the copper and polished wall above were
            // converted from.
            wrdlos(wrdlss, g.a, g.b, e.by01, g.d, f, e.lc10, resistivityOhmInch(ro[1]), g.s,
                   roughnessInch(rough[3]));
            EXPECT_EQ(modelValue(p.freeSpaceWavelength, inch), wl);
            EXPECT_EQ(modelValue(*p.guideWavelength, inch), wg);
            EXPECT_EQ(static_cast<float>(p.impedance->powerCurrent), zpi);
            EXPECT_EQ(static_cast<float>(p.impedance->voltageCurrent), zvi);
            EXPECT_EQ(static_cast<float>(p.impedance->powerVoltage), zpv);
            EXPECT_EQ(modelValue(*p.peakPower, kilowatt), pf);
            // The API gives loss per metre. Multiplying by foot gives loss per foot, the unit the
            // model's ac is compared in.
            EXPECT_EQ(static_cast<float>(*p.loss * foot), wrdlss.ac);
        }
    }
}

TEST(ApiValues, Wrd750AtTenGigahertzGivesTheQuotedFigures) {
    const CrossSection x = analyze(apitest::wrd750());
    // Roughness is 0 here, so the quoted loss is for a smooth copper wall, not the polished one
    // used elsewhere.
    const FrequencyPoint p = atFrequency(x, Wall{findMaterial("copper")->resistivity, 0.0}, 10e9);
    EXPECT_EQ(p.band, Band::singleMode);
    // roundsTo checks each value against the figure quoted to three significant digits, not an
    // exact float.
    EXPECT_TRUE(roundsTo(modelValue(*x.te10.frequency, gigahertz), "6.19"));
    EXPECT_TRUE(roundsTo(modelValue(*x.te20.frequency, gigahertz), "18.4"));
    EXPECT_TRUE(roundsTo(modelValue(p.freeSpaceWavelength, inch), "1.18"));
    EXPECT_TRUE(roundsTo(modelValue(*p.guideWavelength, inch), "1.50"));
    EXPECT_TRUE(roundsTo(static_cast<float>(p.impedance->powerCurrent), "174"));
    EXPECT_TRUE(roundsTo(static_cast<float>(p.impedance->voltageCurrent), "199"));
    EXPECT_TRUE(roundsTo(static_cast<float>(p.impedance->powerVoltage), "228"));
    EXPECT_TRUE(roundsTo(modelValue(*p.peakPower, kilowatt), "55.0"));
    EXPECT_TRUE(roundsTo(static_cast<float>(*p.loss * foot), "0.0651"));
}

TEST(ApiValues, EmptyGuideHasTheRectangularGuidesClosedForms) {
    // a = 0.9, b = 0.4 inches without a ridge: Z(V,I) = (pi/2)(b/a)eta,
    // Z(P,V) = 2(b/a)eta, Z(P,I) = (pi^2/8)(b/a)eta; the model computes in
    // single precision, so the tolerance is a few parts in 10^7.
    const CrossSection x = analyze(inches(0.9f, 0.4f, 0.4f, 0.2f));
    // With ratio = 0.4/0.9 ≈ 0.4444, ratio·eta ≈ 167.44 ohm. This gives Z(V,I) ≈ 263.0, Z(P,V) ≈
    // 334.9 and Z(P,I) ≈ 206.6 ohm.
    constexpr double eta = 376.73047;
    constexpr double pi = 3.14159265358979;
    constexpr double ratio = 0.4 / 0.9;
    // A relative tolerance of 2e-6 is about 17 units of the float epsilon (1.19e-7).
    constexpr double singlePrecision = 2e-6;
    // With the gap equal to the height, both cutoffs are reported as closedForm rather than found.
    EXPECT_EQ(x.te10.status, CutoffStatus::closedForm);
    EXPECT_EQ(x.te20.status, CutoffStatus::closedForm);
    EXPECT_NEAR(x.impedance->voltageCurrent / (pi / 2 * ratio * eta), 1.0, singlePrecision);
    EXPECT_NEAR(x.impedance->powerVoltage / (2 * ratio * eta), 1.0, singlePrecision);
    EXPECT_NEAR(x.impedance->powerCurrent / (pi * pi / 8 * ratio * eta), 1.0, singlePrecision);
    // The empty guide's TE10 cutoff is c/(2a). For a = 0.9 inch = 0.02286 m, that is 299792458 /
    // 0.04572 ≈ 6.557 GHz.
    EXPECT_NEAR(*x.te10.frequency / (299792458.0 / (2 * 0.9 * inch)), 1.0, singlePrecision);
}

TEST(ApiValues, PeakPowerScalesWithTheSquareOfTheBreakdownField) {
    const CrossSection base = analyze(apitest::wrd750());
    // The second argument of analyze is the breakdown field. Peak power varies with its square, so
    // doubling it gives a factor of 4.
    const CrossSection doubled = analyze(apitest::wrd750(), 2.0 * defaultBreakdownField);
    // Only the power changes; its ratio is 4 to double precision.
    EXPECT_NEAR(*doubled.peakPower / *base.peakPower, 4.0, 1e-14);
    // Exact equality: the impedances do not depend on the breakdown field.
    EXPECT_EQ(doubled.impedance->powerVoltage, base.impedance->powerVoltage);
    const FrequencyPoint p = atFrequency(base, Wall{}, 10e9);
    const FrequencyPoint q = atFrequency(doubled, Wall{}, 10e9);
    // The same factor of 4 must hold at 10 GHz as at infinite frequency.
    EXPECT_NEAR(*q.peakPower / *p.peakPower, 4.0, 1e-14);
    // The default is the model's 36,830 V/inch, about 14.5 kV/cm.
    EXPECT_NEAR(defaultBreakdownField, 14.5e5, 0.01e5);
}

// A guide as large as the API takes (every size at most largestDimension)
// still has its impedances and peak power, at infinite frequency and in its
// single-mode band: the bound lies well inside the model's single precision.
TEST(ApiValues, TheLargestGuideHasEveryValue) {
    // The gap and ridge width are given as shares of the height and width, so every shape scales
    // to the largest guide without exceeding it.
    struct Shape {
        const char* what;
        double gapShare;   // of the height
        double ridgeShare; // of the width
        RidgeType ridges;
    };
    const Shape shapes[] = {{"WRD-750", 0.136 / 0.321, 0.173 / 0.691, RidgeType::doubleRidge},
                            {"single ridge", 0.136 / 0.321, 0.173 / 0.691, RidgeType::singleRidge},
                            {"small gap", 1e-3, 0.25, RidgeType::doubleRidge},
                            {"wide ridge", 0.5, 0.9, RidgeType::doubleRidge},
                            {"no ridge", 1.0, 0.25, RidgeType::doubleRidge}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.what);
        const double width = largestDimension;
        // Width and height are both at largestDimension, which the validation message gives as
        // 1000 m.
        const double height = largestDimension;  // as tall as it is wide: the largest gaps
        const Guide g{width, height, shape.gapShare * height, shape.ridgeShare * width, shape.ridges};
        const CrossSection x = analyze(g);
        ASSERT_TRUE(x.te10.frequency);
        EXPECT_TRUE(x.impedance);
        EXPECT_TRUE(x.peakPower);
        // At 1.05 times the TE10 cutoff, the guide propagates, so impedance and peak power must be
        // present.
        const FrequencyPoint p = atFrequency(x, Wall{}, 1.05 * *x.te10.frequency);
        EXPECT_TRUE(p.impedance);
        EXPECT_TRUE(p.peakPower);
    }
    Guide beyond = apitest::wrd750();
    // nextafter gives the smallest double above largestDimension. The bound is therefore
    // inclusive: largestDimension itself is accepted above, and one step more is refused.
    beyond.width = std::nextafter(largestDimension, 2.0 * largestDimension);
    EXPECT_THROW(validate(beyond), InvalidInput);
}

TEST(ApiValues, WallsConvertAsTheMaterialMenusDo) {
    // The loss the API gives for a named wall equals the model's with the
    // resistivity and roughness exactly as the menus store them.
    const CrossSection x = analyze(apitest::wrd750());
    // The cross-section is evaluated once for WRD-750 as a double ridge. Only the wall changes
    // inside the loops.
    const Evaluated e = evaluateCrossSection({0.691f, 0.321f, 0.136f, 0.173f, 1});
    // The indices run over ro and rough but read materials() and finishes(), so the test requires
    // both pairs of lists in the same order.
    for (std::size_t k = 0; k < ro.size(); ++k) {
        for (std::size_t j = 0; j < rough.size(); ++j) {
            const Wall wall{materials()[k].resistivity, finishes()[j].roughness};
            Wrdlss wrdlss;
            wrdlos(wrdlss, 0.691f, 0.321f, e.by01, 0.136f, 12.0f, e.lc10,
                   resistivityOhmInch(ro[k]), 0.173f, roughnessInch(rough[j]));
            // The API is called at 12e9 Hz to match the 12.0f GHz given to wrdlos.
            EXPECT_EQ(static_cast<float>(*atFrequency(x, wall, 12e9).loss * foot), wrdlss.ac)
                << materials()[k].name << ", " << finishes()[j].name;
        }
    }
    // The name check shows that the default wall is the aluminum entry with the smooth finish.
    const Wall aluminum = defaultWall();
    EXPECT_EQ(aluminum.resistivity, findMaterial("ALUMINUM")->resistivity);
    EXPECT_EQ(aluminum.roughness, findFinish("smooth")->roughness);
}

TEST(ApiValues, TablesInSiUnits) {
    ASSERT_EQ(standardSizes().size(), 8u);
    // The lower-case name "wrd-750" still finds the size, and its stored name comes back in upper
    // case.
    const StandardSize wrd750 = *findStandardSize("wrd-750");
    EXPECT_EQ(wrd750.name, "WRD-750");
    EXPECT_EQ(modelValue(wrd750.guide.width, inch), 0.691f);
    EXPECT_EQ(modelValue(wrd750.guide.height, inch), 0.321f);
    EXPECT_EQ(modelValue(wrd750.guide.ridgeWidth, inch), 0.173f);
    EXPECT_EQ(modelValue(wrd750.guide.ridgeGap, inch), 0.136f);
    EXPECT_EQ(modelValue(wrd750.bandLow, gigahertz), 7.5f);
    EXPECT_EQ(modelValue(wrd750.bandHigh, gigahertz), 18.0f);
    EXPECT_NEAR(findMaterial("copper")->resistivity, 1.7e-8, 1e-15);
    // 32 micro-inches is 32 × 0.0254e-6 = 8.128e-7 m.
    EXPECT_NEAR(findFinish("polished")->roughness, 32 * 0.0254e-6, 1e-15);
    // Unknown names give an empty result rather than an exception, including the empty finish
    // name.
    EXPECT_FALSE(findStandardSize("WRD-999"));
    EXPECT_FALSE(findMaterial("unobtainium"));
    EXPECT_FALSE(findFinish(""));
}

}  // namespace
}  // namespace ridgecal
