#include "src/standins/registerStandins.h"

// Every room is real now (registerHouseClasses binds House1Base ... House8Base); no stand-in
// room is registered any more.
void registerStandinClasses() {}
