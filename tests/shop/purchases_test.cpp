// The shop's buy rule for every kind of item (enough and too few coins, owned already), the
// drinks' prices by the club's division and their effects, the luxury items' effects by
// their place in the list, the labels of the item buttons, and a purchase that outlives a
// quit right after it.
#include <gtest/gtest.h>

#include <tuple>

#include "core/game_text.h"
#include "core/recharge_period.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/bonus_lines.h"
#include "shop_test.h"

namespace {

// One tag for each kind of item, so that a single parameterised test can cover them all.
// Purchases::buy and Purchases::owned switch on it and have to name the same catalogue entry for a
// tag.
enum class Item { Boots, Hair, Accessory, Luxury, EnergyDrink, PowerDrink };

// Fixture with the shop open. It buys by calling the panels' own methods, then reads the result
// from the career's data and from the shop's lists, so the buy rule is exercised without depending
// on button positions.
class Purchases : public test::ShopTest {
 protected:
  void SetUp() override { openShop(); }

  // The catalogue's second boots, third hair style, second accessory, first luxury item, and
  // two drinks.
  void buy(Item item) {
    switch (item) {
      case Item::Boots: equipo().ComprarBota(1); break;
      case Item::Hair: equipo().ComprarPelo(2); break;
      case Item::Accessory: equipo().ComprarAccesorio(1); break;
      case Item::Luxury: lujo().ComprarLujo(0); break;
      case Item::EnergyDrink: bebidas().ComprarEnergia(); break;
      case Item::PowerDrink: bebidas().ComprarPotencia(); break;
    }
  }
  // Equipment and luxury items carry the flag twice, in the career's owned list and in the shop's
  // catalogue. Both must be set, so a purchase that updates just one of them counts as not owned.
  // Drinks are a single flag in the record.
  bool owned(Item item) {
    switch (item) {
      case Item::Boots: return manager().botasCompradas[1].comprado && equipo().botas[1].comprado;
      case Item::Hair: return manager().pelosComprados[2].comprado && equipo().pelos[2].comprado;
      case Item::Accessory: return manager().accesoriosComprados[1].comprado && equipo().accesorios[1].comprado;
      case Item::Luxury: return manager().lujoComprados[0].comprado && lujo().lujos[0].comprado;
      case Item::EnergyDrink: return record().PocionEnergia();
      case Item::PowerDrink: return record().PocionPotencia();
    }
    // Not reached for the listed kinds; it gives the function a value on the path after the
    // switch.
    return false;
  }
  // Team numbers count from 1 and table rows from 0, hence the -1. The change goes straight into
  // the player's league table and nothing in the shop is told about it.
  void setDivision(int division) { manager().ligaJugador[record().Team() - 1].division = division; }
  bool noMoneyShown() { return active("PanelNoDinero"); }
};

// ---- The buy rule ---------------------------------------------------------------------

struct Kind {
  const char* name;
  Item item;
  int price;
  // The analytics event that a successful purchase must send once.
  const char* event;
};

struct BuyCase {
  const char* name;
  // Relative to the price, so the same case fits each kind: 0 is exactly enough and -1 is one coin
  // short.
  int coinsOverPrice;  // the coins held, less the price
  bool ownedBefore;
  bool bought;
  // Whether the no-money panel is expected. It is false for an item already owned even when the
  // coins fall short, which fixes the order of the checks: ownership first, then money.
  bool noMoney;
};

class BuyRule : public Purchases, public ::testing::WithParamInterface<std::tuple<Kind, BuyCase>> {};

TEST_P(BuyRule, PaysAndHandsOverOnlyWhatIsAffordableAndNotYetOwned) {
  const auto& [kind, c] = GetParam();
  // The first copy is bought for exactly its price through the same method, so the item is owned
  // in the way the game does it and not by setting flags.
  if (c.ownedBefore) {
    record().Coins(kind.price);
    buy(kind.item);
    ASSERT_TRUE(owned(kind.item));
  }
  record().Coins(kind.price + c.coinsOverPrice);
  // Counted after any first purchase, so that one's event does not enter the comparison.
  const int events = sentCount(kind.event);
  buy(kind.item);
  EXPECT_EQ(owned(kind.item), c.bought || c.ownedBefore);
  // A sale leaves the surplus and a refusal leaves the purse untouched. With boots at 800, Plenty
  // goes from 1800 to 1000, while OneCoinShort starts and stays at 799.
  EXPECT_EQ(record().Coins(), c.bought ? c.coinsOverPrice : kind.price + c.coinsOverPrice);
  EXPECT_EQ(noMoneyShown(), c.noMoney);
  EXPECT_EQ(sentCount(kind.event), events + (c.bought ? 1 : 0));
}

// Six kinds by five cases make 30 tests, named like Boots_OneCoinShort. GoogleTest needs these
// names to be unique and made of letters, digits and underscores, so the event's name, which has a
// space, cannot take part.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, BuyRule,
    ::testing::Combine(::testing::Values(Kind{"Boots", Item::Boots, 800, "Compra equipamiento"},
                                         Kind{"Hair", Item::Hair, 150, "Compra equipamiento"},
                                         Kind{"Accessory", Item::Accessory, 350, "Compra equipamiento"},
                                         Kind{"Luxury", Item::Luxury, 250, "Compra Lujo"},
                                         Kind{"EnergyDrink", Item::EnergyDrink, 90, "Compra Bebida"},
                                         Kind{"PowerDrink", Item::PowerDrink, 90, "Compra Bebida"}),
                       ::testing::Values(BuyCase{"ExactlyThePrice", 0, false, true, false},
                                         BuyCase{"Plenty", 1000, false, true, false},
                                         BuyCase{"OneCoinShort", -1, false, false, true},
                                         BuyCase{"OwnedAlready", 1000, true, false, false},
                                         BuyCase{"OwnedAndShort", -1, true, false, false})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

TEST_F(Purchases, EquipmentIsCopiedIntoTheOwnedListsButNotWorn) {
  // Covers the 800, 150 and 350 of the three items, so none of them can be refused for lack of
  // money.
  record().Coins(5000);
  const int power = record().potencia;
  buy(Item::Boots);
  buy(Item::Hair);
  buy(Item::Accessory);
  // The owned entry is a full record of its own; besides the name, its texture, durability and
  // bonuses are checked against fixed values.
  const EquipInfo& boots = manager().botasCompradas[1];
  EXPECT_EQ(boots.name, equipo().botas[1].name);
  EXPECT_EQ(boots.textura, "Botas/Bota2");
  EXPECT_EQ(boots.durabilidad, 12);
  EXPECT_EQ(boots.modPrecision, 3);
  EXPECT_EQ(boots.modResistencia, 2);
  EXPECT_FALSE(boots.equipado);
  EXPECT_EQ(manager().pelosComprados[2].indice, 3) << "hair entry 2 is style 3";
  EXPECT_EQ(manager().pelosComprados[2].objeto, "Pelos/Pelo3");
  EXPECT_EQ(manager().accesoriosComprados[1].modPrecision, 2);
  EXPECT_EQ(manager().accesoriosComprados[1].indice, 2);
  EXPECT_EQ(record().potencia, power) << "bonuses count once worn";
  for (const engine::AnalyticsEvent& event : services.analytics().events())
    if (event.name == "Compra equipamiento") {
      ASSERT_EQ(event.parameters.size(), 1u) << "the price is never sent";
    }
}

// ---- Drinks ---------------------------------------------------------------------------

TEST_F(Purchases, ADrinkCostsWhatTheClubsDivisionAsksNowAndEachIsBoughtOncePerMatch) {
  const struct {
    int division;
    int price;
  } cases[] = {{3, 90}, {2, 300}, {1, 500}};
  for (const auto& c : cases) {
    // The flag is what blocks a second drink, so it is cleared to let each division's round buy
    // again.
    record().PocionPrecision(false);
    // The shop has been open since SetUp, so the new price can be charged only if the division is
    // read at the moment of buying.
    setDivision(c.division);
    record().Coins(1000);
    bebidas().ComprarPrecision();
    EXPECT_EQ(record().Coins(), 1000 - c.price) << "division " << c.division;
    // The coins left would still pay for another one, 500 for 500 in the first division, so the
    // refusal comes from the drink already held and not from the purse.
    bebidas().ComprarPrecision();
    EXPECT_EQ(record().Coins(), 1000 - c.price) << "a second one before the match";
  }
  setDivision(1);
  record().PocionResistencia(false);
  // One coin short of the first division's 500 but plenty for the 90 asked when the shop opened; a
  // price remembered from then would let this purchase through.
  record().Coins(499);
  bebidas().ComprarResistencia();
  EXPECT_FALSE(record().PocionResistencia()) << "a promotion since the drinks showed";
  EXPECT_TRUE(noMoneyShown());
}

TEST_F(Purchases, TheEnergyDrinkGoesPastFullAndTheOthersBoostTheirStatistic) {
  record().Coins(1000);
  // One below the usual full mark, so the drink's 5 points cross it: 14 becomes 19.
  record().Stamina(14);
  record().precision = 95;
  bebidas().ComprarEnergia();
  bebidas().ComprarPrecision();
  EXPECT_EQ(record().Stamina(), 19) << "no cap at 15";
  // The stored field keeps the whole boost of 20, 95 to 115, and the limit of 100 is applied by
  // the getter. Code that reads the field directly has to expect values above 100.
  EXPECT_EQ(record().precision, 115);
  EXPECT_EQ(record().Precision(), 100) << "what the game reads is capped";
  EXPECT_TRUE(record().PocionEnergia());
  EXPECT_TRUE(record().PocionPrecision());
}

TEST_F(Purchases, ADrinkOfMinusPointsStopsTheStatisticAtNothing) {
  // Edits the shop's own drink entry, which the purchase reads. 12 less 30 would be -18, and the
  // statistic has to stop at 0.
  bebidas().bebidas[Bebidas::kPotencia].modPotencia = -30;
  record().potencia = 12;
  record().Coins(1000);
  bebidas().ComprarPotencia();
  EXPECT_EQ(record().potencia, 0);
}

// ---- Luxury items -----------------------------------------------------------------------

TEST_F(Purchases, EachLuxuryItemGrantsTheBonusOfItsPlace) {
  record().Coins(1000000);
  // Pairs each position in the list with the record's getter for its bonus, held as a pointer to
  // member so that one loop can check them all.
  const struct {
    int index;
    bool (GamePersistentData::*flag)() const;
  } flags[] = {{Lujo::kAficion, &GamePersistentData::PlusAficion},
               {Lujo::kEntrenador, &GamePersistentData::PlusEntrenador},
               {Lujo::kEntrenos, &GamePersistentData::PlusEntrenos},
               {Lujo::kEventos, &GamePersistentData::PlusEventos}};
  for (const auto& f : flags) {
    // Checked just before the item is bought, so a bonus switched on by an earlier item in the
    // loop would be caught.
    EXPECT_FALSE((record().*f.flag)());
    lujo().ComprarLujo(f.index);
    EXPECT_TRUE((record().*f.flag)()) << "item " << f.index;
    EXPECT_EQ(manager().lujoComprados[f.index].modTiempoMin, 0) << "no reduction with a bonus of its own";
  }
  lujo().ComprarLujo(Lujo::kSueldo25);
  EXPECT_FLOAT_EQ(record().XSueldo(), 0.25f);
  lujo().ComprarLujo(Lujo::kSueldo50);
  // The two salary items add up, 0.25 and 0.5 more, instead of the later one replacing the
  // earlier.
  EXPECT_FLOAT_EQ(record().XSueldo(), 0.75f);
  EXPECT_EQ(topBar().recargaTime, kBaseRechargePeriod) << "none of these shortens the recharge";
}

TEST_F(Purchases, TheOtherLuxuryItemsShortenTheRechargeOnceEach) {
  record().Coins(1000000);
  lujo().ComprarLujo(6);  // 2:30
  EXPECT_EQ(manager().lujoComprados[6].modTiempoMin, 2);
  EXPECT_EQ(manager().lujoComprados[6].modTiempoSec, 30);
  // The full period is 30 minutes, and 30:00 less 2:30 is 27:30.
  EXPECT_EQ(topBar().recargaTime, engine::TimeSpan::fromParts(0, 27, 30));
  // A repeat must take nothing off. If it counted, the period would be 24:30 after the next
  // purchase and not 27:00.
  lujo().ComprarLujo(6);
  lujo().ComprarLujo(0);  // 0:30
  EXPECT_EQ(topBar().recargaTime, engine::TimeSpan::fromParts(0, 27, 0));
}

// ---- Labels ---------------------------------------------------------------------------

TEST_F(Purchases, BonusLinesAndLuxuryLabels) {
  // Sets the three bonuses and leaves the other fields at their defaults.
  auto item = [](int power, int precision, int stamina) {
    EquipInfo e;
    e.modPotencia = power;
    e.modPrecision = precision;
    e.modResistencia = stamina;
    return e;
  };
  // Bonuses of zero are left out. In the shop's single line the spaces belong to the power entry
  // and stay even when it stands alone, as the next check shows.
  EXPECT_EQ(ShopBonusLine(item(0, 3, 2)), "+3 PRECISION   +2 STAMINA");
  EXPECT_EQ(ShopBonusLine(item(5, 0, 0)), "  +5 POWER   ");
  EXPECT_EQ(LockerBonusLines(item(5, 0, 2)), "+5 POWER\n+2 STAMINA");
  // The line break comes with the precision entry, so it remains when no stamina follows.
  EXPECT_EQ(LockerBonusLines(item(0, 3, 0)), "+3 PRECISION\n");

  // Under ten seconds, to see that the label pads them: 0 minutes and 5 seconds read as -0:05.
  lujo().lujos[7].modTiempoMin = 0;
  lujo().lujos[7].modTiempoSec = 5;
  // Fills the labels again from the list, so it has to come after the edit of item 7.
  lujo().SaberQueEstaComprado();
  auto label = [&](int i, const char* child) {
    engine::GameObject* button = lujo().botonesLujo[i].get();
    engine::Transform* found = button->transform().find(child);
    // A missing child yields a text that matches no label, so the test fails with a readable
    // message instead of following a null pointer.
    return found ? found->gameObject().getComponent<engine::Text>()->text() : std::string("<none>");
  };
  EXPECT_EQ(label(3, "Panel/Text"), "DRONE") << "up to item 5 the catalogue's name";
  // The text keys count from 1 and the list from 0, so item 6 has key 7.
  EXPECT_EQ(label(6, "Panel/Text"), GameText("Tienda.Lujo.7"));
  EXPECT_EQ(label(6, "Panel (1)/Text (1)"), std::string("-2:30 ") + GameTextUpper("Tienda.Lujos"));
  // The first six characters are the sign, the time and the space; the words after them are
  // covered by item 6.
  EXPECT_EQ(label(7, "Panel (1)/Text (1)").substr(0, 6), "-0:05 ");
  EXPECT_EQ(label(4, "Panel (1)/Text (1)"), std::string("+") + GameTextUpper("Tienda.Lujo.Aficion"));
  EXPECT_EQ(label(12, "Panel (1)/Text (1)"), GameTextUpper("Tienda.Lujo.Entreno"));
}

TEST_F(Purchases, HairSwatchesShowBlackHairAsWhite) {
  auto swatch = [&](int i) {
    engine::Transform* found = equipo().botonPelo[i]->transform().find("Image (2)");
    return found->gameObject().getComponent<engine::Image>()->color;
  };
  record().Color(engine::Color{0, 0, 0, 1});
  // The swatches take the record's colour when the buttons are refreshed, so each change of colour
  // needs this call before it is read.
  equipo().ActualizarBoton();
  EXPECT_EQ(swatch(4), engine::Color::white());
  // A dark colour that is not black has to pass through unchanged.
  record().Color(engine::Color::bytes(60, 40, 25));
  equipo().ActualizarBoton();
  EXPECT_EQ(swatch(4), engine::Color::bytes(60, 40, 25));
}

// ---- Saved at once --------------------------------------------------------------------

TEST_F(Purchases, AQuitRightAfterAPurchaseLosesNeitherTheCoinsNorTheItem) {
  record().Coins(2000);
  buy(Item::Boots);
  buy(Item::PowerDrink);
  buy(Item::Luxury);
  // Read after the drink, so the restart has to bring back the boosted value and not the one from
  // before the purchase.
  const int power = record().potencia;
  // No save is requested by the test; what survives was written by the purchases themselves.
  restartGame();
  EXPECT_EQ(record().Coins(), 2000 - 800 - 90 - 250);
  EXPECT_TRUE(manager().botasCompradas[1].comprado);
  EXPECT_TRUE(record().PocionPotencia());
  EXPECT_EQ(record().potencia, power);
  EXPECT_TRUE(manager().lujoComprados[0].comprado);
  // The item's recharge reduction of 0:30 is stored with it, not just the fact that it is owned.
  EXPECT_EQ(manager().lujoComprados[0].modTiempoSec, 30);
}

}  // namespace
