#pragma once
#include <QIcon>

// The picture of the done button: a green check mark, drawn here so that it looks the same
// under every style and icon theme.
QIcon CheckMarkIcon();
