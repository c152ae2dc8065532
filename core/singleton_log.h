#pragma once
// The log lines of the singleton lookup, kept out of the template so its header stays small.
#include <string>
#include <typeinfo>

namespace singleton_log {

// "GameManager" for the class GameManager.
std::string typeName(const std::type_info& type);

void quitting(const std::string& type);
void duplicates(const std::string& type);
void noAttribute(const std::string& type);
void emptyTemplateName(const std::string& type);
void templateNotFound(const std::string& templateName, const std::string& type);
void componentAdded(const std::string& type, const std::string& templateName);
void noWorld(const std::string& type);

}  // namespace singleton_log
