#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace dovrel {

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

/// Owns an object of SDL's, which `Release` gives back.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void throwSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Passes on what SDL made, or throws with SDL's reason.
template <class T>
T* orThrow(T* made, const std::string& what) {
  if (!made) throwSdlError(what);
  return made;
}

/// A row of a surface whose pixels have 32 bits.
inline Uint32* rowOf(const SDL_Surface& surface, int y) {
  return static_cast<Uint32*>(surface.pixels) + y * surface.pitch / 4;
}

/// A clear surface.
inline Surface makeSurface(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  return Surface(
      orThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "no surface"));
}

}  // namespace dovrel
