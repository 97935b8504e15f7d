// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include <QLabel>
#include <QPushButton>

namespace tarvelin::launcher {

// Builds the launcher's named widgets and runs its message boxes. Tell is Ask with a single OK
// choice, and Ask identifies the pressed button by the object name it gave it, so names within one
// box must differ.
QPushButton* NamedButton(QWidget* parent, const QString& objectName, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

QLabel* MessageLabel(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QString Ask(QWidget* parent, QMessageBox::Icon icon, const QString& objectName, const QString& caption,
            const QString& text, std::initializer_list<Choice> choices) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName(objectName);
    for (const Choice& choice : choices) {
        QPushButton* button = box.addButton(choice.text, choice.role);
        button->setObjectName(QString::fromLatin1(choice.objectName));
        // The box has no default button until the first pass sets one, so later choices leave it
        // alone.
        if (!box.defaultButton()) box.setDefaultButton(button);
        // With a reject choice present, Esc or closing the box counts as pressing it, and Ask
        // returns that choice's name, not "".
        if (choice.role == QMessageBox::RejectRole) box.setEscapeButton(button);
    }
    box.exec();
    return box.clickedButton() ? box.clickedButton()->objectName() : QString();
}

void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& objectName, const QString& caption,
          const QString& text) {
    Ask(parent, icon, objectName, caption, text, {{"ok", QStringLiteral("OK"), QMessageBox::AcceptRole}});
}

}  // namespace tarvelin::launcher
