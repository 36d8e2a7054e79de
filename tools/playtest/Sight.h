#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class Node;
class Text;
} // namespace engine

namespace tools {

// What a player could see and press at this moment, worked out without drawing. It holds until the next
// frame. Whatever lies under a blocking image that is not clear, such as a popup's dimmer, is out of sight.
class Sight {
public:
    // A model that must be seen whole and clear of the interface: the enemy of a fight, the robot in a
    // menu. The props are the models that may stand before it, such as the loot boxes.
    struct Figure {
        engine::Node* node;
        std::string name;
    };
    struct Stage {
        std::vector<Figure> figures;
        std::vector<engine::Node*> props;
    };

    struct Label {
        const engine::Text* text;
        std::string words;
        engine::Rect box; // On the screen.
    };

    struct Pressable {
        const engine::Node* node;
        engine::Vec2 point;
    };

    explicit Sight(Stage stage = {});

    // In drawing order.
    const std::vector<Label>& Labels() const { return labels; }
    std::vector<std::string> Texts() const;
    // The interactable buttons and the text fields that a press can reach.
    std::vector<Pressable> Pressables() const;
    // One line for each fault of the layout: a text that leaves its box, is cut by a side of the screen, is
    // too small, holds a stray mark, overlaps another or a bar, or is partly covered; a picture over a bar; a
    // touch target too small for a finger; a list row cut by the edge of its list or by what lies over it;
    // a figure that leaves the screen or is hidden behind the interface or a prop, or whose head is.
    std::vector<std::string> Misfits() const;

    // The active nodes with that name, at that path ("a/b" is any b below an a), or showing that text.
    std::vector<const engine::Node*> Find(std::string_view target) const;
    bool Sees(const engine::Node& node) const;
    // A point where a press reaches the node. Throws PlaytestError, with the reason, when there is none.
    engine::Vec2 Reach(const engine::Node& node) const;

private:
    // Of a node under a canvas.
    struct Standing {
        int canvasOrder = 0;
        int layer = 0;
        size_t index = 0;
        engine::Rect window; // What the masks above it leave of the screen.

        bool IsOver(const Standing& other) const;
    };

    void Survey(const engine::Node& node, std::optional<Standing> inherited);
    void NoteLabel(const engine::Text& text);

    void CheckLabel(const Label& label, std::vector<std::string>& lines) const;
    void CheckBars(std::vector<std::string>& lines) const;
    void CheckTargets(std::vector<std::string>& lines) const;
    void CheckRows(std::vector<std::string>& lines) const;
    void CheckFigure(const Figure& figure, std::vector<std::string>& lines) const;
    const engine::Node* HiderAt(const engine::Node& node, engine::Vec2 point, bool panelsOnly = false) const;

    // The whole box on the screen, and the part of it that masks and the screen leave.
    std::optional<engine::Rect> Projected(const engine::Node& node, const engine::Rect& rect) const;
    std::optional<engine::Rect> OnScreen(const engine::Node& node, const engine::Rect& rect) const;
    std::vector<engine::Vec2> Samples(const engine::Node& node, const engine::Rect& rect) const;
    const engine::Node* CoverAt(const engine::Node& node, engine::Vec2 point) const;
    bool Sees(const engine::Node& node, const engine::Rect& rect) const;
    bool HidesAt(const engine::Node& cover, const engine::Node& node, engine::Vec2 point) const;
    std::optional<engine::Vec2> TryReach(const engine::Node& node) const;

    Stage stage;
    std::vector<const engine::Node*> nodes;
    std::unordered_map<const engine::Node*, Standing> standings;
    std::vector<Label> labels;
    // The pictures that hide what lies under them, with what of them is on the screen, in drawing order.
    std::vector<std::pair<const engine::Node*, engine::Rect>> hidingPictures;
    // A dimmer or a wall lies over the world, so that no figure is on show.
    bool hasBackdrop = false;
};

} // namespace tools
