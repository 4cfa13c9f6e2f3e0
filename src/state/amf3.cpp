/*
 * Reads and writes a single AMF3 object. The reader goes through the bytes once and keeps tables
 * of the texts and class layouts it has met, and a count of the composite values, because later
 * values may refer back to them by index. Nested values are dropped but still parsed, since only
 * parsing shows where they end and what they add to the tables. The writer makes one dynamic
 * object: its constructor opens it, add appends members and finish closes it.
 */
#include "state/amf3.h"

#include <bit>
#include <cmath>

namespace dovrel::amf3 {
namespace {

// The position of each name is its byte in the format, from 0 to 17. composite also compares by
// this order, so nothing may be moved or inserted.
enum Marker : char {
  Undefined,
  Null,
  False,
  True,
  Integer,
  Double,
  String,
  XmlDocument,
  Date,
  Array,
  Object,
  Xml,
  ByteArray,
  IntVector,
  UintVector,
  DoubleVector,
  ObjectVector,
  Dictionary,
};

/// The low bits of the number that heads a value. Only an object has more than the first.
enum Flag : std::uint8_t { Inline = 1, InlineTraits = 2, Externalizable = 4, Dynamic = 8 };

// An integer has 29 bits with sign, so it runs from -2^28 to 2^28 - 1.
constexpr std::int32_t kIntegerLimit = 1 << 28;
// value and composite call each other for nested data; this bounds the stack they use.
constexpr int kMaxDepth = 64;

std::int32_t wrapped(double number) {
  if (!std::isfinite(number)) return 0;
  // fmod first brings the number within 2^32 of zero, so that the cast to 64 bits is defined.
  // 4294967297.0 gives 1, and 2147483648.0 gives the lowest 32-bit integer.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

/// Every step takes at least one byte or throws, so no count in the input can make it run long.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  std::vector<Member> root() {
    if (byte() != Object) throw Malformed("not an object");
    std::vector<Member> members;
    composite(Object, [&](const Member& member) { members.push_back(member); });
    return members;
  }

 private:
  struct Traits {
    std::vector<std::string_view> sealed;
    bool dynamic;
  };

  static void passOver(const Member&) {}

  static void checkReference(std::size_t index, std::size_t known) {
    if (index >= known) throw Malformed("a reference to nothing");
  }

  std::string_view take(std::size_t count) {
    if (count > rest_.size()) throw Malformed("cut short");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::uint8_t byte() { return take(1).front(); }

  /// Up to three bytes of seven bits, whose top bit says that more follow, then one of eight.
  std::uint32_t u29() {
    // The bytes 0x81 0x00 give 1 << 7 | 0 = 128. Four bytes carry 3 * 7 + 8 = 29 bits.
    std::uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
      const std::uint8_t next = byte();
      number = number << 7 | (next & 0x7F);
      if (next < 0x80) return number;
    }
    return number << 8 | byte();
  }

  double real() {
    std::uint64_t bits = 0;
    for (const std::uint8_t next : take(sizeof bits)) bits = bits << 8 | next;
    return std::bit_cast<double>(bits);
  }

  std::string_view text() {
    const std::uint32_t head = u29();
    if (!(head & Inline)) {
      checkReference(head >> 1, texts_.size());
      return texts_[head >> 1];
    }
    const std::string_view taken = take(head >> 1);
    // The empty text is never referred to, so entering it would shift the index of every text
    // after it.
    if (!taken.empty()) texts_.push_back(taken);
    return taken;
  }

  Traits traits(std::uint32_t head) {
    if (!(head & InlineTraits)) {
      checkReference(head >> 2, traits_.size());
      return traits_[head >> 2];
    }
    // Only its own class knows where such an object ends.
    if (head & Externalizable) throw Malformed("an object in a private encoding");
    // Read although unused, because it takes its place in the table of texts.
    text();  // The name of the class.
    Traits found{.dynamic = (head & Dynamic) != 0};
    while (found.sealed.size() < head >> 4) found.sealed.push_back(text());
    // The caller gets a copy, since nested objects may grow traits_ while the caller still walks
    // the names.
    return traits_.emplace_back(std::move(found));
  }

