#pragma once
// The room table (cmake/rooms.txt) and the check of a source file's includes against it: the
// house rule that a room includes only the rooms the table lets it use.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class RoomTable {
 public:
  // Parses the table's text; a line it cannot read is kept in errors() rather than skipped.
  static RoomTable parse(std::string_view text);

  const std::vector<std::string>& errors() const { return errors_; }
  // Every room the table names, longest first, so "engine/ui" is tried before "engine".
  const std::vector<std::string>& rooms() const { return rooms_; }
  // The room a path of the source tree ("engine/ui/text.h") belongs to, or "" for none.
  std::string roomOf(std::string_view path) const;
  bool mayInclude(const std::string& room, const std::string& used) const;
  // Loops of rooms that may include one another, each as "a -> b -> a", at least one through
  // every tangle of rooms; none in a table whose rooms stand one on another.
  std::vector<std::string> cycles() const;

  // A permission as written on a room's line: one room, or a group of rooms.
  struct Permission {
    std::string written;
    std::set<std::string> rooms;
  };
  const std::map<std::string, std::vector<Permission>>& permissions() const { return permissions_; }

 private:
  std::map<std::string, std::set<std::string>> uses_;
  std::map<std::string, std::vector<Permission>> permissions_;
  std::vector<std::string> rooms_;
  std::vector<std::string> errors_;
};

struct IncludeViolation {
  std::string file;
  int line;
  std::string included;
  std::string message() const;
};

// The includes of `text` (the file at `path`) that reach a room the table does not let the
// file's room use. Includes of outside headers (<...>, or a first folder that is no room) pass.
std::vector<IncludeViolation> checkIncludes(const RoomTable& table, const std::string& path, std::string_view text);

// The rooms each room's files include, its own left out.
using RoomUses = std::map<std::string, std::set<std::string>>;
// Adds the rooms the file at `path` includes to its room's entry in `uses`.
void collectUses(const RoomTable& table, const std::string& path, std::string_view text, RoomUses& uses);
// Each permission no file of its room uses (a group is used when any of its rooms is), as
// "room: permission".
std::vector<std::string> unusedPermissions(const RoomTable& table, const RoomUses& uses);

}  // namespace test
