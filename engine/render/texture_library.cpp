/*
 * Resolves a path through two maps: a stored texture wins, and a factory runs only when there is
 * none, its result being kept for later loads.
 */
#include "engine/render/texture_library.h"

#include <set>

#include "engine/base/log.h"

namespace engine {

void TextureLibrary::add(const std::string& path, TexturePtr texture) {
  if (!texture) return;
  textures_[path] = std::move(texture);
}

void TextureLibrary::addFactory(const std::string& path, Factory factory) {
  if (!factory) return;
  // A texture left here would hide the new factory, as load() looks at textures_ first.
  textures_.erase(path);
  factories_[path] = std::move(factory);
}

bool TextureLibrary::contains(const std::string& path) const {
  return textures_.count(path) != 0 || factories_.count(path) != 0;
}

TexturePtr TextureLibrary::load(const std::string& path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  if (auto it = factories_.find(path); it != factories_.end()) {
    TexturePtr made = it->second();
    // A null result is not stored, so the factory runs again on the next load.
    if (made) {
      textures_[path] = made;
      return made;
    }
  }
  log::warning("no texture resource " + path);
  return nullptr;
}

std::vector<std::string> TextureLibrary::pathsUnder(const std::string& folder) const {
  // A path whose factory has run is in both maps; the set lists it once.
  std::set<std::string> paths;
  for (auto& [p, _] : textures_)
    if (p.rfind(folder, 0) == 0) paths.insert(p);
  for (auto& [p, _] : factories_)
    if (p.rfind(folder, 0) == 0) paths.insert(p);
  return {paths.begin(), paths.end()};
}

}  // namespace engine
