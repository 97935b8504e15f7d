// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureAtMap.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <bit>
#include <cstdlib>
#include <cstring>

#include "Guard.h"
#include "WindowSystem.h"

namespace tarvelin {

namespace {

// Whether a picture of that depth is laid out in the server as Qt lays out its 32-bit pictures:
// 32 bits a pixel, blue in the lowest byte.
bool SameLayoutAsQt(xcb_connection_t* connection, std::uint8_t depth) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || std::endian::native != std::endian::little)
        return false;
    if (depth != 24 && depth != 32) return false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
        if (formats.data->depth == depth) return formats.data->bits_per_pixel == 32;
    return false;
}

bool Succeeded(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    std::free(error);
    return error == nullptr;
}

}  // namespace

PictureAtMap::PictureAtMap(QWidget& window) : window_(window) {}

PictureAtMap::~PictureAtMap() { Release(); }

void PictureAtMap::Prepare() {
    xcb_connection_t* connection = WindowSystem::Connection();
    if (!connection) return;
    const QSize size = window_.size() * window_.devicePixelRatio();
    if (size == QSize(width_, height_) && (Available() || tried_)) return;
    Release();
    tried_ = true;
    width_ = size.width();
    height_ = size.height();
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!shm || !shm->present || size.isEmpty()) return;

    window_id_ = std::uint32_t(window_.winId());
    if (QWindow* handle = window_.windowHandle()) handle->installEventFilter(this);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window_id_), nullptr);
    if (!geometry) return;
    depth_ = geometry->depth;
    std::free(geometry);
    if (!SameLayoutAsQt(connection, depth_)) return;

    bytes_ = std::size_t(width_) * std::size_t(height_) * 4;
    shmId_ = shmget(IPC_PRIVATE, bytes_, IPC_CREAT | 0600);
    if (shmId_ < 0) return;
    void* memory = shmat(shmId_, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(shmId_, IPC_RMID, nullptr);
        shmId_ = -1;
        return;
    }
    memory_ = static_cast<unsigned char*>(memory);
    // Written now, while nothing waits: at the first showing the pages are the program's already.
    std::memset(memory_, 0, bytes_);
    segment_ = xcb_generate_id(connection);
    // A server on another machine cannot reach the memory: then there is no picture at the map.
    const bool attached = Succeeded(connection, xcb_shm_attach_checked(connection, segment_, shmId_, 1));
    // Gone as soon as both sides let go of it, however the program ends.
    shmctl(shmId_, IPC_RMID, nullptr);
    shmId_ = -1;
    if (!attached) {
        segment_ = 0;
        Release();
        return;
    }
    pixmap_ = xcb_generate_id(connection);
    xcb_create_pixmap(connection, depth_, pixmap_, window_id_, std::uint16_t(width_), std::uint16_t(height_));
    gc_ = xcb_generate_id(connection);
    xcb_create_gc(connection, gc_, pixmap_, 0, nullptr);
    // The server's memory for the picture is written once now too.
    lastPut_ = xcb_shm_put_image_checked(connection, pixmap_, gc_, std::uint16_t(width_), std::uint16_t(height_), 0, 0,
                                         std::uint16_t(width_), std::uint16_t(height_), 0, 0, depth_,
                                         XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0)
                   .sequence;
    if (!Succeeded(connection, {lastPut_})) Release();
    lastPut_ = 0;
}

void PictureAtMap::Hand() {
    xcb_connection_t* connection = WindowSystem::Connection();
    QBackingStore* store = window_.backingStore();
    if (!connection || !Available() || !store) return;
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return;
    const auto& picture = *static_cast<const QImage*>(device);
    const bool fits = picture.width() == width_ && picture.height() == height_ && picture.depth() == 32;
    if (!fits || std::uint32_t(window_.winId()) != window_id_) return;
    // The memory is written again only once the server has read the last copy out of it; that
    // was one showing ago, so the answer is in already.
    if (lastPut_ != 0) Succeeded(connection, {lastPut_});
    const std::size_t row = std::size_t(width_) * 4;
    for (int y = 0; y < height_; ++y) std::memcpy(memory_ + row * std::size_t(y), picture.constScanLine(y), row);
    lastPut_ = xcb_shm_put_image_checked(connection, pixmap_, gc_, std::uint16_t(width_), std::uint16_t(height_), 0, 0,
                                         std::uint16_t(width_), std::uint16_t(height_), 0, 0, depth_,
                                         XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0)
                   .sequence;
    const std::uint32_t background = pixmap_;
    xcb_change_window_attributes(connection, window_id_, XCB_CW_BACK_PIXMAP, &background);
    // Mapped already (no window manager, or one quicker than the paint), the window is drawn now;
    // not yet mapped, this draws nothing and the map will.
    xcb_clear_area(connection, 0, window_id_, 0, 0, 0, 0);
    xcb_flush(connection);
    handed_ = true;
}

void PictureAtMap::Forget() {
    if (!handed_) return;
    handed_ = false;
    xcb_connection_t* connection = WindowSystem::Connection();
    if (!connection) return;
    const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(connection, window_id_, XCB_CW_BACK_PIXMAP, &none);
    xcb_flush(connection);
}

bool PictureAtMap::eventFilter(QObject* watched, QEvent* event) {
    // The server draws the background before it tells the window it is exposed.
    if (event->type() == QEvent::Expose && handed_ && watched == window_.windowHandle() &&
        window_.windowHandle()->isExposed())
        Guarded([this] { Forget(); });
    return false;
}

void PictureAtMap::Release() {
    Forget();
    if (xcb_connection_t* connection = WindowSystem::Connection()) {
        if (lastPut_ != 0) Succeeded(connection, {lastPut_});
        if (gc_) xcb_free_gc(connection, gc_);
        if (pixmap_) xcb_free_pixmap(connection, pixmap_);
        if (segment_) xcb_shm_detach(connection, segment_);
        xcb_flush(connection);
    }
    if (memory_) shmdt(memory_);
    if (shmId_ >= 0) shmctl(shmId_, IPC_RMID, nullptr);
    gc_ = pixmap_ = segment_ = lastPut_ = 0;
    memory_ = nullptr;
    shmId_ = -1;
    bytes_ = 0;
}

}  // namespace tarvelin
