#include "Label.h"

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

void Label::SetCaption(const QString& text) {
    setText(text);
    if (autoSize_) resize(sizeHint());
}

}  // namespace tarvelin
