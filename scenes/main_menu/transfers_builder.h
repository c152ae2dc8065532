#pragma once
// The transfer offers: five clubs' cards, one per country, and the way back.
namespace engine {
class Transform;
}
class PanelFichajes;

namespace scenes {

PanelFichajes& buildTransfers(engine::Transform& canvas);

}  // namespace scenes
