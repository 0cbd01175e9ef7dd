// ridgecal design as a new user runs it: a band the full wave holds, its
// best row solved again with 'ridgecal check'; a band it cannot hold,
// answered with the nearest designs, exit status 4 and no row claiming it;
// refusals naming the option; the standard sizes' margins in --help.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

// One CSV line's fields (RFC 4180: a quoted field may hold commas).
std::vector<std::string> designFields(const std::string& line) {
    // Starts with one empty field, so an empty line still yields one field. Each quote toggles the
    // quoted state and is itself dropped. Commas inside quotes stay in the field, while any other
    // comma starts a new one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The CSV's rows, each a map from heading to field.
std::vector<std::map<std::string, std::string>> designRows(const std::string& text) {
    std::vector<std::string> lines;
    // Splits on CRLF only, so text after the last CRLF is not kept as a line.
    for (std::size_t from = 0, at = text.find("\r\n"); at != std::string::npos; from = at + 2, at = text.find("\r\n", from))
        lines.push_back(text.substr(from, at - from));
    std::vector<std::map<std::string, std::string>> rows;
    if (lines.empty()) return rows;
    // The first line supplies the headings. Each later line maps heading to field up to the
    // shorter of the two counts, so extra fields are dropped and missing ones are simply absent
    // from the map.
    const std::vector<std::string> headings = designFields(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = designFields(lines[i]);
        std::map<std::string, std::string> row;
        for (std::size_t k = 0; k < headings.size() && k < fields.size(); ++k) row[headings[k]] = fields[k];
        rows.push_back(row);
    }
    return rows;
}

double cell(const std::map<std::string, std::string>& row, const std::string& heading) {
    const auto it = row.find(heading);
    // A missing or empty cell records a non-fatal failure and yields 0, so the test goes on to
    // report the remaining checks.
    if (it == row.end() || it->second.empty()) ADD_FAILURE() << "no " << heading;
    return it == row.end() || it->second.empty() ? 0.0 : std::stod(it->second);
}

TEST(CliDesign, ABandItHoldsIsVerifiedAndTheCheckOfItsBestRowAgrees) {
    const CliResult r = runCli(words("design --from 3.5 --to 18 --impedance 50 --at 10 --ridges double --format csv"));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = designRows(r.out);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        // Each row must be verified, double-ridge, and within 1e-5 of 50 ohm at the --at frequency
        // of 10 GHz. Each must also hold the band with the default margins 1.05 and 0.95.
        EXPECT_EQ(row.at("status"), "verified");
        EXPECT_EQ(row.at("ridges"), "double");
        EXPECT_NEAR(cell(row, "Z(P,V) at f (ohm)"), 50.0, 50.0 * 1e-5);
        EXPECT_GE(cell(row, "margin low"), 1.05);
        EXPECT_LE(cell(row, "margin high"), 0.95);
        EXPECT_LT(cell(row, "difference (%)"), 1.0);  // the default tolerance
    }
    // Row after row, no more power at F1 than the row before.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(cell(rows[i], "peak power at band low (kW)"), cell(rows[i - 1], "peak power at band low (kW)"));

    // The best row, typed into 'ridgecal check' as printed (inches, every
    // digit of the float): its direct solve holds the band with the margins.
    const auto& best = rows.front();
    // The dimensions are passed as the exact strings the design printed, so any digits lost in
    // printing would show up as a disagreement between the two solves.
    const CliResult c = runCli({"check", "--width", best.at("width a (in)"), "--height", best.at("height b (in)"),
                                "--gap", best.at("gap d (in)"), "--ridge-width", best.at("ridge width s (in)"),
                                "--format", "csv"});
    ASSERT_EQ(c.status, 0) << c.err;
    // Both values stay 0 if check prints no such row. A zero second-mode figure then fails the
    // bound of 18 / 0.95 below.
    double te10 = 0.0;
    double second = 0.0;
    for (const auto& row : designRows(c.out)) {
        if (row.at("quantity") == "TE10 cutoff") te10 = std::stod(row.at("full wave"));
        if (row.at("quantity") == "second-mode cutoff") second = std::stod(row.at("full wave"));
    }
    // The guide must cut off low enough and stop being single-mode high enough: fc10 at most 3.5 /
    // 1.05 = 3.333 GHz, and the second mode at least 18 / 0.95 = 18.947 GHz.
    EXPECT_LE(te10, 3.5 / 1.05);
    EXPECT_GE(second, 18.0 / 0.95);
    // The direct solve must also agree with the design's own cutoff figures to 0.1 %.
    EXPECT_NEAR(te10, cell(best, "TE10 cutoff (GHz)"), 1e-3 * te10);
    EXPECT_NEAR(second, cell(best, "second-mode cutoff (GHz)"), 1e-3 * second);
}

