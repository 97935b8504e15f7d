// SPDX-License-Identifier: GPL-3.0-or-later
#include "OkButton.h"

#include "CheckMarkIcon.h"

namespace tarvelin {

// Builds the button on the heap, owned by its parent; without a parent the caller must delete it.
// The icon and its shown size both take markSide and must stay equal.
QPushButton* MakeOkButton(QWidget* parent, const QString& objectName, const QString& caption, const QRect& geometry,
                          const QFont& font, int markSide) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setFont(font);
    button->setIcon(CheckMarkIcon(markSide));
    button->setIconSize({markSide, markSide});
    button->setDefault(true);
    return button;
}

}  // namespace tarvelin
