#include "ActiveWindow.h"

#include <QApplication>
#include <algorithm>

#include "Form.h"

namespace tarvelin {

void ActiveWindow::Register(Form* form) { forms_.push_back(form); }

void ActiveWindow::Unregister(Form* form) {
    std::erase(forms_, form);
    std::erase(requested_, form);
    if (active_ == form) active_ = nullptr;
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

void ActiveWindow::PlatformActivated(Form* form) {
    // The answer to our own request: already handled when the window was shown. Answers come
    // late, after other windows may have been shown, so they must not count as the user's click.
    if (std::erase(requested_, form) > 0) return;
    // Anything else is the user's doing; requests still unanswered by then were refused.
    requested_.clear();
    // While a modal window or an error box is up, the other windows cannot be activated by the
    // user; the platform's reshuffling of the focus then means nothing.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != form) return;
    if (!form->isVisible()) return;
    Activate(form);
}

void ActiveWindow::ReturnTo(Form* form) {
    active_ = (form && form->isVisible()) ? form : Fallback();
}

void ActiveWindow::Hidden(Form* form) {
    std::erase(requested_, form);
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
