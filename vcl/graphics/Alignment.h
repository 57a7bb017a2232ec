#pragma once
// How a caption lies across its control.

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
