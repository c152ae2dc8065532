#pragma once
// The resource templates of the match scene: the icons its event lists copy beside a line.
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace scenes {

// In the order the event lists take them: substitution and entry, card, goal.
const std::vector<std::string>& matchEventIcons();
void addMatchTemplates(engine::Resources& resources);

}  // namespace scenes
