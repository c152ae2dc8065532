#pragma once
// The text of --help: the usage, what each option does and the commands of a script.
#include <string>

namespace engine {

std::string appHelp();

}  // namespace engine
