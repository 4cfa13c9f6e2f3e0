// compose FOLDER: synthesises the music and the two effects, the same at every run.

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace dovrel {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kPi = std::numbers::pi;

using Wave = std::vector<double>;
using Stereo = std::array<Wave, 2>;

std::size_t samples(double seconds) { return std::lround(seconds * kSampleRate); }

// The instruments. Whatever is plucked or struck rings as a sum of sine waves that die away.

struct Partial {
  double hertz;
  double level;
  double decay;  ///< The seconds in which it falls to 1/e.
};

/// The longer the `attack`, the softer the finger or the mallet.
Wave ring(const std::vector<Partial>& partials, double attack, double seconds) {
  Wave wave(samples(seconds));
  for (const auto& [hertz, level, decay] : partials) {
    const auto turn = std::exp(std::complex(-1 / decay, 2 * kPi * hertz) / double{kSampleRate});
    const std::size_t audible = std::min(wave.size(), samples(10 * decay));
    std::complex<double> phasor = level;
    for (std::size_t i = 0; i < audible; ++i, phasor *= turn) wave[i] += phasor.imag();
  }
  const auto ramp = [](std::size_t i, double length) { return std::sin(kPi / 2 * i / length); };
  const double rise = attack * kSampleRate;
  const double fall = seconds / 4 * kSampleRate;
  for (std::size_t i = 0; i < rise; ++i) wave[i] *= ramp(i, rise);
  for (std::size_t i = 0; i < fall; ++i) wave[wave.size() - 1 - i] *= ramp(i, fall);
  return wave;
}

/// The pitch of a note written as in "A4", "F#4" or "Eb5".
double pitch(const std::string& note) {
  const int letter = static_cast<int>(std::string_view("C D EF G A B").find(note.front()));
  const int semitone = letter + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '4');
  return 440 * std::exp2((semitone - 9) / 12.0);
}

/// A gut string over a wooden box. Low strings ring longer, and overtones die first.
Wave pluck(double hertz) {
  constexpr double kPluckedAt = 0.22;  // Of the string's length.
  const double sustain = 1.1 * std::sqrt(220 / hertz);
  std::vector<Partial> partials;
  for (int n = 1; n <= 18 && n * hertz < 7000; ++n) {
    const double overtone = n * hertz * (1 + 0.00004 * (n * n - 1));  // Stiffness sharpens it.
    const double box = 1 / std::hypot(1, overtone / 3200) / std::hypot(1, 140 / overtone);
    const double level = box * std::sin(n * kPi * kPluckedAt) / std::pow(n, 1.25);
    const double decay = sustain / (0.7 + 0.3 * n + std::pow(overtone / 1800, 2));
    // A string swings in two planes. One is loud and brief, the other lingers, and they beat.
    partials.push_back({overtone, 0.6 * level, 0.4 * decay});
    partials.push_back({overtone * 1.0007, 0.4 * level, 1.3 * decay});
  }
  partials.push_back({190, 0.06, 0.02});  // The knock of the box.
  return ring(partials, 0.003, 4);
}

/// A frame drum, with the modes of a round skin: struck in the middle, or tapped at the rim.
Wave drum(bool middle) {
  constexpr std::array kModes = {1.0,  1.59, 2.14, 2.30, 2.65, 2.92, 3.16, 3.50, 4.06,
                                 4.60, 5.41, 6.21, 7.33, 8.77, 10.4, 12.6, 15.3, 18.9};
  std::vector<Partial> partials;
  double sign = 1;
  for (const double mode : kModes) {
    const double level = middle ? 1 / (mode * mode) : 0.16 * mode / (3 + mode);
    const double decay = (middle ? 0.2 : 0.09) / std::pow(mode, 0.7);
    partials.push_back({pitch("D2") * mode, sign * level, decay});
    sign = -sign;
  }
  return ring(partials, middle ? 0.005 : 0.001, 0.9);
}

// The score: sixteen bars in the Hijaz mode on D (D Eb F# G A Bb C), eight steps to the bar.
// A dot lets the note before it ring on, and "Bb4>A4" is an A with a grace note.

struct Bar {
  const char* melody;
  const char* bass;
  const char* drum;  ///< D in the middle, T at the rim, t lightly at the rim.
};

