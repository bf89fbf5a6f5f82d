// Our capsule controller against Bullet's own btKinematicCharacterController, on the same
// scenes and the same input script: the time of one controller step (ours: a ground sphere cast
// and a move; Bullet's: its action update) and the count of stuck frames, tunnels and
// penetrations of each. The scenes are built of boxes and again of triangle meshes. Quality
// figures are printed first, then the timings.
#include "engine/physics/KinematicCapsule.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletCollisionCommon.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::physics;

namespace {

// A Scene is plain data: boxes, a start, one constant walk velocity and the tests that count as
// failure. RunScene turns it into a Geometry, builds a Driver over that and steps it with a fixed
// dt, timing the driver's frame alone. When measuring, it checks the resulting capsule centre
// against the same Geometry for either driver, so both are judged by one yardstick. BulletDriver
// borrows its shapes from Geometry, which must therefore be built first and outlive the driver.
// Lengths are in metres, with y up and the floor's top at y = 0 in the scenes that use Floor().
constexpr float kRadius = 0.4f, kHeight = 1.8f, kSkin = 0.02f, kStep = 0.3f, kGravity = 20;

// The size is the full extent, which Geometry halves for box shapes. The rotation lists w first,
// so the default is the identity.
struct BoxDef {
    Vector3 centre, size;
    Quaternion rotation{1, 0, 0, 0};
};

// Scenes() fills this by position in braces, so reordering or inserting a field silently shifts
// the values of the scenes below.
struct Scene {
    std::string name;
    std::vector<BoxDef> boxes;
    // The bottom of the capsule. The drivers add half the height to get the centre they work with.
    Vector3 feet{0, 0, 0};
    Vector3 walk{0, 0, 0};
    float seconds = 5;
    float startVy = 0;
    // The lowest vertical speed allowed, hence negative. BulletDriver flips the sign for its fall
    // speed.
    float terminal = -50;
    int jumpFrame = -1;        // frame of a jump at 10 m/s
    bool expectProgress = false; // the input's direction is open all the way
    int freeAfter = -1;        // spawned inside: must be out after this many frames
    // Judges the capsule's centre, not its feet, so tests on the feet subtract half the height.
    // One true result in any frame marks the whole run as tunnelled.
    std::function<bool(const Vector3& centre)> wrongSide;
};

BoxDef Floor() { return {{0, -0.5f, 0}, {400, 1, 400}}; }

// The yaw turns the box's z axis onto the direction given, and the shift by 0.1, half the
// thickness, puts one long face exactly on the line that starts at the apex.
BoxDef Wall(const Vector3& apex, const Vector3& along, float length) {
    Vector3 inner = math::Normalized(Vector3(-along.z, 0, along.x));
    float yaw = std::atan2(along.x, along.z) * math::Rad2Deg;
    return {apex + along * (length * 0.5f) - inner * 0.1f + Vector3(0, 1.5f, 0), {0.2f, 3, length}, math::Euler(0, yaw, 0)};
}

std::vector<Scene> Scenes() {
    std::vector<Scene> scenes;
    float r = kRadius;
    scenes.push_back({"inside corner", {Floor(), {{2.25f, 1.5f, 0}, {0.5f, 3, 10}}, {{0, 1.5f, 2.25f}, {10, 3, 0.5f}}},
                      {0, 0, 0}, math::Normalized(Vector3(1, 0, 1.3f)) * 10.0f, 10, 0, -50, -1, false, -1,
                      [](const Vector3& c) { return c.x > 2 || c.z > 2; }});
    // The walls meet at z = 6, each 25 degrees off the z axis. The second wall starts at its far
    // end and runs back to the apex, which puts its thickness on the same side of the funnel as
    // the first's. The third wall closes the funnel with its near face at z = 4.5, so the wrong
    // side begins there instead of at 6.
    for (int walls : {2, 3}) {
        float half = 25 * math::Deg2Rad;
        Vector3 apex(0, 0, 6), left(-std::sin(half), 0, -std::cos(half)), right(std::sin(half), 0, -std::cos(half));
        Scene s{walls == 2 ? "2-wall funnel" : "3-wall funnel", {Floor(), Wall(apex, right, 8), Wall(apex + left * 8.0f, -left, 8)},
                {0.3f, 0, 0}, {0, 0, 10}, 10};
        if (walls == 3) s.boxes.push_back({{0, 1.5f, 4.6f}, {4, 3, 0.2f}});
        s.wrongSide = [walls](const Vector3& c) { return c.z > (walls == 3 ? 4.5f : 6.0f) || std::abs(c.x) > 3.5f; };
        scenes.push_back(s);
    }
    {
        Scene s{"4-wall hopper", {{{0, -10.5f, 0}, {40, 1, 40}}}, {0.2f, 3, 0.1f}, Vector3(1, 0, 1) * 5.0f, 10};
        float tilt = 60 * math::Deg2Rad;
        // Four plates tilted 60 degrees leave a square hole 0.5 m wide at y = 0, too narrow for
        // the 0.8 m capsule. Wedged there, its centre stays near y = 0.87, so a centre below -0.5
        // has slipped through.
        for (Vector3 out : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
            Vector3 slope = out * std::cos(tilt) + math::Up * std::sin(tilt);
            Vector3 normal = -out * std::sin(tilt) + math::Up * std::cos(tilt);
            s.boxes.push_back({out * 0.25f + slope * 2.0f - normal * 0.1f, {4, 0.2f, 4}, math::FromToRotation(math::Up, normal)});
        }
        s.wrongSide = [](const Vector3& c) { return c.y < -0.5f; };
        scenes.push_back(s);
    }
    // At 30 fps one step is 1 m, twenty times the wall's thickness, so a move that tested only its
    // end position would pass through.
    scenes.push_back({"30 m/s into a 5 cm wall", {Floor(), {{0, 1.5f, 5}, {10, 3, 0.05f}}}, {0, 0, 0}, {0, 0, 30}, 3,
                      0, -50, -1, false, -1, [](const Vector3& c) { return c.z > 5; }});
    // Starts at terminal speed: 1.67 m per step at 30 fps against a 1 cm plate. Feet below the
    // plate's middle count as through.
    scenes.push_back({"terminal fall onto 1 cm", {{{0, -0.005f, 0}, {4, 0.01f, 4}}}, {0, 40, 0}, {}, 4, -50, -50, -1,
                      false, -1, [](const Vector3& c) { return c.y - kHeight / 2 < -0.005f; }});
    // The -1000 limit is never reached. Falling 200 m at 20 m/s² ends near 89 m/s after about 4.5
    // s, within the 6 s run.
    scenes.push_back({"200 m fall onto 0.1 m", {{{0, -0.05f, 0}, {4, 0.1f, 4}}}, {0, 200, 0}, {}, 6, 0, -1000, -1, false,
                      -1, [](const Vector3& c) { return c.y - kHeight / 2 < -0.05f; }});
    scenes.push_back({"slide along a wall", {Floor(), {{2.25f, 1.5f, 0}, {0.5f, 3, 400}}}, {1.5f, 0, 0},
                      math::Normalized(Vector3(1, 0, 1)) * 8.0f, 4, 0, -50, -1, true, -1,
                      [](const Vector3& c) { return c.x > 2; }});
    // The ramp's top face passes through the origin and rises towards +z, and the flat run-up ends
    // at z = 0. Progress is demanded up to 40 degrees, just under the 45 degree limit given to
    // Bullet. On the run-up the centre is near y = 0.9, so the height test limits failures to a
    // capsule that has sunk.
    for (int degrees = 10; degrees <= 80; degrees += 10) {
        float a = degrees * math::Deg2Rad;
        Vector3 n(0, std::cos(a), -std::sin(a));
        scenes.push_back({std::to_string(degrees) + " degree ramp",
                          {{-n * 0.5f, {20, 1, 60}, math::FromToRotation(math::Up, n)}, {{0, -0.5f, -10}, {20, 1, 20}}},
                          {0, 0.01f, -2}, {0, 0, 5}, 4, 0, -50, -1, degrees <= 40, -1,
                          [n, r](const Vector3& c) { return glm::dot(c, n) < r - 0.05f && c.y < 0.5f; }});
    }
    // A 25 cm step is under the 30 cm step offset and must be climbed, while 50 cm is over it. In
    // the third case a wall stands 5 cm behind the edge, leaving no room to stand, so no progress
    // is expected. The z < 11 bound is the far end of the 10 m tread.
    for (auto [h, tread, open] : {std::tuple{0.25f, 10.0f, true}, {0.5f, 10.0f, false}, {0.25f, 0.05f, false}}) {
        Scene s{std::to_string(int(h * 100)) + " cm step, " + std::to_string(int(tread * 100)) + " cm tread",
                {Floor(), {{0, h * 0.5f, 1 + tread * 0.5f}, {6, h, tread}}}, {0, 0, 0}, {0, 0, 2}, 3};
        if (tread < 1) s.boxes.push_back({{0, 2, 1 + tread + 0.5f}, {6, 4, 1}});
        s.expectProgress = open;
        s.wrongSide = [h](const Vector3& c) { return c.z > 1 && c.y - kHeight / 2 < h - 0.05f && c.z < 11; };
        scenes.push_back(s);
    }
    {
        Scene s{"slow stairway", {Floor()}, {0, 0, 0}, {0, 0, 0.8f}, 8};
        // Each box is 20 m deep, so its front face lies at z = 1.15 + 0.3i: risers of 25 cm and
        // treads of 30 cm, shorter than the capsule is wide.
        for (int i = 0; i < 6; ++i) s.boxes.push_back({{0, 0.125f + 0.25f * i, 1.15f + 0.3f * i + 10}, {4, 0.25f, 20}});
        s.expectProgress = true;
        s.wrongSide = [](const Vector3&) { return false; };
        scenes.push_back(s);
    }
    // Starts 0.6 m down in the floor, 0.15 m into one wall, then 0.2 m into both walls. The three
    // share a name and stand next to each other, which lets main merge them into one row.
    for (Vector3 feet : {Vector3(0, -0.6f, 0), Vector3(1.75f, 0, 0), Vector3(1.8f, 0, 1.8f)}) {
        scenes.push_back({"spawned inside", {Floor(), {{2.25f, 1.5f, 0}, {0.5f, 3, 10}}, {{0, 1.5f, 2.25f}, {10, 3, 0.5f}}},
                          feet, {}, 1, 0, -50, -1, false, 5, [](const Vector3& c) { return c.y - kHeight / 2 < -0.3f; }});
    }
    // The underside is at 2.5 m, 0.7 m above the head, while a free jump at 10 m/s would rise
    // about 2.5 m.
    scenes.push_back({"jump into a ceiling", {Floor(), {{0, 3, 0}, {10, 1, 10}}}, {0, 0, 0}, {}, 3, 0, -50, 5, false, -1,
                      [](const Vector3& c) { return c.y + kHeight / 2 > 2.5f + 0.01f; }});
    return scenes;
}

// The scene's geometry as our world, also used to measure either controller's penetration.
struct Geometry {
    CollisionWorld world;
    // Entry i belongs to box i of the scene, which BulletDriver relies on. The pointers keep each
    // shape's address fixed while the vector grows.
    std::vector<std::unique_ptr<CollisionShape>> shapes;
    Geometry(const Scene& scene, bool meshes) {
        for (const auto& b : scene.boxes) {
            if (meshes) {
                std::vector<Vector3> corners;
                // Bits 0, 1 and 2 of the index choose the positive side in x, y and z, so corner 5
                // is (+x, -y, +z). The triangle list depends on this numbering and winds each
                // triangle counter-clockwise seen from outside.
                for (int i = 0; i < 8; ++i)
                    corners.push_back(Vector3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f) * b.size);
                shapes.push_back(CollisionShape::Mesh(corners, {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                                                 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5}));
            } else {
                shapes.push_back(CollisionShape::Box(b.size * 0.5f));
            }
            world.Add(*shapes.back(), Pose{b.centre, b.rotation}, BodyDesc{});
        }
    }
    // Overlap shows as a negative contact distance, so the result is the deepest overlap, or 0
    // with no contact.
    float Penetration(const CollisionShape& capsule, const Vector3& centre) const {
        std::vector<Contact> contacts;
        world.Contacts(capsule, Pose{centre}, QueryFilter{}, contacts);
        float depth = 0;
        for (const auto& c : contacts) depth = std::max(depth, -c.distance);
        return depth;
    }
};

