#pragma once
// Registers the room classes (House1Base ... House8Base, with the classes of their clips) and the
// transition clip's class.
void registerHouseClasses();
