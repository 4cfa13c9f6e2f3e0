/*
 * Checks how SaveFile turns a Progress into one AMF3 record in storage and back. The fixture holds
 * the progress, a storage in memory and a count of log messages. Tests either write through
 * SaveFile or plant a record with store(), then call restart() to begin with fresh progress over
 * the same files, so that only what was saved can come back.
 */
#include "state/save_file.h"

#include <gtest/gtest.h>

#include <numeric>

#include "state/amf3.h"
#include "support/memory_storage.h"

namespace dovrel {
namespace {

using namespace std::literals;

class SaveFileTest : public testing::Test {
 protected:
  // Goes round SaveFile, so a record may hold members and types that writeObject would not
  // produce.
  void store(std::initializer_list<amf3::Member> members) {
    amf3::ObjectWriter object;
    for (const auto& [name, value] : members) object.add(name, value);
    file() = std::move(object).finish();
  }

  // Creates an empty record if there is none, so a test of a missing record must not call this
  // before reading.
  std::string& file() { return storage.files["score1.kolva"]; }

  void restart() {
    progress = {};
    save.emplace(progress, storage, log);
  }

  /// Each slot of `sp` holds its index, and each of `sp2` its index plus 10.
  void numberTheSlots() {
    std::iota(progress.sp.begin(), progress.sp.end(), 0);
    std::iota(progress.sp2.begin(), progress.sp2.end(), 10);
  }

