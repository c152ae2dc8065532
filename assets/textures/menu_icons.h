#pragma once
// The main menu's own icons beside the interface's (icon_textures.h), flat on a clear
// background: the pop-ups' pictures (coach, fans, contract, welcome-back gift), a video, a
// gear, a back arrow, a pointing arrow and a coach's face.
#include <string>

#include "engine/render/texture.h"

namespace assets::textures {

enum class MenuIcon { Coach, Fans, Contract, Gift, Video, Gear, Back, Arrow, Trainer };

// Named after the icon unless a name is given.
engine::TexturePtr makeMenuIcon(MenuIcon icon, int size = 128, const std::string& name = "");
const char* menuIconName(MenuIcon icon);

}  // namespace assets::textures
