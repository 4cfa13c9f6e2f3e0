/*
 * Takes both base paths from SDL, whose strings are freed once a path has copied them.
 */
#include "backends/sdl/folders.h"

#include "backends/sdl/handles.h"

namespace dovrel {

using SdlString = Handle<char, SDL_free>;

std::filesystem::path assetFolder() {
  const std::filesystem::path program =
      SdlString(orThrow(SDL_GetBasePath(), "no program folder")).get();
  const std::filesystem::path installed = (program / "../share/dovrel").lexically_normal();
  // A folder beside the program wins over the installed one, and is also the answer when neither
  // exists.
  return !exists(program / "assets") && exists(installed) ? installed : program / "assets";
}

std::filesystem::path privateFolder() {
  return SdlString(orThrow(SDL_GetPrefPath("kolva", "dovrel"), "no private folder")).get();
}

}  // namespace dovrel
