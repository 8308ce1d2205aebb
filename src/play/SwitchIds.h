#pragma once
// The 146 switch ids of a play in their fixed load order (rooms 1 to 8). A room's redraw for an
// id sees the ids before it with their final values and the ids after it as absent.
#include <string>
#include <vector>

const std::vector<std::string>& switchIds();
