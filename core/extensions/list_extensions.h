#pragma once
// Routines on lists.
#include <vector>

namespace Extensions::System::Colections {

struct IListExtensions {
  // Element Count/2 of two or more, the only one of one, a default value of none.
  template <class T>
  static T MiddleItem(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[list.size() / 2];
  }
};

}  // namespace Extensions::System::Colections