class Driver {
public:
    virtual ~Driver() = default;
    // The walk is a horizontal velocity in m/s, not a displacement; each driver scales it by dt
    // itself.
    virtual void Frame(const Vector3& walk, float dt, bool jump) = 0;
    virtual Vector3 Centre() const = 0;
};

class OurDriver : public Driver {
public:
    OurDriver(const Geometry& g, const Scene& s) : geometry(g), capsule(g.world, Settings()) {
        capsule.SetPosition(s.feet + Vector3(0, kHeight / 2, 0));
        vy = s.startVy;
        terminal = s.terminal;
    }
    // Static because the constructor calls it while the members are still being initialised.
    static CapsuleSettings Settings() {
        CapsuleSettings c;
        c.radius = kRadius;
        c.height = kHeight;
        c.skinWidth = kSkin;
        c.stepOffset = kStep;
        return c;
    }
    void Frame(const Vector3& walk, float dt, bool jump) override {
        // The player's ground probe: a sphere cast down from just above the feet.
        Vector3 feet = capsule.Position() - Vector3(0, kHeight / 2, 0);
        WorldHit hit;
        // The sphere's lowest point starts 0.14 m above the feet and ends 0.16 m below them. The
        // result steers nothing here; the cast is made so that its cost counts in the step, and
        // DoNotOptimize keeps it from being dropped.
        bool ground = geometry.world.SphereCast(feet + Vector3(0, kRadius + 0.1f, 0), kRadius * 0.9f, math::Down, 0.3f,
                                                QueryFilter{}, hit);
        benchmark::DoNotOptimize(ground);
        if (jump) vy = 10;
        // Gravity acts after the jump is set, so a jump at 60 fps starts at 10 - 0.33 = 9.67 m/s.
        // Both limits are negative, so max caps the fall.
        vy = std::max(vy - kGravity * dt, terminal);
        capsule.Move(Vector3(walk.x, vy, walk.z) * dt);
        // A small downward speed keeps the next move pressing on the ground and stops fall speed
        // building up. The vy < 0 test spares a jump that is just leaving the ground.
        if (capsule.IsGrounded() && vy < 0) vy = -1;
    }
    Vector3 Centre() const override { return capsule.Position(); }

private:
    const Geometry& geometry;
    KinematicCapsule capsule;
    float vy = 0, terminal = -50;
};

