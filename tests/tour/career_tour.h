#pragma once
// The career past its first match, in the window and with the mouse: a training, each kind of
// career event, a transfer request and its offers, the developer's overlay in a match and the
// end of the season. Each screen is shot in the tour's language.
#include <functional>
#include <string>
#include <vector>

#include "engine/services/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "match/entrenos_manager.h"
#include "match/pelota_entreno.h"
#include "match/shoot_gesture_listener_entreno.h"
#include "season/eventos_juego.h"
#include "tests/support/play_swiper.h"
#include "window_tour.h"

namespace test {

class CareerTour : public WindowTour {
 protected:
  // From the hub's training menu into a power training, a swipe at each ball until its
  // results, and back to the hub.
  void aTraining() {
    click("Boton2");
    pump(0.5);
    click("Canvas/PanelEntrenar/Panel/BotonEntreno1");
    pump(0.5);
    shoot("training_loading");
    ASSERT_TRUE(untilScene("sceneEntrenamientos", 8));
    pump(0.5);
    shoot("training_start");
    click("CanvasEntreno/PanelStart/Caja/BotonEmpezar");
    auto& training = *engine::GameObject::find("MatchManager")->getComponent<EntrenosManager>();
    auto& listener = *engine::GameObject::find("ShootGestureListener")->getComponent<ShootGestureListenerEntreno>();
    int swipes = 0;
    for (double t = 0; t < 60 && !shown("CanvasEntreno/PanelFin"); t += kFrame) {
      if (!listener.canShoot || !training.pelota->kickEnabled) {
        pump();
        continue;
      }
      // From the bottom centre to a high corner of the goal.
      const engine::Vector3 aim = engine::Camera::main()->worldToScreenPoint({2.6f, 0.9f, 0});
      drag({screenWidth() * 0.5f, screenHeight() * 0.1f}, {aim.x, aim.y});
      if (++swipes == 1) {
        pump(0.3);
        shoot("training_shot");
      }
      pump(PelotaEntreno::kRetrasoChute + kFrame);
    }
    ASSERT_TRUE(shown("CanvasEntreno/PanelFin")) << "the training ends after " << swipes << " swipes";
    pump(2);
    shoot("training_results");
    click("CanvasEntreno/PanelFin/Caja/BotonContinuar");
    ASSERT_TRUE(untilScene("MainMenu", 10));
    pump(1);
    EXPECT_TRUE(shown("Canvas/PanelPrincipal/PanelAbajo/BotonPlay")) << "the training leads home";
  }

  // Each kind of event on the way to the next match, each answered to its result page. An
  // event comes at random (three matchdays without one, then a draw against the fans'
  // affinity): the record is set three matchdays past the last one and the draws are
  // scripted. The pre-match screen after it has no way back, so the player closes the game
  // there and opens it again for the next kind.
  void eachEventKind() {
    struct Visit {
      const char* name;
      std::vector<double> draws;  // the event's coming, its kind, then what it draws
    };
    const Visit visits[] = {{"event_briefcase", {1, EventosJuego::kMaletin, 80}},
                            {"event_sponsorship", {1, EventosJuego::kPatrocinio, 60, 2}},
                            {"event_social", {1, EventosJuego::kSocial, 3}},
                            {"event_interview", {1, EventosJuego::kEntrevista, 1, 2}},
                            {"event_training", {1, EventosJuego::kEntreno, 2, 3}}};
    for (const Visit& visit : visits) {
      manager().GamePersistentData().JornadasSinEventos(3);
      click("BotonPlay");
      pump(0.5);
      world.random().script(visit.draws);
      click("BotonPlay");
      pump(0.5);
      ASSERT_TRUE(shown("Canvas/EventosJuego/Panel/PanelEvento")) << visit.name;
      EXPECT_EQ(engine::GameObject::find("EventosJuego")->getComponent<EventosJuego>()->eventAleatorio,
                static_cast<int>(visit.draws[1]))
          << visit.name;
      shoot(visit.name);
      back();
      EXPECT_TRUE(shown("Canvas/EventosJuego/Panel/PanelEvento")) << visit.name << ": an event has no way back";
      click("Canvas/EventosJuego/Panel/PanelEvento/PanelBotones/BotonAceptar");
      pump(0.5);
      ASSERT_TRUE(shown("Canvas/EventosJuego/Panel/PanelPostEvento")) << visit.name;
      EXPECT_EQ(world.random().scriptedLeft(), 0u) << visit.name << ": every scripted draw went to the event";
      shoot(std::string(visit.name) + "_outcome");
      click("Canvas/EventosJuego/Panel/PanelPostEvento/BotonContinuar");
      pump(0.5);
      EXPECT_TRUE(shown("Canvas/PanelPrePartido")) << visit.name << ": the pre-match screen follows";
      reopen();
    }
  }

