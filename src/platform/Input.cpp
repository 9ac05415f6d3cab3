/*
 * Queues what the device reports and replays it in Dispatch, so that widget callbacks run at one
 * point of the frame. Pointer events go to the router, which finds the button under a position
 * through a DrawList and tracks one touch per pointer. A key whose button is reachable acts as a
 * touch on that button's centre. While a text input has the focus, keys go to it instead. A press
 * that a passing blocker covers may be kept, and ClickKept clicks its button once that can be
 * reached.
 */
#include "platform/Input.h"

#include <map>
#include <ranges>
#include <set>

#include "platform/DrawList.h"
#include "platform/Widgets.h"

// Turns pointers and keys into presses, releases, clicks and drags.
class TouchRouter {
public:
    // The scene may have changed since the list was made: by the frame, or by whatever the last event set off.
    void Forget() { list_.reset(); }

    void Press(int pointer, Vec2 at) {
        // Ends a touch that this pointer still holds, without a click, so that the old button's
        // holder count stays balanced.
        Release(pointer, std::nullopt);
        ButtonWidget* button = ButtonAt(at);
        if (button != TextInput::Focused() && TextInput::Focused()) {
            TextInput::DropFocus();
            Forget();
        }
        // A passing button gives way to one beneath that waits it out: that one is kept and no
        // touch begins. With none waiting, the passing button is pressed itself.
        if (!button || (button->passing && Keep(WaitingAt(List(), at)))) return;
        touches_[pointer] = {button, ScrollerOf(*button), at, at};
        // Counted before on_press, so that the callback finds the button held.
        ++button->holders_;
        Forget();
        button->on_press();
    }

    void Move(int pointer, Vec2 at) {
        const auto found = touches_.find(pointer);
        if (found == touches_.end() || !found->second.scroller) return;
        Touch& touch = found->second;
        // Until a drag begins `last` stays at the start, so no distance is lost: after moves to 3
        // and then 5 away, the first Drag gets all 5.
        if (!touch.dragging && (at - touch.start).Length() < kDragThreshold) return;
        Forget();
        // Happens once per touch: the button is let go as the drag begins, which is why Release
        // skips the count for a dragged touch.
        if (!std::exchange(touch.dragging, true) && touch.button) --touch.button->holders_;
        const Affine to_local = (WorldToScreen() * touch.scroller->GetNode().ToWorld()).Inverse();
        touch.scroller->Drag(to_local.Direction(at - std::exchange(touch.last, at)));
    }

    // Without a position nothing is clicked.
    void Release(int pointer, std::optional<Vec2> at) {
        // Taken out of the map before callbacks run, so that the same touch cannot be released
        // twice.
        const auto entry = touches_.extract(pointer);
        if (!entry) return;
        Forget();
        const Touch& touch = entry.mapped();
        if (touch.dragging && touch.scroller) touch.scroller->Release();
        if (!touch.button) return;
        if (!touch.dragging) --touch.button->holders_;
        touch.button->on_release();
        Forget();
        // on_release may have changed the scene, so the handle is tested again and the button must
        // still be on top at that place.
        if (at && !touch.dragging && touch.button && ButtonAt(*at) == touch.button) touch.button->Clicked();
    }

    void ReleaseAll() {
        while (!touches_.empty()) Release(touches_.begin()->first, std::nullopt);
    }

    void PressKey(Key key) {
        if (const auto at = PlaceOf(key)) return Press(PointerOf(key), *at);
        const DrawList& list = List();
        for (const auto& entry : list.Entries() | std::views::reverse) {
            auto* button = dynamic_cast<ButtonWidget*>(entry.drawable);
            if (!button || button->key != key) continue;
            // Keep resets the list that this loop walks, so the loop has to end right after it.
            if (WaitingAt(list, entry.ScreenRect(*button).Centre()) == button) Keep(button);
            return;
        }
    }

    // Once per frame, after the events.
    void ClickKept() {
        if (!kept_) return;
        if (!kept_->GetNode().IsShown()) return Drop();
        const DrawList& list = List();
        const auto entry = std::ranges::find(list.Entries(), kept_.Get(), &DrawList::Entry::drawable);
        // Still covered, so it stays kept and is tried again in the next frame.
        if (entry == list.Entries().end() || !list.IsReachable(*entry)) return;
        ButtonWidget& button = *kept_;
        // Dropped before the click, so that the callback finds the button no longer held and kept_
        // free. The reference is taken earlier because Drop clears the handle.
        Drop();
        button.Clicked();
    }

    // The button may have slid on since the press.
    void ReleaseKey(Key key) { Release(PointerOf(key), PlaceOf(key)); }

    void Wheel(Vec2 at, float notches) {
        constexpr float kNotchesPerWindow = 5;
        ButtonWidget* button = ButtonAt(at);
        ScrollView* view = button ? ScrollerOf(*button) : nullptr;
        // One notch moves a fifth of the window, so 80 for a height of 400.
        if (view) view->ScrollBy(-notches * (view->vertical ? view->size.y : view->size.x) / kNotchesPerWindow);
    }

private:
    static constexpr float kDragThreshold = 4;

    struct Touch {
        Handle<ButtonWidget> button;
        Handle<ScrollView> scroller;
        Vec2 start, last;
        bool dragging = false;
    };

