// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <memory>

#include "TextPicture.h"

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
    // The text is drawn once, when it is set, onto a picture of the label's ground (its palette's
    // window colour, which must be what lies under the whole label), and each paint copies that
    // picture: a large text then costs the drawing of its glyphs once rather than at every paint,
    // and it can be drawn before the window is on the screen.
    void KeepDrawn();

    // Shows at most a screenful of the text.
    void SetCaption(const QString& text);
    // A kept label begins drawing what SetCaption(text) will show, on other threads, and returns
    // at once; the caption set later finds it drawn or being drawn. Nothing for other labels.
    void DrawAhead(const QString& text);
    // The most characters of a text that the label's font can put on the largest screen.
    qsizetype Screenful() const;
    // Fewer characters than the screenful, but known without measuring each character: a text
    // no longer than this is seen whole.
    qsizetype SurelySeen() const;
    QString Caption() const { return text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString Shown(const QString& text) const;
    void DrawKept(const QString& shown, bool ahead);

    bool autoSize_;
    std::unique_ptr<TextPicture> kept_;
};

}  // namespace tarvelin
