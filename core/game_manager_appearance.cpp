// Shirt digits and hair styles of the footballer models.
#include "core/game_manager.h"

namespace {

// u of each digit on the models' digit strip; v is the same for every digit.
constexpr float kDigitV = 0.09f;
constexpr float kDerecho[10] = {0.075f, 0.175f, 0.26f, 0.355f, 0.445f, 0.54f, 0.63f, 0.725f, 0.815f, 0.91f};
constexpr float kIzquierdo[10] = {0.11f, 0.205f, 0.295f, 0.387f, 0.48f, 0.573f, 0.665f, 0.759f, 0.851f, 0.944f};
constexpr float kSoloDer[10] = {0.093f, 0.195f, 0.28f, 0.371f, 0.465f, 0.56f, 0.65f, 0.745f, 0.835f, 0.927f};
constexpr float kSoloIzq[10] = {0.095f, 0.195f, 0.28f, 0.373f, 0.465f, 0.56f, 0.65f, 0.745f, 0.835f, 0.927f};

engine::Vector2 offset(const float (&column)[10], int digit) {
  if (digit < 0 || digit > 9) return {0, 0};
  return {column[digit], kDigitV};
}

}  // namespace

engine::Vector2 GameManager::DorsalDerecho(int dorsalderecho) { return offset(kDerecho, dorsalderecho); }
engine::Vector2 GameManager::DorsalIzquierdo(int dorsalizquierdo) { return offset(kIzquierdo, dorsalizquierdo); }
engine::Vector2 GameManager::DorsalSoloDer(int dorsal) { return offset(kSoloDer, dorsal); }
engine::Vector2 GameManager::DorsalSoloIzq(int dorsal) { return offset(kSoloIzq, dorsal); }

std::optional<std::string> GameManager::LoadPelo(int index) {
  std::string name = "Pelos/Pelo" + std::to_string(index);
  if (!engine::World::exists() || !engine::world().resources().hasTemplate(name)) return std::nullopt;
  return name;
}
