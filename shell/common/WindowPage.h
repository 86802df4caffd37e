#pragma once

// The one-window page lives with the toolkit's windows, where every feature's pages reach it.
#include "ui/window/WindowPage.h"
