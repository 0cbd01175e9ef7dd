#pragma once

namespace ridgecal {

// TE20 cutoff wavelength lc20 (inches) and frequency fc20 (GHz); fc20 = 1000000
// with lc20 = 0 when the search fails. lc10 comes from wrdfc for the same guide.
void wrdmode(float a, float b, float d, float& fc20, float lc10, float& lc20, int m, float s);

}  // namespace ridgecal
