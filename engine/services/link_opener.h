#pragma once
// Opening an outside link in the system's browser or store. Only http and https
// addresses are opened; anything else is refused with a log line.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // True when the address was handed on.
  bool open(std::string_view address);

 protected:
  virtual bool launch(const std::string& address) = 0;
};

// Hands the address to the system through SDL_OpenURL, which on a phone asks the system
// and on the desktop starts xdg-open (found on PATH) with the address as its one argument,
// without a shell, and does not wait for it.
class DesktopLinkOpener final : public LinkOpener {
 private:
  bool launch(const std::string& address) override;
};

// Remembers what it was asked to open (tests).
class RecordingLinkOpener final : public LinkOpener {
 public:
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  bool launch(const std::string& address) override {
    opened_.push_back(address);
    return true;
  }
  std::vector<std::string> opened_;
};

}  // namespace engine
