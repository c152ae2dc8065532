// The tables the game ships, checked against their layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/kit_list.h"
#include "core/localization.h"
#include "core/shop_catalog.h"
#include "core/teams_db.h"
#include "tests/support/data_root.h"

namespace {

// The order is part of the check: a club's position in the table picks the country by index, three
// blocks of 16 clubs to each.
const char* const kCountries[] = {"España", "Alemania", "Francia", "Italia", "Inglaterra"};
const char* const kLanguages[] = {"Spanish", "English", "German"};

TEST(ShippedClubTable, TwoHundredFortyClubsInTheirBlocks) {
  TeamsDB::Initialize(test::shippedResources());
  std::set<std::string> kitNames;
  // Collected first so that each club's home and away kit can be checked against the kits that
  // exist.
  for (const KitDesign& kit : LoadKitList(test::shippedResources())) kitNames.insert(kit.kit.name);
  ASSERT_FALSE(kitNames.empty());
  std::set<std::string> names;
  // Indexed by division 1 to 3, so slot 0 stays unused.
  double divisionMean[4] = {};
  for (int key = 1; key <= 240; ++key) {
    const std::string k = std::to_string(key);
    // Keys start at 1 and run in blocks of 16, one block a league. Key 50 gives block 49 / 16 = 3,
    // so division 3 % 3 + 1 = 1 and country 3 / 3 = 1, "Alemania".
    const int block = (key - 1) / 16;
    const int division = block % 3 + 1;
    const std::optional<std::string> name = TeamsDB::GetTeamName("name", k);
    ASSERT_TRUE(name && !name->empty()) << k;
    names.insert(*name);
    EXPECT_EQ(TeamsDB::GetTeamDivision("division", k), division) << k;
    EXPECT_EQ(TeamsDB::GetTeamCountry("pais", k), kCountries[block / 3]) << k;
    const int value = TeamsDB::GetTeamValue("value", k);
    EXPECT_GT(value, 0) << k;
    // Each division has 5 countries of 16 clubs, 80 in all, so adding value / 80.0 club by club
    // ends at the mean. The divisor is a double to keep the fractions.
    divisionMean[division] += value / 80.0;
    for (const char* column : {"equipLocal", "equipVisitante"}) {
      const auto kit = TeamsDB::GetTeamLocalEquip(column, k);
      ASSERT_TRUE(kit) << k;
      EXPECT_TRUE(kitNames.count(*kit)) << "club " << k << " wears the unknown kit " << *kit;
    }
  }
  EXPECT_EQ(names.size(), 240u);  // every club its own name
  EXPECT_EQ(TeamsDB::GetTeamName("name", "241"), std::nullopt);
  EXPECT_EQ(TeamsDB::GetTeamName("name", "0"), std::nullopt);
  EXPECT_GT(divisionMean[1], divisionMean[2] + 10);
  EXPECT_GT(divisionMean[2], divisionMean[3] + 10);
}

TEST(ShippedClubTable, StrengthsSpreadWithinEachLeague) {
  TeamsDB::Initialize(test::shippedResources());
  for (int block = 0; block < 15; ++block) {
    std::set<int> values;
    for (int key = block * 16 + 1; key <= block * 16 + 16; ++key)
      values.insert(TeamsDB::GetTeamValue("value", std::to_string(key)));
    // At least 12 of the 16 strengths must differ, and the strongest club must lead the weakest by
    // 15 or more. The set is sorted, so its ends are the lowest and highest values.
    EXPECT_GE(values.size(), 12u) << "league " << block;
    EXPECT_GE(*values.rbegin() - *values.begin(), 15) << "league " << block;
  }
}

// Every key the game's code asks for with a literal, and the keys the code builds from the
// catalogues and numbers.
std::set<std::string> keysUsedByTheCode(const ShopCatalog& catalog) {
  std::set<std::string> keys = {"Cargando",
                                "TouchScreenToStart",
                                "Player.Stats.Potencia",
                                "Player.Stats.Precision",
                                "Player.Stats.Resistencia",
                                "Player.Stats.Energia",
                                "Tienda.Lujos",
                                "Tienda.Lujo.Aficion",
                                "Tienda.Lujo.Entrenador",
                                "Tienda.Lujo.Dinero25",
                                "Tienda.Lujo.Dinero50",
                                "Tienda.Lujo.Entreno",
                                "Tienda.Lujo.Eventos"};
  for (int tip = 1; tip <= 6; ++tip) keys.insert("Tips." + std::to_string(tip));
  // Starts at 6 because the list above already names six luxuries by word; later ones are looked
  // up by their `key`. Hair styles below go by position counted from 1, accessories by their
  // `indice`.
  for (size_t i = 6; i < catalog.lujos.size(); ++i) keys.insert("Tienda.Lujo." + std::to_string(catalog.lujos[i].key));
  for (size_t i = 0; i < catalog.pelos.size(); ++i) keys.insert("Tienda.Pelos." + std::to_string(i + 1));
  for (const EquipInfo& accessory : catalog.accesorios)
    keys.insert("Tienda.Accesorios." + std::to_string(accessory.indice));

  // Keys passed straight to a lookup, and dotted keys anywhere (labels set by the scene
  // builders carry their key as their text).
  const std::regex call(R"re((?:GetString|GetUpper)\s*\([^,()]*(?:\([^()]*\))?[^,()]*,\s*"([^"]+)"\s*\))re");
  // Matches a quoted text that starts with a capital and has at least one dot, such as
  // "Tienda.Lujos". Both patterns capture the key in group 1, so one loop can collect from either.
  const std::regex dotted(R"re("([A-Z][A-Za-z0-9]*(?:\.[A-Za-z0-9]+)+)")re");
  for (const char* room : {"core", "match", "season", "menu", "shop", "scenes"}) {
    const std::filesystem::path dir = std::filesystem::path(GAME_SOURCE_ROOT) / room;
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      // The file is searched as one string rather than line by line, so a lookup whose arguments
      // are split over two lines is still found.
      text << file.rdbuf();
      const std::string source = text.str();
      for (const std::regex* pattern : {&call, &dotted})
        for (std::sregex_iterator it(source.begin(), source.end(), *pattern), end; it != end; ++it)
          keys.insert((*it)[1]);
    }
  }
  return keys;
}

TEST(ShippedLocalisation, EveryUsedKeyInEveryLanguage) {
  Localization::Initialize(test::shippedResources());
  // Asserted before the keys are tried, so a missing language stops the test with one message
  // instead of one for each key.
  for (const char* language : kLanguages) ASSERT_TRUE(Localization::localizationMap().count(language)) << language;
  const ShopCatalog catalog = LoadShopCatalog(test::shippedResources());
  for (const std::string& key : keysUsedByTheCode(catalog))
    for (const char* language : kLanguages) {
      const auto text = Localization::GetString(language, key);
      EXPECT_TRUE(text && !text->empty()) << key << " has no " << language << " text";
    }
}

TEST(ShippedShopCatalog, ListsFitTheShop) {
  const ShopCatalog c = LoadShopCatalog(test::shippedResources());
  ASSERT_FALSE(c.botas.empty());
  EXPECT_LE(c.botas[0].price, 500);  // the shop tutorial's grant buys the first boots
  for (const EquipInfo& boots : c.botas) EXPECT_FALSE(boots.textura.empty()) << boots.name;
  ASSERT_GE(c.pelos.size(), 10u);
  for (size_t i = 0; i < c.pelos.size(); ++i) {
    // Position, `indice` and object path must agree: the first style has `indice` 1 and
    // "Pelos/Pelo1".
    EXPECT_EQ(c.pelos[i].indice, static_cast<int>(i + 1));
    EXPECT_EQ(c.pelos[i].objeto, "Pelos/Pelo" + std::to_string(i + 1));
  }
  ASSERT_FALSE(c.accesorios.empty());
  // The order of the four drinks carries meaning: energy, power, precision, then resistance.
  ASSERT_EQ(c.bebidas.size(), 4u);
  EXPECT_GT(c.bebidas[0].modEnergia, 0);
  EXPECT_GT(c.bebidas[1].modPotencia, 0);
  EXPECT_GT(c.bebidas[2].modPrecision, 0);
  EXPECT_GT(c.bebidas[3].modResistencia, 0);
  ASSERT_GE(c.lujos.size(), 15u);
  // Positions of the luxuries that give an effect and therefore must not shorten the recharge. The
  // highest is 14, which the minimum of 15 luxuries above guarantees to exist.
  const std::set<size_t> effectIndices = {4, 5, 9, 10, 12, 14};
  int reductionSeconds = 0;
  for (size_t i = 0; i < c.lujos.size(); ++i) {
    // Minutes and seconds are joined, so 1 minute and 30 seconds count as 90. The seconds part
    // must stay below 60 for luxuries that shorten the recharge.
    const int seconds = c.lujos[i].modTiempoMin * 60 + c.lujos[i].modTiempoSec;
    if (effectIndices.count(i)) {
      EXPECT_EQ(seconds, 0) << "luxury " << i << " has an effect and no reduction";
    } else {
      EXPECT_GT(seconds, 0) << "luxury " << i << " shortens the recharge";
      EXPECT_LT(c.lujos[i].modTiempoSec, 60) << i;
    }
    reductionSeconds += seconds;
  }
  // Owning every luxury must take off less than 1800 seconds in total, so the sum stays short of a
  // full half hour.
  EXPECT_LT(reductionSeconds, 30 * 60);
}

}  // namespace
