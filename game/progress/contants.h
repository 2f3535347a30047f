#pragma once
// Contants: the key texts of the stored progress and settings, class-wide and never
// instantiated. The per-room hint flag ("listHint" followed by the room index) has no field and
// is written as a literal where it is used.

#include <string>

namespace game {

class Contants {
  public:
    Contants() = delete;

    static inline const std::string Levels = "Level";         // the current room, 1 … 42
    static inline const std::string LevelLock = "LevelLock";  // the highest unlocked room, 1 … 43
    static inline const std::string sound = "Sound";          // 0 = effects on, 1 = muted
    static inline const std::string music = "Music";          // 0 = music on, 1 = muted
    static inline const std::string rate = "Rate";            // the rating counter
    static inline const std::string numberRate = "NumberRate";  // the rating period, 5 or 10
    static inline const std::string skip = "Skips";             // skips the player holds
    static inline const std::string hint = "Hints";             // hints the player holds
    static inline const std::string listInt = "Int";            // prefix: room N − 1 was skipped
    /// The player's language: 0 (or nothing stored) follows the device; k ≥ 1 is entry k − 1 of
    /// the content's language list.
    static inline const std::string language = "Language";
    /// Prefix: 1 once room N − 1 has been entered (its clue card opens on the first visit).
    static inline const std::string clueSeen = "ClueSeen";
    /// 1 when the player last folded the clue card away, 0 when they opened it.
    static inline const std::string clueFolded = "ClueFolded";
};

}  // namespace game