TEST(CliDesign, ABandItCannotHoldExitsWithFourAndTheNearestDesigns) {
    const CliResult r = runCli(words("design --from 2 --to 18 --impedance 50 --format csv"));
    // Status 4 marks a band that cannot be held. The output then holds exactly two rows, in a
    // fixed order: widest band first, then nearest impedance.
    EXPECT_EQ(r.status, 4) << r.err;
    const auto rows = designRows(r.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("status"), "nearest: widest band");
    EXPECT_EQ(rows[1].at("status"), "nearest: impedance");
    // The widest band: 50 ohm, its upper edge at 18 GHz, its lower edge above 2.
    EXPECT_NEAR(cell(rows[0], "Z(P,V) at infinite f (ohm)"), 50.0, 50.0 * 1e-5);
    // The widest band keeps the requested upper edge of 18 GHz and gives up only at the lower
    // edge.
    EXPECT_NEAR(cell(rows[0], "band high (GHz)"), 18.0, 1e-5);
    EXPECT_GT(cell(rows[0], "band low (GHz)"), 2.0);
    // The nearest impedance: 2 to 18 GHz held, below 50 ohm.
    EXPECT_GE(cell(rows[1], "margin low"), 1.05);
    EXPECT_LE(cell(rows[1], "margin high"), 0.95);
    EXPECT_LT(cell(rows[1], "Z(P,V) at infinite f (ohm)"), 50.0);
    // Standard error carries three sentences: the refusal, the widest band, and the nearest
    // impedance.
    EXPECT_NE(r.err.find("ridgecal design: no double- or single-ridge guide holds 2 GHz to 18 GHz at 50 ohm Z(P,V) "
                         "with margins 1.05 and 0.95\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("ridgecal design: the widest band at 50 ohm Z(P,V) is "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ridgecal design: over 2 GHz to 18 GHz the impedance nearest 50 ohm is "), std::string::npos)
        << r.err;

    // JSON: the status in the echo, the sentences in its warnings.
    const CliResult j = runCli(words("design --from 2 --to 18 --impedance 50 --format json"));
    // JSON keeps status 4 and carries the refusal in its echo and warnings list rather than only
    // on standard error.
    EXPECT_EQ(j.status, 4);
    EXPECT_NE(j.out.find("\"status\": \"band cannot be had\""), std::string::npos) << j.out;
    EXPECT_NE(j.out.find("\"warnings\": [\n    \"no double- or single-ridge guide holds"), std::string::npos) << j.out;
}

TEST(CliDesign, RefusesWhatItCannotTakeNamingTheOption) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"design --from 18 --to 2 --impedance 50", "--to 2: must be above the band's lower edge (18 GHz)"},
        {"design --from 2 --to 18", "--impedance: missing; give the target impedance (ohms)"},
        {"design --to 18 --impedance 50", "--from: missing; give the band as --from F1 --to F2 (GHz)"},
        {"design --from 2 --to 18 --impedance 50 --margin-low 0.9", "--margin-low 0.9: must be from 1 to 2"},
        {"design --from 2 --to 18 --impedance 50 --margin-high 1.2", "--margin-high 1.2: must be from 0.5 to 1"},
        {"design --from 2 --to 18 --impedance 50 --impedance-tolerance 20",
         "--impedance-tolerance 20: must be from 0.1 to 10 (percent)"},
        {"design --from 2 --to 18 --impedance 50 --count 51", "--count 51: must be a whole number from 1 to 50"},
        {"design --from 2 --to 18 --impedance 50 --maximize power --minimize width",
         "--minimize width: give --maximize or --minimize, not both"},
        {"design --from 2 --to 18 --impedance 50 --minimize size", "--minimize size: must be loss or width"},
        {"design --from 2 --to 18 --impedance 50 --ridges triple", "--ridges triple: must be double, single or both"},
        {"design --from 2 --to 18 --impedance 50 --unit mm --width 10 --max-width 5",
         "--width 10: must not exceed the largest width (5 mm)"},
        {"design --from 2 --to 18 --impedance 50 --height 0.3 --min-gap 0.5", "--min-gap 0.5: must be below the height (0.3 in)"},
        {"design --from 2 --to 18 --impedance 50 --at -3", "--at -3: must be positive and finite"},
    };
    // Each bad line must exit with status 2, print nothing on standard output, and write exactly
    // one error line prefixed with "ridgecal design: ".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const CliResult r = runCli(words(c.line));
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(r.err, "ridgecal design: " + std::string(c.message) + "\n");
    }
}

TEST(CliDesign, HelpGivesEveryStandardSizesMarginsAndTheExitStatus) {
    const CliResult r = runCli(words("design --help"));
    ASSERT_EQ(r.status, 0);
    // Each standard size must appear in the help followed by " 1.", the start of its listed
    // margin.
    for (const char* size : {"WRD-250", "WRD-350", "WRD-475", "WRD-500", "WRD-650", "WRD-750", "WRD-110", "WRD-180"})
        EXPECT_NE(r.out.find(std::string(size) + " 1."), std::string::npos) << size;
    EXPECT_NE(r.out.find("4 the band cannot be had"), std::string::npos);
    EXPECT_NE(r.out.find("Example:"), std::string::npos);
}

}  // namespace
}  // namespace ridgecal::testing
