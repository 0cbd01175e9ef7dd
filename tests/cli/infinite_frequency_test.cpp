// Synthesis at infinite frequency, as map takes it: by default, or with
// --frequency inf; the model's own synthesis at f = +infinity gives the same
// gaps, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <limits>

#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

// Splits on LF and drops every CR, so CRLF and LF text give the same lines. A final line without a
// newline is not kept.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char ch : text) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch != '\r') {
            line.push_back(ch);
        }
    }
    return lines;
}

// The same quote handling as the design test's CSV reader: quotes are dropped and commas inside
// them kept. Every line yields at least one cell.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (const char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell.push_back(ch);
        }
    }
    cells.push_back(cell);
    return cells;
}

// The targets run 20, 70, ..., 420: nine impedances in each synthesis.
const char* const targets = "--impedance-from 20 --impedance-to 420 --impedance-step 50";

TEST(CliSynthInfinite, ByDefaultAndAsInfAlike) {
    const std::string base = std::string("synth --size WRD-750 --format csv ") + targets;
    const CliResult byDefault = runCli(words(base));
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
    // Each spelling must give CSV output identical byte for byte to the run with no --frequency,
    // so "inf" is matched without regard to case and in longer forms.
    for (const char* word : {"inf", "INF", "infinity", "Infinite"}) {
        const CliResult given = runCli(words(base + " --frequency " + word));
        EXPECT_EQ(given.status, 0) << word << ": " << given.err;
        EXPECT_TRUE(given.out == byDefault.out) << word;
    }
    const CliResult json = runCli(words(std::string("synth --size WRD-750 --impedance 50 --format json")));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"frequency\": \"infinite\""), std::string::npos) << json.out;
}

TEST(CliSynthInfinite, TheImpedanceFoundIsTheInfiniteFrequencyOne) {
    for (const char* kind : {"pi", "vi", "pv"}) {
        const CliResult result =
            runCli(words(std::string("synth --size WRD-750 --format csv --kind ") + kind + " " + targets));
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<std::string> lines = linesOf(result.out);
        ASSERT_GE(lines.size(), 2u);
        const std::vector<std::string> heading = cellsOf(lines[0]);
        // std::find returns the end when the heading is absent. The index then equals the heading
        // count, and the assertion fails.
        const std::size_t status =
            static_cast<std::size_t>(std::find(heading.begin(), heading.end(), "status") - heading.begin());
        ASSERT_LT(status, heading.size()) << lines[0];
        // The column of the kind at infinite frequency, by its key's heading.
        const std::string infiniteHeading =
            std::string(std::string(kind) == "pi" ? "Z(P,I)" : std::string(kind) == "vi" ? "Z(V,I)" : "Z(P,V)") +
            " at infinite f (ohm)";
        const std::size_t infinite = static_cast<std::size_t>(
            std::find(heading.begin(), heading.end(), infiniteHeading) - heading.begin());
        ASSERT_LT(infinite, heading.size()) << lines[0];
        std::size_t found = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string> cells = cellsOf(lines[i]);
            ASSERT_EQ(cells.size(), heading.size()) << lines[i];
            // An empty second cell means no gap was found for that target, and its status must
            // begin with "out of reach". The rfind at position 0 tests for that prefix.
            if (cells[1].empty()) {
                EXPECT_EQ(cells[status].rfind("out of reach", 0), 0u) << lines[i];
                continue;
            }
            ++found;
            // Column 2 must equal the infinite-frequency column as text, not merely in value. It
            // must also lie within 1 % of column 0.
            EXPECT_EQ(cells[2], cells[infinite]) << kind << ": " << lines[i];
            EXPECT_NEAR(std::stod(cells[2]), std::stod(cells[0]), 0.01 * std::stod(cells[0])) << lines[i];
            EXPECT_EQ(cells[status], "cutoffs found") << lines[i];
        }
        // At least four of the nine targets must be reached for each kind.
        EXPECT_GE(found, 4u) << kind;
    }
}

}  // namespace
}  // namespace ridgecal::testing
