#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/interface.h"

namespace dovrel {

/// Takes one line for the debug log.
using Log = std::function<void(std::string_view line)>;

/// What the app asks of the device that it runs on.
class Device : public Interface {
 public:
  /// 1 to 31, by the local date.
  virtual int dayOfMonth() const = 0;
  /// Opens a web address outside the app. Nothing is reported back.
  virtual void openAddress(const std::string& address) = 0;
  /// Ends the run once the event in hand is done.
  virtual void quit() = 0;
};

enum class Effect { Click, Error };

class Audio : public Interface {
 public:
  /// Plays once, over whatever else is playing.
  virtual void play(Effect effect) = 0;
  /// Loops the music from its beginning, in place of a loop that is running. `volume` is 0 to 1.
  virtual void startMusic(float volume) = 0;
  virtual void stopMusic() = 0;
};

/// The app's private files. Failures are logged, never thrown.
class Storage : public Interface {
 public:
  /// The whole file; nothing when it is missing, unreadable or longer than `limit` bytes.
  virtual std::optional<std::string> read(std::string_view name, std::size_t limit) = 0;
  /// Replaces the file. Whatever goes wrong, it holds either all the old bytes or all the new.
  virtual bool write(std::string_view name, std::string_view bytes) = 0;
};

}  // namespace dovrel
