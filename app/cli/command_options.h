#pragma once
// The command line that doors, doors-driver and doors-check share: options spelled `--name
// VALUE` or `--name=VALUE` (flags take no value), --help and --version on every tool, "unknown
// option X" for anything else that starts with "--", and one rule for --lang: a language the
// content has no texts for is refused with the list of those it has.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

/// One option of a tool. `take` is given the option's value (empty for a flag), stores it and
/// answers why it is wrong, or nothing when it is fine.
struct CommandOption {
    std::string name;  // "--data"
    bool takesValue = true;
    std::function<std::string(const std::string& value)> take;
};

/// A `take` that stores any value in `field` (a text or a path).
template <class Field>
std::function<std::string(const std::string&)> storeIn(Field& field) {
    return [&field](const std::string& value) {
        field = value;
        return std::string();
    };
}

/// What the command line asks of the tool.
enum class CommandRequest { Run, Help, Version };

/// Takes an argument that is not an option (a file, a folder) and answers why it is wrong, or
/// nothing; a tool that takes none passes none.
using TakePositional = std::function<std::string(const std::string& argument)>;

/// Reads `args` (without the program name) by `options`; the request, or why the line is wrong.
std::variant<CommandRequest, std::string> readCommandLine(const std::vector<std::string>& args,
                                                          const std::vector<CommandOption>& options,
                                                          const TakePositional& positional = {});

/// The languages that `content` has texts for (texts/languages.json), English and Vietnamese
/// when it does not say.
std::vector<std::string> supportedLanguages(const std::filesystem::path& content);

/// Nothing when `code` is one of `supported`, else the refusal the tools print.
std::optional<std::string> refuseLanguage(const std::string& code,
                                          const std::vector<std::string>& supported);

/// "PROGRAM VERSION", the answer to --version.
std::string versionLine(const std::string& program);

/// Ends the command line as every tool does: for --help the usage on standard output, for
/// --version the version line, for a wrong line "PROGRAM: WHY" and the usage on standard error.
/// The exit code to leave with (0, or 2 for a wrong line), or nothing when the tool should run.
std::optional<int> answerCommandLine(const std::string& program, const std::string& usage,
                                     const std::variant<CommandRequest, std::string>& read);

}  // namespace app
