#pragma once
// Registers the play controller's own library classes: the amulet clips and the hotspot.
void registerControllerClasses();
