/*
 * Counts nested write groups so that only the outermost begins and ends the store's group, which
 * is kept only if no level failed.
 */
#include "engine/platform/key_value_store.h"

#include <exception>

namespace engine {

KeyValueStore::WriteGroup::WriteGroup(KeyValueStore& store)
    : store_(&store), exceptionsAtStart_(std::uncaught_exceptions()) {
  store_->enterGroup();
}

KeyValueStore::WriteGroup::WriteGroup(WriteGroup&& other) noexcept
    : store_(other.store_), exceptionsAtStart_(other.exceptionsAtStart_) {
  other.store_ = nullptr;
}

KeyValueStore::WriteGroup::~WriteGroup() {
  // Comparing counts lets a group created during unwinding, starting at 1, still succeed.
  if (store_) store_->leaveGroup(std::uncaught_exceptions() > exceptionsAtStart_);
}

void KeyValueStore::enterGroup() {
  if (groupDepth_++ == 0) {
    groupFailed_ = false;
    beginGroup();
  }
}

void KeyValueStore::leaveGroup(bool failed) {
  groupFailed_ = groupFailed_ || failed;
  if (--groupDepth_ == 0) endGroup(!groupFailed_);
}

}  // namespace engine
