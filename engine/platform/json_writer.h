#pragma once
// Writes compact JSON text: members in the order they are given, floats in their shortest
// form that reads back to the same bits, texts escaped with invalid UTF-8 replaced.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
 public:
  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // The name of the next member of the open object.
  void key(std::string_view name);
  void value(bool v);
  void value(int64_t v);
  void value(double v);  // NaN and infinities, which JSON cannot hold, are written as null
  void value(float v);
  void value(std::string_view v);
  const std::string& text() const { return out_; }

 private:
  void separate();
  std::string out_;
  std::vector<bool> empty_;  // per open object or array: nothing written in it yet
  bool afterKey_ = false;
};

}  // namespace engine
