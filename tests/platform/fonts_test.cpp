// SPDX-License-Identifier: GPL-3.0-or-later
// The design's faces, missing here, are drawn by their stand-ins, in every script and at every
// size, while the windows keep the design's family names.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QProcess>
#include <QRawFont>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <string>

#include "Fonts.h"

using namespace tarvelin;

namespace {

// What fontconfig itself, Qt left aside, picks for a pattern ("DejaVu Sans:pixelsize=11"), told in
// fc-match's format.
std::string FontconfigsChoice(const char* pattern, const char* format = "%{family[0]}") {
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> asked(
        FcNameParse(reinterpret_cast<const FcChar8*>(pattern)), FcPatternDestroy);
    FcConfigSubstitute(nullptr, asked.get(), FcMatchPattern);
    FcDefaultSubstitute(asked.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> match(FcFontMatch(nullptr, asked.get(), &result),
                                                                 FcPatternDestroy);
    if (!match) return {};
    FcChar8* told = FcPatternFormat(match.get(), reinterpret_cast<const FcChar8*>(format));
    std::string text(reinterpret_cast<const char*>(told));
    FcStrFree(told);
    return text;
}

const struct {
    const char* design;
    QFont (*make)(int);
    const char* standIn;
} Faces[] = {
    {"MS Sans Serif", Fonts::Sans, "DejaVu Sans"},
    {"Comic Sans MS", Fonts::Comic, "PT Sans"},
};

TEST(Fonts, EachDesignFaceIsDrawnByItsStandInInLatinAndCyrillic) {
    Fonts::Install();
    for (const auto& face : Faces)
        for (const int height : {11, 25, 31, 33, 66}) {
            const QFont font = face.make(height);
            EXPECT_EQ(font.family(), QString::fromLatin1(face.design)) << face.design;
            EXPECT_EQ(font.pixelSize(), height) << face.design;
            EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(face.standIn)) << face.design << " " << height;
            EXPECT_EQ(QFontInfo(font).pixelSize(), height) << face.design << " " << height;
            for (const QFontDatabase::WritingSystem system : {QFontDatabase::Latin, QFontDatabase::Cyrillic})
                EXPECT_EQ(QRawFont::fromFont(font, system).familyName(), QString::fromLatin1(face.standIn))
                    << face.design << " " << height << " " << system;
        }
}

// Fontconfig is told of them, so they come first also where it would pick another face itself (here
// it gives "Comic Sans MS" a face without Cyrillic letters) and in Qt's own search for fallbacks.
TEST(Fonts, FontconfigItselfPutsTheStandInsFirst) {
    Fonts::Install();
    Fonts::Install();  // a second call adds nothing and changes nothing
    for (const auto& face : Faces) EXPECT_EQ(FontconfigsChoice(face.design), face.standIn) << face.design;
}

// The configuration in use is the desktop's whole one, as fontconfig's own tools load it: the same
// faces and the same rendering (hinting, smoothing, sub-pixel order) for patterns the stand-ins do
// not touch.
TEST(Fonts, TheRestOfTheConfigurationIsTheDesktops) {
    Fonts::Install();
    const char* format = "%{family[0]}|%{style[0]}|%{file}|%{hinting}|%{hintstyle}|%{autohint}|%{antialias}|%{rgba}|"
                         "%{lcdfilter}|%{embeddedbitmap}";
    for (const char* pattern : {"sans-serif", "serif", "monospace", "DejaVu Sans:pixelsize=11",
                                "DejaVu Sans:pixelsize=31:lang=ru", "PT Sans:pixelsize=33", "Liberation Sans:bold"}) {
        QProcess tool;
        tool.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QString::fromLatin1(format), QString::fromLatin1(pattern)});
        ASSERT_TRUE(tool.waitForFinished(30000)) << "fc-match (bash scripts/setup.sh tests)";
        const std::string own = FontconfigsChoice(pattern, format);
        EXPECT_FALSE(own.empty()) << pattern;
        EXPECT_EQ(own, tool.readAllStandardOutput().toStdString()) << pattern;
    }
}

}  // namespace
