// Progress on standard error: a line rewritten in place on a terminal; plain
// lines of a direct solve's stages in a log, paced so that a script's
// standard error is not flooded. The pacing is given, never waited for.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "cli/progress.h"

namespace ridgecal::cli {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;

constexpr ProgressPacing everyCall{milliseconds{0}, milliseconds{0}};
constexpr ProgressPacing notYet{hours{1}, milliseconds{0}};

TEST(CliProgress, ALogGetsOnePlainLinePerStageOfASolve) {
    std::ostringstream err;
    Progress progress(err, ProgressStyle::logLines, "check", true, everyCall);
    progress.share(0.10, "mesh 1, symmetry class 1 of 4");
    progress.share(0.10, "mesh 1, symmetry class 1 of 4");  // the same stage: no second line
    progress.share(0.25, "mesh 1, symmetry class 2 of 4");
    progress.rows(10, 100);        // rows streaming out need no word in a log
    progress.share(1.0, "done");   // nor the end
    progress.finish();
    EXPECT_EQ(err.str(),
              "ridgecal check:  10% mesh 1, symmetry class 1 of 4\n"
              "ridgecal check:  25% mesh 1, symmetry class 2 of 4\n");
}

TEST(CliProgress, NothingBeforeTheQuietStart) {
    for (const ProgressStyle style : {ProgressStyle::logLines, ProgressStyle::terminalLine}) {
        std::ostringstream err;
        Progress progress(err, style, "cutoff", true, notYet);
        progress.share(0.5, "mesh 2, symmetry class 1 of 4");
        progress.rows(10, 100);
        progress.finish();
        EXPECT_EQ(err.str(), "") << static_cast<int>(style);
    }
}

TEST(CliProgress, SeveralSolvesShowInALogButNotOnATerminalLine) {
    std::ostringstream log;
    Progress plain(log, ProgressStyle::logLines, "sensitivity", false, everyCall);
    plain.share(0.5, "mesh 2, symmetry class 1 of 4");
    EXPECT_EQ(log.str(), "ridgecal sensitivity:  50% mesh 2, symmetry class 1 of 4\n");

    std::ostringstream terminal;
    Progress line(terminal, ProgressStyle::terminalLine, "sensitivity", false, everyCall);
    line.share(0.5, "mesh 2, symmetry class 1 of 4");
    EXPECT_EQ(terminal.str(), "");
}

TEST(CliProgress, NoneShowsNothing) {
    std::ostringstream err;
    Progress progress(err, ProgressStyle::none, "check", true, everyCall);
    progress.share(0.5, "mesh 2, symmetry class 1 of 4");
    progress.rows(1, 2);
    progress.finish();
    EXPECT_EQ(err.str(), "");
}

TEST(CliProgress, ATerminalLineIsRewrittenInPlaceAndCleared) {
    std::ostringstream err;
    {
        Progress progress(err, ProgressStyle::terminalLine, "sweep", true, everyCall);
        progress.share(0.5, "mesh 2, symmetry class 1 of 4");
        progress.rows(1, 2);
    }
    // The shorter second line is padded over the first; the end clears the text.
    const std::string first = "ridgecal sweep:  50% mesh 2, symmetry class 1 of 4";
    const std::string second = "ridgecal sweep:  50% (1 of 2 rows)";
    EXPECT_EQ(err.str(), "\r" + first + "\r" + second + std::string(first.size() - second.size(), ' ') + "\r" +
                             std::string(second.size(), ' ') + "\r");
}

}  // namespace
}  // namespace ridgecal::cli
