// Options as CLI11 declares, parses and checks them, with the refusals in the
// command line's own words: "--unit cm: must be in or mm". Every option that
// takes a value refuses a missing one and one given twice; a choice is read
// into its enum by a case-insensitive CheckedTransformer; options that may
// not be given together, or that need another, are CLI11's excludes and needs
// with the words that say so registered beside them.
#pragma once

#include <CLI/CLI.hpp>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/usage_error.h"
#include "ridgecal/names.h"

namespace ridgecal::cli {

// A value option's text: kept as typed, for the refusals to echo and for the
// number readers (cli/numbers.h) to read in single or double precision.
CLI::Option* addValueOption(CLI::App& app, const std::string& name, std::string& text, const std::string& help,
                            const std::string& typeName);

// A choice's spelling and the value it stands for (the library's tables).
template <typename T>
using Choice = Spelling<T>;

// "pi, vi or pv".
std::string alternatives(const std::vector<std::string_view>& names);

template <typename T>
std::string_view nameOf(std::span<const Choice<T>> choices, T value) {
    for (const Choice<T>& choice : choices) {
        if (choice.value == value) return choice.name;
    }
    return {};
}

namespace detail {
void refuseRepeatsAndOptions(CLI::App& app, CLI::Option& option);
}

// An option read into `target` from one of `choices`, in any case: "--unit MM".
// Anything else is refused with the choices: "--unit cm: must be in or mm".
template <typename T>
CLI::Option* addChoiceOption(CLI::App& app, const std::string& name, T& target, std::span<const Choice<T>> choices,
                             const std::string& help) {
    std::map<std::string, T> byName;
    std::vector<std::string_view> names;
    std::string typeName;
    for (const Choice<T>& choice : choices) {
        byName.emplace(std::string(choice.name), choice.value);
        names.push_back(choice.name);
        typeName += (typeName.empty() ? "" : "|") + std::string(choice.name);
    }
    const CLI::CheckedTransformer named(byName, CLI::ignore_case);
    const std::string refusal = ": must be " + alternatives(names);
    CLI::Option* option = app.add_option(name, target, help)->type_name(typeName)->option_text(typeName);
    detail::refuseRepeatsAndOptions(app, *option);
    // The transformer gives the enum's number for a name, and passes a number
    // as it stands: only a name is a choice.
    option->transform(CLI::Validator(
        [named, name, refusal](std::string& value) {
            const std::string given = value;
            if (!named(value).empty() || value == given) throw UsageError(name + " " + given + refusal);
            return std::string();
        },
        ""));
    return option;
}

// Which pairs of options may not be given together, and which option needs
// another, with the words of each refusal. CLI11 enforces them; the refusal
// says which pair it found, from the options given.
class OptionRules {
public:
    // `a` and `b` not together; the refusal echoes `echoed` (a or b) and its
    // value: "--resistivity 2: give --material or --resistivity, not both".
    void exclude(CLI::Option* a, CLI::Option* b, const CLI::Option* echoed, std::string reason);
    // `b` must be given with `a`; the refusal is `message` as it stands.
    void need(CLI::Option* a, CLI::Option* b, std::string message);

    // The refusal for the excluded or missing pair among the options given.
    std::string excludesMessage() const;
    std::string needsMessage() const;

private:
    struct Rule {
        const CLI::Option* a;
        const CLI::Option* b;
        const CLI::Option* echoed;
        std::string words;
    };
    std::vector<Rule> excluded_;
    std::vector<Rule> needed_;
};

// The option's value as typed (its first), for a refusal.
std::string givenText(const CLI::Option& option);

}  // namespace ridgecal::cli
