// The full-wave check through the command line: the closed form beside the
// solver, the real single-mode band, the modes, and the warnings both on
// standard error and in the output. The single ridge with a small gap is a
// guide the closed form gets wrong: its second mode is TE01-type, not TE20,
// and its impedances are off by more than the threshold.
#include <gtest/gtest.h>

#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

std::vector<std::string> linesOf(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    for (std::size_t from = 0, at = text.find(end); at != std::string::npos; from = at + end.size(), at = text.find(end, from)) {
        lines.push_back(text.substr(from, at - from));
    }
    return lines;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// One solve serves every test.
class CliCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        result_ = runCli(words("check --size WRD-750 --ridges single --gap 0.05 --modes 3 --format csv"));
    }
    static CliResult result_;
};
CliResult CliCheck::result_;

TEST_F(CliCheck, WarningsGoToStandardErrorAndIntoTheRows) {
    const CliResult& result = result_;
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = linesOf(result.out, "\r\n");
    const std::vector<std::string> printed = linesOf(result.err, "\n");
    ASSERT_FALSE(printed.empty());
    std::vector<std::string> warningRows;
    for (const std::string& row : rows) {
        if (startsWith(row, "warning,")) warningRows.push_back(row);
    }
    ASSERT_EQ(warningRows.size(), printed.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        ASSERT_TRUE(startsWith(printed[i], "warning: ")) << printed[i];
        // The sentence is the row's last field (quoted when it holds a comma).
        const std::string sentence = printed[i].substr(9);
        EXPECT_NE(warningRows[i].find(sentence), std::string::npos) << warningRows[i];
    }
    // The band first: the closed form's TE20 against the real second mode.
    EXPECT_TRUE(startsWith(printed[0], "warning: second-mode cutoff: the closed form's TE20 at")) << printed[0];
    EXPECT_NE(printed[0].find("the full-wave TE01-type at"), std::string::npos) << printed[0];
}

TEST_F(CliCheck, ClosedFormBesideFullWaveForEachCurrent) {
    const CliResult& result = result_;
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = linesOf(result.out, "\r\n");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0],
              "quantity,unit,closed form,full wave,atlas,full-wave error (%),difference (%),threshold (%),status,note");
    const auto row = [&](const std::string& quantity) {
        for (const std::string& r : rows) {
            if (startsWith(r, quantity + ",") || startsWith(r, "\"" + quantity + "\",")) return r;
        }
        return std::string();
    };
    EXPECT_TRUE(startsWith(row("TE10 cutoff"), "TE10 cutoff,GHz,3.775"));
    EXPECT_NE(row("Z(V,I) ridge wall").find("against current on the ridge's broad wall"), std::string::npos);
    EXPECT_NE(row("Z(P,I) flat wall").find("against current on the flat broad wall"), std::string::npos);
    EXPECT_TRUE(startsWith(row("peak power"), "peak power,kW,")) << row("peak power");
    // The share under the ridge is defined otherwise by the two sides: a note, no threshold, no warning.
    EXPECT_TRUE(startsWith(row("power under the ridge"), "power under the ridge,%,")) << row("power under the ridge");
    EXPECT_NE(row("power under the ridge").find(",,defined otherwise,"), std::string::npos) << row("power under the ridge");
    // The second mode against the closed form's TE20, and the band's note on its ratio.
    EXPECT_NE(row("second-mode cutoff").find("against TE01-type"), std::string::npos) << row("second-mode cutoff");
    EXPECT_NE(row("single-mode bandwidth ratio").find("full wave: ends at TE01-type"), std::string::npos);
    EXPECT_TRUE(startsWith(row("mode 1"), "mode 1,GHz,,3.7")) << row("mode 1");
    EXPECT_NE(row("mode 2").find("TE01-type"), std::string::npos);
    EXPECT_NE(row("mode 3"), "");
    EXPECT_EQ(row("mode 4"), "");
}

std::string rowOf(const std::vector<std::string>& rows, const std::string& quantity) {
    for (const std::string& r : rows) {
        if (startsWith(r, quantity + ",") || startsWith(r, "\"" + quantity + "\",")) return r;
    }
    return {};
}

