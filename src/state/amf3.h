#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// As much of Action Message Format 3 as a flat object of integers and texts needs.
namespace dovrel::amf3 {

/// Null, an integer or a text. Every other type reads as null, except that a double reads as an
/// integer: its fraction is dropped, it wraps at 32 bits, and it is 0 when it is not finite.
using Value = std::variant<std::monostate, std::int32_t, std::string_view>;

struct Member {
  std::string_view name;
  Value value;
};

struct Malformed : std::runtime_error {
  using runtime_error::runtime_error;
};

/// The members of the object that `bytes` begins with, as views into `bytes`. Any input is safe:
/// what is not a whole object throws Malformed.
std::vector<Member> decodeObject(std::string_view bytes);

/// Encodes one anonymous object, member by member.
class ObjectWriter {
 public:
  ObjectWriter();

  /// `name` is not empty.
  void add(std::string_view name, const Value& value);
  std::string finish() &&;

 private:
  void putU29(std::uint32_t number);
  void putText(std::string_view text);
  void putNumber(std::int32_t number);

  std::string bytes_;
};

}  // namespace dovrel::amf3
