// The equipment locker: its lists of what is owned, equipping boots and accessories with
// their bonuses moved in and out of the statistics, hair styles (one without a model
// included), and the hair colour's energy cost.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/footballer_dressing.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shop_test.h"

namespace {

// Fixture whose career owns three pairs of boots, two accessories and one hair style, and stands
// in the open locker. SetUp buys through the shop's own methods while the coins last, then empties
// the purse and taps into the locker, so the items have to be owned before the panel opens. The
// tests call the panel's methods directly and read the outcome in three places that have to agree:
// the record's statistics and names, the owned lists' flags, and the figure and buttons on screen.
class Locker : public test::ShopTest {
 protected:
  void SetUp() override {
    openCareer(100000);
    for (int i : {0, 1, 2}) equipo().ComprarBota(i);
    for (int i : {0, 2}) equipo().ComprarAccesorio(i);
    equipo().ComprarPelo(4);
    record().Coins(0);
    tap("Boton1");
    seconds(0.3);
    tap("PanelJugador/BotonTaquilla");
  }
  // The raw statistics fields, compared as one value so that a bonus landing in the wrong
  // statistic shows up too.
  struct Stats {
    int power, precision, stamina;
    bool operator==(const Stats&) const = default;
  };
  Stats stats() { return {record().potencia, record().precision, record().resistencia}; }
  // Counts the buttons painted in the equipped colour. Each button passed in needs an Image of its
  // own, since the component is dereferenced unchecked.
  int greenButtons(const std::vector<engine::Ref<engine::GameObject>>& buttons) {
    int n = 0;
    for (const auto& button : buttons)
      n += button->getComponent<engine::Image>()->color == PanelEquipamiento::kEquipado;
    return n;
  }
  std::string wornBootsTexture() { return bootsTextureOf(*hub().menuJugador->cuerpo); }
  // Takes the body as a parameter so that the same lookup serves the menu's figure and the hub's
  // photo. The boots are one material slot of the body's renderer, told apart by the name of its
  // main texture.
  std::string bootsTextureOf(engine::GameObject& body) {
    auto& renderer = *body.transform().find(footballer::kBodyRenderer)->gameObject().getComponent<engine::Renderer>();
    return renderer.material(footballer::kBootsMaterial).mainTexture->name();
  }
  // The hair object now hanging on the figure's head, or null when there is none. The tests
  // compare these pointers: a different one means the hair was rebuilt, the same one that it was
  // left in place.
  engine::GameObject* hairPiece() {
    engine::Transform* piece = hub().menuJugador->posPelo->transform().find(PanelEquipamiento::kPelazo);
    return piece ? &piece->gameObject() : nullptr;
  }
  float listHeight(const engine::Ref<engine::GameObject>& tab) {
    engine::Transform* content = tab->transform().find("Scroll View/Viewport/Content");
    return content->gameObject().getComponent<engine::RectTransform>()->sizeDelta().y;
  }
};

TEST_F(Locker, ListsWhatIsOwnedOneRowEach) {
  EXPECT_TRUE(locker().gameObject().activeInHierarchy());
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(locker().botonesBotas[i]->activeSelf(), i < 3) << "boots " << i;
    const engine::Image& picture =
        *locker().botonesBotas[i]->transform().find("Icono")->gameObject().getComponent<engine::Image>();
    // Rows 3 to 5 stay hidden and have no texture yet, so a picture is filled in when its row is
    // shown, not for the whole catalogue.
    EXPECT_EQ(static_cast<bool>(picture.sprite.texture), i < 3) << "painted as the row first shows, boots " << i;
  }
  EXPECT_EQ(listHeight(locker().panelBotas), 3 * PanelEquipamiento::kAlturaFila);
  EXPECT_EQ(listHeight(locker().panelPelos), 2 * PanelEquipamiento::kAlturaFila) << "the colour row and style 5";
  engine::Transform* bonus = locker().botonesBotas[1]->transform().find("Text (1)");
  EXPECT_EQ(bonus->gameObject().getComponent<engine::Text>()->text(), "+3 PRECISION\n+2 STAMINA");
}

