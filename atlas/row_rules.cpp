// A solved row's figures against the rules of their quantities and of the
// symmetry classes' candidates.
#include "atlas/row_rules.h"

#include <cmath>

#include "atlas/data.h"
#include "atlas/pair.h"

namespace ridgecal::atlas {

std::string quoted(std::string_view s) {
    std::string q(1, '\'');  // appended, not "'" + s: GCC 12 warns falsely on the latter (-Wrestrict)
    q += s;
    q += '\'';
    return q;
}

namespace {

std::string named(Quantity q) { return std::string(stored(q).name); }

// The first rule quantity q's figures break, or empty. Its words are put
// into a message only for a refusal: a file's rows are read by the thousand.
std::string figureFault(const RowFigures& row, std::size_t q, std::size_t ridge) {
    const StoredQuantity& quantity = quantities[q];
    const auto name = [&] { return std::string(quantity.name); };
    const auto value = [&] { return std::string(quantity.name) + " " + quoted(row.valueWords[q]); };
    const auto error = [&] { return std::string(quantity.name) + std::string(errorSuffix); };
    const std::string_view ridges = ridgeTypeNames[ridge];
    const double v = row.values[q];
    const double e = row.errors[q];
    // A NaN value is a fault only where the ridge type holds the figure on every solved node; a
    // value present must belong to the ridge type, be positive if logarithmic, and, if a share,
    // lie from -shareSlack to 1 + shareSlack.
    if (std::isnan(v)) {
        if (heldByEvery(quantity.presence, ridge))
            return name() + " is 'nan' where every " + std::string(ridges) + " ridge has it";
    } else {
        if (!heldBy(quantity.presence, ridge)) return value() + " where no " + std::string(ridges) + " ridge has it";
        if (quantity.logarithmic && v <= 0.0) return value() + " is not positive (it is interpolated in its logarithm)";
        if (quantity.share && !(v >= -shareSlack && v <= 1.0 + shareSlack)) return value() + " is not a share from 0 to 1";
    }
    // A value and its error are NaN together or not at all.
    if (std::isnan(v) && !std::isnan(e)) return error() + " " + quoted(row.errorWords[q]) + " where " + name() + " is 'nan'";
    if (!std::isnan(v) && std::isnan(e)) return error() + " is 'nan' where " + name() + " has a value";
    // A NaN error compares false here, so this catches only a real negative number.
    if (e < 0.0) return error() + " " + quoted(row.errorWords[q]) + " is negative";
    return {};
}

// The first rule a candidate's three figures break together, or empty.
std::string candidateFault(const RowFigures& row, const Candidate& c) {
    const auto at = [](Quantity q) { return static_cast<std::size_t>(q); };
    const double cutoff = row.values[at(c.cutoff)];
    const double partner = row.values[at(c.partner)];
    const double share = row.values[at(c.heightShare)];
    // The cutoff and its height share are both present or both NaN; the partner may be NaN beside
    // a present cutoff, but not present beside a NaN cutoff.
    if (std::isnan(cutoff) && !std::isnan(share))
        return named(c.heightShare) + " " + quoted(row.valueWords[at(c.heightShare)]) + " where " + named(c.cutoff) +
               " is 'nan'";
    if (!std::isnan(cutoff) && std::isnan(share))
        return named(c.heightShare) + " is 'nan' where " + named(c.cutoff) + " has a value";
    if (std::isnan(cutoff) && !std::isnan(partner))
        return named(c.partner) + " " + quoted(row.valueWords[at(c.partner)]) + " where " + named(c.cutoff) +
               " is 'nan'";
    // Compares false when either is NaN, so the order is checked only when both are present: a
    // partner of 1.2 under a cutoff of 1.5 is refused.
    if (partner < cutoff)
        return named(c.partner) + " " + quoted(row.valueWords[at(c.partner)]) + " is below " + named(c.cutoff) + " " +
               quoted(row.valueWords[at(c.cutoff)]) + ", the lower mode of its class";
    return {};
}

}  // namespace

// singleRidges and doubleRidgesWhenSolved each hold one ridge type only; always and whenSolved
// hold both and fall through to true.
bool heldBy(Presence presence, std::size_t ridge) {
    switch (presence) {
        case Presence::singleRidges: return ridge == singleRidges;
        case Presence::doubleRidgesWhenSolved: return ridge == doubleRidges;
        case Presence::always:
        case Presence::whenSolved: break;
    }
    return true;
}

// Only always and singleRidges promise the figure on every solved node, and singleRidges only on
// its own type: for doubleRidges it yields false through heldBy.
bool heldByEvery(Presence presence, std::size_t ridge) {
    return (presence == Presence::always || presence == Presence::singleRidges) && heldBy(presence, ridge);
}

// Every figure is checked before any candidate, so the candidate rules see figures already in
// their ranges.
std::string rowFault(const RowFigures& row, std::size_t ridge) {
    for (std::size_t q = 0; q < quantityCount; ++q)
        if (std::string fault = figureFault(row, q, ridge); !fault.empty()) return fault;
    for (const Candidate& c : candidates)
        if (std::string fault = candidateFault(row, c); !fault.empty()) return fault;
    return {};
}

}  // namespace ridgecal::atlas
