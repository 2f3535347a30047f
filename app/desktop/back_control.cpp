#include "app/desktop/back_control.h"

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace app {

bool pressBack(rt::Engine& engine) {
    // In order of preference; within one group the top-most (drawn last) control wins.
    static const std::vector<std::vector<std::string>> groups{
        {"resume", "Cancel", "CancelSkip", "Close", "CloseRate"},
        {"back"},
        {"Pause"},
    };
    const std::vector<rt::Node*> buttons = engine.pressableButtons();
    for (const auto& names : groups)
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
            for (const std::string& name : names)
                if ((*it)->name == name) return engine.press(**it);
    return false;
}

}  // namespace app
