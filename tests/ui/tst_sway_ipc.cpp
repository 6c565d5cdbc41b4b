// tst_sway_ipc.cpp: the game's requests on sway's control socket, against a stand-in for sway
// in a process of its own that listens on a real socket, answers one request in the way a case
// asks and tells the test what it was sent. The game takes sway's answer, and nothing from a
// socket that is not its own user's, nor a broken answer, nor waits long for none. (The real
// sway answering the game is the Wayland tests' sway_modal_focus.)
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <optional>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/linux/sway_ipc.h"

using quorvale::ui::askSway;
using quorvale::ui::SwayRequest;

namespace {

// How the stand-in answers.
enum class Answer { AsSway, OtherRequestsType, NoMagic, Nothing, PastAnyTree };

// Whose the socket is: the test's user's; a socket file of another user's, behind which the
// test's user listens; or a file of the test's user's, behind which another user listens.
enum class Owner { Own, OtherUsersFile, OtherUsersProcess };

constexpr uid_t kOtherUser = 65534; // nobody
// Longer than the game takes from sway (64 MiB), though the stand-in sends it all.
constexpr std::uint32_t kPastAnyTree = (64u << 20) + 1;
const QByteArray kAnswer = R"([{"success":true}])";

QByteArray framed(const char* magic, std::uint32_t type, const QByteArray& payload,
                  std::uint32_t length) {
    QByteArray message(magic, 6);
    message.append(reinterpret_cast<const char*>(&length), sizeof(length));
    message.append(reinterpret_cast<const char*>(&type), sizeof(type));
    return message + payload;
}

// What the stand-in sends back, made before it is started.
QByteArray replyFor(Answer answer) {
    const auto length = static_cast<std::uint32_t>(kAnswer.size());
    switch (answer) {
    case Answer::AsSway:
        return framed("i3-ipc", 0, kAnswer, length);
    case Answer::OtherRequestsType:
        return framed("i3-ipc", 4, kAnswer, length);
    case Answer::NoMagic:
        return framed("i3-ipx", 0, kAnswer, length);
    case Answer::PastAnyTree:
        return framed("i3-ipc", 0, {}, kPastAnyTree);
    case Answer::Nothing:
        break;
    }
    return {};
}

// How many bytes of payload follow the reply: those of a tree past the game's limit, all sent.
std::size_t payloadAfter(Answer answer) {
    return answer == Answer::PastAnyTree ? kPastAnyTree : 0;
}

// The stand-in's process: listens on `path` as `listener`, takes one connection, reports through
// `report` what came (nothing if no connection came, or it was left unused) and sends `reply`,
// then `payload` bytes more. It only makes system calls: the test's process may have threads.
[[noreturn]] void standIn(const char* path, uid_t listener, const QByteArray& reply,
                          std::size_t payload, int report) {
    if (listener != ::geteuid() && (::setresgid(listener, listener, listener) != 0 ||
                                    ::setresuid(listener, listener, listener) != 0)) {
        ::_exit(2);
    }
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof(address.sun_path) - 1);
    if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(server, 1) != 0 || ::write(report, "+", 1) != 1) {
        ::_exit(2);
    }
    pollfd waiting{server, POLLIN, 0};
    if (::poll(&waiting, 1, 5000) != 1) {
        ::_exit(0);
    }
    const int client = ::accept(server, nullptr, nullptr);
    char request[4096];
    const ssize_t got = ::read(client, request, sizeof(request));
    if (got <= 0 || ::write(report, request, static_cast<std::size_t>(got)) != got) {
        ::_exit(0);
    }
    if (!reply.isEmpty() &&
        ::write(client, reply.constData(), static_cast<std::size_t>(reply.size())) < 0) {
        ::_exit(2);
    }
    static const char filler[1 << 16] = {};
    while (payload > 0) {
        const ssize_t sent =
            ::send(client, filler, std::min(payload, sizeof(filler)), MSG_NOSIGNAL);
        if (sent <= 0) {
            break; // the game hung up
        }
        payload -= static_cast<std::size_t>(sent);
    }
    ::pause(); // until the test ends it: the game must not wait for the socket to close
    ::_exit(0);
}

} // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Owner)

class TestSwayIpc : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void noSocketNamed();
};

