#pragma once
// Checks of outside addresses before anything is fetched or opened.
#include <string>
#include <string_view>

namespace engine {

enum class AddressUse {
  Download,  // https only; plain http only to this machine (127.0.0.1, ::1, localhost)
  Link,      // http or https, any host
};

// True when the address may be used; otherwise `why` says what is wrong with it.
bool addressAllowed(std::string_view address, AddressUse use, std::string& why);

}  // namespace engine
