#pragma once

#include <QString>

// The game's icon as SVG, the same two dice that MakeIcon paints, for the
// scalable size of the desktop's icon theme.
QString MakeIconSvg();
