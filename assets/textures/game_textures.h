#pragma once
// Registers the game's procedural textures under the resource paths that game code loads:
// "Pieles/<skin>", "Botas/<boots>", "TexturasPortero/<keeper kit>", "Dorsales/<ink>",
// "Estadio/publico" (crowd), "Estadio/cesped" (pitch), "Banderas/<country>",
// "Iconos/<icon>" and the shop's pictures "Tienda/…" (shop_pictures.h). Each texture is painted
// on its first load.
#include <array>
#include <string>

#include "engine/render/texture_library.h"

namespace assets::textures {

inline const std::array<std::string, 4> kSkinNames = {"piel1", "piel2", "piel3", "piel4"};
inline const std::array<std::string, 6> kBootsNames = {"negras", "blancas", "rojas", "azules", "doradas", "verdes"};
inline const std::array<std::string, 4> kKeeperKitNames = {"portero_azuloscuro1", "portero_gris1",
                                                           "portero_rojoynegro1", "portero_rosa1"};

void registerGameTextures(engine::TextureLibrary& library);

}  // namespace assets::textures
