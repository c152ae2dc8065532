#pragma once
// The textures that game code loads by resource path ("Pieles/piel1", "Botas/negras").
// A path is backed by a texture or by a factory that makes it on first load.
#include <functional>
#include <map>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/system.h"

namespace engine {

class TextureLibrary : public System {
 public:
  using Factory = std::function<TexturePtr()>;

  void add(const std::string& path, TexturePtr texture);
  void addFactory(const std::string& path, Factory factory);
  bool contains(const std::string& path) const;
  // The texture at `path`, made now if only its factory exists; empty (with a log line)
  // when the path is unknown.
  TexturePtr load(const std::string& path);
  // Paths under a folder ("Pieles/"), in name order.
  std::vector<std::string> pathsUnder(const std::string& folder) const;

 private:
  std::map<std::string, TexturePtr> textures_;
  std::map<std::string, Factory> factories_;
};

}  // namespace engine
