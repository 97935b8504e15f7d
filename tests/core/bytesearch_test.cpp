// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "ByteSearch.h"

namespace {

// Each wanted byte alone at every place of a run that crosses several 64-byte steps, and the
// first of two when both are there.
TEST(FindAnyOf, FindsTheFirstWantedByteAtEveryPlace) {
    constexpr std::size_t Length = 200;
    const std::string filler(Length, '\x0B');
    for (const char wanted : {'\n', '\r', '\x1A'})
        for (std::size_t at = 0; at < Length; ++at) {
            std::string run = filler;
            run[at] = wanted;
            if (at + 5 < Length) run[at + 5] = '\n';
            const char* found = tarvelin::FindAnyOf(run.data(), run.data() + run.size(), '\n', '\r', '\x1A');
            EXPECT_EQ(found - run.data(), static_cast<std::ptrdiff_t>(at)) << int(wanted) << " at " << at;
        }
}

TEST(FindAnyOf, GivesTheEndWhenNoneIsThereAndLooksNoFurther) {
    std::string run(300, 'a');
    run += '\n';  // just past the end that is given
    for (std::size_t length = 0; length <= 300; ++length)
        EXPECT_EQ(tarvelin::FindAnyOf(run.data(), run.data() + length, '\n', '\r', '\x1A'), run.data() + length);
}

}  // namespace
