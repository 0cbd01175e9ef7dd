// The packed atlas: a fixed header, then arrays, each starting on 8 bytes.
// Numbers are little-endian IEEE 754, as on every machine the library builds
// for (x86-64 and WebAssembly); the packer and the reader check it.
#include "atlas/packed.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "atlas/reader.h"

namespace ridgecal::atlas {
namespace {

static_assert(std::endian::native == std::endian::little, "the packed atlas is little-endian");
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

// Eight bytes, the last one zero. unpack compares them one by one before it reads anything else.
constexpr std::array<char, 8> magic{'R', 'C', 'A', 'T', 'L', 'A', 'S', '\0'};
// A fixed, zero-filled field for the made-by text. pack copies at most 31 bytes into it, so at
// least one zero byte always remains to end the text.
constexpr std::size_t madeByBytes = 32;
constexpr std::size_t alignment = 8;

// Bytes appended, each array starting on the alignment.
struct Writer {
    // Grows with each put; pack returns it whole.
    std::string bytes;

    // Callers pass fixed-width integers, floats and doubles, so each field has the same size on
    // every build.
    template <typename T>
    void put(const T& value) {
        const auto* p = reinterpret_cast<const char*>(&value);  // object representation, as memcpy reads it
        bytes.append(p, sizeof(T));
    }
    // Pads with zeros to the next multiple of 8. A size of 13 gets 3 bytes and reaches 16; a size
    // of 16 gets none, because the outer % 8 turns 8 into 0.
    void align() { bytes.append((alignment - bytes.size() % alignment) % alignment, '\0'); }
};

// Bytes read in order, never past the end.
struct Reader {
    std::span<const unsigned char> bytes;
    std::size_t at = 0;

