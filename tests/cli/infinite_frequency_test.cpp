// Synthesis at infinite frequency, as map takes it: by default, or with
// --frequency inf. The library takes a finite frequency only, so synth asks
// it at a stand-in (cli/infinite_frequency.h) where the model's
// single-precision dispersion terms vanish; here the model's own synthesis at
// f = +infinity gives the same gaps, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cli/infinite_frequency.h"
#include "design/synthesis.h"
#include "ridgecal/units.h"
#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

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

const char* const targets = "--impedance-from 20 --impedance-to 420 --impedance-step 50";

TEST(CliSynthInfinite, ByDefaultAndAsInfAlike) {
    const std::string base = std::string("synth --size WRD-750 --format csv ") + targets;
    const CliResult byDefault = runCli(words(base));
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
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
        // The column of the kind at infinite frequency: Z(P,I), Z(V,I), Z(P,V) at 5, 6, 7.
        const std::size_t infinite = std::string(kind) == "pi" ? 5 : std::string(kind) == "vi" ? 6 : 7;
        std::size_t found = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string> cells = cellsOf(lines[i]);
            ASSERT_EQ(cells.size(), heading.size()) << lines[i];
            if (cells[1].empty()) {
                EXPECT_EQ(cells.back().rfind("out of reach", 0), 0u) << lines[i];
                continue;
            }
            ++found;
            EXPECT_EQ(cells[2], cells[infinite]) << kind << ": " << lines[i];
            EXPECT_NEAR(std::stod(cells[2]), std::stod(cells[0]), 0.01 * std::stod(cells[0])) << lines[i];
            EXPECT_EQ(cells.back(), "cutoffs found") << lines[i];
        }
        EXPECT_GE(found, 4u) << kind;
    }
}

TEST(CliSynthInfinite, TheStandInIsInfiniteFrequencyToTheModel) {
    const float standIn = static_cast<float>(cli::infiniteFrequencyStandIn / units::hertzPerGigahertz);
    const float infinity = std::numeric_limits<float>::infinity();
    struct Section {
        float a, b, s;
        int m;
    };
    const Section sections[] = {{0.691f, 0.321f, 0.173f, 1}, {0.691f, 0.321f, 0.173f, 2}, {1.655f, 0.715f, 0.44f, 1},
                            {0.288f, 0.134f, 0.072f, 2}, {1.0f, 0.8f, 0.3f, 2},      {17.55f, 8.15f, 4.39f, 1}};
    const ImpedanceKind kinds[] = {ImpedanceKind::powerCurrent, ImpedanceKind::voltageCurrent,
                                   ImpedanceKind::powerVoltage};
    int found = 0;
    for (const Section& g : sections) {
        for (const ImpedanceKind kind : kinds) {
            for (float z = 5.0f; z < 600.0f; z *= 1.37f) {
                Wrdzo1 zoAtInfinity, zoAtStandIn;
                Wrdpow powAtInfinity, powAtStandIn;
                float dAtInfinity = 0.0f, dAtStandIn = 0.0f;
                int isynAtInfinity = -1, isynAtStandIn = -1;
                synthesizeGap(kind, zoAtInfinity, powAtInfinity, g.a, g.b, dAtInfinity, infinity, isynAtInfinity,
                              g.m, g.s, z);
                synthesizeGap(kind, zoAtStandIn, powAtStandIn, g.a, g.b, dAtStandIn, standIn, isynAtStandIn, g.m,
                              g.s, z);
                EXPECT_EQ(isynAtStandIn, isynAtInfinity) << z;
                EXPECT_EQ(dAtStandIn, dAtInfinity) << z;
                EXPECT_EQ(zoAtStandIn.zpioo, zoAtInfinity.zpioo) << z;
                EXPECT_EQ(zoAtStandIn.zvioo, zoAtInfinity.zvioo) << z;
                EXPECT_EQ(zoAtStandIn.zpvoo, zoAtInfinity.zpvoo) << z;
                EXPECT_EQ(powAtStandIn.ptot, powAtInfinity.ptot) << z;
                if (isynAtInfinity == synthesisFound) ++found;
            }
        }
    }
    EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace ridgecal::testing
