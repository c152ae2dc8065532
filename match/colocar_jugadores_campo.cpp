/*
 * Places the defenders, the teammates and the wall for each kind of play, starts and stops their
 * runs, and decides which teammate chases the ball. The layouts read the ball, goal and footballer
 * positions at the time of the call, so those must be in place first. Teammates and defenders are
 * paired by their index in the two lists, and an empty reference just leaves its player out. The
 * chase shares two values, the chaser's index and a distance to beat, which the two availability
 * checks update and clearChaser resets.
 */
#include "match/colocar_jugadores_campo.h"

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "match/con.h"
#include "match/jugador_mover.h"
#include "match/match_simulation.h"

namespace {

using engine::Vector3;
using Tipo = JugadorMover::TipoMovimiento;

// A point redrawn while it lies farther up the pitch than allowed takes a few draws with the
// ball where its play puts it; one placed elsewhere stops at the bound after these.
constexpr int kMaxRedraws = 64;

float between(float a, float b) { return engine::world().random().range(a, b); }
int integerFromTo(int a, int b) { return engine::world().random().range(a, b + 1); }

// Draws up to 64 times, then keeps the last x and forces z to the bound. With a bound of -12, a
// ball at z -5 and offsets of 3 to 6, each draw lands between -2 and 1, so the point ends at -12.
Vector3 redrawnUntil(float maxZ, const std::function<Vector3()>& draw) {
  Vector3 point = draw();
  for (int i = 1; point.z > maxZ && i < kMaxRedraws; ++i) point = draw();
  if (point.z > maxZ) {
    engine::log::warning("ColocarJugadoresCampo: no place found behind z " + std::to_string(maxZ) +
                         "; the player stands on it");
    point.z = maxZ;
  }
  return point;
}

JugadorMover* footballer() {
  MatchSimulation* sim = con::sim.get();
  return sim ? sim->jugadorMover.get() : nullptr;
}

// Without a footballer the play counts as a penalty, so case 1 of ColocarJugadores places nobody
// but still starts the runs.
Tipo playType() { return footballer() ? footballer()->GetTipoTiro() : Tipo::PENALTY; }

void setBool(const engine::Ref<engine::Animator>& animator, const char* name, bool value) {
  if (animator) animator->setBool(name, value);
}

}  // namespace

void ColocarJugadoresCampo::onCreate() {
  clearChaser();
  jugadorPos = footballerPosition();
  // The identifier equals the list index, the same numbering that mate and _idPlayerMoving use, so
  // the list must not be reordered afterwards.
  for (size_t i = 0; i < companeros.size(); ++i)
    if (companeros[i]) companeros[i]->myID = static_cast<int>(i);
}

// An index past the end gives null just like an empty reference, so layouts can ask for fixed
// indices whatever the length of the list.
CompaneroAtacante* ColocarJugadoresCampo::mate(size_t i) const {
  return i < companeros.size() ? companeros[i].get() : nullptr;
}
Defensa* ColocarJugadoresCampo::defender(size_t i) const { return i < defensas.size() ? defensas[i].get() : nullptr; }

Vector3 ColocarJugadoresCampo::ballPosition() const { return ball ? ball->position() : Vector3{}; }
Vector3 ColocarJugadoresCampo::goalPosition() const { return porteria ? porteria->position() : Vector3{}; }
Vector3 ColocarJugadoresCampo::footballerPosition() const {
  return footballer() ? footballer()->transform().position() : Vector3{};
}

void ColocarJugadoresCampo::hideWall() {
  if (barrera) barrera->transform().setPosition(kBarreraFuera);
}

// ---- layouts --------------------------------------------------------------------------------

void ColocarJugadoresCampo::ColocarJugadoresPenalty() {
  hideWall();
  // x shifts by up to 1 from where the player already stands, while z is drawn afresh.
  auto toTheLine = [](engine::Transform& t) { t.setPosition({t.position().x + between(-1, 1), 0, between(-16, -13)}); };
  for (auto& d : defensas)
    if (d) {
      d->ResetFalta();
      toTheLine(d->transform());
    }
  for (auto& c : companeros)
    if (c) {
      c->ResetFalta();
      toTheLine(c->transform());
    }
}

