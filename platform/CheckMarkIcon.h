#pragma once
#include <QIcon>

namespace tarvelin {

// The standard picture of an OK button: a green check mark, drawn here so that it looks the same
// under every style and icon theme.
QIcon CheckMarkIcon();

}  // namespace tarvelin
