// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeferredIcon.h"

#include <QIconEngine>
#include <memory>
#include <optional>

namespace tarvelin {

namespace {

struct Pictures {
    QList<int> sides;
    std::function<QPixmap(int)> draw;
    std::optional<QIcon> drawn;

    // The icon as QIcon::addPixmap makes it, with the pictures drawn now.
    const QIcon& Drawn() {
        if (!drawn) {
            QIcon icon;
            for (int side : sides) icon.addPixmap(draw(side));
            drawn = icon;
        }
        return *drawn;
    }
};

// Answers what needs no pixels by the rules of Qt's own pixmap icon; hands everything else to
// the icon drawn at the first such call. The drawn icon is asked at a device pixel ratio of 1:
// Qt has scaled the size already when it asks an engine.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::shared_ptr<Pictures> pictures) : pictures_(std::move(pictures)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        pictures_->Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pictures_->Drawn().pixmap(size, 1.0, mode, state);
    }

    // The smallest picture at least as large (by area) as asked, else the largest, shrunk to fit:
    // a pixmap icon picks its pictures so, and with pictures of one mode and state only it picks
    // among them for every mode and state.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (pictures_->sides.isEmpty()) return {};
        const qint64 wanted = qint64(size.width()) * size.height();
        int chosen = pictures_->sides.front();
        for (int side : pictures_->sides) {
            const bool bothLarge = qint64(std::min(side, chosen)) * std::min(side, chosen) >= wanted;
            chosen = bothLarge ? std::min(side, chosen) : std::max(side, chosen);
        }
        QSize actual(chosen, chosen);
        if (actual.width() > size.width() || actual.height() > size.height()) actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
        for (int side : pictures_->sides)
            if (side > 0) sizes.push_back(QSize(side, side));
        return sizes;
    }

    bool isNull() override { return pictures_->sides.isEmpty(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(pictures_); }

private:
    std::shared_ptr<Pictures> pictures_;
};

}  // namespace

QIcon DeferredIcon(QList<int> sides, std::function<QPixmap(int side)> draw) {
    return QIcon(new DeferredIconEngine(std::make_shared<Pictures>(Pictures{std::move(sides), std::move(draw), {}})));
}

}  // namespace tarvelin
