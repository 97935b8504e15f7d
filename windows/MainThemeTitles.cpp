#include "MainThemeTitles.h"

#include "Label.h"
#include "BankText.h"

namespace tarvelin {

void MainThemeTitles::Receive(int theme, const Text& title, const EncodingEvidence& soFar) {
    // Only the start of a title can ever be seen: no more of it is kept or decoded.
    const qsizetype screenful = labels_[theme]->Screenful();
    handed_[theme] = title.substr(0, 4 * static_cast<std::size_t>(screenful) + 3);
    labels_[theme]->SetCaption(BankText(*handed_[theme], soFar, screenful));
}

void MainThemeTitles::Redecode(const EncodingEvidence& encoding) {
    for (int theme = 1; theme <= ThemeCount; ++theme)
        if (handed_[theme]) labels_[theme]->SetCaption(BankText(*handed_[theme], encoding, labels_[theme]->Screenful()));
}

}  // namespace tarvelin