TEST(CliCheckBand, ModeBelowTe10LeavesTheFullWaveBandCellsEmpty) {
    // A TE01-type mode at 2.14 GHz lies below TE10 at 2.44 GHz: the rows keep
    // the closed form's band and leave the full wave's, which does not exist,
    // empty with the status, not a band from 2.44 down to 2.14 GHz.
    const CliResult result = runCli(words("check --width 1 --height 3 --gap 1.2 --ridge-width 0.3 --format csv"));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = linesOf(result.out, "\r\n");
    {
        const std::string row = rowOf(rows, "single-mode bandwidth ratio");
        // quantity, unit, closed form, then full wave, atlas, its error, difference, threshold: all empty.
        const std::vector<std::string> cells = linesOf(row + ",", ",");
        ASSERT_GE(cells.size(), 10u) << row;
        EXPECT_NE(cells[2], "") << row;
        for (std::size_t k = 3; k <= 7; ++k) EXPECT_EQ(cells[k], "") << row;
        EXPECT_EQ(cells[8], "no single-mode band") << row;
    }
    EXPECT_TRUE(startsWith(rowOf(rows, "mode 2"), "mode 2,GHz,,2.44")) << rowOf(rows, "mode 2");
    EXPECT_NE(rowOf(rows, "mode 2").find("TE10"), std::string::npos);
}

TEST(CliCheckOptions, ToleranceIsReadInDoublePrecision) {
    // The documented range ends at 0.1: as a float 0.1 reads as 0.100000001
    // and was refused. Just past the end is still refused, by name.
    const CliResult top = runCli(words("check --size WRD-750 --modes 2 --format csv --tolerance 0.1"));
    EXPECT_EQ(top.status, 0) << top.err;
    const CliResult past = runCli(words("check --size WRD-750 --modes 2 --format csv --tolerance 0.1000001"));
    EXPECT_NE(past.status, 0);
    EXPECT_NE(past.err.find("tolerance"), std::string::npos) << past.err;
    EXPECT_NE(past.err.find("0.1000001"), std::string::npos) << past.err;
}

// --strict: a warning gives exit status 3, the output written all the same;
// without a warning, or without --strict, 0.
TEST(CliCheckStrict, AWarningGivesExitStatusThree) {
    const std::string warns = "check --size WRD-750 --ridges single --gap 0.05 --modes 3 --format csv";
    const CliResult lenient = runCli(words(warns));
    const CliResult strict = runCli(words(warns + " --strict"));
    ASSERT_EQ(lenient.status, 0) << lenient.err;
    ASSERT_NE(lenient.err, "");
    EXPECT_EQ(strict.status, 3) << strict.err;
    EXPECT_EQ(strict.out, lenient.out);
    EXPECT_EQ(strict.err, lenient.err);

    // The empty guide, where the closed form is exact: no warning.
    const CliResult clean =
        runCli(words("check --width 0.9 --height 0.4 --gap 0.4 --ridge-width 0.3 --modes 2 --format csv --strict"));
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_EQ(clean.err, "");
    EXPECT_EQ(clean.out.find("warning"), std::string::npos);
}

// --strict gates a design: every standard size passes it. The closed form's
// share of the power under the ridge is defined otherwise than the field's
// (74 % against 59 % in WRD-750), a note and no warning; every other figure is
// within its threshold on these guides.
TEST(CliCheckStrict, EveryStandardSizePasses) {
    for (const StandardSize& size : standardSizes()) {
        SCOPED_TRACE(std::string(size.name));
        const CliResult result = runCli(words("check --strict --format csv --size " + std::string(size.name)));
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_NE(result.out.find("power under the ridge,%,"), std::string::npos);
    }
}

TEST(CliCheckStrict, ExitStatusesInHelp) {
    const CliResult help = runCli(words("check --help"));
    ASSERT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--strict"), std::string::npos);
    EXPECT_NE(help.out.find("Exit status: 0 done; 3 done, a warning fired and --strict was given"), std::string::npos)
        << help.out;
}

// The impedances say they are at infinite frequency, the error column is in
// percent, and the band's note stands once, on its last row.
TEST_F(CliCheck, ImpedancesAtInfiniteFrequencyAndErrorsInPercent) {
    const std::vector<std::string> rows = linesOf(result_.out, "\r\n");
    for (const std::string& r : rows) {
        if (startsWith(r, "\"Z(")) {
            EXPECT_NE(r.find("at infinite frequency; against"), std::string::npos) << r;
        }
    }
    // TE10 at 3.78 GHz with an error of about 1e-4 of it: a small percentage, not GHz.
    const std::string te10 = rowOf(rows, "TE10 cutoff");
    const std::vector<std::string> cells = linesOf(te10 + ",", ",");
    ASSERT_GE(cells.size(), 6u) << te10;
    EXPECT_GT(std::stod(cells[5]), 0.0) << te10;
    EXPECT_LT(std::stod(cells[5]), 0.1) << te10;
}

}  // namespace
}  // namespace ridgecal::testing
