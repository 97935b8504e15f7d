// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageFiles.h"

#include "GameError.h"

namespace tarvelin {

// Maps an image to its bitmap path; only Used reads the level (3 gives "im/3end.bmp"), and a value
// matching no case throws.
std::string ImageFile(Image image) {
    switch (image.kind) {
    case ImageKind::Miss: return "im/mimo.bmp";
    case ImageKind::Deck: return "im/kor.bmp";
    case ImageKind::Prize: return "im/priz.bmp";
    case ImageKind::Used: return "im/" + std::to_string(image.level) + "end.bmp";
    }
    throw GameError("Unknown image");
}

}  // namespace tarvelin
