// Every subcommand's output in every format, pinned on a small case whose
// numbers were checked against the interactive program's tables (WRD-750:
// fc10 6.1869 GHz, fc20 18.4452 GHz; single ridge fc10 5.7415, fc20 16.170;
// at 10 GHz Z(V,I) 198.98 ohm, sensitivities -1.034 -0.190 1.001 -0.396).
// Each case covers the three kinds of row: below cutoff, single-mode, and
// above TE20 or out of reach. The version is written as @VERSION@ in the
// golden files; RIDGECAL_UPDATE_GOLDEN=1 rewrites them from the output.
// The full-wave check is pinned with its numbers masked ('#'): its layout,
// rows, notes and warnings are the command line's, its digits the solver's.
// Its guide (single ridge, gap 0.08 in) is well clear of every threshold:
// TE10 0.18 % (0.5), TE20 2.1 % (1), impedances 1.3 to 9.7 % (3).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "ridgecal/ridgecal.h"
#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

struct GoldenCase {
    const char* name;
    const char* args;
    bool masked = false;  // numbers written as '#'
};

const GoldenCase cases[] = {
    {"cutoff", "cutoff --size WRD-750"},
    {"cutoff_single_mm", "cutoff --size WRD-750 --ridges single --unit mm"},
    {"sweep", "sweep --size WRD-750 --ridges single --from 5.5 --to 19 --step 6.5 --material copper "
              "--finish polished --cp flat"},
    {"sweep_mm", "sweep --width 17.5514 --height 8.1534 --gap 3.4544 --ridge-width 4.3942 --unit mm "
                 "--from 5 --to 20 --points 3 --roughness 0.8"},
    {"synth", "synth --size WRD-750 --frequency 10 --impedance-from 50 --impedance-to 450 --impedance-step 200"},
    {"sensitivity", "sensitivity --size WRD-750 --kind vi --from 6 --to 10 --step 2"},
    {"sensitivity_widths", "sensitivity --size WRD-750 --kind pv --versus ridge-width --frequency 6.5 "
                           "--ridge-width-from 0.073 --ridge-width-to 0.273 --ridge-width-step 0.1"},
    {"map", "map --size WRD-750 --gap-from 0.1 --gap-to 0.321 --gap-points 3 --ridge-width-from 0.173 "
            "--ridge-width-to 0.173 --ridge-width-step 0.1 --frequency 8 --breakdown-field 29"},
    {"map_infinite", "map --size WRD-750 --gap-from 0.1 --gap-to 0.321 --gap-points 3 --ridge-width-from 0.173 "
                     "--ridge-width-to 0.173 --ridge-width-step 0.1"},
    {"sizes", "sizes"},
    {"check", "check --size WRD-750 --ridges single --gap 0.08 --modes 3", true},
};

const char* const formats[] = {"table", "csv", "json"};

std::string withVersionMark(std::string text) {
    const std::string v(version());
    for (std::size_t at = text.find(v); at != std::string::npos; at = text.find(v, at)) {
        text.replace(at, v.size(), "@VERSION@");
    }
    return text;
}

// Every number that stands alone (not the digits of "TE10" or "WRD-750") as
// '#', and runs of blanks as one: the table's alignment follows the digits.
std::string masked(const std::string& text) {
    static const std::regex number(R"((^|[\s,:(\[{])-?[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?)");
    static const std::regex blanks(" +");
    return std::regex_replace(std::regex_replace(text, number, "$1#"), blanks, " ");
}

std::string goldenPath(const std::string& name, const std::string& format) {
    return std::string(RIDGECAL_CLI_GOLDEN) + "/" + name + "." + (format == "table" ? "txt" : format);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CliGolden : public ::testing::TestWithParam<std::tuple<GoldenCase, const char*>> {};

TEST_P(CliGolden, OutputIsPinned) {
    const auto& [golden, format] = GetParam();
    std::vector<std::string> args = words(golden.args);
    args.insert(args.end(), {"--format", format});
    const CliResult result = runCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    if (!golden.masked) {
        EXPECT_EQ(withoutWarnings(result.err), "");
    }
    const std::string path = goldenPath(golden.name, format);
    const std::string output = golden.masked ? masked(withVersionMark(result.out)) : withVersionMark(result.out);
    if (std::getenv("RIDGECAL_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << output;
    }
    EXPECT_EQ(output, readFile(path)) << golden.args << " --format " << format;
}

INSTANTIATE_TEST_SUITE_P(EverySubcommand, CliGolden,
                         ::testing::Combine(::testing::ValuesIn(cases), ::testing::ValuesIn(formats)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace ridgecal::testing
