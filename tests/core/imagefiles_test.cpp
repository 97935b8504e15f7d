// SPDX-License-Identifier: GPL-3.0-or-later
// The picture file of every image the rules ask for.
#include <gtest/gtest.h>

#include <set>

#include "ImageFiles.h"

namespace tarvelin {
namespace {

TEST(ImageFile, EveryImageHasItsOwnFileUnderIm) {
    const char* expected[] = {"im/mimo.bmp", "im/kor.bmp", "im/priz.bmp", "im/1end.bmp",
                              "im/2end.bmp", "im/3end.bmp", "im/4end.bmp", "im/5end.bmp"};
    std::set<std::string> files;
    for (std::size_t i = 0; i < AllImages.size(); ++i) {
        EXPECT_EQ(ImageFile(AllImages[i]), expected[i]) << i;
        files.insert(ImageFile(AllImages[i]));
    }
    EXPECT_EQ(files.size(), AllImages.size());
}

}  // namespace
}  // namespace tarvelin