class BulletDriver : public Driver {
public:
    BulletDriver(const Geometry& g, const Scene& s) : geometry(g) {
        // Must come before the ghost is added: Bullet fills a ghost object's own list of overlaps
        // through this callback, and the controller sweeps against that list.
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostCallback);
        for (size_t i = 0; i < s.boxes.size(); ++i) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(g.shapes[i]->Native());
            const auto& b = s.boxes[i];
            // btQuaternion takes w last, unlike BoxDef's quaternion.
            object->setWorldTransform(btTransform(btQuaternion(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w),
                                                  btVector3(b.centre.x, b.centre.y, b.centre.z)));
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            statics.push_back(std::move(object));
        }
        Vector3 c = s.feet + Vector3(0, kHeight / 2, 0);
        ghost.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z)));
        ghost.setCollisionShape(&shape);
        ghost.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
        // A pair is kept only if both sides' masks accept it. The statics accept everything but
        // other statics, and the ghost accepts statics.
        world.addCollisionObject(&ghost, btBroadphaseProxy::CharacterFilter,
                                 btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
        controller = std::make_unique<btKinematicCharacterController>(&ghost, &shape, kStep, btVector3(0, 1, 0));
        controller->setGravity(btVector3(0, -kGravity, 0));
        controller->setMaxSlope(45 * math::Deg2Rad);
        controller->setFallSpeed(-s.terminal);
        controller->setJumpSpeed(10);
        if (s.startVy != 0) controller->setLinearVelocity(btVector3(0, s.startVy, 0));
    }
    // Bullet's world holds raw pointers, and the ghost and the statics are destroyed before it, so
    // they are taken out while everything is still alive.
    ~BulletDriver() override {
        world.removeCollisionObject(&ghost);
        for (auto& o : statics) world.removeCollisionObject(o.get());
    }
    void Frame(const Vector3& walk, float dt, bool jump) override {
        if (jump) controller->jump(btVector3(0, 10, 0));
        // Bullet takes the walk as a displacement per step, hence the dt. The vertical speed is
        // kept by the controller itself.
        controller->setWalkDirection(btVector3(walk.x, 0, walk.z) * dt);
        controller->updateAction(&world, dt);
        benchmark::DoNotOptimize(controller->onGround());
    }
    Vector3 Centre() const override {
        const btVector3& o = ghost.getWorldTransform().getOrigin();
        return {float(o.x()), float(o.y()), float(o.z())};
    }

