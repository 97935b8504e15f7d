#pragma once
#include <QRegion>
#include <QWidget>

// The question window's card: a white rectangle with elliptic corners and a one-pixel black
// outline, filling the widget.
class QuestionCard : public QWidget {
public:
    QuestionCard(QWidget* parent, const QString& objectName, const QRect& geometry, int cornerSize);

    // Exactly the pixels that the card paints (its fill and its outline), in its own coordinates:
    // the window's shape is cut to it, so that nothing around the card is seen.
    QRegion Area() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cornerSize_;
};
