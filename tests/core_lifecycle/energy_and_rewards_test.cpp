// Spending energy, the three video rewards and the analytic events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/macro_ads_manager.h"
#include "core/reward_receivers.h"
#include "engine/scene/behaviour.h"
#include "tests/support/game_test.h"

namespace {

using engine::AnalyticsEvent;
using engine::TimeSpan;

// What the match end screen and the top bar would do with a reward.
class FakeEndScreen : public engine::Behaviour, public DoubleSalaryReceiver {
 public:
  // Both overrides only store what they are told. The tests read the fields back afterwards, so a
  // call that never came shows up as an unchanged default.
  void EmpiezaCuentaPlus(int doble) override { pay = doble; }
  void HideBotonX2() override { buttonHidden = true; }
  // Starts at -1 rather than 0 because the zero-salary case expects a payout of 0, which would
  // otherwise pass even if the screen were never called.
  int pay = -1;
  bool buttonHidden = false;
};

// Only the video count-up is recorded. The other two animations do nothing, so a coin reward
// routed through one of them would leave the list empty and fail the test.
class FakeTopBar : public engine::Behaviour, public CoinRewardReceiver {
 public:
  void HacerAnimacionCobrarVideoAd(int dinero) override { counted.push_back(dinero); }
  void HacerAnimacionCobrarEvento(int) override {}
  void HacerAnimacionCobrar() override {}
  std::vector<int> counted;
};

class EnergyAndRewards : public test::GameTest {
 protected:
  ::GamePersistentData& record() { return manager().GamePersistentData(); }
  const std::vector<AnalyticsEvent>& events() { return services.analytics().events(); }
  // Copies the names in sending order. Comparing the result with a one-element list therefore
  // checks the name and also that no second event was sent.
  std::vector<std::string> eventNames() {
    std::vector<std::string> names;
    for (auto& e : events()) names.push_back(e.name);
    return names;
  }
};

// One purchase of energy: the amount before, the price, the amount after, and whether the
// countdown start must move to the present.
struct SpendCase {
  int energy, cost, after;
  bool countdownRestarts;
};

class SpendEnergy : public EnergyAndRewards, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(SpendEnergy, SpendsWhatThereIsAndRestartsTheCountdownFromFull) {
  // Ten minutes back, so that a restarted countdown (now) can be told apart from one left alone
  // (still this value).
  const engine::DateTime earlier = services.clock().now() - TimeSpan::fromParts(0, 10, 0);
  record().Stamina(GetParam().energy);
  record().TiempoCuentaAtras(earlier);
  manager().RestarEnergia(GetParam().cost);
  EXPECT_EQ(record().Stamina(), GetParam().after);
  EXPECT_EQ(record().TiempoCuentaAtras(), GetParam().countdownRestarts ? services.clock().now() : earlier);
}

// Full is 15. Spending from 15 or from 20 restarts the countdown, even though 20 - 1 = 19 is still
// above full. At 10 a countdown is already running and keeps its start. A cost of 3 with only 2
// left takes nothing, while 3 - 3 = 0 shows that the exact amount may be spent.
INSTANTIATE_TEST_SUITE_P(Cases, SpendEnergy,
                         ::testing::Values(SpendCase{15, 1, 14, true}, SpendCase{20, 1, 19, true},
                                           SpendCase{10, 1, 9, false}, SpendCase{2, 3, 2, false},
                                           SpendCase{3, 3, 0, false}));

struct DoubleSalaryCase {
  int salary;
  // A fraction added to the salary, so 0.25 means a quarter more.
  float bonus;
  int doble;
};

class DoubleSalary : public EnergyAndRewards, public ::testing::WithParamInterface<DoubleSalaryCase> {};

// The manager is handed no screen, so the receiver must be in the world before the reward is
// granted.
TEST_P(DoubleSalary, PaysTwiceTheBonusedSalaryRoundedHalfToEven) {
  auto& screen = engine::GameObject::create("MatchManager").addComponent<FakeEndScreen>();
  record().GainedCoins(GetParam().salary);
  record().XSueldo(GetParam().bonus);
  manager().RewardedSueldoX2();
  EXPECT_EQ(screen.pay, GetParam().doble);
  EXPECT_TRUE(screen.buttonHidden);
  EXPECT_EQ(eventNames(), std::vector<std::string>{"Mira video para sueldox2"});
}

// The rounding comes after the doubling: 35 x 1.5 = 52.5 doubles to 105, whereas rounding first
// would give 52 and then 104. For 1 x 1.25 x 2 = 2.5 the half goes to the even 2, not to 3. A
// salary of 0 still has to reach the screen, as a payout of 0.
INSTANTIATE_TEST_SUITE_P(Salaries, DoubleSalary,
                         ::testing::Values(DoubleSalaryCase{40, 0.25f, 100}, DoubleSalaryCase{35, 0.5f, 105},
                                           DoubleSalaryCase{1, 0.25f, 2}, DoubleSalaryCase{0, 0, 0}));

// The record gets the new total, 20 + 50 = 70, while the top bar is told only the 50 that was
// added.
TEST_F(EnergyAndRewards, FiftyCoinsAreAddedThenCountedUpOnTheTopBar) {
  auto& topBar = engine::GameObject::create("TopBar").addComponent<FakeTopBar>();
  record().Coins(20);
  manager().RewardedDinero();
  EXPECT_EQ(record().Coins(), 70);
  EXPECT_EQ(topBar.counted, std::vector<int>{50});
  EXPECT_EQ(eventNames(), std::vector<std::string>{"Mira video para dinero +50"});
}

// Neither a top bar nor an end screen exists here. The coins must reach the record regardless, and
// the salary reward must return normally without anyone to receive it.
TEST_F(EnergyAndRewards, RewardsOutsideTheirScreenAreStillGranted) {
  record().Coins(20);
  manager().RewardedDinero();
  manager().RewardedSueldoX2();
  EXPECT_EQ(record().Coins(), 70);
}

// The two flags passed to ShowRewardedVideo, with the single analytics event that identifies which
// reward was granted.
struct VideoChoiceCase {
  bool dobleDinero, dineroextra;
  const char* event;
};

class VideoChoice : public EnergyAndRewards, public ::testing::WithParamInterface<VideoChoiceCase> {};

TEST_P(VideoChoice, GrantsItsRewardOnceTheInterstitialIsAnsweredEvenByAnError) {
  // An error is the answer least likely to seem worth a reward, so it is the one used to show that
  // the player is paid whatever the advertising replies.
  services.advertising().setAnswer(engine::AdAnswer::Error);
  engine::GameObject::create("Ads").addComponent<MacroAdsManager>();
  engine::GameObject::create("MatchManager").addComponent<FakeEndScreen>();
  engine::GameObject::create("TopBar").addComponent<FakeTopBar>();
  record().Stamina(14);
  // Gives the ads manager a first frame to set itself up before a video is requested from it.
  frame();
  manager().ShowRewardedVideo(GetParam().dobleDinero, GetParam().dineroextra);
  EXPECT_TRUE(events().empty()) << "nothing before the interstitial's answer";
  frames(3);
  EXPECT_EQ(eventNames(), std::vector<std::string>{GetParam().event});
  // Runs on past the grant, since a callback left registered would pay a second time only in a
  // later frame.
  frames(3);
  EXPECT_EQ(events().size(), 1u) << "granted once";
}

// Energy is the fallback: it is granted when neither flag is set and also when both are. Only a
// single set flag selects the salary or the coins.
INSTANTIATE_TEST_SUITE_P(Offers, VideoChoice,
                         ::testing::Values(VideoChoiceCase{true, false, "Mira video para sueldox2"},
                                           VideoChoiceCase{false, true, "Mira video para dinero +50"},
                                           VideoChoiceCase{false, false, "Mira video para energia +5"},
                                           VideoChoiceCase{true, true, "Mira video para energia +5"}));

// 14 + 5 = 19 is kept as it is. The full mark of 15 limits what the countdown refills, not what a
// reward may add.
TEST_F(EnergyAndRewards, FiveEnergyMayGoBeyondFull) {
  record().Stamina(14);
  manager().RewardedEnergy();
  EXPECT_EQ(record().Stamina(), 19);
}

// The event carries a season instead of the age: at 18 the season is 1. The order of the
// parameters is checked too, and std::get throws if a value is sent as anything but an int.
TEST_F(EnergyAndRewards, TheMainMenuVisitCarriesMatchdayAndSeason) {
  record().Jornada(7);
  record().Edad(18);
  manager().AnalyticsMainMenu();
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].name, "Menu Principal");
  ASSERT_EQ(events()[0].parameters.size(), 2u);
  EXPECT_EQ(events()[0].parameters[0].name, "Jornada");
  EXPECT_EQ(std::get<int>(events()[0].parameters[0].value), 7);
  EXPECT_EQ(events()[0].parameters[1].name, "Temporada");
  EXPECT_EQ(std::get<int>(events()[0].parameters[1].value), 1);
}

