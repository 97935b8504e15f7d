#pragma once
#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

#include "Tagged.h"

namespace tarvelin {

// The picture with every pixel of its bottom-left pixel's colour made fully transparent.
QImage WithTransparentKey(const QImage& picture);

// A raised button that shows a picture centred, with the colour of the picture's bottom-left
// pixel left out so the button face shows through. Clicked with the mouse only: it never takes
// the keyboard focus and never stays pressed.
class ImageButton : public QAbstractButton, public Tagged {
    Q_OBJECT
public:
    ImageButton(QWidget* parent, const QString& objectName, const QRect& geometry);

    void SetPicture(const QImage& picture);
    // Loads a BMP file (relative to the current directory) as the picture. On failure the
    // button keeps its picture and the GameError goes to the caller.
    void LoadPicture(const QString& relativePath);
    // The picture as it was given, before its transparent colour was taken out.
    QImage Picture() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QPixmap shown_;  // the picture with its transparent colour taken out
};

}  // namespace tarvelin