// clang-format off
constexpr std::array<Bar, 16> kScore = {{
    {"D4      .    Eb4  F#4  G4      .    A4   .  ", "D2  . A2  . D3  . A2  . ", "D...D.t."},
    {"Bb4     A4   G4   F#4  G4>A4   .    .    .  ", "D2  . A2  . D3  . F#3 D3", "D..tD.T."},
    {"G4      .    A4   G4   G4>F#4  .    Eb4  .  ", "C2  . G2  . C3  . .   . ", "D...D.t."},
    {"F#4     Eb4  D4   .    .       .    .    .  ", "D2  . A2  . D3 F#3 A3 D3", "D..tD.Tt"},

    {"D4      .    Eb4  F#4  G4      .    A4   .  ", "D2  . A2  . D3  . A2  . ", "Dt.TD.T."},
    {"Bb4     .    C5   Bb4  C5>D5   .    .    .  ", "G2  . D3  . G3  . Bb3 G3", "Dt.TD.T."},
    {"C5      .    Bb4  A4   G4      .    Bb4  .  ", "C2  . G2  . Eb3 . G3  . ", "Dt.TD.T."},
    {"Bb4>A4  .    .    .    .       .    F#4  A4 ", "D2 A2 D3 F#3 A3 . D3  . ", "Dt.TDtTt"},

    {"D5      .    .    C5   D5      .    Eb5  D5 ", "G2 D3 G3  D3 Bb3 . G3 . ", "DT.TD.Tt"},
    {"D5>C5   .    Eb5  D5   C5      .    Bb4  A4 ", "C2 G2 C3  G3 Eb3 . C3 . ", "DT.TD.T."},
    {"Bb4     .    D5   C5   C5>Bb4  .    A4   G4 ", "G2 D3 G3  D3 Bb3 . G3 . ", "DT.TD.Tt"},
    {"A4      .    .    Bb4  A4      G4   F#4  .  ", "D2 A2 D3  A2 F#3 . D3 . ", "DT.TDtTt"},

    {"G4      .    Bb4  A4   A4>G4   .    D4   .  ", "G2  . D3  . Bb3 . G3  . ", "Dt.TD.T."},
    {"Eb4     .    G4   .    Bb4     .    A4   G4 ", "Eb2 . Bb2 . G3  . Eb3 . ", "D..tD.T."},
    {"A4>G4   .    F#4  G4   Eb4     .    C4   Eb4", "C2  . G2  . C3  . G2  . ", "D...D.t."},
    {"Eb4>D4  .    .    .    .       .    A3   C4 ", "D2  . A2 D3 F#3 . .   . ", "D.....t."},
}};
// clang-format on

constexpr int kStepsPerBar = 8;
constexpr double kStep = 60.0 / 84 / 2;  // A quaver, at 84 crotchets a minute.
constexpr double kBar = kStepsPerBar * kStep;
constexpr double kGrace = 0.075;

std::vector<std::string> words(const char* line) {
  std::istringstream stream(line);
  return {std::istream_iterator<std::string>(stream), {}};
}

/// Plays the score onto a circle: what rings on past its end is heard at its beginning.
class Performance {
 public:
  Performance() {
    for (Wave& channel : loop_) channel.resize(samples(kScore.size() * kBar));
    double start = 0;
    for (const Bar& bar : kScore) {
      playMelody(words(bar.melody), start);
      playBass(words(bar.bass), start);
      playDrum(bar.drum, start);
      start += kBar;
    }
  }

  const Stereo& loop() const { return loop_; }

 private:
  /// Each string is stopped soon after the next is plucked, or the semitones would blur.
  void playMelody(const std::vector<std::string>& steps, double start) {
    for (int step = 0, next = 0; step < kStepsPerBar; step = next) {
      for (next = step + 1; next < kStepsPerBar && steps.at(next) == ".";) ++next;
      const double time = start + step * kStep;
      const double level = step % 2 == 0 ? 1 : 0.78;
      std::string note = steps.at(step);
      if (const auto mark = note.find('>'); mark != std::string::npos) {
        play(string(note.substr(0, mark)), time - kGrace, kGrace, 0.4, 0.62);
        note.erase(0, mark + 1);
      }
      play(string(note), time, (next - step) * kStep + 0.08, level, 0.62);
    }
  }

  /// The strings of a chord ring together to the end of its bar.
  void playBass(const std::vector<std::string>& steps, double start) {
    for (int step = 0; step < kStepsPerBar; ++step) {
      if (steps.at(step) == ".") continue;
      const double time = step * kStep;
      play(string(steps[step]), start + time, kBar - time, step == 0 ? 0.75 : 0.42, 0.34);
    }
  }

  void playDrum(std::string_view steps, double start) {
    for (int step = 0; step < kStepsPerBar; ++step) {
      const double time = start + step * kStep;
      switch (steps.at(step)) {
        case 'D': play(middle_, time, kBar, step == 0 ? 0.26 : 0.19, 0.5); break;
        case 'T': play(rim_, time, kBar, 0.45, 0.45); break;
        case 't': play(rim_, time, kBar, 0.22, 0.55); break;
        default: break;
      }
    }
  }

  const Wave& string(const std::string& note) {
    Wave& wave = strings_[note];
    if (wave.empty()) wave = pluck(pitch(note));
    return wave;
  }

  /// As a hand would: never quite on time, nor ever equally loud. `pan` is 0 at the left, 1 at the
  /// right.
  void play(const Wave& wave, double time, double held, double level, double pan) {
    constexpr double kDamping = 0.12;
    const double damper = std::exp(-1 / (kDamping * kSampleRate));
    const std::size_t size = loop_[0].size();
    const std::size_t first = samples(time + 0.008 + 0.006 * waver());
    const std::size_t release = samples(held);
    const std::size_t length = std::min(wave.size(), samples(held + 9 * kDamping));
    const double left = std::cos(pan * kPi / 2);
    const double right = std::sin(pan * kPi / 2);
    level *= 1 + 0.1 * waver();
    for (std::size_t i = 0; i < length; ++i) {
      if (i > release) level *= damper;
      const std::size_t at = (first + i) % size;
      loop_[0][at] += left * level * wave[i];
      loop_[1][at] += right * level * wave[i];
    }
  }

