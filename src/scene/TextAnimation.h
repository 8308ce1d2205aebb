#pragma once
// An animated caption of the ending: txt_mc plays its animation from frame 1 with the text of
// one string-table key in its field txt_txt (plain text). The key comes from the instance
// parameter "text" where the caption is placed, or from setText.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"

class TextAnimation : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  static constexpr const char* SYMBOL = "TextAnimation";
  static const std::vector<std::string>& requiredNames();

  void construct() override;
  // The design's `text` setter: shows the key's text and plays txt_mc from frame 1.
  void setText(const std::string& key);
  const std::string& key() const { return key_; }

  std::shared_ptr<rt::MovieClip> txt_mc;

 private:
  std::string key_;
};