  Value value() {
    switch (const std::uint8_t marker = byte()) {
      case Undefined:
      case Null:
      case False:
      case True: return {};
      // The left shift moves bit 28 to the top and the right shift spreads it: 0x1FFFFFFF becomes
      // -1.
      case Integer: return static_cast<std::int32_t>(u29() << 3) >> 3;  // Bit 28 is the sign.
      case Double: return wrapped(real());
      case String: return text();
      default: composite(marker, passOver); return {};
    }
  }

  void skipValues(std::size_t count) {
    for (; count > 0; --count) value();
  }

  void namedValues(auto onMember) {
    // An empty name ends the list and has no value after it.
    for (auto name = text(); !name.empty(); name = text()) onMember({name, value()});
  }

  /// Goes through a value of a type that others may refer to, and reports its named members.
  void composite(std::uint8_t marker, auto onMember) {
    if (marker > Dictionary) throw Malformed("an unknown type");
    const std::uint32_t head = u29();
    const std::size_t count = head >> 1;
    // The rest of a reference is an index. Its target was dropped, so checking that it exists is
    // enough.
    if (!(head & Inline)) return checkReference(count, composites_);

    // Counted before its contents are read, so that a member may refer to the object that holds
    // it.
    ++composites_;
    if (++depth_ > kMaxDepth) throw Malformed("nested too deep");
    if (marker >= IntVector) byte();  // Whether its length is fixed, or its keys are weak.
    switch (marker) {
      case Object: {
        // An object's head holds layout bits above the first, so traits needs it whole and count
        // means nothing here.
        const Traits shape = traits(head);
        for (const std::string_view name : shape.sealed) onMember({name, value()});
        if (shape.dynamic) namedValues(onMember);
        break;
      }
      case Array:
        namedValues(onMember);
        skipValues(count);
        break;
      case ObjectVector:
        text();  // The type of its items.
        skipValues(count);
        break;
      case Dictionary: skipValues(2 * count); break;
      case Date: real(); break;
      case IntVector:
      case UintVector: take(4 * count); break;
      case DoubleVector: take(8 * count); break;
      default: take(count);  // XML or plain bytes.
    }
    --depth_;
  }

  std::string_view rest_;
  std::vector<std::string_view> texts_;
  std::vector<Traits> traits_;
  std::size_t composites_ = 0;
  int depth_ = 0;
};

}  // namespace

std::vector<Member> decodeObject(std::string_view bytes) { return Reader(bytes).root(); }

ObjectWriter::ObjectWriter() {
  bytes_.push_back(Object);
  // The number of sealed names, in the bits above the flags, is 0: all members follow as name and
  // value.
  putU29(Inline | InlineTraits | Dynamic);
  putText("");  // No class.
}

void ObjectWriter::add(std::string_view name, const Value& value) {
  putText(name);
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    putNumber(*number);
  } else if (const auto* text = std::get_if<std::string_view>(&value)) {
    bytes_.push_back(String);
    putText(*text);
  } else {
    bytes_.push_back(Null);
  }
}

std::string ObjectWriter::finish() && {
  // The empty name that ends the members, which is why add must not be given one.
  putText("");
  return std::move(bytes_);
}

// Takes numbers below 2^29. Leading groups of zero are left out unless all four bytes are needed:
// 128 is written as 0x81 0x00.
void ObjectWriter::putU29(std::uint32_t number) {
  const bool fourBytes = number >= 1 << 21;
  const int lastBits = fourBytes ? 8 : 7;
  for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
    if (fourBytes || number >> shift != 0) bytes_ += static_cast<char>(0x80 | number >> shift);
  }
  bytes_ += static_cast<char>(number % (1 << lastBits));
}

void ObjectWriter::putText(std::string_view text) {
  putU29(text.size() << 1 | Inline);
  bytes_ += text;
}

void ObjectWriter::putNumber(std::int32_t number) {
  if (number >= -kIntegerLimit && number < kIntegerLimit) {
    bytes_.push_back(Integer);
    // Keeps the low 29 bits, so -1 is written as 0x1FFFFFFF.
    return putU29(number & (2 * kIntegerLimit - 1));
  }
  // A double holds any 32-bit integer exactly, so the reader gets the same number back.
  bytes_.push_back(Double);
  const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(number));
  for (int shift = 56; shift >= 0; shift -= 8) bytes_ += static_cast<char>(bits >> shift);
}

}  // namespace dovrel::amf3
