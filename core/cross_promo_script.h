#pragma once
// A pop-up that advertises another game of the publisher: a store link and a picture
// downloaded from the cross-promotion server (an address from the settings), then a
// button that opens the link and one that closes the pop-up. The pop-up is the object's
// first child, hidden until a picture has arrived.
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Download;
class RawImage;
}  // namespace engine

class CrossPromoScript : public engine::Behaviour {
 public:
  static constexpr const char* kLinkPathAndroid = "crosspromotion/googlePlayLink.txt";
  static constexpr const char* kLinkPathIOS = "crosspromotion/IOS_STORE_LINK.txt";
  static constexpr const char* kImagePathLandscape = "crosspromotion/landscape/CrossPromo.png";
  static constexpr const char* kImagePathPortrait = "crosspromotion/portrait/CrossPromo.png";

  // The store link as downloaded, trimmed; empty until it has arrived.
  std::string gameLink;
  engine::Ref<engine::RawImage> img;
  bool portrait = true;
  // Set from the server address when the component is made; empty without one.
  std::string linkUrlAndroid, linkUrliOS, urlImgLandscape, urlImgPortrait;

  void OnClickPlay();
  void OnClickQuit();

  void onCreate() override;
  void onFirstFrame() override;

 private:
  engine::Routine LoadText();
  engine::Routine LoadImage();
  void showPopUp(bool shown);
};

// The link, when it is an http or https address once trimmed of white space.
bool isWebLink(const std::string& link);