// A sequence of items to put on and the net change it must leave. Bonuses of replaced items have
// to cancel out: boots 2 give 5 power, boots 1 give 3 precision and 2 stamina, so wearing 2 and
// then 1 ends at 0, 3, 2 and not at 5, 3, 2.
struct EquipCase {
  const char* name;
  // The order matters, as each entry replaces what an earlier one of the same kind put on; boots
  // and accessories do not replace each other.
  std::vector<std::pair<bool, int>> worn;  // (boots, else accessory; index), in order
  int power, precision, stamina;           // the change in the statistics
  // With -1 the checks on the boots are skipped, for sequences that wear accessories alone.
  int boots;                               // the boots worn at the end, or -1
};

class Equipping : public Locker, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(Equipping, MovesTheBonusesOfWhatIsWornInAndOut) {
  const EquipCase& c = GetParam();
  const Stats before = stats();
  for (auto [boots, i] : c.worn) boots ? locker().EquiparBotas(i) : locker().EquiparAccesorios(i);
  // The expectation is relative to the statistics before the first item, so the cases do not
  // depend on the career's starting values.
  EXPECT_EQ(stats(), (Stats{before.power + c.power, before.precision + c.precision, before.stamina + c.stamina}));
  if (c.boots >= 0) {
    EXPECT_EQ(record().Botas(), "Bota" + std::to_string(c.boots + 1));
    EXPECT_EQ(wornBootsTexture(), "Bota" + std::to_string(c.boots + 1)) << "the figure wears them";
    EXPECT_TRUE(manager().botasCompradas[c.boots].equipado);
    // Exactly one green button means the boots taken off lost their mark as well.
    EXPECT_EQ(greenButtons(locker().botonesBotas), 1);
  }
}

// TheSameBootsTwice guards against adding a bonus again: it expects 3 and 2, not 6 and 4.
// BootsAndAnAccessoryAddUp is 5 power from the boots plus 1 power and 1 stamina from accessory 0.
INSTANTIATE_TEST_SUITE_P(Sequences, Equipping,
                         ::testing::Values(EquipCase{"FirstBoots", {{true, 2}}, 5, 0, 0, 2},
                                           EquipCase{"BootsSwapped", {{true, 2}, {true, 1}}, 0, 3, 2, 1},
                                           EquipCase{"TheSameBootsTwice", {{true, 1}, {true, 1}}, 0, 3, 2, 1},
                                           EquipCase{"BackToTheFirst", {{true, 0}, {true, 2}, {true, 0}}, 2, 1, 0, 0},
                                           EquipCase{"BootsAndAnAccessoryAddUp", {{true, 2}, {false, 0}}, 6, 0, 1, 2},
                                           EquipCase{"AccessorySwapped", {{false, 0}, {false, 2}}, 0, 1, 2, -1}),
                         [](const ::testing::TestParamInfo<EquipCase>& info) { return std::string(info.param.name); });

TEST_F(Locker, TheHubsPhotoWearsTheBootsJustEquipped) {
  // The second pair shows that a photo already dressed is dressed again; the photo is looked up
  // anew each round, after a frame has passed.
  for (int boots : {2, 1}) {
    locker().EquiparBotas(boots);
    frame();
    engine::GameObject* photo = engine::GameObject::find("PosJugadorFoto/jugador(Clone)");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(bootsTextureOf(*photo), wornBootsTexture()) << "boots " << boots;
    EXPECT_EQ(bootsTextureOf(*photo), record().Botas()) << "boots " << boots;
  }
}

