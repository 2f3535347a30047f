#pragma once
// LateLog: a log sink for the parts made before the game's log exists (the link opener and the
// mixer go into the services and the host that own the log). Lines go to standard error until
// the log is attached, then into it.

#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "platform/services/log.h"

namespace app {

class LateLog {
  public:
    void attach(rt::Log& log) { *target_ = &log; }
    /// A sink that writes to the attached log (or standard error before); it may outlive this.
    std::function<void(const std::string&)> sink() const {
        return [target = target_](const std::string& line) {
            if (*target)
                (*target)->write(line);
            else
                std::cerr << line << '\n';
        };
    }

  private:
    std::shared_ptr<rt::Log*> target_ = std::make_shared<rt::Log*>(nullptr);
};

}  // namespace app
