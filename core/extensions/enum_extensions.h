/*
 * Folds any number of flags together with OR in 64 bits, applies them and casts back to the
 * enumeration; the single-flag forms forward to the variadic ones.
 */
#pragma once
// Flag bits of an enumeration, set or cleared as unsigned 64-bit values.
#include <cstdint>

namespace Extensions::System::Enumerations {

struct EnumExtensions {
  template <class E, class... Flags>
  static E SetFlags(E value, Flags... flags) {
    // The 0 closes the fold, so a call without flags returns the value unchanged.
    return static_cast<E>(bits(value) | (bits(flags) | ... | 0));
  }
  template <class E>
  static E SetFlag(E value, E flag) {
    return SetFlags(value, flag);
  }
  template <class E, class... Flags>
  static E ClearFlags(E value, Flags... flags) {
    return static_cast<E>(bits(value) & ~(bits(flags) | ... | 0));
  }
  template <class E>
  static E ClearFlag(E value, E flag) {
    return ClearFlags(value, flag);
  }

 private:
  template <class E>
  static uint64_t bits(E value) {
    return static_cast<uint64_t>(value);
  }
};

}  // namespace Extensions::System::Enumerations
