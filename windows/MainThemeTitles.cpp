#include "MainThemeTitles.h"

#include "Label.h"
#include "BankText.h"

namespace tarvelin {

void MainThemeTitles::Receive(int theme, const Text& title, const EncodingEvidence& soFar) {
    handed_[theme] = title;
    labels_[theme]->SetCaption(BankText(title, soFar));
}

void MainThemeTitles::Redecode(const EncodingEvidence& encoding) {
    for (int theme = 1; theme <= ThemeCount; ++theme)
        if (handed_[theme]) labels_[theme]->SetCaption(BankText(*handed_[theme], encoding));
}

}  // namespace tarvelin
