// The shop's item pictures are painted when their section or tab first opens, not while the
// main menu is built: a section opened first, or a tab opened first, shows every picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "shop_test.h"

namespace {

using Buttons = std::vector<engine::Ref<engine::GameObject>>;

enum class List { Boots, Hair, Accessories, Drinks, Luxury };

struct PicturesCase {
  const char* name;
  const char* section;  // its main button
  const char* tab;      // its strip's button, or none for the tab it opens on
  List list;
  const char* folder;  // where its pictures are named: "Pelos/1"…
};

class ShopPictures : public test::ShopTest, public ::testing::WithParamInterface<PicturesCase> {
 protected:
  Buttons buttons(List list) {
    switch (list) {
      case List::Boots: return equipo().botonBota;
      case List::Hair: return equipo().botonPelo;
      case List::Accessories: return equipo().botonAccesorio;
      case List::Drinks:
        return {bebidas().botonEnergia, bebidas().botonPotencia, bebidas().botonPrecision, bebidas().botonResistencia};
      case List::Luxury: return lujo().botonesLujo;
    }
    return {};
  }
  engine::TexturePtr pictureOf(const engine::Ref<engine::GameObject>& button) {
    return button->transform().find("Icono")->gameObject().getComponent<engine::Image>()->sprite.texture;
  }
};

TEST_P(ShopPictures, AreThereWhenTheirListFirstOpens) {
  const PicturesCase& c = GetParam();
  openShop();
  const Buttons listed = buttons(c.list);
  ASSERT_FALSE(listed.empty());
  for (const auto& button : listed) EXPECT_FALSE(pictureOf(button)) << "painted before the list opened";

  openSection(c.section);
  if (c.tab) {
    tap(c.tab);
    seconds(0.5);
  }
  int shown = 0;
  for (size_t i = 0; i < listed.size(); ++i) {
    if (!listed[i]->activeInHierarchy()) continue;  // in another luxury tab
    ++shown;
    const engine::TexturePtr picture = pictureOf(listed[i]);
    ASSERT_TRUE(picture) << c.name << " " << i;
    EXPECT_EQ(picture->name().rfind(c.folder, 0), 0u) << picture->name();
  }
  EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachList, ShopPictures,
    ::testing::Values(PicturesCase{"Boots", "BotonEquipamiento", nullptr, List::Boots, "Botas/"},
                      PicturesCase{"Hair", "BotonEquipamiento", "PanelBotonesEquipo/Boton2", List::Hair, "Pelos/"},
                      PicturesCase{"Accessories", "BotonEquipamiento", "PanelBotonesEquipo/Boton3", List::Accessories,
                                   "Accesorios/"},
                      PicturesCase{"Drinks", "BotonBebidas", nullptr, List::Drinks, "Bebidas/"},
                      PicturesCase{"Vehicles", "BotonLujo", nullptr, List::Luxury, "Lujo/"},
                      PicturesCase{"Houses", "BotonLujo", "PanelBotonesLujo/Boton2", List::Luxury, "Lujo/"}),
    [](const ::testing::TestParamInfo<PicturesCase>& info) { return std::string(info.param.name); });

}  // namespace
