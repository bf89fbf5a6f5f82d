// Models by resource path: "Models/Coin" is <content>/Models/Coin.glb (or .gltf). A mesh field
// names the whole model ("Models/Coin") or one node of it with its children ("Models/Coin#Rim");
// a material's texture may name a model for its base-colour picture. Each file is read once and
// the same model is handed out until the engine resets; safe on any thread (loads may run on a
// worker).
#pragma once

#include "engine/render/Model.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ModelResources {
public:
    // None, with the reason in `error`, when the model cannot be loaded.
    static std::shared_ptr<Model> TryLoadModel(std::string_view path, std::string& error);
    // "Models/Coin" or "Models/Coin#Rim"; none, with the reason in `error`, when there is no
    // such model or node.
    static std::shared_ptr<Mesh> TryLoadMesh(std::string_view reference, std::string& error);
    // Whether a resource path names a model file (a .glb or .gltf) in the content folder.
    static bool IsModel(std::string_view path);
};

} // namespace engine
