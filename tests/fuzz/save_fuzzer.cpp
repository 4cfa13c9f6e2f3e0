// Any bytes in the save file must read safely, and what they read as must survive a write.

#include <cstdlib>

#include "platform/utf8.h"
#include "state/save_file.h"
#include "support/memory_storage.h"

namespace dovrel {
namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

Progress readFrom(Storage& storage) {
  Progress progress;
  SaveFile save(progress, storage, [](std::string_view) {});
  save.readObject();
  // Without victories, an older record has no counters worth keeping.
  if (!save.readOldObject()) progress.sp[winsBoss1] = 0;
  return progress;
}

void check(std::string_view bytes) {
  MemoryStorage storage;
  storage.write("score1.kolva", bytes);
  Progress first = readFrom(storage);
  for (const std::string& name : {first.nom1.value_or(""), first.nom2.value_or("")}) {
    const std::u32string characters = decodeUtf8(name);
    require(characters.size() <= kNameLength && encodeUtf8(characters) == name);
  }

  SaveFile(first, storage, [](std::string_view) {}).writeObject();
  const Progress second = readFrom(storage);
  require(second.owns(ownsBoss1));
  require(second.sp == first.sp && second.nom1 == first.nom1 && second.nom2 == first.nom2);
}

}  // namespace
}  // namespace dovrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dovrel::check({reinterpret_cast<const char*>(data), size});
  return 0;
}
