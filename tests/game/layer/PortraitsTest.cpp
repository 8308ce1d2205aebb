// The dialogue's portraits of the family, the doctor and the unknown voice: each a drawing of its
// own, and no letter standing in for a face.
#include <gtest/gtest.h>

#include <set>

#include "runtime/display/MovieClip.h"
#include "src/layer/TalkLayer.h"
#include "src/layer/childOf.h"
#include "tests/game/house/RoomFixture.h"

namespace {

using Portraits = housetest::RoomFixture;

// What a portrait frame draws: each shown child's primitives, as kind, place and colours.
std::vector<std::tuple<int, double, double, double, double, std::uint32_t, std::uint32_t, std::string>> drawing(
    rt::MovieClip& face) {
  std::vector<std::tuple<int, double, double, double, double, std::uint32_t, std::uint32_t, std::string>> out;
  for (int i = 0; i < face.numChildren(); ++i) {
    auto c = face.getChildAt(i);
    if (!c->visible) continue;
    for (const auto& p : c->graphics().items())
      out.emplace_back(static_cast<int>(p.kind), p.box.x, p.box.y, p.box.width, p.box.height, p.fill.value_or(0),
                       p.stroke.value_or(0), p.text);
  }
  return out;
}

TEST_F(Portraits, EachSpeakerHasAFaceOfItsOwn) {
  auto face = childOf<rt::MovieClip>(*g()->talkLayer->faceL_mc, "face_mc");
  ASSERT_TRUE(face);
  std::set<decltype(drawing(*face))> seen;
  for (int speaker : {1, 2, 3, 4, 5, 6, 7}) {  // father, mother, daughter, son, doctor, grandfather, unknown
    face->gotoAndStop(speaker);
    const auto d = drawing(*face);
    EXPECT_GT(d.size(), 12u) << "speaker " << speaker << " is drawn with too little for a face";
    for (const auto& prim : d) EXPECT_TRUE(std::get<7>(prim).empty()) << "speaker " << speaker << " carries a badge";
    EXPECT_TRUE(seen.insert(d).second) << "speaker " << speaker << " shares its drawing";
  }
}

}  // namespace
