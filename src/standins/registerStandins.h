#pragma once
// Registers the stand-in rooms (House5Base ... House8Base) until the real rooms land. Deleting
// src/standins/ and assets/library/standins.json removes them; only this call goes with them.
void registerStandinClasses();
