// The storage layer: folders made on write, atomic replace, a write cut short keeps the old file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/storage/Storage.h"
#include "runtime/storage/TemporaryFile.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
// The cap for reads whose size is not in question: 1 MiB, well above the 4096 bytes that are the
// most a successful read with it gives back.
constexpr std::size_t kCap = 1 << 20;

// Gives each test a fresh directory of its own and points Storage at a folder inside it. That
// folder is static state shared by the whole process, so TearDown has to take it back before the
// next test.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/emberlorn-storage-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    // The slash at the end matters to FolderHasNoTrailingSeparator, which expects folder() to give
    // the path back without it.
    Storage::setFolder(root + "/data/");
  }
  void TearDown() override {
    Storage::setFolder("");
    // remove_all deletes a symbolic link itself and does not follow it, so links that tests make
    // to targets outside root, such as /dev/zero, are harmless here.
    fs::remove_all(root);
  }

  // The names in a folder.
  static std::vector<std::string> listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no set order, hidden ones included. Sorting lets tests
    // compare whole lists, and puts names that begin with a dot before those that begin with a
    // letter.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string root;
};

TEST_F(StorageTest, FolderHasNoTrailingSeparator) { EXPECT_EQ(Storage::folder(), root + "/data"); }

TEST_F(StorageTest, DefaultFolderFollowsTheEnvironment) {
  Storage::setApplicationName("");
  EXPECT_THROW(Storage::defaultFolder(), StorageError) << "the application names its folder";
  Storage::setApplicationName("emberlorn");
  ::setenv("XDG_DATA_HOME", "/x/share", 1);
  EXPECT_EQ(Storage::defaultFolder(), "/x/share/emberlorn/data");
  ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  ::setenv("HOME", "/home/someone", 1);
  // A relative XDG_DATA_HOME falls through to HOME with .local/share added. The last check expects
  // the same path once the variable is unset.
  EXPECT_EQ(Storage::defaultFolder(), "/home/someone/.local/share/emberlorn/data");
  ::unsetenv("XDG_DATA_HOME");
  Storage::setFolder("");
  EXPECT_EQ(Storage::folder(), "/home/someone/.local/share/emberlorn/data");
}

TEST_F(StorageTest, WriteCreatesEveryMissingFolder) {
  const std::string path = Storage::folder() + "Kavenhall/save/ostrel.sav";
  EXPECT_FALSE(Storage::exists(path));
  Storage::write(path, Bytes{1, 2, 3});
  EXPECT_TRUE(Storage::exists(path));
  EXPECT_EQ(Storage::read(path, kCap), (Bytes{1, 2, 3}));
  // The listing must hold the target alone: a temporary left behind by the write would show up as
  // a second name.
  EXPECT_EQ(listing(root + "/dataKavenhall/save"), (std::vector<std::string>{"ostrel.sav"})) << "no temporary left";
}

TEST_F(StorageTest, WriteReplacesTheWholeContent) {
  const std::string path = root + "/great.sav";
  Storage::write(path, Bytes(1000, 7));
  // One byte over a thousand: a write that reused the old file without cutting it would leave 999
  // old bytes after the 9.
  Storage::write(path, Bytes{9});
  EXPECT_EQ(Storage::read(path, kCap), (Bytes{9}));
  // Empty content is still a file: reading it gives an empty Bytes, which differs from the nullopt
  // of a missing file.
  Storage::write(path, Bytes{});
  EXPECT_EQ(Storage::read(path, kCap), Bytes{});
}

// A missing file is an ordinary answer, not an error, and so is a missing folder on the way to it;
// neither throws.
TEST_F(StorageTest, ReadOfAMissingFileIsNothing) {
  EXPECT_EQ(Storage::read(root + "/never.sav", kCap), std::nullopt);
  EXPECT_EQ(Storage::read(root + "/no/such/folder/never.sav", kCap), std::nullopt);
  EXPECT_FALSE(Storage::exists(root + "/never.sav"));
}

