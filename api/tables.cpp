// The reference tables in SI units, built once from the model's own tables.
#include "ridgecal/tables.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "api/boundary.h"
#include "model/reference_tables.h"

namespace ridgecal {
namespace {

constexpr std::size_t sizeCount = wrdname.size();
constexpr std::size_t materialCount = ro.size();
constexpr std::size_t finishCount = rough.size();

std::array<StandardSize, sizeCount> makeSizeTable() {
    std::array<StandardSize, sizeCount> table{};
    for (std::size_t i = 0; i < sizeCount; ++i) {
        const auto& row = wrdsize[i];
        table[i].name = wrdname[i];
        // Each row's columns 0 and 1 are band edges and go through boundary::hertz; columns 2 to 5
        // are lengths and go through boundary::metres.
        table[i].bandLow = boundary::hertz(row[0]);
        table[i].bandHigh = boundary::hertz(row[1]);
        // Passes the columns in the order 2, 3, 5, 4, not 2 to 5, to fit Guide's parameters. Every
        // standard size is double-ridged.
        table[i].guide = Guide{boundary::metres(row[2]), boundary::metres(row[3]),
                               boundary::metres(row[5]), boundary::metres(row[4]),
                               RidgeType::doubleRidge};
    }
    return table;
}

// Names in the row order of ro, one per entry; a name list longer than the table would not
// compile.
constexpr std::array<std::string_view, materialCount> materialNames{
    "silver-plated", "copper", "gold-plated", "aluminum", "brass", "steel"};

std::array<Material, materialCount> makeMaterialTable() {
    std::array<Material, materialCount> table{};
    for (std::size_t i = 0; i < materialCount; ++i) {
        // The table is in µΩ·cm, and multiplying by 1e-8 gives Ω·m. For example, 1.7 becomes
        // 1.7e-8.
        table[i] = {materialNames[i], static_cast<double>(ro[i]) * units::ohmMetresPerMicroOhmCm};
    }
    return table;
}

constexpr std::array<std::string_view, finishCount> finishNames{
    "milling", "extrusion", "grinding", "polished", "smooth"};

std::array<Finish, finishCount> makeFinishTable() {
    std::array<Finish, finishCount> table{};
    for (std::size_t i = 0; i < finishCount; ++i) {
        // The table is in µin, and multiplying by 2.54e-8 gives metres. For example, 32 becomes
        // 8.128e-7.
        table[i] = {finishNames[i], static_cast<double>(rough[i]) * units::metresPerMicroInch};
    }
    return table;
}

// Built once, before main, from the model's constant tables; read-only after.
const std::array<StandardSize, sizeCount> sizeTable = makeSizeTable();
// Namespace-scope constants built during static initialisation, which the accessors below expose
// as spans.
const std::array<Material, materialCount> materialTable = makeMaterialTable();
const std::array<Finish, finishCount> finishTable = makeFinishTable();

bool sameName(std::string_view x, std::string_view y) {
    // The four-iterator std::equal returns false when the lengths differ, so only whole names
    // match, in any case. "COPPER" finds "copper", but "copp" finds nothing. The cast to unsigned
    // char keeps std::tolower defined for bytes above 127.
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
    // The default wall combines the resistivity of row defaultResistivityRow and the roughness of
    // row defaultRoughnessRow.
    return {materialTable[defaultResistivityRow].resistivity,
            finishTable[defaultRoughnessRow].roughness};
}

}  // namespace ridgecal
