// SPDX-License-Identifier: GPL-3.0-or-later
// When the program names the session bus "disabled:" (no bus is started), and when it leaves a
// bus that exists alone: named by DBUS_SESSION_BUS_ADDRESS, or a socket at $XDG_RUNTIME_DIR/bus.
// A bus that takes connections and never answers is named "disabled:" within the time given; one
// that answers, one that refuses at once and other kinds of address are left alone.
// The program itself under Xvfb without a bus: session_bus_test.sh; with a silent one:
// silent_bus_test.sh.
#include "platform/sessionbus.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <thread>

namespace {

enum class Runtime { Unset, NoBus, FileNotSocket, BusSocket };

struct BusRow {
    const char *name;
    const char *address; // DBUS_SESSION_BUS_ADDRESS, nullptr: unset
    Runtime runtime;
    const char *expected; // the address after the call, nullptr: unset
};

void PrintTo(const BusRow &row, std::ostream *out)
{
    *out << row.name;
}

const BusRow rows[] = {
    {"kiosk_nothing_set", nullptr, Runtime::Unset, "disabled:"},
    {"empty_address", "", Runtime::Unset, "disabled:"},
    {"runtime_dir_without_bus", nullptr, Runtime::NoBus, "disabled:"},
    {"runtime_bus_not_a_socket", nullptr, Runtime::FileNotSocket, "disabled:"},
    {"user_session_bus", nullptr, Runtime::BusSocket, nullptr},
    {"named_bus", "unix:path=/run/user/1000/bus", Runtime::Unset, "unix:path=/run/user/1000/bus"},
};

class BusEnvironment : public testing::Test {
protected:
    // The two variables are put back as they were: the other tests share the process.
    void SetUp() override
    {
        for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
            if (const char *value = std::getenv(name))
                saved_[name] = value;
    }
    void TearDown() override
    {
        for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
            if (saved_.count(name))
                setenv(name, saved_[name].c_str(), 1);
            else
                unsetenv(name);
        }
    }
    std::map<std::string, std::string> saved_;
};

class SessionBus : public BusEnvironment, public testing::WithParamInterface<BusRow> {};

void listenAt(const std::string &path, int &fd)
{
    fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
}

TEST_P(SessionBus, NamesNoBusOnlyWhereNoneExists)
{
    const BusRow &row = GetParam();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const std::string dir = runtime.path().toStdString();
    int fd = -1;
    if (row.runtime == Runtime::FileNotSocket)
        std::fclose(std::fopen((dir + "/bus").c_str(), "w"));
    if (row.runtime == Runtime::BusSocket)
        listenAt(dir + "/bus", fd);
    if (row.runtime == Runtime::Unset)
        unsetenv("XDG_RUNTIME_DIR");
    else
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    if (row.address)
        setenv("DBUS_SESSION_BUS_ADDRESS", row.address, 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");

    platform::NoSessionBusAutolaunch();

    const char *after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (row.expected)
        EXPECT_STREQ(after, row.expected);
    else
        EXPECT_EQ(after, nullptr) << after;
    if (fd >= 0)
        close(fd);
}

INSTANTIATE_TEST_SUITE_P(Environments, SessionBus, testing::ValuesIn(rows),
                         [](const auto &info) { return std::string(info.param.name); });

enum class Server { None, Silent, Answering };

struct ProbeRow {
    const char *name;
    const char *address; // "%s" stands for the socket's path; nullptr: unset, the socket at
                         // $XDG_RUNTIME_DIR/bus
    Server server;
    bool disabled; // named "disabled:" after the call
};

void PrintTo(const ProbeRow &row, std::ostream *out)
{
    *out << row.name;
}

const ProbeRow probeRows[] = {
    {"silent_named", "unix:path=%s", Server::Silent, true},
    {"silent_named_with_guid", "unix:path=%s,guid=0123456789abcdef0123456789abcdef", Server::Silent,
     true},
    {"silent_at_runtime_dir", nullptr, Server::Silent, true},
    {"silent_after_a_refusing_one", "unix:path=/nonexistent/bus;unix:path=%s", Server::Silent,
     true},
    {"answering", "unix:path=%s", Server::Answering, false},
    {"answering_at_runtime_dir", nullptr, Server::Answering, false},
    {"refused", "unix:path=%s", Server::None, false},
    {"tcp", "tcp:host=127.0.0.1,port=9", Server::None, false},
    {"disabled", "disabled:", Server::None, false},
};

class SilentBus : public BusEnvironment, public testing::WithParamInterface<ProbeRow> {};

// A bus of the test's own: it takes connections and never answers, or answers the greeting as a
// bus does ("OK <guid>", then a reply to Hello).
void answerAsABus(int listener)
{
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0)
        return;
    char buffer[1024];
    std::string received;
    while (received.find("\r\n") == std::string::npos) {
        const ssize_t n = read(client, buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, std::size_t(n));
    }
    const std::string ok = "OK 0123456789abcdef0123456789abcdef\r\n";
    if (write(client, ok.data(), ok.size()) == ssize_t(ok.size())
        && read(client, buffer, sizeof buffer) > 0) {
        const char reply[16] = {'l', 2, 1, 1};
        (void)!write(client, reply, sizeof reply);
    }
    close(client);
}

TEST_P(SilentBus, DisabledOnlyWhereItNeverAnswers)
{
    const ProbeRow &row = GetParam();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const std::string path = runtime.path().toStdString() + "/bus";
    int fd = -1;
    if (row.server != Server::None) {
        listenAt(path, fd);
        ASSERT_EQ(listen(fd, 8), 0);
    }
    std::thread bus;
    if (row.server == Server::Answering)
        bus = std::thread(answerAsABus, fd);
    setenv("XDG_RUNTIME_DIR", runtime.path().toStdString().c_str(), 1);
    if (row.address) {
        std::string address = row.address;
        if (const auto at = address.find("%s"); at != std::string::npos)
            address.replace(at, 2, path);
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    const std::string before =
        std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";

    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::NoSilentSessionBus(std::chrono::milliseconds(300)), row.disabled);
    const auto took = std::chrono::steady_clock::now() - began;

    EXPECT_LT(took, std::chrono::seconds(2));
    const char *after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(std::string(after ? after : ""), row.disabled ? "disabled:" : before);
    if (bus.joinable())
        bus.join();
    if (fd >= 0)
        close(fd);
}

INSTANTIATE_TEST_SUITE_P(Buses, SilentBus, testing::ValuesIn(probeRows),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
