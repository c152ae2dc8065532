#include "engine/base/log.h"

#include <iostream>
#include <mutex>

namespace engine {

namespace {
LogCapture* activeCapture = nullptr;
std::mutex logMutex;  // worker threads (downloads) log too

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info: ";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

namespace log {
void write(LogLevel level, std::string_view text) {
  std::lock_guard lock(logMutex);
  if (activeCapture) {
    activeCapture->lines_.push_back({level, std::string(text)});
    return;
  }
  std::cerr << prefix(level) << text << '\n';
  // A line that could not be written (a closed pipe, a full disk) is lost alone; the game
  // goes on and the next line is tried again.
  if (!std::cerr) std::cerr.clear();
}
void info(std::string_view text) { write(LogLevel::Info, text); }
void warning(std::string_view text) { write(LogLevel::Warning, text); }
void error(std::string_view text) { write(LogLevel::Error, text); }
}  // namespace log

LogCapture::LogCapture() {
  std::lock_guard lock(logMutex);
  previous_ = activeCapture;
  activeCapture = this;
}

LogCapture::~LogCapture() {
  std::lock_guard lock(logMutex);
  activeCapture = previous_;
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
  for (auto& l : lines_)
    if (l.level == level && l.text.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::contains(std::string_view text) const {
  for (auto& l : lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
