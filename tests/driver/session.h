// Whole program sessions for the driver tests: a temporary working folder
// with a defaults file, typed lines in, console, standard error, exit status
// and report files out. A session runs either in-process through runProgram
// or through the real executable as a child process.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "input/environment.h"

namespace ridgecal::testing {

enum class Mode { inProcess, executable };

// The clock of the in-process sessions; the executable's report headers are
// brought to the same stamp before comparison.
inline DateStamp sessionClock() { return DateStamp{3, 7, 2026, 9, 5, 1}; }

struct SessionResult {
    int status = -1;
    std::string console;
    std::string errors;
};

class SessionFolder {
public:
    SessionFolder();
    ~SessionFolder();
    SessionFolder(const SessionFolder&) = delete;
    SessionFolder& operator=(const SessionFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Runs the program over the typed lines, each ended by a line end.
    SessionResult run(Mode mode, const std::vector<std::string>& typed) const;
    // The content of a file in the folder; empty when it does not exist.
    std::string file(const std::string& name) const;
    bool exists(const std::string& name) const;
    void write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

// The WRD-750 defaults of the sessions (report file REPORT.TXT).
std::string sessionDefaults();

// The console from the first report header on: what the driver wrote.
std::string reportPart(const std::string& console);

// What one pass prints after its dialog, built from a golden run body in
// which console-only lines are marked by a leading '~' (a first line end is
// ignored): the report header
// (double or single ridge), the body, the closing lines, and on the console
// the next-operation menu and its prompt.
struct PassText {
    std::string console;
    std::string file;
};
PassText passText(bool singleRidge, const std::string& body, const std::string& fn = "REPORT.TXT");

}  // namespace ridgecal::testing
