#pragma once
// Texts the inventory shows through the play's caption layer.
#include <string>

class Play;

// The caption text of a key of the active language table; empty for another kind of value.
std::string tableText(const char* key);
// Shows the text in the play's caption layer.
void showItemCaption(Play& play, const std::string& text);
