// The reference tables in SI units, built once from the model's own tables.
#include "ridgecal/tables.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "api/boundary.h"
#include "model/reference_tables.h"

namespace ridgecal {
namespace {

const std::array<StandardSize, wrdname.size()> sizeTable = [] {
    std::array<StandardSize, wrdname.size()> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& row = wrdsize[i];
        table[i].name = wrdname[i];
        table[i].bandLow = boundary::hertz(row[0]);
        table[i].bandHigh = boundary::hertz(row[1]);
        table[i].guide = Guide{boundary::metres(row[2]), boundary::metres(row[3]),
                               boundary::metres(row[5]), boundary::metres(row[4]),
                               RidgeType::doubleRidge};
    }
    return table;
}();

constexpr std::array<std::string_view, ro.size()> materialNames{
    "silver-plated", "copper", "gold-plated", "aluminum", "brass", "steel"};
const std::array<Material, ro.size()> materialTable = [] {
    std::array<Material, ro.size()> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = {materialNames[i], static_cast<double>(ro[i]) * units::ohmMetresPerMicroOhmCm};
    }
    return table;
}();

constexpr std::array<std::string_view, rough.size()> finishNames{
    "milling", "extrusion", "grinding", "polished", "smooth"};
const std::array<Finish, rough.size()> finishTable = [] {
    std::array<Finish, rough.size()> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = {finishNames[i], static_cast<double>(rough[i]) * units::metresPerMicroInch};
    }
    return table;
}();

bool sameName(std::string_view x, std::string_view y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
        return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
    });
}

template <typename Row>
std::optional<Row> find(std::span<const Row> table, std::string_view name) {
    for (const Row& row : table) {
        if (sameName(row.name, name)) return row;
    }
    return std::nullopt;
}

}  // namespace

std::span<const StandardSize> standardSizes() { return sizeTable; }
std::span<const Material> materials() { return materialTable; }
std::span<const Finish> finishes() { return finishTable; }

std::optional<StandardSize> findStandardSize(std::string_view name) {
    return find(standardSizes(), name);
}
std::optional<Material> findMaterial(std::string_view name) { return find(materials(), name); }
std::optional<Finish> findFinish(std::string_view name) { return find(finishes(), name); }

Wall defaultWall() {
    return {materialTable[defaultResistivityRow].resistivity,
            finishTable[defaultRoughnessRow].roughness};
}

}  // namespace ridgecal
