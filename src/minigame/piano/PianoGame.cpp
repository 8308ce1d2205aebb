/*
 * Sounds the tapped key and counts how many notes of password have been matched in a row. The
 * count, _currPWIndex, is also the index of the next due note and sets the bar's width, so changes
 * go through the currPWIndex setter. construct reads the bar's end points from marker children and
 * then takes those markers off the panel.
 */
#include "src/minigame/piano/PianoGame.h"

namespace {
struct KeyPlace {
  const char* name;
  int index;
  const char* sound;
};
// The index is the number password uses: the up keys add 10 to their digit, so j_4up_mc is 14.
constexpr KeyPlace keyPlaces[PianoGame::KEYS] = {
    {"j_1_mc", 1, "PianoS1"},        {"j_2_mc", 2, "PianoS2"},        {"j_3_mc", 3, "PianoS3"},
    {"j_4_mc", 4, "PianoS4"},        {"j_5_mc", 5, "PianoS5"},        {"j_6_mc", 6, "PianoS6"},
    {"j_7_mc", 7, "PianoS7"},        {"j_8_mc", 8, "PianoS8"},        {"j_1up_mc", 11, "PianoS1Plus"},
    {"j_2up_mc", 12, "PianoS2Plus"}, {"j_4up_mc", 14, "PianoS4Plus"}, {"j_5up_mc", 15, "PianoS5Plus"},
    {"j_6up_mc", 16, "PianoS6Plus"}};
std::string pointName(int k) { return "p_" + std::to_string(k) + "_mc"; }
}  // namespace

const std::vector<std::string>& PianoGame::requiredNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = MiniGame::requiredNames();
    for (const auto& k : keyPlaces) n.emplace_back(k.name);
    for (int i = 1; i <= TUNE_LENGTH; ++i) n.push_back(pointName(i));
    for (const char* s : {"yanse_mc", "cancel_btn"}) n.emplace_back(s);
    return n;
  }();
  return names;
}

void PianoGame::construct() {
  MiniGame::construct();
  for (int i = 0; i < KEYS; ++i) keys[i] = Key{need<rt::MovieClip>(keyPlaces[i].name), keyPlaces[i].index, keyPlaces[i].sound};
  yanse_mc = need<rt::DisplayObject>("yanse_mc");
  cancel_btn = need<rt::SimpleButton>("cancel_btn");
  for (int i = 1; i <= TUNE_LENGTH; ++i) {
    auto point = need<rt::DisplayObject>(pointName(i));
    pointArr.push_back(point->x);
    removeChild(point);
  }
  for (const auto& key : keys) {
    // The listener can keep this pointer because keys is a fixed-size member array, whose elements
    // stay in place as long as the panel.
    const Key* k = &key;
    onTap(key.clip, [this, k](rt::Event&) { onKeyClick(*k); });
  }
  createHelp("help_mini_5");
  wireCancel();
}

const PianoGame::Key* PianoGame::keyOf(int index) const {
  for (const auto& k : keys)
    if (k.index == index) return &k;
  return nullptr;
}

// A count of 3 stretches the bar from its own x to the third marker, pointArr[2]. Counts above
// TUNE_LENGTH use the last marker.
void PianoGame::currPWIndex(int n) {
  _currPWIndex = n;
  if (n <= 0)
    yanse_mc->setWidth(1);
  else
    yanse_mc->setWidth(pointArr[static_cast<std::size_t>(std::min(n, TUNE_LENGTH)) - 1] - yanse_mc->x);
}

void PianoGame::reset() { currPWIndex(0); }

void PianoGame::complete() {
  reportCompletion(cb_complete);
}

void PianoGame::onKeyClick(const Key& key) {
  playSound(key.sound);
  // Past the end of the tune no note is due, so any key counts as wrong.
  bool due = _currPWIndex >= 0 && _currPWIndex < TUNE_LENGTH;
  if (due && key.index == password[static_cast<std::size_t>(_currPWIndex)]) {
    currPWIndex(_currPWIndex + 1);
    if (_currPWIndex == TUNE_LENGTH) complete();
    return;
  }
  // A wrong note may still be the tune's first: after 5, 2 a tap on 5 instead of 16 leaves the
  // count at 1, not 0.
  currPWIndex(0);
  if (key.index == password[0]) currPWIndex(1);
}

