// The reader refuses a file that is not what the format says, naming the
// line: a table of broken copies of the handmade fixture and the message each
// gives; and it reads a good one into the grid's order.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "atlas/reader.h"
#include "tests/atlas/fixture.h"

namespace ridgecal::atlastest {
namespace {

// The fixture's lines: 1 format, 2 made-by, 3 tolerance, 4 modes, 5–7 axes,
// then one line per quantity, the columns, data, and the rows (2 ridge types
// × 5 × 5 × 6 nodes). Line numbers follow from the quantity count.
constexpr int firstQuantityLine = 8;
constexpr int columnsLine = firstQuantityLine + static_cast<int>(atlas::quantityCount);
constexpr int dataLine = columnsLine + 1;
constexpr int firstRow = dataLine + 1;
// A row has five leading words (ridge type, i, j, k, status), then a value and its error for each
// quantity.
constexpr int rowWords = 5 + 2 * static_cast<int>(atlas::quantityCount);

// A quantity's line, and the word of its value in a row (from 0).
constexpr int quantityLine(Quantity q) { return firstQuantityLine + static_cast<int>(q); }
// Counted from 0 past the five leading words. Quantity 0's value is word 5 and its error word 6;
// quantity q's value is word 5 + 2q. The cases add 1 to reach a quantity's error, and add 1 again
// to turn this into the 1-based column number the reader names.
constexpr std::size_t valueWord(Quantity q) { return 5 + 2 * static_cast<std::size_t>(q); }

std::string line(int n) { return "line " + std::to_string(n) + ": "; }

using Lines = std::vector<std::string>;

// getline drops each newline and yields no empty last entry for text that ends in one, so
// joined(split(t)) gives back the fixture's text unchanged.
Lines split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Replaces word w (from 0) of line n (from 1).
void setWord(Lines& lines, int n, std::size_t w, const std::string& word) {
    // n counts from 1, as the reader's messages do.
    std::string& line = lines[static_cast<std::size_t>(n - 1)];
    std::size_t start = 0;
    // Steps past w spaces, relying on the single spaces between words that fixtureText writes.
    for (std::size_t i = 0; i < w; ++i) start = line.find(' ', start) + 1;
    // For the last word find returns npos, and the length then runs to the line's end, so a row's
    // final word can be replaced too.
    line.replace(start, line.find(' ', start) - start, word);
}

// Every later line moves up by one. Expected messages for a case that erases a line therefore name
// the shortened file's lines.
void eraseLine(Lines& lines, int n) { lines.erase(lines.begin() + (n - 1)); }

// A figure of the fixture easy to spell in a case: a cutoff or an impedance
// 1 + its quantity's index, a share 0.5.
double simpleFigure(Quantity q, const Node&) {
    // A share of 0.5 lies within 0..1, and 1 + index is positive, so the good file passes the
    // reader's range checks. Quantity 7 is written as 8, the value the class-order case quotes.
    return atlas::stored(q).share ? 0.5 : 1.0 + static_cast<double>(q);
}

TEST(AtlasReader, RefusesABrokenFileNamingTheLine) {
    struct Case {
        const char* what;
        std::function<void(Lines&)> broken;
        std::string message;
    };
    // The file line of z_pi's quantity line. The lambdas capture it by value.
    const int zPi = quantityLine(Quantity::zPi);
    // 2 ridge types × 5 × 5 × 6 nodes = 300 rows, the count the row-count messages quote.
    const std::string rows = std::to_string(2 * 5 * 5 * 6);
    const std::vector<Case> cases{
        {"another format version", [](Lines& l) { l[0] = "ridgecal-atlas 1"; },
         "line 1: not a ridgecal atlas of this version: the first line must be '" + std::string(atlas::firstLine) + "'"},
        {"unknown header line", [](Lines& l) { l[1] = "made-with 1.3.0"; },
         "line 2: unknown header line 'made-with'"},
        {"axes out of order", [](Lines& l) { l[4] = l[5]; },
         "line 5: axis 'ridge-width/width' where 'height/width' was expected"},
        {"an axis without nodes", [](Lines& l) { l[4] = "axis height/width linear 0.2 1 0"; },
         "line 5: axis node count 0 is not from 1 to 100000"},
        {"an axis that runs backwards", [](Lines& l) { l[4] = "axis height/width linear 1 0.2 5"; },
         "line 5: axis last node '0.2' must exceed the first (equal it for a single node)"},
        {"a listed axis that does not rise",
         [](Lines& l) { l[5] = "axis ridge-width/width linear at 0.1 0.35 0.25 0.55 0.7"; },
         "line 6: axis node '0.25' does not exceed the one before it"},
        {"a listed axis without nodes", [](Lines& l) { l[5] = "axis ridge-width/width linear at"; },
         "line 6: axis node count 0 is not from 1 to 100000"},
        {"a logarithmic axis from 0", [](Lines& l) { l[6] = "axis gap/height log at 0 0.1 0.2 0.4 0.8 1"; },
         "line 7: axis first node '0' is not positive"},
        {"a listed node that is no number",
         [](Lines& l) { l[5] = "axis ridge-width/width linear at 0.1 0.25 x 0.55 0.7"; },
         "line 6: axis node 'x' is not a finite number"},
        {"missing axis", [](Lines& l) { eraseLine(l, 7); }, line(dataLine - 1) + "'data' before the axis 'gap/height'"},
        {"missing quantity",
         [zPi](Lines& l) {
             // Erasing the quantity line moves the columns line up one line, to index columnsLine
             // − 2.
             eraseLine(l, zPi);
             std::string& columns = l[static_cast<std::size_t>(columnsLine - 2)];
             // Dropping z_pi's column pair as well keeps the columns line agreeing with the
             // quantity lines. The reader then gets as far as 'data' and reports the quantity it
             // never saw there, rather than a column mismatch.
             columns.erase(columns.find(" z_pi z_pi_error"), std::string(" z_pi z_pi_error").size());
         },
         line(dataLine - 1) + "'data' before the quantity 'z_pi'"},
        {"columns not as the quantity lines", [zPi](Lines& l) { eraseLine(l, zPi); },
         line(columnsLine - 1) + "column " + std::to_string(valueWord(Quantity::zPi) + 1) +
             " is 'z_pi' where the quantity lines give 'z_vi_flat'"},
        {"a quantity in another unit", [](Lines& l) { l[quantityLine(Quantity::zPv) - 1] = "quantity z_pv kohm"; },
         line(quantityLine(Quantity::zPv)) + "quantity 'z_pv' in 'kohm' where its unit is 'ohm'"},
        {"the file ends in the header", [](Lines& l) { l.resize(19); },
         "line 19: the file ends before its 'data' line"},
        {"a row short", [](Lines& l) { l.pop_back(); },
         line(dataLine) + "299 data rows where the grid has " + rows + " (2 ridge types × 5 × 5 × 6)"},
        {"a row too many", [](Lines& l) { l.push_back(l.back()); },
         line(dataLine) + "301 data rows where the grid has " + rows + " (2 ridge types × 5 × 5 × 6)"},
        {"rows out of order", [](Lines& l) { std::swap(l[firstRow - 1], l[firstRow]); },
         line(firstRow) + "a row for node 'double 0 0 0' was expected here (double ridges first, k fastest)"},
        {"an unknown status", [](Lines& l) { setWord(l, firstRow, 4, "converged"); },
         line(firstRow) + "status 'converged' is neither 'solved' nor 'failed'"},
        {"a value that is no number", [](Lines& l) { setWord(l, firstRow, 5, "1.2.3"); },
         line(firstRow) + "te10_cutoff '1.2.3' is neither a finite number nor 'nan'"},
        {"an infinite error", [](Lines& l) { setWord(l, firstRow + 1, 6, "inf"); },
         line(firstRow + 1) + "te10_cutoff_error 'inf' is neither a finite number nor 'nan'"},
        {"a negative impedance", [](Lines& l) { setWord(l, firstRow + 240, valueWord(Quantity::zPv), "-50"); },
         line(firstRow + 240) + "z_pv '-50' is not positive (it is interpolated in its logarithm)"},
        {"a column short", [](Lines& l) { l[firstRow - 1].erase(l[firstRow - 1].rfind(' ')); },
         line(firstRow) + std::to_string(rowWords - 1) + " columns where the columns line names " +
             std::to_string(rowWords)},
        {"a second made-by line", [](Lines& l) { l.insert(l.begin() + 2, "made-by 9.9.8"); },
         "line 3: a second 'made-by' line"},
        {"no modes solved", [](Lines& l) { l[3] = "solver-modes 0"; }, "line 4: solver modes '0' is not positive"},
        {"an axis line cut short", [](Lines& l) { l[4] = "axis height/width linear 0.2 1"; },
         "line 5: expected 'axis NAME linear|log FIRST LAST COUNT' or 'axis NAME linear|log at V1 .. VN', found 5 words"},
        {"an axis count changed", [](Lines& l) { l[4] = "axis height/width linear 0.2 1 6"; },
         line(dataLine) + "300 data rows where the grid has 360 (2 ridge types × 6 × 5 × 6)"},
        {"a header line not UTF-8", [](Lines& l) { l[1] = "made-by 1.3\xff"; }, "line 2: not UTF-8 text"},
        {"a row not UTF-8", [](Lines& l) { l[firstRow + 2] += " \xe2\x88"; }, line(firstRow + 3) + "not UTF-8 text"},
        {"a node index of -1", [](Lines& l) { setWord(l, firstRow + 5, 3, "-1"); },
         line(firstRow + 5) + "a row for node 'double 0 0 5' was expected here (double ridges first, k fastest)"},
        {"a failed row without a reason", [](Lines& l) { l[firstRow - 1] = "double 0 0 0 failed "; },
         line(firstRow) + "a failed row without the solver's reason"},
        {"a figure beyond a double", [](Lines& l) { setWord(l, firstRow, valueWord(Quantity::zPv), "1e400"); },
         line(firstRow) + "z_pv '1e400' is neither a finite number nor 'nan'"},
        {"a figure below a double's range", [](Lines& l) { setWord(l, firstRow, valueWord(Quantity::zPv), "1e-400"); },
         line(firstRow) + "z_pv '1e-400' is neither a finite number nor 'nan'"},
        {"NaN spelled otherwise", [](Lines& l) { setWord(l, firstRow, valueWord(Quantity::zPv), "-nan"); },
         line(firstRow) + "z_pv '-nan' is neither a finite number nor 'nan'"},
        {"a figure every node has, missing", [](Lines& l) { setWord(l, firstRow, valueWord(Quantity::te10Cutoff), "nan"); },
         line(firstRow) + "te10_cutoff is 'nan' where every double ridge has it"},
        {"a negative cutoff", [](Lines& l) { setWord(l, firstRow, valueWord(Quantity::te10Cutoff), "-4e7"); },
         line(firstRow) + "te10_cutoff '-4e7' is not positive (it is interpolated in its logarithm)"},
        {"a share above 1", [](Lines& l) { setWord(l, firstRow, valueWord(Quantity::ridgePowerShare), "1.5"); },
         line(firstRow) + "ridge_power_share '1.5' is not a share from 0 to 1"},
        {"a figure no double ridge has", [](Lines& l) { setWord(l, firstRow, valueWord(Quantity::zViFlat), "50"); },
         line(firstRow) + "z_vi_flat '50' where no double ridge has it"},
        {"an error without its figure",
         [](Lines& l) { setWord(l, firstRow + 150, valueWord(Quantity::te01ClassSecond) + 1, "1e-07"); },
         line(firstRow + 150) + "te01_class_second_cutoff_error '1e-07' where te01_class_second_cutoff is 'nan'"},
        {"a figure without its error", [](Lines& l) { setWord(l, firstRow, valueWord(Quantity::zPi) + 1, "nan"); },
         line(firstRow) + "z_pi_error is 'nan' where z_pi has a value"},
        {"a negative error", [](Lines& l) { setWord(l, firstRow, valueWord(Quantity::zPi) + 1, "-1e-07"); },
         line(firstRow) + "z_pi_error '-1e-07' is negative"},
        {"a height share without its mode",
         [](Lines& l) {
             // Both te20-class cutoffs and their errors are set to NaN together, so that no error
             // is left without its figure. The first height share, still 0.5, is then what the
             // reader objects to.
             for (Quantity q : {Quantity::te20ClassFirst, Quantity::te20ClassSecond}) {
                 setWord(l, firstRow, valueWord(q), "nan");
                 setWord(l, firstRow, valueWord(q) + 1, "nan");
             }
         },
         line(firstRow) + "te20_class_first_height_share '0.5' where te20_class_first_cutoff is 'nan'"},
        {"a class's modes out of order", [](Lines& l) { setWord(l, firstRow, valueWord(Quantity::te11ClassSecond), "1"); },
         line(firstRow) + "te11_class_second_cutoff '1' is below te11_class_first_cutoff '8', the lower mode of its class"},
    };
    // Built once. Each case breaks its own copy, so one case's change never carries into the next.
    const Lines good = split(fixtureText(simpleFigure));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines = good;
        c.broken(lines);
        // A case passes only if the reader throws FormatError with exactly the expected text.
        // Reading through without a throw is a failure, and any other exception escapes the test
        // and fails it as well.
        try {
            atlas::readAtlas(joined(lines));
            ADD_FAILURE() << "read without complaint";
        } catch (const atlas::FormatError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(AtlasReader, ReadsTheHeaderAndEachNodeInItsPlace) {
    // Each figure spells its node in decimal digits: q·1e4 + ridge·1e3 + 100i + 10j + k + 1. For
    // single ridges (ridge 1) at i 3, j 2, k 5, this is q·1e4 + 1000 + 300 + 20 + 5 + 1 = q·1e4 +
    // 1326. The + 1 keeps every figure positive.
    const std::string text = fixtureText(
        [](Quantity q, const Node& n) {
            // a figure that names its node: quantity, ridge type, i, j, k in its digits (a share in millionths)
            const double figure =
                static_cast<double>(q) * 1e4 + static_cast<double>(n.ridge) * 1e3 + n.i * 100 + n.j * 10 + n.k + 1;
            // Shares are scaled to millionths so they stay within 0..1 as the reader requires,
            // while keeping their digits.
            return atlas::stored(q).share ? figure * 1e-6 : figure;
        },
        [](const Node& n) { return n.ridge == atlas::singleRidges && n.i == 4 && n.j == 0 && n.k == 2; });
    const atlas::Data d = atlas::readAtlas(text);
    EXPECT_EQ(d.madeBy, "9.9.9");
    // "0.0001" in the header reads back as the same double as the literal 1e-4, so an exact
    // comparison holds.
    EXPECT_EQ(d.solverTolerance, 1e-4);
    EXPECT_EQ(d.solverModes, 8);
    EXPECT_EQ(d.axes[2].name, "gap/height");
    EXPECT_TRUE(d.axes[2].logarithmic);
    // 5 × 5 × 6 = 150 nodes for each ridge type.
    EXPECT_EQ(d.axes[0].count * d.axes[1].count * d.axes[2].count, 150);
    // The listed axis keeps its nodes as written, unevenly spaced.
    EXPECT_EQ(d.axes[1].nodes, (std::vector<double>{0.1, 0.25, 0.35, 0.55, 0.7}));  // listed node by node
    EXPECT_EQ(d.axes[1].first, 0.1);
    EXPECT_EQ(d.axes[1].last, 0.7);
    // The log axis's last node is exactly 1.0, not 10 raised to a rounded exponent.
    EXPECT_EQ(d.axes[2].nodes.back(), 1.0);  // evenly spaced: the end exactly
    // Flat node index with k fastest, the order the rows are written in. For example, (3, 2, 5)
    // gives (3·5 + 2)·6 + 5 = 107.
    const auto at = [](int i, int j, int k) { return static_cast<std::size_t>((i * 5 + j) * 6 + k); };
    const atlas::RidgeTable& single = d.ridges[atlas::singleRidges];
    // Single ridges' z_pi at (3, 2, 5) decodes as q·1e4 + 1326, matching the encoding above.
    EXPECT_EQ(single.values[static_cast<std::size_t>(Quantity::zPi)][at(3, 2, 5)],
              static_cast<double>(Quantity::zPi) * 1e4 + 1326.0);
    EXPECT_EQ(single.errors[static_cast<std::size_t>(Quantity::zPi)][at(3, 2, 5)], 1e-7);
    // Quantity 0 for double ridges (ridge 0) at i 0, j 1, k 2: 0 + 0 + 0 + 10 + 2 + 1 = 13.
    EXPECT_EQ(d.ridges[atlas::doubleRidges].values[0][at(0, 1, 2)], 13.0);
    EXPECT_EQ(single.failedNodes, 1);
    EXPECT_EQ(single.status[at(4, 0, 2)], atlas::NodeStatus::failed);
    // A failed row carries no figures, so its stored values are NaN.
    EXPECT_TRUE(std::isnan(single.values[0][at(4, 0, 2)]));
    // The failure was set on single ridges only, so the double ridges' table counts none.
    EXPECT_EQ(d.ridges[atlas::doubleRidges].failedNodes, 0);
}

}  // namespace
}  // namespace ridgecal::atlastest
