#pragma once
// Pictures of buttons taken from the desktop's icon theme by their freedesktop names. Outside a
// desktop (a bare X server) the theme is Adwaita, which the installation brings along.
#include <QIcon>

// The picture of that name, or an empty icon when no theme has it (the caption then stands alone).
QIcon ThemePicture(const char* name);
