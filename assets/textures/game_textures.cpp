/*
 * Fills the texture library with paths, each tied to a small factory that paints its texture when
 * called. Nothing is painted during registration, so the factories outlive this function and hold
 * copies of their names, colours and icons rather than references to the local tables. Names come
 * from the headers' lists and colours from the tables here, matched by index alone.
 */
#include "assets/textures/game_textures.h"

#include "assets/textures/body_textures.h"
#include "assets/textures/crowd_texture.h"
#include "assets/textures/flag_textures.h"
#include "assets/textures/icon_textures.h"
#include "assets/textures/kit_textures.h"
#include "assets/textures/menu_icons.h"
#include "assets/textures/training_icons.h"
#include "assets/textures/pitch_texture.h"
#include "assets/textures/shirt_digits.h"
#include "assets/textures/shop_pictures.h"

namespace assets::textures {

using engine::Color;

void registerGameTextures(engine::TextureLibrary& library) {
  // One tone per entry of kSkinNames, in the same order. The loop runs over the names, so a name
  // added without a tone would read past the end of this table.
  const Color skinTones[] = {Color::bytes(245, 208, 180), Color::bytes(222, 170, 130), Color::bytes(170, 115, 80),
                             Color::bytes(100, 65, 45)};
  for (size_t i = 0; i < kSkinNames.size(); ++i)
    library.addFactory("Pieles/" + kSkinNames[i],
                       [name = kSkinNames[i], tone = skinTones[i]] { return makeSkinTexture(name, tone); });

  // Base and stripe for each entry of kBootsNames: the first pair dresses "negras", the last
  // "verdes".
  const Color boots[][2] = {{Color::bytes(25, 25, 25), Color::white()},
                            {Color::bytes(240, 240, 240), Color::bytes(30, 30, 30)},
                            {Color::bytes(210, 30, 30), Color::white()},
                            {Color::bytes(30, 70, 200), Color::bytes(250, 220, 40)},
                            {Color::bytes(220, 180, 60), Color::bytes(30, 30, 30)},
                            {Color::bytes(60, 200, 90), Color::bytes(25, 25, 25)}};
  for (size_t i = 0; i < kBootsNames.size(); ++i)
    library.addFactory("Botas/" + kBootsNames[i], [name = kBootsNames[i], base = boots[i][0], stripe = boots[i][1]] {
      return makeBootsTexture(name, base, stripe, Color::bytes(235, 235, 230));
    });

  const Color keepers[][2] = {{Color::bytes(20, 30, 90), Color::bytes(90, 140, 230)},
                              {Color::bytes(120, 120, 125), Color::bytes(40, 40, 40)},
                              {Color::bytes(200, 25, 25), Color::bytes(20, 20, 20)},
                              {Color::bytes(240, 120, 190), Color::bytes(60, 20, 60)}};
  // Goes with keepers by index: the third kit, red and near-black, gets the hoops.
  const KitPattern keeperPatterns[] = {KitPattern::Sleeves, KitPattern::Plain, KitPattern::Hoops, KitPattern::Sleeves};
  for (size_t i = 0; i < kKeeperKitNames.size(); ++i)
    library.addFactory("TexturasPortero/" + kKeeperKitNames[i],
                       [name = kKeeperKitNames[i], primary = keepers[i][0], secondary = keepers[i][1],
                        p = keeperPatterns[i]] { return makeKitTexture(name, primary, secondary, p); });

  library.addFactory("Dorsales/blanco", [] { return makeShirtDigitStrip("blanco", Color::white()); });
  library.addFactory("Dorsales/negro", [] { return makeShirtDigitStrip("negro", Color::bytes(20, 20, 20)); });
  library.addFactory("Estadio/publico", [] { return makeCrowdAtlas("publico"); });
  library.addFactory("Estadio/cesped", [] { return makePitchTexture("cesped"); });
  for (const std::string& country : kFlagCountries)
    library.addFactory("Banderas/" + country, [country] { return makeFlag(country); });
  for (Icon icon : kAllIcons)
    library.addFactory(std::string("Iconos/") + iconName(icon), [icon] { return makeIcon(icon); });
  // Counts through the enum's values, so Trainer must stay the last one and the values must have
  // no gaps; an icon placed after it would not be registered here.
  for (int i = 0; i <= static_cast<int>(MenuIcon::Trainer); ++i) {
    const auto icon = static_cast<MenuIcon>(i);
    library.addFactory(std::string("Iconos/") + menuIconName(icon), [icon] { return makeMenuIcon(icon, 192); });
  }
  // Three sets of icons share the "Iconos/" prefix, so a name has to be unique across all of them
  // to have a path of its own.
  for (TrainingIcon icon : kAllTrainingIcons)
    library.addFactory(std::string("Iconos/") + trainingIconName(icon), [icon] { return makeTrainingIcon(icon); });
  // The pictures of the menu's pop-ups.
  const std::pair<const char*, MenuIcon> popUps[] = {{"Affinity/Coach", MenuIcon::Coach},
                                                     {"Affinity/Fan", MenuIcon::Fans},
                                                     {"Affinity/contrato", MenuIcon::Contract},
                                                     {"Affinity/notification", MenuIcon::Gift}};
  for (auto [path, icon] : popUps) {
    // The texture's name is what follows the slash: "Affinity/Coach" gives "Coach".
    const std::string name = std::string(path).substr(std::string(path).find('/') + 1);
    // The init-capture copies icon out of the structured binding, which a plain capture could not
    // do before C++20.
    library.addFactory(path, [icon = icon, name] { return makeMenuIcon(icon, 256, name); });
  }
  registerShopPictures(library);
}

}  // namespace assets::textures
