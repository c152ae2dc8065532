#include "scenes/core_panels.h"

#include "core/cross_promo_script.h"
#include "core/options_panel.h"
#include "core/pantalla_de_carga.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

const engine::Color kShade = engine::Color{0, 0, 0, 0.75f};
const engine::Color kCard = engine::Color::bytes(24, 40, 70);
const engine::Color kGreen = engine::Color::bytes(38, 140, 70);
const engine::Color kRed = engine::Color::bytes(170, 50, 50);
const engine::Color kGold = engine::Color::bytes(255, 210, 70);

}  // namespace

void buildLoadingPanel(engine::Transform& canvas) {
  auto& holder = ui::filling(PantallaDeCarga::kObjectName, canvas).gameObject();
  auto& screen = holder.addComponent<PantallaDeCarga>();
  screen.tiempoEspera = 2;
  engine::Image& panel = ui::panel("Cargar", holder.transform(), engine::Color::bytes(12, 24, 44));
  ui::label("Titulo", panel.transform(), {{0.5f, 0.8f}, {1000, 140}, {0, 0}}, "Cargando", {72, kGold});
  screen.local = &ui::text("Local", panel.transform(), {{0.5f, 0.6f}, {1000, 120}, {0, 0}}, "", {64});
  ui::text("Contra", panel.transform(), {{0.5f, 0.53f}, {300, 100}, {0, 0}}, "-", {56, kGold});
  screen.visitante = &ui::text("Visitante", panel.transform(), {{0.5f, 0.46f}, {1000, 120}, {0, 0}}, "", {64});
  screen.tips = &ui::text("Tips", panel.transform(), {{0.5f, 0.2f}, {940, 300}, {0, 0}}, "", {44});
  screen.cargar = &panel.gameObject();
  panel.gameObject().setActive(false);
}

Opciones& buildOptionsPanel(engine::Transform& canvas) {
  engine::Image& shade = ui::panel("Opciones", canvas, kShade);
  auto& options = shade.gameObject().addComponent<Opciones>();
  engine::Ref<Opciones> panelRef(&options);
  engine::Image& card = ui::box("Panel", shade.transform(), {{0.5f, 0.5f}, {900, 1240}, {0, 0}}, kCard);
  ui::label("Titulo", card.transform(), {{0.5f, 1}, {860, 140}, {0, -90}}, "Opciones.Titulo", {72, kGold});
  const char* rows[][2] = {{"SliderSound", "Opciones.Sonido"}, {"SliderMusic", "Opciones.Musica"}, {"SliderVfx", "Opciones.Efectos"}};
  float y = 320;
  for (auto& [slider, key] : rows) {
    ui::label(std::string("Etiqueta") + slider, card.transform(), {{0.5f, 0.5f}, {460, 110}, {-180, y}}, key,
              {48, engine::Color::white(), engine::TextAlignment::MiddleLeft});
    ui::toggleSlider(slider, card.transform(), {{0.5f, 0.5f}, {260, 90}, {250, y}});
    y -= 160;
  }
  ui::button("BotonReset", card.transform(), {{0.5f, 0}, {700, 150}, {0, 310}}, kRed, "Opciones.Reiniciar",
             [panelRef] { if (panelRef) panelRef->ResetPartida(); });
  ui::button("BotonCerrar", card.transform(), {{0.5f, 0}, {700, 130}, {0, 130}}, kGreen, "Opciones.Cerrar",
             [panelRef] { if (panelRef) panelRef->Close(); });

  engine::Image& confirm = ui::panel("PanelConfirmacion", shade.transform(), kShade);
  engine::Image& box = ui::box("Caja", confirm.transform(), {{0.5f, 0.5f}, {860, 560}, {0, 0}}, kCard);
  ui::label("Pregunta", box.transform(), {{0.5f, 0.65f}, {800, 260}, {0, 0}}, "Opciones.Confirmacion", {48});
  ui::button("BotonSi", box.transform(), {{0.3f, 0.2f}, {320, 130}, {0, 0}}, kRed, "Opciones.Si",
             [panelRef] { if (panelRef) panelRef->Respuesta("Si"); });
  ui::button("BotonNo", box.transform(), {{0.7f, 0.2f}, {320, 130}, {0, 0}}, kGreen, "Opciones.No",
             [panelRef] { if (panelRef) panelRef->Respuesta("No"); });
  options.panelConfirmacion = &confirm.gameObject();
  confirm.gameObject().setActive(false);
  shade.gameObject().setActive(false);
  return options;
}

void buildCrossPromotion(engine::Transform& canvas) {
  auto& holder = ui::filling("CrossPromo", canvas).gameObject();
  auto& promo = holder.addComponent<CrossPromoScript>();
  engine::Ref<CrossPromoScript> promoRef(&promo);
  engine::Image& popUp = ui::panel("PopUp", holder.transform(), kShade);
  auto& picture = ui::element("Imagen", popUp.transform(), {{0.5f, 0.55f}, {900, 1200}, {0, 0}}).gameObject();
  promo.img = &picture.addComponent<engine::RawImage>();
  ui::button("BotonJugarPromo", popUp.transform(), {{0.3f, 0.15f}, {400, 150}, {0, 0}}, kGreen, "CrossPromo.Jugar",
             [promoRef] { if (promoRef) promoRef->OnClickPlay(); });
  ui::button("BotonCerrarPromo", popUp.transform(), {{0.7f, 0.15f}, {400, 150}, {0, 0}}, kRed, "CrossPromo.Cerrar",
             [promoRef] { if (promoRef) promoRef->OnClickQuit(); });
  popUp.gameObject().setActive(false);
}

}  // namespace scenes
