// The save record: what a save writes, the upload bytes, the snapshot, Continue, the read check
// of files and downloads, the guard and the failure paths.
#include <functional>

#include "runtime/amf3/Array.h"
#include "src/play/SwitchIds.h"
#include "src/layer/item/ItemBox.h"
#include "tests/game/save/SaveFixture.h"
#include "app/harness/GameDriver.h"

namespace savetest {
namespace {

using rt::amf3::Array;
using rt::amf3::Object;
using rt::amf3::ObjectPtr;
using rt::amf3::Value;

// Each test starts with a new game already in play. g is the running play and is replaced whenever
// fresh is called, so pointers taken from an earlier g belong to the old play.
class SaveRecord : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    fresh();
  }
  // With isNew false the play starts from the save record instead of a new game, which is how the
  // tests carry out Continue.
  void fresh(bool isNew = true) {
    g = startPlay(isNew);
    g->talkLayer->setVO(nullptr);
  }
  // The inventory's save button, tapped.
  void pressSave() {
    // The layer is made visible first because the press is sent to screen coordinates at the
    // button's centre, not to the button object.
    g->itemsLayer->visible = true;
    auto p = gamesupport::centreOf(*g->itemsLayer->save_btn);
    harness->press(p.x, p.y);
    harness->release(p.x, p.y);
  }
  // Reads the text as the player sees it, from the field nested inside the tip clip. The child
  // names must match, since the results of getChild are used without a null check.
  std::string panelTip() {
    return g->itemsLayer->centerTips_mc->getChild<rt::DisplayObjectContainer>("mc_mc")
        ->getChild<rt::TextField>("txt_txt")->text();
  }
  std::shared_ptr<Game> g;
};

// ---- what is written ----

TEST_F(SaveRecord, ANewGameSaveHoldsExactlyTheElevenMembers) {
  pressSave();
  auto bytes = fileBytes();
  ASSERT_TRUE(bytes);
  // With no classes registered, the alias is not mapped to OstrelSave, so the sealed names, their
  // order and the null members can be examined as they were written.
  rt::amf3::ClassRegistry none;  // read as a plain typed object
  Value v = rt::amf3::decode(*bytes, none);
  ASSERT_TRUE(v.isObject());
  const Object& o = *v.asObject();
  EXPECT_EQ(o.alias(), "OstrelSave");
  EXPECT_FALSE(o.isDynamic());
  EXPECT_EQ(o.traits().sealed, (std::vector<std::string>{"version", "gameID", "score", "level", "items", "achievement",
                                                          "switchObj", "currentHouse", "playerArray", "itemArray",
                                                          "amuletBag"}));
  EXPECT_EQ(o.get("version").asString(), "v1.9.1");
  for (const char* nullMember : {"gameID", "items", "achievement"}) EXPECT_TRUE(o.get(nullMember).isNull()) << nullMember;
  EXPECT_EQ(o.get("score").asInt(), 0);
  EXPECT_EQ(o.get("level").asInt(), 1);
  EXPECT_EQ(o.get("currentHouse").asString(), "house_1");
  ASSERT_TRUE(o.get("playerArray").isArray());
  // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an empty
  // list.
  ASSERT_EQ(o.get("playerArray").asArray()->dense.size(), 1u);
  EXPECT_EQ(o.get("playerArray").asArray()->dense[0].asInt(), 1);
  for (const char* emptyList : {"itemArray", "amuletBag"}) {
    ASSERT_TRUE(o.get(emptyList).isArray()) << emptyList;
    EXPECT_TRUE(o.get(emptyList).asArray()->dense.empty()) << emptyList;
  }
  const Value table = o.get("switchObj");
  ASSERT_TRUE(table.isObject());
  EXPECT_EQ(table.asObject()->alias(), "");
  const auto& members = table.asObject()->dynamicMembers().entries();
  // The count is fixed here as well as the names, so adding or removing a switch id means changing
  // this number too. The loop then checks that the members are written in the order of
  // switchIds().
  ASSERT_EQ(members.size(), 146u);
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(members[i].first, switchIds()[i]);
    EXPECT_TRUE(members[i].second.isBool() && !members[i].second.asBool()) << members[i].first;
  }
  EXPECT_TRUE(reread()->isSaving() == false);
  EXPECT_EQ(panelTip(), text("common_save"));
}

