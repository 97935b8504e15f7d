// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveWindow.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <utility>

#include "Form.h"
#include "Guard.h"
#include "WindowSystem.h"

namespace tarvelin {

class ActiveWindow::ClickWatch : public QObject {
public:
    explicit ClickWatch(ActiveWindow& owner) : owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool onMain = event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
                            static_cast<QWidget*>(watched)->window() == owner_.Main();
        if (onMain) Guarded([this] { owner_.MainWindowChosen(); });
        return false;
    }

private:
    ActiveWindow& owner_;
};

ActiveWindow::ActiveWindow() = default;
ActiveWindow::~ActiveWindow() = default;

void ActiveWindow::Register(Form* form) { forms_.push_back(form); }

void ActiveWindow::Unregister(Form* form) {
    std::erase(forms_, form);
    std::erase(requested_, form);
    std::erase(inFront_, form);
    if (active_ == form) active_ = nullptr;
    if (keptActive_ == form) keptActive_ = nullptr;
}

void ActiveWindow::Activate(Form* form) {
    if (active_ == form) return;
    active_ = form;
    form->RunActivation();
}

void ActiveWindow::Request(Form* form) {
    // A window the platform has active already gets no answer.
    if (QApplication::activeWindow() == form) return;
    if (std::find(requested_.begin(), requested_.end(), form) == requested_.end()) requested_.push_back(form);
    form->activateWindow();
}

void ActiveWindow::KeepInFront(Form* form) {
    if (std::find(inFront_.begin(), inFront_.end(), form) == inFront_.end()) inFront_.push_back(form);
    WindowSystem::KeepAbove(*form, true);
    if (!clickWatch_) {
        clickWatch_ = std::make_unique<ClickWatch>(*this);
        QCoreApplication::instance()->installEventFilter(clickWatch_.get());
    }
}

void ActiveWindow::MainWindowChosen() {
    Form* main = Main();
    if (!main || inFront_.empty() || KeptInFront(main)) return;
    LetGoOfTheFront(main);
    main->raise();
    // Without a window manager that raise would bury the windows meant to stay in front of it.
    for (Form* form : forms_)
        if (form->Owner() == main && form->isVisible()) form->raise();
}

bool ActiveWindow::KeptInFront(const Form* form) const {
    return std::find(inFront_.begin(), inFront_.end(), form) != inFront_.end();
}

void ActiveWindow::LetGoOfTheFront(Form* except) {
    std::erase_if(inFront_, [except](Form* front) {
        if (front == except) return false;
        if (front->isVisible()) WindowSystem::KeepAbove(*front, false);
        return true;
    });
}

void ActiveWindow::PlatformActivated(Form* form) {
    // The answer to our own request: already handled when the window was shown. Answers come
    // late, after other windows may have been shown, so they must not count as the user's click.
    if (std::erase(requested_, form) > 0) return;
    Form* const keep = std::exchange(keptActive_, nullptr);
    if (keep && form == Main() && keep == active_ && keep->isVisible()) {
        Request(keep);
        return;
    }
    // Anything else is the user's doing; requests still unanswered by then were refused.
    requested_.clear();
    // While a modal window or an error box is up, the other windows cannot be activated by the
    // user; the platform's reshuffling of the focus then means nothing.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != form) return;
    if (!form->isVisible()) return;
    if (form == Main()) MainWindowChosen();
    Activate(form);
}

void ActiveWindow::KeepActiveThroughMainChange() {
    keptActive_ = (active_ && active_ != Main() && active_->isVisible()) ? active_ : nullptr;
}

void ActiveWindow::ReturnTo(Form* form) {
    active_ = (form && form->isVisible()) ? form : Fallback();
}

void ActiveWindow::Hidden(Form* form) {
    std::erase(requested_, form);
    if (keptActive_ == form) keptActive_ = nullptr;
    std::erase(inFront_, form);
    if (active_ != form) return;
    active_ = Fallback();
    // Without a window manager nothing else would give that window the keyboard back.
    if (active_) Request(active_);
}

Form* ActiveWindow::Fallback() const {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->ShownModally() && (*it)->isVisible()) return *it;
    Form* main = Main();
    return (main && main->isVisible()) ? main : nullptr;
}

}  // namespace tarvelin
