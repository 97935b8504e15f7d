// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <vector>

namespace tarvelin {

class Form;

// Which of the program's windows is its active one. A window's FormActivate runs only when it
// becomes active in place of another window of the program (or as the first): when shown, or when
// the user clicks it. Coming back from another program runs nothing, and neither does the end of
// a modal showing, which hands the activation back to the window that had it before.
//
// The platform alone cannot be trusted with this (without a window manager nothing is activated,
// offscreen a closed modal window hands nothing back), so Show and ShowModal report here
// themselves, and the platform's activation events feed the same logic.
class ActiveWindow {
public:
    ActiveWindow();
    ~ActiveWindow();
    ActiveWindow(const ActiveWindow&) = delete;
    ActiveWindow& operator=(const ActiveWindow&) = delete;

    void Register(Form* form);
    void Unregister(Form* form);

    // The first window registered: closing it ends the program.
    Form* Main() const { return forms_.empty() ? nullptr : forms_.front(); }
    Form* Active() const { return active_; }

    // The form becomes the active window; its FormActivate runs if another window had that role.
    void Activate(Form* form);
    // The program asks the platform to activate the form. The platform answers later with an
    // activation event of its own, which only echoes what the program did already.
    void Request(Form* form);
    // The platform reports that it activated the form (the user clicked it, or came back to it).
    void PlatformActivated(Form* form);
    // The program changes the main window in a way after which the window manager may activate it
    // on its own (openbox does when it goes full screen). That activation is no choice of the
    // user's: the window active now stays active and gets the keyboard back. Lapses at the next
    // activation by the platform, or when that window is hidden. Nothing while the main window
    // is the active one.
    void KeepActiveThroughMainChange();
    // The form becomes the active window again without its FormActivate (end of a modal showing).
    void ReturnTo(Form* form);
    // The shown form stays in front of the others (the window manager keeps it above them), also
    // when the program activates another window. It lets go when it is hidden or when the user
    // clicks or activates the main window, which then comes to the front.
    void KeepInFront(Form* form);
    bool KeptInFront(const Form* form) const;
    // The form was hidden. If it was the active window, the activation goes back, without running
    // FormActivate, to a modal window still up or else to the main window.
    void Hidden(Form* form);

private:
    class ClickWatch;

    Form* Fallback() const;
    void LetGoOfTheFront(Form* except);
    // The user clicked or activated the main window: it comes to the front, and no window is kept
    // over it any longer. Clicking it while it is active already activates nothing, so presses
    // of the mouse count too.
    void MainWindowChosen();

    std::vector<Form*> forms_;
    std::vector<Form*> requested_;  // activations asked of the platform, not yet answered
    std::vector<Form*> inFront_;    // shown windows kept in front
    Form* active_ = nullptr;
    Form* keptActive_ = nullptr;    // stays active through the next activation of the main window
    std::unique_ptr<ClickWatch> clickWatch_;  // sees the user's presses while a window is kept in front
};

}  // namespace tarvelin
