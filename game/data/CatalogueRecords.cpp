// The translation unit of the header-only catalogue records, so that they register with the build.
#include "game/data/HatDataC.h"
#include "game/data/ListSkinDataC.h"
#include "game/data/SkinDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/data/ListBoosterC.h"
