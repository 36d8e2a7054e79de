/*
 * Records lifecycle calls of scene components, so that a test can compare their order across nodes
 * with one string. All probes append to the same diary, and TakeDiary empties it as it reads, so
 * each check sees only what came since the last one. ProbeTest registers the component in its
 * constructor, before a test builds content that names it.
 */
#pragma once

#include "engine/base/Action.h"
#include "engine/base/PerRun.h"
#include "engine/data/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/EngineTest.h"

namespace engine {

// Writes each call that it gets into one shared diary, as "node:call".
class Probe : public Component {
public:
    enum class Mood { CALM, VERY_ANGRY };

    struct Link {
        Ref<Node> node;

        void Bind(Fields& fields) { fields.Required("node", node); }
    };

    static std::string TakeDiary() { return std::exchange(*diary, ""); }

    void Bind(Fields& fields) override {
        fields.Optional("count", count);
        fields.Optional("mood", mood);
        fields.Optional("peer", peer);
        fields.Optional("links", links);
    }

    void Note(std::string_view call) { *diary += fmt::format("{}:{} ", Owner().Name(), call); }

    int count = 0;
    Mood mood = Mood::CALM;
    Ref<Probe> peer;
    std::vector<Link> links;
    Action onUpdate;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    void Update() override {
        // Noted before the callback runs, because that callback may destroy this node: the update
        // then still stands ahead of the disable and destroy.
        Note("update");
        Call(onUpdate);
    }

    static inline PerRun<std::string> diary;
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { ComponentRegistry::Add<Probe>(); }

    static Probe& ProbeOn(Node& root, std::string_view name) {
        return root.FindDescendant(name)->Require<Probe>();
    }
};

} // namespace engine
