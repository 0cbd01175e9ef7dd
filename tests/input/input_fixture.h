// Shared pieces of the input tests: a temporary working folder with a
// defaults file, a fixed clock, and a dialog pass run over piped text.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "input/environment.h"
#include "input/keyboard.h"
#include "input/wrdinput.h"
#include "model/design_record.h"

namespace ridgecal::testing {

// n blanks: the nX item of a layout.
inline std::string X(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = std::filesystem::temp_directory_path() /
                ("ridgecal-input-" + std::to_string(tick) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes Ridgecal.DEF from the given lines, each ended by `lineEnd`.
    void writeDefaults(const std::vector<std::string>& lines, const std::string& lineEnd = "\n") const {
        std::ofstream file(path_ / "Ridgecal.DEF", std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) file << line << lineEnd;
    }

private:
    std::filesystem::path path_;
};

// The table of standard sizes, as the dimensions step shows it.
inline std::string sizeTableText() {
    const std::string q = "\"";
    return std::string("\n") + X(8) + "    Design Parameters for standard Double Ridge Waveguide:\n" + X(8) +
           "              Low   High    W/G     W/G    Ridge   Ridge\n" + X(8) +
           "      WRD     Freq  Freq   Width   Height  Width    Gap\n" + X(8) +
           "     Size     GHz   GHz     (A)     (B)     (S)     (D)\n" + X(12) + std::string(53, '-') + "\n" +
           X(12) + "WRD-250   2.60   7.80  1.655" + q + "  0.715" + q + "  0.440" + q + "  0.150" + q + "\n" +
           X(12) + "WRD-350   3.50   8.20  1.480" + q + "  0.688" + q + "  0.370" + q + "  0.292" + q + "\n" +
           X(12) + "WRD-475   4.75  11.00  1.090" + q + "  0.506" + q + "  0.272" + q + "  0.215" + q + "\n" +
           X(12) + "WRD-500   5.00  18.00  0.752" + q + "  0.323" + q + "  0.188" + q + "  0.063" + q + "\n" +
           X(12) + "WRD-650   6.50  18.00  0.720" + q + "  0.321" + q + "  0.173" + q + "  0.101" + q + "\n" +
           X(12) + "WRD-750   7.50  18.00  0.691" + q + "  0.321" + q + "  0.173" + q + "  0.136" + q + "\n" +
           X(12) + "WRD-110  11.00  26.50  0.471" + q + "  0.219" + q + "  0.118" + q + "  0.093" + q + "\n" +
           X(12) + "WRD-180  18.00  40.00  0.288" + q + "  0.134" + q + "  0.072" + q + "  0.057" + q + "\n";
}

// The two material menus with their prompts.
inline std::string resistivityMenuText() {
    return X(11) + "-Conductor Resistivity(RES), Micro-Ohm-cm:\n" +
           X(15) + "1 = Silver-plated (RES=1.6)\n" +
           X(15) + "2 = Copper        (RES=1.7)\n" +
           X(15) + "3 = Gold-plated   (RES=2.5)\n" +
           X(14) + "*4 = 6061 Aluminum (RES=4.0)\n" +
           X(15) + "5 = Brass         (RES=7.0)\n" +
           X(15) + "6 = Steel         (RES=11.8)\n" +
           X(12) + "Conductor Resistivity selected = ";
}

inline std::string roughnessMenuText() {
    return X(11) + "-RMS Surface Roughness (SR),Micro-Inches: \n" +
           X(15) + "1 = 250 micro-inch (Milling)\n" +
           X(15) + "2 = 125 micro-inch (Extrusion)\n" +
           X(15) + "3 =  63 micro-inch (Grinding)\n" +
           X(15) + "4 =  32 micro-inch (Polished)\n" +
           X(14) + "*5 =   1 micro-inch\n" +
           X(12) + "Surface Roughness selected = ";
}

// The defaults the dialog tests start from. D equals B, so every guide the
// dialog shows a cutoff for is an empty guide of width A: 11.802855 / (2 A).
inline std::vector<std::string> testDefaults() {
    return {
        "Ridgecal test defaults",
        "0.5          A.",
        "0.25         B.",
        "0.25         D.",
        "10           F.",
        "12           FMAX.",
        "8            FMIN.",
        "0.5          FSTEP.",
        "2            IZ.",
        "1            M.",
        "1.7          RES.",
        "0.125        S.",
        "0.3          SMAX.",
        "0.1          SMIN.",
        "32           SR.",
        "0.05         SSTEP.",
        "60           ZMAX.",
        "30           ZMIN.",
        "50           ZO.",
        "5            ZSTEP.",
        "DEFAULT.TXT          FN.",
    };
}

inline DateStamp firstRunDate() { return DateStamp{3, 7, 2025, 9, 5, 4}; }

// One program run: the shared record, a working folder with the test
// defaults and a clock the test can move.
struct DialogRun {
    TempFolder folder;
    DesignRecord rec;
    DateStamp now = firstRunDate();
    float fc10 = -1.0f;
    float fc20 = -1.0f;
    bool inputLeft = false;  // the pass left lines unread

    DialogRun() { folder.writeDefaults(testDefaults()); }

    Environment env() {
        return Environment{folder.path(), [this] { return now; }};
    }

    // Runs one pass with the given pass selector over the typed lines and
    // returns what the console shows.
    std::string pass(int isel, const std::vector<std::string>& typed) {
        std::string input;
        for (const std::string& line : typed) input += line + "\n";
        std::istringstream in(input);
        std::ostringstream out;
        Keyboard keyboard(in, out);
        rec.blk3.isel = isel;
        wrdinput(rec, keyboard, env(), fc10, fc20);
        inputLeft = in.peek() != std::char_traits<char>::eof();
        return out.str();
    }
};

}  // namespace ridgecal::testing
