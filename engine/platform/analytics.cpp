/*
 * Appends each event to a file as one JSON object on its own line, stamped with the universal time
 * of the given clock, and flushes after each so that written events don't wait in the stream's
 * buffer.
 */
#include "engine/platform/analytics.h"

#include "engine/platform/clock.h"
#include "engine/platform/json_writer.h"
#include "engine/platform/log.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, const Clock& clock)
    : file_(std::move(file)), clock_(clock), out_(file_, std::ios::app) {}

void JsonLinesAnalytics::send(const AnalyticsEvent& event) {
  JsonWriter w;
  w.beginObject();
  w.key("time");
  w.value(std::string_view(clock_.universalNow().toText()));
  w.key("event");
  w.value(std::string_view(event.name));
  if (!event.parameters.empty()) {
    w.key("parameters");
    w.beginObject();
    for (const AnalyticsParameter& p : event.parameters) {
      w.key(p.name);
      std::visit(
          [&](const auto& v) {
            // The stored type picks the JSON form: int and float become numbers, anything else is
            // written as text.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) w.value(int64_t{v});
            else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) w.value(v);
            else w.value(std::string_view(v));
          },
          p.value);
    }
    w.endObject();
  }
  w.endObject();
  out_ << w.text() << '\n';
  out_.flush();
  // The stream's error state is not cleared, so later sends fail too; the flag limits the warning
  // to one.
  if (!out_ && !failureLogged_) {
    failureLogged_ = true;
    log::warning("analytics: cannot write " + file_.string() + "; events are not recorded");
  }
}

}  // namespace engine
