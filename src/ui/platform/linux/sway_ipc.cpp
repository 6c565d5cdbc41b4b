// sway_ipc.cpp: a request on sway's control socket. Each message is the magic "i3-ipc", the
// payload's length and the request's number (32 bits each, in the machine's order), then the
// payload; the answer comes in the same shape.
#include "platform/linux/sway_ipc.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorvale::ui {

namespace {

constexpr std::array<char, 6> kMagic = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::size_t kHeaderSize = kMagic.size() + 2 * sizeof(std::uint32_t);
// A whole tree of a busy desktop is well below this; more is no answer of sway's.
constexpr std::uint32_t kLargestAnswer = 64u << 20;
constexpr std::chrono::milliseconds kPatience{1000};

using Clock = std::chrono::steady_clock;

// Closes the socket however the request ends.
class Socket {
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Waits until the socket is ready for `events`, up to the deadline.
bool ready(int fd, short events, Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
        return false;
    }
    pollfd wanted{fd, events, 0};
    return ::poll(&wanted, 1, static_cast<int>(left)) == 1 && (wanted.revents & events) != 0;
}

bool sendAll(int fd, const char* data, std::size_t size, Clock::time_point deadline) {
    while (size > 0) {
        if (!ready(fd, POLLOUT, deadline)) {
            return false;
        }
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool receiveAll(int fd, char* data, std::size_t size, Clock::time_point deadline) {
    while (size > 0) {
        if (!ready(fd, POLLIN, deadline)) {
            return false;
        }
        const ssize_t got = ::recv(fd, data, size, MSG_DONTWAIT);
        if (got <= 0) {
            return false;
        }
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// The socket is taken only from a sway of the game's own user: a socket file that user owns,
// and a process of that user's at the other end.
bool connectToOwnSway(int fd, const char* path) {
    struct stat file {};
    if (::lstat(path, &file) != 0 || !S_ISSOCK(file.st_mode) || file.st_uid != ::geteuid()) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof(address.sun_path)) {
        return false;
    }
    std::strcpy(address.sun_path, path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        return false;
    }
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
           peer.uid == ::geteuid();
}

} // namespace

std::optional<QByteArray> askSway(SwayRequest request, const QByteArray& payload) {
    const char* path = std::getenv("SWAYSOCK");
    if (path == nullptr || *path == '\0') {
        return std::nullopt;
    }
    const Socket socket;
    if (socket.fd() < 0 || !connectToOwnSway(socket.fd(), path)) {
        return std::nullopt;
    }
    const auto deadline = Clock::now() + kPatience;

    QByteArray message(kMagic.data(), kMagic.size());
    const auto length = static_cast<std::uint32_t>(payload.size());
    const auto type = static_cast<std::uint32_t>(request);
    message.append(reinterpret_cast<const char*>(&length), sizeof(length));
    message.append(reinterpret_cast<const char*>(&type), sizeof(type));
    message.append(payload);
    if (!sendAll(socket.fd(), message.constData(), static_cast<std::size_t>(message.size()),
                 deadline)) {
        return std::nullopt;
    }

    std::array<char, kHeaderSize> header{};
    if (!receiveAll(socket.fd(), header.data(), header.size(), deadline) ||
        std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0) {
        return std::nullopt;
    }
    std::uint32_t answerLength = 0;
    std::uint32_t answerType = 0;
    std::memcpy(&answerLength, header.data() + kMagic.size(), sizeof(answerLength));
    std::memcpy(&answerType, header.data() + kMagic.size() + sizeof(answerLength),
                sizeof(answerType));
    if (answerType != type || answerLength > kLargestAnswer) {
        return std::nullopt;
    }
    QByteArray answer(static_cast<qsizetype>(answerLength), Qt::Uninitialized);
    if (!receiveAll(socket.fd(), answer.data(), answerLength, deadline)) {
        return std::nullopt;
    }
    return answer;
}

} // namespace quorvale::ui
