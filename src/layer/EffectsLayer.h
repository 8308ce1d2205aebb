#pragma once
// Burst of light, the room-change transition with its mid-way callback, snow. While an effect
// covers the screen taps end on this layer.
#include <functional>
#include <optional>
#include <string>

#include "runtime/display/MovieClip.h"

class EffectsLayer : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  using SwitchFunction = std::function<void(const std::optional<std::string>&)>;
  static constexpr int LIGHT_END_FRAME = 10;
  static constexpr int SWITCH_FRAME = 21;
  static constexpr int SWITCH_END_FRAME = 31;
  static constexpr int SNOW_LOOP_FRAME = 34;
  void construct() override;

  void light();
  void switchMap();
  void setSwitchFunction(SwitchFunction f, std::optional<std::string> id);
  void xuehua();
  void stopPlay();

  SwitchFunction cb_switchFunction;
  std::optional<std::string> houseId;  // a view id such as "house4_1"
};
