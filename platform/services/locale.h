#pragma once
// The device language as a lower-case code ("en", "vi"). Codes arrive in POSIX or BCP 47 shape
// ("vi_VN.UTF-8", "en-GB") and are cut to the language part; no code, "C" or "POSIX" mean "en".

#include <string>

namespace rt {

class Locale {
  public:
    explicit Locale(const std::string& code = "en") { setLanguage(code); }

    /// The language from LC_ALL, LC_MESSAGES or LANG, the first that is set and not empty.
    static Locale fromEnvironment();

    const std::string& language() const { return language_; }
    void setLanguage(const std::string& code);

  private:
    std::string language_;
};

}  // namespace rt
