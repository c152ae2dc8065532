#pragma once
// The game core's panels for the main menu: the loading panel before a match or a training,
// the options panel with its reset confirmation, and the cross-promotion pop-up; and the
// notice of failed saves that the game manager carries over every scene.
namespace engine {
class Transform;
}
class Opciones;
class SaveFailureNotice;

namespace scenes {

// "PantallaDeCargar", with its hidden panel "Cargar".
void buildLoadingPanel(engine::Transform& canvas);
// "Opciones", hidden until its Show.
Opciones& buildOptionsPanel(engine::Transform& canvas);
// "CrossPromo", whose pop-up stays hidden until a picture has arrived.
void buildCrossPromotion(engine::Transform& canvas);
// "AvisoGuardado", a canvas of its own under `owner` drawn over every scene's, its card at
// the top hidden until the notice shows.
SaveFailureNotice& buildSaveFailureNotice(engine::Transform& owner);

}  // namespace scenes