TEST_F(SaveRecord, TheUploadBytesAreTheSaveBytesAndTheUploadWritesNoFile) {
  g->addItemById("Item_101");
  g->addAmulet(1);
  // Taken before the save button is pressed. Equality with the file afterwards shows that the
  // upload is built from the current play and not copied from an earlier save.
  const Bytes upload = OstrelSave::instance()->getGameSaveByteArray();
  pressSave();
  EXPECT_EQ(fileBytes(), upload);
  g->addItemById("Item_102");
  const Bytes later = OstrelSave::instance()->getGameSaveByteArray();
  // Item_102 changes the upload bytes while the file still equals the first upload, so building an
  // upload does not save.
  EXPECT_NE(later, upload);
  EXPECT_EQ(fileBytes(), upload);
}

TEST_F(SaveRecord, TheRecordIsASnapshotAndContinueRestoresItOnTheRoomsStartView) {
  const std::string id = switchIds().front();
  g->addItemById("Item_101");
  // The room and a view other than its start view are set before saving, so that Continue can be
  // seen to restore the first and not the second.
  g->setCurrHouse("house_3");
  g->currHouse->showPic("house3_1", true);
  pressSave();
  // Everything changed from here to the checks comes after the save. The record must still hold
  // the old switch, party and items, which fails if it shares its lists or table with the play.
  g->upDateSwitch(id, true);
  g->addPlayer(2);
  g->addItemById("Item_102");
  auto record = OstrelSave::instance();
  EXPECT_FALSE(record->switchObj->get(id));
  EXPECT_EQ(*record->playerArray, std::vector<std::int32_t>{1});
  EXPECT_EQ(*record->itemArray, std::vector<std::string>{"Item_101"});

  fresh(false);
  EXPECT_FALSE(g->switchObj.get(id));
  EXPECT_EQ(g->playerArray, std::vector<int>{1});
  EXPECT_EQ(g->currHouse->houseID, "house_3");
  // house3_1 was on show when the game was saved, but the record has a member for the room only,
  // so Continue opens house3_3.
  EXPECT_EQ(g->currHouse->currPic->id, "house3_3");
  EXPECT_EQ(g->getCurrItemID(), "Item_101");
  g->upDateSwitch(id, true);  // the continued play works on its own copy
  EXPECT_FALSE(OstrelSave::instance()->switchObj->get(id));
}

// ---- the read check ----

// A record written by hand, as another program or a damaged file could hold it.
ObjectPtr goodRecord() {
  // Built as a generic object rather than an OstrelSave so that a test can put a value of the
  // wrong type into a member, which the typed class would not allow.
  auto o = Object::make("OstrelSave", {"version", "gameID", "score", "level", "items", "achievement", "switchObj",
                                       "currentHouse", "playerArray", "itemArray", "amuletBag"});
  o->set("version", "v1.9.1");
  o->set("gameID", nullptr);
  o->set("score", 0);
  o->set("level", 1);
  o->set("items", nullptr);
  o->set("achievement", nullptr);
  // The table has no class name; one with an alias, such as Switches below, is refused. A single
  // switch is enough, so the table does not have to list every id.
  auto table = Object::make();
  table->set("1_1_ditan", true);
  o->set("switchObj", table);
  o->set("currentHouse", "house_2");
  o->set("playerArray", Array::make({1, 2}));
  o->set("itemArray", Array::make({Value("Item_101")}));
  o->set("amuletBag", Array::make({1}));
  return o;
}

