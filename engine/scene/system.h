#pragma once
// A system is an engine service that takes part in the frame: physics after the fixed
// behaviour steps, animation after the routines, rendering after the late steps.
namespace engine {

class Scene;

class System {
 public:
  virtual ~System() = default;
  virtual void fixedStep(float dt) { (void)dt; }
  virtual void animate(float dt) { (void)dt; }
  virtual void render() {}
  // Before a scene's builder runs, the old scene gone: settings a scene makes start afresh.
  virtual void sceneLoading() {}
  virtual void sceneLoaded(Scene& scene) { (void)scene; }
};

}  // namespace engine
