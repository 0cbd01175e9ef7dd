// Inputs the solver refuses, each with a message naming the field and its
// value, and guides it cannot resolve within its caps, refused at once.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fullwave/mode_solver.h"
#include "ridgecal/limits.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;

const Geometry wrd750 = inches(0.691, 0.321, 0.136, 0.173, RidgeType::doubleRidge);

std::string refusalOf(const Geometry& geometry, const Settings& settings = {}) {
    try {
        solve(geometry, settings);
    } catch (const Error& e) {
        return e.what();
    }
    return "(solved)";
}

// The refusal and the number of symmetry classes solved before it, as the
// progress reports count them: the work done, whatever the machine's speed.
struct Refusal {
    std::string message;
    int classesSolved = 0;
};

Refusal refusalAndWork(const Geometry& geometry, Settings settings = {}) {
    int solved = 0;
    settings.progress = [&solved](double, std::string_view stage) {
        if (stage != "done") ++solved;
    };
    return {refusalOf(geometry, settings), solved};
}

Geometry with(Geometry base, void (*change)(Geometry&)) {
    change(base);
    return base;
}

TEST(FullWaveRefusal, GeometriesThatAreNoRidgeGuide) {
    // The API refuses these first, naming the field; the solver's guard only
    // keeps a caller that goes round the API from meshing them.
    const std::vector<Geometry> cases = {
        with(wrd750, [](Geometry& x) { x.width = 0.0; }),
        with(wrd750, [](Geometry& x) { x.height = std::numeric_limits<double>::quiet_NaN(); }),
        with(wrd750, [](Geometry& x) { x.ridgeWidth = std::numeric_limits<double>::infinity(); }),
        with(wrd750, [](Geometry& x) { x.ridgeGap = -0.001; }),
        with(wrd750, [](Geometry& x) { x.ridgeWidth = x.width; }),
        with(wrd750, [](Geometry& x) { x.ridgeGap = 1.5 * x.height; }),
        with(wrd750, [](Geometry& x) { x.ridges = static_cast<RidgeType>(3); }),
    };
    for (const Geometry& g : cases) {
        const std::string message = refusalOf(g);
        EXPECT_EQ(message.rfind("not a ridge guide (width ", 0), 0u) << message;
        EXPECT_NE(message.find("validate(Guide)"), std::string::npos) << message;
    }
    EXPECT_EQ(refusalOf(with(wrd750, [](Geometry& x) { x.ridgeGap = 1.5 * x.height; })),
              "not a ridge guide (width 0.0175514 m, height 0.0081534 m, ridge gap 0.0122301 m, ridge width "
              "0.0043942 m, double ridge): validate(Guide) names what is wrong");
}

TEST(FullWaveRefusal, SettingsOutsideTheirRange) {
    const auto with = [](auto change) {
        Settings s;
        change(s);
        return s;
    };
    EXPECT_EQ(refusalOf(wrd750, with([](Settings& s) { s.modes = 0; })), "modes = 0 must lie between 1 and 20");
    EXPECT_EQ(refusalOf(wrd750, with([](Settings& s) { s.modes = 21; })), "modes = 21 must lie between 1 and 20");
    EXPECT_EQ(refusalOf(wrd750, with([](Settings& s) { s.tolerance = 0.0; })),
              "tolerance = 0 must lie between 1e-07 and 0.1");
    EXPECT_EQ(refusalOf(wrd750, with([](Settings& s) { s.maxUnknowns = 10; })),
              "maxUnknowns = 10 must lie between 1000 and 4000000");
    EXPECT_EQ(refusalOf(wrd750, with([](Settings& s) { s.maxUnknowns = 5000000; })),
              "maxUnknowns = 5000000 must lie between 1000 and 4000000");
    EXPECT_EQ(refusalOf(wrd750, with([](Settings& s) { s.timeLimit = -1.0; })),
              "timeLimit = -1 s must be positive and finite");
}

