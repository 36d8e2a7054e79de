/*
 * Edits a string from input events and shows it in a label. A click starts the edit; from then on
 * Update() passes each event to Take(), which changes the text or the composition or ends the
 * edit. Such changes end in Show(), which sets label, placeholder and caret from `text`,
 * `composition` and `editing`, so these must be up to date before it is called.
 */
#include "engine/ui/TextField.h"

#include "engine/data/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerHit.h"
#include "engine/ui/Projection.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

constexpr double BLINK_PERIOD = 1;
constexpr double BLINK_SHOWN = 0.6;

} // namespace

void TextField::Bind(Fields& fields) {
    fields.Required("label", label);
    fields.Optional("placeholder", placeholder);
    fields.Optional("caret", caret);
    fields.Optional("text", text);
    fields.Optional("limit", limit);
}

void TextField::SetText(std::string newText) {
    text = std::move(newText);
    Show();
}

void TextField::OnClick() {
    if (!std::exchange(editing, true)) {
        Device::BeginTextEntry(ScreenBounds(Owner(), Owner().LocalRect()));
        Show();
        Call(onSelect);
    }
}

void TextField::Update() {
    for (const InputEvent& event : Input::Events()) {
        // Tested for each event, as one of them may end the edit; those after it are then left
        // alone.
        if (editing) {
            Take(event);
        }
    }
    if (editing && caret) {
        caret->SetActive(std::fmod(Time::Real() - blinkStart, BLINK_PERIOD) < BLINK_SHOWN);
    }
}

void TextField::EndEdit() {
    if (std::exchange(editing, false)) {
        Device::EndTextEntry();
        composition.clear();
        Show();
        Call(onEndEdit);
    }
}

void TextField::Take(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // While the input method composes, the keys are its own.
    const bool isKey = event.kind == Kind::KEY_DOWN && composition.empty();
    if (event.kind == Kind::TEXT) {
        // Cleared before Append() shows the field, or the composed letters would appear beside the
        // committed ones.
        composition.clear();
        Append(event.text);
    } else if (event.kind == Kind::COMPOSITION) {
        composition = event.text;
        Show();
    } else if (isKey && event.key == Key::BACKSPACE) {
        EraseLast();
    } else if ((isKey && (event.key == Key::ENTER || event.key == Key::BACK)) ||
               (event.kind == Kind::POINTER_DOWN && PointerHit::At(event.position).handler != this)) {
        EndEdit();
    }
}

void TextField::Append(std::string_view typed) {
    std::u32string codes = DecodeUtf8(text);
    for (const char32_t code : DecodeUtf8(typed)) {
        // Drops line breaks, tabs and other control characters below the blank. The limit counts
        // code points, not bytes, and holds for typing alone: SetText() does not apply it.
        if (code >= ' ' && std::ssize(codes) < limit) {
            codes += code;
        }
    }
    SetText(EncodeUtf8(codes));
}

void TextField::EraseLast() {
    const std::u32string codes = DecodeUtf8(text);
    // On an empty text the size less 1 wraps to the largest value, which substr() cuts back to
    // nothing.
    SetText(EncodeUtf8(codes.substr(0, codes.size() - 1)));
}

// A line that is too long shows its end, which is where the typing goes on.
void TextField::Show() {
    if (!label) {
        return;
    }
    const std::string shown = text + composition;
    // Comes before the text is set, so that a typed tag is measured and shown as plain letters.
    label->SetRich(false);
    label->SetTextShortened(shown, Text::Cut::START);
    if (placeholder) {
        placeholder->SetActive(shown.empty() && !editing);
    }
    if (caret) {
        caret->SetActive(editing);
        caret->SetLocalPosition(Vec3(label->Extent().PointAt({1, 0.5f}), 0));
        // Restarts the blink, so the caret stays visible while the player types: 0.7 after a
        // change it is hidden, at 1.2 shown again.
        blinkStart = Time::Real();
    }
}

} // namespace engine
