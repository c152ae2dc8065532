/*
 * Builds the state machines that play the clips of the teammates, the defenders and the wall
 * members. Each builder declares its parameters, adds states and the transitions between them, and
 * returns a new controller to be driven by setting triggers, flags and floats. Contact and
 * take-off frames come from MatchSceneData, and the events placed on the clips name the call due
 * at that frame. Teammates and defenders share one rule for starting and stopping a run.
 */
#include "scenes/match/match_squad_animations.h"

#include <memory>
#include <string>
#include <tuple>

#include "scenes/match/match_animations.h"
#include "scenes/match/match_scene_data.h"

namespace scenes {

namespace {

using engine::AnimatorController;
using engine::Condition;

// Below this on both locomotion floats a player stands, whatever its run flag says.
constexpr float kStill = 0.3f;

// Runs while `flag` holds and the locomotion floats say it moves; stands once they fall.
void locomotion(AnimatorController& c, const std::string& idle, const std::string& run, const char* flag) {
  // Conditions on one transition must all hold, so "moving in some direction" takes four
  // transitions, one for each sign of each float. Forward 0.1 with Strafe -0.5 starts the run
  // through the last of them.
  for (auto [parameter, mode, threshold] : {std::tuple{"Forward", Condition::Greater, kStill},
                                            {"Forward", Condition::Less, -kStill},
                                            {"Strafe", Condition::Greater, kStill},
                                            {"Strafe", Condition::Less, -kStill}})
    c.addTransition(idle, run).when(flag, Condition::If).when(parameter, mode, threshold).blend(0.1f);
  c.addTransition(run, idle).when(flag, Condition::IfNot).blend(0.1f);
  // Standing needs both floats inside the band at once, so a single transition carries all four
  // conditions: Forward 0.1 with Strafe 0.5 keeps running.
  c.addTransition(run, idle)
      .when("Forward", Condition::Less, kStill)
      .when("Forward", Condition::Greater, -kStill)
      .when("Strafe", Condition::Less, kStill)
      .when("Strafe", Condition::Greater, -kStill)
      .blend(0.1f);
}

}  // namespace

engine::AnimatorControllerPtr teammateController(const MatchSceneData& d) {
  auto c = std::make_shared<AnimatorController>("Delantero");
  for (const char* trigger : {"Reset", "chutarDelantero", "RemateCabezaDer", "RemateCabezaIzq"}) c->addTrigger(trigger);
  for (int i = 1; i <= 5; ++i) c->addTrigger("Celebracion" + std::to_string(i));
  c->addBool("correrDelantero").addBool("CorrerDesmarque").addFloat("Forward").addFloat("Strafe");

  c->addState("idle", 2).loop();
  c->addState("CorrerDelantero", 0.7f).loop();
  c->addState("CorrerDesmarque", 0.7f).loop();
  // Controls the ball, then strikes it at the contact frame.
  c->addState("ControlYChute", d.duracionControlCompanero).event(d.contactoControlCompanero, "ChutarPelota");
  // Each name is both trigger and state, so the two must stay spelled alike.
  for (const char* header : {"RemateCabezaDer", "RemateCabezaIzq"}) {
    c->addState(header, d.duracionRemate).event(0.4f, "TryRemate");
    c->addAnyStateTransition(header).whenTrigger(header);
    c->addTransition(header, "idle").exitTime(1).blend(0.1f);
  }
  // Celebrations loop and have no exit of their own; they end only through an any-state trigger
  // such as Reset.
  for (const char* celebration : kCelebraciones) c->addState(celebration, 1.6f).loop();

  c->addAnyStateTransition("idle").whenTrigger("Reset").toSelf();
  // Triggers count from 1 and the array from 0: Celebracion1 plays kCelebraciones[0]. The 5 here
  // and in the trigger loop above must match the names in the array.
  for (int i = 0; i < 5; ++i)
    c->addAnyStateTransition(kCelebraciones[i]).whenTrigger("Celebracion" + std::to_string(i + 1));
  c->addAnyStateTransition("ControlYChute").whenTrigger("chutarDelantero");
  c->addTransition("ControlYChute", "idle").exitTime(1).blend(0.1f);
  // The support and celebration runs move the player themselves; the chase by its floats.
  c->addTransition("idle", "CorrerDesmarque").when("CorrerDesmarque", Condition::If).blend(0.1f);
  c->addTransition("CorrerDesmarque", "idle").when("CorrerDesmarque", Condition::IfNot).blend(0.1f);
  // Both runs start from idle alone, so a change from the support run to the chase passes through
  // idle.
  locomotion(*c, "idle", "CorrerDelantero", "correrDelantero");
  return c;
}

engine::AnimatorControllerPtr defenderController(const MatchSceneData& d) {
  auto c = std::make_shared<AnimatorController>("Defensa");
  for (const char* trigger : {"Reset", "controlPecho"}) c->addTrigger(trigger);
  for (int i = 1; i <= 4; ++i) c->addTrigger("Defeat" + std::to_string(i));
  c->addBool("defensaCorrer").addFloat("Forward").addFloat("Strafe");

  c->addState("idle", 2).loop();
  c->addState("DefensaCorrer", 0.7f).loop();
  c->addState("ControlPecho", d.duracionControlDefensa);
  c->addAnyStateTransition("idle").whenTrigger("Reset").toSelf();
  c->addAnyStateTransition("ControlPecho").whenTrigger("controlPecho");
  c->addTransition("ControlPecho", "idle").exitTime(1).blend(0.1f);
  for (int i = 1; i <= 4; ++i) {
    const std::string defeat = "Defeat" + std::to_string(i);
    // Lengths of 1.7, 1.9, 2.1 and 2.3 s keep defenders with different defeats from looping in
    // step.
    c->addState(defeat, 1.5f + 0.2f * float(i)).loop();
    c->addAnyStateTransition(defeat).whenTrigger(defeat);
  }
  locomotion(*c, "idle", "DefensaCorrer", "defensaCorrer");
  return c;
}

engine::AnimatorControllerPtr wallMemberController(const MatchSceneData& d) {
  auto c = std::make_shared<AnimatorController>("Barrera");
  c->addTrigger("Salto1").addTrigger("Reset");
  c->addState("BarreraQuieto", 2).loop();
  // A crouch, the take-off that starts the rise, the two halves of the jump and the landing.
  c->addState("BarreraSalto", d.duracionSaltoBarrera).event(d.despegueBarrera, "AnimateJump");
  c->addAnyStateTransition("BarreraSalto").whenTrigger("Salto1");
  // Reset also cuts a jump short and puts the member back to standing.
  c->addAnyStateTransition("BarreraQuieto").whenTrigger("Reset").toSelf();
  c->addTransition("BarreraSalto", "BarreraQuieto").exitTime(1).blend(0.1f);
  return c;
}

}  // namespace scenes