TEST(FullWaveRefusal, FeaturesTooSmallForTheMeshAreRefusedAtOnce) {
    // A gap of 1e-6 of the height would need a mesh of millions of unknowns:
    // refused before any mesh is solved.
    struct Case {
        Geometry geometry;
        std::string message;
    };
    const std::vector<Case> cases = {
        {with(wrd750, [](Geometry& x) { x.ridgeGap = 1e-6 * x.height; }),
         "ridge gap 1e-06 of the height is too small for the mesh at the cap of 400000 unknowns"},
        {with(wrd750, [](Geometry& x) { x.ridgeGap = 1e-6 * x.height;
            x.ridges = RidgeType::singleRidge; }),
         "ridge gap 1e-06 of the height is too small for the mesh at the cap of 400000 unknowns"},
        {with(wrd750, [](Geometry& x) { x.ridgeGap = (1 - 1e-7) * x.height; }),
         "ridge height 1e-07 of the height (b - d) is too small for the mesh at the cap of 400000 unknowns"},
        {with(wrd750, [](Geometry& x) { x.ridgeWidth = 1e-7 * x.width; }),
         "ridge width 1e-07 of the width is too small for the mesh at the cap of 400000 unknowns"},
        {with(wrd750, [](Geometry& x) { x.ridgeWidth = (1 - 1e-7) * x.width;
            x.ridges = RidgeType::singleRidge; }),
         "side gap 1e-07 of the width (a - s) is too small for the mesh at the cap of 400000 unknowns"},
        {with(wrd750, [](Geometry& x) { x.height = x.ridgeGap = 1e-7 * x.width; }),
         "height-to-width ratio 1e-07 is too small for the mesh at the cap of 400000 unknowns"},
    };
    for (const Case& c : cases) {
        const Refusal refusal = refusalAndWork(c.geometry);
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.classesSolved, 0) << c.message;
    }
}

TEST(FullWaveRefusal, CapTooLowForTheMeshesOfAnEstimate) {
    Settings settings;
    settings.maxUnknowns = fewestUnknowns;
    const std::string message = refusalOf(wrd750, settings);
    EXPECT_EQ(message.rfind("the cap of 1000 unknowns is below the ", 0), 0u) << message;
    EXPECT_NE(message.find(" that the last mesh of a first error estimate needs"), std::string::npos) << message;
}

TEST(FullWaveRefusal, TimeLimitBeforeTheMeshesOfAnEstimate) {
    // Far too short for the four meshes of an estimate: an Error soon after the limit, not a result.
    Settings settings;
    settings.timeLimit = 1e-4;
    const auto [message, classesSolved] = refusalAndWork(wrd750, settings);
    EXPECT_EQ(message.rfind("the time limit of 0.0001 s was reached on mesh 1", 0), 0u) << message;
    // Reported as the last guard it is: the work itself is bounded by the cap.
    EXPECT_NE(message.find("a last guard"), std::string::npos) << message;
    EXPECT_NE(message.find("cap of 400000 unknowns"), std::string::npos) << message;
    // Stopped inside the first class of the first mesh: no class was solved.
    EXPECT_EQ(classesSolved, 0);
}

TEST(FullWaveRefusal, FieldMapOfAModeNotSolvedFor) {
    Settings settings;
    settings.modes = 2;
    const auto refusal = [&](int index, int nx, int ny) -> std::string {
        try {
            modeField(wrd750, index, nx, ny, settings);
        } catch (const Error& e) {
            return e.what();
        }
        return "(sampled)";
    };
    EXPECT_EQ(refusal(2, 10, 10), "mode index 2 must lie between 0 and 1 (one less than the modes solved for)");
    EXPECT_EQ(refusal(-1, 10, 10), "mode index -1 must lie between 0 and 1 (one less than the modes solved for)");
    EXPECT_EQ(refusal(0, 1, 10), "nx = 1 must lie between 2 and 2000");
    EXPECT_EQ(refusal(0, 10, 5000), "ny = 5000 must lie between 2 and 2000");
}

}  // namespace
}  // namespace ridgecal::fullwave
