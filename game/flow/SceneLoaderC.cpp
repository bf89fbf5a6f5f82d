// Registers the scene loader with the type registry.
#include "game/flow/SceneLoaderC.h"
