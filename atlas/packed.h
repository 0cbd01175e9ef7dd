// The atlas in the form the lookup reads in place: the grid, and per ridge
// type each node's figures already in the coordinates they are interpolated
// in (a logarithmic quantity's logarithm) and each candidate's pair figures,
// as single-precision numbers. The build derives it from the text file
// (atlas_pack) and links it into the library, so that a process looks up a
// figure without reading or parsing anything first: the operating system
// brings in only the pages a lookup touches.
//
// Single precision is 6e-8 relative, a ten-thousandth of the atlas's
// interpolation error (0.06 % at most on the second mode); it halves the
// form against double, which keeps the web calculator's module small.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/data.h"
#include "atlas/pair.h"

namespace ridgecal::atlas {

// One grid axis, with its nodes in the coordinate interpolated in.
struct AxisView {
    double first = 0.0;
    double last = 0.0;
    int count = 0;
    bool logarithmic = false;
    std::vector<double> nodes;        // the ratio at each node, rising
    std::vector<double> coordinates;  // the same in the interpolated coordinate (log for a log axis)
};

// Per node of one ridge type: solved or not, then quantityCount figures, then
// per candidate (pair.h) its pair's log-sum and spread (NaN without the pair).
// Node index (i·nj + j)·nk + k.
inline constexpr std::size_t pairColumns = 2 * candidateCount;

struct TableView {
    const unsigned char* solved = nullptr;   // one byte a node: 1 solved, 0 failed
    const unsigned char* figures = nullptr;  // float[node][quantityCount]
    const unsigned char* pairs = nullptr;    // float[node][candidateCount][2]
    int failedNodes = 0;

    bool isSolved(std::size_t node) const { return solved[node] != 0; }
    // A node's figures, and its pairs' figures, copied out of the bytes
    // (memcpy: the bytes hold floats without being float objects).
    void figuresOf(std::size_t node, std::array<float, quantityCount>& out) const {
        std::memcpy(out.data(), figures + node * quantityCount * sizeof(float), sizeof(out));
    }
    void pairsOf(std::size_t node, std::array<float, pairColumns>& out) const {
        std::memcpy(out.data(), pairs + node * pairColumns * sizeof(float), sizeof(out));
    }
    float figure(std::size_t node, std::size_t quantity) const {
        float v = 0.0f;
        std::memcpy(&v, figures + (node * quantityCount + quantity) * sizeof(float), sizeof(float));
        return v;
    }
};

struct AtlasView {
    int formatVersion = 0;
    std::string madeBy;
    double solverTolerance = 0.0;
    int solverModes = 0;
    std::array<AxisView, axisCount> axes;
    std::array<TableView, ridgeTypeCount> tables;  // doubleRidges, singleRidges

    std::size_t nodes() const;  // per ridge type
};

// The packed bytes of an atlas read from its text.
std::string pack(const Data& data);

// A view of packed bytes (which must outlive it, 8-byte aligned); throws
// FormatError for bytes that are not a packed atlas of this format.
AtlasView unpack(std::span<const unsigned char> bytes);

// An atlas packed and viewed in one object, for an atlas made at run time
// (a test's fixture): neither copied nor moved, so the view stays valid.
class PackedAtlas {
public:
    explicit PackedAtlas(const Data& data);
    PackedAtlas(const PackedAtlas&) = delete;
    PackedAtlas& operator=(const PackedAtlas&) = delete;
    const AtlasView& view() const { return view_; }

private:
    std::vector<std::uint64_t> storage_;  // 8-byte aligned
    AtlasView view_;
};

}  // namespace ridgecal::atlas
