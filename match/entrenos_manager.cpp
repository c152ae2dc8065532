/*
 * Runs one training session in one of three modes, read from the GameManager's flags at each use.
 * onCreate tunes the ball and dresses the footballer, onFirstFrame lays out the scene, and Empezar
 * closes the start panel and begins play. With a ball, Chutado counts tries, Gol and Pase count
 * results, and Respawn prepares the next try or shows the results. In the stamina run, CuentaAtras
 * sets `start`, TapRun adds speed, onFixedStep brakes and keeps time, and terminarCarrera ends the
 * run from the finish line or at the time limit.
 */
#include "match/entrenos_manager.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/footballer_dressing.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "core/sfx_manager.h"
#include "core/shirt_number.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/base/log.h"
#include "engine/text/number_format.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/colocar_atacantes_entreno.h"
#include "match/con.h"
#include "match/goal_keeper.h"
#include "match/goal_keeper_level.h"
#include "match/jugador_mover.h"
#include "match/panel_fin_entrenamiento.h"
#include "match/pelota_entreno.h"
#include "match/shoot_gesture_listener_entreno.h"
#include "match/spectacular_cam_entreno.h"

namespace {

// Without a GameManager all three modes read as false.
bool power() { return GameManager::Instance() && GameManager::Instance()->entrPotencia; }
bool precision() { return GameManager::Instance() && GameManager::Instance()->entrPrecision; }
bool stamina() { return GameManager::Instance() && GameManager::Instance()->entrResistencia; }

// The player's club row, or null (logged) when the record's slot is outside the league.
const TeamsInfo* ownClub() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return nullptr;
  const int team = manager->GamePersistentData().Team();
  if (team < 1 || team > LeagueTable::kRows) {
    engine::log::warning("EntrenosManager: the career's club slot " + std::to_string(team) + " is outside the league");
    return nullptr;
  }
  // Club slots count from 1 and the table from 0, so slot 1 reads row 0.
  return &manager->ligaJugador[team - 1];
}

engine::Image* imageChild(const engine::Ref<engine::GameObject>& widget) {
  engine::Transform* image = widget ? widget->transform().find("Image") : nullptr;
  return image ? image->gameObject().getComponent<engine::Image>() : nullptr;
}

}  // namespace

engine::Animator* EntrenosManager::runnerAnimator() const {
  engine::Transform* body = player ? player->transform().find("posicionCuerpo") : nullptr;
  return body ? body->gameObject().getComponentInChildren<engine::Animator>(true) : nullptr;
}

void EntrenosManager::onCreate() {
  goal = false;
  if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic();
  setActive(cuentaAtras, false);
  setActive(botonTapTap, false);
  if (GameManager* manager = GameManager::Instance(); manager && pelota) {
    const GamePersistentData& record = manager->GamePersistentData();
    // A power of 70 gives a force of 100.
    pelota->fuerza = static_cast<float>(record.Potencia() + 30);
    // The range shrinks as precision grows: 81 gives 2, while 1 gives 10.
    pelota->rangoPrecision = static_cast<float>((101 - record.Precision()) / 10);
  }
  dress();
  activeShadows = GameManager::Instance() && GameManager::Instance()->Vfx();
  if (!activeShadows && player)
    for (const char* shadow : {"Shadow", "Shadow (1)"})
      if (engine::Transform* found = player->transform().find(shadow)) engine::destroy(found->gameObject());
}

void EntrenosManager::dress() {
  GameManager* manager = GameManager::Instance();
  if (!manager || !posCuerpo) return;
  const GamePersistentData& record = manager->GamePersistentData();
  const TeamsInfo* club = ownClub();
  const std::string kit = club ? club->EquipLocal() : "";
  const footballer::Dressed dressed =
      footballer::DressFootballer(cuerpoModelo, *posCuerpo, record, manager->equipaciones, kit);
  cuerpo = dressed.body;
  pelo = dressed.hair;
  // The steps below write to the new body, so without one neither the shirt number nor the
  // teammates' kit is applied.
  if (!cuerpo) {
    engine::log::warning("EntrenosManager: no footballer model \"" + cuerpoModelo + "\" to dress");
    return;
  }
  DressShirtNumber(*cuerpo, record.DorsalDerecha(), record.DorsalIzquierda());
  // The body can carry the match's own JugadorMover; it is switched off so that it does not drive
  // the footballer during training.
  if (JugadorMover* mover = cuerpo->getComponent<JugadorMover>()) mover->setEnabled(false);
  if (engine::Transform* head = cuerpo->transform().find(footballer::kHeadTopBone)) posHuesoPelo = head;
  if (companeros)
    for (auto& mate : companeros->companeros)
      if (mate)
        if (engine::Transform* model = mate->transform().find("CuerpoDelantero"))
          footballer::DressKit(model->gameObject(), manager->equipaciones, kit);
}

