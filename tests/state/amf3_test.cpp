/*
 * Pins down the AMF3 encoding byte by byte: what ObjectWriter produces, what decodeObject reads
 * back, and what it refuses. Most cases wrap one encoded value with objectOf, which makes it the
 * member "n" of an otherwise empty dynamic object. A decoded value is either kept or passed over
 * as an empty Value, and damaged input must end in Malformed.
 */
#include "state/amf3.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

namespace dovrel::amf3 {
namespace {

using namespace std::literals;

/// An object with the one member "n".
std::string objectOf(const std::string& value) { return "\x0A\x0B\x01\x03n" + value + "\x01"; }

TEST(Amf3, ValuesHaveTheirStandardBytes) {
  // Integers take 7 bits a byte, but a fourth byte holds 8: 0x200000 is 0x40 shifted left by 15,
  // hence 80 C0 80 00. Beyond 29 signed bits the number goes out as a double. Lengths are doubled
  // plus one, so the 5 bytes of "Hâpy" give 0x0B. Literals with a zero byte need the s suffix, or
  // the string would end there.
  const std::pair<Value, std::string> cases[] = {
      {{}, "\x01"},
      {""sv, "\x06\x01"},
      {"Hâpy"sv, "\x06\x0BHâpy"},
      {0, "\x04\x00"s},
      {0x7F, "\x04\x7F"},
      {0x80, "\x04\x81\x00"s},
      {0x3FFF, "\x04\xFF\x7F"},
      {0x4000, "\x04\x81\x80\x00"s},
      {0x1FFFFF, "\x04\xFF\xFF\x7F"},
      {0x200000, "\x04\x80\xC0\x80\x00"s},
      {(1 << 28) - 1, "\x04\xBF\xFF\xFF\xFF"},
      {-1, "\x04\xFF\xFF\xFF\xFF"},
      {-(1 << 28), "\x04\xC0\x80\x80\x00"s},
      {1 << 28, "\x05\x41\xB0\0\0\0\0\0\0"s},
      {-(1 << 28) - 1, "\x05\xC1\xB0\0\0\x01\0\0\0"s},
  };
  for (const auto& [value, encoded] : cases) {
    const std::string bytes = objectOf(encoded);
    ObjectWriter writer;
    writer.add("n", value);
    EXPECT_EQ(std::move(writer).finish(), bytes);
    EXPECT_EQ(decodeObject(bytes).at(0).value, value);
  }
}

TEST(Amf3, DoublesLoseTheirFractionAndWrap) {
  using Limits = std::numeric_limits<double>;
  // Whole parts are taken modulo 2^32 into the signed range: 2^32 + 5 gives 5, and -2^31 - 1 comes
  // round to INT32_MAX. 1e300 is a multiple of 2^32, hence 0.
  const std::pair<double, int> cases[] = {{3.9, 3},
                                          {-3.9, -3},
                                          {0x1p31, INT32_MIN},
                                          {0x1p32 + 5, 5},
                                          {1e300, 0},
                                          {-0x1p31 - 1, INT32_MAX},
                                          {Limits::infinity(), 0},
                                          {Limits::quiet_NaN(), 0}};
  for (const auto& [number, expected] : cases) {
    std::string encoded = "\x05";
    // AMF3 sends a double with its highest byte first, whatever the order on this machine.
    for (int shift = 56; shift >= 0; shift -= 8) {
      encoded += static_cast<char>(std::bit_cast<std::uint64_t>(number) >> shift);
    }
    EXPECT_EQ(decodeObject(objectOf(encoded)).at(0).value, Value(expected)) << number;
  }
}

TEST(Amf3, PassesOverEveryOtherType) {
  // References count from the outer object, which is number 0 in both the object and the traits
  // tables. So 0x02 after an array marker means object 1, the array itself, and 0x05 after an
  // object marker means traits 1, those of "P".
  const std::string cases[] = {
      "\x00"s,                                           // undefined
      "\x02",                                            // false
      "\x03",                                            // true
      "\x07\x09<p/>",                                    // XML document
      "\x08\x01zzzzzzzz",                                // date
      "\x09\x05\x03k\x02\x01\x04\x01\x03",               // array with a key and two items
      "\x09\x05\x01\x0A\x13\x03P\x03x\x03\x0A\x05\x02",  // two objects that share their traits
      "\x09\x03\x01\x09\x02",                            // array that holds itself
      "\x0B\x09<p/>",                                    // XML
      "\x0C\x05zz",                                      // bytes
      "\x0D\x03\x01zzzz",                                // vector of int
      "\x0E\x03\x01zzzz",                                // vector of uint
      "\x0F\x03\x01zzzzzzzz",                            // vector of double
      "\x10\x03\x01\x03*\x04\x07",                       // vector of objects
      "\x11\x03\x01\x06\x03k\x0A\x0B\x01\x03v\x02\x01",  // dictionary that holds an object
  };
  for (const std::string& value : cases) {
    // The member "z" after the skipped value proves that exactly the right number of bytes was
    // passed over: one too many or too few and 42 would not be found.
    const std::string bytes = objectOf(value + "\x03z\x04\x2A");
    const auto members = decodeObject(bytes);
    ASSERT_EQ(members.size(), 2) << testing::PrintToString(value);
    EXPECT_EQ(members[0].value, Value());
    EXPECT_EQ(members[1].value, Value(42));
  }
}

// The 0x04 that stands for the text of "u" is a reference to text 2: "s" is 0, "t" is 1 and "Isis"
// is 2. Empty texts, such as the class name, take no number, and counting them would shift every
// later reference.
TEST(Amf3, ReadsSealedMembersAndTextsSentByReference) {
  // "s" is sealed; "Isis" is first sent inside an array, as the third text.
  const auto members =
      decodeObject("\x0A\x1B\x01\x03s\x04\x07\x03t\x09\x03\x01\x06\x09Isis\x03u\x06\x04\x01");
  ASSERT_EQ(members.size(), 3);
  EXPECT_EQ(members[0].name, "s");
  EXPECT_EQ(members[0].value, Value(7));
  EXPECT_EQ(members[2].value, Value("Isis"sv));
}

TEST(Amf3, RefusesWhatIsNotAWholeObject) {
  std::string deep;
  // Each round opens an array whose single item is the next one. The bytes are well formed, so it
  // is the depth that must be refused before the recursion exhausts the stack.
  for (int i = 0; i < 20000; ++i) deep += "\x09\x03\x01";
  std::vector<std::string> cases = {
      "\x04\x01",
      "\x0A\x00"s,
      objectOf("\x12"),                  // no such type
      objectOf("\x06\x02"),              // no such text
      objectOf("\x09\x02"),              // no such array
      objectOf("\x0A\x05\x01"),          // no such traits
      objectOf("\x0A\x07\x03P"),         // a private encoding
      objectOf("\x06\xFF\xFF\xFF\xFF"),  // lengths far beyond the end
      objectOf("\x09\xFF\xFF\xFF\xFF\x01"),
      objectOf("\x0A\xFF\xFF\xFF\xF3\x01"),
      objectOf(deep + "\x01"),
  };
  const std::string whole = objectOf("\x06\x09Isis\x03m\x05zzzzzzzz");
  // Every shorter piece is tried, from nothing at all to one byte short, so the cuts fall inside
  // names, the text, the double and before the closing empty name.
  for (std::size_t size = 0; size < whole.size(); ++size) cases.push_back(whole.substr(0, size));
  for (const std::string& bytes : cases) {
    EXPECT_THROW(decodeObject(bytes), Malformed) << testing::PrintToString(bytes.substr(0, 20));
  }
}

}  // namespace
}  // namespace dovrel::amf3
