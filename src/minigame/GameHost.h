#pragma once
// The host through which the panels of one play reach that play and no other.
#include <memory>

#include "src/minigame/MiniGameHost.h"

class Play;

// A host answering for play; once the play is gone it does nothing and reports no switch or item.
std::shared_ptr<MiniGameHost> makeGameHost(std::weak_ptr<Play> play);
