// Drives the app from standard input, one command a line. docs/driver.md lists the commands.

#include <charconv>
#include <climits>
#include <iostream>
#include <map>
#include <span>
#include <sstream>

#include "harness.h"

namespace dovrel {
namespace {

constexpr const char* kUsage =
    "usage: dovrel_drive --data FOLDER [--day 1..31] [--seed N] [--size WxH]";

// The whole word must be a number: "12x" stops at the x and is refused, as are an empty word, a
// leading plus, an overflow and a value out of bounds. The default bounds are those of int, so an
// unsigned Number needs its own.
template <class Number = int>
Number numberIn(std::string_view word, Number least = INT_MIN, Number most = INT_MAX) {
  Number number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  if (error != std::errc{} || end != word.end() || number < least || number > most) {
    throw std::runtime_error("bad number '" + std::string(word) + "'");
  }
  return number;
}

/// A command's words, taken off its line one by one.
class Line {
 public:
  // Only a view is kept, so the text must outlive the Line.
  explicit Line(std::string_view text) : rest_(text) {}

  // Skips leading spaces, takes up to the next space and drops just that one. After two words of
  // "type name  Bo", rest() is therefore " Bo", with its own space kept. At the end of the line
  // the word is empty; the min calls keep the removal within the text.
  std::string_view word() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
    const std::string_view taken = rest_.substr(0, rest_.find(' '));
    rest_.remove_prefix(std::min(taken.size() + 1, rest_.size()));
    return taken;
  }
  std::string_view rest() const { return rest_; }
  bool hasMore() const { return rest_.find_first_not_of(' ') != std::string_view::npos; }

 private:
  std::string_view rest_;
};

// Turns one command line into calls on the harness it owns. Commands that can answer are handled
// in run(), the others in act(), and any refusal leaves as a std::runtime_error.
class Driver {
 public:
  Driver(const Harness::Options& options, int width, int height)
      : harness_(options), width_(width), height_(height) {}

  /// The value to answer with, if the command has one.
  std::optional<std::string> run(Line line) {
    const std::string_view command = line.word();
    if (command == "get") return get(line);
    if (command == "slot") return slot(line);
    // Alone, "board" reads the position; with a word after it, it falls through to act() and sets
    // it.
    if (command == "board" && !line.hasMore()) return harness_.board();
    act(command, line);
    return std::nullopt;
  }

 private:
  void act(std::string_view command, Line& line) {
    if (command == "tap") return harness_.tap(line.word());
    if (command == "back") return harness_.back();
    // The lower bound of 0 keeps the clock from being sent backwards.
    if (command == "wait") return harness_.wait(Millis(numberIn(line.word(), 0)));
    if (command == "board") return harness_.setBoard(line.word());
    if (command == "draws") return draws(line);
    if (command == "score") return score(numberIn(line.word()));
    if (command == "net") return net(line.word());
    // Takes the rest of the line, so the file name may hold spaces.
    if (command == "shot") return harness_.shot(line.rest(), width_, height_);
    // Every other command has returned by now, so what passes this check is "type".
    if (command != "type") throw std::runtime_error("no command '" + std::string(command) + "'");
    const std::string_view path = line.word();
    harness_.type(path, line.rest());
  }

  std::string get(Line& line) {
    const std::string_view path = line.word();
    const std::string_view property = line.word();
    std::ostringstream value;
    if (property == "shown") {
      value << harness_.shown(path);
    } else if (property == "frame") {
      value << harness_.frame(path);
    } else if (property == "alpha") {
      value << harness_.at(path).alpha();
    } else if (property == "text") {
      // A line break is written as a backslash and an n, which keeps the answer on one line.
      for (const char byte : harness_.text(path)) byte == '\n' ? value << "\\n" : value << byte;
    } else {
      throw std::runtime_error("get shown, frame, alpha or text");
    }
    return value.str();
  }