void ColocarJugadoresCampo::ColocarJugadoresFalta() {
  const Vector3 b = ballPosition(), goal = goalPosition();
  // With no wall in the scene, the ball's own position stands in for it in the depths and
  // distances below.
  Vector3 wallAt = b;
  if (barrera) {
    engine::Transform& wall = barrera->transform();
    const float heading = ball ? ball->eulerAngles().y : 0;
    wall.setPosition({b.x, 0.01f, b.z});
    // The heading must be set before the step, because forward() follows it. The half turn comes
    // after the step, so the wall moves away from the ball and then faces back towards it.
    wall.setRotation(engine::Quaternion::euler(0, heading, 0));
    wall.setPosition(wall.position() + wall.forward() * kDistanciaBarrera);
    wall.rotate(Vector3{0, 180, 0});
    wallAt = wall.position();
  }
  for (auto& d : defensas) {
    if (!d) continue;
    const float x = (centroArea ? centroArea->position().x : 0) + between(-15, 15);
    float z = wallAt.z + integerFromTo(1, 5);
    // A depth past the goal is redrawn in front of it: with the goal at z 0 and the wall at -2, a
    // draw of 4 gives 2, which becomes a value between -4 and -1.
    if (z > goal.z) z = goal.z - between(1, 4);
    d->transform().setPosition({x, 0, z});
    d->ResetFalta();
    d->OrientarCentro();
  }
  const Vector3 kicker = footballerPosition();
  // Squared, to match the squared distance in the redraw loop; both sides must stay that way.
  const float wallDistance = (wallAt - kicker).sqrMagnitude();
  // Stops at the shorter list, because each teammate is placed around the defender of the same
  // index, which the loop above has already moved.
  for (size_t i = 0; i < companeros.size() && i < defensas.size(); ++i) {
    CompaneroAtacante* c = mate(i);
    Defensa* d = defender(i);
    if (!c || !d) continue;
    const Vector3 near = d->transform().position();
    const float y = c->transform().position().y;
    auto draw = [&] {
      Vector3 p{near.x + between(-2, 2), y, near.z + between(-2, 0)};
      if (p.z > goal.z) p.z = goal.z - 1;
      return p;
    };
    // No nearer to the kicker than the wall is.
    Vector3 p = draw();
    // After 64 draws the last point is kept even if it is still nearer than the wall.
    for (int n = 1; (p - kicker).sqrMagnitude() < wallDistance && n < kMaxRedraws; ++n) p = draw();
    c->transform().setPosition(p);
    c->ResetFalta();
    c->OrientarCentro();
  }
}

void ColocarJugadoresCampo::ColocarJugadoresCorner() {
  hideWall();
  // One band of x for each teammate; the bands do not overlap, so the three are spread across the
  // area.
  const float xs[3][2] = {{-13, -8}, {-6.5f, 5}, {7, 13}};
  for (size_t i = 0; i < 3; ++i)
    if (CompaneroAtacante* c = mate(i)) {
      c->transform().setPosition({between(xs[i][0], xs[i][1]), 0, between(-9, -4)});
      c->OrientarCentro();
      c->ResetFalta();
    }
  // Defenders stay on the pitch side of the goal line.
  auto settle = [](Defensa& d) {
    d.OrientarCentro();
    d.ResetFalta();
    const Vector3 p = d.transform().position();
    if (p.z > 0.5f) d.transform().setPosition({p.x, 0, 1});
  };
  for (size_t i = 0; i < 3; ++i) {
    Defensa* d = defender(i);
    CompaneroAtacante* c = mate(i);
    if (!d || !c) continue;
    // Normalised so that the second factor alone sets the distance from the teammate, 2.5 to 6.
    const Vector3 away = Vector3{between(-1, 1), 0, between(-1, 1)}.normalized();
    d->transform().setPosition(c->transform().position() + away * between(2.5f, 6));
    settle(*d);
  }
  // The fourth defender has no teammate to mark here and stands 1 to 3 in front of the goal
  // instead.
  if (Defensa* d = defender(3)) {
    const Vector3 goal = goalPosition();
    d->transform().setPosition(Vector3{goal.x, 0, goal.z} + Vector3::back() * between(1, 3));
    settle(*d);
  }
}

