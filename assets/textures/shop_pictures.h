#pragma once
// The shop's item pictures, flat on a clear background with one highlight each, under
// "Tienda/…": every pair of boots in its colours ("Tienda/Botas/Bota1"…), each hair style on a
// head ("Tienda/Pelos/1"…), each accessory ("Tienda/Accesorios/1"…), the four drinks
// ("Tienda/Bebidas/0"… in the order energy, power, precision, stamina), each luxury item
// ("Tienda/Lujo/1"…, by catalogue key) and the luxury section's gem ("Tienda/Lujo/gema").
// Also the boots' textures worn by the figure ("Botas/Bota1"…).
#include <array>
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/render/texture_library.h"

namespace assets::textures {

struct ShopBootsDesign {
  const char* name;  // the texture's name, "Botas/<name>"
  engine::Color base, stripe;
};
inline constexpr std::array<ShopBootsDesign, 6> kShopBoots = {{
    {"Bota1", engine::Color::bytes(250, 214, 40), engine::Color::bytes(25, 25, 25)},
    {"Bota2", engine::Color::bytes(90, 190, 240), engine::Color::white()},
    {"Bota3", engine::Color::bytes(150, 25, 35), engine::Color::bytes(245, 197, 66)},
    {"Bota4", engine::Color::bytes(240, 120, 30), engine::Color::bytes(25, 25, 25)},
    {"Bota5", engine::Color::bytes(120, 60, 200), engine::Color::white()},
    {"Bota6", engine::Color::bytes(230, 60, 30), engine::Color::bytes(255, 210, 60)},
}};
inline constexpr int kHairPictures = 12, kAccessoryPictures = 6, kDrinkPictures = 4, kLuxuryPictures = 16;

engine::TexturePtr makeHairPicture(int style, int size = 128, const std::string& name = "");
engine::TexturePtr makeAccessoryPicture(int indice, int size = 128, const std::string& name = "");
engine::TexturePtr makeDrinkPicture(int drink, int size = 128, const std::string& name = "");
engine::TexturePtr makeLuxuryPicture(int key, int size = 128, const std::string& name = "");

void registerShopPictures(engine::TextureLibrary& library);

}  // namespace assets::textures
