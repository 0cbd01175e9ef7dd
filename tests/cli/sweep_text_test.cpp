// The library's text of a sweep and of a table's figures (figure_text.h),
// which the web page writes with, is the command line's: the sweep's CSV
// byte for byte by either model, the fixed decimals digit for digit, the
// decimals of each quantity and the model's words.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cli/columns.h"
#include "cli/numbers.h"
#include "ridgecal/ridgecal.h"
#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

struct SweepCase {
    const char* name;
    std::string options;  // the guide and wall as the command line takes them
    Guide guide;          // the same guide, as the page reads it
    Wall wall;
    const char* unit;     // "in" or "mm"
    const char* from;
    const char* to;
    const char* step;
};

// A length in the unit typed, as a front end reads it: the float of the text in SI.
double metresOf(float typed, double metresPerUnit) { return static_cast<double>(typed) * metresPerUnit; }

std::vector<SweepCase> sweepCases() {
    const Guide wrd750 = findStandardSize("WRD-750")->guide;
    Wall copper = defaultWall();
    copper.resistivity = findMaterial("copper")->resistivity;
    copper.roughness = findFinish("polished")->roughness;
    Guide single = wrd750;
    single.ridges = RidgeType::singleRidge;
    single.ridgeWidth = metresOf(0.173f, units::metresPerInch);
    single.ridgeGap = metresOf(0.034f, units::metresPerInch);
    Guide millimetres = wrd750;
    millimetres.ridges = RidgeType::singleRidge;
    millimetres.ridgeGap = metresOf(3.2f, units::metresPerMillimetre);
    return {
        {"WRD-750 with a copper wall", "--size WRD-750 --material copper --finish polished", wrd750, copper, "in",
         "7.5", "18", "0.5"},
        // Below cutoff, single-mode and multimode by the full wave above its TE01-type mode.
        {"a single ridge past its band", "--size WRD-750 --ridges single --ridge-width 0.173 --gap 0.034", single,
         defaultWall(), "in", "3", "24", "1.5"},
        {"a single ridge in millimetres", "--size WRD-750 --ridges single --gap 3.2 --unit mm", millimetres,
         defaultWall(), "mm", "4", "20", "0.25"},
    };
}

// The sweep's CSV as the page writes it: the library's headings and rows.
std::string libraryCsv(const SweepCase& c, Model model) {
    const SweepUnits units = sweepUnitsOf(c.unit);
    std::vector<std::string> headings;
    for (const SweepColumn& column : sweepColumnsOf(model)) headings.push_back(sweepHeading(column, units));
    std::string csv = csvLine(headings);
    const CrossSection section = analyze(c.guide, defaultBreakdownField, model);
    const float from = std::stof(c.from);
    const float step = std::stof(c.step);
    const std::uint64_t rows = rowCount(from, std::stof(c.to), step);
    for (std::uint64_t i = 0; i < rows; ++i) {
        const FrequencyPoint p =
            atFrequency(section, c.wall, static_cast<double>(rowValue(from, step, i)) * units::hertzPerGigahertz);
        const float coordinate = rowCoordinate(std::stod(c.from), std::stod(c.step), i);
        csv += csvLine(sweepRowCells(p, coordinate, model, units));
    }
    return csv;
}

class SweepText : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweepText, LibraryRowsAreTheCommandLinesCsvByEitherModel) {
    const SweepCase& c = GetParam();
    for (const Model model : {Model::closedForm, Model::fullWave}) {
        const CliResult run = runCli(words("sweep " + c.options + " --from " + c.from + " --to " + c.to + " --step " +
                                           c.step + " --format csv --model " + std::string(optionWord(model))));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(libraryCsv(c, model), run.out) << name(model);
    }
}

INSTANTIATE_TEST_SUITE_P(Guides, SweepText, ::testing::ValuesIn(sweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name)) name += std::isalnum(ch) ? ch : '_';
                             return name;
                         });

