#pragma once
// A play with the save record's class aliases registered (as the document class does), and
// helpers for the save file in the temporary storage folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "runtime/amf3/Codec.h"
#include "runtime/storage/Storage.h"
#include "src/tools/save/GreatSave.h"
#include "src/tools/save/ObjectLoader.h"
#include "src/tools/save/SaveBin.h"
#include "tests/game/controller/PlayFixture.h"

namespace savetest {

using Bytes = std::vector<std::uint8_t>;

class SaveFixture : public controllertest::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    OstrelSave::registerClassAlias();
    rt::amf3::ClassRegistry::shared().registerClassAlias<tools::GreatSave>("GreatSave", tools::GreatSave::fields());
  }
  void TearDown() override {
    unblockStorage();
    PlayFixture::TearDown();
  }
  static std::string savePath() { return tools::SaveBin::pathOf(OstrelSave::ID); }
  static std::optional<Bytes> fileBytes(const std::string& path = savePath()) {
    return rt::Storage::read(path, tools::ObjectLoader::MAX_FILE_BYTES);
  }
  static void writeFile(const Bytes& bytes, const std::string& path = savePath()) { rt::Storage::write(path, bytes); }
  // A plain file where the save folder must go: every write of a record fails.
  static void blockStorage() {
    std::filesystem::remove_all(blocker());
    std::ofstream(blocker()) << "in the way";
  }
  static void unblockStorage() {
    std::error_code ec;
    if (std::filesystem::is_regular_file(blocker(), ec)) std::filesystem::remove(blocker(), ec);
  }
  static std::string blocker() { return rt::Storage::folder() + "Kavenhall"; }
  // The record read from the file again, as at start-up.
  static std::shared_ptr<OstrelSave> reread() {
    OstrelSave::clearInstance();
    return OstrelSave::instance();
  }
};

}  // namespace savetest
