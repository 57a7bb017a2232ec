#pragma once
// Base of the objects whose settings are published and read from a form
// description, beside the controls (a gradient's settings, say). It copies
// nothing generically: each such class has its own copy operation.

#include <core/Types.h>

class TPersistent : public TObject {};
