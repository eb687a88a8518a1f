#pragma once
// The keys a text field reacts to; the app maps its keyboard (or the phone's
// on-screen keyboard) onto these and sends typed characters as text.
namespace engine::ui {

enum class EditKey {
    Backspace,  // remove the last character
    Enter,      // submit and stop editing
    Escape,     // put back the text from before editing and stop editing
};

}  // namespace engine::ui