TEST_F(SaveRecord, TheCheckCorrectsWhatItReadsAndNeverRewritesTheFile) {
  using Check = std::function<void(const OstrelSave&)>;
  auto noGame = [](const OstrelSave& r) { EXPECT_FALSE(r.hasGame()); };
  struct Row {
    const char* what;
    std::function<void(Object&)> damage;
    Check expect;
  };
  // The first four rows damage the switch table or the room, and the record then holds no game.
  // The others are corrected on reading. The party 2, 3, 2, 5, 1 becomes 1, 2, 3: sorted, the
  // repeat and the unknown 5 dropped. A party of only 3 gains 1. Items keep their order, losing
  // Item_999, the number 5 and the second Item_101. Amulets 1, 1, 4, 3, 0 and the string 2 leave 1
  // and 3, as a string is not turned into a number.
  const Row rows[] = {
      {"a switch table that is a list", [](Object& o) { o.set("switchObj", Array::make()); }, noGame},
      {"a typed switch table", [](Object& o) { o.set("switchObj", Object::make("Switches", {}, true)); }, noGame},
      {"a room outside the house", [](Object& o) { o.set("currentHouse", "house_9"); }, noGame},
      {"no room", [](Object& o) { o.set("currentHouse", nullptr); }, noGame},
      {"a party out of order",
       [](Object& o) { o.set("playerArray", Array::make({2, 3, 2, 5, 1})); },
       [](const OstrelSave& r) { EXPECT_EQ(*r.playerArray, (std::vector<std::int32_t>{1, 2, 3})); }},
      {"a party without the father",
       [](Object& o) { o.set("playerArray", Array::make({3})); },
       [](const OstrelSave& r) { EXPECT_EQ(*r.playerArray, (std::vector<std::int32_t>{1, 3})); }},
      {"no party",
       [](Object& o) { o.set("playerArray", nullptr); },
       [](const OstrelSave& r) { EXPECT_EQ(*r.playerArray, (std::vector<std::int32_t>{1})); }},
      {"unknown and repeated items",
       [](Object& o) { o.set("itemArray", Array::make({Value("Item_101"), Value("Item_999"), Value("Item_101"), Value(5), Value("Item_811")})); },
       [](const OstrelSave& r) { EXPECT_EQ(*r.itemArray, (std::vector<std::string>{"Item_101", "Item_811"})); }},
      {"unknown and repeated amulets",
       [](Object& o) { o.set("amuletBag", Array::make({1, 1, 4, 3, 0, Value("2")})); },
       [](const OstrelSave& r) { EXPECT_EQ(*r.amuletBag, (std::vector<std::int32_t>{1, 3})); }},
      {"switches that are not Booleans",
       [](Object& o) {
         auto t = Object::make();
         // The number 1 and the string "true" are not converted: both read as false, and the game
         // is still usable. Only a real Boolean true counts.
         for (auto [id, v] : {std::pair<const char*, Value>{"a", 1}, {"b", "true"}, {"c", true}, {"d", false}}) t->set(id, v);
         o.set("switchObj", t);
       },
       [](const OstrelSave& r) {
         ASSERT_TRUE(r.hasGame());
         EXPECT_FALSE(r.switchObj->get("a"));
         EXPECT_FALSE(r.switchObj->get("b"));
         EXPECT_TRUE(r.switchObj->get("c"));
         EXPECT_FALSE(r.switchObj->get("d"));
       }},
  };
  for (const auto& row : rows) {
    // A new good record for each row, so that one row's damage does not carry over to the next.
    auto o = goodRecord();
    row.damage(*o);
    const Bytes bytes = rt::amf3::encode(Value(o));
    writeFile(bytes);
    auto record = reread();
    row.expect(*record);
    // The corrections exist only in the record in memory; the damaged file stays byte for byte as
    // it was.
    EXPECT_EQ(fileBytes(), bytes) << row.what;
    EXPECT_TRUE(logged("OstrelSave: ")) << row.what;
  }
}

TEST_F(SaveRecord, AFileThatDoesNotHoldOneWholeRecordHoldsNoGame) {
  const Bytes good = rt::amf3::encode(Value(goodRecord()));
  Bytes trailing = good;
  trailing.push_back(0x01);
  // One extra byte after a complete record is enough to refuse the file. The last entry is a
  // well-formed value, but of another registered class.
  const Bytes files[] = {trailing, Bytes{0x0A, 0x13, 0xFF, 0x02, 0x07},
                         rt::amf3::encode(std::make_shared<tools::GreatSave>())};
  // The undamaged record is accepted first, so the refusals below come from what was changed and
  // not from the handmade record itself.
  writeFile(good);
  EXPECT_TRUE(reread()->hasGame());
  for (const auto& bytes : files) {
    writeFile(bytes);
    EXPECT_FALSE(reread()->hasGame());
    EXPECT_EQ(fileBytes(), bytes);
  }
  EXPECT_TRUE(logged("bytes left after the value"));
}

