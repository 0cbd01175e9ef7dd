// sweep with a guide and no range sweeps the guide's single-mode band: from
// 1.05 fc10 to 0.95 fc20, on a round step (1, 2, 2.5 or 5 times a power of
// ten GHz) of about 50 rows, every row single-mode.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "ridgecal/ridgecal.h"
#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

// The number after `"key": ` in the JSON text of the inputs.
double member(const std::string& json, const std::string& group, const std::string& key) {
    // Searches from the group's heading onward and takes the first match of the key there. The
    // capture takes digits, signs, dots and exponent letters, so `"step": 0.25,` gives 0.25. When
    // no key matches, the result is NaN, which fails every comparison it enters.
    const std::size_t at = json.find("\"" + group + "\": {");
    const std::regex pattern("\"" + key + "\": ([-0-9.e+]+)");
    std::smatch match;
    const std::string rest = json.substr(at);
    if (at == std::string::npos || !std::regex_search(rest, match, pattern)) return std::nan("");
    return std::stod(match[1].str());
}

bool isRound(double step) {
    // Finds the power of ten at or below the step. For example, 0.25 has log10 -0.602, floor -1,
    // so the decade is 0.1 and 2.5 x 0.1 matches. The 1e-9 nudge keeps an exact power such as
    // 1000, whose log10 may come out just under 3, in its own decade, where mantissa 1 reaches it.
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
        if (std::fabs(step - mantissa * decade) < 1e-9 * step) return true;
    }
    return false;
}

TEST(CliSweepBand, Wrd750) {
    const CliResult result = runCli(words("sweep --size WRD-750 --format json"));
    ASSERT_EQ(result.status, 0) << result.err;
    // With fc10 6.1869 GHz and fc20 18.4452 GHz, the band edges are 6.496 and 17.523. Rounded
    // inward on a 0.25 GHz step, they become 6.5 and 17.5, which gives (17.5 - 6.5) / 0.25 + 1 =
    // 45 rows.
    EXPECT_NE(result.out.find("\"frequencies\": {\"unit\": \"GHz\", \"from\": 6.5, \"to\": 17.5, \"step\": 0.25, "
                              "\"rows\": 45}"),
              std::string::npos)
        << result.out.substr(0, 800);
}

TEST(CliSweepBand, EveryStandardSizeSingleAndDouble) {
    for (const StandardSize& size : standardSizes()) {
        for (const char* ridges : {"double", "single"}) {
            const std::string args = "sweep --size " + std::string(size.name) + " --ridges " + ridges + " --unit mm";
            const CliResult result = runCli(words(args + " --format json"));
            ASSERT_EQ(result.status, 0) << args << ": " << result.err;
            Guide guide = size.guide;
            // The copy takes the ridge count passed on the command line, so the cutoffs computed
            // here belong to the same guide the command swept.
            guide.ridges = std::string(ridges) == "single" ? RidgeType::singleRidge : RidgeType::doubleRidge;
            const CrossSection x = analyze(guide);
            const double fc10 = *x.te10.frequency / 1e9;
            const double fc20 = *x.te20.frequency / 1e9;
            const double from = member(result.out, "frequencies", "from");
            const double to = member(result.out, "frequencies", "to");
            const double step = member(result.out, "frequencies", "step");
            const double rows = member(result.out, "frequencies", "rows");
            // The start may not lie below 1.05 fc10, with a 1e-6 relative allowance for printed
            // digits, and must lie less than one step above it. The next three checks hold the end
            // against 0.95 fc20 in the same way.
            EXPECT_GE(from, 1.05 * fc10 * (1 - 1e-6)) << args;
            EXPECT_LT(from, 1.05 * fc10 + step) << args;
            EXPECT_LE(to, 0.95 * fc20 * (1 + 1e-6)) << args;
            EXPECT_GT(to, 0.95 * fc20 - step) << args;
            EXPECT_TRUE(isRound(step)) << args << ": step " << step;
            // Bounds of 35 to 70 rows bracket the "about 50" rows the step is chosen for.
            EXPECT_GE(rows, 35) << args;
            EXPECT_LE(rows, 70) << args;
            EXPECT_EQ(result.out.find("below cutoff"), std::string::npos) << args;
            EXPECT_EQ(result.out.find("multimode"), std::string::npos) << args;
        }
    }
}

// A range given only in part is not completed from the guide. It is refused with status 2, naming
// the first missing option.
TEST(CliSweepBand, APartRangeIsStillRefused) {
    const CliResult result = runCli(words("sweep --size WRD-750 --from 8"));
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "ridgecal sweep: --to: missing; a range needs --from, --to and --step or --points\n");
}

TEST(CliSweepBand, SaidInHelp) {
    const CliResult help = runCli(words("sweep --help"));
    ASSERT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("single-mode band:\nfrom 1.05 x fc10 to 0.95 x the band's end (fc20 by the closed form"),
              std::string::npos)
        << help.out;
}

}  // namespace
}  // namespace ridgecal::testing
