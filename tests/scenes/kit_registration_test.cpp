/*
 * Checks that each pattern name maps to its shape and that registering a kit design makes its
 * shirt and icon loadable under the asset names the design carries. The helper design() builds one
 * design, which the second test hands to registerKitTextures before reading both textures back
 * from the library.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/texture_library.h"
#include "scenes/kit_registration.h"

namespace {

KitDesign design(const char* pattern) {
  return {{"K", "Equipaciones/K", "Equipaciones/IconoK"}, engine::Color::red(), engine::Color::white(), pattern};
}

}  // namespace

TEST(KitTextures, EveryShippedPatternHasItsShape) {
  using assets::textures::KitPattern;
  const std::pair<const char*, KitPattern> cases[] = {{"Liso", KitPattern::Plain},
                                                      {"Rayas", KitPattern::Stripes},
                                                      {"Franja", KitPattern::Sash},
                                                      {"Mitades", KitPattern::Halves}};
  for (auto [name, pattern] : cases) EXPECT_EQ(scenes::kitPatternNamed(name), pattern) << name;
  // The capture starts after the four known names, so the warning it must hold can come only from
  // the unknown one, which falls back to Plain.
  engine::LogCapture log;
  EXPECT_EQ(scenes::kitPatternNamed("Lunares"), KitPattern::Plain);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Lunares"));
}

TEST(KitTextures, RegisteredUnderTheRowsAssetNames) {
  engine::TextureLibrary library;
  scenes::registerKitTextures(library, {design("Rayas")});
  ASSERT_TRUE(library.contains("Equipaciones/K"));
  engine::TexturePtr shirt = library.load("Equipaciones/K");
  engine::TexturePtr icon = library.load("Equipaciones/IconoK");
  ASSERT_NE(shirt, nullptr);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(shirt->name(), "Equipaciones/K");
  EXPECT_EQ(icon->pixel(0, 0) >> 24, 0u);  // the icon stands on a clear background
}
