// The scene loader's singleton; the game has one scene, so it holds nothing of its own.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/Singleton.h"

class SceneLoaderC : public KeloExtension::Singleton<SceneLoaderC> {};
ENGINE_SERIALIZABLE(SceneLoaderC);
