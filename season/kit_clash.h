#pragma once
// The kits two clubs wear against each other: the home club its home kit; the away club its
// away kit when both home kits have the same name, else its home kit. Kits are found by name
// among the game manager's kits, the last of a name winning.
#include <string>
#include <vector>

#include "core/equipaciones.h"

namespace engine {
class Image;
}
class TeamsInfo;

struct MatchKits {
  std::string local;
  std::string visitante;
};

MatchKits KitsOfMatch(const TeamsInfo& home, const TeamsInfo& away);
// The last kit named `kitName`, or nothing.
const Equipaciones* KitNamed(const std::vector<Equipaciones>& kits, const std::string& kitName);
// That kit's icon on the image; with no such kit the image keeps its picture.
void ShowKitIcon(engine::Image* image, const std::vector<Equipaciones>& kits, const std::string& kitName);
