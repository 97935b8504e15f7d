// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small file system of its own for a test (a tmpfs of 24 KiB, full after a few of the sample's
// files), mounted on a fresh folder; the test is skipped, saying why, where mounting is refused.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

class SmallDisk : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        disk_ = temp_.filePath(QStringLiteral("disk"));
        ASSERT_TRUE(QDir().mkpath(disk_));
        if (::mount("tarvelin-test", QFile::encodeName(disk_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=24k,mode=0755") != 0)
            GTEST_SKIP() << "no small file system for the test: mounting a tmpfs is refused here ("
                         << std::strerror(errno) << ")";
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) ::umount2(QFile::encodeName(disk_).constData(), MNT_DETACH);
    }
    unsigned long long Free() const {
        struct statvfs info {};
        ::statvfs(QFile::encodeName(disk_).constData(), &info);
        return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    }
    // Fills what is left of the disk with one file.
    void Fill() const {
        QFile filler(disk_ + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    QTemporaryDir temp_;
    QString disk_;
    bool mounted_ = false;
};
