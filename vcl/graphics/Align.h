#pragma once
// Where a control places itself inside its parent.

enum class TAlign {
    alNone,
    alClient, // fills the parent's client area and follows its size
};
