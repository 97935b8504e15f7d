// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowAhead.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace tarvelin {

void MakeWindowAhead(QWidget& window) {
    window.winId();  // the native window, made unshown
    QBackingStore* store = window.backingStore();
    if (!store) return;
    const QRect all(QPoint(0, 0), window.size());
    store->resize(all.size());
    // Written once in the window's own colour: the memory is then the program's, and whatever
    // the first showing paints over it is what is seen.
    store->beginPaint(all);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter painter(device);
        painter.fillRect(all, window.palette().window());
    }
    store->endPaint();
}

void PaintOnceAhead(QWidget& control) {
    QImage unseen(control.size(), QImage::Format_ARGB32_Premultiplied);
    control.render(&unseen);
}

void FinishReadingAhead(QWidget& window) {
    QBackingStore* store = window.backingStore();
    // A picture memory never sized has sent nothing yet (and Qt cannot paint into it).
    if (!store || !window.testAttribute(Qt::WA_WState_Created) || store->size() != window.size()) return;
    // A paint begun over the whole picture waits for the window system as a paint does; nothing
    // is painted, so the picture stays as it is.
    store->beginPaint(window.rect());
    store->endPaint();
}

}  // namespace tarvelin
