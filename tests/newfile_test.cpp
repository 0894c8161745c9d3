// SPDX-License-Identifier: GPL-3.0-or-later
// A new file never takes the place of another: the next free name, a file or a dangling link at a
// name left alone, many writers with one name at the same moment each with a file of their own,
// and nothing left behind where the folder is missing.
#include "platform/newfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string contents(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
}

TEST(NewFile, TakesTheNextFreeNameAndLeavesOthersAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    QFile other(dir.filePath("quorvanz_x_2.png"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("another's picture");
    other.close();
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere/at/all"), dir.filePath("quorvanz_x_3.png")));

    const platform::NewFile first = platform::WriteNewFile(folder, "quorvanz_x", ".png", "one");
    const platform::NewFile second = platform::WriteNewFile(folder, "quorvanz_x", ".png", "two");
    EXPECT_EQ(first.error, 0);
    EXPECT_EQ(first.path, folder + "/quorvanz_x.png");
    EXPECT_EQ(second.path, folder + "/quorvanz_x_4.png");
    EXPECT_EQ(contents(first.path), "one");
    EXPECT_EQ(contents(second.path), "two");
    EXPECT_EQ(contents(folder + "/quorvanz_x_2.png"), "another's picture");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere"))) << "nothing written through the link";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot)
                  .size(),
              4);
}

// Eight writers, five files each, all with one name at the same moment (as two programs saving
// in the same second): forty files, each with the bytes of the writer told its path.
TEST(NewFile, WritersAtTheSameMomentEachGetAFileOfTheirOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    constexpr int Writers = 8, Files = 5;
    std::vector<std::vector<platform::NewFile>> written(Writers);
    std::vector<std::thread> threads;
    for (int w = 0; w < Writers; ++w)
        threads.emplace_back([&, w] {
            for (int f = 0; f < Files; ++f)
                written[w].push_back(platform::WriteNewFile(
                    folder, "same", ".png",
                    std::string(100000, char('a' + w)) + std::to_string(f)));
        });
    for (std::thread &t : threads)
        t.join();
    std::set<std::string> paths;
    for (int w = 0; w < Writers; ++w)
        for (int f = 0; f < Files; ++f) {
            const platform::NewFile &file = written[w][f];
            EXPECT_EQ(file.error, 0);
            paths.insert(file.path);
            EXPECT_EQ(contents(file.path), std::string(100000, char('a' + w)) + std::to_string(f))
                << file.path;
        }
    EXPECT_EQ(paths.size(), std::size_t(Writers * Files));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), Writers * Files)
        << "no temporary file left";
}

TEST(NewFile, AMissingFolderSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const platform::NewFile file =
        platform::WriteNewFile(dir.filePath("missing").toStdString(), "x", ".png", "bytes");
    EXPECT_EQ(file.path, "");
    EXPECT_EQ(file.error, ENOENT);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
