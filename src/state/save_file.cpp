/*
 * Keeps the progress in one file, as an AMF3 object of numbered members. The table of runs maps
 * members to slots for both directions, but only some runs are loaded; the others are written and
 * never read here. Two older counters are read separately by readOldObject, and each write carries
 * them over from the file until forgetOldCounters is called. A write that fails blocks readObject
 * until one succeeds, so that stale data can't replace newer progress.
 */
#include "state/save_file.h"

#include <charconv>

#include "platform/utf8.h"
#include "state/amf3.h"

namespace dovrel {
namespace {

constexpr std::string_view kFileName = "score1.kolva";
constexpr std::size_t kSizeLimit = 1 << 16;  // A record takes about 1200 bytes.

// A member is named "value" and its number. The one without a number counts as 0 here.
constexpr std::string_view kMemberPrefix = "value";
constexpr int kOldVictoriesMember = 0;
constexpr int kNom1Member = 4;
constexpr int kOldWinsBoss1Member = 8;
constexpr int kNom2Member = 47;
constexpr int kReserved65Member = 124;
constexpr std::size_t kMemberLimit = 125;

/// Members in a row that hold slots in a row.
struct Run {
  int firstMember;
  Progress::Vector Progress::*vector;
  int firstSlot;
  int length;
  bool readBack = false;
};

constexpr bool kReadBack = true;
// Member firstMember + i holds slot firstSlot + i. In the run of shop items, member 91 is item 91
// - 55 = 36.
constexpr std::array<Run, 9> kRuns = {{
    {2, &Progress::sp, pawnLook, 2, kReadBack},
    {5, &Progress::sp, titleIndex, 2, kReadBack},
    {13, &Progress::sp, 12, 33},  // The wins against opponents 7 to 36, and the feats.
    {48, &Progress::sp, ownPawnLook, 3, kReadBack},
    {52, &Progress::sp, difficultyLevel, 2, kReadBack},
    {55, &Progress::sp2, ownsBoss1, 63},
    {118, &Progress::sp, ratePromptDone, 2, kReadBack},
    {120, &Progress::sp, earnedAmulets, 2},
    {122, &Progress::sp, stickLook, 3, kReadBack},
}};

constexpr std::array kFreeItems = {ownsBoss1, ownsLangEng, ownsLangFra, ownsItem74, ownsItem75};

struct Record {
  std::array<std::int32_t, kMemberLimit> numbers{};  ///< By member; 0 where it holds no number.
  std::optional<std::string> nom1;
  std::optional<std::string> nom2;
};

std::string memberName(int member) {
  return std::string(kMemberPrefix) + (member == 0 ? "" : std::to_string(member));
}

std::optional<std::size_t> memberNumber(std::string_view name) {
  if (!name.starts_with(kMemberPrefix)) return std::nullopt;
  name.remove_prefix(kMemberPrefix.size());
  if (name.empty()) return 0;
  // Starts at the limit because from_chars leaves it alone when the digits overflow, and the name
  // is then refused.
  std::size_t member = kMemberLimit;
  const char* end = name.data() + name.size();
  // Each member has one spelling: "value5" is 5, while "value05", "value0" and "value5x" are
  // refused.
  const bool decimal = name.front() != '0' && std::from_chars(name.data(), end, member).ptr == end;
  return decimal && member < kMemberLimit ? std::optional(member) : std::nullopt;
}

/// Makes of any stored text a name that could have been typed.
std::optional<std::string> toName(const amf3::Value& value) {
  const auto* text = std::get_if<std::string_view>(&value);
  if (!text) return std::nullopt;
  std::u32string name = decodeUtf8(*text);
  std::erase_if(name, [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); });
  // Cut by code points after the control characters are gone, so no character is split and the
  // removed ones don't count.
  return encodeUtf8(std::u32string_view(name).substr(0, kNameLength));
}

// The result is a view into the name, which has to outlive it.
amf3::Value toValue(const std::optional<std::string>& name) {
  return name ? amf3::Value(*name) : amf3::Value();
}

Record decode(std::string_view bytes) {
  std::array<amf3::Value, kMemberLimit> values;
  for (const auto& [name, value] : amf3::decodeObject(bytes)) {
    // When a member occurs twice, the later one wins. The values are views into the bytes, so the
    // record must copy out what it keeps.
    if (const auto member = memberNumber(name)) values[*member] = value;
  }
  Record record{.nom1 = toName(values[kNom1Member]), .nom2 = toName(values[kNom2Member])};
  for (std::size_t member = 0; member < kMemberLimit; ++member) {
    if (auto* number = std::get_if<std::int32_t>(&values[member])) record.numbers[member] = *number;
  }
  return record;
}

std::optional<Record> load(Storage& storage, const Log& log) {
  try {
    // A file that can't be read gives no record and no log entry; a malformed one is logged and
    // then treated the same way.
    if (const auto bytes = storage.read(kFileName, kSizeLimit)) return decode(*bytes);
  } catch (const amf3::Malformed& error) {
    log("ignoring " + std::string(kFileName) + ": " + error.what());
  }
  return std::nullopt;
}

}  // namespace

