#pragma once

#include <filesystem>
#include <functional>

namespace ridgecal {

// Local date and time, as the dialog stamps the run.
struct DateStamp {
    int month = 0;
    int day = 0;
    int year = 0;  // four digits
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// What the program takes from its surroundings besides the console: the
// working folder (defaults file, report files) and the clock. Tests inject both.
struct Environment {
    std::filesystem::path folder;
    std::function<DateStamp()> clock;
};

// The system clock in local time.
DateStamp localNow();

}  // namespace ridgecal
