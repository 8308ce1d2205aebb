#pragma once
// The application's hidden log, kept below the layers that write to it (the document class's
// addLog and logField are this log).
#include <memory>
#include <string>

namespace rt {
class TextField;
}

// Appends the line and a line break to the hidden log, and writes it to the debug output.
void appLog(const std::string& line);
// The hidden log (480 x 320, white, no pointer input, never on screen).
const std::shared_ptr<rt::TextField>& appLogField();
