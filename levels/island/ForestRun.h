#pragma once
#include <memory>

namespace Vorlund::Stick {
class VorProperty;
}

namespace Vorlund::Brackwater::Level {

inline constexpr const char* FOREST_RUNNING = "ForestRunning";

// The hand-over of a jungle board's last action: hides the case window and opens the running
// popup over it. The board's delayed navigation still fires and closes both.
void RunIntoForest(std::shared_ptr<Stick::VorProperty> properties = nullptr);

}  // namespace Vorlund::Brackwater::Level
