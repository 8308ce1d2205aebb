/*
 * Shakes an object by adding an offset to its rest position and shrinking that offset on every
 * frame event until it is negligible. A map keyed by object address holds one record per shaken
 * object; the record owns the frame subscription and leaves the map when the shake ends.
 */
#include "src/tools/utils/ScreenShake.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "runtime/core/Runtime.h"

namespace tools {
namespace {

struct ShakeRecord {
  std::shared_ptr<rt::DisplayObject> obj;
  double x0 = 0, y0 = 0;
  std::optional<double> r, x, y, u;
  bool running = false;
  rt::Subscription tick;
  std::function<void()> onEnd;
};

std::map<const rt::DisplayObject*, std::shared_ptr<ShakeRecord>>& records() {
  static std::map<const rt::DisplayObject*, std::shared_ptr<ShakeRecord>> map;
  return map;
}

void step(ShakeRecord& rec) {
  *rec.x -= *rec.x * *rec.u;
  *rec.y -= *rec.y * *rec.u;
  rec.obj->x = rec.x0 + *rec.x;
  rec.obj->y = rec.y0 + *rec.y;
  // Compares the squared distance. From radius 5 with decay 0.8 it goes 25, 16, 10.24 and so on,
  // falling below 2 on the sixth frame, when the object is put back exactly.
  if (*rec.x * *rec.x + *rec.y * *rec.y < 2) {
    rec.obj->x = rec.x0;
    rec.obj->y = rec.y0;
    rec.tick.reset();
    rec.running = false;
    auto end = rec.onEnd;
    end();  // drops the record
  }
}

void start(const std::shared_ptr<ShakeRecord>& rec, const ScreenShake::Data& data) {
  if (data.r) rec->r = data.r;
  if (data.x) rec->x = data.x;
  if (data.y) rec->y = data.y;
  if (data.u) rec->u = data.u;
  double a = rt::Runtime::instance().random().next() * 2 * std::numbers::pi;
  if (!rec->r) rec->r = 5;
  if (!rec->x) rec->x = *rec->r * std::cos(a);
  if (!rec->y) rec->y = *rec->r * std::sin(a);
  if (!rec->u) rec->u = 0.8;
  // Adding 1 makes each step flip the side as well as shrink: 0.8 becomes 1.8, so an offset of 5
  // goes to -4, then 3.2. A restarted record already holds 1.8 and is not raised again.
  if (*rec->u < 1) *rec->u += 1;
  rec->running = true;
  // A weak pointer, since the record owns the subscription and a shared one would form a cycle.
  std::weak_ptr<ShakeRecord> weak = rec;
  rec->tick.reset();
  rec->tick = rec->obj->addEventListener(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
    if (auto r = weak.lock()) step(*r);
  });
}

}  // namespace

void ScreenShake::shake(const std::shared_ptr<rt::DisplayObject>& obj, double radius, bool multShakeAble) {
  Data d;
  d.r = radius;
  // A number only sets the radius; a running shake keeps its offset and decay.
  shake(obj, d, multShakeAble);
}

void ScreenShake::shake(const std::shared_ptr<rt::DisplayObject>& obj, const Data& data, bool) {
  if (!obj) return;
  auto& map = records();
  auto& rec = map[obj.get()];
  if (!rec) {
    rec = std::make_shared<ShakeRecord>();
    rec->obj = obj;
    // The rest position is taken only for a new record; reading it again in mid-shake would make
    // the object drift.
    rec->x0 = obj->x;
    rec->y0 = obj->y;
    const rt::DisplayObject* key = obj.get();
    rec->onEnd = [key] { records().erase(key); };
  }
  start(rec, data);
}

void ScreenShake::stopAll() {
  auto all = std::move(records());
  records().clear();
  for (auto& [obj, rec] : all) rec->tick.reset();
}

bool ScreenShake::isShaking(const rt::DisplayObject* obj) {
  auto it = records().find(obj);
  return it != records().end() && it->second->running;
}

}  // namespace tools
