#pragma once
// A world and a journal of lifecycle calls, for the scene module's tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "tests/support/world_test.h"

namespace test {

using Journal = std::vector<std::string>;

// Writes every lifecycle call into the journal as "<name>.<call>".
class Recorder : public engine::Behaviour {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"); }
  void onFrame() override {
    if (noteFrames) note("frame");
  }
  void onLateFrame() override {
    if (noteFrames) note("late");
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
  void onQuit() override { note("quit"); }
  void note(const std::string& what) { journal_.push_back(name_ + "." + what); }
  bool noteFrames = false;

 private:
  Journal& journal_;
  std::string name_;
};

class SceneTest : public WorldTest {
 protected:
  Recorder& recorded(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::create(name, parent).addComponent<Recorder>(journal, name);
  }

  Journal journal;  // outlives the world, whose teardown still writes to it
};

}  // namespace test
