/*
 * Loads the fixed-column defaults file into the design record. readDefaults works on a copy:
 * readEntries reads each entry through EntryReader, stores it into its blocks and then checks it,
 * and the copy is written back only when every entry passes. A faulty or missing entry is thrown
 * as Refused from inside readEntries and caught in readDefaults, which returns it as a
 * DefaultsFault; defaultsFaultMessage turns that into two console lines. loadDefaultsFile adds the
 * file handling and throws FatalError for a file that cannot be opened or read. namesDefaultsFile
 * lets the dialog refuse a report name that resolves to this same file.
 */
#include "input/defaults_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <system_error>

#include "input/fatal_error.h"
#include "text/fortran_line.h"
#include "text/number_field.h"

namespace ridgecal {

namespace {

// Thrown inside the reader to leave it at the first faulty entry.
struct Refused {
    DefaultsFault fault;
};

// Ends the read at once, so no entry after the faulty one is read or stored; readDefaults catches
// it.
void refuse(DefaultsFault::Kind kind, std::string_view label) {
    throw Refused{DefaultsFault{kind, std::string(label)}};
}

// The label passed is that of the entry just stored, so the message names the entry whose rule
// failed.
void require(bool valid, std::string_view label) {
    if (!valid) refuse(DefaultsFault::Kind::badEntry, label);
}

// Reads the file's lines in order, each under the label of its entry.
class EntryReader {
public:
    explicit EntryReader(std::istream& file) : file_(file) {}

    // When the stream has no line left, the read ends as endOfFile under this entry's label.
    // Otherwise the line end is dropped by text::withoutLineEnd before the caller parses the text.
    std::string line(std::string_view label) {
        std::string read;
        if (!std::getline(file_, read)) refuse(DefaultsFault::Kind::endOfFile, label);
        return std::string(text::withoutLineEnd(read));
    }

    // A line that readNumberField does not accept as a number is a badEntry under this label.
    float number(std::string_view label) {
        const auto value = text::readNumberField(line(label));
        if (!value) refuse(DefaultsFault::Kind::badEntry, label);
        return *value;
    }

