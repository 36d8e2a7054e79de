#pragma once

#include <string>

#include "engine/base/Action.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Text;
struct InputEvent;

// One line that the player types, through an input method too. A click begins the edit; the enter key, the
// back key, a press elsewhere or hiding the field ends it.
class TextField : public PointerHandler {
public:
    void Bind(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    bool IsEditing() const { return editing; }

    void OnClick() override;

    Action onSelect;
    Action onEndEdit;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEdit(); }
    void Update() override;

    void EndEdit();
    void Take(const InputEvent& event);
    void Append(std::string_view typed);
    void EraseLast();
    void Show();

    Ref<Text> label;
    Ref<Node> placeholder;
    Ref<Node> caret;
    std::string text;
    int limit = 100;

    std::string composition;
    bool editing = false;
    double blinkStart = 0;
};

} // namespace engine
