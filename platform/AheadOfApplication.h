// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvelin {

// Whether start-up work may begin on threads of its own now, before the application object
// exists, and run while that object is made. Called on the program's main thread.
bool MayWorkAheadOfApplication();

}  // namespace tarvelin