  // The team menu's transfer request and its offers: left once with the back key, then a
  // club signed for.
  void aTransfer() {
    for (const bool signs : {false, true}) {
      click("Boton3");
      pump(1);
      click("Canvas/PanelEquipo/Panel/BotonTraspaso");
      pump(0.3);
      ASSERT_TRUE(shown("Canvas/PanelEquipo/PanelTraspaso")) << "the request's confirmation";
      if (!signs) shoot("transfer_request");
      click("Canvas/PanelEquipo/PanelTraspaso/Caja/BotonSi");
      pump(0.5);
      ASSERT_TRUE(shown("Canvas/PanelFichajes")) << "the offers";
      if (signs) {
        click("Canvas/PanelFichajes/Panel/Oferta1");
        pump(0.6);
        shoot("transfer_contract");
        pump(0.4);
        EXPECT_TRUE(manager().GamePersistentData().Traspasado()) << "an offer signed";
      } else {
        shoot("transfer_offers");
        back();
        pump(1);
        EXPECT_FALSE(shown("Canvas/PanelFichajes")) << "the back key leaves the offers";
      }
      EXPECT_TRUE(shown("Canvas/PanelPrincipal/PanelAbajo/BotonPlay")) << "the offers lead home";
    }
    shoot("hub_after_the_transfer");
  }

  // The season's last match (the developer's key 3 sets the season at its last matchday, so
  // the tour need not play thirty), with the developer's overlay opened in it by five quick
  // clicks in the top-right corner, then the way home to the season's end: its table, the
  // promotions and relegations, and the offers for the next season.
  void theSeasonsEnd() {
    services.settings().set(engine::setting::kDeveloper, "1");
    key(SDLK_3);
    EXPECT_EQ(manager().GamePersistentData().Jornada(), 30);
    click("BotonPlay");
    pump(0.5);
    click("BotonPlay");
    pump(0.5);
    click("PanelPrePartido/Panel/BotonContinuar");
    ASSERT_TRUE(untilScene("PlayScenePruebas", 5));
    pump(0.5);
    click("BotonEmpezar");
    for (int tap = 0; tap < 5; ++tap) {
      clickAt({screenWidth() - 5.0f, screenHeight() - 5.0f});
      pump(0.2);
    }
    ASSERT_TRUE(shown("CanvasPartido/MenuCheats")) << "five clicks in the corner open the overlay";
    expectOnTheScreen("CanvasPartido/MenuCheats");
    shoot("developer_overlay");
    click("CanvasPartido/MenuCheats/Boton0");
    EXPECT_FALSE(shown("CanvasPartido/MenuCheats")) << "its first button closes it";
    playToTheEnd();
    click("BotonParaFin");
    ASSERT_TRUE(untilScene("MainMenu", 10));
    pump(1);
    click("PanelPostPartido/BotonContinuar");
    pump(0.8);
    shoot("last_newspaper");
    click("PanelPeriodico/Hoja/Diario/BotonContinuar");
    pump(0.8);
    shoot("extra_edition");
    click("PanelPeriodico/Hoja/Diario/BotonContinuar");
    pump(0.8);
    ASSERT_TRUE(shown("Canvas/FinLiga/Panel/PantallaFinLiga")) << "the season's end";
    shoot("season_end_table");
    click("Canvas/FinLiga/Panel/PantallaFinLiga/BotonContinuar");
    pump(0.5);
    shoot("season_end_moves");
    click("Canvas/FinLiga/Panel/PantallaDeAscensos/BotonContinuar");
    pump(0.5);
    shoot("season_end_offers");
    back();
    pump(0.5);
    EXPECT_TRUE(shown("Canvas/FinLiga/Panel/PantallaFichajes")) << "the season's end has no way back";
    click("Canvas/FinLiga/Panel/PantallaFichajes/BotonQuedarse");
    pump(1);
    shoot("hub_next_season");
    EXPECT_EQ(manager().GamePersistentData().Jornada(), 1) << "the next season begins";
    EXPECT_TRUE(shown("Canvas/PanelPrincipal/PanelAbajo/BotonPlay"));
  }

  void expectOnTheScreen(const std::string& object) {
    const engine::Rect2D r = engine::GameObject::find(object)->getComponent<engine::RectTransform>()->screenRect();
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= screenWidth() && r.y + r.height <= screenHeight())
        << object << " at " << r.x << ", " << r.y << ", " << r.width << " x " << r.height;
  }

  // The match from its kick-off to its end screen, every play taken with a swipe;
  // `eachFrame` looks on after each frame.
  void playToTheEnd(const std::function<void()>& eachFrame = [] {}) {
    PlaySwiper swiper(world);
    for (double t = 0; t < 300 && !shown("CanvasFin/PanelFin/BotonParaFin"); t += kFrame) {
      swiper.beforeFrame();
      pump();
      eachFrame();
    }
    ASSERT_TRUE(shown("CanvasFin/PanelFin/BotonParaFin")) << "the match ends";
    EXPECT_GT(swiper.swipes, 0);
    pump(3);
  }
};

}  // namespace test
