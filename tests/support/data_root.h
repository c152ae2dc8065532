#pragma once
// Resources reading the shipped data folder, or a data folder of a test's own.
#include "engine/scene/resources.h"
#include "tests/support/temp_folder.h"

namespace test {

inline engine::Resources shippedResources() {
  engine::Resources resources;
  resources.setDataRoot(GAME_DATA_ROOT);
  return resources;
}

// A temporary folder that resources read as their data folder.
class TempDataRoot : public TempFolder {
 public:
  TempDataRoot() { resources_.setDataRoot(path().string()); }
  const engine::Resources& resources() const { return resources_; }

 private:
  engine::Resources resources_;
};

}  // namespace test
