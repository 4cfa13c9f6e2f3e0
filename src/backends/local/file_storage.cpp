#include "backends/local/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace dovrel {
namespace {

namespace fs = std::filesystem;

/// Passes on the result of a system call, or throws its error.
template <class T>
T checked(T result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class File {
 public:
  File(const fs::path& path, int flags)
      : descriptor_(checked(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(descriptor_); }

  std::string readAll(std::size_t limit) const {
    std::string bytes;
    std::array<char, 4096> block;
    while (const auto count = checked(::read(descriptor_, block.data(), block.size()))) {
      bytes.append(block.data(), count);
      if (bytes.size() > limit) throw std::system_error(EFBIG, std::generic_category());
    }
    return bytes;
  }

  void writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      bytes.remove_prefix(checked(::write(descriptor_, bytes.data(), bytes.size())));
    }
  }

  void flushToDisk() const { checked(fsync(descriptor_)); }

  /// Holds until the file is closed, or the process dies.
  void lock() const { checked(flock(descriptor_, LOCK_EX)); }

 private:
  int descriptor_;
};

std::string contents(const fs::path& file, std::size_t limit) {
  return File(file, O_RDONLY | O_NONBLOCK).readAll(limit);  // A pipe in its place must not hang us.
}

bool holds(const fs::path& file, std::string_view bytes) {
  try {
    return contents(file, bytes.size()) == bytes;
  } catch (const std::system_error&) {
    return false;
  }
}

/// The draft always has the same name, so one left by a kill goes with the next write. The lock
/// keeps other copies of the app away from it.
void replace(const fs::path& file, std::string_view bytes) {
  create_directories(file.parent_path());
  const File folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  folder.lock();
  const fs::path draftPath = file.string() + ".tmp";
  try {
    const File draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    draft.writeAll(bytes);
    draft.flushToDisk();
    fs::rename(draftPath, file);
  } catch (const std::system_error&) {
    unlink(draftPath.c_str());
    throw;
  }
  folder.flushToDisk();
}

}  // namespace

FileStorage::FileStorage(fs::path folder, Log log)
    : folder_(std::move(folder)), log_(std::move(log)) {}

std::optional<std::string> FileStorage::read(std::string_view name, std::size_t limit) {
  const fs::path file = folder_ / name;
  try {
    return contents(file, limit);
  } catch (const std::system_error& error) {
    if (error.code() != std::errc::no_such_file_or_directory) {
      log_("cannot read " + file.string() + ": " + error.code().message());
    }
    return std::nullopt;
  }
}

bool FileStorage::write(std::string_view name, std::string_view bytes) {
  const fs::path file = folder_ / name;
  try {
    if (!holds(file, bytes)) replace(file, bytes);
    return true;
  } catch (const std::system_error& error) {
    log_("cannot write " + file.string() + ": " + error.code().message());
    return false;
  }
}

}  // namespace dovrel
