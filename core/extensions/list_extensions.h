#pragma once
// Routines on collections and lists. MiddleItem serves the swipe gestures; the rest is
// offered with the library. Random choices draw from the given source (the game's by default).
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/random.h"
#include "engine/scene/world.h"

namespace Extensions::System::Colections {

struct ICollectionExtensions {
  template <class Collection>
  static bool IsEmpty(const Collection& collection) {
    return std::size(collection) == 0;
  }
};

struct IListExtensions {
  // Element Count/2 of two or more, the only one of one, a default value of none.
  template <class T>
  static T MiddleItem(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[list.size() / 2];
  }

  template <class T>
  static bool IndexInRange(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
  }

  // Nothing unless both indices are in range.
  template <class T>
  static void Move(std::vector<T>& list, int fromIndex, int toIndex) {
    if (!IndexInRange(list, fromIndex) || !IndexInRange(list, toIndex)) return;
    T item = std::move(list[fromIndex]);
    list.erase(list.begin() + fromIndex);
    list.insert(list.begin() + toIndex, std::move(item));
  }

  // Nothing unless both indices are in range.
  template <class T>
  static void Swap(std::vector<T>& list, int i, int j) {
    if (IndexInRange(list, i) && IndexInRange(list, j)) std::swap(list[i], list[j]);
  }

  // 0 to Count - 1; 0 for an empty list.
  template <class T>
  static int RandomIndex(const std::vector<T>& list, engine::Random& random = engine::world().random()) {
    return random.range(0, static_cast<int>(list.size()));
  }

  template <class T>
  static std::optional<T> RandomItem(const std::vector<T>& list, engine::Random& random = engine::world().random()) {
    if (list.empty()) return std::nullopt;
    return list[RandomIndex(list, random)];
  }

  // Removes and gives a random element; nothing for an empty list.
  template <class T>
  static std::optional<T> PullRandomItem(std::vector<T>& list, engine::Random& random = engine::world().random()) {
    if (list.empty()) return std::nullopt;
    const int index = RandomIndex(list, random);
    T item = std::move(list[index]);
    list.erase(list.begin() + index);
    return item;
  }

  // Fisher-Yates: each position from the last down to the second is exchanged with a
  // random position at or before it.
  template <class T>
  static void Shuffle(std::vector<T>& list, engine::Random& random = engine::world().random()) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) std::swap(list[i], list[random.range(0, i + 1)]);
  }
};

}  // namespace Extensions::System::Colections