TEST_F(SaveRecord, ADownloadIsCheckedFirstAndOnlyAcceptedBytesReplaceTheSave) {
  pressSave();
  const Bytes local = *fileBytes();
  auto before = OstrelSave::instance();
  auto noGame = goodRecord();
  // This record and badRoom decode without trouble and are refused only because they hold no
  // usable game. The other entries are refused for their bytes.
  noGame->set("switchObj", nullptr);
  auto badRoom = goodRecord();
  badRoom->set("currentHouse", "attic");
  Bytes trailing = rt::amf3::encode(Value(goodRecord()));
  trailing.push_back(0x00);
  const Bytes refused[] = {Bytes{'<', 'h', 't', 'm', 'l', '>'}, trailing, rt::amf3::encode(Value(noGame)),
                           rt::amf3::encode(Value(badRoom)), Bytes{}};
  for (const auto& bytes : refused) {
    EXPECT_FALSE(OstrelSave::instance()->saveGameByByteArray(bytes));
    EXPECT_EQ(fileBytes(), local);
    // Comparing the pointers shows that a refused download does not even replace the record object
    // in memory.
    EXPECT_EQ(OstrelSave::instance(), before);
    EXPECT_EQ(OstrelSave::instance()->currentHouse, "house_1");
  }
  const Bytes download = rt::amf3::encode(Value(goodRecord()));
  EXPECT_TRUE(OstrelSave::instance()->saveGameByByteArray(download));
  // The downloaded bytes are stored as they came, not encoded again from the record.
  EXPECT_EQ(fileBytes(), download);
  EXPECT_EQ(OstrelSave::instance()->currentHouse, "house_2");
  EXPECT_EQ(reread()->currentHouse, "house_2");
}

// ---- the guard and the failures ----

TEST_F(SaveRecord, AFailedSaveShowsItsTipAndTheNextSaveWorks) {
  blockStorage();
  pressSave();
  EXPECT_EQ(panelTip(), ItemLayer::SAVE_FAILED_TEXT);
  EXPECT_TRUE(logged("save failed"));
  // The guard must be released after a failure too, as the second save below depends on it.
  EXPECT_FALSE(OstrelSave::instance()->isSaving());
  unblockStorage();
  pressSave();
  EXPECT_EQ(panelTip(), "保存完畢");
  EXPECT_TRUE(fileBytes());
}

TEST_F(SaveRecord, ClearingReleasesTheGuardAlsoWhenTheWriteFails) {
  pressSave();
  // Kept in a local variable so that the guard is checked on the same object whose clearing
  // failed.
  auto record = OstrelSave::instance();
  // Blocking first removes whatever is at the save folder's path, the earlier save included, and
  // then puts a plain file there.
  blockStorage();
  // Clearing passes the write error on to its caller, unlike the save button, which turns it into
  // a tip.
  EXPECT_ANY_THROW(record->clearSave());
  EXPECT_FALSE(record->isSaving());
  unblockStorage();
  record->clearSave();
  EXPECT_FALSE(record->isSaving());
  EXPECT_FALSE(reread()->hasGame());
}

TEST_F(SaveRecord, TheEndingPathWritesOnlyTheEmptySharedRecordAndSurvivesAFailedWrite) {
  pressSave();
  const Bytes local = *fileBytes();
  OstrelSave::instance()->saveGame(true, 1);
  EXPECT_EQ(fileBytes(), local);
  // The shared record equals a default GreatSave, so the arguments given to saveGame leave no
  // trace in its bytes.
  EXPECT_EQ(fileBytes(tools::SaveBin::pathOf("great")), rt::amf3::encode(std::make_shared<tools::GreatSave>()));
  // Blocking deletes the saved files, so both file comparisons have to come before it.
  blockStorage();
  // The failed write ends in the log and not in an exception, so the ending can go on.
  EXPECT_NO_THROW(OstrelSave::instance()->saveGame(true, 0));
  EXPECT_TRUE(logged("the end state was not written"));
}

}  // namespace
}  // namespace savetest