TEST_F(Locker, AHairStyleIsRebuiltEvenWhenWornAndOneWithoutAModelIsLeftAlone) {
  locker().BotonPelos();
  locker().EquiparPelos(4);
  frame();
  engine::GameObject* piece = hairPiece();
  ASSERT_NE(piece, nullptr);
  // List entries count from 0 and styles from 1, so entry 4 is recorded as style 5.
  EXPECT_EQ(record().PeloIndex(), 5);
  EXPECT_EQ(hub().menuJugador->pelo.get(), piece);
  locker().EquiparPelos(4);
  frame();
  EXPECT_NE(hairPiece(), piece) << "the worn style again is a new piece";
  EXPECT_EQ(greenButtons(locker().botonesPelos), 1);

  // The copy makes slot 7 an owned entry, then its style number is pointed at a model that does
  // not exist. The equipped flag came along with the copy and is cleared, so that the check below
  // can tell whether the refused style was marked as worn.
  manager().pelosComprados[7] = manager().pelosComprados[4];
  manager().pelosComprados[7].indice = 99;  // no "Pelos/Pelo99"
  manager().pelosComprados[7].equipado = false;
  // Read again because equipping the worn style made a new piece.
  piece = hairPiece();
  locker().EquiparPelos(7);
  frame();
  EXPECT_EQ(record().PeloIndex(), 5);
  EXPECT_EQ(hairPiece(), piece);
  EXPECT_FALSE(manager().pelosComprados[7].equipado);
  // Puts the career in a state the panel refused to create above, with a style without a model
  // recorded as worn, to see how a colour change copes with it.
  manager().pelosComprados[7].equipado = true;
  record().PeloIndex(99);
  locker().BotonPelos();
  locker().CambiarColor();
  locker().ColorSelect(2);
  frame();
  EXPECT_EQ(hairPiece(), piece) << "a colour on a style without a model tints the piece worn";
  EXPECT_EQ(record().Color(), locker().colores[2]);

  manager().pelosComprados[4].name = PanelEquipamiento::kNoDisponible;
  // Style 5 has a model and equipping it again would rebuild the piece, as seen above, so an
  // unchanged pointer here can come only from the name.
  record().PeloIndex(5);
  locker().EquiparPelos(4);
  frame();
  EXPECT_EQ(hairPiece(), piece) << "NO DISPONIBLE is never worn";
}

TEST_F(Locker, TheHairColourCostsOneEnergyWhenThePaletteOpens) {
  // Energy 1 is the edge: it still opens the palette and leaves 0, while 0 opens the notice
  // instead and must not go below zero.
  const struct {
    int energy;
    bool palette;
    int energyAfter;
  } cases[] = {{0, false, 0}, {1, true, 0}, {15, true, 14}};
  // Copied by value, because it is compared after the restart.
  const engine::Color chosen = locker().colores[1];
  for (const auto& c : cases) {
    locker().BotonPelos();
    record().Stamina(c.energy);
    locker().CambiarColor();
    EXPECT_EQ(locker().panelColores->activeSelf(), c.palette) << "energy " << c.energy;
    EXPECT_EQ(active("PanelNoEnergia"), !c.palette);
    EXPECT_EQ(record().Stamina(), c.energyAfter);
    if (!c.palette) {
      // The notice is closed here because the next round expects it to be hidden.
      tap("PanelNoEnergia/Caja/BotonCerrar");
      continue;
    }
    locker().ColorSelect(1);
    EXPECT_EQ(record().Stamina(), c.energyAfter) << "choosing costs nothing more";
    EXPECT_FALSE(locker().panelColores->activeSelf());
    EXPECT_EQ(locker().gota->color, locker().colores[1]);
  }
  // The test itself asks for no save, so the colour and the 14 left from the last round's 15 must
  // have been written by the locker.
  restartGame();
  EXPECT_EQ(record().Color(), chosen) << "a colour choice is saved at once";
  EXPECT_EQ(record().Stamina(), 14);
}

TEST_F(Locker, WithoutAccessoriesTheTabPointsToTheShop) {
  // Ownership is taken away behind the panel's back; opening the tab has to look at the list
  // again.
  manager().accesoriosComprados[0].comprado = false;
  manager().accesoriosComprados[2].comprado = false;
  locker().BotonAccesorios();
  EXPECT_TRUE(locker().noaccesoriosText->gameObject().activeSelf());
  EXPECT_TRUE(locker().noaccesoriosButton->gameObject().activeSelf());
  // A single owned accessory is enough to hide both the text and the button.
  manager().accesoriosComprados[2].comprado = true;
  locker().BotonAccesorios();
  EXPECT_FALSE(locker().noaccesoriosText->gameObject().activeSelf());
  EXPECT_FALSE(locker().noaccesoriosButton->gameObject().activeSelf());
}

}  // namespace
