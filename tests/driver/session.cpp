/*
 * Runs whole-program sessions for the driver tests in a temporary folder seeded with a defaults
 * file, and builds the expected console and report text they are compared against. A SessionFolder
 * creates its folder on construction and removes it on destruction. Its run method feeds the typed
 * lines either to runProgram with the fixed session clock, or to the executable through a .input
 * file. Console output and files from the executable have their date stamps rewritten to the
 * session's stamp, so both modes match the text built by passText.
 */
#include "tests/driver/session.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

#include "driver/program.h"
#include "tests/hardening/process.h"

namespace ridgecal::testing {

namespace fs = std::filesystem;

namespace {

// The dashed rule that opens the report header; reportPart looks for it to find where a report
// begins.
const std::string rule = "      " + std::string(72, '-');

std::string headerText(bool singleRidge) {
    return "\n" + rule + "\n" +
           "        Ridgecal (v. 1.2)                    Date: 3/ 7/2026 at  9: 5: 1 Hours\n"
           "              RF/Microwave Computer-Aided Engineering Design Data For\n" +
           (singleRidge ? "                    SINGLE Ridge Waveguide Transmission Lines:\n"
                        : "                    DOUBLE Ridge Waveguide Transmission Lines:\n") +
           "\n";
}

// Shown on the console only, after each pass; the prompt has no line end because the program waits
// for the next typed line there.
const char* const menuText =
    "\n"
    "      Ridge Waveguide calculations completed. Select next operation:\n"
    "               1. Select new OPTION.\n"
    "               2. RECYCLE and CONTINUE.\n"
    "              *3. EXIT to operating system.\n"
    "      OPERATION selected= ";

// The executable stamps its reports with the real clock: every "Date:" with
// the 22 characters of its stamp before " Hours" gets the sessions' stamp.
std::string withSessionStamp(std::string text) {
    const std::string date = "Date:";
    const std::string hours = " Hours";
    const std::string stamp = " 3/ 7/2026 at  9: 5: 1";
    for (std::size_t at = text.find(date); at != std::string::npos; at = text.find(date, at + 1)) {
        // end is where " Hours" must begin: the 5 characters of "Date:" plus the 22 of the stamp.
        // The stamp has the same length as the span it replaces, so positions after it do not move
        // and the search can go on from at + 1.
        const std::size_t end = at + date.size() + stamp.size();
        if (end <= text.size() && text.compare(end, hours.size(), hours) == 0) text.replace(at + date.size(), stamp.size(), stamp);
    }
    return text;
}

}  // namespace

std::string sessionDefaults() {
    return "Driver test defaults: WRD-750\n"
           "0.691        A.\n0.321        B.\n0.136        D.\n10           F.\n18           FMAX.\n"
           "7.5          FMIN.\n0.5          FSTEP.\n1            IZ.\n1            M.\n1.7          RES.\n"
           "0.173        S.\n0.3          SMAX.\n0.1          SMIN.\n32           SR.\n0.05         SSTEP.\n"
           "60           ZMAX.\n30           ZMIN.\n50           ZO.\n5            ZSTEP.\n"
           "REPORT.TXT           FN.\n";
}

SessionFolder::SessionFolder() {
    // Keeps two folders distinct when they are made within the same clock tick.
    static std::atomic<int> counter{0};
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = fs::temp_directory_path() / ("ridgecal-driver-" + std::to_string(tick) + "-" + std::to_string(counter++));
    fs::create_directories(path_);
    // Every session starts from the WRD-750 defaults, written as Ridgecal.DEF.
    write("Ridgecal.DEF", sessionDefaults());
}

SessionFolder::~SessionFolder() {
    // Uses the error_code overload, so a failed removal does not throw from the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

SessionResult SessionFolder::run(Mode mode, const std::vector<std::string>& typed) const {
    std::string input;
    for (const std::string& line : typed) input += line + "\n";
    SessionResult result;
    if (mode == Mode::inProcess) {
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        // In-process runs use sessionClock, so their report stamps already match and are not
        // rewritten.
        result.status = runProgram(in, out, err, Environment{path_, sessionClock});
        result.console = out.str();
        result.errors = err.str();
        return result;
    }
    const fs::path inputFile = path_ / ".input";
    write(".input", input);
    const Outcome outcome = runSession(RIDGECAL_EXE, path_, inputFile, Limits{});
    // The input file and the .stderr file are removed, so later exists and file checks see only
    // what the program wrote.
    fs::remove(inputFile);
    fs::remove(path_ / ".stderr");
    // A child that did not exit normally reports -1, the same as SessionResult's default.
    result.status = outcome.ending == Ending::exited ? outcome.status : -1;
    result.console = withSessionStamp(outcome.console);
    result.errors = outcome.errors;
    return result;
}

std::string SessionFolder::file(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return withSessionStamp(s.str());
}

bool SessionFolder::exists(const std::string& name) const { return fs::exists(path_ / name); }

void SessionFolder::write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << content;
}

std::string reportPart(const std::string& console) {
    // Matches the rule only when the program title follows it, and returns empty when no header is
    // found.
    const auto start = console.find("\n" + rule + "\n        Ridgecal (v. 1.2)");
    return start == std::string::npos ? std::string() : console.substr(start);
}

PassText passText(bool singleRidge, const std::string& body, const std::string& fn) {
    PassText text;
    text.console = text.file = headerText(singleRidge);
    // A single leading line end is dropped. Lines marked with '~' go to the console only, without
    // their marker.
    std::istringstream lines(body.size() > 0 && body[0] == '\n' ? body.substr(1) : body);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '~') {
            text.console += line.substr(1) + "\n";
        } else {
            text.console += line + "\n";
            text.file += line + "\n";
        }
    }
    std::string storage = "      Output Data stored in User filename: " + fn;
    // Pads or cuts the storage line to 63 characters. For example, the 43-character prefix plus
    // "REPORT.TXT" makes 53 characters, so 10 spaces are added.
    storage.resize(43 + 20, ' ');
    text.console += rule + "\n" + storage + "\n" + menuText;
    // The report file ends at the storage line; only the console gets the menu.
    text.file += rule + "\n" + storage + "\n";
    return text;
}

}  // namespace ridgecal::testing
