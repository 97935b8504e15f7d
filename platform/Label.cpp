// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"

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
}

qsizetype Label::Screenful() const { return ScreenfulOfCharacters(font()); }

qsizetype Label::SurelySeen() const { return FewestOnAScreen(font()); }

}  // namespace tarvelin
