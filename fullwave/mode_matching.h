// Following each mode of a class from one mesh to the next. The modes of a
// class come out of each mesh in ascending cutoff, but two modes whose cutoffs
// lie close together (a pair 0.015 % apart, say) can swap places between
// meshes; taking them by their place would extrapolate a figure made of two
// different modes. A mode is therefore followed by its field: the meshes are
// nested, so the field of the coarser mesh is exactly a field of the finer
// space, and its M-inner product with each new field (its overlap) is near 1
// for the same mode and near 0 for any other.
#pragma once

#include <Eigen/Core>
#include <vector>

#include "fullwave/class_solve.h"

namespace ridgecal::fullwave {

// |overlap| of every field of `previous` (rows) with every field of `current`
// (columns), both of one class on nested meshes, fields M-normalized.
Eigen::MatrixXd modeOverlaps(const ClassSolution& previous, const ClassSolution& current);

// match[r] = the column that continues row r: the pairs taken one by one,
// largest overlap first, each row and column used once. Rows and columns
// count the same modes.
std::vector<int> matchModes(const Eigen::MatrixXd& overlaps);

// The tracks of a class carried onto the next mesh: columnOfTrack[t] is the
// column of the previous mesh that holds mode t; the result, the column of
// the new mesh that holds it. `overlaps` as modeOverlaps gives them.
std::vector<int> followModes(const std::vector<int>& columnOfTrack, const Eigen::MatrixXd& overlaps);

}  // namespace ridgecal::fullwave