private:
    const Geometry& geometry;
    // The order of these members matters: the dispatcher needs the configuration, the broadphase
    // the pair cache, and the world all three objects it is given.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btHashedOverlappingPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btGhostPairCallback ghostCallback;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    // Bullet's capsule height is the cylinder alone, without the caps: 1.8 - 0.8 = 1.0 m.
    btCapsuleShape shape{kRadius, kHeight - 2 * kRadius};
    btPairCachingGhostObject ghost;
    std::unique_ptr<btKinematicCharacterController> controller;
};

struct Quality {
    // Tunnels are counted once per run, the other figures per frame.
    int stuck = 0, tunnels = 0, penetrations = 0, frames = 0;
    double seconds = 0;
};

// Runs one scene at one frame time and adds to q, so several runs can share a Quality. Without
// measure, the checks are skipped and only time and frames are gathered.
template <class D>
void RunScene(const Scene& scene, bool meshes, float dt, Quality& q, bool measure) {
    Geometry geometry(scene, meshes);
    D driver(geometry, scene);
    auto probe = CollisionShape::Capsule(kRadius, kHeight);
    // The added half rounds to the nearest frame, since the float division can land just below a
    // whole number.
    int frames = int(scene.seconds / dt + 0.5f);
    bool tunnelled = false;
    Vector3 last = driver.Centre();
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        driver.Frame(scene.walk, dt, i == scene.jumpFrame);
        q.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++q.frames;
        if (!measure) continue;
        Vector3 c = driver.Centre();
        float depth = geometry.Penetration(*probe, c);
        bool spawning = scene.freeAfter >= 0 && i < scene.freeAfter;
        // Resting within the skin is normal, so only overlap beyond it plus 1 mm counts. Frames
        // before freeAfter are exempt here; from then on, overlap over 1 mm also counts as stuck.
        if (!spawning && depth > kSkin + 0.001f) ++q.penetrations;
        if (scene.freeAfter >= 0 && i >= scene.freeAfter && depth > 0.001f) ++q.stuck;
        if (scene.expectProgress) {
            Vector3 moved = c - last;
            float along = glm::dot(Vector3(moved.x, 0, moved.z), math::Normalized(scene.walk));
            // Stuck means under a tenth of the full speed along the input. Sliding on a wall at 45
            // degrees still keeps half: at 8 m/s and 60 fps that is 67 mm a frame against a
            // threshold of 13 mm.
            if (along < 0.1f * math::Magnitude(scene.walk) * dt) ++q.stuck;
        }
        if (scene.wrongSide && scene.wrongSide(c)) tunnelled = true;
        last = c;
    }
    if (tunnelled) ++q.tunnels;
}

