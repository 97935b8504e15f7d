// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextField.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <algorithm>

#include "GameTexts.h"
#include "Guard.h"

namespace tarvelin::launcher {

// Keeps one line of text editable and tells the user's edits apart from texts the program puts in.
// Typing, Enter and pasting all lead to textChanged, which runs Changed; it compares the text with
// shown_, the last one shown or reported, and hands both to Edited. Show raises showing_ so that
// Changed stays silent, then sets shown_ itself. The placeholder is chosen apart from this, when
// its forms are set and on a resize.
TextField::TextField(QWidget* parent, const QString& objectName, int line, int visibleLines, int pixels)
    : QPlainTextEdit(parent), line_(line) {
    setObjectName(objectName);
    if (pixels > 0) {
        QFont small = font();
        small.setPixelSize(pixels);
        setFont(small);
    }
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The text scrolls with the wheel and the cursor; a scroll bar would take a third of a field.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int lineHeight = fontMetrics().lineSpacing();
    const int frame = 2 * (frameWidth() + static_cast<int>(document()->documentMargin()));
    // Needs the font set above: with a line spacing of 20, two lines, a frame of 1 and a margin of
    // 4 this gives 40 + 10 = 50 pixels.
    setFixedHeight(lineHeight * visibleLines + frame);
    if (visibleLines == 1) setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Guarded([this] { Changed(); }); });
}

void TextField::Show(const QString& text, int cursor) {
    showing_ = true;
    // setPlainText emits textChanged before it returns, so showing_ has to be up around this call.
    if (toPlainText() != text) setPlainText(text);
    showing_ = false;
    shown_ = text;
    QTextCursor at = textCursor();
    // A position past the end is brought back to it: 12 in a text of 5 characters becomes 5.
    at.setPosition(std::clamp(cursor, 0, static_cast<int>(text.size())));
    setTextCursor(at);
}

void TextField::SetPlaceholder(const QStringList& forms) {
    placeholders_ = forms;
    PickPlaceholder();
}

void TextField::PickPlaceholder() {
    if (placeholders_.isEmpty()) return;
    // Where QPlainTextEdit draws its placeholder: the viewport less the document's margin at the
    // top and the left.
    const int margin = static_cast<int>(document()->documentMargin());
    const QRect room = contentsRect().adjusted(margin, margin, 0, 0);
    const auto whole = [&](const QString& form) {
        // The wrapped text may grow below the room, so a height above the room's means lines cut
        // off.
        return fontMetrics().boundingRect(room, Qt::AlignTop | Qt::TextWordWrap, form).height() <= room.height();
    };
    const auto fits = std::find_if(placeholders_.cbegin(), placeholders_.cend(), whole);
    setPlaceholderText(fits != placeholders_.cend() ? *fits : placeholders_.last());
}

void TextField::resizeEvent(QResizeEvent* event) {
    Guarded([&] {
        QPlainTextEdit::resizeEvent(event);
        PickPlaceholder();
    });
}

void TextField::Changed() {
    if (showing_) return;
    const QString now = toPlainText();
    // textChanged also comes when only formatting changes.
    if (now == shown_) return;
    const QString before = shown_;
    // Stored before the call, so that a Show made from within Edited is not overwritten
    // afterwards.
    shown_ = now;
    if (Edited) Edited(*this, before, now);
}

void TextField::keyPressEvent(QKeyEvent* event) {
    Guarded([&] {
        // Enter never starts a new line: the file holds each text on one line.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            insertPlainText(QStringLiteral(" "));
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    });
}

bool TextField::event(QEvent* event) {
    // Undo and redo belong to the editor's one stack, not to the field: let the window's
    // shortcuts have them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
            // Left ignored, the key goes on to the shortcuts; the base class would accept it for
            // the field.
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void TextField::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    Guarded([this] {
        if (Focused) Focused(*this);
    });
}

bool TextField::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void TextField::insertFromMimeData(const QMimeData* source) {
    Guarded([&] {
        if (source->hasText()) insertPlainText(OneLine(source->text()));
    });
}

}  // namespace tarvelin::launcher
