// A cross-section's result cannot disagree with its own guide: atFrequency()
// carries on with the model's figures only while the section's guide and
// breakdown field are the ones analysed, and analyses an edited one afresh.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ridgecal/ridgecal.h"
#include "tests/api/guides.h"

namespace ridgecal {
namespace {

// Every figure of a point, compared whole.
void expectSamePoint(const FrequencyPoint& p, const FrequencyPoint& q) {
    EXPECT_EQ(p.band, q.band);
    EXPECT_EQ(p.guideWavelength, q.guideWavelength);
    ASSERT_EQ(p.impedance.has_value(), q.impedance.has_value());
    if (p.impedance) {
        EXPECT_EQ(p.impedance->powerCurrent, q.impedance->powerCurrent);
        EXPECT_EQ(p.impedance->voltageCurrent, q.impedance->voltageCurrent);
        EXPECT_EQ(p.impedance->powerVoltage, q.impedance->powerVoltage);
    }
    EXPECT_EQ(p.peakPower, q.peakPower);
    EXPECT_EQ(p.loss, q.loss);
    EXPECT_EQ(p.cp.status, q.cp.status);
    EXPECT_EQ(p.cp.position, q.cp.position);
    EXPECT_EQ(p.gamma, q.gamma);
}

struct Edit {
    const char* what;
    std::function<void(CrossSection&)> change;
};

TEST(ApiSection, EditedGuideIsAnalysedAfresh) {
    const Wall copper{findMaterial("copper")->resistivity, findFinish("polished")->roughness};
    constexpr double f = 12e9;
    const std::vector<Edit> edits = {
        {"narrower gap", [](CrossSection& x) { x.guide.ridgeGap *= 0.5; }},
        {"wider ridge", [](CrossSection& x) { x.guide.ridgeWidth *= 1.2; }},
        {"single ridge", [](CrossSection& x) { x.guide.ridges = RidgeType::singleRidge; }},
        // A TE10 cutoff far above f: the band moves from single-mode to below cutoff.
        {"a narrower guide", [](CrossSection& x) { x.guide.width *= 0.4; }},
        {"breakdown field halved", [](CrossSection& x) { x.breakdownField *= 0.5; }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        CrossSection x = analyze(apitest::wrd750());
        edit.change(x);
        const FrequencyPoint edited = atFrequency(x, copper, f, CpWall::ridged);
        const FrequencyPoint fresh = atFrequency(analyze(x.guide, x.breakdownField), copper, f, CpWall::ridged);
        expectSamePoint(edited, fresh);
        // And not the figures of the guide before the edit.
        const FrequencyPoint before = atFrequency(analyze(apitest::wrd750()), copper, f, CpWall::ridged);
        EXPECT_TRUE(edited.peakPower != before.peakPower || edited.band != before.band);
    }
}

TEST(ApiSection, EditedOutputsDoNotSteerTheNextCall) {
    // The section's outputs are results, not inputs: clearing them leaves
    // atFrequency() with the model's figures of the guide.
    const CrossSection x = analyze(apitest::wrd750());
    CrossSection cleared = x;
    cleared.te10 = {};
    cleared.te20 = {};
    cleared.impedance.reset();
    cleared.peakPower.reset();
    expectSamePoint(atFrequency(cleared, Wall{}, 12e9), atFrequency(x, Wall{}, 12e9));
}

TEST(ApiSection, EditedGuideThatTheModelCannotTakeIsRefusedByName) {
    CrossSection x = analyze(apitest::wrd750());
    x.guide.ridgeGap = 2.0 * x.guide.height;
    try {
        atFrequency(x, Wall{}, 12e9);
        FAIL() << "an edited gap above the height was taken";
    } catch (const InvalidInput& e) {
        EXPECT_EQ(e.field(), "ridgeGap");
    }
}

}  // namespace
}  // namespace ridgecal
