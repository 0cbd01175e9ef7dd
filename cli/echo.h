// The inputs of a run as the output repeats them: groups (guide, wall,
// frequencies, options) of named values. JSON writes each group as an object,
// a table writes one line per group.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ridgecal::cli {

struct EchoItem {
    std::string key;  // JSON member name; a table shows it with '_' as a space
    std::variant<std::monostate, float, std::int64_t, std::string> value;
    std::string unit;  // shown after the value; in JSON as "<key>_unit" unless the group's unit
};

struct EchoGroup {
    std::string key;   // "guide"
    std::string unit;  // the unit of its lengths ("in"), JSON "unit"; may be empty
    std::vector<EchoItem> items;

    EchoGroup& add(std::string itemKey, float value, std::string itemUnit = {}) {
        items.push_back({std::move(itemKey), value, std::move(itemUnit)});
        return *this;
    }
    EchoGroup& add(std::string itemKey, std::int64_t value) {
        items.push_back({std::move(itemKey), value, {}});
        return *this;
    }
    EchoGroup& add(std::string itemKey, std::string value) {
        items.push_back({std::move(itemKey), std::move(value), {}});
        return *this;
    }
    EchoGroup& addNull(std::string itemKey) {
        items.push_back({std::move(itemKey), std::monostate{}, {}});
        return *this;
    }
};

using Echo = std::vector<EchoGroup>;

}  // namespace ridgecal::cli
