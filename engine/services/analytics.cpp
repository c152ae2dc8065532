/*
 * Writes each event as one line of compact JSON to a file that the constructor opens for
 * appending. The open descriptor or the refusal stays in out_, which send checks before it writes,
 * and both kinds of failure share one flag that limits the warnings.
 */
#include "engine/services/analytics.h"

#include "engine/services/clock.h"
#include "engine/services/json_text.h"
#include "engine/base/log.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, const Clock& clock)
    : file_(std::move(file)), clock_(clock), out_(openRegularFile(file_, FileUse::Append)) {
  if (const auto* refused = std::get_if<FileReadError>(&out_)) {
    failureLogged_ = true;
    log::warning("analytics: " + refused->message + "; events are not recorded");
  }
}

void JsonLinesAnalytics::send(const AnalyticsEvent& event) {
  json::OrderedJson line = json::OrderedJson::object();
  line.emplace("time", clock_.universalNow().toText());
  line.emplace("event", event.name);
  if (!event.parameters.empty()) {
    json::OrderedJson parameters = json::OrderedJson::object();
    for (const AnalyticsParameter& p : event.parameters)
      std::visit(
          [&](const auto& v) {
            // 0.1f widened plainly to double would print as 0.10000000149011612, so floats take
            // their own conversion.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
              parameters[p.name] = json::asShortestDouble(v);
            else
              parameters[p.name] = v;
          },
          p.value);
    line.emplace("parameters", std::move(parameters));
  }
  const auto* out = std::get_if<FileDescriptor>(&out_);
  // Writing is tried again after a failed write; the flag only silences the repeated warning.
  if (out && !writeAll(*out, json::compactText(line) + '\n') && !failureLogged_) {
    failureLogged_ = true;
    log::warning("analytics: cannot write " + file_.string() + "; events are not recorded");
  }
}

}  // namespace engine
