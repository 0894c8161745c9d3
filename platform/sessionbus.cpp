// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sessionbus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

bool nonEmpty(const char *value)
{
    return value && *value;
}

using Clock = std::chrono::steady_clock;

// A unix socket's address as the D-Bus library takes it: a path, or an abstract name (a leading
// zero byte).
struct SocketAddress {
    std::string name;
    bool abstract = false;
};

// "%2f" and the like, as D-Bus addresses escape their values.
std::string unescaped(const std::string &value)
{
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto digit = [&](std::size_t j) {
            return j < value.size() && std::isxdigit(static_cast<unsigned char>(value[j]));
        };
        if (value[i] == '%' && digit(i + 1) && digit(i + 2)) {
            plain += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            plain += value[i];
        }
    }
    return plain;
}

// The sockets that the addresses name, in order; nothing where one of them is of another kind
// (tcp, launchd, a disabled bus ...), which is then left alone.
std::optional<std::vector<SocketAddress>> socketsOf(const std::string &addresses)
{
    std::vector<SocketAddress> sockets;
    std::size_t start = 0;
    while (start <= addresses.size()) {
        const std::size_t end = std::min(addresses.find(';', start), addresses.size());
        const std::string address = addresses.substr(start, end - start);
        start = end + 1;
        if (address.empty())
            continue;
        if (address.rfind("unix:", 0) != 0)
            return std::nullopt;
        std::optional<SocketAddress> socket;
        std::size_t key = 5;
        while (key < address.size()) {
            const std::size_t next = std::min(address.find(',', key), address.size());
            const std::string pair = address.substr(key, next - key);
            key = next + 1;
            const std::size_t equals = pair.find('=');
            if (equals == std::string::npos)
                continue;
            const std::string name = pair.substr(0, equals);
            const std::string value = unescaped(pair.substr(equals + 1));
            if (name == "path")
                socket = SocketAddress{value, false};
            else if (name == "abstract")
                socket = SocketAddress{value, true};
            else if (const char *runtime = std::getenv("XDG_RUNTIME_DIR");
                     name == "runtime" && value == "yes" && nonEmpty(runtime))
                socket = SocketAddress{std::string(runtime) + "/bus", false};
        }
        if (!socket)
            return std::nullopt; // a listening address, or one the library reads otherwise
        sockets.push_back(*socket);
    }
    return sockets;
}

void littleEndian(std::string &to, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        to += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The bus's Hello, the first call every client makes: a method call to org.freedesktop.DBus
// with no arguments, in the wire format (little-endian, header fields aligned to 8 bytes).
std::string helloMessage()
{
    std::string fields;
    auto field = [&fields](char code, char type, const std::string &value) {
        while (fields.size() % 8 != 0)
            fields += '\0';
        fields += code;
        fields += '\1'; // a signature of one type
        fields += type;
        fields += '\0';
        littleEndian(fields, static_cast<std::uint32_t>(value.size()));
        fields += value;
        fields += '\0';
    };
    field(1, 'o', "/org/freedesktop/DBus"); // path
    field(6, 's', "org.freedesktop.DBus");  // destination
    field(2, 's', "org.freedesktop.DBus");  // interface
    field(3, 's', "Hello");                 // member
    std::string message{'l', 1, 0, 1};      // little-endian, a method call, no flags, version 1
    littleEndian(message, 0);               // no body
    littleEndian(message, 1);               // serial
    littleEndian(message, static_cast<std::uint32_t>(fields.size()));
    message += fields;
    while (message.size() % 8 != 0)
        message += '\0';
    return message;
}

// Waits for the socket to become readable until `deadline`; reads what is there. Returns false
// where nothing came in time or the bus hung up.
bool receive(int fd, Clock::time_point deadline, std::string &received)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready{fd, POLLIN, 0};
    if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) != 1)
        return false;
    char buffer[512];
    const ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n <= 0)
        return false;
    received.append(buffer, static_cast<std::size_t>(n));
    return true;
}

bool sendAll(int fd, const std::string &bytes)
{
    return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

enum class Greeting { Answered, Refused, Silent };

// Connects to the bus and greets it as the D-Bus library does: the authentication by the
// user's id, then Hello. A daemon that is hung or stopped takes the connection (the kernel does)
// and never answers.
Greeting greet(const SocketAddress &address, Clock::time_point deadline)
{
    sockaddr_un to{};
    to.sun_family = AF_UNIX;
    const std::size_t offset = address.abstract ? 1 : 0;
    if (address.name.size() + offset >= sizeof to.sun_path)
        return Greeting::Refused;
    address.name.copy(to.sun_path + offset, address.name.size());
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + address.name.size()
                               + (address.abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Greeting::Refused;
    Greeting result = Greeting::Refused;
    const int connected = connect(fd, reinterpret_cast<const sockaddr *>(&to), length);
    if (connected != 0 && errno == EAGAIN)
        result = Greeting::Silent; // a full queue of connections: the library would wait too
    if (connected == 0) {
        std::string uid;
        for (const char digit : std::to_string(getuid())) {
            static const char hex[] = "0123456789abcdef";
            uid += hex[(digit >> 4) & 0xf];
            uid += hex[digit & 0xf];
        }
        std::string reply;
        result = Greeting::Silent;
        if (sendAll(fd, std::string(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n")) {
            while (reply.find("\r\n") == std::string::npos && receive(fd, deadline, reply)) {
            }
            if (reply.rfind("OK ", 0) == 0) {
                // Authenticated: the bus must answer the Hello too.
                std::string answer;
                if (sendAll(fd, "BEGIN\r\n" + helloMessage()) && receive(fd, deadline, answer))
                    result = Greeting::Answered;
            } else if (reply.find("\r\n") != std::string::npos) {
                result = Greeting::Answered; // it answers, if not to this mechanism
            }
        }
    }
    close(fd);
    return result;
}

} // namespace

void NoSessionBusAutolaunch()
{
    if (nonEmpty(std::getenv("DBUS_SESSION_BUS_ADDRESS")))
        return;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (nonEmpty(runtime) && stat((std::string(runtime) + "/bus").c_str(), &bus) == 0
        && S_ISSOCK(bus.st_mode))
        return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

bool NoSilentSessionBus(std::chrono::milliseconds timeout)
{
    std::string addresses;
    if (const char *named = std::getenv("DBUS_SESSION_BUS_ADDRESS"); nonEmpty(named))
        addresses = named;
    else if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); nonEmpty(runtime))
        addresses = "unix:path=" + std::string(runtime) + "/bus";
    else
        return false;
    const std::optional<std::vector<SocketAddress>> sockets = socketsOf(addresses);
    if (!sockets || sockets->empty())
        return false;
    // The library takes the first address that it can connect to, and then waits for it.
    const Clock::time_point deadline = Clock::now() + timeout;
    for (const SocketAddress &socket : *sockets) {
        const Greeting greeting = greet(socket, deadline);
        if (greeting == Greeting::Answered)
            return false;
        if (greeting == Greeting::Silent) {
            setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
            return true;
        }
    }
    return false;
}

} // namespace platform
