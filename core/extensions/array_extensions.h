#pragma once
// Routines on built-in arrays of any rank, offered with the library.
#include <cstddef>
#include <type_traits>

namespace Extensions::System::SequentialArray {

struct ArrayExtensions {
  // True when each index lies within its dimension's bounds, one index per dimension.
  template <class T, size_t N, class... Rest>
  static bool IndexInRange(const T (&array)[N], int index, Rest... rest) {
    static_assert(std::rank_v<T> == sizeof...(Rest), "one index per dimension");
    if (index < 0 || static_cast<size_t>(index) >= N) return false;
    if constexpr (sizeof...(Rest) == 0)
      return true;
    else
      return IndexInRange(array[index], rest...);
  }
};

}  // namespace Extensions::System::SequentialArray
