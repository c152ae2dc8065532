#pragma once
// The game core's panels for the main menu: the loading panel before a match or a training,
// the options panel with its reset confirmation, and the cross-promotion pop-up.
namespace engine {
class Transform;
}
class Opciones;

namespace scenes {

// "PantallaDeCargar", with its hidden panel "Cargar".
void buildLoadingPanel(engine::Transform& canvas);
// "Opciones", hidden until its Show.
Opciones& buildOptionsPanel(engine::Transform& canvas);
// "CrossPromo", whose pop-up stays hidden until a picture has arrived.
void buildCrossPromotion(engine::Transform& canvas);

}  // namespace scenes
