// Pointer routing to the topmost hit element, buttons, toggles, canvas groups and the joystick
// base control.
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {

// Writes down every pointer call it receives.
class PointerLog : public Component {
public:
    // Each entry is the kind of call and the pointer id, such as "down:3", so one comparison
    // checks kind, order and pointer together.
    std::vector<std::string> calls;
    // Runs parallel to calls: events[i] is the data that came with calls[i]. Both grow only in
    // add, which keeps them in step.
    std::vector<PointerEventData> events;
    void OnPointerDown(const PointerEventData& e) override { add("down", e); }
    void OnDrag(const PointerEventData& e) override { add("drag", e); }
    void OnPointerUp(const PointerEventData& e) override { add("up", e); }

private:
    void add(const char* what, const PointerEventData& e) {
        calls.push_back(std::string(what) + ":" + std::to_string(e.pointerId));
        events.push_back(e);
    }
};

// A scene-bindable target for button calls.
class ClickTarget : public Component {
public:
    int clicks = 0;
    float last = 0;
    void Click() { ++clicks; }
    void ClickWith(float v) { last = v; }
};

}  // namespace

// Button calls name the component and the method as strings, so these names must match the ones
// used in the bindings below. A mismatch shows up only when the event is invoked.
RAGTAP_COMPONENT(ClickTarget, r) { r.Method("Click", &ClickTarget::Click).Method("ClickWith", &ClickTarget::ClickWith); }

namespace {

using Strings = std::vector<std::string>;

class UIPointer : public uitest::UiScene {};

TEST_F(UIPointer, TheTopmostTargetUnderThePointerGetsDownDragAndUp) {
    // Positions are centres: this image covers 100 to 300 on both axes and the next one 210 to
    // 310, so 250 lies in both and 120 only in the lower.
    Image* under = ImageAt("under", {200, 200}, {200, 200});
    Image* over = ImageAt("over", {260, 260}, {100, 100});  // later sibling: drawn on top
    auto* logUnder = under->gameObject()->AddComponent<PointerLog>();
    auto* logOver = over->gameObject()->AddComponent<PointerLog>();

    Touch(3, TouchPhase::Began, 250, 250);  // inside both
    Touch(3, TouchPhase::Moved, 400, 500);  // leaves both: the drag still goes to the pressed one
    Touch(3, TouchPhase::Ended, 400, 500);
    EXPECT_EQ(logOver->calls, (Strings{"down:3", "drag:3", "up:3"}));
    EXPECT_TRUE(logUnder->calls.empty());
    const PointerEventData& drag = logOver->events[1];
    // The delta is the step since the last event, (400, 500) - (250, 250), while the press
    // position stays where the pointer went down.
    EXPECT_EQ(drag.delta, Vector2(150, 250));
    EXPECT_EQ(drag.pressPosition, Vector2(250, 250));
    EXPECT_EQ(drag.pointerPress, over->gameObject());

    Tap(120, 120, 1);  // only the lower one there
    EXPECT_EQ(logUnder->calls, (Strings{"down:1", "up:1"}));

    // The same touches still reach the game's own polling.
    Touch(0, TouchPhase::Began, 250, 250);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(250, 250));
}

TEST_F(UIPointer, WhatDoesNotBlockThePointerLetsItThrough) {
    Image* under = ImageAt("under", {200, 200}, {200, 200});
    Image* over = ImageAt("over", {200, 200}, {100, 100});
    auto* logUnder = under->gameObject()->AddComponent<PointerLog>();
    auto* logOver = over->gameObject()->AddComponent<PointerLog>();

    over->raycastTarget = false;
    Tap(200, 200);
    // A tap that is heard adds two calls, down and up, so the count rises by two for each tap that
    // passes through.
    EXPECT_EQ(logUnder->calls.size(), 2u);

    over->raycastTarget = true;
    over->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(200, 200);
    EXPECT_EQ(logUnder->calls.size(), 4u);

    // The group is set back to blocking first, so that the inactive object is the only reason left
    // for the tap to pass through.
    over->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    over->gameObject()->SetActive(false);
    Tap(200, 200);
    EXPECT_EQ(logUnder->calls.size(), 6u);
    EXPECT_TRUE(logOver->calls.empty());

    Tap(10, 900);  // over nothing: no one hears it
    EXPECT_EQ(logUnder->calls.size(), 6u);
}