TEST_F(StorageTest, ErrorsNameThePath) {
  const std::string blocker = root + "/file";
  Storage::write(blocker, Bytes{1});
  const std::string path = blocker + "/inside.sav";  // a folder on the path is a file
  try {
    Storage::write(path, Bytes{1});
    // FAIL records the failure and returns from the test, so a write that succeeds here cannot
    // pass unnoticed.
    FAIL() << "wrote below a file";
  } catch (const StorageError& e) {
    EXPECT_NE(std::string(e.what()).find(blocker), std::string::npos) << e.what();
  }
  EXPECT_THROW(Storage::read(root, kCap), StorageError) << "a folder is not a file";
}

// What a read of the path with that cap gives: the size read, or the error's reason. It runs in
// a child stopped after 5 s, so a read that blocks or never ends fails the case instead of
// hanging the suite.
std::string readInChild(const std::string& path, std::size_t cap) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  // The child must leave through _exit. If it returned, it would carry on with the test in a
  // second process, and its TearDown would delete the folder the parent is still using.
  if (child == 0) {
    ::close(out[0]);
    ::alarm(5);
    std::string said;
    try {
      auto bytes = Storage::read(path, cap);
      said = bytes ? std::to_string(bytes->size()) + " bytes" : "nothing there";
    } catch (const StorageError& e) {
      said = e.reason();
    }
    (void)!::write(out[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(out[1]);
  // The parent's copy of the write end is closed by now. While it stayed open, read would never
  // report the end of the pipe and the loop below would wait forever.
  std::string said;
  char buf[256];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // SIGALRM keeps its default action, which kills the process, so a read that blocks shows up here
  // as a child ended by a signal.
  return WIFSIGNALED(status) ? "hung (stopped after 5 s)" : said;
}

TEST_F(StorageTest, OnlyARegularFileWithinTheCapIsReadAndNothingElseIsReplaced) {
  const std::string fifo = root + "/fifo", folder = root + "/folder";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder);
  // The cap is inclusive: with 1024, a file of 1024 bytes is read and one of 1025 is refused.
  std::ofstream(root + "/at-cap") << std::string(1024, 'x');
  std::ofstream(root + "/over-cap") << std::string(1025, 'x');
  // Relative targets resolve from the link's own folder, root. Each link is named after the last
  // part of its target, so /dev/zero gives link-to-zero, and link-to-missing dangles.
  for (const char* target : {"fifo", "folder", "/dev/zero", "at-cap", "over-cap", "missing"})
    fs::create_symlink(target, root + "/link-to-" + fs::path(target).filename().string());
  struct Row {
    std::string name, said;
  };
  // Each link must give the same answer as its target: reading follows links and judges what they
  // lead to, and a dangling link counts as a missing file.
  std::vector<Row> rows = {
      {"fifo", "it is not a regular file (a FIFO)"},
      {"link-to-fifo", "it is not a regular file (a FIFO)"},
      {"folder", "it is a folder"},
      {"link-to-folder", "it is a folder"},
      {"/dev/zero", "it is not a regular file (a device)"},
      {"link-to-zero", "it is not a regular file (a device)"},
      {"at-cap", "1024 bytes"},
      {"link-to-at-cap", "1024 bytes"},
      {"over-cap", "it is larger than 1 KiB"},
      {"link-to-over-cap", "it is larger than 1 KiB"},
      {"missing", "nothing there"},
      {"link-to-missing", "nothing there"},
  };
  for (const auto& row : rows) {
    const std::string path = row.name[0] == '/' ? row.name : root + "/" + row.name;
    EXPECT_EQ(readInChild(path, 1024), row.said) << row.name;
  }
  for (const char* name : {"fifo", "link-to-fifo", "folder", "link-to-zero"})
    EXPECT_THROW(Storage::write(root + "/" + name, Bytes{1}), StorageError) << name << " was replaced";
  // Renaming a temporary over either name would have put a regular file in place of the FIFO or
  // the link, so both must still be what they were.
  EXPECT_TRUE(fs::is_fifo(fifo)) << "the file is left alone";
  EXPECT_TRUE(fs::is_symlink(root + "/link-to-fifo"));
}

TEST_F(StorageTest, AWriteMeetingATakenTemporaryNameTakesAFreshOne) {
  const std::string path = root + "/ostrel.sav";
  // What a killed run of an earlier form left: a name made from the process id and a counter.
  const std::string left = root + "/.ostrel.sav.tmp-" + std::to_string(::getpid()) + "-0";
  std::ofstream(left) << "left";
  Storage::write(path, Bytes{1});
  EXPECT_EQ(Storage::read(path, kCap), (Bytes{1}));

  std::vector<std::string> names = {".ostrel.sav.tmp-taken", ".ostrel.sav.tmp-fresh"};
  std::ofstream(root + "/" + names[0]) << "another copy's write";
  std::size_t asked = 0;
  // Stands in for the random name source and counts the requests. A third request would make at()
  // throw, so the test cannot loop.
  auto next = [&](const std::string& target) {
    EXPECT_EQ(target, "ostrel.sav");
    return names.at(asked++);
  };
  // The result carries an open descriptor that the caller owns, hence the close that follows.
  auto made = storage::createTemporary(root, "ostrel.sav", path, next);
  ::close(made.fd);
  EXPECT_EQ(made.path, fs::path(root) / names[1]);
  // Two requests: the first name was already taken and was passed over, the second was free.
  EXPECT_EQ(asked, 2u);
  std::ifstream taken(root + "/" + names[0]);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(taken), {}), "another copy's write") << "left untouched";

  // With a source that only repeats a taken name, the retries must be bounded and end in an error.
  auto always = [](const std::string&) { return std::string(".ostrel.sav.tmp-taken"); };
  EXPECT_THROW(storage::createTemporary(root, "ostrel.sav", path, always), StorageError) << "no endless retry";
  EXPECT_NE(storage::randomTemporaryName("ostrel.sav"), storage::randomTemporaryName("ostrel.sav"));
}