    // IZ and M: the nearest integer to the value, halves away from zero.
    int integer(std::string_view label) { return text::nearestInt(number(label)); }

private:
    std::istream& file_;
};

// An empty field also counts as blank: find_first_not_of finds nothing in it.
bool entirelyBlank(const std::string& field) {
    return field.find_first_not_of(' ') == std::string::npos;
}

// Every entry is read, stored and then checked, in file order; SR and SSTEP
// are both read before either is checked, SSTEP first. A rule that names
// another entry uses that entry's value from this file.
void readEntries(EntryReader& file, DesignRecord& rec) {
    Blk1& blk1 = rec.blk1;
    Blk2& blk2 = rec.blk2;
    Blk3& blk3 = rec.blk3;
    Blk4& blk4 = rec.blk4;
    Blk5& blk5 = rec.blk5;
    Blk6& blk6 = rec.blk6;

    // The first line is taken but not used; only its absence is a fault.
    file.line("1st line.");

    const float a = file.number("A.");
    blk2.a = a;
    blk5.adef = a;
    require(a > 0.0f, "A.");

    const float b = file.number("B.");
    blk2.b = b;
    blk5.bdef = b;
    require(b > 0.0f, "B.");

    const float d = file.number("D.");
    blk2.ddef = d;
    blk3.ddefdef = d;
    // D is checked against the B of this file: with B = 0.5 and D = 0.6, D is refused.
    require(d > 0.0f && d <= b, "D.");

    const float f = file.number("F.");
    blk2.fdef = f;
    blk4.fdefdef = f;
    require(f > 0.0f, "F.");

    const float fmax = file.number("FMAX.");
    blk6.fmaxdef = fmax;
    require(fmax > 0.0f, "FMAX.");

    const float fmin = file.number("FMIN.");
    blk2.fmin = fmin;
    blk6.fmindef = fmin;
    // FMAX comes before FMIN in the file, so FMIN can be checked against it.
    require(fmin > 0.0f && fmin <= fmax, "FMIN.");

    const float fstep = file.number("FSTEP.");
    blk2.fstep = fstep;
    blk6.fstepdef = fstep;
    require(fstep > 0.0f, "FSTEP.");

    // The value is rounded before the check: 2.5 becomes 3 and passes, 3.5 becomes 4 and is
    // refused, and 0.4 becomes 0 and is refused.
    const int iz = file.integer("IZ.");
    blk3.iz = iz;
    blk6.izdef = iz;
    require(iz >= 1 && iz <= 3, "IZ.");

    const int m = file.integer("M.");
    blk3.m = m;
    require(m >= 1 && m <= 2, "M.");

    const float res1 = file.number("RES.");
    blk3.res1 = res1;
    blk5.res1def = res1;
    require(res1 >= 0.0f, "RES.");

    const float s = file.number("S.");
    blk3.sdef = s;
    blk5.sdefdef = s;
    // S and SMAX are both bounded by the A read above, and SMIN by SMAX.
    require(s >= 0.0f && s <= a, "S.");

    const float smax = file.number("SMAX.");
    blk5.smaxdef = smax;
    require(smax >= 0.0f && smax <= a, "SMAX.");

    const float smin = file.number("SMIN.");
    blk4.smin = smin;
    blk5.smindef = smin;
    require(smin >= 0.0f && smin <= smax, "SMIN.");

    const float sr1 = file.number("SR.");
    blk4.sr1 = sr1;
    blk5.sr1def = sr1;
    const float sstep = file.number("SSTEP.");
    blk4.sstep = sstep;
    blk5.sstepdef = sstep;
    require(sstep > 0.0f, "SSTEP.");
    require(sr1 >= 0.0f, "SR.");

    const float zmax = file.number("ZMAX.");
    blk6.zmaxdef = zmax;
    require(zmax > 0.0f, "ZMAX.");

    const float zmin = file.number("ZMIN.");
    blk4.zmin = zmin;
    blk6.zmindef = zmin;
    require(zmin > 0.0f && zmin <= zmax, "ZMIN.");

    const float zo = file.number("ZO.");
    blk4.zodef = zo;
    blk4.zodefdef = zo;
    require(zo > 0.0f, "ZO.");

    const float zstep = file.number("ZSTEP.");
    blk4.zstep = zstep;
    blk6.zstepdef = zstep;
    require(zstep > 0.0f, "ZSTEP.");

    // The name is cut to textFieldLength. An all-blank name is refused because the storage dialog
    // falls back on fn when the user enters a blank name.
    const std::string fn = text::readTextField(file.line("FN."), textFieldLength);
    blk1.fn = fn;
    require(!entirelyBlank(fn), "FN.");
}

}  // namespace

std::optional<DefaultsFault> readDefaults(std::istream& file, DesignRecord& rec) {
    // A refused file leaves rec as it was: entries stored before the fault go away with the copy.
    DesignRecord loaded = rec;
    EntryReader reader(file);
    try {
        readEntries(reader, loaded);
    } catch (const Refused& refused) {
        return refused.fault;
    }
    rec = loaded;
    return std::nullopt;
}

std::vector<std::string> defaultsFaultMessage(const DefaultsFault& fault) {
    using text::Line;
    // The label is written in an 11-column field after the fixed text.
    constexpr int labelWidth = 11;
    if (fault.kind == DefaultsFault::Kind::endOfFile) {
        return {Line().x(6).t("End of file in RIDGE WAVEGUIDE default value data "),
                Line().x(6).t("file (Ridgecal.DEF). Entry missing for variable ").a(fault.label, labelWidth)};
    }
    return {Line().x(6).t("Error exists in RIDGE WAVEGUIDE default value data"),
            Line().x(6).t("file (Ridgecal.DEF). Fix entry for variable ").a(fault.label, labelWidth)};
}

bool loadDefaultsFile(const std::filesystem::path& folder, DesignRecord& rec, std::ostream& out) {
    const std::filesystem::path path = folder / defaultsFileName;
    const std::string cannotOpen = "cannot open defaults file \"" + std::string(defaultsFileName) + "\": ";
    std::error_code ec;
    // A directory at the path is refused up front with EISDIR's text rather than left to the
    // stream. The error_code keeps a failed check from throwing; the open below then reports that
    // case.
    if (std::filesystem::is_directory(path, ec)) {
        throw FatalError(cannotOpen + std::strerror(EISDIR));
    }
    // errno is cleared so that a nonzero value after a failed open comes from the open. When errno
    // is still zero, the generic reason is used.
    errno = 0;
    std::ifstream file(path);
    if (!file.is_open()) {
        throw FatalError(cannotOpen + (errno != 0 ? std::strerror(errno) : "the file cannot be opened"));
    }
    const auto fault = readDefaults(file, rec);
    // bad() marks a failure of the stream itself. A bad entry or an early end was already returned
    // as a fault and is not thrown here.
    if (file.bad()) {
        throw FatalError("cannot read defaults file \"" + std::string(defaultsFileName) + "\"");
    }
    file.close();
    // A refused file gives false after its message; rec is unchanged then.
    if (!fault) return true;
    for (const std::string& line : defaultsFaultMessage(*fault)) out << line << '\n';
    return false;
}

bool namesDefaultsFile(const std::filesystem::path& folder, std::string_view name) {
    // The name comes from a fixed-width field, so trailing blanks are cut first. An all-blank name
    // names no file.
    const std::size_t end = name.find_last_not_of(' ');
    if (end == std::string_view::npos) return false;
    std::error_code ec;  // a file that does not exist, or cannot be looked at, is not the defaults file
    return std::filesystem::equivalent(folder / name.substr(0, end + 1), folder / defaultsFileName, ec);
}

}  // namespace ridgecal
