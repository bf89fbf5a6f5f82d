// Registers the level markers that have no behaviour with the type registry.
#include "game/level/FlyStationC.h"
#include "game/level/PointCreationC.h"
