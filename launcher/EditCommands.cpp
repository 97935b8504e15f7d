// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditCommands.h"

#include "TextField.h"

namespace tarvelin::launcher {

namespace {

// Where the cursor goes when `to` replaces `from`: at the end of what changed.
int CursorAfter(const QString& from, const QString& to) {
    qsizetype prefix = 0;
    while (prefix < from.size() && prefix < to.size() && from[prefix] == to[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < from.size() - prefix && suffix < to.size() - prefix &&
           from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix])
        ++suffix;
    return static_cast<int>(to.size() - suffix);
}

}  // namespace

TextEdit::TextEdit(TextField& field, QString before, QString after, int run)
    : field_(field), before_(std::move(before)), after_(std::move(after)), run_(run) {
    setText(QStringLiteral("правка строки %1").arg(field.Line()));
}

// The field shows what came back, so the teacher sees what the undo did.
void TextEdit::undo() {
    field_.Show(before_, CursorAfter(after_, before_));
    field_.setFocus();
}

// The first redo comes when the command is pushed, with the field already showing the text.
void TextEdit::redo() {
    if (field_.Text() == after_) return;
    field_.Show(after_, CursorAfter(before_, after_));
    field_.setFocus();
}

bool TextEdit::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TextEdit*>(other);
    if (&next->field_ != &field_ || next->run_ != run_) return false;
    after_ = next->after_;
    return true;
}

PictureSwap::PictureSwap(int slot, PictureVersion before, PictureVersion after, Show show, const QString& text)
    : slot_(slot), before_(std::move(before)), after_(std::move(after)), show_(std::move(show)) {
    setText(text);
}

}  // namespace tarvelin::launcher
