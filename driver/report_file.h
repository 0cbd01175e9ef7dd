// The report file: opened by name in the working folder, kept open from pass
// to pass. A pass that names the open file appends to it; a pass that names
// another file closes the open one and starts the new one afresh, as it
// replaces a file that existed before the run: so does a name used earlier
// in the session, by design (only the open file is appended to). The dialog
// never lets the report be the defaults file (namesDefaultsFile).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace ridgecal {

class ReportFile {
public:
    explicit ReportFile(std::filesystem::path folder);
    ~ReportFile();  // closes without reporting: the error paths close explicitly first
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Makes `fn` (trailing blanks ignored) the open report file. Throws
    // FatalError naming the file and the reason when it cannot be created.
    void use(std::string_view fn);
    void write(std::string_view line);  // one line and its line end
    // Hands everything written so far to the system; throws FatalError on a
    // failed write.
    void flush();
    // Flushes and closes; throws FatalError on a failed write.
    void close();

private:
    [[noreturn]] void fail(const char* what, int error) const;

    std::filesystem::path folder_;
    std::string name_;  // name of the open file, without trailing blanks
    std::FILE* file_ = nullptr;
};

}  // namespace ridgecal
