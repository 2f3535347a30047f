/*
 * Turns a tool's arguments into a request or a reason for refusal, and that into output and an
 * exit code. readCommandLine runs from left to right and stores values through each option's take
 * as it goes, so those before a mistake are already stored when it returns. answerCommandLine
 * works on its result and gives an exit code only when the tool should stop. The language
 * functions stand apart: one lists the content's languages, the other checks a code against such a
 * list.
 */
#include "app/cli/command_options.h"

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

namespace app {

std::variant<CommandRequest, std::string> readCommandLine(const std::vector<std::string>& args,
                                                          const std::vector<CommandOption>& options,
                                                          const TakePositional& positional) {
    CommandRequest request = CommandRequest::Run;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        // Only a leading "--" or a plain "-h" marks an option, so "-x" goes to positional.
        if (name.rfind("--", 0) != 0 && name != "-h") {
            if (!positional) return "unexpected argument " + name;
            if (std::string why = positional(name); !why.empty()) return why;
            continue;
        }
        std::optional<std::string> value;
        // The split is at the first "=": "--data=a=b" gives --data the value "a=b", and "--data="
        // gives an empty value that still counts as given.
        if (const size_t eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--help" || name == "-h") {
            // Reading goes on, so a mistake later in the line still wins over the help.
            request = CommandRequest::Help;
            continue;
        }
        if (name == "--version") {
            // Help outranks version in either order.
            if (request == CommandRequest::Run) request = CommandRequest::Version;
            continue;
        }
        const CommandOption* option = nullptr;
        for (const CommandOption& o : options)
            if (o.name == name) option = &o;
        if (!option) return "unknown option " + name;
        if (!option->takesValue && value) return name + " takes no value";
        if (option->takesValue && !value) {
            if (i + 1 >= args.size()) return name + " needs a value";
            // The next argument is taken as the value even when it starts with "--".
            value = args[++i];
        }
        if (std::string why = option->take(value.value_or("")); !why.empty()) return why;
    }
    return request;
}

std::vector<std::string> supportedLanguages(const std::filesystem::path& content) {
    std::ifstream in(content / "texts" / "languages.json");
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    if (list.is_object() && list.contains("languages") && list["languages"].is_array())
        for (const auto& code : list["languages"])
            if (code.is_string()) out.push_back(code.get<std::string>());
    // A missing or malformed file parses to a discarded value and ends up here too, as does a list
    // without a single text entry.
    if (out.empty()) out = {"en", "vi"};
    return out;
}

std::optional<std::string> refuseLanguage(const std::string& code,
                                          const std::vector<std::string>& supported) {
    std::string list;
    for (const std::string& s : supported) {
        if (s == code) return std::nullopt;
        list += (list.empty() ? "" : ", ") + s;
    }
    return "unsupported language \"" + code + "\" (supported: " + list + ")";
}

std::string versionLine(const std::string& program) {
    return program + " " DOORS_VERSION;
}

std::optional<int> answerCommandLine(const std::string& program, const std::string& usage,
                                     const std::variant<CommandRequest, std::string>& read) {
    if (const std::string* why = std::get_if<std::string>(&read)) {
        std::cerr << program << ": " << *why << '\n' << usage << '\n';
        return 2;
    }
    switch (std::get<CommandRequest>(read)) {
        case CommandRequest::Help:
            std::cout << usage << '\n';
            return 0;
        case CommandRequest::Version:
            std::cout << versionLine(program) << '\n';
            return 0;
        case CommandRequest::Run:
            break;
    }
    return std::nullopt;
}

}  // namespace app
