/*
 * Helpers behind the option declarations. alternatives joins names for messages, and
 * refuseRepeatsAndOptions attaches a check that refuses a repeated option or an option name taken
 * as a value. OptionRules registers each exclude or need with CLI11 and keeps its words beside it.
 * After CLI11 refuses, excludesMessage or needsMessage scans those records against the options
 * actually given to return the matching words.
 */
#include "cli/options.h"

namespace ridgecal::cli {

std::string alternatives(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // {"pi","vi","pv"} gives "pi, vi or pv"; two names give "a or b", one gives it alone, and
        // none gives "".
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

void detail::refuseRepeatsAndOptions(CLI::App& app, CLI::Option& option) {
    // CLI11 takes the next argument as the value whatever it is: "--from --to
    // 18" gives --from the value "--to". An option's name is never a value.
    const CLI::App* owner = &app;
    const CLI::Option* self = &option;
    // The lambda keeps pointers to the app and the option, so both must outlive parsing. Returning
    // an empty string accepts the value. Any value starting with "--" is refused even if no such
    // option exists.
    option.check(CLI::Validator(
        [owner, self](std::string& value) {
            const std::string name = self->get_name();
            if (self->count() > 1) throw UsageError(name + ": given more than once");
            if (value.starts_with("--") || owner->get_option_no_throw(value) != nullptr) {
                throw UsageError(name + ": missing value (" + value + " is an option)");
            }
            return std::string();
        },
        ""));
}

CLI::Option* addValueOption(CLI::App& app, const std::string& name, std::string& text, const std::string& help,
                            const std::string& typeName) {
    // The option text alone: the help says in words which options exclude or need each other.
    CLI::Option* option = app.add_option(name, text, help)->type_name(typeName)->option_text(typeName);
    detail::refuseRepeatsAndOptions(app, *option);
    return option;
}

// The first value as typed, or an empty string if the option was not given.
std::string givenText(const CLI::Option& option) {
    return option.results().empty() ? std::string() : option.results().front();
}

void OptionRules::exclude(CLI::Option* a, CLI::Option* b, const CLI::Option* echoed, std::string reason) {
    // CLI11 does the refusing; the record only supplies the words. `echoed` must be non-null,
    // since excludesMessage reads its name.
    a->excludes(b);
    excluded_.push_back({a, b, echoed, std::move(reason)});
}

void OptionRules::need(CLI::Option* a, CLI::Option* b, std::string message) {
    a->needs(b);
    // No echoed option: needsMessage returns the words as they stand.
    needed_.push_back({a, b, nullptr, std::move(message)});
}

std::string OptionRules::excludesMessage() const {
    for (const Rule& rule : excluded_) {
        // The first registered pair with both options given wins; the generic words remain only if
        // no record matches.
        if (rule.a->count() > 0 && rule.b->count() > 0) {
            return rule.echoed->get_name() + " " + givenText(*rule.echoed) + ": " + rule.words;
        }
    }
    return "options given together that exclude each other";
}

std::string OptionRules::needsMessage() const {
    for (const Rule& rule : needed_) {
        // The first registered rule whose `a` was given without its `b`.
        if (rule.a->count() > 0 && rule.b->count() == 0) return rule.words;
    }
    return "an option is given without one it needs";
}

}  // namespace ridgecal::cli
