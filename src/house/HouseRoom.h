#pragma once
// A room read as its tables: one map from hotspot id to its rows (tried from the top, the first
// whose condition holds acts; an unknown id does nothing) and one from switch id to the redraw of
// its group. The verbs here are what every row is written with, so a row is one line of intent.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "src/house/HouseBase.h"

class Play;
class HouseLock;

// The ids and neighbours of a room's views: a ring of n views ("house2_1" ... "house2_n"), each
// leading left to k-1 and right to k+1 (wrapping), and, when closeUp, the view n+1 below view 1.
std::vector<HousePicVO> ringViews(int room, int n, bool closeUp);

class HouseRoom : public HouseBase {
 public:
  // One row of a hotspot: when it holds (no condition: always), then acts.
  struct Row {
    std::function<bool()> when;
    std::function<void()> then;
  };
  using OpenRoom = void (Play::*)(const std::optional<std::string>&);

  explicit HouseRoom(int room) : room_(room) {}

  void houseClick(const std::string& id) override;

  // The dialogue keys whose follow-up waits for the dialogue's end, taken from the rows.
  std::set<std::string> awaitedDialogues() const;
  // The hotspot ids of the table, and the switch ids with a redraw.
  std::vector<std::string> hotspotIds() const;
  bool hasRedraw(const std::string& id) const { return redraws_.count(id) > 0; }
  int room() const { return room_; }

 protected:
  void redraw(const std::string& id) override;

  // --- building the tables ---
  void rows(const std::string& hotspot, std::vector<Row> list);
  // One redraw for every id of a group.
  void redrawGroup(const std::vector<std::string>& ids, std::function<void()> fn);
  // Builds the views from the library symbols named by their ids, registers them and fills
  // pic1..pic5 in view order; returns nothing, the first view is shown by the caller.
  void buildViews(int n, bool closeUp);
  std::shared_ptr<rt::DisplayObjectContainer> createClip(const std::string& symbol) const;

  // --- conditions ---
  bool off(const std::string& id) const { return !on(id); }
  bool has(const std::string& itemId) const;

  // --- effects ---
  void toggle(const std::string& id) const { set(id, !on(id)); }
  void removeItem(const std::string& itemId) const;
  void sound(const std::string& id) const;
  // A dialogue (or caption) by key; nothing waits for its end.
  void say(const std::string& key) const { caption(key); }
  // A row effect that shows the dialogue key and runs then once that dialogue has ended. The key
  // is recorded when the row is built (see awaitedDialogues).
  std::function<void()> dialogueThen(const std::string& key, std::function<void()> then);
  // Shows the dialogue now and runs then at its end (for the completion callbacks).
  void dialogue(const std::string& key, std::function<void()> then) const;
  // The room transition: the effects layer covers the screen, then open(view) runs once.
  void toRoom(const std::optional<std::string>& view, OpenRoom open) const;
  // The narration pages of key; then runs when the last page is passed.
  void narration(const std::string& key, std::function<void()> then) const;
  std::function<void()> openRoom(OpenRoom open) const;
  // A close-up clip as the narration panel's body.
  void closeUp(const std::shared_ptr<rt::DisplayObject>& clip) const;
  void openMiniGame(const std::string& id) const;
  void closeMiniGame() const;
  void light() const;
  void addAmulet(int index) const;
  // A player joins: the party grows, the help page shows, and the HUD's glow hint points at place 2.
  void joinParty(int player, const std::shared_ptr<rt::MovieClip>& help) const;
  // The help page of a new member, and the HUD's glow hint at place 2.
  void welcome(const std::shared_ptr<rt::MovieClip>& help) const;
  void showHelp(const std::shared_ptr<rt::MovieClip>& help) const;
  void debug(const std::string& line) const;

  // --- redraw helpers (a missing child is a fault of the art: the library check names it) ---
  static std::shared_ptr<rt::DisplayObject> part(const std::shared_ptr<rt::DisplayObjectContainer>& clip,
                                                 const std::string& path);
  static void show(const std::shared_ptr<rt::DisplayObjectContainer>& clip, const std::string& path, bool b);
  static void frame(const std::shared_ptr<rt::DisplayObjectContainer>& clip, const std::string& path, int n);

 private:
  friend class HouseLock;
  int room_;
  std::vector<const HouseLock*> locks_;
  std::map<std::string, std::vector<Row>> hotspots_;
  std::map<std::string, std::function<void()>> redraws_;
  std::set<std::string> awaited_;
};
