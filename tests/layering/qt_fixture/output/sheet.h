#pragma once
// The core drawing with Qt: the layering check must refuse this.
#include <QString>
