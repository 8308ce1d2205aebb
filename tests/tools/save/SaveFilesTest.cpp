// Save files: the path form, typed records, the shared record, raw bytes, damaged files, and a
// write killed half-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "runtime/amf3/Array.h"
#include "runtime/amf3/Object.h"
#include "src/tools/save/GreatSave.h"
#include "src/tools/save/ObjectLoader.h"
#include "src/tools/save/SaveBase.h"
#include "src/tools/save/SaveBin.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TempStorage.h"

namespace {

using rt::amf3::ClassRegistry;
using tools::GreatSave;
using tools::SaveBase;
using tools::SaveBin;

// A record with a protected guard, as the game's record has.
class Record : public SaveBase {
 public:
  bool saving() const { return _isSaving; }
  void setSaving() { _isSaving = true; }
};

// The class registry and the shared GreatSave belong to the process, so each test empties them and
// registers its classes again. The storage folder is a member: it exists before SetUp runs and
// outlasts TearDown.
class SaveFilesTest : public testsupport::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    ClassRegistry::shared().clear();
    tools::initSaveAMF3();
    ClassRegistry::shared().registerClassAlias<Record>("Record", rt::amf3::Fields<Record>(SaveBase::fields()));
    ClassRegistry::shared().registerClassAlias<GreatSave>("GreatSave", GreatSave::fields());
    GreatSave::resetForTests();
  }
  void TearDown() override {
    ClassRegistry::shared().clear();
    RuntimeFixture::TearDown();
  }
  testsupport::TempStorage storage;
};

TEST_F(SaveFilesTest, ThePathJoinsFolderLinkNameAndSuffixWithoutSeparators) {
  EXPECT_EQ(SaveBin::pathOf("ostrel"), storage.root + "/dataKavenhall/save/ostrel.sav");
  SaveBin::save("ostrel", rt::amf3::Value(7));
  EXPECT_TRUE(std::filesystem::exists(storage.root + "/dataKavenhall/save/ostrel.sav"));
  // A name with no file loads as null rather than throwing, which keeps "no save yet" apart from a
  // damaged file, where load() throws DecodeError.
  EXPECT_TRUE(SaveBin::load("never-saved").isNull());
}