void ColocarJugadoresCampo::ColocarJugadoresCentro() {
  jugadorPos = footballerPosition();
  // The sideways share of the direction to goal, from -1 to 1; its sign sends the line of
  // defenders towards the goal. With the footballer at (-30, 0, -10) and the goal at the origin it
  // is about 0.95, so the first defender stands some 6.6 to 9.5 from the ball in x.
  const float s = (goalPosition() - jugadorPos).normalized().x;
  const Vector3 b = ballPosition();
  Vector3 at[4];
  at[0] = {b.x + s * between(7, 10), 0, b.z};
  at[1] = {at[0].x + s * between(3, 6), 0, at[0].z + between(-2, 2)};
  at[2] = {at[1].x + s * between(5, 8), 0, at[1].z + between(-2, 2)};
  at[3] = {at[2].x + s * between(5, 8), 0, at[2].z + between(-2, 2)};
  for (size_t i = 0; i < 4; ++i)
    if (Defensa* d = defender(i)) {
      d->transform().setPosition(at[i]);
      d->OrientarCentro();
      d->ResetFalta();
    }
  if (CompaneroAtacante* c = mate(0)) {
    // Measured from the drawn point rather than from the defender, so it works even when that
    // defender is absent.
    c->transform().setPosition(at[1] + Vector3{-1, 0, -1});
    c->OrientarCentro();
    c->ResetFalta();
  }
  if (CompaneroAtacante* c = mate(1)) {
    c->transform().setPosition((centroArea ? centroArea->position() : Vector3{}) + Vector3{0, 0, -10});
    c->ResetFalta();
  }
  if (CompaneroAtacante* c = mate(2)) {
    c->transform().setPosition(at[3] + Vector3{1.5f, 0, -1.5f});
    c->ResetFalta();
    c->OrientarCentro();
  }
}

// side is 1 towards growing x and -1 the other way. Each x builds on the previous point, so the
// three lie 4 to 7, 6 to 12 and 8 to 17 from the ball, and none ends beyond z -12.
void ColocarJugadoresCampo::combinationLayout(float side) {
  const Vector3 b = ballPosition();
  Vector3 t[3];
  t[0] = redrawnUntil(-12, [&] { return Vector3{b.x + side * between(4, 7), 0, b.z + between(3, 6)}; });
  t[1] = redrawnUntil(-12, [&] { return Vector3{t[0].x + side * between(2, 5), 0, b.z + between(-5, 5)}; });
  t[2] = redrawnUntil(-12, [&] { return Vector3{t[1].x + side * between(2, 5), 0, t[0].z + between(-2, 7)}; });
  for (size_t i = 0; i < 3; ++i)
    if (CompaneroAtacante* c = mate(i)) c->transform().setPosition(t[i]);
}

// Wider than the combination and allowed up to z -8: the x distances from the ball are 5 to 10, 9
// to 17 and 12 to 22.
void ColocarJugadoresCampo::passLayout(float side) {
  const Vector3 b = ballPosition();
  Vector3 t[3];
  t[0] = redrawnUntil(-8, [&] { return Vector3{b.x + side * between(5, 10), 0, b.z + between(2, 5)}; });
  t[1] = redrawnUntil(-8, [&] { return Vector3{t[0].x + side * between(4, 7), 0, t[0].z + between(-3, 3)}; });
  t[2] = redrawnUntil(-8, [&] { return Vector3{t[1].x + side * between(3, 5), 0, b.z + between(1, 5)}; });
  for (size_t i = 0; i < 3; ++i)
    if (CompaneroAtacante* c = mate(i)) c->transform().setPosition(t[i]);
}

// Must follow the placing, since each defender is handed the current position of the teammate with
// his index.
void ColocarJugadoresCampo::startRuns() {
  for (size_t i = 0; i < 3; ++i)
    if (CompaneroAtacante* c = mate(i)) c->Desmarque();
  for (size_t i = 0; i < 3; ++i)
    if (Defensa* d = defender(i))
      if (CompaneroAtacante* c = mate(i)) d->Desmarque(c->transform().position());
}

void ColocarJugadoresCampo::ColocarJugadores(int azar) {
  hideWall();
  switch (azar) {
    case 1:
      if (playType() == Tipo::JUGADA_IZQ)
        combinationLayout(1);
      else if (playType() == Tipo::JUGADA_DER)
        combinationLayout(-1);
      startRuns();
      break;
    // The only placing case among 1 to 4 that starts no runs.
    case 2: ColocarJugadoresCentro(); break;
    case 3:
      passLayout(1);
      startRuns();
      break;
    case 4:
      passLayout(-1);
      startRuns();
      break;
    case 5:
      // Runs already started go on from these lines.
      for (auto& c : companeros)
        if (c) {
          c->ResetFalta();
          const Vector3 p = c->transform().position();
          c->transform().setPosition({p.x, p.y, -15});
        }
      for (auto& d : defensas)
        if (d) {
          d->ResetFalta();
          const Vector3 p = d->transform().position();
          d->transform().setPosition({p.x, p.y, -13});
        }
      // Only z has changed: the teammates stand on -15 and the defenders on -13, each keeping his
      // x and height.
      break;
    default: break;
  }
}

