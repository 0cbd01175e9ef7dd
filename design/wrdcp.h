#pragma once

namespace ridgecal {

// How a circular-polarization search ended.
enum class CpOutcome {
    found,      // x is the point
    noPoint,    // the search passed the ridge edge: x = 0
    undefined,  // the side-region field has no value for this guide at f: x = 0
    gaveUp,     // the search tried its bound of positions: x = 0
};

// Distance x (inches) from the side wall of the circular-polarization point
// on the broad wall chosen by icp (0 without ridge, 1 with ridge) at f (GHz);
// x = 0 when the side region holds none.
void wrdcp(float a, float b, float d, float f, int icp, float lc10, int m, float s, float& x);

// wrdcp with the way its search ended.
CpOutcome wrdcpSearch(float a, float b, float d, float f, int icp, float lc10, int m, float s,
                      float& x);

}  // namespace ridgecal
