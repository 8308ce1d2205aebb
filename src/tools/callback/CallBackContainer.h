#pragma once
// Well-known callback ids (each value equals its name) and generated ids.
#include <string>

namespace tools {

class CallBackContainer {
 public:
  static constexpr const char* LAYER_START_LOADING = "LAYER_START_LOADING";
  static constexpr const char* LAYER_START_START = "LAYER_START_START";
  static constexpr const char* LAYER_START_INSTRUCTIONS = "LAYER_START_INSTRUCTIONS";
  static constexpr const char* LAYER_START_GAME = "LAYER_START_GAME";
  static constexpr const char* LAYER_START_OVER = "LAYER_START_OVER";
  static constexpr const char* LAYER_START_WIN = "LAYER_START_WIN";
  static constexpr const char* LAYER_START_CREDITS = "LAYER_START_CREDITS";
  static constexpr const char* LAYER_START_STARTMENU = "LAYER_START_STARTMENU";
  static constexpr const char* LAYER_INSTRUCTIONS_PREV = "LAYER_INSTRUCTIONS_PREV";
  static constexpr const char* LAYER_INSTRUCTIONS_NEXT = "LAYER_INSTRUCTIONS_NEXT";
  static constexpr const char* LAYER_GAME_EXIT = "LAYER_GAME_EXIT";
  static constexpr const char* LAYER_OVER = "LAYER_OVER";

  // "callback_random_" and the next number of the run's counter (the first id ends in 1).
  static std::string getRandomId();

  CallBackContainer() = delete;

 private:
  friend void resetToolsState();
  static inline double _callbackRandomIndex = 0;
};

}  // namespace tools
