/*
 * Reads a text table that says which rooms, meaning folders of code, each room may include from,
 * and holds the quoted includes of source files against it. RoomTable::parse expands groups and
 * gathers faults in errors_ instead of stopping, so look there before relying on the table. roomOf
 * then maps a path to its room, and checkIncludes uses it on both the file and what it includes.
 * For unused permissions, call collectUses on all files with one shared RoomUses first;
 * unusedPermissions compares the table with that sum.
 */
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

// Returns a view into the caller's text, which has to outlive it. Dropping '\r' lets files with
// Windows line ends read the same.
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
    // Also catches a line without a mark, whose name list is empty; past this point `mark` is a
    // valid position.
    if (name.size() != 1) {
      table.errors_.push_back("line " + std::to_string(number) + ": expected \"room: rooms\" or \"group = rooms\"");
      return;
    }
    std::vector<std::string> uses;
    std::vector<Permission> permissions;
    for (const std::string& word : words(line.substr(mark + 1))) {
      // A group has to stand above its first use; before that its name is taken for a room. Groups
      // are stored expanded, so one may be built from earlier ones.
      auto group = groups.find(word);
      const std::vector<std::string> rooms = group == groups.end() ? std::vector<std::string>{word} : group->second;
      uses.insert(uses.end(), rooms.begin(), rooms.end());
      // Keeps the word as written beside its rooms, so unusedPermissions can judge and name a
      // group as a whole.
      permissions.push_back({word, {rooms.begin(), rooms.end()}});
    }
    if (line[mark] == '=') {
      groups[name[0]] = uses;
    } else {
      table.uses_[name[0]].insert(uses.begin(), uses.end());
      auto& written = table.permissions_[name[0]];
      written.insert(written.end(), permissions.begin(), permissions.end());
      table.rooms_.push_back(name[0]);
    }
  });
  // Waits until all lines are read, so a room may name one that is defined further down.
  for (const auto& [room, uses] : table.uses_)
    for (const std::string& used : uses)
      if (!table.uses_.count(used)) table.errors_.push_back(room + " uses " + used + ", which is no room");
  // Longest first, so that roomOf meets a nested room such as "a/b" before "a".
  std::sort(table.rooms_.begin(), table.rooms_.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  return table;
}

// The '/' after the name keeps room "core" from claiming "corex/a.h". A path in no room gives an
// empty string.
std::string RoomTable::roomOf(std::string_view path) const {
  for (const std::string& room : rooms_)
    if (path.size() > room.size() && path.substr(0, room.size()) == room && path[room.size()] == '/') return room;
  return "";
}

// Permissions do not pass on: if a may use b and b may use c, a still needs its own permission for
// c.
bool RoomTable::mayInclude(const std::string& room, const std::string& used) const {
  if (room == used) return true;
  auto found = uses_.find(room);
  return found != uses_.end() && found->second.count(used);
}

// An empty result means there is no loop. A list need not name them all, since a finished room is
// not entered again by another way.
std::vector<std::string> RoomTable::cycles() const {
  // Depth first along the permissions; a permission back to a room still on the path closes
  // a loop, which is that stretch of the path.
  std::vector<std::string> found;
  std::set<std::string> done;
  std::vector<std::string> path;
  // A lambda cannot name itself, so it is handed in as `self`; the recursion also needs the return
  // type written out.
  auto visit = [&](auto& self, const std::string& room) -> void {
    path.push_back(room);
    auto uses = uses_.find(room);
    if (uses != uses_.end())
      for (const std::string& used : uses->second) {
        if (used == room || done.count(used)) continue;
        auto onPath = std::find(path.begin(), path.end(), used);
        if (onPath != path.end()) {
          std::string loop;
          for (auto it = onPath; it != path.end(); ++it) loop += *it + " -> ";
          found.push_back(loop + used);
        } else {
          self(self, used);
        }
      }
    path.pop_back();
    // Marked when leaving, not on entry: a room on the path that was already done would be skipped
    // above, and no loop would be found.
    done.insert(room);
  };
  for (const auto& entry : uses_)
    if (!done.count(entry.first)) visit(visit, entry.first);
  return found;
}

std::string IncludeViolation::message() const {
  return file + ":" + std::to_string(line) + ": includes \"" + included + "\", which its room may not use";
}

namespace {

// Calls `visit` with every quoted include of `text` and its line number.
template <typename Visit>
void forEachInclude(std::string_view text, Visit visit) {
  forEachLine(text, [&](std::string_view line, int number) {
    // substr is fine on an empty line, where front() would not be. Blanks around the '#' and the
    // word are allowed; includes in angle brackets are passed over.
    if (line.substr(0, 1) != "#") return;
    line = trimmed(line.substr(1));
    if (line.substr(0, 7) != "include") return;
    line = trimmed(line.substr(7));
    if (line.size() < 2 || line.front() != '"') return;
    const size_t close = line.find('"', 1);
    if (close == std::string_view::npos) return;
    visit(std::string(line.substr(1, close - 1)), number);
  });
}

}  // namespace

std::vector<IncludeViolation> checkIncludes(const RoomTable& table, const std::string& path, std::string_view text) {
  std::vector<IncludeViolation> found;
  const std::string room = table.roomOf(path);
  if (room.empty()) return found;
  // Folders that hold code but are no room a game file may reach.
  static const char* kOutside[] = {"tests/", "bench/", "tools/"};
  forEachInclude(text, [&](const std::string& included, int number) {
    const std::string used = table.roomOf(included);
    const bool outside = std::any_of(std::begin(kOutside), std::end(kOutside),
                                     [&](const char* prefix) { return included.rfind(prefix, 0) == 0; });
    // These folders are tested by prefix, since a path without a room is otherwise let through, as
    // a bare file name is.
    if (outside || (!used.empty() && !table.mayInclude(room, used))) found.push_back({path, number, included});
  });
  return found;
}

// Adds to `uses` without clearing it. A room's own headers are left out, as they need no
// permission.
void collectUses(const RoomTable& table, const std::string& path, std::string_view text, RoomUses& uses) {
  const std::string room = table.roomOf(path);
  if (room.empty()) return;
  forEachInclude(text, [&](const std::string& included, int) {
    const std::string used = table.roomOf(included);
    if (!used.empty() && used != room) uses[room].insert(used);
  });
}

std::vector<std::string> unusedPermissions(const RoomTable& table, const RoomUses& uses) {
  std::vector<std::string> found;
  static const std::set<std::string> kNone;
  for (const auto& [room, permissions] : table.permissions()) {
    auto usedByRoom = uses.find(room);
    const std::set<std::string>& used = usedByRoom == uses.end() ? kNone : usedByRoom->second;
    // One used room is enough to keep a whole group; a group with no rooms is always reported.
    for (const RoomTable::Permission& permission : permissions)
      if (std::none_of(permission.rooms.begin(), permission.rooms.end(),
                       [&](const std::string& r) { return used.count(r); }))
        found.push_back(room + ": " + permission.written);
  }
  return found;
}

}  // namespace test
