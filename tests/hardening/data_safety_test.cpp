// A finished report is never lost: the file is flushed at the end of every
// pass, so killing the program at the next-operation prompt leaves every
// stored report complete; a report file that cannot be created stops the
// program with a clear message and changes nothing else on disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/hardening/process.h"

namespace fs = std::filesystem;

namespace ridgecal::testing {
namespace {

const char* const defaults =
    "Data safety defaults\n"
    "0.691        A.\n0.321        B.\n0.136        D.\n10           F.\n18           FMAX.\n"
    "7.5          FMIN.\n0.5          FSTEP.\n1            IZ.\n1            M.\n1.7          RES.\n"
    "0.173        S.\n0.3          SMAX.\n0.1          SMIN.\n32           SR.\n0.05         SSTEP.\n"
    "60           ZMAX.\n30           ZMIN.\n50           ZO.\n5            ZSTEP.\nSAFE.TXT             FN.\n";

// An impedance analysis at infinite frequency with the sample's widths,
// stored to `name`, ending at the next-operation prompt.
std::string storedPass(bool first, const std::string& name) {
    std::string s;
    if (first) s += "1\n";       // analysis
    s += "1\n1\n";               // option 1, infinite frequency
    s += "1\n\n\n\n";            // double ridge; width, height and gap from the defaults
    s += "\n\n\n";               // width range from the defaults
    s += "1\n" + name + "\n";    // storage on
    return s;
}

class DataSafety : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / (std::string("ridgecal-safety-") + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::ofstream(folder_ / "Ridgecal.DEF") << defaults;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_ / "locked", fs::perms::owner_all, ignored);
        fs::remove_all(folder_);
    }

    std::map<std::string, std::uintmax_t> listing() const {
        std::map<std::string, std::uintmax_t> files;
        for (const auto& e : fs::recursive_directory_iterator(folder_)) {
            files[e.path().lexically_relative(folder_).string()] = e.is_regular_file() ? e.file_size() : 0;
        }
        return files;
    }

    fs::path folder_;
};

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

TEST_F(DataSafety, KilledAtThePromptAfterTwoStoredPassesKeepsBothReports) {
    const fs::path fifo = folder_ / "keyboard";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> done{false};
    // The keyboard: both passes typed at once, then the line stays open, as a
    // user who has not answered the prompt yet.
    std::thread keyboard([&] {
        const int fd = open(fifo.c_str(), O_WRONLY);
        const std::string input = storedPass(true, "SAFE.TXT") + "1\n" + storedPass(false, "SAFE.TXT");
        ASSERT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
        while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        close(fd);
    });
    const auto secondPrompt = [](const std::string& console) {
        return count(console, "OPERATION selected= ") == 2;
    };
    const Outcome outcome = runSession(RIDGECAL_EXE, folder_, fifo, Limits{}, secondPrompt);
    done = true;
    keyboard.join();

    ASSERT_EQ(outcome.ending, Ending::signalled) << outcome.console;
    std::ifstream in(folder_ / "SAFE.TXT");
    std::stringstream report;
    report << in.rdbuf();
    const std::string text = report.str();
    EXPECT_EQ(count(text, "Ridgecal (v. 1.2)"), 2u);
    EXPECT_EQ(count(text, "Output Data stored in User filename: SAFE.TXT"), 2u);
    const std::string storageLine = "      Output Data stored in User filename: SAFE.TXT            \n";
    ASSERT_GE(text.size(), storageLine.size());
    EXPECT_EQ(text.substr(text.size() - storageLine.size()), storageLine) << "the second report ends complete";
}

TEST_F(DataSafety, AReportFileThatCannotBeCreatedStopsClearlyAndChangesNothing) {
    // A folder without write permission stops only a user who is not root;
    // a missing folder and a path through a file stop everybody.
    std::vector<std::string> names{"no-such-folder/r.txt", "Ridgecal.DEF/r.txt"};
    if (geteuid() != 0) {
        fs::create_directories(folder_ / "locked");
        fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        names.push_back("locked/r.txt");
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::ofstream(folder_ / "input.txt") << storedPass(true, name) << "3\n";
        const auto before = listing();
        const Outcome outcome = runSession(RIDGECAL_EXE, folder_, folder_ / "input.txt", Limits{});
        ASSERT_EQ(outcome.ending, Ending::exited);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.errors.rfind("ridgecal: ", 0), 0u) << outcome.errors;
        EXPECT_NE(outcome.errors.find(name), std::string::npos) << "the message names the file: " << outcome.errors;
        EXPECT_EQ(count(outcome.errors, "\n"), 1u) << outcome.errors;
        EXPECT_EQ(listing(), before);
    }
}

}  // namespace
}  // namespace ridgecal::testing