  /// Between -1 and 1. The engine's numbers are the same everywhere; a distribution's are not.
  double waver() { return 2.0 * chance_() / std::minstd_rand::max() - 1; }

  Stereo loop_;
  std::map<std::string, Wave> strings_;
  Wave middle_ = drum(true);
  Wave rim_ = drum(false);
  std::minstd_rand chance_;
};

/// Adds a stone room to a loop: echoes between walls, then scattered. `offset` makes each ear's
/// room a little different.
Wave inRoom(const Wave& loop, std::size_t offset) {
  constexpr double kReverberation = 1.9;  // The seconds in which an echo loses 60 dB.
  constexpr double kWet = 0.085;

  // The room hears the end of the loop first, so that its echoes are there at the beginning.
  const auto leadIn = static_cast<std::ptrdiff_t>(samples(2 * kReverberation));
  Wave dry(loop.end() - leadIn, loop.end());
  dry.insert(dry.end(), loop.begin(), loop.end());

  Wave wet(dry.size());
  for (const std::size_t wall : {1301, 1487, 1669, 1867, 2053, 2251}) {
    const std::size_t delay = wall + offset;
    const double feedback = std::pow(0.001, delay / (kReverberation * kSampleRate));
    Wave echo = dry;
    double dulled = 0;
    for (std::size_t i = delay; i < echo.size(); ++i) {
      dulled += 0.55 * (echo[i - delay] - dulled);
      echo[i] += feedback * dulled;
      wet[i] += dulled;
    }
  }
  for (const std::size_t delay : {613 + offset, 349 + offset, 127 + offset}) {
    Wave line(delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      const double delayed = line[i % delay];
      line[i % delay] = wet[i] + 0.6 * delayed;
      wet[i] = delayed - 0.6 * line[i % delay];
    }
  }

  Wave mixed = loop;
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] += kWet * wet[leadIn + i];
  return mixed;
}

Stereo music() {
  const Performance performance;
  return {inRoom(performance.loop()[0], 0), inRoom(performance.loop()[1], 37)};
}

/// A pawn set down on a wooden board.
Stereo click() {
  const Wave wave = ring({{310, 0.35, 0.016},
                          {880, 1, 0.012},
                          {1410, 0.5, 0.008},
                          {2350, 0.3, 0.004},
                          {3900, 0.12, 0.002}},
                         0.0006, 0.1);
  return {wave, wave};
}

/// Two muffled notes that fall to the music's keynote.
Stereo error() {
  const auto note = [](double hertz, double decay) {
    return ring({{hertz, 1, decay}, {2 * hertz, 0.5, decay / 1.5}, {3 * hertz, 0.25, decay / 2}},
                0.008, 5 * decay);
  };
  Wave wave = note(pitch("D3"), 0.09);
  wave.insert(wave.begin(), samples(0.13), 0);
  const Wave first = note(pitch("F#3"), 0.05);
  for (std::size_t i = 0; i < first.size(); ++i) wave[i] += first[i];
  return {wave, wave};
}

/// Writes a 16-bit WAV file whose loudest sample is `peak` of full scale.
void save(const std::filesystem::path& file, const Stereo& sound, double peak) {
  constexpr std::size_t kFrameSize = 4;
  double loudest = 0;
  for (const Wave& channel : sound) {
    for (const double sample : channel) loudest = std::max(loudest, std::abs(sample));
  }

  std::string bytes;
  const auto put = [&](std::uint32_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
  };
  const std::size_t frames = sound[0].size();
  bytes += "RIFF";
  put(36 + frames * kFrameSize, 4);  // The size of all that follows.
  bytes += "WAVEfmt ";
  put(16, 4);  // The size of the format.
  put(1, 2);   // Plain samples.
  put(sound.size(), 2);
  put(kSampleRate, 4);
  put(kSampleRate * kFrameSize, 4);
  put(kFrameSize, 2);
  put(16, 2);  // Bits in a sample.
  bytes += "data";
  put(frames * kFrameSize, 4);
  for (std::size_t i = 0; i < frames; ++i) {
    for (const Wave& channel : sound) put(std::lround(channel[i] / loudest * peak * INT16_MAX), 2);
  }

  std::ofstream out(file, std::ios::binary);
  if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace
}  // namespace dovrel

int main(int argc, char** argv) try {
  using namespace dovrel;
  if (argc != 2) throw std::runtime_error("usage: compose FOLDER");
  const std::filesystem::path folder = argv[1];
  create_directories(folder);
  // The music plays at half volume, which leaves room for an effect on top.
  save(folder / "bg.wav", music(), 0.85);
  save(folder / "click.wav", click(), 0.3);
  save(folder / "erreurSnd.wav", error(), 0.35);
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
