#pragma once

#include "form/input.h"
#include "texts/catalog.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace wellen {

/// How far the keyboard moves the end of the medium, in pixels.
inline constexpr int kKeyboardEndStep = 10;

/// The keys that can be bound, named by the W3C key values that browsers report: a few of the
/// keyboard's own and every letter.
enum class Key {
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    PageUp,
    PageDown,
    Home,
    Space,
    Enter,
    Escape,
    F1,
    F5,
    A, // the letters A to Z, in order
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z, // the last: kKeys counts them
};
inline constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Z) + 1;

/// A key as each side names it: the W3C key value that browsers report ("ArrowLeft", " ", "F5",
/// "w"; letters in lower case), its name on a German keyboard, and Qt's key code (the number
/// Qt::Key gives it, so that the form needs no Qt; a second one where Qt has two keys for it).
struct KeyName
{
    Key key;
    const char *value;
    Text german; ///< in the chosen language when used: "Pfeil links", "Left"
    int qtKey;
    int qtKeyAlternative = 0;
};
/// Every key, in the order of Key.
std::span<const KeyName> keyNames();

/// The key's W3C key value.
const char *keyValue(Key key);

/// A key, with Ctrl (Cmd on a Mac keyboard) and Shift held or not, and the input it gives.
struct KeyBinding
{
    Key key;
    bool ctrl;
    bool shift;
    Input input;
};

/// The two kinds of view, each with its own keys.
enum class View {
    Window,       ///< the window with its controls (or the page that is the window)
    Presentation, ///< the drawing area alone, for a projector and a presenter's remote
};

/// Every key of a view. Keys held with Alt, or with modifiers a binding does not name, give
/// nothing.
std::span<const KeyBinding> keyBindings(View view);

/// How the key is named on a German keyboard, with its modifiers: "Strg+Umschalt+S".
std::string keyText(const KeyBinding &binding);

/// The input a key gives in a view, if any.
std::optional<Input> inputForKey(View view, Key key, bool ctrl, bool shift);

/// What the drawing area says of its keys (its tooltip, and to a screen reader): the letters of
/// the menu's options and commands, as the menu's table has them.
std::string drawingAreaHint();

} // namespace wellen
