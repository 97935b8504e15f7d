// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainThemeTitles.h"

#include "Label.h"
#include "BankText.h"

namespace tarvelin {

namespace {

// How many characters of a title of this many bytes to decode and show: a screenful, or (for the
// usual short title, which has no more characters than bytes) the bound that needs no measuring.
qsizetype Shown(const Label& label, std::size_t bytes) {
    const qsizetype few = label.SurelySeen();
    return static_cast<qsizetype>(bytes) <= few ? few : label.Screenful();
}

}  // namespace

void MainThemeTitles::Receive(int theme, const Text& title, const EncodingEvidence& soFar) {
    // Only the start of a title can ever be seen: no more of it is kept or decoded.
    const qsizetype screenful = Shown(*labels_[theme], title.size());
    handed_[theme] = title.substr(0, 4 * static_cast<std::size_t>(screenful) + 3);
    labels_[theme]->SetCaption(BankText(*handed_[theme], soFar, screenful));
}

void MainThemeTitles::Redecode(const EncodingEvidence& encoding) {
    for (int theme = 1; theme <= ThemeCount; ++theme)
        if (handed_[theme])
            labels_[theme]->SetCaption(BankText(*handed_[theme], encoding, Shown(*labels_[theme], handed_[theme]->size())));
}

}  // namespace tarvelin
