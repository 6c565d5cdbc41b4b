// xcb_event.h: one X event of a given kind out of what Qt's X11 platform hands a native
// event filter.
#pragma once

#include <QByteArray>

#include <xcb/xproto.h>

#include <cstdint>

namespace quorvale::ui {

// The event as Event if it is of the X event type `type` (XCB_FOCUS_IN, XCB_DESTROY_NOTIFY,
// ...), whether the server sent it or another client did (the top bit); else null.
template <typename Event>
const Event* xcbEventOf(const QByteArray& eventType, const void* message, std::uint8_t type) {
    if (eventType != "xcb_generic_event_t") {
        return nullptr;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    return (event->response_type & 0x7f) == type ? static_cast<const Event*>(message) : nullptr;
}

} // namespace quorvale::ui
