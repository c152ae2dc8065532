#pragma once
// The persistent store of integers and texts under text keys. Every write reaches the
// store at once; a group gathers many writes into one all-or-nothing save:
//   { auto group = store.group(); store.setString(...); ... }  // saved here
// Groups opened inside a group join it; the outermost one saves. A group left by an
// exception saves nothing of what was written inside it, and neither does a group in which
// a write failed: the writes after the failed one are skipped, and the previous save stays.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyValueStore {
 public:
  class WriteGroup {
   public:
    explicit WriteGroup(KeyValueStore& store);
    ~WriteGroup();
    WriteGroup(WriteGroup&& other) noexcept;
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;
    WriteGroup& operator=(WriteGroup&&) = delete;

   private:
    KeyValueStore* store_;
    int exceptionsAtStart_;
  };

  // Why a save did not reach the store.
  struct SaveFailure {
    enum class Cause { Full, ReadOnly, Other };
    Cause cause = Cause::Other;
    std::string detail;  // the store's own words, for the log
  };

  virtual ~KeyValueStore() = default;

  virtual bool hasKey(std::string_view key) const = 0;
  // A value reads as the type asked for where it holds one: an integer as its decimal text,
  // a text that is a decimal integer within int's range (wholeNumber) as that integer.
  // Anything else reads as missing.
  virtual int getInt(std::string_view key, int fallback = 0) const = 0;
  virtual std::string getString(std::string_view key, std::string_view fallback = "") const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual void deleteKey(std::string_view key) = 0;
  virtual void deleteAll() = 0;
  // Every key, in no particular order.
  virtual std::vector<std::string> keys() const = 0;

  [[nodiscard]] WriteGroup group() { return WriteGroup(*this); }
  bool inGroup() const { return groupDepth_ > 0; }
  // Why the last save (a write outside a group, or a whole group) failed; nothing when it
  // reached the store.
  const std::optional<SaveFailure>& lastSaveFailure() const { return lastFailure_; }

 protected:
  // Called for the outermost group only; each answers why it failed, or nothing.
  virtual std::optional<SaveFailure> beginGroup() = 0;
  virtual std::optional<SaveFailure> endGroup(bool keep) = 0;
  // Implementations report each write's outcome, and skip writes while this is true.
  void writeDone(std::optional<SaveFailure> failure);
  bool skippingWrites() const { return groupDepth_ > 0 && writeFailure_.has_value(); }

 private:
  void enterGroup();
  void leaveGroup(bool failed);
  int groupDepth_ = 0;
  bool groupFailed_ = false;
  std::optional<SaveFailure> writeFailure_;  // the first failed write of the open group
  std::optional<SaveFailure> lastFailure_;
};

}  // namespace engine
