#pragma once
// What a read of the save file may give: no save, or a record the game can continue from.
#include <algorithm>
#include <string>

#include "src/play/Game.h"
#include "src/play/ItemLibrary.h"
#include "src/play/OstrelSave.h"
#include "tests/support/game/GameHarness.h"

namespace reliability {

// Empty when the record is no save or a whole one: a room, the father first and each other
// player once, known items and amulets each once; else what is wrong.
inline std::string recordFault(const OstrelSave& r) {
  if (!r.hasGame()) return "";
  if (!r.currentHouse || r.currentHouse->size() != 7 || r.currentHouse->rfind("house_", 0) != 0 ||
      (*r.currentHouse)[6] < '1' || (*r.currentHouse)[6] > '8')
    return "no room";
  if (!r.playerArray || r.playerArray->empty() || r.playerArray->front() != Game::PLAYER_BABA) return "no father";
  auto once = [](auto list) {
    std::sort(list.begin(), list.end());
    return std::adjacent_find(list.begin(), list.end()) == list.end();
  };
  for (int p : *r.playerArray)
    if (p < Game::PLAYER_BABA || p > Game::PLAYER_NVER) return "player " + std::to_string(p);
  if (!once(*r.playerArray)) return "a player twice";
  if (!r.itemArray || !once(*r.itemArray)) return "an item twice";
  for (const auto& id : *r.itemArray)
    if (!ItemLibrary::isItemId(id)) return "item " + id;
  if (!r.amuletBag || !once(*r.amuletBag)) return "an amulet twice";
  for (int a : *r.amuletBag)
    if (a < 1 || a > 3) return "amulet " + std::to_string(a);
  return "";
}

// Empty when the running play is the record's game: its room, party and items, and with
// `switches` its switch table too (for a record the game wrote: a damaged one may hold a
// state no play reaches, which the play then moves on from).
inline std::string playFault(gamesupport::GameHarness& h, const OstrelSave& r, bool switches = true) {
  auto& d = h.driver();
  if (d.scene() != "play") return "not in the play: " + d.describe();
  if (d.currentRoom() != *r.currentHouse) return "room " + d.currentRoom() + " for " + *r.currentHouse;
  auto game = d.play();
  // The play's own switches as saved (an id the play does not know is not read).
  // A play saved while the basement's ring was turning turns it again when it continues, and
  // the grandfather can speak once it stops: that one switch may have moved on since.
  const bool ringTurning = r.switchObj->get("8_3_jiezhi") && !r.switchObj->get("8_3_keduihua");
  for (const auto& [id, on] : game->switchObj.entries()) {
    if (!switches || r.switchObj->get(id) == on) continue;
    if (ringTurning && id == "8_3_keduihua" && on) continue;
    return "switch " + id + (on ? " on" : " off");
  }
  if (std::vector<std::int32_t>(game->playerArray.begin(), game->playerArray.end()) != *r.playerArray)
    return "another party";
  auto items = d.items();
  auto saved = *r.itemArray;
  std::sort(items.begin(), items.end());
  std::sort(saved.begin(), saved.end());
  if (items != saved) return "other items: " + d.describe();
  return "";
}

}  // namespace reliability
