/*
 * Tests a settings store that keeps named 32-bit integers in a small text file, checking both what
 * its calls return and the bytes left on disk. Tests built on the fixture work in a temporary
 * folder of their own and collect the store's error messages in one list. The usual path is to
 * write a file or a value, then open a second store on the same path, since only a fresh read
 * shows what was really saved. Parameterised cases cover hand-edited files, damaged files and
 * failing writes. Where another user or a sudden kill is needed, a forked child runs the store and
 * the parent judges the result.
 */
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using testing::AnyOf;
using testing::Eq;
using testing::HasSubstr;
using namespace std::string_literals;
using Entries = std::map<std::string, int32_t, std::less<>>;

// The line a written file starts with. Several tests compare whole files byte for byte, so a
// change here must match what the store writes.
const std::string kHeader = "# busyoffice settings 1\n";

// Binary mode keeps carriage returns and zero bytes as they are on disk. A file that cannot be
// opened reads as empty text, with no failure of its own.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream is closed at the end of the statement, so the content is in the file before
// a store opens it.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Every path below the folder with its content, to see that nothing was added or changed.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  // Keyed by full path, so a renamed, added or missing file makes two snapshots differ just as
  // changed content does.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files[entry.path().string()] = entry.is_regular_file() ? ReadText(entry.path()) : "<folder>";
  }
  return files;
}

// Stores made through Open share errors_, so its count adds up over all of them until a test
// clears it.
class SettingsStoreTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, which is why it gets a writable string; afterwards the
    // pattern holds the real folder name.
    std::string pattern = testing::TempDir() + "settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }

  void TearDown() override { fs::remove_all(dir_); }

  fs::path File() const { return dir_ / "settings.txt"; }

  // Each call builds a new store from what is on disk at that moment. The callback holds this
  // fixture, so the store must not outlive it.
  SettingsStore Open(const fs::path& file) {
    return SettingsStore(file, [this](const std::string& message) { errors_.push_back(message); });
  }
  SettingsStore Open() { return Open(File()); }

  fs::path dir_;
  std::vector<std::string> errors_;
};

TEST_F(SettingsStoreTest, ValuesPersistAcrossInstances) {
  const Entries values = {{"coins", 0}, {"level", 50}, {"min", INT32_MIN}, {"max", INT32_MAX}, {"minus", -1}};
  {
    SettingsStore store = Open();
    // Written first with another value, so the final 50 also shows that a later write replaces an
    // earlier one.
    store.SetInt("level", 3);
    for (const auto& [key, value] : values) {
      store.SetInt(key, value);
    }
  }
  // Comparing the whole map also catches entries that should not be there.
  EXPECT_EQ(Open().Entries(), values);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreTest, AbsentKeysReadAsTheDefault) {
  SettingsStore store = Open();
  store.SetInt("coins", 0);

  EXPECT_FALSE(store.HasKey("level"));
  EXPECT_EQ(store.GetInt("level"), 0);
  EXPECT_EQ(store.GetInt("level", 7), 7);
  // A stored zero is present: the caller's default must not replace it.
  EXPECT_TRUE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("coins", 7), 0);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreTest, FileIsReadableTextSortedByKey) {
  SettingsStore store = Open();
  store.SetInt("rated", 1);
  store.SetInt("coins", -25);
  store.SetInt("Glass", 1);
  store.DeleteKey("rated");

  // The order is by byte value: the capital G (71) sorts before the small c (99). The deleted key
  // leaves no line behind.
  EXPECT_EQ(ReadText(File()), kHeader + "Glass\t1\ncoins\t-25\n");
  EXPECT_FALSE(Open().HasKey("rated"));
}

