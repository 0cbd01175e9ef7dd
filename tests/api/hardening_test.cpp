// Guides at the edges of what the full-wave solver resolves: a shape beyond
// its cap on unknowns is refused before anything is solved, naming the
// dimension; a figure that did not converge is never a number; and in a tall
// guide with a wide ridge TE10 is the gap mode, not a mode of the side slots.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "api/resolvable.h"
#include "fullwave/mode_solver.h"
#include "ridgecal/ridgecal.h"
#include "tests/api/guides.h"

namespace ridgecal {
namespace {

using apitest::inches;

// The WRD-750's width; the rest varied by case.
Guide guideOf(double height, double gap, double ridgeWidth, RidgeType ridges = RidgeType::doubleRidge) {
    return inches(0.691, height, gap, ridgeWidth, ridges);
}

struct Refused {
    const char* what;
    std::function<void(const FullWaveOptions&)> call;
    std::string field;
    double value;          // m, the dimension as given
    std::string reason;    // the start of it
};

TEST(ApiHardening, AGuideBeyondTheSolversCapIsRefusedBeforeAnySolve) {
    const Guide tinyGap = guideOf(0.321, 1e-6 * 0.321, 0.173);
    const Guide tinySideGap = guideOf(0.321, 0.136, 0.691 * (1 - 1e-7), RidgeType::singleRidge);
    // The sensitivity's moves: the width down (or the ridge width up) by 0.1 %
    // leaves a side gap of 1e-7 of the width, beyond the cap, though the guide
    // itself is resolved.
    const Guide nearlyFull = guideOf(0.321, 0.136, 0.691 * (1 - 1e-3 - 1e-7));
    const std::string gapReason = "ridge gap 1e-06 of the height is too small for the mesh at the cap of 400000 unknowns";
    const std::vector<Refused> cases = {
        {"full-wave analysis", [&](const FullWaveOptions& o) { analyze(tinyGap, defaultBreakdownField, Model::fullWave, o); },
         "ridgeGap", tinyGap.ridgeGap, gapReason},
        {"check", [&](const FullWaveOptions& o) {
             CheckOptions options;
             options.progress = o.progress;
             check(tinyGap, options);
         }, "ridgeGap", tinyGap.ridgeGap, gapReason},
        {"full-wave analysis, single ridge",
         [&](const FullWaveOptions& o) { analyze(tinySideGap, defaultBreakdownField, Model::fullWave, o); },
         "ridgeWidth", tinySideGap.ridgeWidth, "side gap 1e-07 of the width (a - s) is too small for the mesh"},
        {"full-wave sensitivity",
         [&](const FullWaveOptions& o) { sensitivity(nearlyFull, ImpedanceDefinition::powerVoltage, 10e9, Model::fullWave, o); },
         "ridgeWidth", nearlyFull.ridgeWidth, "side gap "},
        {"full-wave sensitivity, asked before",
         [&](const FullWaveOptions& o) { validateSensitivity(nearlyFull, Model::fullWave, o); },
         "ridgeWidth", nearlyFull.ridgeWidth, "side gap "},
        {"full-wave synthesis, asked before", [&](const FullWaveOptions& o) {
             validateSynthesis(tinySideGap, ImpedanceDefinition::powerVoltage, 50.0, 10e9, defaultBreakdownField,
                               Model::fullWave, o);
         }, "ridgeWidth", tinySideGap.ridgeWidth, "side gap 1e-07 of the width (a - s) is too small for the mesh"},
        {"full-wave synthesis", [&](const FullWaveOptions& o) {
             synthesizeRidgeGap(tinySideGap, ImpedanceDefinition::powerVoltage, 50.0, 10e9, defaultBreakdownField,
                                Model::fullWave, o);
         }, "ridgeWidth", tinySideGap.ridgeWidth, "side gap 1e-07 of the width (a - s) is too small for the mesh"},
    };
    for (const Refused& c : cases) {
        int solved = 0;  // symmetry classes solved, as the progress reports count them
        FullWaveOptions options;
        options.progress = [&solved](double, std::string_view) { ++solved; };
        try {
            c.call(options);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const InvalidInput& e) {
            EXPECT_EQ(e.field(), c.field) << c.what << ": " << e.what();
            EXPECT_EQ(e.value(), c.value) << c.what;
            EXPECT_EQ(e.reason().rfind(c.reason, 0), 0u) << c.what << ": " << e.what();
        }
        EXPECT_EQ(solved, 0) << c.what;
    }
    // The sensitivity's refusal says which move it was.
    try {
        validateSensitivity(nearlyFull, Model::fullWave);
    } catch (const InvalidInput& e) {
        EXPECT_NE(e.reason().find("(with the width down by 0.1 % for the sensitivity)"), std::string::npos)
            << e.what();
    }
    // The closed form solves nothing and refuses nothing here.
    EXPECT_NO_THROW(validateSensitivity(nearlyFull, Model::closedForm));
}

TEST(ApiHardening, EveryAtlasNodeAndStandardSizeIsResolvable) {
    // The refusal must not touch any guide the solver resolves: every node of
    // the atlas (b/a 0.2 to 1, s/a 0.05 to 0.9, d/b 0.01 to 1; each solved
    // when the atlas was built), both ridge types, and the standard sizes
    // pass the up-front test with the solver's default settings.
    const std::vector<AtlasAxis>& axes = atlasInfo().axes;
    ASSERT_EQ(axes.size(), 3u);
    int passed = 0;
    for (const RidgeType r : {RidgeType::doubleRidge, RidgeType::singleRidge})
        for (const double ba : axes[0].nodes)
            for (const double sa : axes[1].nodes)
                for (const double db : axes[2].nodes) {
                    const Guide g{.width = 0.0254, .height = ba * 0.0254, .ridgeGap = db * ba * 0.0254,
                                  .ridgeWidth = sa * 0.0254, .ridges = r};
                    EXPECT_NO_THROW(detail::requireResolvable(g, fullwave::Settings{})) << ba << " " << sa << " " << db;
                    ++passed;
                }
    EXPECT_EQ(passed, 2 * static_cast<int>(axes[0].nodes.size() * axes[1].nodes.size() * axes[2].nodes.size()));
    for (const StandardSize& size : standardSizes()) {
        EXPECT_NO_THROW(detail::requireResolvable(size.guide, fullwave::Settings{})) << size.name;
        EXPECT_NO_THROW(validateSensitivity(size.guide, Model::fullWave)) << size.name;
    }
}

// A guide the mesh resolves only coarsely at the cap: its peak power's
// estimated error is tens of thousands of percent. Never a number.
TEST(ApiHardening, AFigureThatDidNotConvergeIsNotKnown) {
    const Guide g = inches(1.0, 100.0, 50.0, 0.999, RidgeType::doubleRidge);
    CheckOptions options;
    options.maxUnknowns = 50000;  // the same shape of result in a tenth of the work
    const Check c = check(g, options);
    EXPECT_EQ(apitest::comparisonOf(c, ComparedFigure::peakPower).status, ComparisonStatus::fullwaveNotConverged);
    EXPECT_TRUE(std::isnan(apitest::comparisonOf(c, ComparedFigure::peakPower).fullwave));
    EXPECT_TRUE(std::isnan(apitest::comparisonOf(c, ComparedFigure::peakPower).fullwaveError));
    EXPECT_EQ(name(apitest::comparisonOf(c, ComparedFigure::peakPower).status), "full wave not converged");
    bool warned = false;
    for (const std::string& w : c.warnings)
        warned = warned || w.rfind("peak power: the full wave did not converge within the cap on unknowns", 0) == 0;
    EXPECT_TRUE(warned);
    // Figures that did converge are still compared.
    EXPECT_EQ(apitest::comparisonOf(c, ComparedFigure::te10Cutoff).status, ComparisonStatus::compared);
}

// A double ridge 1 x 3 in, gap 1.5 in, ridge 0.95 in: the side slots (0.025
// in wide, 0.75 in deep) carry a mode of TE10's class at 3.58 GHz, below the
// gap mode at 6.00 GHz. TE10 is the gap mode: the one whose impedances the
// closed form's TE10 describes (Z(P,V) agrees within the check's 3 %; the
// slot mode carries next to no voltage across the gap).
TEST(ApiHardening, InATallGuideWithAWideRidgeTe10IsTheGapMode) {
    const Guide g = inches(1.0, 3.0, 1.5, 0.95, RidgeType::doubleRidge);
    const Check c = check(g);
    const FullwaveMode* te10 = nullptr;
    const FullwaveMode* lowestOfClass = nullptr;
    for (const FullwaveMode& m : c.modes) {
        if (m.type == ModeType::te10 && te10 == nullptr) te10 = &m;
        if (m.te10Family && m.horizontalParity >= 0 && lowestOfClass == nullptr) lowestOfClass = &m;
    }
    ASSERT_NE(te10, nullptr);
    ASSERT_NE(lowestOfClass, nullptr);
    EXPECT_LT(lowestOfClass->cutoff, te10->cutoff);
    EXPECT_GT(lowestOfClass->heightShare, 0.7);  // E across the slots: varying along the height
    EXPECT_LT(te10->heightShare, 0.3);           // E across the gap: varying across the width
    EXPECT_EQ(lowestOfClass->type, ModeType::higher);
    EXPECT_EQ(apitest::comparisonOf(c, ComparedFigure::powerVoltage).status, ComparisonStatus::compared);
    EXPECT_FALSE(apitest::comparisonOf(c, ComparedFigure::powerVoltage).exceeds) << *apitest::comparisonOf(c, ComparedFigure::powerVoltage).difference;
    bool warned = false;
    for (const std::string& w : c.warnings) warned = warned || w.find("is not the gap mode") != std::string::npos;
    EXPECT_TRUE(warned);

    // The full-wave model reads the same TE10; below it the guide is cut off,
    // though a TE01-type mode propagates there.
    const CrossSection x = analyze(g, defaultBreakdownField, Model::fullWave);
    ASSERT_TRUE(x.te10.frequency);
    EXPECT_EQ(*x.te10.frequency, te10->cutoff);
    EXPECT_EQ(validity(x, 3.5e9), Validity::belowCutoff);
    EXPECT_NE(validity(x, 6.5e9), Validity::singleMode);  // TE01-type lies below TE10: no single-mode band
}

}  // namespace
}  // namespace ridgecal
