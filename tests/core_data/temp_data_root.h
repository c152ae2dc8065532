#pragma once
// A data folder of its own for one test, removed afterwards, with resources reading from it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/resources.h"

namespace core_test {

class TempDataRoot {
 public:
  TempDataRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "core_data_XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    resources_.setDataRoot(path_.string());
  }
  ~TempDataRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDataRoot(const TempDataRoot&) = delete;
  TempDataRoot& operator=(const TempDataRoot&) = delete;

  void write(const std::string& fileName, const std::string& text) const {
    std::ofstream(path_ / fileName, std::ios::binary) << text;
  }
  const engine::Resources& resources() const { return resources_; }

 private:
  std::filesystem::path path_;
  engine::Resources resources_;
};

// Resources reading the shipped data folder.
inline engine::Resources shippedResources() {
  engine::Resources resources;
  resources.setDataRoot(GAME_DATA_ROOT);
  return resources;
}

}  // namespace core_test
