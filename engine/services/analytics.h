#pragma once
// Analytic custom events: a name and, optionally, named parameters of integer, text or
// float type, kept in the order given (a name given twice keeps its last value).
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/file_reading.h"

namespace engine {

class Clock;

using AnalyticsValue = std::variant<int, float, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void send(const AnalyticsEvent& event) = 0;
  void send(std::string_view name) { send(AnalyticsEvent{std::string(name), {}}); }
  void send(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    send(AnalyticsEvent{std::string(name), std::move(parameters)});
  }
};

// Keeps every event for tests to read.
class MemoryAnalytics final : public Analytics {
 public:
  using Analytics::send;
  void send(const AnalyticsEvent& event) override { events_.push_back(event); }
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  void clear() { events_.clear(); }

 private:
  std::vector<AnalyticsEvent> events_;
};

// Appends one JSON object per line: {"time":"2026-05-01 10:00:00","event":"...",
// "parameters":{"Jornada":3}}, time in universal time. A file that cannot be written, or
// something other than a file in its place (a pipe, a device), is logged once; the events
// are then lost, as on a phone without a connection.
class JsonLinesAnalytics final : public Analytics {
 public:
  JsonLinesAnalytics(std::filesystem::path file, const Clock& clock);
  using Analytics::send;
  void send(const AnalyticsEvent& event) override;

 private:
  std::filesystem::path file_;
  const Clock& clock_;
  std::variant<FileDescriptor, FileReadError> out_;
  bool failureLogged_ = false;
};

}  // namespace engine
