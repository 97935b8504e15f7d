// SPDX-License-Identifier: GPL-3.0-or-later
// The design's faces, missing here, are drawn by their stand-ins, in every script and at every
// size, while the windows keep the design's family names.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>
#include <fontconfig/fontconfig.h>
#include <memory>

#include "Fonts.h"

using namespace tarvelin;

namespace {

// What fontconfig itself, Qt left aside, picks for a family name.
QString FontconfigsChoice(const char* family) {
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(family)), FcPatternDestroy);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                 FcPatternDestroy);
    FcChar8* name = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(name));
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
    for (const auto& face : Faces) EXPECT_EQ(FontconfigsChoice(face.design), QString::fromLatin1(face.standIn)) << face.design;
}

}  // namespace