TEST_F(SaveFilesTest, ARecordComesBackAsItsClassWithItsPublicFields) {
  auto r = std::make_shared<Record>();
  r->version = "1.0";
  r->gameID = "ostrel";
  r->score = 42;
  auto items = std::make_shared<rt::amf3::Array>();
  items->dense.push_back("Item_101");
  r->items = items;
  // The guard is set before saving so that finding it false after the load proves it was left out
  // of the file, not that it was false all along.
  r->setSaving();
  SaveBin::save("ostrel", r);
  auto back = ClassRegistry::as<Record>(SaveBin::load("ostrel"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->version, "1.0");
  EXPECT_EQ(back->gameID, "ostrel");
  EXPECT_EQ(back->score, 42);
  // Neither level nor achievement was assigned above, so 1 and null are the values an untouched
  // record carries through a save.
  EXPECT_EQ(back->level, 1);
  ASSERT_TRUE(back->items.isArray());
  EXPECT_EQ(back->items.asArray()->dense.at(0).asString(), "Item_101");
  EXPECT_TRUE(back->achievement.isNull());
  EXPECT_FALSE(back->saving());  // protected fields are not written
  r->score = 1;
  SaveBin::save("ostrel", r);  // the second save replaces the first
  EXPECT_EQ(ClassRegistry::as<Record>(SaveBin::load("ostrel"))->score, 1);
}

TEST_F(SaveFilesTest, RawBytesAndDamagedFiles) {
  auto bytes = rt::amf3::encode(rt::amf3::Value("hello"));
  SaveBin::saveByByteArray("raw", bytes);
  EXPECT_EQ(SaveBin::load("raw").asString(), "hello");
  const std::uint8_t junk[] = {0x0A, 0x0B, 0x01, 0xFF};
  SaveBin::saveByByteArray("raw", junk);
  EXPECT_THROW(SaveBin::load("raw"), rt::amf3::DecodeError);
  bytes.push_back(0x01);  // a file holds one value and nothing after it
  SaveBin::saveByByteArray("raw", bytes);
  EXPECT_THROW(SaveBin::load("raw"), rt::amf3::DecodeError);
  // The reader takes pos by reference and moves it past the value it read, so the second call
  // starts at the second value and gives 2. Unlike load(), it accepts bytes that follow.
  std::size_t pos = 0;
  auto two = rt::amf3::encode(rt::amf3::Value(1));
  auto more = rt::amf3::encode(rt::amf3::Value(2));
  two.insert(two.end(), more.begin(), more.end());
  EXPECT_EQ(tools::ObjectLoader::readObjectByByteArray(two, pos).asInt(), 1);
  EXPECT_EQ(tools::ObjectLoader::readObjectByByteArray(two, pos).asInt(), 2);
  EXPECT_THROW(SaveBin::writeIOErrorHandler(), std::runtime_error);
}

// The bytes of a newly created record are kept as the yardstick. Adding a member to a game's
// object and saving must give the same bytes, so "ending" lives in memory alone and is gone once
// the instance is dropped.
TEST_F(SaveFilesTest, TheSharedRecordWritesNoMembersAndSurvivesADamagedFile) {
  GreatSave::creatGreatSave();
  auto path = SaveBin::pathOf(GreatSave::SAVE_NAME);
  auto fresh = rt::Storage::read(path, tools::ObjectLoader::MAX_FILE_BYTES);
  ASSERT_TRUE(fresh);
  auto great = GreatSave::instance();
  auto game = great->getGameGreat("ostrel");
  EXPECT_EQ(great->getGameGreat("ostrel"), game);
  game->set("ending", true);
  great->saveMe();
  EXPECT_EQ(rt::Storage::read(path, tools::ObjectLoader::MAX_FILE_BYTES), fresh);  // the same bytes as a new record
  GreatSave::resetForTests();
  EXPECT_EQ(GreatSave::instance()->getGameGreat("ostrel")->dynamicMembers().size(), 0u);
  // `great` still points at the instance from before the reset, which already holds an "ostrel"
  // object. Passing false refuses to replace it and throws; the default argument lets the next
  // call through.
  EXPECT_THROW(great->setGameGreat("ostrel", rt::amf3::Object::make(), false), std::logic_error);
  great->setGameGreat("ostrel", rt::amf3::Object::make());
  const std::uint8_t junk[] = {0x0A, 0x0B};
  SaveBin::saveByByteArray(GreatSave::SAVE_NAME, junk);
  // Cleared so that the line found below can come only from reading the damaged file.
  log.clear();
  GreatSave::creatGreatSave();  // swallowed, written to the log
  EXPECT_TRUE(logged("GreatSave: "));
}

// A forked child is killed by the kernel in the middle of a save over an existing good file. The
// parent then checks that the old score of 7 is still readable and that the leftover is cleaned up
// only when old enough.
TEST_F(SaveFilesTest, ASaveKilledHalfWayNeverLosesThePreviousSave) {
  auto r = std::make_shared<Record>();
  r->score = 7;
  SaveBin::save("ostrel", r);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // Writing past this file size raises SIGXFSZ, whose default action ends the process at once,
    // with no destructor or error path run. The core limit of 0 above keeps that death from
    // leaving a core file.
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_DFL);
    auto big = std::make_shared<Record>();
    // 1 << 20 is 1,048,576 characters, 256 times the 4096-byte limit, so the write cannot finish.
    // Were it to, _exit(0) would end the child normally and the WIFSIGNALED check would fail.
    big->version = std::string(1 << 20, 'x');
    SaveBin::save("ostrel", big);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  auto back = ClassRegistry::as<Record>(SaveBin::load("ostrel"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->score, 7);

  // The cut write's temporary stays until it is a minute old; then the clean at start takes it.
  namespace fs = std::filesystem;
  // Lists the folder afresh on each call, so the same helper shows it before and after the clean.
  auto entries = [] {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(SaveBin::folder())) found.push_back(e.path());
    return found;
  };
  // The two entries are ostrel.sav and the temporary of the cut write, which is only moments old
  // and so is not removed yet.
  ASSERT_EQ(entries().size(), 2u);
  EXPECT_EQ(SaveBin::removeStaleTemporaries(), 0u);
  // Back-dating the temporary by two minutes takes it past the one-minute age without a wait. The
  // next clean then removes one file and leaves the real save alone.
  for (const auto& p : entries())
    if (p.filename() != "ostrel.sav") fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  EXPECT_EQ(SaveBin::removeStaleTemporaries(), 1u);
  EXPECT_EQ(entries(), std::vector<fs::path>{SaveBin::pathOf("ostrel")});
}

}  // namespace
