#pragma once
// The gradient background: the description of a gradient, the painters that
// render it and the control that shows it.

#include "DfGradient.h"
#include "GradientDescription.h"
#include "GradientPainters.h"
