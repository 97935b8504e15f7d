// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPlainTextEdit>
#include <QStringList>
#include <functional>

namespace tarvelin::launcher {

// A field of the editor for one line of the question file: a title, a question or the prize
// question. Whatever comes in stays one line: Enter, typed or pasted line breaks and other control
// characters become spaces (see OneLine). Tab and Shift+Tab move to the next and the previous
// field. The field keeps no undo of its own: every change is handed to `Edited`, and the editor's
// undo stack brings texts back through Show.
class TextField : public QPlainTextEdit {
public:
    // `pixels`: the height of its characters, 0 for the window's font.
    TextField(QWidget* parent, const QString& objectName, int line, int visibleLines, int pixels = 0);

    int Line() const { return line_; }
    QString Text() const { return toPlainText(); }
    // Shows the text without reporting it as an edit, the cursor at `cursor`.
    void Show(const QString& text, int cursor);
    // Shows the first of `forms` (longest first) that the empty field shows whole: Qt wraps a
    // placeholder at word breaks even in a field of one line, and cuts off what falls below it.
    // Chosen again whenever the field's size changes.
    void SetPlaceholder(const QStringList& forms);

    // Called after the user changed the text: the text before and after.
    std::function<void(TextField&, const QString& before, const QString& after)> Edited;
    // Called when the field gets the keyboard focus.
    std::function<void(TextField&)> Focused;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;

private:
    void Changed();
    void PickPlaceholder();

    int line_;
    QString shown_;
    bool showing_ = false;
    QStringList placeholders_;
};

}  // namespace tarvelin::launcher
