#pragma once
// A small disk that is full: a 1 MB tmpfs mounted on a fresh folder, filled up to its last
// block once the test has put its files on it, and unmounted with them at the end. Mounting
// needs root; `mounted()` says whether it worked.
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace test {

class FullDisk {
 public:
  FullDisk() { mounted_ = mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, "size=1m") == 0; }
  ~FullDisk() {
    if (mounted_) umount2(folder_.path().c_str(), MNT_DETACH);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return folder_.path(); }
  // Writes a filler file until no block is left.
  void fill() const {
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }

 private:
  TempFolder folder_;
  bool mounted_ = false;
};

}  // namespace test