void EntrenosManager::onFirstFrame() {
  if (con::sfx) {
    AudioManager* audio = AudioManager::Instance();
    // With no AudioManager to ask, effects are left on.
    con::sfx->playSfx = !(audio && audio->EffectSoundMuted());
  }
  static constexpr const char* kTitulos[] = {"Entrenos.Titulo1", "Entrenos.Titulo2", "Entrenos.Titulo3"};
  static constexpr const char* kDescripciones[] = {"Entrenos.Descripcion1", "Entrenos.Descripcion2",
                                                   "Entrenos.Descripcion3"};
  if (!power() && !precision() && !stamina())
    engine::log::warning("EntrenosManager: no training mode is set; the power training is shown");
  // If both flags are set, precision wins over stamina; with neither, the first title and
  // description are used.
  const int mode = precision() ? 1 : stamina() ? 2 : 0;
  setText(title, GameTextUpper(kTitulos[mode]));
  setText(descripcion, GameTextUpper(kDescripciones[mode]));
  // The pass targets stand only in the precision training: elsewhere they would stop shots
  // and the runner, and count passes.
  if (!precision() && companeros)
    for (auto& mate : companeros->companeros) setActive(mate, false);
  if (stamina()) {
    setActive(portero, false);
    setActive(pelota, false);
    if (cam)
      if (auto* follow = cam->getComponent<SpectacularCamEntreno>()) follow->setEnabled(false);
    if (engine::GameObject* listener = engine::GameObject::find("ShootGestureListener"))
      if (auto* swipes = listener->getComponent<ShootGestureListenerEntreno>()) swipes->setEnabled(false);
    // As a child of the runner the camera moves with him, in place of the follow component
    // disabled above.
    if (cam && player) cam->transform().setParent(&player->transform(), true);
    setActive(iconojugador, false);
    for (auto& icon : iconocompaneros) setActive(icon, false);
    start = false;
    tiempo = 0;
    setText(marca, " ");
    setText(reloj, "00.00");
    setActive(cuentaAciertos, false);
    if (engine::Image* image = imageChild(cuentaIntentos)) image->sprite = spriteCrono;
    if (engine::Animator* runner = runnerAnimator()) {
      runner->setBool("correrEntreno", true);
      // Speed 0 holds the running pose still until onFixedStep starts setting the speed from the
      // body's velocity.
      runner->setSpeed(0);
    }
    // The rest sets up a ball mode and would also hide the finish line that this run needs.
    return;
  }
  setActive(iconojugadorCarrera, false);
  setActive(meta, false);
  cuenta = 0;
  setText(reloj, "0/5");
  setText(marca, "0");
  if (precision()) {
    setActive(portero, false);
    placeBall();
    if (companeros) companeros->ColocarCompaneros();
    if (iconojugador) iconojugador->transform().setLocalPosition({50, 63, 0});
    pases = 0;
    if (engine::Image* image = imageChild(cuentaAciertos)) {
      image->sprite = spritePases;
      image->rectTransform()->setSizeDelta({115, 100});
    }
  } else {
    for (auto& icon : iconocompaneros) setActive(icon, false);
    placeBall();
    goles = 0;
  }
}

void EntrenosManager::placeBall() {
  if (pelota) pelota->ColocarBalonEnCampo(power() ? PelotaEntreno::kPotencia : PelotaEntreno::kPrecision);
}

void EntrenosManager::Empezar() {
  setActive(panelStart, false);
  if (power() || precision()) placeBall();
  // The teammates are placed again here, so the positions seen behind the start panel need not be
  // those of the first try.
  if (precision() && companeros) companeros->ColocarCompaneros();
  if (power()) {
    const TeamsInfo* club = ownClub();
    engine::GameObject* keeper = engine::GameObject::find("Porteraso");
    GoalKeeperLevel* level = keeper ? keeper->getComponent<GoalKeeperLevel>() : nullptr;
    // A higher division brings a stronger keeper setting: division 1 gives level 2, division 2
    // gives level 1 and any other gives 0.
    if (club && level) level->setLevel(club->Division() == 1 ? 2 : club->Division() == 2 ? 1 : 0);
  }
  if (stamina()) {
    startRoutine(CuentaAtras());
    return;
  }
  if (pelota) pelota->EnableGesture();
}

void EntrenosManager::Chutado() {
  ++cuenta;
  // The "/5" is written out here and in onFirstFrame, so it has to change together with kIntentos.
  setText(reloj, std::to_string(cuenta) + "/5");
}

void EntrenosManager::Gol() {
  ++goles;
  // Goals are counted in any mode but shown only in the power training, because `marca` displays
  // the passes in the precision one.
  if (power()) setText(marca, std::to_string(goles));
}

void EntrenosManager::Pase() {
  ++pases;
  setText(marca, std::to_string(pases));
}