    // at never exceeds bytes.size(), so the subtraction cannot wrap. Comparing count against the
    // room left also avoids the overflow that at + count could produce.
    const unsigned char* take(std::size_t count) {
        if (count > bytes.size() - at) throw FormatError("packed atlas: ends early");
        const unsigned char* p = bytes.data() + at;
        at += count;
        // The pointer points into the caller's bytes; nothing is copied.
        return p;
    }
    template <typename T>
    T get() {
        // memcpy rather than a cast, because the bytes need not be aligned for T and do not hold a
        // T object.
        T value{};
        std::memcpy(&value, take(sizeof(T)), sizeof(T));
        return value;
    }
    // Skips the padding that pack wrote, without checking that it is zero. The same arithmetic as
    // Writer::align keeps both sides at the same offsets.
    void align() { take((alignment - at % alignment) % alignment); }
};

float interpolatedForm(const StoredQuantity& q, double value) {
    // A logarithmic quantity is stored as its logarithm, the form the lookup interpolates in.
    return static_cast<float>(q.logarithmic ? std::log(value) : value);
}

// The coordinate interpolated in: the ratio's logarithm on a logarithmic axis.
double coordinate(bool logarithmic, double ratio) { return logarithmic ? std::log(ratio) : ratio; }

}  // namespace

std::size_t AtlasView::nodes() const {
    std::size_t n = 1;
    // The product of the axis counts.
    for (const AxisView& axis : axes) n *= static_cast<std::size_t>(axis.count);
    return n;
}

// The field order here is the format. unpack reads the same fields in the same order and checks
// only sizes, so a change here must be matched there. The fixed header is 64 bytes, each axis
// record 24 and each table record 8, so the doubles after them start on 8 without padding.
std::string pack(const Data& data) {
    Writer w;
    for (const char c : magic) w.put(c);
    w.put(static_cast<std::uint32_t>(formatVersion));
    w.put(static_cast<std::uint32_t>(quantityCount));
    w.put(static_cast<std::uint32_t>(candidateCount));
    w.put(static_cast<std::int32_t>(data.solverModes));
    w.put(data.solverTolerance);
    std::array<char, madeByBytes> madeBy{};
    // Truncated so the last byte stays zero; a longer made-by text loses its end.
    data.madeBy.copy(madeBy.data(), std::min(data.madeBy.size(), madeBy.size() - 1));
    for (const char c : madeBy) w.put(c);
    for (const Axis& axis : data.axes) {
        w.put(static_cast<std::uint32_t>(axis.count));
        w.put(static_cast<std::uint32_t>(axis.logarithmic ? 1 : 0));
        w.put(axis.first);
        w.put(axis.last);
    }
    for (const RidgeTable& table : data.ridges) {
        w.put(static_cast<std::int32_t>(table.failedNodes));
        // Pads the table record to 8 bytes; unpack reads this word and drops it.
        w.put(std::int32_t{0});
    }
    for (const Axis& axis : data.axes) {
        for (const double ratio : axis.nodes) w.put(ratio);
        // Each node's interpolation coordinate, precomputed so the lookup needs no logarithm.
        for (const double ratio : axis.nodes) w.put(coordinate(axis.logarithmic, ratio));
    }
    const std::size_t nodes = data.nodes();
    for (const RidgeTable& table : data.ridges) {
        // One byte per node, 1 for solved and 0 otherwise.
        for (std::size_t node = 0; node < nodes; ++node)
            w.put(static_cast<unsigned char>(table.status[node] == NodeStatus::solved ? 1 : 0));
        // The solved bytes can end at any offset; aligning here lets the float arrays start on 8.
        w.align();
        // Node-major order, so a node's quantityCount floats are adjacent, as TableView::figuresOf
        // reads them.
        for (std::size_t node = 0; node < nodes; ++node)
            for (std::size_t q = 0; q < quantityCount; ++q) w.put(interpolatedForm(quantities[q], table.values[q][node]));
        w.align();
        for (std::size_t node = 0; node < nodes; ++node)
            for (const Candidate& c : candidates) {
                // NaN from a missing mode: the pair is then never rebuilt
                const PairFigures p = pairFigures(table.values[static_cast<std::size_t>(c.cutoff)][node],
                                                  table.values[static_cast<std::size_t>(c.partner)][node]);
                // For each candidate, the log-sum then the spread: pairColumns floats per node.
                w.put(static_cast<float>(p.logSum));
                w.put(static_cast<float>(p.spread));
            }
        w.align();
    }
    return w.bytes;
}

// Checks the header and the sizes, then hands out pointers into bytes, so the returned view
// borrows them.
AtlasView unpack(std::span<const unsigned char> bytes) {
    Reader r{bytes};
    for (const char c : magic)
        if (r.get<char>() != c) throw FormatError("packed atlas: not a packed atlas");
    AtlasView v;
    v.formatVersion = static_cast<int>(r.get<std::uint32_t>());
    // Matching quantity and candidate counts fix the per-node strides used below.
    if (v.formatVersion != formatVersion || r.get<std::uint32_t>() != quantityCount ||
        r.get<std::uint32_t>() != candidateCount)
        throw FormatError("packed atlas: packed for another format version");
    v.solverModes = r.get<std::int32_t>();
    v.solverTolerance = r.get<double>();
    std::array<char, madeByBytes> madeBy{};
    for (char& c : madeBy) c = r.get<char>();
    v.madeBy = std::string(madeBy.data(), std::find(madeBy.begin(), madeBy.end(), '\0'));
    for (AxisView& axis : v.axes) {
        axis.count = static_cast<int>(r.get<std::uint32_t>());
        axis.logarithmic = r.get<std::uint32_t>() != 0;
        axis.first = r.get<double>();
        axis.last = r.get<double>();
        // A zero or oversized count is refused here, before the node total is formed from the
        // counts.
        if (axis.count < 1 || static_cast<std::size_t>(axis.count) > mostNodes)
            throw FormatError("packed atlas: an axis of " + std::to_string(axis.count) + " nodes");
    }
    if (v.nodes() > mostNodes) throw FormatError("packed atlas: too many nodes");
    for (TableView& table : v.tables) {
        table.failedNodes = r.get<std::int32_t>();
        (void)r.get<std::int32_t>();
    }
    for (AxisView& axis : v.axes) {
        for (int n = 0; n < axis.count; ++n) axis.nodes.push_back(r.get<double>());
        for (int n = 0; n < axis.count; ++n) axis.coordinates.push_back(r.get<double>());
    }
    const std::size_t nodes = v.nodes();
    for (TableView& table : v.tables) {
        table.solved = r.take(nodes);
        r.align();
        table.figures = r.take(nodes * quantityCount * sizeof(float));
        r.align();
        table.pairs = r.take(nodes * pairColumns * sizeof(float));
        r.align();
    }
    // Trailing bytes are refused as well, so any length mismatch between packer and reader is
    // caught.
    if (r.at != bytes.size()) throw FormatError("packed atlas: bytes after its last table");
    return v;
}

PackedAtlas::PackedAtlas(const Data& data) {
    const std::string bytes = pack(data);
    // Rounds the byte count up to whole 8-byte words so the buffer is 8-byte aligned. For example,
    // 157 bytes take 20 words (160 bytes). The view gets the exact length, so the padding does not
    // trip unpack's end check.
    storage_.resize((bytes.size() + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
    std::memcpy(storage_.data(), bytes.data(), bytes.size());
    view_ = unpack({reinterpret_cast<const unsigned char*>(storage_.data()), bytes.size()});
}

}  // namespace ridgecal::atlas
