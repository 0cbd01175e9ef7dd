// Where the lines of one pass go: every report line to the console and, when
// the pass stores its report, to the report file as well; exception rows and
// the menu to the console only.
#pragma once

#include <iosfwd>
#include <string_view>

#include "driver/layout_types.h"
#include "driver/report_file.h"

namespace ridgecal {

class Report {
public:
    // `file` is null for a pass without storage.
    Report(std::ostream& console, ReportFile* file) : console_(console), file_(file) {}

    void line(std::string_view text);  // console, then the report file
    void lines(const layout::Lines& block);
    void consoleOnly(std::string_view text);
    void consoleOnly(const layout::Lines& block);
    void fileOnly(std::string_view text);
    void fileOnly(const layout::Lines& block);

private:
    std::ostream& console_;
    ReportFile* file_;
};

}  // namespace ridgecal
