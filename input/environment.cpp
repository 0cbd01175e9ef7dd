/*
 * Reads the system clock into a DateStamp in local time.
 */
#include "input/environment.h"

#include <chrono>
#include <ctime>

#include "input/fatal_error.h"

namespace ridgecal {

DateStamp localNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        throw FatalError("cannot read the local date and time from the system clock");
    }
    // tm counts months from 0 and years from 1900, so both are shifted to calendar values.
    return DateStamp{local.tm_mon + 1,  local.tm_mday, local.tm_year + 1900,
                     local.tm_hour,     local.tm_min,  local.tm_sec};
}

}  // namespace ridgecal