SaveFile::SaveFile(Progress& progress, Storage& storage, Log log)
    : progress_(progress), storage_(storage), log_(std::move(log)) {}

void SaveFile::readObject() {
  // After a failed write the progress in memory is newer than the file, and loading would undo it.
  if (unsaved_) return;
  const auto record = load(storage_, log_);
  // Without a record everything keeps its present value, the default names included.
  if (!record) return;
  for (const Run& run : kRuns) {
    if (!run.readBack) continue;
    for (int i = 0; i < run.length; ++i) {
      (progress_.*run.vector)[run.firstSlot + i] = record->numbers[run.firstMember + i];
    }
  }
  // A language that no text table answers counts as none chosen, so that the chooser opens.
  if (!progress_.language()) progress_.sp[uiLanguage] = 0;
  progress_.nom1 = record->nom1;
  progress_.nom2 = record->nom2;
  // The run of shop items is not loaded, so the items that everybody has are marked here.
  for (const ShopItem item : kFreeItems) progress_.sp2[item] = 1;
}

void SaveFile::writeObject() {
  amf3::ObjectWriter object;
  object.add(memberName(kNom1Member), toValue(progress_.nom1));
  object.add(memberName(kNom2Member), toValue(progress_.nom2));
  for (const Run& run : kRuns) {
    for (int i = 0; i < run.length; ++i) {
      object.add(memberName(run.firstMember + i), (progress_.*run.vector)[run.firstSlot + i]);
    }
  }
  // The older counters come from the file, since play changes their slots.
  const auto old = oldCountersUploaded_ ? std::nullopt : load(storage_, log_);
  // With no old victories, the old wins are left out as well.
  if (old && old->numbers[kOldVictoriesMember] != 0) {
    for (const int member : {kOldVictoriesMember, kOldWinsBoss1Member}) {
      object.add(memberName(member), old->numbers[member]);
    }
  }
  // This replaces the file, so the old counters must have been loaded before.
  unsaved_ = !storage_.write(kFileName, std::move(object).finish());
}

bool SaveFile::readOldObject() {
  const auto record = load(storage_, log_);
  if (!record) return false;
  progress_.sp[victoryCount] = record->numbers[kOldVictoriesMember];
  progress_.sp[winsBoss1] = record->numbers[kOldWinsBoss1Member];
  progress_.sp[reserved65] = record->numbers[kReserved65Member];
  // The slots are overwritten in either case; the result only tells whether there are old counters
  // still to upload.
  return progress_.sp[victoryCount] != 0 && !oldCountersUploaded_;
}

// From now on the next write leaves the old counters out, which removes them from the file.
void SaveFile::forgetOldCounters() { oldCountersUploaded_ = true; }

}  // namespace dovrel
