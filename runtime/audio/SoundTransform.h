#pragma once
// A volume setting that is applied to a playing channel: 0 is silent, 1 full.
namespace rt {

struct SoundTransform {
  double volume = 1;
};

}  // namespace rt
