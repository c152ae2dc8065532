#pragma once
// JSON documents whose members keep the order they were added in (the library's ordered
// JSON), and their compact text as the store keeps it: texts escaped by the library, with
// invalid UTF-8 replaced. The numbers of the text are our own: the library's dump writes whole
// floats as "1.0" and fixed forms where the shortest is scientific ("0.0001" for "1e-04"),
// which would change the stored text of every save; here they are std::to_chars's shortest.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::json {

using OrderedJson = nlohmann::ordered_json;

// The double that a float's shortest text reads as. A document holds floats so: its text
// is then the float's shortest text, which reads back to the float bit for bit.
double asShortestDouble(float f);
// NaN and infinities, which JSON cannot hold, are written as null.
std::string compactText(const OrderedJson& document);

// The compact text of single values, appended as compactText writes them, for writers that
// need no document (json_record.h).
void appendCompactText(std::string& out, const OrderedJson& document);
void appendNumber(std::string& out, double v);
void appendInteger(std::string& out, int64_t v);
void appendText(std::string& out, std::string_view text);
// True when the library writes the text between its quotes as it stands and reads it back so:
// printable ASCII but the quote and the backslash, and well-formed UTF-8 beyond ASCII.
bool isPlainText(std::string_view text);

}  // namespace engine::json
