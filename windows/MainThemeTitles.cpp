#include "MainThemeTitles.h"

#include "Label.h"
#include "BankText.h"

void MainThemeTitles::Receive(int theme, const tarvelin::Text& title, const tarvelin::EncodingEvidence& soFar) {
    handed_[theme] = title;
    labels_[theme]->SetCaption(BankText(title, soFar));
}

void MainThemeTitles::Redecode(const tarvelin::EncodingEvidence& encoding) {
    for (int theme = 1; theme <= tarvelin::ThemeCount; ++theme)
        if (handed_[theme]) labels_[theme]->SetCaption(BankText(*handed_[theme], encoding));
}
