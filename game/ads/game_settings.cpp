/*
 * Turns one JSON text from the engine's content into a GameSettings value. The text is parsed
 * once, then each value is fetched on its own through a SettingsReader, so a bad entry costs only
 * itself and the rest is still read. The reader's helpers share nothing but the engine, whose log
 * they write to.
 */
#include "game/ads/game_settings.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace game {

namespace {

constexpr const char* kSettingsPath = "settings";

// Holds the engine by reference, so a reader must not outlive it.
class SettingsReader {
  public:
    explicit SettingsReader(rt::Engine& engine) : engine_(engine) {}

    void log(const std::string& line) const {
        engine_.services().log().write(std::string("settings: ") + line);
    }

    /// The object under `key` of `parent`, or an empty object (and a log line).
    const nlohmann::json& section(const nlohmann::json& parent, const char* key) const {
        // Static because a reference to it is returned. Lookups in it find nothing, so a missing
        // "ads" object logs six lines: one for the section and one for each of its five keys.
        static const nlohmann::json empty = nlohmann::json::object();
        auto it = parent.find(key);
        if (it != parent.end() && it->is_object()) return *it;
        log(std::string("\"") + key + "\" is missing or not an object");
        return empty;
    }

    std::string text(const nlohmann::json& parent, const char* section, const char* key) const {
        auto it = parent.find(key);
        if (it != parent.end() && it->is_string()) return it->get<std::string>();
        log(std::string("\"") + section + "." + key + "\" is missing or not a text");
        return {};
    }

    std::optional<int> seconds(const nlohmann::json& parent, const char* section,
                               const char* key) const {
        auto it = parent.find(key);
        // 240 passes, while 240.0 and "240" do not. The value is read as long long and
        // range-checked first, so the narrowing to int cannot overflow.
        if (it != parent.end() && it->is_number_integer()) {
            const auto value = it->get<long long>();
            if (value >= 0 && value <= 1'000'000'000) return static_cast<int>(value);
        }
        log(std::string("\"") + section + "." + key +
            "\" is missing or not a whole number of seconds, 0 or more");
        return std::nullopt;
    }

  private:
    rt::Engine& engine_;
};

}  // namespace

GameSettings readGameSettings(rt::Engine& engine) {
    SettingsReader reader(engine);
    GameSettings out;
    const auto fileText = engine.content().text(kSettingsPath);
    if (!fileText) {
        reader.log("no settings file \"settings.json\" in the content");
        return out;
    }
    // With exceptions off, bad syntax yields a discarded value, which is no object either; the one
    // check below covers both cases.
    const auto doc = nlohmann::json::parse(*fileText, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) {
        reader.log("\"settings.json\" is not a JSON object");
        return out;
    }
    const nlohmann::json& ads = reader.section(doc, "ads");
    out.ads.ID = reader.text(ads, "ads", "ID");
    out.ads.idFullAdsAndroid = reader.text(ads, "ads", "idFullAdsAndroid");
    out.ads.idRewardAndroid = reader.text(ads, "ads", "idRewardAndroid");
    out.ads.idBannerAndroid = reader.text(ads, "ads", "idBannerAndroid");
    out.ads.delay = reader.seconds(ads, "ads", "delay");
    out.packageIdentifier = reader.text(reader.section(doc, "store"), "store", "packageIdentifier");
    return out;
}

}  // namespace game
