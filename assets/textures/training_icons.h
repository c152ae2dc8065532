#pragma once
// The training's and the first-match tutorial's pictures, flat on a clear background: a pass
// (a ball and its arrow), a stopwatch, the finish flag, a pointing finger and an unlit star.
#include "engine/render/texture.h"

namespace assets::textures {

enum class TrainingIcon { Pase, Crono, Meta, Dedo, EstrellaApagada };
inline constexpr TrainingIcon kAllTrainingIcons[] = {TrainingIcon::Pase, TrainingIcon::Crono, TrainingIcon::Meta,
                                                     TrainingIcon::Dedo, TrainingIcon::EstrellaApagada};

// "Iconos/<name>" in the texture library.
const char* trainingIconName(TrainingIcon icon);
engine::TexturePtr makeTrainingIcon(TrainingIcon icon, int size = 160);

}  // namespace assets::textures
