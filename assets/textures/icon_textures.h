#pragma once
// Interface icons on a clear background, flat with one highlight each: a coin, an energy
// bolt, a trophy, a ball, a drink bottle, a lock for what is not owned yet, a star, a tick,
// and one icon per hub menu (player, training, team, shop, standings), those in light tones
// that a tint can colour. Boots come in a given colour; the shirt in a club's colours is
// the kit icon (kit_textures.h).
#include <array>
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace assets::textures {

enum class Icon { Coin, Energy, Ball, Star, Tick, Trophy, Drink, Lock, Player, Training, Team, Shop, Standings };
inline constexpr std::array<Icon, 13> kAllIcons = {
    Icon::Coin, Icon::Energy, Icon::Ball,     Icon::Star, Icon::Tick, Icon::Trophy,   Icon::Drink,
    Icon::Lock, Icon::Player, Icon::Training, Icon::Team, Icon::Shop, Icon::Standings};

engine::TexturePtr makeIcon(Icon icon, int size = 128);
const char* iconName(Icon icon);

// A football boot seen from the side, toe to the right, in the colour with a darker sole.
engine::TexturePtr makeBootsIcon(const std::string& name, engine::Color colour, int size = 128);

}  // namespace assets::textures
