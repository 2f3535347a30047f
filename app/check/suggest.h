#pragma once
// "Did you mean": the known name closest to a mistyped one, for the checker's messages.

#include <string>
#include <vector>

namespace rt {
class Registry;
}

namespace app {

/// The candidate closest to `name` by edit distance (case ignored), or empty when none is close
/// enough to be a likely slip: at most a third of the name's characters (and at least one) differ.
std::string nearestName(const std::string& name, const std::vector<std::string>& candidates);

/// " (did you mean \"X\"?)" for `name` among `candidates`, or empty.
std::string didYouMean(const std::string& name, const std::vector<std::string>& candidates);

/// `message` of the content loader with a suggestion added where it names an unknown class,
/// field or handler and the registry knows a close one, or an unknown template path close to
/// one of `templates`.
std::string withSuggestion(const std::string& message, const rt::Registry& registry,
                           const std::vector<std::string>& templates);

}  // namespace app