TEST_F(SettingsStoreTest, InvalidKeysAreRejectedWithoutTouchingTheFile) {
  SettingsStore store = Open();
  store.SetInt("coins", 5);
  const std::string before = ReadText(File());

  // Written out as it stands, the third key would become two lines, "coins 6" and "level 1", and
  // so change another key. The s suffix keeps the zero byte in the last one, which a plain literal
  // would end at.
  for (const std::string& key : {""s, "a\tb"s, "coins\t6\nlevel"s, "bell\a"s, "\xff"s, "nul\0"s}) {
    SCOPED_TRACE(testing::PrintToString(key));
    errors_.clear();
    store.SetInt(key, 1);
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_FALSE(store.HasKey(key));
  }
  EXPECT_EQ(ReadText(File()), before);
}

// The files beside the settings file that keep an unread one aside.
std::vector<fs::path> KeptAside(const fs::path& folder) {
  // Looks only at the folder itself, in no fixed order, so callers check the count before they use
  // the first element.
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("settings.txt.unread-")) kept.push_back(entry.path());
  return kept;
}

TEST_F(SettingsStoreTest, UnreadableFileIsReportedAndStartsEmpty) {
  // A folder in the file's place cannot be read as a file by any user, so this case also works
  // when the tests run as root.
  fs::create_directory(File());
  SettingsStore store = Open();

  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr(File().string()));
  EXPECT_FALSE(store.ReadProblem().empty());
  EXPECT_TRUE(store.Entries().empty());
  // The first write has to move the folder aside to make room for a real file; the value itself is
  // then read from memory.
  store.SetInt("coins", 3);
  EXPECT_EQ(store.GetInt("coins"), 3);
  ASSERT_EQ(KeptAside(dir_).size(), 1u);
  EXPECT_TRUE(fs::is_directory(KeptAside(dir_)[0]));
}

// What a person's editor makes of the file: every value is read as it plainly means, and since
// nothing was lost the file is neither reported nor kept aside.
struct HandEditedFile {
  const char* name;
  std::string content;
};

// Makes a failing case print its name instead of the raw members.
void PrintTo(const HandEditedFile& edited, std::ostream* out) {
  *out << edited.name;
}

class HandEditedFileTest : public SettingsStoreTest, public testing::WithParamInterface<HandEditedFile> {};

TEST_P(HandEditedFileTest, ReadsTheValuesItPlainlyMeans) {
  WriteText(File(), GetParam().content);
  SettingsStore store = Open();

  EXPECT_EQ(store.Entries(), (Entries{{"coins", 40}, {"level", 30}}));
  EXPECT_THAT(errors_, testing::IsEmpty());
  // A write replaces the hand-edited text, which is the moment a copy would be set aside if the
  // store had counted anything as lost.
  store.SetInt("Glass", 1);
  EXPECT_EQ(Open().Entries(), (Entries{{"Glass", 1}, {"coins", 40}, {"level", 30}}));
  EXPECT_THAT(KeptAside(dir_), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SettingsStore, HandEditedFileTest,
                         testing::Values(HandEditedFile{"WindowsLineEnds",
                                                        "# busyoffice settings 1\r\ncoins\t40\r\nlevel\t30\r\n"},
                                         HandEditedFile{"SpacesForTheTab", kHeader + "coins 40\nlevel    30\n"},
                                         HandEditedFile{"TrailingSpace", kHeader + "coins\t40 \nlevel\t30\t \n"},
                                         HandEditedFile{"PlusSign", kHeader + "coins\t+40\nlevel\t+30\n"},
                                         HandEditedFile{"ExtraTab", kHeader + "coins\t\t40\nlevel \t 30\n"},
                                         HandEditedFile{"BlankLinesAndNoHeader", "\ncoins\t40\n\n  \nlevel\t30\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedFile {
  const char* name;
  std::string content;
  // The count the error message must contain. With 0 the message is still expected, but no number
  // is looked for in it.
  int ignoredLines;
  Entries kept;
};

void PrintTo(const DamagedFile& damaged, std::ostream* out) { *out << damaged.name; }

class DamagedFileTest : public SettingsStoreTest, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, KeepsValidEntriesReportsOnceAndKeepsTheFileAside) {
  WriteText(File(), GetParam().content);
  SettingsStore store = Open();

  EXPECT_EQ(store.Entries(), GetParam().kept);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr(File().string()));
  EXPECT_FALSE(store.ReadProblem().empty());
  if (GetParam().ignoredLines > 0) {
    // Appended, not added: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal plus a string.
    EXPECT_THAT(errors_[0], HasSubstr(std::string(" ").append(std::to_string(GetParam().ignoredLines)).append(" ")));
  }
  EXPECT_THAT(KeptAside(dir_), testing::IsEmpty()) << "nothing is moved before a write";

  // Writing a value the file already held must still replace the damaged file, once it has
  // another name that keeps every byte of it.
  store.SetInt("a", 5);
  // A second write must not set a second file aside: the count below is still one, and that file
  // holds the original bytes, not those of the first write.
  store.SetInt("z", 1);
  const std::vector<fs::path> kept = KeptAside(dir_);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadText(kept[0]), GetParam().content);
  errors_.clear();
  // The two writes are laid over what survived. For "BadNumber" that gives a=5, f=7 and z=1.
  Entries expected = GetParam().kept;
  expected["a"] = 5;
  expected["z"] = 1;
  EXPECT_EQ(Open().Entries(), expected);
  EXPECT_TRUE(errors_.empty());
}

