#pragma once
// The game's symbol library as the program runs it: every class of the game registered, the
// library files embedded in the program loaded, then checked.
namespace gamesupport {

void registerGameClasses();
// Registers the classes and loads and checks the embedded library files; returns the number
// of symbols.
int loadGameLibrary();

}  // namespace gamesupport
