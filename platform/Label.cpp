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
    const qsizetype screenful = Screenful();
    if (text.size() > screenful) {
        QString shown = text.left(screenful);
        if (shown.back().isHighSurrogate()) shown.chop(1);
        setText(shown);
    } else {
        setText(text);
    }
    if (autoSize_) resize(sizeHint());
}

qsizetype Label::Screenful() const { return ScreenfulOfCharacters(font()); }

}  // namespace tarvelin
