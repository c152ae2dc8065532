#include "engine/app/interstitial_placeholder.h"

#include <memory>

#include "engine/services/advertising_stand_in.h"
#include "engine/services/services.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

void addRect(DrawList2D& list, float x, float y, float w, float h, Color color) {
  Quad2D q;
  q.corners[0] = {x, y};
  q.corners[1] = {x + w, y};
  q.corners[2] = {x + w, y + h};
  q.corners[3] = {x, y + h};
  q.color = color;
  list.add(q);
}

}  // namespace

void showInterstitialsInWindow(World& world, Services& services) {
  // With any other advertising service the cast gives null and nothing is hooked up.
  auto* standIn = dynamic_cast<AdvertisingStandIn*>(&services.advertising());
  if (!standIn) return;
  // Shared, because both lambdas outlive this call and must see the same flag.
  auto open = std::make_shared<bool>(false);
  standIn->setPlaceholderListener([&world, open](bool isOpen) {
    *open = isOpen;
    world.pause(isOpen);
  });
  world.system<RenderSystem>().addOverlayPainter([&world, open](DrawList2D& list) {
    if (!*open) return;
    float w = static_cast<float>(world.input().screenWidth());
    float h = static_cast<float>(world.input().screenHeight());
    addRect(list, 0, 0, w, h, Color::bytes(20, 20, 28));
    // On a 1000 by 2000 screen this box starts at (100, 700) and measures 800 by 600.
    addRect(list, w * 0.1f, h * 0.35f, w * 0.8f, h * 0.3f, Color::bytes(70, 70, 90));
  });
}

}  // namespace engine
