/*
 * Checks the player's save record without any store: its starting values and the limits that its
 * setters and getters apply. Counters are limited below when set, affinities on both sides when
 * set, and the three statistics above only when read, so a public field can differ from what its
 * getter returns.
 */
#include <gtest/gtest.h>

#include "core/game_persistent_data.h"

TEST(SaveRecord, NewRecordDefaults) {
  GamePersistentData r;
  EXPECT_EQ(r.Jornada(), 1);
  // The hair index starts at 1, unlike the counters, so zeroing a record does not make a new one.
  EXPECT_EQ(r.PeloIndex(), 1);
  EXPECT_EQ(r.Stamina(), 0);
  EXPECT_EQ(r.Coins(), 0);
  EXPECT_FALSE(r.Iniciado());
  EXPECT_EQ(r.TiempoCuentaAtras(), engine::DateTime());
  EXPECT_EQ(r.LeaveTime(), engine::DateTime());
  EXPECT_EQ(r.Color().a, 0.0f);
  EXPECT_EQ(r.Color().r, 0.0f);
  EXPECT_TRUE(r.Cuerpo().empty());
}

TEST(SaveRecord, CounterSettersClampAtZero) {
  GamePersistentData r;
  r.Coins(-5);
  EXPECT_EQ(r.Coins(), 0);
  r.Stamina(-1);
  EXPECT_EQ(r.Stamina(), 0);
  r.Stamina(22);  // no cap: rewards and drinks may go beyond 15
  EXPECT_EQ(r.Stamina(), 22);
  r.Jornada(-2);
  EXPECT_EQ(r.Jornada(), 0);
  r.XSueldo(-0.25f);
  EXPECT_EQ(r.XSueldo(), 0.0f);
  r.TotalGoals(-1);
  EXPECT_EQ(r.TotalGoals(), 0);
}

TEST(SaveRecord, AffinitiesClampToHundred) {
  struct Case {
    float set, stored;
  };
  for (Case c : {Case{130, 100}, Case{-3, 0}, Case{55.5f, 55.5f}, Case{100, 100}}) {
    GamePersistentData r;
    r.Entrenador(c.set);
    r.Aficion(c.set);
    EXPECT_EQ(r.Entrenador(), c.stored) << c.set;
    EXPECT_EQ(r.Aficion(), c.stored) << c.set;
  }
}

TEST(SaveRecord, StatisticsReadCappedWhileFieldsKeepTheirValue) {
  GamePersistentData r;
  // The field may pass 100 and keeps the surplus; the cap is applied by the getter. Code that
  // reads the field directly sees 104.
  r.potencia = 104;
  r.precision = 100;
  r.resistencia = 99;
  EXPECT_EQ(r.Potencia(), 100);
  EXPECT_EQ(r.potencia, 104);
  EXPECT_EQ(r.Precision(), 100);
  EXPECT_EQ(r.Resistencia(), 99);
  // The setter does limit the field itself, but at the lower end.
  r.Potencia(-7);
  EXPECT_EQ(r.potencia, 0);
}

TEST(SaveRecord, LeadershipIsTheMeanOfTheAffinities) {
  GamePersistentData r;
  r.Entrenador(40);
  r.Aficion(71);
  // (40 + 71) / 2 is 55.5; whole-number division would lose the half.
  EXPECT_FLOAT_EQ(r.Liderazgo(), 55.5f);
}

TEST(SaveRecord, NameIsACopy) {
  GamePersistentData r;
  std::string name = "Lucas";
  r.Nombre(name);
  // Changing the caller's string afterwards must not reach the record, so it can't hold a
  // reference to it.
  name = "Changed";
  EXPECT_EQ(r.Nombre(), "Lucas");
}
