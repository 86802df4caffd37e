#pragma once

// The lobby's page opener lives with the sections, where the play hub reaches it too.
#include "core/section/LobbyPages.h"