TEST(SweepText, FullWaveRowsEndAtTheStatusInTheFullWavesWords) {
    const std::span<const SweepColumn> closed = sweepColumnsOf(Model::closedForm);
    const std::span<const SweepColumn> full = sweepColumnsOf(Model::fullWave);
    EXPECT_EQ(closed.size(), sweepColumns.size());
    ASSERT_EQ(full.size(), sweepStatusColumn + 1);
    EXPECT_EQ(full.back().key, "status");
    // 18 GHz lies above the single ridge's TE01-type mode and below the closed form's TE20.
    const SweepCase single = sweepCases()[1];
    for (const Model model : {Model::closedForm, Model::fullWave}) {
        const CrossSection section = analyze(single.guide, defaultBreakdownField, model);
        const FrequencyPoint p = atFrequency(section, single.wall, 18e9);
        const std::vector<std::string> cells = sweepRowCells(p, 18.0f, model, sweepUnitsOf("in"));
        const std::size_t status = sweepStatusColumn;
        // The closed form's own word, and the full wave's beside it; by the full wave, its word alone.
        EXPECT_EQ(cells.at(status), model == Model::fullWave ? "multimode (above TE01-type)" : "single-mode");
        EXPECT_EQ(cells.back(), model == Model::fullWave ? "multimode (above TE01-type)"
                                                         : "closed form off: second-mode cutoff, Z(P,I) ridge wall, "
                                                           "Z(P,I) flat wall");
    }
}

// The page prints with fixedText, the command line's tables with appendFixed.
TEST(TableText, FixedDecimalsAreTheCommandLinesDigitForDigit) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {3.2443216f, 4, "3.2443"}, {0.037223108f, 4, "0.0372"}, {-0.5145f, 4, "-0.5145"},
        {16.234953f, 2, "16.23"},  {1e-5f, 6, "0.000010"},     {0.125f, 2, "0.12"},  // a tie: to even
        {2000.0f, 1, "2000.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.value;
    std::mt19937 random(20240524);
    std::uniform_real_distribution<float> exponent(-6.0f, 6.0f);
    for (int i = 0; i < 20'000; ++i) {
        const float value = std::pow(10.0f, exponent(random)) * (i % 2 == 0 ? 1.0f : -1.0f);
        const int decimals = i % 7;
        std::string cli;
        cli::appendFixed(cli, value, decimals);
        ASSERT_EQ(fixedText(value, decimals), cli) << value << " to " << decimals;
    }
}

TEST(TableText, DecimalsPerQuantityAreTheCommandLines) {
    namespace columns = cli::columns;
    EXPECT_EQ(tableDecimals::frequency, columns::frequencyDecimals);
    EXPECT_EQ(tableDecimals::impedance, columns::impedanceDecimals);
    EXPECT_EQ(tableDecimals::power, columns::powerDecimals);
    EXPECT_EQ(tableDecimals::loss, columns::lossDecimals);
    EXPECT_EQ(tableDecimals::ratio, columns::ratioDecimals);
    EXPECT_EQ(tableDecimals::share, columns::shareDecimals);
    EXPECT_EQ(tableDecimals::sensitivity, columns::sensitivityDecimals);
    EXPECT_EQ(lengthDecimals(unitNames::inch), columns::lengthDecimals(cli::unitsOf(cli::LengthUnit::inch)));
    EXPECT_EQ(lengthDecimals(unitNames::millimetre), columns::lengthDecimals(cli::unitsOf(cli::LengthUnit::millimetre)));
}

TEST(TableText, ModelWordsAreTheCommandLinesModelOption) {
    for (const Model model : {Model::closedForm, Model::fullWave}) {
        const std::string word(optionWord(model));
        EXPECT_EQ(modelOfWord(word), model);
        const CliResult run = runCli(words("cutoff --size WRD-750 --format json --model " + word));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("\"model\": \"" + word + "\""), std::string::npos) << run.out;
    }
    EXPECT_EQ(modelOfWord("exact"), std::nullopt);
    EXPECT_EQ(modelOfWord(""), std::nullopt);
}

}  // namespace
}  // namespace ridgecal::testing