TEST_F(UIPointer, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    GameObject* top = engine.CreateGameObject("Popup");
    top->AddComponent<Canvas>()->sortingOrder = 5;
    Image* popup = ImageAt("popup", {100, 100}, {100, 100}, top);
    // The popup's canvas was created later and has order 5, so creation order would put it on top.
    // With 10 against 5 the first canvas must win; both images cover the same area.
    canvas->sortingOrder = 10;  // the first canvas now draws later
    Image* hud = ImageAt("hud", {100, 100}, {100, 100});
    auto* logPopup = popup->gameObject()->AddComponent<PointerLog>();
    auto* logHud = hud->gameObject()->AddComponent<PointerLog>();
    Tap(100, 100);
    EXPECT_EQ(logHud->calls.size(), 2u);
    EXPECT_TRUE(logPopup->calls.empty());
}

TEST_F(UIPointer, ButtonClicksOnReleaseInsideOnly) {
    Image* img = ImageAt("button", {270, 100}, {200, 80});
    auto* button = img->gameObject()->AddComponent<Button>();
    // A child label covers part of it: hits on the label still press the button.
    GameObject* label;
    // Stretched over the button but 100 narrower, so it covers x 220 to 320 of the button's 170 to
    // 370, and the tap at 270 lands on the label.
    Element(label, "label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, 0}, img->gameObject());
    label->AddComponent<Text>()->text = "Continue";

    GameObject* target = engine.CreateGameObject("Target");
    auto* ct = target->AddComponent<ClickTarget>();
    button->onClick.calls.emplace_back(Ref<GameObject>(target), "ClickTarget", "Click");
    // The extra argument is stored in the binding and passed to the method on each click, which is
    // how last becomes 2.5.
    button->onClick.calls.emplace_back(Ref<GameObject>(target), "ClickTarget", "ClickWith", 2.5f);
    std::vector<std::string> order;
    button->onClick.AddListener([&] { order.push_back("first"); });
    button->onClick.AddListener([&] { order.push_back("second"); });

    Tap(270, 100);  // on the label
    EXPECT_EQ(order, (Strings{"first", "second"}));
    EXPECT_EQ(ct->clicks, 1);
    EXPECT_FLOAT_EQ(ct->last, 2.5f);

    // The click is decided by where the pointer is released: y = 400 is far above the button,
    // which ends at 140, so nothing may be added.
    Touch(0, TouchPhase::Began, 270, 100);  // pressed, dragged off, released outside
    Touch(0, TouchPhase::Moved, 270, 400);
    Touch(0, TouchPhase::Ended, 270, 400);
    EXPECT_EQ(order.size(), 2u);

    button->interactable = false;
    Tap(270, 100);
    // Switched on again so that only the group can stop the next tap. Either flag alone is enough
    // to block clicks.
    button->interactable = true;
    img->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap(270, 100);
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(ct->clicks, 1);
}

TEST_F(UIPointer, ABindingThatCannotBeCalledIsReportedByName) {
    GameObject* target = engine.CreateGameObject("Target");
    target->AddComponent<ClickTarget>();
    UiEvent<> e;
    // The two bindings fail differently: here the component exists but has no such method, while
    // in the next the method name is real but the object has no such component.
    e.calls.emplace_back(Ref<GameObject>(target), "ClickTarget", "NoSuchMethod");
    e.calls.emplace_back(Ref<GameObject>(target), "StageManager", "Click");
    int listened = 0;
    e.AddListener([&] { ++listened; });
    // Must exist before Invoke, since the failures are reported through the log and not to the
    // caller.
    LogCapture log;
    e.Invoke();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchMethod"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no StageManager on \"Target\""));
    EXPECT_EQ(listened, 1);  // a broken call does not stop the others
}