engine::Routine EntrenosManager::Respawn(float time) {
  co_await engine::waitSeconds(time);
  // Chutado has already counted the kick: after the fourth, 4 < 5 sets up another try; after the
  // fifth the results open.
  if (cuenta < kIntentos) {
    if (pelota && pelota->jugadorAnim) {
      // A kick trigger still pending would otherwise fire again as soon as the idle state is
      // playing.
      pelota->jugadorAnim->resetTrigger("ChutarEntreno");
      pelota->jugadorAnim->play("Idle");
    }
    placeBall();
    if (portero) portero->reset();
    if (companeros) companeros->ColocarCompaneros();
    // Gestures are enabled last, when the ball, keeper and teammates are back in place for the
    // next kick.
    if (pelota) pelota->EnableGesture();
  } else if (fin) {
    fin->Show();
  }
}

engine::Routine EntrenosManager::CuentaAtras() {
  if (cuentaAtras) {
    cuentaAtras->gameObject().setActive(true);
    cuentaAtras->setText("3");
  }
  co_await engine::waitSeconds(1);
  setText(cuentaAtras, "2");
  co_await engine::waitSeconds(1);
  setText(cuentaAtras, "1");
  co_await engine::waitSeconds(1);
  setActive(botonTapTap, true);
  // From here onFixedStep runs the clock and the brake. TapRun does not test `start` itself; it
  // relies on the tap button staying hidden until this moment.
  start = true;
  setText(cuentaAtras, GameTextUpper("Entrenos.Ya"));
  co_await engine::waitSeconds(0.5);
  setActive(cuentaAtras, false);
}

void EntrenosManager::TapRun() {
  engine::Rigidbody* body = player ? player->getComponent<engine::Rigidbody>() : nullptr;
  if (!body) return;
  engine::Vector3 v = body->velocity();
  // The limit is tested before the impulse is added, so a tap at exactly 5 still raises the speed
  // to 6, while one at 5.01 does nothing.
  if (v.z > kVelocidadTapMax) return;
  v.z += kImpulsoTap;
  body->setVelocity(v);
}

void EntrenosManager::onFixedStep() {
  if (!stamina() || !start) return;
  // Capping the time makes a run that times out show exactly 30 seconds.
  tiempo = std::min(tiempo + engine::world().time().fixedDeltaTime, kTiempoMaximo);
  setText(reloj, engine::formatNumber(tiempo, "##.00"));
  engine::Rigidbody* body = player ? player->getComponent<engine::Rigidbody>() : nullptr;
  if (tiempo >= kTiempoMaximo) {
    engine::log::info("EntrenosManager: the run has not reached the line in " + std::to_string(int(kTiempoMaximo)) +
                      " s; it ends as a failed try");
    // This clears `start`, so the time limit is acted on only once.
    terminarCarrera(body);
    return;
  }
  if (!body) return;
  engine::Vector3 v = body->velocity();
  if (v.z > 0) {
    // The brake is a fixed amount per physics step, not per second: with steps of 0.02 s it takes
    // off 2.5 in a second, and a different step length changes how hard the run is.
    v.z -= kFrenado;
    body->setVelocity(v);
  } else if (v.z < 0) {
    // The brake can overshoot: 0.03 less 0.05 leaves -0.02. The next step clears it here, so the
    // runner does not drift backward.
    body->setVelocity({});
  }
  // At a z speed of 1.5 the animation plays at half speed, and at 6 at double.
  if (engine::Animator* runner = runnerAnimator()) runner->setSpeed(body->velocity().z / kVelocidadAnimacion);
}

void EntrenosManager::Meta(engine::GameObject& runner) {
  // Only the stamina run under way ends here, and only once.
  if (!stamina() || !start) return;
  // What enters the finish trigger may be a child of the runner, so the body is searched for among
  // its parents too.
  terminarCarrera(runner.getComponentInParent<engine::Rigidbody>());
}

void EntrenosManager::terminarCarrera(engine::Rigidbody* body) {
  setActive(botonTapTap, false);
  if (engine::Animator* animator = runnerAnimator()) {
    animator->setBool("correrEntreno", false);
    // The run leaves the animator at a speed tied to the velocity, possibly 0, which would freeze
    // whatever plays next.
    animator->setSpeed(1);
  }
  if (body) body->setVelocity({});
  // Stops the clock, and makes a later Meta call return early, so the results are not opened
  // twice.
  start = false;
  if (fin) fin->Show();
}

void EntrenosManager::Publicidad() {
  if (GameManager* manager = GameManager::Instance()) manager->ShowInterstitial();
}

void EntrenosManager::BotonFin() {
  Publicidad();
  if (GameManager* manager = GameManager::Instance()) manager->CargarMainMenu();
}

void EntrenosManager::onQuit() {
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsEntrenoSalir();
}
