#pragma once
// The pictures of the season's screens, flat with one highlight, on a clear background: the
// five random events (a briefcase, a sponsor's shirt, two clinking glasses, a microphone, a
// training cone), a banknote, and the newspaper's photo of a floodlit stadium. The sponsor's
// and the party's pictures are drawn wide, for images the event panel narrows to 70 % and
// 80 % of their width.
#include <string>

#include "engine/render/texture.h"

namespace assets::textures {

enum class SeasonPicture { Briefcase, Sponsor, Party, Microphone, Cone, Banknote, StadiumPhoto };

const char* seasonPictureName(SeasonPicture picture);
engine::TexturePtr makeSeasonPicture(SeasonPicture picture, int size = 256);

}  // namespace assets::textures
