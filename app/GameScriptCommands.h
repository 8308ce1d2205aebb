#pragma once
// The game's own headless-script commands (hotspot, dialogue, narration, item, player, amulet,
// drag and the expect-* checks), added to every script runner. They act only through pointer
// input and read the running play; none sets a switch or a member.
namespace app {

// Adds the commands to every rt::ScriptRunner made from then on.
void installGameScriptCommands();

}  // namespace app
