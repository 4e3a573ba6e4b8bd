// SPDX-License-Identifier: MIT
// Compiled with the engine's include paths only: the Qt header must not be
// found, or the engine would no longer build without Qt.
#include "SetGenerator.h"
#include <QtCore/QString>
