// The main loop across passes: the next-operation menu and its rounding, the
// report file's life (append under the same name, restart under another,
// untouched by a pass without storage, an existing file replaced), and every
// way the program ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "driver/program.h"
#include "tests/driver/session.h"

namespace ridgecal::testing {
namespace {

// One impedance analysis at infinite frequency of the WRD-750 guide at its
// own ridge width: a one-row table. `storage` is the storage answer lines.
std::vector<std::string> onePass(bool firstOfFunction, std::vector<std::string> storage) {
    std::vector<std::string> typed;
    if (firstOfFunction) typed.emplace_back("1");  // analysis
    for (const char* line : {"1", "1", "1", "", "", "", "0.173", "0.173", "0.1"}) typed.emplace_back(line);
    typed.insert(typed.end(), storage.begin(), storage.end());
    return typed;
}

std::vector<std::string> storedTo(const std::string& name) { return {"1", name}; }
const std::vector<std::string> notStored = {""};

// The report of onePass in the file and on the console.
PassText onePassText(const std::string& fn) {
    return passText(false, R"txt(
       Width,A = 0.6910"       Impedance Analysis          RES =  1.700
      Height,B = 0.3210"      ====================   Roughness = 32.000micro"
         Gap,D = 0.1360"          (OPTION 1.1)

        Normal                               Results at Infinite Frequency
        -ized  Ridge   Bandwidth Results   ---------------------------------
        Ridge  Width  --------------------   Guide Impedances    Peak  Ridge
        Width    S     LC10   FC10   FC20  Z(P,I) Z(V,I) Z(P,V)  Power Power
         S/A   (In.)   (In.)  (GHz)  (GHz) (Ohms) (Ohms) (Ohms)   (kW)  (%)
      ------------------------------------------------------------------------
       0.2504 0.1730  1.9077  6.187 18.445 136.47 156.32 179.06   70.1  73.9)txt",
                    fn);
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

const char* const operationPrompt = "OPERATION selected= ";
const char* const functionMenu = "Please select a Program FUNCTION:";
const char* const analysisOptions = "Please select an Analysis OPTION:";

class MainLoop : public ::testing::TestWithParam<Mode> {};

TEST_P(MainLoop, SameNameAppendsAnotherNameStartsAfresh) {
    SessionFolder folder;
    const SessionResult result =
        folder.run(GetParam(), join({onePass(true, storedTo("A.TXT")), {"1"}, onePass(false, storedTo("A.TXT")),
                                     {"1"}, onePass(false, storedTo("B.TXT")), {"3"}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(folder.file("A.TXT"), onePassText("A.TXT").file + onePassText("A.TXT").file);
    EXPECT_EQ(folder.file("B.TXT"), onePassText("B.TXT").file);
    EXPECT_EQ(count(result.console, operationPrompt), 3u);
}

TEST_P(MainLoop, APassWithoutStorageLeavesTheFileAsItWas) {
    SessionFolder folder;
    const SessionResult result =
        folder.run(GetParam(), join({onePass(true, storedTo("A.TXT")), {"1"}, onePass(false, notStored), {"1"},
                                     onePass(false, storedTo("A.TXT")), {"3"}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(folder.file("A.TXT"), onePassText("A.TXT").file + onePassText("A.TXT").file);
    // The pass without storage shows its report on the console, without the storage line.
    EXPECT_EQ(count(result.console, "Output Data stored in User filename: A.TXT"), 2u);
    EXPECT_EQ(count(result.console, "Ridgecal (v. 1.2)                    Date:"), 3u);
}

TEST_P(MainLoop, AStoringPassReplacesAnExistingFile) {
    SessionFolder folder;
    folder.write("REPORT.TXT", "an older report\nthat is longer than nothing\n");
    // A blank name keeps the defaults file's name.
    const SessionResult result = folder.run(GetParam(), join({onePass(true, storedTo("")), {"3"}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(folder.file("REPORT.TXT"), onePassText("REPORT.TXT").file);
    EXPECT_EQ(reportPart(result.console), onePassText("REPORT.TXT").console);
}

// Returning to a name used earlier in the session opens that file afresh, as
// a storing pass does with any file that exists: only the open file is appended to.
TEST_P(MainLoop, ANameUsedBeforeAnotherStartsAfreshAgain) {
    SessionFolder folder;
    const SessionResult result =
        folder.run(GetParam(), join({onePass(true, storedTo("A.TXT")), {"1"}, onePass(false, storedTo("B.TXT")),
                                     {"1"}, onePass(false, storedTo("A.TXT")), {"3"}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(folder.file("A.TXT"), onePassText("A.TXT").file);
    EXPECT_EQ(folder.file("B.TXT"), onePassText("B.TXT").file);
}

// The report never replaces the defaults file, however it is named: the name
// is refused with one line and asked again, and the next start reads the
// defaults file as before.
TEST_P(MainLoop, TheDefaultsFileIsNeverTheReportFile) {
    struct Case {
        const char* why;
        std::string typed;              // the first name entered
        std::string defaultsName = "";  // the defaults file's own FN. entry, when not REPORT.TXT
    };
    const std::vector<Case> cases = {
        {"its own name", "Ridgecal.DEF"},
        {"another spelling of its path", "./Ridgecal.DEF"},
        {"a link to it", "link.txt"},
        {"a blank entry keeping a defaults name that is the defaults file", "", "Ridgecal.DEF"},
    };
    const std::string refusal = "           That is the defaults file (Ridgecal.DEF): enter another FILENAME.\n";
    for (const Case& c : cases) {
        SessionFolder folder;
        std::string defaults = sessionDefaults();
        if (!c.defaultsName.empty()) {
            const std::string fn = "REPORT.TXT          ";
            defaults.replace(defaults.find(fn), fn.size(), c.defaultsName + std::string(fn.size() - c.defaultsName.size(), ' '));
            folder.write("Ridgecal.DEF", defaults);
        }
        std::filesystem::create_symlink("Ridgecal.DEF", folder.path() / "link.txt");
        const SessionResult result =
            folder.run(GetParam(), join({onePass(true, {"1", c.typed, "A.TXT"}), {"3"}}));
        ASSERT_EQ(result.status, 0) << c.why << ": " << result.errors;
        EXPECT_EQ(folder.file("Ridgecal.DEF"), defaults) << c.why;
        EXPECT_EQ(count(result.console, refusal), 1u) << c.why;
        EXPECT_EQ(folder.file("A.TXT"), onePassText("A.TXT").file) << c.why;
        const SessionResult next = folder.run(GetParam(), join({onePass(true, storedTo("A.TXT")), {"3"}}));
        EXPECT_EQ(next.status, 0) << c.why << ": " << next.errors;
        EXPECT_EQ(count(next.console, "Fix entry"), 0u) << c.why;
        EXPECT_EQ(count(next.console, operationPrompt), 1u) << c.why;
    }
}

TEST_P(MainLoop, AnUnreadableEntryStopsWithTheCompletedReportIntact) {
    SessionFolder folder;
    const SessionResult result =
        folder.run(GetParam(), join({onePass(true, storedTo("A.TXT")), {"1"}, {"1", "1", "two"}}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors.rfind("ridgecal: ", 0), 0u) << result.errors;
    EXPECT_NE(result.errors.find("two"), std::string::npos) << result.errors;
    EXPECT_EQ(count(result.errors, "\n"), 1u) << result.errors;
    EXPECT_EQ(folder.file("A.TXT"), onePassText("A.TXT").file);
}

TEST_P(MainLoop, TheEndOfInputStopsWithTheCompletedReportIntact) {
    SessionFolder folder;
    // The input ends at the next-operation prompt.
    const SessionResult result = folder.run(GetParam(), onePass(true, storedTo("A.TXT")));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors.rfind("ridgecal: ", 0), 0u) << result.errors;
    EXPECT_NE(result.errors.find("OPERATION selected="), std::string::npos) << result.errors;
    EXPECT_EQ(count(result.errors, "\n"), 1u) << result.errors;
    EXPECT_EQ(folder.file("A.TXT"), onePassText("A.TXT").file);
    EXPECT_EQ(reportPart(result.console), onePassText("A.TXT").console);
}

TEST_P(MainLoop, AReportFileThatCannotBeOpenedStopsNamingFileAndReason) {
    SessionFolder folder;
    const SessionResult result = folder.run(GetParam(), join({onePass(true, storedTo("no-such-folder/r.txt")), {"3"}}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "ridgecal: cannot open report file \"no-such-folder/r.txt\": No such file or directory\n");
    EXPECT_EQ(count(result.console, operationPrompt), 0u);
}

TEST_P(MainLoop, AReportFileThatCannotBeWrittenStopsAtTheEndOfThePass) {
    SessionFolder folder;
    const SessionResult result = folder.run(GetParam(), join({onePass(true, storedTo("/dev/full")), {"3"}}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "ridgecal: cannot write report file \"/dev/full\": No space left on device\n");
    EXPECT_EQ(count(result.console, operationPrompt), 0u);
}

TEST_P(MainLoop, AFaultyDefaultsFileEndsBeforeAnyReportWithStatusZero) {
    SessionFolder folder;
    std::string defaults = sessionDefaults();
    defaults.replace(defaults.find("0.321"), 5, "0.3x1");  // line 3, B
    folder.write("Ridgecal.DEF", defaults);
    const SessionResult result = folder.run(GetParam(), join({onePass(true, storedTo("A.TXT")), {"3"}}));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_NE(result.console.find("Fix entry for variable B."), std::string::npos) << result.console;
    EXPECT_EQ(result.console.find("Ridgecal (v. 1.2)"), std::string::npos);
    EXPECT_EQ(result.console.find(operationPrompt), std::string::npos);
    EXPECT_FALSE(folder.exists("A.TXT"));
    EXPECT_FALSE(folder.exists("REPORT.TXT"));
}

TEST_P(MainLoop, AMissingDefaultsFileStopsWithStatusOne) {
    SessionFolder folder;
    std::filesystem::remove(folder.path() / "Ridgecal.DEF");
    const SessionResult result = folder.run(GetParam(), join({onePass(true, storedTo("A.TXT")), {"3"}}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors.rfind("ridgecal: ", 0), 0u) << result.errors;
    EXPECT_NE(result.errors.find("Ridgecal.DEF"), std::string::npos) << result.errors;
    EXPECT_EQ(result.console, "");
}

INSTANTIATE_TEST_SUITE_P(BothWays, MainLoop, ::testing::Values(Mode::inProcess, Mode::executable),
                         [](const auto& info) {
                             return std::string(info.param == Mode::inProcess ? "InProcess" : "Executable");
                         });

// The entry at the next-operation prompt: the nearest integer, halves away
// from zero; 1 new option, 2 recycle, anything else ends the program.
struct OperationCase {
    const char* entry;
    int next;  // 0 end, 1 new option, 2 recycle
};

class NextOperation : public ::testing::TestWithParam<OperationCase> {};

TEST_P(NextOperation, SelectsByTheNearestInteger) {
    const OperationCase& c = GetParam();
    SessionFolder folder;
    std::vector<std::string> typed = join({onePass(true, notStored), {c.entry}});
    if (c.next == 1) typed = join({typed, onePass(false, notStored), {"3"}});
    if (c.next == 2) typed = join({typed, onePass(true, notStored), {"3"}});
    const SessionResult result = folder.run(Mode::inProcess, typed);
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string afterFirst = result.console.substr(result.console.find(operationPrompt));
    EXPECT_EQ(count(result.console, operationPrompt), c.next == 0 ? 1u : 2u);
    EXPECT_EQ(count(afterFirst, functionMenu), c.next == 2 ? 1u : 0u);
    EXPECT_EQ(count(afterFirst, analysisOptions), c.next == 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Entries, NextOperation,
                         ::testing::Values(OperationCase{"", 0}, OperationCase{"0", 0}, OperationCase{"-1", 0},
                                           OperationCase{"3", 0}, OperationCase{"3.7", 0}, OperationCase{"2.5", 0},
                                           OperationCase{"1e6", 0}, OperationCase{"1", 1}, OperationCase{"1.4", 1},
                                           OperationCase{"0.6", 1}, OperationCase{"2", 2}, OperationCase{"1.5", 2},
                                           OperationCase{"2.4", 2}));

// An entry the dialog cannot read is quoted with its control characters
// escaped: the message is one line, whatever was typed.
TEST(MainLoopEnd, AnUnreadableEntryIsQuotedOnOneLine) {
    struct Case {
        std::string typed;
        std::string quoted;
    };
    const Case cases[] = {{"\x1b[2J", "\\x1B[2J"}, {"1\t2", "1\\t2"}, {"x\ry", "x\\ry"}};
    for (const Case& c : cases) {
        SessionFolder folder;
        const SessionResult result = folder.run(Mode::inProcess, {c.typed});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors,
                  "ridgecal: expected a number at \"Program FUNCTION selected =\" but read \"" + c.quoted + "\"\n");
    }
}

// A range step that would give more rows than a table may have (the command
// line's limit of 10,000,000) reads as the file's step, as a blank step does:
// the session prints what it prints with the step left blank, and ends.
TEST(MainLoopRows, AStepBeyondTheRowLimitGivesTheTableOfTheFileStep) {
    struct Case {
        const char* range;
        std::vector<std::string> before;  // entries up to the step
        std::vector<std::string> after;   // entries after it, to the end
    };
    const Case cases[] = {
        {"impedance", {"2", "1", "1", "", "", "", "", "", "30", "60"}, {"", "", "3"}},
        {"frequency", {"1", "2", "", "", "", "", "", "", "", "7.5", "18"}, {"", "3"}},
        {"width", {"1", "1", "1", "", "", "", "", "0.1", "0.3"}, {"", "3"}},
    };
    for (const Case& c : cases) {
        for (const char* step : {"1e-30", "1e-9", "0.00000001"}) {
            SessionFolder folder;
            const SessionResult tiny = folder.run(Mode::inProcess, join({c.before, {step}, c.after}));
            const SessionResult blank = folder.run(Mode::inProcess, join({c.before, {""}, c.after}));
            ASSERT_EQ(tiny.status, 0) << c.range << " " << step << ": " << tiny.errors;
            EXPECT_EQ(tiny.console, blank.console) << c.range << " " << step;
            EXPECT_LT(tiny.console.size(), 64u * 1024u) << c.range << " " << step;
        }
    }
}

// Every report header of one run of the program shows the stamp taken on the
// first pass, however the clock moves meanwhile.
TEST(MainLoopStamp, EveryHeaderShowsTheFirstPassStamp) {
    SessionFolder folder;
    int calls = 0;
    const Environment env{folder.path(), [&calls] {
                              ++calls;
                              return DateStamp{3, 7, 2026, 9, 5, calls};
                          }};
    std::string input;
    for (const auto& line : join({onePass(true, storedTo("A.TXT")), {"2"}, onePass(true, storedTo("A.TXT")), {""}})) {
        input += line + "\n";
    }
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runProgram(in, out, err, env), 0) << err.str();
    EXPECT_EQ(count(out.str(), "Date: 3/ 7/2026 at  9: 5: 1 Hours"), 2u);
    EXPECT_EQ(folder.file("A.TXT"), onePassText("A.TXT").file + onePassText("A.TXT").file);
}

}  // namespace
}  // namespace ridgecal::testing
