/*
 * Passes each line on to Quenfold, sparing callers its header.
 */
#include "src/layer/appLog.h"

#include "src/Quenfold.h"

void appLog(const std::string& line) { Quenfold::addLog(line); }
