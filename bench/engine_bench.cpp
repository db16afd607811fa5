// One headless frame (update, routines, physics and trigger dispatch) of a stress scene:
// 150 dynamic bugs bouncing about the field and a kinematic polygon tongue stretching in and
// out through them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace {

using engine::Vec2;

constexpr int kBugs = 150;

// Turns back at the field's edges, as the game's bugs do by choosing new directions.
struct Bounce : engine::Component {
    engine::RigidBody* body = nullptr;
    int hits = 0;
    void Start() override {
        body = GetComponent<engine::RigidBody>();
        body->SetVelocity({GameplayRandom().RandomReal(-5, 5), GameplayRandom().RandomReal(-5, 5)});
    }
    void Update() override {
        const Vec2 p = body->Position();
        Vec2 v = body->Velocity();
        if ((p.x < 0 && v.x < 0) || (p.x > 18 && v.x > 0)) v.x = -v.x;
        if ((p.y < 1 && v.y < 0) || (p.y > 10 && v.y > 0)) v.y = -v.y;
        body->SetVelocity(v);
    }
    void OnTriggerEnter(engine::Collider&) override { ++hits; }
};

// Stretches from 0 to 9 world units and back every two seconds, sweeping its aim.
struct Stretch : engine::Component {
    void Update() override {
        const double t = SceneTime();
        const float phase = static_cast<float>(std::fmod(t, 2.0));
        const float length = 9 * (phase < 1 ? phase : 2 - phase);
        transform().SetLocalScale({1, length, 1});
        transform().SetLocalRotation(static_cast<float>(60 * std::sin(t)));
    }
};

void BuildStress(engine::Scene& scene) {
    auto& tongue = scene.CreateEntity("Tongue");
    tongue.transform().SetPosition({9, 0.5f});
    tongue.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    tongue
        .AddComponent<engine::PolygonCollider>(
            std::vector<Vec2>{{-0.15f, 0}, {0.15f, 0}, {0.25f, 1}, {-0.25f, 1}})
        .SetTrigger(true);
    tongue.AddComponent<Stretch>();
    engine::Random& random = scene.engine().gameplayRandom();
    for (int i = 0; i < kBugs; ++i) {
        auto& bug = scene.CreateEntity("Bug");
        bug.transform().SetPosition({random.RandomReal(1, 17), random.RandomReal(3, 9)});
        bug.AddComponent<engine::RigidBody>();
        bug.AddComponent<engine::CircleCollider>(0.35f).SetFilter(
            engine::CollisionFilter::InGroup(-1));
        bug.AddComponent<Bounce>();
    }
}

void BM_StressFrame(benchmark::State& state) {
    engine::EngineConfig config;
    config.backend = engine::BackendKind::Headless;
    config.seed = 1;
    config.logToStderr = false;
    engine::SceneTable scenes;
    scenes.Add("Stress", BuildStress);
    engine::Engine engine(config, std::move(scenes));
    engine.StartScene("Stress");
    engine.RunFrames(60);  // past the first Start()s
    for (auto _ : state) engine.RunFrame();
    int hits = 0;
    for (const Bounce* b : engine.scene().FindObjectsOfType<Bounce>()) hits += b->hits;
    state.counters["hits"] = hits;
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
