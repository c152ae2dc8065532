#include "engine/store/key_value_store.h"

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
  if (store_) store_->leaveGroup(std::uncaught_exceptions() > exceptionsAtStart_);
}

void KeyValueStore::enterGroup() {
  if (groupDepth_++ > 0) return;
  groupFailed_ = false;
  // A group that cannot begin writes nothing, rather than each write on its own.
  writeFailure_ = beginGroup();
}

void KeyValueStore::leaveGroup(bool failed) {
  groupFailed_ = groupFailed_ || failed;
  if (--groupDepth_ > 0) return;
  std::optional<SaveFailure> ended = endGroup(!groupFailed_ && !writeFailure_);
  if (writeFailure_) ended = std::move(writeFailure_);
  writeFailure_.reset();
  // A group left by an exception says nothing about the store.
  if (!failed || ended) lastFailure_ = std::move(ended);
}

void KeyValueStore::writeDone(std::optional<SaveFailure> failure) {
  if (groupDepth_ == 0) {
    lastFailure_ = std::move(failure);
    return;
  }
  if (failure && !writeFailure_) writeFailure_ = std::move(failure);
}

}  // namespace engine
