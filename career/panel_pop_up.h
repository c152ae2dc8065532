#pragma once
// The shared pop-up of the main menu: a picture with a headline and two lines that grows
// in, stays a moment and shrinks away, for a coach affinity gain (type 1), a fan affinity
// gain (2), a transfer contract (3) and the welcome-back reward (4, which pays it).
#include "career/growing_panel.h"
#include "engine/math/vector2.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class PanelPopUp : public GrowingPanel {
 public:
  static constexpr engine::Vector2 kSize{730, 715};
  static constexpr engine::Vector2 kContractSize{730, 1300};

  engine::Ref<engine::Image> popUpImage;
  engine::Ref<engine::Text> popUpText;
  engine::Ref<engine::Text> contractTeam;
  engine::Ref<engine::Text> contractName;
  engine::Ref<engine::ParticleSystem> _particles;

  PanelPopUp() { waitTime = 1; }

  void Show(int type);

  void onCreate() override;

 private:
  void onStayOver() override;
  void onShrunk() override;
  void setSize(engine::Vector2 size);
};