constexpr float kFrameTimes[] = {1.0f / 30, 1.0f / 60, 1.0f / 144};

// Runs the scenes as boxes and then as meshes at each frame time and sums the figures. Printing
// names just the runs with a failure.
template <class D>
Quality RunAll(bool measure, bool print) {
    Quality total;
    for (bool meshes : {false, true})
    for (const auto& scene : Scenes())
        for (float dt : kFrameTimes) {
            Quality q;
            RunScene<D>(scene, meshes, dt, q, measure);
            if (print && (q.stuck || q.tunnels || q.penetrations))
                std::printf("    %-28s %-6s %3d fps: stuck %d, tunnel %d, penetrating %d\n", scene.name.c_str(),
                            meshes ? "meshes" : "boxes", int(std::lround(1 / dt)), q.stuck, q.tunnels, q.penetrations);
            total.stuck += q.stuck;
            total.tunnels += q.tunnels;
            total.penetrations += q.penetrations;
            total.frames += q.frames;
            total.seconds += q.seconds;
        }
    return total;
}

// The benchmark's own time also covers building the scenes and their worlds, unlike Quality's
// seconds, which cover the driver's frame alone. Items are controller steps.
void BM_OurControllerStep(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) frames += RunAll<OurDriver>(false, false).frames;
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_OurControllerStep)->Unit(benchmark::kMillisecond);

