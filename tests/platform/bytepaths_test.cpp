// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures are opened by their path relative to the working directory, byte for byte: in a folder
// whose name is not UTF-8 and in one deeper than the system's path limit they load, and a missing
// one is named by a full path that a person can read.
#include <gtest/gtest.h>

#include <QWidget>

#include "Bitmap.h"
#include "ButtonPictures.h"
#include "ByteNamedFolder.h"
#include "GameError.h"
#include "ImageButton.h"

using namespace tarvelin;

namespace {

class PicturesInAFolderQtCannotName : public testing::TestWithParam<ByteNamedFolder::Kind> {};

std::string LoadFailure(ButtonPictures& pictures, ImageButton& button, const std::string& path) {
    try {
        pictures.Load(button, path);
    } catch (const GameError& error) {
        return error.what();
    }
    return "(loaded)";
}

TEST_P(PicturesInAFolderQtCannotName, LoadByTheirRelativePath) {
    ByteNamedFolder folder(GetParam());
    if (!folder.Made()) GTEST_SKIP() << folder.Why().toStdString();
    folder.Enter();
    QWidget window;
    ImageButton cell(&window, QStringLiteral("sb01"), QRect(0, 0, 50, 50));
    ButtonPictures pictures;
    EXPECT_EQ(LoadFailure(pictures, cell, "im/mimo.bmp"), "(loaded)");
    EXPECT_EQ(cell.PictureSize(), QSize(46, 46));
    EXPECT_EQ(LoadBitmapFile("im/1end.bmp").size(), QSize(33, 33));

    const QString missing = QString::fromStdString(LoadFailure(pictures, cell, "im/nothere.bmp"));
    EXPECT_TRUE(missing.startsWith(QStringLiteral("Cannot open file \""))) << missing.toStdString();
    EXPECT_TRUE(missing.endsWith(QStringLiteral("im/nothere.bmp\". No such file or directory"))) << missing.toStdString();
    if (GetParam() == ByteNamedFolder::Kind::Windows1251) {
        EXPECT_TRUE(missing.contains(QStringLiteral("/Игра/im/nothere.bmp"))) << "the name read as Windows-1251";
    }
    EXPECT_FALSE(missing.contains(QChar::ReplacementCharacter)) << missing.toStdString();
    folder.Leave();
}

INSTANTIATE_TEST_SUITE_P(, PicturesInAFolderQtCannotName,
                         testing::Values(ByteNamedFolder::Kind::Windows1251, ByteNamedFolder::Kind::Deep),
                         [](const testing::TestParamInfo<ByteNamedFolder::Kind>& info) {
                             return info.param == ByteNamedFolder::Kind::Windows1251 ? "Windows1251Name" : "DeeperThanPathMax";
                         });

}  // namespace
