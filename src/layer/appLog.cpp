#include "src/layer/appLog.h"

#include "src/shell/Quenfold.h"

void appLog(const std::string& line) { Quenfold::addLog(line); }
