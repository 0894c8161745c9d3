// SPDX-License-Identifier: GPL-3.0-or-later
// When the program names the session bus "disabled:" (no bus is started), and when it leaves a
// bus that exists alone: named by DBUS_SESSION_BUS_ADDRESS, or a socket at $XDG_RUNTIME_DIR/bus.
// The program itself under Xvfb without a bus: session_bus_test.sh.
#include "platform/sessionbus.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>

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

class SessionBus : public testing::TestWithParam<BusRow> {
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

} // namespace
