// The written form of a new-game save read by an independent AMF 3 reader (the npm package
// @astronautlabs/amf, run by node) for the sealed members, and the switch table read by hand
// against the format.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "src/play/SwitchIds.h"
#include "tests/game/save/SaveFixture.h"
#include "tests/support/NpmPeer.h"

namespace savetest {
namespace {

namespace fs = std::filesystem;

using testsupport::runCommand;
using testsupport::shellQuoted;
using testsupport::sourceDir;

fs::path peerFolder() { return testsupport::buildFolder("save-peer"); }

// Reads the format's variable-length integer (U29).
std::uint32_t u29(const Bytes& b, std::size_t& at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t c = b.at(at++);
    if (i == 3) return (v << 8) | c;
    v = (v << 7) | (c & 0x7F);
    if (!(c & 0x80)) return v;
  }
  return v;
}

class SaveFormat : public SaveFixture {
 protected:
  Bytes newGameSave() {
    auto g = startPlay(true);
    OstrelSave::instance()->saveGame();
    return *fileBytes();
  }
};

TEST_F(SaveFormat, AnIndependentReaderSeesTheElevenSealedMembers) {
  testsupport::installNpmPeer(peerFolder(), "@astronautlabs/amf@0.0.6");
  newGameSave();
  auto out = nlohmann::json::parse(runCommand("NODE_PATH=" + shellQuoted(peerFolder() / "node_modules") + " node " +
                                       shellQuoted(sourceDir() / "tests/game/save/peer/peer.js") + " " +
                                       shellQuoted(savePath())));
  EXPECT_EQ(out["className"], "OstrelSave");
  EXPECT_EQ(out["dynamic"], false);
  EXPECT_EQ(out["names"], nlohmann::json({"version", "gameID", "score", "level", "items", "achievement", "switchObj",
                                          "currentHouse", "playerArray", "itemArray", "amuletBag"}));
  const auto& m = out["members"];
  EXPECT_EQ(m["version"], "v1.9.1");
  EXPECT_TRUE(m["gameID"].is_null());
  EXPECT_EQ(m["score"], 0);
  EXPECT_EQ(m["level"], 1);
  EXPECT_TRUE(m["items"].is_null());
  EXPECT_TRUE(m["achievement"].is_null());
  EXPECT_EQ(m["switchObj"]["marker"], 0x0A);  // an object
  EXPECT_EQ(m["currentHouse"], "house_1");
  EXPECT_EQ(m["playerArray"], nlohmann::json::array({1}));
  EXPECT_EQ(m["itemArray"], nlohmann::json::array());
  EXPECT_EQ(m["amuletBag"], nlohmann::json::array());
}

TEST_F(SaveFormat, TheSwitchTableIsAnAnonymousDynamicObjectOfFalseMembersInLoadOrder) {
  const Bytes b = newGameSave();
  // The table follows the five leading members: an object marker, then inline traits with no
  // sealed names, dynamic (U29O-traits 0x0B), and the empty class name (0x01).
  const Bytes head = {0x0A, 0x0B, 0x01};
  auto it = std::search(b.begin(), b.end(), head.begin(), head.end());
  ASSERT_NE(it, b.end());
  std::size_t at = static_cast<std::size_t>(it - b.begin()) + head.size();
  std::vector<std::string> names;
  while (true) {
    const std::uint32_t ref = u29(b, at);
    ASSERT_TRUE(ref & 1) << "member " << names.size() << " is a string reference";
    const std::size_t len = ref >> 1;
    if (len == 0) break;  // the empty name ends the dynamic members
    names.emplace_back(reinterpret_cast<const char*>(&b.at(at)), len);
    at += len;
    EXPECT_EQ(b.at(at++), 0x02) << names.back();  // false
  }
  EXPECT_EQ(names, switchIds());
  EXPECT_EQ(b.at(at), 0x06);  // currentHouse, a string, comes next
}

}  // namespace
}  // namespace savetest
