#pragma once
// A low folder reaching up: the layering check must refuse this.
#include "app/command.h"
