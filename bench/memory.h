/*
 * Turns the resident page count in Linux's /proc/self/statm into megabytes; an unreadable file
 * gives 0.
 */
#pragma once

#include <unistd.h>

#include <fstream>

namespace dovrel {

inline double residentMegabytes() {
  double size = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * getpagesize() / (1 << 20);
}

}  // namespace dovrel
