#pragma once

#include <filesystem>

namespace dovrel {

/// The assets beside the program or, once it is installed, under share/dovrel.
std::filesystem::path assetFolder();

/// The app's private folder, which follows XDG_DATA_HOME. Throws when it cannot be made.
std::filesystem::path privateFolder();

}  // namespace dovrel
