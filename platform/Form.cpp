// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "ActiveWindow.h"
#include "GameError.h"
#include "Guard.h"
#include "PictureAtMap.h"
#include "WindowAhead.h"
#include "WindowSystem.h"

namespace tarvelin {

Form::Form(ActiveWindow& activation, const QString& objectName)
    : QWidget(nullptr, Qt::Window), Timer1(this), activation_(activation) {
    setObjectName(objectName);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    activation_.Register(this);
}

Form::~Form() { activation_.Unregister(this); }

void Form::ShowPaintedAtMap() {
    PaintWhileComingUp();
    if (!pictureAtMap_) pictureAtMap_ = std::make_unique<PictureAtMap>(*this);
}

void Form::PrepareShowingAhead(std::initializer_list<QWidget*> controls) {
    MakeWindowAhead(*this);
    if (outOfTaskbar_) WindowSystem::PrepareSkipTaskbarAndPager();
    if (pictureAtMap_) pictureAtMap_->Prepare();
    for (QWidget* control : controls) PaintOnceAhead(*control);
}

bool Form::IsMainWindow() const { return activation_.Main() == this; }

void Form::RunActivation() {
    Guarded([this] { FormActivate(); });
}

void Form::Show() {
    const bool first = !everShown_;
    PlaceBeforeFirstShowing();
    // What the program's other windows still have to paint is painted before this window comes
    // up: painted later, each paint would first wait for the window manager to finish mapping it.
    if (paintWhileComingUp_) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        FinishReadingAhead(*this);
        if (pictureAtMap_) pictureAtMap_->Prepare();
    }
    if (outOfTaskbar_ && !isVisible()) WindowSystem::SkipTaskbarAndPager(*this);
    show();
    if (first) mapping_.Start();
    raise();
    if (owner_ && owner_->isVisible()) WindowSystem::SetOwner(*this, owner_);
    if (keepInFront_) activation_.KeepInFront(this);
    activation_.Request(this);
    // The window system puts the window up while its activation fills it.
    WindowSystem::Flush();
    activation_.Activate(this);
    if (paintWhileComingUp_ && PaintBeforeOnScreen() && pictureAtMap_) pictureAtMap_->Hand();
}

bool Form::PaintBeforeOnScreen() {
    // Qt paints a window only once it is on the screen (mapped), and the first paint then holds
    // up its appearance. Painted now, the appearance finds nothing left to paint and only copies
    // the picture; what is sent before the window is up is simply not drawn by the window system.
    if (!isVisible() || testAttribute(Qt::WA_Mapped)) return false;
    setAttribute(Qt::WA_Mapped);
    // Showing the controls asked them to be painted later; asked after this paint, they would
    // have the window painted a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    repaint();
    return true;
}

void Form::ShowModal() {
    if (isVisible()) throw GameError("Cannot make a visible window modal");
    Form* before = activation_.Active();
    QEventLoop loop;
    setWindowModality(Qt::ApplicationModal);
    modalLoop_ = &loop;
    // However the showing ends, the window is hidden and non-modal again afterwards.
    struct Restore {
        Form* form;
        Form* before;
        ~Restore() {
            form->modalLoop_ = nullptr;
            form->hide();
            form->setWindowModality(Qt::NonModal);
            form->activation_.ReturnTo(before);
            if (before && before->isVisible()) form->activation_.Request(before);
        }
    } restore{this, before};
    Show();
    // Kept above the window it was shown from, not above every window of the program: a window
    // shown while this one is up (the game-over window) can come in front of it.
    if (isVisible() && before && before->isVisible()) WindowSystem::SetOwner(*this, before);
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
}

void Form::Close() {
    if (IsMainWindow()) {
        QWidget::close();  // ends the program, see closeEvent
        return;
    }
    hide();
}

void Form::UseNoFrame() { setWindowFlags(windowFlags() | Qt::FramelessWindowHint); }

void Form::CentreWhenFirstShown(QSize outerSize) { centreOuterSize_ = outerSize; }

void Form::PlaceAt(QPoint topLeft) {
    centreOuterSize_ = QSize();
    move(topLeft);
}

void Form::PlaceBeforeFirstShowing() {
    if (everShown_) return;
    everShown_ = true;
    PrepareFirstShowing();
    if (centreOuterSize_.isValid()) move(CentredPlace(centreOuterSize_));
}

QPoint Form::CentredPlace(QSize outerSize) const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return pos();
    // The area the desktop's panels leave free, so that a window made to fit it is never partly
    // under a panel.
    const QRect area = centreOnWholeScreen_ ? screen->geometry() : screen->availableGeometry();
    const int left = std::max(0, (area.width() - outerSize.width()) / 2);
    const int top = std::max(0, (area.height() - outerSize.height()) / 2);
    return {area.left() + left, area.top() + top};
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) activation_.PlatformActivated(this);
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
    if (IsMainWindow()) {
        event->accept();
        QCoreApplication::quit();
        return;
    }
    // Closing any other window only hides it.
    event->ignore();
    hide();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    if (pictureAtMap_) pictureAtMap_->Forget();
    if (modalLoop_) modalLoop_->quit();
    activation_.Hidden(this);
}

}  // namespace tarvelin
