#pragma once
// The base of the nine puzzle panels: the help button and its help clip (opened by itself the
// first time a panel is shown in a play), the per-frame entry that runs the puzzle only while it
// is on show, and the close that the cancel buttons call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/events/Subscription.h"
#include "runtime/library/Library.h"

class MiniGameHost;

class MiniGame : public rt::Sprite {
 public:
  static const std::vector<std::string>& requiredNames();
  // Wires help_btn; puzzles call this first, then do their own set-up.
  void construct() override;

  // True while the panel is shown and running (the mini-game layer sets it).
  bool isStart = false;
  // The puzzle's help clip, one page per frame.
  std::shared_ptr<rt::MovieClip> helpMc;
  std::shared_ptr<rt::SimpleButton> help_btn;

  virtual void onHelpClick(rt::Event& e);
  // Opens the help, but only the first time on this panel.
  virtual void showHelp();
  // Brings the puzzle to its start state.
  virtual void reset() {}
  // The run list's entry: runs the puzzle's frame work only while it is on show.
  virtual void enterFrame();
  // Closes the shown puzzle.
  virtual void onGameClose(rt::Event& e);
  virtual void run() {}

  bool isHelpShown() const { return _isHelpShow; }

  // The play this panel belongs to, as the host it asks; the play hands it over when it builds
  // the panel. host() throws std::logic_error on a panel that was handed none.
  void setHost(std::shared_ptr<MiniGameHost> host) { host_ = std::move(host); }
  MiniGameHost& host() const;

  // Whether a close asked for now may close the panel on show. After a panel that was not on show
  // reported a completion (an animation that ended after its panel was closed), the next close is
  // that completion's: it closes the shown panel only if it is the reporting one. Asking consumes it.
  static bool mayClose(const MiniGame* shown);

 protected:
  // Calls a puzzle's completion callback, if set, and logs it. When an animation's end reports it
  // after the panel was closed, the callback's close leaves the shown panel open (see mayClose).
  void reportCompletion(const std::function<void()>& callback);
  // Creates the help clip from its library symbol.
  void createHelp(const std::string& symbol);
  // A child the class names; the library has checked its presence, this checks its type.
  template <class T>
  std::shared_ptr<T> need(const std::string& name) const {
    auto c = getChild<T>(name);
    if (!c) throw rt::LibraryError("panel " + this->name + ": child " + name + " is missing or of the wrong kind");
    return c;
  }
  // Wires a tap on a child to a handler of this panel.
  void onTap(const std::shared_ptr<rt::DisplayObject>& target, std::function<void(rt::Event&)> fn);
  // Calls the close handler of this panel (the cancel button's tap).
  void wireCancel(const std::string& buttonName = "cancel_btn");

  rt::Subscriptions subs_;

 private:
  bool _isHelpShow = false;
  std::shared_ptr<MiniGameHost> host_;
  static inline std::weak_ptr<const MiniGame> lateReporter_;
  static inline bool lateClosePending_ = false;
};

// Plays a registered sound effect.
void playSound(const std::string& id);
// Makes an object and its children take no pointer input: taps pass through to what lies below.
void takeNoInput(rt::DisplayObject& obj);

