#pragma once
// Plays the game as a player does, on the headless platform: every action is pointer input at
// a screen position found through the real hit test, so nothing is set behind the game's back.
// Readers look at the running play (room, view, switches, items, caption, sounds).
// Used by the game's tests and by the headless script commands.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {
class DisplayObject;
class HeadlessPlatform;
}  // namespace rt
class Quenfold;
class Game;
class ItemLayer;

namespace gamesupport {

class GameDriver {
 public:
  explicit GameDriver(rt::HeadlessPlatform& platform);

  void tick(int n = 1);
  // Press and release at the point, one frame each.
  void tapAt(rt::Point p);
  // Taps the instance at the path (see runtime/harness/InstancePath.h).
  void tap(const std::string& path);
  void tapObject(const rt::DisplayObject& obj, const std::string& what);
  // Taps the hotspot with that id where it shows on screen; throws when none can be tapped.
  void tapHotspot(const std::string& guId);
  // Taps the open dialogue (the play's or a scene's) until it closes; returns the taps.
  int finishDialogue(int maxTaps = 400);
  // Taps through the open narration until the panel hides; returns the taps.
  int finishNarration(int maxTicks = 2000);
  // Taps OK (ok true) or the close button of the dialog on screen (the play's or the
  // application's).
  void answerAlert(bool ok);
  // Opens the inventory when needed, taps the cell of the item and closes the inventory.
  void chooseItem(const std::string& itemId);
  // Combines two items as a player does: selects a, opens the inventory, taps the combine
  // button, taps b's cell, taps the combine button again, then backs out of the inventory.
  void combine(const std::string& a, const std::string& b);
  // Taps the close button of the help page on show; returns false, doing nothing, when none is.
  bool closeHelp();
  // Opens the inventory from the HUD, taps its save button and closes the inventory again.
  void saveGame();
  // Taps the HUD's switch-player button until the player is current.
  void switchPlayer(int player);
  // The mother aims at the centre of the named target in the view on screen, then presses use.
  void amulet(const std::string& target);
  // Presses on the piece, moves in steps and releases at the stage point.
  void drag(const std::string& piecePath, double x, double y, int steps = 4);
  // One stroke: presses on the first piece, moves over each next one in steps, releases on
  // the last (the magic circle's points).
  void stroke(const std::vector<std::string>& piecePaths, int steps = 4);

  // Passes the puzzle on show by calling its completion callback (for a puzzle a script does
  // not play); throws when no puzzle with a completion is on show.
  void solvePuzzle();

  Quenfold* shell() const;
  // The current play, without making one.
  std::shared_ptr<Game> play() const;
  std::string scene() const;
  std::string currentRoom() const;
  std::string currentView() const;
  int currentPlayer() const;
  bool switchOn(const std::string& id) const;
  std::vector<std::string> items() const;
  std::optional<std::string> selectedItem() const;
  // The caption layer's text (plain).
  std::string caption() const;
  // The sounds started so far, by name (needs the recording audio device).
  std::vector<std::string> soundsPlayed() const;
  // One line describing the play: scene, room, view, player, items.
  std::string describe() const;

 private:
  std::shared_ptr<rt::DisplayObject> openDialogue() const;
  // The running play's inventory, opened from the HUD if it is closed.
  ItemLayer& openInventory();
  // Taps the inventory's back button if the inventory is still shown.
  void leaveInventory(ItemLayer& layer);
  rt::HeadlessPlatform& platform_;
};

// Whether obj and all its ancestors are visible.
bool shown(const rt::DisplayObject& obj);
// The centre of an object's bounds on the stage (also for hidden objects).
rt::Point centreOf(const rt::DisplayObject& obj);

}  // namespace gamesupport
