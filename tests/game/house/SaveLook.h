#pragma once
// Save, continue, same look: what each named child of a room's views and close-ups shows
// (visibility and, for a shown clip, its frame), compared between the live play and the play
// continued from its save. Combination t sets switch k of every redraw group to bit k of t
// (modulo the group's size), so cycling t gives every group all of its states.
#include <functional>
#include <string>
#include <vector>

#include "app/harness/ViewLook.h"
#include "src/play/OstrelSave.h"
#include "src/shell/Quenfold.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {

using Look = gamesupport::Look;
using Groups = std::vector<std::vector<std::string>>;
using gamesupport::describeChildren;

// Every view of rooms first..last.
inline Look viewsOf(Game& g, int first, int last) {
  Look look;
  for (int n = first; n <= last; ++n) look.merge(gamesupport::roomLook(*g.houseObj.at("house_" + std::to_string(n))));
  return look;
}

class SaveLookFixture : public RoomFixture {
 protected:
  // Sets combination t, lets the live play settle, saves, continues, lets the continued play
  // settle, and expects every recorded child to show the same.
  void expectSameLookAfterContinue(int t, const Groups& groups, const std::function<Look(Game&)>& lookOf,
                                   int settleLive, int settleContinued) {
    for (const auto& group : groups)
      for (size_t k = 0; k < group.size(); ++k) set(group[k], ((t % (1 << group.size())) >> k) & 1);
    h->tick(settleLive);
    const Look live = lookOf(*g());
    OstrelSave::instance()->saveGame();
    h->shell().gameContinue();
    h->tick(settleContinued);
    ASSERT_EQ(d().scene(), "play");
    const Look loaded = lookOf(*g());
    for (const auto& [path, state] : live) {
      auto it = loaded.find(path);
      if (it == loaded.end()) {
        ADD_FAILURE() << "combination " << t << ": " << path << " is gone";
        continue;
      }
      EXPECT_EQ(it->second, state) << "combination " << t << ": " << path;
    }
    EXPECT_EQ(live.size(), loaded.size());
  }
};

}  // namespace housetest
