#pragma once

#include <sys/resource.h>

#include <csignal>

#include "platform/interface.h"

namespace dovrel {

/// While it lives, this process can write only the first few bytes of a file, even as root.
class FullDisk : public Interface {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit tiny{4, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }

  ~FullDisk() override {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit_{};
};

}  // namespace dovrel
