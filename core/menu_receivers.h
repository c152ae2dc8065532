#pragma once
// What match play's panels in the main menu ask of the menu's own screens (a room above the
// core). The menu implements these; the callers find them by scene-object name or on the
// object they are given.
namespace engine {
class GameObject;
}

// The main-menu hub, on "PanelPrincipal".
class MenuPlayButtonOwner {
 public:
  static constexpr const char* kObjectName = "PanelPrincipal";
  virtual ~MenuPlayButtonOwner() = default;
  // The menu's Play button object, or null.
  virtual engine::GameObject* PlayButton() const = 0;
};

// The not-enough-energy pop-up.
class NoEnergyPrompt {
 public:
  virtual ~NoEnergyPrompt() = default;
  virtual void Show() = 0;
};
