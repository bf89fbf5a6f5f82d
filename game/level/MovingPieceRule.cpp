/*
 * Walks an object tree depth first and lists the moving pieces whose own subtree holds no zone.
 * The rule registered during static initialization runs this walk on each root it is given and
 * turns every listed path into a content error.
 */
#include "game/level/MovingPieceRule.h"

#include "engine/assets/ContentCheck.h"
#include "engine/physics/Collider.h"
#include "game/level/MoveObjectC.h"
#include "game/level/TransporterC.h"
#include "game/player/MovingZoneC.h"

namespace {

// The MovingZoneC and the trigger must sit on the same object; one trigger among several colliders
// is enough.
bool IsZone(const engine::GameObject& object) {
    if (!object.GetComponent<MovingZoneC>()) return false;
    for (engine::Collider* collider : object.GetComponents<engine::Collider>())
        if (collider->IsTrigger()) return true;
    return false;
}

bool HasZone(const engine::GameObject& object) {
    if (IsZone(object)) return true;
    for (engine::Transform* child : object.transform().Children())
        if (HasZone(child->gameObject())) return true;
    return false;
}

void Collect(const engine::GameObject& object, const std::string& path, std::vector<std::string>& out) {
    bool moves = object.GetComponent<MoveObjectC>() || object.GetComponent<TransporterC>();
    // HasZone looks only downward, so a zone on a parent does not count. The walk continues below
    // a piece either way, so nested movers are judged on their own.
    if (moves && !HasZone(object)) out.push_back(path);
    const auto& children = object.transform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        // The root's path is empty and adds no dot: its third child is "children[2]", and that
        // child's first is "children[2].children[0]".
        std::string childPath = (path.empty() ? "" : path + ".") + "children[" + std::to_string(i) + "]";
        Collect(children[i]->gameObject(), childPath, out);
    }
}

// The constant exists for the side effect of its initializer, which registers the rule.
[[maybe_unused]] const bool added = engine::AddContentRule(
    [](const std::string& file, const engine::GameObject& root, std::vector<engine::ContentError>& errors) {
        for (const std::string& path : PiecesWithoutMovingZone(root))
            errors.push_back({file, path, "a moving piece without a MovingZoneC trigger below it does not carry the player"});
    });

} // namespace

std::vector<std::string> PiecesWithoutMovingZone(const engine::GameObject& root) {
    std::vector<std::string> out;
    Collect(root, "", out);
    return out;
}