void TestSwayIpc::answers_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<Owner>("owner");
    QTest::addColumn<bool>("throughSymlink");
    QTest::addColumn<bool>("taken");

    QTest::newRow("sway's answer") << Answer::AsSway << Owner::Own << false << true;
    QTest::newRow("an answer to another kind of request")
        << Answer::OtherRequestsType << Owner::Own << false << false;
    QTest::newRow("an answer without the magic") << Answer::NoMagic << Owner::Own << false << false;
    QTest::newRow("no answer") << Answer::Nothing << Owner::Own << false << false;
    QTest::newRow("an answer longer than any tree")
        << Answer::PastAnyTree << Owner::Own << false << false;
    QTest::newRow("a link to the socket, not the socket")
        << Answer::AsSway << Owner::Own << true << false;
    QTest::newRow("another user's socket file")
        << Answer::AsSway << Owner::OtherUsersFile << false << false;
    QTest::newRow("another user's process behind the socket")
        << Answer::AsSway << Owner::OtherUsersProcess << false << false;
}

void TestSwayIpc::answers() {
    QFETCH(Answer, answer);
    QFETCH(Owner, owner);
    QFETCH(bool, throughSymlink);
    QFETCH(bool, taken);
    if (owner != Owner::Own && ::geteuid() != 0) {
        QSKIP("only root can make a socket of another user's");
    }

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The other user must be able to make its socket there.
    QVERIFY(
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("sway-ipc.sock")));
    const QByteArray reply = replyFor(answer);
    int report[2];
    QVERIFY(::pipe(report) == 0);
    const pid_t process = ::fork();
    QVERIFY(process >= 0);
    if (process == 0) {
        ::close(report[0]);
        standIn(path.constData(), owner == Owner::OtherUsersProcess ? kOtherUser : ::geteuid(),
                reply, payloadAfter(answer), report[1]);
    }
    ::close(report[1]);
    auto end = qScopeGuard([&] {
        ::kill(process, SIGKILL);
        ::waitpid(process, nullptr, 0);
        ::close(report[0]);
    });
    char listening = 0;
    QCOMPARE(::read(report[0], &listening, 1), 1);
    if (owner == Owner::OtherUsersFile) {
        QVERIFY(::chown(path.constData(), kOtherUser, kOtherUser) == 0);
    } else if (owner == Owner::OtherUsersProcess) {
        QVERIFY(::chown(path.constData(), ::geteuid(), ::getegid()) == 0);
    }
    QByteArray named = path;
    if (throughSymlink) {
        named = QFile::encodeName(folder.filePath(QStringLiteral("link.sock")));
        QVERIFY(::symlink(path.constData(), named.constData()) == 0);
    }
    qputenv("SWAYSOCK", named);

    QElapsedTimer clock;
    clock.start();
    const std::optional<QByteArray> got =
        askSway(SwayRequest::RunCommand, QByteArrayLiteral("[con_id=7] focus"));
    const qint64 waited = clock.elapsed();

    QCOMPARE(got.has_value(), taken);
    if (taken) {
        QCOMPARE(*got, kAnswer);
    }
    // A socket the game must not trust is not even spoken to; the others got the request whole.
    const bool spokenTo = owner == Owner::Own && !throughSymlink;
    if (spokenTo || owner == Owner::OtherUsersProcess) {
        // Connected, then left at once if the process is not the user's.
        char request[4096];
        const ssize_t size = ::read(report[0], request, sizeof(request));
        const QByteArray sent(request, size > 0 ? size : 0);
        const QByteArray expected =
            spokenTo ? framed("i3-ipc", 0, "[con_id=7] focus", 16) : QByteArray();
        QCOMPARE(sent, expected);
    }
    // No answer costs the game a second at most, not a hang.
    QVERIFY2(waited < 3000, qPrintable(QStringLiteral("waited %1 ms").arg(waited)));
}

void TestSwayIpc::noSocketNamed() {
    qunsetenv("SWAYSOCK");
    QVERIFY(!askSway(SwayRequest::GetTree).has_value());
    qputenv("SWAYSOCK", "");
    QVERIFY(!askSway(SwayRequest::GetTree).has_value());
}

QTEST_GUILESS_MAIN(TestSwayIpc)
#include "tst_sway_ipc.moc"
