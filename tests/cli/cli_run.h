// Runs the command line in-process, as the program does with arguments:
// standard output, standard error and the exit status.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace ridgecal::testing {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// In-process runs show no progress unless asked: their standard error must
// not depend on the machine's speed.
inline CliResult runCli(const std::vector<std::string>& args, cli::ProgressStyle progress = cli::ProgressStyle::none) {
    std::vector<const char*> argv{"ridgecal"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out;
    std::ostringstream err;
    CliResult result;
    result.status = cli::run(static_cast<int>(argv.size()), argv.data(), out, err, progress);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// "a b c" as {"a", "b", "c"}: the test tables write command lines as text.
// Standard error without its warning lines ("ridgecal map: warning: ..."):
// a table gives the closed form's figures off from the full wave there.
inline std::string withoutWarnings(const std::string& err) {
    std::istringstream in(err);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (line.find(": warning: ") == std::string::npos) kept += line + "\n";
    }
    return kept;
}

inline std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

}  // namespace ridgecal::testing
