// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "Screenful.h"

namespace tarvelin {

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

void Label::SetCaption(const QString& text) {
    if (text.size() > SurelySeen() && text.size() > Screenful()) {
        QString shown = text.left(Screenful());
        if (shown.back().isHighSurrogate()) shown.chop(1);
        setText(shown);
    } else {
        setText(text);
    }
    if (autoSize_) resize(sizeHint());
    if (kept_) DrawKept();
}

void Label::KeepDrawn() { kept_ = std::make_unique<TextPicture>(); }

void Label::DrawKept() {
    if (kept_->Holds(text(), size())) return;
    // Drawn as the label draws its plain text: the style's item text in the label's flags.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, alignment())) | Qt::TextExpandTabs |
                      (wordWrap() ? Qt::TextWordWrap : 0) |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    kept_->Draw(text(), font(),
                {palette().color(foregroundRole()), palette().color(QPalette::Window), flags, contentsRect().size()});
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
    if (kept_ && (type == QEvent::FontChange || type == QEvent::PaletteChange || type == QEvent::StyleChange))
        kept_->Forget();
    QLabel::changeEvent(event);
}

qsizetype Label::Screenful() const { return ScreenfulOfCharacters(font()); }

qsizetype Label::SurelySeen() const { return FewestOnAScreen(font()); }

}  // namespace tarvelin
