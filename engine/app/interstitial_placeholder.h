#pragma once
// In a window, the advertising stand-in's interstitial is a full-screen placeholder: the
// game pauses while it is up and resumes when it closes, as on a phone.
namespace engine {

class World;
class Services;

void showInterstitialsInWindow(World& world, Services& services);

}  // namespace engine
