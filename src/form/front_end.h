#pragma once

#include "form/input.h"

#include <cstdint>
#include <optional>
#include <string>

namespace wellen {

/// The controls the form's behaviour reads and writes, named as in the layout.
enum class ScrollBarId { SB_f, SB_c, SB_speed };
enum class RadioGroupId { RG1, RG2 };
enum class CaptionId { L_f, L_c, b_lauf };

/// What the form needs from a toolkit: its controls, the screen, time and the event queue. Each
/// front end (the desktop window, the browser page, a test's fake) implements it; the form
/// knows nothing else of the toolkit.
class FrontEnd
{
public:
    virtual ~FrontEnd() = default;

    /// The scroll bar's position, a whole number within its range.
    virtual int position(ScrollBarId bar) const = 0;
    /// Moves the scroll bar; if its position changes, runs the bar's change handler before
    /// returning, as a move by the user does. The same position again runs nothing.
    virtual void setPosition(ScrollBarId bar, int position) = 0;
    /// The 0-based index of the radio group's selected item.
    virtual int itemIndex(RadioGroupId group) const = 0;
    /// Selects the radio group's item, without running the group's handler.
    virtual void setItemIndex(RadioGroupId group, int index) = 0;
    /// Lets the radio group be chosen from, or shows it out of use (greyed, skipped by Tab, and
    /// so to a screen reader): "Ende" while a boundary takes the end's place.
    virtual void setGroupEnabled(RadioGroupId group, bool enabled) = 0;
    /// Sets the text of a label or button (UTF-8); labels grow to show it whole.
    virtual void setCaption(CaptionId control, const std::string &text) = 0;
    /// Puts the form's frame on the screen now, before returning, with its description.
    virtual void showFrame() = 0;
    /// Blocks for the given milliseconds; input arriving meanwhile stays queued.
    virtual void wait(int milliseconds) = 0;
    /// Hands every pending input to the form's handlers, in order of arrival, and returns when
    /// none is left. Handlers run here nested in the caller, and may call this again.
    virtual void processEvents() = 0;
    /// Closes the window; the program ends once control is back in the toolkit's event loop.
    virtual void closeWindow() = 0;
    /// Has a screen reader say this, politely (after what it is saying): a command's result, a
    /// moment of a run.
    virtual void announce(const std::string &text) = 0;
    /// A steady clock in milliseconds (from any start): how long the last announcement has had
    /// to be heard.
    virtual std::int64_t milliseconds() = 0;
    /// Asks for a whole number from minimum to maximum, offering one (a dialog with the title
    /// and the question); nullopt when cancelled.
    virtual std::optional<int> askNumber(const std::string &title, const std::string &question,
                                         int minimum, int maximum, int offered)
        = 0;
    /// Asks for a line of text (a dialog with the title and the question, the text offered in
    /// its field); nullopt when cancelled. The form reads the answer, and asks again where it
    /// cannot take it.
    virtual std::optional<std::string>
    askText(const std::string &title, const std::string &question, const std::string &offered) = 0;
    /// Says something in one line below the drawing area (empty: nothing).
    virtual void showNote(const std::string &text) = 0;
    /// Shows whether an option of the menu (menu.h) is on, as its entry's check mark.
    virtual void showOption(Input::Kind option, bool on) = 0;
    /// Carries out a command that only the front end can (Input::SavePicture and the kinds
    /// after it: files, the clipboard, its views). One it does not offer does nothing.
    virtual void runCommand(Input::Kind command) = 0;
};

} // namespace wellen
