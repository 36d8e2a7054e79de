/*
 * Turns the pointer's state in a frame into calls on what a press has reached. Press makes the hit
 * test and stores handler, area and scroller; Hold and Release work on these, so a drag stays with
 * its receivers wherever the pointer goes. Callbacks may disable or destroy a receiver, so
 * liveness is tested again between them. Those of areas and handlers run inside Guard, with the
 * receiver's description at hand.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/base/Guard.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputArea.h"
#include "engine/ui/PointerHit.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// How far a press moves before it scrolls instead of clicking, as a share of the screen's height.
constexpr float SCROLL_THRESHOLD = 0.01f;

PerRun<PointerRouter> router;

template <class Work>
void Tell(const Component& receiver, Work&& work) {
    Guard(work, [&] { return receiver.Describe(); });
}

ScrollView* ScrollerOf(const PointerHit& hit) {
    ScrollView* scroller = hit.element ? hit.element->GetInParents<ScrollView>() : nullptr;
    // If the scroll view that was found is not live, no further ancestor is tried.
    return scroller && scroller->IsLive() ? scroller : nullptr;
}

void TurnWheel() {
    for (const InputEvent& event : Input::Events()) {
        if (event.kind != InputEvent::Kind::WHEEL) {
            continue;
        }
        // The wheel has a hit test of its own and does not depend on a press.
        if (ScrollView* scroller = ScrollerOf(PointerHit::At(Input::PointerPosition()))) {
            scroller->TurnWheel(event.wheel);
        }
    }
}

} // namespace

void PointerRouter::Route() {
    const Vec2 position = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        router->Press(position);
    } else if (Input::WasPointerReleased()) {
        router->Release(position);
    } else if (Input::IsPointerHeld()) {
        router->Hold(position);
    }
    TurnWheel();
}

// Both tests are made before anyone is told, since a button may raise a blocking area as it is pressed.
void PointerRouter::Press(Vec2 position) {
    const PointerHit hit = PointerHit::At(position);
    handler = hit.handler;
    area = hit.area;
    scroller = ScrollerOf(hit);
    pressPosition = position;
    scrolling = false;

    // A view that is still coasting stops under the press, even if no scroll follows.
    if (scroller) {
        scroller->StopMovement();
    }
    if (area) {
        Tell(*area, [&] { Call(area->onDown); });
    }
    // The area's callback may have disabled or destroyed the handler.
    if (handler && handler->IsLive()) {
        Tell(*handler, [&] { handler->OnPointerDown(position); });
    }
}

void PointerRouter::Hold(Vec2 position) {
    if (area && area->IsLive() && !Scene::IsSuspended(area->Owner())) {
        Tell(*area, [&] { Call(area->onDrag); });
    }
    if (!scroller || !scroller->IsLive() || Scene::IsSuspended(scroller->Owner())) {
        return;
    }
    // Only vertical movement counts: on a screen 1000 pixels high, more than 10 pixels start the
    // scroll.
    if (!scrolling && std::abs(position.y - pressPosition.y) > SCROLL_THRESHOLD * Screen::Height()) {
        scrolling = true;
        // Begins where the press was, so the content also makes up the distance of the threshold.
        // The handler then hears its release without a click, and is forgotten, so Release cannot
        // click it either.
        scroller->BeginDrag(pressPosition);
        LetGoOfHandler(position, false);
    }
    // The handler's callback may have destroyed the scroll view.
    if (scrolling && scroller) {
        scroller->Drag(position);
    }
}

void PointerRouter::Release(Vec2 position) {
    // Decided before any callback runs, as those may move or cover the element.
    const bool clicks = handler && PointerHit::At(position).handler == handler;
    if (const Ref<ScrollView> dragged = std::exchange(scroller, nullptr)) {
        dragged->EndDrag();
    }
    // Asks less than onDrag does: an active node is enough, even a suspended one, so that an area
    // can end the drag it began. The member is emptied before the call.
    if (const Ref<InputArea> captor = std::exchange(area, nullptr); captor && captor->Owner().IsActive()) {
        Tell(*captor, [&] { Call(captor->onUp); });
    }
    LetGoOfHandler(position, clicks);
}

void PointerRouter::LetGoOfHandler(Vec2 position, bool clicks) {
    const Ref<PointerHandler> pressed = std::exchange(handler, nullptr);
    if (pressed && pressed->IsLive()) {
        Tell(*pressed, [&] { pressed->OnPointerUp(position); });
    }
    // OnPointerUp may have ended the handler's life, so it is tested once more.
    if (clicks && pressed && pressed->IsLive()) {
        Tell(*pressed, [&] { pressed->OnClick(); });
    }
}

} // namespace engine
