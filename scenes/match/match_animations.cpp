#include "scenes/match/match_animations.h"

#include <memory>
#include <string>

#include "match/jugador_mover.h"
#include "scenes/match/match_scene_data.h"

namespace scenes {

namespace {

using engine::AnimatorController;
using engine::Condition;

// Where the controls end and the user may aim, and where the copy of the ball hands its
// place back just before.
constexpr float kApuntar = 0.97f, kDevolverPelota = 0.96f;

// A run-up clip that ends `contact` seconds before its run-up does, then the kick clip that
// meets the ball at its contact frame: the ball is struck as the footballer reaches it.
void runUpAndKick(AnimatorController& c, const std::string& run, const std::string& kick, float runUpSeconds,
                  const MatchSceneData& d) {
  const float contact = d.duracionPatada * d.contactoPatada;
  c.addState(run, runUpSeconds - contact).loop(false);
  c.addState(kick, d.duracionPatada).event(d.contactoPatada, "ChutarPelota");
  c.addTransition(run, kick).exitTime(1);
  c.addTransition(kick, "Idle").exitTime(1);
}

}  // namespace

engine::AnimatorControllerPtr footballerController(const MatchSceneData& d) {
  using M = JugadorMover;
  auto c = std::make_shared<AnimatorController>("Jugador");
  for (const char* trigger : {"ResetToIdle", "Dribble", "ControlPechoIzq", "ControlPechoDer", "ControlChilena",
                              "StrongKick", "Centro", "Chilena", "GestureDone", "PenaltyKick"})
    c->addTrigger(trigger);
  for (int i = 1; i <= 5; ++i) c->addTrigger("Celebracion" + std::to_string(i));
  c->addFloat("kickDir").addFloat("gestureIntensity", 0.4f).addBool("CorrerDesmarque").addBool("correrEntreno");

  c->addState("Idle", 2).loop();
  // The penalty: the approach, the wait for the swipe, the last steps and the kick.
  c->addState("CorrerAproximacion", M::kPenaltyBeginDuration);
  c->addState("EsperaLanzamiento", 2).loop();
  runUpAndKick(*c, "CorrerUltimosPasos", "ChutePenalti", M::kPenaltyKickDuration, d);
  runUpAndKick(*c, "CorrerLanzamiento", "ChuteFuerte", M::kDirectKickDuration, d);
  runUpAndKick(*c, "CorrerCentro", "ChuteCentro", M::kCornerDuration, d);
  // The dribble starts at once and touches the ball along the way; its pass or shot follows
  // the swipe without a run-up.
  auto regate = c->addState("Regate", M::kDribbleDuration).event(0, "TriggerDribble");
  for (float touch : d.toquesRegate) regate.event(touch, "ConducirPelota");
  c->addState("PaseConduccion", d.duracionPatada).event(d.contactoPatada, "ChutarPelota");
  c->addState("ChuteConduccion", d.duracionPatada).event(d.contactoPatada, "ChutarPelota");
  // The chest control and the bicycle kick's control end with the ball to aim.
  c->addState("ControlPecho", d.duracionControlPecho).event(kApuntar, "EnableGesture");
  c->addState("EsperaConBalon", 2).loop();
  c->addState("ControlAereo", d.duracionControlChilena).event(kApuntar, "EnableGesture");
  c->addState("EsperaEnElAire", 2).loop();
  c->addState("Chilena", d.duracionChilena).event(d.contactoChilena, "ChutarPelota");
  c->addState("CorrerDesmarque", 0.7f).loop();
  for (const char* celebration : kCelebraciones) c->addState(celebration, 1.6f).loop();

  c->addAnyStateTransition("Idle").whenTrigger("ResetToIdle").toSelf();
  for (int i = 0; i < 5; ++i)
    c->addAnyStateTransition(kCelebraciones[i]).whenTrigger("Celebracion" + std::to_string(i + 1));
  c->addAnyStateTransition("Regate").whenTrigger("Dribble");
  c->addAnyStateTransition("ControlPecho").whenTrigger("ControlPechoIzq");
  c->addAnyStateTransition("ControlPecho").whenTrigger("ControlPechoDer");
  c->addAnyStateTransition("ControlAereo").whenTrigger("ControlChilena");
  c->addAnyStateTransition("CorrerLanzamiento").whenTrigger("StrongKick");
  c->addAnyStateTransition("CorrerCentro").whenTrigger("Centro");
  // A slow swipe during the dribble is a pass, a quick one a shot.
  c->addAnyStateTransition("PaseConduccion").whenTrigger("GestureDone").when("gestureIntensity", Condition::Greater, 1);
  c->addAnyStateTransition("ChuteConduccion").whenTrigger("GestureDone");
  c->addAnyStateTransition("Chilena").whenTrigger("Chilena");

  // The first "PenaltyKick" starts the approach; the one at the swipe the last steps.
  c->addTransition("Idle", "CorrerAproximacion").whenTrigger("PenaltyKick");
  c->addTransition("CorrerAproximacion", "CorrerUltimosPasos").whenTrigger("PenaltyKick");
  c->addTransition("EsperaLanzamiento", "CorrerUltimosPasos").whenTrigger("PenaltyKick");
  c->addTransition("CorrerAproximacion", "EsperaLanzamiento").exitTime(1);
  c->addTransition("Regate", "Idle").exitTime(1);
  c->addTransition("PaseConduccion", "Idle").exitTime(1);
  c->addTransition("ChuteConduccion", "Idle").exitTime(1);
  c->addTransition("ControlPecho", "EsperaConBalon").exitTime(1);
  c->addTransition("ControlAereo", "EsperaEnElAire").exitTime(1);
  c->addTransition("Chilena", "Idle").exitTime(1);
  c->addTransition("Idle", "CorrerDesmarque").when("CorrerDesmarque", Condition::If);
  c->addTransition("CorrerDesmarque", "Idle").when("CorrerDesmarque", Condition::IfNot);
  return c;
}

engine::AnimatorControllerPtr animatedBallController(const MatchSceneData& d) {
  auto c = std::make_shared<AnimatorController>("PelotaAnimada");
  for (const char* trigger : {"ControlPechoIzq", "ControlPechoDer", "ControlChilena", "Chilena", "Reset"})
    c->addTrigger(trigger);
  c->addState("Quieto", 1).loop();
  for (const char* chest : {"ControlPechoIzq", "ControlPechoDer"}) {
    c->addState(chest, d.duracionControlPecho).event(0, "HideBall").event(kDevolverPelota, "ShowBall");
    c->addAnyStateTransition(chest).whenTrigger(chest);
    c->addTransition(chest, "Quieto").exitTime(1);
  }
  c->addState("ControlChilena", d.duracionControlChilena).event(0, "HideBall");
  c->addState("EsperaEnElAire", 2).loop();
  // The real ball takes the copy's place just before the foot meets it.
  c->addState("Chilena", d.duracionChilena).event(d.contactoChilena - 0.01f, "ShowBall");
  c->addAnyStateTransition("Quieto").whenTrigger("Reset").toSelf();
  c->addAnyStateTransition("ControlChilena").whenTrigger("ControlChilena");
  c->addAnyStateTransition("Chilena").whenTrigger("Chilena");
  c->addTransition("ControlChilena", "EsperaEnElAire").exitTime(1);
  c->addTransition("Chilena", "Quieto").exitTime(1);
  return c;
}

}  // namespace scenes
