// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureRow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Guard.h"
#include "ImageButton.h"
#include "ImageFiles.h"
#include "MainLayout.h"

namespace tarvelin::launcher {

namespace {

// Sizes the large button, its picture's scale and its column alike, so the three stay in step.
constexpr double Enlarged = 2.0;

// The bare name without folder and extension: "im/x.bmp" gives "x".
QString SlotName(Image image) {
    QString name = QString::fromStdString(ImageFile(image));
    return name.mid(name.lastIndexOf(u'/') + 1).section(u'.', 0, 0);
}

}  // namespace

QString PictureUse(Image image) {
    switch (image.kind) {
    case ImageKind::Miss: return QStringLiteral("промах: вода");
    case ImageKind::Deck: return QStringLiteral("попадание в корабль");
    case ImageKind::Prize: return QStringLiteral("приз");
    case ImageKind::Used: return QStringLiteral("вопрос уровня %1 уже выбран").arg(image.level);
    }
    return {};
}

// Builds the row from left to right: the button at real size, the enlarged one, then the text
// above the two push buttons. The widgets have the row as parent, so Qt deletes them with it.
// "note", "replace" and "restore" are the same in each row; only the row's own object name, made
// from the picture's file name, tells them apart.
PictureRow::PictureRow(QWidget* parent, Image image) : QWidget(parent) {
    const QString slot = SlotName(image);
    setObjectName(QStringLiteral("picture_") + slot);
    const int side = image.kind == ImageKind::Used ? MainLayout::QuestionSize : MainLayout::CellSize;
    real_ = new ImageButton(this, QStringLiteral("real"), QRect(0, 0, side, side));
    const int large = qRound(side * Enlarged);
    large_ = new ImageButton(this, QStringLiteral("large"), QRect(0, 0, large, large), Scale(Enlarged));
    // Fixed sizes keep the layout from stretching the buttons, which would no longer show the
    // picture as the game does.
    real_->setFixedSize(side, side);
    large_->setFixedSize(large, large);

    auto* title = new QLabel(QStringLiteral("<b>%1</b> — %2").arg(QString::fromStdString(ImageFile(image)), PictureUse(image)), this);
    title->setTextFormat(Qt::RichText);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    // Plain text, so that a "<" in a note is shown and not taken for markup; the title above is
    // rich text for its bold file name.
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    auto* replace = new QPushButton(QStringLiteral("Заменить…"), this);
    replace->setObjectName(QStringLiteral("replace"));
    auto* restore = new QPushButton(QStringLiteral("Как было"), this);
    restore->setObjectName(QStringLiteral("restore"));
    restore->setToolTip(QStringLiteral("Взять картинку из игры-примера"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The same columns in every row, whichever button's size it shows.
    for (ImageButton* button : {real_, large_}) {
        auto* holder = new QVBoxLayout;
        // The strut sets the column's least width to that of a cell button. A question button, 37
        // wide beside a cell's 50, is centred in it, and the texts of all rows start at the same
        // place.
        holder->addStrut(button == real_ ? MainLayout::CellSize : qRound(MainLayout::CellSize * Enlarged));
        holder->addWidget(button, 0, Qt::AlignHCenter);
        holder->addStretch(1);
        layout->addLayout(holder);
    }
    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(note_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(replace);
    buttons->addWidget(restore);
    buttons->addStretch(1);
    text->addLayout(buttons);
    text->addStretch(1);
    layout->addLayout(text, 1);

    // Replace and Restore are looked up at the click, so they may be set after the row is built;
    // while one is empty, its button does nothing.
    connect(replace, &QPushButton::clicked, this, [this] { Guarded([this] { if (Replace) Replace(); }); });
    connect(restore, &QPushButton::clicked, this, [this] { Guarded([this] { if (Restore) Restore(); }); });
}

void PictureRow::Show(const PictureVersion& version, const QString& note, bool problem) {
    real_->SetPicture(version.picture);
    large_->SetPicture(version.picture);
    note_->setText(note);
    // The empty style sheet takes away the red that an earlier call may have left.
    note_->setStyleSheet(problem ? QStringLiteral("color: #A00000;") : QString());
}

}  // namespace tarvelin::launcher