  Progress progress;
  MemoryStorage storage;
  int logged = 0;
  Log log = [this](std::string_view) { ++logged; };
  // Must stay below the members it is built from, since they are initialised in the order of
  // declaration.
  std::optional<SaveFile> save{std::in_place, progress, storage, log};
};

TEST_F(SaveFileTest, WritesTheExactFormat) {
  numberTheSlots();
  progress.nom1 = "Néfer";
  progress.nom2.reset();
  save->writeObject();

  std::string expected = "\x0A\x0B\x01\x0Dvalue4\x06\x0DNéfer\x0Fvalue47\x01";
  // First member, last member, and the value of the first: value13 holds 12, value14 holds 13, and
  // so on to value45. The numbers left out are not written. The seven rows give 112 members, and
  // the two names make 114. All values stay below 128, so each fits in one byte.
  const int rows[][3] = {{2, 3, 1},    {5, 6, 4},     {13, 45, 12},  {48, 50, 49},
                         {52, 53, 55}, {55, 117, 10}, {118, 124, 59}};
  for (const auto& [first, last, firstValue] : rows) {
    for (int member = first; member <= last; ++member) {
      const std::string name = "value" + std::to_string(member);
      expected += static_cast<char>(2 * name.size() + 1) + name + '\x04';
      expected += static_cast<char>(firstValue + member - first);
    }
  }
  EXPECT_EQ(file(), expected + '\x01');
  EXPECT_EQ(amf3::decodeObject(file()).size(), 114);
}

TEST_F(SaveFileTest, ReadsBackOnlyTheSettings) {
  numberTheSlots();
  progress.sp[uiLanguage] = 4;
  progress.nom2 = "Ay";
  save->writeObject();
  restart();
  // Marks each slot, so that one the read leaves alone still shows -1.
  progress.sp.fill(-1);
  Progress expected = progress;
  save->readObject();

  for (const int slot : {1, 2, 4, 5, 49, 50, 55, 56, 59, 60, 63, 64, 65}) expected.sp[slot] = slot;
  expected.sp[uiLanguage] = 4;
  // These end up as 1 whatever was saved: item 0 was written as 10, and items 74 and 75 lie beyond
  // item 62, the last one written.
  for (const int item : {0, 36, 37, 74, 75}) expected.sp2[item] = 1;
  EXPECT_EQ(progress.sp, expected.sp);
  EXPECT_EQ(progress.sp2, expected.sp2);
  EXPECT_EQ(progress.nom2, "Ay");
}

TEST_F(SaveFileTest, MissingOrMistypedMembersGiveZeroAndNoName) {
  numberTheSlots();
  // A text where a number belongs reads as 0, and a number where a name belongs as no name. A
  // loose parse would take "value03" and "value3x" for value3; the last name would overflow an
  // int.
  store({{"value50", 3},
         {"value2", "7"sv},
         {"value4", 7},
         {"value03", 7},
         {"value3x", 7},
         {"value125", 7},
         {"value99999999999999999999", 7}});
  save->readObject();
  EXPECT_EQ(progress.sp[uiLanguage], 3);
  EXPECT_EQ(progress.sp[pawnLook], 0);
  EXPECT_EQ(progress.sp[boardLook], 0);
  EXPECT_EQ(progress.nom1, std::nullopt);
  EXPECT_EQ(progress.nom2, std::nullopt);
}

TEST_F(SaveFileTest, ALanguageThatIsNotSpokenIsReadAsNoneChosen) {
  for (const int stored : {0, 1, 4, 5, 9, -1, 1 << 20, INT32_MIN}) {
    progress.sp[uiLanguage] = stored;
    progress.sp[difficultyLevel] = 2;
    save->writeObject();
    restart();
    save->readObject();
    EXPECT_EQ(progress.sp[uiLanguage], stored >= 0 && stored <= 4 ? stored : 0) << stored;
    EXPECT_EQ(progress.sp[difficultyLevel], 2) << "the rest of the record is read as it stands";
  }
}

TEST_F(SaveFileTest, NamesAreMadeFitToShow) {
  // The first name is cut to 10 characters, not bytes. In the second, the control characters
  // vanish and the stray 0xFF becomes a replacement character.
  store({{"value4", "Hâtchepsout la Grande"sv}, {"value47", "R\0\n\x7F\u0085\xFFz"sv}});
  save->readObject();
  EXPECT_EQ(progress.nom1, "Hâtchepsou");
  EXPECT_EQ(progress.nom2, "R\uFFFDz");
}

TEST_F(SaveFileTest, AMissingOrDamagedRecordChangesNothing) {
  numberTheSlots();
  const Progress before = progress;
  save->readObject();
  EXPECT_FALSE(save->readOldObject());
  EXPECT_EQ(logged, 0);

  // One byte short, the record is damaged rather than missing, and that is logged. None of its
  // values may be taken, not even those before the cut.
  store({{"value", 30}, {"value50", 3}});
  file().pop_back();
  save->readObject();
  EXPECT_EQ(logged, 1);
  EXPECT_FALSE(save->readOldObject());
  EXPECT_EQ(progress.sp, before.sp);
  EXPECT_EQ(progress.sp2, before.sp2);
  EXPECT_EQ(progress.nom1, "Joueur 1");
}

TEST_F(SaveFileTest, ASettingThatCannotBeWrittenStillHoldsForTheRun) {
  // Puts an older record in storage. Without it the read would find nothing and leave the setting
  // alone, and the test would prove little.
  save->writeObject();
  storage.writable = false;
  progress.sp[uiLanguage] = 1;
  save->writeObject();
  save->readObject();
  EXPECT_EQ(progress.sp[uiLanguage], 1);
}

TEST_F(SaveFileTest, OldCountersLastUntilTheyAreForgotten) {
  store({{"value", 30}, {"value8", 4}, {"value124", 9}});
  save->readObject();
  progress.sp[victoryCount] = 2;
  // The new count of 2 does not replace the old 30: writing carries the old members along until
  // forgetOldCounters is called.
  save->writeObject();

  restart();
  EXPECT_TRUE(save->readOldObject());
  EXPECT_EQ(progress.sp[victoryCount], 30);
  EXPECT_EQ(progress.sp[winsBoss1], 4);
  EXPECT_EQ(progress.sp[reserved65], 9);
  save->forgetOldCounters();
  save->writeObject();

  restart();
  // Fills the counters so that the 0 below must come from the read, which resets them even though
  // it answers false.
  numberTheSlots();
  EXPECT_FALSE(save->readOldObject());
  EXPECT_EQ(progress.sp[winsBoss1], 0);
}

TEST_F(SaveFileTest, OldCountersWithoutAVictoryAreDropped) {
  store({{"value", 0}, {"value8", 4}});
  EXPECT_FALSE(save->readOldObject());
  save->writeObject();
  // 114 is the size of a record without old counters, so value8 was not carried over.
  EXPECT_EQ(amf3::decodeObject(file()).size(), 114);
}

}  // namespace
}  // namespace dovrel