void BM_BulletControllerStep(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) frames += RunAll<BulletDriver>(false, false).frames;
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_BulletControllerStep)->Unit(benchmark::kMillisecond);

} // namespace

// The benchmark flags are parsed only near the end, so a filter does not skip the quality figures
// or the paired table.
int main(int argc, char** argv) {
    std::printf("Robustness scenes at 30, 60 and 144 fps, of boxes and of meshes (%zu scenes):\n", Scenes().size());
    std::printf("  ours:\n");
    Quality ours = RunAll<OurDriver>(true, true);
    std::printf("  total: stuck frames %d, tunnels %d, penetrating frames %d (of %d frames)\n", ours.stuck,
                ours.tunnels, ours.penetrations, ours.frames);
    std::printf("  Bullet btKinematicCharacterController:\n");
    Quality bullet = RunAll<BulletDriver>(true, true);
    std::printf("  total: stuck frames %d, tunnels %d, penetrating frames %d (of %d frames)\n", bullet.stuck,
                bullet.tunnels, bullet.penetrations, bullet.frames);
    // Paired: each scene runs with ours and then Bullet's in the same round, and each keeps its
    // best round, so that load on the machine weighs on both alike.
    std::vector<Scene> scenes = Scenes();
    // Slot scene * 2 holds boxes and the next one meshes; each pair is ours, then Bullet's. The
    // huge start value loses to the first real time.
    std::vector<std::array<double, 2>> best(scenes.size() * 2, {1e9, 1e9});
    std::vector<int> frames(scenes.size() * 2, 0);
    for (int round = 0; round < 5; ++round)
        for (bool meshes : {false, true})
            for (size_t i = 0; i < scenes.size(); ++i) {
                Quality a, b;
                for (float dt : kFrameTimes) {
                    RunScene<OurDriver>(scenes[i], meshes, dt, a, false);
                    RunScene<BulletDriver>(scenes[i], meshes, dt, b, false);
                }
                // One round's time is the sum over the three frame times. The frame count depends
                // only on the scene's length and dt, so it is the same in each round and for both
                // controllers.
                size_t k = i * 2 + (meshes ? 1 : 0);
                best[k] = {std::min(best[k][0], a.seconds), std::min(best[k][1], b.seconds)};
                frames[k] = a.frames;
            }
    std::printf("Time per controller step by scene, us (best of 5 paired rounds, 30, 60 and 144 fps together):\n");
    std::printf("  %-28s %23s   %23s\n", "", "boxes: ours Bullet ratio", "meshes: ours Bullet ratio");
    double total[2] = {0, 0};
    int totalFrames = 0;
    for (size_t i = 0; i < scenes.size(); ++i) {
        // A scene named like the one before it was already summed into that row by the loop below,
        // so scenes sharing a name must stay adjacent.
        if (i > 0 && scenes[i].name == scenes[i - 1].name) continue;
        // Ordered as boxes ours, boxes Bullet, meshes ours, meshes Bullet.
        std::array<double, 4> sum{};
        std::array<int, 2> count{};
        for (size_t j = i; j < scenes.size() && scenes[j].name == scenes[i].name; ++j)
            for (int m = 0; m < 2; ++m) {
                sum[m * 2] += best[j * 2 + m][0];
                sum[m * 2 + 1] += best[j * 2 + m][1];
                count[m] += frames[j * 2 + m];
            }
        std::printf("  %-28s", scenes[i].name.c_str());
        // Seconds over steps, in microseconds. A ratio under 1 means ours is faster.
        for (int m = 0; m < 2; ++m)
            std::printf(" %7.2f %7.2f %7.2f  ", sum[m * 2] / count[m] * 1e6, sum[m * 2 + 1] / count[m] * 1e6,
                        sum[m * 2] / sum[m * 2 + 1]);
        std::printf("\n");
        // Adding raw seconds and dividing by all the steps at the end weights each scene by its
        // number of frames, so long scenes count for more.
        total[0] += sum[0] + sum[2];
        total[1] += sum[1] + sum[3];
        totalFrames += count[0] + count[1];
    }
    std::printf("Time per controller step, all scenes: ours %.2f us, Bullet %.2f us, ours/Bullet %.2f\n\n",
                total[0] / totalFrames * 1e6, total[1] / totalFrames * 1e6, total[0] / total[1]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
