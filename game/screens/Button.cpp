/*
 * Runs one button against the frame's events, with the hot and pressed ids kept in the shared GUI
 * between frames. A press makes the button hot and then active, a release ends the press and
 * clicks only inside the rectangle, and Enter clicks the hot button. The first click returns at
 * once, so this button does not see the events after it.
 */
#include "game/screens/Button.h"

#include "Common/Input.h"
#include "game/screens/GUI.h"

namespace {

bool isTouch(InputEventType type) {
    return type == InputEventType::TouchMoved || type == InputEventType::TouchBegan ||
           type == InputEventType::TouchEnded || type == InputEventType::TouchCancelled;
}

}

bool ProcessButton(GUI& gui, Input const& input, Button const& button) {
    int64_t const id = button.id;
    if (button.disabled) {
        // A button disabled while pressed must give up its id, or the GUI would go on refusing
        // other widgets.
        if (gui.active == id)
            gui.makeActive(0, 0);
        if (gui.hot == id)
            gui.makeHot(0, 0);
        return false;
    }
    for (InputEvent const& e : input.events) {
        uint64_t const pointer = isTouch(e.type) ? e.id : 0;
        bool const inside = button.rect.contains(e.position);
        switch (e.type) {
        case InputEventType::TouchMoved:
            // Only the finger that made the last change moves the hover.
            if (pointer != gui.data)
                break;
            [[fallthrough]];
        case InputEventType::MouseMove:
            if (inside && gui.hot != id)
                gui.makeHot(id, pointer);
            else if (!inside && gui.hot == id)
                gui.makeHot(0, pointer);
            break;
        case InputEventType::MouseDown:
        case InputEventType::TouchBegan:
            // makeHot comes first because it refuses while another widget is pressed, and
            // makeActive is then not reached.
            if (gui.active != id && inside && gui.makeHot(id, pointer))
                gui.makeActive(id, pointer);
            break;
        case InputEventType::MouseUp:
        case InputEventType::TouchEnded:
            // A mouse release ends the press whichever pointer began it; a finger must be the one
            // stored in data.
            if (gui.active != id || (pointer != 0 && pointer != gui.data))
                break;
            gui.makeActive(0, 0);
            // A lifted finger hovers nothing; the mouse stays over the button.
            if (pointer != 0)
                gui.makeHot(0, 0);
            if (inside)
                return true;
            break;
        case InputEventType::TouchCancelled:
            if (gui.active == id && pointer == gui.data) {
                gui.makeActive(0, 0);
                gui.makeHot(0, 0);
            }
            break;
        case InputEventType::KeyDown:
            if (e.key == KeyCode::Enter && gui.hot == id)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}