TEST_F(UIPointer, ToggleFiresOnlyOnARealChangeAndAtOnce) {
    Image* img = ImageAt("switch", {100, 100}, {80, 40});
    auto* toggle = img->gameObject()->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    // A new toggle is off, so this sets the value it already has and no listener may run.
    toggle->set_isOn(false);  // already off
    EXPECT_TRUE(seen.empty());
    toggle->set_isOn(true);
    // No frame is run between the setter and this check, so the listener must have been called
    // inside set_isOn.
    EXPECT_EQ(seen, (std::vector<bool>{true}));  // synchronously, once
    toggle->set_isOn(true);
    EXPECT_EQ(seen.size(), 1u);

    Tap(100, 100);  // a click flips it
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    // Changes the state from off to on, yet the list keeps its two entries.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(UIPointer, CanvasGroupAlphaMultipliesIntoWhatIsDrawn) {
    GameObject* panel;
    Element(panel, "panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* outer = panel->AddComponent<CanvasGroup>();
    Image* img = ImageAt("icon", {100, 100}, {50, 50}, panel);
    img->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    img->color = {1, 0, 0, 0.8f};
    outer->alpha = 0.5f;

    // Alpha is multiplied through every enabled group from the image upwards: 0.8 * 0.5 * 0.5 =
    // 0.2. The panel has no graphic of its own, so the list below holds only the icon.
    EXPECT_FLOAT_EQ(img->drawColor().a, 0.8f * 0.25f);
    UiDrawList list;
    UISystem::Of(engine).BuildDrawList(list);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_FLOAT_EQ(list.items[0].quads[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(list.items[0].quads[0].color.r, 1.0f);

    outer->set_enabled(false);  // a disabled group has no effect
    // Only the inner group is left: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(img->drawColor().a, 0.4f);
}

// The stick as a game control builds it: the background jumps to the pointer on the down.
class FloatingStick : public Joystick {
public:
    void OnPointerDown(const PointerEventData& e) override {
        // The background has to move before the base class handles the press, because the base
        // measures from the background's centre. In the other order, a press at (100, 300) would
        // be measured from the old centre (270, 240) and read as a push to the left.
        if (RectTransform* bg = background.get()) bg->set_anchoredPosition(ScreenPointToAnchoredPosition(e.position));
        Joystick::OnPointerDown(e);
    }
};

class UIJoystick : public uitest::UiScene {
protected:
    // Both pointers stay null until Stick has been called.
    RectTransform* bg = nullptr;
    RectTransform* knob = nullptr;

    // Builds the stick on an area over the lower half of the canvas. T must be a Joystick type.
    // The area starts at the canvas origin and the background is anchored to its bottom left, so
    // the background's anchored position is also its place on the screen.
    template <class T> T* Stick() {
        GameObject* area;
        Element(area, "FJ", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The image is invisible but still a pointer target; it is what lets the area receive
        // presses.
        area->AddComponent<Image>()->color = Color::Clear();
        GameObject *b, *k;
        bg = &Element(b, "bg", {0, 0}, {0, 0}, {0.5f, 0.5f}, {270, 240}, {200, 100}, area);
        knob = &Element(k, "knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}, b);
        // Keeps the background out of hit testing, so that presses on it reach the area that
        // carries the stick.
        b->AddComponent<Image>()->raycastTarget = false;
        auto* stick = area->AddComponent<T>();
        stick->background = bg;
        stick->handle = knob;
        return stick;
    }
};

TEST_F(UIJoystick, AxesAreTheOffsetOverTheBackgroundsHalfSizeClampedToTheCircle) {
    Joystick* stick = Stick<Joystick>();
    struct Case { Vector2 at; Vector2 want; };
    // The background's centre is (270, 240); half size (100, 50).
    const Case cases[] = {
        {{320, 240}, {0.5f, 0}},
        {{270, 215}, {0, -0.5f}},
        {{320, 265}, {0.5f, 0.5f}},
        {{470, 240}, {1, 0}},                  // beyond the edge: clamped
        {{470, 340}, {0.70710678f, 0.70710678f}},
    };
    // A press exactly on the centre reads as zero, so the values below come from the moves alone.
    Touch(0, TouchPhase::Began, 270, 240);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    for (const Case& c : cases) {
        Touch(0, TouchPhase::Moved, c.at.x, c.at.y);
        EXPECT_NEAR(stick->Horizontal(), c.want.x, 1e-5f) << c.at.ToString();
        EXPECT_NEAR(stick->Vertical(), c.want.y, 1e-5f) << c.at.ToString();
    }
    // The last case left the stick clamped on the diagonal, so the knob sits at 0.7071 of the half
    // width of 100.
    EXPECT_NEAR(knob->get_anchoredPosition().x, 0.70710678f * 100, 1e-3f);  // knob follows, within range

    // Letting go resets the axes, the knob and the owner; -1 means that no pointer holds the
    // stick.
    Touch(0, TouchPhase::Ended, 470, 340);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    EXPECT_EQ(knob->get_anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(stick->activePointerId(), -1);
}

TEST_F(UIJoystick, OnePointerOwnsTheStickUntilItLifts) {
    Joystick* stick = Stick<Joystick>();
    Touch(4, TouchPhase::Began, 320, 240);
    // If this finger were obeyed, its press would read -0.5 across and its move 0 across and -0.5
    // down. The 0.5 from finger 4 must stand through its press, move and lift.
    Touch(7, TouchPhase::Began, 220, 240);   // a second finger on the area
    Touch(7, TouchPhase::Moved, 270, 215);
    EXPECT_EQ(stick->activePointerId(), 4);
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
    Touch(7, TouchPhase::Ended, 270, 215);   // lifting it leaves the stick held
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
    Touch(4, TouchPhase::Moved, 270, 290);
    EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-5f);
    Touch(4, TouchPhase::Ended, 270, 290);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    // Free again: any finger may take it now.
    Touch(7, TouchPhase::Began, 220, 240);
    EXPECT_EQ(stick->activePointerId(), 7);
}

TEST_F(UIJoystick, DeadZoneReadsAsZero) {
    Joystick* stick = Stick<Joystick>();
    stick->deadZone = 0.2f;
    // An offset of 15 over a half width of 100 is 0.15, below the dead zone of 0.2.
    Touch(0, TouchPhase::Began, 285, 240);  // 0.15 off centre
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    Touch(0, TouchPhase::Moved, 300, 240);
    // Past the dead zone the value is reported as it is, 30/100 = 0.3; it is not rescaled to start
    // from zero at the zone's edge.
    EXPECT_NEAR(stick->Horizontal(), 0.3f, 1e-5f);
}

TEST_F(UIJoystick, AFloatingStickCentresOnThePressAndMeasuresFromThere) {
    FloatingStick* stick = Stick<FloatingStick>();
    Touch(0, TouchPhase::Began, 100, 300);
    Vector2 corners[4];
    ASSERT_TRUE(bg->GetScreenCorners(corners));
    // Corners 0 and 2 are opposite each other, so their midpoint is the centre of the background.
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, 100, 1e-3f);
    EXPECT_NEAR((corners[0].y + corners[2].y) * 0.5f, 300, 1e-3f);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    Touch(0, TouchPhase::Moved, 150, 300);
    // 50 to the right of the new centre is 50/100 = 0.5. Measured from the old centre at 270, the
    // same point would read as left.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
}

}  // namespace
