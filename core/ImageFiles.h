// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>

#include "Requests.h"

namespace tarvelin {

// The picture file of each image the rules ask for, relative to the working directory.
std::string ImageFile(Image image);

// Every image the rules can ask for, once each: water, deck, prize, then the used question of
// levels 1 to 5.
constexpr std::array<Image, 8> AllImages{Image{ImageKind::Miss},    Image{ImageKind::Deck},
                                         Image{ImageKind::Prize},   Image{ImageKind::Used, 1},
                                         Image{ImageKind::Used, 2}, Image{ImageKind::Used, 3},
                                         Image{ImageKind::Used, 4}, Image{ImageKind::Used, 5}};

}  // namespace tarvelin
