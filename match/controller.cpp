#include "match/controller.h"

#include "match/con.h"

void Controller::onCreate() {
  con::sim = sim;
  con::sfx = sfx;
}

void Controller::onDestroy() {
  // Only what this scene published: a scene built since then keeps its own.
  if (con::sim == sim.get()) con::sim.reset();
  if (con::sfx == sfx.get()) con::sfx.reset();
}