// Six ways to quit send two events each, which makes 12: the quit event at every even index and
// the play time right after it. The clock stands still between the calls, so every time reads the
// same 1 min 30 s = 1.5 minutes.
TEST_F(EnergyAndRewards, EveryQuitEventIsFollowedByThePlayTime) {
  GameManager& gm = manager();
  services.clock().advance(TimeSpan::fromParts(0, 1, 30));
  // The braced list only compiles while all these methods share one signature, because the loop
  // deduces a single pointer type from them.
  for (auto quit : {&GameManager::AnalyticsEntrenoSalir, &GameManager::AnalyticsPartidoAbandonado,
                    &GameManager::AnalyticsSalirJuego, &GameManager::AnalyticsTutoDejado,
                    &GameManager::AnalyticsTutoPartidoDejado, &GameManager::AnalyticsTutoTiendaDejado})
    (gm.*quit)();
  ASSERT_EQ(events().size(), 12u);
  for (size_t i = 0; i < events().size(); i += 2) {
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(events()[i].name.rfind("Salir del juego - ", 0), 0u) << events()[i].name;
    const AnalyticsEvent& time = events()[i + 1];
    EXPECT_EQ(time.name, "Tiempo de juego");
    ASSERT_EQ(time.parameters.size(), 1u);
    EXPECT_EQ(time.parameters[0].name, "Total Minutos");
    EXPECT_FLOAT_EQ(std::get<float>(time.parameters[0].value), 1.5f);
  }
}

