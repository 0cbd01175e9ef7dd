// What a run works with: the shared design record, where its lines go, and
// the main program's working values, copied from the record's defaults at the
// start of every run.
#pragma once

#include <cstdint>

#include "driver/report.h"
#include "model/design_record.h"

namespace ridgecal {

struct WorkingValues {
    float d = 0.0f;     // ridge gap, inches; synthesis overwrites it
    float f = 0.0f;     // frequency, GHz; frequency sweeps overwrite it
    float s = 0.0f;     // ridge width, inches; width sweeps overwrite it
    float zo = 0.0f;    // impedance, ohms; impedance sweeps and sensitivity runs overwrite it
    float fc10 = 0.0f;  // TE10 cutoff of the entered guide, GHz (frequency runs only)
    float fc20 = 0.0f;  // TE20 cutoff of the entered guide, GHz (frequency runs only)
};

struct RunContext {
    DesignRecord& rec;
    Report& report;
    WorkingValues& w;
};

// The stepped value of row i: start + i·step from the row index, in double
// precision, rounded once to single precision.
inline float rowValue(float start, float step, std::int64_t i) {
    return static_cast<float>(static_cast<double>(start) + static_cast<double>(i) * static_cast<double>(step));
}

// Rows i = 0..l of a sweep; the 64-bit index cannot overflow at l = INT32_MAX.
template <typename Row>
void forEachRow(std::int32_t l, Row&& row) {
    for (std::int64_t i = 0; i <= l; ++i) row(i);
}

}  // namespace ridgecal
