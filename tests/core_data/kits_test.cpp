/*
 * Checks how the kit table is read and how a new career's lists are filled. The first test parses
 * a small table written in place, with good and bad rows; the second loads the shipped data and
 * compares list sizes with the shop catalogue.
 */
#include <gtest/gtest.h>

#include "core/kit_list.h"
#include "core/template_data.h"
#include "engine/base/log.h"
#include "tests/support/data_root.h"

namespace {

TEST(KitList, ParsesColumnsInAnyOrderAndSkipsBadRows) {
  engine::LogCapture log;
  // Columns are found by their header names. Rows are numbered from 1 after the header: row 2
  // fails on zzzzzz, which is not hexadecimal, and row 3 is too short.
  const auto kits = ParseKitList(
      "patron,name,icono,camiseta,colorSecundario,colorPrincipal\n"
      "Rayas,Roja,Equipaciones/IconoRoja,Equipaciones/Roja,ffffff,d32f2f\n"
      "Liso,Mala,Equipaciones/IconoMala,Equipaciones/Mala,zzzzzz,d32f2f\n"
      "Liso,Corta\n"
      "\n");
  ASSERT_EQ(kits.size(), 1u);
  EXPECT_EQ(kits[0].kit.name, "Roja");
  EXPECT_EQ(kits[0].kit.equipacion, "Equipaciones/Roja");
  EXPECT_EQ(kits[0].kit.iconoEquipacion, "Equipaciones/IconoRoja");
  EXPECT_EQ(kits[0].patron, "Rayas");
  EXPECT_FLOAT_EQ(kits[0].colorSecundario.g, 1.0f);
  // Each pair of hex digits is one channel: d3 is 211, and 211 / 255 is about 0.83.
  EXPECT_FLOAT_EQ(kits[0].colorPrincipal.r, 0xd3 / 255.0f);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "row 2"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "row 3"));
  EXPECT_TRUE(ParseKitList("name,camiseta\nA,B\n").empty());  // columns missing
  EXPECT_TRUE(ParseKitList("").empty());
}

TEST(TemplateData, KitsAndOneEmptyOwnedEntryPerItem) {
  const engine::Resources resources = test::shippedResources();
  const ShopCatalog catalog = LoadShopCatalog(resources);
  CareerData data;
  FillTemplateData(data, catalog, LoadKitList(resources));
  // Measured against the catalogue, so the test still holds when shop items are added.
  EXPECT_EQ(data.botasCompradas.size(), catalog.botas.size());
  EXPECT_EQ(data.pelosComprados.size(), catalog.pelos.size());
  EXPECT_EQ(data.accesoriosComprados.size(), catalog.accesorios.size());
  EXPECT_EQ(data.lujoComprados.size(), catalog.lujos.size());
  for (const EquipInfo& entry : data.lujoComprados) EXPECT_EQ(entry.modTiempoMin + entry.modTiempoSec, 0);
  EXPECT_FALSE(data.equipaciones.empty());
}

}  // namespace
