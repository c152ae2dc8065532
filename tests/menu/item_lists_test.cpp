// The shop's item lists as the main menu holds them: each catalogue beside the game
// manager's owned list of the same length and order, hair entry i being style i + 1.
#include <gtest/gtest.h>

#include "menu_test.h"
#include "shop/bebidas.h"
#include "shop/equipamiento.h"
#include "shop/lujo.h"
#include "shop/panel_tienda.h"

namespace {

class ItemLists : public test::MenuTest {};

TEST_F(ItemLists, CataloguesMatchTheOwnedListsIndexByIndex) {
  openMainMenu();
  const PanelTienda& shop = *hub().menuTienda;
  ASSERT_TRUE(shop.equipo && shop.lujo);
  EXPECT_EQ(shop.equipo->botas.size(), manager().botasCompradas.size());
  EXPECT_EQ(shop.equipo->pelos.size(), manager().pelosComprados.size());
  EXPECT_EQ(shop.equipo->accesorios.size(), manager().accesoriosComprados.size());
  EXPECT_EQ(shop.lujo->lujos.size(), manager().lujoComprados.size());
  EXPECT_FALSE(shop.equipo->pelos.empty());
  for (size_t i = 0; i < shop.equipo->pelos.size(); ++i) {
    EXPECT_EQ(shop.equipo->pelos[i].indice, static_cast<int>(i) + 1);
    EXPECT_EQ(shop.equipo->pelos[i].objeto, "Pelos/Pelo" + std::to_string(i + 1));
    EXPECT_FALSE(manager().pelosComprados[i].comprado) << "an owned entry is empty until bought";
  }
  const Bebidas* drinks = shop.panelBebidas->getComponent<Bebidas>();
  ASSERT_TRUE(drinks);
  ASSERT_EQ(drinks->bebidas.size(), 4u);
  EXPECT_GT(drinks->bebidas[Bebidas::kEnergia].modEnergia, 0);
  EXPECT_GT(drinks->bebidas[Bebidas::kPotencia].modPotencia, 0);
  EXPECT_GT(drinks->bebidas[Bebidas::kPrecision].modPrecision, 0);
  EXPECT_GT(drinks->bebidas[Bebidas::kResistencia].modResistencia, 0);
}

}  // namespace
