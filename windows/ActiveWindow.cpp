#include "ActiveWindow.h"

#include <QApplication>
#include <algorithm>

#include "Form.h"

void ActiveWindow::Register(Form* form) { forms_.push_back(form); }

void ActiveWindow::Unregister(Form* form) {
    std::erase(forms_, form);
    if (active_ == form) active_ = nullptr;
}

void ActiveWindow::Activate(Form* form) {
    if (active_ == form) return;
    active_ = form;
    form->RunActivation();
}

void ActiveWindow::PlatformActivated(Form* form) {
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
    if (active_ == form) active_ = Fallback();
}

Form* ActiveWindow::Fallback() const {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->ShownModally() && (*it)->isVisible()) return *it;
    Form* main = Main();
    return (main && main->isVisible()) ? main : nullptr;
}
