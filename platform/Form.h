// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <initializer_list>
#include <memory>

#include "MappingWatch.h"
#include "Tagged.h"
#include "Timer.h"

class QEventLoop;

namespace tarvelin {

class ActiveWindow;
class PictureAtMap;

// The base of the program's four windows: a top-level window with its tag and its one timer,
// shown, shown modally and closed by the program's rules.
class Form : public QWidget, public Tagged {
    Q_OBJECT
public:
    Form(ActiveWindow& activation, const QString& objectName);
    ~Form() override;

    Timer Timer1;

    // Visible, in front and the program's active window (its FormActivate runs when it was not).
    void Show();
    // As Show, then waits in a nested event loop until the window is closed. Refused for a window
    // already visible.
    void ShowModal();
    // Hides the window (ending a modal showing); closing the main window ends the program.
    void Close();
    // At every showing the window comes in front of the program's other windows, a modal one
    // included, and stays there until it is hidden or the user clicks the main window: activating
    // another window by the program's own doing (the end of a modal showing) does not bury it.
    void KeepInFrontWhileShown() { keepInFront_ = true; }
    // Shown without modality, the window stays in front of the owner (the window manager keeps
    // it above the owner, also when the user clicks the owner), while the owner stays usable.
    void StayInFrontOf(Form& owner) { owner_ = &owner; }
    Form* Owner() const { return owner_; }
    // A passing window of the program (a banner, a card): the desktop's taskbar, pager and
    // window list show only the main window, not one more entry at every showing.
    void KeepOutOfTaskbar() { outOfTaskbar_ = true; }
    // A window centred when first shown is centred on the primary screen as a whole, panels
    // included, in place of the area the panels leave free: beside a main window that covers it.
    void CentreOnWholeScreen() { centreOnWholeScreen_ = true; }
    // At every showing the window is painted at once, once its activation has filled it, while
    // the window system is still putting it up; when it appears, what was painted is only copied
    // to the screen. For a window whose paint takes longer than a copy.
    void PaintWhileComingUp() { paintWhileComingUp_ = true; }
    // Painted while coming up, the window's picture is also handed to the X server, which then
    // draws it the moment it maps the window, ahead of everything the window manager and the
    // program do after the map. Costs the picture's size twice over (shared memory and the
    // server's copy), made at the first showing or by PictureShownAtMap()->Prepare() before.
    void ShowPaintedAtMap();
    // Nothing for a window without it.
    PictureAtMap* PictureShownAtMap() const { return pictureAtMap_.get(); }
    // Does ahead, while the window is hidden and nobody waits for it, what its first showing
    // would do on the way to the screen: makes the native window, its picture memory and its
    // picture for the server, learns the names of the marks it is shown with, and paints each of
    // the controls once where nobody sees it, so that their fonts and glyphs are ready.
    void PrepareShowingAhead(std::initializer_list<QWidget*> controls);

    bool ShownModally() const { return modalLoop_ != nullptr; }
    // Sees to it that the first showing reaches the screen.
    MappingWatch& Mapping() { return mapping_; }
    bool IsMainWindow() const;

    // Runs FormActivate through the handler guard.
    void RunActivation();

protected:
    virtual void FormActivate() {}
    // Runs once, just before the window is first shown: for work that no one sees while the
    // window is hidden, so that start-up need not wait for it.
    virtual void PrepareFirstShowing() {}

    // Layout helpers for the windows' frames.
    void UseNoFrame();
    // Centred in the primary screen's area left free by the desktop's panels.
    void CentreWhenFirstShown(QSize outerSize);
    void PlaceAt(QPoint topLeft);
    // Where a window of that outer size stands centred (its frame's top-left corner).
    QPoint CentredPlace(QSize outerSize) const;

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlaceBeforeFirstShowing();
    bool PaintBeforeOnScreen();

    ActiveWindow& activation_;
    QEventLoop* modalLoop_ = nullptr;
    bool everShown_ = false;
    bool keepInFront_ = false;
    bool centreOnWholeScreen_ = false;
    bool paintWhileComingUp_ = false;
    bool outOfTaskbar_ = false;
    Form* owner_ = nullptr;
    QSize centreOuterSize_;
    MappingWatch mapping_{*this};
    std::unique_ptr<PictureAtMap> pictureAtMap_;
};

}  // namespace tarvelin
