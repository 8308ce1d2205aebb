#pragma once
#include <string>

// A line of the application's hidden log.
void appLog(const std::string& line);
