#pragma once
// Registers the puzzle classes, their pieces' classes and the panels MiniGame_1 ... MiniGame_9
// with the symbol library, each with the instance names its symbols need.
void registerMiniGameClasses();

