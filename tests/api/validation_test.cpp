// Inputs the model cannot take are refused at the boundary with an error that
// names the field and its value, whatever the call.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ridgecal/ridgecal.h"
#include "tests/api/guides.h"

namespace ridgecal {
namespace {

using apitest::wrd750;

// The expected messages show how these print: NaN as "nan" and infinity as "inf".
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Starts from WRD-750 and applies one edit, so each refused guide differs from an accepted one in
// a single field. The parameter is a plain function pointer, so only lambdas without captures
// convert to it.
Guide with(void (*change)(Guide&)) {
    Guide g = wrd750();
    change(g);
    return g;
}

// One refused call: what labels the trace, call must throw InvalidInput, message is compared whole
// with what(), and field with field().
struct Refusal {
    const char* what;
    std::function<void()> call;
    std::string message;  // what() of the InvalidInput
    std::string field;
};

TEST(ApiValidation, RefusedInputsNameTheFieldAndTheValue) {
    // The atFrequency refusals below capture x by reference, so it must be a section that analyze
    // has already accepted before the list is built.
    const CrossSection x = analyze(wrd750());
    const std::vector<Refusal> refusals = {
        {"zero width", [] { analyze(with([](Guide& g) { g.width = 0.0; })); },
         "width = 0 m: must be positive and finite", "width"},
        {"negative height", [] { analyze(with([](Guide& g) { g.height = -0.01; })); },
         "height = -0.01 m: must be positive and finite", "height"},
        {"gap not a number", [] { analyze(with([](Guide& g) { g.ridgeGap = nan; })); },
         "ridgeGap = nan m: must be positive and finite", "ridgeGap"},
        {"infinite ridge width", [] { analyze(with([](Guide& g) { g.ridgeWidth = inf; })); },
         "ridgeWidth = inf m: must be positive and finite", "ridgeWidth"},
        {"width below single precision", [] { analyze(with([](Guide& g) { g.width = 1e-60; })); },
         "width = 1e-60 m: outside the range the model can compute with", "width"},
        {"width beyond the largest size", [] { analyze(with([](Guide& g) { g.width = 1.75514e10; })); },
         "width = 1.75514e+10 m: must not exceed the largest size the model computes power and impedances for "
         "(1000 m)",
         "width"},
        {"ridge width beyond the largest size, every size scaled by 1e12",
         [] {
             // Scaling every size by 1e12 keeps the shape's proportions. It takes the width from
             // 0.0175514 m to 1.75514e10 m, over the 1000 m bound. The expected message shows that
             // synthesizeRidgeGap refuses on the width, although the frequency of 1e-3 Hz is
             // positive and finite.
             Guide g = wrd750();
             g.width *= 1e12;
             g.height *= 1e12;
             g.ridgeGap *= 1e12;
             g.ridgeWidth *= 1e12;
             synthesizeRidgeGap(g, ImpedanceDefinition::powerCurrent, 50.0, 1e-3);
         },
         "width = 1.75514e+10 m: must not exceed the largest size the model computes power and impedances for "
         "(1000 m)",
         "width"},
        {"gap above the height", [] { analyze(with([](Guide& g) { g.ridgeGap = 0.01; })); },
         "ridgeGap = 0.01 m: must not exceed the height (0.0081534 m)", "ridgeGap"},
        {"ridge as wide as the guide", [] { analyze(with([](Guide& g) { g.ridgeWidth = g.width; })); },
         "ridgeWidth = 0.0175514 m: must be narrower than the width (0.0175514 m)", "ridgeWidth"},
        {"unknown ridge type", [] { analyze(with([](Guide& g) { g.ridges = static_cast<RidgeType>(3); })); },
         "ridges = 3: must be 1 (double ridge) or 2 (single ridge)", "ridges"},
        {"zero breakdown field", [] { analyze(wrd750(), 0.0); },
         "breakdownField = 0 V/m: must be positive and finite", "breakdownField"},
        {"frequency not a number", [&] { atFrequency(x, Wall{}, nan); },
         "frequency = nan Hz: must be positive and finite", "frequency"},
        {"negative frequency", [&] { atFrequency(x, Wall{}, -1e9); },
         "frequency = -1e+09 Hz: must be positive and finite", "frequency"},
        {"negative resistivity", [&] { atFrequency(x, Wall{-1e-8, 0.0}, 10e9); },
         "resistivity = -1e-08 ohm·m: must be zero or positive, and finite", "resistivity"},
        {"infinite roughness", [&] { atFrequency(x, Wall{1.7e-8, inf}, 10e9); },
         "roughness = inf m: must be zero or positive, and finite", "roughness"},
        {"flat wall of a double ridge", [&] { atFrequency(x, Wall{}, 10e9, CpWall::flat); },
         "cpWall = 2: a double-ridge guide has no flat broad wall", "cpWall"},
        {"section made by hand is analysed from its guide", [] { atFrequency(CrossSection{}, Wall{}, 10e9); },
         "width = 0 m: must be positive and finite", "width"},
        {"negative target impedance",
         [] { synthesizeRidgeGap(wrd750(), ImpedanceDefinition::powerCurrent, -50.0, 10e9); },
         "impedance = -50 ohm: must be positive and finite", "impedance"},
        {"unknown impedance definition",
         [] { synthesizeRidgeGap(wrd750(), static_cast<ImpedanceDefinition>(7), 50.0, 10e9); },
         "definition = 7: must be 1 Z(P,I), 2 Z(V,I) or 3 Z(P,V)", "definition"},
        {"synthesis below zero frequency",
         [] { synthesizeRidgeGap(wrd750(), ImpedanceDefinition::powerCurrent, 50.0, 0.0); },
         "frequency = 0 Hz: must be positive and finite", "frequency"},
        {"sensitivity of a guide with a gap above its height",
         [] { sensitivity(with([](Guide& g) { g.ridgeGap = 2 * g.height; }), ImpedanceDefinition::powerVoltage, 10e9); },
         "ridgeGap = 0.0163068 m: must not exceed the height (0.0081534 m)", "ridgeGap"},
        {"check with one mode", [] { CheckOptions o; o.modes = 1; check(wrd750(), o); },
         "modes = 1: must be from 2 to 20", "modes"},
    };
    // Each refusal runs in its own try. A call that returns instead of throwing is recorded with
    // ADD_FAILURE, which lets the loop go on to the remaining entries.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        try {
            r.call();
            ADD_FAILURE() << "accepted";
        } catch (const InvalidInput& e) {
            // The whole text is compared, so number formatting matters. The expected strings use
            // six significant digits and switch to exponent form, as in "1.75514e+10" and
            // "-1e+09".
            EXPECT_EQ(std::string(e.what()), r.message);
            // field() is checked apart from the text, so a caller can find the offending input
            // without parsing the message.
            EXPECT_EQ(e.field(), r.field);
        }
    }
}

// The rule is "must not exceed the height", so a gap equal to the height is accepted. Wall{} is
// also accepted, since resistivity and roughness may be zero.
TEST(ApiValidation, GapEqualToTheHeightIsTheRectangularGuide) {
    EXPECT_NO_THROW(validate(with([](Guide& g) { g.ridgeGap = g.height; })));
    EXPECT_NO_THROW(validate(Wall{}));
    // The value kept by the error is the one given, in its SI unit.
    try {
        // The error keeps the given value, its unit and its reason as separate parts. These are
        // the same parts that what() joins as "height = -2.5 m: must be positive and finite".
        analyze(with([](Guide& g) { g.height = -2.5; }));
        FAIL();
    } catch (const InvalidInput& e) {
        EXPECT_EQ(e.value(), -2.5);
        EXPECT_EQ(e.unit(), "m");
        EXPECT_EQ(e.reason(), "must be positive and finite");
    }
}

}  // namespace
}  // namespace ridgecal