// The play time is measured on the steady clock: a wall clock set back a year or on by
// decades during the run changes nothing of it.
TEST_F(EnergyAndRewards, ThePlayTimeIgnoresTheWallClockBeingSet) {
  GameManager& gm = manager();
  services.clock().advance(TimeSpan::fromParts(0, 1, 30));
  services.clock().advance(-TimeSpan::fromParts(int64_t{24} * 365, 0, 0));
  gm.AnalyticTime();
  services.clock().set(*engine::DateTime::fromParts(2090, 1, 1, 0, 0, 0, engine::DateKind::Local));
  services.clock().advance(TimeSpan::fromParts(0, 1, 30));
  gm.AnalyticTime();
  ASSERT_EQ(events().size(), 2u);
  EXPECT_FLOAT_EQ(std::get<float>(events()[0].parameters[0].value), 1.5f);
  // The time is a running total, not the span since the last event: 1.5 + 1.5 = 3.0 minutes.
  // Neither the step back of 8760 hours nor the jump to 2090 adds or removes anything.
  EXPECT_FLOAT_EQ(std::get<float>(events()[1].parameters[0].value), 3.0f);
}

// Prices of 300, 50 and 9000 are passed in, yet none appears in the expected text. Equipment and
// luxury events take the parameter name from the caller, while a drink is filed under the fixed
// name Bebida. The matchday in the transfer event is no argument of the call.
TEST_F(EnergyAndRewards, ParametersNamedByTheCallerCarryTheItemAndNeverThePrice) {
  GameManager& gm = manager();
  gm.AnalyticsComprarEquipamiento("Bota", "Botas rojas", 300);
  gm.AnalyticsComprarBebida("Potencia", 50);
  gm.AnalyticsComprarLujo("Lujo", "Coche", 9000);
  gm.AnalyticsEquipamiento("Color", "Color");
  gm.AnalyticsTraspasoSi("Club Viejo", "Club Nuevo");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Compra equipamiento", "Bota=Botas rojas"},
      {"Compra Bebida", "Bebida=Potencia"},
      {"Compra Lujo", "Lujo=Coche"},
      {"Menu Jugador - Cambio de equipamiento", "Color=Color"},
      {"Pedir Traspaso completado", "Jornada=1;Equipo dejado=Club Viejo;Equipo destino=Club Nuevo"}};
  ASSERT_EQ(events().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // Flattens the parameters to name=value pairs joined by semicolons, so one comparison covers
    // names, values, count and order.
    std::string parameters;
    for (auto& p : events()[i].parameters) {
      if (!parameters.empty()) parameters += ";";
      parameters += p.name + "=";
      // Text and whole numbers are the two kinds expected here; a value of another type makes the
      // std::get below throw and fails the test.
      if (auto* text = std::get_if<std::string>(&p.value))
        parameters += *text;
      else
        parameters += std::to_string(std::get<int>(p.value));
    }
    EXPECT_EQ(events()[i].name, expected[i].first);
    EXPECT_EQ(parameters, expected[i].second);
  }
}

