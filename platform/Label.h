// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

namespace tarvelin {

// A label of the layouts. Text always shows as plain text, never as rich text: much of it comes
// from the question file. An auto-sizing label fits its text and grows to the right, keeping its
// left edge.
class Label : public QLabel {
public:
    Label(QWidget* parent, const QString& objectName, const QRect& geometry, const QFont& font,
          bool autoSize);

    // The text wraps at word boundaries inside the label's fixed box, each line centred.
    void WrapCentred();

    // Shows at most a screenful of the text.
    void SetCaption(const QString& text);
    // The most characters of a text that the label's font can put on the largest screen.
    qsizetype Screenful() const;
    // Fewer characters than the screenful, but known without measuring each character: a text
    // no longer than this is seen whole.
    qsizetype SurelySeen() const;
    QString Caption() const { return text(); }

private:
    bool autoSize_;
};

}  // namespace tarvelin