void ColocarJugadoresCampo::LockTarget(bool t) {
  for (auto& c : companeros)
    if (c) c->SetTargetLocked(t);
}

void ColocarJugadoresCampo::ColocarMarcaje() {
  // startRuns covers defenders 0 to 2 only, so the fourth gets his run here, with the zero vector
  // in place of a teammate's position.
  if (Defensa* d = defender(3)) d->Desmarque(Vector3{});
}

// ---- runs and the chase ---------------------------------------------------------------------

void ColocarJugadoresCampo::StopDefensas() {
  for (auto& d : defensas)
    if (d) {
      d->mover = false;
      setBool(d->animDefens, "defensaCorrer", false);
    }
}

void ColocarJugadoresCampo::StopDelanteros() {
  for (auto& c : companeros)
    if (c) {
      c->avanzar = c->mover = false;
      setBool(c->animAtac, "correrDelantero", false);
      setBool(c->animAtac, "CorrerDesmarque", false);
    }
}

void ColocarJugadoresCampo::ResetDefensas() {
  for (auto& d : defensas)
    if (d) d->ResetAnim();
}

void ColocarJugadoresCampo::ResetDelanteros() {
  for (auto& c : companeros)
    if (c) c->ResetAnim();
  // Forgets the chaser too, so that the next chase does not have to beat a distance left from this
  // one.
  clearChaser();
}

void ColocarJugadoresCampo::clearChaser() {
  _idPlayerMoving = -1;
  // Any finite distance is below infinity, so the first valid candidate after a reset is accepted.
  currentDist = std::numeric_limits<float>::infinity();
}

void ColocarJugadoresCampo::StopDesmarque(bool animationState) {
  for (auto& d : defensas)
    if (d) d->StopDesmarque(animationState);
  for (auto& c : companeros)
    if (c) c->StopDesmarque(animationState);
}

void ColocarJugadoresCampo::ContinuarDesmarque() {
  // On this component, so that a teammate's own stop does not end its resumed run.
  for (auto& c : companeros)
    if (c) startRoutine(c->ContinuarDesmarque());
}

void ColocarJugadoresCampo::ResetAnimSpeed() {
  // Each player returns to his own speed factor, not to a common value.
  for (auto& d : defensas)
    if (d && d->animDefens) d->animDefens->setSpeed(d->modificadorVelocidad);
  for (auto& c : companeros)
    if (c && c->animAtac) c->animAtac->setSpeed(c->modificadorVelocidad);
}

// Gives the chase to the candidate only if he is strictly nearer than the chaser: against a chaser
// at 6, a teammate at 5 takes over and one at 6 is refused. The current chaser asking again is
// refused as well, since his distance equals his own.
bool ColocarJugadoresCampo::CheckAvailability(int playerID) {
  CompaneroAtacante* candidate = playerID >= 0 ? mate(static_cast<size_t>(playerID)) : nullptr;
  if (!candidate) return false;
  CompaneroAtacante* chaser = _idPlayerMoving >= 0 ? mate(static_cast<size_t>(_idPlayerMoving)) : nullptr;
  // Measured again at each call, because the stored distance dates from an earlier one.
  if (chaser) currentDist = chaser->DistanceToBall();
  if (candidate->DistanceToBall() >= currentDist) return false;
  // Only the old chaser's flag is cleared; the new one's is not set here.
  if (chaser) chaser->mover = false;
  _idPlayerMoving = playerID;
  return true;
}

// Differs from CheckAvailability in two ways: with no chaser it returns false, so it cannot begin
// a chase, and the current chaser gets true. Another teammate still takes over by being strictly
// nearer.
bool ColocarJugadoresCampo::CheckAvailabilityStay(int playerID) {
  CompaneroAtacante* chaser = _idPlayerMoving >= 0 ? mate(static_cast<size_t>(_idPlayerMoving)) : nullptr;
  if (!chaser) return false;
  if (playerID == _idPlayerMoving) return true;
  CompaneroAtacante* candidate = playerID >= 0 ? mate(static_cast<size_t>(playerID)) : nullptr;
  if (!candidate) return false;
  currentDist = chaser->DistanceToBall();
  if (candidate->DistanceToBall() >= currentDist) return false;
  chaser->mover = false;
  _idPlayerMoving = playerID;
  return true;
}