TEST_F(StorageTest, OnlyTemporariesOlderThanAMinuteAreRemoved) {
  const std::string folder = root + "/dataKavenhall/save";
  Storage::write(folder + "/ostrel.sav", Bytes{1});
  // Sets a file's modification time back by the given age, making the file first if it is not
  // there; the save already exists and keeps its content.
  const auto aged = [&](const std::string& name, std::chrono::seconds age) {
    const std::string path = folder + "/" + name;
    if (!fs::exists(path)) std::ofstream(path) << "x";
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
  };
  aged(".ostrel.sav.tmp-1234-0", std::chrono::minutes(5));          // an earlier form's name
  aged(".ostrel.sav.tmp-00112233aabbccdd", std::chrono::minutes(2));
  aged(".great.sav.tmp-0011223344556677", std::chrono::seconds(10));  // perhaps being written
  aged("ostrel.sav", std::chrono::hours(2));                          // the save itself
  aged("notes.tmp-1", std::chrono::hours(2));                         // not a hidden temporary
  aged(".hidden", std::chrono::hours(2));
  fs::create_directory(folder + "/.folder.tmp-1");
  // Old enough and named like a temporary, but two levels above the folder being cleaned, so it
  // must stay.
  const std::string elsewhere = root + "/.ostrel.sav.tmp-99-0";  // not in the save folder
  std::ofstream(elsewhere) << "x";
  fs::last_write_time(elsewhere, fs::file_time_type::clock::now() - std::chrono::hours(1));

  // The two counted are those aged five and two minutes; the ten-second one is still under the
  // limit.
  EXPECT_EQ(Storage::removeStaleTemporaries(folder), 2u);
  EXPECT_EQ(listing(folder), (std::vector<std::string>{".folder.tmp-1", ".great.sav.tmp-0011223344556677",
                                                       ".hidden", "notes.tmp-1", "ostrel.sav"}));
  EXPECT_TRUE(fs::exists(elsewhere));
  EXPECT_EQ(Storage::removeStaleTemporaries(root + "/missing"), 0u);
}

