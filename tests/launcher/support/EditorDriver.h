// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "EditorWindow.h"

class QPlainTextEdit;

// The editor opened on a folder and driven as the teacher would: keys go to the focused field,
// shortcuts to the window.
class EditorDriver {
public:
    explicit EditorDriver(const QString& folder);
    ~EditorDriver();

    tarvelin::launcher::EditorWindow& Window() { return *window_; }
    QPlainTextEdit* Field(int line) const;
    QPlainTextEdit* Focused() const;
    QString Text(int line) const;
    // Types the text, key by key, into the focused field; any letters, not only ASCII.
    void Type(const QString& text);
    // Puts the focus in the field, selects all of it and types the text in its place.
    void Retype(int line, const QString& text);
    void Shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers);
    void Save() { Shortcut(Qt::Key_S, Qt::ControlModifier); }
    void Undo() { Shortcut(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Shortcut(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    QString Notes() const;
    QStringList Findings() const;
    // Clicks a button of the picture row, "kor", "1end" …: "replace" or "restore".
    void ClickPicture(const QString& slot, const char* button);

private:
    std::unique_ptr<tarvelin::launcher::EditorWindow> window_;
};
