/*
 * Keeps one growing text field as the log and echoes each added line to the trace output.
 */
#include "src/layer/appLog.h"

#include "runtime/core/Trace.h"
#include "runtime/text/TextField.h"

namespace {
std::shared_ptr<rt::TextField> makeLogField() {
  auto tf = std::make_shared<rt::TextField>();
  tf->boxWidth = 480;
  tf->boxHeight = 320;
  tf->defaultTextFormat.color = 0xFFFFFF;
  tf->mouseEnabled = false;
  return tf;
}
}  // namespace

const std::shared_ptr<rt::TextField>& appLogField() {
  // Built on the first call; later calls return the same field with its text.
  static const std::shared_ptr<rt::TextField> field = makeLogField();
  return field;
}

void appLog(const std::string& line) {
  const auto& log = appLogField();
  log->setText(log->text() + line + "\n");
  rt::trace(line);
}
