#pragma once

#include <filesystem>

#include "platform/device.h"

namespace dovrel {

/// The private files, in a folder that is made at the first write. A write is on disk when it
/// returns, and costs only a read when it would change nothing. Several copies of the app may share
/// the folder.
class FileStorage : public Storage {
 public:
  FileStorage(std::filesystem::path folder, Log log);

  std::optional<std::string> read(std::string_view name, std::size_t limit) override;
  bool write(std::string_view name, std::string_view bytes) override;

 private:
  std::filesystem::path folder_;
  Log log_;
};

}  // namespace dovrel
