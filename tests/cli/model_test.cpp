// --model on every subcommand that takes it: the default is the closed form
// byte for byte, the full wave is echoed and refuses what it cannot be, a tall
// guide's rows name their real second mode, and a map never solves a cell
// outside the atlas nor extrapolates to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

std::vector<std::string> csvLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// CSV cells of a line without quoted fields.
std::vector<std::string> csvCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(',', start)) != std::string::npos; start = end + 1) {
        cells.push_back(line.substr(start, end - start));
    }
    cells.push_back(line.substr(start));
    return cells;
}

const char* const modelCommands[] = {
    "cutoff --size WRD-750",
    "sweep --size WRD-750 --from 8 --to 18 --step 5",
    "synth --size WRD-750 --impedance 60",
    "sensitivity --size WRD-750 --from 8 --to 12 --step 4",
    "map --size WRD-750 --gap-from 0.05 --gap-to 0.3 --gap-points 3 --ridge-width-from 0.173 "
    "--ridge-width-to 0.173 --ridge-width-points 1",
};

class CliModel : public ::testing::TestWithParam<const char*> {};

TEST_P(CliModel, ClosedFormByDefaultFullWaveEchoedAndOthersRefused) {
    const std::string base = GetParam();
    const CliResult byDefault = runCli(words(base + " --format json"));
    const CliResult closed = runCli(words(base + " --format json --model closed-form"));
    const CliResult full = runCli(words(base + " --format json --model FULL-WAVE"));
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
    EXPECT_EQ(byDefault.out, closed.out);
    EXPECT_NE(byDefault.out.find("\"model\": \"closed-form\""), std::string::npos);
    ASSERT_EQ(full.status, 0) << full.err;
    EXPECT_NE(full.out.find("\"model\": \"full-wave\""), std::string::npos) << full.out;
    EXPECT_NE(full.out, byDefault.out);
    const CliResult bogus = runCli(words(base + " --model exact"));
    EXPECT_EQ(bogus.status, 2);
    EXPECT_EQ(bogus.out, "");
    EXPECT_NE(bogus.err.find("--model exact: must be closed-form or full-wave"), std::string::npos) << bogus.err;
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CliModel, ::testing::ValuesIn(modelCommands));

TEST(CliModelTallGuide, RowsAboveTheTe01TypeModeAreMultimodeAndSayWhichMode) {
    // b/a = 1.05 lies above the atlas: the full wave solves it directly. Its
    // real second mode is TE01-type near 5.6 GHz; the closed form's TE20 lies
    // near 13 GHz, so the closed form calls 9 GHz single-mode.
    const std::string guide = "--width 1 --height 1.05 --gap 0.2 --ridge-width 0.3 --format csv";
    const CliResult full = runCli(words("sweep " + guide + " --from 3 --to 9 --step 6 --model full-wave"));
    ASSERT_EQ(full.status, 0) << full.err;
    const std::vector<std::string> rows = csvLines(full.out);
    ASSERT_EQ(rows.size(), 3u) << full.out;
    EXPECT_EQ(csvCells(rows[1]).back(), "single-mode") << rows[1];
    EXPECT_EQ(csvCells(rows[2]).back(), "multimode (above TE01-type)") << rows[2];

    const CliResult closed = runCli(words("sweep " + guide + " --from 9 --to 9 --points 1"));
    ASSERT_EQ(closed.status, 0) << closed.err;
    // status, full wave, closed form off: the closed form's band beside the atlas's word for a guide outside it.
    const std::vector<std::string> cells = csvCells(csvLines(closed.out).at(1));
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[cells.size() - 3], "single-mode");
    EXPECT_EQ(cells[cells.size() - 2], "outside atlas");

    const CliResult cutoff = runCli(words("cutoff " + guide + " --model full-wave"));
    ASSERT_EQ(cutoff.status, 0) << cutoff.err;
    EXPECT_NE(cutoff.out.find(",TE01-type,"), std::string::npos) << cutoff.out;
    EXPECT_NE(cutoff.out.find(",direct solve\r\n"), std::string::npos) << cutoff.out;
    // The band's end is the real second mode; no TE20 figure stands in for it.
    EXPECT_EQ(cutoff.out.find("TE20"), std::string::npos) << cutoff.out;
}

TEST(CliModelMap, CellsOutsideTheAtlasSayRatherThanExtrapolate) {
    // Gap/height 0.002 lies below the atlas's smallest (0.01): no figure; the others have theirs.
    const CliResult result = runCli(words(
        "map --width 1 --height 0.5 --gap-from 0.001 --gap-to 0.2 --gap-points 3 --ridge-width-from 0.3 "
        "--ridge-width-to 0.3 --ridge-width-points 1 --model full-wave --format csv"));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = csvLines(result.out);
    ASSERT_EQ(rows.size(), 4u) << result.out;
    const std::vector<std::string> outside = csvCells(rows[1]);
    EXPECT_EQ(outside.back(), "outside atlas");
    for (std::size_t i = 2; i + 1 < outside.size(); ++i) EXPECT_EQ(outside[i], "") << rows[1];
    for (std::size_t r = 2; r < rows.size(); ++r) {
        const std::vector<std::string> inside = csvCells(rows[r]);
        EXPECT_NE(inside[2], "") << rows[r];
        EXPECT_EQ(inside.back().rfind("band ends at ", 0), 0u) << rows[r];
    }
}

TEST(CliModelCheck, AtlasValueBesideTheDirectSolve) {
    const CliResult result = runCli(words("check --size WRD-750 --modes 3 --format csv"));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = csvLines(result.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(csvCells(rows[0])[4], "atlas");
    // TE10 cutoff: the direct solve's and the atlas's within the atlas's accuracy (0.1 %) and the grid's
    // coarseness: both near 6.2 GHz.
    const std::vector<std::string> te10 = csvCells(rows[1]);
    ASSERT_EQ(te10[0], "TE10 cutoff");
    EXPECT_NEAR(std::stod(te10[4]) / std::stod(te10[3]), 1.0, 0.05) << rows[1];
}

}  // namespace
}  // namespace ridgecal::testing