  // "slot sp2 4" answers with the value at index 4, counted from 0, and "slot sp2 4 1" stores 1
  // there. The index is checked before the access, against the size of sp, whose type the other
  // two share.
  std::optional<std::string> slot(Line& line) {
    Progress& progress = harness_.app.progress;
    const std::map<std::string_view, Progress::Vector*> vectors = {
        {"sp", &progress.sp}, {"sp2", &progress.sp2}, {"sp3", &progress.sp3}};
    const auto vector = vectors.find(line.word());
    if (vector == vectors.end()) throw std::runtime_error("the vectors are sp, sp2 and sp3");
    int& value = (*vector->second)[numberIn<std::size_t>(line.word(), 0, progress.sp.size() - 1)];
    if (!line.hasMore()) return std::to_string(value);
    value = numberIn(line.word());
    return std::nullopt;
  }

  void draws(Line& line) {
    // All the numbers are read before any is handed over, so a bad one leaves the script as it
    // was.
    std::vector<int> results;
    while (line.hasMore()) results.push_back(numberIn(line.word()));
    harness_.random.script(results);
  }

  void score(int total) {
    harness_.games.submitScore(total, [](const Reply<>&) {});
    harness_.games.commit();
    // Checked after the submission, so the score has been handed to games even when the answer is
    // an error.
    if (!harness_.games.isSignedIn()) throw std::runtime_error("nobody is signed in");
  }

  void net(std::string_view state) {
    if (state != "up" && state != "down") throw std::runtime_error("net up or net down");
    harness_.world.networkUp = state == "up";
  }

  Harness harness_;
  int width_;
  int height_;
};

// The table holds the defaults and also the list of accepted options. The loop stops at an unknown
// name or one without a value, and whatever is left over leads to the usage message, as does a
// missing --data. A repeated option takes its last value.
Driver driverFor(std::span<char*> arguments) {
  std::map<std::string_view, std::string_view> given = {
      {"--data", ""}, {"--day", "1"}, {"--seed", "1"}, {"--size", "1280x720"}};
  for (; arguments.size() >= 2 && given.contains(arguments[0]); arguments = arguments.subspan(2)) {
    given[arguments[0]] = arguments[1];
  }
  const std::string_view size = given["--size"];
  const std::size_t cross = size.find('x');
  if (!arguments.empty() || given["--data"].empty() || cross == std::string_view::npos) {
    throw std::runtime_error(kUsage);
  }
  constexpr int kLongestSide = 8192;
  std::error_code ignored;  // The app copes with a folder that it cannot write to.
  std::filesystem::create_directories(given["--data"], ignored);
  // The Driver is built in place in main's variable, never moved: its harness passes its own
  // members to one another. A size of "1280x720" is cut at the x into 1280 and 720.
  return {{.folder = given["--data"],
           .day = numberIn(given["--day"], 1, 31),
           .seed = numberIn<std::uint32_t>(given["--seed"], 0, UINT32_MAX),
           .log = [](std::string_view line) { std::cerr << std::string(line) + '\n'; }},
          numberIn(size.substr(0, cross), 16, kLongestSide),
          numberIn(size.substr(cross + 1), 9, kLongestSide)};
}

}  // namespace
}  // namespace dovrel

int main(int argc, char** argv) try {
  dovrel::Driver driver = dovrel::driverFor(std::span(argv, argc).subspan(1));
  for (std::string line; std::getline(std::cin, line);) {
    // A std::runtime_error costs only its own command and is answered with "error"; other
    // exceptions end the program with status 2.
    try {
      const auto value = driver.run(dovrel::Line(line));
      std::cout << (value ? "ok " + *value : "ok") << '\n';
    } catch (const std::runtime_error& refusal) {
      std::cout << "error " << refusal.what() << '\n';
    }
    // The answer must leave at once, as a program at the other end of a pipe may wait for it
    // before sending more.
    std::cout.flush();
  }
} catch (const std::exception& failure) {
  std::cerr << "dovrel_drive: " << failure.what() << '\n';
  return 2;
}
