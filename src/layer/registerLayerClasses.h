#pragma once
// Registers the classes of the play's layers, the inventory and its cells with the symbol
// library, each with the instance names its symbols need.
void registerLayerClasses();
