/*
 * Runs a room from two tables, filled through rows and redrawGroup: taps look up hotspot rows,
 * switch changes look up redraws. The row verbs reach the layers through the play and do nothing
 * without it, apart from sound and debug, which need no play. Follow-ups that wait for a dialogue,
 * a narration or a transition are handed to the layer concerned as callbacks.
 */
#include "src/house/HouseRoom.h"

#include <sstream>
#include <utility>

#include "runtime/library/Library.h"
#include "src/house/HouseLock.h"
#include "src/layer/BlackLayer.h"
#include "src/layer/EffectsLayer.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/TalkLayer.h"
#include "src/layer/UILayer.h"
#include "src/layer/item/ItemLayer.h"
#include "src/play/Play.h"
#include "src/stringTable/StringTable.h"
#include "src/stringTable/StringValue.h"
#include "src/tools/sound/SoundManager.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"

namespace {
// The glow hint of the HUD points at the switch-player button's second place.
constexpr int GLOW_PLACE = 2;

std::string viewId(int room, int k) { return "house" + std::to_string(room) + "_" + std::to_string(k); }
}  // namespace

std::vector<HousePicVO> ringViews(int room, int n, bool closeUp) {
  std::vector<HousePicVO> views;
  for (int k = 1; k <= n; ++k) {
    HousePicVO vo;
    vo.id = viewId(room, k);
    // Adding n - 2 before the remainder keeps it from going negative and makes the ring wrap. With
    // n = 4, view 1 leads left to (1 + 2) % 4 + 1 = 4 and view 4 leads right to 4 % 4 + 1 = 1.
    // With n = 1 both arrows lead back to view 1.
    vo.leftId = viewId(room, (k + n - 2) % n + 1);
    vo.rightId = viewId(room, k % n + 1);
    views.push_back(std::move(vo));
  }
  if (closeUp) {
    HousePicVO vo;
    vo.id = viewId(room, n + 1);
    vo.downId = viewId(room, 1);
    views.push_back(std::move(vo));
  }
  return views;
}

void HouseRoom::houseClick(const std::string& id) {
  debug("houseClick id = " + id);
  auto it = hotspots_.find(id);
  if (it == hotspots_.end()) return;
  // Order matters: a row without a condition hides the rows after it. A matching row without an
  // effect still ends the search, so it can be used to swallow a tap.
  for (const auto& row : it->second) {
    if (row.when && !row.when()) continue;
    if (row.then) row.then();
    return;
  }
}

void HouseRoom::redraw(const std::string& id) {
  auto it = redraws_.find(id);
  if (it != redraws_.end()) it->second();
}

std::set<std::string> HouseRoom::awaitedDialogues() const {
  // Works on a copy, so the keys merged in from the locks never enter the room's own set.
  auto keys = awaited_;
  for (const auto* lock : locks_) keys.merge(lock->awaitedDialogues());
  return keys;
}

std::vector<std::string> HouseRoom::hotspotIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, list] : hotspots_) ids.push_back(id);
  return ids;
}

// A second call for the same hotspot replaces its rows instead of adding to them.
void HouseRoom::rows(const std::string& hotspot, std::vector<Row> list) { hotspots_[hotspot] = std::move(list); }

void HouseRoom::redrawGroup(const std::vector<std::string>& ids, std::function<void()> fn) {
  for (const auto& id : ids) redraws_[id] = fn;
}

std::shared_ptr<rt::DisplayObjectContainer> HouseRoom::createClip(const std::string& symbol) const {
  auto clip = rt::Library::instance().create<rt::DisplayObjectContainer>(symbol);
  if (clip) handHotspots(*clip);
  return clip;
}

void HouseRoom::buildViews(int n, bool closeUp) {
  // There are five fields, so n plus the close-up view must not exceed five: n = 4 with a close-up
  // fills them exactly.
  std::shared_ptr<rt::DisplayObjectContainer>* fields[] = {&pic1, &pic2, &pic3, &pic4, &pic5};
  int k = 0;
  for (auto& data : ringViews(room_, n, closeUp)) {
    auto vo = std::make_shared<HousePicVO>(std::move(data));
    vo->pic = createClip(vo->id);
    *fields[k++] = vo->pic;
    addPic(vo->id, vo);
  }
}

bool HouseRoom::has(const std::string& itemId) const {
  auto g = play();
  auto panel = g ? g->items() : nullptr;
  return panel && panel->tableManager.hasItemById(itemId);
}

void HouseRoom::removeItem(const std::string& itemId) const {
  if (auto g = play()) g->deleteItem(itemId);
}

void HouseRoom::sound(const std::string& id) const { tools::SoundManager::instance().playSound(id); }

// The key is recorded now, while the table is built, not when the row runs. The returned effect
// keeps its own copy of then, so it can run on every tap.
std::function<void()> HouseRoom::dialogueThen(const std::string& key, std::function<void()> then) {
  awaited_.insert(key);
  return [this, key, then = std::move(then)] { dialogue(key, then); };
}

