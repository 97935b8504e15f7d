// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "Screenful.h"

namespace tarvelin {

// Shows plain text in a label, cut to what the font can put on a screen, and can paint it from a
// picture drawn beforehand. SetCaption and DrawAhead make the same cut, so that what was drawn
// ahead matches the caption set later. A paint copies the picture only while it holds the present
// text and size; otherwise QLabel draws.
Label::Label(QWidget* parent, const QString& objectName, const QRect& geometry, const QFont& font,
             bool autoSize)
    : QLabel(parent), autoSize_(autoSize) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(font);
    setGeometry(geometry);
}

void Label::WrapCentred() {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
}

QString Label::Shown(const QString& text) const {
    if (text.size() <= SurelySeen() || text.size() <= Screenful()) return text;
    QString shown = text.left(Screenful());
    // A cut between the halves of a surrogate pair would leave half a character, so the lone first
    // half goes too.
    if (shown.back().isHighSurrogate()) shown.chop(1);
    return shown;
}

void Label::SetCaption(const QString& text) {
    setText(Shown(text));
    // Resized before drawing, because the picture is made for the label's present size.
    if (autoSize_) resize(sizeHint());
    if (kept_) DrawKept(this->text(), false);
}

void Label::DrawAhead(const QString& text) {
    // An auto-sizing label gets its size only with the caption, so a picture made now could be the
    // wrong size.
    if (kept_ && !autoSize_) DrawKept(Shown(text), true);
}

void Label::KeepDrawn() { kept_ = std::make_unique<TextPicture>(); }

void Label::DrawKept(const QString& shown, bool ahead) {
    if (kept_->Holds(shown, size())) return;
    // Drawn as the label draws its plain text: the style's item text in the label's flags.
    const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // Right-to-left text turns AlignLeft into AlignRight here.
    const int flags = int(QStyle::visualAlignment(direction, alignment())) | Qt::TextExpandTabs |
                      (wordWrap() ? Qt::TextWordWrap : 0) |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    const TextPicture::Look look{palette().color(foregroundRole()), palette().color(QPalette::Window), flags,
                                 contentsRect().size()};
    if (ahead) kept_->DrawAhead(shown, font(), look);
    else kept_->Draw(shown, font(), look);
}

void Label::paintEvent(QPaintEvent* event) {
    if (!kept_ || !kept_->Holds(text(), size()) || contentsRect() != rect()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    kept_->Paint(painter);
}

void Label::changeEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    // The picture carries the old font and colours; this class draws another only at the next
    // SetCaption or DrawAhead.
    if (kept_ && (type == QEvent::FontChange || type == QEvent::PaletteChange || type == QEvent::StyleChange))
        kept_->Forget();
    QLabel::changeEvent(event);
}

qsizetype Label::Screenful() const { return ScreenfulOfCharacters(font()); }

qsizetype Label::SurelySeen() const { return FewestOnAScreen(font()); }

}  // namespace tarvelin
