#pragma once

#include <optional>

#include "engine/ui/PointerHandler.h"

namespace engine {

// Moves its content up and down inside the content's parent: by dragging, with inertia, and by the wheel.
// The game may set the content's anchored position at any time. Disabled, it does not scroll.
class ScrollView : public PointerHandler {
public:
    void Bind(Fields& fields) override;

    Node* Content() const { return content; }
    void SetContent(Node* newContent);

    // Elastic ends give way and spring back; the others are hard.
    void SetElastic(bool isElastic) { elastic = isElastic; }
    void StopMovement() { velocity = 0; }

    void BeginDrag(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void EndDrag() { grip.reset(); }
    void TurnWheel(float notches);

private:
    void OnDisable() override;
    void LateUpdate() override;

    void Coast(float step);
    float Position() const;
    void SetPosition(float y);
    // How far `y` lies beyond the nearer end; 0 between the ends.
    float Overshoot(float y) const;
    float HeightInWindow(Vec2 screenPoint) const;

    Ref<Node> content;
    float extra = 0;
    bool elastic = true;

    std::optional<float> grip; // While dragging: the content's position less the pointer's.
    float velocity = 0;
};

} // namespace engine
