#pragma once
// Binds the classes of rooms 5 to 8 and of their clips with code to the library.
void registerLateRoomClasses();
