/*
 * Fills the registry it is given: the runtime's own classes first, then the game's, each as a C++
 * type paired with a text name. It keeps no state of its own, and the caller owns the registry. A
 * new behaviour class needs its header included above and one line in the function below.
 */
#include "game/register_classes.h"

#include "game/ads/ads_manager.h"
#include "game/chrome/clue_card.h"
#include "game/menus/language_switch.h"
#include "game/menus/menu.h"
#include "game/menus/menu_manager.h"
#include "game/menus/music_manager.h"
#include "game/menus/progress_summary.h"
#include "game/menus/quit_prompt.h"
#include "game/menus/sound_manager.h"
#include "game/objects/destroy_game_obj.h"
#include "game/objects/element_items.h"
#include "game/objects/items.h"
#include "game/objects/level4.h"
#include "game/objects/level9.h"
#include "game/play/ending.h"
#include "game/play/game_manager.h"
#include "game/progress/level_handler.h"
#include "game/room/map_level.h"
#include "platform/core/class_builder.h"
#include "platform/core/registry.h"

namespace game {

void registerClasses(rt::Registry& registry) {
    rt::registerRuntimeClasses(registry);
    // One line per game class, in subsystem order.
    registry.add<LevelHandler>("LevelHandler");
    // The type and the text are separate arguments, and nothing here ties them together, so
    // renaming a class in C++ leaves its registered name unchanged until the string is edited too.
    registry.add<GameManager>("GameManager");
    registry.add<Ending>("Ending");
    registry.add<MusicManager>("MusicManager");
    registry.add<SoundManager>("SoundManager");
    registry.add<Menu>("Menu");
    registry.add<MenuManager>("MenuManager");
    registry.add<QuitPrompt>("QuitPrompt");
    registry.add<LanguageSwitch>("LanguageSwitch");
    registry.add<ProgressSummary>("ProgressSummary");
    registry.add<MapLevel>("MapLevel");
    registry.add<ClueCard>("ClueCard");
    registry.add<Items>("Items");
    registry.add<ElementItems>("ElementItems");
    registry.add<Level4>("Level4");
    registry.add<Level9>("Level9");
    registry.add<DestroyGameObj>("DestroyGameObj");
    registry.add<AdsManager>("AdsManager");
}

}  // namespace game
