#pragma once
// The text of an uncaught error as the player may see it: web addresses, query strings and the
// values of credential parameters are left out, so no address, token or secret reaches the
// screen.
#include <string>

std::string playerSafeErrorText(const std::string& text);

