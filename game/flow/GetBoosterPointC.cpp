// Registers the booster point with the type registry.
#include "game/flow/GetBoosterPointC.h"
