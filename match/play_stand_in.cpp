/*
 * Notices each new play by the simulation's count of plays and answers it with one delayed report.
 * The frame check remembers the count and starts the routine, which waits, takes the next queued
 * outcome and passes it to the simulation. Goals, direct or after an assist, also raise the score
 * here.
 */
#include "match/play_stand_in.h"

#include "match/con.h"
#include "match/match_simulation.h"

namespace {

// The delays the pitch reports with: the ball's end of flight, a teammate's reception.
constexpr float kFailureDelay = 1.5f;
constexpr float kPassDelay = 2;
constexpr float kAssistShotSeconds = 1;

// What the goal line does when the ball crosses it.
void goalLine(MatchSimulation& sim) {
  // A goal counts once: with one already given, or the play closed, nothing is scored.
  if (sim.goal || !sim.jugando || !sim.playOpen()) return;
  (sim.jugadorLocal ? sim.team1Gol : sim.team2Gol) += 1;
  sim.LlamarGoal(0);
  sim.goal = true;
}

}  // namespace

void PlayStandIn::onFrame() {
  MatchSimulation* sim = con::sim.get();
  if (!sim || !sim->jugadaActiva || sim->numParticipaciones == playsSeen_) return;
  playsSeen_ = sim->numParticipaciones;
  startRoutine(Report());
}

engine::Routine PlayStandIn::Report() {
  co_await engine::waitSeconds(secondsToReport);
  const Outcome outcome = outcomes.empty() ? Outcome::Failure : outcomes.front();
  if (!outcomes.empty()) outcomes.pop_front();
  MatchSimulation* sim = con::sim.get();
  if (!sim) co_return;
  switch (outcome) {
    case Outcome::Failure: sim->LlamarFin(kFailureDelay); break;
    case Outcome::Pass: sim->LlamarPase(kPassDelay); break;
    case Outcome::Goal: goalLine(*sim); break;
    case Outcome::Assist:
      sim->PaseAsis();
      co_await engine::waitSeconds(kAssistShotSeconds);
      // Fetched again because the simulation may have gone during the wait.
      if ((sim = con::sim.get())) goalLine(*sim);
      break;
  }
}
