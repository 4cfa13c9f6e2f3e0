/*
 * Keeps files in a map in place of a disk, open to tests that want to plant, damage or inspect a
 * record.
 */
#pragma once

#include <map>

#include "platform/device.h"

namespace dovrel {

class MemoryStorage : public Storage {
 public:
  std::optional<std::string> read(std::string_view name, std::size_t limit) override {
    const auto file = files.find(std::string(name));
    // A file over the limit reads as if it were missing.
    if (file == files.end() || file->second.size() > limit) return std::nullopt;
    return file->second;
  }

  bool write(std::string_view name, std::string_view bytes) override {
    // A refused write leaves the earlier contents in place.
    if (writable) files[std::string(name)] = bytes;
    return writable;
  }

  std::map<std::string, std::string> files;
  bool writable = true;
};

}  // namespace dovrel
