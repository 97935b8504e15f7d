// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <cstddef>
#include <cstdint>

class QWidget;

namespace tarvelin {

// The picture an X server draws by itself the moment it maps a window: the window's background is
// set to a copy of what the window has painted, so that it appears with the map, before the
// window manager's own work after the map and before the program hears the window is exposed.
// Once the window has drawn itself, the background is none again, so that a later exposure never
// shows an old picture. The copy goes through shared memory of the program's own into a picture
// kept by the server: at factor 3 a card of 1.78 million pixels costs 7 MB of each, made once.
// Does nothing (Available() false) off X (offscreen), where the server has no shared memory or
// cannot reach the program's, and for a window whose picture is not in the server's pixel format.
class PictureAtMap : public QObject {
public:
    explicit PictureAtMap(QWidget& window);
    ~PictureAtMap() override;

    // Makes the shared memory and the server's picture for the window's present size (its native
    // window is made if need be); done again only when the size has changed. Call while hidden.
    void Prepare();
    // Hands what the window has painted to the server as its background and has the server draw
    // it at once if the window is already up. Call after painting, before or after the map.
    void Hand();
    // The window no longer needs the server to draw it: its background is none again. Done by
    // itself when the window hears it is exposed (the server has drawn the background by then).
    void Forget();

    bool Available() const { return pixmap_ != 0; }
    // The picture is the window's background now.
    bool Handed() const { return handed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Release();

    QWidget& window_;
    std::uint32_t window_id_ = 0;
    std::uint32_t pixmap_ = 0, gc_ = 0, segment_ = 0;
    std::uint32_t lastPut_ = 0;  // the sequence number of the last copy into the picture, or 0
    std::uint8_t depth_ = 0;
    int width_ = 0, height_ = 0;
    int shmId_ = -1;
    unsigned char* memory_ = nullptr;
    std::size_t bytes_ = 0;
    bool handed_ = false;
    bool tried_ = false;  // Prepare found no way for this size: not tried again
};

}  // namespace tarvelin
