/*
 * Gives a test its own directory on disk: the constructor makes it, read and write move whole
 * files by name, and the destructor deletes the tree.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/interface.h"

namespace dovrel {

/// An empty folder, removed with all that it holds.
class TemporaryFolder : public Interface {
 public:
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "dovrel-XXXXXX";
    // mkdtemp fills in the six X's inside the string itself, so path_ is taken from it afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  ~TemporaryFolder() override { remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }

  std::string read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
  }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace dovrel
