#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dovrel {

/// The packaged, read-only files. Asking for one that is missing throws std::runtime_error with a
/// line that names it.
class Assets {
 public:
  explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::filesystem::path path(std::string_view name) const;
  std::string read(std::string_view name) const;

  /// Throws unless every file that the build listed in the manifest is there.
  void checkComplete() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace dovrel