TEST_F(EnergyAndRewards, MenuEventsHaveTheirExactNames) {
  GameManager& gm = manager();
  const std::vector<std::pair<void (GameManager::*)(), std::string>> cases = {
      {&GameManager::AnalyticsJugador, "Menu Jugador"},
      {&GameManager::AnalyticsEntreno, "Menu Entreno"},
      {&GameManager::AnalyticsEntrenarPotencia, "Menu Entreno - Empieza a entrenar Potencia"},
      {&GameManager::AnalyticsEntrenarPrecision, "Menu Entreno - Empieza a entrenar Precision"},
      {&GameManager::AnalyticsEntrenarResistencia, "Menu Entreno - Empieza a entrenar Resistencia"},
      {&GameManager::AnalyticsEquipo, "Menu Equipo"},
      {&GameManager::AnalyticsAfinidadEntrenador, "Menu Equipo - Aumentar afinidad con entrenador"},
      {&GameManager::AnalyticsAfinidadAficion, "Menu Equipo - Aumentar afinidad con aficion"},
      {&GameManager::AnalyticsPedirTraspaso, "Menu Equipo - Pedir Traspaso"},
      {&GameManager::AnalyticsTraspasoCancelado, "Pedir Traspaso Cancelado"},
      {&GameManager::AnalyticsTienda, "Menu Tienda"},
      {&GameManager::AnalyticsTiendaEquipamiento, "Menu Tienda - Equipamiento"},
      {&GameManager::AnalyticsTiendaBebidas, "Menu Tienda - Bebidas"},
      {&GameManager::AnalyticsTiendaLujo, "Menu Tienda - Lujo"},
      {&GameManager::AnalyticsClasificacion, "Menu Clasificacion"},
      {&GameManager::AnalyticsJuegaPartido, "Partido Jugado"},
      {&GameManager::AnalyticsInicioTuto, "Inicio Tutorial - MainMenu"},
      {&GameManager::AnalyticsInicioTutoPartido, "Inicio Tutorial - Partido"},
      {&GameManager::AnalyticsInicioTutoTienda, "Inicio Tutorial - Tienda"}};
  for (auto& [operation, name] : cases) {
    // Emptied before each call, so the count of 1 and the name at index 0 belong to the operation
    // under test and not to an earlier one.
    services.analytics().clear();
    (gm.*operation)();
    ASSERT_EQ(events().size(), 1u) << name;
    EXPECT_EQ(events()[0].name, name);
    EXPECT_TRUE(events()[0].parameters.empty()) << name;
  }
}

}  // namespace
