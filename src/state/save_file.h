#pragma once

#include "platform/device.h"
#include "state/progress.h"

namespace dovrel {

/// The save record, "score1.kolva": one AMF 3 object that carries the settings from run to run.
/// A setting changed in memory lasts beyond the next tap only if it is written, since most taps
/// begin by reading the record. A record that cannot be decoded is logged and counts as missing.
class SaveFile {
 public:
  SaveFile(Progress& progress, Storage& storage, Log log);

  /// Puts the stored settings and names back, and marks the free shop items owned. A stored
  /// language that the game does not speak is read as none chosen.
  /// It changes nothing without a record, or when the last write failed and left a stale one.
  void readObject();

  /// Replaces the whole record. The counters of an older record go along until
  /// `forgetOldCounters` is called.
  void writeObject();

  /// Reads the counters of an older record into `victoryCount` and `winsBoss1`; a record without
  /// them gives 0. Returns whether it holds victories that still wait to be uploaded.
  bool readOldObject();

  /// The older counters are safe on the games service: later writes leave them out.
  void forgetOldCounters();

 private:
  Progress& progress_;
  Storage& storage_;
  Log log_;
  bool unsaved_ = false;
  bool oldCountersUploaded_ = false;
};

}  // namespace dovrel
