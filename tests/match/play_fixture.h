#pragma once
// The real match scene, headless, for plays taken as a person takes them: a captain's career
// in the Spanish second division at home, the scene loaded and kicked off, a play of a chosen kind
// handed to the user by scripted draws, and swipes made with the mouse (touch 0) from the
// swipe's start zone to the screen point of a place on the pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "match/colocar_jugadores_campo.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"
#include "match/pelota.h"
#include "match/shoot_gesture_listener.h"
#include "tests/support/game_test.h"
#include "tests/support/match_career.h"

namespace match_test {

// Screen of the default window; a swipe starts at the bottom centre of it.
inline constexpr int kWidth = 540, kHeight = 960;
inline constexpr float kDpi = 160;

// Swipes with the mouse in a running world, one move per frame.
template <class Fixture>
void swipeOn(Fixture& f, engine::Vector2 from, engine::Vector2 to, float seconds, float bow = 0) {
  engine::Input& input = f.world.input();
  input.pointerDown(0, from);
  f.frame();
  const int steps = std::max(2, static_cast<int>(std::lround(seconds / Fixture::kFrame)));
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    engine::Vector2 at = engine::Vector2::lerp(from, to, t);
    // A bow to one side, greatest halfway: positive bends the swipe to the left.
    at.x -= bow * 4 * t * (1 - t);
    input.pointerMove(0, at);
    f.frame();
  }
  input.pointerUp(0, to);
  f.frame();
}

// The next minute hands the user a play, with these draws after the minute's own (two for the
// possession, one for the marker): the play's kind, then its placement's.
inline void scriptPlay(engine::World& world, MatchSimulation& sim, std::vector<double> playDraws) {
  std::vector<double> draws{0, 1, 0};
  draws.insert(draws.end(), playDraws.begin(), playDraws.end());
  sim.minSinJugar = MatchSimulation::kMinutosSinJugarMax;
  world.random().script(draws);
}

// The draws of a captain's plays.
inline std::vector<double> penaltyDraws() { return {7, 4}; }
inline std::vector<double> freeKickDraws(int x, int z) { return {8, double(x), double(z)}; }
inline std::vector<double> cornerDraws(bool fromTheLeft) { return {9, fromTheLeft ? 1.0 : 2.0}; }
// Open play `kind` (1 to 6) and its placement's draws.
inline std::vector<double> openPlayDraws(int kind, std::vector<double> spot) {
  spot.insert(spot.begin(), double(kind));
  return spot;
}

class PlayTest : public test::GameTest {
 public:
  using Tipo = JugadorMover::TipoMovimiento;

  using test::GameTest::frame;
  using test::GameTest::kFrame;
  using test::GameTest::world;

  PlayTest() {
    world.input().setScreen(kWidth, kHeight, kDpi);
    test::careerForAHomeMatch(manager());
  }

  // The match scene loaded and kicked off, its first minutes quiet.
  void kickOff(bool captain = true) {
    manager().GamePersistentData().Capitan(captain);
    world.loadNow(kMatchScene);
    frame();
    sim = engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>();
    ball = engine::GameObject::find("BallGuapa")->getComponent<Pelota>();
    listener = engine::GameObject::find("ShootGestureListener")->getComponent<ShootGestureListener>();
    mover = sim->jugadorMover.get();
    world.random().seed(12);
    sim->EmpezarPartido();
  }

  // The goalkeeper out of the way, for plays about what follows a goal rather than the save.
  void emptyGoal() { engine::GameObject::find("Porteraso")->setActive(false); }

  // The next minute hands the user a play with these draws after the minute's own.
  void handPlay(std::vector<double> playDraws) {
    scriptPlay(world, *sim, std::move(playDraws));
    ASSERT_TRUE(runUntil([&] { return sim->jugadaActiva; }, 1)) << "no play was handed";
  }
  void penalty() { handPlay(penaltyDraws()); }
  void freeKick(int x, int z) { handPlay(freeKickDraws(x, z)); }
  void corner(bool fromTheLeft) { handPlay(cornerDraws(fromTheLeft)); }
  void openPlay(int kind, std::vector<double> spot) { handPlay(openPlayDraws(kind, std::move(spot))); }

  // Until the user may aim.
  bool aimAllowed(double maxSeconds = 5) {
    return runUntil([&] { return listener->canShoot; }, maxSeconds);
  }

  engine::Vector2 screenOf(engine::Vector3 world) const {
    const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(world);
    return {p.x, p.y};
  }
  engine::Vector2 swipeStart() const { return {kWidth * 0.5f, kHeight * 0.1f}; }
  // A swipe from the start zone to the place's screen point.
  void swipeAt(engine::Vector3 place, float seconds = 0.3f, float bow = 0) {
    swipeOn(*this, swipeStart(), screenOf(place), seconds, bow);
  }

  bool playBooked(double maxSeconds) {
    return runUntil([&] { return !sim->playOpen(); }, maxSeconds);
  }
  // A minute passes within the next second.
  bool loopRuns() {
    const int before = sim->tiempo;
    return runUntil([&] { return sim->tiempo > before; }, 1);
  }

  MatchSimulation* sim = nullptr;
  Pelota* ball = nullptr;
  ShootGestureListener* listener = nullptr;
  JugadorMover* mover = nullptr;
};

}  // namespace match_test
