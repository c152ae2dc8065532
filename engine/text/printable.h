#pragma once
// Text from outside (a script line, a file name) made safe to print in a message: control
// bytes show as \xNN, so they can neither hide part of the message nor drive the terminal.
#include <string>
#include <string_view>

namespace engine {

std::string printable(std::string_view text);

}  // namespace engine
