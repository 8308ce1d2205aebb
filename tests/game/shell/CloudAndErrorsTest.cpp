// The cloud download's arrival at the document class, and uncaught errors in the wait panel.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/amf3/Codec.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "src/play/OstrelSave.h"
#include "src/shell/QuenfoldErrorText.h"
#include "src/nimbrel/GameNimbrelWait.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/scene/GameStartSence.h"
#include "src/tools/save/SaveBin.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {


// A file that is missing gives an empty vector, just as an empty file does. A test that must tell
// the two apart has to ask the file system.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Encodes a minimal record that is accepted as a game: one switch, a room and the party of 1, with
// the item and amulet lists present but empty.
std::vector<std::uint8_t> recordWithGame() {
  auto r = std::make_shared<OstrelSave>();
  SwitchTable t;
  t.set("1_1_menK", true);
  r->switchObj = t;
  r->currentHouse = "house_1";
  r->playerArray = std::vector<std::int32_t>{1};
  r->itemArray = std::vector<std::string>{};
  r->amuletBag = std::vector<std::int32_t>{};
  return rt::amf3::encode(rt::amf3::ClassRegistry::shared().wrap(r));
}

using CloudSave = ShellTest;

// Calls the cloud client's save callback directly, so no login or transfer is needed to test what
// happens to the arriving bytes.
TEST_F(CloudSave, AcceptedBytesAreWrittenAsTheyCameAndOfferContinue) {
  auto bytes = recordWithGame();
  EXPECT_TRUE(Quenfold::nimbrelCloud->cb_save(bytes));
  auto path = tools::SaveBin::pathOf(OstrelSave::ID);
  EXPECT_EQ(fileBytes(path), bytes);
  EXPECT_TRUE(q().startScene()->start2_btn->visible);

  // Bytes that are no save leave the file and the button as they were.
  const std::vector<std::uint8_t> garbage{'<', 'h', 't', 'm', 'l', '>'};
  EXPECT_FALSE(Quenfold::nimbrelCloud->cb_save(garbage));
  EXPECT_EQ(fileBytes(path), bytes);
  EXPECT_TRUE(q().startScene()->start2_btn->visible);
}

TEST_F(CloudSave, RefusedBytesWithNoLocalSaveKeepContinueHidden) {
  EXPECT_FALSE(q().onNimbrelCloudSave({0x0A, 0x0B, 0x01}));
  // Asks for existence because fileBytes would return the same empty result for a missing file and
  // an empty one.
  EXPECT_FALSE(std::filesystem::exists(tools::SaveBin::pathOf(OstrelSave::ID)));
  EXPECT_FALSE(q().startScene()->start2_btn->visible);
}

using UncaughtError = ShellTest;

TEST_F(UncaughtError, ATapListenersErrorShowsInTheWaitPanelAndPlayGoesOn) {
  auto& stage = rt::Runtime::instance().stage();
  // The listener throws while the tap is being dispatched. The error has to be caught on the way
  // and shown, and the tick below then still advances the count by exactly one.
  auto sub = stage.addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) { throw std::runtime_error("boom"); });
  d().tapAt({20, 20});
  EXPECT_TRUE(q().nimbrelWait()->visible);
  EXPECT_EQ(q().nimbrelWait()->tips(), "全局错误：boom");
  long long before = rt::Runtime::instance().tickCount();
  h.tick();
  EXPECT_EQ(rt::Runtime::instance().tickCount(), before + 1);
}

TEST_F(UncaughtError, TheShownTextCarriesNoAddressOrSecret) {
  // The message mixes an address with a query, and credentials in a body, so each kind of hiding
  // is exercised at once.
  rt::Runtime::instance().guarded([] {
    throw std::runtime_error(
        "GET https://vault.example/rest/2.0/vlt/file?method=meta&access_token=tok123 failed; "
        "body client_secret=sec456&code=c789&grant_type=authorization_code");
  });
  const auto& tips = q().nimbrelWait()->tips();
  // rfind with position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(tips.rfind("全局错误：", 0), 0u);
  for (const char* hidden : {"https://", "vault.example", "tok123", "sec456", "c789", "method=meta"})
    EXPECT_EQ(tips.find(hidden), std::string::npos) << hidden << " in " << tips;
  // The ordinary words must survive; blanking the whole message would pass the loop above but fail
  // here.
  EXPECT_NE(tips.find("failed;"), std::string::npos);
}

struct TextCase {
  const char* in;
  const char* out;
};

// An address is replaced as a whole, up to the next space, while a bare path stays and loses only
// its query. For credentials the name stays and the value is hidden up to the next & or space, so
// random=5 is kept. Text with none of these comes back unchanged, Chinese included.
TEST(PlayerSafeErrorText, KeepsPlainTextAndHidesAddressesQueriesAndCredentials) {
  const TextCase cases[] = {
      {"boom", "boom"},
      {"报错了,,,...道具索引超出了范围.", "报错了,,,...道具索引超出了范围."},
      {"see http://a.b/c for help", "see [address] for help"},
      {"/rest/2.0/vlt/file?method=upload&path=x", "/rest/2.0/vlt/file[query]"},
      {"access_token=abc&random=5", "access_token=[hidden]&random=5"},
      {"Authorization: Bearer xyz", "Authorization: Bearer [hidden]"},
      {"refresh_token=r1 code=c2", "refresh_token=[hidden] code=[hidden]"},
  };
  for (const auto& c : cases) EXPECT_EQ(playerSafeErrorText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace shelltest
