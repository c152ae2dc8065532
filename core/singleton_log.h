#pragma once
// The log lines of the singleton lookup, kept out of the template so its header stays small.
#include <string>
#include <typeinfo>

namespace singleton_log {

// "GameManager" for the class GameManager.
std::string typeName(const std::type_info& type);

void quitting(const std::type_info& type);
void duplicates(const std::type_info& type);
void noAttribute(const std::type_info& type);
void emptyTemplateName(const std::type_info& type);
void templateNotFound(const std::string& templateName, const std::type_info& type);
void componentAdded(const std::type_info& type, const std::string& templateName);
void noWorld(const std::type_info& type);

}  // namespace singleton_log
