#include "room_table.h"

#include <algorithm>
#include <sstream>

namespace test {

namespace {

std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Calls `visit` with each line, trimmed, and its number from 1.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
  int number = 0;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    visit(trimmed(text.substr(start, end - start)), ++number);
    start = end + 1;
  }
}

}  // namespace

RoomTable RoomTable::parse(std::string_view text) {
  RoomTable table;
  std::map<std::string, std::vector<std::string>> groups;
  forEachLine(text, [&](std::string_view line, int number) {
    if (line.empty() || line.front() == '#') return;
    const size_t mark = line.find_first_of(":=");
    const std::vector<std::string> name =
        mark == std::string_view::npos ? std::vector<std::string>{} : words(line.substr(0, mark));
    if (name.size() != 1) {
      table.errors_.push_back("line " + std::to_string(number) + ": expected \"room: rooms\" or \"group = rooms\"");
      return;
    }
    std::vector<std::string> uses;
    for (const std::string& word : words(line.substr(mark + 1))) {
      auto group = groups.find(word);
      if (group == groups.end())
        uses.push_back(word);
      else
        uses.insert(uses.end(), group->second.begin(), group->second.end());
    }
    if (line[mark] == '=') {
      groups[name[0]] = uses;
    } else {
      table.uses_[name[0]].insert(uses.begin(), uses.end());
      table.rooms_.push_back(name[0]);
    }
  });
  for (const auto& [room, uses] : table.uses_)
    for (const std::string& used : uses)
      if (!table.uses_.count(used)) table.errors_.push_back(room + " uses " + used + ", which is no room");
  std::sort(table.rooms_.begin(), table.rooms_.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  return table;
}

std::string RoomTable::roomOf(std::string_view path) const {
  for (const std::string& room : rooms_)
    if (path.size() > room.size() && path.substr(0, room.size()) == room && path[room.size()] == '/') return room;
  return "";
}

bool RoomTable::mayInclude(const std::string& room, const std::string& used) const {
  if (room == used) return true;
  auto found = uses_.find(room);
  return found != uses_.end() && found->second.count(used);
}

std::string IncludeViolation::message() const {
  return file + ":" + std::to_string(line) + ": includes \"" + included + "\", which its room may not use";
}

std::vector<IncludeViolation> checkIncludes(const RoomTable& table, const std::string& path, std::string_view text) {
  std::vector<IncludeViolation> found;
  const std::string room = table.roomOf(path);
  if (room.empty()) return found;
  // Folders that hold code but are no room a game file may reach.
  static const char* kOutside[] = {"tests/", "bench/", "tools/"};
  forEachLine(text, [&](std::string_view line, int number) {
    if (line.substr(0, 1) != "#") return;
    line = trimmed(line.substr(1));
    if (line.substr(0, 7) != "include") return;
    line = trimmed(line.substr(7));
    if (line.size() < 2 || line.front() != '"') return;
    const size_t close = line.find('"', 1);
    if (close == std::string_view::npos) return;
    const std::string included(line.substr(1, close - 1));
    const std::string used = table.roomOf(included);
    const bool outside = std::any_of(std::begin(kOutside), std::end(kOutside),
                                     [&](const char* prefix) { return included.rfind(prefix, 0) == 0; });
    if (outside || (!used.empty() && !table.mayInclude(room, used))) found.push_back({path, number, included});
  });
  return found;
}

}  // namespace test
