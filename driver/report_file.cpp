/*
 * Owns the stdio handle of the report file. use opens it or keeps it, write appends lines, and
 * flush and close check stdio's error state and turn failures into FatalError through fail. Every
 * failing path sets file_ to null before throwing, so a later close or the destructor never closes
 * the handle twice.
 */
#include "driver/report_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "input/fatal_error.h"

namespace ridgecal {

namespace {

// Strips trailing blanks only; "out.txt   " becomes "out.txt", and a name of blanks alone becomes
// empty.
std::string_view withoutTrailingBlanks(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

ReportFile::ReportFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

ReportFile::~ReportFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void ReportFile::use(std::string_view fn) {
    const std::string_view name = withoutTrailingBlanks(fn);
    // The same name while the file is open keeps it open, so the pass appends.
    if (file_ != nullptr && name == name_) return;
    close();
    name_ = name;
    const std::filesystem::path path = folder_ / name_;
    // Mode "w" truncates any existing file of that name.
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) fail("cannot open", errno);
}

void ReportFile::write(std::string_view line) {
    if (file_ == nullptr) return;
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
}

void ReportFile::flush() {
    if (file_ == nullptr || (std::fflush(file_) == 0 && std::ferror(file_) == 0)) return;
    // A failed write is reported once: the file is closed before the report.
    const int writeError = errno;
    std::fclose(file_);
    file_ = nullptr;
    fail("cannot write", writeError);
}

void ReportFile::close() {
    flush();
    if (file_ == nullptr) return;
    const bool closed = std::fclose(file_) == 0;
    // errno is read straight after fclose, before the assignment and throw that follow.
    const int closeError = errno;
    file_ = nullptr;
    if (!closed) fail("cannot write", closeError);
}

void ReportFile::fail(const char* what, int error) const {
    throw FatalError(std::string(what) + " report file \"" + name_ + "\": " + std::strerror(error));
}

}  // namespace ridgecal
