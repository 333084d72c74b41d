// The play record the engine is handed: what one seat may see of the real play.
#pragma once

#include "Card/bridge/ai/bridgeaiauction.h"
#include "Card/bridge/ai/bridgeaiplay.h"

// The seat's own hand, the hand it may see (dummy, or the declarer's for dummy) and every card
// played; the two hidden seats hold the cards it cannot see, dealt in suit and rank order
// without random draws, each suit a hidden seat showed out of going to the other.
BridgeAIPlay BuildSeatViewPlay(const BridgeAIPlay& real, const BridgeAIAuction& auction,
                               const BridgeAISeat& seat);
