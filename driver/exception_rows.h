// Rows that stand in for a table row that cannot be computed. They go to the
// console only; the report file's table simply lacks them. Each is as wide as
// the row it replaces.
#pragma once

#include <string>

namespace ridgecal::layout {

// Synthesis versus impedances: the desired impedance needs a gap above the height.
std::string exceptionE1(float s);
// Synthesis versus impedances: no positive gap brings the impedance down to the target.
std::string exceptionE1Low(float s);
// Frequency analysis: the guide is in cutoff at f.
std::string exceptionE2(float f, float wl, float fc10);
// Synthesis with frequency analysis, in place of the whole table.
std::string exceptionE3();
std::string exceptionE3Low();
// Sensitivity versus frequency: the guide is in cutoff at f.
std::string exceptionE4(float f, float fc10, float wl);
// Sensitivity versus frequency: a perturbed guide is cut off at f.
std::string exceptionE4Near(float f, float fc10, float wl);
// Synthesis with sensitivity versus frequency, in place of the rows.
std::string exceptionE5();
std::string exceptionE5Low();
// Impedance analysis at one operating frequency: the guide is in cutoff.
std::string exceptionE6(float d, float s, float fc10);
// Synthesis with sensitivity versus ridge widths: the target is out of reach.
std::string exceptionE7(float s);
std::string exceptionE7Low(float s);
// Sensitivity versus ridge widths: the guide is in cutoff at f.
std::string exceptionE8(float fc10, float d, float s);
// Sensitivity versus ridge widths: a perturbed guide is cut off at f.
std::string exceptionE8Near(float fc10, float d, float s);

}  // namespace ridgecal::layout
