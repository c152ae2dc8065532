/*
 * Fills in the curves, which the struct gives no keys, and keeps the set for the program's life:
 * the first call builds it, and later calls return the same constant object.
 */
#include "scenes/match/match_scene_data.h"

namespace scenes {

const MatchSceneData& matchSceneData() {
  static const MatchSceneData data = [] {
    MatchSceneData d;
    d.animMov = engine::AnimationCurve::easeInOut(0, 0, 1, -60);
    d.animColor = engine::AnimationCurve({{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {0.7f, 1, 0, 0}, {1, 0, 0, 0}});
    d.animScale = engine::AnimationCurve({{0, 0.8f, 0, 0}, {0.3f, 1.05f, 0, 0}, {1, 0.9f, 0, 0}});
    // The message drops in from three times its size and settles in half a second.
    d.animacionTexto = engine::AnimationCurve({{0, 3, 0, -8}, {0.5f, 1, 0, 0}});
    d.animacionTextoRot = engine::AnimationCurve({{0, 0, 0, 0}, {0.2f, 1, 0, 0}});
    d.animGlobos = engine::AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    d.animCuadrosVal = engine::AnimationCurve({{0, 0, 0, 0}, {0.65f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    d.pesoAlcance = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    d.pesoAlcancePorDistancia = engine::AnimationCurve({{0, 1, 0, 0}, {2, 1, 0, 0}, {5, 0, 0, 0}});
    // The key at estiradaCompleta, 0.8, brings the sideways progress to 1, and the flat part after
    // it holds it there to the end of the clip.
    d.curvaEstirada = engine::AnimationCurve({{0, 0, 0, 0.6f}, {d.estiradaCompleta, 1, 1.2f, 0}, {1, 1, 0, 0}});
    return d;
  }();
  return data;
}

}  // namespace scenes
