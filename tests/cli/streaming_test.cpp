// Rows stream in blocks; with --jobs N the blocks are computed on N threads
// and written in order. The output must not depend on N, across several
// blocks and a partial last one (a block holds 4,096 rows), in every format.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/progress.h"
#include "cli/row_stream.h"
#include "tests/cli/cli_run.h"

namespace ridgecal::testing {
namespace {

struct Streamed {
    const char* name;
    const char* args;
};

const Streamed streamed[] = {
    // From below cutoff to above TE20, with CP points.
    {"SweepCsv", "sweep --size WRD-750 --from 5 --to 20 --points 5000 --cp ridged --format csv"},
    {"SweepJson", "sweep --size WRD-750 --from 5 --to 20 --points 10000 --format json"},
    {"SweepTable", "sweep --size WRD-750 --from 5 --to 20 --points 10000 --format table"},
    // 9,020 cells; the rectangular guide (gap = height) among them.
    {"MapCsv", "map --size WRD-750 --gap-from 0.02 --gap-to 0.321 --gap-points 82 --ridge-width-from 0.05 "
               "--ridge-width-to 0.35 --ridge-width-points 110 --frequency 10 --format csv"},
    {"MapJson", "map --size WRD-750 --gap-from 0.02 --gap-to 0.321 --gap-points 82 --ridge-width-from 0.05 "
                "--ridge-width-to 0.35 --ridge-width-points 110 --format json"},
};

class CliJobs : public ::testing::TestWithParam<Streamed> {};

TEST_P(CliJobs, OutputIsTheSameOnEveryNumberOfThreads) {
    const std::vector<std::string> args = words(GetParam().args);
    const CliResult one = runCli(args);
    ASSERT_EQ(one.status, 0) << one.err;
    for (const char* jobs : {"2", "3"}) {
        std::vector<std::string> withJobs = args;
        withJobs.insert(withJobs.end(), {"--jobs", jobs});
        const CliResult many = runCli(withJobs);
        ASSERT_EQ(many.status, 0) << many.err;
        EXPECT_TRUE(many.out == one.out) << "--jobs " << jobs << " differs from --jobs 1";
        EXPECT_EQ(many.err, one.err);
    }
}

INSTANTIATE_TEST_SUITE_P(SweepAndMap, CliJobs, ::testing::ValuesIn(streamed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliStreaming, EveryRowIsWrittenOnce) {
    const CliResult result =
        runCli(words("sweep --size WRD-750 --from 5 --to 20 --points 10000 --format csv --jobs 2"));
    ASSERT_EQ(result.status, 0);
    std::size_t lines = 0;
    for (std::size_t at = result.out.find("\r\n"); at != std::string::npos; at = result.out.find("\r\n", at + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, 10001u);  // the header and every row
    EXPECT_NE(result.out.find("\r\n20,"), std::string::npos) << "the last row ends exactly at --to";
}

TEST(CliStreaming, OutputThatCannotBeWrittenIsAFailure) {
    std::vector<const char*> argv{"ridgecal", "sweep", "--size", "WRD-750", "--from", "5", "--to", "20",
                                  "--points", "10000", "--format", "csv", "--jobs", "2"};
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    const int status = cli::run(static_cast<int>(argv.size()), argv.data(), out, err, cli::ProgressStyle::none);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str(), "ridgecal sweep: cannot write the output\n");
}

// The head is out before the first row is computed, and the first rows as
// they come: rows of direct solves take seconds each.
TEST(CliStreaming, TheHeadAndTheFirstRowsAreWrittenAsTheyAreComputed) {
    const std::string head = "frequency,impedance\n";
    const auto rowText = [](std::uint64_t i) { return std::to_string(i) + ",50\n"; };
    for (const int jobs : {1, 4}) {
        for (const std::uint64_t count : {std::uint64_t{40}, std::uint64_t{20000}}) {
            std::ostringstream out;
            cli::Sink sink(out);
            std::ostringstream err;
            cli::Progress progress(err, cli::ProgressStyle::logLines, "sweep");
            std::string seenAtFirstRow;
            std::uint64_t rowsSeenLate = 0;
            const cli::BlockWriter block = [&](std::uint64_t first, std::uint64_t last, std::string& text) {
                if (first == 0) seenAtFirstRow = out.str();
                // On one thread the rows before a block of the first 40 are already out.
                if (jobs == 1 && first > 0 && last <= 40) {
                    std::string before = head;
                    for (std::uint64_t i = 0; i < first; ++i) before += rowText(i);
                    if (out.str() != before) ++rowsSeenLate;
                }
                for (std::uint64_t i = first; i < last; ++i) text += rowText(i);
            };
            cli::streamRows(head, count, jobs, block, sink, progress);
            EXPECT_EQ(seenAtFirstRow, head) << jobs << " jobs, " << count << " rows";
            EXPECT_EQ(rowsSeenLate, 0u) << jobs << " jobs, " << count << " rows";
            std::string all = head;
            for (std::uint64_t i = 0; i < count; ++i) all += rowText(i);
            EXPECT_EQ(out.str(), all) << jobs << " jobs, " << count << " rows";
        }
    }
}

// Rows streaming out need no word in a log: only a direct solve's stages do.
TEST(CliStreaming, NoRowProgressInALog) {
    const CliResult result = runCli(words(
        "map --size WRD-750 --gap-from 0.02 --gap-to 0.3 --gap-points 100 --ridge-width-from 0.05 "
        "--ridge-width-to 0.35 --ridge-width-points 100 --format csv"),
                                    cli::ProgressStyle::logLines);
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace ridgecal::testing
