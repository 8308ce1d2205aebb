#pragma once
// The caption layer: one formatted caption in a clip that animates in and out by itself. It
// takes no pointer input, so taps reach the layers below.
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

class TextLayer : public rt::Sprite {
 public:
  static const std::vector<std::string>& requiredNames();
  void construct() override;

  // Shows str (colour tags render) and plays the caption clip from frame 1.
  void setText(const std::string& str);
  // Ends the caption on show at once (the clip rests on its last, empty frame); the text stays
  // in the field.
  void end();

  std::shared_ptr<rt::MovieClip> text_mc;
  // text_mc.text_mc.text_txt
  std::shared_ptr<rt::TextField> text_txt;
};