    // Device pointers are 0 or more and KeyDown refuses kNone, so a key's id, such as -1 for
    // kLeft, never meets a finger's.
    static int PointerOf(Key key) { return -static_cast<int>(key); }

    // The button that would take a touch there but for passing blockers, when it waits them out. None when nothing
    // but passing blockers lies over it, since then the touch reaches it now.
    static ButtonWidget* WaitingAt(const DrawList& list, Vec2 at) {
        bool blocked = false;
        for (const auto& entry : list.Entries() | std::views::reverse) {
            auto* button = dynamic_cast<ButtonWidget*>(entry.drawable);
            if (!button || !entry.ScreenRect(*button).Contains(at)) continue;
            // The topmost button that is not passing decides; whatever lies beneath it is not
            // considered.
            if (!button->passing) return blocked && button->waits_out_blockers ? button : nullptr;
            blocked = true;
        }
        return nullptr;
    }

    bool Keep(ButtonWidget* button) {
        if (!button) return false;
        // Keeping the same button twice must not count a second holder, since Drop takes off just
        // one.
        if (kept_.Get() == button) return true;
        Drop();
        kept_ = button;
        ++button->holders_;
        Forget();
        return true;
    }

    void Drop() {
        if (kept_) --kept_->holders_;
        kept_ = {};
        Forget();
    }

    // Made once for as long as nothing changes: a key's press asks it up to three times.
    const DrawList& List() {
        if (!list_) list_.emplace();
        return *list_;
    }

    ButtonWidget* ButtonAt(Vec2 at) {
        const DrawList::Entry* top = List().TopButtonAt(at);
        return top ? static_cast<ButtonWidget*>(top->drawable) : nullptr;
    }

    static ScrollView* ScrollerOf(const ButtonWidget& button) {
        return button.scrolls ? button.scrolls.Get() : button.GetNode().GetInParents<ScrollView>();
    }

    // The centre of the topmost button of that key which a touch would reach.
    std::optional<Vec2> PlaceOf(Key key) {
        const DrawList& list = List();
        for (const auto& entry : list.Entries() | std::views::reverse) {
            auto* button = dynamic_cast<ButtonWidget*>(entry.drawable);
            if (button && button->key == key && list.IsReachable(entry)) return entry.ScreenRect(*button).Centre();
        }
        return std::nullopt;
    }

    std::map<int, Touch> touches_;
    Handle<ButtonWidget> kept_;
    std::optional<DrawList> list_;
};

namespace {

TouchRouter router;
std::vector<std::function<void()>> events;
// `held` follows the device at once, to filter repeats; `went_down` is filled as events run and
// lasts until the next Dispatch.
std::set<Key> held, went_down;

void EditText(TextInput& input, Key key) {
    if (key == Key::kBackspace) input.Erase();
    // Enter gives up the focus before on_submit, so that a callback which focuses an input is not
    // undone.
    if (key == Key::kEnter || key == Key::kEscape) TextInput::DropFocus();
    if (key == Key::kEnter) input.on_submit();
}

}  // namespace

void Input::PointerDown(int pointer, Vec2 at) {
    events.push_back([=] { router.Press(pointer, at); });
}

void Input::PointerMove(int pointer, Vec2 at) {
    events.push_back([=] { router.Move(pointer, at); });
}

void Input::PointerUp(int pointer, Vec2 at) {
    events.push_back([=] { router.Release(pointer, at); });
}

void Input::Wheel(Vec2 at, float notches) {
    events.push_back([=] { router.Wheel(at, notches); });
}

void Input::KeyDown(Key key) {
    // Backspace alone passes while held, so that it goes on erasing.
    if (key == Key::kNone || (!held.insert(key).second && key != Key::kBackspace)) return;
    events.push_back([=] {
        // The focus is asked when the event runs, not when it is queued. A key that the text takes
        // is not reported by WentDown.
        if (TextInput* input = TextInput::Focused()) return EditText(*input, key);
        went_down.insert(key);
        router.PressKey(key);
    });
}

void Input::KeyUp(Key key) {
    if (held.erase(key)) events.push_back([=] { router.ReleaseKey(key); });
}

void Input::Type(std::string text) {
    events.push_back([text = std::move(text)] {
        if (TextInput* input = TextInput::Focused()) input->Insert(text);
    });
}

void Input::Compose(std::string text) {
    events.push_back([text = std::move(text)] {
        if (TextInput* input = TextInput::Focused()) input->SetComposition(text);
    });
}

void Input::ReleaseAll() {
    held.clear();
    // Queued to stay behind the presses already waiting, whereas `held` is cleared at once, so a
    // late KeyUp does nothing.
    events.push_back([] { router.ReleaseAll(); });
}

std::optional<Rect> Input::TextArea() {
    TextInput* input = TextInput::Focused();
    if (!input) return std::nullopt;
    return (WorldToScreen() * input->GetNode().ToWorld()).BoundsOf(input->Bounds());
}

bool Input::WentDown(Key key) { return went_down.contains(key); }

void Input::Dispatch() {
    went_down.clear();
    // The queue is emptied first, so an event that a callback adds waits for the next frame and
    // cannot disturb this loop.
    for (const auto& event : std::exchange(events, {})) {
        router.Forget();
        event();
    }
    router.Forget();
    router.ClickKept();
    router.Forget();
}
