/*
 * Finds and reads packaged files; lookups go through path, whose check turns a missing file into
 * an exception.
 */
#include "platform/assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dovrel {

std::filesystem::path Assets::path(std::string_view name) const {
  std::filesystem::path file = folder_ / name;
  if (!is_regular_file(file)) throw std::runtime_error("missing asset " + file.string());
  return file;
}

std::string Assets::read(std::string_view name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
  // Inserting no characters sets the failbit, so an empty asset throws as well.
  if (!bytes) throw std::runtime_error("cannot read the asset " + path(name).string());
  return std::move(bytes).str();
}

void Assets::checkComplete() const {
  std::istringstream manifest(read("manifest"));
  // Called only for its check; a blank line would name the folder itself and throw.
  for (std::string name; std::getline(manifest, name);) path(name);
}

}  // namespace dovrel
