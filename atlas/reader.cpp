// The atlas file's text into plain data: the header line by line, then one
// row per node in the grid's order, each refusal naming its line.
#include "atlas/reader.h"
#include "atlas/row_rules.h"
#include "atlas/short_decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include <cctype>
#include <cerrno>
#include <cstdlib>
#endif

namespace ridgecal::atlas {
namespace {

constexpr std::size_t leadingColumns = leadingNames.size();  // ridges i j k status

// The file's lines, numbered from 1, one at a time.
struct Lines {
    // A view of the caller's text: every line and word handed out points into it.
    std::string_view text;
    std::size_t at = 0;
    // The number of the line last returned, 0 before the first; refusals quote it.
    int number = 0;

    bool done() const { return at >= text.size(); }
    // Splits at '\n' only, so a '\r' before it stays in the line and fails the word checks. After
    // the last line, at passes the end: text ending in one line end yields no empty final line,
    // while "a\n\n" yields an empty second line.
    std::string_view next() {
        const std::size_t end = text.find('\n', at);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(at, stop - at);
        at = stop + 1;
        ++number;
        return line;
    }
};

// [[noreturn]] lets callers end a value-returning path with it, as readHeader does.
[[noreturn]] void refuse(int line, const std::string& reason) {
    throw FormatError("line " + std::to_string(line) + ": " + reason);
}

// The length of the well-formed UTF-8 sequence at `at` (Unicode's table of
// them: no overlong form, no surrogate, nothing past U+10FFFF), 0 for none.
std::size_t utf8Sequence(std::string_view s, std::size_t at) {
    // byte yields 0 past the end, and no continuation range admits 0, so a sequence cut off by the
    // line's end gives 0.
    const auto byte = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    const auto follows = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
    const unsigned lead = byte(at);
    if (lead < 0x80) return 1;
    // C0 and C1 would start overlong two-byte forms, so two-byte leads start at C2. A continuation
    // byte 80–BF used as a lead falls through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) return follows(at + 1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 the second byte starts at A0, which excludes overlong forms. After ED it stops
        // at 9F, which excludes the surrogates.
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return follows(at + 1, low, high) && follows(at + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 needs a second byte of 90 or more, which excludes overlong forms. F4 allows at most
        // 8F, which caps the value at U+10FFFF. F5 and above are never leads.
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(at + 1, low, high) && follows(at + 2, 0x80, 0xBF) && follows(at + 3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Refuses a line that is not UTF-8 text, as the format's file is.
void requireText(std::string_view line, int n) {
    // Each step skips a whole valid sequence, so a continuation byte is accepted only inside one.
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length = utf8Sequence(line, at);
        if (length == 0) refuse(n, "not UTF-8 text");
        at += length;
    }
}

// The words of a line into `out`, whose storage a caller reading many lines reuses.
void splitWords(std::string_view line, std::vector<std::string_view>& out) {
    // Splits at every single space. Leading, trailing or doubled spaces yield empty words, which
    // then fail the name and number checks. An empty line gives one empty word, so out[0] always
    // exists.
    out.clear();
    std::size_t at = 0;
    while (at <= line.size()) {
        // At the last word, find returns npos and min turns it into the line's end. at then passes
        // the end, which stops the loop.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    splitWords(line, out);
    return out;
}

std::optional<double> number(std::string_view word) {
#if defined(__cpp_lib_to_chars)
    // The whole word must parse. from_chars reads the same form under any locale, takes no leading
    // '+' or space, and accepts 'inf' and 'nan', which the callers then sort out.
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
#else
    // A standard library without the floating-point from_chars (Emscripten's):
    // strtod on the whole word, refusing what from_chars refuses up front
    // (an empty word, leading white space or a plus sign) and out-of-range values.
    if (word.empty() || word.front() == '+' || std::isspace(static_cast<unsigned char>(word.front())) != 0) {
        return std::nullopt;
    }
    if (const std::optional<double> value = shortDecimal(word)) return value;  // every figure the builder writes
    // A number's word fits a buffer on the stack: no allocation per number,
    // which in WebAssembly's 32-bit strings (short-string room of 10 chars) would
    // cost one for nearly every figure of the file.
    std::array<char, 64> buffer{};
    if (word.size() >= buffer.size()) return std::nullopt;  // no double's shortest text is so long
    // The buffer was zero-filled and the word is shorter than it, so the copy ends in a nul for
    // strtod.
    word.copy(buffer.data(), word.size());
    char* end = nullptr;
    // errno is cleared first, since strtod sets it only on a range error.
    errno = 0;
    const double value = std::strtod(buffer.data(), &end);
    // An end short of the word's length refuses trailing text and any nul inside the word.
    if (errno == ERANGE || end != buffer.data() + word.size()) return std::nullopt;
    return value;
#endif
}

std::optional<int> whole(std::string_view word) {
    // from_chars for int takes no '+' and reports an out-of-range value as an error, so an
    // oversized count is refused rather than wrapped.
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// A figure (or, when `error`, its error): a finite number, or the word 'nan' for none.
double figureNumber(std::string_view word, std::string_view name, bool error, int line) {
    const std::optional<double> value = number(word);
    // NaN is accepted only when the word is exactly 'nan'. Other spellings that parse as NaN, such
    // as '-nan' or 'NaN', are refused, as are infinities.
    if (!value || std::isinf(*value) || (std::isnan(*value) && word != "nan"))
        refuse(line, std::string(name) + (error ? std::string(errorSuffix) : "") + " " + quoted(word) +
                         " is neither a finite number nor 'nan'");
    return *value;
}

double finiteNumber(std::string_view word, std::string_view what, int line) {
    // Refuses NaN as well as infinities; used for header values and axis nodes.
    const std::optional<double> value = number(word);
    if (!value || !std::isfinite(*value)) refuse(line, std::string(what) + " " + quoted(word) + " is not a finite number");
    return *value;
}

int wholeNumber(std::string_view word, std::string_view what, int line) {
    const std::optional<int> value = whole(word);
    if (!value) refuse(line, std::string(what) + " " + quoted(word) + " is not a whole number");
    return *value;
}

void expectWords(const std::vector<std::string_view>& w, std::size_t count, std::string_view form, int line) {
    // form is the line's expected shape, quoted in the refusal.
    if (w.size() != count) refuse(line, "expected " + quoted(form) + ", found " + std::to_string(w.size()) + " words");
}

// "axis NAME SCALE FIRST LAST COUNT" (evenly spaced) or "axis NAME SCALE at
// V1 .. VN" (the nodes one by one).
Axis readAxis(const std::vector<std::string_view>& w, std::size_t index, int line) {
    // A listed axis is recognised by its fourth word 'at'. For an evenly spaced axis, any word
    // count other than six is refused before a word past w[0] is read.
    const bool listed = w.size() >= 4 && w[3] == "at";
    if (!listed) expectWords(w, 6, "axis NAME linear|log FIRST LAST COUNT' or 'axis NAME linear|log at V1 .. VN", line);
    // index counts the axis lines before this one; checking it first keeps axisNames[index] in
    // range.
    if (index >= axisCount) refuse(line, "a fourth axis " + quoted(w[1]) + "; the atlas has three");
    if (w[1] != axisNames[index])
        refuse(line, "axis " + quoted(w[1]) + " where " + quoted(axisNames[index]) + " was expected");
    if (w[2] != "linear" && w[2] != "log")
        refuse(line, "axis spacing " + quoted(w[2]) + " is neither 'linear' nor 'log'");
    Axis axis;
    axis.name = std::string(w[1]);
    axis.logarithmic = w[2] == "log";
    if (listed) {
        for (std::size_t n = 4; n < w.size(); ++n) axis.nodes.push_back(finiteNumber(w[n], "axis node", line));
        // The count is clamped to one past mostAxisNodes, so the range check below refuses an
        // over-long list and a huge list cannot overflow int. 'axis NAME log at' with no nodes
        // gives 0 and is refused.
        axis.count = static_cast<int>(std::min(axis.nodes.size(), static_cast<std::size_t>(mostAxisNodes) + 1));
    } else {
        axis.count = wholeNumber(w[5], "axis node count", line);
    }
    if (axis.count < 1 || axis.count > mostAxisNodes)
        refuse(line, "axis node count " + std::to_string(axis.count) + " is not from 1 to " + std::to_string(mostAxisNodes));
    if (listed) {
        // The listed nodes must strictly rise; w[4 + n] is the word holding node n.
        for (std::size_t n = 1; n < axis.nodes.size(); ++n)
            if (!(axis.nodes[n] > axis.nodes[n - 1]))
                refuse(line, "axis node " + quoted(w[4 + n]) + " does not exceed the one before it");
        axis.first = axis.nodes.front();
        axis.last = axis.nodes.back();
        // Only the first node is checked for being positive; the strict rise makes every later
        // node larger.
        if (axis.first <= 0.0) refuse(line, "axis first node " + quoted(w[4]) + " is not positive");
        return axis;
    }
    axis.first = finiteNumber(w[3], "axis first node", line);
    axis.last = finiteNumber(w[4], "axis last node", line);
    if (axis.first <= 0.0) refuse(line, "axis first node " + quoted(w[3]) + " is not positive");
    // A single node needs last equal to first; more nodes need last above first. For example, '1 1
    // 1' passes, while '1 2 1' and '2 1 3' are refused.
    if (axis.count == 1 ? axis.last != axis.first : axis.last <= axis.first)
        refuse(line, "axis last node " + quoted(w[4]) + " must exceed the first (equal it for a single node)");
    axis.nodes = evenlySpaced(axis.first, axis.last, axis.count, axis.logarithmic);
    return axis;
}

// The header's settings as read, each empty until its line.
struct Header {
    // Each optional stays empty until its line, which lets once spot a repeat and requireComplete
    // spot an absence.
    std::optional<std::string> madeBy;
    std::optional<double> solverTolerance;
    std::optional<int> solverModes;
    std::size_t axes = 0;
    // The file order of these names fixes the order of the columns.
    std::vector<std::string_view> quantityNames;  // every quantity line, known or not, in order
    // Runs parallel to quantityNames. An empty entry marks a quantity this reader skips; readRow
    // passes over its two columns.
    std::vector<std::optional<std::size_t>> quantityOfLine;  // each one's Quantity, empty for one not used
    // Set by the columns line; after it, only 'data' may come.
    bool columns = false;
};

// The index of a known quantity, or empty for one this reader does not use.
std::optional<std::size_t> knownQuantity(std::string_view name) {
    // A linear scan; the first matching name wins.
    for (std::size_t q = 0; q < quantityCount; ++q)
        if (quantities[q].name == name) return q;
    return std::nullopt;
}

void readQuantity(const std::vector<std::string_view>& w, Header& header, int line) {
    // Duplicate names are refused whether known or not. A known name must carry its table unit,
    // while an unknown one may carry any unit.
    expectWords(w, 3, "quantity NAME UNIT", line);
    for (std::string_view seen : header.quantityNames)
        if (seen == w[1]) refuse(line, "quantity " + quoted(w[1]) + " a second time");
    if (const std::optional<std::size_t> q = knownQuantity(w[1]); q && quantities[*q].unit != w[2])
        refuse(line, "quantity " + quoted(w[1]) + " in " + quoted(w[2]) + " where its unit is " +
                         quoted(quantities[*q].unit));
    header.quantityNames.push_back(w[1]);
    header.quantityOfLine.push_back(knownQuantity(w[1]));
}

void readColumns(const std::vector<std::string_view>& w, const Header& header, int line) {
    // The five leading names, then each quantity line's name and its error name, in quantity-line
    // order. For example, quantities a and b expect 'ridges i j k status a a_error b b_error',
    // nine columns.
    std::vector<std::string> expected(leadingNames.begin(), leadingNames.end());
    for (std::string_view name : header.quantityNames) {
        expected.emplace_back(name);
        expected.push_back(std::string(name) + std::string(errorSuffix));
    }
    // w[0] is 'columns', so w.size() - 1 cannot wrap. The loop runs to the longer list, so a
    // missing column is reported as 'nothing' and an extra one against 'the end of the line'.
    for (std::size_t c = 0; c < std::max(w.size() - 1, expected.size()); ++c) {
        const std::string found = c + 1 < w.size() ? quoted(w[c + 1]) : "nothing";
        const std::string want = c < expected.size() ? quoted(expected[c]) : "the end of the line";
        if (found == want) continue;
        std::string reason = "column " + std::to_string(c + 1);
        reason.append(" is ").append(found).append(" where the quantity lines give ").append(want);
        refuse(line, reason);
    }
}

// Reads the header up to and including its `data` line.
Header readHeader(Lines& lines, Data& data) {
    Header header;
    while (!lines.done()) {
        // Each line is checked as UTF-8 and split before its first word picks the handler.
        const std::string_view line = lines.next();
        const int n = lines.number;
        requireText(line, n);
        const std::vector<std::string_view> w = words(line);
        // w[0] exists even on an empty line; its key is then empty and is refused as unknown.
        const std::string_view key = w[0];
        if (key == "data") {
            expectWords(w, 1, "data", n);
            return header;
        }
        // Only 'data' may follow the columns line, so the columns it checked match every quantity
        // line.
        if (header.columns) refuse(n, quoted(key) + " after the columns line, where 'data' was expected");
        const auto once = [&](bool seen) {
            if (seen) refuse(n, "a second " + quoted(key) + " line");
        };
        if (key == "made-by") {
            once(header.madeBy.has_value());
            expectWords(w, 2, "made-by VERSION", n);
            // 'made-by ' with a trailing space splits into two words, the second empty, and is
            // refused here.
            if (w[1].empty()) refuse(n, "made-by names no version");
            header.madeBy = std::string(w[1]);
        } else if (key == "solver-tolerance") {
            once(header.solverTolerance.has_value());
            expectWords(w, 2, "solver-tolerance X", n);
            header.solverTolerance = finiteNumber(w[1], "solver tolerance", n);
            if (*header.solverTolerance <= 0.0) refuse(n, "solver tolerance " + quoted(w[1]) + " is not positive");
        } else if (key == "solver-modes") {
            once(header.solverModes.has_value());
            expectWords(w, 2, "solver-modes N", n);
            header.solverModes = wholeNumber(w[1], "solver modes", n);
            if (*header.solverModes < 1) refuse(n, "solver modes " + quoted(w[1]) + " is not positive");
        } else if (key == "axis") {
            // In this assignment readAxis runs first and refuses a fourth axis; min still keeps
            // at()'s index within the array.
            data.axes.at(std::min(header.axes, axisCount - 1)) = readAxis(w, header.axes, n);
            ++header.axes;
        } else if (key == "quantity") {
            readQuantity(w, header, n);
        } else if (key == "columns") {
            readColumns(w, header, n);
            header.columns = true;
        } else {
            refuse(n, "unknown header line " + quoted(key));
        }
    }
    // Reached only when the text runs out; lines.number is then the last line read.
    refuse(lines.number, "the file ends before its 'data' line");
}

// Refuses a header that lacks a line the lookup needs; `line` is the data line.
void requireComplete(const Header& header, int line) {
    // missing never returns, so the first absent line in this order is the one reported.
    const auto missing = [line](std::string_view what) { refuse(line, "'data' before " + std::string(what)); };
    if (!header.madeBy) missing("a 'made-by' line");
    if (!header.solverTolerance) missing("a 'solver-tolerance' line");
    if (!header.solverModes) missing("a 'solver-modes' line");
    // header.axes is the number of axis lines read, so axisNames[header.axes] names the first axis
    // not given.
    if (header.axes < axisCount) missing("the axis " + quoted(axisNames[header.axes]));
    // Every known quantity must have a line; unknown quantities may be added.
    for (const StoredQuantity& q : quantities) {
        bool present = false;
        for (std::string_view name : header.quantityNames) present = present || name == q.name;
        if (!present) missing("the quantity " + quoted(q.name));
    }
    if (!header.columns) missing("a 'columns' line");
}

// The data lines: every line after `data`, without the empty one the final
// line end leaves.
std::vector<std::string_view> dataLines(Lines lines) {
    // lines is taken by value and starts just past 'data', so the caller's position is untouched.
    std::vector<std::string_view> rows;
    while (!lines.done()) rows.push_back(lines.next());
    return rows;
}

// Every node starts failed, with NaN figures and errors. Only a solved row overwrites them, so a
// failed row keeps NaN and the failed status.
void allocate(Data& data) {
    const std::size_t nodes = data.nodes();
    for (RidgeTable& table : data.ridges) {
        for (std::size_t q = 0; q < quantityCount; ++q) {
            table.values[q].assign(nodes, std::numeric_limits<double>::quiet_NaN());
            table.errors[q].assign(nodes, std::numeric_limits<double>::quiet_NaN());
        }
        table.status.assign(nodes, NodeStatus::failed);
    }
}

// Spells a node the way a row's first four words should, for the refusal text.
std::string nodeName(std::size_t ridge, int i, int j, int k) {
    return std::string(ridgeTypeNames[ridge]) + " " + std::to_string(i) + " " + std::to_string(j) + " " +
           std::to_string(k);
}

// Whether a row's first four words name the node, as nodeName spells it.
bool namesNode(const std::vector<std::string_view>& w, std::size_t ridge, int i, int j, int k) {
    // Compares each word with the index as written by to_chars, so only the plain decimal form
    // matches: '01' or '+1' for 1 does not. Sixteen chars hold any int.
    if (w.size() < leadingColumns || w[0] != ridgeTypeNames[ridge]) return false;
    const std::array<int, 3> indices{i, j, k};
    for (std::size_t a = 0; a < indices.size(); ++a) {
        std::array<char, 16> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), indices[a]).ptr;
        if (w[1 + a] != std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()))) return false;
    }
    return true;
}

// One data row: node `node` of ridge type `ridge`, where the grid's order
// puts it; `w` is storage for its words, reused from row to row.
void readRow(std::string_view line, int n, const Header& header, std::size_t ridge, std::size_t node, Data& data,
             std::vector<std::string_view>& w) {
    requireText(line, n);
    splitWords(line, w);
    const int nj = data.axes[1].count;
    const int nk = data.axes[2].count;
    // The node index is (i·nj + j)·nk + k. For example, with nj = 3, nk = 4 and node 17: i = 17/12
    // = 1, j = 17/4 % 3 = 1, k = 17 % 4 = 1, and (1·3 + 1)·4 + 1 = 17.
    const int i = static_cast<int>(node / static_cast<std::size_t>(nj * nk));
    const int j = static_cast<int>(node / static_cast<std::size_t>(nk) % static_cast<std::size_t>(nj));
    const int k = static_cast<int>(node % static_cast<std::size_t>(nk));
    if (!namesNode(w, ridge, i, j, k))
        refuse(n, "a row for node " + quoted(nodeName(ridge, i, j, k)) +
                      " was expected here (double ridges first, k fastest)");
    RidgeTable& table = data.ridges[ridge];
    // namesNode required at least five words, so w[4] exists.
    if (w[4] == failedWord) {
        // the rest of the line is the solver's reason
        const auto reason = static_cast<std::size_t>(w[4].data() + w[4].size() - line.data());
        if (line.find_first_not_of(' ', reason) == std::string_view::npos)
            refuse(n, "a failed row without the solver's reason");
        ++table.failedNodes;
        return;
    }
    if (w[4] != solvedWord)
        refuse(n, "status " + quoted(w[4]) + " is neither " + quoted(solvedWord) + " nor " + quoted(failedWord));
    // Every quantity line, known or not, has a value column and an error column.
    const std::size_t columns = leadingColumns + 2 * header.quantityNames.size();
    if (w.size() != columns)
        refuse(n, std::to_string(w.size()) + " columns where the columns line names " + std::to_string(columns));
    RowFigures figures;
    for (std::size_t c = 0; c < header.quantityNames.size(); ++c) {
        // Unknown quantities are skipped. A known one's value sits at leadingColumns + 2c and its
        // error in the next column; for the third quantity line (c = 2) those are columns 9 and
        // 10, counting from 0.
        const std::optional<std::size_t> q = header.quantityOfLine[c];
        if (!q) continue;
        const std::string_view name = quantities[*q].name;
        figures.valueWords[*q] = w[leadingColumns + 2 * c];
        figures.errorWords[*q] = w[leadingColumns + 2 * c + 1];
        figures.values[*q] = figureNumber(figures.valueWords[*q], name, false, n);
        figures.errors[*q] = figureNumber(figures.errorWords[*q], name, true, n);
    }
    // rowFault returns an empty string when the row passes the shared row rules; otherwise its
    // text becomes the refusal.
    if (const std::string fault = rowFault(figures, ridge); !fault.empty()) refuse(n, fault);
    // Figures are copied only once the whole row has passed.
    for (std::size_t q = 0; q < quantityCount; ++q) {
        table.values[q][node] = figures.values[q];
        table.errors[q][node] = figures.errors[q];
    }
    table.status[node] = NodeStatus::solved;
}

}  // namespace

// The steps run in a fixed order: first line, header, completeness, grid size, row count, then
// rows. Each step relies on the ones before it; for example, data.nodes() needs all three axes.
Data readAtlas(std::string_view text) {
    Lines lines{text};
    Data data;
    // The comparison is exact, so a trailing space or '\r' fails it.
    if (lines.next() != firstLine)
        refuse(1, "not a ridgecal atlas of this version: the first line must be " + quoted(firstLine));
    data.formatVersion = formatVersion;
    const Header header = readHeader(lines, data);
    // The 'data' line's number; the data rows are numbered from the line after it.
    const int dataLine = lines.number;
    requireComplete(header, dataLine);
    data.madeBy = *header.madeBy;
    data.solverTolerance = *header.solverTolerance;
    data.solverModes = *header.solverModes;
    // Checked before the rows are counted or any storage is sized by the grid.
    if (data.nodes() > mostNodes)
        refuse(dataLine, "the grid has " + std::to_string(data.nodes()) + " nodes per ridge type, more than " +
                             std::to_string(mostNodes));

    const std::vector<std::string_view> rows = dataLines(lines);
    const std::size_t nodes = data.nodes();
    // For example, axes of 3, 4 and 5 nodes give 60 nodes and 120 rows.
    const std::size_t expectedRows = ridgeTypeCount * nodes;
    if (rows.size() != expectedRows)
        refuse(dataLine, std::to_string(rows.size()) + " data rows where the grid has " + std::to_string(expectedRows) +
                             " (2 ridge types × " + std::to_string(data.axes[0].count) + " × " +
                             std::to_string(data.axes[1].count) + " × " + std::to_string(data.axes[2].count) + ")");
    allocate(data);
    std::vector<std::string_view> w;
    // r / nodes picks the ridge type and r % nodes the node, so all rows of the first type come
    // first. w's storage is reused from row to row.
    for (std::size_t r = 0; r < rows.size(); ++r)
        readRow(rows[r], dataLine + 1 + static_cast<int>(r), header, r / nodes, r % nodes, data, w);
    return data;
}

}  // namespace ridgecal::atlas
