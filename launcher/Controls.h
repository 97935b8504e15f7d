// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMessageBox>
#include <QString>
#include <initializer_list>

class QLabel;
class QPushButton;
class QWidget;

namespace tarvelin::launcher {

// The launcher's and the editor's controls, found by their object names in tests.
QPushButton* NamedButton(QWidget* parent, const QString& objectName, const QString& text);
// A label for the program's own messages, plain text, wrapping.
QLabel* MessageLabel(QWidget* parent, const QString& objectName);

// A choice offered in a question box: the button's object name, its text, its role.
struct Choice {
    const char* objectName;
    QString text;
    QMessageBox::ButtonRole role;
};
// Asks in a box modal to `parent` and returns the object name of the button pressed, "" when the
// box was closed otherwise. The first choice is the default one.
QString Ask(QWidget* parent, QMessageBox::Icon icon, const QString& objectName, const QString& caption,
            const QString& text, std::initializer_list<Choice> choices);

// Tells the teacher something in a box modal to `parent`, with an OK button.
void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& objectName, const QString& caption,
          const QString& text);

}  // namespace tarvelin::launcher