// Valid lines at the head of a file far larger than any the game writes.
std::string HugeFile() {
  // The loop stops at the first size of 2 MiB or more. The two values come before the padding, so
  // they must be found even though the file is over the size limit.
  std::string text = kHeader + "coins\t40\nlevel\t30\n";
  while (text.size() < (2u << 20)) text += "padding line that is not an entry at all\n";
  return text;
}

// The third member is the number of lines lost. In "BadNumber" these are b, c, d, e and g, as none
// has one plain decimal number after its key. In "Int32Overflow" b is one above the largest value
// and c one below the smallest, while e is exactly the smallest and stays.
INSTANTIATE_TEST_SUITE_P(
    SettingsStore, DamagedFileTest,
    testing::Values(
        // A last line without its newline may have lost digits, or was edited by hand: its value
        // is taken and the file kept.
        DamagedFile{"UnfinishedLastLine", kHeader + "a\t5\nlevel\t1", 0, {{"a", 5}, {"level", 1}}},
        DamagedFile{"TruncatedAfterTab", kHeader + "a\t5\nlevel\t", 1, {{"a", 5}}},
        DamagedFile{"TruncatedHeader", "# busyoff", 1, {}},
        DamagedFile{"GarbageBytes", kHeader + "a\t5\n\0\xff\xfe\x1b[2J\n\xc3\x28\t3\nb\t7\n"s, 2, {{"a", 5}, {"b", 7}}},
        DamagedFile{
            "BadNumber", kHeader + "a\t5\nb\tfive\nc\t1 2\nd\t0x10\ne\t7\tx\nf\t7\ng\t+-1\n", 5, {{"a", 5}, {"f", 7}}},
        DamagedFile{"Int32Overflow",
                    kHeader + "a\t5\nb\t2147483648\nc\t-2147483649\nd\t99999999999999999999\ne\t-2147483648\n",
                    3,
                    {{"a", 5}, {"e", INT32_MIN}}},
        DamagedFile{"MissingNumber", kHeader + "a\t5\nb\nc\t\n", 2, {{"a", 5}}},
        DamagedFile{"TwoMegabytesWithTheValuesAtItsHead", HugeFile(), 0, {{"coins", 40}, {"level", 30}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The file as after one run of the game with sudo: the player cannot read it. As root the test
// gives the folder to nobody and plays the player in a child that has dropped to nobody.
TEST_F(SettingsStoreTest, AFileThePlayerCannotReadIsKeptAsideAndNeverOverwritten) {
  const std::string original = kHeader + "coins\t40\nlevel\t30\n";
  WriteText(File(), original);
  const bool root = geteuid() == 0;
  constexpr uid_t kNobody = 65534;
  if (root) {
    // Moving a file aside needs write access to its folder, not to the file. The file itself still
    // belongs to root.
    ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
  }
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  if (!root) fs::permissions(File(), fs::perms::none);

  // Assertions in the child would not reach the parent, so it reports by exit code. It leaves with
  // _exit so that it neither runs the remaining tests nor removes the folder the parent still
  // needs.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The user is changed last: once root is given up, the groups can no longer be changed.
    if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(10);
    if (::access(File().c_str(), R_OK) == 0) _exit(11);  // the case cannot be made here
    std::vector<std::string> errors;
    SettingsStore store(File(), [&errors](const std::string& message) { errors.push_back(message); });
    if (errors.size() != 1 || store.ReadProblem().empty() || !store.Entries().empty()) _exit(12);
    if (!store.SetInt("coins", 3)) _exit(13);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (!root) fs::permissions(dir_, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 11) GTEST_SKIP() << "the file stays readable to this user";
  ASSERT_EQ(WEXITSTATUS(status), 0);

  const std::vector<fs::path> kept = KeptAside(dir_);
  ASSERT_EQ(kept.size(), 1u);
  // The file set aside may still have the mode that shut the player out, so it is made readable
  // before its bytes are compared.
  fs::permissions(kept[0], fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadText(kept[0]), original);
  // Only the new value is here: level could not be read, so it lives on only in the file set
  // aside.
  EXPECT_EQ(ReadText(File()), kHeader + "coins\t3\n");
}

TEST_F(SettingsStoreTest, ASymlinkedFileIsWrittenThroughToItsTarget) {
  fs::create_directory(dir_ / "elsewhere");
  const fs::path target = dir_ / "elsewhere" / "real-settings.txt";
  WriteText(target, kHeader + "coins\t40\n");
  // The link is relative and resolves from its own folder, dir_.
  fs::create_symlink("elsewhere/real-settings.txt", File());

  SettingsStore store = Open();
  EXPECT_EQ(store.GetInt("coins"), 40);
  store.SetInt("level", 30);

  // Renaming a new file over the link would turn it into a plain file and leave the target with
  // its old content.
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(ReadText(target), kHeader + "coins\t40\nlevel\t30\n");
  EXPECT_THAT(errors_, testing::IsEmpty());
}

// The next start reads keys of up to 1000 characters and files of up to 1 MB: a write past
// either is refused now instead of losing every key at that start.
TEST_F(SettingsStoreTest, AWriteTheNextStartWouldRefuseIsRefused) {
  SettingsStore store = Open();
  store.SetInt("coins", 40);
  const std::string before = ReadText(File());

  EXPECT_FALSE(store.SetInt(std::string(1100 * 1000, 'k'), 1));
  EXPECT_FALSE(store.SetInt(" coins", 1)) << "read back it would be another key";
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_EQ(ReadText(File()), before);

  // A file just under 1 MB: 1055 lines of 993 bytes after the header.
  std::string nearlyFull = kHeader;
  // Four digits and 986 letters make 990 characters, below the key limit; a tab, the 1 and a
  // newline bring the line to 993 bytes. The leading zeros keep all keys equally long, which holds
  // up to 9999.
  auto longKey = [](int n) {
    return std::string(4 - std::to_string(n).size(), '0') + std::to_string(n) + std::string(986, 'k');
  };
  for (int n = 0; n < 1055; ++n) nearlyFull += longKey(n) + "\t1\n";
  // The header's 24 bytes and 1055 times 993 make 1,047,639, which leaves 937 bytes below
  // 1,048,576. One more long line does not fit, but the four bytes for "a" do.
  ASSERT_LT(nearlyFull.size(), 1u << 20);
  WriteText(File(), nearlyFull);
  SettingsStore full = Open();
  EXPECT_EQ(full.Entries().size(), 1055u);
  EXPECT_EQ(errors_.size(), 2u);

  EXPECT_FALSE(full.SetInt(longKey(1055), 1));
  ASSERT_EQ(errors_.size(), 3u);
  EXPECT_THAT(errors_.back(), HasSubstr("larger than 1 MB"));
  // A refused value does not stay in memory either, unlike one whose write failed on disk.
  EXPECT_FALSE(full.HasKey(longKey(1055)));
  EXPECT_EQ(ReadText(File()), nearlyFull);
  EXPECT_TRUE(full.SetInt("a", 1));
  EXPECT_EQ(Open().Entries().size(), 1056u);
  EXPECT_EQ(errors_.size(), 3u);
}

TEST_F(SettingsStoreTest, AWriteCheckThatFailsStopsWritingForGood) {
  SettingsStore store = Open();
  bool folderOurs = true;
  store.CheckBeforeEachWrite([&folderOurs] { return folderOurs ? "" : std::string("folder taken"); });
  EXPECT_TRUE(store.SetInt("a", 1));
  folderOurs = false;
  EXPECT_FALSE(store.SetInt("b", 2));
  // The check would pass again, but the earlier failure still counts: c is refused and the first
  // reason is kept.
  folderOurs = true;
  EXPECT_FALSE(store.SetInt("c", 3));
  EXPECT_EQ(store.SaveProblem(), "folder taken");
  EXPECT_EQ(Open().Entries(), (Entries{{"a", 1}}));
}

// Each fault makes the next write fail at a different step; lift undoes it.
struct WriteFault {
  // The faults are plain function pointers, so their lambdas cannot capture; what lift has to
  // restore is kept in a global.
  const char* name;
  void (*inject)(const fs::path& folder);
  void (*lift)(const fs::path& folder);
  // Permission bits do not stop root, so the write would succeed and the case is skipped.
  bool bypassedByRoot;
};

void PrintTo(const WriteFault& fault, std::ostream* out) { *out << fault.name; }

rlimit savedFileSizeLimit;

class FailedWriteTest : public SettingsStoreTest, public testing::WithParamInterface<WriteFault> {};

TEST_P(FailedWriteTest, KeepsTheValueInMemoryAndLeavesTheDiskAsItWas) {
  if (GetParam().bypassedByRoot && geteuid() == 0) {
    GTEST_SKIP() << "root writes into read-only folders";
  }
  // The folder does not exist yet; the first write has to create it.
  const fs::path folder = dir_ / "profile";
  SettingsStore store = Open(folder / "settings.txt");
  store.SetInt("a", 1);

  GetParam().inject(folder);
  // Taken after the fault is in place and compared before it is lifted, so the fault's own changes
  // do not count, but a leftover temporary file would.
  const auto before = Snapshot(dir_);
  store.SetInt("b", 2);
  const auto after = Snapshot(dir_);
  GetParam().lift(folder);

  EXPECT_EQ(after, before);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_THAT(errors_[0], HasSubstr(store.File().string()));
  EXPECT_EQ(store.GetInt("b"), 2);

  // Memory already holds this value, but the disk does not.
  store.SetInt("b", 2);
  // In "FolderCannotBeCreated" the file with a was deleted, yet a is back: a write puts out all
  // entries, not just the changed one.
  EXPECT_EQ(Open(store.File()).Entries(), (Entries{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(errors_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, FailedWriteTest,
    testing::Values(
        // The file size limit stops the write part way, as a full disk would.
        WriteFault{"DiskFull",
                   [](const fs::path&) {
                     // By default this signal ends the process when the limit is passed; ignored,
                     // it lets the write return an error instead.
                     std::signal(SIGXFSZ, SIG_IGN);
                     getrlimit(RLIMIT_FSIZE, &savedFileSizeLimit);
                     rlimit tiny = savedFileSizeLimit;
                     // The header alone has 24 bytes, so no settings file fits. Only the soft
                     // limit is lowered, so it can be raised again without special rights.
                     tiny.rlim_cur = 16;
                     setrlimit(RLIMIT_FSIZE, &tiny);
                   },
                   [](const fs::path&) {
                     setrlimit(RLIMIT_FSIZE, &savedFileSizeLimit);
                     std::signal(SIGXFSZ, SIG_DFL);
                   },
                   false},
        WriteFault{"FolderCannotBeCreated",
                   [](const fs::path& folder) {
                     fs::remove_all(folder);
                     // A plain file now has the folder's name, so the folder can be neither
                     // entered nor created.
                     WriteText(folder, "not a folder");
                   },
                   [](const fs::path& folder) { fs::remove(folder); }, false},
        WriteFault{"ReadOnlyFolder", [](const fs::path& folder) { fs::permissions(folder, fs::perms(0555)); },
                   [](const fs::path& folder) { fs::permissions(folder, fs::perms(0755)); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// What the writer child has reached for each key; shared memory outlives its SIGKILL.
constexpr std::array<const char*, 4> kCrashKeys = {"a", "b", "c", "d"};
// A key whose two numbers differ was being written when the kill came. With started 8 and
// completed 7, the file may hold either.
struct WriterProgress {
  std::array<std::atomic<int32_t>, kCrashKeys.size()> started;
  std::array<std::atomic<int32_t>, kCrashKeys.size()> completed;
};
static_assert(std::atomic<int32_t>::is_always_lock_free, "the atomics are shared between processes");

[[noreturn]] void WriteUntilKilled(const fs::path& file, WriterProgress& progress) {
  // If the parent dies first, this endless writer is killed too instead of running on.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  SettingsStore store(file);
  // The key a is written first in each pass, so no other key is ahead of it. After a kill between
  // a=8 and b=8, the next child starts all keys at 9.
  for (int32_t value = store.GetInt("a") + 1;; ++value) {
    for (size_t k = 0; k < kCrashKeys.size(); ++k) {
      // Noted before the write and completed only after it; in another order, a value on disk
      // could match neither number.
      progress.started[k] = value;
      store.SetInt(kCrashKeys[k], value);
      progress.completed[k] = value;
    }
  }
}

TEST_F(SettingsStoreTest, SurvivesBeingKilledAtAnyInstant) {
  // Shared pages stay common to both processes after fork; private ones would be copied, and the
  // parent would not see the child's progress.
  void* shared = mmap(nullptr, sizeof(WriterProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto& progress = *new (shared) WriterProgress{};
  // The fixed seed repeats the same delays in each run, though where a kill lands still depends on
  // the machine.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> killDelayMicros(0, 3000);
  int killsInsideAWrite = 0;

  for (int round = 0; round < 200 && !HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const SettingsStore before = Open();
    for (size_t k = 0; k < kCrashKeys.size(); ++k) {
      // Both numbers start at what the file holds, so a child killed before its first write leaves
      // them equal and the old values expected.
      progress.started[k] = progress.completed[k] = before.GetInt(kCrashKeys[k]);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      WriteUntilKilled(File(), progress);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(killDelayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The writer has no normal way out, so any other ending means it failed by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    const SettingsStore after = Open();
    // A half-written file would be reported as damaged when opened, so silence here shows that the
    // file was whole.
    EXPECT_THAT(errors_, testing::IsEmpty());
    bool insideAWrite = false;
    for (size_t k = 0; k < kCrashKeys.size(); ++k) {
      const int32_t started = progress.started[k];
      const int32_t completed = progress.completed[k];
      EXPECT_THAT(after.GetInt(kCrashKeys[k]), AnyOf(Eq(completed), Eq(started))) << "key " << kCrashKeys[k];
      insideAWrite |= started != completed;
    }
    // Adds at most one per round.
    killsInsideAWrite += insideAWrite;
  }
  munmap(shared, sizeof(WriterProgress));

  // Otherwise no kill landed where it could do harm and the test proved nothing.
  EXPECT_GT(killsInsideAWrite, 20);
  // A temporary file orphaned by a kill must be gone after the next write.
  Open().SetInt("a", 0);
  // One path means the settings file alone, with no temporary file and nothing set aside.
  EXPECT_EQ(Snapshot(dir_).size(), 1u);
}

} // namespace