void HouseRoom::dialogue(const std::string& key, std::function<void()> then) const {
  auto g = play();
  if (!g) return;
  const auto& value = stringTable::StringTable::getString(key);
  g->showText(value);
  if (!then) return;
  if (value.isDialogue()) {
    // This replaces a follow-up still stored in the talk layer; only the latest one is kept.
    g->talk()->cb_talkOver = std::move(then);
    return;
  }
  // A text that opens no dialogue never ends one: its follow-up runs now instead of waiting for
  // an end that would never come.
  debug("dialogue: " + key + " is not a dialogue; its follow-up runs at once");
  then();
}

// The returned function holds the play weakly, so storing it in a layer does not keep the play
// alive. If the play is gone when it runs, no room opens.
std::function<void()> HouseRoom::openRoom(OpenRoom open) const {
  std::weak_ptr<Play> weak = play();
  return [weak, open] {
    if (auto g = weak.lock()) ((*g).*open)(std::nullopt);
  };
}

// The view is handed to the effects layer along with the opener and comes back as its argument.
// The function must be set before switchMap starts the transition.
void HouseRoom::toRoom(const std::optional<std::string>& view, OpenRoom open) const {
  auto g = play();
  if (!g) return;
  std::weak_ptr<Play> weak = g;
  g->effects()->setSwitchFunction(
      [weak, open](const std::optional<std::string>& v) {
        if (auto p = weak.lock()) ((*p).*open)(v);
      },
      view);
  g->effects()->switchMap();
}

void HouseRoom::narration(const std::string& key, std::function<void()> then) const {
  auto g = play();
  if (!g) return;
  const auto& value = stringTable::StringTable::getString(key);
  if (!value.isNarration()) {
    tools::myTrace("narration: " + key + " 不是旁白", tools::MyTraceLevel::LEVEL_SYSTEM);
    // The follow-up still runs, so a wrong key costs the text but not the step behind it, such as
    // the passage through a door.
    if (then) then();
    return;
  }
  auto black = g->black();
  black->setText(value.narration());
  black->cb_textOver = std::move(then);
}

void HouseRoom::closeUp(const std::shared_ptr<rt::DisplayObject>& clip) const {
  if (auto g = play()) g->black()->setBody(clip);
}

void HouseRoom::openMiniGame(const std::string& id) const {
  if (auto g = play()) g->showMiniGame(id);
}

void HouseRoom::closeMiniGame() const {
  if (auto g = play()) g->showMiniGame(std::nullopt);
}

void HouseRoom::light() const {
  if (auto g = play()) g->effects()->light();
}

void HouseRoom::addAmulet(int index) const {
  if (auto g = play()) g->addAmulet(index);
}

void HouseRoom::showHelp(const std::shared_ptr<rt::MovieClip>& help) const {
  if (auto g = play()) g->help()->setBody(help);
}

void HouseRoom::joinParty(int player, const std::shared_ptr<rt::MovieClip>& help) const {
  auto g = play();
  if (!g) return;
  g->addPlayer(player);
  welcome(help);
}

void HouseRoom::welcome(const std::shared_ptr<rt::MovieClip>& help) const {
  auto g = play();
  if (!g) return;
  showHelp(help);
  auto ui = g->ui();
  ui->setLightLocation(GLOW_PLACE);
  ui->setIsFaceLightShow(true);
}

void HouseRoom::debug(const std::string& line) const { tools::myTrace(line, tools::MyTraceLevel::LEVEL_DEBUG); }

// Follows a dotted path one name at a time: "a.b" finds child a of clip, then child b of a. An
// empty path gives clip itself. A null clip, a missing name or a step into something that is no
// container gives null and a log line.
std::shared_ptr<rt::DisplayObject> HouseRoom::part(const std::shared_ptr<rt::DisplayObjectContainer>& clip,
                                                   const std::string& path) {
  std::shared_ptr<rt::DisplayObject> node = clip;
  std::stringstream names(path);
  std::string name;
  while (node && std::getline(names, name, '.')) {
    auto* container = node->asContainer();
    node = container ? container->getChildByName(name) : nullptr;
  }
  if (!node) tools::myTrace("room clip: no child " + path, tools::MyTraceLevel::LEVEL_SYSTEM);
  return node;
}

void HouseRoom::show(const std::shared_ptr<rt::DisplayObjectContainer>& clip, const std::string& path, bool b) {
  if (auto p = part(clip, path)) p->visible = b;
}

// A child that exists but is no MovieClip is passed over without a log line; only a missing one is
// reported, by part.
void HouseRoom::frame(const std::shared_ptr<rt::DisplayObjectContainer>& clip, const std::string& path, int n) {
  if (auto mc = std::dynamic_pointer_cast<rt::MovieClip>(part(clip, path))) mc->gotoAndStop(n);
}
