// SPDX-License-Identifier: GPL-3.0-or-later
#include "ButtonPictures.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "GameError.h"

namespace tarvelin {

namespace {

// The C library keeps freed blocks of a few MB in its heap for later use; after a large picture
// they would stay with the program for the rest of the game. Hand them back to the system.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

}  // namespace

void ButtonPictures::Load(ImageButton& button, const std::string& relativePath) {
    button.Show(Shown(button, relativePath));
}

bool ButtonPictures::Prepare(const ImageButton& like, const std::string& relativePath) {
    try {
        Shown(like, relativePath);
        return true;
    } catch (const GameError&) {
        return false;  // said when the picture is loaded onto a button
    }
}

const ShownPicture& ButtonPictures::Shown(const ImageButton& button, const std::string& relativePath) {
    const auto same = [&](const Kept& kept) {
        return kept.path == relativePath && kept.buttonSize == button.size() && kept.scale == button.GetScale().Factor();
    };
    const BitmapFile file(relativePath);
    const auto found = std::find_if(kept_.begin(), kept_.end(), same);
    if (found != kept_.end() && found->version == file.Version()) return found->shown;
    // The file's bytes and the whole decoded picture live only until its shown part is made.
    const ShownPicture shown = button.ShownPart(file.Decode());
    GiveBackFreedMemory();
    if (found != kept_.end()) kept_.erase(found);
    kept_.push_back({relativePath, button.size(), button.GetScale().Factor(), file.Version(), shown});
    return kept_.back().shown;
}

}  // namespace tarvelin
