#pragma once
// The basement's ring animation (jzdonghua_mc of house8_3): rests on frame 1; played from frame 2
// it reports at frame 43 that the grandfather can speak, and from frame 46 repeats the stretch
// from its label "shan" without end.
#include <functional>

#include "runtime/display/MovieClip.h"

class House8RingClip : public rt::MovieClip {
 public:
  using rt::MovieClip::MovieClip;

  static constexpr int SPEAK_FRAME = 43;
  static constexpr int LOOP_FRAME = 46;

  // Set by the owning room: the grandfather can speak ("8_3_keduihua").
  std::function<void()> cb_speak;

  void construct() override;
};

// The ring's glow (guang_mc of house8_3): rests on frame 1; played from frame 2 it flashes once
// and at frame 23 goes back to rest and hides itself.
class House8RingGlowClip : public rt::MovieClip {
 public:
  using rt::MovieClip::MovieClip;

  static constexpr int LAST_FRAME = 23;

  void construct() override;
};