TEST_F(StorageTest, PrepareFolderMakesItOrSaysWhyItCannot) {
  Storage::prepareFolder(root + "/new/data");
  EXPECT_TRUE(fs::is_directory(root + "/new/data"));
  Storage::prepareFolder(root + "/new/data");  // an existing folder is fine
  std::ofstream(root + "/file") << "x";
  EXPECT_THROW(Storage::prepareFolder(root + "/file"), StorageError);
  EXPECT_THROW(Storage::prepareFolder(root + "/file/below"), StorageError);
  if (::geteuid() != 0) {  // the superuser may write in any folder
    fs::create_directory(root + "/locked");
    fs::permissions(root + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
    // The folder exists but cannot be written to, so finding it there is not enough for
    // prepareFolder to accept it.
    EXPECT_THROW(Storage::prepareFolder(root + "/locked"), StorageError);
    EXPECT_THROW(Storage::prepareFolder(root + "/locked/below"), StorageError);
    fs::permissions(root + "/locked", fs::perms::owner_all);
  }
}

// A child process writes a large new content with the file size limited, so the kernel stops it
// part-way through the write: by SIGXFSZ when the signal is left to kill it, or by the write
// failing when the signal is ignored. Either way the old content must survive whole.
enum class Cut { KilledBySignal, WriteFails };
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Cut; it
// prints the parameter by name.
void PrintTo(Cut c, std::ostream* os) { *os << (c == Cut::KilledBySignal ? "KilledBySignal" : "WriteFails"); }

class StorageCutShort : public StorageTest, public ::testing::WithParamInterface<Cut> {};

TEST_P(StorageCutShort, OldContentSurvivesAndTheTemporaryIsNotTheTarget) {
  const std::string folder = root + "/dataKavenhall/save";
  const std::string path = folder + "/ostrel.sav";
  // Old and new content use different bytes, 0x11 and 0x22, and different sizes, so any mixture of
  // the two fails the comparison.
  const Bytes old(4096, 0x11);
  Storage::write(path, old);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The default action of SIGXFSZ also dumps core; a zero limit keeps the killed child from
    // leaving a core file.
    rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // The limits are set after the fork and bind only the child, so the parent can still write.
    // The 8 MiB below is eight times this limit.
    rlimit limit{1 << 20, 1 << 20};  // 1 MiB per file
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, GetParam() == Cut::KilledBySignal ? SIG_DFL : SIG_IGN);
    // The exit code tells the parent what happened: 3 for a StorageError, 0 for a write that went
    // through despite the limit.
    try {
      Storage::write(path, Bytes(8 << 20, 0x22));
    } catch (const StorageError&) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (GetParam() == Cut::KilledBySignal) {
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  } else {
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the failed write raised StorageError";
  }

  EXPECT_EQ(Storage::read(path, kCap), old);
  const auto names = listing(folder);
  if (GetParam() == Cut::KilledBySignal) {
    // The temporary's name starts with a dot and sorts before ostrel.sav, so it is names[0] below.
    ASSERT_EQ(names.size(), 2u) << "the killed write left its temporary";
    EXPECT_EQ(fs::file_size(folder + "/" + names[0]), 1u << 20) << names[0] << " was cut at the limit";
  } else {
    EXPECT_EQ(names, (std::vector<std::string>{"ostrel.sav"})) << "a failed write removes its temporary";
  }

  // In the killed case the leftover temporary is still in the folder, and it must not get in the
  // way of this write.
  Storage::write(path, Bytes{5});  // a later save still works
  EXPECT_EQ(Storage::read(path, kCap), (Bytes{5}));
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageCutShort, ::testing::Values(Cut::KilledBySignal, Cut::WriteFails),
                         [](const auto& info) { return info.param == Cut::KilledBySignal ? "KilledBySignal" : "WriteFails"; });

}  // namespace
}  // namespace rt
