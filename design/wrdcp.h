#pragma once

namespace ridgecal {

// Distance x (inches) from the side wall of the circular-polarization point
// on the broad wall chosen by icp (0 without ridge, 1 with ridge) at f (GHz);
// x = 0 when the side region holds none.
void wrdcp(float a, float b, float d, float f, int icp, float lc10, int m, float s, float& x);

}  // namespace ridgecal
