// sway_ipc.h: one request to the sway compositor the game runs on, through sway's own control
// socket (the i3-compatible IPC that swaymsg speaks), and its answer.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace quorvale::ui {

// The kinds of request the game makes, by their numbers in the protocol.
enum class SwayRequest : std::uint32_t { RunCommand = 0, GetTree = 4 };

// Sends one request with its payload to the sway that SWAYSOCK names and returns the payload
// of its answer (JSON), or nothing: no SWAYSOCK, a socket of another user's (checked on the
// file and on the process at the other end), no answer within a second, or a broken one.
std::optional<QByteArray> askSway(SwayRequest request, const QByteArray& payload = {});

} // namespace quorvale::ui
