// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <future>

#include "AheadOfApplication.h"

namespace tarvelin {

namespace Fonts {

namespace {
const QString SansFace = QStringLiteral("MS Sans Serif");
const QString ComicFace = QStringLiteral("Comic Sans MS");

// The stand-ins are told to fontconfig rather than to Qt as font substitutions: Qt asks fontconfig
// for the missing face's fallbacks anyway, and a Qt substitution makes it ask once more, for the
// stand-in's own fallbacks, at every script a window's text uses (about 2.5 M instructions each,
// a sixth of the fonts' share of start-up). Bound strongly, the stand-ins come first whatever
// the desktop prefers, as a Qt substitution would put them.
//
// The question's face must read well to young pupils. Comic Neue has no Cyrillic letters (a
// Russian question would mix two faces), and Comfortaa draws т, п, и, д in their handwritten
// forms, which read as m, n, u, g. PT Sans, made for the languages of Russia, has the printed
// forms and letters as large as Andika's at the same height; Andika's line spacing (1.6 times the
// height) would leave room for six lines on the card where the game's questions are written for
// seven, PT Sans leaves eight.
constexpr char StandIns[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="family"><string>MS Sans Serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>DejaVu Sans</string><string>Liberation Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>Comic Sans MS</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>PT Sans</string><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

QFont Make(const QString& face, int pixelHeight) {
    QFont font(face);
    font.setPixelSize(pixelHeight);
    return font;
}

bool AddStandIns(FcConfig* config) {
    return FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(StandIns), FcTrue) == FcTrue;
}

bool HasCacheFolders(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (!folders) return false;
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
}

// The desktop's configuration, which Qt would load at its first text anyway, with the rules
// behind it, made the current one. Made as FcInit makes it, less the templates of configurations
// not in use, which fontconfig 2.14 parses only for their descriptions (fc-conflist shows them):
// they were a third of its start here. Anything unusual (no configuration, no cache folder) is
// left to FcInit, with its fallbacks and warnings.
bool LoadStandIns() {
    if (FcConfig* config = FcConfigCreate()) {
        const bool made = FcConfigParseAndLoad(config, nullptr, FcTrue) && HasCacheFolders(config) &&
                          AddStandIns(config) && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
        FcConfigDestroy(config);  // the current configuration holds a reference of its own
        if (made) return true;
    }
    return FcInit() && AddStandIns(FcConfigGetCurrent());
}

// Touched on the main thread only.
struct Installing {
    bool begun = false;
    std::future<bool> loading;  // when begun on a thread of its own
};
Installing& State() {
    static Installing state;
    return state;
}
}  // namespace

void StartInstalling() {
    Installing& state = State();
    if (state.begun || !MayWorkAheadOfApplication()) return;
    state.begun = true;
    // The application object sets the desktop's locale; set first, it does not change under
    // fontconfig reading the numbers of its configuration.
    std::setlocale(LC_ALL, "");
    state.loading = std::async(std::launch::async, LoadStandIns);
}

void Install() {
    Installing& state = State();
    static const bool installed = state.loading.valid() ? state.loading.get() : LoadStandIns();
    (void)installed;
    state.begun = true;
}

QFont Sans(int pixelHeight) { return Make(SansFace, pixelHeight); }
QFont Comic(int pixelHeight) { return Make(ComicFace, pixelHeight); }

}  // namespace Fonts

}  // namespace tarvelin
