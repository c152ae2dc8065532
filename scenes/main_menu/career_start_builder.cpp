/*
 * Builds the new-career screen as one tree of objects under the canvas and connects its buttons to
 * the components that run it. PanelInicioJuego comes first because the name card, the offers and
 * the tutorial fill its fields or point back to it; character creation then receives the offer
 * panels once they exist. The code here sets layout, scene data and references, while the steps
 * themselves run in those components when a button calls them. Creation, the offers and the
 * tutorial start inactive, which leaves the name card as the first thing seen. The hub must
 * already have its shop, and its touch blocker if the tutorial is to use it.
 */
#include "scenes/main_menu/career_start_builder.h"

#include <vector>

#include "assets/figures/hair_styles.h"
#include "assets/textures/game_textures.h"
#include "core/game_persistent_data.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/creacion_personaje.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_inicio_juego.h"
#include "menu/tutorial_inicio.h"
#include "scenes/main_menu/menu_look.h"
#include "scenes/ui/shared_text_size.h"
#include "shop/equipamiento.h"
#include "shop/panel_tienda.h"

namespace scenes {

using assets::textures::Icon;
using assets::textures::MenuIcon;
using engine::TextAlignment;

namespace {

// Scene data of character creation: the turn per frame of drag (the hair colours cycle in
// the order of look::kHairColours).
constexpr float kFactorRotacion = 4;

// The offers' header card: the welcome and the line under it.
constexpr float kOffersHeader = 380;

// Scene data of the tutorial's arrows.
constexpr float kVelAnimacion = 1.2f, kTiempoRetrasoFlecha = 0.4f;

// The fields' fill, and a refused field's.
constexpr engine::Color kField = engine::Color::bytes(0x10, 0x24, 0x42);
constexpr engine::Color kRefusedField = engine::Color::bytes(0x6A, 0x1E, 0x26);

// Makes a 760 by 150 box at the centre of the parent, with the typed text and the prompt laid over
// the same 700 by 120 area. The InputField sits on the same object as the box image, so a caller
// can get the image from the field to recolour it, or move both through the field's transform.
engine::InputField& inputField(const std::string& name, engine::Transform& parent, const char* placeholderKey,
                               int limit, bool digits) {
  engine::Image& box = look::card(name, parent, {{0.5f, 0.5f}, {760, 150}, {0, 0}}, kField);
  auto& field = box.gameObject().addComponent<engine::InputField>();
  field.characterLimit = limit;
  field.contentType = digits ? engine::InputField::ContentType::DigitsOnly : engine::InputField::ContentType::Standard;
  // The typed text starts empty and has no translation key; the placeholder is a label and takes
  // its words from placeholderKey.
  field.textComponent = &ui::text("Text", box.transform(), {{0.5f, 0.5f}, {700, 120}, {0, 0}}, "",
                                  {look::kButton, look::kText, TextAlignment::MiddleCenter, true});
  field.placeholder = &ui::label("Placeholder", box.transform(), {{0.5f, 0.5f}, {700, 120}, {0, 0}}, placeholderKey,
                                 {look::kBody, engine::Color::bytes(0x6B, 0x7A, 0x90), TextAlignment::MiddleCenter});
  return field;
}

// A refused field is marked in the bad red and its prompt shown again in red, until the
// player types into it.
void markField(const engine::Ref<engine::Image>& box, const engine::Ref<engine::Text>& prompt, bool refused) {
  // The two references are tested separately, so a missing box still lets the prompt change
  // colour, and the reverse. Passing false restores kField and gold, the colours both are built
  // with, so clearing a field that was not marked changes nothing.
  if (box) box->color = refused ? kRefusedField : kField;
  if (prompt) prompt->color = refused ? look::kBad : look::kGold;
}

// The name's count of characters against its limit under the field, red once it is full: the
// field taking no more is visible.
void nameCounter(engine::InputField& field) {
  // Anchored to the middle of the field's bottom edge: with its centre 50 below that edge and a
  // height of 60, the line runs from 20 to 80 below the box.
  engine::Text& counter = ui::text("Contador", field.transform(), {{0.5f, 0}, {700, 60}, {0, -50}}, "",
                                   {look::kSmall, look::kTextSecondary, TextAlignment::MiddleRight});
  engine::Ref<engine::Text> ref(&counter);
  // The limit is copied into the handler here, so characterLimit must be set before this function
  // runs; a later change to it would not reach the counter.
  const int limit = field.characterLimit;
  const auto show = [ref, limit](int length) {
    if (!ref) return;
    ref->setText(std::to_string(length) + "/" + std::to_string(limit));
    // With a limit of 10, nine characters show "9/10" in the secondary colour and the tenth shows
    // "10/10" in red. The colour is set on every call, so deleting a character takes the red away
    // again.
    ref->color = length >= limit ? look::kBad : look::kTextSecondary;
  };
  // Shown once by hand, since the change event has not fired yet and the counter would otherwise
  // stay blank until the first key.
  show(field.length());
  engine::Ref<engine::InputField> fieldRef(&field);
  // The string passed in is ignored and the length is asked of the field, so the first display and
  // the later ones count in the same way.
  field.onValueChanged.add([show, fieldRef](const std::string&) {
    if (fieldRef) show(fieldRef->length());
  });
}

// Builds one card that serves two steps: the name field and the number field share the prompt, the
// button and the same place, and only the name field starts active. The panel gets both the fields
// and their objects, so it can read the one and switch the other.
void buildNameCard(engine::Transform& screen, PanelInicioJuego& panel) {
  engine::Ref<PanelInicioJuego> ref(&panel);
  engine::Image& card = look::card("PanelNombre", screen, {{0.5f, 0.5f}, {984, 900}, {0, 120}});
  engine::Transform& c = card.transform();
  look::icon("Icono", c, {{0.5f, 1}, {150, 150}, {0, -130}}, MenuIcon::Contract);
  panel.mensajeDeInput = &ui::label("MensajeDeInput", c, {{0.5f, 1}, {888, 170}, {0, -310}}, "Inicio.Nombre",
                                    {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  engine::InputField& name =
      inputField("InputNombre", c, "Inicio.NombrePista", GamePersistentData::kNameCharacters, false);
  // Replaces the centred position that inputField gave the box. Both fields must get the same
  // value, or the box would jump when one takes the other's place.
  name.transform().setLocalPosition({0, -40, 0});
  // Limited to two digits, so the longest entry is of the form "99".
  engine::InputField& number = inputField("InputDorsal", c, "Inicio.DorsalPista", 2, true);
  number.transform().setLocalPosition({0, -40, 0});
  number.gameObject().setActive(false);
  panel.nombre = &name;
  panel.dorsal = &number;
  panel.inputNombre = &name.gameObject();
  panel.inputDorsal = &number.gameObject();
  nameCounter(name);
  engine::Ref<engine::Image> numberBox(number.gameObject().getComponent<engine::Image>());
  engine::Ref<engine::Text> prompt(panel.mensajeDeInput.get());
  // ButtonOk does the work of the step; a true result means the entry was refused and turns the
  // number box and the shared prompt red. Any other result leaves the colours alone.
  look::button("BotonOk", c, {{0.5f, 0}, {760, 160}, {0, 48 + 80}}, look::kPrimary, "Menu.Continuar",
               [ref, numberBox, prompt] {
                 // A refused number: the field says so.
                 if (ref && ref->ButtonOk()) markField(numberBox, prompt, true);
               });
  // Any change to the number clears the red mark, before the new entry has been checked; the check
  // comes with the next press of the button.
  number.onValueChanged.add([numberBox, prompt](const std::string&) { markField(numberBox, prompt, false); });
  panel.panelNombre = &card.gameObject();
}

// One row of plus and minus buttons for a part of the look.
void stepperRow(engine::Transform& c, CreacionPersonaje& creation, int parte, const char* key, float y) {
  engine::Ref<CreacionPersonaje> ref(&creation);
  look::button("Menos" + std::to_string(parte), c, {{0.5f, 0}, {150, 140}, {-370, y}}, look::kSecondary, "",
               [ref, parte] {
                 if (ref) ref->BotonMenos(parte);
               });
  look::button("Mas" + std::to_string(parte), c, {{0.5f, 0}, {150, 140}, {370, y}}, look::kSecondary, "", [ref, parte] {
    if (ref) ref->BotonMas(parte);
  });
  // The buttons are made with an empty label and get their sign as a separate, larger text. They
  // are found again by name and used without a test, so these lines must follow the two button
  // calls and use the same names.
  ui::text("Signo", *c.find("Menos" + std::to_string(parte)), {{0.5f, 0.5f}, {150, 140}, {0, 4}}, "\xE2\x88\x92",
           {72, look::kText, TextAlignment::MiddleCenter, true});
  ui::text("Signo", *c.find("Mas" + std::to_string(parte)), {{0.5f, 0.5f}, {150, 140}, {0, 4}}, "+",
           {72, look::kText, TextAlignment::MiddleCenter, true});
  ui::label("Etiqueta" + std::to_string(parte), c, {{0.5f, 0}, {560, 120}, {0, y}}, key,
            {look::kButton, look::kText, TextAlignment::MiddleCenter, true});
}

// Builds the creation page and hands back its component, still without the offer panels, which
// buildCareerStart sets later. The page is switched off at the end, once its children and data are
// in place.
CreacionPersonaje& buildCreation(engine::Transform& screen, PanelTienda& shop, engine::Transform& turntable) {
  auto& object = ui::filling("CreacionPersonaje", screen).gameObject();
  auto& creation = object.addComponent<CreacionPersonaje>();
  engine::Ref<CreacionPersonaje> ref(&creation);
  engine::Transform& c = object.transform();
  creation.bienvenido = &ui::text("Bienvenido", c, {{0.5f, 1}, {984, 200}, {0, -150}}, "",
                                  {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  look::card("Escenario", c, {{0.5f, 0.5f}, {700, 760}, {0, 300}}, engine::Color::bytes(0x24, 0x4A, 0x86))
      .raycastTarget = false;
  // The picture is 16 smaller than the card behind it in both directions and has the same centre,
  // which leaves a rim of 8 all round. Neither of the two takes touches.
  auto& photo =
      ui::element("Foto", c, {{0.5f, 0.5f}, {684, 744}, {0, 300}}).gameObject().addComponent<engine::RawImage>();
  photo.raycastTarget = false;
  ui::label("Girar", c, {{0.5f, 0.5f}, {700, 60}, {0, -120}}, "Creacion.Girar",
            {look::kSmall, look::kTextSecondary, TextAlignment::MiddleCenter});

  // The centre height adds up from the screen's bottom: 48 + 280 + 180 = 508. Half the panel's
  // height below that is 228, which is 20 above the top of the Continue button at 208.
  engine::Image& panel = look::card("PanelOpciones", c, {{0.5f, 0}, {984, 560}, {0, 48 + 280 + 180}});
  // The numbers 1, 2 and 3 are what BotonMenos and BotonMas receive for hair, skin and hair
  // colour, so they must agree with CreacionPersonaje. The rows are 150 apart and their buttons
  // 140 high.
  stepperRow(panel.transform(), creation, 1, "Creacion.Pelo", 420);
  stepperRow(panel.transform(), creation, 2, "Creacion.Piel", 270);
  stepperRow(panel.transform(), creation, 3, "Creacion.Color", 120);
  // The two drops lie at the height of the third row, 190 to either side of its label's centre,
  // and both begin with the first hair colour.
  creation.gotaIzquierda =
      &look::disc("GotaIzquierda", panel.transform(), {{0.5f, 0}, {60, 60}, {-190, 120}}, look::kHairColours[0]);
  creation.gotaDerecha =
      &look::disc("GotaDerecha", panel.transform(), {{0.5f, 0}, {60, 60}, {190, 120}}, look::kHairColours[0]);
  look::button("BotonContinuar", c, {{0.5f, 0}, {984, 160}, {0, 48 + 80}}, look::kPrimary, "Menu.Continuar", [ref] {
    if (ref) ref->Continuar();
  });

  // The order of these lists matters, as the entries carry no other key than their place. A hair
  // style without a template is skipped and those after it move up: if the second of four is
  // missing, pelos holds the first, third and fourth. Without shop equipment the list stays empty.
  for (const std::string& skin : assets::textures::kSkinNames) creation.texturas.push_back(skin);
  // The styles in the shop's hair order, as far as a model exists for them.
  if (shop.equipo)
    for (const EquipInfo& style : shop.equipo->pelos)
      if (engine::world().resources().hasTemplate(style.objeto)) creation.pelos.push_back(style.objeto);
  creation.colores.assign(std::begin(look::kHairColours), std::end(look::kHairColours));
  // The same turntable object serves as both the body's position and the figure.
  creation.posCuerpo = &turntable.gameObject();
  creation.personaje = &turntable.gameObject();
  creation.factorRotacion = kFactorRotacion;
  creation.peloadquirido = &shop;
  object.setActive(false);
  return creation;
}

// Builds the header card and the five club slots as two separate objects, because creation and the
// panel each hold references to both; the two start inactive.
void buildOffers(engine::Transform& screen, PanelInicioJuego& panel) {
  engine::Ref<PanelInicioJuego> ref(&panel);
  engine::Image& text =
      look::card("PanelTextoFichajes", screen, {{0.5f, 1}, {984, kOffersHeader}, {0, -48 - kOffersHeader / 2}});
  // The welcome line ends in blank lines: its box runs down behind the text under it, and its
  // first line stands a margin under the card's top.
  panel.bienvenida = &ui::text("Bienvenida", text.transform(), {{0.5f, 1}, {900, 290}, {0, -40 - 145}}, "",
                               {look::kTitle, look::kGold, TextAlignment::UpperCenter, true});
  ui::label("Elige", text.transform(), {{0.5f, 0}, {900, 150}, {0, 100}}, "Inicio.Elige",
            {look::kBody, look::kText, TextAlignment::MiddleCenter});
  panel.panelTextoFichajes = &text.gameObject();
  text.gameObject().setActive(false);

  auto& buttons = ui::filling("PanelBotones", screen).gameObject();
  panel.panelBotones = &buttons;
  // Screen slot n chooses the club it shows: Germany, France, England, Italy, Spain.
  void (PanelInicioJuego::*choices[])() = {&PanelInicioJuego::BotonEquipo2, &PanelInicioJuego::BotonEquipo3,
                                           &PanelInicioJuego::BotonEquipo5, &PanelInicioJuego::BotonEquipo4,
                                           &PanelInicioJuego::BotonEquipo1};
  // Flags and choices are read with the same index and must be reordered together. The third slot,
  // n = 2, shows the flag "Inglaterra" and calls BotonEquipo5, yet its texts belong to ofertas[2]:
  // offers go by screen slot and not by the number in the method's name.
  const char* flags[] = {"Alemania", "Francia", "Inglaterra", "Italia", "España"};
  // Worked out from the top: 48 + 380 + 24 + 118 gives -570 for the first slot's centre, so its
  // upper edge is at -452, 24 below the header card. Further slots go down by the slot height plus
  // look::kGap.
  constexpr float kSlotHeight = 236, kFirstSlot = -48 - kOffersHeader - 24 - kSlotHeight / 2;
  std::vector<engine::Text*> clubNames;
  for (int n = 0; n < 5; ++n) {
    const std::string slotName = "Equipo" + std::to_string(n + 1);
    engine::Image& slot = look::card(slotName, buttons.transform(),
                                     {{0.5f, 1}, {984, kSlotHeight}, {0, kFirstSlot - n * (kSlotHeight + look::kGap)}});
    // Copied into a local so that the handler keeps its own method pointer; the choices array is
    // gone when the button is pressed.
    auto choice = choices[n];
    slot.gameObject().addComponent<engine::Button>().onClick.add([ref, choice] {
      if (ref) ((*ref).*choice)();
    });
    engine::Transform& s = slot.transform();
    PanelInicioJuego::Oferta& offer = panel.ofertas[n];
    offer.team = &ui::box("Team", s, {{0, 0.5f}, {170, 170}, {48 + 85, 0}}, engine::Color::white());
    offer.team->raycastTarget = false;
    ui::box("Bandera", s, {{1, 1}, {96, 64}, {-48 - 48, -30 - 32}}, engine::Color::white()).sprite.texture =
        engine::world().system<engine::TextureLibrary>().load(std::string("Banderas/") + flags[n]);
    offer.equipo = &ui::text("Nombre", s, {{0, 1}, {560, 80}, {250 + 280, -20 - 40}}, "",
                             {look::kButton, look::kText, TextAlignment::MiddleLeft, true});
    clubNames.push_back(offer.equipo.get());
    offer.division = &ui::text("Division", s, {{0, 0}, {330, 60}, {250 + 165, 76}}, "",
                               {look::kBody, look::kTextSecondary, TextAlignment::MiddleLeft});
    offer.sueldo = &ui::text("Sueldo", s, {{1, 0}, {330, 60}, {-48 - 165, 76}}, "",
                             {look::kBody, look::kGold, TextAlignment::MiddleRight, true});
  }
  // Called after the loop because it needs all five names together.
  ui::shareTextSize(buttons, clubNames);
  buttons.setActive(false);
}

// Builds two full-screen pages, of which the first is active and the second hidden. The whole
// object stays off until something starts the tutorial.
TutorialInicio& buildTutorial(engine::Transform& screen, PanelInicioJuego& panel, MainMenuManager& hub) {
  auto& object = ui::filling("TutorialInicio", screen).gameObject();
  auto& tutorial = object.addComponent<TutorialInicio>();
  engine::Ref<TutorialInicio> ref(&tutorial);

  engine::Image& shade1 = ui::panel("Panel1", object.transform(), look::kShade);
  shade1.gameObject().addComponent<engine::Button>().onClick.add([ref] {
    if (ref) ref->TouchScreen();
  });
  engine::Image& bubble = ui::modalCard("Mensaje", shade1.transform(), {{0.5f, 0.5f}, {984, 760}, {0, 0}});
  look::icon("Mister", bubble.transform(), {{0.5f, 1}, {190, 190}, {0, -140}}, MenuIcon::Trainer);
  tutorial.mensajeEntrenador = &ui::text("MensajeEntrenador", bubble.transform(), {{0.5f, 0.5f}, {888, 360}, {0, -60}},
                                         "", {look::kButton, look::kText, TextAlignment::MiddleCenter, true});
  ui::label("Toca", bubble.transform(), {{0.5f, 0}, {888, 70}, {0, 70}}, "Tutorial.Toca",
            {look::kSmall, look::kTextSecondary, TextAlignment::MiddleCenter});
  tutorial.panel1 = &shade1.gameObject();

  engine::Image& shade2 = ui::panel("Panel2", object.transform(), look::kShade);
  shade2.gameObject().addComponent<engine::Button>().onClick.add([ref] {
    if (ref) ref->TouchScreen();
  });
  ui::label("Texto", shade2.transform(), {{0.5f, 0.5f}, {900, 260}, {0, 520}}, "Tutorial.Inicio.3",
            {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  engine::Image& ball =
      look::disc("BotonBola", shade2.transform(), {{0.5f, 0.5f}, {260, 260}, {0, -120}}, look::kPrimary);
  // The ball has a button of its own inside a page that is also a button, so it must take touches
  // itself: a press on the ball calls BotonBola, one beside it TouchScreen.
  ball.raycastTarget = true;
  ball.gameObject().addComponent<engine::Button>().onClick.add([ref] {
    if (ref) ref->BotonBola();
  });
  look::icon("Balon", ball.transform(), {{0.5f, 0.5f}, {210, 210}, {0, 0}}, Icon::Ball);
  // The arrows come in along the diagonals above the ball, each turned so that its travel
  // (along its holder's height) ends with the tip just off the ball's edge.
  constexpr engine::Vector2 kBallAt{0, -120};
  // The distance is 130 + 75 + 12 = 217 from the ball's centre, about 153 in each direction along
  // the diagonal. The holders therefore stand near (-153, 33) and (153, 33). A new ball size or
  // position must be changed here too, since the disc above has its own numbers.
  constexpr float kBallRadius = 130, kArrowHalf = 75, kTipGap = 12, kDiagonal = 0.7071f;
  constexpr float kHolderDistance = kBallRadius + kArrowHalf + kTipGap;
  for (int n = 0; n < 2; ++n) {
    const float side = n == 0 ? -1.0f : 1.0f;
    auto& holder =
        ui::element("Flecha" + std::to_string(n + 1), shade2.transform(),
                    {{0.5f, 0.5f},
                     {0, 0},
                     {kBallAt.x + side * kDiagonal * kHolderDistance, kBallAt.y + kDiagonal * kHolderDistance}});
    // The left holder turns by +45 degrees and the right one by -45, so that each one's upward
    // axis points away from the ball and a falling height brings the arrow closer.
    holder.transform().setLocalEulerAngles({0, 0, -side * 45});
    engine::Image& arrow =
        look::icon("Imagen", holder.transform(), {{0.5f, 0.5f}, {150, 150}, {0, 0}}, MenuIcon::Arrow);
    (n == 0 ? tutorial.flecha1 : tutorial.flecha2) = &arrow;
  }
  tutorial.panel2 = &shade2.gameObject();
  shade2.gameObject().setActive(false);

  // Each curve has the same value at time 0 and time 1, so it can be repeated without a jump. The
  // movement and colour curves share their middle key: the arrow is at offset 0, its nearest
  // point, when the colour value reaches 1.
  tutorial.animFlechaMov = engine::AnimationCurve({{0, 60, 0, 0}, {0.5f, 0, 0, 0}, {1, 60, 0, 0}});
  tutorial.animFlechaColor = engine::AnimationCurve({{0, 0.2f, 0, 0}, {0.5f, 1, 0, 0}, {1, 0.2f, 0, 0}});
  tutorial.animTouchScreen = engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.15f, 0, 0}, {1, 1, 0, 0}});
  tutorial.velAnimacion = kVelAnimacion;
  tutorial.tiempoRetrasoFlecha = kTiempoRetrasoFlecha;
  tutorial.panelinicio = &panel.gameObject();
  // Looked up by name in the hub, so the hub's panels must be built first and the name kept; if it
  // is not found, panelBloqueo is left unset.
  if (engine::Transform* blocker = hub.transform().find("PanelBloqueo")) tutorial.panelBloqueo = &blocker->gameObject();
  object.setActive(false);
  return tutorial;
}

}  // namespace

void buildCareerStart(engine::Transform& canvas, MainMenuManager& hub, engine::Transform& turntable) {
  auto& object = ui::filling("PanelInicioJuego", canvas).gameObject();
  auto& panel = object.addComponent<PanelInicioJuego>();
  ui::background(object.transform());
  buildNameCard(object.transform(), panel);
  // The shop is dereferenced here, so hub.menuTienda must be set before this function is called.
  CreacionPersonaje& creation = buildCreation(object.transform(), *hub.menuTienda, turntable);
  buildOffers(object.transform(), panel);
  // These links have to wait for buildOffers, which sets both panel fields; earlier they would
  // copy empty references.
  creation.panelTexto = panel.panelTextoFichajes;
  creation.panelBotones = panel.panelBotones;
  panel.creacionPersonaje = &creation;
  panel.tutoInicio = &buildTutorial(object.transform(), panel, hub);
  hub.panelInicio = &panel;
}

}  // namespace scenes
