#pragma once
// The game's settings: the advertising identifiers and interval and the store package
// identifier. They live in one content file, the text resource "settings" (settings.json), and
// nowhere in the code:
//
//   {
//     "ads": {"ID": "", "idFullAdsAndroid": "", "idRewardAndroid": "", "idBannerAndroid": "",
//             "delay": 240},
//     "store": {"packageIdentifier": "com.example.game"}
//   }
//
// Empty identifiers are valid (the house-ad service loads whatever the unit id).

#include <optional>
#include <string>

namespace rt {
class Engine;
}

namespace game {

struct AdSettings {
    std::string ID;  // the app identifier given to the advertising service
    std::string idFullAdsAndroid;
    std::string idRewardAndroid;
    std::string idBannerAndroid;
    /// The minimum interval between two full-screen advertisements in seconds; nothing when the
    /// file lacks it or holds no whole number of 0 or more.
    std::optional<int> delay;
};

struct GameSettings {
    AdSettings ads;
    std::string packageIdentifier;  // the app's page in the platform's app store
};

/// Reads the settings file of the engine's content. A missing or malformed file, and a key that
/// is missing or of the wrong type, leave that value empty and write a log line naming the file
/// and the key.
GameSettings readGameSettings(rt::Engine& engine);

}  // namespace game
