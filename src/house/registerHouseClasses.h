#pragma once
// Registers the room classes House1Base ... House4Base and the transition clip's class.
void registerHouseClasses();
